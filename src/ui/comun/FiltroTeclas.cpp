#include "ui/comun/FiltroTeclas.h"

#include <QKeyEvent>

namespace velunor {

FiltroTeclas::FiltroTeclas(QObject* control, Manejador manejador)
    : QObject(control), manejador_(std::move(manejador)) {
  control->installEventFilter(this);
}

bool FiltroTeclas::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::ShortcutOverride &&
      (static_cast<QKeyEvent*>(evento)->modifiers() & Qt::ControlModifier)) {
    // The window's Ctrl shortcuts (Ctrl+A, Ctrl+G) come before the box's own editing keys.
    evento->ignore();
    return true;
  }
  if (evento->type() != QEvent::KeyPress) {
    return QObject::eventFilter(objeto, evento);
  }
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  QChar caracter;
  switch (tecla->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    caracter = QLatin1Char('\r');
    break;
  case Qt::Key_Backspace:
    caracter = QLatin1Char('\b');
    break;
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
    return false;
  default:
    if (tecla->text().isEmpty()) {
      return false;
    }
    caracter = tecla->text().at(0);
  }
  manejador_(caracter);
  return caracter.isNull();
}

} // namespace velunor
