// The plot window: its series for the run's length, colours and dashes, the net rates on their
// own axis, the log axis with zeros, zoom and Restablecer, the hovered point, clearing, and the
// image and CSV files through the file-name seam.
//
// With a folder in VELUNOR_CAPTURAS, also saves what the window looks like for 1, 3 and 9 steps:
//   VELUNOR_CAPTURAS=<folder> QT_QPA_PLATFORM=offscreen velunor_tests_grafica capturas

#include "IdiomaDePrueba.h"
#include "apoyo/RutaMixta.h"
#include "simulation/HistorialCorrida.h"
#include "simulation/MotorSimulacion.h"
#include "storage/Archivos.h"
#include "ui/analisis/DialogosGrafica.h"
#include "ui/analisis/TFGrafica.h"
#include "ui/comun/Dialogos.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include <memory>
#include <string>
#include <vector>

using namespace velunor;

namespace {

QString gCarpetaCapturas;

struct DialogosDePrueba : Dialogos {
  QStringList errores;
  void MostrarError(QWidget*, const QString& texto) override { errores << texto; }
};

struct NombresDePrueba : DialogosGrafica {
  QString imagen, csv;
  int pedidos = 0;
  QString NombreImagen(QWidget*) override {
    ++pedidos;
    return imagen;
  }
  QString NombreCsv(QWidget*) override {
    ++pedidos;
    return csv;
  }
};

// Appends every display refresh of an engine run to the history, as the worker does.
struct Grabador : GanchosPantalla {
  HistorialCorrida* historial = nullptr;
  const MotorSimulacion* motor = nullptr;
  int k = 0;
  std::array<double, MaxEtapas> flujo{};
  void MostrarIteracion(int iteracion) override { k = iteracion; }
  void MostrarVelocidades(int etapa, double, double, double f) override {
    flujo[static_cast<std::size_t>(etapa)] = f;
  }
  void MostrarConc(const Ruta& ruta) override {
    std::array<double, MaxEtapas + 1> conc{};
    for (int i = 0; i <= ruta.NumEtapas; ++i)
      conc[static_cast<std::size_t>(i)] = ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact;
    historial->Anotar(k, motor->TiempoSimulado(), conc.data(), flujo.data());
  }
};

struct Montaje {
  Ruta ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  HistorialCorrida historial;
  DialogosDePrueba dialogos;
  NombresDePrueba nombres;
  std::unique_ptr<TFGrafica> ventana;

  explicit Montaje(int n) {
    PrepararRutaMixta(ruta, n);
    historial.Iniciar(n);
    ventana = std::make_unique<TFGrafica>(ruta, historial, dialogos, nombres);
  }
  // A run of the model, every refresh recorded, and its start state, as the run control records
  // them. With `entera`, the history is told the run's length first and keeps every iteration.
  void Correr(int iteraciones, int velocidad = 0, bool entera = false) {
    Grabador g;
    MotorSimulacion motor(ruta, ev, estado, &g);
    g.historial = &historial;
    g.motor = &motor;
    estado.TiempoFinal = iteraciones;
    estado.Velocidad = velocidad;
    if (entera)
      historial.Iniciar(ruta.NumEtapas, iteraciones);
    motor.Registrar(&historial);
    motor.Ejecutar();
  }
  // What the run control does when a run pauses or ends.
  void Actualizar() {
    historial.Consolidar();
    ventana->ActualizarAhora();
  }
  bool Mostrar() {
    historial.Consolidar();
    ventana->show();
    return QTest::qWaitForWindowExposed(ventana.get());
  }
  QLineSeries* Serie(const QString& nombre) const {
    for (QLineSeries* s : ventana->Series)
      if (s->name() == nombre)
        return s;
    return nullptr;
  }
};

bool Sujeta(QLineSeries* serie, QAbstractAxis* eje) {
  return serie->attachedAxes().contains(eje);
}

// Pixels of the window's picture close to colour c.
int PixelesDeColor(const QImage& imagen, const QColor& c) {
  int cuenta = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QColor p = imagen.pixelColor(x, y);
      if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
              std::abs(p.blue() - c.blue()) <
          40)
        ++cuenta;
    }
  return cuenta;
}

} // namespace

class GraficaTest : public QObject {
  Q_OBJECT

private slots:
  void ventana();
  void series_data();
  void series();
  void flujosNetos();
  void escalaLogaritmicaConCeros();
  void ejeLogaritmicoPorDecadas_data();
  void ejeLogaritmicoPorDecadas();
  void decadasLejanas();
  void zoomYRestablecer();
  void serieLargaDiezmada();
  void puntoSenalado_data();
  void puntoSenalado();
  void limpiar();
  void exportarCsv();
  void guardarImagen_data();
  void guardarImagen();
  void errorAlGuardar();
  void capturas();
  void ritmoDePintura();
  void finProximo();
};

void GraficaTest::ventana() {
  Montaje m(3);
  QVERIFY(m.Mostrar());
  TFGrafica& v = *m.ventana;
  QCOMPARE(v.windowTitle(), QString::fromUtf8("Gráfica"));
  QVERIFY(!v.isModal());
  QCOMPARE(v.CheckFlujos->text(), QStringLiteral("Flujos netos"));
  QCOMPARE(v.CheckLogaritmica->text(), QString::fromUtf8("Escala logarítmica"));
  QCOMPARE(v.ButRestablecer->text(), QStringLiteral("Restablecer"));
  QCOMPARE(v.ButGuardarImagen->text(), QString::fromUtf8("Guardar imagen…"));
  QCOMPARE(v.ButExportarCsv->text(), QString::fromUtf8("Exportar CSV…"));
  QCOMPARE(v.EjeTiempo->titleText(), QStringLiteral("Tiempo simulado"));
  QCOMPARE(v.EjeConc->titleText(), QString::fromUtf8("Concentración"));
  QCOMPARE(v.EjeConcLog->titleText(), QString::fromUtf8("Concentración"));
  // Axis numbers in Spanish: decimal comma.
  QVERIFY(v.Grafico->localizeNumbers());
  QCOMPARE(v.Grafico->locale().decimalPoint(), QStringLiteral(","));
}

void GraficaTest::series_data() {
  QTest::addColumn<int>("n");
  QTest::newRow("1 etapa") << 1;
  QTest::newRow("3 etapas") << 3;
  QTest::newRow("9 etapas") << 9;
}

// One series per metabolite and per step, with the history's points; the colours are distinct
// and the same in a second run; the fixed ends are dashed.
void GraficaTest::series() {
  QFETCH(int, n);
  Montaje m(n);
  m.Correr(57 * 100);
  QVERIFY(m.Mostrar());
  TFGrafica& v = *m.ventana;
  QCOMPARE(static_cast<int>(v.Series.size()), 2 * n + 1);
  std::vector<PuntoSerie> puntos;
  QList<QRgb> colores;
  for (int s = 0; s <= 2 * n; ++s) {
    QLineSeries* serie = v.Series[static_cast<std::size_t>(s)];
    QCOMPARE(serie->name(), QString::fromStdString(NombreSerieHistorial(n, s)));
    // Net rates only on request: their points come when they are shown.
    if (s > n)
      v.CheckFlujos->setChecked(true);
    v.Datos().Serie(s, puntos);
    QCOMPARE(serie->count(), static_cast<int>(puntos.size()));
    QCOMPARE(serie->count(), 102); // the start state, then every refresh: 0, 57, ..., 5700
    QCOMPARE(serie->at(serie->count() - 1).y(), puntos.back().valor);
    v.CheckFlujos->setChecked(false);
    QVERIFY(!colores.contains(serie->pen().color().rgb()));
    colores << serie->pen().color().rgb();
    const bool fija = s <= n && (s == 0 || s == n); // the pathway's ends are fixed
    QCOMPARE(serie->pen().style(), fija ? Qt::DashLine : Qt::SolidLine);
    QCOMPARE(serie->isVisible(), s <= n); // net rates only on request
    QVERIFY(Sujeta(serie, v.EjeTiempo));
    QVERIFY(Sujeta(serie, s <= n ? static_cast<QAbstractAxis*>(v.EjeConc) : v.EjeFlujo));
  }
  QCOMPARE(m.Serie(QStringLiteral("A"))->at(0).x(), v.Datos().primero.tiempo);

  // A second run: same colours for the same names.
  m.historial.Iniciar(n);
  for (auto& r : m.ruta.Cinetica)
    r.ConcReact = r.ConcReactIni;
  m.Correr(57 * 10);
  m.Actualizar();
  QCOMPARE(v.Series[0]->count(), 12); // the start state and 11 refreshes
  for (int s = 0; s <= 2 * n; ++s)
    QCOMPARE(v.Series[static_cast<std::size_t>(s)]->pen().color().rgb(), colores[s]);
  // The axes hold the whole curve.
  QVERIFY(v.EjeTiempo->max() >= v.Datos().ultimo.tiempo);
  QVERIFY(v.EjeTiempo->min() <= v.Datos().primero.tiempo);
}

void GraficaTest::flujosNetos() {
  Montaje m(3);
  m.Correr(2000);
  QVERIFY(m.Mostrar());
  TFGrafica& v = *m.ventana;
  QLineSeries* ab = m.Serie(QStringLiteral("A = B"));
  QVERIFY(ab);
  QVERIFY(!ab->isVisible());
  QVERIFY(!v.EjeFlujo->isVisible());
  v.CheckFlujos->click();
  QVERIFY(ab->isVisible());
  QVERIFY(v.EjeFlujo->isVisible());
  QCOMPARE(v.EjeFlujo->titleText(), QStringLiteral("Flujo neto"));
  // The rate axis holds every rate.
  for (int s = 4; s < 7; ++s)
    for (const QPointF& p : v.Series[static_cast<std::size_t>(s)]->points())
      QVERIFY(p.y() >= v.EjeFlujo->min() && p.y() <= v.EjeFlujo->max());
  v.CheckFlujos->click();
  QVERIFY(!ab->isVisible());
}

// Zero and negative concentrations are left out of a log plot; nothing else changes, and going
// back to linear brings them back.
void GraficaTest::escalaLogaritmicaConCeros() {
  Montaje m(2);
  const double valores[][5] = {
      // A, B, C, A = B, B = C
      {0.0, 1.0, 0.0, 1.0, -1.0},  {0.5, 0.0, 0.0, 0.0, 0.0},   {-0.2, 2.0, 0.0, -3.0, 2.0},
      {1e-12, 3.0, 0.0, 1.0, 1.0}, {100.0, 0.0, 0.0, 2.0, 2.0},
  };
  for (int i = 0; i < 5; ++i)
    m.historial.Anotar(i, double(i), valores[i], valores[i] + 3);
  QVERIFY(m.Mostrar());
  TFGrafica& v = *m.ventana;
  QCOMPARE(m.Serie(QStringLiteral("A"))->count(), 5);

  v.CheckLogaritmica->click();
  QLineSeries* a = m.Serie(QStringLiteral("A"));
  QLineSeries* c = m.Serie(QStringLiteral("C"));
  QVERIFY(Sujeta(a, v.EjeConcLog));
  QVERIFY(!Sujeta(a, v.EjeConc));
  QVERIFY(v.Grafico->axes(Qt::Vertical).contains(v.EjeConcLog));
  QVERIFY(!v.Grafico->axes(Qt::Vertical).contains(v.EjeConc));
  QCOMPARE(a->count(), 3); // 0.5, 1e-12, 100
  for (const QPointF& p : a->points())
    QVERIFY(p.y() > 0.0);
  QCOMPARE(c->count(), 0); // all zero: nothing to draw, and no crash drawing it
  QVERIFY(v.EjeConcLog->min() > 0.0);
  QVERIFY(v.EjeConcLog->min() <= 1e-12 && v.EjeConcLog->max() >= 100.0);
  // The net rates keep their negative values on their own linear axis.
  v.CheckFlujos->click();
  QCOMPARE(m.Serie(QStringLiteral("A = B"))->count(), 5);
  QVERIFY(!v.Vista->grab().isNull());

  // Only zeros: the log axis still has a valid range.
  m.historial.Limpiar();
  v.Limpiar();
  const double ceros[5] = {0, 0, 0, 0, 0};
  m.historial.Anotar(0, 0.0, ceros, ceros + 3);
  m.Actualizar();
  QCOMPARE(a->count(), 0);
  QVERIFY(v.EjeConcLog->min() > 0.0 && v.EjeConcLog->max() > v.EjeConcLog->min());
  QVERIFY(!v.Vista->grab().isNull());

  v.CheckLogaritmica->click();
  QVERIFY(Sujeta(a, v.EjeConc));
  QCOMPARE(a->count(), 1);
}

namespace {

// The labels the chart shows just left of its plot area, bottom to top: the concentration axis'
// numbers (its title stands further left; the time axis' numbers are centred on their ticks,
// below the area).
QStringList EtiquetasIzquierda(const TFGrafica& v) {
  const QRectF area = v.Grafico->plotArea();
  std::vector<std::pair<double, QString>> vistas;
  for (QGraphicsItem* item : v.Vista->scene()->items()) {
    const auto* texto = dynamic_cast<QGraphicsTextItem*>(item);
    if (texto == nullptr || !texto->isVisible())
      continue;
    const QRectF caja = texto->sceneBoundingRect();
    if (caja.right() <= area.left() + 1 && caja.right() >= area.left() - 15 &&
        caja.center().y() < area.bottom() + 6)
      vistas.emplace_back(-caja.center().y(), texto->toPlainText());
  }
  std::sort(vistas.begin(), vistas.end());
  QStringList etiquetas;
  for (const auto& [y, t] : vistas)
    etiquetas << t;
  return etiquetas;
}

} // namespace

void GraficaTest::ejeLogaritmicoPorDecadas_data() {
  QTest::addColumn<double>("menor");
  QTest::addColumn<double>("mayor");
  QTest::addColumn<QStringList>("etiquetas");
  QTest::newRow("0,02 a 60") << 0.02 << 60.0 << QStringList{"0,01", "0,1", "1", "10", "100"};
  QTest::newRow("una decada") << 2.0 << 5.0 << QStringList{"1", "10"};
  QTest::newRow("potencias justas") << 0.1 << 10.0 << QStringList{"0,1", "1", "10"};
  QTest::newRow("todo en 1") << 1.0 << 1.0 << QStringList{"0,1", "1", "10"};
  QTest::newRow("muy pequenas y grandes")
      << 2e-5 << 3e3
      << QStringList{"1E-05", "0,0001", "0,001", "0,01", "0,1", "1", "10", "100", "1000", "10.000"};
}

// The log scale of the concentrations: a tick at every power of ten of the data's range, each with
// its number in Spanish.
void GraficaTest::ejeLogaritmicoPorDecadas() {
  QFETCH(double, menor);
  QFETCH(double, mayor);
  QFETCH(QStringList, etiquetas);
  Montaje m(1);
  // A falls from mayor to menor, B stays between them.
  const double medio = std::sqrt(menor * mayor);
  for (int i = 0; i < 3; ++i) {
    const double conc[2] = {i == 0 ? mayor : i == 1 ? medio : menor, medio};
    const double flujo[1] = {1.0};
    m.historial.Anotar(i, double(i), conc, flujo);
  }
  QVERIFY(m.Mostrar());
  TFGrafica& v = *m.ventana;
  v.CheckLogaritmica->click();
  QCOMPARE(v.EjeConcLog->base(), 10.0);
  QCOMPARE(v.EjeConcLog->tickCount(), int(etiquetas.size()));
  QVERIFY(v.EjeConcLog->min() <= menor && v.EjeConcLog->max() >= mayor);
  QTRY_COMPARE(EtiquetasIzquierda(v), etiquetas);
}

// Beyond twelve decades a tick every few decades, on round exponents, so that the labels fit.
void GraficaTest::decadasLejanas() {
  const TFGrafica::EjeDecadas e = TFGrafica::Decadas(3e-13, 50.0);
  QCOMPARE(e.base, 100.0);
  // 1E-14 .. 100: eight ticks, every other power of ten.
  QVERIFY(e.min <= 1e-14 && e.min > 0.99e-14);
  QVERIFY(e.max >= 100.0 && e.max < 100.01);
  const TFGrafica::EjeDecadas cerca = TFGrafica::Decadas(1e-11, 10.0);
  QCOMPARE(cerca.base, 10.0);
}

void GraficaTest::zoomYRestablecer() {
  Montaje m(3);
  m.Correr(57 * 50);
  QVERIFY(m.Mostrar());
  TFGrafica& v = *m.ventana;
  const double t0 = v.EjeTiempo->min(), t1 = v.EjeTiempo->max();
  const double c1 = v.EjeConc->max();

  // The wheel towards the user zooms in around the pointer.
  const QPoint centro = v.Vista->viewport()->rect().center();
  QWheelEvent rueda(QPointF(centro), v.Vista->viewport()->mapToGlobal(QPointF(centro)), QPoint(),
                    QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(v.Vista->viewport(), &rueda);
  QVERIFY(v.Grafico->isZoomed());
  const double z0 = v.EjeTiempo->min(), z1 = v.EjeTiempo->max();
  QVERIFY(z1 - z0 < 0.9 * (t1 - t0));

  // The run goes on: the zoomed view stays.
  // A later point with the newest values: only the time axis has more to hold.
  const FilaHistorial ultimo = v.Datos().ultimo;
  m.historial.Anotar(57 * 51, 2.0 * t1, ultimo.valores.data(), ultimo.valores.data() + 4);
  m.Actualizar();
  QCOMPARE(v.Series[0]->count(), 53); // the start state, 51 refreshes and the new point
  QCOMPARE(v.EjeTiempo->min(), z0);
  QCOMPARE(v.EjeTiempo->max(), z1);

  // Rubber band: a drag over the plot zooms further.
  const QRect area = v.Grafico->plotArea().toRect();
  QTest::mousePress(v.Vista->viewport(), Qt::LeftButton, {}, area.center());
  QTest::mouseMove(v.Vista->viewport(), area.center() + QPoint(40, 30));
  QTest::mouseRelease(v.Vista->viewport(), Qt::LeftButton, {}, area.center() + QPoint(40, 30));
  QVERIFY(v.EjeTiempo->max() - v.EjeTiempo->min() < z1 - z0);

  v.ButRestablecer->click();
  QVERIFY(!v.Grafico->isZoomed());
  QCOMPARE(v.EjeTiempo->min(), t0);
  QVERIFY(v.EjeTiempo->max() >= v.Datos().ultimo.tiempo);
  QVERIFY(v.EjeTiempo->max() > t1);
  QCOMPARE(v.EjeConc->max(), c1);
}

// A long run keeps thousands of points per series; the plot draws a few per pixel column, and a
// zoom draws the points of its range again in full detail.
void GraficaTest::serieLargaDiezmada() {
  Montaje m(3);
  m.Correr(57 * 32000); // 2001 buckets of 16 refreshes: about 4000 points per series
  QVERIFY(m.Mostrar());
  TFGrafica& v = *m.ventana;
  QLineSeries* b = m.Serie(QStringLiteral("B"));
  std::vector<PuntoSerie> puntos;
  v.Datos().Serie(1, puntos);
  const int columnas = static_cast<int>(v.Grafico->plotArea().width());
  const auto enRango = [](const std::vector<PuntoSerie>& ps, double a, double z) {
    return std::count_if(ps.begin(), ps.end(),
                         [&](const PuntoSerie& p) { return p.tiempo >= a && p.tiempo <= z; });
  };
  const auto dibujadosEnRango = [&](double a, double z) {
    const QList<QPointF> ps = b->points();
    return std::count_if(ps.begin(), ps.end(),
                         [&](const QPointF& p) { return p.x() >= a && p.x() <= z; });
  };
  QVERIFY(puntos.size() > 4 * static_cast<std::size_t>(columnas) + 2);
  QVERIFY(b->count() <= 4 * columnas + 2);
  QVERIFY(b->count() < static_cast<int>(puntos.size()));
  // Only recorded points, in order, the first and the newest among them.
  QCOMPARE(b->at(0).x(), puntos.front().tiempo);
  QCOMPARE(b->at(b->count() - 1).y(), puntos.back().valor);

  const QPoint centro = v.Vista->viewport()->rect().center();
  for (int i = 0; i < 6; ++i) {
    QWheelEvent rueda(QPointF(centro), v.Vista->viewport()->mapToGlobal(QPointF(centro)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v.Vista->viewport(), &rueda);
  }
  const double z0 = v.EjeTiempo->min(), z1 = v.EjeTiempo->max();
  // Thinned for the whole run until the zoom's re-thinning comes round; then up to four points
  // for each of the plot's columns within the range (the early, fast part of the run still has
  // more than that).
  const auto antes = dibujadosEnRango(z0, z1);
  QVERIFY(antes < enRango(puntos, z0, z1));
  QTRY_VERIFY(dibujadosEnRango(z0, z1) > 2 * antes);
  QVERIFY(dibujadosEnRango(z0, z1) <= enRango(puntos, z0, z1));

  v.ButRestablecer->click();
  QVERIFY(b->count() <= 4 * columnas + 2);
}

void GraficaTest::puntoSenalado_data() {
  QTest::addColumn<bool>("entera");
  QTest::newRow("refrescos en cubetas") << false;
  QTest::newRow("cada iteracion") << true;
}

void GraficaTest::puntoSenalado() {
  QFETCH(bool, entera);
  Montaje m(1);
  const double conc[][2] = {{1.0, 0.0}, {0.75, 0.25}, {0.5, 0.5}};
  const double flujo[] = {0.1};
  if (entera)
    m.historial.Iniciar(1, 2);
  for (int i = 0; i < 3; ++i) {
    if (entera)
      m.historial.AnotarIteracion(i, 1.5 * i, conc[i], flujo);
    else
      m.historial.Anotar(57 * i, 1.5 * i, conc[i], flujo);
  }
  QVERIFY(m.Mostrar());
  QCOMPARE(m.ventana->Datos().filas.size(), std::size_t(entera ? 3 : 0));
  TFGrafica& v = *m.ventana;
  QLineSeries* b = m.Serie(QStringLiteral("B"));
  // The pointer on the line near t = 1.6: the nearest recorded point is t = 1.5.
  emit b->hovered(QPointF(1.6, 0.27), true);
  QCOMPARE(v.EtiqPunto->text(), QStringLiteral("B: tiempo 1,5; valor 0,25"));
  emit b->hovered(QPointF(2.9, 0.5), true);
  QCOMPARE(v.EtiqPunto->text(), QStringLiteral("B: tiempo 3; valor 0,5"));
  emit b->hovered(QPointF(2.9, 0.5), false);
  QVERIFY(v.EtiqPunto->text().isEmpty());
}

// A restart or Terminar: the store is emptied and the plot follows.
void GraficaTest::limpiar() {
  Montaje m(3);
  m.Correr(3000);
  QVERIFY(m.Mostrar());
  TFGrafica& v = *m.ventana;
  QVERIFY(v.Series[0]->count() > 1);
  m.historial.Limpiar();
  v.Limpiar();
  for (QLineSeries* s : v.Series)
    QCOMPARE(s->count(), 0);
  m.Actualizar();
  for (QLineSeries* s : v.Series)
    QCOMPARE(s->count(), 0);
  // The next run draws from its own iteration 0.
  const double conc[4] = {5, 5, 5, 5}, flujo[3] = {0, 0, 0};
  m.historial.Anotar(0, 0.0, conc, flujo);
  m.Actualizar();
  QCOMPARE(v.Series[0]->count(), 1);
  QCOMPARE(v.Series[0]->at(0), QPointF(0.0, 5.0));
}

// A run of 200 iterations at the fastest speed (four refreshes): the file has the start state and
// every iteration.
void GraficaTest::exportarCsv() {
  Montaje m(2);
  m.Correr(200, 0, true);
  m.historial.Consolidar(); // the run has ended
  QTemporaryDir carpeta;
  m.nombres.csv = carpeta.filePath(QStringLiteral("corrida.csv"));
  // The window need not be shown: the file has the newest history.
  m.ventana->ButExportarCsv->click();
  QCOMPARE(m.nombres.pedidos, 1);
  QFile f(m.nombres.csv);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray leido = f.readAll();
  DatosHistorial d;
  m.historial.Copiar(d);
  QCOMPARE(leido, QByteArray::fromStdString(TextoCsvHistorial(d)));
  const QList<QByteArray> lineas = leido.split('\n');
  QCOMPARE(lineas[0], QByteArray("iteracion;tiempo;A;B;C;A = B;B = C"));
  // Header, start state, 201 iterations, the empty piece after the last \n.
  QCOMPARE(lineas.size(), 1 + 1 + 201 + 1);
  // The start state: no iteration, time 0, the concentrations the run started from.
  QVERIFY2(lineas[1].startsWith(";0;1;1,7;2,4;"), lineas[1].constData());
  QVERIFY(lineas[2].startsWith("0;"));
  QVERIFY(lineas[2].contains(','));
  QVERIFY(lineas[202].startsWith("200;"));

  // Cancelled: nothing written, nothing said.
  m.nombres.csv.clear();
  QVERIFY(QFile::remove(f.fileName()));
  m.ventana->ButExportarCsv->click();
  QVERIFY(!QFile::exists(f.fileName()));
  QVERIFY(m.dialogos.errores.isEmpty());
}

void GraficaTest::guardarImagen_data() {
  QTest::addColumn<QString>("nombre");
  QTest::newRow("png") << "grafica.png";
  QTest::newRow("svg") << "grafica.svg";
}

void GraficaTest::guardarImagen() {
  QFETCH(QString, nombre);
  Montaje m(3);
  m.Correr(3000);
  QVERIFY(m.Mostrar());
  QTemporaryDir carpeta;
  m.nombres.imagen = carpeta.filePath(nombre);
  m.ventana->ButGuardarImagen->click();
  QVERIFY(m.dialogos.errores.isEmpty());
  QFile f(m.nombres.imagen);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  if (nombre.endsWith(QStringLiteral(".svg"))) {
    QVERIFY(bytes.contains("<svg"));
    QVERIFY(bytes.contains("Gr\xC3\xA1"
                           "fica"));
  } else {
    QImage imagen;
    QVERIFY(imagen.loadFromData(bytes, "PNG"));
    QCOMPARE(imagen.size(), m.ventana->Vista->size() * m.ventana->devicePixelRatio());
    // The curve of B is in the picture.
    QVERIFY(PixelesDeColor(imagen, TFGrafica::ColorSerie(3, 1)) > 50);
  }
}

void GraficaTest::errorAlGuardar() {
  Montaje m(1);
  m.nombres.csv = QStringLiteral("/no/existe/esta/carpeta/corrida.csv");
  m.ventana->ButExportarCsv->click();
  QCOMPARE(m.dialogos.errores.size(), 1);
  QVERIFY(m.dialogos.errores[0].contains(QStringLiteral("corrida.csv")));
}

// What the window looks like: the curves are there in their colours, and, with a folder given,
// PNGs to look at.
void GraficaTest::capturas() {
  for (int n : {1, 3, 9}) {
    Montaje m(n);
    m.Correr(400, -200);
    QVERIFY(m.Mostrar());
    m.ventana->resize(900, 600);
    QTest::qWait(50);
    const QImage lineal = m.ventana->grab().toImage();
    for (int s = 0; s <= n; ++s)
      QVERIFY2(PixelesDeColor(lineal, TFGrafica::ColorSerie(n, s)) > 20,
               qPrintable(QStringLiteral("%1 etapas, serie %2").arg(n).arg(s)));
    m.ventana->CheckFlujos->click();
    m.ventana->CheckLogaritmica->click();
    QTest::qWait(50);
    const QImage todo = m.ventana->grab().toImage();
    QVERIFY(PixelesDeColor(todo, TFGrafica::ColorSerie(n, n + 1)) > 20);
    if (!gCarpetaCapturas.isEmpty()) {
      QDir().mkpath(gCarpetaCapturas);
      lineal.save(QDir(gCarpetaCapturas).filePath(QStringLiteral("grafica%1.png").arg(n)));
      todo.save(QDir(gCarpetaCapturas).filePath(QStringLiteral("grafica%1_log.png").arg(n)));
    }
  }
}

// The paint timer's calls: a long history drawn at the pace the redraws allow, and the newest
// state drawn in the end even when the last call came too soon.
void GraficaTest::ritmoDePintura() {
  Montaje m(9);
  QVERIFY(m.Mostrar());
  double conc[10] = {}, flujo[9] = {};
  long long i = 0;
  const auto anotar = [&](long long cuantas) {
    for (long long fin = i + cuantas; i < fin; ++i) {
      for (int s = 0; s < 10; ++s)
        conc[s] = 1.0 + s + std::sin(1e-5 * double(i) * (s + 1));
      m.historial.Anotar(i, 0.1 * double(i), conc, flujo);
    }
  };
  anotar(200000);
  m.Actualizar();
  int dibujos = 0;
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < 500) {
    anotar(500);
    m.ventana->Actualizar();
    QTest::qWait(16);
    ++dibujos;
  }
  m.historial.Consolidar(); // the run ends: no more refreshes, one more call
  m.ventana->Actualizar();
  const long long ultima = i - 1;
  QTRY_COMPARE(m.ventana->Datos().ultimo.iteracion, ultima);
  QTRY_COMPARE(static_cast<long long>(
                   m.ventana->Series[0]->at(m.ventana->Series[0]->count() - 1).x() * 10.0 + 0.5),
               ultima);
  QVERIFY(dibujos > 0);
}

// A run about to end: a redraw that would still be under way at its end is not begun (the end's
// own redraw follows at once); with no end in sight the plot follows again.
void GraficaTest::finProximo() {
  Montaje m(3);
  QVERIFY(m.Mostrar());
  double conc[4] = {1, 2, 3, 4}, flujo[3] = {};
  m.historial.Anotar(0, 0.0, conc, flujo);
  m.Actualizar();
  const auto nueva = [&](long long i) {
    m.historial.Anotar(i, 0.1 * double(i), conc, flujo);
    m.historial.Consolidar();
  };
  nueva(57);
  m.ventana->Actualizar(0);
  QTest::qWait(100);
  QCOMPARE(m.ventana->Datos().ultimo.iteracion, 0LL);
  m.ventana->Actualizar();
  QTRY_COMPARE(m.ventana->Datos().ultimo.iteracion, 57LL);
  nueva(114);
  m.ventana->Actualizar(0);
  m.Actualizar(); // the end
  QCOMPARE(m.ventana->Datos().ultimo.iteracion, 114LL);
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gCarpetaCapturas = qEnvironmentVariable("VELUNOR_CAPTURAS");
  GraficaTest prueba;
  return QTest::qExec(&prueba, argc, argv);
}

#include "GraficaTest.moc"
