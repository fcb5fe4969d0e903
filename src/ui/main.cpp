#include "ui/AlmacenTablaModelos.h"
#include "ui/DialogosArchivo.h"
#include "ui/TForm1.h"
#include "ui/comun/Estilo.h"

#include <QApplication>
#include <QStringList>

#include <clocale>
#include <memory>

// velunor [MODEL]: the model file (a model file, JSON or SBML) is opened at the start.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt sets the C library's locale from the environment; numbers written and read by the C and
  // C++ libraries (libSBML among them) keep the point whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("Velunor"));
  velunor::SustituirFuentes();
  velunor::TraducirTextosQt();
  velunor::OpcionesVentana opciones;
  opciones.almacen = std::make_shared<velunor::AlmacenTablaModelos>();
  velunor::TForm1 ventana(opciones);
  const QStringList argumentos = QApplication::arguments();
  if (argumentos.size() > 1) {
    ventana.AbrirAlEmpezar(argumentos.at(1));
  }
  ventana.show();
  return app.exec();
}
