/*
 * Builds the file dialogs for saving, opening, importing, exporting and reporting, and turns each
 * into the path the user picks. A base dialog gets its title, folder, filter and default suffix
 * first, then is set up either for writing or for reading. The Crear functions return the
 * configured dialog without running it, while the DialogosArchivo methods run it modally and
 * return only the name. An empty name means that nothing was chosen, so callers must test for it
 * before touching a file.
 */
#include "ui/DialogosArchivo.h"

#include "ui/comun/Idiomas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>

namespace velunor {
namespace {

// Blocks in exec until the dialog closes. Cancelling and accepting with no selection both give an
// empty string, and only the first selected file counts.
QString Elegido(QFileDialog& dialogo) {
  if (dialogo.exec() != QDialog::Accepted) {
    return {};
  }
  const QStringList elegidos = dialogo.selectedFiles();
  return elegidos.isEmpty() ? QString() : elegidos.front();
}

// The unique_ptr owns the dialog even when padre is given: destroying it first removes it from its
// Qt parent, so it is not deleted twice.
std::unique_ptr<QFileDialog> DialogoModelos(QWidget* padre, const QString& titulo,
                                            const QString& filtro = FiltroModelos(),
                                            const QString& extension = ExtensionModelos) {
  auto dialogo = std::make_unique<QFileDialog>(padre, titulo, CarpetaInicialModelos());
  dialogo->setNameFilter(filtro);
  dialogo->setDefaultSuffix(extension);
  return dialogo;
}

// A dialog that names a file to write: replacing one asks first; a name given (a full path also
// opens the dialog in that file's folder) is proposed.
std::unique_ptr<QFileDialog> ParaGuardar(std::unique_ptr<QFileDialog> dialogo,
                                         const QString& objeto, const QString& nombre) {
  dialogo->setObjectName(objeto);
  dialogo->setAcceptMode(QFileDialog::AcceptSave);
  dialogo->setFileMode(QFileDialog::AnyFile);
  dialogo->setOption(QFileDialog::DontConfirmOverwrite, false);
  if (!nombre.isEmpty())
    dialogo->selectFile(nombre);
  return dialogo;
}

// A dialog that picks an existing file to read.
std::unique_ptr<QFileDialog> ParaAbrir(std::unique_ptr<QFileDialog> dialogo,
                                       const QString& objeto) {
  dialogo->setObjectName(objeto);
  dialogo->setAcceptMode(QFileDialog::AcceptOpen);
  dialogo->setFileMode(QFileDialog::ExistingFile);
  return dialogo;
}

} // namespace

QString CarpetaInicialModelos() {
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // writableLocation can name a folder that does not exist, hence the check on disk before falling
  // back to the home folder.
  if (!documentos.isEmpty() && QDir(documentos).exists()) {
    return documentos;
  }
  return QDir::homePath();
}

// The filter texts are functions, not constants, so that each call translates into the language
// installed at that moment.
QString FiltroModelos() {
  return QCoreApplication::translate("DialogosArchivo", "Modelos (*.lin *.json *.xml *.sbml)");
}

QString FiltroLin() {
  return QCoreApplication::translate("DialogosArchivo", "Modelo Velunor (*.lin)");
}

QString FiltroInforme() {
  return QCoreApplication::translate("DialogosArchivo", "Informe PDF (*.pdf)");
}

QString FiltroJson() {
  return QCoreApplication::translate("DialogosArchivo", "Modelo JSON (*.json)");
}

std::unique_ptr<QFileDialog> CrearDialogoGuardar(QWidget* padre, const QString& nombre) {
  auto dialogo = ParaGuardar(
      DialogoModelos(padre, QCoreApplication::translate("DialogosArchivo", "Guardar Modelo")),
      QStringLiteral("SaveDialog1"), nombre);
  // The two lists run in parallel: position k of one belongs to position k of the other, so a new
  // kind must be added to both at the same place.
  const QStringList filtros{FiltroLin(), FiltroJson(), FiltroXml};
  const QStringList extensiones{ExtensionModelos, QStringLiteral("json"), ExtensionSbml};
  dialogo->setNameFilters(filtros);
  // The kind of the name proposed is the one offered first; choosing another kind gives a name
  // typed without an extension that kind's.
  const QString propia = QFileInfo(nombre).suffix().toLower();
  // indexOf gives -1 for an extension not listed, and max turns that into 0, the .lin kind. For
  // example, "ruta.JSON" is lowered to "json" and gives 1, while "ruta.sbml" is looked up as
  // ExtensionSbml and gives 2.
  const qsizetype k = std::max<qsizetype>(
      0, extensiones.indexOf(propia == QLatin1String("sbml") ? ExtensionSbml : propia));
  dialogo->selectNameFilter(filtros[k]);
  dialogo->setDefaultSuffix(extensiones[k]);
  QFileDialog* d = dialogo.get();
  // The lists are captured by value because they are locals that end with this function, while the
  // dialog lives on. With d as context, the connection ends with the dialog.
  QObject::connect(d, &QFileDialog::filterSelected, d, [d, filtros, extensiones](const QString& f) {
    const qsizetype i = filtros.indexOf(f);
    if (i >= 0) {
      d->setDefaultSuffix(extensiones[i]);
    }
  });
  return dialogo;
}

std::unique_ptr<QFileDialog> CrearDialogoAbrir(QWidget* padre) {
  // No title of ours: the dialog keeps the platform's own.
  auto dialogo = ParaAbrir(DialogoModelos(padre, QString()), QStringLiteral("OpenDialog1"));
  // Replaces the single filter set by DialogoModelos; the combined one comes first, so files of
  // every supported kind are listed at the start.
  dialogo->setNameFilters({FiltroModelos(), FiltroLin(), FiltroJson(), FiltroSbml});
  return dialogo;
}

std::unique_ptr<QFileDialog> CrearDialogoExportarSbml(QWidget* padre, const QString& nombre) {
  return ParaGuardar(DialogoModelos(padre,
                                    QCoreApplication::translate("DialogosArchivo", "Exportar SBML"),
                                    FiltroSbml, ExtensionSbml),
                     QStringLiteral("SaveDialogSbml"), nombre);
}

std::unique_ptr<QFileDialog> CrearDialogoImportarSbml(QWidget* padre) {
  return ParaAbrir(DialogoModelos(padre,
                                  QCoreApplication::translate("DialogosArchivo", "Importar SBML"),
                                  FiltroSbml, ExtensionSbml),
                   QStringLiteral("OpenDialogSbml"));
}

std::unique_ptr<QFileDialog> CrearDialogoInforme(QWidget* padre, const QString& nombre) {
  return ParaGuardar(
      DialogoModelos(padre, QCoreApplication::translate("DialogosArchivo", "Exportar informe"),
                     FiltroInforme(), ExtensionInforme),
      QStringLiteral("SaveDialogInforme"), nombre);
}

QString DialogosArchivo::NombreInforme(QWidget* padre, const QString& nombre) {
  // The temporary dialog lives until the end of this full expression, so it is destroyed only
  // after Elegido has returned the name.
  return Elegido(*CrearDialogoInforme(padre, nombre));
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
  return InstalarIdioma(Idioma::Espanol);
}

} // namespace velunor
