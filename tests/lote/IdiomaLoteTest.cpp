// The batch tool's language: the reader of the translation documents, --lang and the
// environment, and what follows the language (messages, the text report) and what does not (JSON).

#include "tools/IdiomaLote.h"
#include "EjecutarLote.h"
#include "apoyo/CarpetaTemporal.h"
#include "tools/CatalogoTs.h"
#include "tools/Lote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace velunor {
namespace {

namespace fs = std::filesystem;
using prueba::Carpeta;

// The bytes come back unchanged, line ends included. A file that can't be opened gives an empty
// string rather than an error, so a caller notices a missing page only when a later check on its
// contents fails.
std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file,
// so the tool or a reader can open it complete as soon as this returns.
void Escribir(const fs::path& p, const std::string& texto) {
  std::ofstream(p, std::ios::binary) << texto;
}

// Spanish and no translator again after each test, whatever it installed.
class IdiomaLote : public ::testing::Test {
protected:
  // The language outlives a single call, and googletest runs TearDown even when an ASSERT has cut
  // the test body short, so the next test in the process starts in Spanish.
  void TearDown() override { InstalarIdiomaLote(Idioma::Espanol); }
};

// Two contexts sharing a source, escaped characters, and every kind of entry that counts as
// missing: unfinished (with a guess or empty), empty, vanished, obsolete.
constexpr char DocumentoPrueba[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Primero</name>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>«%1» &amp; «%2» &lt;no&gt; &quot;son&quot; iguales</source>
        <translation>«%1» &amp; «%2» &lt;are not&gt; &quot;equal&quot;</translation>
    </message>
    <message>
        <source>a medias</source>
        <translation type="unfinished">half done</translation>
    </message>
    <message>
        <source>sin hacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vacía</source>
        <translation></translation>
    </message>
    <message>
        <source>retirada</source>
        <translation type="vanished">withdrawn</translation>
    </message>
    <message>
        <source>antigua</source>
        <translation type="obsolete">old</translation>
    </message>
    <message numerus="yes">
        <source>%n etapas</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Segundo</name>
    <message>
        <source>Abrir</source>
        <translation>Open it</translation>
    </message>
</context>
</TS>
)";

TEST_F(IdiomaLote, ElCatalogoLeeLasTraduccionesAcabadas) {
  // Written to a file and read back, as the build reads the program's own.
  const Carpeta d("velunor-catalogo");
  Escribir(d / "velunor_xx.ts", DocumentoPrueba);
  const CatalogoTs c = CatalogoTs::Leer(Leer(d / "velunor_xx.ts"));
  // Without a value in traduccion, Buscar must return null for that context and source.
  struct Caso {
    const char* contexto;
    const char* fuente;
    std::optional<std::string> traduccion;
  };
  // Beyond the entries themselves, the rows ask for an unknown context, a source that exists only
  // in another context, and a source differing in its capital. A plural entry answers with its
  // first form, "%n step".
  const Caso casos[] = {
      {"Primero", "Abrir", "Open"},
      {"Segundo", "Abrir", "Open it"},
      {"Primero", "«%1» & «%2» <no> \"son\" iguales", "«%1» & «%2» <are not> \"equal\""},
      {"Primero", "%n etapas", "%n step"},
      {"Primero", "a medias", std::nullopt},
      {"Primero", "sin hacer", std::nullopt},
      {"Primero", "vacía", std::nullopt},
      {"Primero", "retirada", std::nullopt},
      {"Primero", "antigua", std::nullopt},
      {"Tercero", "Abrir", std::nullopt},
      {"Segundo", "a medias", std::nullopt},
      {"Primero", "abrir", std::nullopt},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.contexto) + " / " + k.fuente);
    const std::string* t = c.Buscar(k.contexto, k.fuente);
    if (k.traduccion) {
      // Fatal, because the next line dereferences the pointer.
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(*t, *k.traduccion);
    } else {
      EXPECT_EQ(t, nullptr);
    }
  }
  // Three finished entries in Primero (Abrir, the escaped one, the plural) and one in Segundo. The
  // other five of the nine messages are left out of the count as well as out of the lookup.
  EXPECT_EQ(c.Entradas(), 4u);
}

TEST_F(IdiomaLote, UnDocumentoQueNoEsDeTraduccionesSeRechaza) {
  // Four ways to be refused: no text, elements left open, no markup at all, and well-formed markup
  // with another root element.
  for (const char* texto : {"", "<TS><context>", "no es XML", "<?xml version=\"1.0\"?><html/>"}) {
    SCOPED_TRACE(texto);
    EXPECT_THROW((void)CatalogoTs::Leer(texto), ErrorCatalogo);
  }
}

TEST_F(IdiomaLote, LaTraduccionIncorporadaEsLaDelDocumento) {
  // The program carries the document as it was at the build: the same entries as the file.
  const CatalogoTs* en = CatalogoIncorporado(Idioma::Ingles);
  ASSERT_NE(en, nullptr);
  const CatalogoTs archivo = CatalogoTs::Leer(Leer(VELUNOR_TRADUCCION_EN));
  EXPECT_EQ(en->Entradas(), archivo.Entradas());
  // Equal counts would also hold for two empty catalogues, so at least one entry is required.
  EXPECT_GT(en->Entradas(), 0u);
  // Spanish is the language of the sources, so it has no catalogue and Traducir gives back the
  // text it was asked for.
  EXPECT_EQ(CatalogoIncorporado(Idioma::Espanol), nullptr);

  InstalarIdiomaLote(Idioma::Ingles);
  EXPECT_EQ(SeparadorDecimal(), '.');
  EXPECT_EQ(Traducir("ModeloJson", "%1 no tiene ninguna etapa."), "%1 has no steps.");
  // A text of a known context with no entry: the Spanish source.
  EXPECT_EQ(Traducir("ArchivoModelo", "una frase que el programa no tiene"),
            "una frase que el programa no tiene");
  // An unknown context falls back to the source too, not only an unknown text in a known one.
  EXPECT_EQ(Traducir("Nadie", "sin traducción"), "sin traducción");
  // Going back to Spanish within the same process must undo both the translator and the decimal
  // separator.
  InstalarIdiomaLote(Idioma::Espanol);
  EXPECT_EQ(SeparadorDecimal(), ',');
  EXPECT_EQ(Traducir("ModeloJson", "%1 no tiene ninguna etapa."), "%1 no tiene ninguna etapa.");
}

// Sets (or with nullptr, unsets) an environment variable for one test.
class Variable {
public:
  Variable(const char* nombre, const char* valor) : nombre_(nombre) {
    // The old value is copied into a string before the change, since setenv and unsetenv may
    // invalidate the pointer that getenv returned.
    if (const char* v = std::getenv(nombre))
      antes_ = v;
    if (valor != nullptr)
      ::setenv(nombre, valor, 1);
    else
      ::unsetenv(nombre);
  }
  // A variable that did not exist before is removed again rather than left empty: unset and empty
  // are different states, and antes_ tells them apart.
  ~Variable() {
    if (antes_)
      ::setenv(nombre_, antes_->c_str(), 1);
    else
      ::unsetenv(nombre_);
  }
  // A copy would restore the variable a second time, when its own life ended, perhaps over a value
  // set in between.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

private:
  // Only the pointer is kept, so the name must outlive the object. The tests here pass literals.
  const char* nombre_;
  std::optional<std::string> antes_;
};

TEST_F(IdiomaLote, ElIdiomaSaleDeLangOdelEntorno) {
  // One command line with its LANG, and what ElegirIdiomaLote must return, install, leave in the
  // arguments and write.
  struct Caso {
    std::vector<std::string> args;
    const char* lang; // LANG; LANGUAGE, LC_ALL and LC_MESSAGES unset
    int codigo;
    Idioma idioma;
    std::vector<std::string> resto;
    const char* mensaje; // in the errors, when refused
  };
  // The rows fix the order of precedence: --lang beats LANG, the last --lang beats an earlier one,
  // and an environment in a language other than Spanish or English gives Spanish. A bad --lang is
  // refused instead of falling back, and an empty or absent value is reported as «». Even then the
  // option and its value are taken out of the arguments.
  const Caso casos[] = {
      {{"--lang", "en", "m.json"}, nullptr, SalidaBien, Idioma::Ingles, {"m.json"}, nullptr},
      {{"--json", "--lang=en", "m.json"},
       "es_ES.UTF-8",
       SalidaBien,
       Idioma::Ingles,
       {"--json", "m.json"},
       nullptr},
      {{"m.json", "--lang", "es"}, "en_GB.UTF-8", SalidaBien, Idioma::Espanol, {"m.json"}, nullptr},
      {{"--lang", "en", "--lang", "es"}, nullptr, SalidaBien, Idioma::Espanol, {}, nullptr},
      {{"m.json"}, "en_US.UTF-8", SalidaBien, Idioma::Ingles, {"m.json"}, nullptr},
      {{"m.json"}, "C", SalidaBien, Idioma::Espanol, {"m.json"}, nullptr},
      {{"m.json"}, "fr_FR.UTF-8", SalidaBien, Idioma::Espanol, {"m.json"}, nullptr},
      {{"--lang", "fr", "m.json"},
       nullptr,
       SalidaUso,
       Idioma::Espanol,
       {"m.json"},
       "velunor-batch: «fr» no es un idioma del programa (es, en)\n\nUso: velunor-batch"},
      {{"--lang=", "m.json"},
       nullptr,
       SalidaUso,
       Idioma::Espanol,
       {"m.json"},
       "velunor-batch: «» no es un idioma del programa (es, en)"},
      {{"m.json", "--lang"},
       nullptr,
       SalidaUso,
       Idioma::Espanol,
       {"m.json"},
       "velunor-batch: «» no es un idioma del programa (es, en)"},
  };
  // These three take precedence over LANG in the usual locale rules, so they are cleared for the
  // whole loop to let the LANG of the row decide.
  const Variable language("LANGUAGE", nullptr), todo("LC_ALL", nullptr),
      mensajes("LC_MESSAGES", nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    // Built anew for each row and destroyed at the end of it, so LANG is back to its outside value
    // before the next row sets its own.
    const Variable lang("LANG", c.lang);
    // A copy, because ElegirIdiomaLote takes its option out of the vector it receives, and the
    // rows are const.
    std::vector<std::string> args = c.args;
    std::ostringstream errores;
    EXPECT_EQ(ElegirIdiomaLote(args, errores), c.codigo);
    EXPECT_EQ(IdiomaActual(), c.idioma);
    EXPECT_EQ(args, c.resto);
    // rfind with position 0 can only match at the start, so this is a prefix check: the usage text
    // may go on after the expected words. Rows without a message must write nothing.
    if (c.mensaje)
      EXPECT_EQ(errores.str().rfind(c.mensaje, 0), 0u) << errores.str();
    else
      EXPECT_EQ(errores.str(), "");
    // Without this, a row expecting Spanish could pass or fail on what the row before installed,
    // as with LANG=C straight after en_US.
    InstalarIdiomaLote(Idioma::Espanol);
  }
}

// The tool's whole run in process, the language chosen as main chooses it.
prueba::Resultado LoteEn(std::vector<std::string> args) {
  // The arguments arrive by value, so the caller's vector keeps its --lang while the batch run
  // sees the list without it. The chosen language stays installed after the return.
  std::ostringstream errores;
  const int codigo = ElegirIdiomaLote(args, errores);
  // A refused language ends the run here with its own message and status, and the batch itself is
  // not started.
  if (codigo != SalidaBien)
    return {codigo, "", errores.str()};
  return prueba::Lote(args);
}

TEST_F(IdiomaLote, LosMensajesSiguenAlIdiomaYElJsonNo) {
  const Carpeta d("velunor-idioma-lote");
  // A document with the right format and version but no steps, so the refusal comes from the
  // model's contents and not from its syntax.
  Escribir(d / "vacio.json",
           R"({"format":"velunor-model","version":1,"steps":[],"metabolites":[]})");
  const auto es = LoteEn({"--lang", "es", (d / "vacio.json").string()});
  EXPECT_EQ(es.codigo, SalidaModelo);
  // The file is given by its full path, but the message shows only its name, which keeps the
  // expected text independent of the temporary folder.
  EXPECT_EQ(es.errores, "velunor-batch: «vacio.json» no tiene ninguna etapa.\n"
                        "  steps: una ruta tiene de 1 a 9 etapas, no 0\n");
  const auto en = LoteEn({"--lang", "en", (d / "vacio.json").string()});
  EXPECT_EQ(en.codigo, SalidaModelo);
  EXPECT_EQ(en.errores, "velunor-batch: 'vacio.json' has no steps.\n"
                        "  steps: a pathway has 1 to 9 steps, not 0\n");

  // JSON numbers are nlohmann's, whatever the language; the text report's follow it.
  const std::string modelo = std::string(VELUNOR_EJEMPLOS) + "/ruta3.json";
  const std::vector<std::string> json = {"--iterations", "200",    "--steady-state",
                                         "--mca",        "--json", modelo};
  std::vector<std::string> conIngles = {"--lang", "en"};
  // The same arguments follow the language option, so the two JSON runs share everything after it.
  conIngles.insert(conIngles.end(), json.begin(), json.end());
  const auto jsonEs = LoteEn(json);
  const auto jsonEn = LoteEn(conIngles);
  ASSERT_EQ(jsonEs.codigo, SalidaBien) << jsonEs.errores;
  ASSERT_EQ(jsonEn.codigo, SalidaBien) << jsonEn.errores;
  // Byte for byte, so a translated string or a decimal comma anywhere in the JSON fails here.
  EXPECT_EQ(jsonEn.salida, jsonEs.salida);
  const auto textoEs = LoteEn({"--lang", "es", "--iterations", "200", modelo});
  const auto textoEn = LoteEn({"--lang", "en", "--iterations", "200", modelo});
  ASSERT_EQ(textoEs.codigo, SalidaBien);
  ASSERT_EQ(textoEn.codigo, SalidaBien);
  // Spanish decimals such as 0,5 contain "0," and English ones "0.". The English check covers the
  // whole text, so a sentence or list there with a number ending in 0 before a comma, such as "10,
  // ", would fail it too.
  EXPECT_NE(textoEs.salida.find("0,"), std::string::npos);
  EXPECT_EQ(textoEn.salida.find("0,"), std::string::npos);
  EXPECT_NE(textoEn.salida.find("0."), std::string::npos);
}

// The installed program: stderr and the exit status of velunor-batch run from a folder of its
// own, with no translation document anywhere near it.
std::pair<int, std::string> Programa(const std::string& argumentos, const fs::path& carpeta) {
  // The order of the redirections matters: stderr is first pointed at the pipe and only then is
  // stdout discarded. Swapped, both would go to /dev/null. The arguments are not quoted, so the
  // shell splits them at spaces, while the folder and the program stand in single quotes and must
  // not contain one.
  const std::string orden = "cd '" + carpeta.string() + "' && env -u LANGUAGE -u LC_ALL -u " +
                            "LC_MESSAGES LANG=C '" + VELUNOR_LOTE_BINARIO + "' " + argumentos +
                            " 2>&1 >/dev/null";
  FILE* p = ::popen(orden.c_str(), "r");
  if (p == nullptr)
    return {-1, {}};
  std::string texto;
  char buf[512];
  // Read to the end before pclose, so the program can't block on a full pipe or be cut off while
  // still writing. A read of zero bytes ends the loop.
  while (const std::size_t n = std::fread(buf, 1, sizeof buf, p))
    texto.append(buf, n);
  const int estado = ::pclose(p);
  // The wait status has to be unpacked before it can be compared with an exit code. A shell ended
  // by a signal gives -1, as does a popen that failed.
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, texto};
}

TEST_F(IdiomaLote, ElProgramaTomaLangAntesQueLoDemas) {
  const Carpeta d("velunor-idioma-programa");
  Escribir(d / "vacio.json",
           R"({"format":"velunor-model","version":1,"steps":[],"metabolites":[]})");
  // The option comes after the file name here and still governs the message. The folder is made
  // the working directory, so the bare name finds the file.
  EXPECT_EQ(Programa("vacio.json --lang en", d / ""),
            std::pair(1, std::string("velunor-batch: 'vacio.json' has no steps.\n"
                                     "  steps: a pathway has 1 to 9 steps, not 0\n")));
  EXPECT_EQ(Programa("vacio.json", d / ""),
            std::pair(1, std::string("velunor-batch: «vacio.json» no tiene ninguna etapa.\n"
                                     "  steps: una ruta tiene de 1 a 9 etapas, no 0\n")));
  // Only the exact codes are accepted: "english" is refused rather than shortened to "en".
  const auto [codigo, texto] = Programa("--lang english vacio.json", d / "");
  EXPECT_EQ(codigo, SalidaUso);
  EXPECT_EQ(texto.rfind("velunor-batch: «english» no es un idioma del programa (es, en)\n", 0), 0u)
      << texto;
}

// ---- The tool's and the report's sentences in English ----------------------------------------

struct EntradaTs {
  std::string contexto, fuente, traduccion;
};

std::string DesescaparXml(std::string s) {
  // &amp; must come last. The escaped text "&amp;lt;" stands for "&lt;"; undoing &amp; first would
  // produce an entity that the later passes turned into "<".
  const std::pair<const char*, const char*> entidades[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  // The search resumes after the character just written, so an ampersand obtained from "&amp;amp;"
  // is not joined with the "amp;" behind it and decoded twice.
  for (const auto& [entidad, caracter] : entidades)
    for (std::size_t i = s.find(entidad); i != std::string::npos;
         i = s.find(entidad, i + std::string_view(caracter).size()))
      s.replace(i, std::string_view(entidad).size(), caracter);
  return s;
}

// The text between the first abre after desde and the next cierra; desde moves past it.
std::optional<std::string> Entre(const std::string& texto, std::size_t& desde, const char* abre,
                                 const char* cierra, std::size_t hasta) {
  // An opening found at or beyond hasta belongs to a later context. Then nothing is returned and
  // desde stays where it was.
  const std::size_t a = texto.find(abre, desde);
  if (a == std::string::npos || a >= hasta)
    return std::nullopt;
  const std::size_t b = texto.find(cierra, a);
  // The text starts after the next ">", not after abre, so "<translation" also matches an element
  // with attributes. A closing mark must follow the opening one.
  const std::size_t i = texto.find('>', a) + 1;
  desde = b + std::string_view(cierra).size();
  return DesescaparXml(texto.substr(i, b - i));
}

// The finished entries of the translation document, as lupdate writes it.
std::vector<EntradaTs> EntradasTs(const std::string& texto) {
  std::vector<EntradaTs> v;
  for (std::size_t c = texto.find("<context>"); c != std::string::npos;
       c = texto.find("<context>", c + 1)) {
    // The end of this context bounds the searches below; without it, the last source here would be
    // followed by the first of the next context.
    const std::size_t fin = texto.find("</context>", c);
    std::size_t i = c;
    // Dereferenced unchecked: a context must have a name element.
    const std::string nombre = *Entre(texto, i, "<name>", "</name>", fin);
    // Source and translation are read in turn with the same moving position, so the pairing
    // depends on each message having both, in that order. A plural entry keeps its numerusform
    // tags inside the translation.
    while (const auto fuente = Entre(texto, i, "<source>", "</source>", fin)) {
      const auto traduccion = Entre(texto, i, "<translation", "</translation>", fin);
      v.push_back({nombre, *fuente, traduccion.value_or("")});
    }
  }
  return v;
}

// The pieces of the Spanish sources of these contexts that an English text must not show: each
// source cut at its places ("%1") and line ends, the pieces with letters enough to be told apart
// and not kept as they are by the English.
std::vector<std::string> TrozosEspanoles(std::initializer_list<std::string_view> contextos) {
  std::vector<std::string> trozos;
  for (const EntradaTs& e : EntradasTs(Leer(VELUNOR_TRADUCCION_EN))) {
    if (std::find(contextos.begin(), contextos.end(), e.contexto) == contextos.end())
      continue;
    std::string trozo;
    // Ends the current piece: trims its spaces, keeps it if it qualifies, and empties it for the
    // next one.
    auto cerrar = [&] {
      const std::size_t a = trozo.find_first_not_of(' ');
      const std::size_t b = trozo.find_last_not_of(' ');
      if (a != std::string::npos) {
        const std::string t = trozo.substr(a, b - a + 1);
        // Bytes are counted, not characters, so an accented letter in UTF-8 counts twice: "vacía"
        // has 6 and is kept, "paso" has 4 and is dropped as too likely to turn up inside English
        // words.
        const auto letras = std::count_if(
            t.begin(), t.end(), [](unsigned char c) { return std::isalpha(c) != 0 || c >= 0x80; });
        // A piece that also stands in its own translation, such as an option name, is legitimate
        // in English output and would raise a false alarm.
        if (letras >= 5 && e.traduccion.find(t) == std::string::npos)
          trozos.push_back(t);
      }
      trozo.clear();
    };
    // With "%1 no tiene ninguna etapa." the place closes an empty piece, which adds nothing, and
    // the rest is kept as "no tiene ninguna etapa.". Only one digit is skipped after the percent
    // sign, and "%n" does not cut.
    for (std::size_t i = 0; i < e.fuente.size(); ++i) {
      if (e.fuente[i] == '%' && i + 1 < e.fuente.size() &&
          std::isdigit(static_cast<unsigned char>(e.fuente[i + 1]))) {
        cerrar();
        ++i;
      } else if (e.fuente[i] == '\n') {
        cerrar();
      } else {
        trozo += e.fuente[i];
      }
    }
    // The last piece has no place or line end behind it to close it.
    cerrar();
  }
  return trozos;
}

// Returns the pieces found rather than a yes or no, so a failed comparison prints the Spanish that
// slipped through.
std::vector<std::string> Presentes(const std::string& texto,
                                   const std::vector<std::string>& trozos) {
  std::vector<std::string> v;
  for (const std::string& t : trozos)
    if (texto.find(t) != std::string::npos)
      v.push_back(t);
  return v;
}

TEST_F(IdiomaLote, ElInformeEnTextoYLosErroresDelLoteSiguenAlIdioma) {
  const auto trozos = TrozosEspanoles({"Lote", "InformeBarrido", "InformeEnsenanza",
                                       "InformeEstacionario", "InformeOfertaDemanda"});
  // With few or no pieces the English check below would pass without proving anything, so a badly
  // read document stops the test here.
  ASSERT_GT(trozos.size(), 100u);
  const std::string ejemplos = VELUNOR_EJEMPLOS;
  const std::string ruta3 = ejemplos + "/ruta3.json";
  struct Caso {
    std::vector<std::string> args;
    bool json; // the same JSON in both languages (no reason in it)
  };
  // The rows marked true must also succeed with --json. For the others only the status and the
  // wording are compared, which lets refused options and reasons in the output be covered as well.
  const Caso casos[] = {
      {{"--iterations", "200", "--steady-state", "--mca", "--theorems", "--perturb", "2",
        "--factor", "2", ruta3},
       true},
      {{"--steady-state", "--mca", "--scan", "2:Vmd", "--from", "0.5", "--to", "2", "--points", "3",
        "--response", ruta3},
       true},
      {{"--steady-state", "--scan", "2:Vmd", "--from", "0.5", "--to", "2", "--points", "3",
        "--linear", "--scan2", "1:Keq", "--from2", "1", "--to2", "10", "--points2", "2", ruta3},
       true},
      {{"--steady-state", "--titrate", "3", "--from", "0.5", "--to", "2", "--points", "3", ruta3},
       true},
      {{"--steady-state", "--supply-demand", "B", "--points", "3", "--vary", "1", ruta3}, true},
      {{"--steady-state", "--mca", "--theorems", ejemplos + "/producto_fijo_cero.json"}, true},
      {{"--iterations", "50", "--steady-state", "--mca", ejemplos + "/sin_estacionario.json"},
       false},
      {{"--iterations", "x", ruta3}, false},
      {{"--perturb", "7", "--factor", "2", "--steady-state", ruta3}, false},
      {{"--steady-state", "--supply-demand", "B", "--from", "5", "--to", "1", ruta3}, false},
      {{"--steady-state", "--scan", "2:Vmd", "--from", "0", "--to", "2", "--points", "3", ruta3},
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    auto en = c.args, es = c.args;
    en.insert(en.begin(), {"--lang", "en"});
    es.insert(es.begin(), {"--lang", "es"});
    const auto ingles = LoteEn(en);
    const auto espanol = LoteEn(es);
    EXPECT_EQ(ingles.codigo, espanol.codigo);
    // The Spanish run shows some of the pieces, so that the English one could have shown them.
    EXPECT_FALSE(Presentes(espanol.salida + espanol.errores, trozos).empty());
    EXPECT_EQ(Presentes(ingles.salida + ingles.errores, trozos), std::vector<std::string>{})
        << ingles.salida << ingles.errores;
    if (c.json) {
      // Position 2 is just behind "--lang" and its value; any earlier would separate the two.
      en.insert(en.begin() + 2, "--json");
      es.insert(es.begin() + 2, "--json");
      const auto jsonEn = LoteEn(en);
      ASSERT_EQ(jsonEn.codigo, SalidaBien) << jsonEn.errores;
      EXPECT_EQ(jsonEn.salida, LoteEn(es).salida);
    }
  }
  // The help, whole, in each language.
  EXPECT_EQ(LoteEn({"--lang", "en", "--help"}).salida.rfind("Usage: velunor-batch", 0), 0u);
  EXPECT_EQ(LoteEn({"--lang", "es", "--help"}).salida.rfind("Uso: velunor-batch", 0), 0u);
  EXPECT_NE(LoteEn({"--lang", "en", "--help"}).salida.find("--lang es|en"), std::string::npos);
}

TEST_F(IdiomaLote, ElInformeDeLaPracticaSigueAlIdioma) {
  const auto trozos = TrozosEspanoles({"TextosInforme", "ConstruirInforme"});
  ASSERT_GT(trozos.size(), 50u);
  const Carpeta d("velunor-informe-idioma");
  const std::string ruta3 = std::string(VELUNOR_EJEMPLOS) + "/ruta3.json";
  // The page is named after the language, so the two runs don't overwrite each other. The status
  // check is an EXPECT because an ASSERT can't be used in a function that returns a value. If no
  // page was written the result is empty, which the lang attribute check below catches.
  auto informe = [&](const char* idioma) {
    const std::string pagina = (d / (std::string(idioma) + ".html")).string();
    const auto r = LoteEn({"--lang", idioma, "--iterations", "300", "--steady-state", "--mca",
                           "--theorems", "--titrate", "2", "--from", "0.5", "--to", "2", "--points",
                           "3", "--report", pagina, ruta3});
    EXPECT_EQ(r.codigo, SalidaBien) << r.errores;
    return Leer(pagina);
  };
  const std::string en = informe("en");
  const std::string es = informe("es");
  EXPECT_NE(en.find("<html lang=\"en\">"), std::string::npos);
  EXPECT_NE(es.find("<html lang=\"es\">"), std::string::npos);
  // The Spanish page must show a good number of the pieces; otherwise finding none in the English
  // page would say little.
  EXPECT_GT(Presentes(es, trozos).size(), 20u);
  EXPECT_EQ(Presentes(en, trozos), std::vector<std::string>{});
  EXPECT_NE(en.find("<h1>Practical report</h1>"), std::string::npos);
  // The Hill law's symbol writes its half as the language writes numbers.
  const std::string hill = std::string(VELUNOR_EJEMPLOS) + "/producto_fijo_cero.json";
  for (const auto& [idioma, simbolo] :
       {std::pair("en", "S<sub>0.5</sub>"), std::pair("es", "S<sub>0,5</sub>")}) {
    const std::string pagina = (d / "hill.html").string();
    // Fatal, because both languages write the same hill.html: after a failed second run, the page
    // of the first would still be there to be read.
    ASSERT_EQ(LoteEn({"--lang", idioma, "--report", pagina, hill}).codigo, SalidaBien);
    EXPECT_NE(Leer(pagina).find(simbolo), std::string::npos) << idioma;
  }
}

} // namespace
} // namespace velunor
