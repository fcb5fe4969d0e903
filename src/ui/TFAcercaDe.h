#pragma once
// The about box: who makes the program and where to write to.

#include <QDialog>

namespace velunor {

class TFAcercaDe : public QDialog {
  Q_OBJECT
public:
  explicit TFAcercaDe(QWidget* padre = nullptr);
};

} // namespace velunor
