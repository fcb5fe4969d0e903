#pragma once
// Metabolic control analysis of the pathway as it stands: the elasticity of every step to
// every metabolite by numerical differentiation through the rate routines, then the flux and
// concentration control coefficients by the matrix method.
//
// Metabolites 0 and N are the external ones (parameters of the system) and 1 .. N-1 the
// internal ones, whatever the fixed-concentration flags say. Nothing here checks that the
// pathway is at its steady state: the coefficients describe the concentrations as they are.
//
// An elasticity is a relative change over a relative change, ε = (∂v/∂x)·(x/v): it is not
// defined for a metabolite whose concentration is 0 (no relative change from 0), nor for a
// step whose net rate is 0 because one of its own metabolites is at 0. Such an entry is empty,
// never a number; every other pair is computed by the central difference. The control
// coefficients read only the elasticities to the internal metabolites: one of those not
// defined makes every coefficient "No definido", with the reason (MotivoSinCoeficientes).
// This departs from the specification (Part 3.2), where a zero concentration is a
// floating-point fault that opens no window.

#include "analysis/Matriz.h"
#include "model/LeyesVelocidad.h"
#include "model/Modelo.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

// The elasticity of one step to one metabolite; empty where it is not defined.
using Elasticidad = std::optional<double>;

// [step j][metabolite i], both from 0: the elasticity of step j's net rate to metabolite i.
// 10 × 10, so that any step count fits.
using TablaElasticidades = std::array<std::array<Elasticidad, MaxEtapas + 1>, MaxEtapas + 1>;

// A table of defined zeros.
TablaElasticidades ElasticidadesCero();

// [metabolite i]: its concentration was 0 when the elasticities were computed.
using MetabolitosEnCero = std::array<bool, MaxEtapas + 1>;

// What the coefficient window and the batch tool show for a coefficient that is not defined: the
// Spanish text, and the text in the program's language (the same in Spanish).
inline constexpr std::string_view TextoNoDefinido = "No definido";
std::string TextoNoDefinidoEnIdioma();
// What they show for an elasticity that is not defined (a sign, the same in every language).
inline constexpr std::string_view TextoSinElasticidad = "\u2014";

// The results of one analysis.
struct ResultadoControl {
  int NumEtapas = 0;
  // After tiny values were cleared. Only j < N and i <= N belong to this analysis.
  TablaElasticidades Elasticidades{};
  // The metabolites whose concentration was 0: their elasticities are not defined.
  MetabolitosEnCero ConcentracionCero{};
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
  // The first elasticity to an internal metabolite that is not defined (metabolite k first,
  // then step j), or -1 for both: with one, no coefficient is given (no matrix is built, S is
  // 0), and MetabolitoNoDefinido is an internal metabolite at 0 whenever there is one.
  int MetabolitoNoDefinido = -1;
  int EtapaNoDefinida = -1;
};

// Why an elasticity to metabolite i that is not defined is not, as the window and the report
// explain its "—": "no definida: concentración 0" when cero[i], else "no definida: velocidad
// neta 0" (its step's).
std::string PorQueSinElasticidad(const MetabolitosEnCero& cero, int i);

// Why no control coefficient is given, in words a student can use: an internal metabolite at
// 0, a step whose net rate is 0, or a matrix with no inverse. Empty when they are given (the
// flux ones may still be "No definido" for |S| > 1.5).
std::string MotivoSinCoeficientes(const ResultadoControl& r);

// Thresholds of the analysis.
inline constexpr long double PasoRelativo = 1e-9L; // relative step of the differentiation
inline constexpr double UmbralElasticidad = 1e-16; // smaller magnitudes become 0
inline constexpr double UmbralControlFlujo = 1e-16;
inline constexpr double UmbralControlConc = 1e-11;
inline constexpr double LimiteSumaControlFlujo = 1.5; // |S| above this: flux "No definido"

class ControlMetabolico {
public:
  // Written by CalcularElasticidades (j < N, i <= N only; other elements keep older values)
  // and cleared of tiny values by CalcularCoefControl. Zeros at first.
  TablaElasticidades Elasticidades = ElasticidadesCero();
  // Written by CalcularElasticidades for i <= N.
  MetabolitosEnCero ConcentracionCero{};
  // The matrices of the last CalcularCoefControl: M (inverted in place), D and R = D · M⁻¹.
  Matriz MatrizElasticidades;
  Matriz MatrizSignos;
  Matriz MatrizControl;
  double SumaControlFlujo = 0.0;

  // Elasticities of every step to every metabolite at the current concentrations, using the
  // dispatch table as the last run (or the caller) left it. Each concentration is moved for a
  // moment and put back bit for bit. Makes 2·N·(N+1) rate evaluations, less two for every pair
  // of a metabolite at 0 (left empty, not evaluated); Vde, Viz and Flujo hold the last of them.
  // A pair whose quotient faults because the step's net rate is 0 while one of the step's own
  // metabolites (substrate, product, effector) is at 0 is left empty too.
  // Throws ErrorModelo when the model or the table cannot be evaluated (nothing is changed
  // then), and ErrorNumerico (naming step j) when an evaluation or a quotient of any other
  // pair (i, j) faults: the concentration being perturbed is already back, and the
  // elasticities computed before the fault stay.
  void CalcularElasticidades(Ruta& ruta, Evaluacion& ev);

  // Control coefficients of an N-step pathway from Elasticidades. Clears elasticities of
  // magnitude below 1e-16 in the table itself. An elasticity to an internal metabolite that
  // is not defined gives no coefficient (see ResultadoControl). Throws ErrorModelo for N
  // outside 1..9 and ErrorNumerico when the arithmetic of a regular matrix faults (huge
  // elasticities overflow).
  ResultadoControl CalcularCoefControl(int numEtapas);
};

// The coefficients from R = D · M⁻¹ as the product delivered it (N × N), and whether the
// inversion failed: S summed first, then the verdict on the flux coefficients and the clearing
// of small values in R itself. A singular inversion gives no coefficients at all. Throws
// std::invalid_argument for an empty matrix.
void LeerCoeficientes(Matriz& control, bool singular, ResultadoControl& resultado);

} // namespace velunor
