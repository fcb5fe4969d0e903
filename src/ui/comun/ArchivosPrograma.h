#pragma once
// Where the program finds the files it comes with (the start picture). Installed, they lie in
// <prefix>/share/velunor beside <prefix>/bin, where the executable is; in the build tree they
// lie beside the executable.

#include <QString>

namespace velunor {

// The folder, relative to the executable's, where an installation puts the program's files.
inline const QString CarpetaDatosInstalados = QStringLiteral("../share/velunor");

// The path of the program's file `nombre` for an executable in `carpetaEjecutable`: the
// installed one when it exists, else the one beside the executable (also when neither exists,
// so that a message names the place where the file was looked for last).
QString BuscarArchivoPrograma(const QString& carpetaEjecutable, const QString& nombre);

} // namespace velunor
