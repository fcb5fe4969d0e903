/*
 * Scans the model's steady state over one parameter, or over two as a colour map, and shows,
 * explains and exports the result. A calculation fetches the current model, refills the lists,
 * reads the fields, runs the scan and only then replaces the old result, so a refused request
 * leaves the previous plot in place. The dialog holds either a curve or a map, never both, because
 * Vaciar drops both before one is stored. When the model changes later, ModeloCambiado either
 * moves the model's marker along the curve or marks the result as out of date. MapaBarrido paints
 * from a pointer to the dialog's result, so the two must change together.
 */
#include "ui/analisis/TFBarrido.h"

#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "ui/analisis/DialogosGrafica.h"
#include "ui/analisis/TFGrafica.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/FiltroTeclas.h"

#include <QAreaSeries>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <span>

namespace velunor {
namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

QString Letra(int i) {
  return QString::fromStdString(NombreMetabolito(i));
}

QString General(double x, int cifras) {
  return QString::fromStdString(FormatoGeneral(x, cifras));
}

// The fewest significant digits that read back to the same double.
std::string NumeroCsv(double x) {
  // Tries 15 and 16 digits before settling for 17, which always identify a double. 0.1 already
  // reads back at 15 digits, 1/3 needs 16, and 0.1 + 0.2 needs all 17. This keeps the file exact
  // without filling it with rounding noise.
  for (int p = 15; p < 17; ++p) {
    std::string s = FormatoGeneral(x, p);
    try {
      if (TextoAReal(s) == x)
        return s;
    } catch (...) { // out of range at this precision: more digits
    }
  }
  return FormatoGeneral(x, 17);
}

const QColor ColorFlujo{0x1f, 0x77, 0xb4};
const QColor ColorSegunda{0xd6, 0x27, 0x28};
const QColor ColorTangenteFlujo{0x0b, 0x3c, 0x6b};
const QColor ColorTangenteSegunda{0x8a, 0x14, 0x14};
const QColor ColorHueco{0x80, 0x80, 0x80, 0x50};

// The second curve's code in CmbCurva: 0 none, k ≥ 1 the concentration of metabolite k, -(i + 1)
// the flux control coefficient of step i.
constexpr int SinSegunda = 0;

// The extent of the plotted values. Unlike a range for logarithms only, it accepts zero and
// negative values, so callers must filter them before asking for a logarithmic axis. A NaN leaves
// the bounds as they are, because both comparisons with it are false.
struct Rango {
  double min = std::numeric_limits<double>::infinity();
  double max = -std::numeric_limits<double>::infinity();
  void Incluir(double v) {
    min = std::min(min, v);
    max = std::max(max, v);
  }
  bool Vacio() const { return !(min <= max); }
};

// A value axis over r with a margin, or a logarithmic one (for positive values only).
QAbstractAxis* Eje(const Rango& r, bool logaritmico, const QColor& color, const QString& titulo) {
  QAbstractAxis* eje = nullptr;
  if (logaritmico) {
    auto* l = new QLogValueAxis();
    l->setLabelFormat(QStringLiteral("%.3g"));
    l->setMinorTickCount(-1);
    // An empty range gets two whole decades, a ratio of 100, so it never reaches the flat case
    // below, which uses r.min and r.max directly.
    double a = r.Vacio() ? 0.1 : r.min / 1.15, b = r.Vacio() ? 10.0 : r.max * 1.15;
    if (b / a < 2.0) { // a flat curve sits in the middle
      const double c = std::sqrt(r.min * r.max);
      a = c / std::sqrt(2.0);
      b = c * std::sqrt(2.0);
    }
    // The axis labels the powers of its base alone: over less than some two decades, the
    // powers of 2 give it more than one or two labels.
    l->setBase(b / a < 100.0 ? 2.0 : 10.0);
    l->setRange(a, b);
    eje = l;
  } else {
    auto* v = new QValueAxis();
    double a = r.Vacio() ? 0.0 : r.min, b = r.Vacio() ? 1.0 : r.max;
    // The test is relative, so rounding noise on a constant curve does not get magnified to the
    // full height. A constant 5 is shown from 4.5 to 5.5, and a constant 0 from -0.5 to 0.5.
    if (b - a <= 1e-9 * std::max(std::fabs(a), std::fabs(b))) { // flat: in the middle
      const double m = a != 0.0 ? 0.1 * std::fabs(a) : 0.5;
      a -= m;
      b += m;
    } else {
      const double m = 0.05 * (b - a);
      a -= m;
      b += m;
    }
    v->setRange(a, b);
    v->setLabelFormat(QStringLiteral("%.3g"));
    // This may widen the range again to reach round tick values. Code that needs the real ends has
    // to ask the finished axis, as Minimo and Maximo do, and not the Rango.
    v->applyNiceNumbers();
    eje = v;
  }
  eje->setTitleText(titulo);
  eje->setLinePenColor(color);
  eje->setLabelsColor(color);
  eje->setTitleBrush(color);
  return eje;
}

// Eje creates just two kinds of axis, so one that is not logarithmic can be cast to QValueAxis
// without a check. Another kind of axis in Eje would need its own case here and in Maximo.
double Minimo(QAbstractAxis* eje) {
  if (auto* l = qobject_cast<QLogValueAxis*>(eje))
    return l->min();
  return static_cast<QValueAxis*>(eje)->min();
}

double Maximo(QAbstractAxis* eje) {
  if (auto* l = qobject_cast<QLogValueAxis*>(eje))
    return l->max();
  return static_cast<QValueAxis*>(eje)->max();
}

} // namespace

namespace {

// The header's names of the point's fields, and the fields of a point, each led by ";".
std::string CabeceraPunto(int numEtapas) {
  // A pathway of n steps has n + 1 metabolites, from 0 to n, so the loop includes numEtapas.
  // CamposPunto must write the same number of fields in the same order.
  std::string texto = ";J";
  for (int k = 0; k <= numEtapas; ++k)
    texto += ";[" + NombreMetabolito(k) + "]";
  return texto + ";sin estado estacionario\n";
}

std::string CamposPunto(const PuntoBarrido& p, int numEtapas) {
  std::string texto = ";";
  // A point that was found fills the flux and the concentrations and leaves the last field, the
  // reason, empty.
  if (p.Encontrado) {
    texto += NumeroCsv(p.Flujo);
    for (int k = 0; k <= numEtapas; ++k)
      texto += ";" + NumeroCsv(p.Conc[U(k)]);
    return texto + ";\n";
  }
  // Leaves the flux and the concentrations empty so that the reason lands in its own column. With
  // 2 steps the row has the leading separator, 3 more here and 1 before the reason: 5, as many as
  // the header.
  texto += std::string(U(numEtapas + 1), ';');
  std::string motivo = TextoMotivo(p);
  // The fields are not quoted, so a semicolon in the reason would start a new column and a line
  // break a new row.
  std::replace(motivo.begin(), motivo.end(), ';', ',');
  std::replace(motivo.begin(), motivo.end(), '\n', ' ');
  return texto + ";" + motivo + "\n";
}

} // namespace

std::string TextoCsvBarrido(const ResultadoBarrido& r, int numEtapas) {
  std::string texto = NombreParametro(r.Peticion.Parametro) + CabeceraPunto(numEtapas);
  for (const PuntoBarrido& p : r.Puntos)
    texto += NumeroCsv(p.Valor) + CamposPunto(p, numEtapas);
  return texto;
}

std::string TextoCsvBarrido2D(const ResultadoBarrido2D& r, int numEtapas) {
  std::string texto = NombreParametro(r.Peticion.Parametro) + ";" +
                      NombreParametro(r.Peticion2.Parametro) + CabeceraPunto(numEtapas);
  // One line per cell, with both parameter values repeated, instead of a grid: each cell has a
  // flux, all the concentrations and possibly a reason, which would not fit in one field.
  for (std::size_t i = 0; i < r.Filas; ++i)
    for (std::size_t j = 0; j < r.Columnas; ++j)
      texto += NumeroCsv(r.Valores[i]) + ";" + NumeroCsv(r.Valores2[j]) +
               CamposPunto(r.En(i, j), numEtapas);
  return texto;
}

// Builds the controls, the chart and the map, and connects them. The lists are filled last,
// because LlenarListas writes into the interval fields and Vaciar touches the chart, the map and
// the buttons, so all of them must exist by then.
TFBarrido::TFBarrido(Ruta ruta, FuenteModelo fuente, Dialogos& dialogos, DialogosGrafica& archivos,
                     QWidget* padre)
    : QDialog(padre), ruta_(std::move(ruta)), fuente_(std::move(fuente)), dialogos_(dialogos),
      archivos_(archivos) {
  setObjectName(QStringLiteral("FBarrido"));
  AyudaConF1(this, anclas::Barrido);
  setWindowTitle(tr("Barrido de un parámetro"));
  setModal(false);
  setSizeGripEnabled(true);
  resize(940, 680);

  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(8, 8, 8, 8);
  auto* fila = new QHBoxLayout;
  auto* fila2 = new QHBoxLayout;
  auto* fila3 = new QHBoxLayout;
  columna->addLayout(fila);
  columna->addLayout(fila3);
  columna->addLayout(fila2);
  // The buddy makes the label's mnemonic move the focus to the control, so each label has to be
  // created together with its field.
  auto etiqueta = [this](QHBoxLayout* f, const QString& texto, QWidget* control) {
    auto* l = new QLabel(texto, this);
    l->setBuddy(control);
    f->addWidget(l);
    f->addWidget(control);
  };
  CmbParametro = new QComboBox(this);
  CmbParametro->setObjectName(QStringLiteral("CmbParametro"));
  CmbParametro->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  etiqueta(fila, tr("P&arámetro:"), CmbParametro);
  auto numero = [this](const char* nombre, bool decimal) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setFixedWidth(decimal ? 84 : 56);
    FiltroNumero(e, decimal);
    return e;
  };
  EdDesde = numero("EdDesde", true);
  etiqueta(fila, tr("&Desde:"), EdDesde);
  EdHasta = numero("EdHasta", true);
  etiqueta(fila, tr("&Hasta:"), EdHasta);
  EdPuntos = numero("EdPuntos", false);
  EdPuntos->setText(QStringLiteral("41"));
  etiqueta(fila, tr("&Puntos:"), EdPuntos);
  ChkLog = new QCheckBox(tr("Escala &logarítmica"), this);
  ChkLog->setObjectName(QStringLiteral("ChkLog"));
  ChkLog->setChecked(true);
  fila->addWidget(ChkLog);
  fila->addStretch(1);

  ChkMapa = new QCheckBox(tr("&Mapa con:"), this);
  ChkMapa->setObjectName(QStringLiteral("ChkMapa"));
  ChkMapa->setToolTip(tr("Un mapa de colores del flujo con un segundo parámetro"));
  fila3->addWidget(ChkMapa);
  CmbParametro2 = new QComboBox(this);
  CmbParametro2->setObjectName(QStringLiteral("CmbParametro2"));
  CmbParametro2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  fila3->addWidget(CmbParametro2);
  EdDesde2 = numero("EdDesde2", true);
  etiqueta(fila3, tr("D&esde:"), EdDesde2);
  EdHasta2 = numero("EdHasta2", true);
  etiqueta(fila3, tr("Has&ta:"), EdHasta2);
  EdPuntos2 = numero("EdPuntos2", false);
  EdPuntos2->setText(QStringLiteral("21"));
  etiqueta(fila3, tr("P&untos:"), EdPuntos2);
  ChkLog2 = new QCheckBox(tr("Escala logarítmica"), this);
  ChkLog2->setObjectName(QStringLiteral("ChkLog2"));
  ChkLog2->setChecked(true);
  fila3->addWidget(ChkLog2);
  fila3->addStretch(1);
  auto segundo = [this] {
    for (QWidget* w :
         std::initializer_list<QWidget*>{CmbParametro2, EdDesde2, EdHasta2, EdPuntos2, ChkLog2})
      w->setEnabled(ChkMapa->isChecked());
  };
  connect(ChkMapa, &QCheckBox::toggled, this, segundo);
  // Called once by hand because the box starts unchecked and toggled is not emitted for that; the
  // second row would otherwise start enabled.
  segundo();

  CmbCurva = new QComboBox(this);
  CmbCurva->setObjectName(QStringLiteral("CmbCurva"));
  CmbCurva->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  etiqueta(fila2, tr("&Junto al flujo:"), CmbCurva);
  ButCalcular = new QPushButton(tr("&Calcular"), this);
  ButCalcular->setObjectName(QStringLiteral("ButCalcular"));
  ButCalcular->setDefault(true);
  fila2->addWidget(ButCalcular);
  fila2->addStretch(1);
  ButGuardarImagen = new QPushButton(tr("Guardar &imagen…"), this);
  ButGuardarImagen->setObjectName(QStringLiteral("ButGuardarImagen"));
  ButExportarCsv = new QPushButton(tr("E&xportar CSV…"), this);
  ButExportarCsv->setObjectName(QStringLiteral("ButExportarCsv"));
  for (QPushButton* b : {ButGuardarImagen, ButExportarCsv}) {
    // In a dialog, a push button takes over the Enter key when it gets the focus, unless this is
    // off. Enter should keep calculating rather than open a file dialog.
    b->setAutoDefault(false);
    b->setEnabled(false);
    fila2->addWidget(b);
  }

  LabEstado = new QLabel(this);
  LabEstado->setObjectName(QStringLiteral("LabEstado"));
  LabEstado->setWordWrap(true);
  LabEstado->setVisible(false);
  columna->addWidget(LabEstado);

  // The chart has no owner until the view created below takes it; the series added meanwhile
  // belong to the chart.
  Grafico = new QChart();
  Grafico->setObjectName(QStringLiteral("Grafico"));
  Grafico->setLocalizeNumbers(true);
  Grafico->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
  Grafico->legend()->setAlignment(Qt::AlignBottom);
  Grafico->setMargins(QMargins(4, 4, 4, 4));
  auto linea = [this](const char* nombre, const QColor& color, Qt::PenStyle estilo) {
    auto* s = new QLineSeries();
    s->setObjectName(QString::fromLatin1(nombre));
    QPen pluma(color);
    pluma.setWidthF(estilo == Qt::SolidLine ? 2.0 : 1.5);
    pluma.setStyle(estilo);
    s->setPen(pluma);
    Grafico->addSeries(s);
    return s;
  };
  SerieFlujo = linea("SerieFlujo", ColorFlujo, Qt::SolidLine);
  SerieFlujo->setName(QStringLiteral("J"));
  SerieSegunda = linea("SerieSegunda", ColorSegunda, Qt::SolidLine);
  TangenteFlujo = linea("TangenteFlujo", ColorTangenteFlujo, Qt::DashLine);
  TangenteSegunda = linea("TangenteSegunda", ColorTangenteSegunda, Qt::DashLine);
  auto marcador = [this](const char* nombre, const QColor& color) {
    auto* s = new QScatterSeries();
    s->setObjectName(QString::fromLatin1(nombre));
    s->setMarkerSize(11.0);
    s->setColor(color);
    s->setBorderColor(Qt::black);
    Grafico->addSeries(s);
    return s;
  };
  MarcadorFlujo = marcador("MarcadorFlujo", ColorFlujo);
  MarcadorSegunda = marcador("MarcadorSegunda", ColorSegunda);

  // The plot window's view: zoom on the wheel around the pointer and with a rubber band.
  Vista = new VistaGrafica(Grafico, this);
  Vista->setObjectName(QStringLiteral("VistaBarrido"));
  Vista->setMinimumHeight(300);
  Mapa = new MapaBarrido(this);
  Mapa->setObjectName(QStringLiteral("MapaBarrido"));
  Pila = new QStackedWidget(this);
  Pila->addWidget(Vista);
  Pila->addWidget(Mapa);
  columna->addWidget(Pila, 1);

  LabRespuesta = new QLabel(this);
  LabRespuesta->setObjectName(QStringLiteral("LabRespuesta"));
  LabRespuesta->setTextInteractionFlags(Qt::TextSelectableByMouse);
  columna->addWidget(LabRespuesta);
  LabSinEstacionario = new QLabel(this);
  LabSinEstacionario->setObjectName(QStringLiteral("LabSinEstacionario"));
  LabSinEstacionario->setWordWrap(true);
  LabSinEstacionario->setTextInteractionFlags(Qt::TextSelectableByMouse);
  columna->addWidget(LabSinEstacionario);

  connect(ButCalcular, &QPushButton::clicked, this, [this] { ButCalcularClick(); });
  connect(ButGuardarImagen, &QPushButton::clicked, this, &TFBarrido::ButGuardarImagenClick);
  connect(ButExportarCsv, &QPushButton::clicked, this, &TFBarrido::ButExportarCsvClick);
  connect(CmbParametro, &QComboBox::currentIndexChanged, this,
          [this] { ValoresPorDefecto(CmbParametro, EdDesde, EdHasta, ChkLog); });
  connect(CmbParametro2, &QComboBox::currentIndexChanged, this,
          [this] { ValoresPorDefecto(CmbParametro2, EdDesde2, EdHasta2, ChkLog2); });

  // The tooltip of a gap: asked of the view when the pointer rests on it.
  Vista->viewport()->installEventFilter(this);

  // The lists come before the hint, so the intervals already hold values derived from the model
  // when the window appears.
  LlenarListas();
  Vaciar(tr("Elija el parámetro y el intervalo y pulse Calcular."));
}

QString TFBarrido::NombreEnLista(const ParametroBarrido& p) {
  // Step i joins metabolite i to metabolite i + 1, so step 0 is shown with the first two names.
  // For a metabolite parameter the index means the metabolite itself and this text is not used.
  const QString etapa = Letra(p.Indice) + QStringLiteral(" = ") + Letra(p.Indice + 1);
  switch (p.Tipo) {
  case TipoParametroBarrido::Etapa:
    // The name is passed with its length, so it need not end in a zero byte.
    return tr("%1 de la etapa %2")
        .arg(QString::fromUtf8(p.Parametro->nombre.data(), qsizetype(p.Parametro->nombre.size())),
             etapa);
  case TipoParametroBarrido::Enzima:
    return tr("Enzima de la etapa %1 (factor)").arg(etapa);
  case TipoParametroBarrido::Metabolito:
    return tr("Concentración de %1 (fija)").arg(Letra(p.Indice));
  }
  return {};
}

void TFBarrido::LlenarListas() {
  auto elegido = [this](QComboBox* cmb) -> std::optional<ParametroBarrido> {
    const int i = cmb->currentIndex();
    if (i >= 0 && U(i) < parametros_.size())
      return parametros_[U(i)];
    return std::nullopt;
  };
  // Remembered as parameters, not as positions, because the new model may offer a different list
  // in which the same position means something else. This must be read before parametros_ is
  // replaced.
  const std::optional<ParametroBarrido> antes = elegido(CmbParametro),
                                        antes2 = elegido(CmbParametro2);
  const int curva = CmbCurva->currentIndex() >= 0 ? CmbCurva->currentData().toInt() : 1;

  parametros_ = ParametrosDeRuta(ruta_);
  for (QComboBox* CmbParametro : {this->CmbParametro, CmbParametro2}) {
    // Clearing and filling the list changes its current index, and the connected handler would
    // then overwrite the interval the user typed.
    const QSignalBlocker bloqueo(CmbParametro);
    CmbParametro->clear();
    for (const ParametroBarrido& p : parametros_)
      CmbParametro->addItem(NombreEnLista(p));
  }
  // Selects the earlier parameter again when the new model still has it, and leaves its interval
  // alone. Otherwise it falls back to position otro, or to the first when the list is too short,
  // and sets a default interval. On the first fill the two lists thus start on different
  // parameters, 0 and 1.
  auto volver = [this](QComboBox* cmb, const std::optional<ParametroBarrido>& p, int otro,
                       QLineEdit* desde, QLineEdit* hasta, QCheckBox* log) {
    const auto donde =
        p ? std::find(parametros_.begin(), parametros_.end(), *p) : parametros_.end();
    const bool mismo = donde != parametros_.end();
    {
      const QSignalBlocker bloqueo(cmb);
      cmb->setCurrentIndex(mismo                            ? int(donde - parametros_.begin())
                           : otro < int(parametros_.size()) ? otro
                                                            : 0);
    }
    if (!mismo)
      ValoresPorDefecto(cmb, desde, hasta, log);
  };
  volver(CmbParametro, antes, 0, EdDesde, EdHasta, ChkLog);
  volver(CmbParametro2, antes2, 1, EdDesde2, EdHasta2, ChkLog2);

  CmbCurva->clear();
  CmbCurva->addItem(tr("—"), SinSegunda);
  // The end metabolites, 0 and NumEtapas, and those held constant are not offered, since their
  // concentration is not a result of the steady state.
  for (int k = 1; k < ruta_.NumEtapas; ++k)
    if (!ruta_.Cinetica[U(k)].ConcCte)
      CmbCurva->addItem(tr("Concentración [%1]").arg(Letra(k)), k);
  // The offset by one keeps step 0 apart from the code for no curve: step 0 becomes -1 and step 2
  // becomes -3. Mostrar turns it back with -curva - 1.
  for (int e = 0; e < ruta_.NumEtapas; ++e)
    CmbCurva->addItem(tr("Coeficiente de control C^J de %1 = %2").arg(Letra(e), Letra(e + 1)),
                      -(e + 1));
  // The choice is restored by its code, so it survives a change in the number of entries. If it is
  // gone, the entry after the dash is taken.
  const int enLista = CmbCurva->findData(curva);
  CmbCurva->setCurrentIndex(enLista >= 0 ? enLista : (CmbCurva->count() > 1 ? 1 : 0));
}

// From a tenth to ten times the model's own value, on a logarithmic scale; from 0 to 1 on a
// linear one when that value is 0.
void TFBarrido::ValoresPorDefecto(QComboBox* cmb, QLineEdit* desde, QLineEdit* hasta,
                                  QCheckBox* log) {
  const int i = cmb->currentIndex();
  if (i < 0 || U(i) >= parametros_.size())
    return;
  // A value of 0.5 gives 0.05 to 5. A negative or non-finite value is treated like 0, since it has
  // no place on a logarithmic scale either.
  const double v = ValorEnModelo(ruta_, parametros_[U(i)]);
  if (std::isfinite(v) && v > 0.0) {
    desde->setText(General(v / 10.0, 6));
    hasta->setText(General(v * 10.0, 6));
    log->setChecked(true);
  } else {
    desde->setText(QStringLiteral("0"));
    hasta->setText(QStringLiteral("1"));
    log->setChecked(false);
  }
}

// Reads one row of controls into p. The parameters hide the members of the same name, so the same
// code serves both rows, and sufijo tells the user which row a message is about. It stops at the
// first bad field, so p is complete only when the result is true.
bool TFBarrido::LeerPeticion(QComboBox* CmbParametro, QLineEdit* EdDesde, QLineEdit* EdHasta,
                             QLineEdit* EdPuntos, QCheckBox* ChkLog, const QString& sufijo,
                             PeticionBarrido& p) {
  // Shows the message first and then moves the focus, so that the user returns to the field at
  // fault with its text selected. It returns false so that callers can report and leave in one
  // statement.
  auto error = [this](QWidget* w, const QString& texto) {
    dialogos_.MostrarError(this, texto);
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w))
      e->selectAll();
    return false;
  };
  const int i = CmbParametro->currentIndex();
  if (i < 0 || U(i) >= parametros_.size())
    return error(CmbParametro,
                 tr("«Parámetro%1»: este modelo no tiene nada que barrer.").arg(sufijo));
  p.Parametro = parametros_[U(i)];
  // Set before the bounds are read, because the lambda below refuses 0 only on a logarithmic
  // scale.
  p.Escala = ChkLog->isChecked() ? EscalaBarrido::Logaritmica : EscalaBarrido::Lineal;
  auto real = [&](QLineEdit* e, const QString& campo, double& x) {
    try {
      x = TextoAReal(e->text().toStdString());
    } catch (const std::exception& ex) {
      return error(e, tr("«%1»: %2").arg(campo, QString::fromStdString(MensajeUsuario(ex))));
    }
    // Checked before the sign and the order: a NaN would pass the comparisons that follow, as they
    // would all be false.
    if (!std::isfinite(x))
      return error(e, tr("«%1»: el valor debe ser un número finito.").arg(campo));
    if (x < 0.0)
      return error(e, tr("«%1»: el valor no puede ser negativo.").arg(campo));
    if (p.Escala == EscalaBarrido::Logaritmica && x <= 0.0)
      return error(e, tr("«%1»: en escala logarítmica el valor debe ser mayor que 0 (la "
                         "lineal admite el 0).")
                          .arg(campo));
    return true;
  };
  if (!real(EdDesde, tr("Desde") + sufijo, p.Desde) ||
      !real(EdHasta, tr("Hasta") + sufijo, p.Hasta))
    return false;
  // Equal bounds are refused too, since the axis and the tangent width are derived from the
  // distance between them.
  if (!(p.Desde < p.Hasta))
    return error(EdHasta,
                 tr("«Hasta%1»: el valor debe ser mayor que el de «Desde%1».").arg(sufijo));
  try {
    p.Puntos = TextoAEntero(EdPuntos->text().toStdString());
  } catch (const std::exception& ex) {
    return error(EdPuntos,
                 tr("«Puntos%1»: %2").arg(sufijo, QString::fromStdString(MensajeUsuario(ex))));
  }
  // The limit holds for each row on its own, so a map may have up to 1000 values in each
  // direction. At least 2 are needed to have both ends of the interval.
  constexpr int MaxPuntosVentana = 1000;
  if (p.Puntos < 2 || p.Puntos > MaxPuntosVentana)
    return error(EdPuntos, tr("«Puntos%1»: el número de puntos debe estar entre 2 y %2.")
                               .arg(sufijo)
                               .arg(MaxPuntosVentana));
  return true;
}

QString TFBarrido::MotivoEn(const QPoint& enVista) const {
  const QPointF enGrafico = Grafico->mapFromScene(Vista->mapToScene(enVista));
  if (!Grafico->plotArea().contains(enGrafico))
    return {};
  // SerieFlujo is used just to reach the axes; it may be empty, as the conversion depends on the
  // attached axes and not on the points.
  const double x = Grafico->mapToValue(enGrafico, SerieFlujo).x();
  // Neighbouring bands with different reasons touch but do not overlap, since both compute the
  // same halfway value for the shared edge. The first match is therefore enough.
  for (const Hueco& h : huecos_) {
    const QLineSeries* borde = h.Banda->upperSeries();
    if (borde->count() == 2 && borde->at(0).x() <= x && x <= borde->at(1).x())
      return h.Banda->property("motivo").toString();
  }
  return {};
}

bool TFBarrido::eventFilter(QObject* objeto, QEvent* evento) {
  // The tooltip event goes to the view's viewport and not to the dialog, which is why a filter is
  // needed. Returning true stops the view from handling it as well.
  if (objeto == Vista->viewport() && evento->type() == QEvent::ToolTip) {
    auto* ayuda = static_cast<QHelpEvent*>(evento);
    const QString texto = MotivoEn(ayuda->pos());
    if (texto.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(ayuda->globalPos(), texto, Vista->viewport());
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

// The status line: a hint in the text's colour, a warning in dark red; hidden when empty.
void TFBarrido::Estado(const QString& texto, bool aviso) {
  // Starts from the dialog's own palette each time, so the red of an earlier warning does not stay
  // on a later hint.
  QPalette p = palette();
  if (aviso)
    p.setColor(QPalette::WindowText, Qt::darkRed);
  LabEstado->setPalette(p);
  LabEstado->setText(texto);
  LabEstado->setVisible(!texto.isEmpty());
}

// The old model's curves faded, so they are not read as the new one's.
void TFBarrido::Atenuar(bool si) {
  for (QAbstractSeries* s : Grafico->series())
    s->setOpacity(si ? 0.35 : 1.0);
}

void TFBarrido::Nombrar(const QString& modelo) {
  setWindowTitle(tr("Barrido de un parámetro — %1").arg(modelo));
}

// The model's own steady state and its response coefficients, for the marker and tangent.
void TFBarrido::CalcularPropio() {
  // Both are emptied first, so a failure leaves no marker instead of the previous model's.
  propio_.reset();
  respuesta_.reset();
  try {
    SolucionEstacionaria s = ResolverEstacionario(ruta_);
    if (s.Encontrado) {
      // The response needs s, so it is computed before s is moved. If it throws, propio_ stays
      // empty as well, and the two never describe different models.
      respuesta_ = CalcularRespuesta(ruta_, s);
      propio_ = std::move(s);
    }
  } catch (const std::exception&) {
    // Barrer would have refused a model that cannot be evaluated: no marker then.
  }
}

// The model's value of p on the scale of the last scan: a step's enzyme as the factor it has
// been multiplied by since.
double TFBarrido::ValorPropio(const ParametroBarrido& p) const {
  // The scan varies an enzyme as a factor on the scanned model's amount, so the current amount has
  // to be compared with that model. If the enzyme was doubled after the scan, the marker belongs
  // at 2. The index checks cover a current model with fewer steps than the scanned one.
  if (p.Tipo == TipoParametroBarrido::Enzima && U(p.Indice) < rutaBarrida_.Cinetica.size() &&
      U(p.Indice) < ruta_.Cinetica.size())
    return FactorEnzima(rutaBarrida_.Cinetica[U(p.Indice)], ruta_.Cinetica[U(p.Indice)]);
  return ValorEnModelo(ruta_, p);
}

void TFBarrido::ModeloCambiado(const QString& modelo,
                               const std::optional<ParametroBarrido>& movido) {
  // The title changes even when no model can be read or no result is shown.
  Nombrar(modelo);
  QString porQueNo;
  std::optional<Ruta> actual = fuente_ ? fuente_(porQueNo) : std::nullopt;
  // If the source cannot give a model, the last one read is kept and the result below is marked as
  // out of date. The reason is not shown here; Calcular reports it when the user asks for a new
  // result.
  if (actual) {
    ruta_ = std::move(*actual);
    // A value moved leaves the quantities the lists offer as they were.
    if (!movido)
      LlenarListas();
  }
  // Without a result there is nothing to fade or mark, and the initial hint stays as it is.
  if (!resultado_ && !resultado2D_)
    return;
  // Only the scanned quantity moved: the curve is still the model's, and the model's own point
  // moves along it.
  const bool escaneado = movido && actual && !caducado_ &&
                         (resultado_ ? resultado_->Peticion.Parametro == *movido
                                     : resultado2D_->Peticion.Parametro == *movido ||
                                           resultado2D_->Peticion2.Parametro == *movido);
  // Moving the scanned value changes the position on the curve but not the curve, so only the
  // marker and the tangents are recomputed. A map has no marker and needs no work. A result
  // already out of date does not come back this way, because something else differs from the
  // scanned model.
  if (escaneado) {
    if (resultado_) {
      CalcularPropio();
      MarcarModelo();
    }
    return;
  }
  caducado_ = true;
  Estado(tr("El modelo ha cambiado: pulse Calcular."), true);
  Atenuar(true);
}

// Returns the dialog to its state without a result and shows motivo as a hint. ButCalcularClick
// and CalcularMapa call it after the scan has succeeded and before they store the new result.
void TFBarrido::Vaciar(const QString& motivo) {
  resultado_.reset();
  resultado2D_.reset();
  // The map keeps a pointer to the result just dropped, so it has to let go of it before it can be
  // painted again.
  Mapa->Poner(nullptr, QString(), QString());
  propio_.reset();
  respuesta_.reset();
  caducado_ = false;
  // The bands belong to one result and are deleted, while the six fixed series are only emptied so
  // that their pens, names and pointers remain valid.
  for (const Hueco& h : huecos_) {
    Grafico->removeSeries(h.Banda);
    delete h.Banda;
  }
  huecos_.clear();
  for (QXYSeries* s :
       {static_cast<QXYSeries*>(SerieFlujo), static_cast<QXYSeries*>(SerieSegunda),
        static_cast<QXYSeries*>(TangenteFlujo), static_cast<QXYSeries*>(TangenteSegunda),
        static_cast<QXYSeries*>(MarcadorFlujo), static_cast<QXYSeries*>(MarcadorSegunda)})
    s->clear();
  LabRespuesta->clear();
  LabSinEstacionario->clear();
  Grafico->legend()->setVisible(false);
  Estado(motivo, false);
  ButGuardarImagen->setEnabled(false);
  ButExportarCsv->setEnabled(false);
}

// Returns true only when a new result is shown; each refusal has already told the user why.
bool TFBarrido::ButCalcularClick() {
  if (fuente_) {
    QString porQueNo;
    std::optional<Ruta> actual = fuente_(porQueNo);
    if (!actual) {
      dialogos_.MostrarError(this, porQueNo);
      return false;
    }
    // The scan must use the model as it is now, not as it was when the window opened. Refilling
    // the lists keeps the user's choices where the model still has them.
    ruta_ = std::move(*actual);
    LlenarListas();
  }
  if (ChkMapa->isChecked())
    return CalcularMapa();
  PeticionBarrido p;
  if (!LeerPeticion(CmbParametro, EdDesde, EdHasta, EdPuntos, ChkLog, QString(), p))
    return false;
  const int curva = CmbCurva->currentData().toInt();
  try {
    // The control coefficients are asked for only when the chosen curve shows one, which is when
    // its code is negative. The result is held in a local until the old one is cleared, so an
    // exception here leaves the old plot untouched.
    ResultadoBarrido r = Barrer(ruta_, p, curva < 0);
    Vaciar(QString());
    resultado_ = std::move(r);
    // Kept with the result because ruta_ may later be replaced by a model with another number of
    // steps, while the export still has to match the scanned points.
    etapasResultado_ = ruta_.NumEtapas;
    Pila->setCurrentWidget(Vista);
  } catch (const std::exception& e) {
    dialogos_.MostrarError(this, QString::fromStdString(MensajeUsuario(e)));
    return false;
  }
  // ValorPropio measures enzyme factors against this model, so it has to be stored before Mostrar
  // asks for the marker's position.
  rutaBarrida_ = ruta_;
  CalcularPropio();
  Mostrar();
  return true;
}

// Draws resultado_, which must be set. The order matters: the points give the ranges, the ranges
// the axes, the axes the height of the bands, and the marker comes last on top of axes that are
// already attached.
void TFBarrido::Mostrar() {
  const ResultadoBarrido& r = *resultado_;
  const PeticionBarrido& p = r.Peticion;
  const bool log = p.Escala == EscalaBarrido::Logaritmica;
  const int curva = CmbCurva->currentData().toInt();
  const bool esConc = curva > 0;
  const bool esControl = curva < 0;
  const int etapaControl = -curva - 1;

  // The quantity of the second curve at a point, when it has one to plot.
  auto segunda = [&](const PuntoBarrido& pt) -> std::optional<double> {
    if (esConc) {
      // On a logarithmic scan the concentration also gets a logarithmic axis, so zero is skipped.
      // A control coefficient may be negative and keeps a linear axis on either scale, which is
      // why it is not filtered.
      const double c = pt.Conc[U(curva)];
      return !log || c > 0.0 ? std::optional<double>(c) : std::nullopt;
    }
    if (esControl && pt.ControlFlujo && U(etapaControl) < pt.ControlFlujo->size())
      return (*pt.ControlFlujo)[U(etapaControl)];
    return std::nullopt;
  };

  QList<QPointF> flujo, otra;
  Rango x, yFlujo, ySegunda;
  QStringList sinLogaritmo;
  for (const PuntoBarrido& pt : r.Puntos) {
    x.Incluir(pt.Valor);
    if (!pt.Encontrado)
      continue;
    // The points left out here are not gaps, since they do have a steady state. Their parameter
    // values are listed under the plot instead.
    if (!log || pt.Flujo > 0.0) {
      flujo.append(QPointF(pt.Valor, pt.Flujo));
      yFlujo.Incluir(pt.Flujo);
    } else {
      sinLogaritmo << General(pt.Valor, 4);
    }
    if (std::optional<double> y = segunda(pt)) {
      otra.append(QPointF(pt.Valor, *y));
      ySegunda.Incluir(*y);
    }
  }
  const double v0 = ValorPropio(p.Parametro);
  const bool propioEnRango = propio_ && v0 >= p.Desde && v0 <= p.Hasta && (!log || v0 > 0.0);
  // The model's own point seldom falls on the grid, so its flux is included to keep the marker
  // within the axis.
  if (propioEnRango && (!log || propio_->Flujo[0] > 0.0))
    yFlujo.Incluir(propio_->Flujo[0]);

  // New axes every time: the scale may have changed between log and linear.
  for (QAbstractAxis* eje : Grafico->axes()) {
    Grafico->removeAxis(eje);
    delete eje;
  }
  const QString nombre = CmbParametro->currentText();
  QAbstractAxis* ejeX = Eje(x, log, palette().color(QPalette::WindowText), nombre);
  QAbstractAxis* ejeJ = Eje(yFlujo, log, ColorFlujo, QStringLiteral("J"));
  const QString titulo2 =
      esConc      ? QStringLiteral("[%1]").arg(Letra(curva))
      : esControl ? tr("C^J de %1 = %2").arg(Letra(etapaControl), Letra(etapaControl + 1))
                  : QString();
  // Created even when no second curve is chosen, so that its series always have an axis to attach
  // to; it is then hidden. An empty range is valid for Eje.
  QAbstractAxis* eje2 = Eje(ySegunda, log && esConc, ColorSegunda, titulo2);
  // Grid lines from two unrelated vertical scales would cross each other, so only the flux axis
  // draws them.
  eje2->setGridLineVisible(false);
  Grafico->addAxis(ejeX, Qt::AlignBottom);
  Grafico->addAxis(ejeJ, Qt::AlignLeft);
  Grafico->addAxis(eje2, Qt::AlignRight);
  eje2->setVisible(curva != SinSegunda);
  for (QXYSeries* s : {static_cast<QXYSeries*>(SerieFlujo), static_cast<QXYSeries*>(TangenteFlujo),
                       static_cast<QXYSeries*>(MarcadorFlujo)}) {
    s->attachAxis(ejeX);
    s->attachAxis(ejeJ);
  }
  for (QXYSeries* s :
       {static_cast<QXYSeries*>(SerieSegunda), static_cast<QXYSeries*>(TangenteSegunda),
        static_cast<QXYSeries*>(MarcadorSegunda)}) {
    s->attachAxis(ejeX);
    s->attachAxis(eje2);
  }
  SerieFlujo->replace(flujo);
  SerieSegunda->replace(otra);
  SerieSegunda->setName(titulo2);
  SerieSegunda->setVisible(curva != SinSegunda);

  // The gaps: every run of grid points without a steady state, its band reaching halfway (on
  // the scale of the axis) to the neighbours that have one.
  auto medio = [log](double a, double b) { return log ? std::sqrt(a * b) : 0.5 * (a + b); };
  // Read from the finished axis, since Eje adds a margin and may round the ends; the bands then
  // fill the full height.
  const double y0 = Minimo(ejeJ), y1 = Maximo(ejeJ);
  QStringList lineas;
  const int n = static_cast<int>(r.Puntos.size());
  for (int a = 0; a < n;) {
    if (r.Puntos[U(a)].Encontrado) {
      ++a;
      continue;
    }
    // Extends the run while the reason stays the same, so a change of reason starts a new band. On
    // a logarithmic grid of 1, 10, 100 and 1000 with gaps at 10 and 100, the band goes from about
    // 3.16 to 316. On a linear grid of 0, 1 and 2 with a gap at 1, it goes from 0.5 to 1.5.
    int b = a;
    while (b + 1 < n && !r.Puntos[U(b + 1)].Encontrado &&
           TextoMotivo(r.Puntos[U(b + 1)]) == TextoMotivo(r.Puntos[U(a)]))
      ++b;
    Hueco h;
    h.Motivo = QString::fromStdString(TextoMotivo(r.Puntos[U(a)]));
    h.Desde = r.Puntos[U(a)].Valor;
    h.Hasta = r.Puntos[U(b)].Valor;
    const double izq = a > 0 ? medio(r.Puntos[U(a - 1)].Valor, h.Desde) : h.Desde;
    const double der = b + 1 < n ? medio(h.Hasta, r.Puntos[U(b + 1)].Valor) : h.Hasta;
    auto* arriba = new QLineSeries();
    auto* abajo = new QLineSeries();
    arriba->append({QPointF(izq, y1), QPointF(der, y1)});
    abajo->append({QPointF(izq, y0), QPointF(der, y0)});
    h.Banda = new QAreaSeries(arriba, abajo);
    arriba->setParent(h.Banda);
    abajo->setParent(h.Banda);
    h.Banda->setObjectName(QStringLiteral("Hueco"));
    h.Banda->setName(tr("sin estado estacionario"));
    h.Banda->setColor(ColorHueco);
    h.Banda->setBorderColor(Qt::transparent);
    Grafico->addSeries(h.Banda);
    h.Banda->attachAxis(ejeX);
    h.Banda->attachAxis(ejeJ);
    const QString texto = tr("Sin estado estacionario de %1 a %2: %3")
                              .arg(General(h.Desde, 4), General(h.Hasta, 4), h.Motivo);
    h.Banda->setProperty("motivo", texto);
    // Taken before the band is stored, so only the first one keeps its legend entry.
    const bool primero = huecos_.empty();
    for (QLegendMarker* m : Grafico->legend()->markers(h.Banda))
      m->setVisible(primero);
    lineas << texto;
    huecos_.push_back(h);
    // Every pass moves a forward, by one found point or by a whole run, which is what ends the
    // loop.
    a = b + 1;
  }
  if (!sinLogaritmo.isEmpty())
    lineas << tr("Flujo nulo o negativo (sin logaritmo) en: %1").arg(sinLogaritmo.join(tr("; ")));
  LabSinEstacionario->setText(lineas.join(QLatin1Char('\n')));
  LabSinEstacionario->setVisible(!lineas.isEmpty());

  // Called after the axes are attached and the second curve's visibility is set, because it copies
  // that visibility to the legend.
  MarcarModelo();

  caducado_ = false;
  Estado(QString(), false);
  Atenuar(false);
  Grafico->legend()->setVisible(true);
  ButGuardarImagen->setEnabled(true);
  ButExportarCsv->setEnabled(true);
  // Emitted last, so a listener finds the plot, the status line and the buttons already up to
  // date.
  emit Calculado();
}

// The model's own value: the marker and the tangent whose slope is the response coefficient.
// On log–log axes the tangent is y = y₀·(x/x₀)^R; on linear ones its slope is R·y₀/x₀.
void TFBarrido::MarcarModelo() {
  // Only the marks are cleared, because this also runs on its own when the scanned value moves and
  // the curve stays.
  for (QXYSeries* s :
       {static_cast<QXYSeries*>(TangenteFlujo), static_cast<QXYSeries*>(TangenteSegunda),
        static_cast<QXYSeries*>(MarcadorFlujo), static_cast<QXYSeries*>(MarcadorSegunda)})
    s->clear();
  if (!resultado_)
    return;
  const PeticionBarrido& p = resultado_->Peticion;
  const bool log = p.Escala == EscalaBarrido::Logaritmica;
  const int curva = CmbCurva->currentData().toInt();
  const bool esConc = curva > 0;
  const double v0 = ValorPropio(p.Parametro);
  const bool propioEnRango = propio_ && v0 >= p.Desde && v0 <= p.Hasta && (!log || v0 > 0.0);
  QStringList respuestas;
  // The position of the scanned parameter among the response coefficients. When it is not there,
  // std::find gives the size of the list and hayR turns false, so the coefficients are never
  // indexed past their end.
  const std::size_t ip =
      respuesta_ ? static_cast<std::size_t>(std::find(respuesta_->Parametros.begin(),
                                                      respuesta_->Parametros.end(), p.Parametro) -
                                            respuesta_->Parametros.begin())
                 : 0;
  const bool hayR = respuesta_ && ip < respuesta_->Parametros.size();
  // Half the tangent's length, 15 % of the interval to each side, in ln x or in x. From 0.1 to 10
  // on a logarithmic scale it is about 0.69, a factor of 2; from 0 to 10 on a linear one it is
  // 1.5.
  const double ancho = log ? 0.15 * std::log(p.Hasta / p.Desde) : 0.15 * (p.Hasta - p.Desde);
  auto tangente = [&](QScatterSeries* marca, QLineSeries* t, double y, std::optional<double> coef,
                      const QString& simbolo) {
    // A value outside the interval, or one with no logarithm on this scale, gets neither marker
    // nor text.
    if (!propioEnRango || !std::isfinite(y) || (log && y <= 0.0))
      return;
    marca->append(QPointF(v0, y));
    // The marker remains without a tangent when there is no coefficient, and the text gives the
    // reason if one is known.
    if (!coef || !std::isfinite(*coef)) {
      respuestas << tr("%1: R no definido").arg(simbolo) +
                        (respuesta_ && !respuesta_->Motivo.empty()
                             ? QStringLiteral(" (%1)").arg(
                                   QString::fromStdString(respuesta_->Motivo))
                             : QString());
      return;
    }
    const double R = *coef;
    // With x₀ = 1, y₀ = 4, R = 0.5 and a factor of 2, the line goes from (0.5, 2.83) to (2, 5.66).
    // On linear axes with x₀ = 2 and the same y₀ and R, the slope is 0.5·4/2 = 1. At x₀ = 0 that
    // slope is undefined, so no line is drawn there.
    if (log) {
      const double f = std::exp(ancho);
      t->replace({QPointF(v0 / f, y * std::pow(f, -R)), QPointF(v0 * f, y * std::pow(f, R))});
    } else if (v0 > 0.0) {
      const double m = R * y / v0;
      t->replace({QPointF(v0 - ancho, y - m * ancho), QPointF(v0 + ancho, y + m * ancho)});
    }
    t->setName(tr("tangente de %1 (pendiente R)").arg(simbolo));
    respuestas << tr("%1: R = %2").arg(simbolo, General(R, 3));
  };
  if (propio_) {
    tangente(MarcadorFlujo, TangenteFlujo, propio_->Flujo[0],
             hayR && respuesta_->Flujo ? std::optional<double>((*respuesta_->Flujo)[ip])
                                       : std::nullopt,
             QStringLiteral("J"));
    // The solution's concentrations count from metabolite 0, while the response rows start at
    // metabolite 1, hence curva in one and curva - 1 in the other. A control coefficient as second
    // curve gets no marker.
    if (esConc)
      tangente(MarcadorSegunda, TangenteSegunda, propio_->Conc[U(curva)],
               hayR && respuesta_->Conc
                   ? std::optional<double>((*respuesta_->Conc)[U(curva - 1)][ip])
                   : std::nullopt,
               QStringLiteral("[%1]").arg(Letra(curva)));
  }
  // An empty tangent is hidden so that the loop below also drops its legend entry.
  for (QLineSeries* s : {TangenteFlujo, TangenteSegunda})
    s->setVisible(s->count() > 0);
  for (QXYSeries* s :
       {static_cast<QXYSeries*>(SerieSegunda), static_cast<QXYSeries*>(TangenteFlujo),
        static_cast<QXYSeries*>(TangenteSegunda)})
    for (QLegendMarker* m : Grafico->legend()->markers(s))
      m->setVisible(s->isVisible());
  for (QXYSeries* s :
       {static_cast<QXYSeries*>(MarcadorFlujo), static_cast<QXYSeries*>(MarcadorSegunda)})
    for (QLegendMarker* m : Grafico->legend()->markers(s))
      m->setVisible(false);
  QString textoR;
  // Three cases: the model has a steady state but lies outside the interval, it has none at all,
  // or its coefficients are listed.
  if (!propioEnRango)
    textoR = propio_ ? tr("El valor del modelo (%1) queda fuera del intervalo.").arg(General(v0, 6))
                     : tr("El modelo no tiene estado estacionario en su propio valor (%1).")
                           .arg(General(v0, 6));
  else
    textoR = tr("Coeficientes de respuesta en el valor del modelo (%1): %2")
                 .arg(General(v0, 6), respuestas.join(QStringLiteral("    ")));
  LabRespuesta->setText(textoR);
}

void TFBarrido::ButGuardarImagenClick() {
  const QString nombre = archivos_.NombreImagen(this);
  if (nombre.isEmpty())
    return;
  // Takes whichever page is in front, so the image is the chart after a scan and the map after a
  // two-parameter one.
  const QByteArray bytes = ImagenEnBytes(*Pila->currentWidget(), nombre, windowTitle());
  try {
    // The name is converted to the encoding the file system uses, so accented letters in it
    // survive on the way to std::filesystem.
    EscribirArchivoSeguro(std::filesystem::path(QFile::encodeName(nombre).toStdString()),
                          {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size())});
  } catch (const ErrorAlmacen& e) {
    dialogos_.MostrarError(this, QString::fromUtf8(e.what()));
  }
}

void TFBarrido::ButExportarCsvClick() {
  if (!resultado_ && !resultado2D_)
    return;
  const QString nombre = archivos_.NombreCsv(this);
  if (nombre.isEmpty())
    return;
  // At most one of the two results exists, so testing the map decides the format. The stored
  // number of steps is used because the model may have changed since.
  const std::string texto = resultado2D_ ? TextoCsvBarrido2D(*resultado2D_, etapasResultado_)
                                         : TextoCsvBarrido(*resultado_, etapasResultado_);
  try {
    EscribirArchivoSeguro(std::filesystem::path(QFile::encodeName(nombre).toStdString()),
                          {reinterpret_cast<const std::uint8_t*>(texto.data()), texto.size()});
  } catch (const ErrorAlmacen& e) {
    dialogos_.MostrarError(this, QString::fromUtf8(e.what()));
  }
}

// Both rows are read and the scan is finished before the old result is dropped. The map has no
// marker, so the model's own steady state is not computed here.
bool TFBarrido::CalcularMapa() {
  PeticionBarrido columnas, filas;
  if (!LeerPeticion(CmbParametro, EdDesde, EdHasta, EdPuntos, ChkLog, QString(), columnas) ||
      !LeerPeticion(CmbParametro2, EdDesde2, EdHasta2, EdPuntos2, ChkLog2, tr(" (2.º)"), filas))
    return false;
  try {
    // The second selector gives the rows and goes first: the map draws the first list of values
    // upwards and the second along the horizontal axis, which is the first selector's.
    ResultadoBarrido2D r = Barrer2D(ruta_, filas, columnas);
    Vaciar(QString());
    resultado2D_ = std::move(r);
  } catch (const std::exception& e) {
    dialogos_.MostrarError(this, QString::fromStdString(MensajeUsuario(e)));
    return false;
  }
  etapasResultado_ = ruta_.NumEtapas;
  // The map receives the address of the stored result, so this has to follow the assignment above;
  // the local r is already moved from.
  Mapa->Poner(&*resultado2D_, CmbParametro->currentText(), CmbParametro2->currentText());
  Pila->setCurrentWidget(Mapa);
  Estado(QString(), false);
  ButGuardarImagen->setEnabled(true);
  ButExportarCsv->setEnabled(true);
  emit Calculado();
  return true;
}

MapaBarrido::MapaBarrido(QWidget* padre) : QWidget(padre) {
  setMinimumSize(300, 240);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

// Keeps the pointer without copying, so the result must live until the next call. The colour scale
// is prepared here once, in logarithms, from the positive fluxes alone; paintEvent turns its ends
// back with exp for the labels. Without any positive flux both ends are 0.
void MapaBarrido::Poner(const ResultadoBarrido2D* r, const QString& columnas,
                        const QString& filas) {
  r_ = r;
  columnas_ = columnas;
  filas_ = filas;
  Rango ln;
  if (r_)
    for (const PuntoBarrido& pt : r_->Puntos)
      if (pt.Encontrado && pt.Flujo > 0.0)
        ln.Incluir(std::log(pt.Flujo));
  min_ = ln.Vacio() ? 0.0 : ln.min;
  max_ = ln.Vacio() ? 0.0 : ln.max;
  update();
}

// The fixed margins hold the axis texts on the left and below, and the colour bar on the right.
// The lower bound of 10 pixels keeps the rectangle valid in a very small window.
QRect MapaBarrido::Area() const {
  const int arriba = 10, izquierda = 80, abajo = 56, derecha = 110;
  return QRect(izquierda, arriba, std::max(10, width() - izquierda - derecha),
               std::max(10, height() - arriba - abajo));
}

QRect MapaBarrido::Celda(std::size_t i, std::size_t j) const {
  if (!r_ || r_->Filas == 0 || r_->Columnas == 0)
    return {};
  const QRect a = Area();
  const double w = double(a.width()) / double(r_->Columnas);
  const double h = double(a.height()) / double(r_->Filas);
  // Each edge is rounded from its exact position instead of adding up rounded widths, so
  // neighbours share the same edge and no gaps appear. Three columns over 100 pixels have edges at
  // 0, 33, 67 and 100.
  const int x0 = a.left() + int(std::lround(w * double(j)));
  const int x1 = a.left() + int(std::lround(w * double(j + 1)));
  // The first row at the bottom.
  const int y1 = a.bottom() + 1 - int(std::lround(h * double(i)));
  const int y0 = a.bottom() + 1 - int(std::lround(h * double(i + 1)));
  // A QRect built from two points includes both, so 1 is taken off each far edge to keep cells
  // from overlapping. The +1 on a.bottom() above compensates for the same convention.
  return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

namespace {

QColor ColorFlujoMapa(double t) {
  // The hue falls from 0.66, blue, at t = 0 to 0, red, at t = 1, passing green halfway. The clamp
  // keeps rounding at the ends from giving an invalid hue.
  return QColor::fromHsvF(float(0.66 * (1.0 - std::clamp(t, 0.0, 1.0))), 0.85f, 0.95f);
}

} // namespace

void MapaBarrido::paintEvent(QPaintEvent* evento) {
  QWidget::paintEvent(evento);
  if (!r_)
    return;
  QPainter pintor(this);
  // When all the fluxes are equal the width would be 0, so 1 is used and every cell gets the
  // colour of t = 0.
  const double ancho = max_ > min_ ? max_ - min_ : 1.0;
  for (std::size_t i = 0; i < r_->Filas; ++i)
    for (std::size_t j = 0; j < r_->Columnas; ++j) {
      const PuntoBarrido& pt = r_->En(i, j);
      // The order of the tests matters: the logarithm is reached only by a positive flux of a
      // point that was found. With fluxes from 1 to 100, a cell with 10 lies at t = 0.5, since the
      // scale is logarithmic.
      const QColor c = !pt.Encontrado  ? ColorSinEstacionario
                       : pt.Flujo <= 0 ? ColorSinFlujo
                                       : ColorFlujoMapa((std::log(pt.Flujo) - min_) / ancho);
      pintor.fillRect(Celda(i, j), c);
    }
  const QRect a = Area();
  pintor.setPen(palette().color(QPalette::WindowText));
  pintor.drawRect(a.adjusted(0, 0, -1, -1));
  const QFontMetrics fm(font());
  const int alto = fm.height();
  // The ends of each axis and its title.
  pintor.drawText(QRect(a.left() - 40, a.bottom() + 4, 80, alto), Qt::AlignCenter,
                  General(r_->Valores2.front(), 4));
  pintor.drawText(QRect(a.right() - 40, a.bottom() + 4, 80, alto), Qt::AlignCenter,
                  General(r_->Valores2.back(), 4));
  pintor.drawText(QRect(a.left(), a.bottom() + 6 + alto, a.width(), alto), Qt::AlignCenter,
                  columnas_);
  pintor.drawText(QRect(0, a.bottom() - alto, a.left() - 4, alto), Qt::AlignRight,
                  General(r_->Valores.front(), 4));
  pintor.drawText(QRect(0, a.top(), a.left() - 4, alto), Qt::AlignRight,
                  General(r_->Valores.back(), 4));
  // The title is drawn in rotated coordinates around the middle of the left side; without the
  // restore, the colour bar below would be rotated too.
  pintor.save();
  pintor.translate(a.left() - 20, a.center().y());
  pintor.rotate(-90);
  pintor.drawText(QRect(-a.height() / 2, -alto, a.height(), alto), Qt::AlignCenter, filas_);
  pintor.restore();
  // The colour bar: J from the smallest found (bottom) to the largest (top).
  const QRect barra(a.right() + 16, a.top(), 16, a.height());
  // Painted line by line from the bottom with the same colour function as the cells. Dividing by
  // the height minus 1 makes the top line reach exactly t = 1.
  for (int y = 0; y < barra.height(); ++y)
    pintor.fillRect(QRect(barra.left(), barra.bottom() - y, barra.width(), 1),
                    ColorFlujoMapa(double(y) / std::max(1, barra.height() - 1)));
  pintor.drawRect(barra.adjusted(0, 0, -1, -1));
  // What the grey cells mean, under the colour bar.
  const QRect muestra(barra.left(), a.bottom() + 6 + alto, 16, alto);
  pintor.fillRect(muestra, ColorSinEstacionario);
  pintor.drawText(QRect(muestra.right() + 4, muestra.top() - alto / 2, 100, 2 * alto),
                  Qt::AlignLeft | Qt::TextWordWrap, tr("sin estado estacionario"));
  if (max_ > min_ || min_ != 0.0) {
    pintor.drawText(QRect(barra.right() + 4, barra.top(), 80, alto), Qt::AlignLeft,
                    QStringLiteral("J = ") + General(std::exp(max_), 3));
    pintor.drawText(QRect(barra.right() + 4, barra.bottom() - alto, 80, alto), Qt::AlignLeft,
                    QStringLiteral("J = ") + General(std::exp(min_), 3));
  }
}

QString MapaBarrido::TextoEn(const QPoint& punto) const {
  if (!r_)
    return {};
  // Searches with the same Celda that paints, so the text belongs to the cell under the pointer
  // even where rounding made the cells unequal. In the margins no cell matches and the text is
  // empty.
  for (std::size_t i = 0; i < r_->Filas; ++i)
    for (std::size_t j = 0; j < r_->Columnas; ++j)
      if (Celda(i, j).contains(punto)) {
        const PuntoBarrido& pt = r_->En(i, j);
        const QString donde =
            QStringLiteral("%1 = %2, %3 = %4")
                .arg(columnas_, General(r_->Valores2[j], 4), filas_, General(r_->Valores[i], 4));
        return pt.Encontrado ? tr("%1: J = %2").arg(donde, General(pt.Flujo, 4))
                             : tr("%1: sin estado estacionario. %2")
                                   .arg(donde, QString::fromStdString(TextoMotivo(pt)));
      }
  return {};
}

bool MapaBarrido::event(QEvent* evento) {
  // The map handles its own tooltip, while the chart relies on the dialog's event filter.
  if (evento->type() == QEvent::ToolTip) {
    auto* ayuda = static_cast<QHelpEvent*>(evento);
    const QString texto = TextoEn(ayuda->pos());
    if (texto.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(ayuda->globalPos(), texto, this);
    return true;
  }
  return QWidget::event(evento);
}

} // namespace velunor
