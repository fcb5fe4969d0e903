#pragma once
// The main window: the program's home. It owns the document (pathway model, rate results, run
// state, model file, phase, history of edits), shows the pathway drawing, and holds every
// command. Controls keep their design names (also as objectName) and are the window's own;
// handlers are named after control and event and stay thin: an edit goes to the document, and
// the window, like every other view, follows the document's signals. The states of a run are
// set in one place, AplicarEstado, as the document's phase changes.

#include "common/Idioma.h"
#include "storage/Modelos.h"
#include "ui/analisis/DialogoPredecir.h"
#include "ui/comun/Sesion.h"
#include "ui/comun/TShape.h"
#include "ui/corrida/VentanaCorrida.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QGroupBox;
class QLineEdit;
class QMenu;
class QProgressBar;
class QScrollBar;
class QToolBar;
class QToolButton;

namespace velunor {

class AreaCliente;
class ControlCorrida;
class DiagramaRuta;
class Dialogos;
class DialogosArchivo;
class DialogosGrafica;
class TFCinetica;
class TFGrafica;
class TFTitulacion;
class TFBarrido;
class TFOfertaDemanda;
class TFDeslizadores;
class GanchosAlmacen;
class PantallaCorrida;
class TImage;
struct DatosInforme;

namespace prueba {
struct AccesoVentana;
}

struct OpcionesVentana {
  QString CarpetaPrograma;                 // empty: the executable's folder
  std::shared_ptr<Dialogos> dialogos;      // null: message boxes
  std::shared_ptr<GanchosAlmacen> almacen; // null: no model-file storage
  std::function<QSize()> TamanoPantalla;   // null: the primary screen
  // The part of the screen the windows may take. null: the whole of TamanoPantalla when that is
  // given, else the available geometry of the window's screen.
  std::function<QRect()> AreaPantalla;
  // null: the file dialogs
  std::shared_ptr<DialogosArchivo> archivos;
  // null: the plot window's file dialogs
  std::shared_ptr<DialogosGrafica> dialogosGrafica;
};

class TForm1 : public QMainWindow, public VentanaCorrida {
  Q_OBJECT
public:
  static constexpr int AnchoDiseno = 765;
  static constexpr int Alto = 595;
  static constexpr int AnchoMaximo = 990;
  static constexpr int RangoDiseno = 700;
  static inline const char* ArchivoPortada = "biochem_B2cRelie.jpg";

  explicit TForm1(OpcionesVentana opciones = {}, QWidget* padre = nullptr);
  ~TForm1() override;

  // ---- State the window owns -----------------------------------------------------------------
  SesionModelo& Sesion() { return sesion_; }
  const SesionModelo& Sesion() const { return sesion_; }

  // ---- The "Enseñan&za" menu ------------------------------------------------------------------
  // Its items are enabled when a model exists and no run is going (refreshed as it opens).
  QMenu* MenuEnsenanza = nullptr;
  QAction* Predecir1 = nullptr;
  QAction* Titulacion1 = nullptr;
  void HabilitarEnsenanza();
  // A pathway whose every step has a law, and no run going.
  bool EnsenanzaDisponible() const;
  // What the teaching windows' "Calcular" asks for: the model, or why there is none to use.
  std::function<std::optional<Ruta>(QString&)> FuenteEnsenanza();
  void Predecir1Click();
  // Opens the titration window with a copy of the model, or raises the one already open.
  void Titulacion1Click();
  TFTitulacion* Titulacion() const; // null until first opened
  // Opens the scan window over the model, or raises the one already open.
  QAction* Barrido1 = nullptr;
  void Barrido1Click();
  TFBarrido* Barrido() const; // null until first opened
  // Opens the supply-demand window over the model, or raises the one already open.
  QAction* OfertaDemanda1 = nullptr;
  void OfertaDemanda1Click();
  TFOfertaDemanda* OfertaDemanda() const; // null until first opened
  // Opens the sliders window over the document, or raises the one already open.
  QAction* Deslizadores1 = nullptr;
  void Deslizadores1Click();
  TFDeslizadores* Deslizadores() const; // null until first opened
  std::vector<IntentoPrediccion>& IntentosPrediccion() { return intentosPrediccion_; }

  // ---- "Ayuda" → "&Idioma"
  // ----------------------------------------------------------------------- One item per language,
  // each named in its own language; the current one is checked.
  QMenu* MenuIdioma = nullptr;
  // Saves the choice and offers to start again in it (after the unsaved changes' question).
  void CambiarIdioma(Idioma idioma);
  // Starts the program again: by default a new process with the same program; tests replace it.
  std::function<bool(const QString& programa, const QStringList& argumentos)> Relanzar;
  int GuardaEtapas = 0; // the step-count entry goes ahead only when this becomes 1
  bool InicioRepetido = false;
  int EdTiempoTag = 0; // 1 while the end-time box holds the focus

  // ---- The "&Edición" menu ----------------------------------------------------------------------
  QMenu* Edicion = nullptr;
  QAction* Deshacer1 = nullptr;
  QAction* Rehacer1 = nullptr;

  // ---- Handlers ------------------------------------------------------------------------------
  void FormCreate();
  void FormActivate();
  void FormCloseQuery(bool& CanClose);
  // true when a group box is dragged: the window accepts it (and does nothing on a drop).
  bool FormDragOver(QObject* Source) const;

  void EdEtapasExit();
  void EdEtapasKeyPress(QChar& Key);
  void ButSalirClick();
  void Acercade1Click();
  void TButCineticaClick();
  void Button1Click();
  void Button2Click();
  void Button3Click();

  // Filled by the run control, the concentrations dialog, the analysis windows and the model
  // files; wired to their commands already.
  void Abrir1Click();
  // True when the model was written (false: cancelled, or refused with a message).
  bool Guardarcomo1Click();
  // The SBML exchange: the current model (initial concentrations) written as SBML, and an SBML
  // model opened as a model file is.
  void ExportarSbml1Click();
  void ImportarSbml1Click();
  // The model file given on the command line (a model file, JSON or SBML, told apart by its
  // contents), opened as "Abrir" opens one once the start state is set up.
  void AbrirAlEmpezar(const QString& archivo);
  void AbrirArchivo(const QString& archivo);
  // The students' guide at its start.
  void GuiaVelunor1Click();
  // ---- The practical's report ("Exportar informe…", "Imprimir…") ----------------------------
  // Enabled while a pathway exists and no run is going, as the phase says.
  QAction* ExportarInforme1 = nullptr;
  QAction* Imprimir1 = nullptr;
  bool InformeDisponible() const;
  // The report written as a PDF, whole or not at all; true when it was written.
  bool ExportarInforme1Click();
  // The platform's print dialog, then the report on the printer chosen.
  void Imprimir1Click();
  // What the report is built from: the model, its run, the steady state solved, the last control
  // analysis and what the teaching windows made in the session.
  DatosInforme DatosDelInforme();
  void ButEmpezarClick();
  void ButTerminarClick();
  void BtDetenerClick();
  void ButPasoAPasoClick();
  void ButPaso2Click();
  void ButIniAltClick();
  void TButConcentracionesClick();
  void ButFlujosClick();
  void ButCoefClick();
  // The steady state from the current concentrations (paused, finished, or before any run).
  void ButEstacionarioClick();
  // Opens (or brings up) the plot window "Gráfica", non-modal, kept across runs.
  void ButGraficaClick();
  void EdTiempoEnter();
  void EdTiempoExit();
  void EdTiempoKeyPress(QChar& Key);
  // The time entry taken for a command; false (message shown, box focused) when it is no number.
  bool TomarTiempo();
  void SalidaDeTiempo(Qt::FocusReason razon);
  void ScrollBarVelChange();

  // Creates the kinetics dialog for TButCineticaClick on a copy of the model, "&Aceptar" offered
  // from the start or not; null while there is none.
  std::function<std::unique_ptr<TFCinetica>(const Ruta&, bool)> CrearDialogoCinetica;

  // ---- Concentration bars (the live display's) ------------------------------------------------
  void BarrasConc();
  void ActivarBarrasConc();
  // ShapeMarco1 as wide as the model's bars need and ShapeMarco2's left edge there, both
  // shown; the concentration bars redrawn and shown.
  void EnmarcarBarras();

  // ---- The run's view of the window (VentanaCorrida) ------------------------------------------
  // The enabled, disabled, shown and focused controls of each state of a run, all in one place.
  void AplicarEstado(EstadoVentana estado) override;
  QString TextoTiempo() const override;
  void TiempoAceptado(int tiempo) override;
  int Velocidad() const override;
  void FijarVelocidad(int velocidad) override;
  void MostrarProgreso(int valor) override;
  void MostrarIteracion(int paso) override;
  void MostrarEstacionario(bool visible) override;
  bool Preguntar(const QString& texto) override;
  void Informar(const QString& texto) override;
  void MostrarError(const QString& texto) override;

  // Held by the user or by a fault.
  bool EnPausa() const;

  // ---- What the dialogs and the model files ask of the window ---------------------------------
  // The step count typed into EdEtapas and the entry run on it.
  void EntradaEtapas(int n);
  // TButConcentraciones and EdTiempo can be used (from the phase and the dialogs already through).
  bool ConcentracionesDisponibles() const;
  bool TiempoDisponible() const;
  // Metabolite i's letter in bold (fixed concentration) or not.
  void MarcarMetabolito(int i, bool negrita);

  // The button Enter presses when the focused control does not take Enter itself.
  void FijarBotonPorDefecto(QPushButton* boton);
  QPushButton* BotonPorDefecto() const { return botonPorDefecto_; }

  // The open command (Abrir1, ToolButAbrir) and the save command (Guardarcomo1,
  // ToolButGuardarComo); both stay disabled when the working table could not be made ready.
  void HabilitarAbrir(bool activo);
  void HabilitarGuardar(bool activo);

  DiagramaRuta& Diagrama() { return *diagrama_; }
  // The run control, its worker (HiloSimulacion) and the live display.
  ControlCorrida& Corrida() { return *corrida_; }
  PantallaCorrida& Pantalla();
  Dialogos& Mensajes() { return *dialogos_; }
  // The plot window once opened; null before.
  TFGrafica* Grafica() const;
  DialogosArchivo& Archivos() { return *archivos_; }
  AreaCliente* Area() const { return area_; }
  QWidget* Cliente() const;
  // Parent for labels and shapes: drawn below the buttons and boxes, same coordinates.
  QWidget* CapaGrafica() const;
  QString RutaPortada() const;
  QSize TamanoPantalla() const;
  QRect AreaPantalla() const;
  // A window of the program opening over this one kept inside the screen.
  void AjustarDialogo(QWidget& dialogo) const;
  // The start state has been set up once (first activation).
  bool Activada() const { return activada_; }

protected:
  bool event(QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  // Tests reach the controls by their design names through this.
  friend struct prueba::AccesoVentana;

  // ---- Controls ------------------------------------------------------------------------------
  QMenu* Archivo = nullptr;
  QMenu* Ayuda = nullptr;
  QAction* Abrir1 = nullptr;
  QAction* Guardarcomo1 = nullptr;
  QAction* Ejecutar1 = nullptr;
  QAction* Fin1 = nullptr;
  QAction* Salir1 = nullptr;
  QAction* Acercade1 = nullptr;
  QAction* ExportarSbml1 = nullptr;
  QAction* ImportarSbml1 = nullptr;
  QAction* GuiaVelunor1 = nullptr;

  QToolBar* ToolBar1 = nullptr;
  QToolButton* ToolButAbrir = nullptr;
  QToolButton* ToolButGuardarComo = nullptr;
  QToolButton* ToolButAyuda = nullptr;

  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* ButEmpezar = nullptr;
  QPushButton* ButTerminar = nullptr;
  QPushButton* ButSalir = nullptr;
  QPushButton* ButSalirFalso = nullptr;
  QFrame* Bevel1 = nullptr;
  QFrame* Bevel2 = nullptr;
  QFrame* Bevel3 = nullptr;

  QGroupBox* GroupBoxTiempo = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* LabTiempoF = nullptr;
  QProgressBar* ProgressBarTiempo = nullptr;

  QLabel* LabEtapas = nullptr;
  QLineEdit* EdEtapas = nullptr;
  QLabel* LabEtapasF = nullptr;

  QPushButton* TButCinetica = nullptr;
  QPushButton* TButConcentraciones = nullptr;
  QLabel* LabTiempo = nullptr;
  QLineEdit* EdTiempo = nullptr;
  QPushButton* ButFlujos = nullptr;
  QPushButton* ButCoef = nullptr;
  QPushButton* ButEstacionario = nullptr;
  QPushButton* ButGrafica = nullptr;
  QLabel* LabEstacionario = nullptr; // the method and stability of the last steady state found

  TImage* Image1 = nullptr;
  TShape* ShapeMarco0 = nullptr;
  QLabel* Label7 = nullptr;
  TShape* ShapeMarco1 = nullptr;
  TShape* ShapeMarco2 = nullptr;
  QLabel* LabBarraVde = nullptr;
  QLabel* LabBarraFlu = nullptr;
  QLabel* LabBarraFlu2 = nullptr;
  QLabel* LabBarraViz = nullptr;
  QLabel* LabBarraConc = nullptr;

  QPushButton* BtDetener = nullptr;
  QGroupBox* GroupBoxPaso = nullptr;
  QPushButton* ButPasoAPaso = nullptr;
  QPushButton* ButPaso2 = nullptr;
  QScrollBar* ScrollBarVel = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* ButIniAlt = nullptr;

  // The newest banner of the start state.
  QPointer<QLabel> LabTitulo;

  // The metabolites' letters, made by the step-count entry (N+1). Other commands may destroy
  // some of them; a QPointer then reads null.
  std::vector<QPointer<QLabel>> EtiqMetab;

  void CrearMenu();
  void CrearMenuEnsenanza();
  void CrearMenuIdioma();
  bool reiniciando_ = false; // closing to start again in another language: no question
  void CrearMenuInforme();
  void HabilitarInforme();
  void CrearBarraHerramientas();
  void CrearControles();
  void FijarOrdenTabulacion();
  void Conectar();
  void PrimeraActivacion();
  void DimensionarVentana(int n);
  // The window `ancho` wide and of its fixed height, then kept inside the screen (or the smaller
  // screen being tried); the client area scrolls what no longer fits.
  void DarTamano(int ancho);
  // The same for the width last given.
  void AjustarVentana();
  // The screen's area, or the top-left part of it that the screen being tried takes.
  QRect AreaVentana() const;
  // The display buttons: the screen size tried (empty for the screen's own), and which is down.
  void EnsayarPantalla(QSize tamano);
  void CrearEtiquetasMetabolitos(int n);
  void CrearBarrasConc(int n);
  void Terminada();
  // ---- Following the document -----------------------------------------------------------------
  void SeguirFase(Fase nueva, Fase anterior);
  void SeguirModelo(PartesModelo que);
  // The pathway of the document's step count drawn, as the step-count entry draws it.
  void DibujarRutaNueva();
  // "Velunor - name", and "*" while there are changes not saved.
  void ActualizarTitulo();
  // The commands that depend on whether a run is going: open, import, undo and redo.
  void HabilitarSegunFase();
  // Unsaved changes: asks whether to save them. True when the command may go on (saved, or not
  // wanted); false when cancelled or the save did not happen. No question without changes.
  bool DescartarCambios();
  // The name the model goes by in the caption and in other windows.
  QString NombreVisible() const;

public:
  // The steady-state line in words: "Estado estacionario calculado (método de Newton): estable."
  static QString LineaEstacionario(const SolucionEstacionaria& s);

private:
  // The window redrawn for a model just read from `origen` (the file named in the caption);
  // `nombre` is what "Guardar como..." proposes next.
  void MostrarModeloAbierto(Ruta ruta, const QString& origen, const QString& nombre);
  // Before another model replaces this one: changes saved or given up, and the current pathway
  // and run taken down. False when the user cancelled.
  bool PrepararReemplazo();
  // Whether model files can be opened now; the message when not.
  bool PuedeAbrir();
  // The values the format would not keep, asked about first: false when cancelled; "Guardar como
  // JSON" turns the name and format to JSON.
  bool FormatoSinPerdidas(const Ruta& modelo, FormatoModelo& formato, QString& nombre);
  SesionModelo sesion_;
  std::vector<IntentoPrediccion> intentosPrediccion_; // every "Comprobar" on the current model
  // The coefficient window's last results, for the report, until the model or its state changes;
  // or why the analysis could not be made.
  std::optional<ResultadoControl> ultimoControl_;
  bool controlFueraDeEstacionario_ = false;
  QString motivoSinControl_;
  // The kinetics and the concentrations dialogs have been through for the pathway drawn (or it
  // came from a file, or a run was restarted): the next entry of the editing order is open.
  bool cineticaHecha_ = false;
  bool concentracionesHechas_ = false;
  int nDibujadas_ = -1;  // the steps of the pathway drawn; -1: none
  QString nombreTitulo_; // the file named in the caption (the one opened or saved)
  OpcionesVentana opciones_;
  std::shared_ptr<Dialogos> dialogos_;
  std::shared_ptr<GanchosAlmacen> almacen_;
  std::shared_ptr<DialogosArchivo> archivos_;
  std::shared_ptr<DialogosGrafica> dialogosGrafica_;
  QPointer<QDialog> grafica_;       // a TFGrafica
  QPointer<QDialog> titulacion_;    // a TFTitulacion
  QPointer<QDialog> barrido_;       // a TFBarrido
  QPointer<QDialog> deslizadores_;  // a TFDeslizadores
  QPointer<QDialog> ofertaDemanda_; // a TFOfertaDemanda
  // Why model files cannot be used (the set-up's error); empty while they can.
  QString sinArchivos_;
  AreaCliente* area_ = nullptr;
  std::unique_ptr<DiagramaRuta> diagrama_;
  std::unique_ptr<ControlCorrida> corrida_;
  QPointer<QPushButton> botonPorDefecto_;
  bool activada_ = false;
  int anchoNatural_ = AnchoDiseno; // the width the program gives the window; the screen may cut it
  QSize pantallaEnsayo_; // the screen size "800x600" or "1024x768" tries; empty: the screen's own
  QMargins margenesAjuste_; // the window manager's frame as the last fit knew it
  bool ajustando_ = false;
  QString abrirAlEmpezar_; // the command line's model file, opened after the first activation
};

} // namespace velunor
