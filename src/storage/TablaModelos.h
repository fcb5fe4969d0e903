#pragma once
// The working table "TablaModelos.db": its 17 columns, where it lives and its set-up at start.

#include "storage/Tabla.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace velunor {

inline constexpr std::string_view NombreTablaModelos = "TablaModelos.db";

// What step rows hold in the required column Reactivos, which the program never sets on them
// (only the last row gets "X"); no reader uses it.
inline constexpr std::string_view ReactivosPorDefecto = "-";

// The 17 columns in order, with types, widths, required flags and defaults.
const std::vector<Columna>& ColumnasModelo();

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
