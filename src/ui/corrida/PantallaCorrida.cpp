/*
 * Builds the bars, numbers and legend of a run as Qt widgets on one layer, one column per step,
 * and keeps them up to date. During a run the values come from an Instantanea through Pintar;
 * BarrasConc and PonerEtiquetasConc read the concentrations from the model instead.
 * CrearBarrasConc and CrearElementos must have made the widgets first, since the updating methods
 * skip entries that are null. Each bar vector holds one extra last element, the legend swatch,
 * which the updates leave alone. QPointer entries turn null when their widget is deleted
 * elsewhere.
 */
#include "ui/corrida/PantallaCorrida.h"

#include "common/Formatos.h"
#include "model/Modelo.h"
#include "simulation/EnlaceCorrida.h"
#include "simulation/EscalasBarras.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/TShape.h"

#include <QLabel>

#include <array>

namespace velunor {

namespace {

// Horizontal distance in pixels from one column to the next.
constexpr int Paso = 85;

// Deletes the widgets but keeps the vector's length, leaving null entries. An entry that is
// already null is harmless to delete.
template <class T> void Borrar(std::vector<QPointer<T>>& v) {
  for (auto& p : v) {
    delete p.data();
    p = nullptr;
  }
}

// An index beyond the vector or a null entry is ignored, so callers may pass the step count of
// whatever was drawn.
template <class T> void Ocultar(std::vector<QPointer<T>>& v, int i) {
  const auto k = static_cast<std::size_t>(i);
  if (k < v.size() && v[k]) {
    v[k]->hide();
  }
}

// Rate bars hang from TopeBarrasVel and grow downwards; the height given here lasts until Pintar
// sets another.
TShape* Barra(QWidget* capa, const QString& nombre, int x, int ancho, int alto,
              const QColor& relleno) {
  auto* barra = new TShape(capa);
  barra->setObjectName(nombre);
  barra->setGeometry(x, PantallaCorrida::TopeBarrasVel, ancho, alto);
  barra->FijarRelleno(relleno);
  barra->show();
  return barra;
}

QString Velocidad(double x) {
  return QString::fromStdString(FormatoNumero(x, 6, 3));
}

// Three significant digits: a whole number would show 0,335 as "0" while the rates around it
// flow.
QString Concentracion(double x) {
  return QString::fromStdString(FormatoCifras(x, 3));
}

} // namespace

// ---- Concentration bars ------------------------------------------------------------------------

void PantallaCorrida::CrearBarrasConc(int n) {
  // Without this, assign would drop the pointers while the old bars stayed on the layer.
  Borrar(ShapeBarraConc);
  // n steps join n + 1 concentrations, and the swatch adds one: n = 3 gives five bars, indices 0
  // to 4.
  ShapeBarraConc.assign(static_cast<std::size_t>(n) + 2, nullptr);
  for (int i = 0; i <= n + 1; ++i) {
    auto* barra = new TShape(p_.capa);
    barra->setObjectName(QStringLiteral("ShapeBarraConc%1").arg(i));
    barra->setGeometry(130 + Paso * i, 400, 25, 100);
    barra->FijarRelleno(colores::Rojo);
    barra->hide();
    ShapeBarraConc[static_cast<std::size_t>(i)] = barra;
  }
  // The last one is the legend swatch beside "Conc".
  ShapeBarraConc.back()->move(265 + Paso * n, 389);
}

void PantallaCorrida::BarrasConc() {
  const int n = ruta_.NumEtapas;
  if (n < 1 || ruta_.Cinetica.size() < static_cast<std::size_t>(n) + 1) {
    return;
  }
  std::array<double, MaxEtapas + 1> conc{};
  std::array<int, MaxEtapas + 1> alturas{};
  for (int i = 0; i <= n; ++i) {
    conc[static_cast<std::size_t>(i)] = ruta_.Cinetica[static_cast<std::size_t>(i)].ConcReact;
  }
  // EscalaConc and MaxConc are also what ControlCorrida hands to a new run, so the bars drawn from
  // the model and those of the run share one scale.
  EscalarConc(conc.data(), n, EscalaConc, MaxConc, alturas.data());
  PonerAlturasConc(alturas.data(), n);
}

void PantallaCorrida::PonerAlturasConc(const int* alturas, int n) {
  // The bars stand on the bottom edge of the dashed frame and grow upwards.
  const int base = p_.marcoConc->y() + p_.marcoConc->height();
  // Stops at n, so the swatch at n + 1 keeps its own size and place.
  for (int i = 0; i <= n && static_cast<std::size_t>(i) < ShapeBarraConc.size(); ++i) {
    TShape* barra = ShapeBarraConc[static_cast<std::size_t>(i)];
    if (barra != nullptr) {
      barra->setGeometry(barra->x(), base - alturas[i], barra->width(), alturas[i]);
    }
  }
}

void PantallaCorrida::ActivarBarrasConc() {
  const int n = ruta_.NumEtapas;
  // Gives the same x as the swatch in CrearBarrasConc: for n = 3, 85 * 4 + 180 = 520 and 265 + 85
  // * 3 = 520.
  p_.leyendaConc->move(Paso * (n + 1) + 180, p_.leyendaConc->y());
  p_.leyendaConc->show();
  for (auto& barra : ShapeBarraConc) {
    if (barra) {
      barra->show();
    }
  }
}

void PantallaCorrida::PonerEtiquetasConc() {
  const int n = ruta_.NumEtapas;
  for (int i = 0; i <= n && static_cast<std::size_t>(i) < EtiqConc.size(); ++i) {
    if (QLabel* l = EtiqConc[static_cast<std::size_t>(i)]) {
      PonerTexto(l, Concentracion(ruta_.Cinetica[static_cast<std::size_t>(i)].ConcReact));
    }
  }
}

// ---- Rate labels and bars ----------------------------------------------------------------------

void PantallaCorrida::Dimensionar(int n) {
  const auto pasos = static_cast<std::size_t>(n);
  EtiqVde.resize(pasos);
  EtiqViz.resize(pasos);
  EtiqFlujo.resize(pasos);
  ShapeBarraVde.resize(pasos + 1);
  ShapeBarraViz.resize(pasos + 1);
  ShapeBarraFlu.resize(pasos + 1);
}

void PantallaCorrida::CrearElementos() {
  const int n = ruta_.NumEtapas;
  const auto pasos = static_cast<std::size_t>(n);
  Borrar(EtiqVde);
  Borrar(EtiqViz);
  Borrar(EtiqFlujo);
  Borrar(ShapeBarraVde);
  Borrar(ShapeBarraViz);
  Borrar(ShapeBarraFlu);
  Dimensionar(n);

  QWidget* capa = p_.capa;
  const QFont fina = FuentePixeles(FuenteArial, PixelesDePuntos(10));
  const QFont neta = FuentePixeles(FuenteArial, PixelesDePuntos(12), true);
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int x = 160 + Paso * i;
    EtiqVde[k] = CrearEtiqueta(capa, QStringLiteral("EtiqVde%1").arg(i), QString(), x, 179, fina,
                               colores::Azul);
    EtiqViz[k] = CrearEtiqueta(capa, QStringLiteral("EtiqViz%1").arg(i), QString(), x, 204, fina,
                               colores::Marino);
    EtiqFlujo[k] = CrearEtiqueta(capa, QStringLiteral("EtiqFlujo%1").arg(i), QString(), x, 231,
                                 neta, colores::Verde);
    for (QLabel* l : {EtiqVde[k].data(), EtiqViz[k].data(), EtiqFlujo[k].data()}) {
      l->show();
    }
  }
  for (int i = 0; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The three bars of a column stand side by side: for step 0 they cover x from 162 to 176, 180
    // to 189 and 192 to 206.
    ShapeBarraVde[k] = Barra(capa, QStringLiteral("ShapeBarraVde%1").arg(i), 162 + Paso * i, 15,
                             170, colores::Azul);
    ShapeBarraViz[k] = Barra(capa, QStringLiteral("ShapeBarraViz%1").arg(i), 192 + Paso * i, 15, 70,
                             colores::Marino);
    ShapeBarraFlu[k] = Barra(capa, QStringLiteral("ShapeBarraFlu%1").arg(i), 180 + Paso * i, 10,
                             100, colores::Verde);
  }
  // Element N of each kind is the legend swatch, with its caption right under it.
  ShapeBarraVde[pasos]->move(212 + Paso * n, TopeBarrasVel);
  // Swatches sit 50 pixels right of where a further column would put them, and keep the heights
  // given at creation.
  ShapeBarraViz[pasos]->move(242 + Paso * n, TopeBarrasVel);
  ShapeBarraFlu[pasos]->move(230 + Paso * n, TopeBarrasVel);
  p_.leyendaVde->move(212 + Paso * n, p_.leyendaVde->y());
  p_.leyendaViz->move(242 + Paso * n, p_.leyendaViz->y());
  p_.leyendaFlujo->move(230 + Paso * n, p_.leyendaFlujo->y());
  p_.leyendaNeto->move(230 + Paso * n, p_.leyendaNeto->y());
  for (QLabel* l : {p_.leyendaVde, p_.leyendaViz, p_.leyendaFlujo, p_.leyendaNeto}) {
    // New siblings are stacked on top, so the captions, which already existed, are lifted above
    // them.
    l->raise();
    l->show();
  }
}

// The widgets survive, emptied or hidden, swatches included. Pintar resizes bars without showing
// them; CrearElementos makes visible new ones.
void PantallaCorrida::VaciarElementos() {
  for (auto* etiquetas : {&EtiqVde, &EtiqViz, &EtiqFlujo}) {
    for (auto& l : *etiquetas) {
      if (l) {
        PonerTexto(l, QString());
      }
    }
  }
  for (auto* barras : {&ShapeBarraVde, &ShapeBarraViz, &ShapeBarraFlu}) {
    for (auto& b : *barras) {
      if (b) {
        b->hide();
      }
    }
  }
  for (QLabel* l : {p_.leyendaVde, p_.leyendaViz, p_.leyendaFlujo, p_.leyendaNeto}) {
    l->hide();
  }
}

void PantallaCorrida::DestruirEtiquetas() {
  Borrar(EtiqVde);
  Borrar(EtiqViz);
  Borrar(EtiqFlujo);
}

void PantallaCorrida::Retirar(int n) {
  for (int i = 0; i <= n; ++i) {
    if (static_cast<std::size_t>(i) < EtiqConc.size()) {
      delete EtiqConc[static_cast<std::size_t>(i)].data();
    }
    Ocultar(ShapeBarraFlu, i);
    Ocultar(ShapeBarraVde, i);
    Ocultar(ShapeBarraViz, i);
    Ocultar(ShapeBarraConc, i);
  }
  // The concentration swatch is at n + 1, one past the loop; the rate swatches are at n and were
  // hidden inside it.
  Ocultar(ShapeBarraConc, n + 1);
  for (QLabel* l :
       {p_.leyendaVde, p_.leyendaViz, p_.leyendaFlujo, p_.leyendaNeto, p_.leyendaConc}) {
    l->hide();
  }
  DestruirEtiquetas();
  OcultarBandaBlanca();
}

void PantallaCorrida::CrearBandaBlanca() {
  delete ShapeBarraFle.data();
  auto* banda = new TShape(p_.capa);
  banda->setObjectName(QStringLiteral("ShapeBarraFle"));
  // The pen is white too, as the default black outline would show.
  banda->FijarPluma(colores::Blanco);
  banda->FijarRelleno(colores::Blanco);
  // For n = 3 the band is 417 pixels wide, from x = 102 to 518.
  banda->setGeometry(102, 220, Paso * ruta_.NumEtapas + 162, 20);
  banda->show();
  ShapeBarraFle = banda;
}

void PantallaCorrida::OcultarBandaBlanca() {
  if (ShapeBarraFle) {
    ShapeBarraFle->hide();
  }
}

// ---- A refresh ---------------------------------------------------------------------------------

void PantallaCorrida::Pintar(const Instantanea& r) {
  ++pintadas_;
  PonerTexto(p_.iteracion, QString::number(r.iteracion));
  // A refresh without data still counts as painted and updates the iteration number; the bars and
  // numbers keep their last values.
  if (!r.hayDatos) {
    return;
  }
  const int n = r.n;
  std::array<AlturasEtapa, MaxEtapas> alturas{};
  AlturasFlu(n, r.vde.data(), r.viz.data(), r.flujo.data(), r.escalaFluAntes, r.escalaFluDespues,
             alturas.data());
  for (int i = 0; i < n && static_cast<std::size_t>(i) < EtiqVde.size(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The three labels of a step are created and deleted together, so checking one covers them
    // all.
    if (EtiqVde[k]) {
      PonerTexto(EtiqVde[k], Velocidad(r.vde[k]));
      PonerTexto(EtiqViz[k], Velocidad(r.viz[k]));
      PonerTexto(EtiqFlujo[k], Velocidad(r.flujo[k]));
    }
    const AlturasEtapa& a = alturas[k];
    if (TShape* b = ShapeBarraVde[k]) {
      b->setGeometry(b->x(), TopeBarrasVel, b->width(), a.vde);
    }
    if (TShape* b = ShapeBarraViz[k]) {
      b->setGeometry(b->x(), TopeBarrasVel, b->width(), a.viz);
    }
    if (TShape* b = ShapeBarraFlu[k]) {
      b->setGeometry(b->x(), TopeBarrasVel, b->width(), a.flujo);
      // The colour is set at every refresh, so a bar that was yellow goes back to green.
      b->FijarRelleno(a.amarillo ? colores::Amarillo : colores::Verde);
    }
  }
  for (int i = 0; i <= n && static_cast<std::size_t>(i) < EtiqConc.size(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (EtiqConc[k]) {
      PonerTexto(EtiqConc[k], Concentracion(r.conc[k]));
    }
  }
  std::array<int, MaxEtapas + 1> alturasConc{};
  // Uses the scale carried by the refresh, not EscalaConc, so heights match the moment the values
  // were taken.
  AlturasConc(r.conc.data(), n, r.escalaConc, alturasConc.data());
  PonerAlturasConc(alturasConc.data(), n);
}

} // namespace velunor
