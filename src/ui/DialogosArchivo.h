#pragma once
// The save and open dialogs of the model files. The window asks for a file name through this
// class, so tests can answer with a name instead of a blocking dialog.

#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

namespace velunor {

class DialogosArchivo {
public:
  virtual ~DialogosArchivo() = default;
  // The save dialog with nombre as its file name; the chosen path, empty when cancelled. A name
  // typed without an extension gets the one of the kind chosen, which then decides the format.
  virtual QString NombreGuardar(QWidget* padre, const QString& nombre);
  // The open dialog with no file name; the chosen existing file, empty when cancelled.
  virtual QString NombreAbrir(QWidget* padre);
  // The same for SBML documents: the export's destination (nombre proposed), the import's file.
  virtual QString NombreExportarSbml(QWidget* padre, const QString& nombre);
  virtual QString NombreImportarSbml(QWidget* padre);
  // The report's destination, nombre proposed; ".pdf" added to a name typed without it.
  virtual QString NombreInforme(QWidget* padre, const QString& nombre);
};

// Every model the program opens, then each kind alone; a model is saved in one of three.
// In the interface's language.
QString FiltroModelos();
QString FiltroLin();
QString FiltroJson();
inline const QString FiltroXml = QStringLiteral("SBML (*.xml)");
inline const QString ExtensionModelos = QStringLiteral("lin");
inline const QString FiltroSbml = QStringLiteral("SBML (*.xml *.sbml)");
inline const QString ExtensionSbml = QStringLiteral("xml");
QString FiltroInforme();
inline const QString ExtensionInforme = QStringLiteral("pdf");

// The user's documents folder, or the home folder where there is none.
QString CarpetaInicialModelos();

// The dialogs as the commands show them.
std::unique_ptr<QFileDialog> CrearDialogoGuardar(QWidget* padre, const QString& nombre);
std::unique_ptr<QFileDialog> CrearDialogoAbrir(QWidget* padre);
std::unique_ptr<QFileDialog> CrearDialogoExportarSbml(QWidget* padre, const QString& nombre);
std::unique_ptr<QFileDialog> CrearDialogoImportarSbml(QWidget* padre);
std::unique_ptr<QFileDialog> CrearDialogoInforme(QWidget* padre, const QString& nombre);

// Qt's own texts (the file dialogs' buttons and labels, the question before replacing a file)
// in Spanish, when Qt's translations are installed. False when they are not.
bool TraducirTextosQt();

} // namespace velunor
