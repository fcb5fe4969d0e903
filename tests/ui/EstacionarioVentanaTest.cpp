// The steady-state button of the main window: when it can be pressed, what a solution found does
// to the model and the display, a run continuing from it, and a pathway without steady state.

#include "VentanaConModelo.h"

#include "analysis/Estacionario.h"
#include "common/Formatos.h"
#include "ui/corrida/ControlCorrida.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace velunor;
using namespace velunor::prueba;

namespace {

// The largest difference between the free concentrations of the model and those of s, relative.
double Distancia(const Ruta& ruta, const SolucionEstacionaria& s) {
  double d = 0.0;
  for (int i = 0; i <= ruta.NumEtapas; ++i) {
    const double x = ruta.Cinetica[std::size_t(i)].ConcReact;
    const double y = s.Conc[std::size_t(i)];
    d = std::max(d, std::fabs(x - y) / std::max(1.0, std::fabs(y)));
  }
  return d;
}

std::vector<QString> TextosConc(TForm1* f) {
  std::vector<QString> t;
  for (const auto& e : Controles(f).EtiqConc) {
    t.push_back(e ? e->text() : QString());
  }
  return t;
}

// The concentration numbers show the model's concentrations.
void ComprobarNumeros(TForm1* f) {
  const Ruta& ruta = f->Sesion().ruta;
  for (int i = 0; i <= ruta.NumEtapas; ++i) {
    QVERIFY(Controles(f).EtiqConc[std::size_t(i)]);
    QCOMPARE(Controles(f).EtiqConc[std::size_t(i)]->text(),
             QString::fromStdString(FormatoCifras(ruta.Cinetica[std::size_t(i)].ConcReact, 3)));
  }
}

} // namespace

class EstacionarioVentanaTest : public QObject {
  Q_OBJECT

private slots:
  void botonYAtajo();
  void antesDeCorrer();
  void enPausaYContinuacion();
  void corridaAcabada();
  void sinEstadoEstacionario();
  void lineaEnPalabras_data();
  void lineaEnPalabras();
};

void EstacionarioVentanaTest::botonYAtajo() {
  Ventana v;
  QVERIFY(v.lista);
  QPushButton* b = Controles(v).ButEstacionario;
  QCOMPARE(b->text(), QStringLiteral("Est&acionario"));
  QCOMPARE(b->geometry(), QRect(10, 392, 75, 25));
  QCOMPARE(b->toolTip(),
           QStringLiteral("Calcular el estado estacionario desde las concentraciones actuales"));
  // The caption fits inside the button.
  QVERIFY(QFontMetrics(b->font()).horizontalAdvance(QStringLiteral("Estacionario")) <= 75 - 6);
  // No model yet.
  QVERIFY(!b->isEnabled());
}

// Before any run: the start concentrations become the steady state, shown at once, and the run
// started then begins there and stays.
void EstacionarioVentanaTest::antesDeCorrer() {
  VentanaConModelo c(3, QStringLiteral("50"));
  QVERIFY(c.lista);
  QVERIFY(Controles(c.v).ButEstacionario->isEnabled());
  const SolucionEstacionaria esperada = ResolverEstacionario(c.ruta());
  QVERIFY(esperada.Encontrado);
  QVERIFY(Distancia(c.ruta(), esperada) > 1e-3);
  const auto antes = TextosConc(c.v.form.get());

  c.Alt(Qt::Key_A);
  QVERIFY(c.v.dialogos->errores.isEmpty());
  QVERIFY(Distancia(c.ruta(), esperada) < 1e-12);
  QVERIFY(TextosConc(c.v.form.get()) != antes);
  ComprobarNumeros(c.v.form.get());
  QVERIFY(Controles(c.v).Label7->isVisible());
  QVERIFY(Controles(c.v).LabEstacionario->isVisible());
  // In words, no solver tokens, and inside the window under the banner.
  const QString linea = Controles(c.v).LabEstacionario->text();
  QVERIFY2(linea.startsWith(QString::fromUtf8("Estado estacionario calculado (")),
           qPrintable(linea));
  QVERIFY2(!linea.contains(QStringLiteral("newton")) && !linea.contains(QLatin1Char('+')),
           qPrintable(linea));
  QCOMPARE(linea, TForm1::LineaEstacionario(esperada));
  const QRect lugar = Controles(c.v).LabEstacionario->geometry();
  QVERIFY(lugar.top() >= Controles(c.v).Label7->geometry().bottom());
  QVERIFY2(lugar.right() < Controles(c.v).Image1->geometry().right(),
           qPrintable(QStringLiteral("%1 > %2")
                          .arg(lugar.right())
                          .arg(Controles(c.v).Image1->geometry().right())));
  // The fluxes window reads the rates at the solution.
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(c->Sesion().evaluacion.FlujoEtapa[std::size_t(i)], esperada.Flujo[std::size_t(i)]);
  }

  c.Empezar();
  QVERIFY(!Controles(c.v).ButEstacionario->isEnabled());
  QVERIFY(c.EsperarFin());
  QVERIFY(Distancia(c.ruta(), esperada) < 1e-9);
}

// A paused run: the solution replaces the concentrations of the held worker, the banner stays
// while held, and Continuar goes on from the solution, not from where the run had got to.
void EstacionarioVentanaTest::enPausaYContinuacion() {
  VentanaConModelo c(3, QStringLiteral("0"));
  QVERIFY(c.lista);
  c->FijarVelocidad(-100);
  c.Empezar();
  QVERIFY(c.EsperarIteracion(3));
  QVERIFY(!Controles(c.v).ButEstacionario->isEnabled());
  c.DetenerOContinuar();
  QVERIFY(Controles(c.v).ButEstacionario->isEnabled());
  const int paso = c->Sesion().estado.PasoActual;
  const SolucionEstacionaria esperada = ResolverEstacionario(c.ruta());
  QVERIFY(esperada.Encontrado);
  QVERIFY(Distancia(c.ruta(), esperada) > 1e-3);

  QTest::mouseClick(Controles(c.v).ButEstacionario, Qt::LeftButton);
  QVERIFY(Distancia(c.ruta(), esperada) < 1e-12);
  ComprobarNumeros(c.v.form.get());
  QCOMPARE(c.Iteracion(), paso);
  // The paint timer goes on while the run is held: the banner is not taken back.
  QTest::qWait(5 * ControlCorrida::IntervaloPintura);
  QVERIFY(Controles(c.v).Label7->isVisible());

  c.DetenerOContinuar();
  QVERIFY(!Controles(c.v).LabEstacionario->isVisible());
  QVERIFY(c.EsperarIteracion(paso + 5));
  c.DetenerOContinuar();
  QVERIFY(c->Sesion().estado.PasoActual >= paso + 5);
  QVERIFY(Distancia(c.ruta(), esperada) < 1e-9);
  ComprobarNumeros(c.v.form.get());
}

void EstacionarioVentanaTest::corridaAcabada() {
  VentanaConModelo c(4, QStringLiteral("20"));
  QVERIFY(c.lista);
  c.Empezar();
  QVERIFY(c.EsperarFin());
  QVERIFY(Controles(c.v).ButEstacionario->isEnabled());
  const SolucionEstacionaria esperada = ResolverEstacionario(c.ruta());
  QVERIFY2(esperada.Encontrado, TextoMotivo(esperada).c_str());
  c.Alt(Qt::Key_A);
  QVERIFY(c.v.dialogos->errores.isEmpty());
  QVERIFY(Distancia(c.ruta(), esperada) < 1e-12);
  ComprobarNumeros(c.v.form.get());
  QCOMPARE(c.Iteracion(), 20);
  QVERIFY(Controles(c.v).Label7->isVisible());
}

// A one-step pathway whose product is free and irreversibly made has no steady state: the
// reason as the solver gives it, and the model and the display as they were.
void EstacionarioVentanaTest::sinEstadoEstacionario() {
  VentanaConModelo c(1, QStringLiteral("0"), [](Ruta& r) {
    PrepararRutaMixta(r, 1);
    r.Cinetica[0].Ecua = std::string(NombreLey(Ley::MMIR));
    r.Cinetica[1].ConcCte = false;
  });
  QVERIFY(c.lista);
  const SolucionEstacionaria s = ResolverEstacionario(c.ruta());
  QVERIFY(!s.Encontrado);
  QCOMPARE(s.Motivo, MotivoEstacionario::ProductoSinSalida);
  const Ruta antes = c.ruta();
  const auto textos = TextosConc(c.v.form.get());

  c.Alt(Qt::Key_A);
  QCOMPARE(c.v.dialogos->errores, QStringList{QString::fromStdString(TextoMotivo(s))});
  for (int i = 0; i <= 1; ++i) {
    QCOMPARE(c.ruta().Cinetica[std::size_t(i)].ConcReact, antes.Cinetica[std::size_t(i)].ConcReact);
  }
  QCOMPARE(TextosConc(c.v.form.get()), textos);
  QVERIFY(!Controles(c.v).Label7->isVisible());
  QVERIFY(!Controles(c.v).LabEstacionario->isVisible());
}

void EstacionarioVentanaTest::lineaEnPalabras_data() {
  QTest::addColumn<int>("metodo");
  QTest::addColumn<int>("estabilidad");
  QTest::addColumn<int>("tipo");
  QTest::addColumn<QString>("linea");
  QTest::newRow("Newton, estable")
      << int(MetodoEstacionario::Newton) << int(Estabilidad::Estable)
      << int(TipoEstacionario::Ninguno)
      << QString::fromUtf8("Estado estacionario calculado (método de Newton): estable.");
  QTest::newRow("integración, foco inestable")
      << int(MetodoEstacionario::IntegracionNewton) << int(Estabilidad::Inestable)
      << int(TipoEstacionario::Foco)
      << QString::fromUtf8(
             "Estado estacionario calculado (integración y Newton): inestable (foco).");
  QTest::newRow("Newton, nodo estable")
      << int(MetodoEstacionario::Newton) << int(Estabilidad::Estable) << int(TipoEstacionario::Nodo)
      << QString::fromUtf8("Estado estacionario calculado (método de Newton): estable (nodo).");
}

void EstacionarioVentanaTest::lineaEnPalabras() {
  QFETCH(int, metodo);
  QFETCH(int, estabilidad);
  QFETCH(int, tipo);
  QFETCH(QString, linea);
  SolucionEstacionaria s;
  s.Encontrado = true;
  s.Metodo = static_cast<MetodoEstacionario>(metodo);
  s.Estab = static_cast<Estabilidad>(estabilidad);
  s.Tipo = static_cast<TipoEstacionario>(tipo);
  QCOMPARE(TForm1::LineaEstacionario(s), linea);
}

QTEST_MAIN(EstacionarioVentanaTest)
#include "EstacionarioVentanaTest.moc"
