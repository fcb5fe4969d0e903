// Response coefficients: a case worked by hand, the partial response theorem against the slopes
// of scans on random pathways of the twelve laws, and the pathways they do not describe.

#include "analysis/Respuesta.h"
#include "analysis/Barrido.h"
#include "apoyo/RutaAleatoria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace velunor {
namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

std::size_t Indice(const ResultadoRespuesta& r, const std::string& nombre) {
  for (std::size_t p = 0; p < r.Parametros.size(); ++p)
    if (NombreParametro(r.Parametros[p]) == nombre)
      return p;
  ADD_FAILURE() << "sin " << nombre;
  return 0;
}

// A = B reversible Michaelis-Menten, B = C competitively inhibited by C itself; A and C fixed.
//   v1 = (Vmd·A/Kmd - Vmi·B/Kmi) / (1 + A/Kmd + B/Kmi) = (2 - B)/(2 + B)   (Vmd 2, the rest 1)
//   v2 = (V·B/K) / (1 + B/K + I/Ki) = B/(2 + B)                             (all 1, I = C = 1)
// v1 = v2 gives B = 1 and J = 1/3. At B = 1:
//   ε1_B = B/v1 · dv1/dB = 3 · (-4/9) = -4/3;  ε2_B = 3 · 2/9 = 2/3
//   C^J_1 = ε2_B/(ε2_B - ε1_B) = 1/3;  C^J_2 = -ε1_B/(ε2_B - ε1_B) = 2/3
//   C^B_1 = 1/(ε2_B - ε1_B) = 1/2;     C^B_2 = -1/2
//   ε2_Ki = (I/Ki)/(1 + B/K + I/Ki) = 1/3;  ε2_C = -1/3;  ε2_enzima = 1
// so R^J_Ki2 = 2/3 · 1/3 = 2/9, R^B_Ki2 = -1/2 · 1/3 = -1/6, R^J_C = -2/9, R^J_enzima2 = 2/3,
// and A, read by step 1 only (ε1_A = A/v1 · dv1/dA at A = 1: 3 · (2·3 - (2 - 1))/9 = 5/3):
// R^J_A = 1/3 · 5/3 = 5/9.
TEST(Respuesta, CasoDeDosEtapasACuenta) {
  Ruta ruta;
  AjustarModelo(ruta, 2);
  TipoCine& a = ruta.Cinetica[0];
  a.Ecua = std::string(NombreLey(Ley::MMR));
  a.Vmd = 2.0;
  a.Keq = 2.0; // Kmi = Kmd·Keq·Vmi/Vmd = 1
  TipoCine& b = ruta.Cinetica[1];
  b.Ecua = std::string(NombreLey(Ley::ICI));
  b.RiaIndex = 2;
  b.Ria = "C";
  for (int i = 0; i <= 2; ++i) {
    ruta.Cinetica[U(i)].ConcReact = i == 1 ? 0.3 : 1.0;
    ruta.Cinetica[U(i)].ConcCte = i != 1;
  }
  const SolucionEstacionaria s = ResolverEstacionario(ruta);
  ASSERT_TRUE(s.Encontrado);
  EXPECT_NEAR(s.Conc[1], 1.0, 1e-12);
  EXPECT_NEAR(s.Flujo[0], 1.0 / 3, 1e-12);
  const ResultadoRespuesta r = CalcularRespuesta(ruta, s);
  ASSERT_TRUE(r.Flujo && r.Conc) << r.Motivo;
  ASSERT_EQ(r.Conc->size(), 1u);
  const struct {
    const char* nombre;
    double elasticidad; // of the step the parameter belongs to
    double flujo, b;
  } casos[] = {
      {"2:Ki", 1.0 / 3, 2.0 / 9, -1.0 / 6}, {"2:enzima", 1.0, 2.0 / 3, -1.0 / 2},
      {"1:enzima", 1.0, 1.0 / 3, 1.0 / 2},  {"X:C", NAN, -2.0 / 9, 1.0 / 6},
      {"X:A", NAN, 5.0 / 9, 5.0 / 6},
  };
  // The parameter's step is ∛ε ≈ 6e-6 relative: its difference is good to ~1e-10. The control
  // coefficients come from elasticities of a step of 1e-9, good to ~1e-7.
  constexpr double tol = 1e-9, tolControl = 1e-6;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::size_t p = Indice(r, c.nombre);
    const ParametroBarrido& q = r.Parametros[p];
    if (q.Tipo != TipoParametroBarrido::Metabolito) {
      EXPECT_NEAR(r.Elasticidades[p][U(q.Indice)], c.elasticidad, tol);
    }
    EXPECT_NEAR((*r.Flujo)[p], c.flujo, tolControl);
    EXPECT_NEAR((*r.Conc)[0][p], c.b, tolControl);
  }
  // What a parameter does not touch it does not move, exactly.
  EXPECT_EQ(r.Elasticidades[Indice(r, "2:Ki")][0], 0.0);
  EXPECT_EQ(r.Elasticidades[Indice(r, "X:C")][0], 0.0);
  EXPECT_NEAR(r.Elasticidades[Indice(r, "X:C")][1], -1.0 / 3, tol);
  EXPECT_NEAR(r.Elasticidades[Indice(r, "X:A")][0], 5.0 / 3, tol);
}

// R^J_p and R^{S_k}_p against the slope of ln J and ln S_k over ln p of a scan of three points
// around the model's value: the theorem and the scan agree for every parameter the laws read.
TEST(Respuesta, TeoremaDeRespuestaParcialContraLaPendienteDelBarrido) {
  std::mt19937 gen(20270313);
  int comparados = 0, rutas = 0;
  for (int vuelta = 0; vuelta < 100; ++vuelta) {
    SCOPED_TRACE(vuelta);
    // Both ends fixed and the intermediates free: the control analysis's own pathway.
    const Ruta ruta = prueba::RutaAleatoria(
        gen, [](std::mt19937&, int i, int n) { return i == 0 || i == n; },
        [](std::mt19937& g) { return 1.0 + static_cast<double>(g() % 3); });
    const SolucionEstacionaria s = ResolverEstacionario(ruta);
    if (!s.Encontrado || s.Estab != Estabilidad::Estable)
      continue;
    Ruta enEstado = ruta;
    AplicarSolucion(s, enEstado);
    const ResultadoRespuesta r = CalcularRespuesta(enEstado, s);
    if (!r.Flujo || !r.Conc)
      continue;
    ++rutas;
    const int n = ruta.NumEtapas;
    for (std::size_t p = 0; p < r.Parametros.size(); ++p) {
      const ParametroBarrido& q = r.Parametros[p];
      SCOPED_TRACE(NombreParametro(q));
      const double v = ValorEnModelo(enEstado, q);
      if (v <= 0.0 || !std::isfinite((*r.Flujo)[p]))
        continue;
      // ±1e-5 in ln p: the slope's truncation (∝ d²) stays well inside the tolerance even where
      // a concentration answers seventy-fold, and so does the solver's rounding (1e-12 / d).
      constexpr double d = 1e-5;
      const ResultadoBarrido b =
          Barrer(enEstado, {q, v / (1 + d), v * (1 + d), 3, EscalaBarrido::Logaritmica});
      const PuntoBarrido &lo = b.Puntos[0], &hi = b.Puntos[2];
      if (!lo.Encontrado || !hi.Encontrado || lo.Flujo <= 0.0 || hi.Flujo <= 0.0)
        continue;
      const double dlnp = std::log(hi.Valor / lo.Valor);
      const double rj = (*r.Flujo)[p];
      EXPECT_NEAR(std::log(hi.Flujo / lo.Flujo) / dlnp, rj, 1e-5 * std::max(1.0, std::fabs(rj)));
      for (int k = 1; k < n; ++k) {
        const double rs = (*r.Conc)[U(k - 1)][p];
        if (lo.Conc[U(k)] <= 0.0 || hi.Conc[U(k)] <= 0.0)
          continue;
        EXPECT_NEAR(std::log(hi.Conc[U(k)] / lo.Conc[U(k)]) / dlnp, rs,
                    1e-5 * std::max(1.0, std::fabs(rs)))
            << NombreMetabolito(k);
      }
      ++comparados;
    }
  }
  EXPECT_GT(rutas, 20);
  EXPECT_GT(comparados, 200);
}

// A fixed intermediate is a variable of the control analysis but not of the pathway: its
// coefficients do not describe the response, and none is given. Nor without a steady state.
TEST(Respuesta, SoloDondeElAnalisisDeControlDescribeLaRuta) {
  Ruta ruta;
  AjustarModelo(ruta, 3);
  for (int i = 0; i <= 3; ++i) {
    TipoCine& t = ruta.Cinetica[U(i)];
    t.ConcReact = 1.0 + i;
    t.ConcCte = i == 0 || i == 3;
    if (i < 3)
      t.Ecua = std::string(NombreLey(Ley::MMIR));
  }
  const SolucionEstacionaria s = ResolverEstacionario(ruta);
  ASSERT_TRUE(s.Encontrado);
  EXPECT_TRUE(CalcularRespuesta(ruta, s).Flujo);
  ruta.Cinetica[1].ConcCte = true;
  const ResultadoRespuesta r = CalcularRespuesta(ruta, ResolverEstacionario(ruta));
  EXPECT_FALSE(r.Flujo);
  EXPECT_FALSE(r.Conc);
  EXPECT_NE(r.Motivo.find("intermedios"), std::string::npos) << r.Motivo;
  SolucionEstacionaria sin = s;
  sin.Encontrado = false;
  EXPECT_FALSE(CalcularRespuesta(ruta, sin).Flujo);
}

} // namespace
} // namespace velunor
