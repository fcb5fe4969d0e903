#pragma once
// The main window's client area: a surface on which the controls sit at fixed pixel positions,
// with a horizontal and a vertical scroll range. Each scroll bar appears only while the window is
// narrower (lower) than its range: on a screen smaller than the window, the window keeps to the
// screen and the drawing, the controls with it, scrolls inside it.
//
// Labels, shapes, bevels and the picture are drawn on a layer that stays below every control
// that takes input (buttons, boxes, group boxes, scroll bars), whatever the order in which they
// are made; among themselves, the newest is on top.

#include <QScrollArea>

namespace velunor {

class AreaCliente : public QScrollArea {
  Q_OBJECT
public:
  explicit AreaCliente(QWidget* padre = nullptr);

  QWidget* Cliente() const { return widget(); }
  // Parent of the drawn elements; it covers the client area at (0, 0).
  QWidget* CapaGrafica() const { return grafica_; }
  void FijarRango(int rango);
  int Rango() const { return rango_; }
  // The height of what lies on the surface: below it nothing needs to be seen.
  void FijarRangoVertical(int rango);
  int RangoVertical() const { return rangoVertical_; }

protected:
  bool viewportEvent(QEvent* evento) override;

private:
  void Ajustar();
  int rango_ = 0;
  int rangoVertical_ = 0;
  QWidget* grafica_ = nullptr;
};

} // namespace velunor
