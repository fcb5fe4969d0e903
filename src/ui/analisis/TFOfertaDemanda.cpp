#include "ui/analisis/TFOfertaDemanda.h"

#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "common/TextoTabulado.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "ui/analisis/DialogosGrafica.h"
#include "ui/analisis/TFGrafica.h"
#include "ui/analisis/TextosOfertaDemanda.h"
#include "ui/ayuda/TFAyuda.h"
#include "ui/comun/Copiar.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/FiltroTeclas.h"

#include <QAreaSeries>
#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPen>
#include <QPushButton>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <stdexcept>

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

// Supply blue, demand orange: apart for every common kind of colour blindness.
const QColor ColorOferta{0x1f, 0x77, 0xb4};
const QColor ColorDemanda{0xe0, 0x6c, 0x00};
const QColor ColorCruce{0x20, 0x20, 0x20};
const QColor ColorHueco{0x80, 0x80, 0x80, 0x40};

// Below this width the tables go under the plot instead of beside it.
constexpr int AnchoLadoALado = 860;
constexpr QSize MinimoVentana(420, 400);

// "×0,5"
QString TextoFactor(double f) {
  return QString::fromUtf8("×") + General(f, 4);
}

struct Rango {
  double min = std::numeric_limits<double>::infinity();
  double max = -std::numeric_limits<double>::infinity();
  void Incluir(double v) {
    if (std::isfinite(v) && v > 0.0) {
      min = std::min(min, v);
      max = std::max(max, v);
    }
  }
  bool Vacio() const { return !(min <= max); }
};

// A logarithmic axis over r with a margin; base 2 over less than two decades, so that it has
// more than one or two labels.
QLogValueAxis* EjeLog(const Rango& r, double margen, const QColor& color, const QString& titulo) {
  auto* eje = new QLogValueAxis();
  eje->setLabelFormat(QStringLiteral("%.3g"));
  eje->setMinorTickCount(-1);
  double a = r.Vacio() ? 0.1 : r.min / margen, b = r.Vacio() ? 10.0 : r.max * margen;
  if (b / a < 2.0) {
    const double c = std::sqrt(a * b);
    a = c / std::sqrt(2.0);
    b = c * std::sqrt(2.0);
  }
  eje->setBase(b / a < 100.0 ? 2.0 : 10.0);
  eje->setRange(a, b);
  eje->setTitleText(titulo);
  eje->setLinePenColor(color);
  eje->setLabelsColor(color);
  eje->setTitleBrush(color);
  return eje;
}

// Whether a family's curve of one block differs from the main one (else it is not drawn: it
// would lie under it).
bool Distinta(const std::vector<PuntoOfertaDemanda>& a, const std::vector<PuntoOfertaDemanda>& b,
              bool oferta) {
  if (a.size() != b.size())
    return true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool fa = oferta ? a[i].OfertaEncontrada : a[i].DemandaEncontrada;
    const bool fb = oferta ? b[i].OfertaEncontrada : b[i].DemandaEncontrada;
    if (fa != fb)
      return true;
    if (!fa)
      continue;
    const double ja = oferta ? a[i].FlujoOferta : a[i].FlujoDemanda;
    const double jb = oferta ? b[i].FlujoOferta : b[i].FlujoDemanda;
    if (std::fabs(ja - jb) > 1e-9 * std::max(std::fabs(ja), std::fabs(jb)))
      return true;
  }
  return false;
}

// The points of one block with a positive flux (a logarithm), in grid order.
QList<QPointF> Curva(const std::vector<PuntoOfertaDemanda>& puntos, bool oferta) {
  QList<QPointF> c;
  for (const PuntoOfertaDemanda& p : puntos) {
    const bool encontrado = oferta ? p.OfertaEncontrada : p.DemandaEncontrada;
    const double j = oferta ? p.FlujoOferta : p.FlujoDemanda;
    if (encontrado && std::isfinite(j) && j > 0.0)
      c.append(QPointF(p.X, j));
  }
  return c;
}

} // namespace

TFOfertaDemanda::TFOfertaDemanda(Ruta ruta, FuenteModelo fuente, Dialogos& dialogos,
                                 DialogosGrafica& archivos, QWidget* padre)
    : QDialog(padre), ruta_(std::move(ruta)), fuente_(std::move(fuente)), dialogos_(dialogos),
      archivos_(archivos) {
  setObjectName(QStringLiteral("FOfertaDemanda"));
  AyudaConF1(this, anclas::OfertaDemanda);
  setWindowTitle(tr("Oferta y demanda"));
  setModal(false);
  setSizeGripEnabled(true);
  resize(1000, 700);
  // Narrower than the plot and the tables side by side, they go one over the other: the
  // window's smallest size is that of the narrow arrangement, which the layout of the wide one
  // would otherwise impose.
  setMinimumSize(MinimoVentana);

  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(8, 8, 8, 8);
  // Two short rows of fields and a row of buttons: the window stays usable at its narrowest.
  auto* fila1 = new QHBoxLayout;
  auto* fila2 = new QHBoxLayout;
  auto* fila3 = new QHBoxLayout;
  columna->addLayout(fila1);
  columna->addLayout(fila2);
  columna->addLayout(fila3);
  auto etiqueta = [this](QHBoxLayout* f, const QString& texto, QWidget* control) {
    auto* l = new QLabel(texto, this);
    l->setBuddy(control);
    f->addWidget(l);
    f->addWidget(control);
  };
  CmbIntermediario = new QComboBox(this);
  CmbIntermediario->setObjectName(QStringLiteral("CmbIntermediario"));
  CmbIntermediario->setToolTip(tr("El metabolito en el que se corta la ruta: la oferta son las "
                                  "etapas que lo producen, la demanda las que lo consumen"));
  etiqueta(fila1, tr("&Intermediario:"), CmbIntermediario);

  CmbEtapa = new QComboBox(this);
  CmbEtapa->setObjectName(QStringLiteral("CmbEtapa"));
  CmbEtapa->setToolTip(tr("La etapa cuya enzima se multiplica por los factores para dibujar las "
                          "curvas finas"));
  etiqueta(fila1, tr("&Variar la enzima de:"), CmbEtapa);
  fila1->addStretch(1);
  EdFactores = new QLineEdit(QStringLiteral("0,5; 2"), this);
  EdFactores->setObjectName(QStringLiteral("EdFactores"));
  EdFactores->setFixedWidth(110);
  EdFactores->setToolTip(tr("Factores separados por «;», por ejemplo 0,5; 2"));
  new FiltroTeclas(EdFactores, [](QChar& tecla) {
    if (tecla == QLatin1Char('\r'))
      return; // Enter reaches the default button, "Calcular"
    PuntoDecimal(tecla);
    if (!TeclaDeNumero(tecla) && tecla != QLatin1Char(';') && tecla != QLatin1Char(' ') &&
        tecla != QLatin1Char('E') && tecla != QLatin1Char('e') && tecla != QLatin1Char('-'))
      tecla = QChar();
  });
  etiqueta(fila2, tr("&Factores:"), EdFactores);
  ButCalcular = new QPushButton(tr("&Calcular"), this);
  ButCalcular->setObjectName(QStringLiteral("ButCalcular"));
  ButCalcular->setDefault(true);
  fila2->addWidget(ButCalcular);
  fila2->addStretch(1);
  connect(CmbEtapa, &QComboBox::currentIndexChanged, this,
          [this] { EdFactores->setEnabled(CmbEtapa->currentData().toInt() >= 0); });

  ButGuardarImagen = new QPushButton(tr("Guardar i&magen…"), this);
  ButGuardarImagen->setObjectName(QStringLiteral("ButGuardarImagen"));
  ButExportarCsv = new QPushButton(tr("E&xportar CSV…"), this);
  ButExportarCsv->setObjectName(QStringLiteral("ButExportarCsv"));
  ButCopiar = PrepararCopia(this, this, [this] { return TablaParaCopiar(); });
  for (QPushButton* b : {ButGuardarImagen, ButExportarCsv, ButCopiar}) {
    b->setAutoDefault(false);
    b->setEnabled(false);
    fila3->addWidget(b);
  }
  fila3->addStretch(1);

  LabEstado = new QLabel(this);
  LabEstado->setObjectName(QStringLiteral("LabEstado"));
  LabEstado->setWordWrap(true);
  LabEstado->setVisible(false);
  columna->addWidget(LabEstado);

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
    pluma.setWidthF(estilo == Qt::SolidLine ? 2.5 : 1.5);
    pluma.setStyle(estilo);
    s->setPen(pluma);
    Grafico->addSeries(s);
    return s;
  };
  SerieOferta = linea("SerieOferta", ColorOferta, Qt::SolidLine);
  SerieDemanda = linea("SerieDemanda", ColorDemanda, Qt::SolidLine);
  TangenteOferta = linea("TangenteOferta", ColorOferta.darker(160), Qt::DashLine);
  TangenteDemanda = linea("TangenteDemanda", ColorDemanda.darker(160), Qt::DashLine);
  MarcadorCruce = new QScatterSeries();
  MarcadorCruce->setObjectName(QStringLiteral("MarcadorCruce"));
  MarcadorCruce->setMarkerSize(11.0);
  MarcadorCruce->setColor(Qt::white);
  MarcadorCruce->setBorderColor(ColorCruce);
  MarcadorCruce->setName(tr("estado estacionario"));
  Grafico->addSeries(MarcadorCruce);
  auto texto = [this](const QColor& color) {
    auto* t = new QGraphicsSimpleTextItem(Grafico);
    t->setBrush(color);
    t->setZValue(20);
    t->setVisible(false);
    return t;
  };
  EtiquetaCruce = texto(ColorCruce);
  EtiquetaOferta = texto(ColorOferta.darker(160));
  EtiquetaDemanda = texto(ColorDemanda.darker(160));

  Vista = new VistaGrafica(Grafico, this);
  Vista->setObjectName(QStringLiteral("VistaOfertaDemanda"));
  Vista->setMinimumSize(300, 220);
  Vista->setRenderHint(QPainter::Antialiasing);

  // The tables: what the crossing gives, and ρ of every step.
  panel_ = new QBoxLayout(QBoxLayout::TopToBottom);
  auto tabla = [this](const char* nombre, const QStringList& cabecera) {
    auto* t = new QTableWidget(0, int(cabecera.size()), this);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setHorizontalHeaderLabels(cabecera);
    t->verticalHeader()->setVisible(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
  };
  TablaBloques = tabla("TablaBloques",
                       {tr("En el cruce"), tr("Fórmula"), tr("Ruta"), tr("Diferencia"), tr("")});
  TablaDesequilibrio = tabla("TablaDesequilibrio", {tr("Etapa"), tr("Bloque"), tr("ρ = Q/Keq")});
  auto* titulo1 = new QLabel(tr("Elasticidades y coeficientes de bloque"), this);
  auto* titulo2 = new QLabel(tr("Desequilibrio de cada etapa"), this);
  auto* bloques = new QVBoxLayout;
  bloques->addWidget(titulo1);
  bloques->addWidget(TablaBloques);
  bloques->addStretch(1);
  auto* desequilibrio = new QVBoxLayout;
  desequilibrio->addWidget(titulo2);
  desequilibrio->addWidget(TablaDesequilibrio);
  desequilibrio->addStretch(1);
  panel_->addLayout(bloques);
  panel_->addLayout(desequilibrio, 1);

  cuerpo_ = new QBoxLayout(QBoxLayout::LeftToRight);
  cuerpo_->addWidget(Vista, 1);
  cuerpo_->addLayout(panel_);
  columna->addLayout(cuerpo_, 1);

  LabCruce = new QLabel(this);
  LabCruce->setObjectName(QStringLiteral("LabCruce"));
  LabCruce->setWordWrap(true);
  LabCruce->setTextInteractionFlags(Qt::TextSelectableByMouse);
  columna->addWidget(LabCruce);
  LabSinEstacionario = new QLabel(this);
  LabSinEstacionario->setObjectName(QStringLiteral("LabSinEstacionario"));
  LabSinEstacionario->setWordWrap(true);
  LabSinEstacionario->setTextInteractionFlags(Qt::TextSelectableByMouse);
  columna->addWidget(LabSinEstacionario);

  connect(ButCalcular, &QPushButton::clicked, this, [this] { ButCalcularClick(); });
  connect(ButGuardarImagen, &QPushButton::clicked, this, &TFOfertaDemanda::ButGuardarImagenClick);
  connect(ButExportarCsv, &QPushButton::clicked, this, &TFOfertaDemanda::ButExportarCsvClick);
  connect(Grafico, &QChart::plotAreaChanged, this, [this] { ColocarEtiquetas(); });
  Vista->viewport()->installEventFilter(this);

  LlenarListas();
  Vaciar(tr("Elija el intermediario y pulse Calcular."));
}

QSize TFOfertaDemanda::minimumSizeHint() const {
  return MinimoVentana;
}

void TFOfertaDemanda::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  Disponer();
}

void TFOfertaDemanda::Disponer() {
  // Wide: the tables one over the other beside the plot, as wide as their columns. Narrower: under
  // the plot, side by side when both fit, else one over the other across the window.
  const bool lado = width() >= AnchoLadoALado;
  const bool juntas = !lado && width() >= anchoBloques_ + anchoDesequilibrio_ + 40;
  const auto direccion = lado ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (cuerpo_->direction() != direccion)
    cuerpo_->setDirection(direccion);
  const auto enPanel = juntas ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (panel_->direction() != enPanel)
    panel_->setDirection(enPanel);
  const int ancho = std::max(anchoBloques_, anchoDesequilibrio_);
  for (auto [t, propio] : {std::pair{TablaBloques, anchoBloques_},
                           std::pair{TablaDesequilibrio, anchoDesequilibrio_}}) {
    const int fijo = lado ? ancho : juntas ? propio : 0;
    t->setMinimumWidth(fijo);
    t->setMaximumWidth(fijo > 0 ? fijo : QWIDGETSIZE_MAX);
  }
}

void TFOfertaDemanda::LlenarListas() {
  const int antes =
      CmbIntermediario->currentIndex() >= 0 ? CmbIntermediario->currentData().toInt() : -1;
  const int etapaAntes = CmbEtapa->currentIndex() >= 0 ? CmbEtapa->currentData().toInt() : 0;
  CmbIntermediario->clear();
  // The intermediates a cut can be made at: the internal metabolites that are not fixed.
  for (int k = 1; k < ruta_.NumEtapas; ++k)
    if (!ruta_.Cinetica[U(k)].ConcCte)
      CmbIntermediario->addItem(Letra(k), k);
  int i = CmbIntermediario->findData(antes);
  if (i < 0) // the middle one at first
    i = CmbIntermediario->count() / 2 - (CmbIntermediario->count() % 2 == 0 ? 1 : 0);
  CmbIntermediario->setCurrentIndex(std::max(0, std::min(i, CmbIntermediario->count() - 1)));

  CmbEtapa->clear();
  CmbEtapa->addItem(tr("— ninguna"), -1);
  for (int e = 0; e < ruta_.NumEtapas; ++e)
    CmbEtapa->addItem(QString::fromStdString(EtapaEnTexto(e)), e);
  const int j = CmbEtapa->findData(etapaAntes);
  CmbEtapa->setCurrentIndex(j >= 0 ? j : (CmbEtapa->count() > 1 ? 1 : 0));
  EdFactores->setEnabled(CmbEtapa->currentData().toInt() >= 0);
}

void TFOfertaDemanda::Nombrar(const QString& modelo) {
  setWindowTitle(tr("Oferta y demanda — %1").arg(modelo));
}

void TFOfertaDemanda::ModeloCambiado(const QString& modelo) {
  Nombrar(modelo);
  QString porQueNo;
  if (std::optional<Ruta> actual = fuente_ ? fuente_(porQueNo) : std::nullopt) {
    ruta_ = std::move(*actual);
    LlenarListas();
  }
  if (resultado_) {
    caducado_ = true;
    Estado(tr("El modelo ha cambiado: pulse Calcular."), true);
    Atenuar(true);
  }
}

void TFOfertaDemanda::Estado(const QString& texto, bool aviso) {
  QPalette p = palette();
  if (aviso)
    p.setColor(QPalette::WindowText, Qt::darkRed);
  LabEstado->setPalette(p);
  LabEstado->setText(texto);
  LabEstado->setVisible(!texto.isEmpty());
}

void TFOfertaDemanda::Atenuar(bool si) {
  const double opacidad = si ? 0.35 : 1.0;
  for (QAbstractSeries* s : Grafico->series())
    s->setOpacity(opacidad);
  for (QGraphicsSimpleTextItem* t : {EtiquetaCruce, EtiquetaOferta, EtiquetaDemanda})
    t->setOpacity(opacidad);
  for (const CurvasFamilia& f : familias_)
    if (f.Etiqueta)
      f.Etiqueta->setOpacity(opacidad);
  for (QTableWidget* t : {TablaBloques, TablaDesequilibrio})
    t->setEnabled(!si);
}

void TFOfertaDemanda::BorrarFamilias() {
  for (CurvasFamilia& f : familias_) {
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{f.Oferta, f.Demanda, f.Cruce})
      if (s) {
        Grafico->removeSeries(s);
        delete s;
      }
    delete f.Etiqueta;
  }
  familias_.clear();
}

void TFOfertaDemanda::Vaciar(const QString& motivo) {
  resultado_.reset();
  caducado_ = false;
  for (const Hueco& h : huecos_) {
    Grafico->removeSeries(h.Banda);
    delete h.Banda;
  }
  huecos_.clear();
  BorrarFamilias();
  for (QXYSeries* s :
       {static_cast<QXYSeries*>(SerieOferta), static_cast<QXYSeries*>(SerieDemanda),
        static_cast<QXYSeries*>(TangenteOferta), static_cast<QXYSeries*>(TangenteDemanda),
        static_cast<QXYSeries*>(MarcadorCruce)})
    s->clear();
  for (QGraphicsSimpleTextItem* t : {EtiquetaCruce, EtiquetaOferta, EtiquetaDemanda})
    t->setVisible(false);
  TablaBloques->setRowCount(0);
  TablaDesequilibrio->setRowCount(0);
  LabCruce->clear();
  LabSinEstacionario->clear();
  LabSinEstacionario->setVisible(false);
  Grafico->legend()->setVisible(false);
  Atenuar(false);
  Estado(motivo, false);
  for (QPushButton* b : {ButGuardarImagen, ButExportarCsv, ButCopiar})
    b->setEnabled(false);
}

bool TFOfertaDemanda::ButCalcularClick() {
  if (fuente_) {
    QString porQueNo;
    std::optional<Ruta> actual = fuente_(porQueNo);
    if (!actual) {
      dialogos_.MostrarError(this, porQueNo);
      return false;
    }
    ruta_ = std::move(*actual);
    LlenarListas();
  }
  auto error = [this](QWidget* w, const QString& texto) {
    dialogos_.MostrarError(this, texto);
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w))
      e->selectAll();
    return false;
  };
  if (CmbIntermediario->count() == 0)
    return error(CmbIntermediario,
                 tr("«Intermediario»: esta ruta no tiene ningún intermediario libre en el que "
                    "cortarla (hacen falta al menos dos etapas y un metabolito interior que no "
                    "esté fijo)."));
  PeticionOfertaDemanda p;
  p.Metabolito = CmbIntermediario->currentData().toInt();
  p.EtapaFamilias = CmbEtapa->currentData().toInt();
  if (p.EtapaFamilias >= 0) {
    try {
      p.Factores = LeerFactores(EdFactores->text().toStdString());
    } catch (const std::exception& e) {
      return error(EdFactores, QString::fromStdString(e.what()));
    }
  } else {
    p.Factores.clear();
  }
  try {
    ResultadoOfertaDemanda r = CalcularOfertaDemanda(ruta_, p);
    Vaciar(QString());
    resultado_ = std::move(r);
    rutaResultado_ = ruta_;
  } catch (const std::exception& e) {
    dialogos_.MostrarError(this, QString::fromStdString(MensajeUsuario(e)));
    return false;
  }
  Mostrar();
  return true;
}

void TFOfertaDemanda::Mostrar() {
  const ResultadoOfertaDemanda& r = *resultado_;
  const int k = r.Peticion.Metabolito;
  const QString x = QStringLiteral("[%1]").arg(Letra(k));
  const int n = rutaResultado_.NumEtapas;
  const QString oferta = k == 1 ? tr("etapa %1").arg(QString::fromStdString(EtapaEnTexto(0)))
                                : tr("etapas %1 a %2")
                                      .arg(QString::fromStdString(EtapaEnTexto(0)),
                                           QString::fromStdString(EtapaEnTexto(k - 1)));
  const QString demanda = k == n - 1 ? tr("etapa %1").arg(QString::fromStdString(EtapaEnTexto(k)))
                                     : tr("etapas %1 a %2")
                                           .arg(QString::fromStdString(EtapaEnTexto(k)),
                                                QString::fromStdString(EtapaEnTexto(n - 1)));
  SerieOferta->setName(tr("oferta"));
  SerieDemanda->setName(tr("demanda"));
  const QString bloques = tr("Oferta: %1; demanda: %2.").arg(oferta, demanda);
  const QList<QPointF> puntosOferta = Curva(r.Puntos, true);
  const QList<QPointF> puntosDemanda = Curva(r.Puntos, false);

  Rango ejeX, ejeY;
  ejeX.Incluir(r.Desde);
  ejeX.Incluir(r.Hasta);
  for (const QList<QPointF>* c : {&puntosOferta, &puntosDemanda})
    for (const QPointF& q : *c)
      ejeY.Incluir(q.y());
  if (r.Cruce.Encontrado)
    ejeY.Incluir(r.Cruce.Flujo);

  // The families whose curve differs from the main one, thinner and lighter.
  for (std::size_t i = 0; i < r.Familias.size(); ++i) {
    const FamiliaOfertaDemanda& f = r.Familias[i];
    CurvasFamilia c;
    auto fina = [&](bool deOferta) {
      auto* s = new QLineSeries();
      s->setObjectName(deOferta ? QStringLiteral("FamiliaOferta")
                                : QStringLiteral("FamiliaDemanda"));
      QPen pluma((deOferta ? ColorOferta : ColorDemanda).lighter(140));
      pluma.setWidthF(1.2);
      s->setPen(pluma);
      s->setName(QString::fromStdString(NombreFamilia(f)));
      const QList<QPointF> puntos = Curva(f.Puntos, deOferta);
      for (const QPointF& q : puntos)
        ejeY.Incluir(q.y());
      s->replace(puntos);
      // Under the main curves.
      Grafico->addSeries(s);
      return s;
    };
    if (Distinta(f.Puntos, r.Puntos, true))
      c.Oferta = fina(true);
    if (Distinta(f.Puntos, r.Puntos, false))
      c.Demanda = fina(false);
    if (f.Cruce.Encontrado && std::isfinite(f.Cruce.Flujo) && f.Cruce.Flujo > 0.0) {
      c.Cruce = new QScatterSeries();
      c.Cruce->setObjectName(QStringLiteral("CruceFamilia"));
      c.Cruce->setMarkerSize(7.0);
      c.Cruce->setColor(ColorCruce);
      c.Cruce->setBorderColor(ColorCruce);
      c.Cruce->append(QPointF(f.Cruce.X, f.Cruce.Flujo));
      Grafico->addSeries(c.Cruce);
      ejeY.Incluir(f.Cruce.Flujo);
    }
    c.Etiqueta = new QGraphicsSimpleTextItem(TextoFactor(f.Factor), Grafico);
    c.Etiqueta->setBrush(QColor(0x50, 0x50, 0x50));
    c.Etiqueta->setZValue(20);
    familias_.push_back(c);
  }

  for (QAbstractAxis* eje : Grafico->axes()) {
    Grafico->removeAxis(eje);
    delete eje;
  }
  QLogValueAxis* ex = EjeLog(ejeX, 1.0, palette().color(QPalette::WindowText), x);
  QLogValueAxis* ey = EjeLog(ejeY, 1.3, palette().color(QPalette::WindowText), tr("J"));
  Grafico->addAxis(ex, Qt::AlignBottom);
  Grafico->addAxis(ey, Qt::AlignLeft);
  // The main curves, the tangents and the crossing over the families.
  for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{
           SerieOferta, SerieDemanda, TangenteOferta, TangenteDemanda, MarcadorCruce}) {
    Grafico->removeSeries(s);
    Grafico->addSeries(s);
  }
  for (QAbstractSeries* s : Grafico->series()) {
    s->attachAxis(ex);
    s->attachAxis(ey);
  }
  SerieOferta->replace(puntosOferta);
  SerieDemanda->replace(puntosDemanda);

  // The gaps: every run of grid values where a block has no steady state, with one reason.
  const double y0 = ey->min(), y1 = ey->max();
  QStringList lineas;
  const int np = static_cast<int>(r.Puntos.size());
  // The runs of each block, then one band for a run both blocks share with one reason.
  struct Tramo {
    bool oferta, demanda;
    int a, b;
    std::string motivo;
  };
  std::vector<Tramo> tramos;
  for (bool deOferta : {true, false}) {
    auto encontrado = [&](int i) {
      return deOferta ? r.Puntos[U(i)].OfertaEncontrada : r.Puntos[U(i)].DemandaEncontrada;
    };
    auto motivo = [&](int i) {
      return deOferta ? r.Puntos[U(i)].MotivoOferta : r.Puntos[U(i)].MotivoDemanda;
    };
    for (int a = 0; a < np;) {
      if (encontrado(a)) {
        ++a;
        continue;
      }
      int b = a;
      while (b + 1 < np && !encontrado(b + 1) && motivo(b + 1) == motivo(a))
        ++b;
      const auto igual = std::find_if(tramos.begin(), tramos.end(), [&](const Tramo& t) {
        return t.oferta && t.a == a && t.b == b && t.motivo == motivo(a);
      });
      if (!deOferta && igual != tramos.end())
        igual->demanda = true;
      else
        tramos.push_back({deOferta, !deOferta, a, b, motivo(a)});
      a = b + 1;
    }
  }
  for (const Tramo& t : tramos) {
    Hueco h;
    h.Oferta = t.oferta;
    h.Demanda = t.demanda;
    h.Motivo = QString::fromStdString(t.motivo);
    h.Desde = r.Puntos[U(t.a)].X;
    h.Hasta = r.Puntos[U(t.b)].X;
    const double izq = t.a > 0 ? std::sqrt(r.Puntos[U(t.a - 1)].X * h.Desde) : h.Desde;
    const double der = t.b + 1 < np ? std::sqrt(h.Hasta * r.Puntos[U(t.b + 1)].X) : h.Hasta;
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
    h.Banda->attachAxis(ex);
    h.Banda->attachAxis(ey);
    const QString bloques = t.oferta && t.demanda ? tr("Oferta y demanda")
                            : t.oferta            ? tr("Oferta")
                                                  : tr("Demanda");
    const QString texto = tr("%1 sin estado estacionario de %2 = %3 a %4: %5")
                              .arg(bloques, x, General(h.Desde, 4), General(h.Hasta, 4), h.Motivo);
    h.Banda->setProperty("motivo", texto);
    for (QLegendMarker* m : Grafico->legend()->markers(h.Banda))
      m->setVisible(huecos_.empty());
    lineas << texto;
    huecos_.push_back(h);
  }
  int sinLogaritmo = 0;
  for (const PuntoOfertaDemanda& q : r.Puntos)
    sinLogaritmo += (q.OfertaEncontrada && !(q.FlujoOferta > 0.0)) +
                    (q.DemandaEncontrada && !(q.FlujoDemanda > 0.0));
  if (sinLogaritmo > 0)
    lineas << (sinLogaritmo == 1
                   ? tr("Un punto con un flujo nulo o negativo queda fuera de los ejes "
                        "logarítmicos.")
                   : tr("%1 puntos con un flujo nulo o negativo quedan fuera de los ejes "
                        "logarítmicos.")
                         .arg(sinLogaritmo));
  LabSinEstacionario->setText(lineas.join(QLatin1Char('\n')));
  LabSinEstacionario->setVisible(!lineas.isEmpty());

  // The crossing and the tangents there: on log–log axes y = J·(x/x_ss)^ε, kept within the
  // curves' own range of J so that a steep tangent does not stretch the axis.
  const bool cruce = r.Cruce.Encontrado && r.Cruce.X > 0.0 && r.Cruce.Flujo > 0.0;
  if (cruce) {
    MarcadorCruce->append(QPointF(r.Cruce.X, r.Cruce.Flujo));
    EtiquetaCruce->setText(
        tr("J = %1\n%2 = %3").arg(General(r.Cruce.Flujo, 4), x, General(r.Cruce.X, 4)));
    EtiquetaCruce->setVisible(true);
    const double ancho = std::exp(0.12 * std::log(r.Hasta / r.Desde));
    auto tangente = [&](QLineSeries* t, QGraphicsSimpleTextItem* etiqueta,
                        const std::optional<double>& eps, const QString& simbolo) {
      if (!eps || !std::isfinite(*eps))
        return;
      double f = ancho;
      if (std::fabs(*eps) > 1e-12 && !ejeY.Vacio()) {
        const double arriba = std::log(ejeY.max / r.Cruce.Flujo) / std::fabs(*eps);
        const double abajo = std::log(r.Cruce.Flujo / ejeY.min) / std::fabs(*eps);
        f = std::min(f, std::exp(std::max(0.05, std::min(arriba, abajo))));
      }
      t->replace({QPointF(r.Cruce.X / f, r.Cruce.Flujo * std::pow(f, -*eps)),
                  QPointF(r.Cruce.X * f, r.Cruce.Flujo * std::pow(f, *eps))});
      t->setName(tr("tangente, pendiente %1").arg(simbolo));
      etiqueta->setText(tr("%1 = %2").arg(simbolo, General(*eps, 3)));
      etiqueta->setVisible(true);
    };
    tangente(TangenteOferta, EtiquetaOferta, r.ElasticidadOferta, QStringLiteral("ε_s"));
    tangente(TangenteDemanda, EtiquetaDemanda, r.ElasticidadDemanda, QStringLiteral("ε_d"));
    QString texto = bloques + QLatin1Char(' ') +
                    tr("Estado estacionario de la ruta entera (el cruce): J = %1, %2 = %3.")
                        .arg(General(r.Cruce.Flujo, 6), x, General(r.Cruce.X, 6));
    if (!r.MotivoSinElasticidades.empty())
      texto += QLatin1Char(' ') + tr("Sin elasticidades de bloque: %1")
                                      .arg(QString::fromStdString(r.MotivoSinElasticidades));
    LabCruce->setText(texto);
  } else if (r.Cruce.Encontrado) {
    LabCruce->setText(bloques + QLatin1Char(' ') +
                      tr("Estado estacionario de la ruta entera: J = %1, %2 = %3 (fuera de los "
                         "ejes logarítmicos).")
                          .arg(General(r.Cruce.Flujo, 6), x, General(r.Cruce.X, 6)));
  } else {
    LabCruce->setText(bloques + QLatin1Char(' ') +
                      tr("La ruta entera no tiene estado estacionario: las curvas no se cruzan. %1")
                          .arg(QString::fromStdString(r.Cruce.Motivo)));
  }
  for (QLineSeries* t : {TangenteOferta, TangenteDemanda})
    t->setVisible(t->count() > 0);
  // The legend names the two blocks and the first gap; the tangents and the families are named
  // on the plot, and all of them in the legend would crowd it.
  for (QAbstractSeries* s : Grafico->series()) {
    const bool familia = s->objectName().startsWith(QStringLiteral("Familia")) ||
                         s->objectName() == QStringLiteral("CruceFamilia");
    if (familia || s == MarcadorCruce || s == TangenteOferta || s == TangenteDemanda ||
        !s->isVisible())
      for (QLegendMarker* m : Grafico->legend()->markers(s))
        m->setVisible(false);
  }
  Grafico->legend()->setVisible(true);

  LlenarTablas();
  caducado_ = false;
  Atenuar(false);
  Estado(QString(), false);
  for (QPushButton* b : {ButGuardarImagen, ButExportarCsv, ButCopiar})
    b->setEnabled(true);
  ColocarEtiquetas();
  emit Calculado();
}

// The labels follow the plot area: beside the crossing, at the tangents' right ends and at the
// right end of each family's curves, each on the side where it covers the fewest points of the
// curves and none of the labels already placed.
void TFOfertaDemanda::ColocarEtiquetas() {
  if (!resultado_)
    return;
  const QRectF area = Grafico->plotArea();
  std::vector<QPointF> obstaculos;
  auto curva = [&](QLineSeries* s) {
    if (!s || !s->isVisible())
      return;
    QPointF antes;
    for (int i = 0; i < s->count(); ++i) {
      const QPointF p = Grafico->mapToPosition(s->at(i), s);
      // A few points along each segment: steep stretches have their grid points far apart.
      if (i > 0)
        for (int j = 1; j < 4; ++j)
          obstaculos.push_back(antes + (p - antes) * (j / 4.0));
      obstaculos.push_back(p);
      antes = p;
    }
  };
  for (QLineSeries* s : {SerieOferta, SerieDemanda, TangenteOferta, TangenteDemanda})
    curva(s);
  for (const CurvasFamilia& f : familias_) {
    curva(f.Oferta);
    curva(f.Demanda);
  }
  std::vector<QRectF> puestas;
  // Candidate sides: (±1, ±1) puts the label's corner at the anchor, 0 centres it on that axis.
  auto poner = [&](QGraphicsSimpleTextItem* t, QPointF ancla, std::initializer_list<QPoint> lados) {
    const QSizeF tam = t->boundingRect().size();
    constexpr double hueco = 6.0;
    QRectF mejor;
    double menor = std::numeric_limits<double>::infinity();
    for (const QPoint& l : lados) {
      const double x = l.x() > 0   ? ancla.x() + hueco
                       : l.x() < 0 ? ancla.x() - hueco - tam.width()
                                   : ancla.x() - tam.width() / 2;
      const double y = l.y() > 0   ? ancla.y() + hueco / 2
                       : l.y() < 0 ? ancla.y() - hueco / 2 - tam.height()
                                   : ancla.y() - tam.height() / 2;
      const QRectF r(QPointF(x, y), tam);
      double coste = area.contains(r) ? 0.0 : 1000.0;
      const QRectF margen = r.adjusted(-2, -2, 2, 2);
      for (const QPointF& p : obstaculos)
        coste += margen.contains(p);
      for (const QRectF& otra : puestas)
        coste += otra.intersects(r) ? 100.0 : 0.0;
      if (coste < menor) {
        menor = coste;
        mejor = r;
      }
    }
    QPointF p = mejor.topLeft();
    p.setX(std::clamp(p.x(), area.left() + 2,
                      std::max(area.left() + 2, area.right() - tam.width() - 2)));
    p.setY(std::clamp(p.y(), area.top() + 2,
                      std::max(area.top() + 2, area.bottom() - tam.height() - 2)));
    t->setPos(p);
    puestas.push_back(QRectF(p, tam));
  };
  const std::initializer_list<QPoint> esquinas = {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1),
                                                  QPoint(-1, -1)};
  if (MarcadorCruce->count() > 0)
    poner(EtiquetaCruce, Grafico->mapToPosition(MarcadorCruce->at(0), MarcadorCruce), esquinas);
  for (auto [t, e] :
       {std::pair{TangenteOferta, EtiquetaOferta}, std::pair{TangenteDemanda, EtiquetaDemanda}})
    if (t->count() == 2)
      poner(e, Grafico->mapToPosition(t->at(1), t),
            {QPoint(1, 0), QPoint(1, -1), QPoint(1, 1), QPoint(-1, -1), QPoint(-1, 1)});
  for (const CurvasFamilia& f : familias_) {
    QLineSeries* s = f.Oferta ? f.Oferta : f.Demanda;
    if (!s || s->count() == 0) {
      f.Etiqueta->setVisible(false);
      continue;
    }
    f.Etiqueta->setVisible(true);
    poner(f.Etiqueta, Grafico->mapToPosition(s->at(s->count() - 1), s),
          {QPoint(-1, -1), QPoint(-1, 1), QPoint(1, -1), QPoint(1, 1)});
  }
}

void TFOfertaDemanda::LlenarTablas() {
  const ResultadoOfertaDemanda& r = *resultado_;
  auto celda = [](const QString& texto, const QString& ayuda = QString()) {
    auto* c = new QTableWidgetItem(texto);
    if (!ayuda.isEmpty())
      c->setToolTip(ayuda);
    return c;
  };
  const std::vector<FilaBloques> filas = FilasBloques(r);
  TablaBloques->setRowCount(static_cast<int>(filas.size()));
  const QString sinEps = QString::fromStdString(r.MotivoSinElasticidades);
  const QString sinFormula = QString::fromStdString(
      r.MotivoSinFormula.empty() ? r.MotivoSinElasticidades : r.MotivoSinFormula);
  const QString sinRuta = QString::fromStdString(r.MotivoSinRuta);
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const FilaBloques& f = filas[i];
    const int fila = static_cast<int>(i);
    const bool coeficiente = fila >= 2; // the first two rows are ε_s and ε_d
    TablaBloques->setItem(fila, 0,
                          celda(QString::fromStdString(f.Nombre),
                                fila == 4 ? tr("C^X demanda = −C^X oferta") : QString()));
    TablaBloques->setItem(fila, 1,
                          f.Formula ? celda(General(*f.Formula, 6))
                                    : celda(tr("—"), coeficiente ? sinFormula : sinEps));
    TablaBloques->setItem(fila, 2,
                          f.Ruta        ? celda(General(*f.Ruta, 6))
                          : coeficiente ? celda(tr("—"), sinRuta)
                                        : celda(QString()));
    TablaBloques->setItem(
        fila, 3, f.Formula && f.Ruta ? celda(General(*f.Formula - *f.Ruta, 2)) : celda(QString()));
    QTableWidgetItem* marca = celda(f.Coinciden ? QString::fromUtf8("✓") : QString(),
                                    f.Coinciden ? tr("Coinciden a 1E-6") : QString());
    marca->setForeground(QColor(0x1a, 0x7f, 0x1a));
    TablaBloques->setItem(fila, 4, marca);
  }

  const int k = r.Peticion.Metabolito;
  TablaDesequilibrio->setRowCount(static_cast<int>(r.Desequilibrio.size()));
  for (std::size_t i = 0; i < r.Desequilibrio.size(); ++i) {
    const DesequilibrioEtapa& d = r.Desequilibrio[i];
    const int fila = static_cast<int>(i);
    TablaDesequilibrio->setItem(fila, 0, celda(QString::fromStdString(EtapaEnTexto(fila))));
    TablaDesequilibrio->setItem(fila, 1, celda(fila < k ? tr("oferta") : tr("demanda")));
    TablaDesequilibrio->setItem(fila, 2,
                                !d.Reversible ? celda(tr("irreversible"))
                                : d.Rho       ? celda(General(*d.Rho, 4))
                                        : celda(tr("—"), tr("Sin ρ: un sustrato o una Keq de 0")));
  }
  for (QTableWidget* t : {TablaBloques, TablaDesequilibrio}) {
    t->resizeColumnsToContents();
    t->resizeRowsToContents();
  }
  // The block table whole, without a scroll bar; the ρ table takes the rest.
  int alto = TablaBloques->horizontalHeader()->height() + 2 * TablaBloques->frameWidth();
  for (int f = 0; f < TablaBloques->rowCount(); ++f)
    alto += TablaBloques->rowHeight(f);
  TablaBloques->setFixedHeight(alto);
  // The ρ table as tall as its rows, and no less than three of them (a scroll bar for more).
  int altoFilas = 0;
  for (int f = 0; f < TablaDesequilibrio->rowCount(); ++f)
    altoFilas += TablaDesequilibrio->rowHeight(f);
  const int cabecera =
      TablaDesequilibrio->horizontalHeader()->height() + 2 * TablaDesequilibrio->frameWidth();
  const int fila = TablaDesequilibrio->rowCount() > 0 ? TablaDesequilibrio->rowHeight(0) : 20;
  TablaDesequilibrio->setMaximumHeight(cabecera + altoFilas);
  TablaDesequilibrio->setMinimumHeight(cabecera + std::min(altoFilas, 3 * fila));
  // From the contents: the last column is stretched to whatever width the table has now.
  auto ancho = [](QTableWidget* t, bool barra) {
    t->horizontalHeader()->setStretchLastSection(false);
    t->resizeColumnsToContents();
    int a = 2 * t->frameWidth() + 4 + (barra ? t->verticalScrollBar()->sizeHint().width() : 0);
    for (int c = 0; c < t->columnCount(); ++c)
      a += t->columnWidth(c);
    t->horizontalHeader()->setStretchLastSection(true);
    return a;
  };
  anchoBloques_ = ancho(TablaBloques, false);
  anchoDesequilibrio_ = ancho(TablaDesequilibrio, true);
  Disponer();
}

std::string TFOfertaDemanda::TablaParaCopiar() const {
  return resultado_ ? TextoTabulado(TablasOfertaDemanda(*resultado_)) : std::string();
}

QString TFOfertaDemanda::MotivoEn(const QPoint& enVista) const {
  if (huecos_.empty())
    return {};
  const QPointF enGrafico = Grafico->mapFromScene(Vista->mapToScene(enVista));
  if (!Grafico->plotArea().contains(enGrafico))
    return {};
  const double x = Grafico->mapToValue(enGrafico, huecos_.front().Banda).x();
  QStringList motivos;
  for (const Hueco& h : huecos_) {
    const QLineSeries* borde = h.Banda->upperSeries();
    if (borde->count() == 2 && borde->at(0).x() <= x && x <= borde->at(1).x())
      motivos << h.Banda->property("motivo").toString();
  }
  return motivos.join(QLatin1Char('\n'));
}

bool TFOfertaDemanda::eventFilter(QObject* objeto, QEvent* evento) {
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

void TFOfertaDemanda::ButGuardarImagenClick() {
  const QString nombre = archivos_.NombreImagen(this);
  if (nombre.isEmpty())
    return;
  const QByteArray bytes = ImagenEnBytes(*Vista, nombre, windowTitle());
  try {
    EscribirArchivoSeguro(std::filesystem::path(QFile::encodeName(nombre).toStdString()),
                          {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size())});
  } catch (const ErrorAlmacen& e) {
    dialogos_.MostrarError(this, QString::fromUtf8(e.what()));
  }
}

void TFOfertaDemanda::ButExportarCsvClick() {
  if (!resultado_)
    return;
  const QString nombre = archivos_.NombreCsv(this);
  if (nombre.isEmpty())
    return;
  const std::string texto = TextoCsvOfertaDemanda(*resultado_);
  try {
    EscribirArchivoSeguro(std::filesystem::path(QFile::encodeName(nombre).toStdString()),
                          {reinterpret_cast<const std::uint8_t*>(texto.data()), texto.size()});
  } catch (const ErrorAlmacen& e) {
    dialogos_.MostrarError(this, QString::fromUtf8(e.what()));
  }
}

} // namespace velunor
