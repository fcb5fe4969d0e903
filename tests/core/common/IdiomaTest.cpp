#include "common/Idioma.h"
#include "common/ErrorNumerico.h"
#include "common/Formatos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace velunor {
namespace {

// Sets the language for one test and puts Spanish back, whatever the test does.
class EnIdioma {
public:
  explicit EnIdioma(Idioma i) { FijarIdioma(i); }
  ~EnIdioma() {
    FijarIdioma(Idioma::Espanol);
    FijarTraductor(nullptr);
  }
  EnIdioma(const EnIdioma&) = delete;
  EnIdioma& operator=(const EnIdioma&) = delete;
};

TEST(Idioma, LosNumerosSiguenAlIdioma) {
  struct Caso {
    double x;
    std::string espanol, ingles;
    int tipo; // 0 general P = 5, 1 número P = 10 D = 2, 2 cifras P = 3
  };
  const Caso casos[] = {
      {0.5, "0,5", "0.5", 0},
      {1.5e-300, "1,5E-300", "1.5E-300", 0},
      {1234567.891, "1.234.567,89", "1,234,567.89", 1},
      {-0.335, "-0,335", "-0.335", 2},
      {12.0, "12,0", "12.0", 2},
      {3.0, "3", "3", 0},
  };
  auto escribir = [](const Caso& c) {
    return c.tipo == 0 ? FormatoGeneral(c.x, 5)
                       : (c.tipo == 1 ? FormatoNumero(c.x, 10, 2) : FormatoCifras(c.x, 3));
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(escribir(c), c.espanol) << c.x;
    EnIdioma en(Idioma::Ingles);
    EXPECT_EQ(escribir(c), c.ingles) << c.x;
  }
}

TEST(Idioma, LaCajaLeeElSeparadorDelIdioma) {
  EXPECT_EQ(TextoAReal("2,5"), 2.5);
  EXPECT_THROW(TextoAReal("2.5"), ErrorConversion);
  EnIdioma en(Idioma::Ingles);
  EXPECT_EQ(TextoAReal("2.5"), 2.5);
  EXPECT_EQ(TextoAReal("1.5E-300"), 1.5e-300);
  EXPECT_THROW(TextoAReal("2,5"), ErrorConversion);
}

// A translator of two entries, as the window's translation files or the batch tool's loader give.
std::string Traductor2(const char* contexto, const char* fuente) {
  static const std::map<std::pair<std::string, std::string>, std::string> tabla{
      {{"Formatos", "«%1» no es un número válido."}, "'%1' is not a valid number."},
      {{"Prueba", "la etapa %1 de %2"}, "step %1 of %2"},
  };
  const auto i = tabla.find({contexto, fuente});
  return i == tabla.end() ? std::string() : i->second;
}

TEST(Idioma, LasFrasesDelNucleoPasanPorElTraductor) {
  // With no translator, or no entry, the Spanish source.
  EXPECT_EQ(Traducir("Prueba", "la etapa %1 de %2"), "la etapa %1 de %2");
  EnIdioma en(Idioma::Ingles);
  FijarTraductor(&Traductor2);
  EXPECT_EQ(ConArgumentos(Traducir("Prueba", "la etapa %1 de %2"), {"3", "9"}), "step 3 of 9");
  EXPECT_EQ(Traducir("Prueba", "sin traducción"), "sin traducción");
  // The fault of a number box, for the student, in the user's language.
  try {
    TextoAReal("x,5");
    FAIL() << "no lanzó";
  } catch (const ErrorConversion& e) {
    EXPECT_EQ(e.Explicacion(), "'x,5' is not a valid number.");
    EXPECT_EQ(std::string(e.what()), "'x,5' is not a valid floating point value");
  }
}

TEST(Idioma, ConArgumentos) {
  EXPECT_EQ(ConArgumentos("%2 y %1", {"a", "b"}), "b y a");
  EXPECT_EQ(ConArgumentos("%1 %3", {"a"}), "a %3"); // no argument: the place stays
  EXPECT_EQ(ConArgumentos("100 %", {}), "100 %");
  EXPECT_EQ(ConArgumentos("%1", {"%2"}), "%2"); // an argument is not read again
}

// The language the environment asks for: a table of environments, unset variables left out.
TEST(Idioma, DelEntorno) {
  struct Caso {
    std::optional<std::string> language, lcAll, lcMessages, lang;
    Idioma esperado;
  };
  const Caso casos[] = {
      {{}, {}, {}, {}, Idioma::Espanol},
      {{}, {}, {}, "C", Idioma::Espanol},
      {{}, {}, {}, "POSIX", Idioma::Espanol},
      {{}, {}, {}, "en_US.UTF-8", Idioma::Ingles},
      {{}, {}, {}, "es_ES.UTF-8", Idioma::Espanol},
      {{}, {}, {}, "fr_FR.UTF-8", Idioma::Espanol}, // no translation: Spanish
      {{}, "en_GB.UTF-8", {}, "es_ES.UTF-8", Idioma::Ingles},
      {{}, {}, "en", "es_ES.UTF-8", Idioma::Ingles},
      {"fr:en", {}, {}, "es_ES.UTF-8", Idioma::Ingles}, // the first of the list we speak
      {"en", {}, {}, "C", Idioma::Espanol},             // LANGUAGE is not read under C
      {{}, {}, {}, "estonian", Idioma::Espanol},        // "es" is not a prefix of a word
  };
  const char* nombres[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> antes[4];
  for (int i = 0; i < 4; ++i)
    if (const char* v = std::getenv(nombres[i]))
      antes[i] = v;
  for (const Caso& c : casos) {
    const std::optional<std::string>* valores[] = {&c.language, &c.lcAll, &c.lcMessages, &c.lang};
    for (int i = 0; i < 4; ++i) {
      if (*valores[i])
        setenv(nombres[i], (*valores[i])->c_str(), 1);
      else
        unsetenv(nombres[i]);
    }
    EXPECT_EQ(IdiomaDelEntorno(), c.esperado)
        << c.language.value_or("-") << " " << c.lcAll.value_or("-") << " "
        << c.lcMessages.value_or("-") << " " << c.lang.value_or("-");
  }
  for (int i = 0; i < 4; ++i) {
    if (antes[i])
      setenv(nombres[i], antes[i]->c_str(), 1);
    else
      unsetenv(nombres[i]);
  }
}

} // namespace
} // namespace velunor
