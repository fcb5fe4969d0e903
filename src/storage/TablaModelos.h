#pragma once
// The working table "TablaModelos.db": its 17 columns, where it lives and its set-up at start.

#include "model/Parametros.h"
#include "storage/Tabla.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace velunor {

inline constexpr std::string_view NombreTablaModelos = "TablaModelos.db";

// What step rows hold in the required column Reactivos, which the program never sets on them
// (only the last row gets "X"); no reader uses it.
inline constexpr std::string_view ReactivosPorDefecto = "-";

// Characters of a step's label ("A=B") that a model file keeps.
inline constexpr int AnchoEtapa = 3;

// The 17 columns in order, with types, widths, required flags and defaults: the label, the
// reactant and concentration columns, the law, the step parameters a model file keeps (in the
// order of ParametrosEtapa), and the effector.
const std::vector<Columna>& ColumnasModelo();

// The step parameters that have a column: all but nH, which a model file does not keep (a step
// read from one gets the parameter's default).
const std::vector<ParametroEtapa>& ParametrosConColumna();

// $XDG_DATA_HOME/velunor when XDG_DATA_HOME is set and absolute, else $HOME/.local/share/velunor
// (the program's own folder is not writable once installed). ErrorAlmacen when neither is set.
std::filesystem::path CarpetaDatos();

std::filesystem::path RutaTablaModelos(const std::filesystem::path& carpeta);

// The set-up step at start-up: creates the folder if needed, checks that it is writable,
// creates the working table when it is missing or unreadable, then opens and closes it once.
// ErrorAlmacen with the reason when any of it fails; the program then starts without the model
// file commands.
void PrepararTablaModelos(const std::filesystem::path& carpeta);

} // namespace velunor
