// The practical's report against the windows themselves: for the 3- and 9-step examples, after a
// run, every text the fluxes window shows (with Alt+Q) and every cell of the coefficient window's
// tables and theorem lines is, character for character, the report's cell for the same number.

#include "ui/analisis/UnitCoefOK.h"
#include "ui/analisis/UnitFlujos.h"

#include "informe/ConstruirInforme.h"
#include "simulation/MotorSimulacion.h"
#include "storage/Modelos.h"
#include "ui/analisis/TablasCoeficientes.h"
#include "ui/comun/Dialogos.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace velunor;

// Runs one simulation to its end and hands the same results to the two analysis windows and to
// ConstruirInforme, then compares the strings both sides produce. The data function supplies the
// model file names, so the body runs once per row with a fresh route, evaluation and windows.
// Matching is by position: a step, row or column index on one side is paired with the
// corresponding index on the other.
class InformeVentanasTest : public QObject {
  Q_OBJECT

private slots:
  void comoLasVentanas_data();
  void comoLasVentanas();
};

namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

// The count k drops only at blocks that hold a table, since the null test comes first: with k = 1
// the first table is passed over and the second returned. The result refers into inf, which must
// outlive it; if nothing matches, an empty table comes back for the size checks to catch.
const TablaInforme& TablaDe(const Informe& inf, TipoSeccion tipo, int k = 0) {
  static const TablaInforme vacia;
  if (const Seccion* s = inf.Buscar(tipo))
    for (const Bloque& b : s->Bloques)
      if (const TablaInforme* t = std::get_if<TablaInforme>(&b); t != nullptr && k-- == 0)
        return *t;
  return vacia;
}

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// A cell without an item yields a marker, so it can't pass for an empty text in the report.
QString Celda(const QTableWidget* t, int f, int c) {
  const QTableWidgetItem* i = t->item(f, c);
  return i != nullptr ? i->text() : QStringLiteral("<vacía>");
}

} // namespace

void InformeVentanasTest::comoLasVentanas_data() {
  QTest::addColumn<QString>("modelo");
  QTest::newRow("3 etapas") << "ruta3.json";
  QTest::newRow("9 etapas") << "ruta9.json";
}

void InformeVentanasTest::comoLasVentanas() {
  QFETCH(QString, modelo);
  Ruta ruta = LeerModelo(std::string(VELUNOR_EJEMPLOS) + "/" + modelo.toStdString(), {}).ruta;
  const int n = ruta.NumEtapas;
  Evaluacion ev;
  EstadoCorrida estado;
  estado.TiempoFinal = 2000;
  MotorSimulacion motor(ruta, ev, estado);
  motor.Iniciar();
  while (!motor.Terminada())
    motor.Iterar();
  Dialogos dialogos;

  // The fluxes window with Q and Ro.
  TFFlujos flujos(ruta, ev, dialogos);
  flujos.show();
  QVERIFY(QTest::qWaitFor([&] { return flujos.Activada(); }));
  flujos.ButQClick();

  // The coefficient window over the same state.
  ControlMetabolico control;
  // The elasticities are calculated before control goes to the window and before the control
  // coefficients are asked of it for the report.
  control.CalcularElasticidades(ruta, ev);
  TFCoefOK coef(control, n, dialogos);
  coef.show();
  QVERIFY(QTest::qWaitFor([&] { return coef.Activada(); }));

  DatosInforme d;
  d.ruta = ruta;
  d.Velocidades = ev;
  d.Control = control.CalcularCoefControl(n);
  const Informe inf = ConstruirInforme(d);

  const TablaInforme& tf = TablaDe(inf, TipoSeccion::Flujos);
  // A failed comparison returns from the test here, so the loop never indexes rows that don't
  // exist.
  QCOMPARE(static_cast<int>(tf.Filas.size()), n);
  for (int i = 0; i < n; ++i) {
    // The labels stand in the order of the report's columns, 0 to 5.
    const QLabel* vistos[] = {flujos.EtiqEtapa[U(i)], flujos.EtiqVde[U(i)], flujos.EtiqViz[U(i)],
                              flujos.EtiqFlujo[U(i)], flujos.EtiqQ[U(i)],   flujos.EtiqRo[U(i)]};
    for (int c = 0; c < 6; ++c)
      QCOMPARE(Q(tf.Filas[U(i)][U(c)]), vistos[c]->text());
  }

  const QTableWidget* ventana[] = {coef.Tablas->TablaElas, coef.Tablas->TablaControlFlujo,
                                   coef.Tablas->TablaControlConc};
  for (int k = 0; k < (n > 1 ? 3 : 2); ++k) {
    const TablaInforme& t = TablaDe(inf, TipoSeccion::Coeficientes, k);
    QCOMPARE(static_cast<int>(t.Filas.size()), ventana[k]->rowCount());
    for (int f = 0; f < ventana[k]->rowCount(); ++f) {
      // Report column 0 holds the row names, so window column c is report column c + 1: the
      // window's first column is compared with cell 1.
      QCOMPARE(Q(t.Filas[U(f)][0]), ventana[k]->verticalHeaderItem(f)->text());
      for (int c = 0; c < ventana[k]->columnCount(); ++c) {
        QCOMPARE(Q(t.Cabecera[0][U(c + 1)]), ventana[k]->horizontalHeaderItem(c)->text());
        QCOMPARE(Q(t.Filas[U(f)][U(c + 1)]), Celda(ventana[k], f, c));
      }
    }
  }

  // Each theorem line of the window: its mark, then "sum  (residuo r)".
  const TablaInforme& tt = TablaDe(inf, TipoSeccion::Teoremas);
  // With no rows the loop below would pass without comparing anything.
  QVERIFY(!tt.Filas.empty());
  for (std::size_t k = 0; k < tt.Filas.size(); ++k) {
    const QString sufijo = QString::number(k);
    const auto* marca = coef.findChild<QLabel*>(QStringLiteral("LabTeoremaMarca") + sufijo);
    const auto* suma = coef.findChild<QLabel*>(QStringLiteral("LabTeoremaSuma") + sufijo);
    QVERIFY(marca != nullptr && suma != nullptr);
    QCOMPARE(Q(tt.Filas[k][0]), marca->text());
    QCOMPARE(Q(tt.Filas[k][2] + "  (residuo " + tt.Filas[k][3] + ")"), suma->text());
  }
  // The index after the last row must have no label: with rows 0 to 3, a mark numbered 4 would be
  // a line the report lacks.
  QVERIFY(coef.findChild<QLabel*>(QStringLiteral("LabTeoremaMarca") +
                                  QString::number(tt.Filas.size())) == nullptr);
}

QTEST_MAIN(InformeVentanasTest)
#include "InformeVentanasTest.moc"
