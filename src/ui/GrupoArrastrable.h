#pragma once
// A group box the user can drag with the mouse. Dropping it changes nothing: the window only
// shows, while the mouse moves, that a group box may be dropped on it.

#include <QGroupBox>
#include <QPoint>

namespace velunor {

class GrupoArrastrable : public QGroupBox {
  Q_OBJECT
public:
  using QGroupBox::QGroupBox;

  static QString TipoArrastre() { return QStringLiteral("application/x-velunor-control"); }

protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

private:
  QPoint inicio_;
  bool pulsado_ = false;
};

} // namespace velunor
