// The main window's controls: menu, toolbar, buttons, labels and picture at their design
// positions (client-area pixels, (0, 0) at the top-left corner below the menu bar).

#include "ui/TForm1.h"

#include "ui/AreaCliente.h"
#include "ui/GrupoArrastrable.h"
#include "ui/ayuda/Pistas.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/FiltroTeclas.h"
#include "ui/comun/TImage.h"
#include "ui/comun/TShape.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace velunor {
namespace {

// Makes a push button at a fixed place inside padre, which owns and deletes it. The object name
// repeats the member's name as plain text, outside translation, so the button can be found by name
// in any language. The caller passes the starting enabled state, and the click is wired later in
// Conectar.
QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, QRect lugar,
                   bool activo) {
  auto* boton = new QPushButton(texto, padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setGeometry(lugar);
  boton->setEnabled(activo);
  // Enter on a focused button presses it.
  boton->setAutoDefault(true);
  return boton;
}

// The shape decides what is seen: HLine with a three-pixel height gives a separator line, as for
// Bevel1, and Box gives a sunken outline around a group of controls, as for Bevel2 and Bevel3.
QFrame* Bisel(QWidget* padre, const char* nombre, QRect lugar, QFrame::Shape forma) {
  auto* bisel = new QFrame(padre);
  bisel->setObjectName(QString::fromLatin1(nombre));
  bisel->setFrameShape(forma);
  bisel->setFrameShadow(QFrame::Sunken);
  bisel->setGeometry(lugar);
  return bisel;
}

// The action belongs to the window but appears nowhere until a menu takes it in. While it is
// disabled Qt also ignores its shortcut, so activa settles both the menu entry and the key.
QAction* Accion(QWidget* ventana, const char* nombre, const QString& texto, bool activa) {
  auto* accion = new QAction(texto, ventana);
  accion->setObjectName(QString::fromLatin1(nombre));
  accion->setEnabled(activa);
  return accion;
}

// Buttons stand in the toolbar in the order of the calls, because addWidget appends. The size is
// fixed because the toolbar's layout, not setGeometry, places them. An empty pista, as for
// ToolButAyuda, leaves both tips empty.
QToolButton* BotonHerramienta(QToolBar* barra, const char* nombre, QStyle::StandardPixmap icono,
                              const QString& texto, const QString& pista) {
  auto* boton = new QToolButton(barra);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setIcon(barra->style()->standardIcon(icono));
  boton->setText(texto);
  boton->setToolTip(pista);
  boton->setStatusTip(pista);
  boton->setAutoRaise(true);
  // A click here leaves the keyboard focus where it was, so using the toolbar does not by itself
  // take the focus from EdTiempo, whose focus changes are watched in eventFilter.
  boton->setFocusPolicy(Qt::NoFocus);
  boton->setFixedSize(30, 26);
  barra->addWidget(boton);
  return boton;
}

QFont Fuente(int pixeles, bool negrita = false, bool cursiva = false) {
  return FuentePixeles(FuenteVentana, pixeles, negrita, cursiva);
}

} // namespace

// Creates the actions first and then places them in menus, so the pointers are ready for Conectar
// and for HabilitarAbrir and HabilitarGuardar. Only the undo and redo actions are connected here,
// since they act directly on the history and need no method of the window.
void TForm1::CrearMenu() {
  Abrir1 = Accion(this, "Abrir1", tr("&Abrir"), true);
  Abrir1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  // Saving starts disabled, as do ExportarSbml1 and ToolButGuardarComo, because no model is open
  // yet. MostrarModeloAbierto enables the three together through HabilitarGuardar(true), which
  // still leaves them disabled when sinArchivos_ holds an error.
  Guardarcomo1 = Accion(this, "Guardarcomo1", tr("Guardar &como..."), false);
  Guardarcomo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  Ejecutar1 = Accion(this, "Ejecutar1", tr("&Empezar"), false);
  Fin1 = Accion(this, "Fin1", tr("&Terminar"), false);
  Salir1 = Accion(this, "Salir1", tr("&Salir"), false);
  Acercade1 = Accion(this, "Acercade1", tr("Acerca de..."), true);
  ExportarSbml1 = Accion(this, "ExportarSbml1", tr("Exportar SBML…"), false);
  ImportarSbml1 = Accion(this, "ImportarSbml1", tr("Importar SBML…"), true);
  GuiaVelunor1 = Accion(this, "GuiaVelunor1", tr("Guía de Velunor"), true);
  GuiaVelunor1->setShortcut(QKeySequence(Qt::Key_F1));

  Archivo = menuBar()->addMenu(tr("Archivo"));
  Archivo->setObjectName(QStringLiteral("Archivo"));
  Archivo->addAction(Abrir1);
  Archivo->addAction(Guardarcomo1);
  Archivo->addAction(ExportarSbml1);
  Archivo->addAction(ImportarSbml1);
  // Qt menus have no column breaks: each new column becomes a section after a separator.
  Archivo->addSeparator();
  Archivo->addAction(Ejecutar1);
  Archivo->addAction(Fin1);
  Archivo->addSeparator();
  Archivo->addAction(Salir1);

  // Undo and redo over the document's history, named after the edit they take back or redo.
  // Alt+E is "&Empezar"'s: the menu takes Alt+N.
  Edicion = menuBar()->addMenu(tr("Edició&n"));
  Edicion->setObjectName(QStringLiteral("Edicion"));
  Deshacer1 = Accion(this, "Deshacer1", tr("&Deshacer"), false);
  Deshacer1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Rehacer1 = Accion(this, "Rehacer1", tr("&Rehacer"), false);
  // Both key combinations redo. The menu shows the first of the list, Ctrl+Y, beside the entry.
  Rehacer1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  Edicion->addAction(Deshacer1);
  Edicion->addAction(Rehacer1);
  QUndoStack& pila = sesion_.Pila();
  connect(Deshacer1, &QAction::triggered, &pila, &QUndoStack::undo);
  connect(Rehacer1, &QAction::triggered, &pila, &QUndoStack::redo);
  // The stack sends an empty text when there is nothing to undo, and the entry falls back to its
  // plain name. An edit named "nH" would give "&Deshacer: nH". The ampersand is in both forms, so
  // the mnemonic stays D.
  connect(&pila, &QUndoStack::undoTextChanged, this, [this](const QString& texto) {
    Deshacer1->setText(texto.isEmpty() ? tr("&Deshacer") : tr("&Deshacer: %1").arg(texto));
  });
  connect(&pila, &QUndoStack::redoTextChanged, this, [this](const QString& texto) {
    Rehacer1->setText(texto.isEmpty() ? tr("&Rehacer") : tr("&Rehacer: %1").arg(texto));
  });
  // The signal's new value is dropped on purpose of the lambda's signature: the enabled state is
  // not copied from the stack here but left to HabilitarSegunFase, so a change in the history does
  // not bypass it.
  connect(&pila, &QUndoStack::canUndoChanged, this, [this] { HabilitarSegunFase(); });
  connect(&pila, &QUndoStack::canRedoChanged, this, [this] { HabilitarSegunFase(); });

  Ayuda = menuBar()->addMenu(tr("Ayuda"));
  Ayuda->setObjectName(QStringLiteral("Ayuda"));
  Ayuda->addAction(GuiaVelunor1);
  Ayuda->addAction(Acercade1);

  CrearMenuEnsenanza();
  CrearMenuInforme();
  CrearMenuIdioma();
}

// The toolbar is an ordinary child of Cliente(), not docked in the main window, so it keeps its
// fixed rectangle and uses design coordinates. It has to be created before CrearControles: later
// siblings stack above earlier ones, and Button1 to Button3 lie on it, from x = 147.
void TForm1::CrearBarraHerramientas() {
  ToolBar1 = new QToolBar(Cliente());
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setGeometry(0, 0, 757, 30);
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(18, 18));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // The selector names this one toolbar, so the border and padding do not spread to the tool
  // buttons inside it.
  ToolBar1->setStyleSheet(QStringLiteral(
      "QToolBar#ToolBar1 { border: 1px solid palette(mid); padding: 1px; spacing: 2px; }"));

  // The open command's Ctrl+A belongs to the menu item alone, so a disabled "&Abrir" also
  // silences it here.
  ToolButAbrir = BotonHerramienta(ToolBar1, "ToolButAbrir", QStyle::SP_DirOpenIcon, tr("Abrir"),
                                  tr("Abrir un modelo guardado"));
  ToolButGuardarComo =
      BotonHerramienta(ToolBar1, "ToolButGuardarComo", QStyle::SP_DialogSaveButton,
                       tr("Guardar como"), tr("Guardar el modelo actual (Ctrl+G)"));
  // This button does not share the Guardarcomo1 action, so its state does not follow the menu
  // entry. Whoever enables or disables one must do the same with the other, as HabilitarGuardar
  // does.
  ToolButGuardarComo->setEnabled(false);
  ToolBar1->addSeparator();
  ToolButAyuda = BotonHerramienta(ToolBar1, "ToolButAyuda", QStyle::SP_DialogHelpButton,
                                  tr("Ayuda"), QString());
  ToolBar1->addSeparator();
}

// Builds the controls on two layers and gives each its starting state; Conectar and
// FijarOrdenTabulacion use the pointers set here and so must come after it. Positions are relative
// to the parent, and within a layer a later widget stacks above an earlier one.
void TForm1::CrearControles() {
  QWidget* c = Cliente();     // controls that take input
  QWidget* g = CapaGrafica(); // drawn elements, always below them

  // Over the toolbar, to the right of its buttons.
  Button1 = Boton(c, "Button1", QStringLiteral("800x600"), {147, 3, 75, 25}, true);
  Button2 = Boton(c, "Button2", QStringLiteral("1024x768"), {227, 3, 75, 25}, true);
  Button3 = Boton(c, "Button3", tr("P&redet."), {304, 3, 75, 25}, true);
  // Down while the window is tried on a screen of that size.
  Button1->setCheckable(true);
  Button2->setCheckable(true);

  ButEmpezar = Boton(c, "ButEmpezar", tr("&Empezar"), {128, 33, 75, 24}, false);
  ButTerminar = Boton(c, "ButTerminar", tr("&Terminar"), {208, 32, 75, 25}, false);
  ButSalir = Boton(c, "ButSalir", tr("&Salir"), {296, 32, 75, 25}, false);
  // It has exactly the rectangle of ButSalir and, being created later, would cover it if shown;
  // hence it starts hidden.
  ButSalirFalso = Boton(c, "ButSalirFalso", tr("&Salir"), {296, 32, 75, 25}, false);
  ButSalirFalso->hide();
  Bevel1 = Bisel(g, "Bevel1", {0, 60, 969, 3}, QFrame::HLine);

  auto* tiempo = new GrupoArrastrable(c);
  GroupBoxTiempo = tiempo;
  GroupBoxTiempo->setObjectName(QStringLiteral("GroupBoxTiempo"));
  GroupBoxTiempo->setGeometry(416, 25, 185, 63);
  GroupBoxTiempo->setAcceptDrops(true);
  GroupBoxTiempo->hide();
  // Coordinates inside the group count from its own corner: (17, 4) here is (433, 29) in the
  // client area, since the group stands at (416, 25). The labels and the progress bar therefore
  // move and hide with the group.
  Label4 = CrearEtiqueta(GroupBoxTiempo, QStringLiteral("Label4"), tr("Tiempo:"), 17, 4,
                         Fuente(16, true), colores::Granate);
  Label2 = CrearEtiqueta(GroupBoxTiempo, QStringLiteral("Label2"), QStringLiteral("0"), 94, 5,
                         Fuente(16, true), colores::Granate);
  LabTiempoF = CrearEtiqueta(GroupBoxTiempo, QStringLiteral("LabTiempoF"), QString(), 96, 23,
                             Fuente(13, true), colores::Marino);
  LabTiempoF->setAlignment(Qt::AlignCenter);
  LabTiempoF->hide();
  ProgressBarTiempo = new QProgressBar(GroupBoxTiempo);
  ProgressBarTiempo->setObjectName(QStringLiteral("ProgressBarTiempo"));
  ProgressBarTiempo->setGeometry(19, 43, 150, 15);
  ProgressBarTiempo->setRange(0, 100);
  ProgressBarTiempo->setValue(0);
  ProgressBarTiempo->setTextVisible(false);

  Bevel2 = Bisel(g, "Bevel2", {0, 84, 98, 66}, QFrame::Box);
  LabEtapas = CrearEtiqueta(g, QStringLiteral("LabEtapas"), tr("Nº etapas:"), 7, 86,
                            Fuente(16, true), colores::Rojo);
  EdEtapas = new QLineEdit(QStringLiteral("1"), c);
  EdEtapas->setObjectName(QStringLiteral("EdEtapas"));
  EdEtapas->setGeometry(33, 111, 33, 28);
  EdEtapas->setFont(Fuente(16, true));
  ColorTexto(EdEtapas, colores::Marino);
  // One character limits the number of steps to a single digit, so 9 is the most that can be
  // typed.
  EdEtapas->setMaxLength(1);
  // Only typed digits reach the box: no pasting from a menu or dropping text.
  EdEtapas->setContextMenuPolicy(Qt::NoContextMenu);
  EdEtapas->setAcceptDrops(false);
  LabEtapas->setBuddy(EdEtapas);
  // This label lies within the rectangle of EdEtapas (33 to 66 across, 111 to 139 down) but on the
  // layer below, so it can be read only while the box is hidden.
  LabEtapasF = CrearEtiqueta(g, QStringLiteral("LabEtapasF"), QString(), 42, 115, Fuente(16, true),
                             colores::Marino);
  LabEtapasF->hide();

  Bevel3 = Bisel(g, "Bevel3", {4, 160, 89, 145}, QFrame::Box);
  TButCinetica = Boton(c, "TButCinetica", tr("C&inética"), {10, 168, 75, 25}, false);
  TButConcentraciones =
      Boton(c, "TButConcentraciones", tr("C&oncentraciones"), {10, 208, 75, 25}, false);
  // Fifteen letters have to fit in 75 pixels, about five pixels each, so this caption takes a
  // smaller font than its neighbours.
  TButConcentraciones->setFont(Fuente(9));
  LabTiempo = CrearEtiqueta(g, QStringLiteral("LabTiempo"), tr("Tie&mpo"), 19, 245,
                            Fuente(13, true), colores::Marino);
  LabTiempo->setTextFormat(Qt::AutoText);
  LabTiempo->setEnabled(false);
  EdTiempo = new QLineEdit(QStringLiteral("0"), c);
  EdTiempo->setObjectName(QStringLiteral("EdTiempo"));
  EdTiempo->setGeometry(17, 264, 57, 24);
  EdTiempo->setFont(Fuente(13, true));
  ColorTexto(EdTiempo, colores::Marino);
  EdTiempo->setContextMenuPolicy(Qt::NoContextMenu);
  EdTiempo->setAcceptDrops(false);
  EdTiempo->setEnabled(false);
  // With a buddy, the ampersand in "Tie&mpo" becomes Alt+M and moves the focus to EdTiempo. While
  // the box is disabled it cannot take the focus.
  LabTiempo->setBuddy(EdTiempo);
  PonerTexto(LabTiempo, LabTiempo->text());

  ButFlujos = Boton(c, "ButFlujos", tr("&Flujos"), {10, 328, 75, 25}, false);
  ButCoef = Boton(c, "ButCoef", tr("Coef.Elas.yCtrl."), {10, 360, 75, 25}, false);
  // At the window's font the caption is a few pixels wider than the button and loses its edges.
  ButCoef->setFont(Fuente(10));
  ButEstacionario = Boton(c, "ButEstacionario", tr("Est&acionario"), {10, 392, 75, 25}, false);
  // As for ButCoef: the smaller font keeps the caption inside the button.
  ButEstacionario->setFont(Fuente(10));
  ButEstacionario->setToolTip(
      tr("Calcular el estado estacionario desde las concentraciones actuales"));
  ButEstacionario->setStatusTip(ButEstacionario->toolTip());
  ButGrafica = Boton(c, "ButGrafica", tr("&Gráfica"), {10, 424, 75, 25}, false);
  // Under the steady-state banner, inside the drawing whatever the window's width.
  LabEstacionario = CrearEtiqueta(g, QStringLiteral("LabEstacionario"), QString(), 121, 272,
                                  Fuente(11, true), colores::Purpura);
  LabEstacionario->hide();

  Image1 = new TImage(g);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(101, 77, 870, 412);
  ShapeMarco0 = new TShape(g);
  ShapeMarco0->setObjectName(QStringLiteral("ShapeMarco0"));
  ShapeMarco0->setGeometry(101, 77, 870, 412);
  // The frame covers the same rectangle as Image1 and stands above it, so it must have no fill or
  // it would hide the drawing.
  ShapeMarco0->FijarRelleno(std::nullopt);

  Label7 = CrearEtiqueta(g, QStringLiteral("Label7"), tr("--- ESTADO ESTACIONARIO ---"), 121, 247,
                         Fuente(19, true, true), colores::Purpura);
  Label7->hide();
  // Only the vertical measures set here last: 269 + 220 = 489, the bottom of Image1 (77 + 412).
  // EnmarcarBarras later gives this frame the width ancho and puts the left edge of ShapeMarco2 at
  // x = ancho. This one then ends at 104 + ancho and the dashed one at ancho + 105, one pixel
  // further.
  ShapeMarco1 = new TShape(g);
  ShapeMarco1->setObjectName(QStringLiteral("ShapeMarco1"));
  ShapeMarco1->setGeometry(104, 269, 177, 220);
  ShapeMarco1->FijarPluma(colores::Negro, 2);
  ShapeMarco1->FijarRelleno(std::nullopt);
  ShapeMarco1->hide();
  ShapeMarco2 = new TShape(g);
  ShapeMarco2->setObjectName(QStringLiteral("ShapeMarco2"));
  ShapeMarco2->setGeometry(112, 269, 105, 220);
  ShapeMarco2->FijarPluma(colores::Gris, 2, Qt::DashLine);
  ShapeMarco2->FijarRelleno(std::nullopt);
  ShapeMarco2->hide();

  const QFont leyenda = Fuente(11, true);
  LabBarraVde = CrearEtiqueta(g, QStringLiteral("LabBarraVde"), tr("Vde"), 216, 440, leyenda);
  // "Flujo" and "neto" are two lines of one legend, set 11 pixels apart to match the font's
  // height. They must be moved, shown and hidden together, and they carry the same tip.
  LabBarraFlu = CrearEtiqueta(g, QStringLiteral("LabBarraFlu"), tr("Flujo"), 264, 370, leyenda);
  LabBarraFlu2 = CrearEtiqueta(g, QStringLiteral("LabBarraFlu2"), tr("neto"), 264, 381, leyenda);
  LabBarraViz = CrearEtiqueta(g, QStringLiteral("LabBarraViz"), tr("Viz"), 312, 340, leyenda);
  LabBarraConc = CrearEtiqueta(g, QStringLiteral("LabBarraConc"), tr("Conc"), 352, 376, leyenda);
  for (QLabel* l : {LabBarraVde, LabBarraFlu, LabBarraFlu2, LabBarraViz, LabBarraConc}) {
    l->hide();
  }
  LabBarraVde->setToolTip(pistas::BarraVde());
  LabBarraViz->setToolTip(pistas::BarraViz());
  LabBarraFlu->setToolTip(pistas::BarraFlujo());
  LabBarraFlu2->setToolTip(pistas::BarraFlujo());
  LabBarraConc->setToolTip(pistas::BarraConc());

  BtDetener = Boton(c, "BtDetener", tr("&Detener"), {104, 493, 75, 22}, false);
  GroupBoxPaso = new QGroupBox(c);
  GroupBoxPaso->setObjectName(QStringLiteral("GroupBoxPaso"));
  GroupBoxPaso->setGeometry(192, 489, 233, 30);
  // Placed relative to GroupBoxPaso: (7, 7) is (199, 496) in the client area, and the button ends
  // at 518, just inside the group's lower edge at 519.
  ButPasoAPaso =
      Boton(GroupBoxPaso, "ButPasoAPaso", tr("Acti&var Paso A Paso"), {7, 7, 125, 22}, false);
  ButPaso2 = Boton(GroupBoxPaso, "ButPaso2", tr("&Paso"), {137, 7, 41, 22}, false);

  ScrollBarVel = new QScrollBar(Qt::Horizontal, c);
  ScrollBarVel->setObjectName(QStringLiteral("ScrollBarVel"));
  ScrollBarVel->setGeometry(440, 491, 121, 16);
  // Values run from -200 at the left end to 0 at the right, where the bar starts. A single step of
  // 2 crosses the range in 100 moves and a page of 8 in 25. Code that reads the value must expect
  // zero or a negative number.
  ScrollBarVel->setRange(-200, 0);
  ScrollBarVel->setSingleStep(2);
  ScrollBarVel->setPageStep(8);
  ScrollBarVel->setValue(0);
  // A QScrollBar takes no focus by default. It needs it here for its place in the tab order, for
  // the arrow keys, and for the focus-out event that eventFilter watches.
  ScrollBarVel->setFocusPolicy(Qt::StrongFocus);
  ScrollBarVel->setToolTip(pistas::Velocidad());
  Label3 = CrearEtiqueta(g, QStringLiteral("Label3"), tr("Velocidad"), 460, 507, Fuente(13, true),
                         colores::Verde);
  Label3->setEnabled(false);

  // No width: nothing shows and nothing can be clicked; Alt+B still reaches it.
  ButIniAlt = Boton(c, "ButIniAlt", QStringLiteral("&ButIniAlt"), {464, 104, 0, 25}, true);
  // Tab must not stop on a button nobody can see, and Enter must not choose it, so this undoes the
  // autoDefault that Boton sets. It is also absent from FijarOrdenTabulacion.
  ButIniAlt->setFocusPolicy(Qt::NoFocus);
  ButIniAlt->setAutoDefault(false);
}

// Chains the widgets in pairs, each placed right after the one before, so the pairs must run from
// the start of the list: first TButCinetica after EdEtapas, then TButConcentraciones after
// TButCinetica. Disabled or hidden widgets keep their place and Tab skips them. A new control that
// takes focus needs an entry here.
void TForm1::FijarOrdenTabulacion() {
  const QList<QWidget*> orden{
      EdEtapas,     TButCinetica,    TButConcentraciones, EdTiempo, ButEmpezar,  BtDetener,
      ButSalir,     ScrollBarVel,    ButPasoAPaso,        ButPaso2, ButTerminar, ButFlujos,
      ButCoef,      ButEstacionario, ButGrafica,          Button1,  Button2,     Button3,
      ButSalirFalso};
  for (qsizetype i = 1; i < orden.size(); ++i) {
    setTabOrder(orden[i - 1], orden[i]);
  }
}

// Runs once, after the menu, toolbar and controls exist, because it uses their pointers. A second
// call would add every connection again, and each click would run its method twice.
void TForm1::Conectar() {
  connect(Abrir1, &QAction::triggered, this, [this] { Abrir1Click(); });
  connect(ToolButAbrir, &QToolButton::clicked, this, [this] { Abrir1Click(); });
  // The lambda drops both the signal's checked flag and the bool returned by Guardarcomo1Click,
  // which tells a caller whether the model was really saved; a cancelled or failed save needs
  // nothing more here.
  connect(Guardarcomo1, &QAction::triggered, this, [this] { Guardarcomo1Click(); });
  connect(ToolButGuardarComo, &QToolButton::clicked, this, [this] { Guardarcomo1Click(); });
  connect(Ejecutar1, &QAction::triggered, this, [this] { ButEmpezarClick(); });
  connect(Fin1, &QAction::triggered, this, [this] { ButTerminarClick(); });
  connect(Salir1, &QAction::triggered, this, [this] { ButSalirClick(); });
  connect(Acercade1, &QAction::triggered, this, [this] { Acercade1Click(); });
  connect(ExportarSbml1, &QAction::triggered, this, [this] { ExportarSbml1Click(); });
  connect(ImportarSbml1, &QAction::triggered, this, [this] { ImportarSbml1Click(); });
  connect(GuiaVelunor1, &QAction::triggered, this, [this] { GuiaVelunor1Click(); });
  connect(ToolButAyuda, &QToolButton::clicked, this, [this] { Acercade1Click(); });

  // Each row ties a button to a method without arguments. ButEmpezar, ButTerminar and ButSalir
  // call the same methods as the menu entries Ejecutar1, Fin1 and Salir1, so both ways in behave
  // alike.
  const std::pair<QPushButton*, void (TForm1::*)()> botones[] = {
      {Button1, &TForm1::Button1Click},
      {Button2, &TForm1::Button2Click},
      {Button3, &TForm1::Button3Click},
      {ButEmpezar, &TForm1::ButEmpezarClick},
      {ButTerminar, &TForm1::ButTerminarClick},
      {ButSalir, &TForm1::ButSalirClick},
      {TButCinetica, &TForm1::TButCineticaClick},
      {TButConcentraciones, &TForm1::TButConcentracionesClick},
      {ButFlujos, &TForm1::ButFlujosClick},
      {ButCoef, &TForm1::ButCoefClick},
      {ButEstacionario, &TForm1::ButEstacionarioClick},
      {ButGrafica, &TForm1::ButGraficaClick},
      {BtDetener, &TForm1::BtDetenerClick},
      {ButPasoAPaso, &TForm1::ButPasoAPasoClick},
      {ButPaso2, &TForm1::ButPaso2Click},
      {ButIniAlt, &TForm1::ButIniAltClick},
  };
  for (const auto& [boton, manejador] : botones) {
    // The method pointer is copied into the lambda, because the table is local and is gone when a
    // click arrives.
    connect(boton, &QPushButton::clicked, this, [this, m = manejador] { (this->*m)(); });
  }

  connect(ScrollBarVel, &QScrollBar::valueChanged, this, [this] { ScrollBarVelChange(); });
  // The handler receives the key by reference, so a change it makes to the character is seen by
  // the filter that called it.
  new FiltroTeclas(EdEtapas, [this](QChar& tecla) { EdEtapasKeyPress(tecla); });
  new FiltroTeclas(EdTiempo, [this](QChar& tecla) { EdTiempoKeyPress(tecla); });
  // Double-clicks on the step-count box, focus changes of the end-time box, the speed bar
  // losing the focus, and drags over the window come through eventFilter.
  for (QObject* o : {static_cast<QObject*>(EdEtapas), static_cast<QObject*>(EdTiempo),
                     static_cast<QObject*>(ScrollBarVel), static_cast<QObject*>(Cliente()),
                     static_cast<QObject*>(GroupBoxTiempo)}) {
    // GroupBoxTiempo accepts drops itself, so a drag over it is delivered to it and not to
    // Cliente(); both must be watched to follow the drag across the window.
    o->installEventFilter(this);
  }
  // Without this Qt sends the client area no drag events, and eventFilter would have none to
  // handle there.
  Cliente()->setAcceptDrops(true);
}

} // namespace velunor
