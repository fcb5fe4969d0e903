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

std::unique_ptr<QFileDialog> DialogoModelos(QWidget* padre, const QString& titulo) {
  auto dialogo = std::make_unique<QFileDialog>(padre, titulo, CarpetaInicialModelos());
  dialogo->setNameFilter(FiltroModelos);
  dialogo->setDefaultSuffix(ExtensionModelos);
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
