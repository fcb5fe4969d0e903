#pragma once
// A quick proof that a pathway has no steady state, from bounds on the rates alone: no time
// course, no Newton.
//
// Between two fixed metabolites (or a free end, whose net rate must be zero) every step carries
// the same flux at a steady state. Each step's rate lies in a range that holds at every
// concentration: a step that reads only fixed metabolites has one value; a saturable law never
// exceeds its maximum (Vmd; Vmd/(1 + I/Ki) for non-competitive inhibition by a fixed I;
// Vmd/(1 + 2·Km/√Ki) at the peak of substrate inhibition); and a reversible step fed by a fixed
// metabolite and drained by a saturable irreversible step that reads nothing else free carries
// at least the flux of that pair alone, found by bisection (the reversible rate falls as its
// product rises, the irreversible one rises with it). When the largest lower bound of a stretch
// exceeds its smallest upper bound by far more than the solver's tolerance, no concentrations
// satisfy the solver's convergence test, so ResolverEstacionario reports no steady state from any
// start. The margin is 1e-9·(1 + the largest rate any step can reach): the solver accepts a point
// when every |d[X]/dt| ≤ 1e-12·(1 + its largest net rate), and along a stretch of at most nine
// metabolites the balances add up to the difference of its end rates.
//
// Anything the proof cannot bound (a mass-action step with a free substrate, a parameter that is
// not positive, a closed pathway) gives no proof; so does a model the solver would refuse.

#include "analysis/Estacionario.h"

#include <optional>

namespace velunor {

struct PruebaSinEstacionario {
  MotivoEstacionario Motivo = MotivoEstacionario::NoConverge;
  int Metabolito = -1; // the metabolite the reason names, as in SolucionEstacionaria
};

// The model with op's enzyme factor and, when given, op's starting concentrations (only the
// fixed ones matter; all are checked as the solver checks them). Empty when nothing is proven.
std::optional<PruebaSinEstacionario> DemostrarSinEstacionario(const Ruta& ruta,
                                                              const OpcionesEstacionario& op);

} // namespace velunor
