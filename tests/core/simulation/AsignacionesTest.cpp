// The run must not touch the heap once it is going: every allocation made through the global
// operator new is counted here.

#include "analysis/Ensenanza.h"
#include "analysis/Estacionario.h"
#include "apoyo/ContadorAsignaciones.h"
#include "apoyo/RutaMixta.h"
#include "simulation/GanchosHilo.h"
#include "simulation/MotorSimulacion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using velunor::prueba::gAsignaciones;

namespace velunor {
namespace {

TEST(Asignaciones, ElContadorVeLasAsignaciones) {
  const long antes = gAsignaciones.load();
  std::string largo(200, 'x');
  EXPECT_GT(gAsignaciones.load(), antes);
}

TEST(Asignaciones, DiezMilIteracionesNoAsignanNada) {
  for (int n : {1, 3, 9}) {
    SCOPED_TRACE(n);
    Ruta ruta;
    PrepararRutaMixta(ruta, n);
    Evaluacion ev;
    EstadoCorrida estado;
    estado.TiempoFinal = TiempoInfinito;
    MotorSimulacion motor(ruta, ev, estado);
    motor.Iniciar();
    motor.Iterar(); // warm-up outside the count
    const long antes = gAsignaciones.load();
    for (int k = 0; k < 10000; ++k)
      motor.Iterar();
    EXPECT_EQ(gAsignaciones.load() - antes, 0);
    EXPECT_GT(ev.Flujo[static_cast<std::size_t>(n - 1)], 0.0); // the run really went on
  }
}

// Both sides of the live display at the fastest speed, with nobody painting: the worker's
// hand-over at every 57th iteration, and the scale rules and the history taking the refreshes in.
TEST(Asignaciones, LaEntregaDeRefrescosALaVentanaNoAsigna) {
  Ruta ruta;
  PrepararRutaMixta(ruta, 9);
  Evaluacion ev;
  EstadoCorrida estado;
  estado.TiempoFinal = TiempoInfinito;
  EnlaceCorrida enlace;
  double escalaConc = 0, maxConc = 0;
  EscalaVelocidades escalaFlu;
  GanchosHilo ganchos(enlace, estado, 9, escalaConc, maxConc, escalaFlu);
  MotorSimulacion motor(ruta, ev, estado, &ganchos);
  HistorialCorrida historial;
  historial.Iniciar(9);
  ganchos.Registrar(historial, motor);
  motor.Iniciar();
  motor.Iterar();
  const long antes = gAsignaciones.load();
  for (int k = 0; k < 10000 && enlace.EsperarTurno(); ++k) {
    motor.Iterar();
    if (k % 1000 == 0)
      enlace.TomarInstantanea();
  }
  enlace.Drenar();
  EXPECT_EQ(gAsignaciones.load() - antes, 0);
  EXPECT_EQ(enlace.Publicadas(), 10001 / 57 + 1); // iterations 0, 57, ..., 9975
  historial.Consolidar();
  DatosHistorial datos;
  historial.Copiar(datos);
  EXPECT_EQ(datos.muestras, enlace.Publicadas()); // every refresh went into the history
}

// The steady-state solver by Newton allocates nothing at all: the working copy of the model
// keeps its numbers only, and the result is a plain value.
TEST(Asignaciones, ElEstadoEstacionarioPorNewtonNoAsignaNada) {
  for (int n : {3, 9}) {
    SCOPED_TRACE(n);
    Ruta ruta;
    PrepararRutaMixta(ruta, n);
    if (n == 9)
      ruta.Cinetica[5].Vmd = 100; // room for the flux: this pathway then has a steady state
    SolucionEstacionaria s = ResolverEstacionario(ruta); // warm-up outside the count
    const long antes = gAsignaciones.load();
    for (int vuelta = 0; vuelta < 20; ++vuelta)
      s = ResolverEstacionario(ruta);
    EXPECT_EQ(gAsignaciones.load() - antes, 0);
    EXPECT_TRUE(s.Encontrado);
    EXPECT_EQ(s.Metodo, MetodoEstacionario::Newton);
    EXPECT_GT(s.Iteraciones, 3); // the loop really went round
  }
}

// The titration behind the slider, its output reused: the points with a steady state go by
// Newton, those past the edge are proven to have none, and neither touches the heap.
TEST(Asignaciones, LaTitulacionReutilizadaNoAsignaNada) {
  Ruta ruta;
  PrepararRutaMixta(ruta, 9);
  ruta.Cinetica[5].Vmd = 100;
  const std::vector<double> f = RejillaGeometrica(0.1, 10.0, 50);
  std::vector<PuntoTitulacion> p;
  Titular(ruta, 0, f, p); // warm-up outside the count
  const long antes = gAsignaciones.load();
  Titular(ruta, 0, f, p);
  EXPECT_EQ(gAsignaciones.load() - antes, 0);
  int encontrados = 0;
  for (const PuntoTitulacion& q : p)
    encontrados += q.Encontrado;
  EXPECT_EQ(encontrados, 26); // both kinds of point were there
}

} // namespace
} // namespace velunor
