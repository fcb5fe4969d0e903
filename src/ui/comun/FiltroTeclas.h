#pragma once
// Hands the characters typed into a control to a handler that may discard them (by setting the
// character to 0) before the control sees them. Enter arrives as '\r' and Backspace as '\b';
// keys that type nothing (arrows, Delete, Tab) are not handed over. Ctrl keys go to the
// window's shortcuts first.

#include <QChar>
#include <QObject>

#include <functional>

namespace velunor {

class FiltroTeclas : public QObject {
  Q_OBJECT
public:
  using Manejador = std::function<void(QChar& tecla)>;
  FiltroTeclas(QObject* control, Manejador manejador);

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  Manejador manejador_;
};

// The characters a numeric field of the dialogs accepts: the digits, the decimal comma and
// Backspace.
inline bool TeclaDeNumero(QChar tecla) {
  return (tecla >= QLatin1Char('0') && tecla <= QLatin1Char('9')) || tecla == QLatin1Char(',') ||
         tecla == QLatin1Char('\b');
}

} // namespace velunor
