// The supply-demand window from the "Enseñan&za" menu, driven by keys and clicks: the curves'
// points against the core's result, the crossing's label and the tangents' slopes, the block
// table's ✓ and a case worked by hand, Ctrl+C's text, the families, bad factors named by field,
// the curves marked stale when the document changes, a pathway without a steady state, the CSV,
// and where the window opens beside the main window. With a folder in VELUNOR_CAPTURAS, the
// window and the whole screen are also saved as pictures there to be looked at. The screen is
// 1280 x 1024, or the size in VELUNOR_PANTALLA ("1366x768").

#include "IdiomaDePrueba.h"
#include "VentanaConModelo.h"

#include "analysis/OfertaDemanda.h"
#include "analysis/TextosOfertaDemanda.h"
#include "common/Formatos.h"
#include "storage/Modelos.h"
#include "ui/analisis/DialogosGrafica.h"
#include "ui/analisis/GraficaOfertaDemanda.h"
#include "ui/analisis/TFOfertaDemanda.h"
#include "ui/ayuda/TFAyuda.h"

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

using namespace velunor;
using namespace velunor::prueba;

class OfertaDemandaTest : public QObject {
  Q_OBJECT

private slots:
  void abrirConTeclas();
  void curvasComoElNucleo_data();
  void curvasComoElNucleo();
  void dosEtapasAMano();
  void familias();
  void factoresIncorrectos_data();
  void factoresIncorrectos();
  void sinIntermediario();
  void sigueAlDocumento();
  void sinEstacionario();
  void csvEImagen();
  void junto_data();
  void junto();
};

namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

void Guardar(QWidget& w, const QString& nombre) {
  const QString carpeta = qEnvironmentVariable("VELUNOR_CAPTURAS");
  if (carpeta.isEmpty())
    return;
  QTest::qWait(50); // the chart's scene is laid out from the event loop
  QVERIFY(w.grab().save(carpeta + QLatin1Char('/') + nombre));
}

// The example model of the documentation.
Ruta Ejemplo(const char* nombre) {
  return LeerModelo(std::filesystem::path(VELUNOR_EJEMPLOS) / nombre, {}).ruta;
}

std::function<void(Ruta&)> DeEjemplo(const char* nombre) {
  return [nombre](Ruta& r) { r = Ejemplo(nombre); };
}

TFOfertaDemanda* Abrir(Ventana& v) {
  v->HabilitarEnsenanza(); // as the menu does when it opens
  v->OfertaDemanda1->trigger();
  TFOfertaDemanda* o = v->OfertaDemanda();
  if (o == nullptr || !QTest::qWaitForWindowExposed(o))
    return nullptr;
  return o;
}

void Escribir(QLineEdit* e, const QString& texto) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, texto);
}

// An entry of a list picked by keys: Home, then Down to the one whose data is `dato`.
bool Elegir(QComboBox* cmb, int dato) {
  const int i = cmb->findData(dato);
  if (i < 0)
    return false;
  cmb->setFocus();
  QTest::keyClick(cmb, Qt::Key_Home);
  for (int j = 0; j < i; ++j)
    QTest::keyClick(cmb, Qt::Key_Down);
  return cmb->currentIndex() == i;
}

// The intermediate and the families chosen by keys, the factors typed, and Enter: "Calcular" is
// the default button.
void Calcular(TFOfertaDemanda& o, int metabolito, int etapa, const QString& factores) {
  QVERIFY(Elegir(o.CmbIntermediario, metabolito));
  QVERIFY(Elegir(o.CmbEtapa, etapa));
  if (etapa >= 0) {
    Escribir(o.EdFactores, factores);
    QTest::keyClick(o.EdFactores, Qt::Key_Return);
  } else {
    QTest::keyClick(o.CmbEtapa, Qt::Key_Return);
  }
}

QList<QPointF> Encontrados(const std::vector<PuntoOfertaDemanda>& puntos, bool oferta) {
  QList<QPointF> c;
  for (const PuntoOfertaDemanda& p : puntos) {
    const bool si = oferta ? p.OfertaEncontrada : p.DemandaEncontrada;
    const double j = oferta ? p.FlujoOferta : p.FlujoDemanda;
    if (si && j > 0.0)
      c << QPointF(p.X, j);
  }
  return c;
}

// The slope of a two-point line on log–log axes.
double PendienteLog(const QLineSeries* s) {
  return std::log(s->at(1).y() / s->at(0).y()) / std::log(s->at(1).x() / s->at(0).x());
}

QString Celda(const QTableWidget* t, int fila, int columna) {
  const QTableWidgetItem* c = t->item(fila, columna);
  return c ? c->text() : QString();
}

struct ArchivosDePrueba : DialogosGrafica {
  QString csv, imagen;
  QString NombreCsv(QWidget*) override { return csv; }
  QString NombreImagen(QWidget*) override { return imagen; }
};

} // namespace

// Alt+Z opens the menu; "O" is the item's own letter there, and no other item of the menu takes
// it. Not offered without a model.
void OfertaDemandaTest::abrirConTeclas() {
  {
    Ventana v;
    QVERIFY(v.lista);
    v->HabilitarEnsenanza();
    QVERIFY(!v->OfertaDemanda1->isEnabled());
  }
  VentanaConModelo c(3, QStringLiteral("10"), DeEjemplo("ruta3.json"));
  QVERIFY(c.lista);
  QCOMPARE(c->OfertaDemanda1->objectName(), QStringLiteral("OfertaDemanda1"));
  QCOMPARE(c->OfertaDemanda1->text(), QString::fromUtf8("&Oferta y demanda…"));
  std::set<QChar> letras;
  for (const QAction* a : c->MenuEnsenanza->actions()) {
    const qsizetype i = a->text().indexOf(QLatin1Char('&'));
    if (i >= 0 && i + 1 < a->text().size())
      QVERIFY2(letras.insert(a->text().at(i + 1).toLower()).second, qPrintable(a->text()));
  }
  c.Alt(Qt::Key_Z);
  QTRY_VERIFY(QApplication::activePopupWidget() == c->MenuEnsenanza);
  QTest::keyClick(c->MenuEnsenanza, Qt::Key_O);
  QTRY_VERIFY(c->OfertaDemanda() != nullptr);
  TFOfertaDemanda* o = c->OfertaDemanda();
  QVERIFY(QTest::qWaitForWindowExposed(o));
  QCOMPARE(o->objectName(), QStringLiteral("FOfertaDemanda"));
  QVERIFY(!o->isModal());
  QCOMPARE(o->windowTitle(), QString::fromUtf8("Oferta y demanda — modelo sin guardar"));
  // The internal metabolites that are free, by letter.
  QStringList esperadas;
  for (int k = 1; k < c.ruta().NumEtapas; ++k)
    if (!c.ruta().Cinetica[U(k)].ConcCte)
      esperadas << QString::fromStdString(NombreMetabolito(k));
  QStringList letrasLista;
  for (int i = 0; i < o->CmbIntermediario->count(); ++i)
    letrasLista << o->CmbIntermediario->itemText(i);
  QCOMPARE(letrasLista, esperadas);
  QCOMPARE(o->EdFactores->text(), QStringLiteral("0,5; 2"));
  QVERIFY(o->Resultado() == nullptr);
  QVERIFY(!o->ButCopiar->isEnabled());
  // The menu item again raises the same window.
  c->OfertaDemanda1->trigger();
  QCOMPARE(c->OfertaDemanda(), o);

  // F1 opens the guide at the window's own section.
  o->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(o));
  o->CmbIntermediario->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  auto* guia = o->findChild<TFAyuda*>(QString(), Qt::FindDirectChildrenOnly);
  QVERIFY(guia != nullptr && guia->isVisible());
  QCOMPARE(guia->Texto->source().fragment(), anclas::OfertaDemanda);
  guia->close();
}

void OfertaDemandaTest::curvasComoElNucleo_data() {
  QTest::addColumn<QString>("ejemplo");
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("metabolito");
  QTest::newRow("3 etapas, B") << "ruta3.json" << 3 << 1;
  QTest::newRow("3 etapas, C") << "ruta3.json" << 3 << 2;
  QTest::newRow("9 etapas, E") << "ruta9.json" << 9 << 4;
  // The benchmarks' mixed pathway, effectors across the cut included.
  QTest::newRow("mixta de 4 etapas, C") << "" << 4 << 2;
  QTest::newRow("mixta de 6 etapas, B") << "" << 6 << 1;
}

// Every point found is on its curve as the core gives it; the crossing is marked at the core's
// steady state with its J and [X]; the tangents' slopes are ε_s and ε_d; the table shows the
// core's figures and ✓ exactly where formula and pathway agree to 1e-6; Ctrl+C copies the table.
void OfertaDemandaTest::curvasComoElNucleo() {
  QFETCH(QString, ejemplo);
  QFETCH(int, n);
  QFETCH(int, metabolito);
  const std::string archivo = ejemplo.toStdString();
  VentanaConModelo c(n, QStringLiteral("10"),
                     archivo.empty() ? std::function<void(Ruta&)>() : DeEjemplo(archivo.c_str()));
  QVERIFY(c.lista);
  TFOfertaDemanda* o = Abrir(c.v);
  QVERIFY(o);
  QSignalSpy calculado(o, &TFOfertaDemanda::Calculado);
  Calcular(*o, metabolito, -1, QString());
  QCOMPARE(calculado.count(), 1);
  QVERIFY(o->Resultado() != nullptr);
  Guardar(*o, QStringLiteral("oferta_%1.png")
                  .arg(QTest::currentDataTag())
                  .replace(QLatin1Char(' '), QLatin1Char('_')));

  PeticionOfertaDemanda p;
  p.Metabolito = metabolito;
  p.EtapaFamilias = -1;
  p.Factores.clear();
  const ResultadoOfertaDemanda r = CalcularOfertaDemanda(c.ruta(), p);
  QCOMPARE(o->Grafica->SerieOferta->points(), Encontrados(r.Puntos, true));
  QCOMPARE(o->Grafica->SerieDemanda->points(), Encontrados(r.Puntos, false));
  QVERIFY(o->Grafica->SerieOferta->count() > 50);

  QVERIFY(r.Cruce.Encontrado);
  QCOMPARE(o->Grafica->MarcadorCruce->points(), QList<QPointF>{QPointF(r.Cruce.X, r.Cruce.Flujo)});
  const QString x =
      QStringLiteral("[%1]").arg(QString::fromStdString(NombreMetabolito(metabolito)));
  QCOMPARE(o->Grafica->EtiquetaCruce->text(),
           QStringLiteral("J = %1\n%2 = %3")
               .arg(QString::fromStdString(FormatoGeneral(r.Cruce.Flujo, 4)), x,
                    QString::fromStdString(FormatoGeneral(r.Cruce.X, 4))));
  QVERIFY(o->Grafica->EtiquetaCruce->isVisible());
  // The label sits inside the plot area.
  QVERIFY(o->Grafica->Grafico->plotArea().contains(
      o->Grafica->EtiquetaCruce->mapRectToParent(o->Grafica->EtiquetaCruce->boundingRect())));

  QVERIFY(r.ElasticidadOferta && r.ElasticidadDemanda);
  QCOMPARE(o->Grafica->TangenteOferta->count(), 2);
  QCOMPARE(o->Grafica->TangenteDemanda->count(), 2);
  QVERIFY(std::fabs(PendienteLog(o->Grafica->TangenteOferta) - *r.ElasticidadOferta) < 1e-9);
  QVERIFY(std::fabs(PendienteLog(o->Grafica->TangenteDemanda) - *r.ElasticidadDemanda) < 1e-9);
  QCOMPARE(o->Grafica->EtiquetaOferta->text(),
           QStringLiteral("ε_s = ") +
               QString::fromStdString(FormatoGeneral(*r.ElasticidadOferta, 3)));
  QCOMPARE(o->Grafica->EtiquetaDemanda->text(),
           QStringLiteral("ε_d = ") +
               QString::fromStdString(FormatoGeneral(*r.ElasticidadDemanda, 3)));
  // And the curves agree with them: the secant of the two grid values around the crossing.
  const std::size_t k = U(r.Referencia);
  QVERIFY(k > 0 && k + 1 < r.Puntos.size());
  const PuntoOfertaDemanda &a = r.Puntos[k - 1], &z = r.Puntos[k + 1];
  const double secante = std::log(z.FlujoDemanda / a.FlujoDemanda) / std::log(z.X / a.X);
  QVERIFY2(std::fabs(secante - *r.ElasticidadDemanda) < 0.05,
           qPrintable(QStringLiteral("%1 / %2").arg(secante).arg(*r.ElasticidadDemanda)));

  // The table: ε, then the three block coefficients with ✓ where they agree.
  const QTableWidget* t = o->TablaBloques;
  QCOMPARE(t->rowCount(), 5);
  QCOMPARE(Celda(t, 0, 1), QString::fromStdString(FormatoGeneral(*r.ElasticidadOferta, 6)));
  QCOMPARE(Celda(t, 1, 1), QString::fromStdString(FormatoGeneral(*r.ElasticidadDemanda, 6)));
  QVERIFY(r.PorFormula && r.DesdeRuta);
  const double formula[3] = {r.PorFormula->FlujoOferta, r.PorFormula->FlujoDemanda,
                             r.PorFormula->ConcOferta};
  const double ruta[3] = {r.DesdeRuta->FlujoOferta, r.DesdeRuta->FlujoDemanda,
                          r.DesdeRuta->ConcOferta};
  for (int f = 0; f < 3; ++f) {
    QCOMPARE(Celda(t, f + 2, 1), QString::fromStdString(FormatoGeneral(formula[f], 6)));
    QCOMPARE(Celda(t, f + 2, 2), QString::fromStdString(FormatoGeneral(ruta[f], 6)));
    // Every intermediate is free in these examples: the identities hold.
    QVERIFY(CoincidenBloques(formula[f], ruta[f]));
    QCOMPARE(Celda(t, f + 2, 4), QString::fromUtf8("✓"));
  }
  QCOMPARE(o->TablaDesequilibrio->rowCount(), n);
  for (int e = 0; e < n; ++e) {
    const DesequilibrioEtapa& d = r.Desequilibrio[U(e)];
    QCOMPARE(Celda(o->TablaDesequilibrio, e, 0), QString::fromStdString(EtapaEnTexto(e)));
    QCOMPARE(Celda(o->TablaDesequilibrio, e, 1),
             e < metabolito ? QStringLiteral("oferta") : QStringLiteral("demanda"));
    QCOMPARE(Celda(o->TablaDesequilibrio, e, 2),
             !d.Reversible ? QStringLiteral("irreversible")
             : d.Rho       ? QString::fromStdString(FormatoGeneral(*d.Rho, 4))
                           : QString::fromUtf8("—"));
  }

  // Ctrl+C: the crossing, the block table and ρ, tab-separated with 15 digits.
  QGuiApplication::clipboard()->clear();
  o->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(o));
  QTest::keyClick(o, Qt::Key_C, Qt::ControlModifier);
  auto g = [](double v) { return FormatoGeneral(v, 15); };
  const std::string letra = NombreMetabolito(metabolito);
  std::string esperado = "Intermediario\t[" + letra +
                         "] en el cruce\tJ en el cruce\tSin estado "
                         "estacionario\n" +
                         letra + "\t" + g(r.Cruce.X) + "\t" + g(r.Cruce.Flujo) + "\t\n\n";
  esperado += "Magnitud\tFórmula\tRuta entera\tDiferencia\tCoinciden\n";
  esperado += "ε_s (oferta)\t" + g(*r.ElasticidadOferta) + "\t\t\t\n";
  esperado += "ε_d (demanda)\t" + g(*r.ElasticidadDemanda) + "\t\t\t\n";
  const char* nombres[3] = {"C^J oferta", "C^J demanda", "C^X oferta"};
  for (int f = 0; f < 3; ++f)
    esperado += std::string(nombres[f]) + "\t" + g(formula[f]) + "\t" + g(ruta[f]) + "\t" +
                g(formula[f] - ruta[f]) + "\t✓\n";
  esperado += "\nEtapa\tBloque\tρ = Q/Keq\n";
  for (int e = 0; e < n; ++e) {
    const DesequilibrioEtapa& d = r.Desequilibrio[U(e)];
    esperado += EtapaEnTexto(e) + "\t" + (e < metabolito ? "oferta" : "demanda") + "\t" +
                (!d.Reversible ? std::string("irreversible")
                 : d.Rho       ? g(*d.Rho)
                               : std::string()) +
                "\n";
  }
  QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(esperado));
  QVERIFY(!QGuiApplication::clipboard()->text().contains(QLatin1Char('.')));
}

// Two steps, A fixed at 1 and C fixed: v1 = 1·A/(1 + A) = 1/2 whatever B is (irreversible
// Michaelis-Menten, no product term), v2 = 2·B/(1 + B). At the steady state 2B/(1 + B) = 1/2,
// B = 1/3, J = 1/2. Then ε_s = 0 and ε_d = Km/(Km + B) = 1/(4/3) = 3/4, so
// C^J_s = ε_d/(ε_d − ε_s) = 1, C^J_d = −ε_s/(ε_d − ε_s) = 0, C^X_s = 1/(ε_d − ε_s) = 4/3.
void OfertaDemandaTest::dosEtapasAMano() {
  VentanaConModelo c(2, QStringLiteral("10"), [](Ruta& r) {
    AjustarModelo(r, 2);
    for (int i = 0; i < 2; ++i) {
      TipoCine& e = r.Cinetica[U(i)];
      e.Ecua = std::string(NombreLey(Ley::MMIR));
      e.Etapa = EtiquetaEtapa(i);
      e.Kmd = 1.0;
      e.Vmd = i == 0 ? 1.0 : 2.0;
    }
    for (int i = 0; i <= 2; ++i) {
      r.Cinetica[U(i)].ConcReact = 1.0;
      r.Cinetica[U(i)].ConcCte = i != 1;
    }
  });
  QVERIFY(c.lista);
  TFOfertaDemanda* o = Abrir(c.v);
  QVERIFY(o);
  QCOMPARE(o->CmbIntermediario->count(), 1);
  Calcular(*o, 1, -1, QString());
  const ResultadoOfertaDemanda* r = o->Resultado();
  QVERIFY(r);
  QVERIFY(std::fabs(r->Cruce.X - 1.0 / 3.0) < 1e-9);
  QVERIFY(std::fabs(r->Cruce.Flujo - 0.5) < 1e-9);
  // The supply is flat: every point at J = 1/2.
  for (const QPointF& q : o->Grafica->SerieOferta->points())
    QVERIFY(std::fabs(q.y() - 0.5) < 1e-12);
  const double esperados[5] = {0.0, 0.75, 1.0, 0.0, 4.0 / 3.0};
  for (int f = 0; f < 5; ++f) {
    const double v = TextoAReal(Celda(o->TablaBloques, f, 1).toStdString());
    QVERIFY2(std::fabs(v - esperados[f]) < 1e-5,
             qPrintable(Celda(o->TablaBloques, f, 1) + QStringLiteral(" / %1").arg(esperados[f])));
  }
  QCOMPARE(o->Grafica->EtiquetaDemanda->text(), QStringLiteral("ε_d = 0,75"));
  QCOMPARE(Celda(o->TablaDesequilibrio, 0, 2), QStringLiteral("irreversible"));
  QVERIFY(o->LabCruce->text().contains(QStringLiteral("J = 0,5")));
  Guardar(*o, QStringLiteral("oferta_dos_etapas.png"));
}

// The families: the enzyme of A = B at ×0,5 and ×2 moves the supply curve and not the demand;
// each moved curve is drawn as the core gives it, labelled by its factor, with its crossing.
void OfertaDemandaTest::familias() {
  VentanaConModelo c(3, QStringLiteral("10"), DeEjemplo("ruta3.json"));
  QVERIFY(c.lista);
  TFOfertaDemanda* o = Abrir(c.v);
  QVERIFY(o);
  Calcular(*o, 1, 0, QStringLiteral("0,5; 2"));
  QVERIFY(o->Resultado());
  Guardar(*o, QStringLiteral("oferta_familias.png"));
  const ResultadoOfertaDemanda& r = *o->Resultado();
  QCOMPARE(r.Peticion.EtapaFamilias, 0);
  QCOMPARE(r.Peticion.Factores, (std::vector<double>{0.5, 2.0}));
  QCOMPARE(o->Grafica->Familias().size(), std::size_t{2});
  const QString factores[2] = {QString::fromUtf8("×0,5"), QString::fromUtf8("×2")};
  for (std::size_t i = 0; i < 2; ++i) {
    const GraficaOfertaDemanda::CurvasFamilia& f = o->Grafica->Familias()[i];
    QVERIFY(f.Oferta != nullptr);
    QCOMPARE(f.Oferta->points(), Encontrados(r.Familias[i].Puntos, true));
    QVERIFY(f.Oferta->pen().widthF() < o->Grafica->SerieOferta->pen().widthF());
    // Step 1 is in the supply block, and nothing after B acts on it: the demand stays.
    QVERIFY(f.Demanda == nullptr);
    QCOMPARE(f.Etiqueta->text(), factores[i]);
    QVERIFY(f.Etiqueta->isVisible());
    QVERIFY(r.Familias[i].Cruce.Encontrado);
    QCOMPARE(f.Cruce->points(),
             QList<QPointF>{QPointF(r.Familias[i].Cruce.X, r.Familias[i].Cruce.Flujo)});
  }
  // More enzyme in the supply: more flux and more B at the crossing.
  QVERIFY(r.Familias[1].Cruce.Flujo > r.Cruce.Flujo && r.Cruce.Flujo > r.Familias[0].Cruce.Flujo);
  QVERIFY(r.Familias[1].Cruce.X > r.Cruce.X && r.Cruce.X > r.Familias[0].Cruce.X);

  // No step: no families, and the factors box is not asked.
  QVERIFY(Elegir(o->CmbEtapa, -1));
  QVERIFY(!o->EdFactores->isEnabled());
  QTest::mouseClick(o->ButCalcular, Qt::LeftButton);
  QVERIFY(o->Grafica->Familias().empty());
  QVERIFY(o->Resultado()->Familias.empty());
}

void OfertaDemandaTest::factoresIncorrectos_data() {
  QTest::addColumn<QString>("factores");
  QTest::newRow("vacío") << "";
  QTest::newRow("solo separadores") << " ; ;";
  QTest::newRow("cero") << "0,5; 0";
  QTest::newRow("negativo") << "-2";
  QTest::newRow("dos comas") << "1,,5";
  QTest::newRow("exponente a medias") << "2E";
  QTest::newRow("once factores") << "1;2;3;4;5;6;7;8;9;10;11";
}

// One message that names the field, the focus on it, and nothing computed.
void OfertaDemandaTest::factoresIncorrectos() {
  QFETCH(QString, factores);
  VentanaConModelo c(3, QStringLiteral("10"), DeEjemplo("ruta3.json"));
  QVERIFY(c.lista);
  TFOfertaDemanda* o = Abrir(c.v);
  QVERIFY(o);
  QSignalSpy calculado(o, &TFOfertaDemanda::Calculado);
  const auto errores = c.v.dialogos->errores.size();
  Calcular(*o, 1, 1, factores);
  QCOMPARE(c.v.dialogos->errores.size(), errores + 1);
  QVERIFY2(c.v.dialogos->errores.last().startsWith(QString::fromUtf8("«Factores»")),
           qPrintable(c.v.dialogos->errores.last()));
  QCOMPARE(QApplication::focusWidget(), o->EdFactores);
  QCOMPARE(calculado.count(), 0);
  QVERIFY(o->Resultado() == nullptr);
}

// Two steps with B fixed: no intermediate to cut at. The list is empty and "Calcular" says why,
// naming the field, in one message.
void OfertaDemandaTest::sinIntermediario() {
  VentanaConModelo c(2, QStringLiteral("10"), [](Ruta& r) {
    PrepararRutaMixta(r, 2);
    r.Cinetica[1].ConcCte = true;
  });
  QVERIFY(c.lista);
  TFOfertaDemanda* o = Abrir(c.v);
  QVERIFY(o);
  QCOMPARE(o->CmbIntermediario->count(), 0);
  const auto errores = c.v.dialogos->errores.size();
  QTest::mouseClick(o->ButCalcular, Qt::LeftButton);
  QCOMPARE(c.v.dialogos->errores.size(), errores + 1);
  QVERIFY2(c.v.dialogos->errores.last().startsWith(QString::fromUtf8("«Intermediario»")),
           qPrintable(c.v.dialogos->errores.last()));
  QVERIFY(o->Resultado() == nullptr);
}

// Opened from the menu, the window follows the document: an edit of the kinetics fades the
// curves and says so, "Calcular" analyses the edited model; while a run goes it says why not.
void OfertaDemandaTest::sigueAlDocumento() {
  VentanaConModelo c(3, QStringLiteral("10"), DeEjemplo("ruta3.json"));
  QVERIFY(c.lista);
  TFOfertaDemanda* o = Abrir(c.v);
  QVERIFY(o);
  Calcular(*o, 1, -1, QString());
  QVERIFY(o->Resultado());
  const double antes = o->Resultado()->Cruce.Flujo;
  QVERIFY(!o->Caducado());
  QVERIFY(o->LabEstado->isHidden());

  Ruta editada = c.ruta();
  editada.Cinetica[0].Vmd *= 2.0;
  c->Sesion().CambiarCinetica(editada);
  QVERIFY(o->Caducado());
  QCOMPARE(o->LabEstado->text(), QString::fromUtf8("El modelo ha cambiado: pulse Calcular."));
  QVERIFY(!o->LabEstado->isHidden());
  QVERIFY(o->Grafica->SerieOferta->opacity() < 1.0);
  QCOMPARE(o->Resultado()->Cruce.Flujo, antes); // the old result stays until Calcular
  Guardar(*o, QStringLiteral("oferta_caducado.png"));
  QTest::mouseClick(o->ButCalcular, Qt::LeftButton);
  QVERIFY(!o->Caducado());
  QCOMPARE(o->Grafica->SerieOferta->opacity(), 1.0);
  QVERIFY(o->Resultado()->Cruce.Flujo > antes);
  const ResultadoOfertaDemanda r = CalcularOfertaDemanda(c.ruta(), o->Resultado()->Peticion);
  QCOMPARE(o->Resultado()->Cruce.Flujo, r.Cruce.Flujo);

  // Undo: the document tells the window again.
  c->Sesion().Pila().undo();
  QVERIFY(o->Caducado());

  // A run going: "Calcular" says why it cannot, and the curves stay.
  QTest::mouseClick(o->ButCalcular, Qt::LeftButton);
  Controles(c.v).ScrollBarVel->setValue(-200); // the worker sleeps 200 ms per iteration
  c.Empezar();
  QVERIFY(c.EsperarIteracion(1));
  c->HabilitarEnsenanza();
  QVERIFY(!c->OfertaDemanda1->isEnabled());
  const auto errores = c.v.dialogos->errores.size();
  QSignalSpy calculado(o, &TFOfertaDemanda::Calculado);
  QTest::mouseClick(o->ButCalcular, Qt::LeftButton);
  QCOMPARE(c.v.dialogos->errores.size(), errores + 1);
  QVERIFY(c.v.dialogos->errores.last().contains(QString::fromUtf8("simulación no esté en marcha")));
  QCOMPARE(calculado.count(), 0);
  QVERIFY(o->Resultado());
  c.DetenerOContinuar();
  c.v.dialogos->respuesta = true;
  QTest::mouseClick(Controles(c.v).ButTerminar, Qt::LeftButton);
  // No pathway any more: the curves are the old model's.
  QVERIFY(!c->Sesion().HayRuta());
  QVERIFY(o->Caducado());
}

// A fixed A at 10 feeds B at 5·10/11 ≈ 4,5 and C leaves at most at 2: the pathway has no steady
// state. The curves are drawn without a crossing, the reason is shown, and where the demand
// block (B clamped) has none its gap's tooltip gives the core's reason.
void OfertaDemandaTest::sinEstacionario() {
  VentanaConModelo c(3, QStringLiteral("10"), DeEjemplo("sin_estacionario.json"));
  QVERIFY(c.lista);
  TFOfertaDemanda* o = Abrir(c.v);
  QVERIFY(o);
  Calcular(*o, 1, -1, QString());
  const ResultadoOfertaDemanda* r = o->Resultado();
  QVERIFY(r);
  Guardar(*o, QStringLiteral("oferta_sin_estacionario.png"));
  QVERIFY(!r->Cruce.Encontrado);
  QVERIFY(!r->Cruce.Motivo.empty());
  QCOMPARE(o->Grafica->MarcadorCruce->count(), 0);
  QCOMPARE(o->Grafica->TangenteOferta->count(), 0);
  QVERIFY(!o->Grafica->EtiquetaCruce->isVisible());
  QVERIFY(o->LabCruce->text().contains(QString::fromUtf8("no tiene estado estacionario")));
  QVERIFY(o->LabCruce->text().contains(QString::fromStdString(r->Cruce.Motivo)));
  QVERIFY(o->Grafica->SerieOferta->count() > 0);
  QCOMPARE(o->Grafica->SerieOferta->points(), Encontrados(r->Puntos, true));
  QCOMPARE(o->Grafica->SerieDemanda->points(), Encontrados(r->Puntos, false));
  QCOMPARE(Celda(o->TablaBloques, 0, 1), QString::fromUtf8("—"));
  QCOMPARE(Celda(o->TablaBloques, 2, 4), QString());

  // The demand's missing points, and only they, fall in a demand gap with the core's reason.
  std::size_t sinDemanda = 0;
  for (const PuntoOfertaDemanda& p : r->Puntos) {
    const bool enHueco =
        std::any_of(o->Grafica->Huecos().begin(), o->Grafica->Huecos().end(),
                    [&](const auto& h) { return h.Demanda && h.Desde <= p.X && p.X <= h.Hasta; });
    QCOMPARE(enHueco, !p.DemandaEncontrada);
    sinDemanda += !p.DemandaEncontrada;
  }
  QVERIFY(sinDemanda > 0);
  const auto h = std::find_if(o->Grafica->Huecos().begin(), o->Grafica->Huecos().end(),
                              [](const auto& g) { return g.Demanda; });
  QVERIFY(h != o->Grafica->Huecos().end());
  const auto p = std::find_if(r->Puntos.begin(), r->Puntos.end(),
                              [&](const auto& q) { return q.X == h->Desde; });
  QVERIFY(p != r->Puntos.end());
  const QString motivo = QString::fromStdString(p->MotivoDemanda);
  QVERIFY(!motivo.isEmpty());
  QCOMPARE(h->Motivo, motivo);
  // The pointer resting in the gap: its tooltip gives the reason.
  const double medio = std::sqrt(h->Desde * h->Hasta);
  const double yMedio =
      std::sqrt(h->Banda->upperSeries()->at(0).y() * h->Banda->lowerSeries()->at(0).y());
  const QPointF centro = o->Grafica->Grafico->mapToPosition(QPointF(medio, yMedio), h->Banda);
  const QPoint enVista = o->Grafica->mapFromScene(o->Grafica->Grafico->mapToScene(centro));
  QHelpEvent ayuda(QEvent::ToolTip, enVista, o->Grafica->viewport()->mapToGlobal(enVista));
  QApplication::sendEvent(o->Grafica->viewport(), &ayuda);
  QTRY_VERIFY2(QToolTip::text().contains(motivo), qPrintable(QToolTip::text()));
  QVERIFY(
      o->Grafica->MotivoEn(enVista).contains(QString::fromUtf8("emanda sin estado estacionario")));
  QVERIFY(o->LabSinEstacionario->text().contains(motivo));
  // Ctrl+C still copies: the crossing's row gives the reason.
  QVERIFY(QString::fromStdString(o->TablaParaCopiar())
              .contains(QStringLiteral("B\t\t\t") + QString::fromStdString(r->Cruce.Motivo)));
}

// The CSV: ";" between fields, decimal comma, every grid value, both blocks and the families'
// columns; the picture written as PNG.
void OfertaDemandaTest::csvEImagen() {
  VentanaConModelo c(3, QStringLiteral("10"), DeEjemplo("sin_estacionario.json"));
  QVERIFY(c.lista);
  ArchivosDePrueba archivos;
  QTemporaryDir dir;
  archivos.csv = dir.filePath(QStringLiteral("oferta.csv"));
  archivos.imagen = dir.filePath(QStringLiteral("oferta.png"));
  auto fuente = [&c](QString&) -> std::optional<Ruta> { return c.ruta(); };
  TFOfertaDemanda o(c.ruta(), fuente, *c.v.dialogos, archivos);
  o.show();
  QVERIFY(QTest::qWaitForWindowExposed(&o));
  QVERIFY(!o.ButExportarCsv->isEnabled());
  Calcular(o, 1, 2, QStringLiteral("2"));
  QVERIFY(o.Resultado());
  QTest::mouseClick(o.ButExportarCsv, Qt::LeftButton);
  QFile f(archivos.csv);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QStringList lineas =
      QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  const ResultadoOfertaDemanda& r = *o.Resultado();
  QCOMPARE(lineas.size(), static_cast<int>(r.Puntos.size()) + 1);
  QCOMPARE(lineas[0], QString::fromUtf8("[B];J oferta;J demanda;sin estado estacionario (oferta);"
                                        "sin estado estacionario (demanda);J oferta ×2 (enzima de "
                                        "C = D);J demanda ×2 (enzima de C = D)"));
  bool algunoSin = false;
  for (std::size_t i = 0; i < r.Puntos.size(); ++i) {
    const QStringList campos = lineas[static_cast<int>(i) + 1].split(QLatin1Char(';'));
    QCOMPARE(campos.size(), 7);
    const PuntoOfertaDemanda& p = r.Puntos[i];
    QCOMPARE(TextoAReal(campos[0].toStdString()), p.X);
    QCOMPARE(TextoAReal(campos[1].toStdString()), p.FlujoOferta);
    if (p.DemandaEncontrada) {
      QCOMPARE(TextoAReal(campos[2].toStdString()), p.FlujoDemanda);
      QVERIFY(campos[4].isEmpty());
    } else {
      algunoSin = true;
      QVERIFY(campos[2].isEmpty());
      QCOMPARE(campos[4],
               QString::fromStdString(p.MotivoDemanda).replace(QLatin1Char(';'), QLatin1Char(',')));
    }
    const PuntoOfertaDemanda& q = r.Familias[0].Puntos[i];
    QCOMPARE(campos[6].isEmpty(), !q.DemandaEncontrada);
  }
  QVERIFY(algunoSin);
  QVERIFY(lineas[1].contains(QLatin1Char(',')));
  QVERIFY(!lineas[1].contains(QLatin1Char('.')));
  QTest::mouseClick(o.ButGuardarImagen, Qt::LeftButton);
  QVERIFY(QImage(archivos.imagen).width() > 0);
}

void OfertaDemandaTest::junto_data() {
  QTest::addColumn<QString>("ejemplo");
  QTest::addColumn<int>("n");
  QTest::newRow("3 etapas") << "ruta3.json" << 3;
  QTest::newRow("9 etapas") << "ruta9.json" << 9;
}

// Opened from the menu, the window is inside the screen and beside the main window, covering
// none of it when there is room on a side for it at its smallest; the whole screen is saved as
// a picture (both windows where they are) to look at.
void OfertaDemandaTest::junto() {
  QFETCH(QString, ejemplo);
  QFETCH(int, n);
  const std::string archivo = ejemplo.toStdString();
  VentanaConModelo c(n, QStringLiteral("10"), DeEjemplo(archivo.c_str()));
  QVERIFY(c.lista);
  TFOfertaDemanda* o = Abrir(c.v);
  QVERIFY(o);
  Calcular(*o, n / 2, n - 1, QStringLiteral("0,5; 2"));
  QVERIFY(o->Resultado());
  const QRect pantalla = c->screen()->availableGeometry();
  const QRect principal = c->frameGeometry();
  QTest::qWait(50);
  if (const QString carpeta = qEnvironmentVariable("VELUNOR_CAPTURAS"); !carpeta.isEmpty()) {
    QImage imagen(pantalla.size(), QImage::Format_RGB32);
    imagen.fill(QColor(0x30, 0x30, 0x40));
    QPainter pintor(&imagen);
    pintor.drawPixmap(c->geometry().topLeft() - pantalla.topLeft(), c->grab());
    pintor.drawPixmap(o->geometry().topLeft() - pantalla.topLeft(), o->grab());
    pintor.setPen(Qt::red);
    pintor.drawRect(principal.adjusted(0, 0, -1, -1));
    pintor.end();
    QVERIFY(imagen.save(carpeta + QStringLiteral("/oferta_pantalla_%1x%2_%3.png")
                                      .arg(pantalla.width())
                                      .arg(pantalla.height())
                                      .arg(n)));
    Guardar(
        *o,
        QStringLiteral("oferta_%1_%2x%3.png").arg(n).arg(pantalla.width()).arg(pantalla.height()));
  }
  const QRect marco = o->frameGeometry();
  QVERIFY(pantalla.contains(marco));
  const bool hayLado = pantalla.right() - principal.right() >= o->minimumSizeHint().width() ||
                       pantalla.bottom() - principal.bottom() >= o->minimumSizeHint().height();
  if (hayLado)
    QVERIFY2(!marco.intersects(principal), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                          .arg(marco.x())
                                                          .arg(marco.y())
                                                          .arg(marco.width())
                                                          .arg(marco.height())));
  // Nothing of the window cut: every control inside it.
  for (const QWidget* w : o->findChildren<QWidget*>())
    if (w->isVisible() && w->parentWidget() == o)
      QVERIFY2(o->rect().contains(w->geometry()), qPrintable(w->objectName()));
}

int main(int argc, char** argv) {
  QSize tamano(1280, 1024);
  const QStringList pedido = qEnvironmentVariable("VELUNOR_PANTALLA").split(QLatin1Char('x'));
  if (pedido.size() == 2 && pedido[0].toInt() > 0 && pedido[1].toInt() > 0)
    tamano = QSize(pedido[0].toInt(), pedido[1].toInt());
  const auto config = std::filesystem::temp_directory_path() /
                      ("velunor_oferta_" + std::to_string(::getpid()) + ".json");
  std::ofstream(config) << R"({"screens": [{"name": "P", "x": 0, "y": 0, "width": )"
                        << tamano.width() << R"(, "height": )" << tamano.height()
                        << R"(, "logicalDpiX": 96, "logicalDpiY": 96}]})";
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.string().c_str());
  QApplication app(argc, argv);
  std::filesystem::remove(config);
  OfertaDemandaTest prueba;
  return QTest::qExec(&prueba, argc, argv);
}

#include "OfertaDemandaTest.moc"
