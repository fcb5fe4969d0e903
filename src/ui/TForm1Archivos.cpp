// The main window's model-file commands: save (Guardarcomo1Click), open (Abrir1Click, and the
// file named on the command line), and the SBML export and import. The storage core writes and
// reads the files; the window asks for the names and redraws itself from the model opened.

#include "ui/TForm1.h"

#include "ui/corrida/ControlCorrida.h"
#include "ui/corrida/PantallaCorrida.h"

#include "common/Formatos.h"
#include "storage/ArchivoModelo.h"
#include "storage/ModeloSbml.h"
#include "storage/Modelos.h"
#include "ui/DiagramaRuta.h"
#include "ui/DialogosArchivo.h"
#include "ui/GanchosAlmacen.h"
#include "ui/comun/Dialogos.h"
#include "ui/comun/Estilo.h"
#include "ui/comun/TShape.h"

#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>

#include <exception>
#include <string>
#include <utility>

namespace velunor {
namespace {

// Paths cross between Qt and the core as the file system's own bytes.
std::string Bytes(const QString& ruta) {
  return QFile::encodeName(ruta).toStdString();
}

QString DeBytes(const std::string& ruta) {
  return QFile::decodeName(QByteArray::fromStdString(ruta));
}

QString ConExtension(const QString& ruta, const char* extension) {
  const QFileInfo info(ruta);
  return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') +
                             QString::fromLatin1(extension));
}

// What "Guardar como..." proposes after a model that came from a JSON or SBML document: a model
// file of the same name beside it.
QString ModeloPropuesto(const QString& origen) {
  return ConExtension(origen, "lin");
}

QString MotivoSinArchivos(const QString& errorPreparacion) {
  return errorPreparacion.isEmpty()
             ? QCoreApplication::translate("TForm1", "la tabla de trabajo no está preparada.")
             : errorPreparacion;
}

} // namespace

bool TForm1::Guardarcomo1Click() {
  const std::filesystem::path carpeta = almacen_->CarpetaDeTrabajo();
  if (!sinArchivos_.isEmpty() || carpeta.empty()) {
    dialogos_->MostrarError(
        this, tr("No se pueden guardar modelos: %1").arg(MotivoSinArchivos(sinArchivos_)));
    return false;
  }
  // The concentrations as the run has last written them, never half-written by the worker.
  const Ruta modelo = Corrida().CopiaDelModelo();
  QString nombre = archivos_->NombreGuardar(this, sesion_.NombreModelo);
  if (nombre.isEmpty()) {
    return false;
  }
  // The kind chosen in the dialog, or the extension typed, decides the format.
  FormatoModelo formato = FormatoPorExtension(Bytes(nombre)).value_or(FormatoModelo::Lin);
  if (!FormatoSinPerdidas(modelo, formato, nombre)) {
    return false;
  }
  try {
    EscribirModelo(modelo, Bytes(nombre), formato, carpeta);
  } catch (const std::exception& e) {
    // Name and caption stay as they were; the message says why.
    dialogos_->MostrarError(this, QString::fromUtf8(e.what()));
    return false;
  }
  // Only a file actually written is named in the caption; the history's clean point is here.
  nombreTitulo_ = nombre;
  sesion_.Guardado(nombre);
  return true;
}

void TForm1::ActualizarTitulo() {
  QString titulo = nombreTitulo_.isEmpty() ? QStringLiteral("Velunor")
                                           : DeBytes(TituloVentana(Bytes(nombreTitulo_)));
  if (sesion_.Modificado()) {
    titulo += QLatin1Char('*');
  }
  setWindowTitle(titulo);
}

bool TForm1::FormatoSinPerdidas(const Ruta& modelo, FormatoModelo& formato, QString& nombre) {
  const std::vector<ValorPerdido> perdidos = LoQueNoGuarda(modelo, formato);
  if (perdidos.empty()) {
    return true;
  }
  const QString formatoTexto = QString::fromUtf8(NombreFormato(formato));
  QStringList frases;
  for (const ValorPerdido& p : perdidos) {
    const QString etapa = QString::fromStdString(p.NombreEtapa);
    const QString antes = QString::fromStdString(p.Valor);
    const QString despues = QString::fromStdString(p.Queda);
    if (p.Campo == "nH") {
      frases << tr("El formato %1 no guarda el coeficiente de Hill: la etapa %2 pasaría de nH = %3 "
                   "a nH = %4.")
                    .arg(formatoTexto, etapa, antes, despues);
    } else if (p.Campo == "Etapa") {
      frases << tr("El formato %1 no guarda entero el nombre de la etapa %2: %3 pasaría a ser %4.")
                    .arg(formatoTexto, etapa, antes, despues);
    } else {
      frases << tr("El formato %1 no guarda %2 de la etapa %3: pasaría de %4 a %5.")
                    .arg(formatoTexto, QString::fromStdString(p.Campo), etapa, antes, despues);
    }
  }
  // JSON keeps every value of a model.
  const QString texto =
      frases.join(QLatin1Char(' ')) + QLatin1Char(' ') + tr("¿Guardarlo como JSON?");
  const int respuesta = dialogos_->Elegir(
      this, texto,
      {tr("Guardar como &JSON"), tr("Guardar %1 &igualmente").arg(formatoTexto), tr("Cancelar")});
  if (respuesta == 1) {
    return true;
  }
  if (respuesta != 0) {
    return false;
  }
  const QString json = ConExtension(nombre, "json");
  if (QFileInfo::exists(json) &&
      !dialogos_->Preguntar(
          this, tr("«%1» ya existe. ¿Quieres reemplazarlo?").arg(QFileInfo(json).fileName()))) {
    return false;
  }
  nombre = json;
  formato = FormatoModelo::Json;
  return true;
}

bool TForm1::PuedeAbrir() {
  if (!sinArchivos_.isEmpty() || almacen_->CarpetaDeTrabajo().empty()) {
    dialogos_->MostrarError(
        this, tr("No se pueden abrir modelos: %1").arg(MotivoSinArchivos(sinArchivos_)));
    return false;
  }
  return true;
}

void TForm1::Abrir1Click() {
  if (!PuedeAbrir() || !DescartarCambios()) {
    return;
  }
  const QString nombre = archivos_->NombreAbrir(this);
  if (nombre.isEmpty()) {
    if (!sesion_.HayRuta()) {
      sesion_.NombreModelo.clear();
      nombreTitulo_.clear();
      setWindowTitle(DeBytes(TituloVentana({})));
    }
    return;
  }
  AbrirArchivo(nombre);
}

void TForm1::AbrirAlEmpezar(const QString& archivo) {
  // A name relative to the folder the program was started from stays so: the save dialog then
  // proposes the model's own folder.
  const QString ruta = archivo.isEmpty() ? archivo : QFileInfo(archivo).absoluteFilePath();
  if (activada_) {
    AbrirArchivo(ruta);
  } else {
    abrirAlEmpezar_ = ruta;
  }
}

void TForm1::AbrirArchivo(const QString& archivo) {
  if (!PuedeAbrir()) {
    return;
  }
  const std::filesystem::path ruta = Bytes(archivo);
  try {
    // Told apart by the contents, whatever the file's name says; a model file also fills the
    // working table.
    ModeloLeido leido = LeerModelo(ruta, almacen_->CarpetaDeTrabajo());
    if (leido.formato == FormatoModelo::Lin) {
      const QString nombre = DeBytes(leido.nombre);
      MostrarModeloAbierto(std::move(leido.ruta), nombre, nombre);
    } else {
      MostrarModeloAbierto(std::move(leido.ruta), archivo, ModeloPropuesto(archivo));
    }
  } catch (const std::exception& e) {
    // A refused file is refused before anything changes.
    dialogos_->MostrarError(this, QString::fromUtf8(e.what()));
  }
}

void TForm1::ImportarSbml1Click() {
  if (!DescartarCambios()) {
    return;
  }
  const QString nombre = archivos_->NombreImportarSbml(this);
  if (nombre.isEmpty()) {
    return;
  }
  ModeloLeido leido;
  try {
    // The one reader, with no working table: the refusal names the file and says first what it
    // means; nothing has changed.
    leido = LeerModelo(Bytes(nombre), {});
  } catch (const std::exception& e) {
    dialogos_->MostrarError(this, QString::fromUtf8(e.what()));
    return;
  }
  MostrarModeloAbierto(std::move(leido.ruta), nombre, ModeloPropuesto(nombre));
}

void TForm1::ExportarSbml1Click() {
  const Ruta modelo = Corrida().CopiaDelModelo();
  const QString propuesto =
      sesion_.NombreModelo.isEmpty() ? QString() : ConExtension(sesion_.NombreModelo, "xml");
  const QString nombre = archivos_->NombreExportarSbml(this, propuesto);
  if (nombre.isEmpty()) {
    return;
  }
  try {
    ExportarSbml(modelo, Bytes(nombre), ConcentracionesSbml::Iniciales);
  } catch (const std::exception& e) {
    dialogos_->MostrarError(this, QString::fromUtf8(e.what()));
  }
}

void TForm1::MostrarModeloAbierto(Ruta ruta, const QString& origen, const QString& nombre) {
  // The model in memory goes first (its run abandoned, its drawing taken down): the file has
  // already been read whole, and the question about unsaved changes answered.
  if (sesion_.HayRuta()) {
    Corrida().Terminar(false);
  }
  nombreTitulo_ = origen;
  sesion_.ModeloCargado = true;
  sesion_.ArchivoCargado = true;
  // A new history: the window draws the pathway as the step-count entry would, with the run
  // controls enabled (ModeloCargado), and every view follows.
  sesion_.Abrir(std::move(ruta), nombre);
  Pantalla().PonerEtiquetasConc();
  EnmarcarBarras();
  HabilitarGuardar(true);
  ActualizarTitulo();
}

void TForm1::HabilitarAbrir(bool activo) {
  const bool si = activo && sinArchivos_.isEmpty();
  Abrir1->setEnabled(si);
  ToolButAbrir->setEnabled(si);
  // The SBML commands go with the model-file commands.
  ImportarSbml1->setEnabled(si);
}

void TForm1::HabilitarGuardar(bool activo) {
  const bool si = activo && sinArchivos_.isEmpty();
  Guardarcomo1->setEnabled(si);
  ToolButGuardarComo->setEnabled(si);
  ExportarSbml1->setEnabled(si);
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
