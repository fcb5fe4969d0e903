// The live run through the main window's own commands: start, pause, step, restart, end, the
// time entry, the speed bar and Alt+B, with the real worker thread, and what the display shows.
// The model is read only while the worker is held or finished, as the window itself does.

#include "Apoyo.h"

#include "common/Formatos.h"
#include "simulation/EnlaceCorrida.h"
#include "simulation/EscalasBarras.h"
#include "ui/TFCinetica.h"
#include "ui/TFConcentraciones.h"
#include "ui/comun/TShape.h"
#include "ui/corrida/ControlCorrida.h"
#include "ui/corrida/PantallaCorrida.h"
#include "ui/corrida/UnitHiloResultados.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cstring>

using namespace velunor;
using namespace velunor::prueba;

namespace {

constexpr int Espera = 30000; // generous: the thread sanitizer slows everything down

// Shows a dialog the window opened and waits until it holds the activation, when it builds its
// rows.
bool Activar(QDialog& d) {
  d.show();
  d.activateWindow();
  return QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; });
}

// Offscreen, no window manager hands the activation back to the window after a dialog.
bool Reactivar(Ventana& v) {
  v->activateWindow();
  return QTest::qWaitForWindowActive(v.form.get());
}

// A window with an n-step pathway whose steps all follow `ley`, initial concentrations `ini`
// (fixed where `fijas` says), after the concentrations dialog has been through, and the time
// entry typed and confirmed with Enter.
struct Corrida {
  Ventana v;
  bool lista = false;

  Corrida(Ley ley, const std::vector<double>& ini, const QString& tiempo,
          const std::vector<bool>& fijas = {}) {
    const int n = static_cast<int>(ini.size()) - 1;
    v.Entrada(n);
    // The dialog's first opening starts every concentration at 1; the model is set after it.
    Concentraciones();
    for (int i = 0; i <= n; ++i) {
      TipoCine& c = r(i);
      if (i < n) {
        c.Ecua = std::string(NombreLey(ley));
        c.Etapa = EtiquetaEtapa(i);
      }
      c.ConcReactIni = c.ConcReact = ini[std::size_t(i)];
      c.ConcCte = i < int(fijas.size()) && fijas[std::size_t(i)];
    }
    v->Sesion().estado.CineticaCambiada = true;
    v->BarrasConc();
    // The prepared model counts as saved: the program's own questions, not the save question.
    v->Sesion().Pila().setClean();
    lista = v.lista && Tiempo(tiempo);
  }
  TForm1* operator->() const { return v.form.get(); }
  TipoCine& r(int i) { return v->Sesion().ruta.Cinetica.at(std::size_t(i)); }
  ControlCorrida& c() { return v->Corrida(); }

  void Concentraciones() {
    v.dialogos->alMostrar = [](QDialog& d) {
      if (Activar(d)) {
        static_cast<TFConcentraciones&>(d).ButConcSalirClick();
      }
    };
    Controles(v).TButConcentraciones->setEnabled(true);
    QTest::mouseClick(Controles(v).TButConcentraciones, Qt::LeftButton);
    v.dialogos->alMostrar = nullptr;
    Reactivar(v);
  }
  // Types into the time box, which holds the focus, and confirms with Enter.
  bool Tiempo(const QString& texto) {
    Controles(v).EdTiempo->setFocus();
    if (!QTest::qWaitFor([&] { return Controles(v).EdTiempo->hasFocus(); })) {
      return false;
    }
    Controles(v).EdTiempo->selectAll();
    QTest::keyClick(Controles(v).EdTiempo, Qt::Key_Backspace);
    QTest::keyClicks(Controles(v).EdTiempo, texto);
    QTest::keyClick(Controles(v).EdTiempo, Qt::Key_Return);
    return true;
  }
  void Empezar() { QTest::mouseClick(Controles(v).ButEmpezar, Qt::LeftButton); }
  bool EsperarFin() {
    return QTest::qWaitFor(
        [&] { return v.dialogos->informes.contains(QString::fromUtf8("Fin de la simulación")); },
        Espera);
  }
  int Iteracion() const { return Controles(v).Label2->text().toInt(); }
  bool EsperarIteracion(int k) {
    return QTest::qWaitFor([&] { return Iteracion() >= k; }, Espera);
  }
};

void AltB(Ventana& v) {
  QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : v.form.get();
  QTest::keySequence(destino, QKeySequence(Qt::ALT | Qt::Key_B));
}

// The run's workers alive in the process, by the name their thread carries (the toolkit names a
// thread after its object); the toolkit's own helper threads come and go by themselves.
int HilosDeCorrida() {
  const QDir tareas(QStringLiteral("/proc/self/task"));
  int n = 0;
  for (const QString& t : tareas.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile nombre(tareas.filePath(t + QStringLiteral("/comm")));
    if (nombre.open(QIODevice::ReadOnly) && nombre.readAll().trimmed() == "TResultados")
      ++n;
  }
  return n;
}

// Controls that the state table of the run gives, in one line per state.
struct Estado {
  bool empezar, detener, pasoAPaso, paso, terminar, flujos, coef, cinetica, salir, tiempo;
  QString rotuloDetener;
};

void ComprobarEstado(TForm1* f, const Estado& e) {
  QCOMPARE(Controles(f).ButEmpezar->isEnabled(), e.empezar);
  QCOMPARE(Controles(f).Ejecutar1->isEnabled(), e.empezar);
  QCOMPARE(Controles(f).BtDetener->isEnabled(), e.detener);
  QCOMPARE(Controles(f).BtDetener->text(), e.rotuloDetener);
  QCOMPARE(Controles(f).ButPasoAPaso->isEnabled(), e.pasoAPaso);
  QCOMPARE(Controles(f).ButPaso2->isEnabled(), e.paso);
  QCOMPARE(f->Sesion().estado.ModoPasoAPaso.load(), e.paso);
  QCOMPARE(Controles(f).ButTerminar->isEnabled(), e.terminar);
  QCOMPARE(Controles(f).Fin1->isEnabled(), e.terminar);
  QCOMPARE(Controles(f).ButFlujos->isEnabled(), e.flujos);
  QCOMPARE(Controles(f).ButCoef->isEnabled(), e.coef);
  QCOMPARE(Controles(f).TButCinetica->isEnabled(), e.cinetica);
  QCOMPARE(Controles(f).TButConcentraciones->isEnabled(), e.cinetica);
  QCOMPARE(Controles(f).ButSalir->isEnabled(), e.salir);
  QCOMPARE(Controles(f).Salir1->isEnabled(), e.salir);
  QCOMPARE(Controles(f).EdTiempo->isEnabled(), e.tiempo);
  QCOMPARE(Controles(f).LabTiempo->isEnabled(), e.tiempo);
  QVERIFY(Controles(f).ScrollBarVel->isEnabled());
  // Another model can be opened whenever no run is going.
  const bool corre = !e.flujos && !e.cinetica;
  QCOMPARE(Controles(f).Abrir1->isEnabled(), !corre);
  QCOMPARE(Controles(f).ToolButAbrir->isEnabled(), !corre);
}

// Everything the run display shows is the model as it stands: the iteration label is the last
// iteration done, the rate labels show the per-step rates the fluxes window shows, the numbers
// above the bars the current concentrations, and the bars the heights the scale rules give them.
// Read only while the worker is held or gone. One step: its bars are drawn with the rate scale
// as it stands after the refresh (steps before the last may keep an older one).
void ComprobarPantallaIgualAlModelo(TForm1* f, ControlCorrida& c) {
  QCOMPARE(f->Sesion().ruta.NumEtapas, 1);
  QCOMPARE(Controles(f).Label2->text(), QString::number(f->Sesion().estado.PasoActual));
  auto texto = [](double x) { return QString::fromStdString(FormatoNumero(x, 6, 3)); };
  const Evaluacion& ev = f->Sesion().evaluacion;
  QCOMPARE(Controles(f).EtiqVde[0]->text(), texto(ev.VdeEtapa[0]));
  QCOMPARE(Controles(f).EtiqViz[0]->text(), texto(ev.VizEtapa[0]));
  QCOMPARE(Controles(f).EtiqFlujo[0]->text(), texto(ev.FlujoEtapa[0]));
  // Applying the rules once more to the same values leaves the scales as they are, so this gives
  // the heights of the refresh that was painted.
  EscalaVelocidades flu = c.EscalaFlu;
  const AlturasEtapa a = BarrasFlu(flu, 0, 1, ev.VdeEtapa[0], ev.VizEtapa[0], ev.FlujoEtapa[0]);
  QCOMPARE(flu.EscalaFlu, c.EscalaFlu.EscalaFlu);
  QCOMPARE(Controles(f).ShapeBarraVde[0]->height(), a.vde);
  QCOMPARE(Controles(f).ShapeBarraViz[0]->height(), a.viz);
  QCOMPARE(Controles(f).ShapeBarraFlu[0]->height(), a.flujo);
  const double conc[] = {f->Sesion().ruta.Cinetica[0].ConcReact,
                         f->Sesion().ruta.Cinetica[1].ConcReact};
  double escala = Controles(f).EscalaConc, maximo = Controles(f).MaxConc;
  int alturas[2];
  EscalarConc(conc, 1, escala, maximo, alturas);
  QCOMPARE(escala, Controles(f).EscalaConc);
  for (int i = 0; i <= 1; ++i) {
    QCOMPARE(Controles(f).EtiqConc[std::size_t(i)]->text(),
             QString::fromStdString(FormatoCifras(conc[i], 3)));
    QCOMPARE(Controles(f).ShapeBarraConc[std::size_t(i)]->height(), alturas[i]);
  }
}

const QString Detener = QStringLiteral("&Detener");
const QString Continuar = QStringLiteral("&Continuar");
const Estado EnMarcha{false, true, true, false, false, false, false, false, false, false, Detener};
const Estado EnPausa{true, true, false, false, true, true, true, true, true, false, Continuar};
const Estado PasoAPaso{false, false, true, true, false, false, false, false, false, false, Detener};
const Estado Acabada{true, false, false, false, true, true, true, true, true, true, Detener};

} // namespace

class CorridaTest : public QObject {
  Q_OBJECT

private slots:
  void sesionCompleta();
  void pausaCambioYContinuacion();
  void pasoAPaso();
  void concentracionesEnPausa();
  void reinicio_data();
  void reinicio();
  void terminar_data();
  void terminar();
  void altBDuranteLaCorrida();
  void altBPendienteSeDescarta_data();
  void altBPendienteSeDescarta();
  void refrescos_data();
  void refrescos();
  void barrasDeVelocidad_data();
  void barrasDeVelocidad();
  void barrasDeConcentracion();
  void falloNumericoPausa();
  void refrescoFinal_data();
  void refrescoFinal();
  void entradaDeTiempo_data();
  void entradaDeTiempo();
  void modeloRechazado();
  void cienAbandonosSinHilos();
};

// The whole session through the window's commands: step count, kinetics dialog, concentrations
// dialog, time 5, Empezar; iterations 0 to 5 are six Euler updates, compared with the engine run
// on its own over the same model.
void CorridaTest::sesionCompleta() {
  Ventana v;
  QVERIFY(v.lista);
  v.Entrada(3);
  bool activos = true;
  v.dialogos->alMostrar = [&](QDialog& d) {
    activos = activos && Activar(d);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
  };
  QTest::mouseClick(Controles(v).TButCinetica,
                    Qt::LeftButton); // every step Michaelis-Menten reversible
  const QStringList iniciales{QStringLiteral("10"), QStringLiteral("5,5"), QStringLiteral("2"),
                              QStringLiteral("0,5")};
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& c = static_cast<TFConcentraciones&>(d);
    activos = activos && Activar(d) && c.Inicial.size() == 4;
    if (!activos) {
      return;
    }
    for (int i = 0; i < 4; ++i) {
      c.Inicial[std::size_t(i)]->setText(iniciales[i]);
    }
    c.ButConcSalirClick();
  };
  QTest::mouseClick(Controles(v).TButConcentraciones, Qt::LeftButton);
  QVERIFY(activos);
  QVERIFY(Reactivar(v));
  QCOMPARE(v->Sesion().ruta.Cinetica[1].ConcReactIni, 5.5);
  QCOMPARE(v->focusWidget(), Controles(v).EdTiempo);
  QTest::keyClicks(Controles(v).EdTiempo, QStringLiteral("\b5"));
  QTest::keyClick(Controles(v).EdTiempo, Qt::Key_Return);
  QCOMPARE(v->focusWidget(), Controles(v).ButEmpezar);
  QCOMPARE(Controles(v).LabTiempoF->text(), QStringLiteral("[-> 5]"));
  QCOMPARE(v->Sesion().estado.TiempoFinal, 5);
  Controles(v).ScrollBarVel->setValue(-2); // every iteration refreshes

  // The oracle: the engine alone over a copy of the model.
  Ruta ruta = v->Sesion().ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  estado.TiempoFinal = 5;
  MotorSimulacion motor(ruta, ev, estado);
  motor.Iniciar();
  while (!motor.Terminada()) {
    motor.Iterar();
  }

  QTest::mouseClick(Controles(v).ButEmpezar, Qt::LeftButton);
  ComprobarEstado(v.form.get(), EnMarcha);
  QCOMPARE(v->focusWidget(), Controles(v).BtDetener);
  QVERIFY(v->Corrida().HiloSimulacion() != nullptr);
  QVERIFY(QTest::qWaitFor(
      [&] { return v.dialogos->informes.contains(QString::fromUtf8("Fin de la simulación")); },
      Espera));
  QVERIFY(QTest::qWaitFor([&] { return v->Corrida().HiloSimulacion() == nullptr; }, Espera));
  QVERIFY(v->Sesion().estado.SimulacionAcabada);
  ComprobarEstado(v.form.get(), Acabada);
  QCOMPARE(v->focusWidget(), Controles(v).ButEmpezar);
  QCOMPARE(v->BotonPorDefecto(), Controles(v).ButEmpezar);
  QCOMPARE(Controles(v).Label2->text(), QStringLiteral("5"));
  QCOMPARE(Controles(v).ProgressBarTiempo->value(), 5);
  for (int i = 0; i <= 3; ++i) {
    const double esperado = ruta.Cinetica[std::size_t(i)].ConcReact;
    const double obtenido = v->Sesion().ruta.Cinetica[std::size_t(i)].ConcReact;
    QVERIFY(std::memcmp(&esperado, &obtenido, sizeof esperado) == 0);
    QCOMPARE(Controles(v).EtiqConc[std::size_t(i)]->text(),
             QString::fromStdString(FormatoCifras(esperado, 3)));
  }
  // Nothing is made or lost: with no fixed metabolite the total stays 18.
  double total = 0;
  for (const TipoCine& c : v->Sesion().ruta.Cinetica) {
    total += c.ConcReact;
  }
  QVERIFY(std::abs(total - 18.0) < 1e-12);
  // The last refresh (iteration 5) shows the rates from the concentrations before its update.
  for (int i = 0; i < 3; ++i) {
    const auto k = std::size_t(i);
    QCOMPARE(Controles(v).EtiqVde[k]->text(),
             QString::fromStdString(FormatoNumero(ev.VdeEtapa[k], 6, 3)));
    QCOMPARE(Controles(v).EtiqViz[k]->text(),
             QString::fromStdString(FormatoNumero(ev.VizEtapa[k], 6, 3)));
    QCOMPARE(Controles(v).EtiqFlujo[k]->text(),
             QString::fromStdString(FormatoNumero(ev.FlujoEtapa[k], 6, 3)));
    QCOMPARE(v->Sesion().evaluacion.FlujoEtapa[k], ev.FlujoEtapa[k]);
  }
  QCOMPARE(v.dialogos->errores, QStringList());
}

void CorridaTest::pausaCambioYContinuacion() {
  Corrida c(Ley::MMR, {10, 1, 1, 1}, QStringLiteral("0"), {true, false, false, false});
  QVERIFY(c.lista);
  Controles(c).ScrollBarVel->setValue(-2);
  c.Empezar();
  QVERIFY(c.EsperarIteracion(3));
  QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  ComprobarEstado(c.v.form.get(), EnPausa);
  const int parada = c->Sesion().estado.PasoActual;
  QCOMPARE(c.Iteracion(), parada); // the held iteration refreshed and was painted
  QTest::qWait(50);
  QCOMPARE(c->Sesion().estado.PasoActual, parada); // held: no iteration while paused

  // While paused: a law and a concentration change, as the dialogs make them.
  c.r(0).Ecua = std::string(NombreLey(Ley::FluCte));
  c.r(0).Vmd = 7;
  c->Sesion().estado.CineticaCambiada = true;
  c.r(3).ConcReact = 100;
  QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  ComprobarEstado(c.v.form.get(), EnMarcha);
  QVERIFY(QTest::qWaitFor(
      [&] { return Controles(c).EtiqVde[0]->text() == QStringLiteral("7,000"); }, Espera));
  QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  QVERIFY(c->Sesion().estado.PasoActual > parada);
  QCOMPARE(c->Sesion().evaluacion.VdeEtapa[0], 7.0);
  QCOMPARE(c->Sesion().evaluacion.VizEtapa[0], 0.0);
  QVERIFY(!c->Sesion().estado.CineticaCambiada.load());
  QVERIFY(c.r(3).ConcReact > 99);
  QCOMPARE(Controles(c).EtiqViz[0]->text(), QStringLiteral("0,000"));
}

// The concentrations dialog on a run paused at its steady state: the numbers and bars show the
// values typed, and the banner goes (the state it described is gone) until the run, continued,
// decides again.
void CorridaTest::concentracionesEnPausa() {
  Corrida c(Ley::MMR, {3, 1, 1}, QStringLiteral("0"), {true, false, true});
  QVERIFY(c.lista);
  Controles(c).ScrollBarVel->setValue(0);
  c.Empezar();
  QVERIFY(QTest::qWaitFor([&] { return Controles(c).Label7->isVisible(); }, Espera));
  QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  QVERIFY(Controles(c).Label7->isVisible());
  c.v.dialogos->alMostrar = [&](QDialog& d) {
    auto& dialogo = static_cast<TFConcentraciones&>(d);
    if (Activar(d)) {
      dialogo.Actual[1]->setText(QStringLiteral("7"));
      dialogo.ButConcSalirClick();
    }
  };
  QTest::mouseClick(Controles(c).TButConcentraciones, Qt::LeftButton);
  c.v.dialogos->alMostrar = nullptr;
  QCOMPARE(c.r(1).ConcReact, 7.0);
  QCOMPARE(Controles(c).EtiqConc[1]->text(), QStringLiteral("7,00"));
  const double conc[] = {c.r(0).ConcReact, c.r(1).ConcReact, c.r(2).ConcReact};
  double escala = Controles(c).EscalaConc, maximo = Controles(c).MaxConc;
  int alturas[3];
  EscalarConc(conc, 2, escala, maximo, alturas);
  for (int i = 0; i <= 2; ++i) {
    QCOMPARE(Controles(c).ShapeBarraConc[std::size_t(i)]->height(), alturas[i]);
  }
  QVERIFY(alturas[1] > alturas[0]); // 7 against 3
  QVERIFY(!Controles(c).Label7->isVisible());
  QTest::qWait(100); // the display keeps painting while paused
  QVERIFY(!Controles(c).Label7->isVisible());

  QVERIFY(Reactivar(c.v));
  QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([&] { return Controles(c).Label7->isVisible(); }, Espera));
  QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  QVERIFY(c.r(1).ConcReact < 7.0);
}

void CorridaTest::pasoAPaso() {
  Corrida c(Ley::MMR, {10, 1, 1}, QStringLiteral("0"), {true, false, false});
  QVERIFY(c.lista);
  Controles(c).ScrollBarVel->setValue(-50);
  c.Empezar();
  QVERIFY(c.EsperarIteracion(1));
  // Step mode taken while the worker sleeps 50 ms and waits for its paints.
  QTest::mouseClick(Controles(c).ButPasoAPaso, Qt::LeftButton);
  ComprobarEstado(c.v.form.get(), PasoAPaso);
  QCOMPARE(Controles(c).ButPasoAPaso->text(), QStringLiteral("Desacti&var Paso A Paso"));
  QCOMPARE(c->focusWidget(), Controles(c).ButPaso2);
  const int inicio = c->Sesion().estado.PasoActual;
  QCOMPARE(c.Iteracion(), inicio);
  const int barra = Controles(c).ProgressBarTiempo->value();
  for (int paso = 1; paso <= 6; ++paso) {
    QTest::mouseClick(Controles(c).ButPaso2, Qt::LeftButton);
    QCOMPARE(c.Iteracion(), inicio + paso);
    QCOMPARE(c->Sesion().estado.PasoActual, inicio + paso);
    QCOMPARE(Controles(c).ProgressBarTiempo->value(), barra);
    QCOMPARE(Controles(c).ScrollBarVel->value(), -50);
    QCOMPARE(c->Sesion().estado.Velocidad.load(), -50);
  }
  QTest::qWait(30);
  QCOMPARE(c->Sesion().estado.PasoActual, inicio + 6); // held between the steps
  QTest::mouseClick(Controles(c).ButPasoAPaso, Qt::LeftButton);
  ComprobarEstado(c.v.form.get(), EnMarcha);
  QCOMPARE(Controles(c).ButPasoAPaso->text(), QStringLiteral("Acti&var Paso A Paso"));
  Controles(c).ScrollBarVel->setValue(-2);
  QVERIFY(c.EsperarIteracion(inicio + 10));
  QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  ComprobarEstado(c.v.form.get(), EnPausa);
}

void CorridaTest::reinicio_data() {
  QTest::addColumn<bool>("enPausa");
  QTest::addColumn<bool>("si");
  QTest::newRow("acabada, No") << false << false;
  QTest::newRow("acabada, Sí") << false << true;
  QTest::newRow("en pausa, No") << true << false;
  QTest::newRow("en pausa, Sí") << true << true;
}

void CorridaTest::reinicio() {
  QFETCH(bool, enPausa);
  QFETCH(bool, si);
  Corrida c(Ley::MMR, {10, 4, 1}, enPausa ? QStringLiteral("0") : QStringLiteral("3"));
  QVERIFY(c.lista);
  c.Empezar();
  if (enPausa) {
    QVERIFY(c.EsperarIteracion(57));
    QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  } else {
    QVERIFY(c.EsperarFin());
    QVERIFY(QTest::qWaitFor([&] { return c.c().HiloSimulacion() == nullptr; }, Espera));
  }
  const double b = c.r(1).ConcReact;
  QVERIFY(b != 4.0);
  const QString rotulo = Controles(c).EtiqVde[0]->text();
  c.v.dialogos->respuesta = si;
  c.Empezar();
  QCOMPARE(c.v.dialogos->preguntas,
           QStringList{QString::fromUtf8("¿Quieres empezar de nuevo la simulación?")});
  // No leaves the run as it was, with its commands; Yes starts over, with no coefficients yet.
  QCOMPARE(Controles(c).ButCoef->isEnabled(), !si);
  QCOMPARE(Controles(c).ButEstacionario->isEnabled(), true);
  QVERIFY(Controles(c).Abrir1->isEnabled());
  if (!si) {
    QCOMPARE(c.r(1).ConcReact, b);
    QCOMPARE(Controles(c).EtiqVde[0]->text(), rotulo);
    QCOMPARE(Controles(c).BtDetener->text(), enPausa ? Continuar : Detener);
    QCOMPARE(c.c().HiloSimulacion() != nullptr, enPausa);
    return;
  }
  QVERIFY(c.c().HiloSimulacion() == nullptr);
  QVERIFY(!c->Sesion().estado.SimulacionAcabada);
  for (int i = 0; i <= 2; ++i) {
    QCOMPARE(c.r(i).ConcReact, c.r(i).ConcReactIni);
  }
  QCOMPARE(Controles(c).Label2->text(), QStringLiteral("0"));
  QCOMPARE(Controles(c).LabTiempoF->text(), QString());
  QCOMPARE(Controles(c).ProgressBarTiempo->value(), 0);
  for (int i = 0; i < 2; ++i) {
    QCOMPARE(Controles(c).EtiqVde[std::size_t(i)]->text(), QString());
    QCOMPARE(Controles(c).EtiqFlujo[std::size_t(i)]->text(), QString());
  }
  for (int i = 0; i <= 2; ++i) {
    QVERIFY(!Controles(c).ShapeBarraVde[std::size_t(i)]->isVisible());
    QVERIFY(!Controles(c).ShapeBarraFlu[std::size_t(i)]->isVisible());
    QVERIFY(Controles(c).ShapeBarraConc[std::size_t(i)]->isVisible());
  }
  QVERIFY(!Controles(c).LabBarraVde->isVisible());
  QVERIFY(!Controles(c).LabBarraFlu2->isVisible());
  QVERIFY(Controles(c).ShapeBarraFle && Controles(c).ShapeBarraFle->isVisible());
  QCOMPARE(Controles(c).ShapeBarraFle->geometry(), QRect(102, 220, 85 * 2 + 162, 20));
  QCOMPARE(Controles(c).ShapeBarraFle->Relleno(), std::optional<QColor>(Qt::white));
  QVERIFY(!Controles(c).BtDetener->isEnabled());
  QCOMPARE(Controles(c).BtDetener->text(), Detener);
  QVERIFY(Controles(c).ButEmpezar->isEnabled() && Controles(c).EdTiempo->isEnabled());
  QCOMPARE(c->focusWidget(), Controles(c).EdTiempo);
  QVERIFY(!Controles(c).ButFlujos->isEnabled() && !Controles(c).ButSalir->isEnabled());
  QVERIFY(Controles(c).TButCinetica->isEnabled() && Controles(c).TButConcentraciones->isEnabled());

  // The next Empezar starts a new run without asking, and hides the band.
  c.v.dialogos->preguntas.clear();
  QVERIFY(c.Tiempo(QStringLiteral("2")));
  c.Empezar();
  QCOMPARE(c.v.dialogos->preguntas, QStringList());
  QVERIFY(!Controles(c).ShapeBarraFle->isVisible());
  QVERIFY(c.EsperarFin());
}

void CorridaTest::terminar_data() {
  QTest::addColumn<bool>("si");
  QTest::newRow("No") << false;
  QTest::newRow("Sí") << true;
}

void CorridaTest::terminar() {
  QFETCH(bool, si);
  Corrida c(Ley::MMR, {3, 2, 1}, QStringLiteral("0"));
  QVERIFY(c.lista);
  Controles(c).ScrollBarVel->setValue(-200); // the worker sleeps 200 ms per iteration
  c.Empezar();
  QVERIFY(c.EsperarIteracion(1));
  QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  c.v.dialogos->respuesta = si;
  QTest::mouseClick(Controles(c).ButTerminar, Qt::LeftButton);
  QCOMPARE(c.v.dialogos->preguntas,
           QStringList{QString::fromUtf8("¿Quieres terminar la simulación?")});
  if (!si) {
    ComprobarEstado(c.v.form.get(), EnPausa);
    QVERIFY(c.c().HiloSimulacion() != nullptr);
    return;
  }
  QVERIFY(c.c().HiloSimulacion() == nullptr);
  QVERIFY(Controles(c).EdEtapas->isVisible() && Controles(c).EdEtapas->isEnabled());
  QCOMPARE(Controles(c).EdEtapas->text(), QStringLiteral("1"));
  QCOMPARE(c->focusWidget(), Controles(c).EdEtapas);
  QVERIFY(Controles(c).ButSalir->isEnabled());
  QVERIFY(Controles(c).Abrir1->isEnabled() && Controles(c).ToolButAbrir->isEnabled());
  for (QWidget* w : std::initializer_list<QWidget*>{
           Controles(c).ButEmpezar, Controles(c).BtDetener, Controles(c).ButPasoAPaso,
           Controles(c).ButPaso2, Controles(c).TButCinetica, Controles(c).ButTerminar,
           Controles(c).ButFlujos, Controles(c).ButCoef, Controles(c).EdTiempo,
           Controles(c).ScrollBarVel}) {
    QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
  }
  QCOMPARE(Controles(c).ScrollBarVel->value(), 0);
  QCOMPARE(Controles(c).EdTiempo->text(), QStringLiteral("0"));
  QCOMPARE(Controles(c).Label2->text(), QStringLiteral("0"));
  // The bar as the window starts: empty, not busy (the run had no end: 0).
  QCOMPARE(Controles(c).ProgressBarTiempo->minimum(), 0);
  QCOMPARE(Controles(c).ProgressBarTiempo->maximum(), 100);
  QCOMPARE(Controles(c).ProgressBarTiempo->value(), 0);
  QVERIFY(Controles(c).LabTiempoF->text().isEmpty());
  QCOMPARE(c->Sesion().estado.TiempoFinal, 0);
  QVERIFY(!c->Sesion().estado.SimulacionAcabada);
  for (std::size_t i = 0; i < 2; ++i) {
    QVERIFY(Controles(c).EtiqVde[i] == nullptr && Controles(c).EtiqFlujo[i] == nullptr);
  }
  for (std::size_t i = 0; i <= 2; ++i) {
    QVERIFY(Controles(c).EtiqConc[i] == nullptr);
    QVERIFY(!Controles(c).EtiqMetab[i]->isVisible());
    QVERIFY(!Controles(c).ShapeBarraVde[i]->isVisible());
    QVERIFY(!Controles(c).ShapeBarraConc[i]->isVisible());
  }
  QVERIFY(!Controles(c).ShapeMarco2->isVisible() && !Controles(c).LabBarraConc->isVisible());
  QVERIFY(Controles(c).LabTitulo && Controles(c).LabTitulo->isVisible()); // the start state again
  QCOMPARE(c->width(), 920);
  // A new pathway can be entered and run.
  c.v.Entrada(2);
  QVERIFY(Controles(c).TButCinetica->isEnabled());
}

// Alt+B while running is carried out by the worker between two iterations; while paused, by the
// window at once. One constant-flux step moves 10 units per iteration (time step 10), so after a
// copy at iteration j > 0, B = 10 (k - j + 1) stays below the 10 (k + 1) of an uncopied run.
void CorridaTest::altBDuranteLaCorrida() {
  Corrida c(Ley::FluCte, {1000, 0}, QStringLiteral("0"));
  QVERIFY(c.lista);
  c.r(0).Ki = c.r(0).Ka = c.r(0).nH = 0; // time-step factor 3
  Controles(c).ScrollBarVel->setValue(-2);
  c.Empezar();
  QVERIFY(c.EsperarIteracion(5));
  QSignalSpy pulsado(Controles(c).ButIniAlt, &QPushButton::clicked);
  AltB(c.v);
  // The accelerator presses the button after a short animation; the worker then copies.
  QVERIFY(QTest::qWaitFor([&] { return pulsado.size() == 1; }, Espera));
  QVERIFY(QTest::qWaitFor([&] { return !c->Sesion().estado.CopiaInicialPedida.load(); }, Espera));
  QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  const int k = c->Sesion().estado.PasoActual;
  QVERIFY(c.r(1).ConcReact < 10.0 * (k + 1));
  QCOMPARE(c.r(0).ConcReact + c.r(1).ConcReact, 1000.0);

  AltB(c.v);
  QVERIFY(QTest::qWaitFor([&] { return pulsado.size() == 2; }, Espera));
  QCOMPARE(c.r(0).ConcReact, 1000.0);
  QCOMPARE(c.r(1).ConcReact, 0.0);
  QVERIFY(!c->Sesion().estado.CopiaInicialPedida.load());
}

void CorridaTest::altBPendienteSeDescarta_data() {
  QTest::addColumn<QString>("como");
  QTest::newRow("Detener") << "detener";
  QTest::newRow("step by step") << "paso";
  QTest::newRow("restart") << "reinicio";
  QTest::newRow("Terminar") << "terminar";
}

// An Alt+B the worker has not yet carried out when the run is held, restarted or ended is
// dropped: neither the continued run nor the next one copies the initial concentrations. The
// worker sleeps 200 ms per iteration, so the request is still pending when the command comes.
void CorridaTest::altBPendienteSeDescarta() {
  QFETCH(QString, como);
  Corrida c(Ley::FluCte, {1000, 0}, QStringLiteral("0"));
  QVERIFY(c.lista);
  c.r(0).Ki = c.r(0).Ka = c.r(0).nH = 0;
  Controles(c).ScrollBarVel->setValue(-200);
  c.Empezar();
  QVERIFY(c.EsperarIteracion(1));
  c->ButIniAltClick();
  QVERIFY(c->Sesion().estado.CopiaInicialPedida.load());
  c.v.dialogos->respuesta = true;
  if (como == QStringLiteral("detener")) {
    QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  } else if (como == QStringLiteral("paso")) {
    QTest::mouseClick(Controles(c).ButPasoAPaso, Qt::LeftButton);
  } else if (como == QStringLiteral("reinicio")) {
    QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
    c.Empezar();
    QVERIFY(c.c().HiloSimulacion() == nullptr);
  } else {
    QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
    QTest::mouseClick(Controles(c).ButTerminar, Qt::LeftButton);
    QVERIFY(c.c().HiloSimulacion() == nullptr);
  }
  QVERIFY(!c->Sesion().estado.CopiaInicialPedida.load());
}

void CorridaTest::refrescos_data() {
  QTest::addColumn<int>("velocidad");
  QTest::addColumn<QString>("tiempo");
  QTest::addColumn<long long>("refrescos");
  QTest::newRow("-2: every iteration") << -2 << QStringLiteral("10") << 11LL;
  QTest::newRow("-1: every 57th") << -1 << QStringLiteral("120") << 3LL;
  QTest::newRow("0: every 57th") << 0 << QStringLiteral("170") << 3LL;
  QTest::newRow("0: 171 is a 57th") << 0 << QStringLiteral("171") << 4LL;
}

void CorridaTest::refrescos() {
  QFETCH(int, velocidad);
  QFETCH(QString, tiempo);
  QFETCH(long long, refrescos);
  Corrida c(Ley::MMR, {5, 1, 1}, tiempo);
  QVERIFY(c.lista);
  Controles(c).ScrollBarVel->setValue(velocidad);
  QCOMPARE(c->Sesion().estado.Velocidad.load(), velocidad);
  c.Empezar();
  QVERIFY(c.EsperarFin());
  QCOMPARE(c.c().RefrescosUltimaCorrida(), refrescos);
  if (velocidad < -1) {
    // Slow runs paint every refresh; the last iteration was one of them, so the end adds none.
    QCOMPARE(c.c().Pantalla().Pintadas(), refrescos);
  }
}

// The rate elements with their positions, fonts and colours, and the rate bars of both ends
// held fixed, so the same rates come back at every iteration.
void CorridaTest::barrasDeVelocidad_data() {
  QTest::addColumn<int>("ley");
  QTest::addColumn<double>("a");
  QTest::addColumn<double>("b");
  QTest::addColumn<QStringList>("textos"); // Vde, Viz, Flujo
  QTest::addColumn<QList<int>>("alturas");
  QTest::addColumn<bool>("amarillo");
  // Vde = S/(1+S+P), Viz = P/(1+S+P) with every constant 1.
  QTest::newRow("forward") << int(Ley::MMR) << 3.0 << 1.0 << QStringList{"0,600", "0,200", "0,400"}
                           << QList<int>{200, 67, 133} << false;
  QTest::newRow("backward") << int(Ley::MMR) << 1.0 << 3.0
                            << QStringList{"0,200", "0,600", "-0,400"} << QList<int>{67, 200, 133}
                            << true;
  QTest::newRow("equal") << int(Ley::MMR) << 2.0 << 2.0 << QStringList{"0,400", "0,400", "0,000"}
                         << QList<int>{200, 200, 0} << true;
  // Vmd 0.0004: 0 thousandths, and a scale still 0.
  QTest::newRow("tiny") << int(Ley::FluCte) << 1.0 << 1.0 << QStringList{"0,000", "0,000", "0,000"}
                        << QList<int>{0, 0, 0} << false;
  // 3e6 is more than an int scale holds in thousandths.
  QTest::newRow("huge") << int(Ley::FluCte) << 1.0 << 1.0 << QStringList{"3E6", "0,000", "3E6"}
                        << QList<int>{200, 0, 200} << false;
}

void CorridaTest::barrasDeVelocidad() {
  QFETCH(int, ley);
  QFETCH(double, a);
  QFETCH(double, b);
  QFETCH(QStringList, textos);
  QFETCH(QList<int>, alturas);
  QFETCH(bool, amarillo);
  Corrida c(Ley(ley), {a, b}, QStringLiteral("1"), {true, true});
  QVERIFY(c.lista);
  if (Ley(ley) == Ley::FluCte) {
    c.r(0).Vmd = textos[0] == QStringLiteral("0,000") ? 0.0004 : 3e6;
  }
  c.Empezar();
  // Created at the design heights, before any refresh.
  QCOMPARE(Controles(c).ShapeBarraVde[0]->geometry(), QRect(162, 270, 15, 170));
  QCOMPARE(Controles(c).ShapeBarraViz[0]->geometry(), QRect(192, 270, 15, 70));
  QCOMPARE(Controles(c).ShapeBarraFlu[0]->geometry(), QRect(180, 270, 10, 100));
  QVERIFY(c.EsperarFin());
  QCOMPARE(Controles(c).EtiqVde[0]->text(), textos[0]);
  QCOMPARE(Controles(c).EtiqViz[0]->text(), textos[1]);
  QCOMPARE(Controles(c).EtiqFlujo[0]->text(), textos[2]);
  QCOMPARE(Controles(c).ShapeBarraVde[0]->geometry(), QRect(162, 270, 15, alturas[0]));
  QCOMPARE(Controles(c).ShapeBarraViz[0]->geometry(), QRect(192, 270, 15, alturas[1]));
  QCOMPARE(Controles(c).ShapeBarraFlu[0]->geometry(), QRect(180, 270, 10, alturas[2]));
  QCOMPARE(*Controles(c).ShapeBarraFlu[0]->Relleno(),
           amarillo ? colores::Amarillo : colores::Verde);
  QCOMPARE(*Controles(c).ShapeBarraVde[0]->Relleno(), colores::Azul);
  QCOMPARE(*Controles(c).ShapeBarraViz[0]->Relleno(), colores::Marino);

  QCOMPARE(Controles(c).EtiqVde[0]->pos(), QPoint(160, 179));
  QCOMPARE(Controles(c).EtiqViz[0]->pos(), QPoint(160, 204));
  QCOMPARE(Controles(c).EtiqFlujo[0]->pos(), QPoint(160, 231));
  QCOMPARE(ColorDeTexto(Controles(c).EtiqVde[0]), colores::Azul);
  QCOMPARE(ColorDeTexto(Controles(c).EtiqViz[0]), colores::Marino);
  QCOMPARE(ColorDeTexto(Controles(c).EtiqFlujo[0]), colores::Verde);
  QCOMPARE(Controles(c).EtiqVde[0]->font().pixelSize(), PixelesDePuntos(10));
  QCOMPARE(Controles(c).EtiqFlujo[0]->font().pixelSize(), PixelesDePuntos(12));
  QVERIFY(Controles(c).EtiqFlujo[0]->font().bold() && !Controles(c).EtiqVde[0]->font().bold());
  QVERIFY(!Controles(c).EtiqVde[0]->autoFillBackground());
  // The legend swatches keep their heights, each caption right under its swatch.
  QCOMPARE(Controles(c).ShapeBarraVde[1]->geometry(), QRect(212 + 85, 270, 15, 170));
  QCOMPARE(Controles(c).ShapeBarraViz[1]->geometry(), QRect(242 + 85, 270, 15, 70));
  QCOMPARE(Controles(c).ShapeBarraFlu[1]->geometry(), QRect(230 + 85, 270, 10, 100));
  QCOMPARE(Controles(c).LabBarraVde->pos(), QPoint(212 + 85, 440));
  QCOMPARE(Controles(c).LabBarraViz->pos(), QPoint(242 + 85, 340));
  QCOMPARE(Controles(c).LabBarraFlu->pos(), QPoint(230 + 85, 370));
  QCOMPARE(Controles(c).LabBarraFlu2->pos(), QPoint(230 + 85, 381));
  QVERIFY(Controles(c).LabBarraVde->isVisible() && Controles(c).LabBarraFlu2->isVisible());
}

// Fixed concentrations 5 and 10 at the first refresh: the scale goes from 1 to 10, bars of 100
// and 200 on the frame's bottom edge, numbers with three significant digits. The scale a previous
// run left (12, which neither the growth nor the 70 % rule would change) must not survive the
// start. (Read only once the run has ended: while it goes on, the worker owns the scale.)
void CorridaTest::barrasDeConcentracion() {
  Corrida c(Ley::MMR, {5, 10, 2.5, 3.5}, QStringLiteral("1"), {true, true, true, true});
  QVERIFY(c.lista);
  Controles(c).EscalaConc = 12.0;
  c.Empezar();
  QVERIFY(c.EsperarFin());
  QCOMPARE(Controles(c).EscalaConc, 10.0);
  const int base = Controles(c).ShapeMarco2->y() + Controles(c).ShapeMarco2->height();
  QCOMPARE(base, 489);
  const QList<int> alturas{100, 200, 50, 70};
  const QStringList textos{"5,00", "10,0", "2,50", "3,50"};
  for (int i = 0; i <= 3; ++i) {
    TShape* barra = Controles(c).ShapeBarraConc[std::size_t(i)];
    QCOMPARE(barra->height(), alturas[i]);
    QCOMPARE(barra->y() + barra->height(), base);
    QCOMPARE(Controles(c).EtiqConc[std::size_t(i)]->text(), textos[i]);
  }
  QCOMPARE(Controles(c).ShapeBarraConc[4]->height(), 100); // the legend swatch
}

// A zero divisor in a rate law pauses the run as Detener does and shows the fault; the
// concentrations stay those of the last complete iteration; once the law is fixed the run goes on.
void CorridaTest::falloNumericoPausa() {
  Corrida c(Ley::MMIR, {4, 1}, QStringLiteral("0"), {false, false});
  QVERIFY(c.lista);
  Controles(c).ScrollBarVel->setValue(-2);
  c.Empezar();
  QVERIFY(c.EsperarIteracion(2));
  QTest::mouseClick(Controles(c).ButPasoAPaso, Qt::LeftButton);
  // In step mode: S = 0 with Km = 0 is 0/0 in the next iteration.
  c.r(0).ConcReact = 0;
  c.r(0).Kmd = 0;
  const double b = c.r(1).ConcReact;
  const int k = c->Sesion().estado.PasoActual;
  QTest::mouseClick(Controles(c).ButPaso2, Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([&] { return !c.v.dialogos->errores.isEmpty(); }, Espera));
  // In Spanish, naming the step and the cause, with the platform's text on a second line.
  QCOMPARE(c.v.dialogos->errores.size(), 1);
  const QStringList lineas = c.v.dialogos->errores[0].split(QLatin1Char('\n'));
  QCOMPARE(lineas.size(), 2);
  QVERIFY2(lineas[0].startsWith(QStringLiteral("La etapa A = B no se puede evaluar: ")),
           qPrintable(lineas[0]));
  QCOMPARE(lineas[1], QStringLiteral("(Invalid floating point operation)"));
  ComprobarEstado(c.v.form.get(), EnPausa);
  QCOMPARE(Controles(c).ButPasoAPaso->text(), QStringLiteral("Acti&var Paso A Paso"));
  QCOMPARE(c->Sesion().estado.PasoActual, k + 1); // the iteration that faulted, not done
  QCOMPARE(c.r(0).ConcReact, 0.0);
  QCOMPARE(c.r(1).ConcReact, b);

  // Continuing without a fix faults again at once.
  QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([&] { return c.v.dialogos->errores.size() == 2; }, Espera));
  ComprobarEstado(c.v.form.get(), EnPausa);

  c.r(0).Kmd = 1;
  c.r(0).ConcReact = 2;
  QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  QVERIFY(c.EsperarIteracion(k + 5));
  QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
  QCOMPARE(c.v.dialogos->errores.size(), 2);
  QVERIFY(c.r(1).ConcReact > b);
}

// At the two fastest speeds a refresh comes every 57th iteration; a run that ends, pauses, faults
// or takes a single step between two of them still shows the iteration it did last. A drains by
// 10 every iteration, so every iteration shows other numbers for a hundred iterations; the speed
// next to the fastest (1 ms per iteration) keeps a paused run within them.
void CorridaTest::refrescoFinal_data() {
  QTest::addColumn<QString>("como");
  QTest::newRow("end") << "fin";
  QTest::newRow("Detener") << "detener";
  QTest::newRow("step by step") << "paso";
  QTest::newRow("fault") << "fallo";
}

void CorridaTest::refrescoFinal() {
  QFETCH(QString, como);
  Corrida c(Ley::MMIR, {1000, 0},
            como == QStringLiteral("fin") ? QStringLiteral("50") : QStringLiteral("0"));
  QVERIFY(c.lista);
  Controles(c).ScrollBarVel->setValue(como == QStringLiteral("fin") ? 0 : -1);
  c.Empezar();
  if (como == QStringLiteral("fin")) {
    QVERIFY(c.EsperarFin());
    QVERIFY(QTest::qWaitFor([&] { return c.c().HiloSimulacion() == nullptr; }, Espera));
    QCOMPARE(c->Sesion().estado.PasoActual, 50);
    ComprobarPantallaIgualAlModelo(c.v.form.get(), c.c());
    return;
  }
  QVERIFY(c.EsperarIteracion(57));
  if (como == QStringLiteral("detener")) {
    QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
    ComprobarPantallaIgualAlModelo(c.v.form.get(), c.c());
    return;
  }
  QTest::mouseClick(Controles(c).ButPasoAPaso, Qt::LeftButton);
  ComprobarPantallaIgualAlModelo(c.v.form.get(), c.c());
  if (como == QStringLiteral("paso")) {
    for (int paso = 0; paso < 3; ++paso) {
      const int k = c->Sesion().estado.PasoActual;
      QTest::mouseClick(Controles(c).ButPaso2, Qt::LeftButton);
      QCOMPARE(c->Sesion().estado.PasoActual, k + 1);
      ComprobarPantallaIgualAlModelo(c.v.form.get(), c.c());
    }
    return;
  }
  // S = 0 with Km = 0 is 0/0 in the next iteration: the display shows the rates that failed,
  // as the fluxes window does, beside the concentrations they came from.
  c.r(0).ConcReact = 0;
  c.r(0).Kmd = 0;
  QTest::mouseClick(Controles(c).ButPaso2, Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([&] { return !c.v.dialogos->errores.isEmpty(); }, Espera));
  QCOMPARE(Controles(c).BtDetener->text(), Continuar);
  ComprobarPantallaIgualAlModelo(c.v.form.get(), c.c());
  QCOMPARE(Controles(c).EtiqVde[0]->text(), QStringLiteral("NAN"));
}

void CorridaTest::entradaDeTiempo_data() {
  QTest::addColumn<QString>("tecleado");
  QTest::addColumn<QString>("caja");
  QTest::addColumn<QString>("rotulo");
  QTest::addColumn<int>("tiempoFinal");
  QTest::addColumn<int>("maximo");
  QTest::addColumn<QString>("error");
  QTest::newRow("0: infinite") << "0"
                               << "0"
                               << "[-> Infinito]" << TiempoInfinito << TiempoInfinito << "";
  QTest::newRow("250") << "250"
                       << "250"
                       << "[-> 250]" << 250 << 250 << "";
  QTest::newRow("letters dropped") << "2a5x"
                                   << "25"
                                   << "[-> 25]" << 25 << 25 << "";
  QTest::newRow("2140000000") << "2140000000"
                              << "2140000000"
                              << "[-> Infinito]" << TiempoInfinito << TiempoInfinito << "";
  QTest::newRow("empty") << ""
                         << ""
                         << "" << 7 << 100
                         << QString::fromUtf8("«» no es un número entero válido.\n"
                                              "('' is not a valid integer value)");
  QTest::newRow("too big") << "99999999999"
                           << "99999999999"
                           << "" << 7 << 100
                           << QString::fromUtf8("«99999999999» no es un número entero válido.\n"
                                                "('99999999999' is not a valid integer value)");
}

void CorridaTest::entradaDeTiempo() {
  QFETCH(QString, tecleado);
  QFETCH(QString, caja);
  QFETCH(QString, rotulo);
  QFETCH(int, tiempoFinal);
  QFETCH(int, maximo);
  QFETCH(QString, error);
  Corrida c(Ley::MMR, {1, 1}, QStringLiteral("7"));
  QVERIFY(c.lista);
  Controles(c).ProgressBarTiempo->setMaximum(100);
  Controles(c).EdTiempo->setFocus();
  QCOMPARE(c->EdTiempoTag, 1);
  QVERIFY(Controles(c).Guardarcomo1->isEnabled());
  Controles(c).EdTiempo->selectAll();
  QTest::keyClick(Controles(c).EdTiempo, Qt::Key_Backspace);
  QTest::keyClicks(Controles(c).EdTiempo, tecleado);
  QCOMPARE(Controles(c).EdTiempo->text(), caja);
  QTest::keyClick(Controles(c).EdTiempo, Qt::Key_Return);
  QCOMPARE(Controles(c).EdTiempo->text(), caja); // Enter is not typed
  QCOMPARE(c->focusWidget(), Controles(c).ButEmpezar);
  QCOMPARE(c->Sesion().estado.TiempoFinal, tiempoFinal);
  QCOMPARE(Controles(c).ProgressBarTiempo->maximum(), maximo);
  // Never the 0..0 range that makes Qt animate the bar as busy.
  QCOMPARE(Controles(c).ProgressBarTiempo->minimum(), 0);
  QCOMPARE(Controles(c).ProgressBarTiempo->value(), 0);
  if (error.isEmpty()) {
    QCOMPARE(c.v.dialogos->errores, QStringList());
    QCOMPARE(Controles(c).LabTiempoF->text(), rotulo);
    QCOMPARE(c->EdTiempoTag, 0);
  } else {
    QCOMPARE(c.v.dialogos->errores, QStringList{error});
    QCOMPARE(Controles(c).LabTiempoF->text(), QStringLiteral("[-> 7]"));
    QCOMPARE(c->EdTiempoTag, 1);
  }
}

// A model the engine refuses (an effector outside the pathway) gets its message and no worker.
void CorridaTest::modeloRechazado() {
  Corrida c(Ley::AAI, {1, 1}, QStringLiteral("5"));
  QVERIFY(c.lista);
  c.r(0).RiaIndex = 4;
  c.Empezar();
  QCOMPARE(c.v.dialogos->errores.size(), 1);
  QVERIFY(c.v.dialogos->errores[0].contains(QStringLiteral("A=B")));
  QVERIFY(c.c().HiloSimulacion() == nullptr);
  QVERIFY(Controles(c).ButEmpezar->isEnabled());
  QVERIFY(!Controles(c).BtDetener->isEnabled());
  QVERIFY(Controles(c).EtiqVde[0] == nullptr);
}

// A hundred runs started and abandoned by a restart, held in every way the worker can be waiting:
// running fast, sleeping 200 ms, waiting for a paint, in step mode. None leaves a thread behind.
void CorridaTest::cienAbandonosSinHilos() {
  Corrida c(Ley::MMR, {10, 1, 1}, QStringLiteral("0"), {true, false, false});
  QVERIFY(c.lista);
  QCOMPARE(HilosDeCorrida(), 0);
  c.v.dialogos->respuesta = true;
  const int velocidades[] = {0, -1, -2, -200};
  for (int vuelta = 0; vuelta < 100; ++vuelta) {
    Controles(c).ScrollBarVel->setValue(velocidades[vuelta % 4]);
    QVERIFY(Controles(c).ButEmpezar->isEnabled());
    c.Empezar();
    QVERIFY(c.c().HiloSimulacion() != nullptr);
    if (vuelta == 0) {
      // The count sees a worker that runs (it names its thread once it has started).
      QTRY_COMPARE(HilosDeCorrida(), 1);
    }
    if (vuelta % 3 == 0) {
      QCoreApplication::processEvents();
    }
    if (vuelta % 5 == 1) {
      QTest::mouseClick(Controles(c).ButPasoAPaso, Qt::LeftButton);
      QTest::mouseClick(Controles(c).ButPaso2, Qt::LeftButton);
      QTest::mouseClick(Controles(c).ButPasoAPaso, Qt::LeftButton);
    }
    QTest::mouseClick(Controles(c).BtDetener, Qt::LeftButton);
    QCOMPARE(Controles(c).BtDetener->text(), Continuar);
    c.Empezar(); // Yes: the paused run is abandoned
    QVERIFY(c.c().HiloSimulacion() == nullptr);
    // An abandoned worker is joined before Empezar returns; its system thread may take a moment
    // more to go, but a worker left parked never would.
    QTRY_COMPARE_WITH_TIMEOUT(HilosDeCorrida(), 0, 5000);
  }
}

QTEST_MAIN(CorridaTest)
#include "CorridaTest.moc"
