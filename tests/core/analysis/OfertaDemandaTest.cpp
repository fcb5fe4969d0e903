// Supply and demand around an intermediate: a two-step case worked by hand, blocks of one step
// against their own rate law, the identities between the block coefficients and the pathway's
// on random pathways of every law, the crossing against the solver, the block elasticities
// against a difference of two clamped solves, gaps of one block, a pathway without a steady
// state, the families, and the requests refused.

#include "analysis/OfertaDemanda.h"
#include "apoyo/RutaAleatoria.h"
#include "apoyo/RutaConstruida.h"
#include "common/ErrorNumerico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace velunor {
namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

// A fixed at 2; A = B reversible Michaelis-Menten (Vmd 2, Kmd 1, Vmi 1, Kmi 1, so Keq = 2);
// B = C irreversible Michaelis-Menten (Vmd 1, Kmd 1); C fixed at 1.
Ruta DosEtapas() {
  Ruta r = Construir({{Ley::MMR, 2, 1, 1, 1}, {Ley::MMIR, 1, 1}}, {2, 1, 1}, {true, false, true});
  r.Cinetica[0].Keq = 2;
  return r;
}

// The two-step case by hand. With A = 2 and B = b:
//   J_s(b) = (2·2/1 − 1·b/1) / (1 + 2/1 + b/1) = (4 − b)/(3 + b),   J_d(b) = b/(1 + b).
// Steady state: (4 − b)(1 + b) = b(3 + b)  ⇔  4 + 3b − b² = 3b + b²  ⇔  b² = 2, so b = √2 and
// J = √2/(1 + √2) = 2 − √2.
// ε_d = d ln J_d / d ln b = 1 − b/(1 + b) = 1/(1 + b) = √2 − 1.
// ε_s = b·(−1/(4 − b) − 1/(3 + b)) = −7b/((4 − b)(3 + b)) = −7√2/(10 + √2).
// Then C^J_s = ε_d/(ε_d − ε_s), C^J_d = −ε_s/(ε_d − ε_s), C^X_s = −C^X_d = 1/(ε_d − ε_s); with
// one step per block these are the pathway's own C^J_1, C^J_2, C^B_1, C^B_2.
// ρ of A = B: Q = b/A = √2/2, ρ = Q/Keq = √2/4.
TEST(OfertaDemanda, DosEtapasMichaelisMentenAMano) {
  const Ruta ruta = DosEtapas();
  const ResultadoOfertaDemanda r = CalcularOfertaDemanda(ruta, {});
  const double b = std::sqrt(2.0);
  const double es = -7 * b / (10 + b), ed = b - 1, d = ed - es;

  ASSERT_TRUE(r.Cruce.Encontrado) << r.Cruce.Motivo;
  EXPECT_NEAR(r.Cruce.X, b, 1e-10);
  EXPECT_NEAR(r.Cruce.Flujo, 2 - b, 1e-10);
  ASSERT_TRUE(r.ElasticidadOferta && r.ElasticidadDemanda) << r.MotivoSinElasticidades;
  EXPECT_NEAR(*r.ElasticidadOferta, es, 1e-7);
  EXPECT_NEAR(*r.ElasticidadDemanda, ed, 1e-7);
  ASSERT_TRUE(r.PorFormula && r.DesdeRuta) << r.MotivoSinFormula << r.MotivoSinRuta;
  for (const CoeficientesBloque& c : {*r.PorFormula, *r.DesdeRuta}) {
    EXPECT_NEAR(c.FlujoOferta, ed / d, 1e-7);
    EXPECT_NEAR(c.FlujoDemanda, -es / d, 1e-7);
    EXPECT_NEAR(c.ConcOferta, 1 / d, 1e-7);
    EXPECT_NEAR(c.ConcDemanda, -1 / d, 1e-7);
  }
  ASSERT_EQ(r.Desequilibrio.size(), 2u);
  EXPECT_TRUE(r.Desequilibrio[0].Reversible);
  ASSERT_TRUE(r.Desequilibrio[0].Q && r.Desequilibrio[0].Rho);
  EXPECT_NEAR(*r.Desequilibrio[0].Q, b / 2, 1e-10);
  EXPECT_NEAR(*r.Desequilibrio[0].Rho, b / 4, 1e-10);
  EXPECT_FALSE(r.Desequilibrio[1].Reversible);
  EXPECT_FALSE(r.Desequilibrio[1].Rho);

  // The default grid: 100 points from b/100 to 100·b, the first solved nearest b.
  ASSERT_EQ(r.Puntos.size(), 100u);
  EXPECT_DOUBLE_EQ(r.Desde, b / 100);
  EXPECT_DOUBLE_EQ(r.Hasta, b * 100);
  EXPECT_NEAR(r.Puntos[U(r.Referencia)].X, b, b * 0.05);
  // Each block is one step between two held metabolites: its curve is its rate law.
  for (const PuntoOfertaDemanda& p : r.Puntos) {
    ASSERT_TRUE(p.OfertaEncontrada && p.DemandaEncontrada) << p.X;
    EXPECT_NEAR(p.FlujoOferta, (4 - p.X) / (3 + p.X), 1e-12) << p.X;
    EXPECT_NEAR(p.FlujoDemanda, p.X / (1 + p.X), 1e-12) << p.X;
  }
  const std::optional<double> cruce = CruceEnRejilla(r.Puntos);
  ASSERT_TRUE(cruce);
  EXPECT_NEAR(*cruce, b, b * 0.01);
  EXPECT_TRUE(r.Familias.empty());
}

// The families move the curve of the block whose enzyme changes: twice the enzyme of A = B
// doubles both its rates, so J_s doubles and J_d stays; the crossing goes where the solver puts
// the pathway with that enzyme.
TEST(OfertaDemanda, LasFamiliasMuevenLaCurvaDeSuBloque) {
  const Ruta ruta = DosEtapas();
  PeticionOfertaDemanda p;
  p.EtapaFamilias = 0;
  p.Puntos = 9;
  const ResultadoOfertaDemanda r = CalcularOfertaDemanda(ruta, p);
  ASSERT_EQ(r.Familias.size(), 2u);
  for (const FamiliaOfertaDemanda& f : r.Familias) {
    SCOPED_TRACE(f.Factor);
    EXPECT_EQ(f.Etapa, 0);
    ASSERT_EQ(f.Puntos.size(), r.Puntos.size());
    for (std::size_t i = 0; i < f.Puntos.size(); ++i) {
      EXPECT_DOUBLE_EQ(f.Puntos[i].X, r.Puntos[i].X);
      EXPECT_NEAR(f.Puntos[i].FlujoOferta, f.Factor * r.Puntos[i].FlujoOferta, 1e-12);
      EXPECT_NEAR(f.Puntos[i].FlujoDemanda, r.Puntos[i].FlujoDemanda, 1e-12);
    }
    OpcionesEstacionario op;
    op.EtapaEnzima = 0;
    op.FactorEnzima = f.Factor;
    const SolucionEstacionaria s = ResolverEstacionario(ruta, op);
    ASSERT_TRUE(s.Encontrado && f.Cruce.Encontrado);
    EXPECT_NEAR(f.Cruce.X, s.Conc[1], 1e-10);
    EXPECT_NEAR(f.Cruce.Flujo, s.Flujo[0], 1e-10);
  }
  EXPECT_DOUBLE_EQ(r.Familias[0].Factor, 0.5);
  EXPECT_DOUBLE_EQ(r.Familias[1].Factor, 2.0);
  EXPECT_LT(r.Familias[0].Cruce.X, r.Cruce.X); // less supply, less B
  EXPECT_GT(r.Familias[1].Cruce.X, r.Cruce.X);
}

// A block of one step at either end of a longer pathway: its curve is its own rate law at each
// clamped value, and the other block's curve is what the solver gives with B (or C) held.
TEST(OfertaDemanda, BloqueDeUnaEtapa) {
  // A fixed at 3; A = B, B = C reversible Michaelis-Menten; C = D irreversible; D fixed.
  const Ruta ruta = Construir({{Ley::MMR, 2, 1, 1, 2}, {Ley::MMR, 3, 1, 1, 1}, {Ley::MMIR, 1, 2}},
                              {3, 1, 1, 0.5}, {true, false, false, true});
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    PeticionOfertaDemanda p;
    p.Metabolito = k;
    p.Puntos = 7;
    const ResultadoOfertaDemanda r = CalcularOfertaDemanda(ruta, p);
    ASSERT_TRUE(r.Cruce.Encontrado);
    for (const PuntoOfertaDemanda& q : r.Puntos) {
      ASSERT_TRUE(q.OfertaEncontrada && q.DemandaEncontrada);
      Ruta pinzada = ruta;
      pinzada.Cinetica[U(k)].ConcCte = true;
      pinzada.Cinetica[U(k)].ConcReact = q.X;
      OpcionesEstacionario op;
      op.ConcInicio = r.Cruce.Solucion.Conc;
      (*op.ConcInicio)[U(k)] = q.X;
      const SolucionEstacionaria s = ResolverEstacionario(pinzada, op);
      ASSERT_TRUE(s.Encontrado);
      const double x = q.X;
      if (k == 1) { // supply: A = B alone, (2·3/1 − 1·x/2)/(1 + 3/1 + x/2)
        EXPECT_NEAR(q.FlujoOferta, (6 - x / 2) / (4 + x / 2), 1e-12);
        EXPECT_NEAR(q.FlujoDemanda, s.Flujo[1], 1e-10);
      } else { // demand: C = D alone, x/(2 + x)
        EXPECT_NEAR(q.FlujoDemanda, x / (2 + x), 1e-12);
        EXPECT_NEAR(q.FlujoOferta, s.Flujo[1], 1e-10);
      }
    }
    ASSERT_TRUE(r.PorFormula && r.DesdeRuta);
    EXPECT_NEAR(r.PorFormula->FlujoOferta, r.DesdeRuta->FlujoOferta, 1e-6);
    EXPECT_NEAR(r.PorFormula->ConcDemanda, r.DesdeRuta->ConcDemanda, 1e-6);
  }
}

std::optional<Ley> LeyDe(const TipoCine& r) {
  return BuscarLey(r.Ecua);
}

// Random pathways of 2 to 9 steps over all twelve laws, A and the last metabolite fixed (now and
// then another intermediate too), every intermediate in turn:
//  - the crossing is the solver's steady state, and the clamped curves meet there;
//  - ε_s and ε_d agree with the difference of two clamped solves a little either side;
//  - with only the ends fixed, the block coefficients by the formula equal the pathway's sums.
TEST(OfertaDemanda, IdentidadesEnRutasAleatorias) {
  std::mt19937 gen(20270104);
  std::set<Ley> leyes;
  int identidades = 0, diferencias = 0, conOtroFijo = 0, sinEstado = 0;
  for (int vuelta = 0; vuelta < 300; ++vuelta) {
    SCOPED_TRACE(vuelta);
    bool otroFijo = false;
    const Ruta ruta = prueba::RutaAleatoria(
        gen,
        [&](std::mt19937&, int i, int n) {
          const bool f = i == 0 || i == n || (vuelta % 5 == 4 && i == 1 && n > 2);
          otroFijo = otroFijo || (f && i != 0 && i != n);
          return f;
        },
        [](std::mt19937& g) { return 1.0 + static_cast<double>(g() % 3); });
    const int n = ruta.NumEtapas;
    if (n < 2)
      continue;
    const SolucionEstacionaria s = ResolverEstacionario(ruta);
    for (int k = 1; k < n; ++k) {
      SCOPED_TRACE(k);
      if (ruta.Cinetica[U(k)].ConcCte)
        continue;
      PeticionOfertaDemanda p;
      p.Metabolito = k;
      p.Puntos = 5; // the middle of a symmetric log grid is the crossing itself
      const ResultadoOfertaDemanda r = CalcularOfertaDemanda(ruta, p);
      ASSERT_EQ(r.Cruce.Encontrado, s.Encontrado);
      if (!s.Encontrado) {
        ++sinEstado;
        EXPECT_FALSE(r.ElasticidadOferta);
        EXPECT_FALSE(r.Cruce.Motivo.empty());
        break; // the same at every intermediate
      }
      const double j = s.Flujo[U(k - 1)];
      EXPECT_NEAR(r.Cruce.X, s.Conc[U(k)], 1e-9 * (1 + s.Conc[U(k)]));
      EXPECT_NEAR(r.Cruce.Flujo, j, 1e-9 * (1 + std::fabs(j)));
      const PuntoOfertaDemanda& m = r.Puntos[2];
      if (r.Cruce.X > 0) {
        EXPECT_NEAR(m.X, r.Cruce.X, 1e-12 * r.Cruce.X);
        ASSERT_TRUE(m.OfertaEncontrada && m.DemandaEncontrada) << m.MotivoOferta;
        EXPECT_NEAR(m.FlujoOferta, j, 1e-8 * (1 + std::fabs(j)));
        EXPECT_NEAR(m.FlujoDemanda, j, 1e-8 * (1 + std::fabs(j)));
      }
      if (!r.ElasticidadOferta)
        continue;
      // The block elasticities against central differences of clamped solves either side, at
      // two steps and extrapolated (Richardson), so that the curvature of a steep curve does
      // not count.
      if (std::fabs(j) > 1e-6 && r.Cruce.X > 0) {
        auto pendientes = [&](double h) -> std::optional<std::pair<double, double>> {
          PeticionOfertaDemanda q = p;
          q.Desde = r.Cruce.X / (1 + h);
          q.Hasta = r.Cruce.X * (1 + h);
          q.Puntos = 3;
          const ResultadoOfertaDemanda c = CalcularOfertaDemanda(ruta, q);
          const PuntoOfertaDemanda& a = c.Puntos[0];
          const PuntoOfertaDemanda& b = c.Puntos[2];
          if (!a.OfertaEncontrada || !b.OfertaEncontrada || !a.DemandaEncontrada ||
              !b.DemandaEncontrada)
            return std::nullopt;
          const double l = std::log(b.X / a.X);
          return std::pair{(b.FlujoOferta - a.FlujoOferta) / l / j,
                           (b.FlujoDemanda - a.FlujoDemanda) / l / j};
        };
        const auto d1 = pendientes(1e-3), d2 = pendientes(2e-3);
        if (d1 && d2) {
          const double es = (4 * d1->first - d2->first) / 3;
          const double ed = (4 * d1->second - d2->second) / 3;
          EXPECT_NEAR(*r.ElasticidadOferta, es, 1e-4 * (1 + std::fabs(es)));
          EXPECT_NEAR(*r.ElasticidadDemanda, ed, 1e-4 * (1 + std::fabs(ed)));
          ++diferencias;
        }
      }
      if (otroFijo) {
        ++conOtroFijo;
        continue;
      }
      if (!r.PorFormula || !r.DesdeRuta)
        continue;
      const CoeficientesBloque& f = *r.PorFormula;
      const CoeficientesBloque& t = *r.DesdeRuta;
      EXPECT_NEAR(f.FlujoOferta, t.FlujoOferta, 1e-6);
      EXPECT_NEAR(f.FlujoDemanda, t.FlujoDemanda, 1e-6);
      EXPECT_NEAR(f.ConcOferta, t.ConcOferta, 1e-6);
      EXPECT_NEAR(f.ConcDemanda, t.ConcDemanda, 1e-6);
      EXPECT_TRUE(CoincidenBloques(f.FlujoOferta, t.FlujoOferta));
      EXPECT_NEAR(f.FlujoOferta + f.FlujoDemanda, 1.0, 1e-9); // summation, by construction
      ++identidades;
      for (int e = 0; e < n; ++e)
        if (const auto l = LeyDe(ruta.Cinetica[U(e)]))
          leyes.insert(*l);
    }
  }
  EXPECT_EQ(leyes.size(), static_cast<std::size_t>(NumLeyes)); // every law in a comparison
  EXPECT_GT(identidades, 200);
  EXPECT_GT(diferencias, 250);
  EXPECT_GT(conOtroFijo, 40);
  EXPECT_GT(sinEstado, 100);
}

// A pathway without a steady state: A = B at a constant 2 cannot be drained by B = C, which
// saturates at 1. The curves are still there (each block is one step between held metabolites),
// around the model's [B], and never cross; nothing at the crossing is given, and each figure
// says why.
TEST(OfertaDemanda, SinEstadoEstacionarioLasCurvasSinCruce) {
  const Ruta ruta =
      Construir({{Ley::FluCte, 2}, {Ley::MMIR, 1, 1}}, {1, 0.5, 0}, {true, false, true});
  PeticionOfertaDemanda p;
  p.EtapaFamilias = 1;
  p.Factores = {3.0};
  const ResultadoOfertaDemanda r = CalcularOfertaDemanda(ruta, p);
  EXPECT_FALSE(r.Cruce.Encontrado);
  EXPECT_NE(r.Cruce.Motivo.find("B"), std::string::npos) << r.Cruce.Motivo;
  EXPECT_DOUBLE_EQ(r.Desde, 0.005);
  EXPECT_DOUBLE_EQ(r.Hasta, 50);
  for (const PuntoOfertaDemanda& q : r.Puntos) {
    ASSERT_TRUE(q.OfertaEncontrada && q.DemandaEncontrada);
    EXPECT_DOUBLE_EQ(q.FlujoOferta, 2.0);
    EXPECT_NEAR(q.FlujoDemanda, q.X / (1 + q.X), 1e-12);
  }
  EXPECT_FALSE(CruceEnRejilla(r.Puntos));
  EXPECT_FALSE(r.ElasticidadOferta || r.ElasticidadDemanda || r.PorFormula || r.DesdeRuta);
  for (const std::string& m : {r.MotivoSinElasticidades, r.MotivoSinFormula, r.MotivoSinRuta})
    EXPECT_NE(m.find(r.Cruce.Motivo), std::string::npos) << m;
  EXPECT_TRUE(r.Desequilibrio.empty());
  // Three times the demand's enzyme drains it: that family crosses.
  ASSERT_EQ(r.Familias.size(), 1u);
  ASSERT_TRUE(r.Familias[0].Cruce.Encontrado);
  EXPECT_NEAR(r.Familias[0].Cruce.X, 2.0, 1e-9); // 3x/(1 + x) = 2
  ASSERT_TRUE(CruceEnRejilla(r.Familias[0].Puntos));
  EXPECT_NEAR(*CruceEnRejilla(r.Familias[0].Puntos), 2.0, 0.1);
}

// The demand block, B = C then C = D, which saturates at 0,5, has no steady state once
// B = C delivers more than that (x/(1 + x) > 0,5, x > 1): C grows without bound. Without an
// effector across the cut, the supply block (A = B alone) keeps its curve there; with C
// inhibiting A = B, the two share the gap.
TEST(OfertaDemanda, UnBloqueSinEstadoEstacionarioDejaHuecosSoloEnSuCurva) {
  for (const bool cruzado : {false, true}) {
    SCOPED_TRACE(cruzado);
    Paso primero{cruzado ? Ley::ICR : Ley::MMR};
    primero.Ki = 100; // hardly inhibits: the steady state stays near the one without it
    primero.efector = 2;
    const Ruta ruta = Construir({primero, {Ley::MMIR, 1, 1}, {Ley::MMIR, 0.5, 1}}, {1, 0.3, 0.2, 0},
                                {true, false, false, true});
    PeticionOfertaDemanda p;
    p.Metabolito = 1;
    p.Desde = 0.1;
    p.Hasta = 10;
    p.Puntos = 11; // 0,1 · 10^(i/5)
    const ResultadoOfertaDemanda r = CalcularOfertaDemanda(ruta, p);
    ASSERT_TRUE(r.Cruce.Encontrado);
    for (const PuntoOfertaDemanda& q : r.Puntos) {
      SCOPED_TRACE(q.X);
      if (q.X < 0.99) {
        EXPECT_TRUE(q.OfertaEncontrada && q.DemandaEncontrada);
        EXPECT_NEAR(q.FlujoDemanda, q.X / (1 + q.X), 1e-10);
        continue;
      }
      if (q.X < 1.01)
        continue; // at the edge
      EXPECT_FALSE(q.DemandaEncontrada);
      EXPECT_NE(q.MotivoDemanda.find("C crece sin límite"), std::string::npos) << q.MotivoDemanda;
      EXPECT_EQ(q.OfertaEncontrada, !cruzado);
      if (cruzado)
        EXPECT_EQ(q.MotivoOferta, q.MotivoDemanda);
      else
        EXPECT_NEAR(q.FlujoOferta, (1 - q.X) / (2 + q.X), 1e-12);
    }
  }
}

// Requests refused, each with its cause named.
TEST(OfertaDemanda, RechazaPeticionesMalas) {
  const Ruta ruta = DosEtapas();
  Ruta fija = ruta;
  fija.Cinetica[1].ConcCte = true;
  const Ruta una = Construir({{Ley::MMIR}}, {1, 0}, {true, true});
  auto con = [](auto cambio) {
    PeticionOfertaDemanda p;
    cambio(p);
    return p;
  };
  const struct {
    const Ruta* ruta;
    PeticionOfertaDemanda p;
    const char* texto;
  } casos[] = {
      {&una, {}, "una sola etapa"},
      {&ruta, con([](auto& p) { p.Metabolito = 0; }), "A es el sustrato inicial"},
      {&ruta, con([](auto& p) { p.Metabolito = 2; }), "C es el producto final"},
      {&ruta, con([](auto& p) { p.Metabolito = 3; }), "no tiene ese metabolito"},
      {&ruta, con([](auto& p) { p.Metabolito = -1; }), "no tiene ese metabolito"},
      {&fija, {}, "B es un metabolito fijo"},
      {&ruta, con([](auto& p) { p.Desde = 0.0; }), "deben ser positivos"},
      {&ruta, con([](auto& p) { p.Desde = -1.0, p.Escala = EscalaBarrido::Lineal; }),
       "no pueden ser negativas"},
      {&ruta, con([](auto& p) { p.Hasta = NAN; }), "números finitos"},
      {&ruta, con([](auto& p) { p.Desde = 2.0, p.Hasta = 1.0; }), "mayor que el principio"},
      {&ruta, con([](auto& p) { p.Puntos = 1; }), "entre 2 y 10000"},
      {&ruta, con([](auto& p) { p.Puntos = 10001; }), "entre 2 y 10000"},
      {&ruta, con([](auto& p) { p.EtapaFamilias = 2; }), "no existe (3)"},
      {&ruta, con([](auto& p) { p.EtapaFamilias = -2; }), "no existe"},
      {&ruta, con([](auto& p) { p.EtapaFamilias = 0, p.Factores.clear(); }), "entre 1 y 10"},
      {&ruta, con([](auto& p) { p.EtapaFamilias = 0, p.Factores.assign(11, 2.0); }),
       "entre 1 y 10"},
      {&ruta, con([](auto& p) {
         p.EtapaFamilias = 1, p.Factores = {2.0, 0.0};
       }),
       "El factor 0 de la enzima de la etapa 2"},
      {&ruta, con([](auto& p) { p.EtapaFamilias = 0, p.Factores = {INFINITY}; }),
       "número positivo"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    try {
      ComprobarPeticionOfertaDemanda(*c.ruta, c.p);
      ADD_FAILURE() << "aceptada";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.texto), std::string::npos) << e.what();
    }
    EXPECT_THROW(CalcularOfertaDemanda(*c.ruta, c.p), std::invalid_argument);
  }
  // A factor the families do not use is not checked.
  EXPECT_NO_THROW(ComprobarPeticionOfertaDemanda(ruta, con([](auto& p) { p.Factores.clear(); })));
  // A given end beyond the default other one (100·√2) is refused once that one is known.
  try {
    CalcularOfertaDemanda(ruta, con([](auto& p) { p.Desde = 1000.0; }));
    ADD_FAILURE() << "aceptada";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "El intervalo de [B]: el final (141,421, el que se toma si no se da) "
                           "debe ser mayor que el principio (1000).");
  }
  // A model that cannot be evaluated.
  Ruta mala = ruta;
  mala.Cinetica[1].Ecua = "Ley inventada";
  EXPECT_THROW(ComprobarPeticionOfertaDemanda(mala, {}), ErrorModelo);
}

// Q and ρ as the fluxes window shows them: a substrate at 0 or a Keq of 0 leaves them empty.
TEST(RazonesEtapa, CocientesYSusHuecos) {
  Ruta r = DosEtapas();
  r.Cinetica[1].ConcReact = 3;
  RazonesPaso q = RazonesEtapa(r, 0);
  ASSERT_TRUE(q.Q && q.Rho);
  EXPECT_DOUBLE_EQ(*q.Q, 1.5);
  EXPECT_DOUBLE_EQ(*q.Rho, 0.75);
  r.Cinetica[0].Keq = 0;
  q = RazonesEtapa(r, 0);
  EXPECT_TRUE(q.Q);
  EXPECT_FALSE(q.Rho);
  r.Cinetica[0].ConcReact = 0;
  q = RazonesEtapa(r, 0);
  EXPECT_FALSE(q.Q || q.Rho);
}

} // namespace
} // namespace velunor
