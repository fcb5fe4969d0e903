// The main window as the run control sees it: the named states of a run, each one the set of
// controls it enables, disables, shows and focuses, in the order that set has always been made
// (focus moves as controls are disabled, and the end-time box acts when it loses the focus); the
// values the run reads from the controls, the labels it updates, and the program's messages.

#include "ui/TForm1.h"

#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/TImage.h"
#include "ui/comun/TShape.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <initializer_list>

namespace velunor {

namespace {

// In the interface's language, which is installed before any window exists.
QString Detener_() {
  return QCoreApplication::translate("velunor::TForm1", "&Detener");
}
QString Continuar_() {
  return QCoreApplication::translate("velunor::TForm1", "&Continuar");
}
QString Activar_() {
  return QCoreApplication::translate("velunor::TForm1", "Acti&var Paso A Paso");
}
QString Desactivar_() {
  return QCoreApplication::translate("velunor::TForm1", "Desacti&var Paso A Paso");
}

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

void TForm1::AplicarEstado(EstadoVentana estado) {
  switch (estado) {
  case EstadoVentana::Reinicio:
    Label7->hide();
    LabEstacionario->hide();
    ButCoef->setEnabled(false);
    // The model is there before the new run, and may be edited, saved, replaced or ended.
    ButEstacionario->setEnabled(true);
    Activar({ButTerminar}, true);
    Fin1->setEnabled(true);
    cineticaHecha_ = concentracionesHechas_ = true;
    BtDetener->setText(Detener_());
    Activar({ButFlujos, ButSalir, ButSalirFalso}, false);
    Salir1->setEnabled(false);
    PonerTexto(Label2, QStringLiteral("0"));
    PonerTexto(LabTiempoF, QString());
    ProgressBarTiempo->setValue(0);
    Activar({LabTiempo, TButCinetica, TButConcentraciones}, true);
    BtDetener->setEnabled(false);
    EdTiempo->setEnabled(true);
    EdTiempo->setFocus();
    ButEmpezar->setEnabled(true);
    Ejecutar1->setEnabled(true);
    break;

  case EstadoVentana::EnMarcha:
    // The step-count entry goes ahead again after Terminar.
    GuardaEtapas = 0;
    ButCoef->setEnabled(false);
    EdTiempo->setEnabled(false);
    ButEstacionario->setEnabled(false);
    LabEstacionario->hide();
    LabTiempoF->show();
    ButPasoAPaso->setEnabled(true);
    Activar({TButCinetica, ButTerminar, ButSalir, ButSalirFalso}, false);
    Activar({Fin1, Salir1}, false);
    Activar({ScrollBarVel, Label3}, true);
    Activar({ButEmpezar, TButConcentraciones, EdTiempo, LabTiempo}, false);
    Ejecutar1->setEnabled(false);
    BtDetener->setEnabled(true);
    BtDetener->setFocus();
    break;

  case EstadoVentana::Continuada:
    Activar({ButCoef, ButTerminar, ButFlujos, TButConcentraciones, TButCinetica, ButEmpezar,
             ButSalir, ButSalirFalso, ButEstacionario},
            false);
    LabEstacionario->hide();
    Activar({Fin1, Ejecutar1, Salir1}, false);
    ButPasoAPaso->setEnabled(true);
    BtDetener->setText(Detener_());
    break;

  case EstadoVentana::Fallo:
    BtDetener->setEnabled(true);
    [[fallthrough]];
  case EstadoVentana::Pausa:
    Activar({ButCoef, ButFlujos, ButEstacionario}, true);
    Activar({ButPasoAPaso, ButPaso2}, false);
    BtDetener->setText(Continuar_());
    Activar({ButEmpezar, ButTerminar, ButSalir, ButSalirFalso, TButConcentraciones, TButCinetica},
            true);
    Activar({Ejecutar1, Fin1, Salir1}, true);
    setFocus();
    break;

  case EstadoVentana::PasoAPaso:
    ButPaso2->setEnabled(true);
    ButPaso2->setFocus();
    ButPasoAPaso->setText(Desactivar_());
    BtDetener->setEnabled(false);
    break;

  case EstadoVentana::SinPasoAPaso:
    ButPaso2->setEnabled(false);
    BtDetener->setEnabled(true);
    ButPasoAPaso->setText(Activar_());
    break;

  case EstadoVentana::Acabada:
    BtDetener->setText(Detener_());
    Activar({BtDetener, ButPasoAPaso, ButPaso2}, false);
    Activar({ButCoef, ButFlujos, ButEmpezar, ButTerminar, ButSalir, ButSalirFalso,
             TButConcentraciones, TButCinetica, EdTiempo, LabTiempo, ButEstacionario},
            true);
    Activar({Ejecutar1, Fin1, Salir1}, true);
    ButEmpezar->setFocus();
    FijarBotonPorDefecto(ButEmpezar);
    break;

  case EstadoVentana::Terminada:
    Terminada();
    break;
  }
}

// Back to the start state: the step-count entry open again, the drawing at its full width.
void TForm1::Terminada() {
  ButCoef->setEnabled(false);
  // No model until the step count is entered again.
  Activar({ButEstacionario, ButGrafica}, false);
  LabEstacionario->hide();
  PonerTexto(LabTiempoF, QString());
  EdTiempo->setEnabled(false);
  EdTiempo->setText(QStringLiteral("0"));
  PonerTexto(Label2, QStringLiteral("0"));
  Label7->hide();
  // As the window starts: an empty bar, never Qt's busy animation of a 0..0 range.
  ProgressBarTiempo->setRange(0, 100);
  ProgressBarTiempo->setValue(0);

  ButSalir->setEnabled(true);
  ButTerminar->setDefault(false);
  if (BotonPorDefecto() == ButTerminar) {
    FijarBotonPorDefecto(nullptr);
  }
  Activar({ButSalirFalso, ButFlujos}, false);
  // Both commands stay off when model files are unavailable.
  HabilitarAbrir(true);
  HabilitarGuardar(false);
  Ejecutar1->setEnabled(false);
  ButSalirFalso->show();

  ColorTexto(LabEtapas, colores::Rojo);
  EdEtapas->setEnabled(true);
  EdEtapas->show();
  EdEtapas->setText(QStringLiteral("1"));
  EdEtapas->setFocus();

  Activar({ButEmpezar, BtDetener, ButPasoAPaso, ButPaso2, TButCinetica, TButConcentraciones,
           ButTerminar},
          false);
  Ejecutar1->setEnabled(false);
  Fin1->setEnabled(false);
  BtDetener->setText(Detener_());
  ButPasoAPaso->setText(Activar_());

  ScrollBarVel->setValue(0);
  Activar({ScrollBarVel, Label3}, false);

  for (const QPointer<QLabel>& letra : EtiqMetab) {
    if (letra) {
      letra->hide();
    }
  }
  cineticaHecha_ = concentracionesHechas_ = false;
  ShapeMarco1->hide();
  ShapeMarco2->hide();
  if (sesion_.ArchivoCargado) {
    LabTiempoF->hide();
  }
  // A new step count can be entered.
  GuardaEtapas = 0;
  Image1->resize(870, Image1->height());
  ShapeMarco0->resize(870, ShapeMarco0->height());
  setMaximumWidth(AnchoMaximo);
  DarTamano(920);
  InicioRepetido = true;
  FormActivate();
}

bool TForm1::EnPausa() const {
  return sesion_.EnPausa();
}

QString TForm1::TextoTiempo() const {
  return EdTiempo->text();
}

void TForm1::TiempoAceptado(int tiempo) {
  ButEmpezar->setEnabled(true);
  Ejecutar1->setEnabled(true);
  EdTiempoTag = 0;
  const bool infinito = tiempo == 0 || tiempo == TiempoInfinito;
  // A run without end fills no bar; a 0..0 range would show Qt's busy animation instead.
  ProgressBarTiempo->setRange(0, infinito ? TiempoInfinito : tiempo);
  ProgressBarTiempo->setValue(0);
  PonerTexto(Label2, QStringLiteral("0"));
  LabTiempoF->show();
  PonerTexto(LabTiempoF, infinito ? tr("[-> Infinito]") : QStringLiteral("[-> %1]").arg(tiempo));
}

int TForm1::Velocidad() const {
  return ScrollBarVel->value();
}

void TForm1::FijarVelocidad(int velocidad) {
  ScrollBarVel->setValue(velocidad);
}

void TForm1::MostrarProgreso(int valor) {
  if (ProgressBarTiempo->value() == valor) {
    return;
  }
  // A progress bar repaints itself at once at every change of value (close to a millisecond);
  // this one is painted with the rest of the refresh, at the window's next paint.
  ProgressBarTiempo->setUpdatesEnabled(false);
  ProgressBarTiempo->setValue(valor);
  ProgressBarTiempo->setUpdatesEnabled(true);
}

void TForm1::MostrarIteracion(int paso) {
  PonerTexto(Label2, QString::number(paso));
}

void TForm1::MostrarEstacionario(bool visible) {
  Label7->setVisible(visible);
}

bool TForm1::Preguntar(const QString& texto) {
  return dialogos_->Preguntar(this, texto);
}

void TForm1::Informar(const QString& texto) {
  dialogos_->Informar(this, texto);
}

void TForm1::MostrarError(const QString& texto) {
  dialogos_->MostrarError(this, texto);
}

// ---- What the dialogs and the model files ask of the window -------------------------------------

void TForm1::EntradaEtapas(int n) {
  EdEtapas->setText(QString::number(n));
  EdEtapasExit();
}

bool TForm1::ConcentracionesDisponibles() const {
  const Fase f = sesion_.fase();
  return sesion_.EnPausa() || f == Fase::Acabada || (f == Fase::Edicion && cineticaHecha_);
}

bool TForm1::TiempoDisponible() const {
  const Fase f = sesion_.fase();
  return f == Fase::Acabada || (f == Fase::Edicion && concentracionesHechas_);
}

void TForm1::MarcarMetabolito(int i, bool negrita) {
  const auto k = static_cast<std::size_t>(i);
  if (i < 0 || k >= EtiqMetab.size() || !EtiqMetab[k]) {
    return;
  }
  QLabel* etiqueta = EtiqMetab[k];
  QFont fuente = etiqueta->font();
  fuente.setBold(negrita);
  etiqueta->setFont(fuente);
  etiqueta->adjustSize();
}

} // namespace velunor
