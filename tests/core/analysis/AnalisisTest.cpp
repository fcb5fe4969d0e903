#include "analysis/ControlMetabolico.h"
#include "common/ErrorNumerico.h"
#include "model/LeyesVelocidad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <optional>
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
  // A defined elasticity (throws for one that is not).
  double E(int j, int i) const { return cm.Elasticidades[U(j)][U(i)].value(); }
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

// ---- Faults during the elasticity loop ------------------------------------------------------

struct CasoFallo {
  const char* nombre;
  std::vector<Paso> pasos;
  std::vector<double> conc;
  int metabolito, etapa; // the first pair (i, j) whose batch faults, in loop order
  TipoFallo tipo;
  const char* explicacion; // the first line the student reads
};
void PrintTo(const CasoFallo& c, std::ostream* os) {
  *os << c.nombre;
}

class Fallos : public ::testing::TestWithParam<CasoFallo> {};

// The fault comes out as the run's ErrorNumerico; every concentration is as it was, bit for
// bit (the one being perturbed included); the pairs before the faulting one keep their new
// elasticities, the faulting pair and the later ones keep the old contents of the table.
TEST_P(Fallos, ConcentracionesIntactasYElasticidadesPrevias) {
  const CasoFallo& c = GetParam();
  Via v(c.pasos, c.conc);
  constexpr double centinela = -12345.0;
  for (auto& fila : v.cm.Elasticidades)
    fila.fill(centinela);
  const std::vector<double> antes = v.Conc();
  try {
    v.cm.CalcularElasticidades(v.ruta, v.ev);
    FAIL() << "no fault raised";
  } catch (const ErrorNumerico& e) {
    EXPECT_EQ(e.Tipo(), c.tipo);
    EXPECT_STREQ(e.what(), ErrorNumerico::Mensaje(c.tipo));
    EXPECT_EQ(e.Etapa(), c.etapa);
    EXPECT_EQ(e.MensajeUsuario(),
              std::string(c.explicacion) + "\n(" + ErrorNumerico::Mensaje(c.tipo) + ")");
  }
  EXPECT_TRUE(MismosBits(v.Conc(), antes));
  EXPECT_EQ(BanderasFallo(), 0); // the next command starts clean
  for (int i = 0; i <= v.N(); ++i)
    for (int j = 0; j < v.N(); ++j) {
      const bool antesDelFallo = i < c.metabolito || (i == c.metabolito && j < c.etapa);
      if (antesDelFallo)
        EXPECT_NE(v.E(j, i), centinela) << "(" << j << ", " << i << ")";
      else
        EXPECT_EQ(v.E(j, i), centinela) << "(" << j << ", " << i << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Fallos,
    ::testing::Values(
        // Step 1 at equilibrium (Vmd·S/Kmd = Vmi·P/Kmi): perturbing C, which it does not read,
        // leaves v⁻ = 0, and (v⁺ - v⁻)/v⁻ is 0/0. Perturbing A or B moves it off equilibrium.
        CasoFallo{"etapa en equilibrio",
                  {{Ley::MMR, 1, 1, 1, 1}, {Ley::MMIR, 2, 1}},
                  {1.0, 1.0, 3.0},
                  2,
                  0,
                  TipoFallo::OperacionInvalida,
                  "No se pueden calcular las elasticidades: la velocidad neta de la etapa A = B "
                  "es 0."},
        // Kmd = 0 in the second step's law: S/Kmd divides by zero inside the rate routine, at
        // its first evaluation (metabolite A, step 2).
        CasoFallo{"Kmd cero en la ley",
                  {{Ley::MMR, 2, 1, 1, 2}, {Ley::MMR, 3, 0.0, 0.8, 1.5}},
                  {2.0, 0.7, 0.4},
                  0,
                  1,
                  TipoFallo::DivisionPorCero,
                  "No se pueden calcular las elasticidades: la etapa B = C no se puede evaluar "
                  "(Km -> es 0 y produce una división por cero)."}),
    [](const ::testing::TestParamInfo<CasoFallo>& info) {
      std::string s = info.param.nombre;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
          ch = '_';
      return s;
    });

// ---- Metabolites at a concentration of 0 -----------------------------------------------------

// The final product fixed at 0, as the guide suggests, behind an irreversible last step that
// does not read it: the coefficients are given, every elasticity to D is empty (not evaluated)
// and the rest are the very bits of the same pathway with D at 1, which no rate reads either.
TEST(ConcentracionCero, ProductoFinalFijoEnCeroDaLosCoeficientes) {
  const std::vector<Paso> pasos = {
      {Ley::MMR, 2, 1, 1, 2}, {Ley::MMR, 3, 0.5, 0.8, 1.5}, {Ley::MMIR, 1.5, 0.3}};
  Via cero(pasos, {2.0, 0.7, 0.4, 0.0}), uno(pasos, {2.0, 0.7, 0.4, 1.0});
  cero.R(3).ConcCte = uno.R(3).ConcCte = true;
  const std::vector<double> antes = cero.Conc();
  ResultadoControl r, ref;
  ASSERT_NO_THROW(r = cero.Analizar());
  ref = uno.Analizar();
  EXPECT_TRUE(MismosBits(cero.Conc(), antes));
  EXPECT_EQ(BanderasFallo(), 0);

  EXPECT_TRUE(r.ConcentracionCero[3]);
  EXPECT_FALSE(r.ConcentracionCero[0] || r.ConcentracionCero[1] || r.ConcentracionCero[2]);
  for (std::size_t j = 0; j < 3; ++j) {
    EXPECT_FALSE(r.Elasticidades[j][3]) << j;
    EXPECT_FALSE(cero.cm.Elasticidades[j][3]) << j;
    EXPECT_EQ(PorQueSinElasticidad(r.ConcentracionCero, 3), "no definida: concentración 0");
    EXPECT_EQ(ref.Elasticidades[j][3], 0.0); // no step reads D
    for (std::size_t i = 0; i < 3; ++i) {
      ASSERT_TRUE(r.Elasticidades[j][i]) << j << i;
      EXPECT_TRUE(MismosBits({*r.Elasticidades[j][i]}, {*ref.Elasticidades[j][i]})) << j << i;
    }
  }
  EXPECT_EQ(r.MetabolitoNoDefinido, -1);
  EXPECT_EQ(MotivoSinCoeficientes(r), "");
  EXPECT_FALSE(r.Singular);
  ASSERT_TRUE(r.CoefControlFlujo && r.CoefControlConc);
  EXPECT_EQ(*r.CoefControlFlujo, *ref.CoefControlFlujo);
  EXPECT_EQ(*r.CoefControlConc, *ref.CoefControlConc);
  EXPECT_EQ(r.SumaControlFlujo, ref.SumaControlFlujo);
}

// A reversible last step that reads its product at 0: the closed forms of two steps hold, with
// e1 = ε(step 1, B) and e2 = ε(step 2, B) at C = 0 (only the p-terms of the formulas vanish).
TEST(ConcentracionCero, ProductoReversibleEnCeroFormasCerradas) {
  const Paso p1{Ley::MMR, 2, 1, 1, 2}, p2{Ley::MMR, 3, 0.5, 0.8, 1.5};
  Via v({p1, p2}, {1.2, 0.9, 0.0});
  const ResultadoControl r = v.Analizar();
  EXPECT_FALSE(r.Elasticidades[0][2]);
  EXPECT_FALSE(r.Elasticidades[1][2]);
  const double e1 = v.E(0, 1), e2 = v.E(1, 1), d = e2 - e1;
  EXPECT_NEAR(e1, EpsProductoMMR(p1, 1.2, 0.9), 1e-6);
  EXPECT_NEAR(e2, EpsSustratoMMR(p2, 0.9, 0.0), 1e-6);
  ASSERT_TRUE(r.CoefControlFlujo && r.CoefControlConc);
  EXPECT_NEAR((*r.CoefControlFlujo)[0], e2 / d, 1e-13);
  EXPECT_NEAR((*r.CoefControlFlujo)[1], -e1 / d, 1e-13);
  EXPECT_NEAR((*r.CoefControlConc)[0][0], 1 / d, 1e-13);
  EXPECT_NEAR((*r.CoefControlConc)[0][1], -1 / d, 1e-13);
}

struct CasoInternoCero {
  const char* nombre;
  std::vector<Paso> pasos;
  std::vector<double> conc;
  std::vector<std::pair<int, int>> sinDefinir; // (step, metabolite)
  int metabolito, etapa;                       // the first one of an internal metabolite
  const char* motivo;
};
void PrintTo(const CasoInternoCero& c, std::ostream* os) {
  *os << c.nombre;
}

class InternoEnCero : public ::testing::TestWithParam<CasoInternoCero> {};

// No fault: the elasticities that are not defined are empty, the others are numbers, and the
// coefficients are "No definido" with the reason a student reads.
TEST_P(InternoEnCero, CoeficientesNoDefinidosConSuMotivo) {
  const CasoInternoCero& c = GetParam();
  Via v(c.pasos, c.conc);
  const std::vector<double> antes = v.Conc();
  ResultadoControl r;
  ASSERT_NO_THROW(r = v.Analizar());
  EXPECT_TRUE(MismosBits(v.Conc(), antes));
  EXPECT_EQ(BanderasFallo(), 0);
  for (int j = 0; j < v.N(); ++j)
    for (int i = 0; i <= v.N(); ++i) {
      const bool sinDefinir = std::find(c.sinDefinir.begin(), c.sinDefinir.end(),
                                        std::pair{j, i}) != c.sinDefinir.end();
      EXPECT_EQ(r.Elasticidades[Via::U(j)][Via::U(i)].has_value(), !sinDefinir) << j << ", " << i;
      if (sinDefinir) {
        EXPECT_EQ(PorQueSinElasticidad(r.ConcentracionCero, i),
                  c.conc[Via::U(i)] == 0.0 ? "no definida: concentración 0"
                                           : "no definida: velocidad neta 0");
      }
    }
  EXPECT_FALSE(r.Singular);
  EXPECT_FALSE(r.CoefControlFlujo);
  EXPECT_FALSE(r.CoefControlConc);
  EXPECT_EQ(r.MetabolitoNoDefinido, c.metabolito);
  EXPECT_EQ(r.EtapaNoDefinida, c.etapa);
  EXPECT_EQ(MotivoSinCoeficientes(r), c.motivo);
  EXPECT_EQ(v.cm.MatrizControl.Orden(), 0); // no matrix is built
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, InternoEnCero,
    ::testing::Values(
        // Reversible steps keep a non-zero rate with B at 0: only B's column is empty.
        CasoInternoCero{"B en cero, reversibles",
                        {{Ley::MMR, 2, 1, 1, 2}, {Ley::MMR, 3, 0.5, 0.8, 1.5}, {Ley::MMR, 1, 1, 1}},
                        {2.0, 0.0, 0.4, 0.3},
                        {{0, 1}, {1, 1}, {2, 1}},
                        1,
                        0,
                        "la concentración de B es 0, y sin sus elasticidades no hay "
                        "coeficientes de control"},
        // An irreversible step whose substrate B is 0 stands still: its row is empty too (its
        // rate at a lowered A or C is 0, and 0/0 was a fault before). B is still the reason.
        CasoInternoCero{"B en cero, irreversibles",
                        {{Ley::MMIR}, {Ley::MMIR}},
                        {1.25, 0.0, 0.75},
                        {{0, 1}, {1, 0}, {1, 1}, {1, 2}},
                        1,
                        0,
                        "la concentración de B es 0, y sin sus elasticidades no hay "
                        "coeficientes de control"},
        // C at 0 stops the step C = D, whose row then empties B's column first: C is named.
        CasoInternoCero{"C en cero, irreversibles",
                        {{Ley::MMIR}, {Ley::MMIR}, {Ley::MMIR}},
                        {1.0, 1.0, 0.0, 1.0},
                        {{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}},
                        2,
                        0,
                        "la concentración de C es 0, y sin sus elasticidades no hay "
                        "coeficientes de control"},
        // A (external) at 0 stops the first step: its elasticity to B is what is missing.
        CasoInternoCero{"A en cero, primera parada",
                        {{Ley::MMIR}, {Ley::MMIR}},
                        {0.0, 1.0, 1.0},
                        {{0, 0}, {1, 0}, {0, 1}, {0, 2}},
                        1,
                        0,
                        "la velocidad neta de la etapa A = B es 0, y sin sus elasticidades no "
                        "hay coeficientes de control"}),
    [](const ::testing::TestParamInfo<CasoInternoCero>& info) {
      std::string s = info.param.nombre;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
          ch = '_';
      return s;
    });

// A step at rest with all of its metabolites above 0 (at equilibrium) is still a fault: only a
// zero concentration makes an elasticity "not defined" (see Fallos, "etapa en equilibrio").
// An elasticity left empty by hand outside M does not stop the coefficients; one inside does.
TEST(ConcentracionCero, ElasticidadesVaciasPuestasAMano) {
  ControlMetabolico cm;
  cm.Elasticidades[0][1] = -1;
  cm.Elasticidades[1][1] = 3;
  cm.Elasticidades[0][0].reset(); // A, not in M
  cm.Elasticidades[1][2].reset(); // C, not in M
  const ResultadoControl r = cm.CalcularCoefControl(2);
  ASSERT_TRUE(r.CoefControlFlujo);
  EXPECT_EQ(*r.CoefControlFlujo, (std::vector<double>{0.75, 0.25}));
  EXPECT_FALSE(cm.Elasticidades[0][0]); // the clearing of tiny values leaves it empty

  cm.Elasticidades[1][1].reset();
  const ResultadoControl s = cm.CalcularCoefControl(2);
  EXPECT_FALSE(s.CoefControlFlujo || s.CoefControlConc);
  EXPECT_EQ(s.MetabolitoNoDefinido, 1);
  EXPECT_EQ(s.EtapaNoDefinida, 1);
  EXPECT_EQ(MotivoSinCoeficientes(s), "la velocidad neta de la etapa B = C es 0, y sin sus "
                                      "elasticidades no hay coeficientes de control");
}

// Flags left raised by earlier code are not this computation's faults.
TEST(Elasticidades, BanderasPreviasNoCuentan) {
  Via v({{Ley::MMR, 2, 1, 1, 2}, {Ley::MMIR, 1.5, 0.3}}, {1.2, 0.9, 3.0});
  std::feraiseexcept(FE_DIVBYZERO | FE_INVALID);
  EXPECT_NO_THROW(v.cm.CalcularElasticidades(v.ruta, v.ev));
}

// A pathway that cannot be evaluated is refused before anything changes.
TEST(Elasticidades, ModeloInutilizable) {
  Via v({{Ley::MMR, 2, 1, 1, 2}, {Ley::ICI, 1.5, 0.3}}, {1.2, 0.9, 3.0});
  for (auto& fila : v.cm.Elasticidades)
    fila.fill(7.0);
  const std::vector<double> antes = v.Conc();

  Via sinRutina = v;
  sinRutina.ev.CalculoEtapa[1] = nullptr; // never filled
  EXPECT_THROW(sinRutina.cm.CalcularElasticidades(sinRutina.ruta, sinRutina.ev), ErrorModelo);
  Via efectorFuera = v;
  efectorFuera.R(1).RiaIndex = 3; // metabolite 3 does not exist in a two-step pathway
  EXPECT_THROW(efectorFuera.cm.CalcularElasticidades(efectorFuera.ruta, efectorFuera.ev),
               ErrorModelo);
  Via sinEtapas = v;
  sinEtapas.ruta.NumEtapas = 0;
  EXPECT_THROW(sinEtapas.cm.CalcularElasticidades(sinEtapas.ruta, sinEtapas.ev), ErrorModelo);
  for (const Via* w : {&sinRutina, &efectorFuera, &sinEtapas}) {
    EXPECT_TRUE(MismosBits(w->Conc(), antes));
    EXPECT_EQ(w->E(0, 0), 7.0);
  }
  EXPECT_THROW(v.cm.CalcularCoefControl(0), ErrorModelo);
  EXPECT_THROW(v.cm.CalcularCoefControl(MaxEtapas + 1), ErrorModelo);
}

// The table is used as the last run filled it: a law changed since then is not seen until
// the run refills it (the old routine runs with the record's parameters).
TEST(Elasticidades, UsaLaTablaSinRellenarla) {
  Via v({{Ley::MMIR, 2, 0.5}}, {1.5, 1.0});
  v.R(0).Ecua = std::string(NombreLey(Ley::FluCte));
  v.cm.CalcularElasticidades(v.ruta, v.ev);
  EXPECT_NEAR(v.E(0, 0), 0.25, 1e-6); // Kmd/(Kmd + S) of Michaelis-Menten, not 0
  EXPECT_EQ(v.ev.CalculoEtapa[0], RutinaDe(Ley::MMIR));
}

// ---- Against the steady state itself --------------------------------------------------------

// Solves A·x = b by Gaussian elimination with partial pivoting (small systems, test only).
std::vector<double> Resolver(std::vector<std::vector<double>> A, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::fabs(A[r][c]) > std::fabs(A[p][c]))
        p = r;
    std::swap(A[c], A[p]);
    std::swap(b[c], b[p]);
    for (std::size_t r = c + 1; r < n; ++r) {
      const double f = A[r][c] / A[c][c];
      for (std::size_t k = c; k < n; ++k)
        A[r][k] -= f * A[c][k];
      b[r] -= f * b[c];
    }
  }
  std::vector<double> x(n);
  for (std::size_t r = n; r-- > 0;) {
    double s = b[r];
    for (std::size_t k = r + 1; k < n; ++k)
      s -= A[r][k] * x[k];
    x[r] = s / A[r][r];
  }
  return x;
}

// Brings the internal metabolites 1..N-1 to the steady state (every step's net rate equal) by
// Newton's method with a finite-difference Jacobian; the ends stay as parameters.
void EstadoEstacionario(Via& v) {
  const int n = v.N();
  const auto balances = [&] {
    std::vector<double> f;
    for (int j = 0; j < n; ++j)
      EvaluarEtapa(v.ruta, v.ev, j);
    for (int k = 1; k < n; ++k)
      f.push_back(v.ev.Flujo[static_cast<std::size_t>(k - 1)] -
                  v.ev.Flujo[static_cast<std::size_t>(k)]);
    return f;
  };
  for (int it = 0; it < 100; ++it) {
    const std::vector<double> f = balances();
    double norma = 0;
    for (double x : f)
      norma = std::max(norma, std::fabs(x));
    if (norma < 1e-15)
      return;
    std::vector<std::vector<double>> J(f.size(), std::vector<double>(f.size()));
    for (int k = 1; k < n; ++k) {
      double& c = v.R(k).ConcReact;
      const double c0 = c, d = 1e-7 * c0;
      c = c0 + d;
      const std::vector<double> fm = balances();
      c = c0 - d;
      const std::vector<double> fn = balances();
      c = c0;
      for (std::size_t r = 0; r < f.size(); ++r)
        J[r][static_cast<std::size_t>(k - 1)] = (fm[r] - fn[r]) / (2 * d);
    }
    std::vector<double> menosF;
    for (double x : f)
      menosF.push_back(-x);
    const std::vector<double> paso = Resolver(J, menosF);
    for (int k = 1; k < n; ++k) {
      double& c = v.R(k).ConcReact;
      c = std::max(c + paso[static_cast<std::size_t>(k - 1)], 0.5 * c); // stay positive
    }
  }
  FAIL() << "no steady state";
}

// A four-step pathway with feedback inhibition of step 1 by C (an internal metabolite) and
// inhibition of step 3 by E (the final product, a parameter): at the steady state, the control
// coefficients must be the sensitivities of the steady flux and concentrations to the amount
// of each enzyme (Vmd and Vmi scaled together), which the test measures directly by central
// differences of the steady state, with no elasticity in sight.
TEST(AnalisisEstacionario, CoeficientesSonSensibilidadesDelEstadoEstacionario) {
  const std::vector<Paso> pasos = {
      {Ley::IAR, 4, 1, 1, 2, 0.8, 1, 1, 2, 2}, // inhibited by C
      {Ley::MMR, 3, 0.5, 1, 1},
      {Ley::ICI, 2.5, 0.7, 1, 1, 1.5, 1, 1, 1, 4}, // inhibited by E
      {Ley::MMR, 2, 1, 0.5, 3},
  };
  const std::vector<double> conc = {5.0, 1.0, 1.0, 1.0, 0.5};
  Via v(pasos, conc);
  EstadoEstacionario(v);
  const ResultadoControl r = v.Analizar();
  ASSERT_TRUE(r.CoefControlFlujo);
  ASSERT_TRUE(r.CoefControlConc);
  EXPECT_NE(v.E(0, 2), 0.0); // the internal effector is in M
  EXPECT_EQ(v.cm.MatrizElasticidades.Orden(), 4);
  EXPECT_NE(v.E(2, 4), 0.0); // the external one only in the table

  const int n = v.N();
  constexpr double d = 1e-4;
  for (int j = 0; j < n; ++j) {
    double lnJ[2], lnC[2][MaxEtapas];
    for (int lado = 0; lado < 2; ++lado) {
      Via w(pasos, conc);
      const double f = lado == 0 ? 1 + d : 1 - d;
      w.R(j).Vmd *= f;
      w.R(j).Vmi *= f;
      EstadoEstacionario(w);
      EvaluarEtapa(w.ruta, w.ev, 0);
      lnJ[lado] = std::log(w.ev.Flujo[0]);
      for (int k = 1; k < n; ++k)
        lnC[lado][k] = std::log(w.R(k).ConcReact);
    }
    const double dlnE = std::log(1 + d) - std::log(1 - d);
    // Error budget: O(d²) ≈ 1e-8 from the differences, and the elasticities' numerical
    // differentiation (about 1e-7 relative, amplified by the matrix); the largest gap seen is
    // 5e-7 relative. A wiring fault (a sign, a transposed M, a missing effector) is O(1).
    const auto cerca = [](double calculado, double medido) {
      EXPECT_NEAR(calculado, medido, 1e-5 * std::max(1.0, std::fabs(medido)));
    };
    SCOPED_TRACE("step " + std::to_string(j));
    cerca((*r.CoefControlFlujo)[static_cast<std::size_t>(j)], (lnJ[0] - lnJ[1]) / dlnE);
    for (int k = 1; k < n; ++k)
      cerca((*r.CoefControlConc)[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(j)],
            (lnC[0][k] - lnC[1][k]) / dlnE);
  }
}

// The fixed-concentration flags are not read: a fixed internal metabolite is perturbed like
// any other and stays a variable of the matrix method, so the results are the same bits.
TEST(AnalisisEstacionario, MetabolitoFijoSigueSiendoVariable) {
  const std::vector<Paso> pasos = {
      {Ley::ICR, 4, 1, 1, 2, 0.8, 1, 1, 1, 2}, {Ley::MMR, 3, 0.5, 1, 1}, {Ley::MMR, 2, 1, 0.5, 3}};
  const std::vector<double> conc = {5.0, 1.3, 0.9, 0.5};
  Via libre(pasos, conc), fijo(pasos, conc);
  fijo.R(1).ConcCte = fijo.R(2).ConcCte = true;
  fijo.R(0).ConcCte = fijo.R(3).ConcCte = true;
  const ResultadoControl a = libre.Analizar(), b = fijo.Analizar();
  EXPECT_NE(b.Elasticidades[1][1], 0.0); // B was perturbed
  for (std::size_t j = 0; j < 3; ++j)
    for (std::size_t i = 0; i < 4; ++i) {
      ASSERT_TRUE(a.Elasticidades[j][i] && b.Elasticidades[j][i]);
      EXPECT_TRUE(MismosBits({*a.Elasticidades[j][i]}, {*b.Elasticidades[j][i]})) << j << i;
    }
  ASSERT_TRUE(a.CoefControlFlujo && b.CoefControlFlujo && a.CoefControlConc && b.CoefControlConc);
  EXPECT_EQ(*a.CoefControlFlujo, *b.CoefControlFlujo);
  EXPECT_EQ(*a.CoefControlConc, *b.CoefControlConc);
  EXPECT_EQ(b.CoefControlConc->size(), 2u);
}

// ---- Reading the coefficients out of R ------------------------------------------------------

struct CasoLectura {
  const char* nombre;
  std::vector<std::vector<double>> R; // as the product delivered it
  double S;                           // R(1,1) + ... + R(1,N), by hand
  std::optional<std::vector<double>> flujo;
  std::vector<std::vector<double>> conc;
};
void PrintTo(const CasoLectura& c, std::ostream* os) {
  *os << c.nombre;
}

class Lectura : public ::testing::TestWithParam<CasoLectura> {};

TEST_P(Lectura, VeredictoYLimpieza) {
  const CasoLectura& c = GetParam();
  const int n = static_cast<int>(c.R.size());
  Matriz R(n);
  for (int f = 1; f <= n; ++f)
    for (int k = 1; k <= n; ++k)
      R(f, k) = c.R[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(k - 1)];
  ResultadoControl r;
  LeerCoeficientes(R, false, r);
  EXPECT_EQ(r.SumaControlFlujo, c.S);
  EXPECT_EQ(r.CoefControlFlujo, c.flujo);
  ASSERT_TRUE(r.CoefControlConc);
  EXPECT_EQ(*r.CoefControlConc, c.conc);
  if (c.flujo) { // the cleared values are cleared in R itself
    for (int k = 1; k <= n; ++k)
      EXPECT_EQ(R(1, k), (*c.flujo)[static_cast<std::size_t>(k - 1)]);
  }
  for (int f = 2; f <= n; ++f)
    for (int k = 1; k <= n; ++k)
      EXPECT_EQ(R(f, k), c.conc[static_cast<std::size_t>(f - 2)][static_cast<std::size_t>(k - 1)]);
}

// 0.5 + 2⁻⁵², so that 1 + pocoMas is exactly the double after 1.5.
const double pocoMas = 0.5 + 0x1p-52;
INSTANTIATE_TEST_SUITE_P(
    Tabla, Lectura,
    ::testing::Values(
        // |S| = 1.5 exactly is defined; the next double above is not; the sign does not matter.
        CasoLectura{"S 1.5", {{1, 0.5}, {2, -2}}, 1.5, std::vector<double>{1, 0.5}, {{2, -2}}},
        CasoLectura{
            "S -1.5", {{-1, -0.5}, {2, -2}}, -1.5, std::vector<double>{-1, -0.5}, {{2, -2}}},
        CasoLectura{"S sobre 1.5",
                    {{1, pocoMas}, {2, -2}},
                    std::nextafter(1.5, 2.0),
                    std::nullopt,
                    {{2, -2}}},
        CasoLectura{"S bajo -1.5",
                    {{-1, -pocoMas}, {2, -2}},
                    -std::nextafter(1.5, 2.0),
                    std::nullopt,
                    {{2, -2}}},
        // Flux coefficients below 1e-16 in magnitude become 0 (1e-16 itself stays); S is the
        // sum before clearing, 1 + 1e-17 + -1e-17 + 1e-16 rounded.
        CasoLectura{"limpieza flujo",
                    {{1, 1e-17, -1e-17, 1e-16}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
                    1.0 + 1e-16,
                    std::vector<double>{1, 0, 0, 1e-16},
                    {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        // S = 5e-17 + 5e-17 before clearing, not 0 after.
        CasoLectura{"suma antes de limpiar",
                    {{5e-17, 5e-17}, {1, -1}},
                    1e-16,
                    std::vector<double>{0, 0},
                    {{1, -1}}},
        // Concentration coefficients below 1e-11 become 0: 1e-12 does, 2e-11 and 1e-11 stay.
        CasoLectura{"limpieza concentracion",
                    {{0.5, 0.5, 0}, {1e-12, -2e-11, 1e-11}, {-1e-12, 2e-11, -9.9e-12}},
                    1.0,
                    std::vector<double>{0.5, 0.5, 0},
                    {{0, -2e-11, 1e-11}, {0, 2e-11, 0}}},
        // With the flux coefficients undefined the concentration ones are still given.
        CasoLectura{
            "concentracion sin flujo", {{3, 0}, {1e-12, 0.25}}, 3.0, std::nullopt, {{0, 0.25}}}),
    [](const ::testing::TestParamInfo<CasoLectura>& info) {
      std::string s = info.param.nombre;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
          ch = '_';
      return s;
    });

// ---- The whole coefficient computation from given elasticities ------------------------------

// Two steps, elasticities e1 = E(0,1), e2 = E(1,1) to B; closed forms as above:
// C^J = (e2, -e1)/(e2 - e1), C^B = (1, -1)/(e2 - e1).
struct CasoUmbral {
  const char* nombre;
  double e1, e2;
  std::vector<double> flujo, concB;
};
void PrintTo(const CasoUmbral& c, std::ostream* os) {
  *os << c.nombre;
}

class Umbrales : public ::testing::TestWithParam<CasoUmbral> {};

TEST_P(Umbrales, DesdeLasElasticidades) {
  const CasoUmbral& c = GetParam();
  ControlMetabolico cm;
  cm.Elasticidades[0][1] = c.e1;
  cm.Elasticidades[1][1] = c.e2;
  const ResultadoControl r = cm.CalcularCoefControl(2);
  ASSERT_TRUE(r.CoefControlFlujo && r.CoefControlConc);
  for (std::size_t j = 0; j < 2; ++j) {
    const double f = c.flujo[j], b = c.concB[j];
    EXPECT_NEAR((*r.CoefControlFlujo)[j], f, 1e-15 * std::fabs(f)) << j;
    EXPECT_NEAR((*r.CoefControlConc)[0][j], b, 1e-15 * std::fabs(b)) << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Tabla, Umbrales,
                         ::testing::Values(
                             // C^J_1 = 1e-16/(10 + 1e-16) ≈ 1e-17: shown as 0. (e2 = 1e-16 survives
                             // the clearing of elasticities, which takes only magnitudes below it.)
                             CasoUmbral{"flujo 1e-17", -10, 1e-16, {0, 1}, {0.1, -0.1}},
                             // C^J_1 = 2e-16/(1 + 2e-16) stays.
                             CasoUmbral{"flujo 2e-16",
                                        -1,
                                        2e-16,
                                        {2e-16 / (1 + 2e-16), 1 / (1 + 2e-16)},
                                        {1 / (1 + 2e-16), -1 / (1 + 2e-16)}},
                             // C^B = ±1/(1e12) = ±1e-12: shown as 0; C^J = (0, 1).
                             CasoUmbral{"concentracion 1e-12", -1e12, 0, {0, 1}, {0, 0}},
                             // C^B = ±1/(5e10) = ±2e-11: shown unchanged.
                             CasoUmbral{"concentracion 2e-11", -5e10, 0, {0, 1}, {2e-11, -2e-11}}),
                         [](const ::testing::TestParamInfo<CasoUmbral>& info) {
                           std::string s = info.param.nombre;
                           for (char& ch : s)
                             if (!std::isalnum(static_cast<unsigned char>(ch)))
                               ch = '_';
                           return s;
                         });

// Elasticities below 1e-16 in magnitude are cleared in the table itself, and M is built from
// the cleared values; elements outside the pathway (j >= N or i > N) are not touched.
TEST(CoefControl, LimpiezaDeElasticidades) {
  ControlMetabolico cm;
  cm.Elasticidades[0][1] = 3e-17;
  cm.Elasticidades[1][1] = -3e-17;
  cm.Elasticidades[1][2] = 1e-16; // not below the threshold
  cm.Elasticidades[0][0] = -9.9e-17;
  cm.Elasticidades[2][0] = 5e-17; // step 3 of a two-step pathway
  cm.Elasticidades[0][3] = 5e-17; // metabolite D of a two-step pathway
  cm.Elasticidades[0][2] = 2.0;
  cm.Elasticidades[1][0] = 0.5;
  const ResultadoControl r = cm.CalcularCoefControl(2);
  EXPECT_EQ(cm.Elasticidades[0][1], 0.0);
  EXPECT_EQ(cm.Elasticidades[1][1], 0.0);
  EXPECT_EQ(cm.Elasticidades[0][0], 0.0);
  EXPECT_EQ(cm.Elasticidades[1][2], 1e-16);
  EXPECT_EQ(cm.Elasticidades[2][0], 5e-17);
  EXPECT_EQ(cm.Elasticidades[0][3], 5e-17);
  EXPECT_EQ(cm.Elasticidades[0][2], 2.0);
  EXPECT_EQ(r.Elasticidades[0][1], 0.0); // the result carries the cleared table
  // Both rows of M are (1, 0): singular.
  EXPECT_TRUE(r.Singular);
}

// M = [1 e1; 1 e2] (M(j, k+1) = E(j-1, k)), D = diag(1, -1), R = D·M⁻¹: checked by hand for
// e1 = -1, e2 = 3 (det 4): M⁻¹ = [3 1; -1 1]/4, R = [0.75 0.25; 0.25 -0.25].
TEST(CoefControl, Matrices) {
  ControlMetabolico cm;
  cm.Elasticidades[0][1] = -1;
  cm.Elasticidades[1][1] = 3;
  const ResultadoControl r = cm.CalcularCoefControl(2);
  EXPECT_EQ(cm.MatrizSignos(1, 1), 1.0);
  EXPECT_EQ(cm.MatrizSignos(2, 2), -1.0);
  EXPECT_EQ(cm.MatrizSignos(1, 2), 0.0);
  EXPECT_EQ(cm.MatrizSignos(2, 1), 0.0);
  const double Minv[2][2] = {{0.75, 0.25}, {-0.25, 0.25}}, R[2][2] = {{0.75, 0.25}, {0.25, -0.25}};
  for (int f = 1; f <= 2; ++f)
    for (int c = 1; c <= 2; ++c) {
      EXPECT_EQ(cm.MatrizElasticidades(f, c), Minv[f - 1][c - 1]) << f << c;
      EXPECT_EQ(cm.MatrizControl(f, c), R[f - 1][c - 1]) << f << c;
    }
  EXPECT_EQ(r.SumaControlFlujo, 1.0);
  EXPECT_EQ(cm.SumaControlFlujo, 1.0);
}

// Two constant-flux steps: no rate reads any concentration, every elasticity is 0 and both
// rows of M are (1, 0). The inversion fails at the second pivot, and no coefficient is given;
// the elasticities still are.
TEST(CoefControl, MatrizSingularNoDaCoeficientes) {
  Via v({{Ley::FluCte, 2}, {Ley::FluCte, 2}}, {1.0, 1.0, 1.0});
  const ResultadoControl r = v.Analizar();
  EXPECT_TRUE(r.Singular);
  EXPECT_FALSE(r.CoefControlFlujo);
  EXPECT_FALSE(r.CoefControlConc);
  EXPECT_EQ(r.NumEtapas, 2);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i <= 2; ++i)
      EXPECT_EQ(r.Elasticidades[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)], 0.0);
}

// Elasticities near the largest double overflow the elimination (1e308 - (-1e308)): that is
// reported as the run reports a fault, not turned into coefficients.
TEST(CoefControl, DesbordamientoEsUnFallo) {
  ControlMetabolico cm;
  cm.Elasticidades[0][1] = 1e308;
  cm.Elasticidades[1][1] = -1e308;
  try {
    cm.CalcularCoefControl(2);
    FAIL() << "no fault raised";
  } catch (const ErrorNumerico& e) {
    EXPECT_EQ(e.Tipo(), TipoFallo::Desbordamiento);
    EXPECT_EQ(e.MensajeUsuario(), "No se pueden calcular los coeficientes de control: las "
                                  "elasticidades son tan grandes que producen un número "
                                  "demasiado grande.\n(Floating point overflow)");
  }
  EXPECT_EQ(BanderasFallo(), 0);
}

} // namespace
} // namespace velunor
