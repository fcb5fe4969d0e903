#pragma once
// Stand-in main window until the real one exists: says the program is being built.

#include <QWidget>

namespace velunor {

class VentanaProvisional : public QWidget {
  Q_OBJECT
public:
  explicit VentanaProvisional(QWidget* parent = nullptr);
};

} // namespace velunor
