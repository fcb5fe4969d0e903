#pragma once
// Tables as text a spreadsheet takes when it is pasted: a header row, then one line per row,
// the cells separated by tabs. The windows that copy their numbers build their cells with the
// program's number formats (decimal comma, no thousands point) and join them here.

#include <span>
#include <string>
#include <vector>

namespace velunor {

struct TablaTexto {
  std::vector<std::string> Cabecera;
  std::vector<std::vector<std::string>> Filas;
};

// The header and then every row, each line ended by "\n". A tab or a line break inside a cell
// would split it: it becomes a space. Rows are written as long as they are.
std::string TextoTabulado(const TablaTexto& tabla);

// Several tables one after the other, an empty line between two.
std::string TextoTabulado(std::span<const TablaTexto> tablas);

} // namespace velunor
