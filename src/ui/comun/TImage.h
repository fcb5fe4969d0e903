#pragma once
// The window's picture: a bitmap shown at its natural size from the top-left corner, clipped by
// the control. Code draws on the bitmap and then asks for a repaint.

#include <QImage>
#include <QWidget>

namespace velunor {

class TImage : public QWidget {
  Q_OBJECT
public:
  explicit TImage(QWidget* padre = nullptr);

  // Replaces the bitmap with the JPEG file; throws ErrorImagen and keeps the old one on failure.
  void CargarArchivo(const QString& ruta);
  // A new white bitmap of the control's size, in place of whatever was shown.
  void Limpiar();

  QImage& Lienzo() { return imagen_; }
  const QImage& Imagen() const { return imagen_; }

protected:
  void paintEvent(QPaintEvent* evento) override;

private:
  QImage imagen_;
};

} // namespace velunor
