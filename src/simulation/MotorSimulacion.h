#pragma once
// The time-course run, one iteration at a time, with no user interface.
//
// An iteration evaluates every step's rates from the concentrations at its start, chooses a
// time step small enough that no step uses up more than 1/FactorPaso of its substrate (forward
// rate) or of its product (reverse rate), watches for the steady state and moves every free
// concentration one explicit Euler step. What the window shows goes through GanchosPantalla;
// the worker thread, the pacing and the hold/release handshake live in the Qt layer.

#include "model/LeyesVelocidad.h"
#include "model/Modelo.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>

namespace velunor {

inline constexpr int TiempoInfinito = 2140000000;

class HistorialCorrida;

// Run state shared by the window and the worker. The plain members are written by the worker
// and read by the window only while the worker is held or finished; the atomics are the
// settings and requests the window may change while an iteration is under way.
struct EstadoCorrida {
  int TiempoFinal = 0; // number of the last iteration: iterations 0..TiempoFinal run
  int PasoActual = 0;  // iteration under way, or the last one done
  double PasoTiempo = 0.0;
  double PasoMax = 10.0;
  double FactorPaso = 3.0;
  double PasoAnterior = 0.0; // outlives the run: the next run compares against it
  bool Refrescar = false;
  bool SimulacionAcabada = false;

  // Written by the worker at every iteration for the window to read at its own rate: the
  // progress bar's position (outside step-by-step mode) and whether the steady-state label
  // shows. Plain stores into the state the window already shares, so an iteration pays for no
  // call into the display.
  std::atomic<int> Progreso{0};
  std::atomic<bool> Estacionario{false};

  std::atomic<int> Velocidad{0}; // -200 (slowest) .. 0 (fastest)
  std::atomic<bool> ModoPasoAPaso{false};
  std::atomic<bool> CineticaCambiada{false};   // laws changed: refill the table next iteration
  std::atomic<bool> CopiaInicialPedida{false}; // Alt+B while running: copy at next iteration
};

// A metabolite used up by a step that still asks for flux: the time step has fallen to 0 (or
// below what the time already run can register), so the run counts iterations without moving in
// time, and nothing will change by itself any more.
struct Agotamiento {
  int metabolito = -1; // 0..N
  int etapa = -1;      // the step whose rate drains it (forward: its substrate; reverse: product)
  // "B se ha agotado: la etapa B = C pide más de lo que le llega."
  std::string Mensaje() const;
  bool operator==(const Agotamiento&) const = default;
};

// What a run shows, in the order an iteration produces it. The defaults do nothing, so tests and
// tools override only what they watch.
class GanchosPantalla {
public:
  virtual ~GanchosPantalla() = default;
  virtual void InicioCorrida() {}             // the concentration scale starts again at 1.0
  virtual void Dormir(int /*ms*/) {}          // pacing, only when the speed asks for a delay
  virtual void MostrarIteracion(int /*k*/) {} // at refresh iterations, and at the end
  // At refresh iterations, the rates of each step in order.
  virtual void MostrarVelocidades(int /*etapa*/, double /*vde*/, double /*viz*/, double /*flujo*/) {
  }
  // The same rates of all n steps at once, n values in each array; by default MostrarVelocidades
  // for each step in order. One call instead of n for a display that takes them together.
  virtual void MostrarVelocidadesEtapas(int n, const double* vde, const double* viz,
                                        const double* flujo) {
    for (int i = 0; i < n; ++i)
      MostrarVelocidades(i, vde[i], viz[i], flujo[i]);
  }
  virtual void MostrarConc(const Ruta& /*ruta*/) {} // refresh iterations, after the update
  // Last act of an iteration that stalls on a (see Agotamiento), when the iteration before did
  // not stall on the same metabolite and step: once per stall, not at every iteration of it.
  virtual void MetabolitoAgotado(const Agotamiento& /*a*/) {}
  virtual void FinDeSimulacion() {} // "Fin de la simulación"; returns once closed
  virtual void TransicionFin() {}   // after SimulacionAcabada is set
};

// On cache lines of its own, like the hooks: its worker writes its fields at every iteration,
// while the window's thread works on its neighbours in memory.
class alignas(64) MotorSimulacion {
public:
  MotorSimulacion(Ruta& ruta, Evaluacion& ev, EstadoCorrida& estado,
                  GanchosPantalla* ganchos = nullptr);

  // Start of a run: fills the dispatch table, sets FactorPaso and PasoMax from the laws and
  // resets the run-local values. Throws ErrorModelo when a step cannot be evaluated.
  void Iniciar();
  // True once iteration TiempoFinal has been done.
  bool Terminada() const noexcept { return siguiente_ > estado_.TiempoFinal; }
  // One iteration. A numeric fault throws ErrorNumerico naming the iteration and, where one
  // can be found, the step; the concentrations are then those before the iteration, and the
  // next call does the same iteration again.
  void Iterar();
  // End of the run: the last iteration's label, the end message, SimulacionAcabada, the
  // end-of-run transition.
  void Finalizar();
  // Iniciar, every iteration, Finalizar; stops early, without Finalizar, when cancelar is set.
  void Ejecutar(const std::atomic<bool>* cancelar = nullptr);

  long long SiguienteIteracion() const noexcept { return siguiente_; }
  // Sum of the time steps taken so far in this run.
  double TiempoSimulado() const noexcept { return tiempo_; }
  // Whether the last iteration showed the steady-state label: every metabolite changed by less
  // than 1e-7 since the iteration before, the time step did not change, and the run still moves
  // in time (a step of 0 is a stall).
  bool Estacionario() const noexcept { return estacionario_; }
  // Set when the last iteration stalled: the metabolite and the step whose rule set its time
  // step. Empty otherwise.
  const std::optional<Agotamiento>& Agotado() const noexcept { return agotado_; }

  void CambiarGanchos(GanchosPantalla* ganchos) noexcept { ganchos_ = ganchos; }
  // Every iteration done also goes into `historial` (whole, where the history keeps it so; the
  // start state in any case), on the thread that iterates. Before the run starts.
  void Registrar(HistorialCorrida* historial) noexcept { historial_ = historial; }
  // Moves the iteration counter of a started run, so the end of a run of 2140000000 iterations
  // can be checked without running the ones before it.
  void SaltarAIteracion(long long k) noexcept { siguiente_ = k; }

private:
  [[noreturn]] void LocalizarFallo(int k, int banderas);
  void AnotarEnHistorial(int k, const double* nuevas);
  double ReglaPasoTiempo(bool comprobarCadaEtapa, int k, Agotamiento* limite = nullptr);

  Ruta& ruta_;
  Evaluacion& ev_;
  EstadoCorrida& estado_;
  GanchosPantalla* ganchos_;
  HistorialCorrida* historial_ = nullptr; // null once it takes no more iterations

  long long siguiente_ = 0; // wide: k + 1 must not overflow after iteration 2140000000
  double tiempo_ = 0.0;
  bool estacionario_ = false;
  std::optional<Agotamiento> agotado_;
  // Every metabolite's concentration at the start of the iteration before; 10 at a run's start.
  std::array<double, MaxEtapas + 1> anteriores_{};
  double anteriorFlujo0_ = 0.0; // 0 keeps the sign rule quiet at iteration 0
};

} // namespace velunor
