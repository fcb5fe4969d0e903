#include "ui/analisis/TFGrafica.h"

#include "common/Formatos.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "ui/analisis/DialogosGrafica.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Idiomas.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>

namespace velunor {
namespace {

// Ten metabolites, then nine steps; fixed by position, so a series keeps its colour between runs.
constexpr QRgb PaletaConc[MaxEtapas + 1] = {0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd,
                                            0x8c564b, 0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf};
constexpr QRgb PaletaFlujo[MaxEtapas] = {0x393b79, 0x843c39, 0x637939, 0x8c6d31, 0x7b4173,
                                         0x000000, 0xe6550d, 0x31a354, 0x756bb1};

QString Numero(double x) {
  return QString::fromStdString(FormatoGeneral(x, 6));
}

using Rango = TFGrafica::Rango;

// A linear range around r with a margin, never of zero width.
std::pair<double, double> Margen(const Rango& r, bool desdeCero) {
  if (r.Vacio())
    return {0.0, 1.0};
  double a = desdeCero ? std::min(0.0, r.min) : r.min;
  double b = desdeCero ? std::max(0.0, r.max) : r.max;
  if (b - a <= 0.0) {
    const double d = a == 0.0 ? 1.0 : std::fabs(a) * 0.1;
    return {a - d, b + d};
  }
  const double m = (b - a) * 0.05;
  return {(desdeCero && a == 0.0) ? 0.0 : a - m, b + m};
}

std::filesystem::path RutaArchivo(const QString& nombre) {
  return std::filesystem::path(QFile::encodeName(nombre).toStdString());
}

std::span<const std::uint8_t> Bytes(const QByteArray& b) {
  return {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())};
}

// About this many ticks on an axis of round numbers. applyNiceNumbers starts from the axis's
// own tick count and leaves it changed, so asked again and again as a run grows it drifts to
// three ticks and an axis up to twice as long as the data (0 to 40 for a run that ends at 24,5).
constexpr int MarcasEje = 6;

// Sets the axis to a..b, widened to round numbers when bonito (as applyNiceNumbers does from
// MarcasEje ticks, worked out on an axis of its own so that the shown one changes once), and
// leaves it alone when it is there already.
void PonerRango(QValueAxis* eje, double a, double b, bool bonito) {
  int marcas = eje->tickCount();
  if (bonito) {
    QValueAxis calculo;
    calculo.setTickCount(MarcasEje);
    calculo.setRange(a, b);
    calculo.applyNiceNumbers();
    a = calculo.min();
    b = calculo.max();
    marcas = calculo.tickCount();
  }
  if (eje->tickCount() != marcas)
    eje->setTickCount(marcas);
  if (eje->min() != a || eje->max() != b)
    eje->setRange(a, b);
}

// The powers of ten next to x: the largest not above it and the smallest not below it.
int DecadaDebajo(double x) {
  auto e = static_cast<int>(std::floor(std::log10(x)));
  if (std::pow(10.0, e + 1) <= x)
    ++e;
  else if (std::pow(10.0, e) > x)
    --e;
  return e;
}

int DecadaEncima(double x) {
  const int e = DecadaDebajo(x);
  return std::pow(10.0, e) == x ? e : e + 1;
}

} // namespace

TFGrafica::EjeDecadas TFGrafica::Decadas(double menor, double mayor) {
  int a = DecadaDebajo(menor);
  int b = DecadaEncima(std::max(menor, mayor));
  if (b <= a) { // a constant power of ten: one decade each side, so the line is not on the frame
    --a;
    ++b;
  }
  // Beyond MaxDecadas a tick every few decades, on multiples of them, so that the labels fit.
  const int paso = (b - a + MaxDecadas - 1) / MaxDecadas;
  a = static_cast<int>(std::floor(double(a) / paso)) * paso;
  b = static_cast<int>(std::ceil(double(b) / paso)) * paso;
  // A hair wider than the powers themselves, so that rounding in the axis' logarithms cannot drop
  // the first or the last tick.
  return {std::pow(10.0, a) * (1.0 - 1e-9), std::pow(10.0, b) * (1.0 + 1e-9), std::pow(10.0, paso)};
}

VistaGrafica::VistaGrafica(QChart* chart, QWidget* padre) : QChartView(chart, padre) {
  setRubberBand(QChartView::RectangleRubberBand);
  setRenderHint(QPainter::Antialiasing);
}

void VistaGrafica::paintEvent(QPaintEvent* evento) {
  QElapsedTimer reloj;
  reloj.start();
  QChartView::paintEvent(evento);
  ultimaPintura_ = reloj.elapsed();
}

void VistaGrafica::wheelEvent(QWheelEvent* evento) {
  const int giro = evento->angleDelta().y();
  if (giro == 0) {
    QChartView::wheelEvent(evento);
    return;
  }
  // Around the pointer: the point under it stays where it is.
  const QRectF area = chart()->plotArea();
  const QPointF raton = chart()->mapFromScene(mapToScene(evento->position().toPoint()));
  const double f = giro > 0 ? 0.8 : 1.25;
  QRectF nueva(0, 0, area.width() * f, area.height() * f);
  nueva.moveCenter(raton + (area.center() - raton) * f);
  chart()->zoomIn(nueva);
  evento->accept();
}

QColor TFGrafica::ColorSerie(int n, int s) {
  if (s <= n)
    return QColor::fromRgb(PaletaConc[s]);
  return QColor::fromRgb(PaletaFlujo[s - n - 1]);
}

TFGrafica::TFGrafica(const Ruta& ruta, const HistorialCorrida& historial, Dialogos& dialogos,
                     DialogosGrafica& dialogosArchivo, QWidget* padre)
    : QDialog(padre), ruta_(ruta), historial_(historial), dialogos_(dialogos),
      dialogosArchivo_(dialogosArchivo) {
  setObjectName(QStringLiteral("FGrafica"));
  AyudaConF1(this, anclas::Grafica);
  setWindowTitle(tr("Gráfica"));
  setModal(false);
  setSizeGripEnabled(true);
  resize(800, 560);

  Grafico = new QChart();
  Grafico->setObjectName(QStringLiteral("Grafico"));
  Grafico->setLocalizeNumbers(true);
  Grafico->setLocale(LocaleNumeros());
  Grafico->legend()->setAlignment(Qt::AlignRight);
  Grafico->setMargins(QMargins(4, 4, 4, 4));

  EjeTiempo = new QValueAxis(this);
  EjeTiempo->setTitleText(tr("Tiempo simulado"));
  EjeTiempo->setLabelFormat(QStringLiteral("%.4g"));
  EjeConc = new QValueAxis(this);
  EjeConc->setTitleText(tr("Concentración"));
  EjeConc->setLabelFormat(QStringLiteral("%.4g"));
  EjeConcLog = new QLogValueAxis(this);
  EjeConcLog->setTitleText(tr("Concentración"));
  // Through the chart's Spanish locale: 0,01 0,1 1 10 100 1000 10.000.
  EjeConcLog->setLabelFormat(QStringLiteral("%.6g"));
  EjeConcLog->setBase(10.0);
  EjeConcLog->setMinorTickCount(8);
  EjeFlujo = new QValueAxis(this);
  EjeFlujo->setTitleText(tr("Flujo neto"));
  EjeFlujo->setLabelFormat(QStringLiteral("%.4g"));
  Grafico->addAxis(EjeTiempo, Qt::AlignBottom);
  Grafico->addAxis(EjeConc, Qt::AlignLeft);
  Grafico->addAxis(EjeFlujo, Qt::AlignRight);
  EjeFlujo->setVisible(false);

  Vista = new VistaGrafica(Grafico, this);
  Vista->setObjectName(QStringLiteral("VistaGrafica"));

  CheckFlujos = new QCheckBox(tr("Flujos netos"), this);
  CheckFlujos->setObjectName(QStringLiteral("CheckFlujos"));
  CheckLogaritmica = new QCheckBox(tr("Escala logarítmica"), this);
  CheckLogaritmica->setObjectName(QStringLiteral("CheckLogaritmica"));
  ButRestablecer = new QPushButton(tr("Restablecer"), this);
  ButRestablecer->setObjectName(QStringLiteral("ButRestablecer"));
  ButGuardarImagen = new QPushButton(tr("Guardar imagen…"), this);
  ButGuardarImagen->setObjectName(QStringLiteral("ButGuardarImagen"));
  ButExportarCsv = new QPushButton(tr("Exportar CSV…"), this);
  ButExportarCsv->setObjectName(QStringLiteral("ButExportarCsv"));
  for (QPushButton* b : {ButRestablecer, ButGuardarImagen, ButExportarCsv})
    b->setAutoDefault(false);
  EtiqPunto = new QLabel(this);
  EtiqPunto->setObjectName(QStringLiteral("EtiqPunto"));
  // It takes the room left; in a narrow window the tooltip still shows the whole text.
  EtiqPunto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  // Two rows, so that the window can be narrow enough to sit beside the main window: what the plot
  // shows and the hovered point, then the commands.
  auto* vista = new QHBoxLayout;
  vista->addWidget(CheckFlujos);
  vista->addWidget(CheckLogaritmica);
  vista->addSpacing(12);
  vista->addWidget(EtiqPunto, 1);
  auto* ordenes = new QHBoxLayout;
  ordenes->addStretch(1);
  ordenes->addWidget(ButRestablecer);
  ordenes->addWidget(ButGuardarImagen);
  ordenes->addWidget(ButExportarCsv);
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(6, 6, 6, 6);
  columna->addWidget(Vista, 1);
  columna->addLayout(vista);
  columna->addLayout(ordenes);

  connect(CheckFlujos, &QCheckBox::toggled, this, [this] { CambiarFlujos(); });
  connect(CheckLogaritmica, &QCheckBox::toggled, this, [this] { CambiarEscala(); });
  connect(ButRestablecer, &QPushButton::clicked, this, &TFGrafica::ButRestablecerClick);
  connect(ButGuardarImagen, &QPushButton::clicked, this, &TFGrafica::ButGuardarImagenClick);
  connect(ButExportarCsv, &QPushButton::clicked, this, &TFGrafica::ButExportarCsvClick);
  connect(EjeTiempo, &QValueAxis::rangeChanged, this, [this] { CambioDeTiempo(); });
  espera_.setSingleShot(true);
  connect(&espera_, &QTimer::timeout, this, [this] { ActualizarSiToca(); });
}

void TFGrafica::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  ActualizarAhora();
}

void TFGrafica::CrearSeries(int n) {
  for (QLineSeries* s : Series) {
    Grafico->removeSeries(s);
    delete s;
  }
  Series.clear();
  nSeries_ = n;
  const int total = n == 0 ? 0 : 2 * n + 1;
  puntos_.assign(static_cast<std::size_t>(total), {});
  OlvidarPuntos();
  QAbstractAxis* ejeConc = CheckLogaritmica->isChecked() ? static_cast<QAbstractAxis*>(EjeConcLog)
                                                         : static_cast<QAbstractAxis*>(EjeConc);
  for (int s = 0; s < total; ++s) {
    auto* serie = new QLineSeries();
    serie->setName(QString::fromStdString(NombreSerieHistorial(n, s)));
    serie->setObjectName(serie->name());
    Grafico->addSeries(serie);
    serie->attachAxis(EjeTiempo);
    const bool flujo = s > n;
    serie->attachAxis(flujo ? static_cast<QAbstractAxis*>(EjeFlujo) : ejeConc);
    serie->setVisible(!flujo || CheckFlujos->isChecked());
    const auto marcadores = Grafico->legend()->markers(serie);
    for (QLegendMarker* m : marcadores)
      m->setVisible(serie->isVisible());
    connect(serie, &QLineSeries::hovered, this,
            [this, s](const QPointF& p, bool dentro) { Senalado(s, p, dentro); });
    Series.push_back(serie);
  }
}

void TFGrafica::Actualizar(qint64 msHastaFin) {
  finPrevisto_ =
      msHastaFin < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(msHastaFin);
  ActualizarSiToca();
}

void TFGrafica::ActualizarSiToca() {
  if (!isVisible() || espera_.isActive())
    return;
  const qint64 coste = duracionRedibujo_ + Vista->UltimaPintura();
  if (!finPrevisto_.isForever() && finPrevisto_.remainingTime() <= 2 * coste)
    return;
  const qint64 pausa = 3 * coste;
  if (desdeRedibujo_.isValid() && desdeRedibujo_.elapsed() < pausa) {
    espera_.start(static_cast<int>(pausa - desdeRedibujo_.elapsed()) + 1);
    return;
  }
  ActualizarAhora();
}

void TFGrafica::ActualizarAhora() {
  espera_.stop();
  finPrevisto_ = QDeadlineTimer(QDeadlineTimer::Forever);
  if (!historial_.Copiar(datos_))
    return;
  QElapsedTimer reloj;
  reloj.start();
  Redibujar();
  duracionRedibujo_ = reloj.elapsed();
  desdeRedibujo_.start();
}

void TFGrafica::Limpiar() {
  datos_ = DatosHistorial{};
  OlvidarPuntos();
  for (QLineSeries* s : Series)
    s->clear();
  EtiqPunto->clear();
  Grafico->zoomReset();
  AjustarEjes();
}

void TFGrafica::OlvidarPuntos() {
  for (auto& p : puntos_)
    p.clear();
  soloFilas_ = true;
  rangos_ = Rangos{};
  corridaEnRangos_ = -1;
  filasEnRangos_ = 0;
}

void TFGrafica::Rangos::Incluir(int n, int s, double t, double v) {
  tiempo.Incluir(t);
  if (s > n) {
    flujo.Incluir(v);
  } else {
    conc.Incluir(v);
    if (v > 0.0)
      concPositiva.Incluir(v);
  }
}

void TFGrafica::Redibujar() {
  if (datos_.n != nSeries_)
    CrearSeries(datos_.n);
  const int n = nSeries_;
  const int series = static_cast<int>(Series.size());
  // A run kept whole is drawn from its rows where they are (a run of 100 001 iterations of nine
  // steps is two million points), and only grows: the extents of the rows read before stay.
  soloFilas_ = datos_.muestras == 0;
  if (soloFilas_) {
    if (datos_.corrida != corridaEnRangos_ || filasEnRangos_ > datos_.filas.size()) {
      rangos_ = Rangos{};
      filasEnRangos_ = 0;
    }
    for (std::size_t f = filasEnRangos_; f < datos_.filas.size(); ++f) {
      const FilaHistorial& fila = datos_.filas[f];
      for (int s = 0; s < series; ++s)
        rangos_.Incluir(n, s, fila.tiempo, fila.valores[static_cast<std::size_t>(s)]);
    }
    corridaEnRangos_ = datos_.corrida;
    filasEnRangos_ = datos_.filas.size();
    for (auto& p : puntos_)
      p.clear();
  } else {
    rangos_ = Rangos{};
    corridaEnRangos_ = -1;
    filasEnRangos_ = 0;
    for (int s = 0; s < series; ++s) {
      auto& puntos = puntos_[static_cast<std::size_t>(s)];
      datos_.Serie(s, puntos);
      for (const PuntoSerie& p : puntos)
        rangos_.Incluir(n, s, p.tiempo, p.valor);
    }
  }
  // Emptied first, so that the axes' changes stroke nothing and the new points are stroked once.
  for (QLineSeries* serie : Series)
    if (serie->isVisible() && serie->count() > 0)
      serie->clear();
  AjustarEjes();
  PonerDatos();
}

// Every visible series, thinned to what the plot's pixel columns can show over the time axis as
// it stands (a long run has thousands of points per series, and stroking them all would keep the
// window thread busy for tens of milliseconds a frame). Hidden series get their points when
// shown.
void TFGrafica::PonerDatos() {
  datosPendientes_ = false;
  const int n = nSeries_;
  const bool log = CheckLogaritmica->isChecked();
  const bool modeloDeLaCorrida =
      ruta_.NumEtapas == n && static_cast<int>(ruta_.Cinetica.size()) > n;
  const int columnas = std::max(100, static_cast<int>(Grafico->plotArea().width()));
  QList<QPointF> lista;
  for (int s = 0; s < static_cast<int>(Series.size()); ++s) {
    QLineSeries* serie = Series[static_cast<std::size_t>(s)];
    const bool conc = s <= n;
    QPen pluma(ColorSerie(n, s));
    pluma.setWidthF(conc ? 2.0 : 1.5);
    if (conc && modeloDeLaCorrida && ruta_.Cinetica[static_cast<std::size_t>(s)].ConcCte)
      pluma.setStyle(Qt::DashLine);
    if (serie->pen() != pluma)
      serie->setPen(pluma);
    if (!serie->isVisible())
      continue;
    if (soloFilas_)
      DiezmarFilas(datos_.filas, s, EjeTiempo->min(), EjeTiempo->max(), columnas, dibujados_);
    else
      DiezmarSerie(puntos_[static_cast<std::size_t>(s)], EjeTiempo->min(), EjeTiempo->max(),
                   columnas, dibujados_);
    lista.clear();
    lista.reserve(static_cast<qsizetype>(dibujados_.size()));
    for (const PuntoSerie& p : dibujados_) {
      // A log axis has no place for zero or below.
      if (conc && log && !(p.valor > 0.0))
        continue;
      lista.append(QPointF(p.tiempo, p.valor));
    }
    serie->replace(lista);
  }
}

void TFGrafica::AjustarEjes() {
  // A zoomed view stays where the user put it while the run goes on.
  if (Grafico->isZoomed())
    return;
  const auto& [tiempo, conc, concPositiva, flujo] = rangos_;
  // Every change of an axis makes Qt Charts stroke its series again: each axis is set once, and
  // only when it moves. The series are thinned for the time range by the caller, not again on
  // its change.
  ajustando_ = true;
  // The time axis starts where the run did.
  const double t0 = tiempo.Vacio() ? 0.0 : std::min(0.0, tiempo.min);
  PonerRango(EjeTiempo, t0, tiempo.Vacio() || tiempo.max <= t0 ? t0 + 1.0 : tiempo.max, true);
  const auto [c0, c1] = Margen(conc, true);
  PonerRango(EjeConc, c0, c1, true);
  // Whole decades, so that every power of ten in the range gets its tick and its label.
  const EjeDecadas e =
      concPositiva.Vacio() ? Decadas(1.0, 1.0) : Decadas(concPositiva.min, concPositiva.max);
  if (EjeConcLog->base() != e.base) {
    EjeConcLog->setBase(e.base);
    // Minor ticks inside a decade only; with several decades a tick they would not be at round
    // values.
    EjeConcLog->setMinorTickCount(e.base == 10.0 ? 8 : 0);
  }
  if (EjeConcLog->min() != e.min || EjeConcLog->max() != e.max)
    EjeConcLog->setRange(e.min, e.max);
  const auto [f0, f1] = Margen(flujo, false);
  PonerRango(EjeFlujo, f0, f1, true);
  ajustando_ = false;
}

void TFGrafica::CambiarEscala() {
  const bool log = CheckLogaritmica->isChecked();
  QAbstractAxis* viejo = log ? static_cast<QAbstractAxis*>(EjeConc) : EjeConcLog;
  QAbstractAxis* nuevo = log ? static_cast<QAbstractAxis*>(EjeConcLog) : EjeConc;
  const int conc = std::min(nSeries_ + 1, static_cast<int>(Series.size()));
  for (int s = 0; s < conc; ++s)
    Series[static_cast<std::size_t>(s)]->detachAxis(viejo);
  Grafico->removeAxis(viejo);
  viejo->setParent(this); // removeAxis hands ownership back
  // A log axis has no place for zero or below: the points leave before it is attached, and
  // come back only once the linear one is.
  if (log)
    PonerDatos();
  Grafico->addAxis(nuevo, Qt::AlignLeft);
  for (int s = 0; s < conc; ++s)
    Series[static_cast<std::size_t>(s)]->attachAxis(nuevo);
  if (!log)
    PonerDatos();
  Grafico->zoomReset();
  AjustarEjes();
}

void TFGrafica::CambiarFlujos() {
  const bool ver = CheckFlujos->isChecked();
  EjeFlujo->setVisible(ver);
  for (int s = nSeries_ + 1; s < static_cast<int>(Series.size()); ++s) {
    QLineSeries* serie = Series[static_cast<std::size_t>(s)];
    serie->setVisible(ver);
    const auto marcadores = Grafico->legend()->markers(serie);
    for (QLegendMarker* m : marcadores)
      m->setVisible(ver);
  }
  if (ver)
    PonerDatos();
}

void TFGrafica::ButRestablecerClick() {
  Grafico->zoomReset();
  AjustarEjes();
  PonerDatos();
}

// A zoom or a reset moved the time axis: the series are thinned again for the new range, once
// the zoom's other axis changes are done.
void TFGrafica::CambioDeTiempo() {
  if (ajustando_ || datosPendientes_)
    return;
  datosPendientes_ = true;
  QTimer::singleShot(0, this, [this] {
    if (datosPendientes_)
      PonerDatos();
  });
}

// The recorded point nearest in time to where the pointer is on the line.
void TFGrafica::Senalado(int s, const QPointF& punto, bool dentro) {
  if (!dentro || s < 0 || s >= static_cast<int>(Series.size())) {
    EtiqPunto->clear();
    QToolTip::hideText();
    return;
  }
  const auto j = static_cast<std::size_t>(s);
  // The series' points, from the rows or from the buckets' points.
  const std::size_t total = soloFilas_ ? datos_.filas.size() : puntos_[j].size();
  const auto tiempo = [&](std::size_t i) {
    return soloFilas_ ? datos_.filas[i].tiempo : puntos_[j][i].tiempo;
  };
  if (total == 0)
    return;
  const double t = punto.x();
  std::size_t a = 0, b = total; // the first point not before t
  while (a < b) {
    const std::size_t m = a + (b - a) / 2;
    if (tiempo(m) < t)
      a = m + 1;
    else
      b = m;
  }
  if (a == total || (a > 0 && t - tiempo(a - 1) < tiempo(a) - t))
    --a;
  const double valor = soloFilas_ ? datos_.filas[a].valores[j] : puntos_[j][a].valor;
  const QString texto = tr("%1: tiempo %2; valor %3")
                            .arg(QString::fromStdString(NombreSerieHistorial(nSeries_, s)),
                                 Numero(tiempo(a)), Numero(valor));
  EtiqPunto->setText(texto);
  if (Vista->isVisible())
    QToolTip::showText(QCursor::pos(), texto, Vista);
}

void TFGrafica::ButGuardarImagenClick() {
  const QString nombre = dialogosArchivo_.NombreImagen(this);
  if (nombre.isEmpty())
    return;
  const QByteArray bytes = ImagenEnBytes(*Vista, nombre, tr("Gráfica"));
  try {
    EscribirArchivoSeguro(RutaArchivo(nombre), Bytes(bytes));
  } catch (const ErrorAlmacen& e) {
    dialogos_.MostrarError(this, QString::fromUtf8(e.what()));
  }
}

void TFGrafica::ButExportarCsvClick() {
  const QString nombre = dialogosArchivo_.NombreCsv(this);
  if (nombre.isEmpty())
    return;
  // The newest state, even while the window is hidden.
  if (historial_.Copiar(datos_))
    Redibujar();
  const std::string texto = TextoCsvHistorial(datos_);
  try {
    EscribirArchivoSeguro(RutaArchivo(nombre),
                          {reinterpret_cast<const std::uint8_t*>(texto.data()), texto.size()});
  } catch (const ErrorAlmacen& e) {
    dialogos_.MostrarError(this, QString::fromUtf8(e.what()));
  }
}

} // namespace velunor
