#pragma once
// No window of the program opens larger than its screen: a window is made smaller and moved in
// until its frame (title bar and borders included) lies inside the screen's available geometry,
// the part of the screen that panels and docks leave free. What no longer fits is the window's
// own business: the windows that can shrink scroll their contents.

#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

namespace velunor {

// The frame `marco` brought inside `disponible`: no larger than it, and moved in by as little as
// possible. An empty `disponible` (no screen) leaves the frame as it is.
QRect LimitarMarco(const QRect& marco, const QRect& disponible);

// The available geometry of the screen the window is on, or, before it is shown, of the screen
// of the window it opens over (else the primary screen). Empty without any screen.
QRect AreaDisponible(const QWidget* ventana);

// The frame the window manager puts around the window: the window's own once shown; before that,
// the frame of the window it opens over (the same window manager draws both), else none.
QMargins MargenesMarco(const QWidget* ventana);

// The window's frame as the window system reports it now (its position is the frame's).
QRect MarcoVentana(const QWidget* ventana);

// Limits a top-level window's size and position to `disponible` (the available geometry of its
// screen when not given). A window that fits keeps its size and place. A larger one is made as
// large as the area allows, its minimum size lowered if it had to be; its maximum size is left as
// it was. It is moved only when it has a place already (shown, or moved by the program): the
// place of a window that has none is left to the window manager or to the dialog's centring.
// With `tamano`, the window's own client size is that one instead of its present one: the window
// gets the fitted size in one request, never a larger one first (a window manager may move a
// window asked to be larger than the screen, and the toolkit not hear of it).
void AjustarAPantalla(QWidget* ventana, std::optional<QRect> disponible = std::nullopt,
                      std::optional<QSize> tamano = std::nullopt);

} // namespace velunor
