// The main window's model-file commands: save (Guardarcomo1Click) and open (Abrir1Click),
// carried out by the storage core through the window's parts, and the enabling of the two.

#include "ui/TForm1.h"

#include "ui/corrida/ControlCorrida.h"
#include "ui/corrida/PantallaCorrida.h"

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

// The window as the storage core sees it. The window's members stay the program's state; the
// core works on an EstadoArchivo taken from them, and the window takes it back after the call
// (or, for the step-count entry, which reads ModeloCargado, before it runs).
class VentanaDelForm final : public VentanaArchivos {
public:
  VentanaDelForm(TForm1& form, EstadoArchivo& estado) : form_(form), estado_(estado) {}

  std::string DialogoGuardar(const std::string& nombreModelo) override {
    return Bytes(form_.Archivos().NombreGuardar(&form_, DeBytes(nombreModelo)));
  }
  std::string DialogoAbrir() override { return Bytes(form_.Archivos().NombreAbrir(&form_)); }
  void PonerTitulo(const std::string& titulo) override { form_.setWindowTitle(DeBytes(titulo)); }
  void EntradaEtapas(int n) override {
    Devolver(form_, estado_);
    form_.EntradaEtapas(n);
  }
  void PonerEtiquetaConc(int i, const std::string& texto) override {
    if (QLabel* etiqueta = Etiqueta(form_.Pantalla().EtiqConc, i)) {
      PonerTexto(etiqueta, QString::fromStdString(texto));
    }
  }
  void PonerNegrita(int i, bool negrita) override { form_.MarcarMetabolito(i, negrita); }
  void DibujarArcos() override { form_.Diagrama().DibujarArcos(); }
  void DibujarFlechas() override { form_.Diagrama().DibujarFlechas(); }
  void EnmarcarBarras(int ancho) override { form_.EnmarcarBarras(ancho); }
  void HabilitarGuardar() override { form_.HabilitarGuardar(true); }

  static EstadoArchivo Tomar(const TForm1& form) {
    const SesionModelo& s = form.Sesion();
    return {Bytes(s.NombreModelo), s.ModeloCargado, s.ArchivoCargado};
  }
  static void Devolver(TForm1& form, const EstadoArchivo& estado) {
    SesionModelo& s = form.Sesion();
    s.NombreModelo = DeBytes(estado.NombreModelo);
    s.ModeloCargado = estado.ModeloCargado;
    s.ArchivoCargado = estado.ArchivoCargado;
  }

private:
  static QLabel* Etiqueta(const std::vector<QPointer<QLabel>>& etiquetas, int i) {
    const auto k = static_cast<std::size_t>(i);
    return i >= 0 && k < etiquetas.size() ? etiquetas[k].data() : nullptr;
  }

  TForm1& form_;
  EstadoArchivo& estado_;
};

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
  EstadoArchivo estadoArchivo = VentanaDelForm::Tomar(*this);
  VentanaDelForm ventana(*this, estadoArchivo);
  try {
    GuardarModelo(modelo, estadoArchivo, carpeta, ventana);
  } catch (const std::exception& e) {
    // The core changed nothing of the window's state; the message says why.
    dialogos_->MostrarError(this, QString::fromUtf8(e.what()));
    return;
  }
  VentanaDelForm::Devolver(*this, estadoArchivo);
}

void TForm1::Abrir1Click() {
  const std::filesystem::path carpeta = almacen_->CarpetaDeTrabajo();
  if (!sinArchivos_.isEmpty() || carpeta.empty()) {
    dialogos_->MostrarError(this, QString::fromUtf8("No se pueden abrir modelos: ") +
                                      MotivoSinArchivos(sinArchivos_));
    return;
  }
  EstadoArchivo estadoArchivo = VentanaDelForm::Tomar(*this);
  VentanaDelForm ventana(*this, estadoArchivo);
  try {
    AbrirModelo(sesion_.ruta, estadoArchivo, carpeta, ventana);
  } catch (const std::exception& e) {
    // A refused file is refused before anything changes.
    dialogos_->MostrarError(this, QString::fromUtf8(e.what()));
    return;
  }
  VentanaDelForm::Devolver(*this, estadoArchivo);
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

void TForm1::EnmarcarBarras(int ancho) {
  ShapeMarco1->resize(ancho, ShapeMarco1->height());
  ShapeMarco2->move(ancho, ShapeMarco2->y());
  ShapeMarco1->show();
  ShapeMarco2->show();
  BarrasConc();
  ActivarBarrasConc();
}

} // namespace velunor
