// The teaching bench's core: the control theorems on the coefficients, one enzyme changed and
// the steady state solved again, and the titration of an enzyme.

#include "analysis/Ensenanza.h"
#include "analysis/CalculoTitulacion.h"
#include "analysis/SinEstacionario.h"
#include "apoyo/RutaAleatoria.h"
#include "apoyo/RutaMixta.h"
#include "common/ErrorNumerico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace velunor {
namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

// A random pathway of 1 to 9 steps whose laws are drawn from all twelve: A fixed, the last
// metabolite most often, any other now and then; nH 1, 2 or 3.
Ruta Aleatoria(std::mt19937& gen) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  return prueba::RutaAleatoria(
      gen,
      [&u](std::mt19937& g, int i, int n) {
        return i == 0 || (i == n && u(g) < 0.7) || u(g) < 0.05;
      },
      [](std::mt19937& g) { return 1.0 + static_cast<double>(g() % 3); });
}

void TodosSeCumplen(const TeoremasControl& t, int n) {
  ASSERT_TRUE(t.SumaFlujo);
  EXPECT_TRUE(Cumple(*t.SumaFlujo)) << t.SumaFlujo->Residuo;
  ASSERT_TRUE(t.SumaConc && t.ConectividadFlujo && t.ConectividadConc);
  ASSERT_EQ(t.SumaConc->size(), U(n - 1));
  ASSERT_EQ(t.ConectividadConc->size(), U(n - 1));
  for (int x = 0; x < n - 1; ++x) {
    EXPECT_TRUE(Cumple((*t.SumaConc)[U(x)])) << x << ": " << (*t.SumaConc)[U(x)].Residuo;
    EXPECT_TRUE(Cumple((*t.ConectividadFlujo)[U(x)])) << x;
    for (int y = 0; y < n - 1; ++y) {
      const SumaTeorema& c = (*t.ConectividadConc)[U(x)][U(y)];
      EXPECT_EQ(c.Esperado, x == y ? -1.0 : 0.0);
      EXPECT_TRUE(Cumple(c)) << x << "," << y << ": " << c.Residuo;
    }
  }
}

TEST(Teoremas, SeCumplenEnRutasAleatoriasDeLasDoceLeyes) {
  std::mt19937 gen(7171);
  std::array<int, NumLeyes> porLey{};
  int comprobadas = 0;
  for (int vuelta = 0; vuelta < 300; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const Ruta ruta = Aleatoria(gen);
    const SolucionEstacionaria s = ResolverEstacionario(ruta);
    if (!s.Encontrado)
      continue;
    ResultadoControl r;
    try {
      r = ControlEnEstacionario(ruta, s);
    } catch (const ErrorNumerico&) {
      continue; // an elasticity at a zero concentration, for instance
    }
    if (!r.CoefControlFlujo || !r.CoefControlConc)
      continue;
    ++comprobadas;
    TodosSeCumplen(CalcularTeoremas(r), ruta.NumEtapas);
    for (int k = 0; k < ruta.NumEtapas; ++k)
      ++porLey[U(static_cast<int>(*BuscarLey(ruta.Cinetica[U(k)].Ecua)))];
  }
  for (int l = 0; l < NumLeyes; ++l)
    EXPECT_GT(porLey[U(l)], 0) << NombreLey(static_cast<Ley>(l));
  EXPECT_GT(comprobadas, 40);
}

// One wrong coefficient breaks exactly the theorems that use it.
TEST(Teoremas, UnCoeficienteEquivocadoDejaResiduo) {
  Ruta ruta;
  PrepararRutaMixta(ruta, 4);
  const SolucionEstacionaria s = ResolverEstacionario(ruta);
  ASSERT_TRUE(s.Encontrado);
  ResultadoControl r = ControlEnEstacionario(ruta, s);
  TodosSeCumplen(CalcularTeoremas(r), 4);

  ResultadoControl flujo = r;
  (*flujo.CoefControlFlujo)[2] += 0.01;
  TeoremasControl t = CalcularTeoremas(flujo);
  EXPECT_NEAR(t.SumaFlujo->Residuo, 0.01, 1e-9);
  EXPECT_FALSE(Cumple(*t.SumaFlujo));
  EXPECT_TRUE(Cumple((*t.SumaConc)[0])); // the concentration ones do not read it

  ResultadoControl conc = r;
  (*conc.CoefControlConc)[1][0] -= 0.5; // C^C with respect to step 1
  t = CalcularTeoremas(conc);
  EXPECT_TRUE(Cumple(*t.SumaFlujo));
  EXPECT_NEAR((*t.SumaConc)[1].Residuo, -0.5, 1e-9);
  EXPECT_TRUE(Cumple((*t.SumaConc)[0]));
  EXPECT_FALSE(Cumple((*t.ConectividadConc)[1][0]) && Cumple((*t.ConectividadConc)[1][1]) &&
               Cumple((*t.ConectividadConc)[1][2]));

  ResultadoControl nada = r;
  nada.CoefControlFlujo.reset();
  nada.CoefControlConc.reset();
  t = CalcularTeoremas(nada);
  EXPECT_FALSE(t.SumaFlujo || t.SumaConc || t.ConectividadFlujo || t.ConectividadConc);
}

// A fixed A = 2 feeding B by mass action (k1 = 3), B leaving by mass action (k2 = 1,5) into a
// fixed C, which no step reads: J = k1·A whatever k2, B = k1·A / k2, so C^J = (1, 0) and
// C^B = (1, -1).
Ruta DosEtapasDeMasas(double c) {
  Ruta ruta;
  AjustarModelo(ruta, 2);
  for (int i = 0; i < 2; ++i) {
    ruta.Cinetica[U(i)].Ecua = std::string(NombreLey(Ley::AcMasI));
    ruta.Cinetica[U(i)].Etapa = EtiquetaEtapa(i);
  }
  ruta.Cinetica[0].Kmd = 3.0;
  ruta.Cinetica[1].Kmd = 1.5;
  ruta.Cinetica[0].ConcReact = 2.0;
  ruta.Cinetica[0].ConcCte = true;
  ruta.Cinetica[1].ConcReact = 1.0;
  ruta.Cinetica[2].ConcReact = c;
  ruta.Cinetica[2].ConcCte = true;
  return ruta;
}

TEST(Perturbacion, CasoDeDosEtapasACuenta) {
  Ruta ruta = DosEtapasDeMasas(0.5);
  const Ruta original = ruta;

  struct Caso {
    int etapa;
    double factor, flujoDespues, cambioFlujoPredicho, cambioBPredicho, cambioBReal;
  };
  const Caso casos[] = {
      {0, 2.0, 12.0, 1.0, 1.0, 1.0},   // B doubles with J
      {1, 4.0, 6.0, 0.0, -3.0, -0.75}, // B = 4 -> 1; the linear prediction overshoots
      {1, 0.5, 6.0, 0.0, 0.5, 1.0},    // B = 4 -> 8
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.etapa * 100 + c.factor);
    const ResultadoPerturbacion p = Perturbar(ruta, c.etapa, c.factor);
    ASSERT_TRUE(p.Antes.Encontrado && p.Despues.Encontrado);
    EXPECT_NEAR(p.FlujoAntes(), 6.0, 1e-9);
    EXPECT_NEAR(p.Antes.Conc[1], 4.0, 1e-9);
    EXPECT_NEAR(p.FlujoDespues(), c.flujoDespues, 1e-9);
    ASSERT_TRUE(p.CambioFlujoPredicho && p.CambioFlujoReal);
    EXPECT_NEAR(*p.CambioFlujoPredicho, c.cambioFlujoPredicho, 1e-6);
    EXPECT_NEAR(*p.CambioFlujoReal, c.flujoDespues / 6.0 - 1.0, 1e-9);
    ASSERT_TRUE(p.CambioConcPredicho[1] && p.CambioConcReal[1]);
    EXPECT_NEAR(*p.CambioConcPredicho[1], c.cambioBPredicho, 1e-6);
    EXPECT_NEAR(*p.CambioConcReal[1], c.cambioBReal, 1e-9);
    EXPECT_FALSE(p.CambioConcPredicho[0]); // the ends are parameters
  }
  EXPECT_EQ(ruta.Cinetica[1].Kmd, original.Cinetica[1].Kmd); // the model is not changed
  EXPECT_EQ(ruta.Cinetica[1].ConcReact, 1.0);

  EXPECT_THROW(Perturbar(ruta, 2, 2.0), std::invalid_argument);
  EXPECT_THROW(Perturbar(ruta, 0, 0.0), std::invalid_argument);
  EXPECT_THROW(Perturbar(ruta, 0, NAN), std::invalid_argument);
}

// The same pathway with its final product fixed at 0, as the guide suggests (no step reads C):
// the control analysis at the steady state is given, so the prediction and the titration's
// tangent are there. (Before, C's elasticities were a fault and there was neither.)
TEST(Perturbacion, ProductoFinalFijoEnCero) {
  Ruta ruta = DosEtapasDeMasas(0.0);

  const ResultadoPerturbacion p = Perturbar(ruta, 1, 4.0);
  ASSERT_TRUE(p.Control);
  EXPECT_EQ(p.MotivoSinControl, "");
  EXPECT_FALSE(p.Control->Elasticidades[0][2] || p.Control->Elasticidades[1][2]);
  ASSERT_TRUE(p.CambioFlujoPredicho && p.CambioConcPredicho[1]);
  EXPECT_NEAR(*p.CambioFlujoPredicho, 0.0, 1e-6);    // C^J_2 = 0
  EXPECT_NEAR(*p.CambioConcPredicho[1], -3.0, 1e-6); // C^B_2 · 3 = -1 · 3

  PeticionTitulacion t;
  t.Etapa = 0;
  t.Desde = 0.5;
  t.Hasta = 2.0;
  t.Puntos = 5;
  t.Metabolito = 1;
  const ResultadoTitulacion r = CalcularTitulacion(ruta, t);
  EXPECT_EQ(r.Error, "");
  EXPECT_EQ(r.MotivoControl, "");
  ASSERT_TRUE(r.ControlFlujo && r.ControlConc);
  EXPECT_NEAR(*r.ControlFlujo, 1.0, 1e-6);
  EXPECT_NEAR(*r.ControlConc, 1.0, 1e-6);

  // With B at 0 instead, the reason comes with the missing prediction.
  ruta.Cinetica[1].ConcReact = 0.0;
  ruta.Cinetica[1].ConcCte = true; // stays at 0: the steady state keeps it there
  const ResultadoPerturbacion q = Perturbar(ruta, 1, 4.0);
  ASSERT_TRUE(q.Control);
  EXPECT_FALSE(q.CambioFlujoPredicho);
  EXPECT_EQ(q.MotivoSinControl, "la concentración de B es 0, y sin sus elasticidades no hay "
                                "coeficientes de control");
}

// No steady state at the start: nothing to predict, and the solver says why.
TEST(Perturbacion, SinEstadoEstacionarioDePartida) {
  Ruta ruta;
  PrepararRutaMixta(ruta, 9); // F grows without bound
  const ResultadoPerturbacion p = Perturbar(ruta, 0, 2.0);
  EXPECT_FALSE(p.Antes.Encontrado);
  EXPECT_FALSE(TextoMotivo(p.Antes).empty());
  EXPECT_FALSE(p.Control);
  EXPECT_FALSE(p.CambioFlujoPredicho || p.CambioFlujoReal);
}

TEST(Titulacion, RejillaGeometricaConAmbosExtremos) {
  const std::vector<double> f = RejillaGeometrica(0.1, 10.0, 5);
  ASSERT_EQ(f.size(), 5u);
  EXPECT_EQ(f.front(), 0.1);
  EXPECT_EQ(f.back(), 10.0);
  for (std::size_t i = 1; i < f.size(); ++i)
    EXPECT_NEAR(f[i] / f[i - 1], std::sqrt(10.0), 1e-12);
  EXPECT_EQ(RejillaGeometrica(2.0, 0.5, 3)[1], 1.0); // decreasing works too
  EXPECT_EQ(RejillaGeometrica(3.0, 9.0, 1), std::vector<double>{3.0});
  EXPECT_THROW(RejillaGeometrica(0.0, 1.0, 3), std::invalid_argument);
  EXPECT_THROW(RejillaGeometrica(1.0, 2.0, 0), std::invalid_argument);
}

// The slope of ln J against ln(factor) at factor 1, by central differences of the returned
// points, is the flux control coefficient of the step.
TEST(Titulacion, LaPendienteEnElPuntoDeReferenciaEsElCoefDeControl) {
  Ruta ruta;
  PrepararRutaMixta(ruta, 9);
  ruta.Cinetica[5].Vmd = 100; // room for the flux: this pathway then has a steady state
  const SolucionEstacionaria s = ResolverEstacionario(ruta);
  ASSERT_TRUE(s.Encontrado);
  const ResultadoControl r = ControlEnEstacionario(ruta, s);
  ASSERT_TRUE(r.CoefControlFlujo);
  struct Caso {
    double desde, hasta;
    int puntos;
    double tolerancia;
  };
  for (const Caso c : {Caso{0.99, 1 / 0.99, 3, 1e-4}, Caso{0.5, 2.0, 21, 1e-2}}) {
    for (int etapa : {0, 2, 6}) {
      SCOPED_TRACE(std::to_string(etapa) + " " + std::to_string(c.puntos));
      std::vector<PuntoTitulacion> p;
      Titular(ruta, etapa, RejillaGeometrica(c.desde, c.hasta, c.puntos), p);
      ASSERT_EQ(p.size(), U(c.puntos));
      const std::size_t m = U(c.puntos / 2);
      EXPECT_NEAR(p[m].Factor, 1.0, 1e-12);
      ASSERT_TRUE(p[m - 1].Encontrado && p[m].Encontrado && p[m + 1].Encontrado);
      EXPECT_NEAR(p[m].Flujo, s.Flujo[0], 1e-9 * s.Flujo[0]);
      const double pendiente = (std::log(p[m + 1].Flujo) - std::log(p[m - 1].Flujo)) /
                               (std::log(p[m + 1].Factor) - std::log(p[m - 1].Factor));
      const double cj = (*r.CoefControlFlujo)[U(etapa)];
      EXPECT_NEAR(pendiente, cj, c.tolerancia * std::max(1.0, std::fabs(cj)));
    }
  }
}

// The titration solved point by point with nothing but the solver, walking from the factor
// nearest 1 to each end, each solve from the last solution found on the way.
std::vector<SolucionEstacionaria> TitularPorSeparado(const Ruta& ruta, int etapa,
                                                     const std::vector<double>& f) {
  std::vector<SolucionEstacionaria> s(f.size());
  std::size_t ref = 0;
  for (std::size_t k = 1; k < f.size(); ++k)
    if (std::fabs(std::log(f[k])) < std::fabs(std::log(f[ref])))
      ref = k;
  std::optional<std::array<double, MaxMetabolitos>> desde;
  auto resolver = [&](std::size_t k) {
    OpcionesEstacionario op;
    op.EtapaEnzima = etapa;
    op.FactorEnzima = f[k];
    op.ConcInicio = desde;
    try {
      s[k] = ResolverEstacionario(ruta, op);
    } catch (const ErrorNumerico&) {
      s[k].Encontrado = false;
    }
    if (s[k].Encontrado)
      desde = s[k].Conc;
  };
  resolver(ref);
  const auto base = desde;
  for (std::size_t k = ref + 1; k < f.size(); ++k)
    resolver(k);
  desde = base;
  for (std::size_t k = ref; k-- > 0;)
    resolver(k);
  return s;
}

struct Cuenta {
  int encontrados = 0, sinEstado = 0, demostrados = 0, cruces = 0;
};

// Titular against the separate solves: found or not at every factor, and the same steady state.
void ComparaConSolucionesSeparadas(const Ruta& ruta, int etapa, const std::vector<double>& f,
                                   Cuenta& cuenta) {
  std::vector<PuntoTitulacion> p;
  Titular(ruta, etapa, f, p);
  const std::vector<SolucionEstacionaria> s = TitularPorSeparado(ruta, etapa, f);
  ASSERT_EQ(p.size(), f.size());
  for (std::size_t k = 0; k < f.size(); ++k) {
    SCOPED_TRACE("factor " + std::to_string(f[k]));
    EXPECT_EQ(p[k].Factor, f[k]);
    ASSERT_EQ(p[k].Encontrado, s[k].Encontrado);
    if (k > 0 && p[k].Encontrado != p[k - 1].Encontrado)
      ++cuenta.cruces;
    if (!p[k].Encontrado) {
      ++cuenta.sinEstado;
      OpcionesEstacionario op;
      op.EtapaEnzima = etapa;
      op.FactorEnzima = f[k];
      cuenta.demostrados += DemostrarSinEstacionario(ruta, op).has_value();
      if (p[k].Motivo != MotivoEstacionario::Ninguno) {
        EXPECT_FALSE(TextoMotivo(p[k].Motivo, p[k].MetabolitoMotivo).empty());
      }
      continue;
    }
    ++cuenta.encontrados;
    EXPECT_EQ(p[k].Flujo, s[k].Flujo[0]);
    for (int i = 0; i <= ruta.NumEtapas; ++i)
      EXPECT_NEAR(p[k].Conc[U(i)], s[k].Conc[U(i)], 1e-9 * (1 + std::fabs(s[k].Conc[U(i)])))
          << NombreMetabolito(i);
  }
}

// The benchmark's titration crosses from found to not found just above factor 1: every point
// as the solver gives it, and the reference point is the steady state of the model as it is.
TEST(Titulacion, CoincideConElResolutorEnLaRutaMixta) {
  Ruta ruta;
  PrepararRutaMixta(ruta, 9);
  ruta.Cinetica[5].Vmd = 100;
  Cuenta c;
  const std::vector<double> f = RejillaGeometrica(0.1, 10.0, 50);
  ComparaConSolucionesSeparadas(ruta, 0, f, c);
  EXPECT_EQ(c.encontrados, 26);
  EXPECT_EQ(c.sinEstado, 24);
  EXPECT_EQ(c.demostrados, 24);
  EXPECT_EQ(c.cruces, 1);
  // A decreasing grid, and one that reaches 1 exactly.
  ComparaConSolucionesSeparadas(ruta, 0, RejillaGeometrica(3.0, 0.3, 11), c);
  ComparaConSolucionesSeparadas(ruta, 6, RejillaGeometrica(0.01, 1.0, 9), c);
  std::vector<PuntoTitulacion> p;
  Titular(ruta, 0, RejillaGeometrica(0.01, 1.0, 9), p);
  const SolucionEstacionaria s = ResolverEstacionario(ruta);
  ASSERT_TRUE(p.back().Encontrado);
  EXPECT_EQ(p.back().Flujo, s.Flujo[0]);
}

TEST(Titulacion, CoincideConElResolutorEnRutasAleatorias) {
  std::mt19937 gen(20261214);
  Cuenta c;
  for (int vuelta = 0; vuelta < 60; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const Ruta ruta = Aleatoria(gen);
    const int etapa = std::uniform_int_distribution<int>(0, ruta.NumEtapas - 1)(gen);
    ComparaConSolucionesSeparadas(ruta, etapa, RejillaGeometrica(0.05, 20.0, 9), c);
  }
  EXPECT_GT(c.encontrados, 100);
  EXPECT_GT(c.demostrados, 20);
  EXPECT_GT(c.sinEstado, c.demostrados); // some only the solver can tell
  EXPECT_GT(c.cruces, 5);
}

// Points without a steady state are marked and the ones after them still solved.
TEST(Titulacion, PuntosSinEstadoEstacionarioMarcados) {
  Ruta ruta;
  PrepararRutaMixta(ruta, 9);
  ruta.Cinetica[5].Vmd = 100;
  // Step 6 carries everything: little of its enzyme and F cannot be drained.
  std::vector<PuntoTitulacion> p;
  Titular(ruta, 5, RejillaGeometrica(1.0, 0.001, 4), p);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_TRUE(p[0].Encontrado);
  EXPECT_FALSE(p[3].Encontrado);
  EXPECT_EQ(p[3].Flujo, 0.0);
  EXPECT_THROW(Titular(ruta, 9, RejillaGeometrica(1, 2, 2), p), std::invalid_argument);
}

} // namespace
} // namespace velunor
