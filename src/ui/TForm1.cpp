#include "ui/TForm1.h"

#include "analysis/Estacionario.h"
#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "ui/AreaCliente.h"
#include "ui/DiagramaRuta.h"
#include "ui/DialogosArchivo.h"
#include "ui/GanchosAlmacen.h"
#include "ui/TFAcercaDe.h"
#include "ui/TFCinetica.h"
#include "ui/TFConcentraciones.h"
#include "ui/analisis/DialogosGrafica.h"
#include "ui/analisis/TFGrafica.h"
#include "ui/analisis/TFTitulacion.h"
#include "ui/analisis/UnitCoefOK.h"
#include "ui/analisis/UnitFlujos.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/ArchivosPrograma.h"
#include "ui/comun/Colocacion.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/ImagenJpeg.h"
#include "ui/comun/Pantalla.h"
#include "ui/comun/TImage.h"
#include "ui/comun/TShape.h"
#include "ui/corrida/ControlCorrida.h"
#include "ui/corrida/PantallaCorrida.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDragMoveEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace velunor {
namespace {

QString Texto(const std::exception& e) {
  return QString::fromStdString(MensajeUsuario(e));
}

int AnchoDibujo(int n) {
  return 70 * n + 350;
}

// Room left under the lowest control when the window scrolls down.
constexpr int MargenInferior = 6;

} // namespace

TForm1::TForm1(OpcionesVentana opciones, QWidget* padre)
    : QMainWindow(padre), opciones_(std::move(opciones)),
      dialogos_(opciones_.dialogos ? opciones_.dialogos : std::make_shared<Dialogos>()),
      almacen_(opciones_.almacen ? opciones_.almacen : std::make_shared<GanchosAlmacen>()),
      archivos_(opciones_.archivos ? opciones_.archivos : std::make_shared<DialogosArchivo>()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Velunor"));
  setFont(FuentePixeles(FuenteVentana, 11));
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, paleta.color(QPalette::Button));
  setPalette(paleta);

  area_ = new AreaCliente(this);
  area_->setObjectName(QStringLiteral("AreaCliente"));
  setCentralWidget(area_);
  area_->FijarRango(RangoDiseno);

  CrearMenu();
  CrearBarraHerramientas();
  CrearControles();
  FijarOrdenTabulacion();
  Conectar();
  // On a screen lower than the window, the surface scrolls down to the speed bar's caption.
  area_->FijarRangoVertical(
      std::max({Label3->geometry().bottom(), GroupBoxPaso->geometry().bottom(),
                BtDetener->geometry().bottom()}) +
      1 + MargenInferior);
  diagrama_ = std::make_unique<DiagramaRuta>(*Image1, sesion_.ruta);
  PiezasPantalla piezas;
  piezas.capa = CapaGrafica();
  piezas.iteracion = Label2;
  piezas.marcoConc = ShapeMarco2;
  piezas.leyendaVde = LabBarraVde;
  piezas.leyendaViz = LabBarraViz;
  piezas.leyendaFlujo = LabBarraFlu;
  piezas.leyendaNeto = LabBarraFlu2;
  piezas.leyendaConc = LabBarraConc;
  corrida_ = std::make_unique<ControlCorrida>(sesion_, *this, piezas);
  dialogosGrafica_ =
      opciones_.dialogosGrafica ? opciones_.dialogosGrafica : std::make_shared<DialogosGrafica>();
  // The plot, once open, follows the run. At a pause, a fault or the end it is brought up to date
  // from the event loop, so that the run's message does not wait for the redraw (a message box
  // runs the event loop: the plot shows the last state while the message is up).
  corrida_->alGraficaActualizar = [this](bool ahora, qint64 msHastaFin) {
    if (TFGrafica* g = Grafica()) {
      if (ahora)
        QTimer::singleShot(0, g, [g] { g->ActualizarAhora(); });
      else
        g->Actualizar(msHastaFin);
    }
  };
  corrida_->alGraficaLimpiar = [this] {
    if (TFGrafica* g = Grafica()) {
      g->Limpiar();
    }
  };
  // Every view of the window follows the document; the run control, made above, repaints the
  // display first.
  connect(&sesion_, &SesionModelo::FaseCambiada, this,
          [this](Fase nueva, Fase anterior) { SeguirFase(nueva, anterior); });
  connect(&sesion_, &SesionModelo::ModeloCambiado, this,
          [this](PartesModelo que) { SeguirModelo(que); });
  connect(&sesion_, &SesionModelo::ModificadoCambiado, this, [this] { ActualizarTitulo(); });
  CrearDialogoCinetica = [this](const Ruta& modelo, bool aceptarDisponible) {
    return std::make_unique<TFCinetica>(modelo, aceptarDisponible, *dialogos_, this);
  };

  setMinimumHeight(Alto);
  setMaximumHeight(Alto);
  setMaximumWidth(AnchoMaximo);
  resize(AnchoDiseno, Alto);
  FormCreate();
  Button1->setToolTip(tr("Ajusta la ventana a una pantalla de 800×600, como la de un proyector "
                         "pequeño: lo que no cabe se ve con las barras de desplazamiento"));
  Button2->setToolTip(tr("Ajusta la ventana a una pantalla de 1024×768: lo que no cabe se ve con "
                         "las barras de desplazamiento"));
  Button3->setToolTip(tr("Devuelve la ventana a su tamaño normal, tanto como quepa en esta "
                         "pantalla"));
}

// A worker still running is abandoned and joined before the model it reads goes away.
TForm1::~TForm1() {
  // The document outlives the window's own members: it tells the window nothing more.
  disconnect(&sesion_, nullptr, this, nullptr);
  // The plot reads the run's history, which goes with the run control.
  delete grafica_;
  // The sliders window edits the document, which goes with the window's members.
  delete deslizadores_;
  corrida_.reset();
}

PantallaCorrida& TForm1::Pantalla() {
  return corrida_->Pantalla();
}

QWidget* TForm1::Cliente() const {
  return area_->Cliente();
}

QWidget* TForm1::CapaGrafica() const {
  return area_->CapaGrafica();
}

QString TForm1::RutaPortada() const {
  const QString carpeta = opciones_.CarpetaPrograma.isEmpty()
                              ? QCoreApplication::applicationDirPath()
                              : opciones_.CarpetaPrograma;
  return BuscarArchivoPrograma(carpeta, QString::fromLatin1(ArchivoPortada));
}

QSize TForm1::TamanoPantalla() const {
  if (opciones_.TamanoPantalla) {
    return opciones_.TamanoPantalla();
  }
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  return pantalla != nullptr ? pantalla->geometry().size() : QSize(1024, 768);
}

QRect TForm1::AreaPantalla() const {
  if (opciones_.AreaPantalla) {
    return opciones_.AreaPantalla();
  }
  if (opciones_.TamanoPantalla) {
    return {QPoint(0, 0), opciones_.TamanoPantalla()};
  }
  return AreaDisponible(this);
}

void TForm1::AjustarDialogo(QWidget& dialogo) const {
  AjustarAPantalla(&dialogo, AreaPantalla());
}

void TForm1::DarTamano(int ancho) {
  anchoNatural_ = std::min(ancho, maximumWidth());
  AjustarVentana();
}

// A screen being tried is laid over the real one's top-left corner, as the window would stand on
// a screen of that size.
QRect TForm1::AreaVentana() const {
  QRect area = AreaPantalla();
  if (!pantallaEnsayo_.isEmpty()) {
    area.setSize(area.size().boundedTo(pantallaEnsayo_));
  }
  return area;
}

// From the size the program gives the window, never from the one the window system reported
// last: that may still be an older one.
void TForm1::AjustarVentana() {
  // The resize below may come back as an event while the window is still larger than the screen.
  if (ajustando_) {
    return;
  }
  const QScopedValueRollback<bool> enCurso(ajustando_, true);
  margenesAjuste_ = MargenesMarco(this);
  const QRect area = AreaVentana();
  // The fixed height again when it fits, in case a smaller screen had lowered it; the window asked
  // for its fitted size at once.
  if (Alto + margenesAjuste_.top() + margenesAjuste_.bottom() <= area.height())
    setMinimumHeight(Alto);
  AjustarAPantalla(this, area, QSize(anchoNatural_, Alto));
}

void TForm1::EnsayarPantalla(QSize tamano) {
  pantallaEnsayo_ = tamano;
  Button1->setChecked(tamano == QSize(800, 600));
  Button2->setChecked(tamano == QSize(1024, 768));
  AjustarVentana();
}

// ---- Start-up and start state ------------------------------------------------------------------

void TForm1::FormCreate() {
  try {
    move(0, 0);
    try {
      almacen_->AbrirTablaDeTrabajo();
    } catch (const std::exception& e) {
      // The program goes on without model files.
      sinArchivos_ = Texto(e);
      HabilitarAbrir(false);
      HabilitarGuardar(false);
      throw;
    }
    // The design size is for a 1024 x 768 screen; the size limits still apply.
    // The height is fixed: only the width follows the screen.
    DarTamano(TamanoPantalla().width() * width() / 1024);
  } catch (const std::exception& e) {
    dialogos_->MostrarError(this, Texto(e));
  }
}

void TForm1::FormActivate() {
  try {
    Image1->CargarArchivo(RutaPortada());
    almacen_->CerrarTablaDeTrabajo();
    if (TamanoPantalla().width() == 800) {
      DarTamano(750);
    }
    sesion_.estado.SimulacionAcabada = false;
    EdEtapas->setFocus();

    auto* titulo = new QLabel(CapaGrafica());
    titulo->setObjectName(QStringLiteral("LabTitulo"));
    titulo->setFont(FuentePixeles(FuenteArial, PixelesDePuntos(25), true));
    titulo->setAutoFillBackground(true);
    QPalette paleta = titulo->palette();
    paleta.setColor(QPalette::Window, colores::Gris);
    titulo->setPalette(paleta);
    ColorTexto(titulo, colores::Plata);
    titulo->move(200, 114);
    PonerTexto(titulo, tr(" Modelización de rutas lineales "));
    titulo->show();
    LabTitulo = titulo;

    if (!InicioRepetido) {
      almacen_->PrepararTablaDeTrabajo();
    }
  } catch (const std::exception& e) {
    // The rest of the start state is skipped, as after any failed command.
    dialogos_->MostrarError(this, Texto(e));
  }
}

void TForm1::PrimeraActivacion() {
  activada_ = true;
  FormActivate();
  // The window manager's frame is known now that the window is on screen.
  AjustarVentana();
  if (!abrirAlEmpezar_.isEmpty()) {
    // After the activation event, so that a refusal's message box has a window to stand over.
    QTimer::singleShot(0, this, [this] { AbrirArchivo(std::exchange(abrirAlEmpezar_, {})); });
  }
}

bool TForm1::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate && !activada_) {
    PrimeraActivacion();
  }
  // The window system answers a window's moves and resizes a moment later, and the window manager
  // frames the window a moment after it is shown: the window is fitted again once its frame (the
  // title bar) is known, whenever a resize leaves it larger than the screen, and whenever a move
  // leaves its title bar above the screen. The window manager does that when it answers, late, a
  // request made before the frame was known; no user can drag a window there, and its title bar
  // would be out of reach.
  const QEvent::Type tipo = evento->type();
  if ((tipo == QEvent::WindowActivate || tipo == QEvent::Move || tipo == QEvent::Resize) &&
      activada_ && isVisible() &&
      (MargenesMarco(this) != margenesAjuste_ ||
       (tipo == QEvent::Resize && !AreaVentana().contains(MarcoVentana(this))) ||
       (tipo == QEvent::Move && MarcoVentana(this).top() < AreaVentana().top()))) {
    AjustarVentana();
  }
  return QMainWindow::event(evento);
}

// A window system that never activates the window (no window manager) must still get the
// start state once the window is on screen.
void TForm1::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  if (!activada_) {
    QTimer::singleShot(0, this, [this] {
      if (!activada_) {
        PrimeraActivacion();
      }
    });
  }
}

// ---- Closing -----------------------------------------------------------------------------------

// With changes not saved, the question is whether to save them; never two questions in a row.
void TForm1::FormCloseQuery(bool& CanClose) {
  if (sesion_.Modificado()) {
    CanClose = DescartarCambios();
    return;
  }
  CanClose = reiniciando_ || dialogos_->Preguntar(this, tr("¿Quieres salir del programa?"));
}

QString TForm1::NombreVisible() const {
  return nombreTitulo_.isEmpty() ? tr("modelo sin guardar") : QFileInfo(nombreTitulo_).fileName();
}

bool TForm1::DescartarCambios() {
  if (!sesion_.Modificado()) {
    return true;
  }
  const QString texto = nombreTitulo_.isEmpty()
                            ? tr("¿Guardar los cambios del modelo?")
                            : tr("¿Guardar los cambios de «%1»?").arg(NombreVisible());
  switch (dialogos_->PreguntarGuardar(this, texto)) {
  case Dialogos::Respuesta::Guardar:
    return Guardarcomo1Click();
  case Dialogos::Respuesta::NoGuardar:
    return true;
  case Dialogos::Respuesta::Cancelar:
    break;
  }
  return false;
}

void TForm1::closeEvent(QCloseEvent* evento) {
  bool CanClose = true;
  FormCloseQuery(CanClose);
  if (CanClose) {
    evento->accept();
  } else {
    evento->ignore();
  }
}

void TForm1::ButSalirClick() {
  if (!sesion_.HayRuta()) {
    EdEtapas->setFocus();
    return;
  }
  try {
    almacen_->CerrarTablaDeTrabajo();
  } catch (const std::exception& e) {
    dialogos_->MostrarError(this, Texto(e));
    return;
  }
  close();
}

// ---- Other commands of the window ---------------------------------------------------------------

void TForm1::GuiaVelunor1Click() {
  MostrarAyuda(this);
}

void TForm1::Acercade1Click() {
  TFAcercaDe acercaDe(this);
  AjustarDialogo(acercaDe);
  dialogos_->MostrarModal(acercaDe);
}

void TForm1::TButCineticaClick() {
  // The dialog edits a copy; what it stored, however it was closed, goes into the model as one
  // edit, and the drawing and a paused run follow the document.
  std::unique_ptr<TFCinetica> dialogo =
      CrearDialogoCinetica ? CrearDialogoCinetica(sesion_.ruta, sesion_.ModeloCargado ||
                                                                    ConcentracionesDisponibles())
                           : nullptr;
  // Not while the end-time box holds the focus.
  if (dialogo && EdTiempoTag != 1) {
    AjustarDialogo(*dialogo);
    dialogos_->MostrarModal(*dialogo);
    sesion_.CambiarCinetica(dialogo->Modelo());
    if (dialogo->Aceptado()) {
      // "&Aceptar" tells a paused run to take up the laws, changed or not.
      sesion_.estado.CineticaCambiada = true;
    }
  }
  dialogo.reset();
  cineticaHecha_ = true;
  TButConcentraciones->setEnabled(true);
  TButConcentraciones->setFocus();
}

void TForm1::TButConcentracionesClick() {
  TFConcentraciones::Contexto contexto;
  contexto.pausa = sesion_.EnPausa();
  contexto.conValores = TiempoDisponible();
  contexto.modeloCargado = sesion_.ModeloCargado;
  Ruta editada;
  {
    TFConcentraciones dialogo(sesion_.ruta, contexto, *dialogos_, this);
    AjustarDialogo(dialogo);
    dialogos_->MostrarModal(dialogo);
    editada = dialogo.Modelo();
  }
  concentracionesHechas_ = true;
  if (!sesion_.EnPausa()) {
    EdTiempo->setEnabled(true);
    LabTiempo->setEnabled(true);
    EdTiempo->setFocus();
    ButTerminar->setDefault(false);
    if (BotonPorDefecto() == ButTerminar) {
      FijarBotonPorDefecto(nullptr);
    }
  } else {
    BtDetener->setFocus();
  }
  // One edit of the document, which every view follows.
  sesion_.CambiarConcentraciones(editada);
  EnmarcarBarras();
  HabilitarGuardar(true);
}

void TForm1::BarrasConc() {
  Pantalla().BarrasConc();
}

void TForm1::ActivarBarrasConc() {
  Pantalla().ActivarBarrasConc();
}

// The display's mode belongs to the desktop, not to one program: "800x600" and "1024x768" try the
// window on a screen of that size instead (how the pathway will look on a projector), the drawing
// scrolling inside it, and "P&redet." gives it back its own size. The window stays so, the step
// count's changes included, until another of the three is pressed.
void TForm1::Button1Click() {
  EnsayarPantalla(QSize(800, 600));
  if (!sesion_.HayRuta()) {
    EdEtapas->setFocus();
  }
}

void TForm1::Button2Click() {
  EnsayarPantalla(QSize(1024, 768));
  if (!sesion_.HayRuta()) {
    EdEtapas->setFocus();
  }
}

void TForm1::Button3Click() {
  EnsayarPantalla(QSize());
  if (EdEtapas->text() == QLatin1String("1") && !sesion_.HayRuta()) {
    EdEtapas->setFocus();
  }
}

bool TForm1::FormDragOver(QObject* Source) const {
  return qobject_cast<QGroupBox*>(Source) != nullptr;
}

void TForm1::FijarBotonPorDefecto(QPushButton* boton) {
  if (botonPorDefecto_) {
    botonPorDefecto_->setDefault(false);
  }
  botonPorDefecto_ = boton;
  if (boton != nullptr) {
    boton->setDefault(true);
  }
}

void TForm1::keyPressEvent(QKeyEvent* evento) {
  const bool intro = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
  if (intro && botonPorDefecto_ && botonPorDefecto_->isVisible() && botonPorDefecto_->isEnabled()) {
    botonPorDefecto_->click();
    return;
  }
  QMainWindow::keyPressEvent(evento);
}

bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo == QEvent::ShortcutOverride && (objeto == EdEtapas || objeto == EdTiempo)) {
    // Undo and redo are the document's, not the undo of the few digits in the box.
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->matches(QKeySequence::Undo) || tecla->matches(QKeySequence::Redo) ||
        tecla->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
      evento->ignore();
      return true;
    }
  }
  if (objeto == EdEtapas && tipo == QEvent::MouseButtonDblClick) {
    EdEtapasExit();
  } else if (objeto == EdTiempo && tipo == QEvent::FocusIn) {
    EdTiempoEnter();
  } else if (objeto == EdTiempo && tipo == QEvent::FocusOut) {
    SalidaDeTiempo(static_cast<QFocusEvent*>(evento)->reason());
  } else if (objeto == ScrollBarVel && tipo == QEvent::FocusOut) {
    ScrollBarVelChange();
  } else if (tipo == QEvent::DragEnter || tipo == QEvent::DragMove) {
    auto* arrastre = static_cast<QDragMoveEvent*>(evento);
    if (FormDragOver(arrastre->source())) {
      arrastre->acceptProposedAction();
    } else {
      arrastre->ignore();
    }
    return true;
  } else if (tipo == QEvent::Drop) {
    evento->ignore();
    return true;
  }
  return QMainWindow::eventFilter(objeto, evento);
}

// ---- The step-count entry -----------------------------------------------------------------------

void TForm1::EdEtapasKeyPress(QChar& Key) {
  if (Key == QLatin1Char('\r')) {
    const QString texto = EdEtapas->text();
    if (!texto.isEmpty() && texto != QLatin1String("0")) {
      focusNextChild();
      EdEtapasExit();
    }
    Key = QChar();
    return;
  }
  const bool digito = Key >= QLatin1Char('0') && Key <= QLatin1Char('9');
  if (Key != QLatin1Char('\b') && !digito) {
    Key = QChar();
  }
}

void TForm1::DimensionarVentana(int n) {
  const int ancho = n == 1 ? 610 : 70 * n + 470;
  const int rango = n == 1 ? 600 : 70 * n + 460;
  setMaximumWidth(ancho);
  DarTamano(ancho);
  area_->FijarRango(rango);
}

void TForm1::CrearEtiquetasMetabolitos(int n) {
  for (auto& etiqueta : EtiqMetab) {
    delete etiqueta.data();
  }
  std::vector<QPointer<QLabel>>& EtiqConc = Pantalla().EtiqConc;
  for (auto& etiqueta : EtiqConc) {
    delete etiqueta.data();
  }
  EtiqMetab.assign(static_cast<std::size_t>(n) + 1, nullptr);
  EtiqConc.assign(static_cast<std::size_t>(n) + 1, nullptr);
  const QFont letra = FuentePixeles(FuenteArial, PixelesDePuntos(25));
  const QFont conc = FuentePixeles(FuenteArial, PixelesDePuntos(10));
  for (int i = 0; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int x = 130 + DiagramaRuta::Paso * i;
    EtiqMetab[k] =
        CrearEtiqueta(CapaGrafica(), QStringLiteral("EtiqMetab%1").arg(i),
                      QString::fromStdString(NombreMetabolito(i)), x, 179, letra, colores::Rojo);
    EtiqConc[k] = CrearEtiqueta(CapaGrafica(), QStringLiteral("EtiqConc%1").arg(i), QString(), x,
                                164, conc, colores::Rojo);
    EtiqMetab[k]->show();
    EtiqConc[k]->show();
    if (i < n) {
      diagrama_->DibujarImagenLista(DiagramaRuta::Reversible2Mitades,
                                    DiagramaRuta::PosicionFlecha(i));
    }
  }
}

void TForm1::CrearBarrasConc(int n) {
  Pantalla().CrearBarrasConc(n);
}

void TForm1::EdEtapasExit() {
  for (QPushButton* b : {Button1, Button2, Button3}) {
    b->setEnabled(true);
  }
  if (++GuardaEtapas != 1) {
    return;
  }
  if (EdEtapas->text().isEmpty() || EdEtapas->text() == QLatin1String("0")) {
    EdEtapas->setText(QStringLiteral("1"));
  }
  int n = 0;
  try {
    n = TextoAEntero(EdEtapas->text().toStdString());
  } catch (const ErrorConversion& e) {
    dialogos_->MostrarError(this, Texto(e));
    return;
  }
  // An undoable edit; the window draws the pathway as it follows the document (SeguirFase).
  sesion_.EntrarEtapas(n);
}

void TForm1::DibujarRutaNueva() {
  const int n = sesion_.ruta.NumEtapas;
  // The entry has run for this pathway, however it came (typed, opened, redone).
  GuardaEtapas = 1;
  EdEtapas->setText(QString::number(n));
  nDibujadas_ = n;

  DimensionarVentana(n);
  ButSalirFalso->hide();
  Salir1->setEnabled(true);
  FijarBotonPorDefecto(TButCinetica);

  Pantalla().Dimensionar(n);
  // VdeEtapa, VizEtapa and FlujoEtapa are fixed arrays with room for nine steps.

  GroupBoxTiempo->show();
  if (LabTitulo) {
    LabTitulo->hide();
  }

  Image1->resize(AnchoDibujo(n), Image1->height());
  ShapeMarco0->resize(AnchoDibujo(n), ShapeMarco0->height());
  diagrama_->NuevoDibujo();
  CrearEtiquetasMetabolitos(n);
  CrearBarrasConc(n);

  // Steps that kept their records keep their laws, and the drawing shows them.
  diagrama_->DibujarArcos();
  diagrama_->DibujarFlechas();

  if (sesion_.ModeloCargado) {
    // The model file already supplied kinetics and concentrations.
    LabTiempo->setEnabled(true);
    EdTiempo->setEnabled(true);
    ButEmpezar->setEnabled(true);
    Ejecutar1->setEnabled(true);
    TButConcentraciones->setEnabled(true);
    ButEmpezar->setFocus();
  }

  EdEtapas->setEnabled(false);
  EdEtapas->hide();
  ColorTexto(LabEtapas, colores::Marino);
  PonerTexto(LabEtapasF, QString::number(n));
  LabEtapasF->show();

  ButSalir->setEnabled(true);
  ButSalir->show();
  TButCinetica->setEnabled(true);
  TButCinetica->setFocus();
  ScrollBarVel->setEnabled(true);
  Label3->setEnabled(true);
  // A model exists from here on, and can be ended again (a wrong step count started over).
  ButEstacionario->setEnabled(true);
  ButGrafica->setEnabled(true);
  ButTerminar->setEnabled(true);
  Fin1->setEnabled(true);
  for (int i = 0; i <= n; ++i) {
    MarcarMetabolito(i, sesion_.ruta.Cinetica[static_cast<std::size_t>(i)].ConcCte);
  }
}

// ---- Following the document
// ----------------------------------------------------------------------

void TForm1::SeguirFase(Fase nueva, Fase anterior) {
  switch (nueva) {
  case Fase::SinRuta:
    // Terminar, or the step count undone: the run and the display go, the start state comes.
    corrida_->Desmontar(nDibujadas_);
    nDibujadas_ = -1;
    intentosPrediccion_.clear();
    AplicarEstado(EstadoVentana::Terminada);
    if (TFTitulacion* t = Titulacion()) {
      // No model to titrate: its curve goes.
      t->ModeloCambiado(NombreVisible());
    }
    break;
  case Fase::Edicion:
    if (anterior == Fase::SinRuta) {
      DibujarRutaNueva();
    } else {
      AplicarEstado(EstadoVentana::Reinicio);
    }
    break;
  case Fase::EnMarcha:
    AplicarEstado(anterior == Fase::Edicion     ? EstadoVentana::EnMarcha
                  : anterior == Fase::PasoAPaso ? EstadoVentana::SinPasoAPaso
                                                : EstadoVentana::Continuada);
    break;
  case Fase::PasoAPaso:
    AplicarEstado(EstadoVentana::PasoAPaso);
    break;
  case Fase::Pausa:
    AplicarEstado(EstadoVentana::Pausa);
    break;
  case Fase::Fallo:
    if (anterior == Fase::PasoAPaso) {
      AplicarEstado(EstadoVentana::SinPasoAPaso);
    }
    AplicarEstado(EstadoVentana::Fallo);
    break;
  case Fase::Acabada:
    AplicarEstado(EstadoVentana::Acabada);
    break;
  }
  HabilitarSegunFase();
  HabilitarEnsenanza();
}

void TForm1::HabilitarSegunFase() {
  const bool libre = !sesion_.HayCorrida();
  // Another model can be opened whenever no run is going; changes are asked about first.
  HabilitarAbrir(libre);
  HabilitarInforme();
  Deshacer1->setEnabled(libre && sesion_.Pila().canUndo());
  Rehacer1->setEnabled(libre && sesion_.Pila().canRedo());
}

QString TForm1::LineaEstacionario(const SolucionEstacionaria& s) {
  const QString metodo = s.Metodo == MetodoEstacionario::IntegracionNewton
                             ? tr("integración y Newton")
                             : tr("método de Newton");
  QString estabilidad = s.Estab == Estabilidad::Inestable ? tr("inestable") : tr("estable");
  if (s.Tipo == TipoEstacionario::Nodo) {
    estabilidad = s.Estab == Estabilidad::Inestable ? tr("inestable (nodo)") : tr("estable (nodo)");
  } else if (s.Tipo == TipoEstacionario::Foco) {
    estabilidad = s.Estab == Estabilidad::Inestable ? tr("inestable (foco)") : tr("estable (foco)");
  }
  return tr("Estado estacionario calculado (%1): %2.").arg(metodo, estabilidad);
}

void TForm1::SeguirModelo(PartesModelo que) {
  ActualizarTitulo();
  if (TFTitulacion* t = Titulacion(); t != nullptr && (que & ~partes::Archivo) != 0) {
    t->ModeloCambiado(NombreVisible());
  }
  // Until the pathway of the document's step count is drawn there is nothing to follow.
  if (!sesion_.HayRuta() || nDibujadas_ != sesion_.ruta.NumEtapas) {
    return;
  }
  if (que & (partes::Cinetica | partes::Etapas)) {
    diagrama_->DibujarArcos();
    diagrama_->DibujarFlechas();
  }
  if (que & (partes::Concentraciones | partes::Etapas)) {
    for (int i = 0; i <= nDibujadas_; ++i) {
      MarcarMetabolito(i, sesion_.ruta.Cinetica[static_cast<std::size_t>(i)].ConcCte);
    }
  }
  if (sesion_.HayEstacionario()) {
    PonerTexto(LabEstacionario, LineaEstacionario(sesion_.UltimoEstacionario()));
    LabEstacionario->show();
    // Above the bars' frame it stands on.
    LabEstacionario->raise();
    Label7->show();
  } else if (que & (partes::Cinetica | partes::Concentraciones | partes::Estacionario)) {
    // The state shown is no longer a steady state known to be one (an edit, or none found).
    LabEstacionario->hide();
    Label7->hide();
    if (que & (partes::Cinetica | partes::Concentraciones)) {
      sesion_.estado.Estacionario.store(false, std::memory_order_relaxed);
    }
  }
}

// ---- Commands completed by the run control, the dialogs, the analysis and the model files ------

void TForm1::ButEmpezarClick() {
  // An end time typed but not yet taken is taken now; one that is no number ends the command.
  if (EdTiempoTag == 1 && !TomarTiempo()) {
    return;
  }
  corrida_->Empezar();
}
void TForm1::ButTerminarClick() {
  // With changes not saved, the save question stands for Terminar's own.
  if (sesion_.Modificado()) {
    if (DescartarCambios()) {
      corrida_->Terminar(false);
    }
    return;
  }
  corrida_->Terminar();
}
void TForm1::BtDetenerClick() {
  corrida_->DetenerOContinuar();
}
void TForm1::ButPasoAPasoClick() {
  corrida_->PasoAPaso();
}
void TForm1::ButPaso2Click() {
  corrida_->Paso();
}
void TForm1::ButIniAltClick() {
  corrida_->ConcentracionesIniciales();
}
void TForm1::ButFlujosClick() {
  TFFlujos flujos(sesion_.ruta, sesion_.evaluacion, *dialogos_, this);
  AjustarDialogo(flujos);
  dialogos_->MostrarModal(flujos);
}

// The dispatch table is filled from the laws the records hold now, which the kinetics dialog may
// have changed on a paused or finished run. A fault in the elasticities ends the command before
// any window opens; the concentrations are back as they were.
void TForm1::ButCoefClick() {
  bool estacionario = true;
  try {
    AsignarCalculos(sesion_.ruta, sesion_.evaluacion);
    ComprobarTablaCalculo(sesion_.ruta, sesion_.evaluacion);
    estacionario = NetosIguales(sesion_.ruta, sesion_.evaluacion);
    sesion_.controlMetabolico.CalcularElasticidades(sesion_.ruta, sesion_.evaluacion);
  } catch (const std::exception& e) {
    ultimoControl_.reset();
    motivoSinControl_ = QString::fromStdString(MensajeUsuario(e));
    dialogos_->MostrarError(this, motivoSinControl_);
    return;
  }
  TFCoefOK coeficientes(sesion_.controlMetabolico, sesion_.ruta.NumEtapas, *dialogos_, this);
  if (!estacionario) {
    coeficientes.AvisarNoEstacionario();
  }
  AjustarDialogo(coeficientes);
  dialogos_->MostrarModal(coeficientes);
  // What the window showed goes into the report.
  ultimoControl_ = coeficientes.Resultado();
  controlFueraDeEstacionario_ = !estacionario;
  motivoSinControl_.clear();
}

void TForm1::EdTiempoEnter() {
  EdTiempoTag = 1;
  HabilitarGuardar(true);
  TButCinetica->setDefault(false);
  if (BotonPorDefecto() == TButCinetica) {
    FijarBotonPorDefecto(nullptr);
  }
}
void TForm1::EdTiempoExit() {
  corrida_->TiempoExit();
}

// The box's Tag goes back to 0 only when its text was taken.
bool TForm1::TomarTiempo() {
  EdTiempoExit();
  if (EdTiempoTag == 1) {
    EdTiempo->setFocus();
    return false;
  }
  return true;
}

// The box is left only for another control of the window: a menu opening or another program
// coming to the front keeps it entered. A click on "&Empezar", or its mnemonic, leaves the entry
// to that command, so that a bad number is reported once and ends it.
void TForm1::SalidaDeTiempo(Qt::FocusReason razon) {
  QWidget* destino = QApplication::focusWidget();
  if (razon == Qt::PopupFocusReason || razon == Qt::ActiveWindowFocusReason || destino == nullptr ||
      destino->window() != this) {
    return;
  }
  if (destino == ButEmpezar &&
      (razon == Qt::MouseFocusReason || razon == Qt::ShortcutFocusReason)) {
    return;
  }
  EdTiempoExit();
  if (EdTiempoTag == 1) {
    // Not taken: the focus goes back to the box once this focus move is over.
    QTimer::singleShot(0, EdTiempo, [this] {
      // A box disabled since takes no focus.
      EdTiempo->setFocus();
    });
  }
}
void TForm1::EdTiempoKeyPress(QChar& Key) {
  if (Key == QLatin1Char('\r')) {
    ButEmpezar->setEnabled(true);
    Ejecutar1->setEnabled(true);
    ButEmpezar->setFocus();
  }
  const bool digito = Key >= QLatin1Char('0') && Key <= QLatin1Char('9');
  if (!digito && Key != QLatin1Char('\b')) {
    Key = QChar();
  }
}
void TForm1::ScrollBarVelChange() {
  corrida_->VelocidadCambiada();
}

// Not found: the reason, and the model as it was. Found: the run control has made the solution the
// current state and the display shows it; the line beside the time panel says how it was found.
void TForm1::ButEstacionarioClick() {
  SolucionEstacionaria s;
  try {
    s = corrida_->EstadoEstacionario();
  } catch (const std::exception& e) {
    dialogos_->MostrarError(this, Texto(e));
    return;
  }
  if (!s.Encontrado) {
    dialogos_->MostrarError(this, QString::fromStdString(TextoMotivo(s)));
    return;
  }
  // The labels and the display follow the document; a steady state found before any run can be
  // looked at like a run's end.
  if (sesion_.fase() == Fase::Edicion) {
    ButFlujos->setEnabled(true);
    ButCoef->setEnabled(true);
  }
}

TFGrafica* TForm1::Grafica() const {
  return static_cast<TFGrafica*>(grafica_.data());
}

void TForm1::ButGraficaClick() {
  if (!grafica_) {
    grafica_ =
        new TFGrafica(sesion_.ruta, corrida_->Historial(), *dialogos_, *dialogosGrafica_, this);
    grafica_->setAttribute(Qt::WA_DeleteOnClose, false);
  }
  MostrarJuntoA(*grafica_, *this);
}

} // namespace velunor
