#pragma once
// The supply-demand texts without a window: the factors as typed, the rows of the block table as
// the window and the practical's report show them, and the tables the window copies and exports.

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

// The cells of a row of FilasBloques as they are shown: each figure with 6 significant digits, "—"
// where the formula or the pathway gives none (nothing in the pathway's column of ε_s and ε_d),
// the difference with 2 digits when both are there, and "✓" where they agree.
struct CeldasBloques {
  std::string Nombre, Formula, Ruta, Diferencia, Marca;
};
std::vector<CeldasBloques> CeldasDeBloques(const ResultadoOfertaDemanda& r);

// The cells of the ρ table as they are shown, one row per step: the step ("A = B"), its block
// ("oferta" or "demanda"), and ρ with 4 significant digits, "irreversible" for a law that has
// none, "—" where it cannot be formed (a substrate or a Keq of 0).
std::vector<std::vector<std::string>> CeldasDeDesequilibrio(const ResultadoOfertaDemanda& r);

// What Ctrl+C copies: the crossing, the block table and ρ of every step, 15 significant digits.
std::vector<TablaTexto> TablasOfertaDemanda(const ResultadoOfertaDemanda& r);

// The characteristics as text for a spreadsheet: a header "[X]", "J oferta", "J demanda", the
// reasons of each block's missing points, then two columns per family ("J oferta ×0,5 (enzima de
// A = B)", …); a line per grid value, fields separated by ";", numbers with a decimal comma, a
// value without a steady state left empty.
std::string TextoCsvOfertaDemanda(const ResultadoOfertaDemanda& r);

// Whether a family's curve of one block (oferta: the supply's) differs from the main one: a found
// point where the other has none or a flux apart by more than 1e-9 relative. One that does not
// is left out of a plot: it would lie under the main curve.
bool CurvaDistinta(const std::vector<PuntoOfertaDemanda>& familia,
                   const std::vector<PuntoOfertaDemanda>& principal, bool oferta);

// A run of neighbouring grid points where a block has no steady state for one reason: points
// Desde .. Hasta (indices into the grid). A run the two blocks share with one reason is one.
struct TramoSinEstacionario {
  bool Oferta = false;
  bool Demanda = false;
  int Desde = 0;
  int Hasta = 0;
  std::string Motivo;
};
// Every such run, the supply's first, in grid order.
std::vector<TramoSinEstacionario> TramosSinEstacionario(const std::vector<PuntoOfertaDemanda>& p);

// "×0,5 (enzima de A = B)"
std::string NombreFamilia(const FamiliaOfertaDemanda& f);

} // namespace velunor
