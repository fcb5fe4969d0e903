#include "analysis/Estacionario.h"
#include "analysis/Autovalores.h"
#include "apoyo/RutaAleatoria.h"
#include "apoyo/RutaConstruida.h"
#include "apoyo/RutaMixta.h"
#include "common/ErrorNumerico.h"
#include "simulation/MotorSimulacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

namespace velunor {
namespace {

using Ext = long double;

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

// ---- Eigenvalues ------------------------------------------------------------------------------

std::vector<std::complex<double>> Valores(const std::vector<std::vector<double>>& m) {
  const int n = static_cast<int>(m.size());
  MatrizPequena a{};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      a[U(i)][U(j)] = m[U(i)][U(j)];
  std::array<Autovalor, MaxOrdenAutovalores> w{};
  EXPECT_TRUE(CalcularAutovalores(a, n, w));
  std::vector<std::complex<double>> r;
  for (int i = 0; i < n; ++i)
    r.emplace_back(w[U(i)].re, w[U(i)].im);
  std::sort(r.begin(), r.end(), [](auto x, auto y) {
    return x.real() != y.real() ? x.real() < y.real() : x.imag() < y.imag();
  });
  return r;
}

TEST(Autovalores, CasosCalculadosAMano) {
  struct Caso {
    const char* nombre;
    std::vector<std::vector<double>> m;
    std::vector<std::complex<double>> esperados; // sorted by real, then imaginary part
  };
  const double r2 = std::sqrt(2.0);
  const Caso casos[] = {
      {"1x1", {{-2.5}}, {{-2.5, 0}}},
      // trace -5, determinant 4: (-5 ± 3) / 2.
      {"2x2 real", {{-3, 1}, {2, -2}}, {{-4, 0}, {-1, 0}}},
      // trace -2, determinant 3: -1 ± i·sqrt(2).
      {"2x2 complex", {{-1, -2}, {1, -1}}, {{-1, -r2}, {-1, r2}}},
      // Triangular: the diagonal.
      {"3x3 triangular", {{-1, 5, 7}, {0, -2, 3}, {0, 0, 4}}, {{-2, 0}, {-1, 0}, {4, 0}}},
      // A rotation by 90° about z scaled by 2, plus -1 on z: ±2i and -1.
      {"3x3 rotation", {{0, -2, 0}, {2, 0, 0}, {0, 0, -1}}, {{-1, 0}, {0, -2}, {0, 2}}},
      // Companion matrix of (x+1)(x+2)(x+3)(x+4) = x^4 + 10x^3 + 35x^2 + 50x + 24.
      {"companion",
       {{-10, -35, -50, -24}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}},
       {{-4, 0}, {-3, 0}, {-2, 0}, {-1, 0}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto v = Valores(c.m);
    ASSERT_EQ(v.size(), c.esperados.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      EXPECT_NEAR(v[i].real(), c.esperados[i].real(), 1e-12) << i;
      EXPECT_NEAR(v[i].imag(), c.esperados[i].imag(), 1e-12) << i;
    }
  }
}

// The invariants of a matrix against its eigenvalues: the trace is their sum, the trace of
// the square the sum of their squares, and the determinant (by elimination) their product.
TEST(Autovalores, InvariantesDeMatricesAleatorias) {
  std::mt19937 gen(20261214);
  std::uniform_real_distribution<double> u(-3.0, 3.0);
  for (int vuelta = 0; vuelta < 200; ++vuelta) {
    const int n = 1 + vuelta % MaxOrdenAutovalores;
    SCOPED_TRACE(vuelta);
    std::vector<std::vector<double>> m(U(n), std::vector<double>(U(n)));
    for (auto& fila : m)
      for (double& x : fila)
        x = u(gen);
    // Some with widely different scales, which balancing is for.
    if (vuelta % 3 == 0)
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          m[U(i)][U(j)] *= std::ldexp(1.0, 6 * (i - j));
    const auto v = Valores(m);
    std::complex<Ext> suma = 0, cuadrados = 0, producto = 1;
    for (const auto& l : v) {
      const std::complex<Ext> x(l.real(), l.imag());
      suma += x;
      cuadrados += x * x;
      producto *= x;
    }
    Ext traza = 0, traza2 = 0, escala = 0;
    for (int i = 0; i < n; ++i) {
      traza += m[U(i)][U(i)];
      for (int k = 0; k < n; ++k) {
        traza2 += Ext(m[U(i)][U(k)]) * m[U(k)][U(i)];
        escala = std::max(escala, std::fabs(Ext(m[U(i)][U(k)]) * m[U(k)][U(i)]));
      }
    }
    std::vector<std::vector<Ext>> a(U(n), std::vector<Ext>(U(n)));
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        a[U(i)][U(j)] = m[U(i)][U(j)];
    Ext det = 1;
    for (int c = 0; c < n; ++c) {
      int p = c;
      for (int r = c + 1; r < n; ++r)
        if (std::fabs(a[U(r)][U(c)]) > std::fabs(a[U(p)][U(c)]))
          p = r;
      if (p != c) {
        std::swap(a[U(p)], a[U(c)]);
        det = -det;
      }
      det *= a[U(c)][U(c)];
      for (int r = c + 1; r < n; ++r) {
        const Ext f = a[U(r)][U(c)] / a[U(c)][U(c)];
        for (int k = c; k < n; ++k)
          a[U(r)][U(k)] -= f * a[U(c)][U(k)];
      }
    }
    Ext modulos = 1;
    for (const auto& l : v)
      modulos *= std::max<Ext>(std::abs(std::complex<Ext>(l.real(), l.imag())), 1);
    EXPECT_NEAR(double(suma.real()), double(traza), 1e-9 * (1 + std::sqrt(double(escala)) * n));
    EXPECT_NEAR(double(suma.imag()), 0.0, 1e-9 * (1 + std::sqrt(double(escala)) * n));
    EXPECT_NEAR(double(cuadrados.real()), double(traza2), 1e-9 * (1 + double(escala) * n * n));
    EXPECT_NEAR(double(producto.real()), double(det), 1e-9 * double(modulos));
  }
}

TEST(Autovalores, OrdenFueraDeRango) {
  MatrizPequena a{};
  std::array<Autovalor, MaxOrdenAutovalores> w{};
  EXPECT_FALSE(CalcularAutovalores(a, MaxOrdenAutovalores + 1, w));
  EXPECT_FALSE(CalcularAutovalores(a, -1, w));
  EXPECT_TRUE(CalcularAutovalores(a, 0, w));
}

// ---- Pathways ---------------------------------------------------------------------------------

// d[X]/dt of every free metabolite at the solution, from the model's own routines, and the
// largest net rate.
struct Comprobacion {
  Ext residuo = 0;
  Ext maxFlujo = 0;
};

Comprobacion Residuo(const Ruta& original, const SolucionEstacionaria& s) {
  Ruta ruta = original;
  for (int i = 0; i <= ruta.NumEtapas; ++i)
    ruta.Cinetica[U(i)].ConcReact = s.Conc[U(i)];
  Evaluacion ev;
  AsignarCalculos(ruta, ev);
  const int n = ruta.NumEtapas;
  Comprobacion c;
  for (int k = 0; k < n; ++k) {
    EvaluarEtapa(ruta, ev, k);
    EXPECT_EQ(ev.Flujo[U(k)], s.Flujo[U(k)]) << "step " << k;
    EXPECT_EQ(ev.Vde, s.Vde[U(k)]) << "step " << k;
    EXPECT_EQ(ev.Viz, s.Viz[U(k)]) << "step " << k;
    c.maxFlujo = std::max(c.maxFlujo, std::fabs(Ext(ev.Flujo[U(k)])));
  }
  for (int g = 0; g <= n; ++g) {
    if (ruta.Cinetica[U(g)].ConcCte)
      continue;
    const Ext entra = g > 0 ? Ext(ev.Flujo[U(g - 1)]) : 0;
    const Ext sale = g < n ? Ext(ev.Flujo[U(g)]) : 0;
    c.residuo = std::max(c.residuo, std::fabs(entra - sale));
  }
  return c;
}

void NuncaNegativas(const SolucionEstacionaria& s) {
  for (int i = 0; i <= s.NumEtapas; ++i)
    EXPECT_GE(s.Conc[U(i)], 0.0) << NombreMetabolito(i);
}

std::vector<std::complex<double>> Ordenados(const SolucionEstacionaria& s) {
  std::vector<std::complex<double>> r;
  for (int i = 0; i < s.NumAutovalores; ++i)
    r.emplace_back(s.Autovalores[U(i)].re, s.Autovalores[U(i)].im);
  std::sort(r.begin(), r.end(), [](auto x, auto y) { return x.real() < y.real(); });
  return r;
}

// A fixed → B → C fixed: a reversible Michaelis-Menten step into an irreversible one.
// With A = 1, Vmd = 2 and every other constant 1: v1 = (2 - B)/(2 + B), v2 = B/(1 + B), and
// v1 = v2 gives 2B² + B - 2 = 0, B = (sqrt(17) - 1)/4. The one eigenvalue is
// dv1/dB - dv2/dB = -4/(2 + B)² - 1/(1 + B)².
TEST(Estacionario, CadenaMichaelisMentenCalculadaAMano) {
  const Ruta ruta =
      Construir({{Ley::MMR, 2, 1, 1, 1}, {Ley::MMIR, 1, 1}}, {1, 5, 0.3}, {true, false, true});
  const SolucionEstacionaria s = ResolverEstacionario(ruta);
  ASSERT_TRUE(s.Encontrado) << TextoMotivo(s);
  const double B = (std::sqrt(17.0) - 1) / 4;
  EXPECT_NEAR(s.Conc[1], B, 1e-14);
  EXPECT_EQ(s.Conc[0], 1.0);
  EXPECT_EQ(s.Conc[2], 0.3);
  EXPECT_NEAR(s.Flujo[0], B / (1 + B), 1e-14);
  EXPECT_NEAR(s.Flujo[1], B / (1 + B), 1e-14);
  EXPECT_NEAR(s.Vde[0], 2 / (2 + B), 1e-14);
  EXPECT_NEAR(s.Viz[0], B / (2 + B), 1e-14);
  EXPECT_EQ(s.Viz[1], 0.0);
  EXPECT_EQ(s.Metodo, MetodoEstacionario::Newton);
  EXPECT_EQ(TextoMetodo(s.Metodo), "newton");
  EXPECT_GT(s.Iteraciones, 0);
  EXPECT_EQ(s.IteracionesIntegracion, 0);
  ASSERT_EQ(s.NumAutovalores, 1);
  EXPECT_NEAR(s.Autovalores[0].re, -4 / ((2 + B) * (2 + B)) - 1 / ((1 + B) * (1 + B)), 1e-9);
  EXPECT_EQ(s.Autovalores[0].im, 0.0);
  EXPECT_EQ(TextoEstabilidad(s.Estab), "estable");
  EXPECT_EQ(TextoTipo(s.Tipo), "nodo");
  EXPECT_TRUE(TextoMotivo(s).empty());
  EXPECT_LE(Residuo(ruta, s).residuo, 1e-12 * (1 + Residuo(ruta, s).maxFlujo));
}

// A fixed = 2 → B → C → D → E fixed, mass action with k = 1.5, 0.5, 2, 4: the flux is
// 1.5·2 = 3 through every step, so B = 3/0.5, C = 3/2, D = 3/4; the Jacobian is lower
// bidiagonal with -0.5, -2, -4 on its diagonal.
TEST(Estacionario, CadenaDeAccionDeMasas) {
  const Ruta ruta = Construir(
      {{Ley::AcMasI, 0, 1.5}, {Ley::AcMasI, 0, 0.5}, {Ley::AcMasI, 0, 2}, {Ley::AcMasI, 0, 4}},
      {2, 1, 1, 1, 1}, {true, false, false, false, true});
  const SolucionEstacionaria s = ResolverEstacionario(ruta);
  ASSERT_TRUE(s.Encontrado) << TextoMotivo(s);
  EXPECT_NEAR(s.Conc[1], 6.0, 1e-12);
  EXPECT_NEAR(s.Conc[2], 1.5, 1e-12);
  EXPECT_NEAR(s.Conc[3], 0.75, 1e-12);
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(s.Flujo[U(k)], 3.0, 1e-12) << k;
  const auto v = Ordenados(s);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_NEAR(v[0].real(), -4, 1e-8);
  EXPECT_NEAR(v[1].real(), -2, 1e-8);
  EXPECT_NEAR(v[2].real(), -0.5, 1e-8);
  EXPECT_EQ(s.Estab, Estabilidad::Estable);
  EXPECT_EQ(s.Tipo, TipoEstacionario::Nodo);
}

// Both metabolites free: the total A + B = 3 is kept, and the reversible step stops where
// 2A = B, that is A = 1, B = 2. Along the conserved line the rate's slope is
// -(Vmd/Kmd + Vmi/Kmi)/D = -3/4 with D = 1 + A + B; the structural zero is left out.
TEST(Estacionario, RutaCerradaConservaElTotal) {
  const Ruta ruta = Construir({{Ley::MMR, 2, 1, 1, 1}}, {3, 0}, {false, false});
  const SolucionEstacionaria s = ResolverEstacionario(ruta);
  ASSERT_TRUE(s.Encontrado) << TextoMotivo(s);
  EXPECT_NEAR(s.Conc[0], 1.0, 1e-12);
  EXPECT_NEAR(s.Conc[1], 2.0, 1e-12);
  EXPECT_NEAR(s.Flujo[0], 0.0, 1e-12);
  ASSERT_EQ(s.NumAutovalores, 1);
  EXPECT_NEAR(s.Autovalores[0].re, -0.75, 1e-8);
  EXPECT_EQ(s.Estab, Estabilidad::Estable);
}

// Negative feedback around three metabolites: A fixed → B → C → D → E fixed, the first step
// inhibited by D. With a = dv/dS of the three Michaelis-Menten steps and g = -dv1/dD, the
// Jacobian over B, C, D is [[-a2, 0, -g], [a2, -a3, 0], [0, a3, -a4]], whose characteristic
// polynomial is (l + a2)(l + a3)(l + a4) + g·a2·a3. Strong inhibition makes two roots complex.
TEST(Estacionario, RetroinhibicionDaUnFoco) {
  const Ruta ruta = Construir({{Ley::ICI, 10, 1, 1, 1, 0.01, 1, 1, 1, 3},
                               {Ley::MMIR, 5, 1},
                               {Ley::MMIR, 5, 1},
                               {Ley::MMIR, 5, 1}},
                              {10, 1, 1, 1, 0}, {true, false, false, false, true});
  const SolucionEstacionaria s = ResolverEstacionario(ruta);
  ASSERT_TRUE(s.Encontrado) << TextoMotivo(s);
  const double B = s.Conc[1], C = s.Conc[2], D = s.Conc[3];
  auto a = [](double S) { return 5.0 / ((1 + S) * (1 + S)); };
  // v1 = 10·(S/Kmd)/((S/Kmd + 1) + I/Ki) with S = 10, Kmd = 1, Ki = 0.01.
  const double den = 11 + D / 0.01;
  const double g = 10 * 10 / (0.01 * den * den);
  ASSERT_EQ(s.NumAutovalores, 3);
  bool complejo = false;
  for (int i = 0; i < 3; ++i) {
    const std::complex<double> l(s.Autovalores[U(i)].re, s.Autovalores[U(i)].im);
    const std::complex<double> p = (l + a(B)) * (l + a(C)) * (l + a(D)) + g * a(B) * a(C);
    EXPECT_LT(std::abs(p), 1e-7 * (1 + g)) << l;
    complejo = complejo || std::fabs(l.imag()) > 1e-3;
  }
  ASSERT_TRUE(complejo);
  EXPECT_EQ(TextoTipo(s.Tipo), "foco");
  EXPECT_EQ(s.Estab, Estabilidad::Estable);
}

// Substrate-excess inhibition after a constant flux of 0.5: 2B/(1 + B + B²) = 0.5 has two
// roots, B = (3 ± sqrt(5))/2. The lower one is stable; above the upper one the rate falls as B
// grows, and B grows without limit.
TEST(Estacionario, BiestableIntegraYVuelveANewton) {
  const auto ruta = [](double B) {
    return Construir({{Ley::FluCte, 0.5}, {Ley::IES, 2, 1, 1, 1, 1}}, {1, B, 0},
                     {true, false, true});
  };
  const double bajo = (3 - std::sqrt(5.0)) / 2;
  // Just below the unstable root, Newton lands on it; the run goes down to the stable one.
  const SolucionEstacionaria s = ResolverEstacionario(ruta(2.6));
  ASSERT_TRUE(s.Encontrado) << TextoMotivo(s);
  EXPECT_EQ(s.Metodo, MetodoEstacionario::IntegracionNewton);
  EXPECT_EQ(TextoMetodo(s.Metodo), "integration+newton");
  EXPECT_GT(s.IteracionesIntegracion, 0);
  EXPECT_NEAR(s.Conc[1], bajo, 1e-12);
  // The eigenvalue is -dv/dB = -2(1 - B²)/(1 + B + B²)².
  const double q = 1 + bajo + bajo * bajo;
  ASSERT_EQ(s.NumAutovalores, 1);
  EXPECT_NEAR(s.Autovalores[0].re, -2 * (1 - bajo * bajo) / (q * q), 1e-8);
  EXPECT_EQ(s.Estab, Estabilidad::Estable);

  // Just above it the run escapes.
  const SolucionEstacionaria t = ResolverEstacionario(ruta(2.7));
  EXPECT_FALSE(t.Encontrado);
  EXPECT_EQ(TextoMotivo(t), "La concentración de B crece sin límite: la etapa B = C no puede "
                            "dar salida a lo que le llega.");
  NuncaNegativas(t);
}

TEST(Estacionario, SinEstadoEstacionarioYSuMotivo) {
  struct Caso {
    const char* nombre;
    Ruta ruta;
    const char* motivo;
  };
  Ruta mixta;
  PrepararRutaMixta(mixta, 9);
  const Caso casos[] = {
      {"product without outlet", Construir({{Ley::MMIR, 2, 1}}, {1, 1}, {true, false}),
       "El producto B no tiene salida y se acumula sin límite: no hay estado estacionario con B "
       "libre."},
      {"product of a longer chain, reversible steps before it",
       Construir({{Ley::FluCte, 1}, {Ley::MMR, 2, 1, 1, 1}, {Ley::MMIR, 3, 1}}, {1, 1, 1, 1},
                 {true, false, false, false}),
       "El producto D no tiene salida y se acumula sin límite: no hay estado estacionario con D "
       "libre."},
      {"saturated step below its inflow",
       Construir({{Ley::FluCte, 2}, {Ley::MMIR, 1, 1}}, {1, 1, 1}, {true, false, true}),
       "La concentración de B crece sin límite: la etapa B = C no puede dar salida a lo que le "
       "llega."},
      {"the mixed pathway of the benchmarks", mixta,
       "La concentración de F crece sin límite: la etapa F = G no puede dar salida a lo que le "
       "llega."},
      {"constant flux asking for more than arrives",
       Construir({{Ley::MMIR, 1, 1}, {Ley::FluCte, 2}}, {1, 1, 1}, {true, false, true}),
       "B se agota: la etapa B = C pide más de lo que le llega."},
      {"constant flux after a reversible step",
       Construir({{Ley::MMR, 2, 1, 1, 1}, {Ley::MMIR, 5, 1}, {Ley::FluCte, 3}}, {1, 1, 1, 1},
                 {true, false, false, true}),
       "C se agota: la etapa C = D pide más de lo que le llega."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const SolucionEstacionaria s = ResolverEstacionario(c.ruta);
    EXPECT_FALSE(s.Encontrado);
    EXPECT_EQ(TextoMotivo(s), c.motivo);
    EXPECT_EQ(s.Metodo, MetodoEstacionario::Ninguno);
    EXPECT_EQ(TextoMetodo(s.Metodo), "");
    EXPECT_EQ(s.NumAutovalores, 0);
    EXPECT_EQ(TextoEstabilidad(s.Estab), "");
    EXPECT_EQ(TextoTipo(s.Tipo), "");
    NuncaNegativas(s);
  }
}

TEST(Estacionario, EsfuerzoAcotado) {
  // One Newton iteration and no run forward cannot reach the tolerance from far away.
  const Ruta ruta =
      Construir({{Ley::MMR, 2, 1, 1, 1}, {Ley::MMIR, 1, 1}}, {1, 50, 0.3}, {true, false, true});
  OpcionesEstacionario op;
  op.MaxIteracionesNewton = 1;
  op.RondasIntegracion = 0;
  const SolucionEstacionaria s = ResolverEstacionario(ruta, op);
  EXPECT_FALSE(s.Encontrado);
  EXPECT_EQ(TextoMotivo(s), "El método no converge desde este punto.");
  EXPECT_EQ(s.IteracionesIntegracion, 0);
  EXPECT_LE(s.Iteraciones, 1);
  NuncaNegativas(s);
  // With the default effort it converges.
  EXPECT_TRUE(ResolverEstacionario(ruta).Encontrado);
}

TEST(Estacionario, SinIncognitas) {
  const Ruta ruta =
      Construir({{Ley::MMR, 2, 1, 1, 1}, {Ley::FluCte, 3}}, {1, 2, 3}, {true, true, true});
  const SolucionEstacionaria s = ResolverEstacionario(ruta);
  EXPECT_TRUE(s.Encontrado);
  EXPECT_EQ(TextoMotivo(s), "Ninguna concentración libre: la ruta no tiene incógnitas.");
  EXPECT_EQ(s.Conc[1], 2.0);
  EXPECT_EQ(s.Flujo[1], 3.0);
  EXPECT_NEAR(s.Flujo[0], (2.0 - 2.0) / 4.0, 0.0);
  EXPECT_EQ(s.NumAutovalores, 0);
}

// The enzyme factor scales every rate of its step: the same as editing the model, which stays
// as it was. A previous solution as the start is already the answer.
TEST(Estacionario, FactorDeEnzimaYPuntoDePartida) {
  Ruta ruta;
  PrepararRutaMixta(ruta, 3);
  const Ruta original = ruta;
  for (int etapa : {0, 1, 2}) {
    SCOPED_TRACE(etapa);
    OpcionesEstacionario op;
    op.EtapaEnzima = etapa;
    op.FactorEnzima = 1.7;
    const SolucionEstacionaria s = ResolverEstacionario(ruta, op);
    Ruta editada = original;
    AplicarFactorEnzima(editada.Cinetica[U(etapa)], 1.7);
    const SolucionEstacionaria t = ResolverEstacionario(editada);
    ASSERT_TRUE(s.Encontrado);
    for (int i = 0; i <= 3; ++i)
      EXPECT_EQ(s.Conc[U(i)], t.Conc[U(i)]) << i;
    for (std::size_t i = 0; i < ruta.Cinetica.size(); ++i) {
      EXPECT_EQ(ruta.Cinetica[i].Vmd, original.Cinetica[i].Vmd);
      EXPECT_EQ(ruta.Cinetica[i].ConcReact, original.Cinetica[i].ConcReact);
    }
    // The amount of enzyme moves the steady state: the flux, or the step's own substrate when
    // an irreversible step downstream of it sets the flux.
    const SolucionEstacionaria sin = ResolverEstacionario(ruta);
    EXPECT_TRUE(s.Flujo[0] != sin.Flujo[0] || s.Conc[U(etapa)] != sin.Conc[U(etapa)]);

    OpcionesEstacionario desde = op;
    desde.ConcInicio = s.Conc;
    const SolucionEstacionaria u = ResolverEstacionario(ruta, desde);
    ASSERT_TRUE(u.Encontrado);
    EXPECT_LE(u.Iteraciones, 2);
    for (int i = 0; i <= 3; ++i)
      EXPECT_NEAR(u.Conc[U(i)], s.Conc[U(i)], 1e-12 * (1 + s.Conc[U(i)])) << i;
  }
  // Mass action: the rate constant is the amount of enzyme.
  TipoCine r;
  r.Ecua = std::string(NombreLey(Ley::AcMasI));
  r.Kmd = 2;
  r.Vmd = 5;
  AplicarFactorEnzima(r, 3);
  EXPECT_EQ(r.Kmd, 6);
  EXPECT_EQ(r.Vmd, 5);

  // The fixed metabolites keep the starting values given.
  OpcionesEstacionario op;
  op.ConcInicio = std::array<double, MaxMetabolitos>{2, 1, 1, 4};
  const SolucionEstacionaria s = ResolverEstacionario(original, op);
  EXPECT_EQ(s.Conc[0], 2.0);
  EXPECT_EQ(s.Conc[3], 4.0);

  Ruta aplicada = original;
  AplicarSolucion(s, aplicada);
  EXPECT_EQ(aplicada.Cinetica[1].ConcReact, s.Conc[1]);
  EXPECT_EQ(aplicada.Cinetica[0].ConcReact, original.Cinetica[0].ConcReact); // fixed: untouched
}

TEST(Estacionario, FallosComoLosDelMotor) {
  // A zero Kmd in a reversible step: S/Kmd divides by zero, at the start.
  Ruta ruta;
  PrepararRutaMixta(ruta, 3);
  ruta.Cinetica[0].Kmd = 0;
  try {
    ResolverEstacionario(ruta);
    ADD_FAILURE() << "no fault";
  } catch (const ErrorNumerico& e) {
    EXPECT_EQ(e.Tipo(), TipoFallo::DivisionPorCero);
    EXPECT_EQ(e.Etapa(), 0);
    EXPECT_STREQ(e.what(), "Floating point division by zero");
  }
  Ruta motorRuta = ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  MotorSimulacion motor(motorRuta, ev, estado);
  motor.Iniciar();
  try {
    motor.Iterar();
    ADD_FAILURE() << "no fault in the engine";
  } catch (const ErrorNumerico& e) {
    EXPECT_EQ(e.Tipo(), TipoFallo::DivisionPorCero);
  }

  Ruta ley = ruta;
  ley.Cinetica[0].Kmd = 1;
  ley.Cinetica[1].Ecua = "Hill";
  EXPECT_THROW(ResolverEstacionario(ley), ErrorModelo);
  Ruta negativa = ley;
  negativa.Cinetica[1].Ecua = std::string(NombreLey(Ley::MMIR));
  negativa.Cinetica[2].ConcReact = -1;
  EXPECT_THROW(ResolverEstacionario(negativa), ErrorModelo);
  OpcionesEstacionario op;
  op.EtapaEnzima = 3;
  negativa.Cinetica[2].ConcReact = 1;
  EXPECT_THROW(ResolverEstacionario(negativa, op), std::invalid_argument);
}

// ---- Random pathways of all twelve laws --------------------------------------------------------

// A fixed at 85 %, the last metabolite at 60 %, any other at 10 %; nH 1, 1,5, 2 or 3.
Ruta Aleatoria(std::mt19937& gen) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  return prueba::RutaAleatoria(
      gen,
      [&u](std::mt19937& g, int i, int n) {
        const double pFija = i == 0 ? 0.85 : i == n ? 0.6 : 0.1;
        return u(g) < pFija;
      },
      [](std::mt19937& g) {
        const double hill[] = {1, 1.5, 2, 3};
        return hill[std::uniform_int_distribution<int>(0, 3)(g)];
      });
}

TEST(Estacionario, ResiduoEnRutasAleatoriasDeLasDoceLeyes) {
  std::mt19937 gen(151215);
  std::array<int, NumLeyes> resueltasPorLey{};
  int encontradas = 0, sinEstado = 0;
  for (int vuelta = 0; vuelta < 250; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const Ruta ruta = Aleatoria(gen);
    const SolucionEstacionaria s = ResolverEstacionario(ruta);
    NuncaNegativas(s);
    EXPECT_EQ(s.NumEtapas, ruta.NumEtapas);
    if (!s.Encontrado) {
      ++sinEstado;
      EXPECT_FALSE(TextoMotivo(s).empty());
      continue;
    }
    ++encontradas;
    const Comprobacion c = Residuo(ruta, s);
    EXPECT_LE(c.residuo, 1e-12 * (1 + c.maxFlujo));
    EXPECT_EQ(double(c.residuo), s.Residuo);
    for (int i = 0; i <= ruta.NumEtapas; ++i) {
      if (ruta.Cinetica[U(i)].ConcCte) {
        EXPECT_EQ(s.Conc[U(i)], ruta.Cinetica[U(i)].ConcReact);
      }
    }
    if (s.Motivo == MotivoEstacionario::Ninguno) {
      EXPECT_NE(s.Estab, Estabilidad::Ninguna);
      for (int k = 0; k < ruta.NumEtapas; ++k)
        ++resueltasPorLey[U(static_cast<int>(*BuscarLey(ruta.Cinetica[U(k)].Ecua)))];
    }
  }
  for (int l = 0; l < NumLeyes; ++l)
    EXPECT_GT(resueltasPorLey[U(l)], 0) << NombreLey(static_cast<Ley>(l));
  EXPECT_GT(encontradas, 50);
  EXPECT_GT(sinEstado, 10);
}

// Where a long run of the engine settles (every free metabolite, not only the two its label
// watches), it settles on the solution.
TEST(Estacionario, CoincideConUnaCorridaLarga) {
  std::mt19937 gen(4242);
  int comparadas = 0;
  for (int vuelta = 0; vuelta < 120 && comparadas < 25; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const Ruta ruta = Aleatoria(gen);
    const SolucionEstacionaria s = ResolverEstacionario(ruta);
    if (!s.Encontrado || s.Motivo != MotivoEstacionario::Ninguno || s.Estab != Estabilidad::Estable)
      continue;
    Ruta corrida = ruta;
    Evaluacion ev;
    EstadoCorrida estado;
    estado.TiempoFinal = TiempoInfinito;
    MotorSimulacion motor(corrida, ev, estado);
    motor.Iniciar();
    bool asentada = false;
    for (int bloque = 0; bloque < 400 && !asentada; ++bloque) {
      for (int k = 0; k < 1000; ++k)
        motor.Iterar();
      SolucionEstacionaria aqui;
      aqui.NumEtapas = ruta.NumEtapas;
      for (int i = 0; i <= ruta.NumEtapas; ++i)
        aqui.Conc[U(i)] = corrida.Cinetica[U(i)].ConcReact;
      for (int k = 0; k < ruta.NumEtapas; ++k) {
        aqui.Flujo[U(k)] = ev.FlujoEtapa[U(k)];
        aqui.Vde[U(k)] = ev.VdeEtapa[U(k)];
        aqui.Viz[U(k)] = ev.VizEtapa[U(k)];
      }
      Ruta r = corrida;
      Evaluacion e2;
      AsignarCalculos(r, e2);
      Ext residuo = 0, maxFlujo = 0;
      for (int k = 0; k < r.NumEtapas; ++k) {
        EvaluarEtapa(r, e2, k);
        maxFlujo = std::max(maxFlujo, std::fabs(Ext(e2.Flujo[U(k)])));
      }
      for (int g = 0; g <= r.NumEtapas; ++g) {
        if (r.Cinetica[U(g)].ConcCte)
          continue;
        const Ext entra = g > 0 ? Ext(e2.Flujo[U(g - 1)]) : 0;
        const Ext sale = g < r.NumEtapas ? Ext(e2.Flujo[U(g)]) : 0;
        residuo = std::max(residuo, std::fabs(entra - sale));
      }
      asentada = residuo <= 1e-11L * (1 + maxFlujo);
    }
    if (!asentada)
      continue;
    ++comparadas;
    for (int i = 0; i <= ruta.NumEtapas; ++i)
      EXPECT_NEAR(corrida.Cinetica[U(i)].ConcReact, s.Conc[U(i)], 1e-6 * (1 + s.Conc[U(i)]))
          << NombreMetabolito(i);
  }
  EXPECT_GE(comparadas, 10);
}

} // namespace
} // namespace velunor
