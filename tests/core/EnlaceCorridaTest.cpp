// The hand-over between the run's two threads, with plain threads standing in for the worker and
// the window: refreshes arrive whole and in order whatever the window's rate, a slow run's worker
// waits for every paint, and a hold ends that wait. Run under the thread sanitizer too.

#include "simulation/EnlaceCorrida.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace velunor {
namespace {

// Every field of refresh number k is made from k, so a refresh mixed from two is seen.
void Llenar(Instantanea& r, int k) {
  r.iteracion = k;
  r.n = MaxEtapas;
  r.hayDatos = true;
  for (std::size_t i = 0; i < MaxEtapas; ++i) {
    r.vde[i] = k + 0.25;
    r.viz[i] = -k;
    r.flujo[i] = 2.0 * k;
  }
  r.escalaFluAntes = 3LL * k;
  r.escalaFluDespues = 5LL * k;
  r.escalaConc = k * 0.125;
  for (std::size_t i = 0; i <= MaxEtapas; ++i) {
    r.conc[i] = k * 0.5;
  }
}

bool Entera(const Instantanea& r) {
  const int k = r.iteracion;
  bool bien = r.hayDatos && r.n == MaxEtapas && r.numero == k;
  for (std::size_t i = 0; i < MaxEtapas; ++i) {
    bien = bien && r.vde[i] == k + 0.25 && r.viz[i] == -k && r.flujo[i] == 2.0 * k;
  }
  bien = bien && r.escalaFluAntes == 3LL * k && r.escalaFluDespues == 5LL * k &&
         r.escalaConc == k * 0.125;
  for (std::size_t i = 0; i <= MaxEtapas; ++i) {
    bien = bien && r.conc[i] == k * 0.5;
  }
  return bien;
}

TEST(EnlaceHilo, UnaCorridaRapidaEntregaRefrescosEnterosYEnOrden) {
  constexpr int Refrescos = 200000;
  EnlaceCorrida enlace;
  std::atomic<bool> acabado{false};
  std::thread trabajador([&] {
    for (int k = 1; k <= Refrescos; ++k) {
      Llenar(enlace.Borrador(), k);
      enlace.Publicar(false);
    }
    acabado.store(true, std::memory_order_release);
  });
  int vistos = 0;
  long long ultimo = 0;
  bool enteros = true, enOrden = true;
  for (bool fin = false; !fin;) {
    fin = acabado.load(std::memory_order_acquire);
    if (const Instantanea* r = enlace.TomarInstantanea()) {
      ++vistos;
      enteros = enteros && Entera(*r);
      enOrden = enOrden && r->numero > ultimo;
      ultimo = r->numero;
    }
  }
  trabajador.join();
  EXPECT_TRUE(enteros);
  EXPECT_TRUE(enOrden);
  EXPECT_GT(vistos, 0);
  // Taken after the worker's last publication: the newest is the last one.
  EXPECT_EQ(ultimo, Refrescos);
  EXPECT_EQ(enlace.TomarInstantanea(), nullptr);
  EXPECT_EQ(enlace.Publicadas(), Refrescos);
}

TEST(EnlaceHilo, UnaCorridaLentaEsperaCadaPintura) {
  constexpr int Refrescos = 300;
  EnlaceCorrida enlace;
  std::atomic<int> despertares{0};
  enlace.despertar = [&] { despertares.fetch_add(1); };
  std::thread trabajador([&] {
    for (int k = 1; k <= Refrescos; ++k) {
      Llenar(enlace.Borrador(), k);
      enlace.Publicar(true);
    }
  });
  int siguiente = 1;
  bool todos = true;
  while (siguiente <= Refrescos) {
    if (const Instantanea* r = enlace.TomarInstantanea()) {
      todos = todos && r->numero == siguiente && Entera(*r);
      ++siguiente;
      enlace.MarcarPintada(r->numero);
    }
  }
  trabajador.join();
  EXPECT_TRUE(todos); // none skipped, none painted twice
  EXPECT_EQ(despertares.load(), Refrescos);
}

// A hold ends the wait for a paint that never comes; the worker then parks between iterations,
// and a released worker goes on.
TEST(EnlaceHilo, RetenerCortaLaEsperaDeUnaPintura) {
  EnlaceCorrida enlace;
  std::atomic<int> publicados{0};
  std::thread trabajador([&] {
    while (enlace.EsperarTurno()) {
      Llenar(enlace.Borrador(), publicados.load() + 1);
      enlace.Publicar(true);
      publicados.fetch_add(1);
    }
    enlace.Acabar();
  });
  while (publicados.load() == 0 && enlace.Publicadas() == 0) {
    std::this_thread::yield();
  }
  enlace.Retener(); // returns only once the worker has parked
  const long long parado = enlace.Publicadas();
  EXPECT_EQ(enlace.Paradas(), 1);
  EXPECT_EQ(enlace.Publicadas(), parado);
  enlace.Liberar();
  while (enlace.Publicadas() == parado) {
    const Instantanea* r = enlace.TomarInstantanea();
    if (r != nullptr) {
      enlace.MarcarPintada(r->numero);
    }
    std::this_thread::yield();
  }
  enlace.Cancelar();
  trabajador.join();
  enlace.EsperarAcabado();
  EXPECT_GT(enlace.Publicadas(), parado);
}

} // namespace
} // namespace velunor
