/*
 * Draws a supply-demand result on log–log axes and returns the sentences that explain what the
 * plot leaves out. Poner clears the old drawing, builds curves, families, bands, crossing and
 * tangents, and fits new axes to them; ColocarEtiquetas then places the labels, and runs again
 * when the plot area changes. The main series live as long as the view and are only emptied
 * between results, while families, bands and axes are made anew. Each band carries its reason as a
 * property, which MotivoEn reads back for the tooltip.
 */
#include "ui/analisis/GraficaOfertaDemanda.h"

#include "analysis/TextosOfertaDemanda.h"
#include "common/Formatos.h"

#include <QAreaSeries>
#include <QEvent>
#include <QGraphicsSimpleTextItem>
#include <QHelpEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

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

// "×0,5"
QString TextoFactor(double f) {
  return QString::fromUtf8("×") + General(f, 4);
}

// The extent of the values an axis has to show. It drops zero, negative and non-finite values,
// since a single one of them would ruin a logarithmic range; callers can therefore pass a flux
// without checking it first.
struct Rango {
  double min = std::numeric_limits<double>::infinity();
  double max = -std::numeric_limits<double>::infinity();
  void Incluir(double v) {
    if (std::isfinite(v) && v > 0.0) {
      min = std::min(min, v);
      max = std::max(max, v);
    }
  }
  // The bounds start inverted, at +infinity and -infinity, so the range stays empty until a value
  // is accepted. One value is enough: min and max are then equal.
  bool Vacio() const { return !(min <= max); }
};

// A logarithmic axis over r with a margin; base 2 over less than two decades, so that it has
// more than one or two labels.
QLogValueAxis* EjeLog(const Rango& r, double margen, const QColor& color, const QString& titulo) {
  auto* eje = new QLogValueAxis();
  eje->setLabelFormat(QStringLiteral("%.3g"));
  eje->setMinorTickCount(-1);
  // The margin is a factor, because equal distances on this axis are equal ratios: 1 to 10 with a
  // margin of 1.8 becomes about 0.56 to 18. An empty range falls back to 0.1 to 10, so that the
  // axis still has valid positive ends.
  double a = r.Vacio() ? 0.1 : r.min / margen, b = r.Vacio() ? 10.0 : r.max * margen;
  // A nearly flat curve gets an axis spanning a factor of 2 around its geometric middle. With
  // every value at 1 and no margin, the ends become about 0.71 and 1.41 instead of coinciding.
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

// The points of one block with a positive flux (a logarithm), in grid order.
QList<QPointF> Curva(const std::vector<PuntoOfertaDemanda>& puntos, bool oferta) {
  // A grid value without a steady state, or with a flux that has no logarithm, is left out and the
  // line joins its neighbours directly. The bands and the sentences from Poner tell the reader
  // about such points.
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

// The base class receives the chart before Grafico is initialised from chart(), so the member
// refers to the chart the view shows. The series and labels made here are reused by each Poner;
// the axes do not exist until then.
GraficaOfertaDemanda::GraficaOfertaDemanda(QWidget* padre)
    : VistaGrafica(new QChart(), padre), Grafico(chart()) {
  setObjectName(QStringLiteral("VistaOfertaDemanda"));
  setMinimumSize(300, 220);
  setRenderHint(QPainter::Antialiasing);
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
    // As a child of the chart, the label uses the chart's coordinates, the same ones that
    // mapToPosition gives to ColocarEtiquetas. It stays hidden until there is a value to show.
    auto* t = new QGraphicsSimpleTextItem(Grafico);
    t->setBrush(color);
    t->setZValue(20);
    t->setVisible(false);
    return t;
  };
  EtiquetaCruce = texto(ColorCruce);
  EtiquetaOferta = texto(ColorOferta.darker(160));
  EtiquetaDemanda = texto(ColorDemanda.darker(160));

  // Labels have pixel positions while curves follow the axes, so a resize or a legend that appears
  // would leave them behind without this.
  connect(Grafico, &QChart::plotAreaChanged, this, [this] { ColocarEtiquetas(); });
}

void GraficaOfertaDemanda::Atenuar(bool si) {
  const double opacidad = si ? 0.35 : 1.0;
  for (QAbstractSeries* s : Grafico->series())
    s->setOpacity(opacidad);
  for (QGraphicsSimpleTextItem* t : {EtiquetaCruce, EtiquetaOferta, EtiquetaDemanda})
    t->setOpacity(opacidad);
  for (const CurvasFamilia& f : familias_)
    if (f.Etiqueta)
      f.Etiqueta->setOpacity(opacidad);
}

void GraficaOfertaDemanda::Vaciar() {
  // Reset before anything is deleted: hiding the legend further down can change the plot area and
  // so call ColocarEtiquetas, which returns at once when r_ is null.
  r_ = nullptr;
  for (const Hueco& h : huecos_) {
    // removeSeries hands the series back to the caller, so it has to be deleted here. The band's
    // two edge lines go with it, being its children.
    Grafico->removeSeries(h.Banda);
    delete h.Banda;
  }
  huecos_.clear();
  for (CurvasFamilia& f : familias_) {
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{f.Oferta, f.Demanda, f.Cruce})
      if (s) {
        Grafico->removeSeries(s);
        delete s;
      }
    delete f.Etiqueta;
  }
  familias_.clear();
  for (QXYSeries* s :
       {static_cast<QXYSeries*>(SerieOferta), static_cast<QXYSeries*>(SerieDemanda),
        static_cast<QXYSeries*>(TangenteOferta), static_cast<QXYSeries*>(TangenteDemanda),
        static_cast<QXYSeries*>(MarcadorCruce)})
    s->clear();
  for (QGraphicsSimpleTextItem* t : {EtiquetaCruce, EtiquetaOferta, EtiquetaDemanda})
    t->setVisible(false);
  Grafico->legend()->setVisible(false);
  Atenuar(false);
}

QStringList GraficaOfertaDemanda::Poner(const ResultadoOfertaDemanda& r) {
  // Emptying first also deletes the previous families and bands, whose pointers would otherwise
  // stay in the vectors next to the new ones.
  Vaciar();
  r_ = &r;
  const int k = r.Peticion.Metabolito;
  const QString x = QStringLiteral("[%1]").arg(Letra(k));
  SerieOferta->setName(tr("oferta"));
  SerieDemanda->setName(tr("demanda"));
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
    // A curve that equals the main one is not drawn and its pointer stays null, which
    // ColocarEtiquetas relies on when it looks for a curve to label. A factor on the supply side
    // alone may thus leave only the supply line.
    if (CurvaDistinta(f.Puntos, r.Puntos, true))
      c.Oferta = fina(true);
    if (CurvaDistinta(f.Puntos, r.Puntos, false))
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

  // The axes are replaced because their base and range are chosen together in EjeLog for each
  // result. removeAxis gives up ownership, hence the delete.
  for (QAbstractAxis* eje : Grafico->axes()) {
    Grafico->removeAxis(eje);
    delete eje;
  }
  QLogValueAxis* ex = EjeLog(ejeX, 1.0, palette().color(QPalette::WindowText), x);
  QLogValueAxis* ey = EjeLog(ejeY, 1.8, palette().color(QPalette::WindowText), tr("J"));
  Grafico->addAxis(ex, Qt::AlignBottom);
  Grafico->addAxis(ey, Qt::AlignLeft);
  // The main curves, the tangents and the crossing over the families.
  for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{
           SerieOferta, SerieDemanda, TangenteOferta, TangenteDemanda, MarcadorCruce}) {
    // Series are painted in the order they were added, so taking the main ones out and adding them
    // again lifts them over the families just created. This has to happen before the axes are
    // attached below, since a removed series loses its attachments.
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
  // The runs of each block, one band for a run both blocks share with one reason.
  for (const TramoSinEstacionario& t : TramosSinEstacionario(r.Puntos)) {
    Hueco h;
    h.Oferta = t.Oferta;
    h.Demanda = t.Demanda;
    h.Motivo = QString::fromStdString(t.Motivo);
    h.Desde = r.Puntos[U(t.Desde)].X;
    h.Hasta = r.Puntos[U(t.Hasta)].X;
    // Halfway on a logarithmic axis is the geometric mean. With grid values 1, 10 and 100 and a
    // gap only at 10, the band runs from about 3.16 to 31.6. At either end of the grid there is no
    // neighbour, so the band stops at the grid value itself.
    const double izq = t.Desde > 0 ? std::sqrt(r.Puntos[U(t.Desde - 1)].X * h.Desde) : h.Desde;
    const double der = t.Hasta + 1 < np ? std::sqrt(h.Hasta * r.Puntos[U(t.Hasta + 1)].X) : h.Hasta;
    auto* arriba = new QLineSeries();
    auto* abajo = new QLineSeries();
    arriba->append({QPointF(izq, y1), QPointF(der, y1)});
    abajo->append({QPointF(izq, y0), QPointF(der, y0)});
    h.Banda = new QAreaSeries(arriba, abajo);
    // The area series does not own its edges; making them its children lets Vaciar delete the band
    // alone.
    arriba->setParent(h.Banda);
    abajo->setParent(h.Banda);
    h.Banda->setObjectName(QStringLiteral("Hueco"));
    h.Banda->setName(tr("sin estado estacionario"));
    h.Banda->setColor(ColorHueco);
    h.Banda->setBorderColor(Qt::transparent);
    Grafico->addSeries(h.Banda);
    h.Banda->attachAxis(ex);
    h.Banda->attachAxis(ey);
    const QString bloques = t.Oferta && t.Demanda ? tr("Oferta y demanda")
                            : t.Oferta            ? tr("Oferta")
                                                  : tr("Demanda");
    const QString texto = tr("%1 sin estado estacionario de %2 = %3 a %4: %5")
                              .arg(bloques, x, General(h.Desde, 4), General(h.Hasta, 4), h.Motivo);
    h.Banda->setProperty("motivo", texto);
    // huecos_ is still empty only while the first band is being added, so the legend shows a
    // single entry for all the gaps.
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

  // The crossing and the tangents there: on log–log axes y = J·(x/x_ss)^ε, kept within the
  // axis so that a steep tangent does not stretch it.
  const bool cruce = r.Cruce.Encontrado && r.Cruce.X > 0.0 && r.Cruce.Flujo > 0.0;
  if (cruce) {
    MarcadorCruce->append(QPointF(r.Cruce.X, r.Cruce.Flujo));
    EtiquetaCruce->setText(
        tr("J = %1\n%2 = %3").arg(General(r.Cruce.Flujo, 4), x, General(r.Cruce.X, 4)));
    EtiquetaCruce->setVisible(true);
    // The half-width of a tangent as a factor on x: 12 % of the axis length to each side. For a
    // scan from 0.1 to 10, exp(0.12·ln 100) is about 1.74, so the line goes from X/1.74 to X·1.74.
    const double ancho = std::exp(0.12 * std::log(r.Hasta / r.Desde));
    auto tangente = [&](QLineSeries* t, QGraphicsSimpleTextItem* etiqueta,
                        const std::optional<double>& eps, const QString& simbolo) {
      if (!eps || !std::isfinite(*eps))
        return;
      double f = ancho;
      if (std::fabs(*eps) > 1e-12) {
        // How far, in ln x, the line can go before it meets the top or the bottom of the axis,
        // less 5 %. With a flux of 1, a slope of 2 and an axis maximum of 4.2, ln(4.2/1.05)/2 is
        // about 0.69, a factor of 2. The lower bound of 0.05 keeps a very steep tangent from
        // shrinking to a dot.
        const double arriba = std::log(ey->max() / 1.05 / r.Cruce.Flujo) / std::fabs(*eps);
        const double abajo = std::log(r.Cruce.Flujo / (ey->min() * 1.05)) / std::fabs(*eps);
        f = std::min(f, std::exp(std::max(0.05, std::min(arriba, abajo))));
      }
      // Two points suffice, because a power law is a straight line on these axes. The second is
      // the right end, and ColocarEtiquetas anchors the label there.
      t->replace({QPointF(r.Cruce.X / f, r.Cruce.Flujo * std::pow(f, -*eps)),
                  QPointF(r.Cruce.X * f, r.Cruce.Flujo * std::pow(f, *eps))});
      t->setName(tr("tangente, pendiente %1").arg(simbolo));
      etiqueta->setText(tr("%1 = %2").arg(simbolo, General(*eps, 3)));
      etiqueta->setVisible(true);
    };
    tangente(TangenteOferta, EtiquetaOferta, r.ElasticidadOferta, QStringLiteral("ε_s"));
    tangente(TangenteDemanda, EtiquetaDemanda, r.ElasticidadDemanda, QStringLiteral("ε_d"));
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

  Atenuar(false);
  ColocarEtiquetas();
  return lineas;
}

// The labels follow the plot area: beside the crossing, at the tangents' right ends and at the
// right end of each family's curves, each on the side where it covers the fewest points of the
// curves and none of the labels already placed.
void GraficaOfertaDemanda::ColocarEtiquetas() {
  if (!r_)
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
    // Each candidate kept inside the plot area; its cost, the curves' points it covers, the
    // labels it overlaps (far worse), and a little for its distance from the anchor.
    auto dentro = [&](QRectF r) {
      // The inner max keeps the upper limit from falling below the lower one when the label is
      // wider than the plot area; std::clamp requires that order.
      r.moveLeft(std::clamp(r.left(), area.left() + 2,
                            std::max(area.left() + 2, area.right() - tam.width() - 2)));
      r.moveTop(std::clamp(r.top(), area.top() + 2,
                           std::max(area.top() + 2, area.bottom() - tam.height() - 2)));
      return r;
    };
    QRectF mejor;
    double menor = std::numeric_limits<double>::infinity();
    for (const QPoint& l : lados)
      for (const double hueco : {6.0, 6.0 + tam.height()}) {
        const double x = l.x() > 0   ? ancla.x() + hueco
                         : l.x() < 0 ? ancla.x() - hueco - tam.width()
                                     : ancla.x() - tam.width() / 2;
        const double y = l.y() > 0   ? ancla.y() + hueco / 2
                         : l.y() < 0 ? ancla.y() - hueco / 2 - tam.height()
                                     : ancla.y() - tam.height() / 2;
        const QRectF r = dentro(QRectF(QPointF(x, y), tam));
        const QPointF d = r.center() - ancla;
        // The unit of cost is one covered curve point. A distance of 100 pixels weighs as much as
        // one point, and an overlap with another label as much as 100, so a label moves away from
        // the curves before it moves far, and accepts covering many points before it hides another
        // label.
        double coste = 0.01 * std::hypot(d.x(), d.y());
        const QRectF margen = r.adjusted(-2, -2, 2, 2);
        for (const QPointF& p : obstaculos)
          coste += margen.contains(p);
        for (const QRectF& otra : puestas)
          coste += otra.intersects(r) ? 100.0 : 0.0;
        // The strict comparison keeps the earlier candidate on a tie, so the order of the sides in
        // each call is an order of preference.
        if (coste < menor) {
          menor = coste;
          mejor = r;
        }
      }
    const QPointF p = mejor.topLeft();
    t->setPos(p);
    // Later labels see this one as taken, which gives priority to the crossing, then the tangents,
    // then the families.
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
    // The label goes to the supply curve when the family has its own, otherwise to the demand
    // curve. With neither, or with no points left to draw, there is nothing to point at and the
    // label is hidden.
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

QString GraficaOfertaDemanda::MotivoEn(const QPoint& enVista) const {
  if (huecos_.empty())
    return {};
  // The pointer goes from viewport to scene to chart coordinates, and then to axis values. Any
  // band would do for the last step, since they are all attached to the same pair of axes.
  const QPointF enGrafico = Grafico->mapFromScene(mapToScene(enVista));
  if (!Grafico->plotArea().contains(enGrafico))
    return {};
  const double x = Grafico->mapToValue(enGrafico, huecos_.front().Banda).x();
  // The supply and demand bands can overlap when their reasons differ, so every match is
  // collected, one per line.
  QStringList motivos;
  for (const Hueco& h : huecos_) {
    const QLineSeries* borde = h.Banda->upperSeries();
    if (borde->count() == 2 && borde->at(0).x() <= x && x <= borde->at(1).x())
      motivos << h.Banda->property("motivo").toString();
  }
  return motivos.join(QLatin1Char('\n'));
}

bool GraficaOfertaDemanda::viewportEvent(QEvent* evento) {
  if (evento->type() == QEvent::ToolTip) {
    auto* ayuda = static_cast<QHelpEvent*>(evento);
    const QString texto = MotivoEn(ayuda->pos());
    if (texto.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(ayuda->globalPos(), texto, viewport());
    // The tooltip event ends here, with or without a text; other events go to the base class,
    // which keeps its own handling of the mouse.
    return true;
  }
  return VistaGrafica::viewportEvent(evento);
}

} // namespace velunor
