// What one display refresh of the fastest speed costs, the engine left out, on each side of the
// hand-over: Refresco/ventana:0 is the worker's part (the numbers written into the ring and
// published), the part of a window run that the engine alone does not do; Refresco/ventana:1 is
// the window's part, the scale rules and, with historial:1, the run's history, for every refresh
// taken in. The counter "refresco" is the time per refresh. The values are those of the first
// 1 000 000 iterations of the nine-step mixed pathway, one refresh every 57 iterations as a fast
// run makes them, recorded once before measuring; the history starts again after the last of
// them, as a new run's would. Measured on its own: the window benchmark's ratio moves too much on
// a busy machine to show a change of a few nanoseconds per refresh.

#include "apoyo/RutaMixta.h"
#include "simulation/GanchosHilo.h"
#include "simulation/MotorSimulacion.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <vector>

namespace velunor {
namespace {

constexpr int Etapas = 9;
constexpr int IteracionesPorRefresco = 57;
constexpr int Refrescos = 1000000 / IteracionesPorRefresco;

// The rates and concentrations of one refresh, as the engine leaves them.
struct Muestra {
  std::array<double, Etapas> vde, viz, flujo;
  std::array<double, Etapas + 1> conc;
};

const std::vector<Muestra>& Muestras() {
  static const std::vector<Muestra> muestras = [] {
    Ruta ruta;
    Evaluacion ev;
    EstadoCorrida estado;
    PrepararRutaMixta(ruta, Etapas);
    estado.TiempoFinal = TiempoInfinito;
    MotorSimulacion motor(ruta, ev, estado);
    motor.Iniciar();
    std::vector<Muestra> m(Refrescos);
    for (Muestra& x : m) {
      for (int k = 0; k < IteracionesPorRefresco; ++k)
        motor.Iterar();
      for (std::size_t i = 0; i < Etapas; ++i) {
        x.vde[i] = ev.VdeEtapa[i];
        x.viz[i] = ev.VizEtapa[i];
        x.flujo[i] = ev.FlujoEtapa[i];
      }
      for (std::size_t i = 0; i <= Etapas; ++i)
        x.conc[i] = ruta.Cinetica[i].ConcReact;
    }
    return m;
  }();
  return muestras;
}

// One batch of refreshes, half a ring: the worker's side writes them and publishes each; the
// window's side takes them in (the scale rules and, with historial, the history). Only the side
// measured is timed, so each figure is that side's cost per refresh.
constexpr int Tanda = static_cast<int>(EnlaceCorrida::CapacidadAnillo / 2);

void BM_Refresco(benchmark::State& state) {
  const bool ventana = state.range(0) != 0;
  const bool conHistorial = state.range(1) != 0;
  const std::vector<Muestra>& muestras = Muestras();
  Ruta ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  PrepararRutaMixta(ruta, Etapas);
  EnlaceCorrida enlace;
  double escalaConc = 1.0, maxConc = 0.0;
  EscalaVelocidades escalaFlu;
  GanchosHilo ganchos(enlace, estado, Etapas, escalaConc, maxConc, escalaFlu);
  MotorSimulacion motor(ruta, ev, estado, &ganchos);
  HistorialCorrida historial;
  historial.Iniciar(Etapas);
  if (conHistorial)
    ganchos.Registrar(historial, motor);
  ganchos.InicioCorrida();
  std::size_t m = 0;
  long long refrescos = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < Tanda; ++i) {
      if (m == muestras.size()) {
        m = 0;
        historial.Iniciar(Etapas);
      }
      const Muestra& x = muestras[m];
      for (std::size_t j = 0; j <= Etapas; ++j)
        ruta.Cinetica[j].ConcReact = x.conc[j];
      ganchos.MostrarIteracion(static_cast<int>(m) * IteracionesPorRefresco);
      ganchos.MostrarVelocidadesEtapas(Etapas, x.vde.data(), x.viz.data(), x.flujo.data());
      ganchos.MostrarConc(ruta);
      ++m;
    }
    const auto publicadas = std::chrono::steady_clock::now();
    enlace.Drenar();
    const auto drenadas = std::chrono::steady_clock::now();
    const std::chrono::duration<double> t = ventana ? drenadas - publicadas : publicadas - inicio;
    state.SetIterationTime(t.count());
    refrescos += Tanda;
  }
  benchmark::DoNotOptimize(enlace.Publicadas());
  state.counters["refresco"] = benchmark::Counter(
      double(refrescos), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Refresco)
    ->Name("Refresco")
    ->ArgNames({"ventana", "historial"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime();

} // namespace
} // namespace velunor
