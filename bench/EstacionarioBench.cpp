// The steady-state solver against the run it saves: EulerHastaEstacionario/N runs the engine
// from the mixed pathway's starting concentrations until its steady-state test holds;
// Estacionario/N solves from the same start. Both report the Euler iterations of that run.

#include "analysis/Estacionario.h"
#include "apoyo/RutaMixta.h"
#include "simulation/MotorSimulacion.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace velunor {
namespace {

// Euler iterations from the pathway's start to the first iteration that shows the steady
// state (-1 when it does not come within the limit), and where the run then stands.
long long IteracionesEuler(int n, Ruta* fin = nullptr) {
  Ruta ruta;
  PrepararRutaMixta(ruta, n);
  Evaluacion ev;
  EstadoCorrida estado;
  estado.TiempoFinal = TiempoInfinito;
  MotorSimulacion motor(ruta, ev, estado);
  motor.Iniciar();
  constexpr long long limite = 50'000'000;
  for (long long k = 0; k < limite; ++k) {
    motor.Iterar();
    if (motor.Estacionario()) {
      if (fin)
        *fin = ruta;
      return k + 1;
    }
  }
  return -1;
}

// The run to its steady-state test is long (millions of iterations for N = 9): it is made once
// per N, by whichever benchmark needs it first.
struct CorridaEuler {
  long long iteraciones = 0; // 0: not run yet
  Ruta fin;
};
std::array<CorridaEuler, MaxEtapas + 1> corridas;

const CorridaEuler& Corrida(int n, bool repetir = false) {
  CorridaEuler& c = corridas[static_cast<std::size_t>(n)];
  if (c.iteraciones == 0 || repetir)
    c.iteraciones = IteracionesEuler(n, &c.fin);
  return c;
}

void BM_EulerHastaEstacionario(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  long long iteraciones = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(iteraciones = Corrida(n, true).iteraciones);
  state.counters["iteraciones_euler"] = static_cast<double>(iteraciones);
}
BENCHMARK(BM_EulerHastaEstacionario)
    ->Name("EulerHastaEstacionario")
    ->Arg(1)
    ->Arg(3)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond);

void BM_Estacionario(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Ruta ruta;
  PrepararRutaMixta(ruta, n);
  const CorridaEuler& euler = Corrida(n);
  SolucionEstacionaria s = ResolverEstacionario(ruta);
  if (s.Encontrado && s.Motivo == MotivoEstacionario::Ninguno &&
      euler.fin.Cinetica.size() > static_cast<std::size_t>(n)) {
    // The run's steady state and the solution must be the same point (the run's test stops
    // short of the limit, so within its own tolerance).
    for (int i = 0; i <= n; ++i) {
      const double a = s.Conc[static_cast<std::size_t>(i)];
      const double b = euler.fin.Cinetica[static_cast<std::size_t>(i)].ConcReact;
      if (std::fabs(a - b) > 1e-4 * (1.0 + std::fabs(a))) {
        state.SkipWithError("the solution and the run's steady state differ");
        return;
      }
    }
  }
  for (auto _ : state) {
    s = ResolverEstacionario(ruta);
    benchmark::DoNotOptimize(s);
  }
  state.counters["iteraciones_euler"] = static_cast<double>(euler.iteraciones);
  state.counters["newton"] = s.Iteraciones;
  state.counters["integracion"] = static_cast<double>(s.IteracionesIntegracion);
  state.SetLabel(s.Motivo == MotivoEstacionario::Ninguno
                     ? std::string(TextoMetodo(s.Metodo)) + ", " +
                           std::string(TextoEstabilidad(s.Estab))
                     : TextoMotivo(s));
}
BENCHMARK(BM_Estacionario)->Name("Estacionario")->Arg(1)->Arg(3)->Arg(9);

} // namespace
} // namespace velunor
