// What one display refresh costs the worker at the fastest speed, the engine left out: the scale
// rules, the hand-over to the window and, in Refresco/historial, the run's history. The values
// are those of the first 1 000 000 iterations of the nine-step mixed pathway, one refresh every
// 57 iterations as a fast run makes them, recorded once before measuring; the history starts
// again after the last of them, as a new run's would. This is the part of a window run that the
// engine alone does not do, measured on its own: the window benchmark's ratio moves too much on a
// busy machine to show a change of a few nanoseconds per refresh.

#include "apoyo/RutaMixta.h"
#include "simulation/GanchosHilo.h"
#include "simulation/MotorSimulacion.h"

#include <benchmark/benchmark.h>

#include <array>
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

void BM_Refresco(benchmark::State& state) {
  const bool conHistorial = state.range(0) != 0;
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
  for (auto _ : state) {
    if (m == muestras.size()) {
      m = 0;
      historial.Iniciar(Etapas);
    }
    const Muestra& x = muestras[m];
    for (std::size_t i = 0; i <= Etapas; ++i)
      ruta.Cinetica[i].ConcReact = x.conc[i];
    ganchos.MostrarIteracion(static_cast<int>(m) * IteracionesPorRefresco);
    ganchos.MostrarVelocidadesEtapas(Etapas, x.vde.data(), x.viz.data(), x.flujo.data());
    ganchos.MostrarConc(ruta);
    ++m;
  }
  benchmark::DoNotOptimize(enlace.Publicadas());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Refresco)->Name("Refresco")->ArgName("historial")->Arg(0)->Arg(1);

} // namespace
} // namespace velunor
