#pragma once
// What velunor-batch writes about a steady-state solution: its JSON object and the lines of
// the Spanish report.

#include "analysis/Estacionario.h"

#include <nlohmann/json.hpp>

#include <iosfwd>

namespace velunor {

// {"found", "concentrations", "rates", "method", "iterations", "eigenvalues", "stability",
//  "kind", "reason"}, in that order; absent values are null.
nlohmann::ordered_json SolucionJson(const SolucionEstacionaria& s);

void InformeEstacionarioTexto(std::ostream& out, const SolucionEstacionaria& s);

} // namespace velunor
