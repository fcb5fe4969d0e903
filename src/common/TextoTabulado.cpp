/*
 * Flattens tables into tab-separated text: a single helper writes every line, header and data rows
 * alike, and the overload for several tables appends the single-table result of each.
 */
#include "common/TextoTabulado.h"

namespace velunor {

namespace {

void Linea(std::string& texto, const std::vector<std::string>& celdas) {
  for (std::size_t k = 0; k < celdas.size(); ++k) {
    if (k > 0)
      texto += '\t';
    for (char c : celdas[k])
      texto += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
  }
  texto += '\n';
}

} // namespace

std::string TextoTabulado(const TablaTexto& tabla) {
  std::string texto;
  Linea(texto, tabla.Cabecera);
  for (const std::vector<std::string>& fila : tabla.Filas)
    Linea(texto, fila);
  return texto;
}

std::string TextoTabulado(std::span<const TablaTexto> tablas) {
  std::string texto;
  for (std::size_t k = 0; k < tablas.size(); ++k) {
    // Added before each table but the first, so no empty line trails.
    if (k > 0)
      texto += '\n';
    texto += TextoTabulado(tablas[k]);
  }
  return texto;
}

} // namespace velunor
