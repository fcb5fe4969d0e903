#include "ui/corrida/ControlCorrida.h"

#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "simulation/EnlaceCorrida.h"
#include "simulation/GanchosHilo.h"
#include "simulation/MotorSimulacion.h"
#include "ui/comun/Sesion.h"
#include "ui/corrida/UnitHiloResultados.h"

#include <array>
#include <exception>

namespace velunor {

ControlCorrida::ControlCorrida(SesionModelo& sesion, VentanaCorrida& ventana,
                               const PiezasPantalla& piezas)
    : sesion_(sesion), ventana_(ventana), pantalla_(sesion.ruta, piezas) {
  reloj_.setInterval(IntervaloPintura);
  connect(&reloj_, &QTimer::timeout, this, [this] { Atender(); });
  connect(&sesion_, &SesionModelo::ModeloCambiado, this,
          [this](PartesModelo que) { MostrarModelo(que); });
}

ControlCorrida::~ControlCorrida() {
  Abandonar();
}

// ---- Worker lifetime ---------------------------------------------------------------------------

void ControlCorrida::Abandonar() {
  if (!hilo_) {
    return;
  }
  enlace_->Cancelar();
  hilo_->wait();
  // QThread's own join is invisible to the thread sanitizer; this lock is the edge it sees.
  enlace_->EsperarAcabado();
  refrescos_ = enlace_->Publicadas();
  LiberarHilo();
}

// An Alt+B the worker has not carried out belongs to the stretch of run that just stopped: it is
// dropped, never done later in a continued or a new run. Only with the worker held or gone.
void ControlCorrida::DescartarCopiaInicial() {
  sesion_.estado.CopiaInicialPedida.store(false, std::memory_order_relaxed);
}

void ControlCorrida::LiberarHilo() {
  DescartarCopiaInicial();
  reloj_.stop();
  hilo_.reset();
  motor_.reset();
  ganchos_.reset();
  enlace_.reset();
  retenido_ = false;
}

// ---- The window's side of the hand-over --------------------------------------------------------

void ControlCorrida::PintarPendiente(int soloIteracion) {
  if (!enlace_) {
    return;
  }
  if (const Instantanea* r = enlace_->TomarInstantanea()) {
    if (soloIteracion < 0 || r->iteracion == soloIteracion) {
      pantalla_.Pintar(*r);
      datosEnPantalla_ = r->iteracion;
    }
    enlace_->MarcarPintada(r->numero);
  }
  if (!sesion_.estado.ModoPasoAPaso.load()) {
    ventana_.MostrarProgreso(sesion_.estado.Progreso.load(std::memory_order_relaxed));
  }
  ventana_.MostrarEstacionario(sesion_.estado.Estacionario.load(std::memory_order_relaxed));
}

void ControlCorrida::RefrescoFinal(bool fallo) {
  if (!ganchos_ || !motor_) {
    return;
  }
  // Before the first iteration only a fault has anything to show.
  const int k = sesion_.estado.PasoActual;
  if ((motor_->SiguienteIteracion() == 0 && !fallo) || k == datosEnPantalla_) {
    return;
  }
  Instantanea r;
  ganchos_->RefrescoFinal(sesion_.ruta, sesion_.evaluacion, k, r);
  pantalla_.Pintar(r);
  datosEnPantalla_ = k;
}

void ControlCorrida::MostrarUltima(bool fallo) {
  PintarPendiente(sesion_.estado.PasoActual);
  RefrescoFinal(fallo);
  HistorialFinal();
}

void ControlCorrida::Atender() {
  avisado_.store(false);
  // Our own message boxes run an event loop; what they wait for is handled once they close.
  const bool mensajes = enlace_ && !atendiendo_;
  // At the end the last iteration is painted once, by FinDeCorrida, and the run's message comes
  // no later than that.
  const bool fin = mensajes && enlace_->FinPendiente();
  if (!fin) {
    PintarPendiente();
    if (enlace_ && alGraficaActualizar) {
      alGraficaActualizar(false, MsHastaFin());
    }
  }
  if (!mensajes) {
    return;
  }
  if (auto fallo = enlace_->TomarFallo()) {
    atendiendo_ = true;
    FalloEnCorrida(QString::fromStdString(*fallo));
    atendiendo_ = false;
  }
  if (fin) {
    atendiendo_ = true;
    FinDeCorrida();
    atendiendo_ = false;
  }
}

// A fault inside an iteration: the worker has held itself with the concentrations of the last
// complete iteration; the window goes to the paused state, from which the user may change the
// kinetics and continue, or end.
void ControlCorrida::FalloEnCorrida(const QString& mensaje) {
  enlace_->Retener();
  DescartarCopiaInicial();
  MostrarUltima(true);
  retenido_ = true;
  if (sesion_.fase() == Fase::PasoAPaso) {
    // Step mode ends: "&Continuar" must be able to release the worker.
    sesion_.estado.ModoPasoAPaso = false;
    sesion_.PasoAPasoActivado = false;
  }
  sesion_.FijarFase(Fase::Fallo);
  ventana_.MostrarError(mensaje);
}

void ControlCorrida::FinDeCorrida() {
  MostrarUltima();
  ventana_.Informar(tr("Fin de la simulación"));
  enlace_->FinCerrado();
  hilo_->wait();
  PintarPendiente();
  refrescos_ = enlace_->Publicadas();
  LiberarHilo();
  TransicionFin();
}

void ControlCorrida::TransicionFin() {
  sesion_.estado.ModoPasoAPaso = false;
  sesion_.FijarFase(Fase::Acabada);
}

// ---- Empezar -----------------------------------------------------------------------------------

void ControlCorrida::Empezar() {
  pantalla_.OcultarBandaBlanca();
  if (sesion_.ModeloCargado) {
    TiempoExit();
    sesion_.ModeloCargado = false;
  }
  if (sesion_.EnPausa() || sesion_.estado.SimulacionAcabada) {
    if (ventana_.Preguntar(tr("¿Quieres empezar de nuevo la simulación?"))) {
      Reiniciar();
    }
    return;
  }
  Iniciar();
}

void ControlCorrida::Reiniciar() {
  Ruta& ruta = sesion_.ruta;
  // A paused run is abandoned before the model is touched.
  Abandonar();
  LimpiarHistorial();
  sesion_.estado.SimulacionAcabada = false;
  const int n = ruta.NumEtapas;
  for (int i = 0; i <= n && static_cast<std::size_t>(i) < ruta.Cinetica.size(); ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.ConcReact = r.ConcReactIni;
  }
  pantalla_.CrearBandaBlanca();
  pantalla_.BarrasConc();
  pantalla_.ActivarBarrasConc();
  // The numbers above the bars go back with them.
  pantalla_.PonerEtiquetasConc();
  pantalla_.VaciarElementos();
  sesion_.FijarFase(Fase::Edicion);
}

void ControlCorrida::Iniciar() {
  Ruta& ruta = sesion_.ruta;
  // The engine starts on the window thread: a model it refuses gets its message and no worker,
  // and the window stays ready.
  auto enlace = std::make_unique<EnlaceCorrida>(anillo_);
  auto ganchos = std::make_unique<GanchosHilo>(*enlace, sesion_.estado, ruta.NumEtapas,
                                               pantalla_.EscalaConc, pantalla_.MaxConc, EscalaFlu);
  auto motor =
      std::make_unique<MotorSimulacion>(ruta, sesion_.evaluacion, sesion_.estado, ganchos.get());
  try {
    motor->Iniciar();
  } catch (const std::exception& e) {
    ventana_.MostrarError(QString::fromStdString(MensajeUsuario(e)));
    return;
  }

  sesion_.FijarFase(Fase::EnMarcha);
  // ButPaso2 is off in a new run, and ModoPasoAPaso with it.
  sesion_.estado.ModoPasoAPaso = false;

  enlace_ = std::move(enlace);
  ganchos_ = std::move(ganchos);
  motor_ = std::move(motor);
  // By name, not with a lambda: the call that the worker posts is then made and read inside Qt
  // alone (a functor built on the worker and run on the window thread is handed over through
  // Qt's own lock, which the thread sanitizer cannot see).
  enlace_->despertar = [this] {
    if (!avisado_.exchange(true)) {
      QMetaObject::invokeMethod(this, "Atender", Qt::QueuedConnection);
    }
  };
  retenido_ = false;
  DescartarCopiaInicial();
  datosEnPantalla_ = -1;
  pantalla_.ReiniciarCuenta();
  // The plot lets go of the last run's rows first, so that the new run can write into them again.
  if (alGraficaLimpiar) {
    alGraficaLimpiar();
  }
  // The history of the new run, before its worker can append to it: every iteration of a short
  // run from the engine itself, the refreshes of a longer one from the display's rules.
  historial_.Iniciar(ruta.NumEtapas, sesion_.estado.TiempoFinal);
  motor_->Registrar(&historial_);
  ganchos_->Registrar(historial_, *motor_);
  hilo_ = std::make_unique<TResultados>(*motor_, *enlace_);
  hilo_->start(QThread::TimeCriticalPriority);
  // The rate bars and numbers of the new run are made while the worker already runs (making them
  // takes about a millisecond): only the window reads them, from the event loop, once this
  // returns.
  pantalla_.CrearElementos();
  ritmo_.start();
  iteracionRitmo_ = -1;
  reloj_.start();
}

// ---- Detener / Continuar, step by step ---------------------------------------------------------

void ControlCorrida::DetenerOContinuar() {
  if (sesion_.EnPausa()) {
    Continuar();
  } else {
    Detener();
  }
}

void ControlCorrida::Detener() {
  if (enlace_) {
    enlace_->Retener();
    DescartarCopiaInicial();
    retenido_ = true;
    MostrarUltima();
  }
  EstadoPausa();
}

Ruta ControlCorrida::CopiaDelModelo() {
  if (!enlace_ || retenido_) {
    return sesion_.ruta;
  }
  enlace_->Retener();
  Ruta copia = sesion_.ruta;
  PintarPendiente();
  enlace_->Liberar();
  return copia;
}

void ControlCorrida::EstadoPausa() {
  sesion_.FijarFase(Fase::Pausa);
}

void ControlCorrida::Continuar() {
  sesion_.FijarFase(Fase::EnMarcha);
  if (enlace_) {
    retenido_ = false;
    enlace_->Liberar();
  }
}

void ControlCorrida::PasoAPaso() {
  if (!sesion_.PasoAPasoActivado) {
    if (enlace_) {
      enlace_->Retener();
      DescartarCopiaInicial();
      retenido_ = true;
      MostrarUltima();
    }
    // Read once the worker is held: PasoActual is then the last iteration done.
    ventana_.MostrarIteracion(sesion_.estado.PasoActual);
    sesion_.estado.ModoPasoAPaso = true;
    sesion_.PasoAPasoActivado = true;
    sesion_.FijarFase(Fase::PasoAPaso);
  } else {
    sesion_.estado.ModoPasoAPaso = false;
    sesion_.PasoAPasoActivado = false;
    if (sesion_.fase() == Fase::PasoAPaso) {
      sesion_.FijarFase(Fase::EnMarcha);
    } else {
      // A run that ended in step mode left the button offering to switch it off: pressing it
      // in the next run only puts its caption back.
      ventana_.AplicarEstado(EstadoVentana::SinPasoAPaso);
    }
    if (enlace_ && retenido_) {
      retenido_ = false;
      enlace_->Liberar();
    }
  }
}

void ControlCorrida::Paso() {
  const int velocidad = ventana_.Velocidad();
  ventana_.FijarVelocidad(0);
  if (enlace_) {
    enlace_->Paso();
    MostrarUltima();
  }
  ventana_.MostrarIteracion(sesion_.estado.PasoActual);
  ventana_.FijarVelocidad(velocidad);
}

// ---- Terminar ----------------------------------------------------------------------------------

void ControlCorrida::Terminar(bool preguntar) {
  if (preguntar && !ventana_.Preguntar(tr("¿Quieres terminar la simulación?"))) {
    return;
  }
  // The window follows the document back to its start state, and Desmontar with it.
  sesion_.Cerrar();
}

void ControlCorrida::Desmontar(int n) {
  // A paused worker never continues; after a finished run there is nothing left to stop.
  Abandonar();
  LimpiarHistorial();
  sesion_.evaluacion.EtapaActual = 0;
  sesion_.estado.TiempoFinal = 0;
  sesion_.estado.ModoPasoAPaso = false;
  sesion_.estado.SimulacionAcabada = false;
  sesion_.PasoAPasoActivado = false;
  if (n >= 0) {
    pantalla_.Retirar(n);
  }
}

// ---- Time entry, speed, initial concentrations -------------------------------------------------

void ControlCorrida::TiempoExit() {
  int tiempo = 0;
  try {
    tiempo = TextoAEntero(ventana_.TextoTiempo().toStdString());
  } catch (const ErrorConversion& e) {
    ventana_.MostrarError(QString::fromStdString(MensajeUsuario(e)));
    return;
  }
  sesion_.estado.TiempoFinal = tiempo == 0 ? TiempoInfinito : tiempo;
  ventana_.TiempoAceptado(tiempo);
}

void ControlCorrida::VelocidadCambiada() {
  sesion_.estado.Velocidad = ventana_.Velocidad();
}

void ControlCorrida::ConcentracionesCambiadas() {
  pantalla_.BarrasConc();
  pantalla_.PonerEtiquetasConc();
  // A held worker writes it again at its next iteration.
  sesion_.estado.Estacionario.store(false, std::memory_order_relaxed);
  ventana_.MostrarEstacionario(false);
}

void ControlCorrida::ConcentracionesIniciales() {
  if (Corriendo()) {
    // The worker copies them between two iterations.
    sesion_.estado.CopiaInicialPedida = true;
    return;
  }
  sesion_.VolverAIniciales();
}

// ---- The time course and the steady state -----------------------------------------------------

void ControlCorrida::HistorialFinal() {
  if (!motor_ || motor_->SiguienteIteracion() == 0) {
    return;
  }
  const Ruta& ruta = sesion_.ruta;
  std::array<double, MaxMetabolitos> conc{};
  for (int i = 0; i <= ruta.NumEtapas; ++i) {
    conc[static_cast<std::size_t>(i)] = ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact;
  }
  historial_.Anotar(sesion_.estado.PasoActual, motor_->TiempoSimulado(), conc.data(),
                    sesion_.evaluacion.FlujoEtapa.data());
  historial_.Consolidar();
  if (alGraficaActualizar) {
    alGraficaActualizar(true, -1);
  }
}

qint64 ControlCorrida::MsHastaFin() {
  const EstadoCorrida& e = sesion_.estado;
  const long long k = e.Progreso.load(std::memory_order_relaxed);
  const qint64 ns = ritmo_.nsecsElapsed();
  qint64 ms = -1;
  if (!retenido_ && !e.ModoPasoAPaso.load() && e.TiempoFinal != TiempoInfinito &&
      iteracionRitmo_ >= 0 && k > iteracionRitmo_ && ns > nsRitmo_) {
    const double nsPorIteracion = double(ns - nsRitmo_) / double(k - iteracionRitmo_);
    ms = static_cast<qint64>(double(e.TiempoFinal - k) * nsPorIteracion / 1e6);
  }
  iteracionRitmo_ = k;
  nsRitmo_ = ns;
  return ms;
}

void ControlCorrida::LimpiarHistorial() {
  historial_.Limpiar();
  if (alGraficaLimpiar) {
    alGraficaLimpiar();
  }
}

SolucionEstacionaria ControlCorrida::EstadoEstacionario() {
  if (Corriendo()) {
    return {};
  }
  const SolucionEstacionaria s = ResolverEstacionario(sesion_.ruta);
  if (s.Encontrado) {
    // The display follows the document (MostrarModelo).
    sesion_.AplicarEstacionario(s);
  } else {
    sesion_.OlvidarEstacionario();
  }
  return s;
}

void ControlCorrida::MostrarModelo(PartesModelo que) {
  if (Corriendo() || !sesion_.HayRuta() ||
      (que & (partes::Concentraciones | partes::Etapas | partes::Velocidades)) == 0) {
    return;
  }
  const bool estacionario = sesion_.HayEstacionario();
  if (!estacionario && (que & partes::Velocidades) == 0) {
    ConcentracionesCambiadas();
    return;
  }
  Ruta& ruta = sesion_.ruta;
  Evaluacion& ev = sesion_.evaluacion;
  const int n = ruta.NumEtapas;
  // The display as a refresh of the model and its rates (a solution, or the rates an undo put
  // back), labelled with the last iteration done; the scale rules go on from where the run left
  // them.
  Instantanea r;
  if (ganchos_) {
    ganchos_->RefrescoFinal(ruta, ev, sesion_.estado.PasoActual, r);
    // A held run shows the banner until its own test says otherwise.
    sesion_.estado.Estacionario.store(estacionario, std::memory_order_relaxed);
  } else {
    ReglasPantalla reglas(n, pantalla_.EscalaConc, pantalla_.MaxConc, EscalaFlu);
    reglas.Refresco(ruta, ev, sesion_.estado.PasoActual, r);
  }
  pantalla_.Pintar(r);
  datosEnPantalla_ = sesion_.estado.PasoActual;
  ventana_.MostrarEstacionario(estacionario);
}

} // namespace velunor
