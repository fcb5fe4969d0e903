#pragma once
// The file dialogs of the plot window. The window asks for file names through this class, so
// tests can answer with a name instead of a blocking dialog.

#include <QByteArray>
#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

namespace velunor {

class DialogosGrafica {
public:
  virtual ~DialogosGrafica() = default;
  // "Guardar imagen…": a PNG or SVG file name; empty when cancelled.
  virtual QString NombreImagen(QWidget* padre);
  // "Exportar CSV…": a CSV file name; empty when cancelled.
  virtual QString NombreCsv(QWidget* padre);
};

// The file dialogs' filters, in the interface's language.
QString FiltroPng();
QString FiltroSvg();
QString FiltroCsv();

// The dialogs as the commands show them.
std::unique_ptr<QFileDialog> CrearDialogoImagen(QWidget* padre);
std::unique_ptr<QFileDialog> CrearDialogoCsv(QWidget* padre);

// What "Guardar imagen…" writes of `w`: SVG when `nombre` ends in .svg (titled `titulo`), else PNG.
QByteArray ImagenEnBytes(QWidget& w, const QString& nombre, const QString& titulo);

} // namespace velunor
