// The titration window from the "Enseñan&za" menu: opened by keys and clicks, the tangent's slope
// against the control coefficient and the curve's own points, the points without a steady state,
// bad input, and the slider that only moves the marker. With a folder in VELUNOR_CAPTURAS, the
// window is also saved as pictures there to be looked at.

#include "IdiomaDePrueba.h"
#include "VentanaConModelo.h"

#include "analysis/Ensenanza.h"
#include "apoyo/RutaMixta.h"
#include "common/Formatos.h"
#include "ui/analisis/TFTitulacion.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace velunor;
using namespace velunor::prueba;

class TitulacionTest : public QObject {
  Q_OBJECT

private slots:
  void habilitacionDelMenu();
  void abrirConTeclasYClics();
  void pendienteEnLaReferencia_data();
  void pendienteEnLaReferencia();
  void puntosSinEstacionario_data();
  void puntosSinEstacionario();
  void entradaIncorrecta_data();
  void entradaIncorrecta();
  void deslizadorSoloMueveElMarcador();
  void copiar_data();
  void copiar();
};

namespace {

constexpr int EsperaCalculo = 60000; // generous: the sanitizers slow the solver a lot

void Guardar(QWidget& w, const QString& nombre) {
  const QString carpeta = qEnvironmentVariable("VELUNOR_CAPTURAS");
  if (carpeta.isEmpty())
    return;
  QTest::qWait(50); // the chart's scene is laid out from the event loop
  QVERIFY(w.grab().save(carpeta + QLatin1Char('/') + nombre));
}

bool Esperar(TFTitulacion& t) {
  return QTest::qWaitFor([&] { return !t.Calculando() && t.ButCalcular->isEnabled(); },
                         EsperaCalculo);
}

// The window opened from the menu item, with its first computation done.
TFTitulacion* Abrir(Ventana& v) {
  v->HabilitarEnsenanza(); // as the menu does when it opens
  v->Titulacion1->trigger();
  TFTitulacion* t = v->Titulacion();
  if (t == nullptr || !QTest::qWaitForWindowExposed(t) || !Esperar(*t))
    return nullptr;
  return t;
}

void Escribir(QLineEdit* e, const QString& texto) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, texto);
}

// Fields typed, "Calcular" clicked, the results waited for.
bool Calcular(TFTitulacion& t, int etapa, const QString& desde, const QString& hasta,
              const QString& puntos) {
  t.CmbEtapa->setCurrentIndex(etapa);
  Escribir(t.EdDesde, desde);
  Escribir(t.EdHasta, hasta);
  Escribir(t.EdPuntos, puntos);
  QTest::mouseClick(t.ButCalcular, Qt::LeftButton);
  return Esperar(t);
}

QList<QPointF> Puntos(const QXYSeries* s) {
  return s->points();
}

// A fixed A feeding B at a constant rate v1 = Vmd1 · (factor of step 1), B leaving by an
// irreversible Michaelis-Menten step of capacity 2 (Km 1) into a fixed C: B settles at
// v1 / (2 - v1) while v1 < 2, and grows without limit from v1 = 2 on. J = v1 wherever it exists.
void Saturable(Ruta& ruta, double vmd1) {
  AjustarModelo(ruta, 2);
  const Ley leyes[2] = {Ley::FluCte, Ley::MMIR};
  for (int i = 0; i < 2; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.Ecua = std::string(NombreLey(leyes[i]));
    r.Etapa = EtiquetaEtapa(i);
    r.Kmd = 1.0;
  }
  ruta.Cinetica[0].Vmd = vmd1;
  ruta.Cinetica[1].Vmd = 2.0;
  for (int i = 0; i <= 2; ++i) {
    ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact = 1.0;
    ruta.Cinetica[static_cast<std::size_t>(i)].ConcCte = i != 1;
  }
}

} // namespace

// Enabled with a model and no run going: before a run, paused; not while running.
void TitulacionTest::habilitacionDelMenu() {
  VentanaConModelo c(3, QStringLiteral("0"));
  QVERIFY(c.lista);
  QCOMPARE(c->Titulacion1->text(), QString::fromUtf8("Titulación de una enzima…"));
  QCOMPARE(c->Titulacion1->objectName(), QStringLiteral("Titulacion1"));
  QVERIFY(c->MenuEnsenanza->actions().contains(c->Titulacion1));
  c->HabilitarEnsenanza();
  QVERIFY(c->Titulacion1->isEnabled());

  Controles(c.v).ScrollBarVel->setValue(-200); // the worker sleeps 200 ms per iteration
  c.Empezar();
  QVERIFY(c.EsperarIteracion(1));
  c->HabilitarEnsenanza();
  QVERIFY(!c->Titulacion1->isEnabled());
  c->Titulacion1Click(); // a stray activation opens nothing while the run reads the model
  QVERIFY(c->Titulacion() == nullptr);
  c.DetenerOContinuar();
  c->HabilitarEnsenanza();
  QVERIFY(c->Titulacion1->isEnabled());
  c->Titulacion1Click();
  QVERIFY(c->Titulacion() != nullptr);
  QVERIFY(Esperar(*c->Titulacion()));

  // Running again: "Calcular" refuses with the reason and computes nothing.
  c.DetenerOContinuar();
  QVERIFY(c.EsperarIteracion(c.Iteracion() + 1));
  const int antes = c->Titulacion()->CalculosEmpezados();
  QTest::mouseClick(c->Titulacion()->ButCalcular, Qt::LeftButton);
  QCOMPARE(c->Titulacion()->CalculosEmpezados(), antes);
  QVERIFY(!c.v.dialogos->errores.isEmpty());
  QVERIFY(c.v.dialogos->errores.last().contains(QString::fromUtf8("simulación no esté en marcha")));
  c.DetenerOContinuar();
  c.v.dialogos->respuesta = true;
  QTest::mouseClick(Controles(c.v).ButTerminar, Qt::LeftButton);

  // No model at all.
  Ventana v;
  QVERIFY(v.lista);
  v->HabilitarEnsenanza();
  QVERIFY(!v->Titulacion1->isEnabled());
}

void TitulacionTest::abrirConTeclasYClics() {
  VentanaConModelo c(3, QStringLiteral("10"));
  QVERIFY(c.lista);
  // Alt+Z opens the menu on its first item; the second is the titration.
  c.Alt(Qt::Key_Z);
  QTRY_VERIFY(QApplication::activePopupWidget() == c->MenuEnsenanza);
  QCOMPARE(c->MenuEnsenanza->activeAction(), c->Predecir1);
  QTest::keyClick(c->MenuEnsenanza, Qt::Key_Down);
  QCOMPARE(c->MenuEnsenanza->activeAction(), c->Titulacion1);
  QTest::keyClick(c->MenuEnsenanza, Qt::Key_Return);
  QTRY_VERIFY(c->Titulacion() != nullptr);
  TFTitulacion* t = c->Titulacion();
  QVERIFY(QTest::qWaitForWindowExposed(t));
  // It names the model it titrates.
  QCOMPARE(t->windowTitle(), QString::fromUtf8("Titulación — modelo sin guardar"));
  QVERIFY(!t->isModal());
  QVERIFY(Esperar(*t));
  // The defaults, and the first curve computed with them at once.
  QCOMPARE(t->EdDesde->text(), QStringLiteral("0,1"));
  QCOMPARE(t->EdHasta->text(), QStringLiteral("10"));
  QCOMPARE(t->EdPuntos->text(), QStringLiteral("50"));
  QCOMPARE(t->CmbEtapa->count(), 3);
  QCOMPARE(t->CmbEtapa->itemText(0), QStringLiteral("A = B"));
  QCOMPARE(t->CmbEtapa->itemText(2), QStringLiteral("C = D"));
  // Internal, not fixed: B and C (A and D are the mixed pathway's fixed ends).
  QCOMPARE(t->CmbMetabolito->count(), 2);
  QCOMPARE(t->CmbMetabolito->itemText(0), QStringLiteral("B"));
  QCOMPARE(t->CalculosEmpezados(), 1);
  QCOMPARE(t->Resultado().Puntos.size(), std::size_t{51}); // the grid and the reference
  QCOMPARE(t->SerieFlujo->count(), 51);

  // Closed, then opened again by clicks: the same window comes back, raised.
  t->close();
  QVERIFY(!t->isVisible());
  c->MenuEnsenanza->popup(c->mapToGlobal(QPoint(40, 40)));
  QVERIFY(QTest::qWaitForWindowExposed(c->MenuEnsenanza));
  QTest::mouseClick(c->MenuEnsenanza, Qt::LeftButton, {},
                    c->MenuEnsenanza->actionGeometry(c->Titulacion1).center());
  QTRY_VERIFY(t->isVisible());
  QCOMPARE(c->Titulacion(), t);
  // A window of its own, not a child of the main window: still only one.
  const QWidgetList ventanas = QApplication::topLevelWidgets();
  QCOMPARE(std::count_if(ventanas.cbegin(), ventanas.cend(),
                         [](QWidget* w) { return qobject_cast<TFTitulacion*>(w) != nullptr; }),
           1);
  QCOMPARE(t->CalculosEmpezados(), 1); // raised, not recomputed

  // "Calcular" takes the model as it is now: four steps, C fixed, so B and D to pick from.
  PrepararRutaMixta(c.ruta(), 4);
  c.ruta().Cinetica[2].ConcCte = true;
  QTest::mouseClick(t->ButCalcular, Qt::LeftButton);
  QVERIFY(Esperar(*t));
  QCOMPARE(t->CalculosEmpezados(), 2);
  QCOMPARE(t->CmbEtapa->count(), 4);
  QCOMPARE(t->CmbMetabolito->count(), 2);
  QCOMPARE(t->CmbMetabolito->itemText(0), QStringLiteral("B"));
  QCOMPARE(t->CmbMetabolito->itemText(1), QStringLiteral("D"));
  QCOMPARE(t->SerieConc->name(), QStringLiteral("ln [B]"));
  const SolucionEstacionaria s = ResolverEstacionario(c.ruta());
  QVERIFY(s.Encontrado);
  const ResultadoTitulacion& r = t->Resultado();
  QCOMPARE(r.Puntos[static_cast<std::size_t>(r.Referencia)].Flujo, s.Flujo[0]);
}

void TitulacionTest::pendienteEnLaReferencia_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("etapa");
  QTest::addColumn<int>("metabolito"); // index in the list
  QTest::newRow("3 etapas, A = B") << 3 << 0 << 0;
  QTest::newRow("3 etapas, B = C") << 3 << 1 << 1;
  QTest::newRow("9 etapas, A = B") << 9 << 0 << 2;
  QTest::newRow("9 etapas, B = C") << 9 << 1 << 7;
  // Downstream of the irreversible steps the flux does not move: C^J = 0, a flat curve.
  QTest::newRow("9 etapas, I = J") << 9 << 8 << 7;
}

// The slope shown is the flux control coefficient of the step at the reference steady state (an
// analysis of its own here), and the curve's returned points agree with it. The grid from 0,8 to
// 1,25 (= 1/0,8) with 41 points is symmetric in ln f and has factor 1 at its centre, so the
// central difference of ln J over the two neighbours (h = ln(1,5625)/40 ≈ 0,0112) differs from
// the derivative by h²/6 · (ln J)''' ≈ 2·10⁻⁵ times a third derivative of order one on these
// pathways; the solver's residuals put errors of well under 10⁻⁸ into each ln J, ≈ 10⁻⁶ after
// the division by 2h. A tolerance of 10⁻³ holds with room and still catches a wrong step, a
// wrong coefficient or a tangent drawn with the concentration's slope.
void TitulacionTest::pendienteEnLaReferencia() {
  QFETCH(int, n);
  QFETCH(int, etapa);
  QFETCH(int, metabolito);
  // The nine-step mixed pathway has a steady state once step 6 can drain F.
  VentanaConModelo c(n, QStringLiteral("10"), [n](Ruta& r) {
    PrepararRutaMixta(r, n);
    if (n == 9)
      r.Cinetica[5].Vmd = 100.0;
  });
  QVERIFY(c.lista);
  const Ruta original = c.ruta();
  TFTitulacion* t = Abrir(c.v);
  QVERIFY(t);
  // The default range, as a student first sees it.
  t->CmbMetabolito->setCurrentIndex(metabolito);
  t->CmbEtapa->setCurrentIndex(etapa);
  QTest::mouseClick(t->ButCalcular, Qt::LeftButton);
  QVERIFY(Esperar(*t));
  Guardar(*t, QStringLiteral("titulacion_%1_%2.png")
                  .arg(n)
                  .arg(QString::fromStdString(NombreMetabolito(etapa))));

  t->CmbMetabolito->setCurrentIndex(metabolito);
  QVERIFY(Calcular(*t, etapa, QStringLiteral("0,8"), QStringLiteral("1,25"), QStringLiteral("41")));

  // The oracle: the reference steady state and its control analysis, from the core directly.
  const SolucionEstacionaria s = ResolverEstacionario(original);
  QVERIFY2(s.Encontrado, TextoMotivo(s).c_str());
  const ResultadoControl rc = ControlEnEstacionario(original, s);
  QVERIFY(rc.CoefControlFlujo.has_value());
  const double cj = (*rc.CoefControlFlujo)[static_cast<std::size_t>(etapa)];
  QCOMPARE(t->LabPendiente->text(), QStringLiteral("pendiente en el punto de referencia = C^J = ") +
                                        QString::fromStdString(FormatoNumero(cj, 15, 4)));
  const int x = t->CmbMetabolito->currentData().toInt();
  const double cx =
      (*rc.CoefControlConc)[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(etapa)];
  QCOMPARE(t->LabPendienteConc->text(),
           QStringLiteral("pendiente en el punto de referencia = C^%1 = ")
                   .arg(QString::fromStdString(NombreMetabolito(x))) +
               QString::fromStdString(FormatoNumero(cx, 15, 4)));

  const ResultadoTitulacion& r = t->Resultado();
  QCOMPARE(r.Puntos.size(), std::size_t{41});
  const auto k = static_cast<std::size_t>(r.Referencia);
  QCOMPARE(k, std::size_t{20});
  QCOMPARE(r.Puntos[k].Factor, 1.0);
  for (std::size_t i = k - 1; i <= k + 1; ++i)
    QVERIFY(r.Puntos[i].Encontrado);
  const double h2 = std::log(r.Puntos[k + 1].Factor) - std::log(r.Puntos[k - 1].Factor);
  const double dj = (std::log(r.Puntos[k + 1].Flujo) - std::log(r.Puntos[k - 1].Flujo)) / h2;
  QVERIFY2(std::fabs(dj - cj) < 1e-3, qPrintable(QStringLiteral("%1 / %2").arg(dj).arg(cj)));
  const auto xi = static_cast<std::size_t>(x);
  const double dx = (std::log(r.Puntos[k + 1].Conc[xi]) - std::log(r.Puntos[k - 1].Conc[xi])) / h2;
  QVERIFY2(std::fabs(dx - cx) < 1e-3, qPrintable(QStringLiteral("%1 / %2").arg(dx).arg(cx)));

  // The tangent drawn: through the reference point with the coefficient's slope.
  QVERIFY(t->TangenteFlujo->isVisible());
  QCOMPARE(t->TangenteFlujo->count(), 2);
  const QPointF a = t->TangenteFlujo->at(0), b = t->TangenteFlujo->at(1);
  QVERIFY(std::fabs((b.y() - a.y()) / (b.x() - a.x()) - cj) < 1e-12);
  const double y0 = a.y() + (0.0 - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
  QVERIFY(std::fabs(y0 - std::log(r.Puntos[k].Flujo)) < 1e-12);
  const QPointF ca = t->TangenteConc->at(0), cb = t->TangenteConc->at(1);
  QVERIFY(std::fabs((cb.y() - ca.y()) / (cb.x() - ca.x()) - cx) < 1e-12);
  // The marker starts at the reference, and the local slope there is the same difference.
  QCOMPARE(t->PuntoMarcado(), r.Referencia);
  QVERIFY(t->LabPunto->text().contains(QStringLiteral("pendiente local = ") +
                                       QString::fromStdString(FormatoNumero(dj, 15, 4))));

  // The model was only read.
  const Ruta& ahora = c.ruta();
  for (int i = 0; i <= n; ++i) {
    const auto j = static_cast<std::size_t>(i);
    QCOMPARE(ahora.Cinetica[j].ConcReact, original.Cinetica[j].ConcReact);
    QCOMPARE(ahora.Cinetica[j].Vmd, original.Cinetica[j].Vmd);
    QCOMPARE(ahora.Cinetica[j].Kmd, original.Cinetica[j].Kmd);
  }
}

void TitulacionTest::puntosSinEstacionario_data() {
  QTest::addColumn<double>("vmd1");
  QTest::addColumn<int>("etapa");
  QTest::addColumn<bool>("referencia");
  // Step 1 titrated: v1 = f reaches the capacity 2 at f = 2; the reference (f = 1) is fine.
  QTest::newRow("A = B, ×2 en adelante") << 1.0 << 0 << true;
  // v1 = 3 above the capacity 2·f of step 2 up to f = 1,5: none at the reference.
  QTest::newRow("B = C, sin referencia") << 3.0 << 1 << false;
}

void TitulacionTest::puntosSinEstacionario() {
  QFETCH(double, vmd1);
  QFETCH(int, etapa);
  QFETCH(bool, referencia);
  VentanaConModelo c(2, QStringLiteral("10"), [vmd1](Ruta& r) { Saturable(r, vmd1); });
  QVERIFY(c.lista);
  TFTitulacion* t = Abrir(c.v);
  QVERIFY(t);
  QVERIFY(Calcular(*t, etapa, QStringLiteral("0,1"), QStringLiteral("10"), QStringLiteral("50")));
  const ResultadoTitulacion& r = t->Resultado();
  QVERIFY(r.Error.empty());
  QCOMPARE(r.HayReferencia(), referencia);

  // Where a steady state exists: v1 / (capacity of step 2) below 1.
  QStringList faltan;
  QList<QPointF> esperados;
  for (const PuntoTitulacion& p : r.Puntos) {
    const double v1 = etapa == 0 ? vmd1 * p.Factor : vmd1;
    const double capacidad = etapa == 1 ? 2.0 * p.Factor : 2.0;
    const double margen = 1e-9;
    if (v1 < capacidad * (1 - margen)) {
      QVERIFY2(p.Encontrado, qPrintable(QString::number(p.Factor)));
      QVERIFY(std::fabs(p.Flujo - v1) <= 1e-9 * v1); // J = v1
      esperados << QPointF(std::log(p.Factor), std::log(p.Flujo));
    } else if (v1 > capacidad * (1 + margen)) {
      QVERIFY2(!p.Encontrado, qPrintable(QString::number(p.Factor)));
      faltan << QString::fromUtf8("×") + QString::fromStdString(FormatoGeneral(p.Factor, 3));
    }
  }
  QVERIFY(faltan.size() >= 10);
  // Left out of the curve, listed under the solver's reason.
  QCOMPARE(Puntos(t->SerieFlujo), esperados);
  const QString lista = t->LabSinEstacionario->text();
  QVERIFY(t->LabSinEstacionario->isVisible());
  QVERIFY2(lista.startsWith(QStringLiteral("Sin estado estacionario en: ") + faltan.first() +
                            QStringLiteral("; ")),
           qPrintable(lista));
  for (const QString& f : faltan)
    QVERIFY2(lista.contains(f), qPrintable(f));
  QVERIFY2(lista.contains(QString::fromUtf8("crece sin límite")), qPrintable(lista));

  if (referencia) {
    QCOMPARE(t->LabPendiente->text(),
             QStringLiteral("pendiente en el punto de referencia = C^J = 1,0000"));
    QVERIFY(t->TangenteFlujo->isVisible());
    QVERIFY(t->LabEstado->text().isEmpty());
  } else {
    QVERIFY(t->LabEstado->text().startsWith(
        QString::fromUtf8("Sin estado estacionario en el punto de referencia (×1): ")));
    QVERIFY(t->LabEstado->text().contains(QString::fromUtf8("crece sin límite")));
    QVERIFY(!t->TangenteFlujo->isVisible());
    QCOMPARE(t->TangenteFlujo->count(), 0);
    QVERIFY(t->LabPendiente->text().isEmpty());
    QVERIFY(lista.contains(QString::fromUtf8("×1;")) || lista.contains(QString::fromUtf8("×1 ")));
  }
  Guardar(*t, referencia ? QStringLiteral("titulacion_sin_estacionario.png")
                         : QStringLiteral("titulacion_sin_referencia.png"));
}

void TitulacionTest::entradaIncorrecta_data() {
  QTest::addColumn<QString>("desde");
  QTest::addColumn<QString>("hasta");
  QTest::addColumn<QString>("puntos");
  QTest::addColumn<QString>("mensaje");
  QTest::addColumn<QString>("campo"); // objectName of the box that gets the focus
  QTest::newRow("desde > hasta") << "10"
                                 << "0,1"
                                 << "50"
                                 << QString::fromUtf8(
                                        "El factor «desde» debe ser menor que el factor «hasta».")
                                 << "EdDesde";
  QTest::newRow("desde = hasta") << "2"
                                 << "2"
                                 << "50"
                                 << QString::fromUtf8(
                                        "El factor «desde» debe ser menor que el factor «hasta».")
                                 << "EdDesde";
  QTest::newRow("desde 0") << "0"
                           << "10"
                           << "50" << QString::fromUtf8("El factor «desde» debe ser mayor que 0.")
                           << "EdDesde";
  QTest::newRow("hasta 0") << "0,1"
                           << "0,0"
                           << "50" << QString::fromUtf8("El factor «hasta» debe ser mayor que 0.")
                           << "EdHasta";
  QTest::newRow("desde ilegible") << "1,2,3"
                                  << "10"
                                  << "50"
                                  << QString::fromUtf8(
                                         "Factor «desde»: «1,2,3» no es un número válido.\n"
                                         "('1,2,3' is not a valid floating point value)")
                                  << "EdDesde";
  QTest::newRow("hasta vacío") << "0,1"
                               << ""
                               << "50"
                               << QString::fromUtf8("Factor «hasta»: «» no es un número válido.\n"
                                                    "('' is not a valid floating point value)")
                               << "EdHasta";
  QTest::newRow("1 punto") << "0,1"
                           << "10"
                           << "1"
                           << QString::fromUtf8("El número de puntos debe estar entre 2 y 500.")
                           << "EdPuntos";
  QTest::newRow("501 puntos") << "0,1"
                              << "10"
                              << "501"
                              << QString::fromUtf8("El número de puntos debe estar entre 2 y 500.")
                              << "EdPuntos";
  QTest::newRow("puntos vacío") << "0,1"
                                << "10"
                                << ""
                                << QString::fromUtf8(
                                       "Número de puntos: «» no es un número entero válido.\n"
                                       "('' is not a valid integer value)")
                                << "EdPuntos";
}

void TitulacionTest::entradaIncorrecta() {
  QFETCH(QString, desde);
  QFETCH(QString, hasta);
  QFETCH(QString, puntos);
  QFETCH(QString, mensaje);
  QFETCH(QString, campo);
  VentanaConModelo c(3, QStringLiteral("10"));
  QVERIFY(c.lista);
  TFTitulacion* t = Abrir(c.v);
  QVERIFY(t);
  const QList<QPointF> antes = Puntos(t->SerieFlujo);
  static_cast<void>(Calcular(*t, 1, desde, hasta, puntos));
  QCOMPARE(c.v.dialogos->errores, QStringList{mensaje});
  QCOMPARE(t->CalculosEmpezados(), 1);
  QVERIFY(!t->Calculando());
  QCOMPARE(Puntos(t->SerieFlujo), antes);
  QCOMPARE(QApplication::focusWidget()->objectName(), campo);
}

// The boxes take what a number needs: a typed point is the decimal comma, letters are dropped.
// The slider then only moves the marker: no solve, the curves as they were.
void TitulacionTest::deslizadorSoloMueveElMarcador() {
  VentanaConModelo c(9, QStringLiteral("10"), [](Ruta& r) {
    PrepararRutaMixta(r, 9);
    r.Cinetica[5].Vmd = 100.0;
  });
  QVERIFY(c.lista);
  TFTitulacion* t = Abrir(c.v);
  QVERIFY(t);
  Escribir(t->EdDesde, QStringLiteral("0.2x"));
  QCOMPARE(t->EdDesde->text(), QStringLiteral("0,2"));
  Escribir(t->EdPuntos, QStringLiteral("3.0"));
  QCOMPARE(t->EdPuntos->text(), QStringLiteral("30"));
  QTest::keyClick(t->EdPuntos, Qt::Key_Return); // Enter is "Calcular"
  // The result is taken from the event loop: until then the window says it is busy.
  QVERIFY(t->Calculando());
  QVERIFY(!t->ButCalcular->isEnabled());
  QCOMPARE(t->LabEstado->text(), QString::fromUtf8("Calculando los estados estacionarios…"));
  QVERIFY(Esperar(*t));
  QCOMPARE(t->CalculosEmpezados(), 2);
  QCOMPARE(t->Resultado().Peticion.Desde, 0.2);
  QCOMPARE(t->Resultado().Peticion.Puntos, 30);

  const QList<QPointF> flujo = Puntos(t->SerieFlujo), conc = Puntos(t->SerieConc);
  const QList<QPointF> tangente = Puntos(t->TangenteFlujo);
  QSignalSpy calculado(t, &TFTitulacion::Calculado);
  QSignalSpy cambiosSerie(t->SerieFlujo, &QXYSeries::pointsReplaced);
  QSlider* s = t->SliderPunto;
  QCOMPARE(s->maximum(), static_cast<int>(flujo.size()) - 1);
  s->setFocus();
  auto comprobar = [&] {
    const int i = s->value();
    QCOMPARE(t->MarcadorFlujo->count(), 1);
    QCOMPARE(t->MarcadorFlujo->at(0), flujo[i]);
    QCOMPARE(t->MarcadorConc->at(0), conc[i]);
    const PuntoTitulacion& p = t->Resultado().Puntos[static_cast<std::size_t>(t->PuntoMarcado())];
    QCOMPARE(std::log(p.Factor), flujo[i].x());
    const int a = std::max(0, i - 1), b = std::min(static_cast<int>(flujo.size()) - 1, i + 1);
    const double d = (flujo[b].y() - flujo[a].y()) / (flujo[b].x() - flujo[a].x());
    QCOMPARE(t->LabPunto->text(),
             QStringLiteral("Factor ×%1   J = %2   pendiente local = %3   [B] = %4")
                 .arg(QString::fromStdString(FormatoGeneral(p.Factor, 3)),
                      QString::fromStdString(FormatoGeneral(p.Flujo, 4)),
                      QString::fromStdString(FormatoNumero(d, 15, 4)),
                      QString::fromStdString(FormatoGeneral(p.Conc[1], 4))));
  };
  comprobar();
  for (Qt::Key k :
       {Qt::Key_Right, Qt::Key_Right, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Left}) {
    QTest::keyClick(s, k);
    comprobar();
  }
  QCOMPARE(s->value(), s->maximum() - 1);
  // Dragged across the whole curve with the mouse.
  QTest::mousePress(s, Qt::LeftButton, {}, QPoint(4, s->height() / 2));
  for (int x = 4; x < s->width(); x += 7)
    QTest::mouseMove(s, QPoint(x, s->height() / 2));
  QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(s->width() - 2, s->height() / 2));
  comprobar();
  QCOMPARE(t->CalculosEmpezados(), 2);
  QVERIFY(!t->Calculando());
  QCOMPARE(calculado.count(), 0);
  QCOMPARE(cambiosSerie.count(), 0);
  QCOMPARE(Puntos(t->SerieFlujo), flujo);
  QCOMPARE(Puntos(t->SerieConc), conc);
  QCOMPARE(Puntos(t->TangenteFlujo), tangente);
}

void TitulacionTest::copiar_data() {
  QTest::addColumn<bool>("boton");
  QTest::newRow("Ctrl+C") << false;
  QTest::newRow("ButCopiar") << true;
}

// Every point as a spreadsheet takes it: factor, J and each concentration (15 significant
// digits, decimal comma), and for a point with no steady state only its factor and the reason.
// The saturable pathway with v1 = 0,75·f: J = v1 and B = v1 / (2 - v1) up to f = 2; at f = 4,
// v1 = 3 exceeds the capacity 2.
void TitulacionTest::copiar() {
  QFETCH(bool, boton);
  VentanaConModelo c(2, QStringLiteral("10"), [](Ruta& r) { Saturable(r, 0.75); });
  QVERIFY(c.lista);
  TFTitulacion* t = Abrir(c.v);
  QVERIFY(t);
  QVERIFY(Calcular(*t, 0, QStringLiteral("0,25"), QStringLiteral("4"), QStringLiteral("5")));
  const ResultadoTitulacion& r = t->Resultado();
  QCOMPARE(r.Puntos.size(), std::size_t{5});
  QVERIFY(QTest::qWaitForWindowActive(t));
  QApplication::clipboard()->clear();
  if (boton) {
    QTest::mouseClick(t->ButCopiar, Qt::LeftButton);
  } else {
    t->SliderPunto->setFocus();
    QTest::keyClick(t->SliderPunto, Qt::Key_C, Qt::ControlModifier);
  }
  QString esperado = QStringLiteral("Factor\tJ\t[A]\t[B]\t[C]\tSin estado estacionario\n");
  const char* factores[] = {"0,25", "0,5", "1", "2", "4"};
  const char* flujos[] = {"0,1875", "0,375", "0,75", "1,5"};
  for (std::size_t k = 0; k < 4; ++k) {
    const PuntoTitulacion& p = r.Puntos[k];
    QVERIFY(p.Encontrado);
    const double v1 = 0.75 * p.Factor;
    QVERIFY(std::fabs(p.Conc[1] - v1 / (2 - v1)) < 1e-12);
    esperado += QStringLiteral("%1\t%2\t1\t%3\t1\t\n")
                    .arg(QLatin1String(factores[k]), QLatin1String(flujos[k]),
                         QString::fromStdString(FormatoGeneral(p.Conc[1], 15)));
  }
  QVERIFY(!r.Puntos[4].Encontrado);
  const QString motivo = QString::fromStdString(r.Motivos[4]);
  QVERIFY2(motivo.contains(QString::fromUtf8("crece sin límite")), qPrintable(motivo));
  esperado += QStringLiteral("4\t\t\t\t\t") + motivo + QLatin1Char('\n');
  QCOMPARE(QApplication::clipboard()->text(), esperado);
}

QTEST_MAIN(TitulacionTest)
#include "TitulacionTest.moc"
