// The quick proof that no steady state exists: it must agree with the solver wherever it
// speaks, and stay silent wherever a steady state exists, also close to the edge.

#include "analysis/SinEstacionario.h"
#include "apoyo/RutaConstruida.h"
#include "apoyo/RutaMixta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace velunor {
namespace {

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

// The same starting point with every free concentration multiplied by f.
OpcionesEstacionario Desde(const Ruta& ruta, double f) {
  OpcionesEstacionario op;
  std::array<double, MaxMetabolitos> c{};
  for (int i = 0; i <= ruta.NumEtapas; ++i) {
    const TipoCine& r = ruta.Cinetica[U(i)];
    c[U(i)] = r.ConcCte ? r.ConcReact : f * r.ConcReact;
  }
  op.ConcInicio = c;
  return op;
}

Ruta MixtaConSalida() {
  Ruta ruta;
  PrepararRutaMixta(ruta, 9);
  ruta.Cinetica[5].Vmd = 100; // F = G no longer the bottleneck
  return ruta;
}

// Where it proves there is none, the solver finds none either, from the model's start or from
// far below or above it, and for the same reason as the solver gives from the model's start.
TEST(SinEstacionario, DemuestraLoQueElResolutorConfirma) {
  struct Caso {
    const char* nombre;
    Ruta ruta;
    int etapa;
    double factor;
    const char* motivo;
  };
  Ruta mixta;
  PrepararRutaMixta(mixta, 9);
  const Caso casos[] = {
      {"product without outlet", Construir({{Ley::MMIR, 2, 1}}, {1, 1}, {true, false}), -1, 1,
       "El producto B no tiene salida y se acumula sin límite: no hay estado estacionario con B "
       "libre."},
      {"product of a longer chain, reversible steps before it",
       Construir({{Ley::FluCte, 1}, {Ley::MMR, 2, 1, 1, 1}, {Ley::MMIR, 3, 1}}, {1, 1, 1, 1},
                 {true, false, false, false}),
       -1, 1,
       "El producto D no tiene salida y se acumula sin límite: no hay estado estacionario con D "
       "libre."},
      // 2.1 arrives at B, B = C carries less than 2 at any B.
      {"constant flux just above a saturated step",
       Construir({{Ley::FluCte, 1}, {Ley::MMIR, 2, 1}}, {1, 1, 1}, {true, false, true}), 0, 2.1,
       "La concentración de B crece sin límite: la etapa B = C no puede dar salida a lo que le "
       "llega."},
      // About 1.09 arrives through the first two steps; F = G, inhibited by the fixed J
      // (7.3 / Ki = 3.65), carries less than 2.5 / 4.65 = 0.54.
      {"the mixed pathway of the benchmarks", mixta, -1, 1,
       "La concentración de F crece sin límite: la etapa F = G no puede dar salida a lo que le "
       "llega."},
      {"constant flux asking for more than arrives",
       Construir({{Ley::MMIR, 1, 1}, {Ley::FluCte, 2}}, {1, 1, 1}, {true, false, true}), -1, 1,
       "B se agota: la etapa B = C pide más de lo que le llega."},
      // A = B gives at most 2·1/(1 + 1) = 1 (at B = 0); C = D asks for 3.
      {"constant flux after a reversible step",
       Construir({{Ley::MMR, 2, 1, 1, 1}, {Ley::MMIR, 5, 1}, {Ley::FluCte, 3}}, {1, 1, 1, 1},
                 {true, false, false, true}),
       -1, 1, "C se agota: la etapa C = D pide más de lo que le llega."},
      // Factor 1.15 on A = B of the mixed pathway with room at F = G: the pair A = B, B = C
      // alone carries more than G = H's substrate-inhibited peak, 2.6/(1 + 2·0.8/√2) = 1.22.
      {"substrate inhibition below the flux of the head", MixtaConSalida(), 0, 1.1514,
       "La concentración de G crece sin límite: la etapa G = H no puede dar salida a lo que le "
       "llega."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (double f : {1.0, 0.01, 100.0}) {
      SCOPED_TRACE(f);
      OpcionesEstacionario op = Desde(c.ruta, f);
      op.EtapaEnzima = c.etapa;
      op.FactorEnzima = c.factor;
      const auto prueba = DemostrarSinEstacionario(c.ruta, op);
      ASSERT_TRUE(prueba);
      EXPECT_EQ(TextoMotivo(prueba->Motivo, prueba->Metabolito), c.motivo);
      EXPECT_FALSE(ResolverEstacionario(c.ruta, op).Encontrado);
    }
  }
}

// Where a steady state exists it says nothing, however near the edge or large the factor.
TEST(SinEstacionario, CallaDondeHayEstadoEstacionario) {
  struct Caso {
    const char* nombre;
    Ruta ruta;
    int etapa;
    double factor;
  };
  const Caso casos[] = {
      // 1.9 arrives, B = C carries 2·B/(1 + B): B = 19.
      {"constant flux just below a saturated step",
       Construir({{Ley::FluCte, 1}, {Ley::MMIR, 2, 1}}, {1, 1, 1}, {true, false, true}), 0, 1.9},
      // J = 1.136 against G = H's peak of 1.22.
      {"the mixed pathway near its edge", MixtaConSalida(), 0, 1.0481},
      // Twenty times the enzyme of A = B: at most 40·1/(1 + 1) = 20 arrives, B = C takes up to 50.
      {"a large factor with room downstream",
       Construir({{Ley::MMR, 2, 1, 1, 1}, {Ley::MMIR, 50, 1}}, {1, 1, 1}, {true, false, true}), 0,
       20},
      {"room made at the bottleneck", MixtaConSalida(), 5, 10},
      // A reversible step into a free product settles at equilibrium.
      {"reversible step into a free product",
       Construir({{Ley::MMR, 2, 1, 1, 1}}, {1, 1}, {true, false}), 0, 5},
      // Mass action has no ceiling: B = 5 / k.
      {"mass action drains any inflow",
       Construir({{Ley::FluCte, 5}, {Ley::AcMasI, 1, 1}}, {1, 1, 1}, {true, false, true}), 0, 30},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OpcionesEstacionario op;
    op.EtapaEnzima = c.etapa;
    op.FactorEnzima = c.factor;
    EXPECT_FALSE(DemostrarSinEstacionario(c.ruta, op));
    EXPECT_TRUE(ResolverEstacionario(c.ruta, op).Encontrado);
  }
  // The first case by hand: B = Km·v/(V - v).
  OpcionesEstacionario op;
  op.EtapaEnzima = 0;
  op.FactorEnzima = 1.9;
  const SolucionEstacionaria s = ResolverEstacionario(casos[0].ruta, op);
  EXPECT_NEAR(s.Conc[1], 19.0, 1e-9);
}

// Models the solver refuses, or whose rates it cannot bound, get no proof: the solver speaks.
TEST(SinEstacionario, SinPruebaDondeNoHayCotas) {
  // Constant flux 2 into B, B = C saturating at 1: no steady state, but a negative constant or
  // a missing law leaves the bounds unproven.
  Ruta ruta = Construir({{Ley::FluCte, 2}, {Ley::MMIR, 1, 1}}, {1, 1, 1}, {true, false, true});
  ASSERT_TRUE(DemostrarSinEstacionario(ruta, {}));
  Ruta negativa = ruta;
  negativa.Cinetica[1].Kmd = -1;
  EXPECT_FALSE(DemostrarSinEstacionario(negativa, {}));
  Ruta sinLey = ruta;
  sinLey.Cinetica[1].Ecua = "otra";
  EXPECT_FALSE(DemostrarSinEstacionario(sinLey, {}));
  OpcionesEstacionario op;
  std::array<double, MaxMetabolitos> c{1, -1, 1};
  op.ConcInicio = c;
  EXPECT_FALSE(DemostrarSinEstacionario(ruta, op));
  for (auto [etapa, factor] : {std::pair{2, 1.0}, {MaxEtapas, 1.0}, {0, -1.0}, {0, NAN}}) {
    OpcionesEstacionario mal;
    mal.EtapaEnzima = etapa;
    mal.FactorEnzima = factor;
    EXPECT_FALSE(DemostrarSinEstacionario(ruta, mal)) << etapa << " " << factor;
  }
  // Every metabolite free: the total is kept, which these bounds do not see.
  Ruta cerrada = ruta;
  cerrada.Cinetica[0].ConcCte = cerrada.Cinetica[2].ConcCte = false;
  EXPECT_FALSE(DemostrarSinEstacionario(cerrada, {}));
}

} // namespace
} // namespace velunor
