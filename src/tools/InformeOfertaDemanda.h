#pragma once
// What velunor-batch reads and writes for the supply and demand of an intermediate
// (--supply-demand): the options, their checks against the model, the JSON object and the lines
// of the Spanish report.

#include "analysis/OfertaDemanda.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <optional>
#include <string>

namespace velunor {

// The options as given, checked only once the model is known. The grid's --from, --to,
// --points and --linear are shared with the scans.
struct OpcionesOfertaDemanda {
  std::optional<std::string> metabolito; // --supply-demand, a letter
  std::optional<std::string> etapa;      // --vary, from 1
  std::optional<std::string> factores;   // --factors F1,F2,...
};

// Takes option a (and its value, through valor) when it is one of these; false for any other.
template <class Valor>
bool LeerOpcionOfertaDemanda(const std::string& a, Valor&& valor, OpcionesOfertaDemanda& o) {
  if (a == "--supply-demand")
    o.metabolito = valor();
  else if (a == "--vary")
    o.etapa = valor();
  else if (a == "--factors")
    o.factores = valor();
  else
    return false;
  return true;
}

// The checks that need no model: which options go together. Throws std::invalid_argument with a
// Spanish message that names the option.
void ComprobarOpcionesOfertaDemanda(const OpcionesOfertaDemanda& o, bool estacionario, bool barrido,
                                    bool titular);

// The request for this model, from these options and the shared grid options (each empty when
// not given). Throws std::invalid_argument, naming the option, for any that does not fit.
PeticionOfertaDemanda LeerPeticionOfertaDemanda(const Ruta& ruta, const OpcionesOfertaDemanda& o,
                                                const std::optional<std::string>& desde,
                                                const std::optional<std::string>& hasta,
                                                const std::optional<std::string>& puntos,
                                                bool lineal);

// {"metabolite", "points": [{"x", "supply_flux", "supply_found", "demand_flux",
//  "demand_found"}], "steady_state": {"x", "flux"} or null, "elasticities": {"supply",
//  "demand"}, "control": {"flux_supply", "flux_demand", "concentration_supply",
//  "concentration_demand"}, "from_pathway": {the same four}, "families": [{"step" (from 1),
//  "factor", "points": [...]}]}; null for any number that is not there.
nlohmann::ordered_json OfertaDemandaJson(const ResultadoOfertaDemanda& r);

void InformeOfertaDemandaTexto(std::ostream& out, const ResultadoOfertaDemanda& r);

} // namespace velunor
