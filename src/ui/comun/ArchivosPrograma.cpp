/*
 * Tests the installed path on disk and otherwise returns the one beside the executable unchecked.
 */
#include "ui/comun/ArchivosPrograma.h"

#include <QDir>
#include <QFileInfo>

namespace velunor {

QString BuscarArchivoPrograma(const QString& carpetaEjecutable, const QString& nombre) {
  const QDir carpeta(carpetaEjecutable);
  // cleanPath folds the "..": from /usr/bin, x.png becomes /usr/share/velunor/x.png.
  const QString instalado =
      QDir::cleanPath(carpeta.filePath(CarpetaDatosInstalados + QLatin1Char('/') + nombre));
  if (QFileInfo(instalado).isFile()) {
    return instalado;
  }
  return carpeta.filePath(nombre);
}

} // namespace velunor
