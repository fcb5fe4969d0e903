/*
 * Works the rate laws on tiny pathways and compares the forward rate Vde, the reverse rate Viz and
 * the net flux with values worked out beforehand. A record names its law as text, AsignarCalculos
 * turns that text into a routine kept in Evaluacion, and EvaluarEtapa calls the routine of one
 * step and leaves the rates in the same object. The order matters: the routine table has to be
 * filled before a step is evaluated, and again after a law's text changes. Faulty arithmetic comes
 * back as an ErrorNumerico when the call goes through Vigilado, while a model that cannot be
 * evaluated is refused by ComprobarTablaCalculo.
 */
#include "model/LeyesVelocidad.h"
#include "common/ErrorNumerico.h"
#include "model/UnitFunciones.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velunor {
namespace {

// One step (record 0) whose substrate is record 0, product record 1 and effector record 2.
struct Etapa {
  Ruta ruta;
  Evaluacion ev;

  // AjustarModelo comes first because it creates the three records and sets the steps' parameters
  // to 1. A test then sets only the parameters it cares about, and the rest stay at 1.
  Etapa(Ley ley, double S, double P, double X) {
    AjustarModelo(ruta, 2);
    TipoCine& r = ruta.Cinetica[0];
    r.Ecua = std::string(NombreLey(ley));
    r.RiaIndex = 2;
    r.ConcReact = S;
    ruta.Cinetica[1].ConcReact = P;
    ruta.Cinetica[2].ConcReact = X;
    // Step 1 gets a law as well, so that both steps of the model have a routine and a test can
    // evaluate the second one after the first.
    ruta.Cinetica[1].Ecua = std::string(NombreLey(Ley::MMIR));
  }
  TipoCine& r() { return ruta.Cinetica[0]; }
  // Refills the routine table and evaluates step 0 only. The evaluation runs inside Vigilado,
  // which throws ErrorNumerico if a floating point fault flag is raised, even when the result
  // looks right.
  void Evaluar() {
    AsignarCalculos(ruta, ev);
    Vigilado([&] { EvaluarEtapa(ruta, ev, 0); });
  }
};

// S, P and X become the concentrations of records 0, 1 and 2; the parameters go to the fields of
// the same name in record 0. A row fills every parameter, including those its law does not read.
struct CasoLey {
  Ley ley;
  double S, P, X;
  double Vmd, Kmd, Vmi, Kmi, Ki, Ka, L, nH;
  double vde, viz; // worked out by hand from the law's formula
};

class LeyesTabla : public ::testing::TestWithParam<CasoLey> {};

// A throw ends the test at once, since the checks that follow would read rates that were never
// completed.
TEST_P(LeyesTabla, VdeVizYFlujo) {
  const CasoLey& c = GetParam();
  Etapa e(c.ley, c.S, c.P, c.X);
  e.r().Vmd = c.Vmd;
  e.r().Kmd = c.Kmd;
  e.r().Vmi = c.Vmi;
  e.r().Kmi = c.Kmi;
  e.r().Ki = c.Ki;
  e.r().Ka = c.Ka;
  e.r().L = c.L;
  e.r().nH = c.nH;
  // A right value that raised a fault flag on the way still stops a run: flags count too.
  ASSERT_NO_THROW(e.Evaluar());
  EXPECT_EQ(e.ev.EtapaActual, 0);
  EXPECT_DOUBLE_EQ(e.ev.Vde, c.vde);
  EXPECT_DOUBLE_EQ(e.ev.Viz, c.viz);
  // Exact equality holds here because the flux is the difference of the very two doubles being
  // read. In the first MMR row that is 10/3 - 2.
  EXPECT_EQ(e.ev.Flujo[0], e.ev.Vde - e.ev.Viz);
  if (!Datos(c.ley).reversible) {
    EXPECT_EQ(e.ev.Viz, 0.0);
    EXPECT_EQ(e.ev.Flujo[0], e.ev.Vde);
  }
}

// Defaults: S = 2, P = 3, X = 4, Vmd = 10, Kmd = 2, Vmi = 6, Kmi = 3, Ki = 4, Ka = 2, L = 5, nH
// = 2.
INSTANTIATE_TEST_SUITE_P(CadaLey, LeyesTabla,
                         ::testing::Values(
                             // D = (2/2 + 1) + 3/3 = 3; Vde = 10·2/2/3; Viz = 6·3/3/3 = 2
                             CasoLey{Ley::MMR, 2, 3, 4, 10, 2, 6, 3, 4, 2, 5, 2, 10.0 / 3, 2},
                             // 10·2/(2 + 2)
                             CasoLey{Ley::MMIR, 2, 3, 4, 10, 2, 6, 3, 4, 2, 5, 2, 5, 0},
                             // a = 2, b = 4/2 + 1 = 3: 9·(10·2·2)/((4·9 + 5)·2) = 360/82
                             CasoLey{Ley::AAI, 2, 3, 4, 10, 2, 6, 3, 4, 2, 5, 2, 180.0 / 41, 0},
                             // A = 0 reduces to Vmd·S·a/((a² + L)·Kmd) = 10·2·2/((4 + 5)·2)
                             CasoLey{Ley::AAI, 2, 3, 0, 10, 2, 6, 3, 4, 2, 5, 2, 20.0 / 9, 0},
                             // Vmd whatever S is, S = 0 included
                             CasoLey{Ley::FluCte, 0, 3, 4, 10, 2, 6, 3, 4, 2, 5, 2, 10, 0},
                             // k·S with k = Kmd = 2 and S = 3
                             CasoLey{Ley::AcMasI, 3, 3, 4, 10, 2, 6, 3, 4, 2, 5, 2, 6, 0},
                             // (10/(4/4 + 1))·(2/(2 + 2))
                             CasoLey{Ley::InhNCI, 2, 3, 4, 10, 2, 6, 3, 4, 2, 5, 2, 2.5, 0},
                             // D = 2 + 1 + 4/4 = 4
                             CasoLey{Ley::ICR, 2, 3, 4, 10, 2, 6, 3, 4, 2, 5, 2, 2.5, 1.5},
                             // D = (2 + 1)·(4/4 + 1) = 6
                             CasoLey{Ley::InhNCR, 2, 3, 4, 10, 2, 6, 3, 4, 2, 5, 2, 10.0 / 6, 1},
                             // 3²·10/(2² + 3²)
                             CasoLey{Ley::CoHI, 3, 3, 4, 10, 2, 6, 3, 4, 2, 5, 2, 90.0 / 13, 0},
                             // non-integral nH goes through exp(y ln x): 3^2.5·10/(2^2.5 + 3^2.5)
                             CasoLey{Ley::CoHI, 3, 3, 4, 10, 2, 6, 3, 4, 2, 5, 2.5,
                                     7.337363472028701, 0},
                             // (10·2/2)/((2/2 + 1) + 2·2/4); the effector is ignored
                             CasoLey{Ley::IES, 2, 3, 99, 10, 2, 6, 3, 4, 2, 5, 2, 10.0 / 3, 0},
                             // (10·2/2)/((2/2 + 1) + 8/4)
                             CasoLey{Ley::ICI, 2, 3, 8, 10, 2, 6, 3, 4, 2, 5, 2, 2.5, 0},
                             // D = (8/4)² + ((2/2 + 1) + 3/3) = 7
                             CasoLey{Ley::IAR, 2, 3, 8, 10, 2, 6, 3, 4, 2, 5, 2, 10.0 / 7, 6.0 / 7},
                             // MMR with S = 0 and P > 0 runs backwards: D = 1 + 1, Viz = 6·3/3/2
                             CasoLey{Ley::MMR, 0, 3, 4, 10, 2, 6, 3, 4, 2, 5, 2, 0, 3},
                             // 0^2,5 is 0 with no logarithm of 0 (which would raise the
                             // division-by-zero flag): 0·10/(2^2,5 + 0) = 0
                             CasoLey{Ley::CoHI, 0, 3, 4, 10, 2, 6, 3, 4, 2, 5, 2.5, 0, 0},
                             // I = 0: (0/4)^2,5 = 0, D = 0 + (2/2 + 1) + 3/3 = 3; Vde = 10·2/2/3,
                             // Viz = 6·3/3/3 = 2
                             CasoLey{Ley::IAR, 2, 3, 0, 10, 2, 6, 3, 4, 2, 5, 2.5, 10.0 / 3, 2}));

TEST(Leyes, MMRenEquilibrioDaFlujoCero) {
  // Vmd·S/Kmd = 4·3/2 = 6 and Vmi·P/Kmi = 2·9/3 = 6.
  Etapa e(Ley::MMR, 3, 9, 0);
  e.r().Vmd = 4;
  e.r().Kmd = 2;
  e.r().Vmi = 2;
  e.r().Kmi = 3;
  e.Evaluar();
  EXPECT_GT(e.ev.Vde, 0.0);
  // Exactly zero, with no tolerance: both numerators are 6 and share the denominator D = (3/2 + 1)
  // + 9/3 = 5.5, so the two rates are the same double.
  EXPECT_EQ(e.ev.Flujo[0], 0.0);
}

// With nH = 1 the powers drop out and S·Vmd/(Kmd + S) is left in both laws.
TEST(Leyes, HillConNHUnoEsMichaelisMenten) {
  for (double S : {0.0, 0.01, 0.5, 1.0, 3.0, 250.0}) {
    SCOPED_TRACE(S);
    Etapa hill(Ley::CoHI, S, 0, 0);
    Etapa mm(Ley::MMIR, S, 0, 0);
    for (Etapa* e : {&hill, &mm}) {
      e->r().Vmd = 7.5;
      e->r().Kmd = 1.7;
      e->r().nH = 1.0;
      e->Evaluar();
    }
    // The tolerance is relative to the rate. At S = 0 it is itself 0, so both laws must give the
    // same value there.
    EXPECT_NEAR(hill.ev.Vde, mm.ev.Vde, 1e-15 * mm.ev.Vde);
  }
}

// When S equals Kmd both powers are the same number p, and p·9/(p + p) = 4.5 whatever nH is. With
// nH = 0, p is 1 and the result is still 9/2.
TEST(Leyes, HillEnSCeroCincoDaLaMitad) {
  for (double nH : {0.0, 0.5, 1.0, 2.0, 3.7, 8.0}) {
    SCOPED_TRACE(nH);
    Etapa e(Ley::CoHI, 2.5, 0, 0);
    e.r().Vmd = 9.0;
    e.r().Kmd = 2.5;
    e.r().nH = nH;
    e.Evaluar();
    EXPECT_DOUBLE_EQ(e.ev.Vde, 4.5);
  }
}

TEST(Leyes, InhibicionAlostericaConNHCeroSumaUnoAlDenominador) {
  // Without the inhibitor term D would be (2/2 + 1) + 3/3 = 3; with nH = 0 the term is 1,
  // also when I = 0.
  for (double I : {0.0, 5.0}) {
    SCOPED_TRACE(I);
    Etapa e(Ley::IAR, 2, 3, I);
    e.r().Kmd = 2;
    e.r().Kmi = 3;
    e.r().nH = 0.0;
    e.Evaluar();
    // Ki stays at 1, so I = 5 gives (5/1)^0 = 1 and D = 3 + 1. For I = 0 the result depends on 0^0
    // counting as 1.
    EXPECT_EQ(e.ev.D, 4.0);
  }
}

// With the effector at 0 the term X/Ki vanishes, so each inhibited law must fall back to the plain
// law of the same reversibility. Ki = 0.4 is set in both steps, but it makes no difference.
TEST(Leyes, InhibidoresSinInhibidorSonMichaelisMenten) {
  struct Par {
    Ley inhibida, base;
  };
  for (const Par par : {Par{Ley::InhNCI, Ley::MMIR}, Par{Ley::ICI, Ley::MMIR},
                        Par{Ley::ICR, Ley::MMR}, Par{Ley::InhNCR, Ley::MMR}}) {
    for (double S : {0.2, 1.0, 6.0}) {
      SCOPED_TRACE(std::string(NombreLey(par.inhibida)) + " S=" + std::to_string(S));
      Etapa a(par.inhibida, S, 1.3, 0.0);
      Etapa b(par.base, S, 1.3, 0.0);
      for (Etapa* e : {&a, &b}) {
        e->r().Vmd = 3.1;
        e->r().Kmd = 0.7;
        e->r().Vmi = 1.9;
        e->r().Kmi = 2.3;
        e->r().Ki = 0.4;
        e->Evaluar();
      }
      EXPECT_NEAR(a.ev.Vde, b.ev.Vde, 1e-15 * b.ev.Vde);
      // For the two irreversible pairs Viz is 0 on both sides, which also makes the tolerance 0.
      EXPECT_NEAR(a.ev.Viz, b.ev.Viz, 1e-15 * b.ev.Viz);
    }
  }
}

TEST(Leyes, LasLlamadasSucesivasSobrescribenVdeYViz) {
  // Step 0 reversible, step 1 irreversible: after evaluating step 1, Viz is 0 again, and
  // Flujo keeps each step's value.
  Etapa e(Ley::MMR, 2, 3, 4);
  e.r().Vmd = 10;
  e.r().Kmd = 2;
  e.r().Vmi = 6;
  e.r().Kmi = 3;
  // The table is filled once for both steps. Evaluar is not used because it would evaluate step 0
  // alone.
  AsignarCalculos(e.ruta, e.ev);
  EvaluarEtapa(e.ruta, e.ev, 0);
  EvaluarEtapa(e.ruta, e.ev, 1);
  EXPECT_EQ(e.ev.EtapaActual, 1);
  EXPECT_EQ(e.ev.Viz, 0.0);
  EXPECT_DOUBLE_EQ(e.ev.Flujo[0], 10.0 / 3 - 2);
  // Step 1 takes record 1 as its substrate: with S = 3 and its parameters at 1, Vde = 1·3/(1 + 3)
  // = 0.75, which is also its flux.
  EXPECT_EQ(e.ev.Flujo[1], e.ev.Vde);
}

// Covers the edges the laws depend on: 0^0 is 1, zero to a positive power is 0, and a negative
// base is accepted with an integral exponent, as in (-0.5)^-3 = -8.
TEST(PotenciaReal, Casos) {
  using UnitFunciones::PotenciaReal;
  struct Caso {
    long double x, y, r;
  };
  const Caso casos[] = {
      {0, 0, 1},       {5, 0, 1},      {0, 2, 0},    {0, 0.5L, 0}, {-2, 3, -8},
      {-2, 2, 4},      {2, -2, 0.25L}, {4, 0.5L, 2}, {10, 1, 10},  {3, 20, 3486784401.0L},
      {-0.5L, -3, -8},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<double>(c.x));
    SCOPED_TRACE(static_cast<double>(c.y));
    // A result of 0 leaves no tolerance, so those cases must be exact.
    EXPECT_NEAR(static_cast<double>(PotenciaReal(c.x, c.y)), static_cast<double>(c.r),
                1e-15 * std::fabs(static_cast<double>(c.r)));
  }
}

// The loop uses a fresh model and a fresh Evaluacion for each law, so no routine can be left over
// from the one before.
TEST(AsignarCalculos, CadaNombreDaSuRutinaYOtroTextoNoCambiaNada) {
  for (const DatosLey& d : CatalogoLeyes) {
    SCOPED_TRACE(std::string(d.nombre));
    Ruta ruta;
    AjustarModelo(ruta, 1);
    ruta.Cinetica[0].Ecua = std::string(d.nombre);
    Evaluacion ev;
    AsignarCalculos(ruta, ev);
    EXPECT_EQ(LeyDeRutina(ev.CalculoEtapa[0]), d.ley);
    EXPECT_EQ(ev.CalculoEtapa[1], nullptr); // beyond the model: untouched
  }
  Ruta ruta;
  AjustarModelo(ruta, 2);
  ruta.Cinetica[0].Ecua = "Michaelis-Menten (Irreversible)";
  ruta.Cinetica[1].Ecua = "Flujo constante (Irreversible)";
  Evaluacion ev;
  AsignarCalculos(ruta, ev);
  // An unknown or empty text does not clear the entry: the routine assigned before stays in the
  // table. Code that changes a law cannot count on a bad name leaving the step without a routine.
  ruta.Cinetica[0].Ecua = "otra cosa";
  ruta.Cinetica[1].Ecua = "";
  AsignarCalculos(ruta, ev);
  EXPECT_EQ(ev.CalculoEtapa[0], &CalculoMMIR);
  EXPECT_EQ(ev.CalculoEtapa[1], &CalculoFluCte);
}

TEST(ComprobarTablaCalculo, EtapaSinRutinaYEfectorFueraDeLaRuta) {
  Ruta ruta;
  AjustarModelo(ruta, 2);
  ruta.Cinetica[0].Ecua = "Inhibición comp. (Irreversible)";
  ruta.Cinetica[1].Ecua = "sin nombre";
  Evaluacion ev;
  AsignarCalculos(ruta, ev);
  // Step 1 never had a known name in this fresh Evaluacion, so its entry is still null and the
  // check refuses the model.
  EXPECT_THROW(ComprobarTablaCalculo(ruta, ev), ErrorModelo);

  ruta.Cinetica[1].Ecua = "Inh. exceso sustrato (Irreversible)";
  ruta.Cinetica[1].RiaIndex = 40; // this law reads its own substrate, never RiaIndex
  AsignarCalculos(ruta, ev);
  // Index 2 is the last metabolite of this pathway, the highest value the check accepts for step
  // 0.
  ruta.Cinetica[0].RiaIndex = 2;
  EXPECT_NO_THROW(ComprobarTablaCalculo(ruta, ev));
  // Metabolites of a two-step pathway are 0..2: -1 and 3 lie outside, for inhibitors and
  // activators alike.
  for (Ley ley : {Ley::ICI, Ley::AAI}) {
    ruta.Cinetica[0].Ecua = std::string(NombreLey(ley));
    AsignarCalculos(ruta, ev);
    for (int fuera : {-1, 3}) {
      SCOPED_TRACE(std::string(NombreLey(ley)) + " " + std::to_string(fuera));
      ruta.Cinetica[0].RiaIndex = fuera;
      // The exception is caught by hand so that its text can be compared; ADD_FAILURE lets the
      // remaining indices run if one is accepted.
      try {
        ComprobarTablaCalculo(ruta, ev);
        ADD_FAILURE() << "index " << fuera << " accepted";
      } catch (const ErrorModelo& e) {
        EXPECT_STREQ(e.what(), "El efector de la etapa A=B no es un metabolito de la ruta.");
      }
    }
  }
}

struct CasoFallo {
  const char* nombre;
  Ley ley;
  double S, Kmd, nH;
  TipoFallo fallo;
  const char* causa; // in the words of the kinetics dialog
};

class FallosDeLey : public ::testing::TestWithParam<CasoFallo> {};

// P and X are 1 in every case, and the parameters not set here are 1 too, so the fault comes from
// S, Kmd or nH alone.
TEST_P(FallosDeLey, SeDetectanConLasBanderas) {
  const CasoFallo& c = GetParam();
  Etapa e(c.ley, c.S, 1, 1);
  e.r().Kmd = c.Kmd;
  e.r().nH = c.nH;
  try {
    e.Evaluar();
    FAIL() << "no fault";
  } catch (const ErrorNumerico& err) {
    EXPECT_EQ(err.Tipo(), c.fallo);
    EXPECT_STREQ(err.what(), ErrorNumerico::Mensaje(c.fallo));
  }
  EXPECT_EQ(BanderasFallo(), 0); // reported and cleared
  // The cause is worked out afterwards from the values still in the model and the kind of fault,
  // so the record must not change between the failure and this call.
  EXPECT_EQ(CausaFalloEtapa(e.ruta, 0, c.fallo), c.causa);
}

// The faults arise as 1·1/0, 0/(0 + 0), (-1)^0.5 and 1e308·1e308. In the last one Kmd serves as
// the rate constant that multiplies S, and the product exceeds the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Casos, FallosDeLey,
    ::testing::Values(CasoFallo{"KmdCero", Ley::MMR, 1, 0, 1, TipoFallo::DivisionPorCero,
                                "Km -> es 0 y produce una división por cero"},
                      CasoFallo{"CeroEntreCero", Ley::MMIR, 0, 0, 1, TipoFallo::OperacionInvalida,
                                "Km -> más la concentración de A es 0 y produce una operación no "
                                "válida"},
                      CasoFallo{"BaseNegativaExponenteFraccionario", Ley::CoHI, -1, 1, 0.5,
                                TipoFallo::OperacionInvalida,
                                "la concentración de A es negativa y nH no es entero, lo que "
                                "produce una operación no válida"},
                      CasoFallo{"Desbordamiento", Ley::AcMasI, 1e308, 1e308, 1,
                                TipoFallo::Desbordamiento,
                                "sus valores producen un número demasiado grande"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// These texts are what() itself, and the message for the user repeats them in brackets after the
// Spanish explanation.
TEST(Mensajes, TextosDeLosFallos) {
  EXPECT_STREQ(ErrorNumerico::Mensaje(TipoFallo::DivisionPorCero),
               "Floating point division by zero");
  EXPECT_STREQ(ErrorNumerico::Mensaje(TipoFallo::OperacionInvalida),
               "Invalid floating point operation");
  EXPECT_STREQ(ErrorNumerico::Mensaje(TipoFallo::Desbordamiento), "Floating point overflow");
}

} // namespace
} // namespace velunor
