// The plot window wired to the main window's run: the button and Alt+G, the history the worker
// records against the engine's own run, the last iteration held at a pause and at the end, the
// history cleared by a restart and by Terminar, and the window as it looks for 1, 3 and 9 steps.

#include "VentanaConModelo.h"

#include "simulation/MotorSimulacion.h"
#include "ui/analisis/TFGrafica.h"
#include "ui/corrida/ControlCorrida.h"

#include <QDir>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>

#include <map>

using namespace velunor;
using namespace velunor::prueba;

namespace {

QString gCarpetaCapturas;

// Every series' value at the end of every iteration, and the time, from the engine alone; and the
// start state, at time 0, with the rates of iteration 0.
struct Referencia {
  std::map<long long, FilaHistorial> filas;

  Referencia(Ruta ruta, int final) {
    Evaluacion ev;
    EstadoCorrida estado;
    estado.TiempoFinal = final;
    MotorSimulacion motor(ruta, ev, estado);
    motor.Iniciar();
    const int n = ruta.NumEtapas;
    const auto fila = [&](long long k, double t) {
      FilaHistorial f;
      f.iteracion = k;
      f.tiempo = t;
      for (int i = 0; i <= n; ++i) {
        f.valores[std::size_t(i)] = ruta.Cinetica[std::size_t(i)].ConcReact;
      }
      for (int j = 0; j < n; ++j) {
        f.valores[std::size_t(n + 1 + j)] = ev.FlujoEtapa[std::size_t(j)];
      }
      return f;
    };
    FilaHistorial inicio = fila(IteracionInicio, 0.0);
    while (!motor.Terminada()) {
      motor.Iterar();
      const FilaHistorial f = fila(motor.SiguienteIteracion() - 1, motor.TiempoSimulado());
      if (f.iteracion == 0) {
        for (int j = 0; j < n; ++j) {
          inicio.valores[std::size_t(n + 1 + j)] = f.valores[std::size_t(n + 1 + j)];
        }
      }
      filas[f.iteracion] = f;
    }
    filas[IteracionInicio] = inicio;
  }
};

DatosHistorial Copia(TForm1* f) {
  DatosHistorial d;
  f->Corrida().Historial().Copiar(d);
  return d;
}

// Alt+G opens the non-modal window "Gráfica".
bool AbrirGrafica(VentanaConModelo& c) {
  c.Alt(Qt::Key_G);
  return c->Grafica() != nullptr && QTest::qWaitForWindowExposed(c->Grafica()) &&
         c->Grafica()->windowTitle() == QString::fromUtf8("Gráfica") && !c->Grafica()->isModal();
}

} // namespace

class GraficaCorridaTest : public QObject {
  Q_OBJECT

private slots:
  void boton();
  void historialComoElMotor();
  void pausaConLaUltimaIteracion();
  void limpieza_data();
  void limpieza();
  void capturas_data();
  void capturas();
};

void GraficaCorridaTest::boton() {
  Ventana v;
  QVERIFY(v.lista);
  QPushButton* b = Controles(v).ButGrafica;
  QCOMPARE(b->text(), QString::fromUtf8("&Gráfica"));
  QCOMPARE(b->geometry(), QRect(10, 424, 75, 25));
  QVERIFY(!b->isEnabled());
  // Alt+G belongs to this button alone.
  int conG = 0;
  for (QPushButton* p : v->findChildren<QPushButton*>()) {
    const QString t = p->text().toLower();
    const auto k = t.indexOf(QLatin1Char('&'));
    conG += k >= 0 && k + 1 < t.size() && t[k + 1] == QLatin1Char('g');
  }
  QCOMPARE(conG, 1);
  v.Entrada(2);
  QVERIFY(b->isEnabled());
}

// The run at its fastest speed, one refresh every 57 iterations: the plot still has the start
// state and every iteration, each the engine's own value at that iteration and time.
void GraficaCorridaTest::historialComoElMotor() {
  VentanaConModelo c(3, QStringLiteral("3000"));
  QVERIFY(c.lista);
  const Referencia ref(c.ruta(), 3000);
  QVERIFY(AbrirGrafica(c));
  c.Empezar();
  QVERIFY(c.EsperarFin());

  const DatosHistorial d = Copia(c.v.form.get());
  QCOMPARE(d.n, 3);
  QCOMPARE(d.filas.size(), std::size_t(3002));
  QCOMPARE(d.ultimo.iteracion, 3000LL);
  QCOMPARE(d.primero.iteracion, IteracionInicio);
  QCOMPARE(d.primero.tiempo, 0.0);
  QCOMPARE(d.primero.valores[1], c.ruta().Cinetica[1].ConcReactIni);
  std::vector<PuntoSerie> puntos;
  for (int s = 0; s < d.NumSeries(); ++s) {
    d.Serie(s, puntos);
    QCOMPARE(puntos.size(), ref.filas.size());
    for (const PuntoSerie& p : puntos) {
      const auto f = ref.filas.find(p.iteracion);
      QVERIFY2(f != ref.filas.end(), qPrintable(QString::number(p.iteracion)));
      QCOMPARE(p.tiempo, f->second.tiempo);
      QCOMPARE(p.valor, f->second.valores[std::size_t(s)]);
    }
    QCOMPARE(puntos.back().iteracion, 3000LL);
  }
  // The plot has drawn the whole run (from the event loop: the end message does not wait for it).
  QTRY_COMPARE(c->Grafica()->Datos().ultimo.iteracion, 3000LL);
  QCOMPARE(int(c->Grafica()->Series.size()), 7);
  // Its first point is the start state: the curve starts at time 0.
  QCOMPARE(c->Grafica()->Series[1]->at(0), QPointF(0.0, c.ruta().Cinetica[1].ConcReactIni));
}

void GraficaCorridaTest::pausaConLaUltimaIteracion() {
  VentanaConModelo c(2, QStringLiteral("0"));
  QVERIFY(c.lista);
  QVERIFY(AbrirGrafica(c));
  c.Empezar();
  QVERIFY(c.EsperarIteracion(20000));
  c.DetenerOContinuar();
  const int paso = c->Sesion().estado.PasoActual;
  const DatosHistorial d = Copia(c.v.form.get());
  // A run with no end keeps buckets of its refreshes, after its start state.
  QVERIFY(d.muestras > 0);
  QCOMPARE(d.filas.size(), std::size_t(1));
  QCOMPARE(d.primero.tiempo, 0.0);
  QCOMPARE(d.primero.valores[1], c.ruta().Cinetica[1].ConcReactIni);
  QCOMPARE(d.ultimo.iteracion, (long long)paso);
  QCOMPARE(d.ultimo.valores[1], c.ruta().Cinetica[1].ConcReact);
  QTRY_COMPARE(c->Grafica()->Datos().ultimo.iteracion, (long long)paso);
  c.DetenerOContinuar();
  QVERIFY(c.EsperarIteracion(paso + 1000));
  c.DetenerOContinuar();
  QVERIFY(Copia(c.v.form.get()).ultimo.iteracion > paso);
}

void GraficaCorridaTest::limpieza_data() {
  QTest::addColumn<bool>("terminar");
  QTest::newRow("reinicio") << false;
  QTest::newRow("terminar") << true;
}

// A restart or Terminar leaves the history and the plot empty; the next run fills them again.
void GraficaCorridaTest::limpieza() {
  QFETCH(bool, terminar);
  VentanaConModelo c(3, QStringLiteral("500"));
  QVERIFY(c.lista);
  QVERIFY(AbrirGrafica(c));
  c.Empezar();
  QVERIFY(c.EsperarFin());
  QVERIFY(!Copia(c.v.form.get()).Vacio());
  // The plot catches up from the event loop, while the end message is up.
  QTRY_COMPARE(c->Grafica()->Datos().ultimo.iteracion, 500LL);
  c.v.dialogos->respuesta = true;
  if (terminar) {
    QTest::mouseClick(Controles(c.v).ButTerminar, Qt::LeftButton);
  } else {
    c.Empezar();
  }
  QVERIFY(Copia(c.v.form.get()).Vacio());
  QVERIFY(c->Grafica()->Datos().Vacio());
  QVERIFY(c->Grafica()->isVisible());
  if (!terminar) {
    c.v.dialogos->informes.clear();
    c.Empezar();
    QVERIFY(c.EsperarFin());
    QCOMPARE(Copia(c.v.form.get()).ultimo.iteracion, 500LL);
  }
}

void GraficaCorridaTest::capturas_data() {
  QTest::addColumn<int>("n");
  QTest::newRow("1") << 1;
  QTest::newRow("3") << 3;
  QTest::newRow("9") << 9;
}

void GraficaCorridaTest::capturas() {
  QFETCH(int, n);
  VentanaConModelo c(n, QStringLiteral("2000"));
  QVERIFY(c.lista);
  QVERIFY(AbrirGrafica(c));
  c->Grafica()->resize(800, 500);
  c.Empezar();
  QVERIFY(c.EsperarFin());
  TFGrafica* g = c->Grafica();
  QTRY_COMPARE(g->Datos().ultimo.iteracion, 2000LL);
  QCOMPARE(int(g->Series.size()), 2 * n + 1);
  for (int s = 0; s <= n; ++s) {
    QTRY_VERIFY(g->Series[std::size_t(s)]->count() >= 2);
  }
  // Redrawn again and again as the run grew, the time axis still ends in round numbers near the
  // run's end, not at up to twice it.
  QVERIFY2(
      g->EjeTiempo->max() < 1.5 * g->Datos().ultimo.tiempo,
      qPrintable(QStringLiteral("%1 / %2").arg(g->EjeTiempo->max()).arg(g->Datos().ultimo.tiempo)));
  const QImage imagen = g->grab().toImage();
  QVERIFY(!imagen.isNull());
  if (!gCarpetaCapturas.isEmpty()) {
    QDir().mkpath(gCarpetaCapturas);
    imagen.save(QDir(gCarpetaCapturas).filePath(QStringLiteral("corrida_grafica%1.png").arg(n)));
  }
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gCarpetaCapturas = qEnvironmentVariable("VELUNOR_CAPTURAS");
  GraficaCorridaTest prueba;
  return QTest::qExec(&prueba, argc, argv);
}

#include "GraficaCorridaTest.moc"
