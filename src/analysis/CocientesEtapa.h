#pragma once
// The mass-action ratio Q of a step (its product's concentration over its substrate's) and the
// disequilibrium ratio Ro = Q / Keq, as the fluxes window and the report show them.

#include "model/Modelo.h"

#include <optional>

namespace velunor {

struct CocientesEtapa {
  std::optional<double> Q;  // empty when it cannot be formed (a substrate at 0)
  std::optional<double> Ro; // empty when Q is, or Keq is 0
};

// From the concentrations held now (ConcReact), in extended precision: a step whose quotient
// faults (division by zero, an invalid operation, an overflow) has no ratio. etapa from 0, below
// ruta.NumEtapas and the records the model has.
CocientesEtapa CalcularQRo(const Ruta& ruta, int etapa);

} // namespace velunor
