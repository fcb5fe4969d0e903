#include "ui/VentanaProvisional.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velunor::VentanaProvisional ventana;
  ventana.show();
  return app.exec();
}
