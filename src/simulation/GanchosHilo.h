#pragma once
// The display hooks as the worker runs them: the scale rules are applied here, at every refresh
// and in the order of the iteration, and each refresh is written in place into the hand-over's
// draft as numbers and the scales the rules left. The window works out the heights and paints
// only the refreshes it shows, so a fast run is not slowed by heights, text formatting or widget
// updates.

#include "simulation/EnlaceCorrida.h"
#include "simulation/HistorialCorrida.h"
#include "simulation/MotorSimulacion.h"

namespace velunor {

class GanchosHilo : public GanchosPantalla {
public:
  // The scales belong to the window; the worker uses them only while it runs, the window only
  // while the worker is held or gone.
  // n: the step count, fixed while a run exists.
  GanchosHilo(EnlaceCorrida& enlace, const EstadoCorrida& estado, int n, double& EscalaConc,
              double& MaxConc, EscalaVelocidades& escalaFlu)
      : enlace_(enlace), estado_(estado), n_(n), EscalaConc_(EscalaConc), MaxConc_(MaxConc),
        escalaFlu_(escalaFlu) {}

  void InicioCorrida() override;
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
  // single step, a fault, its end), so that the screen shows the last iteration done: the
  // rates in ev's per-step arrays, the current concentrations, labelled `iteracion`. The scale
  // rules go on from where the worker left them. Window thread, while the worker is held or past
  // its last iteration.
  void RefrescoFinal(const Ruta& ruta, const Evaluacion& ev, int iteracion, Instantanea& r);

  // Every refresh also goes into the run's history, with the engine's simulated time. Window
  // thread, before the worker starts.
  void Registrar(HistorialCorrida& historial, const MotorSimulacion& motor) {
    historial_ = &historial;
    motor_ = &motor;
  }

private:
  void Conc(const Ruta& ruta, Instantanea& r);
  // The rates of the n_ steps into r, and the rate scale rule applied to them.
  void Velocidades(const double* vde, const double* viz, const double* flujo, Instantanea& r);

  EnlaceCorrida& enlace_;
  const EstadoCorrida& estado_;
  int n_;
  double& EscalaConc_;
  double& MaxConc_;
  EscalaVelocidades& escalaFlu_;
  HistorialCorrida* historial_ = nullptr;
  const MotorSimulacion* motor_ = nullptr;
};

} // namespace velunor
