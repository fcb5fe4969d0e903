// The main window's start-up, start state, commands and closing.

#include "Apoyo.h"

#include "ui/TFCinetica.h"
#include "ui/comun/TImage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace velunor;
using namespace velunor::prueba;

// Opens the main window afresh in each test and drives it with simulated keys, clicks and
// triggered actions, then compares the controls, the session and the recorded calls with what is
// expected. A function ending in _data fills a table, and the test of the same name runs once per
// row with a new Ventana, so no row sees the state another left. Messages, questions and modal
// dialogs are recorded in v.dialogos, and v.almacen counts how often the working table is opened,
// closed and set up. Tests of commands that are disabled at start first call Entrada or enable the
// controls by hand.
class VentanaPrincipalTest : public QObject {
  Q_OBJECT

private slots:
  void estadoInicial_data();
  void estadoInicial();
  void inicioCompleto();
  void atajos_data();
  void atajos();
  void salirConEtapasActivo();
  void preguntaAlCerrar_data();
  void preguntaAlCerrar();
  void acercaDe_data();
  void acercaDe();
  void botonesPantalla_data();
  void botonesPantalla();
  void anchoSegunPantalla_data();
  void anchoSegunPantalla();
  void portadaIlegible_data();
  void portadaIlegible();
  void cineticaSinDialogoConTiempoEnfocado();
  void primeraTeclaReemplaza();
  void tiempoMaloTerminaEmpezar_data();
  void tiempoMaloTerminaEmpezar();
  void ordenTabulacion();
  void rotulosCaben();
};

// One row per object name, with menu actions and widgets mixed in one table. A control whose start
// state changes has to be changed here too.
void VentanaPrincipalTest::estadoInicial_data() {
  QTest::addColumn<QString>("nombre");
  QTest::addColumn<bool>("activo");
  const std::pair<const char*, bool> filas[] = {
      {"Abrir1", true},        {"Guardarcomo1", false},
      {"Ejecutar1", false},    {"Fin1", false},
      {"Salir1", false},       {"Acercade1", true},
      {"ToolButAbrir", true},  {"ToolButGuardarComo", false},
      {"ToolButAyuda", true},  {"EdEtapas", true},
      {"TButCinetica", false}, {"TButConcentraciones", false},
      {"ButEmpezar", false},   {"BtDetener", false},
      {"ButTerminar", false},  {"ButPasoAPaso", false},
      {"ButPaso2", false},     {"EdTiempo", false},
      {"LabTiempo", false},    {"ScrollBarVel", true},
      {"Label3", false},       {"ButIniAlt", true},
      {"ButFlujos", false},    {"ButCoef", false},
      {"ButSalir", false},     {"ButSalirFalso", false},
      {"Button1", true},       {"Button2", true},
      {"Button3", true},
  };
  // The object name is also the row name, so a failure report says which control is in the wrong
  // state.
  for (const auto& [nombre, activo] : filas) {
    QTest::newRow(nombre) << QString::fromLatin1(nombre) << activo;
  }
}

void VentanaPrincipalTest::estadoInicial() {
  QFETCH(QString, nombre);
  QFETCH(bool, activo);
  Ventana v;
  // Tried as an action first, then as a widget, because the table does not say which kind a name
  // belongs to.
  if (auto* accion = v->findChild<QAction*>(nombre)) {
    QCOMPARE(accion->isEnabled(), activo);
  } else {
    auto* control = v->findChild<QWidget*>(nombre);
    // A name that matches nothing fails here with that name. QVERIFY2 returns from the test, so
    // the null pointer is not dereferenced on the next line.
    QVERIFY2(control != nullptr, qPrintable(nombre));
    QCOMPARE(control->isEnabled(), activo);
  }
}

void VentanaPrincipalTest::inicioCompleto() {
  Ventana v;
  QVERIFY(v.lista);
  QVERIFY(v.dialogos->errores.isEmpty());
  QCOMPARE(v->windowTitle(), QStringLiteral("Velunor"));
  QCOMPARE(v->pos(), QPoint(0, 0));
  // The same width that the 1024 x 768 row of anchoSegunPantalla_data expects.
  QCOMPARE(v->size(), QSize(765, 595));
  QCOMPARE(Controles(v).Image1->Imagen().size(), QSize(870, 412));
  // Checked before the lines that dereference the banner; it is null when the cover image cannot
  // be read, as portadaIlegible shows.
  QVERIFY(!Controles(v).LabTitulo.isNull());
  QVERIFY(Controles(v).LabTitulo->isVisible());
  QCOMPARE(Controles(v).LabTitulo->text(), QString::fromUtf8(" Modelización de rutas lineales "));
  QCOMPARE(Controles(v).LabTitulo->pos(), QPoint(200, 114));
  QCOMPARE(QApplication::focusWidget(), Controles(v).EdEtapas);
  QCOMPARE(Controles(v).EdEtapas->text(), QStringLiteral("1"));
  QVERIFY(Controles(v).ButSalirFalso->isHidden());
  QVERIFY(Controles(v).GroupBoxTiempo->isHidden());
  // Working table opened while the window is made, closed by the start state, set up once.
  QCOMPARE(v.almacen->abrir, 1);
  QCOMPARE(v.almacen->cerrar, 1);
  QCOMPARE(v.almacen->preparar, 1);

  // The start state again, as after Terminar: a new banner, but no second set-up.
  QLabel* primero = Controles(v).LabTitulo;
  // The repeat is staged by hand: the flag is set first, then the activation handler is called
  // directly.
  v->InicioRepetido = true;
  v->FormActivate();
  // Only the addresses are compared. The first label is not read again, since the new banner may
  // have replaced and destroyed it.
  QVERIFY(Controles(v).LabTitulo != primero);
  // Each pass through the start state closes the table, so the count goes from 1 to 2, while the
  // set-up count must stay at 1.
  QCOMPARE(v.almacen->cerrar, 2);
  QCOMPARE(v.almacen->preparar, 1);
}

// trasEntrada says whether a step count is entered before the keys are sent, and veces how many
// times the target must fire. The rows with 0 prove that a shortcut does nothing while its target
// is disabled.
void VentanaPrincipalTest::atajos_data() {
  QTest::addColumn<QKeySequence>("teclas");
  QTest::addColumn<QString>("nombre");
  QTest::addColumn<bool>("trasEntrada");
  QTest::addColumn<int>("veces");
  const QKeySequence ctrlA(Qt::CTRL | Qt::Key_A), ctrlG(Qt::CTRL | Qt::Key_G),
      altB(Qt::ALT | Qt::Key_B), altR(Qt::ALT | Qt::Key_R), altI(Qt::ALT | Qt::Key_I),
      altS(Qt::ALT | Qt::Key_S);
  QTest::newRow("Ctrl+A abre") << ctrlA << "Abrir1" << false << 1;
  // Opening stays possible once a pathway is drawn (the unsaved changes are asked about).
  QTest::newRow("Ctrl+A tras la entrada") << ctrlA << "Abrir1" << true << 1;
  QTest::newRow("Ctrl+G inactivo al inicio") << ctrlG << "Guardarcomo1" << false << 0;
  QTest::newRow("Alt+B al inicio") << altB << "ButIniAlt" << false << 1;
  QTest::newRow("Alt+B tras la entrada") << altB << "ButIniAlt" << true << 1;
  QTest::newRow("Alt+R Predet.") << altR << "Button3" << false << 1;
  QTest::newRow("Alt+I Cinética inactivo") << altI << "TButCinetica" << false << 0;
  QTest::newRow("Alt+I Cinética tras la entrada") << altI << "TButCinetica" << true << 1;
  QTest::newRow("Alt+S Salir inactivo") << altS << "ButSalir" << false << 0;
  QTest::newRow("Alt+S Salir tras la entrada") << altS << "ButSalir" << true << 1;
}

void VentanaPrincipalTest::atajos() {
  QFETCH(QKeySequence, teclas);
  QFETCH(QString, nombre);
  QFETCH(bool, trasEntrada);
  QFETCH(int, veces);
  Ventana v;
  if (trasEntrada) {
    v.Entrada(2);
  }
  // Looked up as a plain QObject because the target may be an action or a button; the kind then
  // decides which signal is watched, triggered or clicked.
  QObject* objetivo = v->findChild<QObject*>(nombre);
  QVERIFY(objetivo != nullptr);
  const bool esAccion = qobject_cast<QAction*>(objetivo) != nullptr;
  // Created after the step count is entered, so only signals that follow the shortcut are counted.
  QSignalSpy espia(objetivo, esAccion ? SIGNAL(triggered(bool)) : SIGNAL(clicked(bool)));
  // Keys go to the widget with the focus, as real typing would, and to the window itself when
  // nothing has it.
  QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : v.form.get();
  QTest::keySequence(destino, teclas);
  // Accelerators press a button with a short animation.
  QTest::qWait(250);
  QCOMPARE(espia.count(), veces);
}

// While the step-count box is enabled, an exit command must only bring the focus back to that box:
// no question, no closing. The three ways tried are the button, the menu action and Alt+S.
void VentanaPrincipalTest::salirConEtapasActivo() {
  Ventana v;
  // As after Terminar: the exit button is enabled while the step-count box is too, and the
  // inert second "&Salir" is shown, disabled.
  Controles(v).ButSalir->setEnabled(true);
  Controles(v).Salir1->setEnabled(true);
  Controles(v).ButSalirFalso->show();
  // All three run on the same window, which is possible because none of them may close it.
  for (auto disparar :
       {std::function<void()>([&] { QTest::mouseClick(Controles(v).ButSalir, Qt::LeftButton); }),
        std::function<void()>([&] { Controles(v).Salir1->trigger(); }), std::function<void()>([&] {
          QTest::keySequence(Controles(v).ScrollBarVel, QKeySequence(Qt::ALT | Qt::Key_S));
          QTest::qWait(250);
        })}) {
    // The focus is moved away before each attempt, so finding it on the step-count box afterwards
    // proves that the command put it there.
    Controles(v).ScrollBarVel->setFocus();
    disparar();
    QVERIFY(v.dialogos->preguntas.isEmpty());
    QVERIFY(v->isVisible());
    QCOMPARE(QApplication::focusWidget(), Controles(v).EdEtapas);
  }
  QCOMPARE(v.almacen->cerrar, 1); // only the start state's
}

void VentanaPrincipalTest::preguntaAlCerrar_data() {
  QTest::addColumn<QString>("via");
  QTest::addColumn<bool>("respuesta");
  // Three ways of closing times two answers give six rows.
  for (const char* via : {"cierre de ventana", "ButSalir", "Salir1"}) {
    QTest::addRow("%s, No", via) << QString::fromLatin1(via) << false;
    QTest::addRow("%s, Sí", via) << QString::fromLatin1(via) << true;
  }
}

void VentanaPrincipalTest::preguntaAlCerrar() {
  QFETCH(QString, via);
  QFETCH(bool, respuesta);
  Ventana v;
  v.Entrada(3); // the exit commands close only once the step-count box is left
  v.dialogos->respuesta = respuesta;
  if (via == QLatin1String("ButSalir")) {
    QTest::mouseClick(Controles(v).ButSalir, Qt::LeftButton);
  } else if (via == QLatin1String("Salir1")) {
    Controles(v).Salir1->trigger();
  } else {
    v->close();
  }
  // The whole list is compared, so a question asked twice fails as surely as one not asked.
  QCOMPARE(v.dialogos->preguntas, QStringList{QString::fromUtf8("¿Quieres salir del programa?")});
  QCOMPARE(v->isVisible(), !respuesta);
  if (via != QLatin1String("cierre de ventana")) {
    // One close from the start state and one from the exit command. The count is 2 for both
    // answers, so the table is closed even when the user chooses to stay.
    QCOMPARE(v.almacen->cerrar, 2);
  }
}

void VentanaPrincipalTest::acercaDe_data() {
  QTest::addColumn<QString>("via");
  QTest::newRow("menú") << "Acercade1";
  QTest::newRow("barra de herramientas") << "ToolButAyuda";
}

void VentanaPrincipalTest::acercaDe() {
  QFETCH(QString, via);
  Ventana v;
  QSize tamano;
  QStringList textos;
  bool cerrada = false;
  // Runs while the About box is open, which happens inside the trigger or click further down.
  // Size, texts and result are copied to locals because the dialog must not be used after that
  // call returns.
  v.dialogos->alMostrar = [&](QDialog& d) {
    tamano = d.size();
    for (auto* l : d.findChildren<QLabel*>()) {
      textos << l->text();
      QVERIFY2(d.rect().contains(l->geometry()), qPrintable(l->text())); // nothing clipped
    }
    auto* aceptar = d.findChild<QPushButton*>(QStringLiteral("ButAceptar"));
    // Inside the lambda a failed check leaves only the lambda: the test is marked as failed,
    // cerrada stays false and the function goes on.
    QVERIFY(aceptar != nullptr);
    QCOMPARE(aceptar->text(), QStringLiteral("&Aceptar"));
    aceptar->click();
    cerrada = d.result() == QDialog::Accepted;
  };
  if (via == QLatin1String("Acercade1")) {
    Controles(v).Acercade1->trigger();
  } else {
    QTest::mouseClick(Controles(v).ToolButAyuda, Qt::LeftButton);
  }
  QCOMPARE(v.dialogos->modales, QStringList{QStringLiteral("Velunor 2.0")});
  QCOMPARE(tamano, QSize(482, 315));
  QVERIFY(cerrada);
  for (const char* texto : {"Autor:", "Contacto:"}) {
    QVERIFY2(textos.contains(QString::fromLatin1(texto)), texto);
  }
  // No request to write to an address the box does not give.
  QVERIFY(textos.filter(QString::fromUtf8("esta dirección")).isEmpty());
  QVERIFY(textos.filter(QStringLiteral("Equipo Velunor")).size() >= 2);
}

// etapasActivo sets whether the step-count box is enabled, and enfoca whether it must have the
// focus after the click. Button1 and Button2 focus it even when it holds 4; Button3 does so with 1
// but not with 4. A disabled box is not focused.
void VentanaPrincipalTest::botonesPantalla_data() {
  QTest::addColumn<QString>("boton");
  QTest::addColumn<QString>("texto");
  QTest::addColumn<bool>("etapasActivo");
  QTest::addColumn<bool>("enfoca");
  QTest::newRow("800x600") << "Button1"
                           << "4" << true << true;
  QTest::newRow("1024x768") << "Button2"
                            << "4" << true << true;
  QTest::newRow("Predet. con 1") << "Button3"
                                 << "1" << true << true;
  QTest::newRow("Predet. con 4") << "Button3"
                                 << "4" << true << false;
  QTest::newRow("800x600, caja inactiva") << "Button1"
                                          << "1" << false << false;
  QTest::newRow("Predet., caja inactiva") << "Button3"
                                          << "1" << false << false;
}

void VentanaPrincipalTest::botonesPantalla() {
  QFETCH(QString, boton);
  QFETCH(QString, texto);
  QFETCH(bool, etapasActivo);
  QFETCH(bool, enfoca);
  Ventana v;
  Controles(v).EdEtapas->setText(texto);
  Controles(v).EdEtapas->setEnabled(etapasActivo);
  auto* b = v->findChild<QPushButton*>(boton);
  QTest::mouseClick(b, Qt::LeftButton);
  // Compared as a truth value: where enfoca is false the test only requires that the focus is not
  // on the box, not where it went.
  QCOMPARE(QApplication::focusWidget() == Controles(v).EdEtapas, enfoca);
  QVERIFY(b->isEnabled());
}

// The expected width is the screen width times 765 div 1024, held between 750 and 990. For 800 the
// product is 597, so 750 applies; for 1920 it is 1434, so 990 applies.
void VentanaPrincipalTest::anchoSegunPantalla_data() {
  QTest::addColumn<QSize>("pantalla");
  QTest::addColumn<int>("ancho");
  QTest::newRow("800 de ancho") << QSize(800, 600) << 750;
  QTest::newRow("1024 x 768") << QSize(1024, 768) << 765;
  QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 956; // 1280 * 765 div 1024
  QTest::newRow("1920 x 1080, límite") << QSize(1920, 1080) << 990;
}

void VentanaPrincipalTest::anchoSegunPantalla() {
  QFETCH(QSize, pantalla);
  QFETCH(int, ancho);
  Ventana v(QStringLiteral(VELUNOR_CARPETA_PROGRAMA), pantalla);
  QCOMPARE(v->width(), ancho);
  // The height is the same in every row; only the width follows the screen.
  QCOMPARE(v->height(), 595);
}

void VentanaPrincipalTest::portadaIlegible_data() {
  QTest::addColumn<bool>("existe");
  QTest::newRow("no existe") << false;
  QTest::newRow("no es un JPEG") << true;
}

// The temporary folder stands in as the program folder, either empty or with a text file under the
// cover's name. It is declared before the window, so it is removed only after the window is
// destroyed.
void VentanaPrincipalTest::portadaIlegible() {
  QFETCH(bool, existe);
  QTemporaryDir carpeta;
  const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("biochem_B2cRelie.jpg"));
  if (existe) {
    // The file object ends with this block, which closes it and writes its content out before the
    // window tries to read it.
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("esto no es una imagen");
  }
  Ventana v(carpeta.path());
  // Exactly one message; this check also keeps first() on the next line from being called on an
  // empty list.
  QCOMPARE(v.dialogos->errores.size(), 1);
  const QString mensaje = v.dialogos->errores.first();
  if (existe) {
    QVERIFY2(mensaje.contains(ruta) && mensaje.contains(QStringLiteral("JPEG")),
             qPrintable(mensaje));
  } else {
    QCOMPARE(mensaje, QStringLiteral("Cannot open file ") + ruta);
  }
  // The rest of the start state is skipped: no banner, table left open, no set-up.
  QVERIFY(Controles(v).LabTitulo.isNull());
  QCOMPARE(v.almacen->cerrar, 0);
  QCOMPARE(v.almacen->preparar, 0);
  // The window goes on working.
  v.Entrada(2);
  QCOMPARE(v->Sesion().ruta.NumEtapas, 2);
}

// With EdTiempoTag at 1 the kinetics dialog is created but not shown; with 0 it is shown once.
// Both cases must end with the concentrations button enabled and focused.
void VentanaPrincipalTest::cineticaSinDialogoConTiempoEnfocado() {
  for (int tag : {0, 1}) {
    Ventana v;
    int creados = 0;
    // The factory is replaced by one that counts, so that creating the dialog can be told apart
    // from showing it, which modales records.
    v->CrearDialogoCinetica = [&](const Ruta& modelo, bool aceptarDisponible) {
      ++creados;
      return std::make_unique<TFCinetica>(modelo, aceptarDisponible, *v.dialogos, v.form.get());
    };
    v.Entrada(2);
    v->EdTiempoTag = tag;
    QTest::mouseClick(Controles(v).TButCinetica, Qt::LeftButton);
    QCOMPARE(creados, 1);
    QCOMPARE(v.dialogos->modales.size(), tag == 1 ? 0 : 1);
    QVERIFY(Controles(v).TButConcentraciones->isEnabled());
    QCOMPARE(QApplication::focusWidget(), Controles(v).TButConcentraciones);
  }
}

// The first key typed into a box that got the focus from the program or the keyboard replaces
// its text: "3" and Enter at start give three steps. A click only places the caret.
void VentanaPrincipalTest::primeraTeclaReemplaza() {
  Ventana v;
  QVERIFY(v.lista);
  QLineEdit* etapas = Controles(v).EdEtapas;
  QCOMPARE(QApplication::focusWidget(), etapas);
  QVERIFY(etapas->hasSelectedText());
  // The start text "1" is selected, so the key replaces it; without the selection the box would
  // hold two digits.
  QTest::keyClick(etapas, Qt::Key_3);
  QCOMPARE(etapas->text(), QStringLiteral("3"));
  QTest::keyClick(etapas, Qt::Key_Return);
  QCOMPARE(v->Sesion().ruta.NumEtapas, 3);

  // The end-time box reached from the program and by Tab.
  QLineEdit* tiempo = Controles(v).EdTiempo;
  // The box is disabled at start, and a disabled widget cannot take the focus.
  tiempo->setEnabled(true);
  tiempo->setText(QStringLiteral("250"));
  tiempo->setFocus();
  // Replaces "250"; if the text were not selected, the new digits would be added to the old ones.
  QTest::keyClicks(tiempo, QStringLiteral("40"));
  QCOMPARE(tiempo->text(), QStringLiteral("40"));
  Controles(v).TButConcentraciones->setEnabled(true);
  Controles(v).TButConcentraciones->setFocus();
  QTest::keyClick(Controles(v).TButConcentraciones, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), tiempo);
  QCOMPARE(tiempo->selectedText(), QStringLiteral("40"));

  // A click places the caret where it falls.
  Controles(v).TButConcentraciones->setFocus();
  // Four pixels from the right edge lies beyond the short text "40", so the caret lands after the
  // last digit and typing 5 gives "405".
  QTest::mouseClick(tiempo, Qt::LeftButton, {}, QPoint(tiempo->width() - 4, tiempo->height() / 2));
  QCOMPARE(QApplication::focusWidget(), tiempo);
  QVERIFY(!tiempo->hasSelectedText());
  QTest::keyClick(tiempo, Qt::Key_5);
  QCOMPARE(tiempo->text(), QStringLiteral("405"));
}

// A time box that holds no number ends "&Empezar" with one message, whether the command comes
// from a click, from the menu or from its mnemonic, and nothing starts. Another program coming to
// the front does not count as leaving the box.
void VentanaPrincipalTest::tiempoMaloTerminaEmpezar_data() {
  QTest::addColumn<int>("via");
  QTest::newRow("clic") << 0;
  QTest::newRow("menu") << 1;
  QTest::newRow("Alt+E") << 2;
}

void VentanaPrincipalTest::tiempoMaloTerminaEmpezar() {
  QFETCH(int, via);
  Ventana v;
  QVERIFY(v.lista);
  v.Entrada(2);
  QLineEdit* tiempo = Controles(v).EdTiempo;
  // The box and both run commands are enabled by hand, which spares the test the kinetics and
  // concentrations steps.
  tiempo->setEnabled(true);
  Controles(v).ButEmpezar->setEnabled(true);
  Controles(v).Ejecutar1->setEnabled(true);
  tiempo->setFocus();
  // One key empties the box because taking the focus selected its text.
  QTest::keyClick(tiempo, Qt::Key_Backspace);
  QCOMPARE(tiempo->text(), QString());
  // Kept to show at the end that the rejected entry did not change the stored end time.
  const int tiempoFinal = v->Sesion().estado.TiempoFinal;

  // A second top-level window takes the activation away while the time box is empty. No message
  // may come, EdTiempoTag must stay 1, and the focus must be in the box again on return.
  QWidget otra;
  otra.show();
  otra.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&otra));
  QVERIFY(v.dialogos->errores.isEmpty());
  QCOMPARE(v->EdTiempoTag, 1);
  otra.hide();
  v->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(v.form.get()));
  QCOMPARE(QApplication::focusWidget(), tiempo);

  if (via == 0) {
    QTest::mouseClick(Controles(v).ButEmpezar, Qt::LeftButton);
  } else if (via == 1) {
    Controles(v).Ejecutar1->trigger();
  } else {
    QTest::keyClick(tiempo, Qt::Key_E, Qt::AltModifier);
  }
  QTest::qWait(200); // the mnemonic clicks after a short delay
  // One message and not two: leaving the box and the command itself must not both report the bad
  // entry.
  QCOMPARE(v.dialogos->errores.size(), 1);
  QVERIFY(Controles(v).ButEmpezar->isEnabled());
  QVERIFY(!Controles(v).BtDetener->isEnabled());
  QCOMPARE(v->Sesion().estado.TiempoFinal, tiempoFinal);
  // Waited for rather than compared at once, because the focus may return to the box only after
  // pending events are handled.
  QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == tiempo; }));
}

void VentanaPrincipalTest::ordenTabulacion() {
  Ventana v;
  // Everything enabled so that Tab visits every control of the chain.
  const QList<QWidget*> orden{
      Controles(v).EdEtapas, Controles(v).TButCinetica, Controles(v).TButConcentraciones,
      Controles(v).EdTiempo, Controles(v).ButEmpezar,   Controles(v).BtDetener,
      Controles(v).ButSalir, Controles(v).ScrollBarVel, Controles(v).ButPasoAPaso,
      Controles(v).ButPaso2, Controles(v).ButTerminar};
  for (QWidget* w : orden) {
    w->setEnabled(true);
  }
  Controles(v).EdEtapas->setFocus();
  // Starts at 1 because the first control got the focus directly. Each Tab is sent to the current
  // holder of the focus, so a wrong step stops the test at the first control out of order.
  for (qsizetype i = 1; i < orden.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), orden[i]);
  }
}

// Every button caption of the window fits inside its button: none is cut at its edges.
void VentanaPrincipalTest::rotulosCaben() {
  Ventana v;
  QVERIFY(v.lista);
  v.Entrada(3);
  QStringList cortados;
  // The search is recursive and takes in hidden buttons too, so captions that show only at other
  // moments are also measured.
  for (QPushButton* b : v->findChildren<QPushButton*>()) {
    if (b->width() == 0 || b->text().isEmpty()) {
      continue; // ButIniAlt: an accelerator only
    }
    QStyleOptionButton opcion;
    opcion.initFrom(b);
    opcion.text = b->text();
    // The style's own content area, without frame and margins, is the room the caption really has.
    const QRect interior = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, b);
    // The ampersand marks the mnemonic and is not drawn, so "&Aceptar" is measured as "Aceptar".
    const QString visible = QString(b->text()).remove(QLatin1Char('&'));
    const int ancho = b->fontMetrics().horizontalAdvance(visible);
    if (ancho > interior.width()) {
      cortados << QStringLiteral("%1 \"%2\": %3 > %4")
                      .arg(b->objectName(), visible)
                      .arg(ancho)
                      .arg(interior.width());
    }
  }
  // Checked after the loop, so one run lists every caption that is too wide, with its button, its
  // width and the room available.
  QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral("; "))));
}

// Supplies main, which creates the application object and runs the private slots. The moc include
// below is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(VentanaPrincipalTest)
#include "VentanaPrincipalTest.moc"
