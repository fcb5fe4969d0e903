/*
 * Checks the rules of the pathway model that the rest of the program builds on. A model of n steps
 * holds n + 1 records, one per metabolite, and the last record is a product with no step of its
 * own. AjustarModelo sets that size and resets the steps' parameters, so values have to be filled
 * in after it, not before. The other tests cover the catalogue that ties a law's name to its
 * properties, the reverse Km derived from the equilibrium constant, and the search for values that
 * are not finite.
 */
#include "model/Modelo.h"
#include "common/ErrorNumerico.h"
#include "model/Parametros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace velunor {
namespace {

// Compares exactly, since 1 is assigned and not computed. A new kinetic parameter has to be added
// to this list or its reset goes unchecked.
void ExpectParametrosUno(const TipoCine& r) {
  for (double v : {r.Vmd, r.Kmd, r.Vmi, r.Kmi, r.Keq, r.Ki, r.Ka, r.L, r.nH})
    EXPECT_EQ(v, 1.0);
}

// The values every format writes, and only those: the final product's record has no step.
TEST(PrimerValorNoFinito, NombraElPrimeroDeLosQueSeEscriben) {
  struct Caso {
    std::function<void(Ruta&)> cambio;
    const char* texto;
  };
  // When several values are bad, only one is named: B's concentration in record 1 comes before L
  // in record 2. The last record still counts as metabolite D, so its concentrations are checked
  // even though its parameters are not.
  const std::vector<Caso> casos = {
      {[](Ruta&) {}, ""},
      {[](Ruta& r) { r.Cinetica[1].Ka = NAN; }, "la etapa B = C tiene Ka = nan"},
      {[](Ruta& r) {
         r.Cinetica[2].L = -INFINITY;
         r.Cinetica[1].ConcReact = INFINITY;
       },
       "el metabolito B tiene ConcReact = inf"},
      {[](Ruta& r) { r.Cinetica[3].ConcReactIni = -INFINITY; },
       "el metabolito D tiene ConcReactIni = -inf"},
      {[](Ruta& r) { r.Cinetica[3].Vmd = r.Cinetica[3].nH = NAN; }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    Ruta ruta;
    AjustarModelo(ruta, 3);
    // The change goes in after the sizing, which would put the step parameters back to 1 and wipe
    // out a NAN.
    c.cambio(ruta);
    EXPECT_EQ(PrimerValorNoFinito(ruta), c.texto);
  }
}

TEST(AjustarModelo, TamanosYNombresDeLosExtremos) {
  struct Caso {
    int n;
    const char* ultimoMetabolito;
    const char* ultimaEtapa;
  };
  // 1 and 9 are the smallest and largest sizes accepted. With nine steps there are ten
  // metabolites, A to J, and the last step has index 8 and label I=J.
  for (const Caso& caso : {Caso{1, "B", "A=B"}, Caso{9, "J", "I=J"}}) {
    SCOPED_TRACE(caso.n);
    Ruta ruta;
    AjustarModelo(ruta, caso.n);
    EXPECT_EQ(ruta.NumEtapas, caso.n);
    ASSERT_EQ(ruta.Cinetica.size(), static_cast<std::size_t>(caso.n) + 1);
    EXPECT_EQ(NombreMetabolito(0), "A");
    EXPECT_EQ(NombreMetabolito(caso.n), caso.ultimoMetabolito);
    EXPECT_EQ(EtiquetaEtapa(0), "A=B");
    EXPECT_EQ(EtiquetaEtapa(caso.n - 1), caso.ultimaEtapa);
    for (int i = 0; i < caso.n; ++i)
      ExpectParametrosUno(ruta.Cinetica[static_cast<std::size_t>(i)]);
    // The final product's record is not a step: its parameters stay as they were (zero).
    EXPECT_EQ(ruta.Cinetica.back().Vmd, 0.0);
    EXPECT_EQ(ruta.Cinetica.back().nH, 0.0);
  }
}

// A 3-step model with every record marked, so it shows what survives a new size.
Ruta ModeloMarcado() {
  Ruta ruta;
  AjustarModelo(ruta, 3);
  // Runs to 3 inclusive so that the final product's record is marked too, parameters included.
  for (int i = 0; i <= 3; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.Etapa = EtiquetaEtapa(i);
    r.Ecua = std::string(NombreLey(Ley::IAR));
    // Each record gets its own concentrations, 10 to 13 and 20 to 23, so a record that moved or
    // was swapped would show.
    r.ConcReact = 10.0 + i;
    r.ConcReactIni = 20.0 + i;
    r.ConcCte = (i % 2) == 0;
    r.Ria = "C";
    r.RiaIndex = 2;
    r.Vmd = r.Kmd = r.Vmi = r.Kmi = r.Keq = r.Ki = r.Ka = r.L = r.nH = 7.0;
  }
  return ruta;
}

// Going from 3 steps to 2 drops record 3. Records 0 and 1 are still steps: their parameters go
// from 7 back to 1, but the law, the concentrations and the effector index stay.
TEST(AjustarModelo, ReducirConservaRegistrosYReponeParametros) {
  Ruta ruta = ModeloMarcado();
  AjustarModelo(ruta, 2);
  ASSERT_EQ(ruta.Cinetica.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    ExpectParametrosUno(r);
    EXPECT_EQ(r.Ecua, NombreLey(Ley::IAR));
    EXPECT_EQ(r.ConcReact, 10.0 + i);
    EXPECT_EQ(r.RiaIndex, 2);
  }
  // Record 2 was a step and is now the final product's: concentrations and all else kept,
  // parameters untouched.
  const TipoCine& ultimo = ruta.Cinetica[2];
  EXPECT_EQ(ultimo.ConcReact, 12.0);
  EXPECT_EQ(ultimo.ConcReactIni, 22.0);
  EXPECT_TRUE(ultimo.ConcCte);
  EXPECT_EQ(ultimo.Vmd, 7.0);
}

// Going from 3 steps to 5 turns record 3 from final product into a step, so its parameters change
// from 7 to 1. Record 4 is a new step with parameters at 1 but no law, which has to be chosen
// before it can be evaluated.
TEST(AjustarModelo, AmpliarAnadeRegistrosVacios) {
  Ruta ruta = ModeloMarcado();
  AjustarModelo(ruta, 5);
  ASSERT_EQ(ruta.Cinetica.size(), 6u);
  for (int i = 0; i < 5; ++i)
    ExpectParametrosUno(ruta.Cinetica[static_cast<std::size_t>(i)]);
  for (int i = 0; i <= 3; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.Ecua, NombreLey(Ley::IAR));
    EXPECT_EQ(r.ConcReactIni, 20.0 + i);
    EXPECT_EQ(r.ConcCte, (i % 2) == 0);
  }
  for (int i = 4; i <= 5; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    EXPECT_TRUE(r.Ecua.empty());
    EXPECT_TRUE(r.Etapa.empty());
    EXPECT_TRUE(r.Ria.empty());
    EXPECT_EQ(r.ConcReact, 0.0);
    EXPECT_EQ(r.ConcReactIni, 0.0);
    EXPECT_FALSE(r.ConcCte);
    EXPECT_FALSE(r.Reversible);
    EXPECT_EQ(r.RiaIndex, 0);
  }
  EXPECT_EQ(ruta.Cinetica[5].Vmd, 0.0); // new final product record: nothing set
}

// 0 and 10 are the first values outside the range on either side.
TEST(AjustarModelo, RechazaTamanosFueraDeRango) {
  Ruta ruta;
  EXPECT_THROW(AjustarModelo(ruta, 0), std::out_of_range);
  EXPECT_THROW(AjustarModelo(ruta, 10), std::out_of_range);
}

TEST(Catalogo, NombresExactosYReversibilidad) {
  // The twelve names byte for byte (UTF-8), with their reversibility and effector.
  struct Caso {
    const char* nombre;
    bool reversible;
    bool efector;
  };
  // A hex escape takes in every hex digit that follows it. Here an n or an r ends each one; before
  // a letter from a to f the literal would have to be split in two.
  const Caso casos[] = {
      {"Michaelis-Menten (Reversible)", true, false},
      {"Michaelis-Menten (Irreversible)", false, false},
      {"Activaci\xC3\xB3n alost\xC3\xA9rica (Irreversible)", false, true},
      {"Flujo constante (Irreversible)", false, false},
      {"Acci\xC3\xB3n de masas (Irreversible)", false, false},
      {"Inhibici\xC3\xB3n no comp. (Irreversible)", false, true},
      {"Inhibici\xC3\xB3n comp. (Reversible)", true, true},
      {"Inhibici\xC3\xB3n no comp. (Reversible)", true, true},
      {"Coop. Hill (Irreversible)", false, false},
      {"Inh. exceso sustrato (Irreversible)", false, true},
      {"Inhibici\xC3\xB3n comp. (Irreversible)", false, true},
      {"Inhibici\xC3\xB3n alost. (Reversible)", true, true},
  };
  int k = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const auto ley = BuscarLey(caso.nombre);
    // Stops here if the name is unknown, because reading an empty optional is undefined.
    ASSERT_TRUE(ley.has_value());
    // The rows follow the order of the Ley enumeration, so the position in this table is also the
    // law's numeric value.
    EXPECT_EQ(static_cast<int>(*ley), k++);
    EXPECT_EQ(NombreLey(*ley), caso.nombre);
    EXPECT_EQ(EsReversible(caso.nombre), caso.reversible);
    // Substrate excess counts as having an effector here, although its rate is computed from the
    // step's own substrate.
    EXPECT_EQ(TieneEfector(caso.nombre), caso.efector);
  }
}

// The match is exact: a change of case, a trailing space, a missing accent or a missing suffix is
// enough to fail. An unknown text is then reported as irreversible and without effector, not as an
// error.
TEST(Catalogo, OtrosTextosNoSonLeyes) {
  for (const char* texto : {"", "michaelis-menten (reversible)", "Michaelis-Menten (Reversible) ",
                            "Inhibicion comp. (Reversible)", "Activación alostérica"}) {
    SCOPED_TRACE(texto);
    EXPECT_FALSE(BuscarLey(texto).has_value());
    EXPECT_FALSE(EsReversible(texto));
    EXPECT_FALSE(TieneEfector(texto));
  }
}

// The arguments go in the order Kmd, Keq, Vmi, Vmd. The products and quotients of these small
// integers are exact, so no tolerance is needed.
TEST(KmiDerivado, RelacionDeHaldane) {
  // Kmd·Keq·Vmi/Vmd: 2·3·4/8 = 3; 1·10·1/2 = 5.
  EXPECT_EQ(KmiDerivado(2, 3, 4, 8), 3.0);
  EXPECT_EQ(KmiDerivado(1, 10, 1, 2), 5.0);
}

TEST(KmiDerivado, VmdCeroEsUnFallo) {
  try {
    // 2·3·4/0 has a numerator other than zero and is a division by zero. The fifth argument is the
    // step's index, which the message turns into B = C.
    KmiDerivado(2, 3, 4, 0, 1);
    FAIL() << "no fault";
  } catch (const ErrorNumerico& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
    EXPECT_EQ(e.MensajeUsuario(), "La etapa B = C no se puede evaluar: Vmax -> es 0 y produce "
                                  "una división por cero.\n(Floating point division by zero)");
    EXPECT_EQ(e.Etapa(), 1);
  }
  try {
    // Here the numerator is 0 as well, and 0/0 is an invalid operation instead. No step is passed,
    // and the explanation names none.
    KmiDerivado(0, 3, 4, 0);
    FAIL() << "no fault";
  } catch (const ErrorNumerico& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
    EXPECT_EQ(e.Explicacion(),
              "Km <- no se puede calcular: Vmax -> es 0 y produce una operación no válida.");
  }
}

} // namespace
} // namespace velunor
