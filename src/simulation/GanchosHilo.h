#pragma once
// The display hooks as the worker runs them: the scale rules are applied here, at every refresh
// and in the order of the iteration, and each refresh is handed over as numbers and heights. The
// window only paints, so a fast run is not slowed by text formatting or widget updates.

#include "simulation/EnlaceCorrida.h"
#include "simulation/MotorSimulacion.h"

namespace velunor {

class GanchosHilo : public GanchosPantalla {
public:
  // The scales belong to the window; the worker uses them only while it runs, the window only
  // while the worker is held or gone.
  // n: the step count, fixed while a run exists.
  GanchosHilo(EnlaceCorrida& enlace, const EstadoCorrida& estado, int n, double& EscalaConc,
              double& MaxConc, EscalaVelocidades& escalaFlu)
      : enlace_(enlace), estado_(estado), EscalaConc_(EscalaConc), MaxConc_(MaxConc),
        escalaFlu_(escalaFlu) {
    actual_.n = n;
  }

  void InicioCorrida() override;
  void PosicionProgreso(int k) override;
  void Dormir(int ms) override;
  void MostrarIteracion(int k) override;
  void MostrarVelocidades(int etapa, double vde, double viz, double flujo) override;
  void EstadoEstacionario(bool visible) override;
  void MostrarConc(const Ruta& ruta) override;
  // The run holds itself and the window gets the message, as for a numeric fault; the stall
  // is reported once, so continuing goes on without a new message.
  void MetabolitoAgotado(const Agotamiento& a) override;
  void FinDeSimulacion() override;

private:
  EnlaceCorrida& enlace_;
  const EstadoCorrida& estado_;
  double& EscalaConc_;
  double& MaxConc_;
  EscalaVelocidades& escalaFlu_;
  Instantanea actual_; // the refresh being built
  bool estacionario_ = false;
};

} // namespace velunor
