// The core's sentences in another language: through the translator the program installs, whole
// sentences with their places filled in, while what files hold stays Spanish.

#include "apoyo/CarpetaTemporal.h"
#include "common/ErrorNumerico.h"
#include "common/Idioma.h"
#include "model/Modelo.h"
#include "storage/ErrorAlmacen.h"
#include "storage/Modelos.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>

namespace velunor {
namespace {

// A few sentences in English, and every law's name marked, as a translation would give them.
std::string Ingles(const char* contexto, const char* fuente) {
  static const std::map<std::pair<std::string, std::string>, std::string> tabla{
      {{"ModeloJson", "%1 no tiene ninguna etapa."}, "%1 has no steps."},
      {{"ModeloJson", "una ruta tiene de 1 a %1 etapas, no %2"},
       "a pathway has 1 to %1 steps, not %2"},
      {{"ErrorNumerico", "El cálculo produce una división por cero."},
       "The calculation divides by zero."},
      {{"ErrorNumerico", "El cálculo produce una operación no válida."},
       "The calculation is invalid."},
      {{"ErrorNumerico", "El cálculo produce un número demasiado grande."},
       "The calculation overflows."},
  };
  if (std::string(contexto) == "Leyes")
    return std::string("EN ") + fuente;
  const auto i = tabla.find({contexto, fuente});
  return i == tabla.end() ? std::string() : i->second;
}

// Installs the translator for one test and takes it away, whatever the test does.
class ConTraductor {
public:
  ConTraductor() { FijarTraductor(&Ingles); }
  ~ConTraductor() { FijarTraductor(nullptr); }
  ConTraductor(const ConTraductor&) = delete;
  ConTraductor& operator=(const ConTraductor&) = delete;
};

std::string Rechazo(const std::filesystem::path& archivo, const std::string& contenido) {
  std::ofstream(archivo, std::ios::binary) << contenido;
  try {
    (void)LeerModelo(archivo, {});
  } catch (const ErrorAlmacen& e) {
    return e.what();
  }
  return "(leído)";
}

TEST(FrasesTraducidas, LasLeyesSeMuestranTraducidasYSeGuardanEnEspanol) {
  for (const DatosLey& d : CatalogoLeyes) {
    const std::string guardado(NombreLey(d.ley));
    // Untranslated, the name shown is the stored one, letter for letter.
    EXPECT_EQ(NombreLeyMostrado(d.ley), guardado);
    EXPECT_EQ(NombreLeyMostrado(guardado), guardado);
    ConTraductor en;
    EXPECT_EQ(NombreLeyMostrado(d.ley), "EN " + guardado);
    EXPECT_EQ(NombreLeyMostrado(guardado), "EN " + guardado);
    // Files and comparisons keep the Spanish name.
    EXPECT_EQ(NombreLey(d.ley), guardado);
    EXPECT_EQ(BuscarLey(guardado), d.ley);
  }
  ConTraductor en;
  EXPECT_EQ(NombreLeyMostrado(std::string("Ley de nadie")), "Ley de nadie");
}

TEST(FrasesTraducidas, UnRechazoSeLeeEnElIdiomaDelTraductor) {
  const prueba::Carpeta d("velunor-frases");
  const std::string vacio = R"({"format":"velunor-model","version":1,"steps":[],"metabolites":[]})";
  EXPECT_EQ(Rechazo(d / "vacio.json", vacio),
            "«vacio.json» no tiene ninguna etapa.\nsteps: una ruta tiene de 1 a 9 etapas, no 0");
  ConTraductor en;
  EXPECT_EQ(Rechazo(d / "vacio.json", vacio),
            "«vacio.json» has no steps.\nsteps: a pathway has 1 to 9 steps, not 0");
}

TEST(FrasesTraducidas, UnPorcientoDelArchivoQuedaComoEsta) {
  // The name and a text of the file are filled in last: a "%1" or "%2" in them is not a place.
  const prueba::Carpeta d("velunor-frases");
  const std::string json = R"({"format":"velunor-model","version":1,
      "steps":[{"Ecua":"ley %1 y %2"}],
      "metabolites":[{"ConcReactIni":1},{"ConcReactIni":0}]})";
  const std::string texto = Rechazo(d / "raro%1.json", json);
  EXPECT_EQ(texto.substr(0, texto.find('\n')),
            "«raro%1.json» tiene en la etapa A = B una ley de velocidad que Velunor no conoce "
            "(«ley %1 y %2»).");
}

TEST(FrasesTraducidas, CadaFalloNumericoTieneSuFrase) {
  const std::pair<TipoFallo, std::string> casos[] = {
      {TipoFallo::DivisionPorCero,
       "The calculation divides by zero.\n(Floating point division by zero)"},
      {TipoFallo::OperacionInvalida,
       "The calculation is invalid.\n(Invalid floating point operation)"},
      {TipoFallo::Desbordamiento, "The calculation overflows.\n(Floating point overflow)"},
  };
  ConTraductor en;
  for (const auto& [tipo, texto] : casos)
    EXPECT_EQ(ErrorNumerico(tipo).MensajeUsuario(), texto);
  // An explanation of its own comes first instead, and the system's text stays as it is.
  EXPECT_EQ(
      ErrorNumerico(TipoFallo::Desbordamiento, -1, 0, "Step A = B overflows.").MensajeUsuario(),
      "Step A = B overflows.\n(Floating point overflow)");
}

} // namespace
} // namespace velunor
