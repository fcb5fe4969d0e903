// The bar scale rules: concentration bars against a scale that grows at once and shrinks only
// below 70 %, rate bars against a scale in thousandths that grows within a refresh and shrinks at
// its last step. Expected heights are worked out by hand in each row.

#include "simulation/EscalasBarras.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace velunor {

void PrintTo(const AlturasEtapa& a, std::ostream* os) {
  *os << "{" << a.vde << ", " << a.viz << ", " << a.flujo << (a.amarillo ? ", amarillo}" : "}");
}

namespace {

struct CasoConc {
  const char* nombre;
  double escalaAntes;
  std::vector<double> conc;
  double escalaDespues;
  std::vector<int> alturas;
};

class EscalaConcTest : public testing::TestWithParam<CasoConc> {};

TEST_P(EscalaConcTest, Alturas) {
  const CasoConc& c = GetParam();
  double escala = c.escalaAntes;
  double maximo = -1;
  std::vector<int> alturas(c.conc.size(), -1);
  EscalarConc(c.conc.data(), int(c.conc.size()) - 1, escala, maximo, alturas.data());
  EXPECT_EQ(escala, c.escalaDespues);
  EXPECT_EQ(alturas, c.alturas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscalaConcTest,
    testing::Values(
        // Run start (scale 1): 5 and 10 give 10 as the scale, bars 100 and 200.
        CasoConc{"CincoYDiez", 1.0, {5, 10}, 10.0, {100, 200}},
        // All below 0.7 at the first refresh: the scale falls from 1 to the largest.
        CasoConc{"TodasBajoSetenta", 1.0, {0.3, 0.6, 0.15}, 0.6, {100, 200, 50}},
        // 6.9 < 70 % of 10: the largest becomes the scale and gets 200 pixels.
        CasoConc{"EncogeBajoSetenta", 10.0, {6.9, 3.45}, 6.9, {200, 100}},
        // 7 is exactly 70 %: no shrink; 7/10*200 = 140.
        CasoConc{"SetentaJustoNoEncoge", 10.0, {7, 3.5}, 10.0, {140, 70}},
        // Halves to even: 1/8*200 = 25 exactly; 0.0025*200 = 0.5 rounds to 0.
        CasoConc{"MitadesAlPar", 1.0, {0.125, 0.0025, 1}, 1.0, {25, 0, 200}},
        // Every concentration 0: a zero scale draws flat bars.
        CasoConc{"EscalaCero", 0.0, {0, 0, 0}, 0.0, {0, 0, 0}},
        CasoConc{"Negativa", 1.0, {-1, 1}, 1.0, {0, 200}}),
    [](const testing::TestParamInfo<CasoConc>& i) { return std::string(i.param.nombre); });

// One refresh of a two-step pathway: step 0 then step 1.
struct CasoFlu {
  const char* nombre;
  std::int64_t escalaAntes;
  double v0, w0, v1, w1;
  std::int64_t escalaDespues;
  AlturasEtapa a0, a1;
};

class EscalaFluTest : public testing::TestWithParam<CasoFlu> {};

TEST_P(EscalaFluTest, Alturas) {
  const CasoFlu& c = GetParam();
  EscalaVelocidades e;
  e.EscalaFlu = c.escalaAntes;
  e.MaxFlu = 123456; // left over from an earlier refresh: step 0 starts it again
  const AlturasEtapa a0 = BarrasFlu(e, 0, 2, c.v0, c.w0, c.v0 - c.w0);
  const AlturasEtapa a1 = BarrasFlu(e, 1, 2, c.v1, c.w1, c.v1 - c.w1);
  EXPECT_EQ(e.EscalaFlu, c.escalaDespues);
  EXPECT_EQ(a0, c.a0);
  EXPECT_EQ(a1, c.a1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscalaFluTest,
    testing::Values(
        // Scale 0 grows to 2000 at step 0 (200/100/100), stays for step 1 (1/2 -> 100, 50).
        CasoFlu{
            "CreceEnLaEtapa0", 0, 2, 1, 1, 0.5, 2000, {200, 100, 100, false}, {100, 50, 50, false}},
        // Net negative: the same height as the positive one, filled yellow.
        CasoFlu{"NetoNegativo", 0, 1, 2, 2, 1, 2000, {100, 200, 100, true}, {200, 100, 100, false}},
        // Equal forward and reverse: net 0 and yellow.
        CasoFlu{"Iguales", 1000, 1, 1, 1, 1, 1000, {200, 200, 0, true}, {200, 200, 0, true}},
        // Below 0.0005: 0 thousandths, and a scale still 0 gives height 0.
        CasoFlu{"Diminuta", 0, 0.0004, 0, 0.0004, 0, 0, {0, 0, 0, false}, {0, 0, 0, false}},
        // Every rate below 70 % of 10000: the last step shrinks the scale to the refresh's
        // maximum (5000); step 0 keeps the heights drawn with the former scale.
        CasoFlu{"EncogeEnLaUltima",
                10000,
                5,
                1,
                3,
                0,
                5000,
                {100, 20, 80, false},
                {120, 0, 120, false}},
        // 7 * 10000 / 10 = 7000 is not above 7000: no shrink.
        CasoFlu{"SetentaJustoNoEncoge",
                10000,
                7,
                0,
                1,
                0,
                10000,
                {140, 0, 140, false},
                {20, 0, 20, false}},
        // Scale 11 thousandths, every rate 7: 7·11/10 = 7,7 > 7, so the last step shrinks the
        // scale to 7 and draws 200 pixels. Divided as integers, 77/10 = 7 is not above 7 and
        // the bar would stay at 7/11·200 = 127 for good. Step 0 is drawn before the shrink.
        CasoFlu{"SetentaPorCientoSinTruncar",
                11,
                0.007,
                0,
                0.007,
                0,
                7,
                {127, 0, 127, false},
                {200, 0, 200, false}},
        // 3e6 is 3e9 thousandths, more than an int holds: the 64-bit scale keeps it.
        CasoFlu{"MasQueUnInt",
                0,
                3e6,
                0,
                1.5e6,
                0,
                3000000000,
                {200, 0, 200, false},
                {100, 0, 100, false}}),
    [](const testing::TestParamInfo<CasoFlu>& i) { return std::string(i.param.nombre); });

// The rules are applied once per refresh and the window works out the heights of the
// refreshes it paints: over long runs of refreshes, with rates on the rounding boundaries,
// negative, huge, NaN and with scales that shrink, both must give what the step-by-step rules
// give, bar for bar and scale for scale.
TEST(EscalasPartidas, IgualesALasReglasPasoAPaso) {
  std::mt19937_64 azar(2024);
  std::uniform_int_distribution<int> clase(0, 9), pasos(1, 9);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  const auto velocidad = [&] {
    switch (clase(azar)) {
    case 0:
      return std::floor(u(azar) * 20) / 1000 + 0.0005; // a half thousandth
    case 1:
      return -u(azar);
    case 2:
      return u(azar) * 1e19;
    case 3:
      return std::nan("");
    case 4:
      return 0.0;
    default:
      return u(azar) * std::pow(10.0, std::floor(u(azar) * 6) - 3);
    }
  };
  for (int corrida = 0; corrida < 200; ++corrida) {
    const int n = pasos(azar);
    EscalaVelocidades paso, partida;
    double escalaC = 1.0, maxC = 0.0, escalaPartidaC = 1.0, maxPartidaC = 0.0;
    for (int refresco = 0; refresco < 50; ++refresco) {
      std::vector<double> vde(n), viz(n), flujo(n), conc(n + 1);
      for (int j = 0; j < n; ++j) {
        vde[j] = velocidad();
        viz[j] = velocidad();
        flujo[j] = vde[j] - viz[j];
      }
      for (double& c : conc)
        c = clase(azar) == 0 ? 0.0 : u(azar) * std::pow(10.0, std::floor(u(azar) * 4) - 1);

      std::vector<AlturasEtapa> esperadas(n), obtenidas(n);
      for (int j = 0; j < n; ++j)
        esperadas[j] = BarrasFlu(paso, j, n, vde[j], viz[j], flujo[j]);
      double mayor = 0.0;
      for (int j = 0; j < n; ++j) {
        const auto sinNan = [](double x) { return std::isnan(x) ? 0.0 : x; };
        const double m = std::max(sinNan(vde[j]), sinNan(viz[j]));
        mayor = j == 0 ? m : std::max(mayor, m);
      }
      const std::int64_t antes = partida.EscalaFlu;
      ReglaEscalaFlu(partida, mayor);
      AlturasFlu(n, vde.data(), viz.data(), flujo.data(), antes, partida.EscalaFlu,
                 obtenidas.data());
      ASSERT_EQ(partida.EscalaFlu, paso.EscalaFlu) << corrida << " " << refresco;
      ASSERT_EQ(partida.MaxFlu, paso.MaxFlu) << corrida << " " << refresco;
      ASSERT_EQ(obtenidas, esperadas) << corrida << " " << refresco;

      std::vector<int> altC(n + 1), altPartidaC(n + 1);
      EscalarConc(conc.data(), n, escalaC, maxC, altC.data());
      ReglaEscalaConc(conc.data(), n, escalaPartidaC, maxPartidaC);
      AlturasConc(conc.data(), n, escalaPartidaC, altPartidaC.data());
      ASSERT_EQ(escalaPartidaC, escalaC);
      ASSERT_EQ(altPartidaC, altC);
    }
  }
}

TEST(Milesimas, MitadesAlParYLimite) {
  EXPECT_EQ(Milesimas(0.0005), 0); // 0.5 thousandths, to even
  EXPECT_EQ(Milesimas(0.0015), 2);
  EXPECT_EQ(Milesimas(-0.4), -400);
  EXPECT_EQ(Milesimas(1e300), std::int64_t{1} << 60);
}

} // namespace
} // namespace velunor
