#include "ui/comun/TShape.h"

#include <QPainter>
#include <QPen>

namespace velunor {

TShape::TShape(QWidget* padre) : QWidget(padre) {
  // Mouse presses go to whatever lies below, as with a shape drawn on the window.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::FijarPluma(const QColor& color, int ancho, Qt::PenStyle estilo) {
  colorPluma_ = color;
  anchoPluma_ = ancho;
  estiloPluma_ = estilo;
  update();
}

void TShape::FijarRelleno(std::optional<QColor> color) {
  relleno_ = color;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) {
    return;
  }
  QPainter pintor(this);
  if (relleno_) {
    pintor.fillRect(rect(), *relleno_);
  }
  QPen pluma(colorPluma_, anchoPluma_, estiloPluma_);
  pluma.setJoinStyle(Qt::MiterJoin);
  pintor.setPen(pluma);
  pintor.setBrush(Qt::NoBrush);
  // The whole outline lies inside the shape's rectangle.
  const double medio = anchoPluma_ / 2.0;
  pintor.drawRect(QRectF(medio, medio, width() - anchoPluma_, height() - anchoPluma_));
}

} // namespace velunor
