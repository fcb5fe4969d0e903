#include "ui/GrupoArrastrable.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace velunor {

void GrupoArrastrable::mousePressEvent(QMouseEvent* evento) {
  pulsado_ = evento->button() == Qt::LeftButton;
  inicio_ = evento->position().toPoint();
  QGroupBox::mousePressEvent(evento);
}

// The drag starts once the mouse has moved a little, so a plain click stays a click.
void GrupoArrastrable::mouseMoveEvent(QMouseEvent* evento) {
  if (!pulsado_ || !(evento->buttons() & Qt::LeftButton) ||
      (evento->position().toPoint() - inicio_).manhattanLength() <
          QApplication::startDragDistance()) {
    QGroupBox::mouseMoveEvent(evento);
    return;
  }
  pulsado_ = false;
  auto* datos = new QMimeData;
  datos->setData(TipoArrastre(), objectName().toUtf8());
  auto* arrastre = new QDrag(this);
  arrastre->setMimeData(datos);
  arrastre->setPixmap(grab());
  arrastre->setHotSpot(inicio_);
  arrastre->exec(Qt::MoveAction);
}

} // namespace velunor
