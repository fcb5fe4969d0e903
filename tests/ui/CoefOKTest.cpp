// The coefficient window: its list's rows for the step count, its tables with the same texts,
// "No definido", the clearing of tiny values as shown, a metabolite at 0, copying, the command's
// fault path and closing.

#include "PausaDePrueba.h"

#include "ui/analisis/UnitCoefOK.h"

#include "ui/analisis/TablasCoeficientes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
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
  void productoFinalEnCero();
  void tablasComoLaLista_data();
  void tablasComoLaLista();
  void copiar_data();
  void copiar();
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
const QString Raya = QString::fromUtf8("—");

// The list's tab in front, as a click on it leaves the window.
void VerLista(TFCoefOK& c) {
  c.Pestanas->setCurrentWidget(c.Desplazamiento);
  QCoreApplication::processEvents();
}

// The window lies within the screen's free area, frame included (a frame is at most 8 pixels at
// each side and 32 over the window).
bool DentroDeLaPantalla(const QWidget& w) {
  const QRect libre = w.screen()->availableGeometry();
  return w.width() + 16 <= libre.width() && w.height() + 40 <= libre.height();
}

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

// The list is the second tab: its rows stand where the specification puts them.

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
    // The tables of up to two steps fit in the specification's 450 × 500; nine need more,
    // within the screen.
    QCOMPARE(c.pos(), QPoint(0, 0));
    if (n <= 2) {
      QCOMPARE(c.size(), QSize(450, 500));
    } else {
      QVERIFY(c.width() > 450 && c.height() > 500);
    }
    QVERIFY(DentroDeLaPantalla(c));
    QCOMPARE(c.Pestanas->currentWidget(), c.PaginaTablas); // the tables first
    VerLista(c);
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

// An internal metabolite at 0 (B, which the irreversible step B = C consumes, so that step
// stands still): no fault, the window opens; B's elasticities and those of the standing step
// are "—" with their reason, the coefficients "No definido", and the line over the tabs says
// why. Every concentration is back as it was. (The specification reports a floating-point
// fault here and opens no window.)
void CoefOKTest::concentracionCero() {
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::MMIR, {1.25, 0.0, 0.75});
  std::vector<double> antes;
  for (const TipoCine& r : v->Sesion().ruta.Cinetica) {
    antes.push_back(r.ConcReact);
  }
  QStringList elas, tablaElas, motivosCelda, flujo, conc;
  QString motivo;
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& c = dynamic_cast<TFCoefOK&>(d);
    QVERIFY(Abrir(c));
    for (int i = 0; i <= 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        elas << Texto(c, QStringLiteral("LabElasValor%1_%2").arg(i).arg(j));
        tablaElas << c.Tablas->TablaElas->item(j, i)->text();
        motivosCelda << c.Tablas->TablaElas->item(j, i)->toolTip();
      }
    }
    flujo = Textos(c, QStringLiteral("LabFlujoValor%1"), 2);
    conc = Textos(c, QStringLiteral("LabConcValor1_%1"), 2);
    motivo = c.LabMotivo->isVisible() ? c.LabMotivo->text() : QString();
  };
  v->ButCoefClick();
  QCOMPARE(v.dialogos->errores, QStringList());
  QCOMPARE(v.dialogos->modales, QStringList{QStringLiteral("Coeficientes")});
  // Order (A, 1), (A, 2), (B, 1), (B, 2), (C, 1), (C, 2). Step 1: Km/(Km + A) = 1/2,25.
  const QStringList esperadas = {QStringLiteral("0,444444"), Raya, Raya, Raya,
                                 QStringLiteral("0"),        Raya};
  QCOMPARE(elas, esperadas);
  QCOMPARE(tablaElas, esperadas);
  const QString cero = QString::fromUtf8("no definida: concentración 0");
  const QString parada = QString::fromUtf8("no definida: velocidad neta 0");
  QCOMPARE(motivosCelda, (QStringList{QString(), parada, cero, cero, QString(), parada}));
  QCOMPARE(flujo, QStringList(2, NoDefinido));
  QCOMPARE(conc, QStringList(2, NoDefinido));
  QCOMPARE(motivo, QString::fromUtf8("—  elasticidad no definida: concentración 0 (B).\n"
                                     "—  elasticidad no definida: velocidad neta 0 (etapa B = C).\n"
                                     "No definido: la concentración de B es 0, y sin sus "
                                     "elasticidades no hay coeficientes de control."));
  for (std::size_t i = 0; i < antes.size(); ++i) {
    QVERIFY(std::memcmp(&antes[i], &v->Sesion().ruta.Cinetica[i].ConcReact, sizeof(double)) == 0);
  }
}

// The final product fixed at 0, as the guide suggests: the coefficients are numbers, the
// elasticities to D are "—" (in the list and the tables alike), the others as before.
void CoefOKTest::productoFinalEnCero() {
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::MMIR, {1.0, 1.0, 1.0, 0.0});
  v->Sesion().ruta.Cinetica[3].ConcCte = true;
  bool visto = false;
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& c = dynamic_cast<TFCoefOK&>(d);
    QVERIFY(Abrir(c));
    visto = true;
    for (int j = 0; j < 3; ++j) {
      QCOMPARE(Texto(c, QStringLiteral("LabElasValor3_%1").arg(j)), Raya);
      QCOMPARE(c.findChild<QLabel*>(QStringLiteral("LabElasValor3_%1").arg(j))->toolTip(),
               QString::fromUtf8("no definida: concentración 0"));
      QCOMPARE(c.Tablas->TablaElas->item(j, 3)->text(), Raya);
      // Irreversible Michaelis-Menten at S = Km: 1/2 to its substrate.
      QCOMPARE(Texto(c, QStringLiteral("LabElasValor%1_%1").arg(j)), QStringLiteral("0,5"));
    }
    // The first step has all the flux control; B and C follow it.
    QCOMPARE(Textos(c, QStringLiteral("LabFlujoValor%1"), 3),
             (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
    QVERIFY(!Texto(c, QStringLiteral("LabConcValor1_0")).contains(NoDefinido));
    QVERIFY(c.LabMotivo->isVisible());
    QCOMPARE(c.LabMotivo->text(),
             QString::fromUtf8("—  elasticidad no definida: concentración 0 (D)."));
    QVERIFY(c.LabResumenTeoremas->text().contains(QStringLiteral("se cumplen los 9")));
  };
  v->ButCoefClick();
  QCOMPARE(v.dialogos->errores, QStringList());
  QVERIFY(visto);
}

void CoefOKTest::tablasComoLaLista_data() {
  QTest::addColumn<int>("n");
  QTest::newRow("3 etapas") << 3;
  QTest::newRow("9 etapas") << 9;
}

// Every cell of the tables holds the text of its row in the list; every header is as wide as
// its text; and the window, tables first, lies within the screen.
void CoefOKTest::tablasComoLaLista() {
  QFETCH(int, n);
  Ventana v;
  QVERIFY(v.lista);
  std::vector<double> conc;
  for (int i = 0; i <= n; ++i) {
    conc.push_back(4.0 / (i + 1));
  }
  RutaEnPausa(v, Ley::MMR, conc);
  bool visto = false;
  v.dialogos->alMostrar = [&](QDialog& d) {
    auto& c = dynamic_cast<TFCoefOK&>(d);
    QVERIFY(Abrir(c));
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    visto = true;
    QVERIFY(DentroDeLaPantalla(c));
    QCOMPARE(c.Pestanas->currentWidget(), c.PaginaTablas);
    QTableWidget* e = c.Tablas->TablaElas;
    QTableWidget* f = c.Tablas->TablaControlFlujo;
    QTableWidget* k = c.Tablas->TablaControlConc;
    QCOMPARE(e->rowCount(), n);
    QCOMPARE(e->columnCount(), n + 1);
    QCOMPARE(f->rowCount(), 1);
    QCOMPARE(f->columnCount(), n);
    QCOMPARE(k->rowCount(), n - 1);
    QCOMPARE(k->columnCount(), n);
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i <= n; ++i) {
        QCOMPARE(e->item(j, i)->text(),
                 Texto(c, QStringLiteral("LabElasValor%1_%2").arg(i).arg(j)));
      }
      QCOMPARE(f->item(0, j)->text(), Texto(c, QStringLiteral("LabFlujoValor%1").arg(j)));
      for (int m = 1; m < n; ++m) {
        QCOMPARE(k->item(m - 1, j)->text(),
                 Texto(c, QStringLiteral("LabConcValor%1_%2").arg(m).arg(j)));
      }
    }
    QCOMPARE(e->horizontalHeaderItem(0)->text(), QStringLiteral("A"));
    QCOMPARE(e->verticalHeaderItem(0)->text(), QStringLiteral("1(A = B)"));
    QCOMPARE(f->horizontalHeaderItem(n - 1)->text(),
             Texto(c, QStringLiteral("LabFlujoEtapa%1").arg(n - 1)));
    QCOMPARE(f->verticalHeaderItem(0)->text(), QStringLiteral("Flujo"));
    QCOMPARE(k->verticalHeaderItem(n - 2)->text(), QString(QChar('A' + n - 1)));
    for (QTableWidget* t : {e, f, k}) {
      const QFontMetrics mh(t->horizontalHeader()->font()), mv(t->verticalHeader()->font());
      for (int col = 0; col < t->columnCount(); ++col) {
        const QString titulo = t->horizontalHeaderItem(col)->text();
        QVERIFY2(t->columnWidth(col) >= mh.horizontalAdvance(titulo) + 8, qPrintable(titulo));
        QVERIFY(t->columnWidth(col) >= QFontMetrics(t->font()).horizontalAdvance(
                                           t->item(0, col) ? t->item(0, col)->text() : QString()));
      }
      for (int fila = 0; fila < t->rowCount(); ++fila) {
        const QString titulo = t->verticalHeaderItem(fila)->text();
        QVERIFY2(t->verticalHeader()->width() >= mv.horizontalAdvance(titulo) + 8,
                 qPrintable(titulo));
      }
      // A table never scrolls: the page's scroll area does, if anything.
      QVERIFY(t->horizontalScrollBar()->maximum() == 0 && t->verticalScrollBar()->maximum() == 0);
    }
  };
  v->ButCoefClick();
  QVERIFY(visto);
  QCOMPARE(v.dialogos->errores, QStringList());
}

void CoefOKTest::copiar_data() {
  QTest::addColumn<QString>("via");
  QTest::newRow("Ctrl+C") << "Ctrl+C";
  QTest::newRow("Ctrl+C en una tabla") << "tabla";
  QTest::newRow("Ctrl+C en la lista") << "lista";
  QTest::newRow("botón") << "ButCopiar";
}

// The three tables, as a spreadsheet takes them: the header row of each, then its rows, an
// empty line between two. e1 = -1, e2 = 3 give C^J = (0,75, 0,25) and C^B = (0,25, -0,25); C is
// at 0 here, so its column reads "—".
void CoefOKTest::copiar() {
  QFETCH(QString, via);
  Ventana v;
  QVERIFY(v.lista);
  ControlMetabolico control;
  control.Elasticidades[0][1] = -1;
  control.Elasticidades[1][1] = 3;
  control.Elasticidades[0][2].reset();
  control.Elasticidades[1][2].reset();
  control.ConcentracionCero[2] = true;
  TFCoefOK c(control, 2, *v.dialogos, v.form.get());
  QVERIFY(Abrir(c));
  QVERIFY(QTest::qWaitForWindowActive(&c));
  QGuiApplication::clipboard()->clear();
  if (via == QLatin1String("ButCopiar")) {
    QTest::mouseClick(c.ButCopiar, Qt::LeftButton);
  } else {
    QWidget* foco = &c;
    if (via == QLatin1String("tabla")) {
      foco = c.Tablas->TablaControlFlujo;
    } else if (via == QLatin1String("lista")) {
      VerLista(c);
      foco = c.Desplazamiento;
    }
    foco->setFocus();
    QTest::keyClick(foco, Qt::Key_C, Qt::ControlModifier);
  }
  QCOMPARE(QGuiApplication::clipboard()->text(),
           QString::fromUtf8("Coeficientes de elasticidad\tA\tB\tC\n"
                             "1(A = B)\t0\t-1\t—\n"
                             "2(B = C)\t0\t3\t—\n"
                             "\n"
                             "Coeficientes de control de flujo\t1(A = B)\t2(B = C)\n"
                             "Flujo\t0,75\t0,25\n"
                             "\n"
                             "Coeficientes de control de concentración\t1(A = B)\t2(B = C)\n"
                             "B\t0,25\t-0,25\n"));
  QCOMPARE(c.ButCopiar->text(), QStringLiteral("C&opiar"));
}

void CoefOKTest::aceptar_data() {
  QTest::addColumn<QString>("via");
  QTest::newRow("Button1") << "Button1";
  QTest::newRow("Button4") << "Button4";
  QTest::newRow("ButAceptarTablas") << "ButAceptarTablas";
  QTest::newRow("Alt+A") << "Alt+A";
  QTest::newRow("Alt+A en la lista") << "Alt+A lista";
}

// The three buttons close the window, and Alt+A (which all show) presses the one of the tab in
// front.
void CoefOKTest::aceptar() {
  QFETCH(QString, via);
  Ventana v;
  QVERIFY(v.lista);
  ControlMetabolico control;
  TFCoefOK c(control, 1, *v.dialogos, v.form.get());
  QVERIFY(Abrir(c));
  QVERIFY(QTest::qWaitForWindowActive(&c));
  if (via.startsWith(QLatin1String("Alt+A"))) {
    if (via.endsWith(QLatin1String("lista"))) {
      VerLista(c);
    }
    QTest::keyClick(&c, Qt::Key_A, Qt::AltModifier);
  } else {
    auto* boton = c.findChild<QPushButton*>(via);
    if (boton != c.ButAceptarTablas) {
      VerLista(c);
      c.Desplazamiento->ensureWidgetVisible(boton);
    }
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
      QVERIFY(c.LabAviso->geometry().bottom() < c.Pestanas->geometry().top());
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
  QVERIFY(DentroDeLaPantalla(c));
  QVERIFY(c.geometry().top() >= 0);
}

QTEST_MAIN(CoefOKTest)
#include "CoefOKTest.moc"
