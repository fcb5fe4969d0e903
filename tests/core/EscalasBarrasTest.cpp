// The bar scale rules: concentration bars against a scale that grows at once and shrinks only
// below 70 %, rate bars against a scale in thousandths that grows within a refresh and shrinks at
// its last step. Expected heights are worked out by hand in each row.

#include "simulation/EscalasBarras.h"

#include <gtest/gtest.h>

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

TEST(Milesimas, MitadesAlParYLimite) {
  EXPECT_EQ(Milesimas(0.0005), 0); // 0.5 thousandths, to even
  EXPECT_EQ(Milesimas(0.0015), 2);
  EXPECT_EQ(Milesimas(-0.4), -400);
  EXPECT_EQ(Milesimas(1e300), std::int64_t{1} << 60);
}

} // namespace
} // namespace velunor
