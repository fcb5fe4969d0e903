// Scans of the nine-step example docs/ejemplos/ruta9.json. As it stands the example has no
// steady state (F accumulates: step 6, F = G, cannot drain it); from step 6's Vmd of about 50 up,
// with step 1's enzyme at most about its own, it has one.
//
// Barrido2D/9: a 100 × 100 scan, rows step 6's Vmd from 50 to 5000, columns step 1's enzyme from
// 0,1 to 1 (both logarithmic): every row continued from the row before, every point from a
// neighbour's steady state. Barrido2DPorSeparado/9 solves every point of a 10 × 10 subgrid of
// the same grid (every 11th row and column) on its own, from the model's concentrations. Both
// report microseconds per point and how many points have a steady state, on the same core (the
// program is pinned to one, see MotorBench.cpp).
//
// Deslizador/9: one step of a slider over step 1's enzyme, 100 positions from 0,1 to 1, back and
// forth, with step 6's Vmd at 100: the steady state solved from the last position's, and the
// control coefficients there. Each step is timed: the median and the 95th percentile.

#include "analysis/Barrido.h"
#include "storage/Modelos.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace velunor {
namespace {

Ruta Ejemplo9() {
  return LeerModelo(VELUNOR_RUTA9, {}).ruta;
}

ParametroBarrido Parametro(const Ruta& ruta, const char* nombre) {
  return LeerParametroBarrido(ruta, nombre);
}

struct Rejilla2D {
  Ruta ruta = Ejemplo9();
  PeticionBarrido filas{Parametro(ruta, "6:Vmd"), 50.0, 5000.0, 100};
  PeticionBarrido columnas{Parametro(ruta, "1:enzima"), 0.05, 0.4, 100};
};

void BM_Barrido2D(benchmark::State& state) {
  const Rejilla2D g;
  ResultadoBarrido2D r;
  for (auto _ : state) {
    r = Barrer2D(g.ruta, g.filas, g.columnas);
    benchmark::DoNotOptimize(r.Puntos.data());
  }
  int encontrados = 0, demostrados = 0;
  for (const PuntoBarrido& p : r.Puntos) {
    encontrados += p.Encontrado;
    demostrados += !p.Encontrado && p.Motivo != MotivoEstacionario::Ninguno;
  }
  const double puntos = static_cast<double>(r.Puntos.size());
  state.counters["puntos"] = puntos;
  state.counters["con_estado"] = encontrados;
  state.counters["sin_estado"] = puntos - encontrados;
  state.counters["us_por_punto"] = benchmark::Counter(
      puntos * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Barrido2D)->Name("Barrido2D/9")->Unit(benchmark::kMillisecond);

void BM_Barrido2DPorSeparado(benchmark::State& state) {
  const Rejilla2D g;
  const std::vector<double> vf = RejillaBarrido(g.filas), vc = RejillaBarrido(g.columnas);
  ModeloBarrido m(g.ruta);
  PuntoBarrido p;
  int puntos = 0, encontrados = 0;
  for (auto _ : state) {
    puntos = encontrados = 0;
    for (std::size_t i = 0; i < vf.size(); i += 11) {
      m.Fijar(g.filas.Parametro, vf[i]);
      for (std::size_t j = 0; j < vc.size(); j += 11) {
        m.Fijar(g.columnas.Parametro, vc[j]);
        m.Resolver(m.ConcModelo(), false, p);
        ++puntos;
        encontrados += p.Encontrado;
      }
    }
  }
  state.counters["puntos"] = puntos;
  state.counters["con_estado"] = encontrados;
  state.counters["us_por_punto"] = benchmark::Counter(
      puntos * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Barrido2DPorSeparado)
    ->Name("Barrido2DPorSeparado/9")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_Deslizador(benchmark::State& state) {
  Ruta ruta = Ejemplo9();
  ruta.Cinetica[5].Vmd = 100;
  const PeticionBarrido pet{Parametro(ruta, "1:enzima"), 0.1, 1.0, 100};
  const std::vector<double> v = RejillaBarrido(pet);
  ModeloBarrido m(ruta);
  PuntoBarrido p;
  // The slider starts at the model's own position, solved from the model's concentrations.
  std::size_t k = v.size() - 1;
  int paso = -1;
  m.Fijar(pet.Parametro, v[k]);
  m.Resolver(m.ConcModelo(), true, p);
  std::array<double, MaxMetabolitos> ultimo = p.Conc;
  std::vector<double> tiempos;
  int encontrados = 0;
  for (auto _ : state) {
    if (k == 0)
      paso = 1;
    else if (k == v.size() - 1)
      paso = -1;
    k = static_cast<std::size_t>(static_cast<long>(k) + paso);
    const auto t0 = std::chrono::steady_clock::now();
    m.Fijar(pet.Parametro, v[k]);
    m.Resolver(ultimo, true, p);
    if (p.Encontrado)
      ultimo = p.Conc;
    const auto t1 = std::chrono::steady_clock::now();
    tiempos.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    encontrados += p.Encontrado;
  }
  std::sort(tiempos.begin(), tiempos.end());
  auto cuantil = [&](double q) {
    return tiempos.empty() ? 0.0 : tiempos[static_cast<std::size_t>(q * (tiempos.size() - 1))];
  };
  state.counters["mediana_us"] = cuantil(0.5);
  state.counters["p95_us"] = cuantil(0.95);
  state.counters["con_estado"] = tiempos.empty() ? 0.0 : encontrados / double(tiempos.size());
}
BENCHMARK(BM_Deslizador)->Name("Deslizador/9")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velunor
