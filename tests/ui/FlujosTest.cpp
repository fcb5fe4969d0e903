// The fluxes window: its rows for the step count, the number formats, Alt+Q, a step at
// equilibrium, the stop at a numeric fault and copying the table.

#include "PausaDePrueba.h"

#include "ui/analisis/UnitFlujos.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace velunor;
using namespace velunor::prueba;

class FlujosTest : public QObject {
  Q_OBJECT

private slots:
  void filas_data();
  void filas();
  void formatos_data();
  void formatos();
  void altQ();
  void equilibrio();
  void fallo_data();
  void fallo();
  void marcoEnSuSitio();
  void copiar_data();
  void copiar();
};

namespace {

QString Texto(const QDialog& d, const QString& nombre) {
  const auto* l = d.findChild<QLabel*>(nombre);
  return l != nullptr ? l->text() : QStringLiteral("<falta %1>").arg(nombre);
}

} // namespace

void FlujosTest::filas_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("alto");
  QTest::addColumn<int>("topUltima");
  QTest::addColumn<QString>("nombreUltima");
  QTest::newRow("1 etapa") << 1 << 145 << 55 << "A = B";
  QTest::newRow("2 etapas") << 2 << 180 << 90 << "B = C";
  QTest::newRow("9 etapas") << 9 << 425 << 335 << "I = J";
}

// Through the command, as the user opens it: one row of six labels per step, Q and Ro hidden.
void FlujosTest::filas() {
  QFETCH(int, n);
  QFETCH(int, alto);
  QFETCH(int, topUltima);
  QFETCH(QString, nombreUltima);
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::MMIR, std::vector<double>(static_cast<std::size_t>(n + 1), 2.0));
  bool vista = false;
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& f = dynamic_cast<TFFlujos&>(d);
    QVERIFY(Abrir(f));
    vista = true;
    QCOMPARE(QRect(f.pos(), f.size()), QRect(10, 150, 660, alto));
    QCOMPARE(f.maximumHeight(), alto);
    QCOMPARE(static_cast<int>(f.EtiqEtapa.size()), n);
    QCOMPARE(static_cast<int>(f.EtiqRo.size()), n);
    const int lefts[] = {30, 100, 270, 440, 590, 700};
    for (int i = 0; i < n; ++i) {
      const QLabel* fila[] = {f.EtiqEtapa[i], f.EtiqVde[i], f.EtiqViz[i],
                              f.EtiqFlujo[i], f.EtiqQ[i],   f.EtiqRo[i]};
      for (int c = 0; c < 6; ++c) {
        QCOMPARE(fila[c]->pos(), QPoint(lefts[c], 35 * i + 55));
        QCOMPARE(fila[c]->isVisible(), c < 4);
      }
    }
    QCOMPARE(f.EtiqEtapa.back()->y(), topUltima);
    QCOMPARE(f.EtiqEtapa.back()->text(), nombreUltima);
    QCOMPARE(f.EtiqEtapa.front()->text(), QStringLiteral("A = B"));
    QVERIFY(!f.LabelQ->isVisible() && !f.LabelRo->isVisible() && !f.Label7->isVisible());
    QTest::mouseClick(f.ButFlujosSalir, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    QCOMPARE(f.result(), int(QDialog::Accepted));
  };
  Controles(v).ButFlujos->setEnabled(true); // as a paused run leaves it
  QTest::mouseClick(Controles(v).ButFlujos, Qt::LeftButton);
  QCOMPARE(v.dialogos->modales, QStringList{QStringLiteral("Flujos")});
  QVERIFY(vista);
  QVERIFY(v.dialogos->errores.isEmpty());
}

void FlujosTest::formatos_data() {
  QTest::addColumn<double>("vde");
  QTest::addColumn<double>("viz");
  QTest::addColumn<double>("neto");
  QTest::addColumn<double>("a");
  QTest::addColumn<double>("b");
  QTest::addColumn<double>("keq");
  QTest::addColumn<QStringList>("textos"); // Vde, Viz, net, Q, Ro
  QTest::newRow("mil doscientos treinta y cuatro y medio; un cuarto")
      << 1234.75 << 0.25 << 1234.5 << 4.0 << 1.0 << 0.5
      << QStringList{"1.234,7500000000000", "0,2500000000000", "1.234,5000000000000", "0,25000000",
                     "0,50000000"};
  // 13 decimals at most: 1/3 is cut there; a negative net rate keeps its sign.
  QTest::newRow("tercios y negativo")
      << 1.0 / 3.0 << 2.0 << -5.0 / 3.0 << 3.0 << 1.0 << 3.0
      << QStringList{"0,3333333333333", "2,0000000000000", "-1,6666666666667", "0,33333333",
                     "0,11111111"};
  // 16 significant digits for the rates, 12 for Q and Ro, then the exponent form.
  QTest::newRow("millones y exponentes")
      << 1234567890.125 << 2.5e17 << 1e15 << 1e-13 << 1.0 << 1e-4
      << QStringList{"1.234.567.890,1250000000000", "2,5E17", "1.000.000.000.000.000,0000000000000",
                     "1E13", "1E17"};
  QTest::newRow("ceros") << 0.0 << 0.0 << 0.0 << 1.0 << 0.0 << 1.0
                         << QStringList{"0,0000000000000", "0,0000000000000", "0,0000000000000",
                                        "0,00000000", "0,00000000"};
}

void FlujosTest::formatos() {
  QFETCH(double, vde);
  QFETCH(double, viz);
  QFETCH(double, neto);
  QFETCH(double, a);
  QFETCH(double, b);
  QFETCH(double, keq);
  QFETCH(QStringList, textos);
  Ventana v;
  QVERIFY(v.lista);
  v.Entrada(1);
  v->Sesion().ruta.Cinetica[0].ConcReact = a;
  v->Sesion().ruta.Cinetica[1].ConcReact = b;
  v->Sesion().ruta.Cinetica[0].Keq = keq;
  v->Sesion().evaluacion.VdeEtapa[0] = vde;
  v->Sesion().evaluacion.VizEtapa[0] = viz;
  v->Sesion().evaluacion.FlujoEtapa[0] = neto;
  TFFlujos f(v->Sesion().ruta, v->Sesion().evaluacion, *v.dialogos, v.form.get());
  QVERIFY(Abrir(f));
  f.ButQClick();
  const QStringList vistos{Texto(f, "LabVde0"), Texto(f, "LabViz0"), Texto(f, "LabFlujo0"),
                           Texto(f, "LabQ0"), Texto(f, "LabRo0")};
  QCOMPARE(vistos, textos);
  QVERIFY(v.dialogos->errores.isEmpty());
}

// Alt+Q reveals Q and Ro and widens the window; there is no way back, and a new window starts
// with them hidden again.
void FlujosTest::altQ() {
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::MMIR, {3.0, 2.0, 1.0});
  for (int vez = 0; vez < 2; ++vez) {
    TFFlujos f(v->Sesion().ruta, v->Sesion().evaluacion, *v.dialogos, v.form.get());
    QVERIFY(Abrir(f));
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(f.ButQ->size(), QSize(0, 0));
    QVERIFY(!f.EtiqQ[0]->isVisible() && !f.EtiqRo[1]->isVisible());
    QCOMPARE(f.width(), 660);
    for (int pulsacion = 0; pulsacion < 2; ++pulsacion) {
      QTest::keyClick(&f, Qt::Key_Q, Qt::AltModifier);
      // 860 wide, unless the screen is narrower (the test's screen is 800 wide): the whole
      // frame stays on it.
      const QRect libre = f.screen()->availableGeometry();
      const int marco = f.frameGeometry().width() - f.width();
      QTRY_COMPARE(f.width(), std::min(860, libre.width() - marco));
      QVERIFY(libre.contains(f.frameGeometry()));
      QCOMPARE(f.maximumWidth(), 860);
      for (std::size_t i = 0; i < 2; ++i) {
        QVERIFY(f.EtiqQ[i]->isVisible() && f.EtiqRo[i]->isVisible());
      }
      QVERIFY(f.LabelQ->isVisible() && f.LabelRo->isVisible() && f.Label7->isVisible());
      QCOMPARE(f.ButFlujosSalir->pos(), QPoint(768, 7));
      QCOMPARE(f.ButQ->pos(), QPoint(776, 19));
      QCOMPARE(f.EtiqQ[1]->text(), QStringLiteral("0,50000000"));
    }
  }
}

// A reversible Michaelis-Menten step whose product over substrate equals its Keq, with Kmi
// from the Haldane relation: forward and reverse rates are equal, the net rate is 0 and Ro = 1.
void FlujosTest::equilibrio() {
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::MMR, {1.5, 3.0});
  TipoCine& etapa = v->Sesion().ruta.Cinetica[0];
  etapa.Keq = 2.0;
  etapa.Kmi = KmiDerivado(etapa.Kmd, etapa.Keq, etapa.Vmi, etapa.Vmd);
  EscribirVelocidades(v);
  TFFlujos f(v->Sesion().ruta, v->Sesion().evaluacion, *v.dialogos, v.form.get());
  QVERIFY(Abrir(f));
  f.ButQClick();
  QCOMPARE(Texto(f, "LabVde0"), Texto(f, "LabViz0"));
  QVERIFY(Texto(f, "LabVde0") != QStringLiteral("0,0000000000000"));
  QCOMPARE(Texto(f, "LabFlujo0"), QStringLiteral("0,0000000000000"));
  QCOMPARE(Texto(f, "LabQ0"), QStringLiteral("2,00000000"));
  QCOMPARE(Texto(f, "LabRo0"), QStringLiteral("1,00000000"));
}

void FlujosTest::fallo_data() {
  QTest::addColumn<double>("sustrato"); // of the second of three steps
  QTest::addColumn<double>("producto");
  QTest::addColumn<double>("keq");
  QTest::addColumn<QString>("q");
  QTest::addColumn<QString>("ro");
  const QString raya = QString::fromUtf8("\u2014");
  QTest::newRow("sustrato 0") << 0.0 << 2.0 << 1.0 << raya << raya;
  QTest::newRow("sustrato y producto 0") << 0.0 << 0.0 << 1.0 << raya << raya;
  QTest::newRow("Keq 0") << 1.0 << 2.0 << 0.0 << "2,00000000" << raya;
  QTest::newRow("Keq 0 y producto 0") << 1.0 << 0.0 << 0.0 << "0,00000000" << raya;
}

// A ratio that cannot be computed shows a dash in its own row; every row is there, the others
// with their values, and no message interrupts. Nothing is computed before Alt+Q shows it, so
// the window opens without a fault and reads the concentrations held when Alt+Q is pressed.
void FlujosTest::fallo() {
  QFETCH(double, sustrato);
  QFETCH(double, producto);
  QFETCH(double, keq);
  QFETCH(QString, q);
  QFETCH(QString, ro);
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::MMIR, {3.0, 2.0, 1.0, 1.0});
  v->Sesion().ruta.Cinetica[1].Keq = keq;
  v->Sesion().evaluacion.FlujoEtapa[1] = 0.75;
  bool vista = false;
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& f = dynamic_cast<TFFlujos&>(d);
    QVERIFY(Abrir(f));
    vista = f.isVisible();
    QCOMPARE(f.EtiqEtapa.size(), std::size_t{3});
    QCOMPARE(f.EtiqQ.size(), std::size_t{3});
    QCOMPARE(f.EtiqRo.size(), std::size_t{3});
    v->Sesion().ruta.Cinetica[1].ConcReact = sustrato;
    v->Sesion().ruta.Cinetica[2].ConcReact = producto;
    QTest::keyClick(&f, Qt::Key_Q, Qt::AltModifier);
    QTRY_VERIFY(f.EtiqQ[1]->isVisible());
    QCOMPARE(Texto(f, "LabEtapa1"), QStringLiteral("B = C"));
    QCOMPARE(Texto(f, "LabFlujo1"), QStringLiteral("0,7500000000000"));
    QCOMPARE(Texto(f, "LabQ1"), q);
    QCOMPARE(Texto(f, "LabRo1"), ro);
    // B over A = 3: the first row keeps its number; the last reads D = 1 over C.
    QCOMPARE(Texto(f, "LabQ0"),
             sustrato == 0.0 ? QStringLiteral("0,00000000") : QStringLiteral("0,33333333"));
    QCOMPARE(Texto(f, "LabEtapa2"), QStringLiteral("C = D"));
    QCOMPARE(Texto(f, "LabQ2"),
             producto == 0.0 ? QString::fromUtf8("\u2014") : QStringLiteral("0,50000000"));
  };
  v->ButFlujosClick();
  QVERIFY(vista);
  QCOMPARE(v.dialogos->errores, QStringList());
}

// The frame's top-left corner, title bar included, at (10, 150). Offscreen frame and window
// coincide; under a window manager (QT_QPA_PLATFORM=xcb with a DISPLAY) the frame is what counts.
void FlujosTest::marcoEnSuSitio() {
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::MMIR, {3.0, 2.0, 1.0});
  TFFlujos f(v->Sesion().ruta, v->Sesion().evaluacion, *v.dialogos, v.form.get());
  QVERIFY(Abrir(f));
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  QTest::qWait(200); // the window manager's frame arrives after the window is mapped
  QCOMPARE(f.frameGeometry().topLeft(), QPoint(10, 150));
  QCOMPARE(f.size(), QSize(TFFlujos::Ancho, TFFlujos::Alto(2)));
}

void FlujosTest::copiar_data() {
  QTest::addColumn<bool>("boton");
  QTest::newRow("Ctrl+C") << false;
  QTest::newRow("ButCopiar") << true;
}

// Ctrl+C (or the button) puts the table on the clipboard for a spreadsheet: a header row, then
// one row per step, tabs between cells, decimal commas and no thousands point; Q and Ro join
// once Alt+Q has shown them (B/A = 2/3, C/B = 1/2, D/C = 1; Keq 1, but 0 for B = C).
void FlujosTest::copiar() {
  QFETCH(bool, boton);
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::MMIR, {3.0, 2.0, 1.0, 1.0});
  v->Sesion().ruta.Cinetica[1].Keq = 0.0;
  Evaluacion& ev = v->Sesion().evaluacion;
  const double vde[] = {1234.5, 0.25, 2e-5}, viz[] = {0.0, 0.125, 0.0};
  for (std::size_t k = 0; k < 3; ++k) {
    ev.VdeEtapa[k] = vde[k];
    ev.VizEtapa[k] = viz[k];
    ev.FlujoEtapa[k] = vde[k] - viz[k];
  }
  QString antes, despues;
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& f = dynamic_cast<TFFlujos&>(d);
    QVERIFY(Abrir(f));
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto copiar = [&] {
      QGuiApplication::clipboard()->clear();
      if (boton) {
        QTest::mouseClick(f.ButCopiar, Qt::LeftButton);
      } else {
        QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
      }
      return QGuiApplication::clipboard()->text();
    };
    QCOMPARE(f.ButCopiar->geometry(), QRect(544, TFFlujos::Alto(3) - 35, 75, 25));
    antes = copiar();
    f.ButQClick();
    QCOMPARE(f.ButCopiar->x(), 768);
    despues = copiar();
  };
  v->ButFlujosClick();
  QCOMPARE(antes, QString::fromUtf8("Reacción\tVde (->)\tViz (<-)\tFlujo neto (->)\n"
                                    "A = B\t1234,5\t0\t1234,5\n"
                                    "B = C\t0,25\t0,125\t0,125\n"
                                    "C = D\t2E-5\t0\t2E-5\n"));
  QCOMPARE(despues, QString::fromUtf8("Reacción\tVde (->)\tViz (<-)\tFlujo neto (->)\tQ\tRo\n"
                                      "A = B\t1234,5\t0\t1234,5\t0,666666666667\t0,666666666667\n"
                                      "B = C\t0,25\t0,125\t0,125\t0,5\t—\n"
                                      "C = D\t2E-5\t0\t2E-5\t1\t1\n"));
}

QTEST_MAIN(FlujosTest)
#include "FlujosTest.moc"
