#include "ui/AlmacenTablaModelos.h"
#include "ui/DialogosArchivo.h"
#include "ui/TForm1.h"
#include "ui/comun/Estilo.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velunor"));
  velunor::SustituirFuentes();
  velunor::TraducirTextosQt();
  velunor::OpcionesVentana opciones;
  opciones.almacen = std::make_shared<velunor::AlmacenTablaModelos>();
  velunor::TForm1 ventana(opciones);
  ventana.show();
  return app.exec();
}
