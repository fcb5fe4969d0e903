#pragma once
// A rectangle shape: an outline drawn with a pen and an optional fill. The pathway's bars and
// frames are shapes like this, moved and resized by the code that owns them.

#include "ui/comun/Estilo.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace velunor {

class TShape : public QWidget {
  Q_OBJECT
public:
  explicit TShape(QWidget* padre = nullptr);

  void FijarPluma(const QColor& color, int ancho = 1, Qt::PenStyle estilo = Qt::SolidLine);
  // No colour: clear fill, what lies below shows through.
  void FijarRelleno(std::optional<QColor> color);

  QColor ColorPluma() const { return colorPluma_; }
  int AnchoPluma() const { return anchoPluma_; }
  Qt::PenStyle EstiloPluma() const { return estiloPluma_; }
  std::optional<QColor> Relleno() const { return relleno_; }

protected:
  void paintEvent(QPaintEvent* evento) override;

private:
  QColor colorPluma_{colores::Negro};
  int anchoPluma_ = 1;
  Qt::PenStyle estiloPluma_ = Qt::SolidLine;
  std::optional<QColor> relleno_{colores::Blanco};
};

} // namespace velunor
