// The hand-over between the run's two threads, with plain threads standing in for the worker and
// the window: refreshes are taken in whole and in order whatever the window's rate, a slow run's
// worker waits for every paint, and a hold ends that wait. Run under the thread sanitizer too.

#include "simulation/EnlaceCorrida.h"

#include "apoyo/RutaMixta.h"
#include "simulation/GanchosHilo.h"
#include "simulation/HistorialCorrida.h"
#include "simulation/MotorSimulacion.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace velunor {
namespace {

// Every number of refresh k is made from k, so a refresh mixed from two is seen.
void Llenar(MuestraRefresco& m, int k) {
  m.iteracion = k;
  m.tiempo = k * 0.75;
  for (std::size_t i = 0; i < MaxEtapas; ++i) {
    m.vde[i] = k + 0.25;
    m.viz[i] = -k;
    m.flujo[i] = 2.0 * k;
  }
  for (std::size_t i = 0; i <= MaxEtapas; ++i) {
    m.conc[i] = k * 0.5;
  }
}

bool Entera(const MuestraRefresco& m) {
  const int k = m.iteracion;
  bool bien = m.tiempo == k * 0.75;
  for (std::size_t i = 0; i < MaxEtapas; ++i) {
    bien = bien && m.vde[i] == k + 0.25 && m.viz[i] == -k && m.flujo[i] == 2.0 * k;
  }
  for (std::size_t i = 0; i <= MaxEtapas; ++i) {
    bien = bien && m.conc[i] == k * 0.5;
  }
  return bien;
}

thread_local bool esTrabajador = false;

// Takes the refreshes in as the scale rules do, checking that each comes whole, once and in
// order, whichever thread drains the ring; the painted refresh carries its numbers and a scale
// that counts the refreshes taken in.
struct Registro : ConsumoRefrescos {
  int siguiente = 1;
  bool enOrden = true;
  bool enteras = true;
  long long enElTrabajador = 0;
  void Consumir(const MuestraRefresco& m, Instantanea& r) override {
    enOrden = enOrden && m.iteracion == siguiente;
    enteras = enteras && Entera(m);
    ++siguiente;
    if (esTrabajador) {
      ++enElTrabajador;
    }
    r.iteracion = m.iteracion;
    r.n = MaxEtapas;
    r.hayDatos = true;
    r.vde = m.vde;
    r.conc = m.conc;
    r.escalaFluDespues = siguiente - 1;
  }
};

bool Entera(const Instantanea& r) {
  const int k = r.iteracion;
  bool bien = r.hayDatos && r.numero == k && r.escalaFluDespues == k;
  for (std::size_t i = 0; i < MaxEtapas; ++i) {
    bien = bien && r.vde[i] == k + 0.25;
  }
  for (std::size_t i = 0; i <= MaxEtapas; ++i) {
    bien = bien && r.conc[i] == k * 0.5;
  }
  return bien;
}

// A worker that publishes refreshes 1 to `refrescos`, waiting for each paint when `esperar`, then
// sets `acabado`.
std::thread Trabajador(EnlaceCorrida& enlace, int refrescos, bool esperar,
                       std::atomic<bool>& acabado) {
  return std::thread([&enlace, refrescos, esperar, &acabado] {
    esTrabajador = true;
    for (int k = 1; k <= refrescos; ++k) {
      Llenar(enlace.Borrador(), k);
      enlace.Publicar(esperar);
    }
    acabado.store(true, std::memory_order_release);
  });
}

// A fast run against a window that looks at its own rate: every refresh is taken in whole, once
// and in order, and what the window gets is whole and newer each time. With a small ring and a
// window that sleeps between looks, the worker takes refreshes in itself and never waits.
TEST(EnlaceHilo, UnaCorridaRapidaEntregaTodosLosRefrescosEnterosYEnOrden) {
  struct Caso {
    std::size_t capacidad;
    int pausaVentanaUs;
    bool trabajadorDrena; // the window is meant to fall a ring behind
  };
  for (const Caso c : {Caso{EnlaceCorrida::CapacidadAnillo, 0, false}, Caso{64, 0, false},
                       Caso{64, 2000, true}, Caso{2, 50, true}}) {
    SCOPED_TRACE(testing::Message()
                 << "capacidad " << c.capacidad << ", pausa " << c.pausaVentanaUs << " us");
    constexpr int Refrescos = 200000;
    EnlaceCorrida enlace(c.capacidad);
    Registro registro;
    enlace.FijarConsumo(&registro);
    std::atomic<bool> acabado{false};
    std::thread trabajador = Trabajador(enlace, Refrescos, false, acabado);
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
      if (c.pausaVentanaUs > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(c.pausaVentanaUs));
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
    EXPECT_TRUE(registro.enOrden);
    EXPECT_TRUE(registro.enteras);
    EXPECT_EQ(registro.siguiente, Refrescos + 1);
    if (c.trabajadorDrena) {
      EXPECT_GT(registro.enElTrabajador, 0);
    }
  }
}

// A ring of two slots is enough for a slow run: its worker waits for every paint, so it never
// finds the ring full and never takes refreshes in itself.
TEST(EnlaceHilo, UnaCorridaLentaEsperaCadaPintura) {
  constexpr int Refrescos = 300;
  EnlaceCorrida enlace(2);
  std::atomic<int> despertares{0};
  Registro registro;
  enlace.FijarConsumo(&registro);
  enlace.despertar = [&] { despertares.fetch_add(1); };
  std::atomic<bool> acabado{false};
  std::thread trabajador = Trabajador(enlace, Refrescos, true, acabado);
  int siguiente = 1;
  bool todos = true;
  for (bool fin = false; siguiente <= Refrescos && !fin;) {
    fin = acabado.load(std::memory_order_acquire);
    if (const Instantanea* r = enlace.TomarInstantanea()) {
      todos = todos && r->numero == siguiente && Entera(*r);
      ++siguiente;
      enlace.MarcarPintada(r->numero);
    }
  }
  trabajador.join();
  EXPECT_TRUE(todos); // none skipped, none painted twice
  EXPECT_EQ(siguiente, Refrescos + 1);
  EXPECT_TRUE(registro.enOrden);
  EXPECT_EQ(registro.enElTrabajador, 0);
  EXPECT_EQ(despertares.load(), Refrescos);
}

// What the live display of a run ends with: the scales the rules left, and the history.
struct FinDeLaPantalla {
  double escalaConc = 0, maxConc = 0;
  EscalaVelocidades escalaFlu;
  DatosHistorial datos;
  long long refrescos = 0;
};

bool Iguales(const FinDeLaPantalla& a, const FinDeLaPantalla& b) {
  const auto mismos = [](const auto& x, const auto& y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
  };
  return a.escalaConc == b.escalaConc && a.maxConc == b.maxConc &&
         a.escalaFlu.EscalaFlu == b.escalaFlu.EscalaFlu &&
         a.escalaFlu.MaxFlu == b.escalaFlu.MaxFlu && a.refrescos == b.refrescos &&
         a.datos.muestras == b.datos.muestras && a.datos.anchoCubeta == b.datos.anchoCubeta &&
         mismos(a.datos.primero, b.datos.primero) && mismos(a.datos.ultimo, b.datos.ultimo) &&
         a.datos.cubetas.size() == b.datos.cubetas.size() &&
         std::memcmp(a.datos.cubetas.data(), b.datos.cubetas.data(),
                     a.datos.cubetas.size() * sizeof(CubetaHistorial)) == 0;
}

// The nine-step pathway run at the fastest speed for `iteraciones`. With a window, the engine
// runs on a worker thread and the window takes refreshes in, and copies the history as the plot
// does, every `pausaUs`; without one, every refresh is taken in on the spot, on one thread.
FinDeLaPantalla CorridaRapida(int iteraciones, std::size_t capacidad, bool ventana, int pausaUs) {
  Ruta ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  PrepararRutaMixta(ruta, 9);
  estado.TiempoFinal = iteraciones - 1;
  EnlaceCorrida enlace(capacidad);
  FinDeLaPantalla fin;
  HistorialCorrida historial(64); // merges often within the run
  historial.Iniciar(9);
  GanchosHilo ganchos(enlace, estado, 9, fin.escalaConc, fin.maxConc, fin.escalaFlu);
  MotorSimulacion motor(ruta, ev, estado, &ganchos);
  ganchos.Registrar(historial, motor);
  motor.Iniciar();
  if (!ventana) {
    while (!motor.Terminada()) {
      motor.Iterar();
      enlace.Drenar();
    }
  } else {
    std::atomic<bool> acabado{false};
    std::thread trabajador([&] {
      while (!motor.Terminada()) {
        motor.Iterar();
      }
      acabado.store(true, std::memory_order_release);
    });
    DatosHistorial copia;
    while (!acabado.load(std::memory_order_acquire)) {
      enlace.TomarInstantanea();
      historial.Copiar(copia);
      std::this_thread::sleep_for(std::chrono::microseconds(pausaUs));
    }
    trabajador.join();
    enlace.TomarInstantanea();
  }
  historial.Consolidar();
  historial.Copiar(fin.datos);
  fin.refrescos = enlace.Publicadas();
  return fin;
}

// However the window keeps up, and whichever thread takes the refreshes in, the scale rules and
// the history see every refresh of a fast run once and in order: the display ends exactly as
// when each refresh is taken in as soon as it is made.
TEST(EnlaceHilo, LasReglasYElHistorialVenTodosLosRefrescosDeUnaCorridaRapida) {
  constexpr int Iteraciones = 200000;
  const FinDeLaPantalla referencia =
      CorridaRapida(Iteraciones, EnlaceCorrida::CapacidadAnillo, false, 0);
  ASSERT_EQ(referencia.refrescos, (Iteraciones - 1) / 57 + 1);
  struct Caso {
    std::size_t capacidad;
    int pausaUs;
  };
  for (const Caso c : {Caso{EnlaceCorrida::CapacidadAnillo, 100}, Caso{64, 1000}, Caso{2, 20}}) {
    SCOPED_TRACE(testing::Message()
                 << "capacidad " << c.capacidad << ", pausa " << c.pausaUs << " us");
    EXPECT_TRUE(Iguales(CorridaRapida(Iteraciones, c.capacidad, true, c.pausaUs), referencia));
  }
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
