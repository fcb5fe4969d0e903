#pragma once
// The teaching bench: the control theorems checked on the coefficients of one analysis, a step's
// enzyme amount changed and the steady state solved again (the control analysis's prediction
// against the true change), and the titration of one enzyme over a range of factors.
//
// The internal metabolites here are those the control analysis treats as variables: 1 .. N-1,
// the rows of the concentration control coefficients. An intermediate marked fixed is still
// one of them: the coefficients (and so the theorems, which are identities on those numbers)
// describe the pathway with every intermediate free, as the coefficient window shows them.
//
// The flux J of a steady state is the net rate of the first step.

#include "analysis/ControlMetabolico.h"
#include "analysis/Estacionario.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velunor {

// The sum a theorem adds up, what it should give, and the difference.
struct SumaTeorema {
  double Suma = 0.0;
  double Esperado = 0.0;
  double Residuo = 0.0; // Suma - Esperado
};

inline constexpr double ToleranciaTeorema = 1e-6; // |residual| at or below this: satisfied

inline bool Cumple(const SumaTeorema& t) {
  return std::isfinite(t.Residuo) && std::fabs(t.Residuo) <= ToleranciaTeorema;
}

struct TeoremasControl {
  int NumEtapas = 0;
  // Σᵢ C^J_i = 1. Empty when the flux coefficients are not defined.
  std::optional<SumaTeorema> SumaFlujo;
  // [k - 1] for internal metabolite k: Σᵢ C^X_i = 0. Empty when the concentration coefficients
  // are not defined.
  std::optional<std::vector<SumaTeorema>> SumaConc;
  // [k - 1]: Σᵢ C^J_i · ε^i_X = 0. Needs the flux coefficients and every elasticity to an
  // internal metabolite (as does the next one).
  std::optional<std::vector<SumaTeorema>> ConectividadFlujo;
  // [x - 1][y - 1]: Σᵢ C^X_i · ε^i_Y = -1 when X = Y, else 0. Needs the concentration ones.
  std::optional<std::vector<std::vector<SumaTeorema>>> ConectividadConc;
};

// The theorems from the coefficients and elasticities of r exactly as they stand.
TeoremasControl CalcularTeoremas(const ResultadoControl& r);

// The control analysis of the pathway at a steady state found by the solver: a copy of the
// model with the solution's concentrations. Throws what the analysis throws.
ResultadoControl ControlEnEstacionario(const Ruta& ruta, const SolucionEstacionaria& s);

// A step's enzyme amount multiplied by a factor and the steady state solved again.
struct ResultadoPerturbacion {
  int Etapa = 0; // from 0
  double Factor = 1.0;
  SolucionEstacionaria Antes;   // from the model's concentrations
  SolucionEstacionaria Despues; // started from Antes when it was found
  // The control analysis at Antes (empty when Antes was not found or the analysis faulted).
  // MotivoSinControl says why there are no coefficients: the fault, or MotivoSinCoeficientes.
  std::optional<ResultadoControl> Control;
  std::string MotivoSinControl;
  // Relative changes as fractions (0.1 = +10 %). Empty when a side has no steady state, or
  // (predicted) when the coefficient is "No definido".
  std::optional<double> CambioFlujoPredicho; // C^J_etapa · (F - 1)
  std::optional<double> CambioFlujoReal;     // J2 / J - 1
  // [metabolite 0 .. N]: C^X_etapa · (F - 1) for the internal ones (nothing for the ends).
  std::array<std::optional<double>, MaxMetabolitos> CambioConcPredicho{};
  std::array<std::optional<double>, MaxMetabolitos> CambioConcReal{}; // [X]2 / [X] - 1
  double FlujoAntes() const { return Antes.Flujo[0]; }
  double FlujoDespues() const { return Despues.Flujo[0]; }
};

// Throws std::invalid_argument for a step outside 0 .. N-1 or a factor that is not finite and
// positive, and what the solver and the analysis throw. The model is not changed.
ResultadoPerturbacion Perturbar(const Ruta& ruta, int etapa, double factor);

// P factors from f1 to f2 on a geometric grid, both ends included (P = 1: f1 alone). Throws
// std::invalid_argument when f1 or f2 is not finite and positive or P < 1.
std::vector<double> RejillaGeometrica(double f1, double f2, int p);

struct PuntoTitulacion {
  double Factor = 1.0;
  bool Encontrado = false;
  double Flujo = 0.0; // net rate of the first step, when found
  // The steady state when found; else where the solver gave up, or zeros when it was not run.
  std::array<double, MaxMetabolitos> Conc{};
  // When not found: why (TextoMotivo gives the sentence). Ninguno for a point whose rates
  // faulted.
  MotivoEstacionario Motivo = MotivoEstacionario::Ninguno;
  int MetabolitoMotivo = -1;
};

// The steady state at every factor of the step's enzyme. The solve starts at the reference point
// (the factor nearest 1 on a log scale, the first of two equally near) from inicio when given,
// else from the model's concentrations, and walks from there to each end of the list: every
// point's solve starts from the solution of the nearest point towards the reference that has
// one (from the reference's start when none has). So the curve follows the steady state the
// control analysis describes, and every point is what ResolverEstacionario gives for the model
// with that factor from that start: found or not, and the same concentrations. A point for which
// DemostrarSinEstacionario proves that no steady state exists is marked not found without a
// solve (the solver could only say the same, from any start, after its whole fallback).
// salida is resized to the number of factors; it keeps its capacity, so a caller that reuses it
// allocates nothing once it is large enough, unless a point needs the solver's fallback (which
// runs a copy of the model). Throws like Perturbar; a point whose rates fault is marked not
// found.
void Titular(const Ruta& ruta, int etapa, std::span<const double> factores,
             std::vector<PuntoTitulacion>& salida,
             const std::optional<std::array<double, MaxMetabolitos>>& inicio = std::nullopt);

} // namespace velunor
