// Control analysis on the mixed pathway after a stretch of run: Analisis/N is the whole
// computation the coefficient button starts (2·N·(N+1) rate evaluations, then one N × N
// inversion); Elasticidades/9 and CoefControl/9 are its two halves.

#include "analysis/ControlMetabolico.h"
#include "apoyo/RutaMixta.h"
#include "simulation/MotorSimulacion.h"

#include <benchmark/benchmark.h>

namespace velunor {
namespace {

// A run held after 2000 iterations: the dispatch table is filled and the rates are non-zero.
struct Pausada {
  Ruta ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  ControlMetabolico cm;
  explicit Pausada(int n) {
    PrepararRutaMixta(ruta, n);
    estado.TiempoFinal = TiempoInfinito;
    MotorSimulacion motor(ruta, ev, estado);
    motor.Iniciar();
    for (int k = 0; k < 2000; ++k)
      motor.Iterar();
  }
};

void BM_Analisis(benchmark::State& state) {
  Pausada p(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    p.cm.CalcularElasticidades(p.ruta, p.ev);
    ResultadoControl r = p.cm.CalcularCoefControl(p.ruta.NumEtapas);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Analisis)->Name("Analisis")->Arg(1)->Arg(3)->Arg(9)->Unit(benchmark::kMicrosecond);

void BM_Elasticidades(benchmark::State& state) {
  Pausada p(9);
  for (auto _ : state) {
    p.cm.CalcularElasticidades(p.ruta, p.ev);
    benchmark::DoNotOptimize(p.cm.Elasticidades);
  }
}
BENCHMARK(BM_Elasticidades)->Name("Elasticidades/9")->Unit(benchmark::kMicrosecond);

void BM_CoefControl(benchmark::State& state) {
  Pausada p(9);
  p.cm.CalcularElasticidades(p.ruta, p.ev);
  for (auto _ : state) {
    ResultadoControl r = p.cm.CalcularCoefControl(9);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_CoefControl)->Name("CoefControl/9")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velunor

BENCHMARK_MAIN();
