#pragma once
// The document of the main window: the pathway being built, the rates of its last evaluation, the
// run state, the control analysis of the last ButCoef press, the model file it came from, the
// phase of the session and the history of edits. The window owns it; every window follows its
// signals instead of being repainted by whoever made a change.
//
// The model changes through the methods below, each one an undoable command that emits
// ModeloCambiado naming what changed. The one exception is a run: its worker writes the
// concentrations and the rates at every iteration on its hot path, without signals, and the run
// control tells the document (FijarFase) when it pauses, steps, fails or ends.

#include "analysis/Barrido.h"
#include "analysis/ControlMetabolico.h"
#include "analysis/Estacionario.h"
#include "model/LeyesVelocidad.h"
#include "model/Modelo.h"
#include "simulation/MotorSimulacion.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>

namespace velunor {

// Where the session stands. Sin ruta: no step count yet (the start state); Edicion: a pathway
// exists and no run is under way (before the first run, after a restart); then the run's own.
enum class Fase { SinRuta, Edicion, EnMarcha, PasoAPaso, Pausa, Acabada, Fallo };

// What an edit changed, as flags.
using PartesModelo = unsigned;
namespace partes {
inline constexpr PartesModelo Etapas = 1;          // the step count: everything is new
inline constexpr PartesModelo Cinetica = 2;        // laws, parameters, effectors
inline constexpr PartesModelo Concentraciones = 4; // initial, current, fixed
inline constexpr PartesModelo Estacionario = 8;    // the current state is a steady state found
inline constexpr PartesModelo Archivo = 16;        // the model file's name
inline constexpr PartesModelo Todo = 31;
// The rates of the last evaluation were set with the edit (or put back by its undo), so the
// rate numbers and bars show them; not part of Todo, which names the model's own parts.
inline constexpr PartesModelo Velocidades = 32;
} // namespace partes

class SesionModelo : public QObject {
  Q_OBJECT
public:
  explicit SesionModelo(QObject* padre = nullptr);
  ~SesionModelo() override;

  // A run's worker writes the evaluation and the run state at every iteration and reads the
  // model: each on cache lines of its own, apart from what the window keeps beside them. Read
  // them freely while no worker computes; change them through the methods below.
  alignas(64) Ruta ruta;
  alignas(64) Evaluacion evaluacion;
  alignas(64) EstadoCorrida estado;
  // The elasticities of the last ButCoef press, kept until the next one.
  alignas(64) ControlMetabolico controlMetabolico;

  // The model file: its name (the window's caption), whether the pathway came from one and
  // the step-count entry has not yet run on it (ModeloCargado), and whether one was ever opened.
  QString NombreModelo;
  bool ModeloCargado = false;
  bool ArchivoCargado = false;

  // ---- Phase ---------------------------------------------------------------------------------
  Fase fase() const { return fase_; }
  // Emits FaseCambiada when the phase is another.
  void FijarFase(Fase nueva);
  // Held by the user or by a fault: "&Continuar" goes on.
  bool EnPausa() const { return fase_ == Fase::Pausa || fase_ == Fase::Fallo; }
  // A worker computes (or waits for Paso): the model is the run's.
  bool HayCorrida() const { return fase_ == Fase::EnMarcha || fase_ == Fase::PasoAPaso; }
  bool HayRuta() const { return fase_ != Fase::SinRuta; }
  // Step-by-step mode as its button offers it: on from its first press to its second, also
  // across the end of a run (the next run starts with the button offering to switch it off).
  bool PasoAPasoActivado = false;

  // ---- History of edits ----------------------------------------------------------------------
  QUndoStack& Pila() { return pila_; }
  // Changes made to the pathway since it was last saved, opened or entered (a pathway just
  // entered holds nothing typed yet); never without a pathway.
  bool Modificado() const { return fase_ != Fase::SinRuta && !pila_.isClean(); }
  // The model was written to `nombre`: the history's clean point, and the caption's name.
  void Guardado(const QString& nombre);

  // ---- Edits, each one undoable --------------------------------------------------------------
  // The step count typed at the start state: the pathway sized to n steps and the phase Edicion.
  void EntrarEtapas(int n);
  // The kinetic fields of every step (law, parameters, effector) as `editada` has them.
  void CambiarCinetica(const Ruta& editada);
  // The concentrations (initial, current, fixed) of every metabolite as `editada` has them.
  void CambiarConcentraciones(const Ruta& editada);
  // A steady state found from the current concentrations becomes the current state.
  void AplicarEstacionario(const SolucionEstacionaria& s);
  // Alt+B with no worker computing: every current concentration back to its initial one.
  void VolverAIniciales();
  // One quantity of ParametrosDeRuta set to `valor` (for a step's enzyme, the factor its amount
  // is multiplied by; for a fixed metabolite, its current and initial concentration), Kmi of a
  // law that derives it following as a scan has it, and the steady state solved from the current
  // concentrations and applied. Without one, the model keeps the value and its concentrations,
  // the last steady state is lost and MotivoSinEstacionario says why. While `arrastre` holds,
  // the edits of one quantity are one command (one drag of a slider), until TerminarArrastre.
  // Returns whether a steady state was found; does nothing (false, MotivoSinEstacionario
  // untouched, `error` saying why) for a quantity or value the model cannot take, or while a
  // worker computes.
  bool CambiarParametro(const ParametroBarrido& p, double valor, bool arrastre = false,
                        QString* error = nullptr);
  // The drag is over: the next edit is a command of its own.
  void TerminarArrastre() { arrastre_ = 0; }
  // Why the current value of the quantity last moved has no steady state; empty when it has one
  // or the last edit was another.
  const QString& MotivoSinEstacionario() const { return motivo_; }
  // While ModeloCambiado is emitted for CambiarParametro's command (done, undone or redone): the
  // quantity it moves. Empty for any other edit.
  const std::optional<ParametroBarrido>& ParametroMovido() const { return movido_; }

  // ---- A new history --------------------------------------------------------------------------
  // A model read from a file (or imported) replaces the one in memory; `nombre` is the file.
  void Abrir(Ruta nueva, const QString& nombre);
  // Terminar: back to the start state, with no pathway.
  void Cerrar();

  // Whether the current state is a steady state found by the solver (cleared by any edit of the
  // model and by a run), and how it was found.
  bool HayEstacionario() const { return hayEstacionario_; }
  const SolucionEstacionaria& UltimoEstacionario() const { return estacionario_; }
  // A run changes the concentrations: the state found is no longer the one shown.
  void OlvidarEstacionario();

signals:
  void ModeloCambiado(velunor::PartesModelo partes);
  void FaseCambiada(velunor::Fase nueva, velunor::Fase anterior);
  void ModificadoCambiado(bool modificado);

private:
  friend class CambioModelo;
  // Copies `que` of `de` into the model in place (the run's worker keeps reading the same
  // records), then tells the views.
  void Restaurar(const Ruta& de, const Evaluacion* rates, PartesModelo que, bool estacionario,
                 const SolucionEstacionaria* solucion);
  void Empujar(Ruta despues, PartesModelo que, const QString& texto,
               const Evaluacion* ratesDespues = nullptr,
               const SolucionEstacionaria* solucion = nullptr);

  Fase fase_ = Fase::SinRuta;
  QUndoStack pila_;
  bool hayEstacionario_ = false;
  SolucionEstacionaria estacionario_;
  QString motivo_;
  std::optional<ParametroBarrido> movido_;
  // The drag the next CambiarParametro belongs to (0: none); each drag has a number of its own.
  int arrastre_ = 0;
  int arrastres_ = 0;
};

} // namespace velunor
