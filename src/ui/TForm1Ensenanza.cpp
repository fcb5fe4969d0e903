// The "Enseñan&za" menu: the teaching bench's dialogs over the window's model.

#include "ui/TForm1.h"
#include "ui/analisis/TFBarrido.h"
#include "ui/analisis/TFDeslizadores.h"
#include "ui/analisis/TFOfertaDemanda.h"
#include "ui/analisis/TFTitulacion.h"
#include "ui/comun/Colocacion.h"
#include "ui/comun/Dialogos.h"
#include "ui/corrida/ControlCorrida.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace velunor {

void TForm1::CrearMenuEnsenanza() {
  // Alt+E is "&Empezar"'s: the menu takes Alt+Z.
  MenuEnsenanza = new QMenu(tr("Enseñan&za"), this);
  MenuEnsenanza->setObjectName(QStringLiteral("MenuEnsenanza"));
  menuBar()->insertMenu(Ayuda ? Ayuda->menuAction() : nullptr, MenuEnsenanza);
  Predecir1 = MenuEnsenanza->addAction(tr("Predecir y comprobar…"));
  Predecir1->setObjectName(QStringLiteral("Predecir1"));
  connect(Predecir1, &QAction::triggered, this, [this] { Predecir1Click(); });
  Titulacion1 = MenuEnsenanza->addAction(tr("Titulación de una enzima…"));
  Titulacion1->setObjectName(QStringLiteral("Titulacion1"));
  connect(Titulacion1, &QAction::triggered, this, [this] { Titulacion1Click(); });
  Barrido1 = MenuEnsenanza->addAction(tr("&Barrido de un parámetro…"));
  Barrido1->setObjectName(QStringLiteral("Barrido1"));
  connect(Barrido1, &QAction::triggered, this, [this] { Barrido1Click(); });
  Deslizadores1 = MenuEnsenanza->addAction(tr("&Deslizadores…"));
  Deslizadores1->setObjectName(QStringLiteral("Deslizadores1"));
  connect(Deslizadores1, &QAction::triggered, this, [this] { Deslizadores1Click(); });
  OfertaDemanda1 = MenuEnsenanza->addAction(tr("&Oferta y demanda…"));
  OfertaDemanda1->setObjectName(QStringLiteral("OfertaDemanda1"));
  connect(OfertaDemanda1, &QAction::triggered, this, [this] { OfertaDemanda1Click(); });
  connect(MenuEnsenanza, &QMenu::aboutToShow, this, [this] { HabilitarEnsenanza(); });
  HabilitarEnsenanza();
}

// True when there is a route with 1 to MaxEtapas stages, the Ecua of each one finds a law in
// BuscarLey, and no run exists. One stage without a law is enough to refuse.
bool TForm1::EnsenanzaDisponible() const {
  const Ruta& ruta = sesion_.ruta;
  // The range is checked before the loop, which uses NumEtapas to index Cinetica.
  bool modelo = sesion_.HayRuta() && ruta.NumEtapas >= 1 && ruta.NumEtapas <= MaxEtapas;
  for (int i = 0; modelo && i < ruta.NumEtapas; ++i)
    modelo = BuscarLey(ruta.Cinetica[static_cast<std::size_t>(i)].Ecua).has_value();
  return modelo && !sesion_.HayCorrida();
}

void TForm1::HabilitarEnsenanza() {
  const bool si = EnsenanzaDisponible();
  Predecir1->setEnabled(si);
  Titulacion1->setEnabled(si);
  Barrido1->setEnabled(si);
  Deslizadores1->setEnabled(si);
  OfertaDemanda1->setEnabled(si);
}

// Checks again on the click, since the state set when the menu last opened may be out of date by
// then.
void TForm1::Predecir1Click() {
  HabilitarEnsenanza();
  if (!EnsenanzaDisponible())
    return;
  DialogoPredecir d(sesion_.ruta, intentosPrediccion_, NombreVisible(), this);
  Mensajes().MostrarModal(d);
}

std::function<std::optional<Ruta>(QString&)> TForm1::FuenteEnsenanza() {
  // "Calcular" takes the model as it is then, on the same terms as the menu items.
  return [this](QString& porQueNo) -> std::optional<Ruta> {
    if (!EnsenanzaDisponible()) {
      porQueNo = tr("Para calcular hace falta un modelo con todas sus etapas definidas y que "
                    "la simulación no esté en marcha.");
      return std::nullopt;
    }
    return sesion_.ruta;
  };
}

TFTitulacion* TForm1::Titulacion() const {
  return static_cast<TFTitulacion*>(titulacion_.data());
}

void TForm1::Titulacion1Click() {
  HabilitarEnsenanza();
  if (!titulacion_) {
    if (!EnsenanzaDisponible())
      return;
    titulacion_ = new TFTitulacion(sesion_.ruta, FuenteEnsenanza(), *dialogos_, this);
    titulacion_->setWindowTitle(tr("Titulación — %1").arg(NombreVisible()));
  }
  MostrarJuntoA(*titulacion_, *this);
}

TFBarrido* TForm1::Barrido() const {
  return static_cast<TFBarrido*>(barrido_.data());
}

void TForm1::Barrido1Click() {
  HabilitarEnsenanza();
  if (!barrido_) {
    if (!EnsenanzaDisponible())
      return;
    auto* b = new TFBarrido(sesion_.ruta, FuenteEnsenanza(), *dialogos_, *dialogosGrafica_, this);
    barrido_ = b;
    b->Nombrar(NombreVisible());
    // It follows the document: an edit marks its curve as the old model's, a new name retitles
    // it, and so does the end of the model.
    connect(&sesion_, &SesionModelo::ModeloCambiado, b, [this, b](PartesModelo que) {
      if ((que & ~partes::Archivo) != 0)
        b->ModeloCambiado(NombreVisible(), sesion_.ParametroMovido());
      else
        b->Nombrar(NombreVisible());
    });
    connect(&sesion_, &SesionModelo::FaseCambiada, b, [this, b](Fase nueva, Fase) {
      if (nueva == Fase::SinRuta)
        b->ModeloCambiado(NombreVisible());
    });
  }
  // Beside the main window, as the plot and the titration: never over the bars.
  MostrarJuntoA(*barrido_, *this);
}

TFDeslizadores* TForm1::Deslizadores() const {
  return static_cast<TFDeslizadores*>(deslizadores_.data());
}

void TForm1::Deslizadores1Click() {
  HabilitarEnsenanza();
  if (!deslizadores_) {
    if (!EnsenanzaDisponible())
      return;
    // It edits the model through the document and follows it by itself; its caption names the
    // model.
    auto* d = new TFDeslizadores(
        sesion_, [this] { return EnsenanzaDisponible(); }, *dialogos_, this);
    deslizadores_ = d;
    d->Nombrar(NombreVisible());
    connect(&sesion_, &SesionModelo::ModeloCambiado, d,
            [this, d](PartesModelo) { d->Nombrar(NombreVisible()); });
  }
  // A window of controls: of use narrower than a plot, beside a main window of nine steps too.
  MostrarJuntoA(*deslizadores_, *this, QSize(240, 240));
}

TFOfertaDemanda* TForm1::OfertaDemanda() const {
  return static_cast<TFOfertaDemanda*>(ofertaDemanda_.data());
}

void TForm1::OfertaDemanda1Click() {
  HabilitarEnsenanza();
  if (!ofertaDemanda_) {
    if (!EnsenanzaDisponible())
      return;
    auto* o =
        new TFOfertaDemanda(sesion_.ruta, FuenteEnsenanza(), *dialogos_, *dialogosGrafica_, this);
    ofertaDemanda_ = o;
    o->Nombrar(NombreVisible());
    // It follows the document as the scan window does: an edit, a new model or the end of the
    // pathway marks its curves as the old model's; a new name retitles it.
    connect(&sesion_, &SesionModelo::ModeloCambiado, o, [this, o](PartesModelo que) {
      if ((que & ~partes::Archivo) != 0)
        o->ModeloCambiado(NombreVisible());
      else
        o->Nombrar(NombreVisible());
    });
    connect(&sesion_, &SesionModelo::FaseCambiada, o, [this, o](Fase nueva, Fase) {
      if (nueva == Fase::SinRuta)
        o->ModeloCambiado(NombreVisible());
    });
  }
  MostrarJuntoA(*ofertaDemanda_, *this);
}

} // namespace velunor
