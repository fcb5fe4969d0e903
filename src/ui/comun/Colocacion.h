#pragma once
// Where the program's own windows that stay open beside the main one (the plot, the titration)
// go on the screen. They are ordinary top-level windows, not children of the main window: a
// window manager keeps a child window (or a dialog of the same program) above its parent, and
// these would then hide the main window's bars and speed bar for as long as they are open.
// Instead they open beside the main window, where they cover none of it, and clicking the main
// window brings it in front of them. Each reopens where the user last left it.

#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace velunor {

// Every rectangle is a window's frame (title bar and borders included), in screen coordinates.
struct PeticionColocacion {
  QRect principal;                // the main window
  QRect pantalla;                 // the available geometry of the main window's screen
  QSize tamano;                   // the size the window would like
  QSize minimo;                   // the smallest it is still of use at
  std::optional<QRect> recordada; // where the user left it earlier in the session
};

// Where the window goes. A remembered place is kept as the user left it. Otherwise the window
// goes on the first side of the main window, in the order right, below, left, above, with room
// for it at its smallest, sized to what it would like or to the room there, whichever is less,
// and level with the main window's top (right, left) or left edge (below, above) as far as the
// screen allows. With no such side, it goes where it covers the least of the main window, at its
// smallest across that side. Always inside the screen, and never larger than it.
QRect Colocar(const PeticionColocacion& p);

// Shows `ventana` beside `principal` as an ordinary top-level window: the first time, it is made
// one (no parent widget, deleted when principal is, and not keeping the program open once the main
// window closes); each time it is shown from hidden, it is placed by Colocar, with the place it
// had when last hidden remembered. A window already showing is only raised and activated.
// `minimo`: the smallest size the window is still of use at, when it is smaller than a plot's
// (a window of controls); by default a plot's.
void MostrarJuntoA(QWidget& ventana, QWidget& principal, std::optional<QSize> minimo = {});

} // namespace velunor
