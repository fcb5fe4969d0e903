#include "ui/comun/Colocacion.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <array>

namespace velunor {

namespace {

enum class Lado { Derecha, Abajo, Izquierda, Arriba };
constexpr std::array<Lado, 4> Orden{Lado::Derecha, Lado::Abajo, Lado::Izquierda, Lado::Arriba};

bool Lateral(Lado l) {
  return l == Lado::Derecha || l == Lado::Izquierda;
}

// The room between the main window and the screen's edge on that side (negative when the main
// window reaches past it).
int Espacio(Lado l, const QRect& m, const QRect& s) {
  switch (l) {
  case Lado::Derecha:
    return s.right() - m.right();
  case Lado::Abajo:
    return s.bottom() - m.bottom();
  case Lado::Izquierda:
    return m.left() - s.left();
  case Lado::Arriba:
    return m.top() - s.top();
  }
  return 0;
}

// A window of size t against that side of the main window, level with its top or left edge.
QRect Junto(Lado l, const QSize& t, const QRect& m) {
  switch (l) {
  case Lado::Derecha:
    return {QPoint(m.right() + 1, m.top()), t};
  case Lado::Abajo:
    return {QPoint(m.left(), m.bottom() + 1), t};
  case Lado::Izquierda:
    return {QPoint(m.left() - t.width(), m.top()), t};
  case Lado::Arriba:
    return {QPoint(m.left(), m.top() - t.height()), t};
  }
  return {};
}

// r moved the least that puts it inside s; r is no larger than s.
QRect DentroDe(QRect r, const QRect& s) {
  r.moveLeft(std::clamp(r.left(), s.left(), s.right() - r.width() + 1));
  r.moveTop(std::clamp(r.top(), s.top(), s.bottom() - r.height() + 1));
  return r;
}

// Smaller than this, a plot is of little use, whatever its layout allows.
constexpr QSize MinimoUtil(420, 320);

long long Area(const QRect& r) {
  return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

} // namespace

QRect Colocar(const PeticionColocacion& p) {
  const QRect& s = p.pantalla;
  const QRect& m = p.principal;
  const QSize minimo = p.minimo.expandedTo(QSize(1, 1)).boundedTo(s.size());
  if (p.recordada && p.recordada->isValid())
    return DentroDe(QRect(p.recordada->topLeft(), p.recordada->size().boundedTo(s.size())), s);

  const QSize tamano = p.tamano.expandedTo(minimo).boundedTo(s.size());
  for (Lado l : Orden) {
    const int espacio = Espacio(l, m, s);
    if (espacio < (Lateral(l) ? minimo.width() : minimo.height()))
      continue;
    QSize t = tamano;
    if (Lateral(l))
      t.setWidth(std::min(t.width(), espacio));
    else
      t.setHeight(std::min(t.height(), espacio));
    return DentroDe(Junto(l, t, m), s);
  }

  // No side has room: at its smallest across the side where it covers the least.
  QRect mejor;
  long long menor = -1;
  for (Lado l : Orden) {
    QSize t = tamano;
    if (Lateral(l))
      t.setWidth(minimo.width());
    else
      t.setHeight(minimo.height());
    const QRect r = DentroDe(Junto(l, t, m), s);
    const long long cubre = Area(r.intersected(m));
    if (menor < 0 || cubre < menor) {
      menor = cubre;
      mejor = r;
    }
  }
  return mejor;
}

namespace {

// Dynamic properties of a window placed here: that it has been made a window of its own, and
// where its frame was when it was last hidden.
constexpr char PropiedadPropia[] = "velunorVentanaPropia";
constexpr char PropiedadMarco[] = "velunorMarcoRecordado";

// Keeps the window's frame in PropiedadMarco whenever the window is hidden.
class Recuerdo : public QObject {
public:
  explicit Recuerdo(QWidget* ventana) : QObject(ventana) { ventana->installEventFilter(this); }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Hide && objeto == parent()) {
      auto* w = static_cast<QWidget*>(objeto);
      if (w->isWindow())
        w->setProperty(PropiedadMarco, w->frameGeometry());
    }
    return false;
  }
};

// Deletes the window when the main window goes, as a child window would have been.
class Tutela : public QObject {
public:
  Tutela(QWidget* ventana, QObject* principal) : QObject(principal), ventana_(ventana) {}
  ~Tutela() override { delete ventana_.data(); }
  Tutela(const Tutela&) = delete;
  Tutela& operator=(const Tutela&) = delete;

private:
  QPointer<QWidget> ventana_;
};

// The title bar and borders around a window's client area: the window's own once it has been
// shown, else the main window's (the same window manager draws both).
QMargins Bordes(const QWidget& w) {
  const QRect marco = w.frameGeometry();
  const QRect cliente = w.geometry();
  return {cliente.left() - marco.left(), cliente.top() - marco.top(),
          marco.right() - cliente.right(), marco.bottom() - cliente.bottom()};
}

} // namespace

void MostrarJuntoA(QWidget& ventana, QWidget& principal, std::optional<QSize> minimo) {
  if (!ventana.property(PropiedadPropia).toBool()) {
    // Not yet shown: a parent widget would keep it above the main window, and only the plain
    // Qt::Window type (not a dialog nor a tool window, which the window manager keeps above the
    // program's other windows) with no hints of a dialog gets the usual title bar buttons.
    if (ventana.parentWidget() != nullptr || ventana.windowFlags() != Qt::Window)
      ventana.setParent(nullptr, Qt::Window);
    ventana.setAttribute(Qt::WA_QuitOnClose, false);
    new Tutela(&ventana, &principal);
    new Recuerdo(&ventana);
    ventana.setProperty(PropiedadPropia, true);
  }
  if (!ventana.isVisible()) {
    const QVariant marco = ventana.property(PropiedadMarco);
    std::optional<QRect> recordada;
    if (marco.isValid())
      recordada = marco.toRect();
    const QScreen* pantalla = principal.screen();
    if (pantalla == nullptr)
      pantalla = QGuiApplication::primaryScreen();
    const QMargins bordes = recordada ? Bordes(ventana) : Bordes(principal);
    const QSize extra(bordes.left() + bordes.right(), bordes.top() + bordes.bottom());
    PeticionColocacion p;
    p.principal = principal.frameGeometry();
    p.pantalla = pantalla != nullptr ? pantalla->availableGeometry() : p.principal;
    p.tamano = ventana.size() + extra;
    p.minimo = ventana.minimumSizeHint()
                   .expandedTo(ventana.minimumSize())
                   .expandedTo(minimo.value_or(MinimoUtil)) +
               extra;
    p.recordada = recordada;
    ventana.setGeometry(Colocar(p).marginsRemoved(bordes));
  }
  ventana.show();
  ventana.raise();
  ventana.activateWindow();
}

} // namespace velunor
