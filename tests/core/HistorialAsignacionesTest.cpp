// The worker appends to the run's history at every display refresh: that must not touch the
// heap. Every allocation made through the global operator new is counted here.

#include "simulation/HistorialCorrida.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::atomic<long> gAsignaciones{0};
}

void* operator new(std::size_t n) {
  gAsignaciones.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1))
    return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace velunor {
namespace {

TEST(HistorialAsignaciones, ElContadorVeLasAsignaciones) {
  const long antes = gAsignaciones.load();
  std::string largo(200, 'x');
  EXPECT_GT(gAsignaciones.load(), antes);
}

TEST(HistorialAsignaciones, AnotarNoAsignaNada) {
  // Long enough to merge the buckets many times over, with the window copying meanwhile.
  HistorialCorrida h;
  h.Iniciar(9);
  DatosHistorial d;
  double conc[10] = {}, flujo[9] = {};
  const long antes = gAsignaciones.load();
  for (long long i = 0; i < 2'000'000; ++i) {
    conc[i % 10] = static_cast<double>(i % 1013);
    flujo[i % 9] = static_cast<double>(i % 17);
    h.Anotar(i, 0.1 * static_cast<double>(i), conc, flujo);
  }
  EXPECT_EQ(gAsignaciones.load() - antes, 0);
  h.Copiar(d);
  EXPECT_EQ(d.muestras, 2'000'000);
  EXPECT_GT(d.anchoCubeta, 512);
}

} // namespace
} // namespace velunor
