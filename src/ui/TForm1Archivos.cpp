// The main window's model-file commands: save (Guardarcomo1Click) and open (Abrir1Click). The
// storage core writes and reads the files; the window asks for the names and redraws itself
// from the model opened.

#include "ui/TForm1.h"

#include "ui/corrida/ControlCorrida.h"
#include "ui/corrida/PantallaCorrida.h"

#include "common/Formatos.h"
#include "storage/ArchivoModelo.h"
#include "ui/DiagramaRuta.h"
#include "ui/DialogosArchivo.h"
#include "ui/GanchosAlmacen.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/TShape.h"

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>

#include <exception>
#include <string>

namespace velunor {
namespace {

// Paths cross between Qt and the core as the file system's own bytes.
std::string Bytes(const QString& ruta) {
  return QFile::encodeName(ruta).toStdString();
}

QString DeBytes(const std::string& ruta) {
  return QFile::decodeName(QByteArray::fromStdString(ruta));
}

QLabel* Etiqueta(const std::vector<QPointer<QLabel>>& etiquetas, std::size_t i) {
  return i < etiquetas.size() ? etiquetas[i].data() : nullptr;
}

QString MotivoSinArchivos(const QString& errorPreparacion) {
  return errorPreparacion.isEmpty() ? QString::fromUtf8("la tabla de trabajo no está preparada.")
                                    : errorPreparacion;
}

} // namespace

void TForm1::Guardarcomo1Click() {
  const std::filesystem::path carpeta = almacen_->CarpetaDeTrabajo();
  if (!sinArchivos_.isEmpty() || carpeta.empty()) {
    dialogos_->MostrarError(this, QString::fromUtf8("No se pueden guardar modelos: ") +
                                      MotivoSinArchivos(sinArchivos_));
    return;
  }
  // The concentrations as the run has last written them, never half-written by the worker.
  const Ruta modelo = Corrida().CopiaDelModelo();
  const QString nombre = archivos_->NombreGuardar(this, sesion_.NombreModelo);
  if (nombre.isEmpty()) {
    return;
  }
  try {
    GuardarModeloEn(modelo, carpeta, Bytes(nombre));
  } catch (const std::exception& e) {
    // Name and caption stay as they were; the message says why.
    dialogos_->MostrarError(this, QString::fromUtf8(e.what()));
    return;
  }
  // Only a file actually written is named in the caption.
  sesion_.NombreModelo = nombre;
  setWindowTitle(DeBytes(TituloVentana(Bytes(nombre))));
}

void TForm1::Abrir1Click() {
  const std::filesystem::path carpeta = almacen_->CarpetaDeTrabajo();
  if (!sinArchivos_.isEmpty() || carpeta.empty()) {
    dialogos_->MostrarError(this, QString::fromUtf8("No se pueden abrir modelos: ") +
                                      MotivoSinArchivos(sinArchivos_));
    return;
  }
  const QString nombre = archivos_->NombreAbrir(this);
  if (nombre.isEmpty()) {
    sesion_.NombreModelo.clear();
    setWindowTitle(DeBytes(TituloVentana({})));
    return;
  }
  ModeloAbierto abierto;
  try {
    abierto = AbrirModelo(Bytes(nombre), carpeta);
  } catch (const std::exception& e) {
    // A refused file is refused before anything changes.
    dialogos_->MostrarError(this, QString::fromUtf8(e.what()));
    return;
  }
  sesion_.NombreModelo = DeBytes(abierto.nombre);
  setWindowTitle(DeBytes(TituloVentana(abierto.nombre)));
  sesion_.ModeloCargado = true;
  sesion_.ArchivoCargado = true;

  // The step-count entry as if the user had typed N: the window sized and the pathway laid out
  // for it, the run controls enabled (sesion_.ModeloCargado). The file's records then replace the
  // ones it left.
  const int n = abierto.ruta.NumEtapas;
  EntradaEtapas(n);
  sesion_.ruta = std::move(abierto.ruta);

  for (std::size_t i = 0; i < sesion_.ruta.Cinetica.size(); ++i) {
    const TipoCine& r = sesion_.ruta.Cinetica[i];
    if (QLabel* conc = Etiqueta(Pantalla().EtiqConc, i)) {
      PonerTexto(conc, QString::number(RedondearPar(r.ConcReact)));
    }
    MarcarMetabolito(static_cast<int>(i), r.ConcCte);
  }
  Diagrama().DibujarArcos();
  Diagrama().DibujarFlechas();
  EnmarcarBarras();
  HabilitarGuardar(true);
}

void TForm1::HabilitarAbrir(bool activo) {
  const bool si = activo && sinArchivos_.isEmpty();
  Abrir1->setEnabled(si);
  ToolButAbrir->setEnabled(si);
}

void TForm1::HabilitarGuardar(bool activo) {
  const bool si = activo && sinArchivos_.isEmpty();
  Guardarcomo1->setEnabled(si);
  ToolButGuardarComo->setEnabled(si);
}

void TForm1::EnmarcarBarras() {
  // The dashed frame of the concentration bars ends past the last metabolite's bar.
  const int ancho = DiagramaRuta::Paso * sesion_.ruta.NumEtapas + 200;
  ShapeMarco1->resize(ancho, ShapeMarco1->height());
  ShapeMarco2->move(ancho, ShapeMarco2->y());
  ShapeMarco1->show();
  ShapeMarco2->show();
  BarrasConc();
  ActivarBarrasConc();
}

} // namespace velunor
