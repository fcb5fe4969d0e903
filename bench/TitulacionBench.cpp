// Titulacion/N: the titration the window draws, 50 factors from 0,1 to 10 of the first step's
// enzyme over the mixed pathway, each point's solve started from its neighbour's solution on
// the way out from the reference point (the factor nearest 1, solved from the model's
// concentrations). The nine-step mixed pathway has no steady state as it stands (F accumulates:
// step 6 cannot drain it), so step 6 gets Vmd = 100, which gives it one up to a factor of about
// 1.1; past it G = H's substrate-inhibited peak is below the flux, and those 24 points are
// proven to have no steady state rather than solved.

#include "analysis/Ensenanza.h"
#include "apoyo/RutaMixta.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace velunor {
namespace {

void BM_Titulacion(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Ruta ruta;
  PrepararRutaMixta(ruta, n);
  if (n == 9)
    ruta.Cinetica[5].Vmd = 100;
  const std::vector<double> factores = RejillaGeometrica(0.1, 10.0, 50);
  std::vector<PuntoTitulacion> puntos;
  Titular(ruta, 0, factores, puntos); // sizes the output outside the count
  int encontrados = 0;
  for (auto _ : state) {
    Titular(ruta, 0, factores, puntos);
    benchmark::DoNotOptimize(puntos.data());
  }
  for (const PuntoTitulacion& p : puntos)
    encontrados += p.Encontrado;
  state.counters["puntos_con_estado"] = encontrados;
}
BENCHMARK(BM_Titulacion)->Name("Titulacion")->Arg(9)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velunor
