/*
 * Paints a plot from its data with QPainter: title, frame with grid and numbers, series, marked
 * points, legend and caption. Disponer works out the sizes and positions for a given width, and
 * both Alto and Pintar start from it, so the height reserved for a width is the height painted at
 * that width. Measures are relative to the plot's top-left corner, and Pintar moves the origin
 * there first. Texts are laid out once to measure and again to paint, so both passes must use the
 * same font and width.
 */
#include "ui/PintorGrafica.h"

#include "ui/TextoPintado.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velunor {
namespace {

// The colour's name is passed with its length, so it need not end in a null character.
QColor Color(int c) {
  return QColor(
      QString::fromLatin1(ColorSerie(c).data(), static_cast<qsizetype>(ColorSerie(c).size())));
}

// A value's position along an axis of range r, from 0 (Desde) to 1 (Hasta); NaN when the value
// cannot be drawn there (not finite, or not positive on a log axis).
double Fraccion(double v, const RangoEje& r, bool logaritmico) {
  if (!std::isfinite(v)) {
    return std::nan("");
  }
  if (logaritmico) {
    if (v <= 0.0) {
      return std::nan("");
    }
    // On a range from 1 to 100, the value 10 gives (1 - 0) / (2 - 0) = 0.5, the middle of the
    // axis. Both ends of the range must be positive and different.
    return (std::log10(v) - std::log10(r.Desde)) / (std::log10(r.Hasta) - std::log10(r.Desde));
  }
  // The result is not clamped: on a range from 0 to 50, the value 60 gives 1.2, and the caller has
  // to clip or discard it.
  return (v - r.Desde) / (r.Hasta - r.Desde);
}

} // namespace

// The layout for one width, in the painter's units; it is worked out again on each call and not
// kept.
struct PintorGrafica::Medidas {
  qreal alto = 0.0;
  // Includes the gap under the title; 0 without one.
  qreal altoTitulo = 0.0;
  QRectF marco; // relative to the plot's top-left corner
  RangoEje rx, ry;
  std::vector<MarcaEje> mx, my;
  qreal altoNumeros = 0.0;
  qreal altoTituloX = 0.0;
  // The legend: each entry's top-left corner, relative to the plot's, and its text.
  struct Entrada {
    QPointF donde;
    // Index into g_.Series, needed because unnamed series get no entry and the two lists can
    // differ in length.
    int serie = 0;
  };
  std::vector<Entrada> leyenda;
  qreal anchoMuestra = 0.0;
  qreal altoLeyenda = 0.0;
  qreal arribaPie = 0.0;
};

PintorGrafica::PintorGrafica(const GraficaInforme& g, const QFont& fuente,
                             QPaintDevice* dispositivo, qreal altoMarco)
    : g_(g), fuente_(fuente), dispositivo_(dispositivo), altoMarco_(altoMarco) {}

// Goes from top to bottom, adding up heights. The gaps are fractions of the font's height, so they
// scale with the font and the device's resolution.
PintorGrafica::Medidas PintorGrafica::Disponer(qreal ancho) const {
  Medidas m;
  const QFontMetricsF medidas(fuente_, dispositivo_);
  const qreal hueco = medidas.height() * 0.5;
  QFont negrita = fuente_;
  negrita.setBold(true);
  if (!g_.Titulo.empty()) {
    TextoPintado titulo(g_.Titulo, negrita, dispositivo_);
    m.altoTitulo = titulo.Disponer(ancho) + hueco;
  }
  m.rx = RangoX(g_);
  m.ry = RangoY(g_);
  m.mx = MarcasEje(m.rx, g_.EjeX.Logaritmico);
  m.my = MarcasEje(m.ry, g_.EjeY.Logaritmico);
  qreal anchoNumerosY = 0.0;
  for (const MarcaEje& marca : m.my) {
    anchoNumerosY =
        std::max(anchoNumerosY, medidas.horizontalAdvance(QString::fromStdString(marca.Texto)));
  }
  m.altoNumeros = medidas.height();
  // The y title is turned, so its height takes up width at the left of the frame.
  const qreal altoTituloY = g_.EjeY.Titulo.empty() ? 0.0 : medidas.height() * 1.25;
  m.altoTituloX = g_.EjeX.Titulo.empty() ? 0.0 : medidas.height() * 1.25;
  const qreal tic = medidas.height() * 0.3;
  // The last number on the x axis is centred on the frame's right edge: room for its half.
  qreal mitadUltima = 0.0;
  if (!m.mx.empty()) {
    mitadUltima = medidas.horizontalAdvance(QString::fromStdString(m.mx.back().Texto)) / 2.0;
  }
  const qreal izquierda = altoTituloY + anchoNumerosY + tic + hueco * 0.5;
  const qreal derecha = std::max(mitadUltima, hueco);
  // The frame starts half a number lower because the topmost y number can be centred on its upper
  // edge. It keeps at least 30% of the width: with 100 in all and margins of 60 and 15, it gets 30
  // and not 25.
  m.marco = QRectF(izquierda, m.altoTitulo + m.altoNumeros / 2.0,
                   std::max(ancho - izquierda - derecha, ancho * 0.3), altoMarco_);
  // With a font height of 10 and an x title, the legend starts 3 + 10 + 12.5 + 5 = 30.5 under the
  // frame.
  qreal y = m.marco.bottom() + tic + m.altoNumeros + m.altoTituloX + hueco;

  // Legend entries in rows under the frame, each a short line of the series' colour and its name.
  m.anchoMuestra = medidas.height() * 2.0;
  qreal x = 0.0;
  qreal altoFila = 0.0;
  const qreal arribaLeyenda = y;
  for (std::size_t s = 0; s < g_.Series.size(); ++s) {
    if (g_.Series[s].Nombre.empty()) {
      continue;
    }
    TextoPintado nombre(g_.Series[s].Nombre, fuente_, dispositivo_);
    nombre.Disponer(ancho - m.anchoMuestra - hueco);
    // Sample, small gap, name and the space before the next entry: with a font height of 10 and a
    // name 30 wide, 20 + 2.5 + 30 + 7.5 = 60.
    const qreal w = m.anchoMuestra + hueco * 0.5 + nombre.AnchoOcupado() + hueco * 1.5;
    // The first entry of a row stays there even when it is too wide, otherwise an empty row would
    // be left above it.
    if (x > 0.0 && x + w > ancho) {
      x = 0.0;
      y += altoFila;
      altoFila = 0.0;
    }
    m.leyenda.push_back({QPointF(x, y), static_cast<int>(s)});
    x += w;
    altoFila = std::max(altoFila, nombre.Alto());
  }
  // The loop adds a row's height when the next row starts, so the last row is added here.
  y += altoFila;
  m.altoLeyenda = y - arribaLeyenda;
  m.arribaPie = y + (m.leyenda.empty() ? 0.0 : hueco * 0.5);
  m.alto = m.arribaPie;
  if (!g_.Pie.empty()) {
    QFont cursiva = fuente_;
    cursiva.setItalic(true);
    TextoPintado pie(g_.Pie, cursiva, dispositivo_);
    m.alto += pie.Disponer(ancho);
  }
  return m;
}

// The result holds for a box of this same width, since another width can wrap the texts
// differently.
qreal PintorGrafica::Alto(qreal ancho) const {
  return Disponer(ancho).alto;
}

// Uses the box's corner and width; the height comes from the layout, so the caller must reserve
// what Alto returns. The painting order matters: the frame goes over the grid, and the marks over
// the series.
void PintorGrafica::Pintar(QPainter& pintor, const QRectF& caja) const {
  const Medidas m = Disponer(caja.width());
  const QFontMetricsF medidas(fuente_, dispositivo_);
  const qreal tic = medidas.height() * 0.3;
  const qreal trazo = medidas.height() * 0.06; // the frame's line
  pintor.save();
  pintor.translate(caja.topLeft());
  pintor.setRenderHint(QPainter::Antialiasing, true);
  pintor.setFont(fuente_);

  if (!g_.Titulo.empty()) {
    QFont negrita = fuente_;
    negrita.setBold(true);
    TextoPintado titulo(g_.Titulo, negrita, dispositivo_);
    titulo.Disponer(caja.width());
    titulo.Pintar(pintor, QPointF(0, 0), caja.width(), Alineacion::Centro);
  }

  const QRectF& marco = m.marco;
  auto xDe = [&](double v) {
    return marco.left() + Fraccion(v, m.rx, g_.EjeX.Logaritmico) * marco.width();
  };
  auto yDe = [&](double v) {
    // Subtracted because y grows downwards: with the bottom at 80 and a height of 60, a fraction
    // of 0.25 lands at 65.
    return marco.bottom() - Fraccion(v, m.ry, g_.EjeY.Logaritmico) * marco.height();
  };

  // The grid and the ticks with their numbers.
  QPen rejilla(QColor(220, 220, 220), trazo * 0.7);
  QPen negra(Qt::black, trazo);
  pintor.setPen(Qt::black);
  for (const MarcaEje& marca : m.mx) {
    const qreal x = xDe(marca.Valor);
    if (!std::isfinite(x)) {
      continue;
    }
    pintor.setPen(rejilla);
    pintor.drawLine(QPointF(x, marco.top()), QPointF(x, marco.bottom()));
    pintor.setPen(negra);
    pintor.drawLine(QPointF(x, marco.bottom()), QPointF(x, marco.bottom() + tic));
    const QString texto = QString::fromStdString(marca.Texto);
    const qreal w = medidas.horizontalAdvance(texto);
    pintor.drawText(QPointF(x - w / 2.0, marco.bottom() + tic + medidas.ascent()), texto);
  }
  for (const MarcaEje& marca : m.my) {
    const qreal y = yDe(marca.Valor);
    if (!std::isfinite(y)) {
      continue;
    }
    pintor.setPen(rejilla);
    pintor.drawLine(QPointF(marco.left(), y), QPointF(marco.right(), y));
    pintor.setPen(negra);
    pintor.drawLine(QPointF(marco.left() - tic, y), QPointF(marco.left(), y));
    const QString texto = QString::fromStdString(marca.Texto);
    const qreal w = medidas.horizontalAdvance(texto);
    // drawText takes the baseline: with an ascent of 8 and a descent of 2 it goes 3 under the
    // tick, which centres the number on it.
    pintor.drawText(QPointF(marco.left() - tic - w - tic * 0.5,
                            y + medidas.ascent() / 2.0 - medidas.descent() / 2.0),
                    texto);
  }
  pintor.setPen(negra);
  pintor.setBrush(Qt::NoBrush);
  pintor.drawRect(marco);

  // The axis titles: x centred under the numbers, y turned along the left edge.
  if (!g_.EjeX.Titulo.empty()) {
    TextoPintado titulo(g_.EjeX.Titulo, fuente_, dispositivo_);
    titulo.Disponer(marco.width());
    titulo.Pintar(pintor, QPointF(marco.left(), marco.bottom() + tic + m.altoNumeros),
                  marco.width(), Alineacion::Centro);
  }
  if (!g_.EjeY.Titulo.empty()) {
    TextoPintado titulo(g_.EjeY.Titulo, fuente_, dispositivo_);
    titulo.Disponer(marco.height());
    pintor.save();
    // After the turn, the text's x runs up the page from the frame's bottom, so the frame's height
    // serves as the width to centre in.
    pintor.translate(0, marco.bottom());
    pintor.rotate(-90);
    titulo.Pintar(pintor, QPointF(0, 0), marco.height(), Alineacion::Centro);
    pintor.restore();
  }

  // The series, inside the frame only.
  pintor.save();
  // Fraccion does not limit values to the range, so without the clip a curve could run over the
  // numbers and titles.
  pintor.setClipRect(marco);
  for (const SerieGrafica& serie : g_.Series) {
    QPen pluma(Color(serie.Color), trazo * 2.0);
    pluma.setCapStyle(Qt::RoundCap);
    pluma.setJoinStyle(Qt::RoundJoin);
    if (serie.Discontinua) {
      pluma.setStyle(Qt::DashLine);
    }
    pintor.setPen(pluma);
    for (const std::vector<PuntoXY>& tramo : serie.Tramos) {
      QPolygonF linea;
      // Draws the points gathered so far and empties the list for the next piece. A lone point
      // becomes a dot, since a polyline needs two: two good points, a NaN and one more good point
      // give a line and a dot.
      auto vaciar = [&] {
        if (linea.size() == 1) {
          pintor.save();
          pintor.setPen(Qt::NoPen);
          pintor.setBrush(pluma.color());
          pintor.drawEllipse(linea.front(), trazo * 2.5, trazo * 2.5);
          pintor.restore();
        } else if (linea.size() > 1) {
          pintor.drawPolyline(linea);
        }
        linea.clear();
      };
      for (const PuntoXY& p : tramo) {
        const qreal x = xDe(p.x);
        const qreal y = yDe(p.y);
        // A value the axis cannot show breaks the line there.
        if (!std::isfinite(x) || !std::isfinite(y)) {
          vaciar();
          continue;
        }
        linea << QPointF(x, y);
      }
      // The last piece has no break after it to draw it.
      vaciar();
    }
  }
  pintor.restore();

  // Marked points with their labels.
  for (const MarcaGrafica& marca : g_.Marcas) {
    const qreal x = xDe(marca.Punto.x);
    const qreal y = yDe(marca.Punto.y);
    // The clip is off by now so that a mark on the edge is drawn whole; points outside are skipped
    // here, with one unit of tolerance for rounding.
    if (!std::isfinite(x) || !std::isfinite(y) || !marco.adjusted(-1, -1, 1, 1).contains(x, y)) {
      continue;
    }
    pintor.setPen(negra);
    pintor.setBrush(Qt::white);
    pintor.drawEllipse(QPointF(x, y), trazo * 4.0, trazo * 4.0);
    if (!marca.Etiqueta.empty()) {
      TextoPintado etiqueta(marca.Etiqueta, fuente_, dispositivo_);
      etiqueta.Disponer(marco.width() / 2.0);
      // Right of the point, or left of it when the frame's edge is near.
      qreal ex = x + trazo * 6.0;
      if (ex + etiqueta.AnchoOcupado() > marco.right()) {
        // With trazo 1, the frame's right edge at 200, the point at 190 and a label 30 wide, 196 +
        // 30 passes the edge, so the label starts at 190 - 6 - 30 = 154.
        ex = x - trazo * 6.0 - etiqueta.AnchoOcupado();
      }
      // The label goes above the point, or below it when it would cross the frame's top.
      qreal ey = y - etiqueta.Alto() - trazo * 2.0;
      if (ey < marco.top()) {
        ey = y + trazo * 4.0;
      }
      etiqueta.Pintar(pintor, QPointF(ex, ey), etiqueta.AnchoOcupado(), Alineacion::Izquierda);
    }
  }

  // The legend.
  for (const Medidas::Entrada& e : m.leyenda) {
    const SerieGrafica& serie = g_.Series[static_cast<std::size_t>(e.serie)];
    QPen pluma(Color(serie.Color), trazo * 2.0);
    if (serie.Discontinua) {
      pluma.setStyle(Qt::DashLine);
    }
    pintor.setPen(pluma);
    // Level with the name's first line, even when the name wraps.
    const qreal ym = e.donde.y() + medidas.height() * 0.6;
    pintor.drawLine(QPointF(e.donde.x(), ym), QPointF(e.donde.x() + m.anchoMuestra, ym));
    pintor.setPen(Qt::black);
    TextoPintado nombre(serie.Nombre, fuente_, dispositivo_);
    // The same width as in Disponer; a different one could wrap the name into more lines than its
    // row has room for.
    nombre.Disponer(caja.width() - m.anchoMuestra - medidas.height() * 0.5);
    nombre.Pintar(pintor,
                  QPointF(e.donde.x() + m.anchoMuestra + medidas.height() * 0.25, e.donde.y()),
                  nombre.AnchoOcupado(), Alineacion::Izquierda);
  }

  if (!g_.Pie.empty()) {
    QFont cursiva = fuente_;
    cursiva.setItalic(true);
    TextoPintado pie(g_.Pie, cursiva, dispositivo_);
    pie.Disponer(caja.width());
    pintor.setPen(Qt::black);
    pie.Pintar(pintor, QPointF(0, m.arribaPie), caja.width(), Alineacion::Izquierda);
  }
  pintor.restore();
}

} // namespace velunor
