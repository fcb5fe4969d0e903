// The worker appends to the run's history at every display refresh, or at every iteration of a
// run kept whole: that must not touch the heap. Every allocation made through the global operator
// new is counted (the program's own check that the counter sees allocations is in
// AsignacionesTest.cpp).

#include "apoyo/ContadorAsignaciones.h"
#include "simulation/HistorialCorrida.h"

#include <gtest/gtest.h>

using velunor::prueba::gAsignaciones;

namespace velunor {
namespace {

TEST(HistorialAsignaciones, AnotarNoAsignaNada) {
  // Long enough to merge the buckets many times over, with a hand-over asked for now and then.
  HistorialCorrida h;
  h.Iniciar(9);
  DatosHistorial d;
  h.Copiar(d); // the window's buffer is the window's: sized before the count
  d.cubetas.reserve(static_cast<std::size_t>(h.NumCubetas()));
  double conc[10] = {}, flujo[9] = {};
  const long antes = gAsignaciones.load();
  for (long long i = 0; i < 2'000'000; ++i) {
    if (i % 100'000 == 0)
      h.Copiar(d);
    conc[i % 10] = static_cast<double>(i % 1013);
    flujo[i % 9] = static_cast<double>(i % 17);
    h.Anotar(i, 0.1 * static_cast<double>(i), conc, flujo);
  }
  EXPECT_EQ(gAsignaciones.load() - antes, 0);
  h.Consolidar();
  h.Copiar(d);
  EXPECT_EQ(d.muestras, 2'000'000);
  EXPECT_GT(d.anchoCubeta, 512);
}

TEST(HistorialAsignaciones, AnotarCadaIteracionNoAsignaNada) {
  // A run kept whole: its rows are allocated when it starts, the engine only fills them.
  constexpr long long ultima = HistorialCorrida::UltimaIteracionExacta;
  HistorialCorrida h;
  h.Iniciar(9, ultima);
  DatosHistorial d; // the window shares the rows: its copies allocate nothing either
  double conc[10] = {}, flujo[9] = {};
  const long antes = gAsignaciones.load();
  h.AnotarInicio(conc, flujo);
  for (long long i = 0; i <= ultima; ++i) {
    if (i % 10'000 == 0)
      h.Copiar(d);
    conc[i % 10] = static_cast<double>(i % 1013);
    flujo[i % 9] = static_cast<double>(i % 17);
    h.AnotarIteracion(i, 0.1 * static_cast<double>(i), conc, flujo);
  }
  EXPECT_EQ(gAsignaciones.load() - antes, 0);
  h.Copiar(d);
  EXPECT_EQ(d.filas.size(), static_cast<std::size_t>(ultima) + 2);
}

} // namespace
} // namespace velunor
