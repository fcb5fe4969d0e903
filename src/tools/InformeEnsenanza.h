#pragma once
// What velunor-batch writes about the control theorems, a perturbation of one enzyme and a
// titration (CalcularTitulacion, as the titration window computes it): their JSON objects and
// the lines of the Spanish report.

#include "analysis/CalculoTitulacion.h"
#include "analysis/Ensenanza.h"

#include <nlohmann/json.hpp>

#include <iosfwd>

namespace velunor {

// {"flux_summation", "concentration_summation", "flux_connectivity",
//  "concentration_connectivity"}: residuals (sum minus expected), null where not defined.
nlohmann::ordered_json TeoremasJson(const TeoremasControl& t);
void InformeTeoremasTexto(std::ostream& out, const TeoremasControl& t);

// {"step" (from 1), "factor", "flux_before", "flux_after", "predicted_flux_change",
//  "actual_flux_change", "concentrations_after"}; changes as fractions, null where missing.
nlohmann::ordered_json PerturbacionJson(const ResultadoPerturbacion& p);
void InformePerturbacionTexto(std::ostream& out, const ResultadoPerturbacion& p);

// {"step" (from 1), "points": [{"factor", "found", "flux", "concentrations", "reason"}],
//  "flux_control_at_reference"}: reason says why a point has no steady state (null when found).
nlohmann::ordered_json TitulacionJson(const ResultadoTitulacion& t, int numEtapas);
void InformeTitulacionTexto(std::ostream& out, const ResultadoTitulacion& t);

} // namespace velunor
