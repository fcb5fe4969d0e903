#include "ui/DialogosArchivo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace velunor {
namespace {

QString Elegido(QFileDialog& dialogo) {
  if (dialogo.exec() != QDialog::Accepted) {
    return {};
  }
  const QStringList elegidos = dialogo.selectedFiles();
  return elegidos.isEmpty() ? QString() : elegidos.front();
}

std::unique_ptr<QFileDialog> DialogoModelos(QWidget* padre, const QString& titulo,
                                            const QString& filtro = FiltroModelos,
                                            const QString& extension = ExtensionModelos) {
  auto dialogo = std::make_unique<QFileDialog>(padre, titulo, CarpetaInicialModelos());
  dialogo->setNameFilter(filtro);
  dialogo->setDefaultSuffix(extension);
  return dialogo;
}

} // namespace

QString CarpetaInicialModelos() {
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documentos.isEmpty() && QDir(documentos).exists()) {
    return documentos;
  }
  return QDir::homePath();
}

std::unique_ptr<QFileDialog> CrearDialogoGuardar(QWidget* padre, const QString& nombre) {
  auto dialogo = DialogoModelos(padre, QStringLiteral("Guardar Modelo"));
  dialogo->setObjectName(QStringLiteral("SaveDialog1"));
  dialogo->setAcceptMode(QFileDialog::AcceptSave);
  dialogo->setFileMode(QFileDialog::AnyFile);
  // Replacing a model file asks first.
  dialogo->setOption(QFileDialog::DontConfirmOverwrite, false);
  if (!nombre.isEmpty()) {
    // A full path also opens the dialog in that file's folder.
    dialogo->selectFile(nombre);
  }
  return dialogo;
}

std::unique_ptr<QFileDialog> CrearDialogoAbrir(QWidget* padre) {
  // No title of ours: the dialog keeps the platform's own.
  auto dialogo = DialogoModelos(padre, QString());
  dialogo->setObjectName(QStringLiteral("OpenDialog1"));
  dialogo->setAcceptMode(QFileDialog::AcceptOpen);
  dialogo->setFileMode(QFileDialog::ExistingFile);
  return dialogo;
}

std::unique_ptr<QFileDialog> CrearDialogoExportarSbml(QWidget* padre, const QString& nombre) {
  auto dialogo = DialogoModelos(padre, QStringLiteral("Exportar SBML"), FiltroSbml, ExtensionSbml);
  dialogo->setObjectName(QStringLiteral("SaveDialogSbml"));
  dialogo->setAcceptMode(QFileDialog::AcceptSave);
  dialogo->setFileMode(QFileDialog::AnyFile);
  dialogo->setOption(QFileDialog::DontConfirmOverwrite, false);
  if (!nombre.isEmpty()) {
    dialogo->selectFile(nombre);
  }
  return dialogo;
}

std::unique_ptr<QFileDialog> CrearDialogoImportarSbml(QWidget* padre) {
  auto dialogo = DialogoModelos(padre, QStringLiteral("Importar SBML"), FiltroSbml, ExtensionSbml);
  dialogo->setObjectName(QStringLiteral("OpenDialogSbml"));
  dialogo->setAcceptMode(QFileDialog::AcceptOpen);
  dialogo->setFileMode(QFileDialog::ExistingFile);
  return dialogo;
}

QString DialogosArchivo::NombreExportarSbml(QWidget* padre, const QString& nombre) {
  return Elegido(*CrearDialogoExportarSbml(padre, nombre));
}

QString DialogosArchivo::NombreImportarSbml(QWidget* padre) {
  return Elegido(*CrearDialogoImportarSbml(padre));
}

QString DialogosArchivo::NombreGuardar(QWidget* padre, const QString& nombre) {
  return Elegido(*CrearDialogoGuardar(padre, nombre));
}

QString DialogosArchivo::NombreAbrir(QWidget* padre) {
  return Elegido(*CrearDialogoAbrir(padre));
}

bool TraducirTextosQt() {
  auto* traduccion = new QTranslator(QCoreApplication::instance());
  if (!traduccion->load(QStringLiteral("qtbase_es"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traduccion;
    return false;
  }
  return QCoreApplication::installTranslator(traduccion);
}

} // namespace velunor
