#pragma once
// The mass-action ratio and the disequilibrium ratio of a step, from the concentrations the
// model holds now.

#include "model/Modelo.h"

#include <optional>

namespace velunor {

struct RazonesPaso {
  std::optional<double> Q;   // [product] / [substrate]
  std::optional<double> Rho; // Q / Keq
};

// Step i (from 0) of the model as it stands: Q = [i+1]/[i] and ρ = Q/Keq, each quotient taken
// in extended precision and empty when it faults (a substrate or a Keq of 0; a non-finite
// result). Every law gets both; which of them mean something is the caller's choice (the
// fluxes window shows them for every step). The caller's index must be a step of the model.
RazonesPaso RazonesEtapa(const Ruta& ruta, int i);

} // namespace velunor
