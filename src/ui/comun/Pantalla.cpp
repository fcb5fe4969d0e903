/*
 * Keeps a top-level window's frame within the usable part of its screen. AjustarAPantalla adds the
 * frame margins to the client size, has LimitarMarco fit that rectangle into the area, and takes
 * the margins off again to get the size to request. The sums are done on frames because title bar
 * and borders take up screen space too.
 */
#include "ui/comun/Pantalla.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace velunor {
namespace {

// Null margins for a window not on screen; MargenesMarco takes them as its cue to ask the parent's
// window.
QMargins MargenesPropios(const QWidget* ventana) {
  const QWindow* w = ventana->windowHandle();
  return w != nullptr && ventana->isVisible() ? w->frameMargins() : QMargins();
}

} // namespace

QRect LimitarMarco(const QRect& marco, const QRect& disponible) {
  if (disponible.isEmpty()) {
    return marco;
  }
  // Shrinking comes first, so that pulling in the right and bottom edges cannot push the left and
  // top ones out. In an area of 1920 by 1040 at (0, 0), a 400 by 300 frame at (1800, 900) ends up
  // at (1520, 740).
  QRect r(marco.topLeft(), marco.size().boundedTo(disponible.size()));
  if (r.right() > disponible.right()) {
    r.moveRight(disponible.right());
  }
  if (r.bottom() > disponible.bottom()) {
    r.moveBottom(disponible.bottom());
  }
  if (r.left() < disponible.left()) {
    r.moveLeft(disponible.left());
  }
  if (r.top() < disponible.top()) {
    r.moveTop(disponible.top());
  }
  return r;
}

QRect AreaDisponible(const QWidget* ventana) {
  const QScreen* pantalla = nullptr;
  if (ventana != nullptr) {
    const QWidget* padre = ventana->parentWidget();
    pantalla =
        ventana->isVisible() || padre == nullptr ? ventana->screen() : padre->window()->screen();
  }
  if (pantalla == nullptr) {
    pantalla = QGuiApplication::primaryScreen();
  }
  return pantalla != nullptr ? pantalla->availableGeometry() : QRect();
}

QMargins MargenesMarco(const QWidget* ventana) {
  QMargins m = MargenesPropios(ventana);
  if (m.isNull() && !ventana->isVisible() && ventana->parentWidget() != nullptr) {
    m = MargenesPropios(ventana->parentWidget()->window());
  }
  return m;
}

QRect MarcoVentana(const QWidget* ventana) {
  // A window's position is its frame's, before it is shown as well (the window manager puts the
  // frame's corner where the program moved the window).
  return {ventana->pos(), ventana->size().grownBy(MargenesMarco(ventana))};
}

void AjustarAPantalla(QWidget* ventana, std::optional<QRect> disponible,
                      std::optional<QSize> tamanoPropio) {
  if (ventana == nullptr || !ventana->isWindow()) {
    return;
  }
  const QRect area = disponible ? *disponible : AreaDisponible(ventana);
  const QMargins m = MargenesMarco(ventana);
  const QRect marco =
      tamanoPropio ? QRect(ventana->pos(), tamanoPropio->grownBy(m)) : MarcoVentana(ventana);
  const QRect dentro = LimitarMarco(marco, area);

  const QSize tamano = dentro.size().shrunkBy(m);
  if (tamano != ventana->size()) {
    const QSize minimo = ventana->minimumSize();
    // The minimum goes down first, since resize would not go below it.
    if (minimo.width() > tamano.width() || minimo.height() > tamano.height()) {
      ventana->setMinimumSize(minimo.boundedTo(tamano));
    }
    ventana->resize(tamano);
  }
  const bool colocada = ventana->isVisible() || ventana->testAttribute(Qt::WA_Moved);
  if (colocada && dentro.topLeft() != marco.topLeft()) {
    ventana->move(dentro.topLeft());
  }
}

} // namespace velunor
