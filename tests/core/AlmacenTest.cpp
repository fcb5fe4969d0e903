// The table layer, the model-file save and open commands, and the set-up step, on temporary
// folders only.

#include "storage/ArchivoModelo.h"
#include "storage/ArchivoParadox.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "storage/Tabla.h"
#include "storage/TablaModelos.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velunor {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Law names exactly as the Ecua column stores them, each short enough for its 40 characters. The
// tests index this table with a literal `% 12`, so a law added or removed here needs those
// divisors changed too.
const char* const Leyes[] = {
    "Michaelis-Menten (Reversible)",
    "Michaelis-Menten (Irreversible)",
    "Activación alostérica (Irreversible)",
    "Flujo constante (Irreversible)",
    "Acción de masas (Irreversible)",
    "Inhibición no comp. (Irreversible)",
    "Inhibición comp. (Reversible)",
    "Inhibición no comp. (Reversible)",
    "Coop. Hill (Irreversible)",
    "Inh. exceso sustrato (Irreversible)",
    "Inhibición comp. (Irreversible)",
    "Inhibición alost. (Reversible)",
};

// A temporary root with XDG_DATA_HOME pointing into it and a prepared working table.
class Almacen : public ::testing::Test {
protected:
  // Runs before each test, so no two tests share a folder. mkdtemp replaces the XXXXXX in place,
  // which is why the template is a writable string and is copied to raiz_ only afterwards.
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "velunor-almacen-XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    raiz_ = plantilla;
    ::setenv("XDG_DATA_HOME", raiz_.c_str(), 1);
    // The same path CarpetaDatos gives for this XDG_DATA_HOME: the variable's folder plus
    // "velunor".
    datos_ = raiz_ / "velunor";
    PrepararTablaModelos(datos_);
  }
  // Some tests take the write permission off a folder, and entries inside such a folder cannot be
  // deleted. Owner rights are therefore added back to each directory before remove_all. The error
  // codes keep a failed clean-up from being reported as a failure of the test.
  void TearDown() override {
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(raiz_, ec))
      if (e.is_directory())
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(raiz_, ec);
  }
  // The whole working table as raw bytes. Comparing two of these catches a change anywhere in the
  // file, header included, and not only in the rows.
  Bytes TablaTrabajo() const { return LeerArchivo(RutaTablaModelos(datos_), 1u << 24); }

  fs::path raiz_;
  fs::path datos_;
};

// Records every call; the dialogs answer what the test sets.
struct VentanaFalsa : VentanaArchivos {
  // An empty string is what the commands take as a cancelled dialog, so a test that sets nothing
  // cancels both saving and opening.
  std::string respuesta;
  Ruta* ruta = nullptr; // the step-count entry sizes this model, as the window's does
  std::vector<std::string> llamadas;
  std::vector<std::string> etiquetas;
  std::vector<bool> negritas;
  // A starting text the commands do not produce, so a test can tell "title never set" from "title
  // set to something empty".
  std::string titulo = "(sin tocar)";

  std::string DialogoGuardar(const std::string& nombre) override {
    llamadas.push_back("DialogoGuardar " + nombre);
    return respuesta;
  }
  std::string DialogoAbrir() override {
    llamadas.push_back("DialogoAbrir");
    return respuesta;
  }
  void PonerTitulo(const std::string& t) override {
    llamadas.push_back("PonerTitulo");
    titulo = t;
  }
  // With ruta set, this resizes the caller's model in the middle of the open command. Tests that
  // set it therefore also check that values are filled in after the sizing, or that a refused file
  // never gets this far.
  void EntradaEtapas(int n) override {
    llamadas.push_back("EntradaEtapas " + std::to_string(n));
    if (ruta != nullptr)
      AjustarModelo(*ruta, n);
  }
  // The vector is cut or grown to end at i, so its final size shows the index of the last call.
  // Labels sent in order 0..N leave N + 1 entries. These calls stay out of llamadas, so the
  // expected call order does not list them.
  void PonerEtiquetaConc(int i, const std::string& texto) override {
    etiquetas.resize(static_cast<std::size_t>(i) + 1);
    etiquetas[static_cast<std::size_t>(i)] = texto;
  }
  // Sized like the labels: the last index sent decides the length, so a final size of N + 1 means
  // the last call was for record N.
  void PonerNegrita(int i, bool negrita) override {
    negritas.resize(static_cast<std::size_t>(i) + 1);
    negritas[static_cast<std::size_t>(i)] = negrita;
  }
  void DibujarArcos() override { llamadas.push_back("DibujarArcos"); }
  void DibujarFlechas() override { llamadas.push_back("DibujarFlechas"); }
  void EnmarcarBarras(int ancho) override {
    llamadas.push_back("EnmarcarBarras " + std::to_string(ancho));
  }
  void HabilitarGuardar() override { llamadas.push_back("HabilitarGuardar"); }
};

// A model where every field of every record differs, with accents, negative, tiny and huge
// numbers; concentrations 2.5 and 3.5 show the halves-to-even labels.
Ruta ModeloCompleto(int n) {
  Ruta ruta;
  AjustarModelo(ruta, n);
  // N steps have N + 1 records, because there is one more metabolite than steps. The last record
  // carries the end product's concentrations.
  for (int i = 0; i <= n; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    const double k = i + 1;
    // The last record has no step of its own, so it takes the label of step 0.
    r.Etapa = EtiquetaEtapa(i < n ? i : 0);
    // The first two values are exact halves: 2.5 must be shown as 2 and 3.5 as 4, while rounding
    // halves up would give 3 and 4. From the third record on they are negative, for example -0.75
    // * 3 = -2.25.
    r.ConcReact = i == 0 ? 2.5 : i == 1 ? 3.5 : -0.75 * k;
    r.ConcReactIni = k * 1e-300;
    r.ConcCte = i % 2 == 0;
    // Starts at the third law and wraps at twelve. With nine steps, records 0 to 9 take entries 2
    // to 11, so no law repeats within a model.
    r.Ecua = Leyes[(i + 2) % 12];
    r.Reversible = true;
    r.Vmd = -k * 1e300;
    // Dividing the largest double by k, which is at least 1, stays finite. The next line goes to
    // the other end, with small multiples of the least subnormal number.
    r.Kmd = std::numeric_limits<double>::max() / k;
    r.Vmi = std::numeric_limits<double>::denorm_min() * k;
    // Negative zero equals 0.0 under ==, so only a comparison by bits notices a lost sign.
    r.Kmi = -0.0;
    r.Keq = 0.1 * k;
    r.Ki = -std::numeric_limits<double>::min();
    r.Ka = 1.0 / 3.0 * k;
    r.L = -32767.5 * k;
    // Not kept in the file. Being different from 1.0, it lets the round trip show that opening
    // leaves the value set by sizing and does not bring this one back.
    r.nH = 2.5;
    // Effectors run backwards, from metabolite N on the first record to 0 on the last. Each index
    // is within 0..N, as opening requires for laws that read an effector.
    r.Ria = NombreMetabolito(n - i);
    r.RiaIndex = n - i;
  }
  return ruta;
}

// Compares bit patterns: 0.0 and -0.0 count as different, and a NaN equals another with the same
// bits. A stored number has to come back exactly, so no tolerance would do.
bool MismoReal(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Kinetic fields only, apart from the concentrations, because the last record of an opened model
// takes its kinetics from the first step and its concentrations from its own row. nH is left out
// since the file does not hold it.
void ExpectCinetica(const TipoCine& leido, const TipoCine& esperado) {
  EXPECT_EQ(leido.Etapa, esperado.Etapa);
  EXPECT_EQ(leido.Ecua, esperado.Ecua);
  for (auto campo : {&TipoCine::Vmd, &TipoCine::Kmd, &TipoCine::Vmi, &TipoCine::Kmi, &TipoCine::Keq,
                     &TipoCine::Ki, &TipoCine::Ka, &TipoCine::L})
    EXPECT_TRUE(MismoReal(leido.*campo, esperado.*campo)) << leido.*campo;
  EXPECT_EQ(leido.Ria, esperado.Ria);
  EXPECT_EQ(leido.RiaIndex, esperado.RiaIndex);
}

void ExpectConcentraciones(const TipoCine& leido, const TipoCine& esperado) {
  EXPECT_TRUE(MismoReal(leido.ConcReact, esperado.ConcReact));
  EXPECT_TRUE(MismoReal(leido.ConcReactIni, esperado.ConcReactIni));
  EXPECT_EQ(leido.ConcCte, esperado.ConcCte);
}

// Compares every field the tests fill, including nH and Reversible, which the two Expect helpers
// leave out. It is meant for models that must not have changed at all. Sizes are compared first,
// so the loop can index both vectors.
bool MismoModelo(const Ruta& a, const Ruta& b) {
  if (a.NumEtapas != b.NumEtapas || a.Cinetica.size() != b.Cinetica.size())
    return false;
  for (std::size_t i = 0; i < a.Cinetica.size(); ++i) {
    const TipoCine &x = a.Cinetica[i], &y = b.Cinetica[i];
    if (x.Etapa != y.Etapa || x.Ecua != y.Ecua || x.Ria != y.Ria || x.RiaIndex != y.RiaIndex ||
        x.ConcCte != y.ConcCte || x.Reversible != y.Reversible)
      return false;
    for (auto c : {&TipoCine::ConcReact, &TipoCine::ConcReactIni, &TipoCine::Vmd, &TipoCine::Kmd,
                   &TipoCine::Vmi, &TipoCine::Kmi, &TipoCine::Keq, &TipoCine::Ki, &TipoCine::Ka,
                   &TipoCine::L, &TipoCine::nH})
      if (!MismoReal(x.*c, y.*c))
        return false;
  }
  return true;
}

// ---- Data folder and set-up ----------------------------------------------------------------

TEST(CarpetaDatos, XdgAbsolutoOCarpetaPersonal) {
  const char* xdgAntes = std::getenv("XDG_DATA_HOME");
  const char* homeAntes = std::getenv("HOME");
  // Copied at once because setenv and unsetenv may invalidate what getenv returned. After this,
  // the two pointers serve only to tell a variable that was unset from one that was set.
  const std::string xdg = xdgAntes ? xdgAntes : "", home = homeAntes ? homeAntes : "";
  ::setenv("HOME", "/home/ana", 1);
  ::setenv("XDG_DATA_HOME", "/datos/ana", 1);
  EXPECT_EQ(CarpetaDatos(), fs::path("/datos/ana/velunor"));
  ::setenv("XDG_DATA_HOME", "relativa/no/vale", 1);
  // A relative XDG_DATA_HOME is ignored, as if it were unset, and the folder under HOME is used.
  EXPECT_EQ(CarpetaDatos(), fs::path("/home/ana/.local/share/velunor"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(CarpetaDatos(), fs::path("/home/ana/.local/share/velunor"));
  ::unsetenv("HOME");
  // With neither variable there is no folder to derive, and the function throws instead of falling
  // back to the current directory.
  EXPECT_THROW(CarpetaDatos(), ErrorAlmacen);
  // A variable that was unset at the start is unset again, since setting it to an empty string
  // would leave a different environment for later tests.
  xdgAntes ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  homeAntes ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

TEST_F(Almacen, PreparacionCreaLaTablaVaciaYRehaceUnaIlegible) {
  Tabla t(RutaTablaModelos(datos_), ColumnasModelo());
  t.Abrir();
  EXPECT_EQ(t.NumFilas(), 0);
  t.Cerrar();

  // A readable table with a model in it is kept as it is.
  ASSERT_NO_THROW(EscribirTablaModelos(ModeloCompleto(2), datos_));
  // Preparation also runs on folders that already hold a table, so it must leave a readable one
  // unchanged to the byte, here with the three rows of a two-step model.
  const Bytes conModelo = TablaTrabajo();
  PrepararTablaModelos(datos_);
  EXPECT_EQ(TablaTrabajo(), conModelo);

  // An unreadable one is made anew.
  const Bytes basura = {'n', 'o', ' ', 'e', 's', ' ', 'u', 'n', 'a'};
  EscribirArchivoSeguro(RutaTablaModelos(datos_), basura);
  PrepararTablaModelos(datos_);
  t.Abrir();
  EXPECT_EQ(t.NumFilas(), 0);
}

// Two ways for the folder to be unusable: a regular file stands where a parent folder is needed,
// or the folder exists but cannot be written. Both must end in ErrorAlmacen, the first with a text
// that says why.
TEST_F(Almacen, PreparacionEnUnaCarpetaImposibleFallaConMotivo) {
  const fs::path archivo = raiz_ / "archivo";
  EscribirArchivoSeguro(archivo, Bytes{1});
  try {
    PrepararTablaModelos(archivo / "velunor");
    ADD_FAILURE() << "aceptada";
  } catch (const ErrorAlmacen& e) {
    EXPECT_NE(std::string(e.what()).find("no es una carpeta"), std::string::npos) << e.what();
  }
  if (::geteuid() != 0) { // root writes anywhere
    const fs::path soloLectura = raiz_ / "solo-lectura";
    fs::create_directory(soloLectura);
    fs::permissions(soloLectura, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(PrepararTablaModelos(soloLectura), ErrorAlmacen);
  }
}

// ---- The table layer -----------------------------------------------------------------------

TEST_F(Almacen, FilaConColumnaRequeridaVaciaNoSeAnade) {
  // Each round leaves out one of the five required columns. The refused row must not reach the
  // file, so the next round starts again from an empty table.
  for (const char* falta : {"Etapa", "Ecua", "Vmd", "Kmd", "Vmi"}) {
    SCOPED_TRACE(falta);
    Tabla t(RutaTablaModelos(datos_), ColumnasModelo());
    t.Abrir();
    const Bytes antes = TablaTrabajo();
    t.Anadir();
    if (std::string(falta) != "Etapa")
      t.PonerTexto("Etapa", "A=B");
    if (std::string(falta) != "Ecua")
      t.PonerTexto("Ecua", Leyes[0]);
    for (const char* c : {"Vmd", "Kmd", "Vmi"})
      if (std::string(falta) != c)
        t.PonerReal(c, 0.0); // zero is a value: only a column never set is blank
    try {
      t.Grabar();
      ADD_FAILURE() << "grabada";
    } catch (const ErrorAlmacen& e) {
      // The whole message is compared, with the column name inside it, so rewording it in the
      // table layer breaks this test.
      EXPECT_EQ(std::string(e.what()), "Field '" + std::string(falta) + "' must have a value");
    }
    EXPECT_EQ(t.NumFilas(), 0);
    EXPECT_EQ(TablaTrabajo(), antes);
  }
}

TEST_F(Almacen, TextoCortadoAlAnchoYRechazadoSiNoCabeEnLaPagina) {
  Tabla t(RutaTablaModelos(datos_), ColumnasModelo());
  t.Abrir();
  t.Anadir();
  // Etapa is three characters wide, so this is stored as "ABC", without an error.
  t.PonerTexto("Etapa", "ABCDEF");
  // 45 characters, accented ones among the first 40: the cut is by characters of the page.
  t.PonerTexto("Ecua", "ñññññññññññññññññññññññññññññññññññññññ€abcde");
  t.PonerTexto("Ria", "é");
  t.PonerReal("Vmd", 1);
  t.PonerReal("Kmd", 1);
  t.PonerReal("Vmi", 1);
  // Neither 漢 nor α exists in code page 1252. A character with no place in the page is an error,
  // whereas text that is too long is merely cut. The refused calls leave the pending row as it
  // was: it still posts, and Ria still reads "é".
  EXPECT_THROW(t.PonerTexto("Ria", "漢"), ErrorAlmacen);
  EXPECT_THROW(t.PonerTexto("Ecua", "α-cetoglutarato"), ErrorAlmacen);
  t.Grabar();
  t.Cerrar();
  t.Abrir();
  EXPECT_EQ(t.Texto("Etapa"), "ABC");
  EXPECT_EQ(t.Texto("Ecua"), "ñññññññññññññññññññññññññññññññññññññññ€");
  EXPECT_EQ(t.Texto("Ria"), "é");
  // A new row starts with the default text in Reactivos, while Productos has no default and reads
  // back empty.
  EXPECT_EQ(t.Texto("Reactivos"), ReactivosPorDefecto);
  EXPECT_EQ(t.Texto("Productos"), "");
  // Columns never set: an empty Number and an empty Short read as 0.
  EXPECT_EQ(t.Real("Keq"), 0.0);
  EXPECT_EQ(t.Entero("RiaIndex"), 0);
}

// The range is symmetric although 16 bits could hold -32768. Shorts are stored with the sign bit
// flipped, so that value would be written as two zero bytes, which Paradox reads as blank.
TEST_F(Almacen, EnteroCortoDeMenos32767a32767) {
  Tabla t(RutaTablaModelos(datos_), ColumnasModelo());
  t.Abrir();
  for (int v : {-32767, -1, 0, 32767}) {
    t.Anadir();
    t.PonerTexto("Etapa", "A=B");
    t.PonerTexto("Ecua", Leyes[0]);
    t.PonerReal("Vmd", 1);
    t.PonerReal("Kmd", 1);
    t.PonerReal("Vmi", 1);
    t.PonerEntero("RiaIndex", v);
    t.Grabar();
  }
  // This fifth row is never posted. Closing the table drops it, so reading back finds only the
  // four rows before it.
  t.Anadir();
  EXPECT_THROW(t.PonerEntero("RiaIndex", 32768), ErrorAlmacen);
  EXPECT_THROW(t.PonerEntero("RiaIndex", -32768), ErrorAlmacen);
  t.Cerrar();
  t.Abrir();
  std::vector<int> leidos;
  for (t.Primera(); !t.Fin(); t.Siguiente())
    leidos.push_back(t.Entero("RiaIndex"));
  EXPECT_EQ(leidos, (std::vector<int>{-32767, -1, 0, 32767}));
  // Deleting the current row leaves the cursor on the next one.
  t.Primera();
  // The cursor is now on the second row, which holds -1. Deleting it moves 0 up to the current
  // place.
  t.Siguiente();
  t.Borrar();
  EXPECT_EQ(t.Entero("RiaIndex"), 0);
  t.Cerrar();
  t.Abrir();
  // Reopening shows that the deletion reached the file and not just the rows in memory.
  EXPECT_EQ(t.NumFilas(), 3);
}

// ---- Save and open -------------------------------------------------------------------------

class GuardarYAbrir : public Almacen, public ::testing::WithParamInterface<int> {};

// Saves a model, reads the file through the table layer, then opens it into another model. The
// checks in between tell a fault in writing from one in reading, which a plain round trip could
// hide if both sides erred alike.
TEST_P(GuardarYAbrir, VueltaCompletaDelModelo) {
  const int n = GetParam();
  const Ruta original = ModeloCompleto(n);
  const fs::path archivo = raiz_ / "modelos" / "vía metabólica.lin";
  fs::create_directories(archivo.parent_path());

  EstadoArchivo estado;
  // The current name is what the save dialog must propose, and it is replaced only once the save
  // succeeds.
  estado.NombreModelo = "/antes/anterior.lin";
  VentanaFalsa guardar;
  guardar.respuesta = archivo.string();
  ASSERT_TRUE(GuardarModelo(original, estado, datos_, guardar));
  EXPECT_EQ(guardar.llamadas.front(), "DialogoGuardar /antes/anterior.lin");
  EXPECT_EQ(guardar.titulo, "Velunor - vía metabólica.lin");
  EXPECT_EQ(estado.NombreModelo, archivo.string());
  // The model file is a byte copy of the working table.
  EXPECT_EQ(LeerArchivo(archivo, 1u << 24), TablaTrabajo());

  // The rows as stored: N+1, "X" only on the last, ConcCte cut to two letters.
  Tabla t(archivo, ColumnasModelo());
  t.Abrir();
  ASSERT_EQ(t.NumFilas(), n + 1);
  // No call to Primera is needed, since a table just opened stands on its first row.
  for (int i = 0; i <= n; ++i, t.Siguiente()) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t.Texto("Reactivos"), i == n ? "X" : ReactivosPorDefecto);
    EXPECT_EQ(t.Texto("ConcCte"),
              original.Cinetica[static_cast<std::size_t>(i)].ConcCte ? "Tr" : "Fa");
    EXPECT_EQ(t.Texto("Productos"), "");
  }
  t.Cerrar();

  Ruta abierto; // a smaller model in memory before opening
  // Three steps match neither parameter, so opening has to shrink this model for N = 1 and enlarge
  // it for N = 9.
  AjustarModelo(abierto, 3);
  EstadoArchivo estadoAbrir;
  VentanaFalsa abrir;
  abrir.respuesta = archivo.string();
  abrir.ruta = &abierto;
  ASSERT_TRUE(AbrirModelo(abierto, estadoAbrir, datos_, abrir));
  ASSERT_EQ(abierto.NumEtapas, n);
  ASSERT_EQ(abierto.Cinetica.size(), static_cast<std::size_t>(n) + 1);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const auto k = static_cast<std::size_t>(i);
    ExpectCinetica(abierto.Cinetica[k], original.Cinetica[k]);
    ExpectConcentraciones(abierto.Cinetica[k], original.Cinetica[k]);
    EXPECT_EQ(abierto.Cinetica[k].nH, 1.0); // not stored: what sizing leaves
  }
  // The last record: the product's concentrations, the first step's kinetics.
  const auto N = static_cast<std::size_t>(n);
  ExpectConcentraciones(abierto.Cinetica[N], original.Cinetica[N]);
  ExpectCinetica(abierto.Cinetica[N], original.Cinetica[0]);

  EXPECT_EQ(estadoAbrir.NombreModelo, archivo.string());
  EXPECT_TRUE(estadoAbrir.ModeloCargado);
  EXPECT_TRUE(estadoAbrir.ArchivoCargado);
  EXPECT_EQ(abrir.titulo, "Velunor - vía metabólica.lin");
  // The whole list is compared, so an extra, missing or reordered call fails. The step count must
  // come before the drawing. The bar frame is 85 * N + 200 wide: 285 for one step and 965 for
  // nine.
  const std::vector<std::string> orden = {
      "DialogoAbrir",    "PonerTitulo",    "EntradaEtapas " + std::to_string(n),
      "DibujarArcos",    "DibujarFlechas", "EnmarcarBarras " + std::to_string(85 * n + 200),
      "HabilitarGuardar"};
  EXPECT_EQ(abrir.llamadas, orden);
  ASSERT_EQ(abrir.etiquetas.size(), N + 1);
  EXPECT_EQ(abrir.etiquetas[0], "2"); // 2.5 to even
  EXPECT_EQ(abrir.etiquetas[1], n >= 1 ? "4" : "");
  ASSERT_EQ(abrir.negritas.size(), N + 1);
  for (std::size_t i = 0; i <= N; ++i)
    EXPECT_EQ(abrir.negritas[i], original.Cinetica[i].ConcCte);
  // The working table now holds the model opened.
  EXPECT_EQ(TablaTrabajo(), LeerArchivo(archivo, 1u << 24));
}

// The smallest and largest models a file can hold. They give 2 and 10 rows, and files of 1 and 11
// rows are refused in the tests below.
INSTANTIATE_TEST_SUITE_P(Etapas, GuardarYAbrir, ::testing::Values(1, 9));

// Fixes the layout byte by byte, which a round trip cannot do: a writer and a reader that shared a
// mistake would still agree with each other.
TEST_F(Almacen, BytesDeUnModeloGuardado) {
  Ruta ruta = ModeloCompleto(2);
  ruta.Cinetica[0].ConcReact = -1.5;
  ruta.Cinetica[0].RiaIndex = 2;
  const fs::path archivo = raiz_ / "m.lin";
  GuardarModeloEn(ruta, datos_, archivo);
  const Bytes b = LeerArchivo(archivo, 1u << 24);
  ASSERT_EQ(b.size(), 4096u); // 2 KB header and one 2 KB block
  // Header and block numbers are little-endian, low byte first, unlike the values inside the rows.
  auto u16 = [&](std::size_t p) { return b[p] | (b[p + 1] << 8); };
  EXPECT_EQ(u16(0x00), 130); // record size: 3+1+8+8+2+1+40+8*8+1+2
  EXPECT_EQ(u16(0x02), 2048);
  EXPECT_EQ(b[0x04], 2);
  EXPECT_EQ(b[0x05], 2);
  EXPECT_EQ(u16(0x06), 3);
  EXPECT_EQ(u16(0x21), 17);
  EXPECT_EQ(b[0x29], 0x62);
  EXPECT_EQ(b[0x39], 0x09);
  EXPECT_EQ(u16(0x6A), 1252);
  // One type and width pair for each of the 17 columns, hence 34 bytes. The widths add up to the
  // record size of 130.
  const Bytes tipos(b.begin() + 0x78, b.begin() + 0x78 + 34);
  EXPECT_EQ(tipos, (Bytes{1, 3, 1, 1, 6, 8, 6, 8, 1, 2, 1, 1, 1, 40, 6, 8, 6,
                          8, 6, 8, 6, 8, 6, 8, 6, 8, 6, 8, 6, 8, 1,  1, 3, 2}));
  const std::string cabecera(b.begin(), b.begin() + 2048);
  // The lengths are given explicitly because the literals contain zero bytes, and a string built
  // without a length would stop at the first one.
  EXPECT_NE(cabecera.find(std::string("TablaModelos.db\0", 16)), std::string::npos);
  EXPECT_NE(cabecera.find(std::string("ConcReactIni\0ConcCte\0", 21)), std::string::npos);
  EXPECT_NE(cabecera.find(std::string("RiaIndex\0\x01\0", 11)), std::string::npos);
  EXPECT_NE(cabecera.find(std::string("ANSIINTL\0", 9)), std::string::npos);
  // The block gives the offset of its last record, not a row count: for three rows, (3 - 1) * 130
  // = 260.
  EXPECT_EQ(u16(0x804), 2 * 130); // three records in the block
  // Row 0: "A=B", default Reactivos, then ConcReact -1.5; RiaIndex 2 is the last 2 bytes.
  const std::size_t fila0 = 0x806;
  // The block begins at 0x800, right after the header, and its own six-byte head puts the first
  // row at 0x806. Etapa takes three bytes and Reactivos one, so ConcReact starts at the fifth.
  EXPECT_EQ(std::string(b.begin() + fila0, b.begin() + fila0 + 4), "A=B-");
  // Numbers are stored high byte first, and negative ones with all their bits inverted: -1.5 is BF
  // F8 00 ... as a double, which becomes 40 07 FF ...
  EXPECT_EQ(Bytes(b.begin() + fila0 + 4, b.begin() + fila0 + 12),
            (Bytes{0x40, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  // RiaIndex fills the last two of the 130 bytes, high byte first and with the sign bit flipped:
  // 00 02 becomes 80 02.
  EXPECT_EQ(Bytes(b.begin() + fila0 + 128, b.begin() + fila0 + 130), (Bytes{0x80, 0x02}));
}

// The match is exact and case-sensitive. Anything other than "Tr", a blank included, reads as not
// constant and is no reason to refuse the file.
TEST_F(Almacen, ConcCteSoloFijoConTrExacto) {
  // Rows written straight through the layer, with ConcCte values the program never writes.
  const std::vector<std::pair<const char*, bool>> casos = {
      {"Tr", true}, {"Fa", false}, {"", false}, {"T", false}, {"tr", false}, {"TR", false}};
  const fs::path archivo = raiz_ / "conccte.lin";
  Tabla::Crear(archivo, ColumnasModelo());
  Tabla t(archivo, ColumnasModelo());
  t.Abrir();
  for (const auto& caso : casos) {
    const char* valor = caso.first;
    t.Anadir();
    // All six rows share one label and the file still opens, so the reader does not require labels
    // to follow the row number.
    t.PonerTexto("Etapa", "A=B");
    t.PonerTexto("Ecua", Leyes[1]);
    t.PonerReal("Vmd", 1);
    t.PonerReal("Kmd", 1);
    t.PonerReal("Vmi", 1);
    // For the empty case the column is never set, so it is the blank field that gets tested.
    if (*valor != '\0')
      t.PonerTexto("ConcCte", valor);
    t.Grabar();
  }
  t.Cerrar();
  const Ruta ruta = LeerArchivoModelo(archivo);
  ASSERT_EQ(ruta.Cinetica.size(), casos.size());
  for (std::size_t i = 0; i < casos.size(); ++i)
    EXPECT_EQ(ruta.Cinetica[i].ConcCte, casos[i].second) << casos[i].first;
}

// Cancelling is not symmetric. A cancelled save leaves everything alone, while a cancelled open
// clears the model's name and shows an empty one in the title, with the model and the working
// table untouched.
TEST_F(Almacen, CancelarNoCambiaNadaSalvoElNombreAlAbrir) {
  Ruta ruta = ModeloCompleto(2);
  const Ruta copia = ruta;
  EstadoArchivo estado{"/x/y.lin", false, false};
  VentanaFalsa v; // empty answer: cancelled
  const Bytes tabla = TablaTrabajo();
  EXPECT_FALSE(GuardarModelo(ruta, estado, datos_, v));
  EXPECT_EQ(estado.NombreModelo, "/x/y.lin");
  EXPECT_EQ(v.titulo, "(sin tocar)");
  EXPECT_EQ(TablaTrabajo(), tabla);
  EXPECT_FALSE(AbrirModelo(ruta, estado, datos_, v));
  EXPECT_EQ(estado.NombreModelo, "");
  EXPECT_EQ(v.titulo, "Velunor - ");
  EXPECT_TRUE(MismoModelo(ruta, copia));
  EXPECT_FALSE(estado.ModeloCargado);
  EXPECT_EQ(TablaTrabajo(), tabla);
}

// ---- Refused saves -------------------------------------------------------------------------

TEST_F(Almacen, GuardadoQueFallaNoEscribeElArchivoNiCambiaElTitulo) {
  struct Caso {
    const char* nombre;
    std::function<void(Ruta&)> cambio;
    const char* mensaje;
    // Equals the index of the record that was spoiled, since the rows before it had been posted.
    // The second case expects 0 after the first left one row behind, so each save must start by
    // emptying the table.
    int filasPosteadas;
  };
  const std::vector<Caso> casos = {
      {"paso sin ley", [](Ruta& r) { r.Cinetica[1].Ecua.clear(); },
       "Field 'Ecua' must have a value", 1},
      {"paso sin etiqueta", [](Ruta& r) { r.Cinetica[0].Etapa.clear(); },
       "Field 'Etapa' must have a value", 0},
      {"texto fuera de la página", [](Ruta& r) { r.Cinetica[2].Ria = "Ω"; }, "«Ω»", 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ruta ruta = ModeloCompleto(3);
    c.cambio(ruta);
    EstadoArchivo estado{"/previo.lin", false, false};
    VentanaFalsa v;
    v.respuesta = (raiz_ / "nuevo.lin").string();
    try {
      GuardarModelo(ruta, estado, datos_, v);
      ADD_FAILURE() << "guardado";
    } catch (const ErrorAlmacen& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(raiz_ / "nuevo.lin"));
    EXPECT_EQ(estado.NombreModelo, "/previo.lin");
    EXPECT_EQ(v.titulo, "(sin tocar)");
    Tabla t(RutaTablaModelos(datos_), ColumnasModelo());
    t.Abrir();
    EXPECT_EQ(t.NumFilas(), c.filasPosteadas); // the rows posted before the failure
  }
}

TEST_F(Almacen, DestinoQueNoSePuedeEscribirDejaIntactoElArchivoAnterior) {
  // Different step counts give three rows against six, so a destination that was replaced, even in
  // part, could not pass for the old one.
  const Ruta viejo = ModeloCompleto(2);
  const Ruta nuevo = ModeloCompleto(5);
  struct Caso {
    const char* nombre;
    fs::path destino;
    std::function<void()> preparar;
    bool soloSinRoot;
  };
  // A name that fits, whose temporary sibling (longer) does not.
  const fs::path largo = raiz_ / (std::string(240, 'm') + ".lin");
  const fs::path carpeta = raiz_ / "protegida";
  const std::vector<Caso> casos = {
      {"nombre temporal demasiado largo", largo, [] {}, false},
      {"carpeta sin permiso de escritura", carpeta / "m.lin",
       [&] {
         fs::create_directory(carpeta);
         GuardarModeloEn(viejo, datos_, carpeta / "m.lin");
         fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec);
       },
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.soloSinRoot && ::geteuid() == 0)
      continue; // root writes anywhere
    if (!fs::exists(c.destino)) {
      // Written directly: a name this long has no room for our temporary sibling.
      GuardarModeloEn(viejo, datos_, raiz_ / "viejo.lin");
      fs::copy_file(raiz_ / "viejo.lin", c.destino);
      fs::remove(raiz_ / "viejo.lin");
    }
    c.preparar();
    const Bytes antes = LeerArchivo(c.destino, 1u << 24);
    EstadoArchivo estado{"/previo.lin", false, false};
    VentanaFalsa v;
    v.respuesta = c.destino.string();
    try {
      GuardarModelo(nuevo, estado, datos_, v);
      ADD_FAILURE() << "guardado";
    } catch (const ErrorAlmacen& e) {
      const std::string m = e.what();
      // The user chose the destination, so the message has to name that file and not just the
      // temporary one.
      EXPECT_NE(m.find(c.destino.filename().string()), std::string::npos) << m;
    }
    EXPECT_EQ(LeerArchivo(c.destino, 1u << 24), antes);
    EXPECT_TRUE(MismoModelo(LeerArchivoModelo(c.destino), LeerModeloDeBytes(antes)));
    EXPECT_EQ(estado.NombreModelo, "/previo.lin");
    EXPECT_EQ(v.titulo, "(sin tocar)");
    // No temporary file is left behind.
    for (const auto& e : fs::directory_iterator(c.destino.parent_path()))
      EXPECT_EQ(e.path().filename().string().find(".velunor-"), std::string::npos) << e.path();
  }
}

// ---- Refused opens -------------------------------------------------------------------------

// A table of these columns with `filas` rows, each filled by `rellenar` (row index), as bytes.
Bytes Construir(const fs::path& carpeta, const std::vector<Columna>& columnas, int filas,
                const std::function<void(Tabla&, int)>& rellenar) {
  // Every call uses this same path and creates the table anew, so only the returned bytes survive
  // the next call.
  const fs::path archivo = carpeta / "construida.db";
  Tabla::Crear(archivo, columnas);
  Tabla t(archivo, columnas);
  t.Abrir();
  for (int i = 0; i < filas; ++i) {
    t.Anadir();
    rellenar(t, i);
    t.Grabar();
  }
  t.Cerrar();
  return LeerArchivo(archivo, 1u << 24);
}

// A valid model row; `ley` and `efector` vary per case.
void FilaModelo(Tabla& t, int i, const std::string& ley, int efector) {
  // Fills the five required columns and the effector index. The others stay blank, which the
  // reader accepts, so a refusal can come only from what the case changed.
  t.PonerTexto("Etapa", EtiquetaEtapa(i));
  t.PonerTexto("Ecua", ley);
  t.PonerReal("Vmd", 1);
  t.PonerReal("Kmd", 1);
  t.PonerReal("Vmi", 1);
  t.PonerEntero("RiaIndex", efector);
}

TEST_F(Almacen, ArchivoRechazadoNoCambiaNada) {
  const auto& modelo = ColumnasModelo();
  auto filas = [&](int n, std::function<void(Tabla&, int)> f) {
    return Construir(raiz_, modelo, n, f);
  };
  // Effector 0 is valid for any law and any number of steps, so the files of one and eleven rows
  // can be refused only for their row count.
  auto normal = [](Tabla& t, int i) { FilaModelo(t, i, Leyes[i % 12], 0); };
  std::vector<Columna> sinUna = modelo;
  sinUna.erase(sinUna.begin() + 5); // Productos
  std::vector<Columna> otroAncho = modelo;
  // Index 6 is Ecua. The first law's name has 29 characters and still fits in 30, so it is the
  // declared width that must be refused, not a shortened name.
  otroAncho[6].ancho = 30;
  std::vector<Columna> otroNombre = modelo;
  // Index 2 is the third column, and the messages count columns and rows from 1.
  otroNombre[2].nombre = "Concentracion";
  Bytes cifrada = filas(3, normal);
  cifrada[0x5C] = 1;
  Bytes cortada = filas(3, normal);
  // The 4096-byte file is cut inside its only data block, leaving the 2048-byte header whole.
  cortada.resize(3000);
  Bytes textoInvalido = filas(3, normal);
  // Offset 0x806 is the first byte of the first row, so the bad character falls in Etapa.
  textoInvalido[0x806] = 0x81; // undefined in code page 1252

  struct Caso {
    const char* nombre;
    Bytes bytes;
    const char* motivo;
  };
  const std::vector<Caso> casos = {
      {"texto", Bytes{'h', 'o', 'l', 'a'}, "no es una tabla Paradox"},
      {"16 columnas",
       Construir(raiz_, sinUna, 3, [](Tabla& t, int i) { FilaModelo(t, i, Leyes[0], 0); }),
       "tiene 16 columnas y debería tener 17"},
      {"Ecua de otro ancho",
       Construir(raiz_, otroAncho, 3, [](Tabla& t, int i) { FilaModelo(t, i, Leyes[0], 0); }),
       "«Ecua» no es de texto de 40 caracteres"},
      {"columna de otro nombre",
       Construir(raiz_, otroNombre, 3,
                 [](Tabla& t, int i) {
                   t.PonerTexto("Etapa", EtiquetaEtapa(i));
                   t.PonerTexto("Ecua", Leyes[0]);
                   t.PonerReal("Vmd", 1);
                   t.PonerReal("Kmd", 1);
                   t.PonerReal("Vmi", 1);
                 }),
       "columna 3 es «Concentracion»"},
      {"una fila", filas(1, normal), "tiene 1 filas"},
      {"once filas", filas(11, normal), "tiene 11 filas"},
      {"ley desconocida",
       filas(4,
             [](Tabla& t, int i) { FilaModelo(t, i, i == 2 ? "Michaelis-Menten" : Leyes[0], 0); }),
       "la fila 3 tiene una ley de velocidad desconocida: «Michaelis-Menten»"},
      {"ley en minúsculas",
       filas(3,
             [](Tabla& t, int i) {
               FilaModelo(t, i, i == 0 ? "coop. hill (irreversible)" : Leyes[0], 0);
             }),
       "la fila 1 tiene una ley"},
      {"efector más allá de N",
       filas(4, [](Tabla& t,
                   int i) { FilaModelo(t, i, "Inhibición comp. (Irreversible)", i == 1 ? 4 : 0); }),
       "la fila 2 tiene como efector el metabolito 4"},
      {"efector negativo",
       filas(3,
             [](Tabla& t, int i) {
               FilaModelo(t, i, "Activación alostérica (Irreversible)", i == 0 ? -1 : 1);
             }),
       "metabolito -1"},
      {"efector del exceso de sustrato",
       filas(3,
             [](Tabla& t, int i) {
               FilaModelo(t, i, "Inh. exceso sustrato (Irreversible)", i == 1 ? 7 : i);
             }),
       "metabolito 7"},
      {"cifrada", cifrada, "cifrada"},
      {"cortada", cortada, "bloques"},
      {"texto no válido en su página", textoInvalido, "no es válido en la página de códigos"},
  };

  // A model already open, its file, and the window state that must all survive.
  Ruta ruta = ModeloCompleto(3);
  const fs::path previo = raiz_ / "previo.lin";
  // Saving also fills the working table, so the snapshot taken below holds a real model that a
  // refused open could spoil.
  GuardarModeloEn(ruta, datos_, previo);
  const Ruta copia = ruta;
  const Bytes tabla = TablaTrabajo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fs::path archivo = raiz_ / "extraño.lin";
    EscribirArchivoSeguro(archivo, c.bytes);
    EstadoArchivo estado{previo.string(), false, true};
    VentanaFalsa v;
    v.respuesta = archivo.string();
    // If the step count were sent before the file had been fully checked, the window would resize
    // this model and the comparison with copia would fail.
    v.ruta = &ruta;
    try {
      AbrirModelo(ruta, estado, datos_, v);
      ADD_FAILURE() << "abierto";
    } catch (const ErrorAlmacen& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("extraño.lin"), std::string::npos) << m;
      EXPECT_NE(m.find(c.motivo), std::string::npos) << m;
    }
    EXPECT_TRUE(MismoModelo(ruta, copia));
    EXPECT_EQ(TablaTrabajo(), tabla);
    EXPECT_EQ(estado.NombreModelo, previo.string());
    EXPECT_FALSE(estado.ModeloCargado);
    // The dialog is the only window call allowed: title, step count and drawing must all wait
    // until the file is accepted. Unlike a cancelled open, a refused file also keeps the previous
    // name.
    EXPECT_EQ(v.llamadas, std::vector<std::string>{"DialogoAbrir"});
  }

  // The same index is fine on a law without an effector: only laws that read one are checked.
  const Bytes sinEfector = filas(3, [](Tabla& t, int i) { FilaModelo(t, i, Leyes[0], 9); });
  EXPECT_NO_THROW((void)LeerModeloDeBytes(sinEfector));
}

} // namespace
} // namespace velunor
