#include "ui/Estilo.h"
#include "ui/TForm1.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velunor"));
  velunor::SustituirFuentes();
  velunor::TForm1 ventana;
  ventana.show();
  return app.exec();
}
