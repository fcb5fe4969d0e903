// A student's first session, end to end, through the window's own keys and clicks, with one PNG
// per step: the start state; 3 steps typed with Enter; the kinetics dialog giving the three
// steps their laws (one with an inhibitor); the concentrations dialog with one metabolite fixed;
// time 500; a slow start, then full speed; pause; fluxes (and Alt+Q); the coefficients; on to
// the end; save; Terminar; open the file again and run it once more. Questions are answered
// Yes and every message box is rendered as the program would show it. Everything on disk stays
// in a temporary folder, except the PNGs.
//
//   QT_QPA_PLATFORM=offscreen velunor_recorrido <folder>
//
// It stops with a message (and exit status 1) at the first step that does not do what a student
// would expect; the notes it prints say where the focus was and what the caption read.

#include "apoyo/AccesoVentana.h"
#include "ui/AlmacenTablaModelos.h"
#include "ui/DialogosArchivo.h"
#include "ui/TFCinetica.h"
#include "ui/TFConcentraciones.h"
#include "ui/TForm1.h"
#include "ui/analisis/UnitCoefOK.h"
#include "ui/analisis/UnitFlujos.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/Idiomas.h"
#include "ui/corrida/ControlCorrida.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using namespace velunor;
using velunor::prueba::Controles;

namespace {

// Folder that receives the PNGs. main makes it absolute and creates it before Recorrido starts,
// and Foto builds each file name from it.
QDir salida;
// Shared by windows, dialogs and message boxes, so the pictures sort in the order they were taken.
// Foto increments it before use: the first is recorrido01_inicio.png.
int numero = 0;

void Nota(const QString& texto) {
  std::printf("  %s\n", qPrintable(texto));
}

// The failure travels as an exception to main, which prints the text and returns 1, so helpers and
// dialog steps need not pass a result back.
[[noreturn]] void Fallo(const QString& que) {
  throw std::runtime_error(que.toStdString());
}

void Exigir(bool condicion, const QString& que) {
  if (!condicion) {
    Fallo(que);
  }
}

// The wait runs the event loop so that layout and painting settle before the grab. A simulation in
// progress also keeps advancing during those 60 ms.
void Foto(QWidget& w, const char* nombre) {
  QTest::qWait(60);
  const QString archivo = salida.filePath(QStringLiteral("recorrido%1_%2.png")
                                              .arg(++numero, 2, 10, QLatin1Char('0'))
                                              .arg(QLatin1String(nombre)));
  if (!w.grab().save(archivo)) {
    Fallo(QStringLiteral("no se puede escribir ") + archivo);
  }
  std::printf("%s\n", qPrintable(archivo));
}

// Serves the printed notes, while the checks ask the widgets directly. It gives "nadie" when no
// widget of the program has the focus.
QString Foco() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName() + QStringLiteral(" (") + QLatin1String(w->metaObject()->className()) +
                 QLatin1Char(')')
           : QStringLiteral("nadie");
}

// The program's questions and messages, rendered as message boxes and answered: Yes to every
// question. Modal dialogs are shown and handed to the step that opened them.
struct DialogosGuion : Dialogos {
  // One-shot step for the next modal dialog. A step sets it before pressing the key or button, and
  // MostrarModal empties it, so a null value afterwards shows that a dialog did open.
  std::function<void(QDialog&)> alMostrar;
  // The texts are kept in order of arrival: EsperarFin polls informes, errores must be empty at
  // the end of the tour, and preguntas is printed as its last note.
  QStringList preguntas, informes, errores;

  // The box is shown and hidden rather than executed, so nobody has to press a button and the
  // calling code goes on as soon as the picture is saved. The buttons are there for the picture.
  void Caja(QWidget* padre, QMessageBox::Icon icono, const QString& texto, const char* nombre,
            QMessageBox::StandardButtons botones) {
    QMessageBox caja(icono, QString(), texto, botones, padre);
    PrepararCaja(caja);
    caja.show();
    Foto(caja, nombre);
    caja.hide();
    // Offscreen, no window manager hands the activation back when the box closes.
    if (padre != nullptr) {
      // The parent may be a control inside a window, hence window(). A failed activation is
      // tolerated here; Reactivar makes the strict check after the dialogs of the tour.
      padre->window()->activateWindow();
      (void)QTest::qWaitForWindowActive(padre->window());
    }
  }
  bool Preguntar(QWidget* padre, const QString& texto) override {
    preguntas << texto;
    Caja(padre, QMessageBox::Question, texto, "pregunta", QMessageBox::Yes | QMessageBox::No);
    return true;
  }
  void Informar(QWidget* padre, const QString& texto) override {
    informes << texto;
    Caja(padre, QMessageBox::Information, texto, "aviso", QMessageBox::Ok);
  }
  // An error does not stop the tour at once: it is printed and pictured, the steps go on, and the
  // final check on errores makes the run fail.
  void MostrarError(QWidget* padre, const QString& texto) override {
    errores << texto;
    std::fprintf(stderr, "error mostrado: %s\n", qPrintable(texto));
    Caja(padre, QMessageBox::Critical, texto, "error", QMessageBox::Ok);
  }
  // Replaces exec(): the step runs right here, between show() and the return, and must close the
  // dialog through its own buttons so that result() holds the student's choice.
  int MostrarModal(QDialog& d) override {
    d.show();
    d.activateWindow();
    // Keys go to the application's focus widget, which belongs to the active window. Starting the
    // step earlier could type into the main window.
    Exigir(QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; }),
           d.windowTitle() + QStringLiteral(": no se activa"));
    if (alMostrar) {
      // The step is taken out before it runs, so a second dialog opened from inside it would not
      // repeat it. The explicit nullptr is needed because a moved-from std::function has no
      // guaranteed state.
      auto accion = std::move(alMostrar);
      alMostrar = nullptr;
      accion(d);
    }
    return d.result();
  }
};

struct ArchivoElegido : DialogosArchivo {
  // The same path answers both saving and opening, so step 13 reads back the file written in step
  // 11.
  QString ruta;
  QString NombreGuardar(QWidget*, const QString&) override { return ruta; }
  QString NombreAbrir(QWidget*) override { return ruta; }
};

void Intro() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Erases and types by keys instead of setText, so the field's own key handling and validation take
// part. The length is read once, before deleting: "10" gets two Backspaces. End comes first, so
// they all find text to their left.
void Teclear(QLineEdit* campo, const QString& texto) {
  QTest::keyClick(campo, Qt::Key_End);
  for (qsizetype i = campo->text().size(); i > 0; --i) {
    QTest::keyClick(campo, Qt::Key_Backspace);
  }
  QTest::keyClicks(campo, texto);
}

// An accelerator pressed where the focus is.
void Alt(QWidget& ventana, Qt::Key tecla) {
  // With no focus widget the keys go to the window itself, where its shortcuts can still be found.
  QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : &ventana;
  QTest::keySequence(destino, QKeySequence(Qt::ALT | tecla));
  // An accelerator presses its button with a short animation.
  QTest::qWait(300);
}

void Reactivar(TForm1& f) {
  // Offscreen, no window manager hands the activation back after a dialog.
  f.activateWindow();
  Exigir(QTest::qWaitForWindowActive(&f), QStringLiteral("la ventana no vuelve a activarse"));
}

// In the kinetics dialog, with a step's law chosen in the law list (which holds the focus):
// Enter into the group, then every field in turn gets the next value (an effector list its
// letter), Enter after each, until the group is left.
void LlenarGrupo(TFCinetica& d, const QStringList& valores, const QString& efector = {}) {
  Intro();
  // Next value to type. It advances just for writable line edits: a read-only field or an effector
  // list gets its Enter without using up a value, and a field beyond the last value keeps its
  // content.
  qsizetype k = 0;
  // Guards against an Enter that never leaves the group. The exit is tested at the top of each
  // lap, so a group may hold the focus for at most 11 Enters; after a twelfth the tour fails.
  for (int vueltas = 0; vueltas < 12; ++vueltas) {
    QWidget* w = QApplication::focusWidget();
    // Focus on either list or on the accept button means that the group has been left.
    if (w == d.ListBox1 || w == d.ListBox2 || w == d.Button2 || w == nullptr) {
      return;
    }
    if (auto* campo = qobject_cast<QLineEdit*>(w)) {
      if (!campo->isReadOnly() && k < valores.size()) {
        Teclear(campo, valores[k++]);
      }
    } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
      const int fila = lista->findText(efector);
      Exigir(fila >= 0,
             QStringLiteral("el efector ") + efector + QStringLiteral(" no está en la lista"));
      // Only Down is pressed, so the wanted entry has to be at or below the current one.
      while (lista->currentIndex() < fila) {
        QTest::keyClick(lista, Qt::Key_Down);
      }
    }
    Intro();
    // Setting the variable is enough, even to an empty value; it traces the focus after each
    // Enter.
    if (qEnvironmentVariableIsSet("RECORRIDO_TRAZA")) {
      Nota(QStringLiteral("tras Intro: ") + Foco() + QStringLiteral(" activa ") +
           (QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QString()));
    }
  }
  Fallo(QStringLiteral("el grupo de la ley no se deja con Intro"));
}

// Moves by arrow keys, one row at a time, so the list reacts as it does to a student. At most one
// of the two loops does any work, depending on whether the law lies below or above the current
// row.
void ElegirLey(TFCinetica& d, const QString& ley) {
  const auto items = d.ListBox2->findItems(ley, Qt::MatchExactly);
  Exigir(items.size() == 1,
         QStringLiteral("la ley ") + ley + QStringLiteral(" no está en la lista"));
  const int fila = d.ListBox2->row(items.front());
  while (d.ListBox2->currentRow() < fila) {
    QTest::keyClick(d.ListBox2, Qt::Key_Down);
  }
  while (d.ListBox2->currentRow() > fila) {
    QTest::keyClick(d.ListBox2, Qt::Key_Up);
  }
}

// Waiting runs the event loop, which lets the simulation's messages arrive. The text stays in
// informes, so the list must be cleared before waiting for another run.
bool EsperarFin(DialogosGuion& dialogos, int ms = 60000) {
  return QTest::qWaitFor(
      [&] { return dialogos.informes.contains(QString::fromUtf8("Fin de la simulación")); }, ms);
}

void Recorrido(const QString& modelo) {
  // The tour keeps its own pointers to the objects handed to the window: through them it sets the
  // next dialog step and reads the messages the window produced.
  auto dialogos = std::make_shared<DialogosGuion>();
  auto archivos = std::make_shared<ArchivoElegido>();
  archivos->ruta = modelo;
  OpcionesVentana opciones;
  opciones.CarpetaPrograma = QStringLiteral(VELUNOR_CARPETA_PROGRAMA);
  opciones.dialogos = dialogos;
  opciones.almacen = std::make_shared<AlmacenTablaModelos>();
  opciones.archivos = archivos;
  // A fixed size keeps the layout independent of the screen the platform plugin reports.
  opciones.TamanoPantalla = [] { return QSize(1280, 1024); };
  TForm1 f(opciones);
  f.show();
  Exigir(QTest::qWaitFor([&f] { return f.Activada(); }), QStringLiteral("la ventana no arranca"));
  Exigir(QTest::qWaitForWindowActive(&f), QStringLiteral("la ventana no se activa"));

  std::printf("1. Estado inicial\n");
  Nota(QStringLiteral("foco: ") + Foco());
  Exigir(Controles(f).EdEtapas->hasFocus(), QStringLiteral("el número de etapas no tiene el foco"));
  Foto(f, "inicio");

  std::printf("2. 3 + Intro\n");
  // One Backspace is enough for a one-digit default. If a digit stayed, say 1, the field would
  // read 13 and the check below would stop the tour.
  QTest::keyClick(Controles(f).EdEtapas, Qt::Key_Backspace);
  QTest::keyClicks(Controles(f).EdEtapas, QStringLiteral("3"));
  QTest::keyClick(Controles(f).EdEtapas, Qt::Key_Return);
  Exigir(f.Sesion().ruta.NumEtapas == 3, QStringLiteral("la ruta no tiene 3 etapas"));
  Nota(QStringLiteral("foco: ") + Foco());
  Foto(f, "etapas3");

  std::printf("3. C&inética\n");
  dialogos->alMostrar = [&](QDialog& dlg) {
    auto& d = static_cast<TFCinetica&>(dlg);
    Exigir(d.ListBox1->hasFocus(), QStringLiteral("la lista de etapas no tiene el foco"));
    Foto(d, "cinetica_abierta");
    // A=B: reversible Michaelis-Menten.
    Intro();
    // No ElegirLey for this step: the law already current in the list is accepted.
    LlenarGrupo(
        d, {QStringLiteral("10"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("5")});
    // B=C: competitive inhibition by D.
    ElegirLey(d, QString::fromUtf8("Inhibición comp. (Reversible)"));
    Foto(d, "cinetica_inhibicion");
    // Five numbers go to the writable fields, and the letter goes to the effector list wherever
    // Enter reaches it. Decimals use the comma.
    LlenarGrupo(d,
                {QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("1,5"),
                 QStringLiteral("2,5"), QStringLiteral("0,75")},
                QStringLiteral("D"));
    // C=D: irreversible Michaelis-Menten.
    if (QApplication::focusWidget() == d.ListBox1) {
      // Leaving a group may put the focus on the list of steps or directly on the laws.
      // LlenarGrupo begins with an Enter on the focused widget, so the law list must have it by
      // then.
      Intro();
    }
    ElegirLey(d, QStringLiteral("Michaelis-Menten (Irreversible)"));
    LlenarGrupo(d, {QStringLiteral("8"), QStringLiteral("1")});
    Nota(QStringLiteral("foco: ") + Foco() + QStringLiteral(" / en el diálogo: ") +
         (d.focusWidget() ? d.focusWidget()->objectName() : QStringLiteral("nadie")) +
         QStringLiteral(" / activa: ") +
         (QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QString()));
    Foto(d, "cinetica_lista");
    Nota(QStringLiteral("foco: ") + Foco());
    // A click on a disabled button does nothing, and the cause would then surface only in a later,
    // less telling check.
    Exigir(d.Button2->isEnabled(), QStringLiteral("\"&Aceptar\" no se habilita"));
    QTest::mouseClick(d.Button2, Qt::LeftButton);
  };
  Alt(f, Qt::Key_I);
  // Alt waits long enough for the button to fire, and the whole dialog step runs inside that wait,
  // so it is already over here.
  Exigir(dialogos->alMostrar == nullptr, QStringLiteral("Alt+I no abre la cinética"));
  Reactivar(f);
  for (int i = 0; i < 3; ++i) {
    Nota(QString::fromStdString(f.Sesion().ruta.Cinetica[std::size_t(i)].Etapa + ": " +
                                f.Sesion().ruta.Cinetica[std::size_t(i)].Ecua));
  }
  Exigir(f.Sesion().ruta.Cinetica[1].Ria == "D", QStringLiteral("B=C no tiene el inhibidor D"));
  Nota(QStringLiteral("foco: ") + Foco());
  Foto(f, "cinetica_aceptada");

  std::printf("4. C&oncentraciones\n");
  dialogos->alMostrar = [&](QDialog& dlg) {
    auto& c = static_cast<TFConcentraciones&>(dlg);
    Foto(c, "concentraciones_abierta");
    // Initial values of A, B, C and D, in the order of Inicial: three steps join four metabolites.
    const QStringList valores{QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("0,5"),
                              QStringLiteral("2,5")};
    for (qsizetype i = 0; i < valores.size(); ++i) {
      QLineEdit* caja = c.Inicial.at(std::size_t(i));
      caja->setFocus();
      // With the old text selected, the first typed character replaces it.
      caja->selectAll();
      QTest::keyClicks(caja, valores[i]);
    }
    // On the little square itself, where a student clicks.
    QTest::mouseClick(c.Fija[0], Qt::LeftButton, {}, QPoint(7, c.Fija[0]->height() / 2));
    Exigir(c.Fija[0]->isChecked(), QStringLiteral("la casilla de A no se marca"));
    Foto(c, "concentraciones_llenas");
    QTest::mouseClick(c.ButConcSalir, Qt::LeftButton);
  };
  Alt(f, Qt::Key_O);
  Exigir(dialogos->alMostrar == nullptr, QStringLiteral("Alt+O no abre las concentraciones"));
  Reactivar(f);
  // The same records serve steps and metabolites: index 0 is A, the fixed one, and index 3 is D.
  // Comparing with == is sound because 2.5 is exact in binary.
  Exigir(f.Sesion().ruta.Cinetica[0].ConcCte && f.Sesion().ruta.Cinetica[3].ConcReactIni == 2.5,
         QStringLiteral("las concentraciones no quedan"));
  Nota(QStringLiteral("foco: ") + Foco());
  Foto(f, "concentraciones_aceptadas");

  std::printf("5. Tiempo 500 + Intro\n");
  Exigir(Controles(f).EdTiempo->hasFocus(), QStringLiteral("la caja del tiempo no tiene el foco"));
  QTest::keyClick(Controles(f).EdTiempo, Qt::Key_End);
  QTest::keyClick(Controles(f).EdTiempo, Qt::Key_Backspace);
  QTest::keyClicks(Controles(f).EdTiempo, QStringLiteral("500"));
  QTest::keyClick(Controles(f).EdTiempo, Qt::Key_Return);
  Nota(QStringLiteral("foco: ") + Foco() + QStringLiteral("; fin: ") +
       Controles(f).LabTiempoF->text());
  Foto(f, "tiempo500");

  std::printf("6. &Empezar, despacio\n");
  // Slowed before starting, so that the run is still going when it is pictured and paused. Step 10
  // lifts the limit.
  Controles(f).ScrollBarVel->setValue(-60);
  QTest::mouseClick(Controles(f).ButEmpezar, Qt::LeftButton);
  // A label that is not a number reads as 0, so the wait simply continues until a real count of at
  // least 5 appears.
  Exigir(QTest::qWaitFor([&f] { return Controles(f).Label2->text().toInt() >= 5; }, 20000),
         QStringLiteral("la corrida no avanza"));
  Nota(QStringLiteral("iteración ") + Controles(f).Label2->text() + QStringLiteral("; foco: ") +
       Foco());
  Foto(f, "marcha_lenta");

  std::printf("7. &Detener\n");
  // The same button pauses here and resumes in step 10; the fluxes and coefficients are opened in
  // between, on the paused run.
  QTest::mouseClick(Controles(f).BtDetener, Qt::LeftButton);
  Nota(QStringLiteral("iteración ") + Controles(f).Label2->text() + QStringLiteral("; foco: ") +
       Foco());
  Foto(f, "pausa");

  std::printf("8. &Flujos y Alt+Q\n");
  dialogos->alMostrar = [&](QDialog& dlg) {
    auto& flujos = static_cast<TFFlujos&>(dlg);
    Foto(flujos, "flujos");
    Alt(flujos, Qt::Key_Q);
    Foto(flujos, "flujos_q");
    QTest::mouseClick(flujos.ButFlujosSalir, Qt::LeftButton);
  };
  Alt(f, Qt::Key_F);
  Exigir(dialogos->alMostrar == nullptr, QStringLiteral("Alt+F no abre los flujos"));
  Reactivar(f);

  std::printf("9. Coef.Elas.yCtrl.\n");
  dialogos->alMostrar = [&](QDialog& dlg) {
    auto& coef = static_cast<TFCoefOK&>(dlg);
    // The window is shown before its results are ready, so the picture waits for them.
    Exigir(QTest::qWaitFor([&coef] { return coef.Activada(); }),
           QStringLiteral("los coeficientes no se calculan"));
    Foto(coef, "coeficientes");
    QScrollBar* barra = coef.Desplazamiento->verticalScrollBar();
    // The second picture is taken only when the contents do not fit, so the numbers of the later
    // PNGs can shift by one.
    if (barra->maximum() > 0) {
      barra->setValue(barra->maximum());
      Foto(coef, "coeficientes_fin");
    }
    QTest::mouseClick(coef.Button1, Qt::LeftButton);
  };
  QTest::mouseClick(Controles(f).ButCoef, Qt::LeftButton);
  Exigir(dialogos->alMostrar == nullptr, QStringLiteral("el botón no abre los coeficientes"));
  Reactivar(f);
  Nota(QStringLiteral("foco: ") + Foco());
  Foto(f, "tras_analisis");

  std::printf("10. &Continuar, a toda velocidad, hasta el final\n");
  QTest::mouseClick(Controles(f).BtDetener, Qt::LeftButton);
  Controles(f).ScrollBarVel->setFocus();
  // End takes the scroll bar to its maximum, the fastest setting, while the run is already going
  // again.
  QTest::keyClick(Controles(f).ScrollBarVel, Qt::Key_End);
  Nota(QStringLiteral("velocidad: ") + QString::number(Controles(f).ScrollBarVel->value()));
  Exigir(EsperarFin(*dialogos), QStringLiteral("la corrida no acaba"));
  QTest::qWait(100);
  Nota(QStringLiteral("iteración ") + Controles(f).Label2->text() + QStringLiteral("; foco: ") +
       Foco());
  Foto(f, "fin");

  std::printf("11. Guardar &como...\n");
  QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : &f,
                     QKeySequence(Qt::CTRL | Qt::Key_G));
  // The temporary folder starts empty, so the file can only come from this save.
  Exigir(QFile::exists(modelo), QStringLiteral("no se guarda el modelo"));
  Nota(QStringLiteral("título: ") + f.windowTitle());
  Foto(f, "guardado");

  std::printf("12. &Terminar\n");
  QTest::mouseClick(Controles(f).ButTerminar, Qt::LeftButton);
  Nota(QStringLiteral("foco: ") + Foco() + QStringLiteral(" (en la ventana: ") +
       (f.focusWidget() ? f.focusWidget()->objectName() : QStringLiteral("nadie")) +
       QStringLiteral("); título: ") + f.windowTitle());
  Foto(f, "terminado");

  std::printf("13. &Abrir\n");
  QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : &f,
                     QKeySequence(Qt::CTRL | Qt::Key_A));
  Exigir(f.Sesion().ModeloCargado, QStringLiteral("no se abre el modelo"));
  Nota(QStringLiteral("foco: ") + Foco() + QStringLiteral("; título: ") + f.windowTitle() +
       QStringLiteral("; tiempo: ") + Controles(f).EdTiempo->text());
  Foto(f, "abierto");

  std::printf("14. Otra corrida del modelo abierto\n");
  Controles(f).EdTiempo->setFocus();
  Exigir(QTest::qWaitFor([&f] { return Controles(f).EdTiempo->hasFocus(); }),
         QStringLiteral("la caja del tiempo no toma el foco"));
  // The reopened model may bring a time of any length, so the whole text is selected and deleted,
  // unlike the single Backspace of step 5.
  Controles(f).EdTiempo->selectAll();
  QTest::keyClick(Controles(f).EdTiempo, Qt::Key_Backspace);
  QTest::keyClicks(Controles(f).EdTiempo, QStringLiteral("500"));
  QTest::keyClick(Controles(f).EdTiempo, Qt::Key_Return);
  // Must come before Alt+E. The first run's final message would otherwise end the wait at once,
  // and clearing after the key could lose the message of a run that finishes during Alt's own 300
  // ms wait.
  dialogos->informes.clear();
  Alt(f, Qt::Key_E);
  Exigir(EsperarFin(*dialogos), QStringLiteral("la segunda corrida no acaba"));
  QTest::qWait(100);
  Nota(QStringLiteral("iteración ") + Controles(f).Label2->text() + QStringLiteral("; foco: ") +
       Foco());
  Foto(f, "fin_abierto");

  Exigir(dialogos->errores.isEmpty(), QStringLiteral("hubo mensajes de error"));
  Nota(QStringLiteral("preguntas: ") + dialogos->preguntas.join(QStringLiteral(" | ")));
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // QApplication has already removed Qt's own options from argc, so "-platform offscreen" may be
  // given along with the folder. Wrong usage returns 2, a failed tour 1.
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <carpeta>\n", argv[0]);
    return 2;
  }
  salida = QDir(QString::fromLocal8Bit(argv[1]));
  // Creates the folder itself with any missing parents, and also succeeds when it already exists.
  if (!salida.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "No se puede crear %s\n", argv[1]);
    return 1;
  }
  salida.setPath(salida.absolutePath());
  // The working table, the model file and any settings live in a folder of our own.
  QTemporaryDir raiz;
  if (!raiz.isValid()) {
    return 1;
  }
  // Set before the language is installed and the window is built, so that paths they derive from
  // these variables fall inside the temporary folder, which is deleted when main ends.
  qputenv("HOME", QFile::encodeName(raiz.path()));
  qputenv("XDG_DATA_HOME", QFile::encodeName(raiz.filePath(QStringLiteral("datos"))));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(raiz.filePath(QStringLiteral("config"))));
  SustituirFuentes();
  // VELUNOR_IDIOMA=en walks the English interface.
  InstalarIdioma(IdiomaDeCodigo(qEnvironmentVariable("VELUNOR_IDIOMA")).value_or(Idioma::Espanol));
  // Catches what Fallo throws and also the out_of_range of at() in the concentrations step.
  // Unwinding destroys the main window before the temporary folder goes.
  try {
    Recorrido(raiz.filePath(QStringLiteral("mi-ruta.lin")));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "El recorrido se detiene: %s\n", e.what());
    return 1;
  }
  return 0;
}
