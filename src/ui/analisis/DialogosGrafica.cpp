/*
 * Provides the save dialogs for images and CSV and turns a widget into the bytes of an image. The
 * two Crear functions build a dialog without showing it; NombreImagen and NombreCsv run it and
 * return the chosen path, empty when the user cancels. ImagenEnBytes works in memory and writes no
 * file, so storing the bytes is left to the caller.
 */
#include "ui/analisis/DialogosGrafica.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QWidget>

namespace velunor {
namespace {

// The documents folder may be unknown or not exist on disk; the home folder then takes its place.
QString CarpetaInicial() {
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documentos.isEmpty() && QDir(documentos).exists())
    return documentos;
  return QDir::homePath();
}

std::unique_ptr<QFileDialog> DialogoGuardar(QWidget* padre, const QString& titulo,
                                            const QStringList& filtros, const QString& sufijo) {
  auto dialogo = std::make_unique<QFileDialog>(padre, titulo, CarpetaInicial());
  dialogo->setNameFilters(filtros);
  dialogo->setDefaultSuffix(sufijo);
  dialogo->setAcceptMode(QFileDialog::AcceptSave);
  dialogo->setFileMode(QFileDialog::AnyFile);
  // Keeps the dialog's own question before an existing file is replaced.
  dialogo->setOption(QFileDialog::DontConfirmOverwrite, false);
  return dialogo;
}

QString Elegido(QFileDialog& dialogo) {
  if (dialogo.exec() != QDialog::Accepted)
    return {};
  const QStringList elegidos = dialogo.selectedFiles();
  return elegidos.isEmpty() ? QString() : elegidos.front();
}

} // namespace

QString FiltroPng() {
  return QCoreApplication::translate("DialogosGrafica", "Imagen PNG (*.png)");
}

QString FiltroSvg() {
  return QCoreApplication::translate("DialogosGrafica", "Imagen SVG (*.svg)");
}

QString FiltroCsv() {
  return QCoreApplication::translate("DialogosGrafica", "Texto separado por punto y coma (*.csv)");
}

std::unique_ptr<QFileDialog> CrearDialogoImagen(QWidget* padre) {
  auto d = DialogoGuardar(padre, QCoreApplication::translate("DialogosGrafica", "Guardar imagen"),
                          {FiltroPng(), FiltroSvg()}, QStringLiteral("png"));
  d->setObjectName(QStringLiteral("DialogoImagen"));
  // The chosen filter decides the suffix a bare name gets.
  QFileDialog* p = d.get();
  // The suffix starts as png to match the first filter. The comparison is with the translated
  // text, so filter and test must both come from FiltroSvg.
  QObject::connect(p, &QFileDialog::filterSelected, p, [p](const QString& filtro) {
    p->setDefaultSuffix(filtro == FiltroSvg() ? QStringLiteral("svg") : QStringLiteral("png"));
  });
  return d;
}

std::unique_ptr<QFileDialog> CrearDialogoCsv(QWidget* padre) {
  auto d = DialogoGuardar(padre, QCoreApplication::translate("DialogosGrafica", "Exportar CSV"),
                          {FiltroCsv()}, QStringLiteral("csv"));
  d->setObjectName(QStringLiteral("DialogoCsv"));
  return d;
}

QString DialogosGrafica::NombreImagen(QWidget* padre) {
  // The temporary owner lives until the full expression ends, so the dialog exists for as long as
  // Elegido runs it.
  return Elegido(*CrearDialogoImagen(padre));
}

QString DialogosGrafica::NombreCsv(QWidget* padre) {
  return Elegido(*CrearDialogoCsv(padre));
}

QByteArray ImagenEnBytes(QWidget& w, const QString& nombre, const QString& titulo) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The name serves only to pick the format: grafica.SVG gives SVG, and any other ending gives
  // PNG, which carries no title.
  if (nombre.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(w.size());
    svg.setViewBox(QRect(QPoint(0, 0), w.size()));
    svg.setTitle(titulo);
    // Declared after svg, the painter is destroyed first and ends the drawing while generator and
    // buffer still exist; the buffer is closed only after both.
    QPainter pintor(&svg);
    w.render(&pintor);
  } else {
    w.grab().save(&buffer, "PNG");
  }
  buffer.close();
  return bytes;
}

} // namespace velunor
