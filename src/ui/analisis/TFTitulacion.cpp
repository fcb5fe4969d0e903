/*
 * Plots how the pathway's steady state answers when one step's enzyme is multiplied by a range of
 * factors: ln J and ln [X] against ln factor, with tangents at ×1 whose slopes are the control
 * coefficients. LeerPeticion turns the fields into a request, Empezar hands it to a worker thread,
 * and a timer in the window thread polls Mostrar until the result can be taken and drawn. The
 * worker touches no widget; it delivers through entregado_ under a mutex and then raises listo_.
 * Mostrar also fills curva_ and enCurvaConc_, through which the slider finds its points. A changed
 * model sets pendiente_, which waits until the window is visible and idle.
 */
#include "ui/analisis/TFTitulacion.h"

#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "common/TextoTabulado.h"
#include "ui/analisis/TFGrafica.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Copiar.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/FiltroTeclas.h"
#include "ui/comun/Idiomas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QPushButton>
#include <QScatterSeries>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <limits>
#include <system_error>

namespace velunor {
namespace {

// Nothing is checked here: a negative index would wrap to a huge one, so callers test for -1
// before they convert.
std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

// Step j runs from metabolite j to metabolite j + 1, which is why step labels pair Letra(j) with
// Letra(j + 1).
QString Letra(int i) {
  return QString::fromStdString(NombreMetabolito(i));
}

QString Factor(double f) {
  return QString::fromUtf8("×") + QString::fromStdString(FormatoGeneral(f, 3));
}

// Four decimals, as the window shows coefficients and slopes.
QString Decimales4(double x) {
  return QString::fromStdString(FormatoNumero(x, 15, 4));
}

// Each curve shares its colour with its own vertical axis, so the reader can tell which scale
// applies; the darker pair serves the tangents and the labels giving their slopes.
const QColor ColorFlujo{0x1f, 0x77, 0xb4};
const QColor ColorConc{0xd6, 0x27, 0x28};
const QColor ColorTangenteFlujo{0x0b, 0x3c, 0x6b};
const QColor ColorTangenteConc{0x8a, 0x14, 0x14};

// Starts from the label's present palette and replaces just the text role, so its other colours
// stay as they were.
void Colorear(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

// Starts inverted (min above max), so the first value included sets both ends, and a range that
// never received a value can still be recognised by min > max.
struct Rango {
  double min = std::numeric_limits<double>::infinity();
  double max = -std::numeric_limits<double>::infinity();
  void Incluir(double v) {
    min = std::min(min, v);
    max = std::max(max, v);
  }
  // With a margin of 5 % on each side, and at least `minimo` wide (a flat curve sits in the
  // middle instead of filling the plot with rounding noise).
  std::pair<double, double> ConMargen(double minimo) const {
    // Nothing was included: an arbitrary but finite interval keeps the axis usable when a curve
    // has no points.
    if (!(min <= max))
      return {-1.0, 1.0};
    const double m = (max - min) * 0.05;
    double a = min - m, b = max + m;
    if (b - a < minimo) {
      // Too flat: widen evenly about the centre. Values from 0 to 0.2 give 0.22 with margins; with
      // a minimum of 0.5 the result is -0.15 to 0.35.
      const double c = 0.5 * (min + max);
      a = c - 0.5 * minimo;
      b = c + 0.5 * minimo;
    }
    return {a, b};
  }
};

// A tick every 1, 2, 2,5 or 5 times a power of ten, some six of them over [a, b], anchored at
// 0; the labels carry the decimals the step needs.
void Escala(QValueAxis* eje, double a, double b) {
  // Needs b > a, as the logarithm below has no finite value otherwise; ConMargen with a positive
  // minimum provides that. Example: -2.53 to 2.53 gives a raw step of 0.844, a power of 0.1 and a
  // ratio of 8.44, which rounds up to 10, so the ticks are 1 apart and fall at -2, -1, 0, 1 and 2.
  const double bruto = (b - a) / 6.0;
  const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
  const double r = bruto / potencia;
  const double paso = (r <= 1.0   ? 1.0
                       : r <= 2.0 ? 2.0
                       : r <= 2.5 ? 2.5
                       : r <= 5.0 ? 5.0
                                  : 10.0) *
                      potencia;
  int decimales = 0;
  // Adds decimals until the step becomes whole when scaled: 0.25 fails as 0.25 and 2.5 and passes
  // as 25, so it gets two. The tolerance absorbs binary rounding, and the limit of six ends the
  // loop for very small steps.
  while (decimales < 6 && std::fabs(paso * std::pow(10.0, decimales) -
                                    std::round(paso * std::pow(10.0, decimales))) > 1e-6)
    ++decimales;
  eje->setTickType(QValueAxis::TicksDynamic);
  // Ticks fall on multiples of the step whatever the range's ends are, so on the factor axis ×1
  // (ln 1 = 0) gets a tick when it is in view.
  eje->setTickAnchor(0.0);
  eje->setTickInterval(paso);
  eje->setMinorTickCount(0);
  eje->setLabelFormat(QStringLiteral("%.%1f").arg(decimales));
  eje->setRange(a, b);
}

} // namespace

// Builds the widgets, then fills the lists, then starts a first calculation on the model it was
// given, without asking fuente_. The lists must come before LeerPeticion, which takes the step and
// the metabolite from them.
TFTitulacion::TFTitulacion(Ruta ruta, FuenteModelo fuente, Dialogos& dialogos, QWidget* padre)
    : QDialog(padre), ruta_(std::move(ruta)), fuente_(std::move(fuente)), dialogos_(dialogos) {
  setObjectName(QStringLiteral("TFTitulacion"));
  AyudaConF1(this, anclas::Titulacion);
  setWindowTitle(tr("Titulación"));
  setModal(false);
  setSizeGripEnabled(true);
  resize(900, 660);

  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(8, 8, 8, 8);
  // Two short rows rather than one long one: narrow enough to open beside a main window of
  // three steps on a screen 1280 wide.
  auto* fila = new QHBoxLayout;
  columna->addLayout(fila);
  auto* fila2 = new QHBoxLayout;
  columna->addLayout(fila2);
  // The lambda below holds this pointer by reference, so reassigning it later sends the following
  // fields to the second row.
  QHBoxLayout* destino = fila;
  auto etiqueta = [this, &destino](const QString& texto, QWidget* control) {
    auto* l = new QLabel(texto, this);
    // The buddy makes the letter marked with & in the label move the focus to the control beside
    // it.
    l->setBuddy(control);
    destino->addWidget(l);
    destino->addWidget(control);
  };
  CmbEtapa = new QComboBox(this);
  CmbEtapa->setObjectName(QStringLiteral("CmbEtapa"));
  etiqueta(tr("&Etapa:"), CmbEtapa);
  auto numero = [this](const char* nombre, const QString& texto, bool decimal) {
    auto* e = new QLineEdit(texto, this);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setFixedWidth(64);
    FiltroNumero(e, decimal);
    return e;
  };
  CmbMetabolito = new QComboBox(this);
  CmbMetabolito->setObjectName(QStringLiteral("CmbMetabolito"));
  etiqueta(tr("&Metabolito:"), CmbMetabolito);
  destino = fila2;
  // Goes through the program's own formatter because it has a decimal sign; the other two defaults
  // are whole numbers and can be literals.
  EdDesde = numero("EdDesde", QString::fromStdString(FormatoGeneral(0.1, 15)), true);
  etiqueta(tr("Factor &desde ×"), EdDesde);
  EdHasta = numero("EdHasta", QStringLiteral("10"), true);
  etiqueta(tr("&hasta ×"), EdHasta);
  EdPuntos = numero("EdPuntos", QStringLiteral("50"), false);
  etiqueta(tr("&Puntos:"), EdPuntos);
  fila2->addStretch(1);
  ButCalcular = new QPushButton(tr("&Calcular"), this);
  ButCalcular->setObjectName(QStringLiteral("ButCalcular"));
  ButCalcular->setDefault(true);
  fila->addWidget(ButCalcular);
  fila->addStretch(1);
  ButCopiar = PrepararCopia(this, this, [this] { return TablaParaCopiar(); });
  fila->addWidget(ButCopiar);

  LabEstado = new QLabel(this);
  LabEstado->setObjectName(QStringLiteral("LabEstado"));
  LabEstado->setWordWrap(true);
  columna->addWidget(LabEstado);

  Grafico = new QChart();
  Grafico->setObjectName(QStringLiteral("Grafico"));
  Grafico->setLocalizeNumbers(true);
  Grafico->setLocale(LocaleNumeros());
  Grafico->legend()->setAlignment(Qt::AlignBottom);
  Grafico->setMargins(QMargins(4, 4, 4, 4));
  EjeFactor = new QValueAxis(this);
  EjeFactor->setLabelFormat(QStringLiteral("%.1f"));
  EjeFlujo = new QValueAxis(this);
  EjeFlujo->setTitleText(tr("ln J"));
  EjeFlujo->setLabelFormat(QStringLiteral("%.2f"));
  EjeFlujo->setLinePenColor(ColorFlujo);
  EjeFlujo->setLabelsColor(ColorFlujo);
  EjeFlujo->setTitleBrush(ColorFlujo);
  EjeConc = new QValueAxis(this);
  EjeConc->setLabelFormat(QStringLiteral("%.2f"));
  EjeConc->setLinePenColor(ColorConc);
  EjeConc->setLabelsColor(ColorConc);
  EjeConc->setTitleBrush(ColorConc);
  // The two vertical scales have unrelated ticks; a second set of horizontal lines would fall
  // between those of the flux axis.
  EjeConc->setGridLineVisible(false);
  // The axes join the chart before any series is made, since a series can be attached only to an
  // axis its chart already holds.
  Grafico->addAxis(EjeFactor, Qt::AlignBottom);
  Grafico->addAxis(EjeFlujo, Qt::AlignLeft);
  Grafico->addAxis(EjeConc, Qt::AlignRight);

  auto linea = [this](const char* nombre, const QColor& color, Qt::PenStyle estilo,
                      QValueAxis* eje) {
    auto* s = new QLineSeries();
    s->setObjectName(QString::fromLatin1(nombre));
    QPen pluma(color);
    pluma.setWidthF(estilo == Qt::SolidLine ? 2.0 : 1.5);
    pluma.setStyle(estilo);
    s->setPen(pluma);
    // The chart takes ownership of the series here, and this must precede attachAxis, which works
    // through the chart.
    Grafico->addSeries(s);
    s->attachAxis(EjeFactor);
    s->attachAxis(eje);
    return s;
  };
  SerieFlujo = linea("SerieFlujo", ColorFlujo, Qt::SolidLine, EjeFlujo);
  SerieFlujo->setName(tr("ln J"));
  SerieConc = linea("SerieConc", ColorConc, Qt::SolidLine, EjeConc);
  TangenteFlujo = linea("TangenteFlujo", ColorTangenteFlujo, Qt::DashLine, EjeFlujo);
  TangenteFlujo->setName(tr("tangente en ×1 (C^J)"));
  TangenteConc = linea("TangenteConc", ColorTangenteConc, Qt::DashLine, EjeConc);
  auto marcador = [this](const char* nombre, const QColor& color, QValueAxis* eje) {
    auto* s = new QScatterSeries();
    s->setObjectName(QString::fromLatin1(nombre));
    s->setMarkerSize(11.0);
    s->setColor(color);
    s->setBorderColor(Qt::black);
    Grafico->addSeries(s);
    s->attachAxis(EjeFactor);
    s->attachAxis(eje);
    // Legend entries exist once the series is in the chart, so they can be hidden only after
    // addSeries. The dots mark a position on a curve that already has its own entry.
    for (QLegendMarker* m : Grafico->legend()->markers(s))
      m->setVisible(false);
    return s;
  };
  MarcadorFlujo = marcador("MarcadorFlujo", ColorFlujo, EjeFlujo);
  MarcadorConc = marcador("MarcadorConc", ColorConc, EjeConc);

  // The plot window's view: zoom on the wheel around the pointer and with a rubber band.
  Vista = new VistaGrafica(Grafico, this);
  Vista->setObjectName(QStringLiteral("VistaTitulacion"));
  // Low enough to open under a main window of nine steps on a screen 1024 high.
  Vista->setMinimumHeight(200);
  columna->addWidget(Vista, 1);

  auto* pendientes = new QHBoxLayout;
  LabPendiente = new QLabel(this);
  LabPendiente->setObjectName(QStringLiteral("LabPendiente"));
  Colorear(LabPendiente, ColorTangenteFlujo);
  LabPendienteConc = new QLabel(this);
  LabPendienteConc->setObjectName(QStringLiteral("LabPendienteConc"));
  Colorear(LabPendienteConc, ColorTangenteConc);
  // Their texts come with the first result: wrapped, they never widen a window already placed.
  LabPendiente->setWordWrap(true);
  LabPendienteConc->setWordWrap(true);
  pendientes->addWidget(LabPendiente);
  pendientes->addSpacing(24);
  pendientes->addWidget(LabPendienteConc);
  pendientes->addStretch(1);
  columna->addLayout(pendientes);

  auto* recorrido = new QHBoxLayout;
  SliderPunto = new QSlider(Qt::Horizontal, this);
  SliderPunto->setObjectName(QStringLiteral("SliderPunto"));
  // There is nothing to walk along until Mostrar has a curve with at least one point.
  SliderPunto->setEnabled(false);
  auto* etiqSlider = new QLabel(tr("&Recorrer la curva:"), this);
  etiqSlider->setBuddy(SliderPunto);
  recorrido->addWidget(etiqSlider);
  recorrido->addWidget(SliderPunto, 1);
  columna->addLayout(recorrido);
  LabPunto = new QLabel(this);
  LabPunto->setObjectName(QStringLiteral("LabPunto"));
  LabPunto->setWordWrap(true);
  columna->addWidget(LabPunto);
  LabSinEstacionario = new QLabel(this);
  LabSinEstacionario->setObjectName(QStringLiteral("LabSinEstacionario"));
  LabSinEstacionario->setWordWrap(true);
  LabSinEstacionario->setTextInteractionFlags(Qt::TextSelectableByMouse);
  columna->addWidget(LabSinEstacionario);

  connect(ButCalcular, &QPushButton::clicked, this, [this] { ButCalcularClick(); });
  connect(SliderPunto, &QSlider::valueChanged, this, &TFTitulacion::MoverMarcador);
  // Often enough that the result shows within a frame or two of being ready.
  espera_.setInterval(15);
  connect(&espera_, &QTimer::timeout, this, &TFTitulacion::Mostrar);

  LlenarListas();
  PeticionTitulacion p;
  if (LeerPeticion(p))
    Empezar(ruta_, p);
}

TFTitulacion::~TFTitulacion() {
  // Destroying a joinable std::thread ends the program, and the worker writes to members of this
  // window. Closing down during a calculation therefore waits for it to finish.
  if (hilo_.joinable())
    hilo_.join();
}

// Rebuilds both lists for ruta_ while keeping the user's choices where they still exist: the step
// by its position, the metabolite by the index stored with its item, because its row can shift.
void TFTitulacion::LlenarListas() {
  const int n = ruta_.NumEtapas;
  // Both selections must be read before the lists are cleared. On an empty metabolite list the
  // data converts to 0, which no item carries, so the first entry is chosen below.
  const int etapa = CmbEtapa->currentIndex();
  const int metab = CmbMetabolito->currentData().toInt();
  CmbEtapa->clear();
  for (int j = 0; j < n; ++j)
    CmbEtapa->addItem(Letra(j) + QStringLiteral(" = ") + Letra(j + 1));
  CmbEtapa->setCurrentIndex(etapa >= 0 && etapa < n ? etapa : 0);
  CmbMetabolito->clear();
  // Offers the inner metabolites whose concentration is free to vary. With three steps these are 1
  // and 2; if 1 is held constant, just 2.
  for (int i = 1; i < n; ++i)
    if (!ruta_.Cinetica[U(i)].ConcCte)
      CmbMetabolito->addItem(Letra(i), i);
  // The placeholder carries -1, which travels in the request as "no metabolite": the list is
  // disabled and Mostrar leaves out the concentration curve, its axis and its tangent.
  if (CmbMetabolito->count() == 0)
    CmbMetabolito->addItem(QString::fromUtf8("—"), -1);
  CmbMetabolito->setEnabled(CmbMetabolito->itemData(0).toInt() >= 0);
  const int donde = CmbMetabolito->findData(metab);
  CmbMetabolito->setCurrentIndex(donde >= 0 ? donde : 0);
}

// Stops at the first bad field, shows one message and returns false. By then p may be partly
// filled, so callers use it only after true.
bool TFTitulacion::LeerPeticion(PeticionTitulacion& p) {
  // Returns false itself, so a check can report and leave in a single return statement; the text
  // is selected ready to be typed over.
  auto error = [this](QLineEdit* e, const QString& texto) {
    dialogos_.MostrarError(this, texto);
    e->setFocus();
    e->selectAll();
    return false;
  };
  auto real = [&](QLineEdit* e, const QString& nombre, double& x) {
    try {
      x = TextoAReal(e->text().toStdString());
    } catch (const std::exception& ex) {
      return error(e,
                   tr("Factor «%1»: %2").arg(nombre, QString::fromStdString(MensajeUsuario(ex))));
    }
    // The plot takes the logarithm of the factor, so zero, negative and non-finite values cannot
    // be accepted even when the text parses.
    if (!std::isfinite(x) || x <= 0.0)
      return error(e, tr("El factor «%1» debe ser mayor que 0.").arg(nombre));
    return true;
  };
  // The short circuit matters: when the first factor is bad the second is not read, and the user
  // sees one message instead of two.
  if (!real(EdDesde, tr("desde"), p.Desde) || !real(EdHasta, tr("hasta"), p.Hasta))
    return false;
  if (p.Desde >= p.Hasta)
    return error(EdDesde, tr("El factor «desde» debe ser menor que el factor «hasta»."));
  try {
    p.Puntos = TextoAEntero(EdPuntos->text().toStdString());
  } catch (const std::exception& ex) {
    return error(EdPuntos,
                 tr("Número de puntos: %1").arg(QString::fromStdString(MensajeUsuario(ex))));
  }
  if (p.Puntos < 2 || p.Puntos > 500)
    return error(EdPuntos, tr("El número de puntos debe estar entre 2 y 500."));
  p.Etapa = CmbEtapa->currentIndex();
  // A value of -1 is valid here and means that just the flux is wanted.
  p.Metabolito = CmbMetabolito->currentData().toInt();
  // An empty combo box reports -1 as its current index.
  if (p.Etapa < 0 || p.Etapa >= ruta_.NumEtapas) {
    dialogos_.MostrarError(this, tr("Elige una etapa."));
    return false;
  }
  return true;
}

// A hidden window just remembers the change and showEvent acts on it, so several changes while it
// is hidden cost a single calculation.
void TFTitulacion::ModeloCambiado(const QString& modelo) {
  setWindowTitle(tr("Titulación — %1").arg(modelo));
  pendiente_ = true;
  if (isVisible())
    Recalcular();
}

void TFTitulacion::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  Recalcular();
}

// Uses up a pending model change. If a calculation is running, the flag stays set and Mostrar
// calls back here once that result has been shown.
void TFTitulacion::Recalcular() {
  if (!pendiente_ || Calculando())
    return;
  // Cleared before the model is requested, so a refused model is not asked for again until the
  // next change.
  pendiente_ = false;
  QString porQueNo;
  std::optional<Ruta> actual = fuente_ ? fuente_(porQueNo) : std::nullopt;
  if (!actual) {
    // The user did not ask for this calculation, so the reason goes into the window itself and not
    // into a message box as in ButCalcularClick.
    Vaciar(porQueNo);
    return;
  }
  ruta_ = std::move(*actual);
  LlenarListas();
  PeticionTitulacion p;
  if (LeerPeticion(p))
    Empezar(ruta_, p);
}

// No curve: nothing of an earlier model stays on the screen.
void TFTitulacion::Vaciar(const QString& motivo) {
  resultado_ = {};
  // These index lists must be emptied along with the series: MoverMarcador checks a position
  // against curva_ and then uses it on SerieFlujo.
  curva_.clear();
  enCurvaConc_.clear();
  for (QXYSeries* serie : std::initializer_list<QXYSeries*>{
           SerieFlujo, SerieConc, TangenteFlujo, TangenteConc, MarcadorFlujo, MarcadorConc})
    serie->clear();
  LabPendiente->clear();
  LabPendienteConc->clear();
  LabPunto->clear();
  SliderPunto->setEnabled(false);
  LabEstado->setText(motivo);
  LabEstado->setVisible(true);
}

// Returns whether a calculation was started, not whether it has finished; the result is announced
// later by Calculado. False means that one is already running, that no model was available or that
// a field was bad.
bool TFTitulacion::ButCalcularClick() {
  if (Calculando())
    return false;
  if (fuente_) {
    QString porQueNo;
    std::optional<Ruta> actual = fuente_(porQueNo);
    if (!actual) {
      dialogos_.MostrarError(this, porQueNo);
      return false;
    }
    // The lists follow the fresh model before the fields are read, so the step and metabolite in
    // the request belong to the model about to be computed.
    ruta_ = std::move(*actual);
    LlenarListas();
  }
  PeticionTitulacion p;
  if (!LeerPeticion(p))
    return false;
  Empezar(ruta_, p);
  return true;
}

// Must be called with no calculation in progress. The previous thread is joined and the flag
// lowered before the new worker starts; otherwise Mostrar could take the old signal for the new
// result.
void TFTitulacion::Empezar(const Ruta& ruta, const PeticionTitulacion& p) {
  ++calculos_;
  ButCalcular->setEnabled(false);
  LabEstado->setText(tr("Calculando los estados estacionarios…"));
  LabEstado->setVisible(true);
  Colorear(LabEstado, palette().color(QPalette::WindowText));
  // Assigning over a std::thread that is still joinable would end the program.
  if (hilo_.joinable())
    hilo_.join(); // taken already: it had only to return
  calculando_ = true;
  // Relaxed order is enough: no worker is running at this point, and starting the thread makes
  // earlier writes visible to it.
  listo_.store(false, std::memory_order_relaxed);
  // The worker's own copy of the model: the window may take another while it runs.
  try {
    hilo_ = std::thread([this, ruta, p] {
      ResultadoTitulacion r = CalcularTitulacion(ruta, p);
      {
        // The inner block releases the lock before the flag goes up, so the window thread does not
        // find the mutex still held by this delivery.
        const std::lock_guard<std::mutex> cierre(mutexEntrega_);
        entregado_ = std::move(r);
      }
      // Must come after the result is stored: this release pairs with the acquire in Mostrar, so
      // whoever sees true also sees the delivered result.
      listo_.store(true, std::memory_order_release);
    });
  } catch (const std::system_error& e) {
    // The system could not create the thread. Undoing the busy state lets the user try again, and
    // the timer has not been started yet.
    calculando_ = false;
    ButCalcular->setEnabled(true);
    LabEstado->setText(tr("No se pudo calcular: %1").arg(QString::fromLocal8Bit(e.what())));
    return;
  }
  espera_.start();
}

// Runs on each tick of the timer and leaves at once while the worker is busy. When the result is
// there it takes it, ends the busy state and rebuilds the plot, the labels and the slider.
void TFTitulacion::Mostrar() {
  if (!listo_.load(std::memory_order_acquire))
    return;
  espera_.stop();
  {
    const std::lock_guard<std::mutex> cierre(mutexEntrega_);
    if (!entregado_)
      return;
    resultado_ = std::move(*entregado_);
    entregado_.reset();
  }
  if (hilo_.joinable())
    hilo_.join(); // it has only to return
  calculando_ = false;
  ButCalcular->setEnabled(true);
  const ResultadoTitulacion& r = resultado_;
  const PeticionTitulacion& p = r.Peticion;
  const bool conMetab = p.Metabolito >= 1;
  // Both are indexed by slider position: curva_ gives the index in r.Puntos, enCurvaConc_ the
  // index in SerieConc or -1. If point 1 of 0 to 4 has no steady state and point 2 has zero
  // concentration, they become {0, 2, 3, 4} and {0, -1, 1, 2}.
  curva_.clear();
  enCurvaConc_.clear();
  QList<QPointF> flujo, conc;
  Rango x, yFlujo, yConc;
  QStringList sinLogaritmo;
  for (int k = 0; k < static_cast<int>(r.Puntos.size()); ++k) {
    const PuntoTitulacion& pt = r.Puntos[U(k)];
    if (!pt.Encontrado)
      continue;
    const double lf = std::log(pt.Factor);
    x.Incluir(lf);
    int enConc = -1;
    if (conMetab && pt.Conc[U(p.Metabolito)] > 0.0) {
      const double lx = std::log(pt.Conc[U(p.Metabolito)]);
      // Taken before the append, so the current size is the index the new point will have.
      enConc = static_cast<int>(conc.size());
      conc.append(QPointF(lf, lx));
      yConc.Incluir(lx);
    }
    // Logarithms need a positive flux. A point without one may still be drawn on the concentration
    // curve, but the slider skips it and its factor is listed under the plot.
    if (pt.Flujo > 0.0) {
      const double lj = std::log(pt.Flujo);
      flujo.append(QPointF(lf, lj));
      yFlujo.Incluir(lj);
      curva_.push_back(k);
      enCurvaConc_.push_back(enConc);
    } else {
      sinLogaritmo << Factor(pt.Factor);
    }
  }
  SerieFlujo->replace(flujo);
  SerieConc->replace(conc);
  const QString nombreConc = conMetab ? tr("ln [%1]").arg(Letra(p.Metabolito)) : QString();
  SerieConc->setName(nombreConc);
  SerieConc->setVisible(conMetab);
  EjeConc->setTitleText(nombreConc);
  EjeConc->setVisible(conMetab);
  EjeFactor->setTitleText(
      tr("ln (factor de la enzima de %1 = %2)").arg(Letra(p.Etapa), Letra(p.Etapa + 1)));

  // The axes from the curves alone: the tangents are cut at the plot's edge.
  // At least 0,5 wide on ln scales: a change of some 65 %.
  const auto [x0, x1] = x.ConMargen(0.5);
  Escala(EjeFactor, x0, x1);
  const auto [f0, f1] = yFlujo.ConMargen(0.5);
  Escala(EjeFlujo, f0, f1);
  const auto [c0, c1] = yConc.ConMargen(0.5);
  Escala(EjeConc, c0, c1);

  // The tangents at the reference, over the middle of the range.
  const double ancho = 0.3 * (x1 - x0);
  auto tangente = [&](QLineSeries* s, QLabel* etiq, const std::optional<double>& c, double y0,
                      const QString& simbolo, bool hay) {
    // Three cases leave no line: no reference, no coefficient, or a value with no logarithm. With
    // a reference the label says that the slope is undefined, adding the reason if there is one;
    // without it the label is blank.
    if (!hay || !c || !std::isfinite(y0)) {
      s->clear();
      s->setVisible(false);
      etiq->setText(
          hay && r.HayReferencia()
              ? tr("pendiente en el punto de referencia: %1 %2")
                        .arg(simbolo,
                             QCoreApplication::translate("ControlMetabolico", "No definido")) +
                    (r.MotivoControl.empty()
                         ? QString()
                         : QStringLiteral(" (%1)").arg(QString::fromStdString(r.MotivoControl)))
              : QString());
      return;
    }
    // The reference sits at x = 0 because ln 1 = 0, so the segment is centred there even when the
    // range of factors is not.
    s->replace(QList<QPointF>{{-ancho, y0 - *c * ancho}, {ancho, y0 + *c * ancho}});
    s->setVisible(true);
    s->setName(tr("tangente en ×1 (%1)").arg(simbolo));
    etiq->setText(tr("pendiente en el punto de referencia = %1 = %2").arg(simbolo, Decimales4(*c)));
  };
  const PuntoTitulacion* ref = r.HayReferencia() ? &r.Puntos[U(r.Referencia)] : nullptr;
  // NaN stands for "no logarithm at the reference" and makes the lambda drop the line.
  tangente(TangenteFlujo, LabPendiente, r.ControlFlujo,
           ref && ref->Flujo > 0.0 ? std::log(ref->Flujo)
                                   : std::numeric_limits<double>::quiet_NaN(),
           QStringLiteral("C^J"), ref != nullptr);
  tangente(TangenteConc, LabPendienteConc, r.ControlConc,
           ref && conMetab && ref->Conc[U(p.Metabolito)] > 0.0
               ? std::log(ref->Conc[U(p.Metabolito)])
               : std::numeric_limits<double>::quiet_NaN(),
           QStringLiteral("C^%1").arg(conMetab ? Letra(p.Metabolito) : QString()),
           ref != nullptr && conMetab);
  for (QLineSeries* s : {SerieConc, TangenteFlujo, TangenteConc})
    for (QLegendMarker* m : Grafico->legend()->markers(s))
      m->setVisible(s->isVisible());

  // What the status line says: an error, no reference, or nothing.
  QString estado;
  if (!r.Error.empty())
    estado = tr("No se pudo calcular: %1").arg(QString::fromStdString(r.Error));
  else if (!r.HayReferencia())
    estado = tr("Sin estado estacionario en el punto de referencia (×1): %1")
                 .arg(QString::fromStdString(r.Motivos[U(r.Referencia)]));
  LabEstado->setText(estado);
  LabEstado->setVisible(!estado.isEmpty());
  Colorear(LabEstado, estado.isEmpty() ? palette().color(QPalette::WindowText) : Qt::darkRed);

  // The points left out, grouped by the solver's reason in the order they first appear.
  std::vector<std::pair<std::string, QStringList>> grupos;
  for (std::size_t k = 0; k < r.Puntos.size(); ++k) {
    if (r.Puntos[k].Encontrado)
      continue;
    // A linear search over a vector keeps the groups in order of appearance, which a sorted map
    // would not.
    auto g = std::find_if(grupos.begin(), grupos.end(),
                          [&](const auto& e) { return e.first == r.Motivos[k]; });
    // Inserting may move the elements, so the iterator is taken again from insert and is valid for
    // the line below in both cases.
    if (g == grupos.end())
      g = grupos.insert(grupos.end(), {r.Motivos[k], {}});
    g->second << Factor(r.Puntos[k].Factor);
  }
  QStringList lineas;
  for (const auto& [motivo, factores] : grupos)
    lineas << (motivo.empty()
                   ? tr("Sin estado estacionario en: %1.").arg(factores.join(QStringLiteral("; ")))
                   : tr("Sin estado estacionario en: %1 — %2")
                         .arg(factores.join(QStringLiteral("; ")), QString::fromStdString(motivo)));
  if (!sinLogaritmo.isEmpty())
    lineas << tr("Flujo nulo o negativo (sin logaritmo) en: %1")
                  .arg(sinLogaritmo.join(QStringLiteral("; ")));
  LabSinEstacionario->setText(lineas.join(QLatin1Char('\n')));
  LabSinEstacionario->setVisible(!lineas.isEmpty());

  // The marker at the reference (or the middle of the curve).
  const int n = static_cast<int>(curva_.size());
  // The search is by point index and the slider needs the position: with curva_ = {0, 2, 3, 4}, a
  // reference of 3 gives 2. The reference is absent if it had no steady state or no positive flux,
  // and then the middle is used.
  const auto enRef = std::find(curva_.begin(), curva_.end(), r.Referencia);
  const int inicio = enRef != curva_.end() ? static_cast<int>(enRef - curva_.begin()) : n / 2;
  {
    // Changing the range can move the value and fire MoverMarcador halfway, while setting an equal
    // value fires nothing. With signals blocked, the explicit call below runs it exactly once.
    const QSignalBlocker bloqueo(SliderPunto);
    // An empty curve gives the range 0 to 0; MoverMarcador then finds position 0 beyond the end
    // and clears the markers.
    SliderPunto->setRange(0, std::max(0, n - 1));
    SliderPunto->setPageStep(std::max(1, n / 10));
    SliderPunto->setValue(inicio);
  }
  SliderPunto->setEnabled(n > 0);
  MoverMarcador(SliderPunto->value());
  // Sent last, when the plot, the labels and the slider already agree with the new result.
  emit Calculado();
  // The model changed while this one was being computed.
  if (pendiente_ && isVisible())
    Recalcular();
}

// Translates the slider's position into an index in the result's points, or -1 when there is no
// curve.
int TFTitulacion::PuntoMarcado() const {
  const int pos = SliderPunto->value();
  return pos >= 0 && pos < static_cast<int>(curva_.size()) ? curva_[U(pos)] : -1;
}

void TFTitulacion::MoverMarcador(int pos) {
  const int n = static_cast<int>(curva_.size());
  if (pos < 0 || pos >= n) {
    MarcadorFlujo->clear();
    MarcadorConc->clear();
    LabPunto->setText(QString());
    return;
  }
  // The same position serves both: Mostrar appends to curva_ and to the flux points together.
  const QPointF punto = SerieFlujo->at(pos);
  // A marker series holds one point at most, so moving it replaces that point in place; the first
  // time, or after a clear, there is none to replace.
  if (MarcadorFlujo->count() == 1)
    MarcadorFlujo->replace(0, punto);
  else
    MarcadorFlujo->append(punto);
  const int enConc = enCurvaConc_[U(pos)];
  if (enConc >= 0 && SerieConc->isVisible()) {
    const QPointF c = SerieConc->at(enConc);
    if (MarcadorConc->count() == 1)
      MarcadorConc->replace(0, c);
    else
      MarcadorConc->append(c);
  } else {
    MarcadorConc->clear();
  }
  // The local slope between the neighbouring points found (one side at the ends).
  const int a = std::max(0, pos - 1), b = std::min(n - 1, pos + 1);
  QString pendiente = QString::fromUtf8("—");
  if (b > a) {
    // Neighbours at (-0.2, 1.00) and (0.2, 1.16) give 0.16 / 0.4 = 0.4. Points left out of the
    // curve are skipped, so the two may lie more than one step apart. A curve of a single point
    // keeps the dash.
    const QPointF pa = SerieFlujo->at(a), pb = SerieFlujo->at(b);
    pendiente = Decimales4((pb.y() - pa.y()) / (pb.x() - pa.x()));
  }
  const PuntoTitulacion& pt = resultado_.Puntos[U(curva_[U(pos)])];
  QString texto =
      tr("Factor %1   J = %2   pendiente local = %3")
          .arg(Factor(pt.Factor), QString::fromStdString(FormatoGeneral(pt.Flujo, 4)), pendiente);
  // Read from the result's own request and not from the list, whose selection may have changed
  // since the calculation.
  const int m = resultado_.Peticion.Metabolito;
  if (m >= 1)
    texto += QStringLiteral("   [%1] = %2")
                 .arg(Letra(m), QString::fromStdString(FormatoGeneral(pt.Conc[U(m)], 4)));
  LabPunto->setText(texto);
}

// Copies the values as computed, not their logarithms, with more digits than the window shows.
// Points the plot leaves out are included: a non-positive flux appears as a number, and a point
// without a steady state has blank cells and its reason in the last column.
std::string TFTitulacion::TablaParaCopiar() const {
  const int n = std::clamp(ruta_.NumEtapas, 0, MaxEtapas);
  TablaTexto t;
  t.Cabecera = {"Factor", "J"};
  for (int i = 0; i <= n; ++i)
    t.Cabecera.push_back("[" + NombreMetabolito(i) + "]");
  t.Cabecera.push_back("Sin estado estacionario");
  const ResultadoTitulacion& r = resultado_;
  for (std::size_t k = 0; k < r.Puntos.size(); ++k) {
    const PuntoTitulacion& p = r.Puntos[k];
    std::vector<std::string> fila = {FormatoGeneral(p.Factor, 15)};
    fila.push_back(p.Encontrado ? FormatoGeneral(p.Flujo, 15) : std::string());
    for (int i = 0; i <= n; ++i)
      fila.push_back(p.Encontrado ? FormatoGeneral(p.Conc[U(i)], 15) : std::string());
    // The reason is blank for a found point, and also where the list of reasons is shorter than
    // the list of points.
    fila.push_back(p.Encontrado || k >= r.Motivos.size() ? std::string() : r.Motivos[k]);
    t.Filas.push_back(std::move(fila));
  }
  return TextoTabulado(t);
}

} // namespace velunor
