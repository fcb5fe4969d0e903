/*
 * Holds the model being edited and turns its edits into undoable commands. An edit builds a
 * changed copy of the pathway and pushes a CambioModelo; the push runs redo, which writes the copy
 * into the session through Restaurar, and that tells the views which parts changed. Undo takes the
 * same path with the state saved before. Opening or closing a model bypasses the history and
 * clears it. The phase and the steady state last found are kept in step with these changes, so
 * both must be set before the signals that announce them.
 */
#include "ui/comun/Sesion.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include "analysis/SinEstacionario.h"
#include "common/ErrorNumerico.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace velunor {

namespace {

// The context is fixed, so the translation files must list this file's texts under "SesionModelo".
QString Tr(const char* fuente) {
  return QCoreApplication::translate("SesionModelo", fuente);
}

// Compares the same fields that CopiarCinetica copies. A field added to only one of the two would
// give edits that go unnoticed or are not carried over. Concentrations are left out, as they are a
// separate part of the model.
bool MismaCinetica(const TipoCine& a, const TipoCine& b) {
  return a.Ecua == b.Ecua && a.Etapa == b.Etapa && a.Reversible == b.Reversible && a.Vmd == b.Vmd &&
         a.Kmd == b.Kmd && a.Vmi == b.Vmi && a.Kmi == b.Kmi && a.Keq == b.Keq && a.Ki == b.Ki &&
         a.Ka == b.Ka && a.L == b.L && a.nH == b.nH && a.Ria == b.Ria && a.RiaIndex == b.RiaIndex;
}

bool MismasConcentraciones(const TipoCine& a, const TipoCine& b) {
  return a.ConcReact == b.ConcReact && a.ConcReactIni == b.ConcReactIni && a.ConcCte == b.ConcCte;
}

// Leaves the concentrations of the target alone, so a kinetics edit or its undo does not disturb
// values that have moved since.
void CopiarCinetica(const TipoCine& de, TipoCine& a) {
  a.Etapa = de.Etapa;
  a.Ecua = de.Ecua;
  a.Reversible = de.Reversible;
  a.Vmd = de.Vmd;
  a.Kmd = de.Kmd;
  a.Vmi = de.Vmi;
  a.Kmi = de.Kmi;
  a.Keq = de.Keq;
  a.Ki = de.Ki;
  a.Ka = de.Ka;
  a.L = de.L;
  a.nH = de.nH;
  a.Ria = de.Ria;
  a.RiaIndex = de.RiaIndex;
}

// "B = C": the step's substrate and product.
QString NombreEtapa(int i) {
  return QStringLiteral("%1 = %2").arg(QString::fromStdString(NombreMetabolito(i)),
                                       QString::fromStdString(NombreMetabolito(i + 1)));
}

} // namespace

// One edit of the model: the model before and after it, and what it changed. Undo and redo copy
// the changed parts in place. A slider's edit also names the quantity it moves, and the edits of
// one drag merge into the first: its model before, the last one's after.
class CambioModelo : public QUndoCommand {
public:
  // Qt tries to merge two commands only when their ids are equal and not -1.
  static constexpr int IdParametro = 0x5e1;

  // The state before is read from the session here, so the command must be built before anything
  // in the session changes. The rates and the solution are copied, which lets callers pass
  // pointers to locals. Without a solution, redo leaves the model with no steady state.
  CambioModelo(SesionModelo& s, Ruta despues, PartesModelo que, const QString& texto,
               const Evaluacion* ratesDespues, const SolucionEstacionaria* solucion)
      : QUndoCommand(texto), s_(s), antes_(s.ruta), despues_(std::move(despues)), que_(que),
        faseAntes_(s.fase()), estAntes_(s.HayEstacionario()), solAntes_(s.UltimoEstacionario()),
        evAntes_(s.evaluacion), motivoAntes_(s.MotivoSinEstacionario()) {
    if (ratesDespues != nullptr) {
      evDespues_ = *ratesDespues;
      conRates_ = true;
    }
    if (solucion != nullptr) {
      solDespues_ = *solucion;
      estDespues_ = true;
    }
  }

  // A slider's edit: the quantity, the drag it belongs to (0: none), why it has no steady state.
  void DeParametro(const ParametroBarrido& p, int arrastre, const QString& motivo) {
    parametro_ = p;
    arrastre_ = arrastre;
    motivoDespues_ = motivo;
  }

  // Only edits made during a drag can merge; a single change of value stays a separate undo step.
  int id() const override { return parametro_ && arrastre_ != 0 ? IdParametro : -1; }

  // Runs on the older command after the newer one has been applied, so only the stored state
  // changes here. If a drag takes a value from 1 to 2 and then to 3, the merged command undoes to
  // 1 and redoes to 3. Another drag or another quantity is refused and becomes its own step.
  bool mergeWith(const QUndoCommand* otro) override {
    const auto* o = static_cast<const CambioModelo*>(otro);
    if (o->arrastre_ != arrastre_ || o->parametro_ != parametro_) {
      return false;
    }
    despues_ = o->despues_;
    que_ |= o->que_;
    if (o->conRates_) {
      evDespues_ = o->evDespues_;
      if (!conRates_) {
        // The rates before are the ones this command found the model with.
        conRates_ = true;
      }
    }
    estDespues_ = o->estDespues_;
    solDespues_ = o->solDespues_;
    motivoDespues_ = o->motivoDespues_;
    return true;
  }

  void undo() override {
    // An edit undone ends the drag it came from.
    s_.TerminarArrastre();
    if (que_ & partes::Etapas) {
      // Back to no pathway first: a held run is abandoned before its records change size.
      s_.FijarFase(faseAntes_);
    }
    // Rates are put back only if redo replaced them; otherwise the session's present ones stay.
    Aplicar(antes_, conRates_ ? &evAntes_ : nullptr, estAntes_, &solAntes_, motivoAntes_);
  }
  void redo() override {
    // The reverse of the order in undo: the new pathway is in place before the phase change is
    // announced, so views that react to it read the new steps.
    Aplicar(despues_, conRates_ ? &evDespues_ : nullptr, estDespues_, &solDespues_, motivoDespues_);
    if (que_ & partes::Etapas) {
      s_.FijarFase(Fase::Edicion);
    }
  }

private:
  void Aplicar(const Ruta& de, const Evaluacion* rates, bool est, const SolucionEstacionaria* sol,
               const QString& motivo) {
    // The reason and the moved quantity are set before Restaurar because its signal makes the
    // views read them. The quantity is known only while that signal is being delivered.
    s_.motivo_ = motivo;
    s_.movido_ = parametro_;
    s_.Restaurar(de, rates, que_, est, sol);
    s_.movido_.reset();
  }

  SesionModelo& s_;
  // Whole pathways are stored, but unless the step count changed, Restaurar takes only the parts
  // named in que_ from them.
  Ruta antes_, despues_;
  PartesModelo que_;
  Fase faseAntes_;
  bool estAntes_;
  SolucionEstacionaria solAntes_;
  // Meaningful only while estDespues_ is true.
  bool estDespues_ = false;
  SolucionEstacionaria solDespues_;
  Evaluacion evAntes_, evDespues_;
  bool conRates_ = false;
  QString motivoAntes_, motivoDespues_;
  // Empty for edits that do not come from a slider.
  std::optional<ParametroBarrido> parametro_;
  int arrastre_ = 0;
};

SesionModelo::SesionModelo(QObject* padre) : QObject(padre) {
  connect(&pila_, &QUndoStack::cleanChanged, this,
          [this] { emit ModificadoCambiado(Modificado()); });
}

SesionModelo::~SesionModelo() {
  // The views are going too: the history's commands go without a word.
  pila_.blockSignals(true);
}

// Setting the present phase again does nothing and sends no signal. The new phase is stored before
// any signal goes out, so listeners that ask for it get the new one.
void SesionModelo::FijarFase(Fase nueva) {
  if (nueva == fase_) {
    return;
  }
  // Whether the model counts as modified may change with the phase alone, without the history's
  // clean signal, so it is compared before and after.
  const bool modificado = Modificado();
  const Fase anterior = std::exchange(fase_, nueva);
  if (nueva == Fase::EnMarcha || nueva == Fase::SinRuta) {
    // The run moves the concentrations away from any state found.
    OlvidarEstacionario();
  }
  emit FaseCambiada(nueva, anterior);
  if (Modificado() != modificado) {
    emit ModificadoCambiado(Modificado());
  }
}

// The solution itself stays in estacionario_; hayEstacionario_ alone says whether it counts.
void SesionModelo::OlvidarEstacionario() {
  if (hayEstacionario_) {
    hayEstacionario_ = false;
    emit ModeloCambiado(partes::Estacionario);
  }
}

void SesionModelo::Guardado(const QString& nombre) {
  NombreModelo = nombre;
  pila_.setClean();
  emit ModeloCambiado(partes::Archivo);
}

// Writes a saved state into the session. With partes::Etapas the whole pathway is replaced, since
// the number of records may differ; otherwise only the flagged fields are copied, record by
// record, so undoing a kinetics edit keeps the present concentrations.
void SesionModelo::Restaurar(const Ruta& de, const Evaluacion* rates, PartesModelo que,
                             bool estacionario, const SolucionEstacionaria* solucion) {
  if (que & partes::Etapas) {
    ruta = de;
  } else {
    const std::size_t n = std::min(de.Cinetica.size(), ruta.Cinetica.size());
    for (std::size_t i = 0; i < n; ++i) {
      TipoCine& r = ruta.Cinetica[i];
      const TipoCine& d = de.Cinetica[i];
      if (que & partes::Cinetica) {
        // Tested before the copy below, which would make both sides equal.
        if (r.Ecua != d.Ecua || r.RiaIndex != d.RiaIndex) {
          // A paused run takes up the new laws at its next iteration.
          estado.CineticaCambiada = true;
        }
        CopiarCinetica(d, r);
      }
      if (que & partes::Concentraciones) {
        r.ConcReact = d.ConcReact;
        r.ConcReactIni = d.ConcReactIni;
        r.ConcCte = d.ConcCte;
      }
    }
  }
  if (rates != nullptr) {
    // Only the three rates per step are taken; the rest of the evaluation stays as it is.
    evaluacion.VdeEtapa = rates->VdeEtapa;
    evaluacion.VizEtapa = rates->VizEtapa;
    evaluacion.FlujoEtapa = rates->FlujoEtapa;
  }
  hayEstacionario_ = estacionario;
  if (estacionario && solucion != nullptr) {
    estacionario_ = *solucion;
  }
  // The steady-state flag is always included, because any restore may set or drop that state.
  emit ModeloCambiado(que | partes::Estacionario | (rates != nullptr ? partes::Velocidades : 0));
}

// The stack takes ownership and runs redo at once, so callers must not write their changes into
// the session's pathway themselves.
void SesionModelo::Empujar(Ruta despues, PartesModelo que, const QString& texto,
                           const Evaluacion* ratesDespues, const SolucionEstacionaria* solucion) {
  pila_.push(new CambioModelo(*this, std::move(despues), que, texto, ratesDespues, solucion));
}

void SesionModelo::EntrarEtapas(int n) {
  Ruta despues = ruta;
  despues.NumEtapas = n;
  AjustarModelo(despues, n);
  QuitarEfectoresAusentes(despues);
  // Read before the push, after which the count is no longer zero.
  const bool nueva = pila_.count() == 0;
  Empujar(std::move(despues), partes::Todo & ~partes::Archivo, Tr("número de etapas"));
  if (nueva) {
    // A pathway just entered has nothing to lose yet.
    pila_.setClean();
  }
}

// Takes an edited copy of the pathway and makes one command of all the steps whose kinetics
// differ. Concentrations that differ in the copy are ignored, and a copy without kinetic changes
// leaves no entry in the history.
void SesionModelo::CambiarCinetica(const Ruta& editada) {
  std::vector<int> cambiadas;
  const std::size_t n = std::min(editada.Cinetica.size(), ruta.Cinetica.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!MismaCinetica(editada.Cinetica[i], ruta.Cinetica[i])) {
      cambiadas.push_back(static_cast<int>(i));
    }
  }
  if (cambiadas.empty()) {
    return;
  }
  // One changed step is named in the undo text; three give "cinética de 3 etapas".
  const QString texto = cambiadas.size() == 1
                            ? Tr("cinética de %1").arg(NombreEtapa(cambiadas.front()))
                            : Tr("cinética de %1 etapas").arg(cambiadas.size());
  Ruta despues = ruta;
  for (int i : cambiadas) {
    CopiarCinetica(editada.Cinetica[static_cast<std::size_t>(i)],
                   despues.Cinetica[static_cast<std::size_t>(i)]);
  }
  Empujar(std::move(despues), partes::Cinetica, texto);
}

// The counterpart of CambiarCinetica: only concentrations are taken over, and kinetic differences
// in the copy are ignored.
void SesionModelo::CambiarConcentraciones(const Ruta& editada) {
  Ruta despues = ruta;
  bool cambio = false;
  const std::size_t n = std::min(editada.Cinetica.size(), ruta.Cinetica.size());
  for (std::size_t i = 0; i < n; ++i) {
    const TipoCine& e = editada.Cinetica[i];
    TipoCine& d = despues.Cinetica[i];
    if (!MismasConcentraciones(e, d)) {
      d.ConcReact = e.ConcReact;
      d.ConcReactIni = e.ConcReactIni;
      d.ConcCte = e.ConcCte;
      cambio = true;
    }
  }
  if (cambio) {
    Empujar(std::move(despues), partes::Concentraciones, Tr("concentraciones"));
  }
}

void SesionModelo::AplicarEstacionario(const SolucionEstacionaria& s) {
  Ruta despues = ruta;
  AplicarSolucion(s, despues);
  // Starts from the present evaluation, so that only the rates of the steps in use are
  // overwritten.
  Evaluacion ev = evaluacion;
  const int n = ruta.NumEtapas;
  for (int i = 0; i < n; ++i) {
    const auto j = static_cast<std::size_t>(i);
    ev.VdeEtapa[j] = s.Vde[j];
    ev.VizEtapa[j] = s.Viz[j];
    ev.FlujoEtapa[j] = s.Flujo[j];
  }
  Empujar(std::move(despues), partes::Concentraciones, Tr("estado estacionario aplicado"), &ev, &s);
}

void SesionModelo::VolverAIniciales() {
  Ruta despues = ruta;
  bool cambio = false;
  // The comparison must come before the assignment, which makes the two values equal.
  for (TipoCine& r : despues.Cinetica) {
    cambio = cambio || r.ConcReact != r.ConcReactIni;
    r.ConcReact = r.ConcReactIni;
  }
  if (cambio) {
    Empujar(std::move(despues), partes::Concentraciones,
            Tr("volver a las concentraciones iniciales"));
  }
}

namespace {

QString TextoCambioParametro(const ParametroBarrido& p) {
  const QString etapa = NombreEtapa(p.Indice);
  switch (p.Tipo) {
  case TipoParametroBarrido::Etapa:
    return Tr("cambiar %1 de la etapa %2")
        .arg(QString::fromUtf8(p.Parametro->nombre.data(), qsizetype(p.Parametro->nombre.size())),
             etapa);
  case TipoParametroBarrido::Enzima:
    return Tr("cambiar la enzima de la etapa %1").arg(etapa);
  case TipoParametroBarrido::Metabolito:
    return Tr("cambiar la concentración de %1")
        .arg(QString::fromStdString(NombreMetabolito(p.Indice)));
  }
  return {};
}

} // namespace

// Returns true only if a steady state was found at the new value. False has two meanings: the
// value was refused, with the model untouched and the error filled in, or the edit was made but
// has no steady state, in which case the error stays as it was and the reason goes into the
// command.
bool SesionModelo::CambiarParametro(const ParametroBarrido& p, double valor, bool arrastre,
                                    QString* error) {
  // The value set on a copy as a scan sets it, so that Kmi follows where the law derives it.
  if (HayCorrida()) {
    // The worker owns the model while it computes.
    if (error != nullptr)
      *error = Tr("El modelo no se puede cambiar con la simulación en marcha.");
    return false;
  }
  std::optional<ModeloBarrido> m;
  try {
    ComprobarParametro(ruta, p);
    // Finiteness has to be tested as such, since NaN would pass the comparisons. Zero is refused
    // here only for an enzyme.
    if (!std::isfinite(valor) || valor < 0.0 ||
        (p.Tipo == TipoParametroBarrido::Enzima && valor <= 0.0))
      throw std::invalid_argument(
          Tr("el valor debe ser un número finito mayor que 0.").toStdString());
    m.emplace(ruta);
    m->Fijar(p, valor);
  } catch (const std::exception& e) {
    if (error != nullptr)
      *error = QString::fromStdString(MensajeUsuario(e));
    return false;
  }
  Ruta despues = ruta;
  const auto k = static_cast<std::size_t>(p.Indice);
  if (p.Tipo == TipoParametroBarrido::Metabolito) {
    // The initial value moves too, so VolverAIniciales goes back to the value set here and not to
    // an older one.
    despues.Cinetica[k].ConcReact = valor;
    despues.Cinetica[k].ConcReactIni = valor;
  } else {
    CopiarCinetica(m->Modelo().Cinetica[k], despues.Cinetica[k]);
  }
  PartesModelo que =
      p.Tipo == TipoParametroBarrido::Metabolito ? partes::Concentraciones : partes::Cinetica;

  // The steady state from the current concentrations (the last one found, while a slider moves):
  // the proof that there is none first, as at a scan's point, then the solver.
  SolucionEstacionaria s;
  QString motivo;
  try {
    OpcionesEstacionario op;
    op.ConcInicio.emplace();
    // The bound is inclusive: a pathway of 3 steps has 4 metabolites.
    for (int i = 0; i <= despues.NumEtapas; ++i)
      (*op.ConcInicio)[static_cast<std::size_t>(i)] =
          despues.Cinetica[static_cast<std::size_t>(i)].ConcReact;
    if (const auto prueba = DemostrarSinEstacionario(despues, op)) {
      motivo = QString::fromStdString(TextoMotivo(prueba->Motivo, prueba->Metabolito));
    } else {
      s = ResolverEstacionario(despues, op);
      if (!s.Encontrado)
        motivo = QString::fromStdString(TextoMotivo(s));
    }
  } catch (const std::exception& e) {
    // A failure to compute does not cancel the edit; the value is still pushed, with this text as
    // the reason.
    s.Encontrado = false;
    motivo = Tr("Las velocidades no se pueden calcular en este valor: %1")
                 .arg(QString::fromStdString(MensajeUsuario(e)));
  }

  // The first edit of a drag takes a fresh number and the following ones share it. Two drags of
  // the same slider, numbered 1 and 2, therefore stay separate undo steps.
  if (arrastre && arrastre_ == 0)
    arrastre_ = ++arrastres_;
  const int deArrastre = arrastre ? arrastre_ : 0;
  CambioModelo* c;
  if (s.Encontrado) {
    AplicarSolucion(s, despues);
    Evaluacion ev = evaluacion;
    for (int i = 0; i < despues.NumEtapas; ++i) {
      const auto j = static_cast<std::size_t>(i);
      ev.VdeEtapa[j] = s.Vde[j];
      ev.VizEtapa[j] = s.Viz[j];
      ev.FlujoEtapa[j] = s.Flujo[j];
    }
    // Concentrations are added to the changed parts because the solution has just been written
    // into them.
    c = new CambioModelo(*this, std::move(despues), que | partes::Concentraciones,
                         TextoCambioParametro(p), &ev, &s);
  } else {
    c = new CambioModelo(*this, std::move(despues), que, TextoCambioParametro(p), nullptr, nullptr);
  }
  // Must come before the push, which runs redo with this reason and quantity and asks for the id.
  // After the push the command may have been merged and deleted, so it must not be used again.
  c->DeParametro(p, deArrastre, motivo);
  pila_.push(c);
  return s.Encontrado;
}

// Opening cannot be undone: the commands hold states of the previous model, so they go first. If
// the phase was already Edicion, FijarFase stays silent, and the final signal is what makes the
// views reload.
void SesionModelo::Abrir(Ruta nueva, const QString& nombre) {
  pila_.clear();
  motivo_.clear();
  arrastre_ = 0;
  ruta = std::move(nueva);
  NombreModelo = nombre;
  hayEstacionario_ = false;
  FijarFase(Fase::Edicion);
  emit ModeloCambiado(partes::Todo);
}

void SesionModelo::Cerrar() {
  pila_.clear();
  motivo_.clear();
  arrastre_ = 0;
  // Cleared before the phase changes, so FijarFase finds no steady state to announce as lost.
  hayEstacionario_ = false;
  if (ArchivoCargado) {
    // After a model file, the step-count entry starts from one step.
    ruta.NumEtapas = 1;
  }
  // Clearing the history and leaving the pathway tell the views that nothing is unsaved.
  FijarFase(Fase::SinRuta);
}

} // namespace velunor
