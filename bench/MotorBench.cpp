// Engine throughput: Motor/N runs the engine (no display) one iteration per benchmark
// iteration; Referencia/N runs the hand-fused loop of the same arithmetic. Before measuring, the
// two are run side by side and must give the same concentrations bit for bit. The whole program
// runs on one core (the last one it may use, or --nucleo K), so the two codes are compared on the
// same core.

#include "Nucleos.h"
#include "Referencia.h"
#include "simulation/MotorSimulacion.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace velunor {
namespace {

struct Motor {
  Ruta ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  MotorSimulacion motor{ruta, ev, estado};
  explicit Motor(int n) {
    PrepararRutaMixta(ruta, n);
    estado.TiempoFinal = TiempoInfinito;
    motor.Iniciar();
  }
};

template <int N> bool MismasConcentraciones() {
  Motor m(N);
  Ruta ruta;
  PrepararRutaMixta(ruta, N);
  Referencia<N> ref(ruta);
  for (int k = 0; k < 20000; ++k) {
    m.motor.Iterar();
    ref.Iterar();
    for (int i = 0; i <= N; ++i) {
      const double a = m.ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact;
      if (std::memcmp(&a, &ref.c[i], sizeof a) != 0) {
        std::fprintf(stderr, "N=%d: engine and reference differ at iteration %d, metabolite %d\n",
                     N, k, i);
        return false;
      }
    }
  }
  return m.motor.TiempoSimulado() == ref.tiempo && m.motor.Estacionario() == ref.estacionario;
}

void BM_Motor(benchmark::State& state) {
  Motor m(static_cast<int>(state.range(0)));
  for (auto _ : state)
    m.motor.Iterar();
  benchmark::DoNotOptimize(m.ruta.Cinetica.data());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Motor)->Name("Motor")->Arg(1)->Arg(3)->Arg(9);

template <int N> void BM_Referencia(benchmark::State& state) {
  Ruta ruta;
  PrepararRutaMixta(ruta, N);
  Referencia<N> ref(ruta);
  for (auto _ : state)
    ref.Iterar();
  benchmark::DoNotOptimize(ref.c);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Referencia<1>)->Name("Referencia/1");
BENCHMARK(BM_Referencia<3>)->Name("Referencia/3");
BENCHMARK(BM_Referencia<9>)->Name("Referencia/9");

} // namespace
} // namespace velunor

int main(int argc, char** argv) {
  const int nucleo = velunor::banco::TomarNucleo(argc, argv);
  if (!velunor::banco::FijarHilo(nucleo)) {
    std::fprintf(stderr, "could not pin to core %d\n", nucleo);
    return 1;
  }
  std::fprintf(stderr, "fijado al nucleo %d\n", nucleo);
  if (!velunor::MismasConcentraciones<1>() || !velunor::MismasConcentraciones<3>() ||
      !velunor::MismasConcentraciones<9>())
    return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
