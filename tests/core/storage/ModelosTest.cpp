// The one reader and the one writer of models: round trips in each format and between formats
// for the twelve laws, what each format does not keep, the refusals of damaged files and their
// messages, and saves that are refused whole.

#include "storage/Modelos.h"
#include "apoyo/CarpetaTemporal.h"
#include "model/Parametros.h"
#include "storage/ArchivoModelo.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "storage/ModeloSbml.h"
#include "storage/Tabla.h"
#include "storage/TablaModelos.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace velunor {

// GoogleTest finds this overload by argument-dependent lookup when it prints a test parameter, so
// it has to stay outside the unnamed namespace below. Without it a failing case would show the raw
// value of the law instead of its name.
void PrintTo(Ley ley, std::ostream* os) {
  *os << NombreLey(ley);
}

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using prueba::Carpeta;

constexpr FormatoModelo Formatos[] = {FormatoModelo::Lin, FormatoModelo::Json, FormatoModelo::Sbml};

// Binary mode keeps line endings untouched, so two results can be compared as exact file contents.
// A file that cannot be opened yields an empty string, not an error.
std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the function returns. An existing file is truncated.
void Escribir(const fs::path& p, const std::string& texto) {
  std::ofstream(p, std::ios::binary) << texto;
}

// Compares bit patterns because == is too lax and too strict at once: it takes -0.0 for 0.0, and
// it never finds a NaN equal to itself.
bool MismoReal(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// n steps of one law with numbers no format may round: 17 digits, the largest double, a
// subnormal, -0, negative values; the effector two metabolites downstream; an accented label.
Ruta ModeloDeLey(Ley ley, int n) {
  Ruta ruta;
  AjustarModelo(ruta, n);
  // Runs to n inclusive because n steps join n + 1 metabolites. Each entry holds a metabolite and
  // the step that leaves it, so the last one has only its concentrations.
  for (int i = 0; i <= n; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    // The literal is the smallest positive subnormal double; a reader that flushes subnormals to
    // zero would lose it.
    r.ConcReactIni = i == 1 ? 4.9406564584124654e-324 : 0.5 + 0.25 * i;
    r.ConcReact = i == 2 ? -0.75 : 1.0 / 3.0 + i;
    r.ConcCte = i % 2 == 0;
    if (i == n)
      break;
    r.Ecua = std::string(NombreLey(ley));
    r.Reversible = Datos(ley).reversible;
    // Step 1's label has non-ASCII letters but only three characters, so it passes through a model
    // file uncut. With n = 1 there is no step 1, and this label goes untested.
    r.Etapa = i == 1 ? "ñ=é" : EtiquetaEtapa(i);
    if (TieneEfector(r.Ecua)) {
      // The index wraps around the n + 1 metabolites. With n = 4, step 2 gets effector 4 and step
      // 3 gets (3 + 2) % 5 = 0; with n = 1, step 0 gets 2 % 2 = 0, its own substrate. A law whose
      // effector is the substrate must keep index i, since JSON and SBML do not store another one.
      r.RiaIndex = Datos(ley).efector == TipoEfector::Sustrato ? i : (i + 2) % (n + 1);
      r.Ria = NombreMetabolito(r.RiaIndex);
    }
    // For step 0 this gives 0.30000000000000004, which turns into 0.3 if a writer prints fewer
    // than 17 significant digits.
    r.Vmd = 0.1 + 0.2 * (i + 1);
    r.Kmd = std::numeric_limits<double>::max() / (i + 1);
    r.Vmi = std::numeric_limits<double>::denorm_min() * (i + 1);
    // Only the bitwise comparison of MismoReal can tell that this sign was lost.
    r.Kmi = -0.0;
    r.Keq = -2.5;
    r.Ki = 1e-300;
    r.Ka = 1.0 / 3.0;
    r.L = -32767.5;
    // Only step 0 departs from 1, the value that a model file gives back. Tests that want a model
    // without losses in .lin therefore have to reset just this one.
    r.nH = i == 0 ? 2.5 : 1.0;
  }
  return ruta;
}

// The fields of a step that a format may not keep: the nine parameters and the label.
std::set<std::pair<int, std::string>> Cambiados(const Ruta& original, const Ruta& leido) {
  // Keyed by step and field name, the same shape that Listados gives, so the real differences and
  // the announced ones can be compared as whole sets.
  std::set<std::pair<int, std::string>> cambiados;
  for (int i = 0; i < original.NumEtapas; ++i) {
    const TipoCine &a = original.Cinetica[static_cast<std::size_t>(i)],
                   &b = leido.Cinetica[static_cast<std::size_t>(i)];
    // The loop follows the table of parameters through member pointers, so a parameter added there
    // is compared here without touching this function.
    for (const ParametroEtapa& p : ParametrosEtapa)
      if (!MismoReal(a.*p.campo, b.*p.campo))
        cambiados.emplace(i, std::string(p.nombre));
    if (a.Etapa != b.Etapa)
      cambiados.emplace(i, "Etapa");
    // The effector counts only when the original's law uses one; for the other laws a different
    // index is no loss.
    if (TieneEfector(a.Ecua) && a.RiaIndex != b.RiaIndex)
      cambiados.emplace(i, "Ria");
  }
  return cambiados;
}

// Drops the values and keeps only where each loss occurs. The texts in Valor and Queda are checked
// one by one in the LoQueNoGuarda tests.
std::set<std::pair<int, std::string>> Listados(const std::vector<ValorPerdido>& perdidos) {
  std::set<std::pair<int, std::string>> listados;
  for (const ValorPerdido& v : perdidos)
    listados.emplace(v.Etapa, v.Campo);
  return listados;
}

// Every field a format keeps comes back bit for bit, and what changes is exactly what
// LoQueNoGuarda lists.
void ExpectVueltaFiel(const Ruta& original, const Ruta& leido, FormatoModelo formato) {
  // These two checks must come first and be fatal: the loops here and in Cambiados index both
  // models by the original's sizes. ASSERT only leaves this helper, so the calling test goes on.
  ASSERT_EQ(leido.NumEtapas, original.NumEtapas);
  ASSERT_EQ(leido.Cinetica.size(), original.Cinetica.size());
  for (std::size_t i = 0; i < original.Cinetica.size(); ++i) {
    SCOPED_TRACE(i);
    const TipoCine &a = original.Cinetica[i], &b = leido.Cinetica[i];
    EXPECT_TRUE(MismoReal(a.ConcReactIni, b.ConcReactIni)) << b.ConcReactIni;
    EXPECT_TRUE(MismoReal(a.ConcReact, b.ConcReact)) << b.ConcReact;
    EXPECT_EQ(a.ConcCte, b.ConcCte);
    if (i + 1 == original.Cinetica.size())
      break;
    EXPECT_EQ(a.Ecua, b.Ecua);
    // The name is checked against the index that was read, not against the original's, because a
    // format may change the effector. That change is judged below through Cambiados; here name and
    // index only have to agree.
    if (TieneEfector(a.Ecua)) {
      EXPECT_EQ(b.Ria, NombreMetabolito(b.RiaIndex));
    }
  }
  // Set equality works in both directions: a value lost without being listed fails, and so does
  // one listed as lost that came back intact.
  EXPECT_EQ(Cambiados(original, leido), Listados(LoQueNoGuarda(original, formato)));
}

const char* Nombre(FormatoModelo f) {
  return f == FormatoModelo::Lin ? "lin" : f == FormatoModelo::Json ? "json" : "sbml";
}

constexpr Ley kLeyes[NumLeyes] = {Ley::MMR,    Ley::MMIR,   Ley::AAI, Ley::FluCte,
                                  Ley::AcMasI, Ley::InhNCI, Ley::ICR, Ley::InhNCR,
                                  Ley::CoHI,   Ley::IES,    Ley::ICI, Ley::IAR};

// Indexed by the numeric value of Ley when the suite is instantiated, so the order must follow the
// enumerators. The names become part of the test names, where GoogleTest wants them unique and
// made of letters, digits or underscores.
constexpr const char* kNombresCortos[NumLeyes] = {"MMR",    "MMIR",   "AAI", "FluCte",
                                                  "AcMasI", "InhNCI", "ICR", "InhNCR",
                                                  "CoHI",   "IES",    "ICI", "IAR"};

class CadaLey : public ::testing::TestWithParam<Ley> {};

TEST_P(CadaLey, VueltaEnCadaFormato) {
  // One step is the smallest route, with two metabolites. Four steps also reach the accented
  // label, the negative concentration of metabolite 2 and the wrap-around of the effector index.
  for (int n : {1, 4}) {
    const Ruta ruta = ModeloDeLey(GetParam(), n);
    for (FormatoModelo f : Formatos) {
      SCOPED_TRACE(testing::Message() << Nombre(f) << ", " << n << " etapas");
      const Bytes bytes = ModeloEnBytes(ruta, f, {});
      const ModeloLeido leido = LeerModeloDeMemoria(bytes);
      EXPECT_EQ(leido.formato, f); // told by the content alone
      ExpectVueltaFiel(ruta, leido.ruta, f);
    }
    // Not a vacuous comparison: the first step's nH is 2.5, which only a model file loses.
    EXPECT_EQ(Listados(LoQueNoGuarda(ruta, FormatoModelo::Lin)),
              (std::set<std::pair<int, std::string>>{{0, "nH"}}));
    EXPECT_TRUE(LoQueNoGuarda(ruta, FormatoModelo::Json).empty());
    EXPECT_TRUE(LoQueNoGuarda(ruta, FormatoModelo::Sbml).empty());
  }
}

// .lin -> JSON -> SBML -> .lin gives the same bytes, and JSON -> SBML -> JSON the same text.
TEST_P(CadaLey, VueltaEntreFormatos) {
  Ruta ruta = ModeloDeLey(GetParam(), 3);
  ruta.Cinetica[0].nH = 1.0; // a model file does not keep it
  const Bytes lin = ModeloEnBytes(ruta, FormatoModelo::Lin, {});
  const Ruta deLin = LeerModeloDeMemoria(lin).ruta;
  const Bytes json = ModeloEnBytes(deLin, FormatoModelo::Json, {});
  const Ruta deJson = LeerModeloDeMemoria(json).ruta;
  const Bytes sbml = ModeloEnBytes(deJson, FormatoModelo::Sbml, {});
  const Ruta deSbml = LeerModeloDeMemoria(sbml).ruta;
  // All three comparisons write the model that has gone through the whole chain, so a value
  // damaged at any link shows up in the format that stores it.
  EXPECT_EQ(ModeloEnBytes(deSbml, FormatoModelo::Lin, {}), lin);
  EXPECT_EQ(ModeloEnBytes(deSbml, FormatoModelo::Json, {}), json);
  EXPECT_EQ(ModeloEnBytes(deSbml, FormatoModelo::Sbml, {}), sbml);
}

// The generator turns the parameter into a short readable suffix, so one law can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(Leyes, CadaLey, ::testing::ValuesIn(kLeyes), [](const auto& info) {
  return std::string(kNombresCortos[static_cast<int>(info.param)]);
});

// Model files the program wrote before the formats looped over the parameter table read and
// write back the very same bytes.
TEST(EscribirModelo, UnArchivoDeModeloGuardadoSeReescribeIgual) {
  for (const char* nombre : {"modelo-1-etapas.lin", "modelo-3-etapas.lin", "modelo-9-etapas.lin"}) {
    SCOPED_TRACE(nombre);
    const Bytes archivo =
        LeerArchivo(fs::path(VELUNOR_ENTRADAS_FUZZ) / "semillas" / nombre, 1u << 20);
    // Compared with the stored bytes and not with a fresh write, so a change of layout that the
    // reader and the writer share would still be noticed.
    EXPECT_EQ(ModeloEnBytes(LeerModeloDeMemoria(archivo).ruta, FormatoModelo::Lin, {}), archivo);
  }
}

// ---- What a format does not keep ---------------------------------------------------------------

TEST(LoQueNoGuarda, CadaFormatoListaLoQuePierde) {
  // Each case applies cambio to a clean three-step model and gives the losses expected, in order,
  // with their values as the user reads them: a decimal comma, and labels between «».
  struct Caso {
    const char* nombre;
    std::function<void(Ruta&)> cambio;
    FormatoModelo formato;
    std::vector<ValorPerdido> perdidos;
  };
  // A model file cuts labels to three characters, so «Glucosa→G6P» becomes «Glu» and its arrow
  // falls in the part that is dropped. In SBML the length does not matter, but a tab or a control
  // character comes back as a space.
  std::vector<Caso> casos = {
      {"nH de Hill en un .lin",
       [](Ruta& r) { r.Cinetica[1].nH = 3; },
       FormatoModelo::Lin,
       {{1, "B = C", "nH", "3", "1"}}},
      {"nH en JSON", [](Ruta& r) { r.Cinetica[1].nH = 3; }, FormatoModelo::Json, {}},
      {"nH en SBML", [](Ruta& r) { r.Cinetica[1].nH = 3; }, FormatoModelo::Sbml, {}},
      {"nH decimal",
       [](Ruta& r) { r.Cinetica[0].nH = 0.5; },
       FormatoModelo::Lin,
       {{0, "A = B", "nH", "0,5", "1"}}},
      {"etiqueta larga en un .lin",
       [](Ruta& r) { r.Cinetica[2].Etapa = "Hexoquinasa"; },
       FormatoModelo::Lin,
       {{2, "C = D", "Etapa", "«Hexoquinasa»", "«Hex»"}}},
      {"etiqueta con acentos",
       [](Ruta& r) { r.Cinetica[0].Etapa = "Glucosa→G6P"; },
       FormatoModelo::Lin,
       {{0, "A = B", "Etapa", "«Glucosa→G6P»", "«Glu»"}}},
      {"etiqueta larga en SBML",
       [](Ruta& r) { r.Cinetica[2].Etapa = "Hexoquinasa"; },
       FormatoModelo::Sbml,
       {}},
      {"tabulador en SBML",
       [](Ruta& r) { r.Cinetica[0].Etapa = "A\tB"; },
       FormatoModelo::Sbml,
       {{0, "A = B", "Etapa", "«A\tB»", "«A B»"}}},
      {"carácter de control en SBML",
       [](Ruta& r) { r.Cinetica[0].Etapa = "A\x01"; },
       FormatoModelo::Sbml,
       {{0, "A = B", "Etapa", "«A\x01»", "«A »"}}},
      {"tabulador en un .lin",
       [](Ruta& r) { r.Cinetica[0].Etapa = "A\tB"; },
       FormatoModelo::Lin,
       {}},
      // A model read from SBML or JSON may have a step without a label; a model file's column
      // may not be empty.
      {"etiqueta vacía en un .lin",
       [](Ruta& r) { r.Cinetica[2].Etapa.clear(); },
       FormatoModelo::Lin,
       {{2, "C = D", "Etapa", "«»", "«C=D»"}}},
      {"etiqueta vacía en SBML",
       [](Ruta& r) { r.Cinetica[2].Etapa.clear(); },
       FormatoModelo::Sbml,
       {}},
      {"nada que perder", [](Ruta&) {}, FormatoModelo::Lin, {}},
  };
  // The substrate-excess law with another effector index than its substrate's, as a model
  // file may hold it.
  const auto otroEfector = [](Ruta& r) {
    // Step 1 goes from B to C, so its substrate has index 1. Index 3 is D: a model file keeps it,
    // while JSON and SBML come back with B. Index and name change together, as ExpectVueltaFiel
    // expects them to agree.
    r.Cinetica[1].Ecua = std::string(NombreLey(Ley::IES));
    r.Cinetica[1].RiaIndex = 3;
    r.Cinetica[1].Ria = "D";
  };
  const std::vector<Caso> exceso = {
      {"exceso de sustrato en JSON",
       otroEfector,
       FormatoModelo::Json,
       {{1, "B = C", "Ria", "D", "B"}}},
      {"exceso de sustrato en SBML",
       otroEfector,
       FormatoModelo::Sbml,
       {{1, "B = C", "Ria", "D", "B"}}},
      {"exceso de sustrato en un .lin", otroEfector, FormatoModelo::Lin, {}},
  };
  casos.insert(casos.end(), exceso.begin(), exceso.end());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ruta ruta = ModeloDeLey(Ley::CoHI, 3);
    // Removes the model's own loss in .lin before the case makes its change, so the list shows the
    // effect of that change alone. The order matters: the decimal nH case sets this same field
    // again.
    ruta.Cinetica[0].nH = 1.0;
    c.cambio(ruta);
    const std::vector<ValorPerdido> perdidos = LoQueNoGuarda(ruta, c.formato);
    // Fatal, because the loop below reads both lists with the same index.
    ASSERT_EQ(perdidos.size(), c.perdidos.size());
    for (std::size_t k = 0; k < perdidos.size(); ++k) {
      EXPECT_EQ(perdidos[k].Etapa, c.perdidos[k].Etapa);
      EXPECT_EQ(perdidos[k].NombreEtapa, c.perdidos[k].NombreEtapa);
      EXPECT_EQ(perdidos[k].Campo, c.perdidos[k].Campo);
      EXPECT_EQ(perdidos[k].Valor, c.perdidos[k].Valor);
      EXPECT_EQ(perdidos[k].Queda, c.perdidos[k].Queda);
    }
    // And the file written says so: what comes back differs exactly there, as listed.
    const Ruta leido = LeerModeloDeMemoria(ModeloEnBytes(ruta, c.formato, {})).ruta;
    // The checks above only test the prediction; this one tests that the written file really
    // behaves as predicted.
    ExpectVueltaFiel(ruta, leido, c.formato);
  }
}

TEST(LoQueNoGuarda, ElAvisoDiceLaEtapaYLosValores) {
  // Leaves exactly two losses in .lin, one per step: the long label of step 0 and the nH of step
  // 1. They are expected in step order, which is why lin[0] is the label.
  Ruta ruta = ModeloDeLey(Ley::CoHI, 2);
  ruta.Cinetica[0].nH = 1.0;
  ruta.Cinetica[1].nH = 3.0;
  ruta.Cinetica[0].Etapa = "Hexoquinasa";
  const std::vector<ValorPerdido> lin = LoQueNoGuarda(ruta, FormatoModelo::Lin);
  ASSERT_EQ(lin.size(), 2u);
  EXPECT_EQ(TextoPerdido(lin[0], FormatoModelo::Lin),
            "el formato .lin no guarda la etiqueta entera de una etapa: la etapa A = B pasa de "
            "Etapa = «Hexoquinasa» a Etapa = «Hex»");
  EXPECT_EQ(TextoPerdido(lin[1], FormatoModelo::Lin),
            "el formato .lin no guarda el coeficiente de Hill: la etapa B = C pasa de nH = 3 a "
            "nH = 1");
}

// ---- Refusals
// ------------------------------------------------------------------------------------

fs::path EntradasFuzz() {
  return VELUNOR_ENTRADAS_FUZZ;
}

// What a refused file's message must say on its first line, after «name».
struct Rechazo {
  std::string frase;
  bool sbml = false; // refused as an SBML document (ErrorSbml)
};

// The refusal of LeerModelo: the first line is «name» and the frase, the second the technical
// cause; empty when the file was read, and then the model is written in each format and comes
// back as the fuzzers want it.
std::string Rechazado(const fs::path& archivo, const Rechazo* esperado) {
  // Writing and rereading happen inside the same try, so a model that is read but cannot be
  // written back also returns a message and fails the tests that expect an empty one. An exception
  // of another type is not caught here and makes the test fail.
  try {
    const Ruta ruta = LeerModelo(archivo, {}).ruta;
    for (FormatoModelo f : Formatos) {
      SCOPED_TRACE(Nombre(f));
      ExpectVueltaFiel(ruta, LeerModeloDeMemoria(ModeloEnBytes(ruta, f, {})).ruta, f);
    }
  } catch (const ErrorAlmacen& e) {
    const std::string m = e.what();
    const auto salto = m.find('\n');
    EXPECT_NE(salto, std::string::npos) << m;
    // Requires some text after the line break, so a message that ends right there, with no
    // technical cause, fails.
    EXPECT_GT(m.size(), salto + 1) << "sin causa técnica: " << m;
    if (esperado != nullptr) {
      EXPECT_EQ(m.substr(0, salto), "«" + archivo.filename().string() + "» " + esperado->frase);
      // Checked both ways: an SBML refusal must arrive as ErrorSbml, and a refusal of another kind
      // must not.
      EXPECT_EQ(dynamic_cast<const ErrorSbml*>(&e) != nullptr, esperado->sbml) << m;
    }
    return m;
  }
  return {};
}

TEST(LeerModelo, LasEntradasDelFuzzerYLasTablasAjenas) {
  const std::string noEsModelo = "no es un modelo de Velunor.";
  const std::string danado = "está dañado y no se puede leer.";
  // By file name; nullopt: a model that is read.
  const std::map<std::string, std::optional<Rechazo>> esperados = {
      {"cabecera-corta.lin", Rechazo{noEsModelo}},
      {"cadena-en-bucle.lin", Rechazo{danado}},
      {"cuenta-filas-excesiva.lin", Rechazo{danado}},
      {"ley-desconocida.lin",
       Rechazo{"tiene en la etapa A = B una ley de velocidad que Velunor no conoce "
               "(«Zichaelis-Menten (Reversible)»)."}},
      {"tabla-vacia.lin", Rechazo{"no tiene ninguna etapa."}},
      {"modelo-1-etapas.lin", std::nullopt},
      {"modelo-3-etapas.lin", std::nullopt},
      {"modelo-9-etapas.lin", std::nullopt},
      {"math-dentro-de-apply-fuga-libsbml.xml",
       Rechazo{"no es un documento SBML válido (línea 2).", true}},
      // A step without a label, which a model file's column may not leave empty.
      {"sin-etiqueta-al-guardar-lin.xml", std::nullopt},
      {"README.md", Rechazo{noEsModelo}},
      {"db_AREACODES.DB", Rechazo{noEsModelo}},
      {"db_DECIMAL.DB", Rechazo{noEsModelo}},
      {"db_GENERAL.DB", Rechazo{"está escrito en una página de códigos que Velunor no lee."}},
      {"encrypt_encrypted.db", Rechazo{"está protegido con contraseña y Velunor no puede leerlo."}},
      {"examples_MEMBRE.DB", Rechazo{noEsModelo}},
      {"geog_tblsttes.DB", Rechazo{noEsModelo}},
      {"joins_joinb.db", Rechazo{noEsModelo}},
      // Its record size, 60, is the code of '<': still a table, not an XML document.
      {"mtdemo_AMOUNT.DB", Rechazo{noEsModelo}},
  };
  // Collects the names found, so that the end of the test can tell whether each expected file was
  // really visited. Expectations go by bare file name, so two folders cannot hold files of the
  // same name with different outcomes.
  std::set<std::string> vistos;
  const fs::path carpetas[] = {EntradasFuzz() / "semillas",
                               EntradasFuzz() / "regresiones",
                               EntradasFuzz() / "semillas-sbml",
                               EntradasFuzz() / "regresiones-sbml",
                               EntradasFuzz() / ".." / "docs" / "ejemplos",
                               VELUNOR_TABLAS_AJENAS};
  for (const fs::path& carpeta : carpetas) {
    // With an error code, a folder that does not exist gives an empty loop instead of an
    // exception. The final check on vistos is what reports the files that were expected in it.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(carpeta, ec)) {
      const std::string nombre = e.path().filename().string();
      if (nombre == ".gitkeep")
        continue;
      SCOPED_TRACE(e.path().string());
      vistos.insert(nombre);
      const auto it = esperados.find(nombre);
      if (it == esperados.end()) {
        // An input added since: refused in two lines or read, never more.
        (void)Rechazado(e.path(), nullptr);
      } else if (it->second) {
        EXPECT_FALSE(Rechazado(e.path(), &*it->second).empty()) << "leído";
      } else {
        // Compared with an empty string instead of asking whether it is empty, so that a failure
        // prints the message of the refusal.
        EXPECT_EQ(Rechazado(e.path(), nullptr), "");
      }
    }
  }
  // Keeps the test from passing without reading anything, for instance if a folder path were
  // wrong.
  for (const auto& [nombre, rechazo] : esperados)
    EXPECT_TRUE(vistos.count(nombre)) << "no está: " << nombre;
}

TEST(LeerModelo, CadaClaseDeArchivoRechazado) {
  Carpeta d;
  const std::string modelo3 = Leer(EntradasFuzz() / "semillas" / "modelo-3-etapas.lin");
  const std::string json = "{\"format\": \"velunor-model\", \"version\": 1,\n"
                           " \"steps\": [{\"Ecua\": \"Flujo constante (Irreversible)\"}],\n"
                           " \"metabolites\": [{\"ConcReactIni\": 1}, {\"ConcReactIni\": 1}]}";
  // Works on a copy of the valid document, so each case has a single defect. Only the first
  // occurrence is replaced, and the text must be present: otherwise find gives npos and replace
  // throws.
  auto conCambio = [&](const std::string& de, const std::string& a) {
    std::string s = json;
    s.replace(s.find(de), de.size(), a);
    return s;
  };
  const std::string sbml = [] {
    Ruta r = ModeloDeLey(Ley::MMIR, 2);
    const Bytes b = ModeloEnBytes(r, FormatoModelo::Sbml, {});
    return std::string(b.begin(), b.end());
  }();
  std::string sbmlInfinito = sbml;
  const std::string keq = "Keq=\"-2.5\"";
  // Makes sure the writer still prints the attribute this way; if not, the replace below would
  // throw instead of explaining what changed. The value is the Keq that ModeloDeLey gives to each
  // step, and the first match is the one replaced.
  ASSERT_NE(sbmlInfinito.find(keq), std::string::npos);
  sbmlInfinito.replace(sbmlInfinito.find(keq), keq.size(), "Keq=\"inf\"");
  // A model file whose first step's Vmd is not a number, written through the table layer.
  const fs::path nan = d / "nan.lin";
  {
    // EscribirModelo refuses values that are not finite, so such a file can only be made from
    // below. The enclosing block destroys t before the file is read.
    Tabla::Crear(nan, ColumnasModelo());
    Tabla t(nan, ColumnasModelo());
    t.Abrir();
    for (int i = 0; i < 2; ++i) {
      t.Anadir();
      t.PonerTexto("Etapa", EtiquetaEtapa(i));
      t.PonerTexto("Ecua", std::string(NombreLey(Ley::MMIR)));
      // Only the first row is wrong, so the message has to name the step A = B.
      t.PonerReal("Vmd", i == 0 ? std::nan("") : 1.0);
      t.PonerReal("Kmd", 1);
      t.PonerReal("Vmi", 1);
      t.Grabar();
    }
  }
  const std::string l3v2 =
      R"(<?xml version="1.0" encoding="UTF-8"?>
<sbml xmlns="http://www.sbml.org/sbml/level3/version2/core" level="3" version="2">)";

  struct Caso {
    const char* archivo;
    std::string contenido;
    Rechazo rechazo;
  };
  const std::vector<Caso> casos = {
      {"vacío.lin", "", {"está vacío."}},
      {"a-medias.lin",
       modelo3.substr(0, 3000),
       {"está dañado: le faltan datos (quizá se copió a medias)."}},
      {"texto.lin", "notas de la clase\n", {"no es un modelo de Velunor."}},
      {"roto.json",
       "{\"format\": \"velunor-model\",\n \"version\": 1,\n",
       {"no es un documento JSON válido (línea 3)."}},
      {"otro.json", R"({"format": "otro"})", {"no es un modelo de Velunor."}},
      {"futuro.json",
       conCambio("\"version\": 1", "\"version\": 2"),
       {"es de una versión del formato de modelos de Velunor que este programa no conoce."}},
      {"ley.json",
       conCambio("Flujo constante (Irreversible)", "Hill"),
       {"tiene en la etapa A = B una ley de velocidad que Velunor no conoce («Hill»)."}},
      {"metabolitos.json",
       conCambio(", {\"ConcReactIni\": 1}]", "]"),
       {"tiene 1 metabolitos y una ruta de 1 etapa tiene 2."}},
      {"vmd.json",
       conCambio("Irreversible)\"", "Irreversible)\", \"Vmd\": \"2\""),
       {"tiene en la etapa A = B un dato que Velunor no puede usar."}},
      {"hoja.xml",
       "<?xml version=\"1.0\"?><hoja/>",
       {"no es un documento SBML válido (línea 1).", true}},
      {"roto.xml",
       l3v2 + "\n<model id=\"m\">\n</sbml>\n",
       {"no es un documento SBML válido (línea 4).", true}},
      {"sin-modelo.xml", l3v2 + "</sbml>", {"es un documento SBML sin ningún modelo.", true}},
      {"sin-reacciones.xml",
       l3v2 + "<model id=\"m\"/></sbml>",
       {"es un documento SBML, pero no una ruta que Velunor pueda abrir.", true}},
      {"infinito.xml",
       sbmlInfinito,
       {"es un documento SBML, pero no una ruta que Velunor pueda abrir.", true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    Escribir(d / c.archivo, c.contenido);
    EXPECT_FALSE(Rechazado(d / c.archivo, &c.rechazo).empty()) << "leído";
  }
  const Rechazo nanLin{"tiene un valor que no es un número: la etapa A = B tiene Vmd = nan."};
  EXPECT_FALSE(Rechazado(nan, &nanLin).empty());
  const Rechazo noExiste{"no se puede leer: no existe."};
  EXPECT_NE(Rechazado(d / "no-existe.lin", &noExiste).find((d / "no-existe.lin").string()),
            std::string::npos); // the full path on the technical line
  // A folder with a model file's extension: the refusal must come from what it is, not from its
  // name.
  fs::create_directory(d / "carpeta.lin");
  const Rechazo carpeta{"no se puede leer: es una carpeta."};
  EXPECT_FALSE(Rechazado(d / "carpeta.lin", &carpeta).empty());
}

// A model file opened with a working table's folder puts its very bytes there; the other
// formats, and a refused file, leave the table alone.
TEST(LeerModelo, SoloUnArchivoDeModeloPasaALaTablaDeTrabajo) {
  Carpeta d;
  PrepararTablaModelos(d / "datos");
  const fs::path tabla = RutaTablaModelos(d / "datos");
  // The bytes of the table just prepared, the reference for checking after each operation that
  // nothing touched it.
  const std::string vacia = Leer(tabla);
  const Ruta ruta = ModeloDeLey(Ley::ICR, 2);
  for (FormatoModelo f : {FormatoModelo::Json, FormatoModelo::Sbml}) {
    const fs::path archivo = d / (std::string("m") + std::string(ExtensionFormato(f)));
    EscribirModelo(ruta, archivo, f, {});
    const ModeloLeido leido = LeerModelo(archivo, d / "datos");
    EXPECT_EQ(leido.formato, f);
    EXPECT_EQ(leido.nombre, archivo.string());
    EXPECT_EQ(Leer(tabla), vacia);
  }
  Escribir(d / "malo.lin", "no");
  EXPECT_THROW((void)LeerModelo(d / "malo.lin", d / "datos"), ErrorAlmacen);
  EXPECT_EQ(Leer(tabla), vacia);
  // Written with a table of its own: the program's is left as it was.
  EscribirModelo(ruta, d / "m.lin", FormatoModelo::Lin, {});
  EXPECT_EQ(Leer(tabla), vacia);
  // Has to come last: this read replaces the contents of the working table, and the checks above
  // compare it with the empty one.
  const ModeloLeido lin = LeerModelo(d / "m.lin", d / "datos");
  EXPECT_EQ(lin.formato, FormatoModelo::Lin);
  EXPECT_EQ(lin.nombre, (d / "m.lin").string());
  EXPECT_EQ(Leer(tabla), Leer(d / "m.lin"));
}

// ---- Saves -----------------------------------------------------------------------------------

// A model that no reader would take back is written in no format; the file already there stays.
TEST(EscribirModelo, UnModeloRechazadoNoTocaElArchivo) {
  // The mensaje is a fragment to be found anywhere in the error, and formatos holds the formats
  // that must refuse the change.
  struct Caso {
    const char* nombre;
    std::function<void(Ruta&)> cambio;
    const char* mensaje;
    std::set<FormatoModelo> formatos;
  };
  const std::set<FormatoModelo> todos(std::begin(Formatos), std::end(Formatos));
  // The route has two steps and metabolites 0 to 2, so effector 7 lies outside it. The label «→AB»
  // has just three characters: unlike «Glucosa→G6P» its arrow is not cut off, so a .lin refuses
  // it, and that case is limited to that format.
  const std::vector<Caso> casos = {
      {"sin ley", [](Ruta& r) { r.Cinetica[1].Ecua.clear(); },
       "No se puede guardar el modelo: la etapa B=C no tiene ley de velocidad.", todos},
      {"Vmd infinito", [](Ruta& r) { r.Cinetica[0].Vmd = INFINITY; },
       "la etapa A = B tiene Vmd = inf", todos},
      {"nH no es un número", [](Ruta& r) { r.Cinetica[1].nH = NAN; },
       "la etapa B = C tiene nH = nan", todos},
      {"concentración infinita", [](Ruta& r) { r.Cinetica[2].ConcReact = -INFINITY; },
       "el metabolito C tiene ConcReact = -inf", todos},
      {"efector fuera de la ruta", [](Ruta& r) { r.Cinetica[0].RiaIndex = 7; }, "efector", todos},
      {"etiqueta fuera de la página de códigos",
       [](Ruta& r) { r.Cinetica[0].Etapa = "→AB"; },
       "la etiqueta «→AB» de la etapa A = B tiene letras que un archivo .lin no puede escribir",
       {FormatoModelo::Lin}},
  };
  Carpeta d;
  for (const Caso& c : casos) {
    for (FormatoModelo f : c.formatos) {
      SCOPED_TRACE(testing::Message() << c.nombre << ", " << Nombre(f));
      Ruta ruta = ModeloDeLey(Ley::InhNCI, 2);
      c.cambio(ruta);
      const fs::path destino = d / "m";
      // Written again for each format, so that a file damaged by one save cannot affect the check
      // of the next.
      Escribir(destino, "antes");
      try {
        EscribirModelo(ruta, destino, f, {});
        // Does not stop the test: the contents of the file are still checked and the remaining
        // cases still run.
        ADD_FAILURE() << "escrito";
      } catch (const ErrorAlmacen& e) {
        EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
      }
      EXPECT_EQ(Leer(destino), "antes");
    }
  }
}

TEST(Formatos, PorExtensionYPorContenido) {
  // Letter case does not matter and only the last extension counts, so f.lin.bak is not taken for
  // a model file.
  const std::pair<const char*, std::optional<FormatoModelo>> extensiones[] = {
      {"a.lin", FormatoModelo::Lin},   {"A.LIN", FormatoModelo::Lin},
      {"b.json", FormatoModelo::Json}, {"c.xml", FormatoModelo::Sbml},
      {"d.SBML", FormatoModelo::Sbml}, {"e.txt", std::nullopt},
      {"sin-extension", std::nullopt}, {"f.lin.bak", std::nullopt},
  };
  for (const auto& [nombre, formato] : extensiones)
    EXPECT_EQ(FormatoPorExtension(nombre), formato) << nombre;

  const auto Contenido = [](const std::string& s) {
    return FormatoPorContenido(Bytes(s.begin(), s.end()));
  };
  // A UTF-8 byte order mark and blanks before the first significant character are skipped, so {
  // still decides for JSON.
  EXPECT_EQ(Contenido("\xEF\xBB\xBF \n\t{}"), FormatoModelo::Json);
  EXPECT_EQ(Contenido("\r\n<?xml?>"), FormatoModelo::Sbml);
  // Content with nothing to recognise counts as a model file; LeerModelo then refuses an empty one
  // with its own message, as the vacío.lin case checks.
  EXPECT_EQ(Contenido(""), FormatoModelo::Lin);
  // A null byte near the start: a binary table, whatever its first byte.
  EXPECT_EQ(Contenido(std::string("<\0\0\x08", 4)), FormatoModelo::Lin);
  // The explicit length matters: built from the literal alone, the string would end at the first
  // null byte and leave just {, which reads as JSON.
  EXPECT_EQ(Contenido(std::string("{\0\0\x08", 4)), FormatoModelo::Lin);
}

} // namespace
} // namespace velunor
