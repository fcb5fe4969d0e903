#include "ui/comun/FiltroTeclas.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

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
  if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
    if (auto* caja = qobject_cast<QLineEdit*>(objeto)) {
      const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
      if (evento->type() == QEvent::FocusOut) {
        salioConLaVentana_ = razon == Qt::ActiveWindowFocusReason;
      } else {
        const bool vuelta = razon == Qt::PopupFocusReason ||
                            (razon == Qt::ActiveWindowFocusReason && salioConLaVentana_);
        salioConLaVentana_ = false;
        if (razon != Qt::MouseFocusReason && !vuelta) {
          caja->selectAll();
        }
      }
    }
    return QObject::eventFilter(objeto, evento);
  }
  if (evento->type() == QEvent::MouseButtonDblClick) {
    // A number is one word: a double click on "2,5" takes all of it, not the part after the comma.
    if (auto* caja = qobject_cast<QLineEdit*>(objeto)) {
      if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        caja->selectAll();
        return true;
      }
    }
    return QObject::eventFilter(objeto, evento);
  }
  if (evento->type() != QEvent::KeyPress) {
    return QObject::eventFilter(objeto, evento);
  }
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  if ((tecla->modifiers() & Qt::ControlModifier) && tecla->key() != Qt::Key_Return &&
      tecla->key() != Qt::Key_Enter) {
    // No window shortcut took it: the box's own editing keys (select all, copy, paste, undo).
    // They type no character, so the handler has nothing to judge.
    return false;
  }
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
  const QChar tecleado = caracter;
  manejador_(caracter);
  if (caracter.isNull()) {
    return true;
  }
  if (caracter != tecleado) {
    // The character put in its place is typed instead; a control that cannot take it as text
    // gets neither.
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (caja != nullptr && !caja->isReadOnly()) {
      caja->insert(QString(caracter));
    }
    return true;
  }
  return false;
}

void FiltroNumero(QObject* caja, bool decimal) {
  new FiltroTeclas(caja, [decimal](QChar& tecla) {
    if (tecla == QLatin1Char('\r'))
      return; // Enter reaches the default button, "Calcular"
    if (decimal)
      PuntoDecimal(tecla);
    if (!TeclaDeNumero(tecla) || (!decimal && tecla == TeclaDecimal()))
      tecla = QChar();
  });
}

} // namespace velunor
