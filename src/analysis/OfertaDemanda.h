#pragma once
// Supply and demand around one intermediate of the pathway.
//
// Cut the pathway at intermediate X_k (1 ≤ k ≤ N-1): the supply block is steps 1 … k (from 0:
// 0 … k-1), the demand block steps k+1 … N (from 0: k … N-1). For every value x of a grid, X_k
// is clamped (held fixed) at x in the whole pathway, every other metabolite keeping its own
// fixed flag, and the steady state of that clamped pathway is solved as a scan solves it
// (ModeloBarrido and RecorrerFila: the proof DemostrarSinEstacionario first, then
// ResolverEstacionario, each point started from its neighbour's solution, walking out from the
// point nearest the steady state). The supply flux J_s(x) is then the net rate of step k-1
// (from 0), the one that makes X_k, and the demand flux J_d(x) the net rate of step k, the one
// that uses it. Clamping in the whole pathway keeps an effector across the cut (a later
// metabolite inhibiting the first step, say) acting on the other block.
//
// When the clamped pathway has no steady state and no effector crosses the cut (no supply step
// reads a free metabolite after X_k, no demand step one before it), the two blocks do not meet but
// at X_k: each is then solved again on its own (the other block's metabolites held), so that
// the block that has a steady state keeps its curve and the other one says why it has none.
// With an effector across the cut both sides of such a point share the one reason.
//
// At the steady state of the whole pathway (the crossing of the two curves) the block
// elasticities ε_s = d ln J_s / d ln x and ε_d = d ln J_d / d ln x are the response of each
// block's rate to X_k in the clamped pathway, from the step elasticities at that steady state
// (ControlMetabolico::CalcularElasticidades, relative step 1e-9) through the linearised
// balances of the clamped pathway's free metabolites (the blocks' own control analysis, solved
// with the program's small LU): no difference of two solves; magnitudes below 1e-16 become 0, as
// the step elasticities' do. The block control coefficients follow by
//   C^J_s = ε_d / (ε_d − ε_s),  C^J_d = −ε_s / (ε_d − ε_s),  C^X_s = −C^X_d = 1 / (ε_d − ε_s),
// and beside them the same four figures summed from the whole pathway's control coefficients
// (ControlEnEstacionario): C^J_s = Σ_{i<k} C^J_i, C^J_d = Σ_{i≥k} C^J_i, C^X_s = Σ_{i<k} C^{X_k}_i,
// C^X_d = Σ_{i≥k} C^{X_k}_i (steps from 0). Those coefficients treat every intermediate as free,
// as the coefficient window does; with another intermediate fixed in the model the two sets
// describe different systems and need not agree.
//
// Nothing here changes the model; every computation works on copies.

#include "analysis/Barrido.h"
#include "analysis/Estacionario.h"
#include "analysis/Razones.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace velunor {

inline constexpr int PuntosOfertaDemanda = 100;        // default grid size
inline constexpr double AmplitudOfertaDemanda = 100.0; // default grid: centre/100 .. 100·centre
inline constexpr int MaxFamiliasOfertaDemanda = 10;    // factors of one request at most
inline constexpr double ToleranciaBloques = 1e-6;      // formula against pathway: agree

// Agreement of a block coefficient by the formula with the one summed from the pathway.
inline bool CoincidenBloques(double formula, double ruta) {
  return std::isfinite(formula) && std::isfinite(ruta) &&
         std::fabs(formula - ruta) <= ToleranciaBloques;
}

struct PeticionOfertaDemanda {
  // k, the intermediate, as a metabolite index (B is 1); 1 .. N-1 and not fixed in the model.
  int Metabolito = 1;

  // The grid of [X_k]. An end left empty is the default one: centre/100 and 100·centre, where
  // the centre is [X_k] at the steady state of the whole pathway when there is one and it is
  // positive, else the model's current [X_k] when positive, else 1.
  std::optional<double> Desde;
  std::optional<double> Hasta;
  int Puntos = PuntosOfertaDemanda; // 2 .. MaxPuntosBarrido
  EscalaBarrido Escala = EscalaBarrido::Logaritmica;

  // Rate characteristics: the same two curves with the enzyme amount of this step (from 0)
  // multiplied by each factor (as AplicarFactorEnzima scales it), one family per factor in
  // this order. -1: no families.
  int EtapaFamilias = -1;
  std::vector<double> Factores = {0.5, 2.0}; // finite, positive, 1 .. MaxFamiliasOfertaDemanda
};

// One value of the grid.
struct PuntoOfertaDemanda {
  double X = 0.0; // the clamped [X_k]
  // Net rate of the step that makes X_k at the clamped steady state, when found; else why not
  // (a Spanish sentence, as TextoMotivo of a scan point gives it).
  bool OfertaEncontrada = false;
  double FlujoOferta = 0.0;
  std::string MotivoOferta;
  // Net rate of the step that uses X_k, likewise.
  bool DemandaEncontrada = false;
  double FlujoDemanda = 0.0;
  std::string MotivoDemanda;
};

// The steady state of the whole pathway (X_k free), the crossing of the curves.
struct CruceOfertaDemanda {
  bool Encontrado = false;
  double X = 0.0;     // [X_k] there
  double Flujo = 0.0; // net rate of the step that makes X_k (= that of the step that uses it)
  std::string Motivo; // why there is none (empty when found)
  SolucionEstacionaria Solucion; // the solver's answer (all concentrations and rates)
};

// The four block coefficients: scaled flux and concentration control coefficients of the
// supply and demand blocks over the pathway flux and [X_k].
struct CoeficientesBloque {
  double FlujoOferta = 0.0;  // C^J_supply
  double FlujoDemanda = 0.0; // C^J_demand
  double ConcOferta = 0.0;   // C^X_supply
  double ConcDemanda = 0.0;  // C^X_demand
};

// A family of curves: one step's enzyme at one factor.
struct FamiliaOfertaDemanda {
  int Etapa = 0; // from 0
  double Factor = 1.0;
  std::vector<PuntoOfertaDemanda> Puntos; // on the same grid as the main curves
  CruceOfertaDemanda Cruce;               // where the crossing goes with that factor
};

// ρ = Q/Keq of one step at the steady state, Q = [product]/[substrate], as the fluxes window
// computes them (RazonesEtapa, analysis/Razones.h).
struct DesequilibrioEtapa {
  bool Reversible = false;   // the step's law is one of the four reversible ones
  std::optional<double> Q;   // empty for an irreversible law or when it cannot be computed
  std::optional<double> Rho; // (a substrate or Keq of 0)
};

struct ResultadoOfertaDemanda {
  PeticionOfertaDemanda Peticion;         // as asked (ends possibly empty)
  int NumEtapas = 0;                      // of the model
  double Desde = 0.0, Hasta = 0.0;        // the grid's ends actually used
  std::vector<PuntoOfertaDemanda> Puntos; // in the grid's order (increasing x)
  int Referencia = 0; // the grid point nearest the crossing (or the centre), solved first

  CruceOfertaDemanda Cruce;

  // At the crossing. Empty without a steady state, with a metabolite the elasticities need at
  // 0, a rate of 0, or a rate that faulted: MotivoSinElasticidades says which.
  std::optional<double> ElasticidadOferta;  // ε_s
  std::optional<double> ElasticidadDemanda; // ε_d
  std::string MotivoSinElasticidades;

  // By the formulas from ε_s and ε_d; empty when they are, or when ε_d = ε_s (MotivoSinFormula).
  std::optional<CoeficientesBloque> PorFormula;
  std::string MotivoSinFormula;
  // Summed from the whole pathway's control coefficients; empty without a steady state or when
  // those are "No definido" (MotivoSinRuta).
  std::optional<CoeficientesBloque> DesdeRuta;
  std::string MotivoSinRuta;

  std::vector<FamiliaOfertaDemanda> Familias; // in the request's order of factors

  // [step from 0] at the crossing; empty without a steady state.
  std::vector<DesequilibrioEtapa> Desequilibrio;
};

// Throws std::invalid_argument, in Spanish and naming the cause, for a request this model
// cannot answer: a model of one step (it has no intermediate), a metabolite that is 0 or N
// (an end of the pathway) or beyond, one that is fixed in the model, given ends that are not
// finite, not increasing, negative, or not positive on a logarithmic scale, a point count
// outside 2 .. MaxPuntosBarrido, a family step the model does not have, no factors or more than
// MaxFamiliasOfertaDemanda, a factor that is not finite and positive. Throws ErrorModelo when
// the model cannot be evaluated (its records, a law, an effector, a concentration).
void ComprobarPeticionOfertaDemanda(const Ruta& ruta, const PeticionOfertaDemanda& p);

// The whole analysis on copies of the model. Throws what ComprobarPeticionOfertaDemanda
// throws (checked first); never for a point, a missing steady state or a fault of the
// elasticities, which are reported in the result.
ResultadoOfertaDemanda CalcularOfertaDemanda(const Ruta& ruta, const PeticionOfertaDemanda& p);

// Where the two curves cross on the grid: the first pair of neighbouring points, both sides
// found at both, where ln J_s − ln J_d changes sign (or is 0), interpolated linearly in ln x.
// Empty when no such pair exists. For a check of the curves against the steady state and for
// a family's curves drawn without their own solve.
std::optional<double> CruceEnRejilla(const std::vector<PuntoOfertaDemanda>& puntos);

} // namespace velunor
