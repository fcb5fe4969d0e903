#include "ui/AreaCliente.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

namespace velunor {

AreaCliente::AreaCliente(QWidget* padre) : QScrollArea(padre) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidgetResizable(false);
  auto* cliente = new QWidget;
  cliente->setObjectName(QStringLiteral("Cliente"));
  cliente->setAutoFillBackground(true);
  grafica_ = new QWidget(cliente);
  grafica_->setObjectName(QStringLiteral("CapaGrafica"));
  setWidget(cliente);
  horizontalScrollBar()->setTracking(true);
  verticalScrollBar()->setTracking(true);
}

void AreaCliente::FijarRango(int rango) {
  rango_ = rango;
  Ajustar();
}

void AreaCliente::FijarRangoVertical(int rango) {
  rangoVertical_ = rango;
  Ajustar();
}

bool AreaCliente::viewportEvent(QEvent* evento) {
  if (evento->type() == QEvent::Resize) {
    Ajustar();
  }
  return QScrollArea::viewportEvent(evento);
}

// The surface is as large as the ranges, or as the visible part where that is larger, so controls
// beyond the range are still shown while the window is wide enough.
void AreaCliente::Ajustar() {
  if (widget() == nullptr) {
    return;
  }
  widget()->resize(std::max(rango_, viewport()->width()),
                   std::max(rangoVertical_, viewport()->height()));
  grafica_->setGeometry(widget()->rect());
}

} // namespace velunor
