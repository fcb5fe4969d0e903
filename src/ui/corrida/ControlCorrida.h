#pragma once
// The run control of the main window: Empezar (start and restart), Detener / Continuar,
// step-by-step mode and Paso, the end of a run, Terminar, the time entry, the speed bar and
// Alt+B. It owns the worker of the current run and everything that run shares with it. It works
// on the window's session and reaches the window only through VentanaCorrida.

#include "analysis/Estacionario.h"
#include "model/Modelo.h"
#include "simulation/EnlaceCorrida.h"
#include "simulation/EscalasBarras.h"
#include "simulation/HistorialCorrida.h"
#include "ui/comun/Sesion.h"
#include "ui/corrida/PantallaCorrida.h"
#include "ui/corrida/VentanaCorrida.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace velunor {

class GanchosHilo;
class MotorSimulacion;
class TResultados;

class ControlCorrida : public QObject {
  Q_OBJECT
public:
  // How often the window paints the newest refresh of a fast run (milliseconds).
  static constexpr int IntervaloPintura = 16;

  ControlCorrida(SesionModelo& sesion, VentanaCorrida& ventana, const PiezasPantalla& piezas);
  ~ControlCorrida() override;

  void Empezar();
  void DetenerOContinuar();
  void PasoAPaso();
  void Paso();
  // Terminar: after the question (when asked for), back to the start state.
  void Terminar(bool preguntar = true);
  // The document went back to the start state: the run abandoned, its history cleared, the
  // display of the n steps drawn taken down (none when n < 0).
  void Desmontar(int n);
  void TiempoExit();
  void VelocidadCambiada();
  void ConcentracionesIniciales();
  // The concentrations were changed by hand with no iteration under way: the numbers and bars
  // show them, and the steady-state banner goes until a run decides again.
  void ConcentracionesCambiadas();

  // A copy of the model taken while no iteration is under way: a running worker is held for the
  // moment of the copy and released again (saving is offered while a run goes on).
  Ruta CopiaDelModelo();

  // The worker of the current run; null when no run is under way or paused.
  TResultados* HiloSimulacion() const { return hilo_.get(); }
  // A worker exists and the window has not held it.
  bool Corriendo() const { return hilo_ != nullptr && !retenido_; }
  EnlaceCorrida* Enlace() const { return enlace_.get(); }
  PantallaCorrida& Pantalla() { return pantalla_; }
  // Display refreshes the last run handed over (the end label not counted), once it has ended.
  long long RefrescosUltimaCorrida() const { return refrescos_; }
  // The rate scale, kept for the program's life.
  EscalaVelocidades EscalaFlu;

  // Paints what the worker has published and handles its messages (fault, end). Runs at screen
  // rate while a worker exists and whenever the worker asks for it.
  Q_INVOKABLE void Atender();

  // ---- The time course and the steady state ---------------------------------------------------
  // The history of the current run, kept for the program's life; the plot reads it.
  const HistorialCorrida& Historial() const { return historial_; }
  // The plot that follows the run, when one is open: alGraficaActualizar(false, ms) at the paint
  // timer, with the milliseconds until the run's last iteration at the pace of the last paint
  // (negative when there is no end in sight or no pace yet); (true, -1) when the run has paused
  // or ended and the history is complete; alGraficaLimpiar at a restart, a new run and Terminar.
  std::function<void(bool ahora, qint64 msHastaFin)> alGraficaActualizar;
  std::function<void()> alGraficaLimpiar;

  // The steady state from the current concentrations, while no worker runs (none exists, or it
  // is held). Found: the concentrations become the solution, the rates of every step those at
  // the solution, the display shows them with the steady-state banner, and a held run continues
  // from there. Not found: nothing changes. Throws what ResolverEstacionario throws.
  SolucionEstacionaria EstadoEstacionario();
  // The display follows an edit of the model made while no worker computes: the concentration
  // numbers and bars, and every rate too when the state is a steady state found.
  void MostrarModelo(PartesModelo que);

private:
  void Reiniciar();
  void Iniciar();
  void Detener();
  void Continuar();
  void EstadoPausa();
  void TransicionFin();
  void FalloEnCorrida(const QString& mensaje);
  void FinDeCorrida();
  // The newest refresh the worker has published, if any, is taken; it is painted unless
  // soloIteracion names another iteration.
  void PintarPendiente(int soloIteracion = -1);
  // With the worker held or past its last iteration: the display shows the last iteration done
  // (or, after a fault, the one that failed), even when it fell between two refreshes.
  void RefrescoFinal(bool fallo = false);
  // With the worker held or past its last iteration: the display and the history show the last
  // iteration done (or the one that failed), painted once: the newest refresh when it is of that
  // iteration, RefrescoFinal's otherwise.
  void MostrarUltima(bool fallo = false);
  // Ends the current worker, if any: cancelled and joined, never left parked.
  void Abandonar();
  void LiberarHilo();
  void DescartarCopiaInicial();
  // With the worker held or past its last iteration: the last iteration done into the history
  // (a refresh already recorded is ignored), the history made complete and the plot redrawn.
  void HistorialFinal();
  void LimpiarHistorial();
  // See alGraficaActualizar; from one paint to the next.
  qint64 MsHastaFin();

  SesionModelo& sesion_;
  VentanaCorrida& ventana_;
  PantallaCorrida pantalla_;
  QTimer reloj_;
  // The hand-over's ring, kept from one run to the next (allocated at the first run).
  AnilloRefrescos anillo_;
  std::unique_ptr<EnlaceCorrida> enlace_;
  std::unique_ptr<GanchosHilo> ganchos_;
  std::unique_ptr<MotorSimulacion> motor_;
  std::unique_ptr<TResultados> hilo_;
  HistorialCorrida historial_;
  long long refrescos_ = 0;
  QElapsedTimer ritmo_;           // since the worker started
  long long iteracionRitmo_ = -1; // the progress at the last paint, and when (ns of ritmo_)
  qint64 nsRitmo_ = 0;
  int datosEnPantalla_ = -1; // the iteration whose numbers and bars are painted; -1: none
  bool retenido_ = false;    // the window holds the worker (paused or step by step)
  bool atendiendo_ = false;  // a message of the run is open
  std::atomic<bool> avisado_{false};
};

} // namespace velunor
