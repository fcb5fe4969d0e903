// The coefficient window: its rows for the step count, "No definido", the clearing of tiny
// values as shown, the command's fault path and closing.

#include "PausaDePrueba.h"

#include "ui/analisis/UnitCoefOK.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

Q_DECLARE_METATYPE(std::vector<double>)

using namespace velunor;
using namespace velunor::prueba;

using Tops = QList<QPair<QString, int>>;
using Elasticidades = QList<std::array<double, 3>>; // step j, metabolite i, value

class CoefOKTest : public QObject {
  Q_OBJECT

private slots:
  void posiciones_data();
  void posiciones();
  void noDefinido_data();
  void noDefinido();
  void rutaSingular();
  void limpieza_data();
  void limpieza();
  void concentracionCero();
  void aceptar_data();
  void aceptar();
  void leyCambiada();
  void marcoEnSuSitio();
  void avisoNoEstacionario_data();
  void avisoNoEstacionario();
};

namespace {

QString Texto(const QDialog& d, const QString& nombre) {
  const auto* l = d.findChild<QLabel*>(nombre);
  return l != nullptr ? l->text() : QStringLiteral("<falta %1>").arg(nombre);
}

QStringList Textos(const QDialog& d, const QString& prefijo, int cuantos) {
  QStringList t;
  for (int k = 0; k < cuantos; ++k) {
    t << Texto(d, prefijo.arg(k));
  }
  return t;
}

int Cuantas(const QDialog& d, const char* prefijo) {
  int n = 0;
  for (const QLabel* l : d.findChildren<QLabel*>()) {
    n += l->objectName().startsWith(QLatin1String(prefijo)) ? 1 : 0;
  }
  return n;
}

const QString NoDefinido = QStringLiteral("No definido");

} // namespace

void CoefOKTest::posiciones_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<Tops>("tops");
  QTest::newRow("1 etapa") << 1 << Tops{{"LabElasValor0_0", 95}, {"LabElasMetab1_0", 155},
                                        {"Label6", 200},         {"Label7", 230},
                                        {"Label9", 230},         {"Label10", 240},
                                        {"LabFlujoEtapa0", 260}, {"LabFlujoValor0", 260},
                                        {"Label12", 310},        {"Label11", 340},
                                        {"Label14", 340},        {"Label15", 350},
                                        {"Button4", 370}};
  QTest::newRow("2 etapas") << 2 << Tops{{"LabElasValor0_0", 95},  {"LabElasValor0_1", 125},
                                         {"LabElasValor1_0", 185}, {"LabElasValor1_1", 215},
                                         {"LabElasValor2_0", 275}, {"LabElasValor2_1", 305},
                                         {"LabFlujoValor0", 410},  {"LabFlujoValor1", 445},
                                         {"LabConcValor1_0", 555}, {"LabConcMetab1_1", 590},
                                         {"Button4", 630}};
  QTest::newRow("9 etapas") << 9 << Tops{{"LabConcValor8_8", 6330}, {"Button4", 6370}};
}

// Through the command on a pathway of irreversible Michaelis-Menten steps at equal
// concentrations: every step's elasticity to its substrate is 1/2 and to anything else 0, so
// the first step has all the flux control.
void CoefOKTest::posiciones() {
  QFETCH(int, n);
  QFETCH(Tops, tops);
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::MMIR, std::vector<double>(static_cast<std::size_t>(n + 1), 1.0));
  bool vista = false;
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& c = dynamic_cast<TFCoefOK&>(d);
    QVERIFY(Abrir(c));
    vista = true;
    QCOMPARE(QRect(c.pos(), c.size()), QRect(0, 0, 450, 500));
    for (const auto& [nombre, top] : tops) {
      const auto* w = c.findChild<QWidget*>(nombre);
      QVERIFY2(w != nullptr, qPrintable(nombre));
      QCOMPARE(w->y(), top);
    }
    QCOMPARE(Cuantas(c, "LabElasValor"), (n + 1) * n);
    QCOMPARE(Cuantas(c, "LabFlujoValor"), n);
    QCOMPARE(Cuantas(c, "LabConcValor"), (n - 1) * n);
    QCOMPARE(Texto(c, "LabFlujoEtapa0"), QStringLiteral("1(A = B)"));
    QCOMPARE(Texto(c, "LabFlujoValor0"), QStringLiteral("1"));
    QCOMPARE(Texto(c, "LabElasValor0_0"), QStringLiteral("0,5"));
    QCOMPARE(Texto(c, QStringLiteral("LabElasEtapa%1_%2").arg(n).arg(n - 1)),
             QStringLiteral("%1(%2 = %3)").arg(n).arg(QChar('A' + n - 1)).arg(QChar('A' + n)));

    // Row labels: arial 13 points bold, letters and step labels red, values black.
    for (const QLabel* l : c.Contenido->findChildren<QLabel*>()) {
      const QString nombre = l->objectName();
      if (!nombre.startsWith(QLatin1String("LabElas")) &&
          !nombre.startsWith(QLatin1String("LabFlujo")) &&
          !nombre.startsWith(QLatin1String("LabConc"))) {
        continue;
      }
      QCOMPARE(l->font().family(), QStringLiteral("arial"));
      QVERIFY(l->font().bold());
      QCOMPARE(l->font().pixelSize(), 17);
      QCOMPARE(ColorDeTexto(l),
               nombre.contains(QLatin1String("Valor")) ? QColor(Qt::black) : QColor(Qt::red));
    }
    QVERIFY(!c.Button2->isVisible() && !c.Label8->isVisible());

    // Beyond one step the coefficients are taller than the window, which scrolls to reach its
    // end; with the control theorems under them even one step's content scrolls.
    QScrollBar* barra = c.Desplazamiento->verticalScrollBar();
    const bool alta = n > 1;
    QVERIFY(barra->maximum() > 0);
    QCOMPARE(c.Button4->visibleRegion().isEmpty(), alta);
    c.Desplazamiento->ensureWidgetVisible(c.Button4);
    QVERIFY(!c.Button4->visibleRegion().isEmpty());
  };
  Controles(v).ButCoef->setEnabled(true); // as a paused run leaves it
  QTest::mouseClick(Controles(v).ButCoef, Qt::LeftButton);
  QCOMPARE(v.dialogos->modales, QStringList{QStringLiteral("Coeficientes")});
  QVERIFY(vista);
  QVERIFY(v.dialogos->errores.isEmpty());
}

void CoefOKTest::noDefinido_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<Elasticidades>("elasticidades");
  QTest::addColumn<bool>("singular");
  QTest::addColumn<bool>("flujoDefinido");
  QTest::addColumn<bool>("concDefinida");
  // Every row of M is (1, 0): the inversion fails and nothing is a coefficient.
  QTest::newRow("matriz singular") << 2 << Elasticidades{} << true << false << false;
  // The third row of M is 0.1·first + 0.9·second in decimals but not in binary: the inversion
  // goes through, and its first row sums to 2, far from 1.
  QTest::newRow("|S| > 1,5") << 3 << Elasticidades{{0, 1, -5}, {0, 2, -5},   {1, 1, -4},
                                                   {1, 2, 1},  {2, 1, -4.1}, {2, 2, 0.4}}
                             << false << false << true;
  QTest::newRow("regular") << 2 << Elasticidades{{0, 1, -1}, {1, 1, 3}} << false << true << true;
}

void CoefOKTest::noDefinido() {
  QFETCH(int, n);
  QFETCH(Elasticidades, elasticidades);
  QFETCH(bool, singular);
  QFETCH(bool, flujoDefinido);
  QFETCH(bool, concDefinida);
  Ventana v;
  QVERIFY(v.lista);
  ControlMetabolico control;
  for (const auto& [j, i, e] : elasticidades) {
    control.Elasticidades[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = e;
  }
  TFCoefOK c(control, n, *v.dialogos, v.form.get());
  QVERIFY(Abrir(c));
  QVERIFY(c.Resultado());
  QCOMPARE(c.Resultado()->Singular, singular);
  if (!singular) {
    QCOMPARE(std::fabs(c.Resultado()->SumaControlFlujo) > 1.5, !flujoDefinido);
  }
  for (const QString& t : Textos(c, QStringLiteral("LabFlujoValor%1"), n)) {
    QCOMPARE(t == NoDefinido, !flujoDefinido);
  }
  for (int k = 1; k < n; ++k) {
    for (const QString& t : Textos(c, QStringLiteral("LabConcValor%1_%2").arg(k), n)) {
      QCOMPARE(t == NoDefinido, !concDefinida);
    }
  }
  QVERIFY(v.dialogos->errores.isEmpty());
}

// Two constant-flux steps through the command: no rate reads a concentration, every elasticity
// is 0 and M is singular.
void CoefOKTest::rutaSingular() {
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::FluCte, {1.0, 1.0, 1.0});
  QStringList elas, flujo, conc;
  v.dialogos->alMostrar = [&](QDialog& d) {
    QVERIFY(Abrir(dynamic_cast<TFCoefOK&>(d)));
    for (int i = 0; i <= 2; ++i) {
      elas << Textos(d, QStringLiteral("LabElasValor%1_%2").arg(i), 2);
    }
    flujo = Textos(d, QStringLiteral("LabFlujoValor%1"), 2);
    conc = Textos(d, QStringLiteral("LabConcValor1_%1"), 2);
  };
  v->ButCoefClick();
  QCOMPARE(elas, QStringList(6, QStringLiteral("0")));
  QCOMPARE(flujo, QStringList(2, NoDefinido));
  QCOMPARE(conc, QStringList(2, NoDefinido));
}

void CoefOKTest::limpieza_data() {
  QTest::addColumn<double>("eAPaso1"); // elasticity of step 1 to A, not part of M
  QTest::addColumn<double>("e1");      // of step 1 to B
  QTest::addColumn<double>("e2");      // of step 2 to B
  QTest::addColumn<QString>("textoAPaso1");
  QTest::addColumn<QStringList>("flujo");
  QTest::addColumn<QStringList>("concB");
  // By hand, M = [1 e1; 1 e2]: C^J = (e2, -e1)/(e2 - e1), C^B = (1, -1)/(e2 - e1).
  QTest::newRow("elasticidad 3e-17")
      << 3e-17 << -1.0 << 3.0 << "0" << QStringList{"0,75", "0,25"} << QStringList{"0,25", "-0,25"};
  QTest::newRow("elasticidad 1e-16 se queda")
      << 1e-16 << -1.0 << 3.0 << "1E-16" << QStringList{"0,75", "0,25"}
      << QStringList{"0,25", "-0,25"};
  // C^J_1 = 1e-16 / 10 = 1e-17.
  QTest::newRow("flujo 1e-17") << 0.0 << -10.0 << 1e-16 << "0" << QStringList{"0", "1"}
                               << QStringList{"0,1", "-0,1"};
  QTest::newRow("concentración 1e-12")
      << 0.0 << -1e12 << 0.0 << "0" << QStringList{"0", "1"} << QStringList{"0", "0"};
  QTest::newRow("concentración 2e-11")
      << 0.0 << -5e10 << 0.0 << "0" << QStringList{"0", "1"} << QStringList{"2E-11", "-2E-11"};
}

// Tiny values are written as 0, and the elasticity is cleared in the table itself.
void CoefOKTest::limpieza() {
  QFETCH(double, eAPaso1);
  QFETCH(double, e1);
  QFETCH(double, e2);
  QFETCH(QString, textoAPaso1);
  QFETCH(QStringList, flujo);
  QFETCH(QStringList, concB);
  Ventana v;
  QVERIFY(v.lista);
  ControlMetabolico control;
  control.Elasticidades[0][0] = eAPaso1;
  control.Elasticidades[0][1] = e1;
  control.Elasticidades[1][1] = e2;
  TFCoefOK c(control, 2, *v.dialogos, v.form.get());
  QVERIFY(Abrir(c));
  QCOMPARE(Texto(c, "LabElasValor0_0"), textoAPaso1);
  QCOMPARE(control.Elasticidades[0][0] == 0.0, textoAPaso1 == QLatin1String("0"));
  QCOMPARE(Textos(c, QStringLiteral("LabFlujoValor%1"), 2), flujo);
  QCOMPARE(Textos(c, QStringLiteral("LabConcValor1_%1"), 2), concB);
}

// A zero concentration makes the elasticities fault: the message, in Spanish with the
// platform's text below, is shown; no window opens and
// every concentration is back as it was.
void CoefOKTest::concentracionCero() {
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::MMIR, {1.25, 0.0, 0.75});
  std::vector<double> antes;
  for (const TipoCine& r : v->Sesion().ruta.Cinetica) {
    antes.push_back(r.ConcReact);
  }
  v->ButCoefClick();
  QCOMPARE(v.dialogos->errores,
           QStringList{QString::fromUtf8("No se pueden calcular las elasticidades: la velocidad "
                                         "neta de la etapa B = C es 0.\n"
                                         "(Invalid floating point operation)")});
  QVERIFY(v.dialogos->modales.isEmpty());
  for (std::size_t i = 0; i < antes.size(); ++i) {
    QVERIFY(std::memcmp(&antes[i], &v->Sesion().ruta.Cinetica[i].ConcReact, sizeof(double)) == 0);
  }
}

void CoefOKTest::aceptar_data() {
  QTest::addColumn<QString>("via");
  QTest::newRow("Button1") << "Button1";
  QTest::newRow("Button4") << "Button4";
  QTest::newRow("Alt+A") << "Alt+A";
}

// Both buttons close the window, and Alt+A (which both show) presses one of them.
void CoefOKTest::aceptar() {
  QFETCH(QString, via);
  Ventana v;
  QVERIFY(v.lista);
  ControlMetabolico control;
  TFCoefOK c(control, 1, *v.dialogos, v.form.get());
  QVERIFY(Abrir(c));
  QVERIFY(QTest::qWaitForWindowActive(&c));
  if (via == QLatin1String("Alt+A")) {
    QTest::keyClick(&c, Qt::Key_A, Qt::AltModifier);
  } else {
    auto* boton = c.findChild<QPushButton*>(via);
    c.Desplazamiento->ensureWidgetVisible(boton);
    QTest::mouseClick(boton, Qt::LeftButton);
  }
  QTRY_VERIFY(!c.isVisible());
  QCOMPARE(c.result(), int(QDialog::Accepted));
}

// A law changed in the kinetics dialog on a paused run: the record holds the new law while the
// dispatch table still holds the old routine. The command computes with the new one: a
// constant-flux step reads no concentration, so its elasticity to A is 0 (an irreversible
// Michaelis-Menten step at A = Km would give 1/2).
void CoefOKTest::leyCambiada() {
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::MMIR, {1.0, 1.0});
  TipoCine& etapa = v->Sesion().ruta.Cinetica[0];
  etapa.Ecua = std::string(NombreLey(Ley::FluCte));
  etapa.Vmd = 1.0;
  v->Sesion().estado.CineticaCambiada = true; // as the dialog leaves it
  QStringList elas;
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& c = dynamic_cast<TFCoefOK&>(d);
    QVERIFY(Abrir(c));
    elas = Textos(c, QStringLiteral("LabElasValor%1_0"), 2);
  };
  v->ButCoefClick();
  QCOMPARE(v.dialogos->errores, QStringList());
  QCOMPARE(elas, (QStringList{"0", "0"}));
  QVERIFY(v->Sesion().evaluacion.CalculoEtapa[0] == RutinaDe(Ley::FluCte));
}

void CoefOKTest::avisoNoEstacionario_data() {
  QTest::addColumn<int>("ley");
  QTest::addColumn<std::vector<double>>("conc");
  QTest::addColumn<bool>("aviso");
  // Irreversible Michaelis-Menten, Vmax = Km = 1: v = S / (1 + S).
  QTest::newRow("equal substrates") << int(Ley::MMIR) << std::vector<double>{2, 2, 2, 1} << false;
  QTest::newRow("3/4 against 2/3") << int(Ley::MMIR) << std::vector<double>{3, 2, 1} << true;
  // 1/2 against 1.000000001/2.000000001: 5e-10 relative, the same rate.
  QTest::newRow("within 1e-6") << int(Ley::MMIR) << std::vector<double>{1, 1.000000001, 1} << false;
  // 1/2 against 1.00001/2.00001: 5e-6 relative.
  QTest::newRow("beyond 1e-6") << int(Ley::MMIR) << std::vector<double>{1, 1.00001, 1} << true;
  QTest::newRow("constant flux") << int(Ley::FluCte) << std::vector<double>{5, 1, 3} << false;
}

// Before computing, the command compares the net rates of the steps: when they differ the
// window says at its top that the coefficients describe the point the pathway is at.
void CoefOKTest::avisoNoEstacionario() {
  QFETCH(int, ley);
  QFETCH(std::vector<double>, conc);
  QFETCH(bool, aviso);
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley(ley), conc);
  for (TipoCine& r : v->Sesion().ruta.Cinetica) {
    r.Vmd = r.Kmd = 1.0;
  }
  bool visto = false;
  QString texto;
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& c = dynamic_cast<TFCoefOK&>(d);
    QVERIFY(Abrir(c));
    visto = c.LabAviso->isVisible();
    texto = c.LabAviso->text();
    if (visto) {
      QVERIFY(c.LabAviso->geometry().bottom() < c.Desplazamiento->geometry().top());
    }
  };
  v->ButCoefClick();
  QCOMPARE(v.dialogos->errores, QStringList());
  QCOMPARE(visto, aviso);
  QCOMPARE(texto, QString::fromUtf8("Atención: la ruta no está en estado estacionario; los "
                                    "coeficientes describen este punto."));
}

// The window's frame, title bar included, stands at the top-left corner of the screen. With no
// window manager (offscreen) frame and window coincide; run under a window manager
// (QT_QPA_PLATFORM=xcb with a DISPLAY) this checks that the title bar is on screen.
void CoefOKTest::marcoEnSuSitio() {
  Ventana v;
  QVERIFY(v.lista);
  ControlMetabolico control;
  TFCoefOK c(control, 1, *v.dialogos, v.form.get());
  QVERIFY(Abrir(c));
  QVERIFY(QTest::qWaitForWindowExposed(&c));
  QTest::qWait(200); // the window manager's frame arrives after the window is mapped
  QCOMPARE(c.frameGeometry().topLeft(), QPoint(0, 0));
  QCOMPARE(c.size(), QSize(450, 500));
  QVERIFY(c.geometry().top() >= 0);
}

QTEST_MAIN(CoefOKTest)
#include "CoefOKTest.moc"
