// Supply and demand of the nine-step example docs/ejemplos/ruta9.json around its middle
// intermediate E (metabolite 4 of 0 .. 9: supply steps 1 to 4, demand steps 5 to 9).
//
// OfertaDemanda/9: the whole analysis of the default request on the model at its steady state (as
// a run or the solver leaves it, and as velunor-batch --steady-state passes it): the crossing
// confirmed, the 100-point characteristics from [E]/100 to 100·[E] (E held at each value, the
// rest solved by continuation; the 21 points above [E] ≈ 2,9, where G cannot be drained, proven
// without a steady state), the block elasticities and coefficients, ρ. OfertaDemandaFamilias/9
// adds the two default families (step 5's enzyme ×0,5 and ×2), three times the curves.
// OfertaDemandaDesdeArchivo/9 starts from the concentrations the file holds, far from the steady
// state: the crossing then costs what ResolverEstacionario costs from there (its forward-run
// fallback), most of the time. The program runs pinned to one core (see MotorBench.cpp).

#include "analysis/Estacionario.h"
#include "analysis/OfertaDemanda.h"
#include "storage/Modelos.h"

#include <benchmark/benchmark.h>

namespace velunor {
namespace {

void Medir(benchmark::State& state, int etapaFamilias, bool enEstacionario) {
  Ruta ruta = LeerModelo(VELUNOR_RUTA9, {}).ruta;
  if (enEstacionario)
    AplicarSolucion(ResolverEstacionario(ruta), ruta);
  PeticionOfertaDemanda p;
  p.Metabolito = 4;
  p.EtapaFamilias = etapaFamilias;
  ResultadoOfertaDemanda r;
  for (auto _ : state) {
    r = CalcularOfertaDemanda(ruta, p);
    benchmark::DoNotOptimize(r.Puntos.data());
  }
  int curvas = 0;
  auto contar = [&](const std::vector<PuntoOfertaDemanda>& l) {
    for (const PuntoOfertaDemanda& q : l)
      curvas += q.OfertaEncontrada && q.DemandaEncontrada;
  };
  contar(r.Puntos);
  for (const FamiliaOfertaDemanda& f : r.Familias)
    contar(f.Puntos);
  state.counters["puntos"] = static_cast<double>(r.Puntos.size() * (1 + r.Familias.size()));
  state.counters["con_estado"] = curvas;
  state.counters["cruce"] = r.Cruce.Encontrado;
  if (!r.Cruce.Encontrado || !r.PorFormula)
    state.SkipWithError("el ejemplo debe tener estado estacionario y coeficientes de bloque");
}

void BM_OfertaDemanda(benchmark::State& state) {
  Medir(state, -1, true);
}
BENCHMARK(BM_OfertaDemanda)->Name("OfertaDemanda/9")->Unit(benchmark::kMillisecond);

void BM_OfertaDemandaFamilias(benchmark::State& state) {
  Medir(state, 4, true);
}
BENCHMARK(BM_OfertaDemandaFamilias)->Name("OfertaDemandaFamilias/9")->Unit(benchmark::kMillisecond);

void BM_OfertaDemandaDesdeArchivo(benchmark::State& state) {
  Medir(state, -1, false);
}
BENCHMARK(BM_OfertaDemandaDesdeArchivo)
    ->Name("OfertaDemandaDesdeArchivo/9")
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velunor
