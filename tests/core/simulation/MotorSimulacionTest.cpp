#include "simulation/MotorSimulacion.h"
#include "common/ErrorNumerico.h"
#include "simulation/EnlaceCorrida.h"
#include "simulation/GanchosHilo.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace velunor {
namespace {

// Records what the run asked the window to show; `progreso` and `estacionario` are what the
// window reads after each iteration (see Corrida::Iterar).
struct Registro : GanchosPantalla {
  int inicios = 0;
  std::vector<int> progreso, iteraciones, dormido;
  std::vector<bool> estacionario;
  int velocidades = 0, concentraciones = 0, fines = 0, transiciones = 0;
  bool acabadaAlTransitar = false;
  EstadoCorrida* estado = nullptr;

  void InicioCorrida() override { ++inicios; }
  void Dormir(int ms) override { dormido.push_back(ms); }
  void MostrarIteracion(int k) override { iteraciones.push_back(k); }
  void MostrarVelocidades(int, double, double, double) override { ++velocidades; }
  void MostrarConc(const Ruta&) override { ++concentraciones; }
  std::vector<Agotamiento> agotados;
  void MetabolitoAgotado(const Agotamiento& a) override { agotados.push_back(a); }
  void FinDeSimulacion() override {
    ++fines;
    EXPECT_FALSE(estado->SimulacionAcabada); // set only once the message is closed
  }
  void TransicionFin() override {
    ++transiciones;
    acabadaAlTransitar = estado->SimulacionAcabada;
  }
};

// A pathway with every step given `ley` and every Ki, Ka, nH set to zero (FactorPaso 3).
struct Corrida {
  Ruta ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  Registro registro;
  MotorSimulacion motor{ruta, ev, estado, &registro};

  explicit Corrida(int n, Ley ley = Ley::FluCte) {
    registro.estado = &estado;
    AjustarModelo(ruta, n);
    for (int i = 0; i < n; ++i) {
      TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
      r.Ecua = std::string(NombreLey(ley));
      r.Ki = r.Ka = r.nH = 0.0;
    }
  }
  // One iteration, and the progress and steady-state flag the window would read after it.
  void Iterar() {
    motor.Iterar();
    registro.progreso.push_back(estado.Progreso.load());
    registro.estacionario.push_back(estado.Estacionario.load());
  }
  // What MotorSimulacion::Ejecutar does, recording as Iterar.
  void Ejecutar() {
    motor.Iniciar();
    while (!motor.Terminada())
      Iterar();
    motor.Finalizar();
  }
  TipoCine& r(int i) { return ruta.Cinetica[static_cast<std::size_t>(i)]; }
  double C(int i) { return r(i).ConcReact; }
  void Conc(std::initializer_list<double> valores) {
    int i = 0;
    for (double v : valores) {
      r(i).ConcReact = v;
      r(i).ConcReactIni = v;
      ++i;
    }
  }
};

TEST(MotorInicio, FactorPasoYPasoMaxSegunLasLeyes) {
  struct Caso {
    const char* nombre;
    Ley ley1;
    double Ki, Ka, nH;
    double factor, pasoMax;
    // Fields of record 3, the final product: they belong to no step (a pathway shortened after
    // Terminar keeps them), so they must not count.
    double KiProducto = 0;
    Ley leyProducto = Ley::MMIR;
  };
  const Caso casos[] = {
      {"todo cero", Ley::MMIR, 0, 0, 0, 3, 10},
      {"Ki", Ley::MMIR, 0.5, 0, 0, 6, 10},
      {"Ka", Ley::MMIR, 0, 1e-300, 0, 6, 10},
      {"nH", Ley::MMIR, 0, 0, -1, 6, 10},
      {"alosterica", Ley::IAR, 0, 0, 0, 35, 1},
      {"alosterica y Ki", Ley::IAR, 1, 1, 1, 35, 1},
      // Steps 0..2 are all Michaelis-Menten with zero constants: 3 and 10, whatever record 3
      // holds.
      {"Ki del producto final", Ley::MMIR, 0, 0, 0, 3, 10, 1.0},
      {"ley alosterica en el producto final", Ley::MMIR, 0, 0, 0, 3, 10, 0, Ley::IAR},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Corrida k(3, Ley::MMIR);
    k.r(1).Ecua = std::string(NombreLey(c.ley1));
    k.r(2).Ki = c.Ki;
    k.r(2).Ka = c.Ka;
    k.r(2).nH = c.nH;
    k.r(3).Ki = c.KiProducto;
    k.r(3).Ecua = std::string(NombreLey(c.leyProducto));
    k.estado.FactorPaso = 99;
    k.estado.PasoMax = 99;
    k.motor.Iniciar();
    EXPECT_EQ(k.estado.FactorPaso, c.factor);
    EXPECT_EQ(k.estado.PasoMax, c.pasoMax);
    EXPECT_EQ(k.registro.inicios, 1);
  }
}

TEST(MotorInicio, PasoAnteriorSobreviveEntreCorridas) {
  Corrida k(1);
  k.Conc({10, 10});
  k.motor.Iniciar();
  k.Iterar();
  const double ultimo = k.estado.PasoTiempo;
  EXPECT_EQ(k.estado.PasoAnterior, ultimo);
  k.motor.Iniciar();
  EXPECT_EQ(k.estado.PasoAnterior, ultimo);
  EXPECT_EQ(k.motor.SiguienteIteracion(), 0);
}

TEST(MotorInicio, ModeloSinLeyNoArranca) {
  Corrida k(2);
  k.r(1).Ecua.clear();
  EXPECT_THROW(k.motor.Iniciar(), ErrorModelo);
}

struct CasoPaso {
  const char* nombre;
  double V0, V1;       // constant rates of steps 0 and 1
  double A, B, C;      // concentrations
  bool iar;            // step 0 given the allosteric-inhibition law's start values
  double paso, factor; // time step and FactorPaso after the iteration
};

class ReglaPaso : public ::testing::TestWithParam<CasoPaso> {};

TEST_P(ReglaPaso, PasoTiempoYFactor) {
  const CasoPaso& c = GetParam();
  Corrida k(2);
  k.r(0).Vmd = c.V0;
  k.r(1).Vmd = c.V1;
  k.Conc({c.A, c.B, c.C});
  k.motor.Iniciar();
  if (c.iar) {
    k.estado.FactorPaso = 35;
    k.estado.PasoMax = 1;
  }
  k.Iterar();
  EXPECT_DOUBLE_EQ(k.estado.PasoTiempo, c.paso);
  EXPECT_EQ(k.estado.FactorPaso, c.factor);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReglaPaso,
    ::testing::Values(
        // Nothing limits: 0.1·10·3 = 3 is below every concentration.
        CasoPaso{"PasoMax", 0.1, 0.1, 10, 10, 10, false, 10, 3},
        // Step 0: 1·10·3 > 10, so 10/1/3.
        CasoPaso{"Sustrato", 1, 0.1, 10, 10, 10, false, 10.0 / 3, 3},
        // Step 0 gives 10/3, then step 1 with that step: 1·(10/3)·3 > 1, so 1/1/3.
        CasoPaso{"DosEtapas", 1, 1, 10, 1, 0, false, 1.0 / 3, 3},
        // B below 0.1: FactorPaso 20 for step 1 and after; 1·(10/3)·20 > 0.05 gives 0.05/20.
        CasoPaso{"SustratoBajo", 1, 1, 10, 0.05, 0, false, 0.05 / 20, 20},
        // The low substrate rule replaces 35 as well: 1·1·20 > 0.05.
        CasoPaso{"SustratoBajoCon35", 1, 0.1, 0.05, 10, 10, true, 0.05 / 20, 20},
        // With 35 and PasoMax 1: 1·1·35 > 10 gives 10/35.
        CasoPaso{"Alosterica", 1, 0.1, 10, 10, 10, true, 10.0 / 35, 35},
        // A negative constant rate runs backwards: -(-1·10·3) > 5 gives 5/1/3.
        CasoPaso{"Producto", -1, 0.1, 10, 5, 10, false, 5.0 / 3, 3},
        // Only the product limits a reverse rate: 30 > 100 is false for the substrate, 30 > 1
        // holds for the product, so 1/1/3. Compared with the substrate the step would stay 10
        // and drive B to 1 - 10 = -9.
        CasoPaso{"ProductoPequenoSustratoGrande", -1, 0.1, 100, 1, 10, false, 1.0 / 3, 3}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Motor, MetabolitoFijoNoCambiaPeroLimitaElPaso) {
  Corrida k(1);
  k.r(0).Vmd = 1;
  k.Conc({10, 0});
  k.r(0).ConcCte = true;
  k.motor.Iniciar();
  k.Iterar();
  EXPECT_DOUBLE_EQ(k.estado.PasoTiempo, 10.0 / 3); // the fixed substrate limits the step
  EXPECT_EQ(k.C(0), 10.0);
  EXPECT_DOUBLE_EQ(k.C(1), 10.0 / 3);
}

TEST(Motor, IntermedioRecibeAmbosCambios) {
  // dt = 10 (0.5·10·3 = 15 < 100): B gains 10·0.5 and loses 10·0.2.
  Corrida k(2);
  k.r(0).Vmd = 0.5;
  k.r(1).Vmd = 0.2;
  k.Conc({100, 100, 100});
  k.motor.Iniciar();
  k.Iterar();
  EXPECT_EQ(k.estado.PasoTiempo, 10.0);
  EXPECT_DOUBLE_EQ(k.C(0), 95.0);
  EXPECT_DOUBLE_EQ(k.C(1), 103.0);
  EXPECT_DOUBLE_EQ(k.C(2), 102.0);
  EXPECT_DOUBLE_EQ(k.motor.TiempoSimulado(), 10.0);
  // The window's arrays hold every step's rates of the iteration.
  EXPECT_EQ(k.ev.VdeEtapa[0], 0.5);
  EXPECT_EQ(k.ev.VdeEtapa[1], 0.2);
  EXPECT_EQ(k.ev.FlujoEtapa[1], 0.2);
  EXPECT_EQ(k.ev.VizEtapa[1], 0.0);
}

TEST(Motor, CincoIteracionesSonSeisActualizaciones) {
  // Rate 1 and time step 10 throughout (1·10·3 = 30 < A until the end): A loses 10 each time.
  Corrida k(1);
  k.r(0).Vmd = 1;
  k.Conc({100, 0});
  k.estado.TiempoFinal = 5;
  k.Ejecutar();
  EXPECT_DOUBLE_EQ(k.C(0), 40.0);
  EXPECT_DOUBLE_EQ(k.C(1), 60.0);
  EXPECT_EQ(k.estado.PasoActual, 5);
  EXPECT_EQ(k.registro.progreso, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Velocidad 0 refreshes iteration 0 only; the end shows TiempoFinal.
  EXPECT_EQ(k.registro.iteraciones, (std::vector<int>{0, 5}));
  EXPECT_EQ(k.registro.concentraciones, 1);
  EXPECT_EQ(k.registro.velocidades, 1);
  EXPECT_EQ(k.registro.fines, 1);
  EXPECT_EQ(k.registro.transiciones, 1);
  EXPECT_TRUE(k.registro.acabadaAlTransitar);
  EXPECT_TRUE(k.estado.SimulacionAcabada);
  EXPECT_TRUE(k.registro.dormido.empty());
}

TEST(Motor, RitmoYRefresco) {
  struct Caso {
    int velocidad;
    std::vector<int> refrescadas;
    int dormir;
  };
  std::vector<int> todas;
  for (int k = 0; k <= 120; ++k)
    todas.push_back(k);
  const Caso casos[] = {
      {-2, todas, 2}, {-200, todas, 200}, {-1, {0, 57, 114}, 1}, {0, {0, 57, 114}, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.velocidad);
    Corrida k(2);
    k.r(0).Vmd = 1e-3;
    k.r(1).Vmd = 1e-3;
    k.Conc({1000, 1000, 1000});
    k.estado.TiempoFinal = 120;
    k.estado.Velocidad = c.velocidad;
    k.motor.Iniciar();
    while (!k.motor.Terminada())
      k.Iterar();
    EXPECT_EQ(k.registro.iteraciones, c.refrescadas);
    EXPECT_EQ(k.registro.concentraciones, static_cast<int>(c.refrescadas.size()));
    EXPECT_EQ(k.registro.velocidades, 2 * static_cast<int>(c.refrescadas.size()));
    EXPECT_EQ(k.registro.dormido.size(), c.dormir ? 121u : 0u);
    if (c.dormir) {
      EXPECT_EQ(k.registro.dormido.front(), c.dormir);
    }
  }
}

TEST(Motor, PasoAPasoNoMueveElProgreso) {
  Corrida k(1);
  k.r(0).Vmd = 1e-3;
  k.Conc({10, 10});
  k.estado.ModoPasoAPaso = true;
  k.motor.Iniciar();
  k.Iterar();
  k.Iterar();
  EXPECT_EQ(k.registro.progreso, (std::vector<int>{0, 0})); // 0, 1 outside step mode
  EXPECT_EQ(k.estado.PasoActual, 1);
}

TEST(Motor, EstadoEstacionarioApareceYDesaparece) {
  // A (fixed) -> B -> C (fixed), irreversible Michaelis-Menten: B settles where
  // 1·A/(1 + A) = 2·B/(1 + B), that is B = 1/3.
  Corrida k(2, Ley::MMIR);
  k.r(0).Vmd = 1;
  k.r(0).Kmd = 1;
  k.r(1).Vmd = 2;
  k.r(1).Kmd = 1;
  k.Conc({1, 0.2, 0});
  k.r(0).ConcCte = true;
  k.r(2).ConcCte = true;
  k.motor.Iniciar();
  int primera = -1;
  for (int it = 0; it < 3000 && primera < 0; ++it) {
    k.Iterar();
    if (k.registro.estacionario.back())
      primera = it;
  }
  ASSERT_GT(primera, 0);
  EXPECT_TRUE(k.motor.Estacionario());
  EXPECT_NEAR(k.C(1), 1.0 / 3, 1e-9);
  EXPECT_FALSE(k.registro.estacionario.front()); // B is compared with 10 at iteration 0
  k.Iterar();
  EXPECT_TRUE(k.registro.estacionario.back());
  // A change of B (as the concentrations dialog makes during a pause) hides it again.
  k.r(1).ConcReact = 0.5;
  k.Iterar();
  EXPECT_FALSE(k.registro.estacionario.back());
}

TEST(Motor, UnaEtapaSinMetabolitoC) {
  // No metabolite C: with A and B fixed, nothing moves and the time step stays, so iteration 1
  // is steady (iteration 0 compares with 10). Reading a C would read past the model.
  Corrida k(1);
  k.r(0).Vmd = 1;
  k.Conc({5, 5});
  k.r(0).ConcCte = true;
  k.r(1).ConcCte = true;
  k.motor.Iniciar();
  k.Iterar();
  k.Iterar();
  EXPECT_EQ(k.registro.estacionario, (std::vector<bool>{false, true}));
}

// The steady-state label, one condition broken at a time. Three constant-rate steps A -> B -> C
// -> D, every concentration 1000, so that the time step is PasoMax, 10, throughout (1·10·3 = 30
// is far below 1000). The label is read at iteration 1, which compares with iteration 0.
struct CasoEstacionario {
  const char* nombre;
  double V0, V1, V2;         // constant rates
  double B;                  // concentration of B (the others are 1000)
  bool AFija, DFija;         // A and D fixed
  double pasoMaxIteracion1;  // 0: leave PasoMax as the run set it
  double AEditadaIteracion1; // 0: leave A; else A becomes this before iteration 1
  bool estacionario;         // the label at iteration 1
};

class IndicadorEstacionario : public ::testing::TestWithParam<CasoEstacionario> {};

TEST_P(IndicadorEstacionario, UnaCondicionRotaLoApaga) {
  const CasoEstacionario& c = GetParam();
  Corrida k(3);
  k.r(0).Vmd = c.V0;
  k.r(1).Vmd = c.V1;
  k.r(2).Vmd = c.V2;
  k.Conc({1000, c.B, 1000, 1000});
  k.r(0).ConcCte = c.AFija;
  k.r(3).ConcCte = c.DFija;
  k.motor.Iniciar();
  k.Iterar();
  if (c.pasoMaxIteracion1 > 0)
    k.estado.PasoMax = c.pasoMaxIteracion1;
  if (c.AEditadaIteracion1 > 0)
    k.r(0).ConcReact = c.AEditadaIteracion1;
  k.Iterar();
  EXPECT_EQ(k.registro.estacionario, (std::vector<bool>{false, c.estacionario}));
  EXPECT_EQ(k.motor.Estacionario(), c.estacionario);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IndicadorEstacionario,
    ::testing::Values(
        // A and D fixed, every rate 1: B and C get and give 10 per iteration; the step stays 10.
        CasoEstacionario{"TodoSeCumple", 1, 1, 1, 1000, true, true, 0, 0, true},
        // A free: it loses 1·10 per iteration; B, C, D and the step stay.
        CasoEstacionario{"ACambia", 1, 1, 1, 1000, false, true, 0, 0, false},
        // Step 0 at 1,5: B gains 5 per iteration; C and the step stay.
        CasoEstacionario{"BCambia", 1.5, 1, 1, 1000, true, true, 0, 0, false},
        // Steps 0 and 1 at 1,5: B stays, C gains 5 per iteration while A and B do not move.
        CasoEstacionario{"CCambia", 1.5, 1.5, 1, 1000, true, true, 0, 0, false},
        // D free at the end of the pathway: it grows by 10 per iteration without limit.
        CasoEstacionario{"UltimoCambia", 1, 1, 1, 1000, true, false, 0, 0, false},
        // Nothing moves, but the step goes from 10 to 5 (as the sign rule can make it).
        CasoEstacionario{"PasoCambia", 1, 1, 1, 1000, true, true, 5, 0, false},
        // B is 0 and step 1 still asks for 1: 1·10·3 > 0 gives a step of 0/1/3 = 0 at both
        // iterations, so nothing moves and the step does not change, but it is a stall.
        CasoEstacionario{"PasoCero", 1, 1, 1, 0, true, true, 0, 0, false},
        // A fixed metabolite edited during a pause: the state has changed.
        CasoEstacionario{"FijaEditada", 1, 1, 1, 1000, true, true, 0, 500, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoAgotamiento {
  const char* nombre;
  double V0, V1;  // constant rates of steps 0 and 1
  double A, B, C; // concentrations; A is fixed
  int metabolito, etapa;
  const char* mensaje;
};

class Agotado : public ::testing::TestWithParam<CasoAgotamiento> {};

TEST_P(Agotado, NombraElMetabolitoYLaEtapaUnaVez) {
  const CasoAgotamiento& c = GetParam();
  Corrida k(2);
  k.r(0).Vmd = c.V0;
  k.r(1).Vmd = c.V1;
  k.Conc({c.A, c.B, c.C});
  k.r(0).ConcCte = true;
  k.motor.Iniciar();
  for (int it = 0; it < 4; ++it)
    k.Iterar();
  EXPECT_EQ(k.estado.PasoTiempo, 0.0);
  ASSERT_TRUE(k.motor.Agotado().has_value());
  EXPECT_EQ(k.motor.Agotado()->metabolito, c.metabolito);
  EXPECT_EQ(k.motor.Agotado()->etapa, c.etapa);
  EXPECT_EQ(k.motor.Agotado()->Mensaje(), c.mensaje);
  // Reported once for the whole stall, and never as a steady state.
  ASSERT_EQ(k.registro.agotados.size(), 1u);
  EXPECT_EQ(k.registro.agotados[0], *k.motor.Agotado());
  EXPECT_EQ(k.registro.estacionario, (std::vector<bool>{false, false, false, false}));
  // Mended during the pause, the run moves again and the report is gone.
  k.r(1).ConcReact = 1;
  k.r(2).ConcReact = 1;
  k.Iterar();
  EXPECT_GT(k.estado.PasoTiempo, 0.0);
  EXPECT_FALSE(k.motor.Agotado().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Agotado,
    ::testing::Values(
        // B = 0 and step 1 asks for 1: step 1's rule gives 0/1/20 = 0 (B < 0,1 makes the
        // factor 20). Step 0 alone would give 10/3.
        CasoAgotamiento{"SustratoDeLaEtapa", 0.5, 1, 10, 0, 5, 1, 1,
                        "B se ha agotado: la etapa B = C pide más de lo que le llega."},
        // C = 0 and step 1 runs backwards at 1: -(-1·10·3) > 0 gives 0/1/3 = 0; C is the
        // product of step 1.
        CasoAgotamiento{"ProductoDeUnaEtapaInversa", 0, -1, 10, 5, 0, 2, 1,
                        "C se ha agotado: la etapa B = C pide más de lo que le llega."}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Motor, UnSustratoQueSeVaciaAcabaAgotado) {
  // A fixed feeds B at 0,5 and step 1 takes 1 from it: B falls, the step follows B down until
  // it rounds to 0, and then the run reports B as used up by step 1.
  Corrida k(2);
  k.r(0).Vmd = 0.5;
  k.r(1).Vmd = 1;
  k.Conc({10, 1, 0});
  k.r(0).ConcCte = true;
  k.motor.Iniciar();
  int it = 0;
  while (!k.motor.Agotado() && it < 200000) {
    k.Iterar();
    ++it;
    ASSERT_GE(k.C(1), 0.0);
  }
  ASSERT_TRUE(k.motor.Agotado().has_value()) << "B never ran out";
  EXPECT_EQ(*k.motor.Agotado(), (Agotamiento{1, 1}));
  EXPECT_FALSE(k.motor.Estacionario());
  EXPECT_EQ(k.registro.agotados.size(), 1u);
}

TEST(Motor, ElAgotamientoLlegaALaVentanaComoUnaPausa) {
  // Through the worker's hooks, the stall holds the run and leaves its message for the window,
  // once.
  Corrida k(2);
  k.r(0).Vmd = 0.5;
  k.r(1).Vmd = 1;
  k.Conc({10, 0, 5});
  k.r(0).ConcCte = true;
  EnlaceCorrida enlace;
  double escalaConc = 0, maxConc = 0;
  EscalaVelocidades escalaFlu;
  GanchosHilo ganchos(enlace, k.estado, 2, escalaConc, maxConc, escalaFlu);
  k.motor.CambiarGanchos(&ganchos);
  k.motor.Iniciar();
  k.Iterar();
  EXPECT_EQ(enlace.TomarFallo(),
            std::optional<std::string>("B se ha agotado: la etapa B = C pide más de lo que le "
                                       "llega."));
  k.Iterar();
  EXPECT_EQ(enlace.TomarFallo(), std::nullopt);
}

TEST(Motor, CambioDeSignoDelFlujoInicialReduceElPaso) {
  // Reversible step 0: forward at first, then (after an edit of A and B) backwards.
  Corrida k(1, Ley::MMR);
  k.Conc({1, 0});
  k.motor.Iniciar();
  k.Iterar();
  EXPECT_EQ(k.estado.PasoMax, 10.0);
  const double factor = k.estado.FactorPaso;
  EXPECT_EQ(factor, 3.0);
  k.r(0).ConcReact = 5;
  k.r(1).ConcReact = 50;
  k.Iterar();
  EXPECT_LT(k.ev.Flujo[0], 0.0);
  EXPECT_EQ(k.estado.PasoMax, 5.0);
  EXPECT_EQ(k.estado.FactorPaso, 6.0);
}

TEST(Motor, SinCambioDeSignoEnLaIteracionCero) {
  // The first iteration has no previous rate: a backwards start changes nothing.
  Corrida k(1, Ley::MMR);
  k.Conc({5, 50});
  k.motor.Iniciar();
  k.Iterar();
  EXPECT_LT(k.ev.Flujo[0], 0.0);
  EXPECT_EQ(k.estado.PasoMax, 10.0);
  EXPECT_EQ(k.estado.FactorPaso, 3.0);
}

TEST(Motor, CambioDeLeyDuranteLaPausa) {
  Corrida k(1);
  k.r(0).Vmd = 1;
  k.r(0).Kmd = 0.01;
  k.Conc({100, 0});
  k.motor.Iniciar();
  k.Iterar();
  EXPECT_EQ(k.ev.Flujo[0], 1.0);
  // The dialog stores a new law: without the flag the old routine goes on.
  k.r(0).Ecua = std::string(NombreLey(Ley::AcMasI));
  k.Iterar();
  EXPECT_EQ(k.ev.Flujo[0], 1.0);
  k.estado.CineticaCambiada = true;
  k.Iterar();
  // Two steps of 10 at rate 1 left A at 80; mass action gives k·S with k = Kmd = 0.01.
  EXPECT_DOUBLE_EQ(k.ev.Flujo[0], 0.01 * 80.0);
  EXPECT_FALSE(k.estado.CineticaCambiada);
}

TEST(Motor, CopiaDeConcentracionesInicialesPedida) {
  Corrida k(2);
  k.r(0).Vmd = 1;
  k.r(1).Vmd = 1;
  k.Conc({10, 10, 10});
  k.motor.Iniciar();
  k.Iterar();
  EXPECT_NE(k.C(0), 10.0);
  k.estado.CopiaInicialPedida = true;
  k.Iterar(); // the copy comes first, then this iteration's update from 10, 10, 10
  EXPECT_FALSE(k.estado.CopiaInicialPedida);
  EXPECT_DOUBLE_EQ(k.C(0), 10.0 - 10.0 / 3);
  EXPECT_DOUBLE_EQ(k.C(2), 10.0 + 10.0 / 3);
}

TEST(Motor, FalloNumericoNombraIteracionYEtapaYNoTocaNada) {
  Corrida k(3, Ley::MMR);
  k.Conc({10, 10, 10, 10});
  k.motor.Iniciar();
  k.Iterar();
  k.Iterar();
  k.r(1).Kmd = 0; // as if typed during a pause: B/0 with B > 0
  std::vector<double> antes;
  for (int i = 0; i <= 3; ++i)
    antes.push_back(k.C(i));
  const double pasoAnterior = k.estado.PasoAnterior;
  const int conc = k.registro.concentraciones;
  try {
    k.Iterar();
    FAIL() << "no fault";
  } catch (const ErrorNumerico& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
    EXPECT_EQ(e.Iteracion(), 2);
    EXPECT_EQ(e.Etapa(), 1);
    EXPECT_EQ(MensajeUsuario(e), "La etapa B = C no se puede evaluar: Km -> es 0 y produce una "
                                 "división por cero.\n(Floating point division by zero)");
  }
  for (int i = 0; i <= 3; ++i)
    EXPECT_EQ(k.C(i), antes[static_cast<std::size_t>(i)]);
  EXPECT_EQ(k.estado.PasoAnterior, pasoAnterior);
  EXPECT_EQ(k.motor.SiguienteIteracion(), 2);
  EXPECT_EQ(k.registro.concentraciones, conc);
  EXPECT_EQ(BanderasFallo(), 0);
  // Mended, the same iteration runs.
  k.r(1).Kmd = 1;
  k.Iterar();
  EXPECT_EQ(k.estado.PasoActual, 2);
  EXPECT_EQ(k.motor.SiguienteIteracion(), 3);
}

TEST(Motor, FalloEnLaReglaDelPasoNombraLaEtapa) {
  // A negative substrate with a zero rate: 0 > -1, so the rule divides -1 by 0.
  Corrida k(2);
  k.r(0).Vmd = 0.1;
  k.r(1).Vmd = 0;
  k.Conc({10, -1, 10});
  k.motor.Iniciar();
  try {
    k.Iterar();
    FAIL() << "no fault";
  } catch (const ErrorNumerico& e) {
    EXPECT_EQ(e.Tipo(), TipoFallo::DivisionPorCero);
    EXPECT_EQ(e.Iteracion(), 0);
    EXPECT_EQ(e.Etapa(), 1);
    EXPECT_EQ(e.Explicacion(), "El paso de tiempo no se puede calcular en la etapa B = C: B vale "
                               "-1 y su velocidad neta 0, lo que produce una división por cero.");
  }
  EXPECT_EQ(k.C(1), -1.0);
}

// Random pathways over all twelve laws, with positive constants and concentrations (0 included)
// and random fixed metabolites. At every iteration: no free concentration goes below 0, the time
// step never exceeds the PasoMax the iteration started with, and the Euler update moves the
// total of the free metabolites by exactly what crosses their border: the steps between two
// free metabolites move amounts from one to the other, the others bring amounts in or take
// them out. Only rounding may differ.
TEST(MotorPropiedades, RutasAleatoriasDeLasDoceLeyes) {
  std::mt19937_64 azar(20261214);
  auto uniforme = [&](double a, double b) { return std::uniform_real_distribution<>(a, b)(azar); };
  auto entero = [&](int a, int b) { return std::uniform_int_distribution<>(a, b)(azar); };
  const double exponentes[] = {0, 0.5, 1, 2, 2.5, 4};
  int leyesVistas[NumLeyes] = {};
  long long iteraciones = 0, atascos = 0;
  for (int ruta = 0; ruta < 300; ++ruta) {
    const int n = entero(1, MaxEtapas);
    Corrida k(n);
    for (int i = 0; i <= n; ++i) {
      TipoCine& r = k.r(i);
      const double c = entero(0, 9) == 0 ? 0.0 : uniforme(0.0, 20.0);
      r.ConcReact = r.ConcReactIni = c;
      r.ConcCte = entero(0, 3) == 0;
      if (i == n)
        break;
      const Ley ley = static_cast<Ley>(entero(0, NumLeyes - 1));
      ++leyesVistas[static_cast<int>(ley)];
      r.Ecua = std::string(NombreLey(ley));
      r.Vmd = uniforme(0.05, 10);
      r.Kmd = uniforme(0.05, 10);
      r.Vmi = uniforme(0.05, 10);
      r.Kmi = uniforme(0.05, 10);
      r.Ki = uniforme(0.05, 10);
      r.Ka = uniforme(0.05, 10);
      r.L = uniforme(0, 10);
      r.nH = exponentes[entero(0, 5)];
      r.RiaIndex = Datos(ley).efector == TipoEfector::Sustrato ? i : entero(0, n);
    }
    SCOPED_TRACE("ruta " + std::to_string(ruta) + " de " + std::to_string(n) + " etapas");
    k.motor.Iniciar();
    for (int it = 0; it < 2000; ++it) {
      const double pasoMax = k.estado.PasoMax;
      double libresAntes = 0, escala = 0;
      for (int i = 0; i <= n; ++i)
        if (!k.r(i).ConcCte) {
          libresAntes += k.C(i);
          escala += std::fabs(k.C(i));
        }
      ASSERT_NO_THROW(k.Iterar()) << "iteración " << it;
      ++iteraciones;
      const double dt = k.estado.PasoTiempo;
      ASSERT_LE(dt, pasoMax) << "iteración " << it;
      ASSERT_GE(dt, 0.0) << "iteración " << it;
      if (k.motor.Agotado())
        ++atascos;
      double cruza = 0, libresDespues = 0;
      for (int i = 0; i < n; ++i) {
        const double cambio = dt * k.ev.Flujo[static_cast<std::size_t>(i)];
        cruza += (k.r(i + 1).ConcCte ? 0.0 : cambio) - (k.r(i).ConcCte ? 0.0 : cambio);
        escala += std::fabs(cambio);
      }
      for (int i = 0; i <= n; ++i) {
        if (!k.r(i).ConcCte) {
          ASSERT_GE(k.C(i), 0.0) << NombreMetabolito(i) << " en la iteración " << it;
          libresDespues += k.C(i);
        }
      }
      ASSERT_NEAR(libresDespues - libresAntes, cruza, 16 * 2.3e-16 * escala) << "iteración " << it;
    }
  }
  for (int l = 0; l < NumLeyes; ++l)
    EXPECT_GT(leyesVistas[l], 20) << NombreLey(static_cast<Ley>(l));
  EXPECT_EQ(iteraciones, 300 * 2000);
  RecordProperty("atascos", std::to_string(atascos));
}

TEST(Motor, FinalDeUnaCorridaMuyLarga) {
  // The last iterations before 2140000000 and before INT_MAX: the counter must not overflow.
  for (int final : {TiempoInfinito, INT_MAX}) {
    SCOPED_TRACE(final);
    Corrida k(1);
    k.r(0).Vmd = 1e-6;
    k.Conc({10, 10});
    k.estado.TiempoFinal = final;
    k.motor.Iniciar();
    k.motor.SaltarAIteracion(static_cast<long long>(final) - 3);
    int hechas = 0;
    while (!k.motor.Terminada()) {
      k.Iterar();
      ++hechas;
    }
    k.motor.Finalizar();
    EXPECT_EQ(hechas, 4);
    EXPECT_EQ(k.estado.PasoActual, final);
    EXPECT_EQ(k.registro.progreso.back(), final);
    EXPECT_EQ(k.registro.iteraciones.back(), final);
  }
}

} // namespace
} // namespace velunor
