// The teaching bench in the window: the theorems at the end of the coefficient window and the
// "Predecir y comprobar" dialog from the "Enseñan&za" menu, driven by keys and clicks. The
// windows are also saved as pictures (in VELUNOR_CAPTURAS when set) to be looked at.

#include "IdiomaDePrueba.h"
#include "PausaDePrueba.h"

#include "analysis/Ensenanza.h"
#include "apoyo/RutaMixta.h"
#include "ui/analisis/DialogoPredecir.h"
#include "ui/analisis/UnitCoefOK.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace velunor;
using namespace velunor::prueba;

class EnsenanzaTest : public QObject {
  Q_OBJECT

private slots:
  void teoremasEnLaVentana();
  void teoremasNoDefinidos();
  void predecirYComprobar();
};

namespace {

void Guardar(QWidget& w, const char* nombre) {
  const QString carpeta = qEnvironmentVariable("VELUNOR_CAPTURAS", QStringLiteral("/tmp"));
  w.grab().save(carpeta + QLatin1Char('/') + QLatin1String(nombre));
}

QLabel* Etiqueta(QWidget& d, const QString& nombre) {
  return d.findChild<QLabel*>(nombre);
}

int Cuantas(QWidget& d, const QString& prefijo) {
  int n = 0;
  for (const QLabel* l : d.findChildren<QLabel*>())
    n += l->objectName().startsWith(prefijo) && l->objectName().mid(prefijo.size()).toInt() >= 0 &&
         !l->objectName().mid(prefijo.size()).isEmpty() &&
         l->objectName().mid(prefijo.size()).at(0).isDigit();
  return n;
}

// The mixed pathway of n steps at its steady state, with the elasticities computed there.
void MixtaEnEstacionario(Ventana& v, int n, ControlMetabolico& control) {
  v.Entrada(n);
  Ruta& ruta = v->Sesion().ruta;
  PrepararRutaMixta(ruta, n);
  const SolucionEstacionaria s = ResolverEstacionario(ruta);
  QVERIFY(s.Encontrado);
  AplicarSolucion(s, ruta);
  EscribirVelocidades(v);
  control.CalcularElasticidades(ruta, v->Sesion().evaluacion);
}

} // namespace

void EnsenanzaTest::teoremasEnLaVentana() {
  Ventana v;
  QVERIFY(v.lista);
  ControlMetabolico control;
  MixtaEnEstacionario(v, 3, control);
  TFCoefOK c(control, 3, *v.dialogos, v.form.get());
  QVERIFY(Abrir(c));
  QVERIFY(c.SeccionTeoremas);
  QCOMPARE(Etiqueta(c, QStringLiteral("LabTeoremas"))->text(),
           QStringLiteral("Teoremas del control"));
  // 1 flux summation, 2 concentration summations, 2 flux and 4 concentration connectivities.
  const QString marca = QStringLiteral("LabTeoremaMarca");
  QCOMPARE(Cuantas(c, marca), 9);
  for (int k = 0; k < 9; ++k) {
    QLabel* m = Etiqueta(c, marca + QString::number(k));
    QCOMPARE(m->text(), QString::fromUtf8("✓"));
    QCOMPARE(m->palette().color(m->foregroundRole()), colores::Verde);
  }
  QVERIFY(Etiqueta(c, QStringLiteral("LabTeoremaSuma0"))->text().startsWith(QStringLiteral("1")));
  // The formulas in rich text: C^J_i with the flux in italics, [X] for a concentration.
  QCOMPARE(Etiqueta(c, QStringLiteral("LabTeorema0"))->text(),
           QString::fromUtf8("Σ<sub>i</sub> C<sup><i>J</i></sup><sub>i</sub> = 1"));
  QCOMPARE(Etiqueta(c, QStringLiteral("LabTeorema3"))->text(),
           QString::fromUtf8("Σ<sub>i</sub> C<sup><i>J</i></sup><sub>i</sub> · "
                             "ε<sup>i</sup><sub>[B]</sub> = 0"));
  QCOMPARE(Etiqueta(c, QStringLiteral("LabTeorema3"))->textFormat(), Qt::RichText);
  QCOMPARE(c.LabResumenTeoremas->text(),
           QString::fromUtf8("Teoremas del control: se cumplen los 9 (detalle en la pestaña "
                             "Lista)."));
  // The scrolled surface reaches the last line.
  c.Pestanas->setCurrentWidget(c.Desplazamiento);
  QScrollBar* barra = c.Desplazamiento->verticalScrollBar();
  QTRY_VERIFY(barra->maximum() > 0);
  const QLabel* ultima = Etiqueta(c, marca + QStringLiteral("8"));
  QVERIFY(ultima->mapTo(c.Contenido, QPoint(0, ultima->height())).y() <=
          c.Contenido->minimumHeight());
  barra->setValue(barra->maximum());
  Guardar(c, "ensenanza-teoremas.png");

  // A coefficient made wrong on purpose: the lines that use it turn red.
  ResultadoControl mal = *c.Resultado();
  (*mal.CoefControlFlujo)[1] += 0.01;
  c.MostrarTeoremas(&mal);
  QLabel* m0 = Etiqueta(c, marca + QStringLiteral("0"));
  QCOMPARE(m0->text(), QString::fromUtf8("✗"));
  QCOMPARE(m0->palette().color(m0->foregroundRole()), colores::Rojo);
  QCOMPARE(Etiqueta(c, marca + QStringLiteral("1"))->text(), QString::fromUtf8("✓"));
  QCOMPARE(Cuantas(c, marca), 9); // built again, not added to
  QTest::qWait(20);
  barra->setValue(barra->maximum());
  Guardar(c, "ensenanza-teoremas-mal.png");
}

// Two constant-flux steps: every elasticity is 0 and the section says why nothing is checked.
void EnsenanzaTest::teoremasNoDefinidos() {
  Ventana v;
  QVERIFY(v.lista);
  RutaEnPausa(v, Ley::FluCte, {1.0, 1.0, 1.0});
  ControlMetabolico control;
  control.CalcularElasticidades(v->Sesion().ruta, v->Sesion().evaluacion);
  TFCoefOK c(control, 2, *v.dialogos, v.form.get());
  QVERIFY(Abrir(c));
  QLabel* motivo = Etiqueta(c, QStringLiteral("LabTeoremasMotivo"));
  QVERIFY(motivo);
  QVERIFY(motivo->text().contains(QStringLiteral("no tiene inversa")));
  QCOMPARE(Cuantas(c, QStringLiteral("LabTeoremaMarca")), 0);
}

// A fixed A feeding B by mass action (k1 = 3), B leaving by mass action (k2 = 1,5): J = k1·A
// whatever k2 and B = k1·A / k2, so ×4 on step 2 leaves J and takes B from 4 to 1 (-75 %)
// where the control analysis says C^B · 3 = -300 %.
void EnsenanzaTest::predecirYComprobar() {
  Ventana v;
  QVERIFY(v.lista);
  v->HabilitarEnsenanza();
  QVERIFY(!v->Predecir1->isEnabled()); // no model yet
  QCOMPARE(v->MenuEnsenanza->title(), QString::fromUtf8("Enseñan&za"));

  v.Entrada(2);
  Ruta& ruta = v->Sesion().ruta;
  for (int i = 0; i < 2; ++i) {
    ruta.Cinetica[static_cast<std::size_t>(i)].Ecua = std::string(NombreLey(Ley::AcMasI));
  }
  ruta.Cinetica[0].Kmd = 3.0;
  ruta.Cinetica[1].Kmd = 1.5;
  ruta.Cinetica[0].ConcReact = 2.0;
  ruta.Cinetica[0].ConcCte = true;
  ruta.Cinetica[1].ConcReact = 1.0;
  ruta.Cinetica[2].ConcReact = 0.5;
  ruta.Cinetica[2].ConcCte = true;
  v->HabilitarEnsenanza();
  QVERIFY(v->Predecir1->isEnabled());

  int vistos = 0;
  v.dialogos->alMostrar = [&](QDialog& dd) {
    auto& d = dynamic_cast<DialogoPredecir&>(dd);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Predecir y comprobar"));
    QCOMPARE(d.EdFactor->value(), 2.0);
    QCOMPARE(d.EdFactor->minimum(), 0.01);
    QCOMPARE(d.EdFactor->maximum(), 100.0);
    QCOMPARE(d.CmbEtapa->count(), 2);
    QCOMPARE(d.CmbEtapa->itemText(0), QStringLiteral("A = B"));
    d.CmbEtapa->setFocus();
    QTest::keyClick(d.CmbEtapa, Qt::Key_Down);
    QCOMPARE(d.CmbEtapa->currentIndex(), 1);
    d.EdFactor->setFocus();
    d.EdFactor->selectAll();
    QTest::keyClicks(d.EdFactor, QStringLiteral("4"));
    QCOMPARE(d.EdFactor->value(), 4.0);
    d.EdPrediccionFlujo->setFocus();
    d.EdPrediccionFlujo->selectAll();
    QTest::keyClicks(d.EdPrediccionFlujo, QStringLiteral("10"));
    QVERIFY(!d.EdPrediccionMetab->isEnabled());
    QTest::mouseClick(d.ChkMetabolito, Qt::LeftButton, {},
                      QPoint(5, d.ChkMetabolito->height() / 2));
    QVERIFY(d.EdPrediccionMetab->isEnabled());
    QCOMPARE(d.CmbMetabolito->currentText(), QStringLiteral("B"));
    d.EdPrediccionMetab->setFocus();
    d.EdPrediccionMetab->selectAll();
    QTest::keyClicks(d.EdPrediccionMetab, QStringLiteral("-50"));
    QTest::mouseClick(d.ButComprobar, Qt::LeftButton);

    QCOMPARE(d.TablaComparacion->item(0, 0)->text(), QStringLiteral("10 %"));
    QCOMPARE(d.TablaComparacion->item(0, 2)->text(), QStringLiteral("0 %"));
    QCOMPARE(d.TablaComparacion->item(1, 0)->text(), QStringLiteral("-50 %"));
    QCOMPARE(d.TablaComparacion->item(1, 1)->text(), QStringLiteral("-300 %"));
    QCOMPARE(d.TablaComparacion->item(1, 2)->text(), QStringLiteral("-75 %"));
    // Percentage points; and the analysis' -300 % against the true -75 % of a doubled enzyme
    // gets its why.
    // Pictured before the texts are checked: the guide's pictures in another language too.
    Guardar(d, "ensenanza-predecir.png");
    QCOMPARE(d.LabVeredicto->text(),
             QString::fromUtf8("Tu predicción se aleja 10 puntos porcentuales del valor real.\n"
                               "El análisis de control predice la respuesta a cambios pequeños; "
                               "con un cambio grande la respuesta se curva y se aparta de la "
                               "predicción (prueba con un factor de 1,1 para verlas coincidir)."));
    QCOMPARE(d.TablaIntentos->rowCount(), vistos + 1);
    // Ctrl+C on the attempts' table copies it for a spreadsheet: the percentages as plain
    // numbers (the header says "%"), the factor without its "×".
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.TablaIntentos->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(d.TablaIntentos, Qt::Key_C, Qt::ControlModifier);
    QString filas;
    for (int f = 0; f < d.TablaIntentos->rowCount(); ++f) {
      QStringList celdas;
      for (int c = 0; c < d.TablaIntentos->columnCount(); ++c) {
        celdas << d.TablaIntentos->item(f, c)
                      ->text()
                      .remove(QStringLiteral(" %"))
                      .remove(QString::fromUtf8("×"));
      }
      filas += celdas.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    QVERIFY(filas.endsWith(QString::fromUtf8("\t2 (B = C)\t4\t10\t0\t0\tB\t-50\t-300\t-75\n")));
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromUtf8("Modelo\tEtapa\tFactor\tJ: tuya (%)\tJ: control (%)\tJ: real (%)\t"
                               "Metabolito\t[X]: tuya (%)\t[X]: control (%)\t[X]: real (%)\n") +
                 filas);
    QCOMPARE(d.ButCopiar->text(), QStringLiteral("C&opiar"));
    ++vistos;
    QTest::mouseClick(d.ButCerrar, Qt::LeftButton);
  };
  v->Predecir1->trigger();
  QCOMPARE(vistos, 1);
  QCOMPARE(v.dialogos->modales.last(), QStringLiteral("Predecir y comprobar"));
  QCOMPARE(v->IntentosPrediccion().size(), std::size_t{1});
  // The model is not changed, and a second opening keeps the first attempt.
  QCOMPARE(ruta.Cinetica[1].Kmd, 1.5);
  QCOMPARE(ruta.Cinetica[1].ConcReact, 1.0);
  v->Predecir1->trigger();
  QCOMPARE(vistos, 2);

  // Without a steady state the dialog gives the solver's reason.
  PrepararRutaMixta(ruta, 2);
  ruta.Cinetica[2].ConcCte = false; // the product has no way out
  v.dialogos->alMostrar = [&](QDialog& dd) {
    auto& d = dynamic_cast<DialogoPredecir&>(dd);
    QTest::mouseClick(d.ButComprobar, Qt::LeftButton);
    QVERIFY(d.LabVeredicto->text().startsWith(QString::fromUtf8("No hay estado estacionario")));
    QVERIFY(d.LabVeredicto->text().contains(QStringLiteral("C")));
    d.accept();
  };
  v->Predecir1->trigger();
}

QTEST_MAIN(EnsenanzaTest)
#include "EnsenanzaTest.moc"
