#include "ui/AreaCliente.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

namespace velunor {

AreaCliente::AreaCliente(QWidget* padre) : QScrollArea(padre) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(false);
  auto* cliente = new QWidget;
  cliente->setObjectName(QStringLiteral("Cliente"));
  cliente->setAutoFillBackground(true);
  grafica_ = new QWidget(cliente);
  grafica_->setObjectName(QStringLiteral("CapaGrafica"));
  setWidget(cliente);
  horizontalScrollBar()->setTracking(true);
}

void AreaCliente::FijarRango(int rango) {
  rango_ = rango;
  Ajustar();
}

bool AreaCliente::viewportEvent(QEvent* evento) {
  if (evento->type() == QEvent::Resize) {
    Ajustar();
  }
  return QScrollArea::viewportEvent(evento);
}

// The surface is as wide as the range, or as the visible part when that is wider, so controls
// beyond the range are still shown while the window is wide enough.
void AreaCliente::Ajustar() {
  if (widget() == nullptr) {
    return;
  }
  widget()->resize(std::max(rango_, viewport()->width()), viewport()->height());
  grafica_->setGeometry(widget()->rect());
}

} // namespace velunor
