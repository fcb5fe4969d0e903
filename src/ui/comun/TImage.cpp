/*
 * Loading and clearing each replace the bitmap and queue a repaint; paintEvent then copies it to
 * the widget unscaled, or draws nothing while the bitmap is null.
 */
#include "ui/comun/TImage.h"

#include "ui/comun/Estilo.h"
#include "ui/comun/ImagenJpeg.h"

#include <QPainter>

namespace velunor {

TImage::TImage(QWidget* padre) : QWidget(padre) {}

void TImage::CargarArchivo(const QString& ruta) {
  imagen_ = LeerJpeg(ruta);
  update();
}

void TImage::Limpiar() {
  imagen_ = QImage(size(), QImage::Format_RGB32);
  imagen_.fill(colores::Blanco);
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (imagen_.isNull()) {
    return;
  }
  QPainter pintor(this);
  pintor.drawImage(0, 0, imagen_);
}

} // namespace velunor
