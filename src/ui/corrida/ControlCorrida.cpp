#include "ui/corrida/ControlCorrida.h"

#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "simulation/EnlaceCorrida.h"
#include "simulation/GanchosHilo.h"
#include "simulation/MotorSimulacion.h"
#include "ui/TForm1.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/TImage.h"
#include "ui/comun/TShape.h"
#include "ui/corrida/UnitHiloResultados.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace velunor {

namespace {

const QString Detener_ = QStringLiteral("&Detener");
const QString Continuar_ = QStringLiteral("&Continuar");
const QString Activar_ = QStringLiteral("Acti&var Paso A Paso");
const QString Desactivar_ = QStringLiteral("Desacti&var Paso A Paso");

void Activar(std::initializer_list<QWidget*> controles, bool activo) {
  for (QWidget* c : controles) {
    c->setEnabled(activo);
  }
}

void Activar(std::initializer_list<QAction*> acciones, bool activa) {
  for (QAction* a : acciones) {
    a->setEnabled(activa);
  }
}

} // namespace

ControlCorrida::ControlCorrida(TForm1& form) : form_(form), pantalla_(form) {
  reloj_.setInterval(IntervaloPintura);
  connect(&reloj_, &QTimer::timeout, this, [this] { Atender(); });
}

ControlCorrida::~ControlCorrida() {
  Abandonar();
}

// ---- Worker lifetime
// -----------------------------------------------------------------------------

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

void ControlCorrida::LiberarHilo() {
  reloj_.stop();
  hilo_.reset();
  motor_.reset();
  ganchos_.reset();
  enlace_.reset();
  retenido_ = false;
}

// ---- The window's side of the hand-over
// -----------------------------------------------------------

void ControlCorrida::PintarPendiente() {
  if (!enlace_) {
    return;
  }
  if (const Instantanea* r = enlace_->TomarInstantanea()) {
    pantalla_.Pintar(*r);
    datosEnPantalla_ = r->iteracion;
    enlace_->MarcarPintada(r->numero);
  }
  if (!form_.estado.ModoPasoAPaso.load()) {
    form_.ProgressBarTiempo->setValue(enlace_->progreso.load(std::memory_order_relaxed));
  }
  form_.Label7->setVisible(enlace_->estacionario.load(std::memory_order_relaxed));
}

void ControlCorrida::RefrescoFinal(bool fallo) {
  if (!ganchos_ || !motor_) {
    return;
  }
  // Before the first iteration only a fault has anything to show.
  const int k = form_.estado.PasoActual;
  if ((motor_->SiguienteIteracion() == 0 && !fallo) || k == datosEnPantalla_) {
    return;
  }
  Instantanea r;
  ganchos_->RefrescoFinal(form_.ruta, form_.evaluacion, k, r);
  pantalla_.Pintar(r);
  datosEnPantalla_ = k;
}

void ControlCorrida::Atender() {
  avisado_.store(false);
  PintarPendiente();
  // Our own message boxes run an event loop; what they wait for is handled once they close.
  if (!enlace_ || atendiendo_) {
    return;
  }
  if (auto fallo = enlace_->TomarFallo()) {
    atendiendo_ = true;
    FalloEnCorrida(QString::fromStdString(*fallo));
    atendiendo_ = false;
  }
  if (enlace_ && enlace_->FinPendiente()) {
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
  PintarPendiente();
  RefrescoFinal(true);
  retenido_ = true;
  if (form_.ButPaso2->isEnabled()) {
    // Step mode ends: "&Continuar" must be able to release the worker.
    form_.ButPaso2->setEnabled(false);
    form_.estado.ModoPasoAPaso = false;
    form_.ButPasoAPaso->setText(Activar_);
  }
  form_.BtDetener->setEnabled(true);
  EstadoPausa();
  form_.Mensajes().MostrarError(&form_, mensaje);
}

void ControlCorrida::FinDeCorrida() {
  PintarPendiente();
  RefrescoFinal();
  form_.Mensajes().Informar(&form_, QString::fromUtf8("Fin de la simulación"));
  enlace_->FinCerrado();
  hilo_->wait();
  PintarPendiente();
  refrescos_ = enlace_->Publicadas();
  LiberarHilo();
  TransicionFin();
}

void ControlCorrida::TransicionFin() {
  TForm1& f = form_;
  f.BtDetener->setText(Detener_);
  Activar({f.BtDetener, f.ButPasoAPaso, f.ButPaso2}, false);
  f.estado.ModoPasoAPaso = false;
  Activar({f.ButCoef, f.ButFlujos, f.ButEmpezar, f.ButTerminar, f.ButSalir, f.ButSalirFalso,
           f.TButConcentraciones, f.TButCinetica, f.EdTiempo, f.LabTiempo},
          true);
  Activar({f.Ejecutar1, f.Fin1, f.Salir1}, true);
  f.ButEmpezar->setFocus();
  f.FijarBotonPorDefecto(f.ButEmpezar);
}

// ---- Empezar
// ----------------------------------------------------------------------------------------

void ControlCorrida::Empezar() {
  TForm1& f = form_;
  f.GuardaEtapas = 0;
  if (f.ShapeBarraFle) {
    f.ShapeBarraFle->hide();
  }
  f.ToolButAbrir->setEnabled(false);
  f.Abrir1->setEnabled(false);
  f.ButCoef->setEnabled(false);
  if (f.ModeloCargado) {
    TiempoExit();
    f.ModeloCargado = false;
  }
  if (f.BtDetener->text() == Continuar_ || f.estado.SimulacionAcabada) {
    if (f.Mensajes().Preguntar(&f, QString::fromUtf8("¿Quieres empezar de nuevo la simulación?"))) {
      Reiniciar();
    }
    return;
  }
  Iniciar();
}

void ControlCorrida::Reiniciar() {
  TForm1& f = form_;
  // A paused run is abandoned before the model is touched.
  Abandonar();
  f.estado.SimulacionAcabada = false;
  f.Label7->hide();
  f.BtDetener->setText(Detener_);
  Activar({f.ButFlujos, f.ButSalir, f.ButSalirFalso}, false);
  f.Salir1->setEnabled(false);
  PonerTexto(f.Label2, QStringLiteral("0"));
  PonerTexto(f.LabTiempoF, QString());
  f.ProgressBarTiempo->setValue(0);
  const int n = f.ruta.NumEtapas;
  for (int i = 0; i <= n && static_cast<std::size_t>(i) < f.ruta.Cinetica.size(); ++i) {
    TipoCine& r = f.ruta.Cinetica[static_cast<std::size_t>(i)];
    r.ConcReact = r.ConcReactIni;
  }
  Activar({f.LabTiempo, f.TButCinetica, f.TButConcentraciones}, true);
  pantalla_.CrearBandaBlanca();
  f.BarrasConc();
  f.ActivarBarrasConc();
  // The numbers above the bars go back with them.
  for (int i = 0; i <= n && static_cast<std::size_t>(i) < f.EtiqConc.size(); ++i) {
    if (QLabel* l = f.EtiqConc[static_cast<std::size_t>(i)]) {
      PonerTexto(
          l, QString::number(RedondearPar(f.ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact)));
    }
  }
  pantalla_.VaciarElementos();
  f.BtDetener->setEnabled(false);
  f.EdTiempo->setEnabled(true);
  f.EdTiempo->setFocus();
  f.ButEmpezar->setEnabled(true);
  f.Ejecutar1->setEnabled(true);
}

void ControlCorrida::Iniciar() {
  TForm1& f = form_;
  // The engine starts on the window thread: a model it refuses gets its message and no worker,
  // and the window stays ready.
  auto enlace = std::make_unique<EnlaceCorrida>();
  auto ganchos = std::make_unique<GanchosHilo>(*enlace, f.estado, f.ruta.NumEtapas, f.EscalaConc,
                                               f.MaxConc, EscalaFlu);
  auto motor = std::make_unique<MotorSimulacion>(f.ruta, f.evaluacion, f.estado, ganchos.get());
  try {
    motor->Iniciar();
  } catch (const std::exception& e) {
    f.Mensajes().MostrarError(&f, QString::fromUtf8(e.what()));
    return;
  }

  f.EdTiempo->setEnabled(false);
  f.LabTiempoF->show();
  f.ButPasoAPaso->setEnabled(true);
  Activar({f.TButCinetica, f.ButTerminar, f.ButSalir, f.ButSalirFalso}, false);
  Activar({f.Fin1, f.Salir1}, false);
  Activar({f.ScrollBarVel, f.Label3}, true);
  pantalla_.CrearElementos();
  Activar({f.ButEmpezar, f.TButConcentraciones, f.EdTiempo, f.LabTiempo}, false);
  f.Ejecutar1->setEnabled(false);
  f.BtDetener->setEnabled(true);
  f.BtDetener->setFocus();
  // ButPaso2 is off in a new run, and ModoPasoAPaso with it.
  f.estado.ModoPasoAPaso = false;

  enlace_ = std::move(enlace);
  ganchos_ = std::move(ganchos);
  motor_ = std::move(motor);
  enlace_->despertar = [this] {
    if (!avisado_.exchange(true)) {
      QMetaObject::invokeMethod(
          this, [this] { Atender(); }, Qt::QueuedConnection);
    }
  };
  retenido_ = false;
  datosEnPantalla_ = -1;
  pantalla_.ReiniciarCuenta();
  hilo_ = std::make_unique<TResultados>(*motor_, *enlace_);
  hilo_->start(QThread::TimeCriticalPriority);
  reloj_.start();
}

// ---- Detener / Continuar, step by step
// ------------------------------------------------------------

void ControlCorrida::DetenerOContinuar() {
  if (form_.BtDetener->text() == Detener_) {
    Detener();
  } else if (form_.BtDetener->text() == Continuar_) {
    Continuar();
  }
}

void ControlCorrida::Detener() {
  if (enlace_) {
    enlace_->Retener();
    retenido_ = true;
    PintarPendiente();
    RefrescoFinal();
  }
  EstadoPausa();
}

Ruta ControlCorrida::CopiaDelModelo() {
  if (!enlace_ || retenido_) {
    return form_.ruta;
  }
  enlace_->Retener();
  Ruta copia = form_.ruta;
  PintarPendiente();
  enlace_->Liberar();
  return copia;
}

void ControlCorrida::EstadoPausa() {
  TForm1& f = form_;
  Activar({f.ButCoef, f.ButFlujos}, true);
  Activar({f.ButPasoAPaso, f.ButPaso2}, false);
  f.BtDetener->setText(Continuar_);
  Activar({f.ButEmpezar, f.ButTerminar, f.ButSalir, f.ButSalirFalso, f.TButConcentraciones,
           f.TButCinetica},
          true);
  Activar({f.Ejecutar1, f.Fin1, f.Salir1}, true);
  f.setFocus();
}

void ControlCorrida::Continuar() {
  TForm1& f = form_;
  Activar({f.ButCoef, f.ButTerminar, f.ButFlujos, f.TButConcentraciones, f.TButCinetica,
           f.ButEmpezar, f.ButSalir, f.ButSalirFalso},
          false);
  Activar({f.Fin1, f.Ejecutar1, f.Salir1}, false);
  f.ButPasoAPaso->setEnabled(true);
  if (enlace_) {
    retenido_ = false;
    enlace_->Liberar();
  }
  f.BtDetener->setText(Detener_);
}

void ControlCorrida::PasoAPaso() {
  TForm1& f = form_;
  if (f.ButPasoAPaso->text() == Activar_) {
    if (enlace_) {
      enlace_->Retener();
      retenido_ = true;
      PintarPendiente();
      RefrescoFinal();
    }
    // Read once the worker is held: PasoActual is then the last iteration done.
    PonerTexto(f.Label2, QString::number(f.estado.PasoActual));
    f.ButPaso2->setEnabled(true);
    f.estado.ModoPasoAPaso = true;
    f.ButPaso2->setFocus();
    f.ButPasoAPaso->setText(Desactivar_);
    f.BtDetener->setEnabled(false);
  } else {
    f.ButPaso2->setEnabled(false);
    f.estado.ModoPasoAPaso = false;
    f.BtDetener->setEnabled(true);
    f.ButPasoAPaso->setText(Activar_);
    if (enlace_ && retenido_) {
      retenido_ = false;
      enlace_->Liberar();
    }
  }
}

void ControlCorrida::Paso() {
  TForm1& f = form_;
  const int velocidad = f.ScrollBarVel->value();
  f.ScrollBarVel->setValue(0);
  if (enlace_) {
    enlace_->Paso();
    PintarPendiente();
    RefrescoFinal();
  }
  PonerTexto(f.Label2, QString::number(f.estado.PasoActual));
  f.ScrollBarVel->setValue(velocidad);
}

// ---- Terminar
// -------------------------------------------------------------------------------------

void ControlCorrida::Terminar() {
  TForm1& f = form_;
  if (!f.Mensajes().Preguntar(&f, QString::fromUtf8("¿Quieres terminar la simulación?"))) {
    return;
  }
  // A paused worker never continues; after a finished run there is nothing left to stop.
  Abandonar();
  f.ButCoef->setEnabled(false);
  f.evaluacion.EtapaActual = 0;
  f.estado.TiempoFinal = 0;

  PonerTexto(f.LabTiempoF, QString());
  f.EdTiempo->setEnabled(false);
  f.EdTiempo->setText(QStringLiteral("0"));
  PonerTexto(f.Label2, QStringLiteral("0"));
  f.Label7->hide();
  f.ProgressBarTiempo->setValue(0);

  f.ButSalir->setEnabled(true);
  f.ButTerminar->setDefault(false);
  if (f.BotonPorDefecto() == f.ButTerminar) {
    f.FijarBotonPorDefecto(nullptr);
  }
  Activar({f.ButSalirFalso, f.ButFlujos}, false);
  // Through the window, which keeps both commands off when model files are unavailable.
  f.HabilitarAbrir(true);
  f.HabilitarGuardar(false);
  f.Ejecutar1->setEnabled(false);
  f.ButSalirFalso->show();

  ColorTexto(f.LabEtapas, colores::Rojo);
  f.EdEtapas->setEnabled(true);
  f.EdEtapas->show();
  f.EdEtapas->setText(QStringLiteral("1"));
  f.EdEtapas->setFocus();

  Activar({f.ButEmpezar, f.BtDetener, f.ButPasoAPaso, f.ButPaso2, f.TButCinetica,
           f.TButConcentraciones, f.ButTerminar},
          false);
  f.Ejecutar1->setEnabled(false);
  f.Fin1->setEnabled(false);
  f.BtDetener->setText(Detener_);
  f.ButPasoAPaso->setText(Activar_);
  f.estado.ModoPasoAPaso = false;

  f.ScrollBarVel->setValue(0);
  Activar({f.ScrollBarVel, f.Label3}, false);

  const int n = f.ruta.NumEtapas;
  auto ocultar = [](auto& elementos, int i) {
    if (static_cast<std::size_t>(i) < elementos.size() && elementos[static_cast<std::size_t>(i)]) {
      elementos[static_cast<std::size_t>(i)]->hide();
    }
  };
  for (int i = 0; i <= n; ++i) {
    ocultar(f.EtiqMetab, i);
    if (static_cast<std::size_t>(i) < f.EtiqConc.size()) {
      delete f.EtiqConc[static_cast<std::size_t>(i)].data();
    }
    ocultar(f.ShapeBarraFlu, i);
    ocultar(f.ShapeBarraVde, i);
    ocultar(f.ShapeBarraViz, i);
    ocultar(f.ShapeBarraConc, i);
  }
  ocultar(f.ShapeBarraConc, n + 1);
  for (QWidget* w :
       std::initializer_list<QWidget*>{f.LabBarraVde, f.LabBarraViz, f.LabBarraFlu, f.LabBarraFlu2,
                                       f.LabBarraConc, f.ShapeMarco1, f.ShapeMarco2}) {
    w->hide();
  }
  pantalla_.DestruirEtiquetas();
  if (f.ArchivoCargado) {
    f.ruta.NumEtapas = 1;
    f.LabTiempoF->hide();
  }
  if (f.ShapeBarraFle) {
    f.ShapeBarraFle->hide();
  }
  f.Image1->resize(870, f.Image1->height());
  f.ShapeMarco0->resize(870, f.ShapeMarco0->height());
  f.setMaximumWidth(TForm1::AnchoMaximo);
  f.resize(920, f.height());
  f.InicioRepetido = true;
  f.FormActivate();
}

// ---- Time entry, speed, initial concentrations
// ----------------------------------------------------

void ControlCorrida::TiempoEnter() {
  TForm1& f = form_;
  f.EdTiempoTag = 1;
  f.HabilitarGuardar(true);
  f.TButCinetica->setDefault(false);
  if (f.BotonPorDefecto() == f.TButCinetica) {
    f.FijarBotonPorDefecto(nullptr);
  }
}

void ControlCorrida::TiempoKeyPress(QChar& Key) {
  TForm1& f = form_;
  if (Key == QLatin1Char('\r')) {
    f.ButEmpezar->setEnabled(true);
    f.Ejecutar1->setEnabled(true);
    f.ButEmpezar->setFocus();
  }
  const bool digito = Key >= QLatin1Char('0') && Key <= QLatin1Char('9');
  if (!digito && Key != QLatin1Char('\b')) {
    Key = QChar();
  }
}

void ControlCorrida::TiempoExit() {
  TForm1& f = form_;
  int tiempo = 0;
  try {
    tiempo = TextoAEntero(f.EdTiempo->text().toStdString());
  } catch (const ErrorConversion& e) {
    f.Mensajes().MostrarError(&f, QString::fromUtf8(e.what()));
    return;
  }
  f.estado.TiempoFinal = tiempo;
  f.ButEmpezar->setEnabled(true);
  f.Ejecutar1->setEnabled(true);
  f.EdTiempoTag = 0;
  f.ProgressBarTiempo->setMaximum(tiempo);
  f.ProgressBarTiempo->setValue(0);
  PonerTexto(f.Label2, QStringLiteral("0"));
  f.LabTiempoF->show();
  const bool infinito = tiempo == 0 || tiempo == TiempoInfinito;
  PonerTexto(f.LabTiempoF,
             infinito ? QStringLiteral("[-> Infinito]") : QStringLiteral("[-> %1]").arg(tiempo));
  if (tiempo == 0) {
    f.estado.TiempoFinal = TiempoInfinito;
  }
}

void ControlCorrida::VelocidadCambiada() {
  form_.estado.Velocidad = form_.ScrollBarVel->value();
}

void ControlCorrida::ConcentracionesIniciales() {
  TForm1& f = form_;
  if (Corriendo()) {
    // The worker copies them between two iterations.
    f.estado.CopiaInicialPedida = true;
    return;
  }
  const int n = f.ruta.NumEtapas;
  for (int i = 0; i <= n && static_cast<std::size_t>(i) < f.ruta.Cinetica.size(); ++i) {
    TipoCine& r = f.ruta.Cinetica[static_cast<std::size_t>(i)];
    r.ConcReact = r.ConcReactIni;
  }
}

} // namespace velunor
