#pragma once
// Metabolic control analysis of the pathway as it stands: the elasticity of every step to
// every metabolite by numerical differentiation through the rate routines, then the flux and
// concentration control coefficients by the matrix method.
//
// Metabolites 0 and N are the external ones (parameters of the system) and 1 .. N-1 the
// internal ones, whatever the fixed-concentration flags say. Nothing here checks that the
// pathway is at its steady state: the coefficients describe the concentrations as they are.

#include "analysis/Matriz.h"
#include "model/LeyesVelocidad.h"
#include "model/Modelo.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace velunor {

// [step j][metabolite i], both from 0: the elasticity of step j's net rate to metabolite i.
// 10 × 10, so that any step count fits.
using TablaElasticidades = std::array<std::array<double, MaxEtapas + 1>, MaxEtapas + 1>;

// What the coefficient window and the batch tool show for a coefficient that is not defined.
inline constexpr std::string_view TextoNoDefinido = "No definido";

// The results of one analysis.
struct ResultadoControl {
  int NumEtapas = 0;
  // After tiny values were cleared. Only j < N and i <= N belong to this analysis.
  TablaElasticidades Elasticidades{};
  // [j]: flux control coefficient of step j (from 0). Empty means "No definido".
  std::optional<std::vector<double>> CoefControlFlujo;
  // [k - 1][j]: concentration control coefficient of internal metabolite k (1 .. N-1) with
  // respect to step j (from 0); N - 1 rows of N. Empty means "No definido". For N = 1 it holds
  // no rows.
  std::optional<std::vector<std::vector<double>>> CoefControlConc;
  // Sum of the flux control coefficients as the product gave them, before clearing; 1 within
  // rounding for a regular matrix. Not a control quantity when Singular is set.
  double SumaControlFlujo = 0.0;
  // The elasticity matrix could not be inverted; no coefficient is given then.
  bool Singular = false;
};

// Thresholds of the analysis.
inline constexpr long double PasoRelativo = 1e-9L; // relative step of the differentiation
inline constexpr double UmbralElasticidad = 1e-16; // smaller magnitudes become 0
inline constexpr double UmbralControlFlujo = 1e-16;
inline constexpr double UmbralControlConc = 1e-11;
inline constexpr double LimiteSumaControlFlujo = 1.5; // |S| above this: flux "No definido"

class ControlMetabolico {
public:
  // Written by CalcularElasticidades (j < N, i <= N only; other elements keep older values)
  // and cleared of tiny values by CalcularCoefControl.
  TablaElasticidades Elasticidades{};
  // The matrices of the last CalcularCoefControl: M (inverted in place), D and R = D · M⁻¹.
  Matriz MatrizElasticidades;
  Matriz MatrizSignos;
  Matriz MatrizControl;
  double SumaControlFlujo = 0.0;

  // Elasticities of every step to every metabolite at the current concentrations, using the
  // dispatch table as the last run (or the caller) left it. Each concentration is moved for a
  // moment and put back bit for bit. Makes 2·N·(N+1) rate evaluations; afterwards EtapaActual
  // is N-1 and Vde, Viz and Flujo hold the last of them.
  // Throws ErrorModelo when the model or the table cannot be evaluated (nothing is changed
  // then), and ErrorNumerico (naming step j) when an evaluation or a quotient of the pair
  // (i, j) faults: the concentration being perturbed is already back, and the elasticities
  // computed before the fault stay.
  void CalcularElasticidades(Ruta& ruta, Evaluacion& ev);

  // Control coefficients of an N-step pathway from Elasticidades. Clears elasticities of
  // magnitude below 1e-16 in the table itself. Throws ErrorModelo for N outside 1..9 and
  // ErrorNumerico when the arithmetic of a regular matrix faults (huge elasticities overflow).
  ResultadoControl CalcularCoefControl(int numEtapas);
};

// The coefficients from R = D · M⁻¹ as the product delivered it (N × N), and whether the
// inversion failed: S summed first, then the verdict on the flux coefficients and the clearing
// of small values in R itself. A singular inversion gives no coefficients at all. Throws
// std::invalid_argument for an empty matrix.
void LeerCoeficientes(Matriz& control, bool singular, ResultadoControl& resultado);

} // namespace velunor
