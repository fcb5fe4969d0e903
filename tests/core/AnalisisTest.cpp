#include "analysis/ControlMetabolico.h"
#include "common/ErrorNumerico.h"
#include "model/LeyesVelocidad.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <ostream>
#include <random>
#include <vector>

namespace velunor {
namespace {

constexpr double h = 1e-9;

struct Paso {
  Ley ley;
  double Vmd = 1, Kmd = 1, Vmi = 1, Kmi = 1, Ki = 1, Ka = 1, L = 1, nH = 1;
  int efector = 0;
};

// A pathway with its dispatch table filled, as a paused run leaves it.
struct Via {
  Ruta ruta;
  Evaluacion ev;
  ControlMetabolico cm;

  Via(const std::vector<Paso>& pasos, const std::vector<double>& conc) {
    const int n = static_cast<int>(pasos.size());
    AjustarModelo(ruta, n);
    for (int i = 0; i < n; ++i) {
      const Paso& p = pasos[U(i)];
      TipoCine& r = R(i);
      r.Ecua = std::string(NombreLey(p.ley));
      r.Vmd = p.Vmd;
      r.Kmd = p.Kmd;
      r.Vmi = p.Vmi;
      r.Kmi = p.Kmi;
      r.Ki = p.Ki;
      r.Ka = p.Ka;
      r.L = p.L;
      r.nH = p.nH;
      r.RiaIndex = p.efector;
    }
    for (int i = 0; i <= n; ++i)
      R(i).ConcReact = conc[U(i)];
    AsignarCalculos(ruta, ev);
  }
  static std::size_t U(int i) { return static_cast<std::size_t>(i); }
  int N() const { return ruta.NumEtapas; }
  TipoCine& R(int i) { return ruta.Cinetica[U(i)]; }
  double E(int j, int i) const { return cm.Elasticidades[U(j)][U(i)]; }
  std::vector<double> Conc() const {
    std::vector<double> c;
    for (const TipoCine& r : ruta.Cinetica)
      c.push_back(r.ConcReact);
    return c;
  }
  ResultadoControl Analizar() {
    cm.CalcularElasticidades(ruta, ev);
    return cm.CalcularCoefControl(N());
  }
};

bool MismosBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// ---- Elasticities of one step against closed forms ------------------------------------------

struct CasoUnaEtapa {
  const char* nombre;
  Paso paso;
  double A, B;
  double eA, eB; // closed forms (see the table)
  double tol;
};
void PrintTo(const CasoUnaEtapa& c, std::ostream* os) {
  *os << c.nombre;
}

class UnaEtapa : public ::testing::TestWithParam<CasoUnaEtapa> {};

// N = 1: two elasticity rows (A and B against the single step), a flux control coefficient of
// exactly 1 (M is the 1 × 1 matrix (1)) and no concentration coefficients.
TEST_P(UnaEtapa, ElasticidadesYCoeficientes) {
  const CasoUnaEtapa& c = GetParam();
  Via v({c.paso}, {c.A, c.B});
  const std::vector<double> antes = v.Conc();
  const ResultadoControl r = v.Analizar();
  EXPECT_NEAR(v.E(0, 0), c.eA, c.tol);
  EXPECT_NEAR(v.E(0, 1), c.eB, c.tol);
  if (c.eB == 0.0) {
    EXPECT_EQ(v.E(0, 1), 0.0); // the rate does not read B: v⁺ = v⁻ exactly
  }
  EXPECT_TRUE(MismosBits(v.Conc(), antes));
  EXPECT_EQ(v.ev.EtapaActual, 0);

  EXPECT_FALSE(r.Singular);
  ASSERT_TRUE(r.CoefControlFlujo);
  ASSERT_EQ(r.CoefControlFlujo->size(), 1u);
  EXPECT_EQ((*r.CoefControlFlujo)[0], 1.0);
  EXPECT_EQ(r.SumaControlFlujo, 1.0);
  ASSERT_TRUE(r.CoefControlConc);
  EXPECT_TRUE(r.CoefControlConc->empty());
  EXPECT_EQ(r.Elasticidades[0][0], v.E(0, 0));
}

// Mass action, v = k·S: v± = k·u and k·w, so ε = ((u - w)/w) / ((u - w)/a) = a/w, and w is
// a(1 - h) within one rounding: ε = 1/(1 - h) = 1 + h + h² + ... to 1e-15. Dividing by the
// unperturbed rate would give 1, by v⁺ 1 - h, and 2h in place of (u - w)/a misses by up to
// 1e-7; the tolerance of 1e-13 tells them all apart.
// Michaelis-Menten irreversible: ε_S = Kmd/(Kmd + S). Hill: ε_S = nH·K^nH/(K^nH + S^nH).
// Reversible Michaelis-Menten with s = S/Kmd, p = P/Kmi, D = 1 + s + p, Nu = Vmd·s - Vmi·p:
// ε_S = s(Vmd·D - Nu)/(Nu·D), ε_P = -p(Vmi·D + Nu)/(Nu·D); with Vmd 2, Kmd 1, Vmi 1, Kmi 2,
// S = P = 1: D = 2.5, Nu = 1.5, ε_S = 3.5/3.75, ε_P = -2/3.75. Numerical differentiation with
// h = 1e-9 carries an error of order 1e-7 from the rounding of the rates.
const double unoMasH = 1.0 + h + h * h;
INSTANTIATE_TEST_SUITE_P(
    Tabla, UnaEtapa,
    ::testing::Values(
        CasoUnaEtapa{"masas a=1", {Ley::AcMasI, 1, 2}, 1.0, 5.0, unoMasH, 0.0, 1e-13},
        CasoUnaEtapa{"masas a=0.3", {Ley::AcMasI, 1, 2}, 0.3, 5.0, unoMasH, 0.0, 1e-13},
        CasoUnaEtapa{"masas a=7.7", {Ley::AcMasI, 1, 2}, 7.7, 5.0, unoMasH, 0.0, 1e-13},
        CasoUnaEtapa{"masas a=1e-5", {Ley::AcMasI, 1, 2}, 1e-5, 5.0, unoMasH, 0.0, 1e-13},
        CasoUnaEtapa{"flujo constante", {Ley::FluCte, 3}, 2.0, 1.0, 0.0, 0.0, 0.0},
        CasoUnaEtapa{"MM irreversible", {Ley::MMIR, 2, 0.5}, 1.5, 1.0, 0.25, 0.0, 1e-6},
        CasoUnaEtapa{"Hill", {Ley::CoHI, 2, 1, 1, 1, 1, 1, 1, 3}, 1.0, 1.0, 1.5, 0.0, 1e-6},
        CasoUnaEtapa{
            "MM reversible", {Ley::MMR, 2, 1, 1, 2}, 1.0, 1.0, 3.5 / 3.75, -2.0 / 3.75, 1e-6}),
    [](const ::testing::TestParamInfo<CasoUnaEtapa>& info) {
      std::string s = info.param.nombre;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
          ch = '_';
      return s;
    });

// ---- Two steps against the closed forms of control analysis ---------------------------------

// Elasticities of reversible Michaelis-Menten (see above) to its substrate and product.
double EpsSustratoMMR(const Paso& p, double S, double P) {
  const double s = S / p.Kmd, q = P / p.Kmi, D = 1 + s + q, Nu = p.Vmd * s - p.Vmi * q;
  return s * (p.Vmd * D - Nu) / (Nu * D);
}
double EpsProductoMMR(const Paso& p, double S, double P) {
  const double s = S / p.Kmd, q = P / p.Kmi, D = 1 + s + q, Nu = p.Vmd * s - p.Vmi * q;
  return -q * (p.Vmi * D + Nu) / (Nu * D);
}

struct CasoDosEtapas {
  const char* nombre;
  Paso p1, p2;
  double A, B, C;
};
void PrintTo(const CasoDosEtapas& c, std::ostream* os) {
  *os << c.nombre;
}

class DosEtapas : public ::testing::TestWithParam<CasoDosEtapas> {};

// With e1, e2 the elasticities of steps 1 and 2 to B, the theorems of control analysis give
// C^J_1 = e2/(e2 - e1), C^J_2 = -e1/(e2 - e1), C^B_1 = 1/(e2 - e1), C^B_2 = -1/(e2 - e1).
TEST_P(DosEtapas, FormasCerradas) {
  const CasoDosEtapas& c = GetParam();
  Via v({c.p1, c.p2}, {c.A, c.B, c.C});
  const ResultadoControl r = v.Analizar();

  // The elasticities themselves, against the derivatives of the laws.
  EXPECT_NEAR(v.E(0, 0), EpsSustratoMMR(c.p1, c.A, c.B), 1e-6);
  EXPECT_NEAR(v.E(0, 1), EpsProductoMMR(c.p1, c.A, c.B), 1e-6);
  EXPECT_EQ(v.E(0, 2), 0.0); // step 1 does not read C
  EXPECT_EQ(v.E(1, 0), 0.0); // step 2 does not read A
  if (c.p2.ley == Ley::MMR) {
    EXPECT_NEAR(v.E(1, 1), EpsSustratoMMR(c.p2, c.B, c.C), 1e-6);
    EXPECT_NEAR(v.E(1, 2), EpsProductoMMR(c.p2, c.B, c.C), 1e-6);
  } else { // irreversible Michaelis-Menten: Kmd/(Kmd + S), and nothing from its product
    EXPECT_NEAR(v.E(1, 1), c.p2.Kmd / (c.p2.Kmd + c.B), 1e-6);
    EXPECT_EQ(v.E(1, 2), 0.0);
  }

  const double e1 = v.E(0, 1), e2 = v.E(1, 1), d = e2 - e1;
  ASSERT_FALSE(r.Singular);
  ASSERT_TRUE(r.CoefControlFlujo);
  ASSERT_TRUE(r.CoefControlConc);
  ASSERT_EQ(r.CoefControlConc->size(), 1u);
  const auto& F = *r.CoefControlFlujo;
  const auto& B = (*r.CoefControlConc)[0];
  EXPECT_NEAR(F[0], e2 / d, 1e-13);
  EXPECT_NEAR(F[1], -e1 / d, 1e-13);
  EXPECT_NEAR(B[0], 1 / d, 1e-13);
  EXPECT_NEAR(B[1], -1 / d, 1e-13);
  EXPECT_NEAR(r.SumaControlFlujo, 1.0, 1e-15);
  EXPECT_EQ(v.cm.SumaControlFlujo, r.SumaControlFlujo);
  EXPECT_EQ(v.ev.EtapaActual, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, DosEtapas,
    ::testing::Values(
        CasoDosEtapas{
            "reversibles", {Ley::MMR, 2, 1, 1, 2}, {Ley::MMR, 3, 0.5, 0.8, 1.5}, 2.0, 0.7, 0.4},
        CasoDosEtapas{
            "segunda irreversible", {Ley::MMR, 2, 1, 1, 2}, {Ley::MMIR, 1.5, 0.3}, 1.2, 0.9, 3.0},
        // B above its equilibrium with A: step 1 runs backwards.
        CasoDosEtapas{
            "primera hacia atras", {Ley::MMR, 1, 1, 1, 1}, {Ley::MMIR, 2, 1}, 0.5, 2.0, 1.0}));

// ---- Random pathways: the summation and connectivity theorems -------------------------------

// Any regular M gives R = E⁻¹ (E: first column 1, then the negated elasticities to the internal
// metabolites), so the theorems of control analysis must hold to rounding:
//   Σ_j C^J_j = 1,  Σ_j C^m_j = 0,  Σ_j C^J_j ε_jk = 0,  Σ_j C^m_j ε_jk = -δ_mk.
TEST(AnalisisAleatorio, SumatoriaYConectividad) {
  const Ley reversibles[] = {Ley::MMR, Ley::ICR, Ley::InhNCR, Ley::IAR};
  std::mt19937 gen(20240611);
  std::uniform_real_distribution<double> par(0.3, 3.0);
  int hechas = 0;
  for (int n = 2; n <= MaxEtapas; ++n) {
    for (int rep = 0; rep < 12; ++rep) {
      std::vector<Paso> pasos;
      std::vector<double> conc;
      for (int j = 0; j < n; ++j) {
        Paso p{reversibles[gen() % 4], par(gen), par(gen), par(gen), par(gen), par(gen)};
        p.nH = 1.0 + static_cast<double>(gen() % 3); // 1, 2 or 3
        p.efector = static_cast<int>(gen() % static_cast<unsigned>(n + 1));
        pasos.push_back(p);
      }
      for (int i = 0; i <= n; ++i)
        conc.push_back(par(gen));
      Via v(pasos, conc);
      bool todasDistintasDeCero = true;
      for (int j = 0; j < n; ++j) {
        Vigilado([&] { EvaluarEtapa(v.ruta, v.ev, j); });
        todasDistintasDeCero = todasDistintasDeCero && v.ev.Flujo[static_cast<std::size_t>(j)] != 0;
      }
      if (!todasDistintasDeCero)
        continue;
      ++hechas;

      const std::vector<double> antes = v.Conc();
      const ResultadoControl r = v.Analizar();
      SCOPED_TRACE("n=" + std::to_string(n) + " rep=" + std::to_string(rep));
      EXPECT_TRUE(MismosBits(v.Conc(), antes)); // every perturbation put back exactly
      ASSERT_FALSE(r.Singular);
      ASSERT_TRUE(r.CoefControlFlujo);
      ASSERT_TRUE(r.CoefControlConc);
      const auto& F = *r.CoefControlFlujo;
      const auto& C = *r.CoefControlConc;
      ASSERT_EQ(F.size(), static_cast<std::size_t>(n));
      ASSERT_EQ(C.size(), static_cast<std::size_t>(n - 1));

      double sumaF = 0;
      for (double x : F)
        sumaF += x;
      EXPECT_NEAR(sumaF, 1.0, 1e-9);
      for (int m = 1; m < n; ++m) {
        double suma = 0;
        for (double x : C[static_cast<std::size_t>(m - 1)])
          suma += x;
        EXPECT_NEAR(suma, 0.0, 1e-9) << "metabolite " << m;
      }
      for (int k = 1; k < n; ++k) {
        double conF = 0;
        for (int j = 0; j < n; ++j)
          conF += F[static_cast<std::size_t>(j)] * v.E(j, k);
        EXPECT_NEAR(conF, 0.0, 1e-9) << "metabolite " << k;
        for (int m = 1; m < n; ++m) {
          double conC = 0;
          for (int j = 0; j < n; ++j)
            conC += C[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(j)] * v.E(j, k);
          EXPECT_NEAR(conC, m == k ? -1.0 : 0.0, 1e-9) << "m=" << m << " k=" << k;
        }
      }
    }
  }
  EXPECT_GT(hechas, 80); // the draw must not have skipped most pathways
}

} // namespace
} // namespace velunor
