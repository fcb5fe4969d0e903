#pragma once
// A plot of the report drawn with QPainter from its data, as vectors: the title, the frame with
// its ticks and their numbers (linear or log axes, the ticks the core chose), the axis titles,
// every series (dashed where asked, broken between its stretches), the marked points and the
// legend under the frame.

#include "informe/Informe.h"

#include <QFont>
#include <QRectF>

class QPainter;
class QPaintDevice;

namespace velunor {

class PintorGrafica {
public:
  // g is kept by reference; `fuente` is the size of the numbers and the legend; the frame is
  // `altoMarco` tall, in the device's units.
  PintorGrafica(const GraficaInforme& g, const QFont& fuente, QPaintDevice* dispositivo,
                qreal altoMarco);

  // The height the plot takes when `ancho` wide, title, legend and caption included.
  qreal Alto(qreal ancho) const;
  // The plot with its top-left corner at caja's and caja's width.
  void Pintar(QPainter& pintor, const QRectF& caja) const;

private:
  struct Medidas; // the plot's parts, laid out for one width
  Medidas Disponer(qreal ancho) const;

  const GraficaInforme& g_;
  QFont fuente_;
  QPaintDevice* dispositivo_;
  qreal altoMarco_;
};

} // namespace velunor
