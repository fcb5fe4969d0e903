#pragma once
// Hands the characters typed into a control to a handler that may discard them (by setting the
// character to 0) before the control sees them. Enter arrives as '\r' and Backspace as '\b';
// keys that type nothing (arrows, Delete, Tab) are not handed over. Ctrl keys go to the
// window's shortcuts first. A handler may also put another character in place of the typed one.
//
// On an edit box the filter also selects the whole text whenever the box gets the focus from the
// keyboard or from the program, so that the first key typed replaces the value; a mouse click
// only places the caret, and a window coming back to the front leaves the selection as it was.
// A double click selects the whole text (a number is one word, comma and all), and Ctrl keys that
// no window shortcut takes are the box's own (Ctrl+A selects all, Ctrl+C copies...).

#include "common/Idioma.h"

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
  bool salioConLaVentana_ = false; // the box lost the focus because its window did
};

// The decimal separator of the interface's language, as a key: the comma in Spanish, the point
// in English.
inline QChar TeclaDecimal() {
  return QLatin1Char(SeparadorDecimal());
}

// The characters a numeric field of the dialogs accepts: the digits, the decimal separator and
// Backspace.
inline bool TeclaDeNumero(QChar tecla) {
  return (tecla >= QLatin1Char('0') && tecla <= QLatin1Char('9')) || tecla == TeclaDecimal() ||
         tecla == QLatin1Char('\b');
}

// The other separator typed into a number box stands for the decimal one: a point is the comma
// in Spanish, a comma the point in English.
inline void PuntoDecimal(QChar& tecla) {
  if (tecla == QLatin1Char('.') || tecla == QLatin1Char(',')) {
    tecla = TeclaDecimal();
  }
}

// A number box of a window whose Enter belongs to its default button: the box takes only digits,
// the language's decimal separator (the other mark standing for it) when `decimal`, and
// Backspace; Enter goes on to the window.
void FiltroNumero(QObject* caja, bool decimal);

} // namespace velunor
