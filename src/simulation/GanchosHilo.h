#pragma once
// The live display of a run, in two parts. The worker's hooks (GanchosHilo) only write the bare
// numbers of each refresh into the hand-over's ring. The scale rules (ReglasPantalla) take every
// refresh in, in the order of the run, wherever the ring is drained, as a rule on the window
// thread: they leave the numbers and the scales of the newest refresh for the window to paint,
// and append every refresh to the run's history. The window then works out the heights and
// paints only the refreshes it shows, so a fast run is not slowed by the rules, the history,
// heights, text formatting or widget updates.

#include "simulation/EnlaceCorrida.h"
#include "simulation/HistorialCorrida.h"
#include "simulation/MotorSimulacion.h"

namespace velunor {

// The scales belong to the window. While a worker runs they are used only under the hand-over's
// lock (by the thread that drains its ring); otherwise only while the worker is held or gone.
class ReglasPantalla : public ConsumoRefrescos {
public:
  // n: the step count, fixed while a run exists.
  ReglasPantalla(int n, double& EscalaConc, double& MaxConc, EscalaVelocidades& escalaFlu)
      : n_(n), EscalaConc_(EscalaConc), MaxConc_(MaxConc), escalaFlu_(escalaFlu) {}

  // A new run: the concentration scale starts again at 1.0.
  void InicioCorrida() { EscalaConc_ = 1.0; }
  // Every refresh taken in also goes into this history.
  void Registrar(HistorialCorrida* historial) { historial_ = historial; }

  // One refresh of the run, in order: the rules applied to it, r filled with it.
  void Consumir(const MuestraRefresco& m, Instantanea& r) override;
  // The refresh of the model as it stands (the rates in ev's per-step arrays, the current
  // concentrations), labelled `iteracion`; the rules go on from the last refresh taken in. Not
  // recorded in the history.
  void Refresco(const Ruta& ruta, const Evaluacion& ev, int iteracion, Instantanea& r);

private:
  // The rates of the n_ steps into r, and the rate scale rule applied to them.
  void Velocidades(const double* vde, const double* viz, const double* flujo, Instantanea& r);
  // The concentrations of metabolites 0..n_ into r, and the concentration scale rule.
  void Conc(const double* conc, Instantanea& r);

  int n_;
  double& EscalaConc_;
  double& MaxConc_;
  EscalaVelocidades& escalaFlu_;
  HistorialCorrida* historial_ = nullptr;
};

// On cache lines of its own: the rules inside are read wherever the ring is drained, and none of
// their lines may hold something the worker writes at every iteration.
class alignas(64) GanchosHilo : public GanchosPantalla {
public:
  // The rules of this run take in the refreshes of `enlace`, which must outlive this.
  GanchosHilo(EnlaceCorrida& enlace, const EstadoCorrida& estado, int n, double& EscalaConc,
              double& MaxConc, EscalaVelocidades& escalaFlu)
      : enlace_(enlace), estado_(estado), n_(n), reglas_(n, EscalaConc, MaxConc, escalaFlu) {
    enlace_.FijarConsumo(&reglas_);
  }
  ~GanchosHilo() override { enlace_.FijarConsumo(nullptr); }
  GanchosHilo(const GanchosHilo&) = delete;
  GanchosHilo& operator=(const GanchosHilo&) = delete;

  void InicioCorrida() override { reglas_.InicioCorrida(); }
  void Dormir(int ms) override;
  void MostrarIteracion(int k) override;
  void MostrarVelocidadesEtapas(int n, const double* vde, const double* viz,
                                const double* flujo) override;
  void MostrarConc(const Ruta& ruta) override;
  // The run holds itself and the window gets the message, as for a numeric fault; the stall
  // is reported once, so continuing goes on without a new message.
  void MetabolitoAgotado(const Agotamiento& a) override;
  void FinDeSimulacion() override;

  // The refresh of the model as it stands, for a run held between two refreshes (a pause, a
  // single step, a fault, its end), so that the screen shows the last iteration done: every
  // refresh published is taken in first, then ReglasPantalla::Refresco. Window thread, while the
  // worker is held or past its last iteration.
  void RefrescoFinal(const Ruta& ruta, const Evaluacion& ev, int iteracion, Instantanea& r);

  // Every refresh also goes into the run's history, with the engine's simulated time. Window
  // thread, before the worker starts.
  void Registrar(HistorialCorrida& historial, const MotorSimulacion& motor) {
    reglas_.Registrar(&historial);
    motor_ = &motor;
  }

private:
  EnlaceCorrida& enlace_;
  const EstadoCorrida& estado_;
  int n_;
  ReglasPantalla reglas_;
  const MotorSimulacion* motor_ = nullptr;
};

} // namespace velunor
