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

inline const QString FiltroPng = QStringLiteral("Imagen PNG (*.png)");
inline const QString FiltroSvg = QStringLiteral("Imagen SVG (*.svg)");
inline const QString FiltroCsv = QStringLiteral("Texto separado por punto y coma (*.csv)");

// The dialogs as the commands show them.
std::unique_ptr<QFileDialog> CrearDialogoImagen(QWidget* padre);
std::unique_ptr<QFileDialog> CrearDialogoCsv(QWidget* padre);

// What "Guardar imagen…" writes of `w`: SVG when `nombre` ends in .svg (titled `titulo`), else PNG.
QByteArray ImagenEnBytes(QWidget& w, const QString& nombre, const QString& titulo);

} // namespace velunor
