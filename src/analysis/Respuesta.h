#pragma once
// Response coefficients at a steady state: how the flux and every internal concentration answer
// a relative change of a parameter, R^J_p = Σᵢ C^J_i · ε^{v_i}_p and R^{S_k}_p = Σᵢ C^{S_k}_i ·
// ε^{v_i}_p (the partial response theorem). A parameter of step i acts on v_i alone, so its sum
// has one term; the concentration of a fixed metabolite acts on every step that reads it.
//
// The parameter elasticities ε^{v_i}_p = ∂ln v_i/∂ln p come from a central difference through
// the rate routines, on a copy of the model at the steady state, with the parameter moved as a
// scan moves it (ModeloBarrido::Fijar: the enzyme as Titular scales it, Kmi along Haldane's
// relation where the law derives it). The relative step is ∛ε of the double, the one that
// balances the difference's truncation error (∝ h²) against the rounding of the rates (∝ ε/h):
// the quotient is good to about 1e-10 relative where the rate is smooth.
//
// The control coefficients are those of the control analysis (ControlEnEstacionario), whose
// variables are the internal metabolites 1 .. N-1 and whose parameters are A and the final
// product. They describe how the pathway answers only when those are exactly its free and fixed
// metabolites; for any other choice no response coefficients are given.

#include "analysis/Barrido.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace velunor {

inline const double PasoParametro = std::cbrt(DBL_EPSILON);

struct ResultadoRespuesta {
  int NumEtapas = 0;
  // ParametrosDeRuta: the parameters every step's law reads, its enzyme, the fixed metabolites.
  std::vector<ParametroBarrido> Parametros;
  // [p][i]: ε^{v_i}_p, exactly 0 for a step whose rate p does not move; NaN where the rate is 0
  // and moves, or faults.
  std::vector<std::array<double, MaxEtapas>> Elasticidades;
  // [p]: R^J_p. Empty when there are no control coefficients (Motivo says why); NaN for one
  // whose elasticity is not defined.
  std::optional<std::vector<double>> Flujo;
  // [k - 1][p]: R^{S_k}_p for the internal metabolites k = 1 .. N-1.
  std::optional<std::vector<std::vector<double>>> Conc;
  std::string Motivo;
};

// The elasticities of every step's net rate to p at the model's concentrations as m holds them,
// every quantity of m as last set; p is left at the model's own value (m is restored).
std::array<double, MaxEtapas> ElasticidadesParametro(ModeloBarrido& m, const ParametroBarrido& p);

// At the steady state s of the model (found by the solver from it). Throws ErrorModelo when the
// model cannot be evaluated; a numeric fault of the control analysis is Motivo.
ResultadoRespuesta CalcularRespuesta(const Ruta& ruta, const SolucionEstacionaria& s);

} // namespace velunor
