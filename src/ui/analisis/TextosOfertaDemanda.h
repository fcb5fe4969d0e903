#pragma once
// The supply-demand window's texts without the window: the factors as typed, the rows of its
// block table, and the tables it copies and exports.

#include "analysis/OfertaDemanda.h"
#include "common/TextoTabulado.h"

#include <optional>
#include <string>
#include <vector>

namespace velunor {

// The factors of the families as typed, "0,5; 2": numbers with a decimal comma separated by ";"
// (blanks and empty entries ignored). Throws std::invalid_argument with a Spanish message
// beginning «Factores» for text that is not such a list of positive numbers, or holds none, or
// more than MaxFamiliasOfertaDemanda.
std::vector<double> LeerFactores(const std::string& texto);

// A row of the block table: ε_s and ε_d (the value in Formula, no Ruta), then C^J of the supply
// and of the demand and C^X of the supply, by the formula and summed from the pathway.
struct FilaBloques {
  std::string Nombre;
  std::optional<double> Formula;
  std::optional<double> Ruta;
  // Both figures there and equal to ToleranciaBloques (for C^X, those of the demand as well).
  bool Coinciden = false;
};
std::vector<FilaBloques> FilasBloques(const ResultadoOfertaDemanda& r);

// What Ctrl+C copies: the crossing, the block table and ρ of every step, 15 significant digits.
std::vector<TablaTexto> TablasOfertaDemanda(const ResultadoOfertaDemanda& r);

// The characteristics as text for a spreadsheet: a header "[X]", "J oferta", "J demanda", the
// reasons of each block's missing points, then two columns per family ("J oferta ×0,5 (enzima de
// A = B)", …); a line per grid value, fields separated by ";", numbers with a decimal comma, a
// value without a steady state left empty.
std::string TextoCsvOfertaDemanda(const ResultadoOfertaDemanda& r);

// "×0,5 (enzima de A = B)"
std::string NombreFamilia(const FamiliaOfertaDemanda& f);

} // namespace velunor
