#pragma once
// The main window's client area: a surface on which the controls sit at fixed pixel positions,
// with a horizontal scroll range. The scroll bar appears only while the window is narrower than
// the range; there is never a vertical one.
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

protected:
  bool viewportEvent(QEvent* evento) override;

private:
  void Ajustar();
  int rango_ = 0;
  QWidget* grafica_ = nullptr;
};

} // namespace velunor
