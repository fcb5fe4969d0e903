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
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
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
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "velunor-almacen-XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    raiz_ = plantilla;
    ::setenv("XDG_DATA_HOME", raiz_.c_str(), 1);
    datos_ = raiz_ / "velunor";
    PrepararTablaModelos(datos_);
  }
  void TearDown() override {
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(raiz_, ec))
      if (e.is_directory())
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(raiz_, ec);
  }
  Bytes TablaTrabajo() const { return LeerArchivo(RutaTablaModelos(datos_), 1u << 24); }

  fs::path raiz_;
  fs::path datos_;
};

// A model where every field of every record differs, with accents, negative, tiny and huge
// numbers; concentrations 2.5 and 3.5 show the halves-to-even labels.
Ruta ModeloCompleto(int n) {
  Ruta ruta;
  AjustarModelo(ruta, n);
  for (int i = 0; i <= n; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    const double k = i + 1;
    r.Etapa = EtiquetaEtapa(i < n ? i : 0);
    r.ConcReact = i == 0 ? 2.5 : i == 1 ? 3.5 : -0.75 * k;
    r.ConcReactIni = k * 1e-300;
    r.ConcCte = i % 2 == 0;
    r.Ecua = Leyes[(i + 2) % 12];
    r.Reversible = true;
    r.Vmd = -k * 1e300;
    r.Kmd = std::numeric_limits<double>::max() / k;
    r.Vmi = std::numeric_limits<double>::denorm_min() * k;
    r.Kmi = -0.0;
    r.Keq = 0.1 * k;
    r.Ki = -std::numeric_limits<double>::min();
    r.Ka = 1.0 / 3.0 * k;
    r.L = -32767.5 * k;
    r.nH = 2.5;
    r.Ria = NombreMetabolito(n - i);
    r.RiaIndex = n - i;
  }
  return ruta;
}

bool MismoReal(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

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
  const std::string xdg = xdgAntes ? xdgAntes : "", home = homeAntes ? homeAntes : "";
  ::setenv("HOME", "/home/ana", 1);
  ::setenv("XDG_DATA_HOME", "/datos/ana", 1);
  EXPECT_EQ(CarpetaDatos(), fs::path("/datos/ana/velunor"));
  ::setenv("XDG_DATA_HOME", "relativa/no/vale", 1);
  EXPECT_EQ(CarpetaDatos(), fs::path("/home/ana/.local/share/velunor"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(CarpetaDatos(), fs::path("/home/ana/.local/share/velunor"));
  ::unsetenv("HOME");
  EXPECT_THROW(CarpetaDatos(), ErrorAlmacen);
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

TEST_F(Almacen, PreparacionEnUnaCarpetaImposibleFallaConMotivo) {
  const fs::path archivo = raiz_ / "archivo";
  EscribirArchivoSeguro(archivo, Bytes{1});
  try {
    PrepararTablaModelos(archivo / "velunor");
    ADD_FAILURE() << "aceptada";
  } catch (const ErrorAlmacen& e) {
    EXPECT_NE(std::string(e.what()).find("no es una carpeta"), std::string::npos) << e.what();
  }
  // A folder marked read-only is refused for every user, the superuser too.
  const fs::path soloLectura = raiz_ / "solo-lectura";
  fs::create_directory(soloLectura);
  fs::permissions(soloLectura, fs::perms::owner_read | fs::perms::owner_exec);
  try {
    PrepararTablaModelos(soloLectura);
    ADD_FAILURE() << "aceptada";
  } catch (const ErrorAlmacen& e) {
    EXPECT_NE(std::string(e.what()).find("«" + soloLectura.string() + "»: es de solo lectura"),
              std::string::npos)
        << e.what();
  }
  EXPECT_FALSE(fs::exists(RutaTablaModelos(soloLectura)));
}

// ---- The table layer -----------------------------------------------------------------------

TEST_F(Almacen, FilaConColumnaRequeridaVaciaNoSeAnade) {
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
  t.PonerTexto("Etapa", "ABCDEF");
  // 45 characters, accented ones among the first 40: the cut is by characters of the page.
  t.PonerTexto("Ecua", "ñññññññññññññññññññññññññññññññññññññññ€abcde");
  t.PonerTexto("Ria", "é");
  t.PonerReal("Vmd", 1);
  t.PonerReal("Kmd", 1);
  t.PonerReal("Vmi", 1);
  EXPECT_THROW(t.PonerTexto("Ria", "漢"), ErrorAlmacen);
  EXPECT_THROW(t.PonerTexto("Ecua", "α-cetoglutarato"), ErrorAlmacen);
  t.Grabar();
  t.Cerrar();
  t.Abrir();
  EXPECT_EQ(t.Texto("Etapa"), "ABC");
  EXPECT_EQ(t.Texto("Ecua"), "ñññññññññññññññññññññññññññññññññññññññ€");
  EXPECT_EQ(t.Texto("Ria"), "é");
  EXPECT_EQ(t.Texto("Reactivos"), ReactivosPorDefecto);
  EXPECT_EQ(t.Texto("Productos"), "");
  // Columns never set: an empty Number and an empty Short read as 0.
  EXPECT_EQ(t.Real("Keq"), 0.0);
  EXPECT_EQ(t.Entero("RiaIndex"), 0);
}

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
  t.Siguiente();
  t.Borrar();
  EXPECT_EQ(t.Entero("RiaIndex"), 0);
  t.Cerrar();
  t.Abrir();
  EXPECT_EQ(t.NumFilas(), 3);
}

// ---- Save and open -------------------------------------------------------------------------

class GuardarYAbrir : public Almacen, public ::testing::WithParamInterface<int> {};

TEST_P(GuardarYAbrir, VueltaCompletaDelModelo) {
  const int n = GetParam();
  const Ruta original = ModeloCompleto(n);
  const fs::path archivo = raiz_ / "modelos" / "vía metabólica.lin";
  fs::create_directories(archivo.parent_path());

  GuardarModeloEn(original, datos_, archivo);
  EXPECT_EQ(TituloVentana(archivo.string()), "Velunor - vía metabólica.lin");
  // The model file is a byte copy of the working table.
  EXPECT_EQ(LeerArchivo(archivo, 1u << 24), TablaTrabajo());

  // The rows as stored: N+1, "X" only on the last, ConcCte cut to two letters.
  Tabla t(archivo, ColumnasModelo());
  t.Abrir();
  ASSERT_EQ(t.NumFilas(), n + 1);
  for (int i = 0; i <= n; ++i, t.Siguiente()) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t.Texto("Reactivos"), i == n ? "X" : ReactivosPorDefecto);
    EXPECT_EQ(t.Texto("ConcCte"),
              original.Cinetica[static_cast<std::size_t>(i)].ConcCte ? "Tr" : "Fa");
    EXPECT_EQ(t.Texto("Productos"), "");
  }
  t.Cerrar();

  // Another model in the working table before opening: the open replaces it.
  EscribirTablaModelos(ModeloCompleto(n == 1 ? 2 : 1), datos_);
  const ModeloAbierto abierto = AbrirModelo(archivo, datos_);
  EXPECT_EQ(abierto.nombre, archivo.string());
  const Ruta& leido = abierto.ruta;
  ASSERT_EQ(leido.NumEtapas, n);
  ASSERT_EQ(leido.Cinetica.size(), static_cast<std::size_t>(n) + 1);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const auto k = static_cast<std::size_t>(i);
    ExpectCinetica(leido.Cinetica[k], original.Cinetica[k]);
    ExpectConcentraciones(leido.Cinetica[k], original.Cinetica[k]);
    EXPECT_EQ(leido.Cinetica[k].nH, 1.0); // not stored: what sizing leaves
  }
  // The last record: the product's concentrations, the first step's kinetics.
  const auto N = static_cast<std::size_t>(n);
  ExpectConcentraciones(leido.Cinetica[N], original.Cinetica[N]);
  ExpectCinetica(leido.Cinetica[N], original.Cinetica[0]);
  // The working table now holds the model opened.
  EXPECT_EQ(TablaTrabajo(), LeerArchivo(archivo, 1u << 24));
}

INSTANTIATE_TEST_SUITE_P(Etapas, GuardarYAbrir, ::testing::Values(1, 9));

TEST_F(Almacen, BytesDeUnModeloGuardado) {
  Ruta ruta = ModeloCompleto(2);
  ruta.Cinetica[0].ConcReact = -1.5;
  ruta.Cinetica[0].RiaIndex = 2;
  const fs::path archivo = raiz_ / "m.lin";
  GuardarModeloEn(ruta, datos_, archivo);
  const Bytes b = LeerArchivo(archivo, 1u << 24);
  ASSERT_EQ(b.size(), 4096u); // 2 KB header and one 2 KB block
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
  const Bytes tipos(b.begin() + 0x78, b.begin() + 0x78 + 34);
  EXPECT_EQ(tipos, (Bytes{1, 3, 1, 1, 6, 8, 6, 8, 1, 2, 1, 1, 1, 40, 6, 8, 6,
                          8, 6, 8, 6, 8, 6, 8, 6, 8, 6, 8, 6, 8, 1,  1, 3, 2}));
  const std::string cabecera(b.begin(), b.begin() + 2048);
  EXPECT_NE(cabecera.find(std::string("TablaModelos.db\0", 16)), std::string::npos);
  EXPECT_NE(cabecera.find(std::string("ConcReactIni\0ConcCte\0", 21)), std::string::npos);
  EXPECT_NE(cabecera.find(std::string("RiaIndex\0\x01\0", 11)), std::string::npos);
  EXPECT_NE(cabecera.find(std::string("ANSIINTL\0", 9)), std::string::npos);
  EXPECT_EQ(u16(0x804), 2 * 130); // three records in the block
  // Row 0: "A=B", default Reactivos, then ConcReact -1.5; RiaIndex 2 is the last 2 bytes.
  const std::size_t fila0 = 0x806;
  EXPECT_EQ(std::string(b.begin() + fila0, b.begin() + fila0 + 4), "A=B-");
  EXPECT_EQ(Bytes(b.begin() + fila0 + 4, b.begin() + fila0 + 12),
            (Bytes{0x40, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Bytes(b.begin() + fila0 + 128, b.begin() + fila0 + 130), (Bytes{0x80, 0x02}));
}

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
    t.PonerTexto("Etapa", "A=B");
    t.PonerTexto("Ecua", Leyes[1]);
    t.PonerReal("Vmd", 1);
    t.PonerReal("Kmd", 1);
    t.PonerReal("Vmi", 1);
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

// ---- Refused saves -------------------------------------------------------------------------

// A model that an open would refuse is not saved: the refusal names the step and leaves the
// working table as it was. A step the table layer refuses stops the save there.
TEST_F(Almacen, GuardadoQueFallaNoEscribeElArchivo) {
  constexpr int Intacta = -1; // the working table as it was before the save
  struct Caso {
    const char* nombre;
    std::function<void(Ruta&)> cambio;
    const char* mensaje;
    int filasPosteadas;
  };
  // ModeloCompleto(3): A=B is allosterically activated by D (index 3), B=C has a constant flux.
  const std::vector<Caso> casos = {
      {"paso sin ley", [](Ruta& r) { r.Cinetica[1].Ecua.clear(); },
       "Field 'Ecua' must have a value", 1},
      {"paso sin etiqueta", [](Ruta& r) { r.Cinetica[0].Etapa.clear(); },
       "Field 'Etapa' must have a value", 0},
      {"texto fuera de la página", [](Ruta& r) { r.Cinetica[2].Ria = "Ω"; }, "«Ω»", 2},
      {"activador más allá de N", [](Ruta& r) { r.Cinetica[0].RiaIndex = 4; },
       "No se puede guardar el modelo: la etapa A=B tiene como efector el metabolito 4, que no "
       "existe en un modelo de 3 etapas.",
       Intacta},
      {"inhibidor más allá de N",
       [](Ruta& r) {
         r.Cinetica[1].Ecua = "Inhibición comp. (Irreversible)";
         r.Cinetica[1].RiaIndex = 7;
       },
       "la etapa B=C tiene como efector el metabolito 7", Intacta},
      {"efector sin elegir",
       [](Ruta& r) {
         r.Cinetica[0].Ria.clear();
         r.Cinetica[0].RiaIndex = SinEfector;
       },
       "No se puede guardar el modelo: la etapa A=B no tiene efector elegido.", Intacta},
      {"ley desconocida", [](Ruta& r) { r.Cinetica[2].Ecua = "Michaelis-Menten"; },
       "la etapa C=D tiene una ley de velocidad desconocida: «Michaelis-Menten»", Intacta},
  };
  EscribirTablaModelos(ModeloCompleto(1), datos_);
  const Bytes antes = TablaTrabajo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ruta ruta = ModeloCompleto(3);
    c.cambio(ruta);
    try {
      GuardarModeloEn(ruta, datos_, raiz_ / "nuevo.lin");
      ADD_FAILURE() << "guardado";
    } catch (const ErrorAlmacen& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(raiz_ / "nuevo.lin"));
    if (c.filasPosteadas == Intacta) {
      EXPECT_EQ(TablaTrabajo(), antes);
    } else {
      Tabla t(RutaTablaModelos(datos_), ColumnasModelo());
      t.Abrir();
      EXPECT_EQ(t.NumFilas(), c.filasPosteadas); // the rows posted before the failure
    }
    EscribirTablaModelos(ModeloCompleto(1), datos_);
  }
}

// A pathway made shorter keeps an effector past its new end; the step-count entry clears it,
// and the save then asks for one instead of writing a file that cannot be opened.
TEST_F(Almacen, EfectorQueYaNoExisteSeQuitaAlAcortarLaRuta) {
  Ruta ruta = ModeloCompleto(4);
  // A=B is activated by E (4); B=C, Michaelis-Menten, keeps the index 3 of an earlier law.
  ASSERT_EQ(ruta.Cinetica[0].Ecua, "Activación alostérica (Irreversible)");
  ASSERT_EQ(ruta.Cinetica[0].RiaIndex, 4);
  ruta.Cinetica[1].Ecua = "Michaelis-Menten (Reversible)";
  ruta.Cinetica[1].Ria = "D";
  ruta.Cinetica[1].RiaIndex = 3;
  AjustarModelo(ruta, 2);
  QuitarEfectoresAusentes(ruta);
  // Past the new final product C, whatever the law: both cleared.
  EXPECT_EQ(ruta.Cinetica[0].RiaIndex, SinEfector);
  EXPECT_EQ(ruta.Cinetica[0].Ria, "");
  EXPECT_EQ(ruta.Cinetica[1].RiaIndex, SinEfector);
  EXPECT_EQ(ruta.Cinetica[1].Ria, "");
  // Effectors still in the pathway stay, and so does an unset one.
  Ruta otra = ModeloCompleto(3);
  otra.Cinetica[1].Ria.clear();
  otra.Cinetica[1].RiaIndex = SinEfector;
  const Ruta copia = otra;
  QuitarEfectoresAusentes(otra);
  EXPECT_TRUE(MismoModelo(otra, copia));

  const fs::path archivo = raiz_ / "corta.lin";
  try {
    GuardarModeloEn(ruta, datos_, archivo);
    ADD_FAILURE() << "guardado";
  } catch (const ErrorAlmacen& e) {
    EXPECT_EQ(std::string(e.what()),
              "No se puede guardar el modelo: la etapa A=B no tiene efector elegido.");
  }
  // Chosen again, the model saves and opens.
  ruta.Cinetica[0].RiaIndex = 2;
  ruta.Cinetica[0].Ria = "C";
  GuardarModeloEn(ruta, datos_, archivo);
  const Ruta leida = AbrirModelo(archivo, datos_).ruta;
  EXPECT_EQ(leida.Cinetica[0].RiaIndex, 2);
  EXPECT_EQ(leida.Cinetica[0].Ria, "C");
}

TEST_F(Almacen, DestinoQueNoSePuedeEscribirDejaIntactoElArchivoAnterior) {
  const Ruta viejo = ModeloCompleto(2);
  const Ruta nuevo = ModeloCompleto(5);
  struct Caso {
    const char* nombre;
    fs::path destino;
    std::function<void()> preparar;
    std::string motivo;
  };
  // A name that fits, whose temporary sibling (longer) does not.
  const fs::path largo = raiz_ / (std::string(240, 'm') + ".lin");
  const fs::path carpeta = raiz_ / "protegida";
  const fs::path soloLectura = raiz_ / "libre" / "m.lin";
  // The write bits are honoured for every user: these cases run as the superuser too.
  const std::vector<Caso> casos = {
      {"nombre temporal demasiado largo", largo, [] {}, "el nombre es demasiado largo"},
      {"carpeta sin permiso de escritura", carpeta / "m.lin",
       [&] {
         fs::create_directory(carpeta);
         GuardarModeloEn(viejo, datos_, carpeta / "m.lin");
         fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec);
       },
       "su carpeta «" + carpeta.string() + "» es de solo lectura."},
      {"archivo de solo lectura", soloLectura,
       [&] {
         fs::create_directory(soloLectura.parent_path());
         GuardarModeloEn(viejo, datos_, soloLectura);
         fs::permissions(soloLectura,
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       "«" + soloLectura.string() + "»: el archivo es de solo lectura."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (!fs::exists(c.destino) && c.destino == largo) {
      // Written directly: a name this long has no room for our temporary sibling.
      GuardarModeloEn(viejo, datos_, raiz_ / "viejo.lin");
      fs::copy_file(raiz_ / "viejo.lin", c.destino);
      fs::remove(raiz_ / "viejo.lin");
    }
    c.preparar();
    const Bytes antes = LeerArchivo(c.destino, 1u << 24);
    const fs::perms permisos = fs::status(c.destino).permissions();
    try {
      GuardarModeloEn(nuevo, datos_, c.destino);
      ADD_FAILURE() << "guardado";
    } catch (const ErrorAlmacen& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find(c.destino.filename().string()), std::string::npos) << m;
      EXPECT_NE(m.find(c.motivo), std::string::npos) << m;
    }
    EXPECT_EQ(LeerArchivo(c.destino, 1u << 24), antes);
    EXPECT_TRUE(MismoModelo(LeerArchivoModelo(c.destino), LeerModeloDeBytes(antes)));
    EXPECT_EQ(fs::status(c.destino).permissions(), permisos);
    // No temporary file is left behind.
    for (const auto& e : fs::directory_iterator(c.destino.parent_path()))
      EXPECT_EQ(e.path().filename().string().find(".velunor-"), std::string::npos) << e.path();
  }
}

// ---- Refused opens -------------------------------------------------------------------------

// A table of these columns with `filas` rows, each filled by `rellenar` (row index), as bytes.
Bytes Construir(const fs::path& carpeta, const std::vector<Columna>& columnas, int filas,
                const std::function<void(Tabla&, int)>& rellenar) {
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
  auto normal = [](Tabla& t, int i) { FilaModelo(t, i, Leyes[i % 12], 0); };
  std::vector<Columna> sinUna = modelo;
  sinUna.erase(sinUna.begin() + 5); // Productos
  std::vector<Columna> otroAncho = modelo;
  otroAncho[6].ancho = 30;
  std::vector<Columna> otroNombre = modelo;
  otroNombre[2].nombre = "Concentracion";
  Bytes cifrada = filas(3, normal);
  cifrada[0x5C] = 1;
  Bytes cortada = filas(3, normal);
  cortada.resize(3000);
  Bytes textoInvalido = filas(3, normal);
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
               FilaModelo(t, i, "Activación alostérica (Irreversible)", i == 0 ? -2 : 1);
             }),
       "metabolito -2"},
      {"efector sin elegir",
       filas(3,
             [](Tabla& t, int i) {
               FilaModelo(t, i, "Inhibición alost. (Reversible)", i == 1 ? SinEfector : 0);
             }),
       "la fila 2 no tiene efector elegido"},
      {"efector del exceso de sustrato",
       filas(3,
             [](Tabla& t, int i) {
               FilaModelo(t, i, "Inh. exceso sustrato (Irreversible)", i == 1 ? 7 : i);
             }),
       "metabolito 7"},
      {"cifrada", cifrada, "cifrada"},
      {"cortada", cortada, "bloque de datos"},
      {"texto no válido en su página", textoInvalido, "no es válido en la página de códigos"},
  };

  // A model already opened: its working table must survive.
  const fs::path previo = raiz_ / "previo.lin";
  GuardarModeloEn(ModeloCompleto(3), datos_, previo);
  (void)AbrirModelo(previo, datos_);
  const Bytes tabla = TablaTrabajo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fs::path archivo = raiz_ / "extraño.lin";
    EscribirArchivoSeguro(archivo, c.bytes);
    try {
      (void)AbrirModelo(archivo, datos_);
      ADD_FAILURE() << "abierto";
    } catch (const ErrorAlmacen& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("extraño.lin"), std::string::npos) << m;
      EXPECT_NE(m.find(c.motivo), std::string::npos) << m;
    }
    EXPECT_EQ(TablaTrabajo(), tabla);
  }

  // The same index is fine on a law without an effector: only laws that read one are checked.
  const Bytes sinEfector = filas(3, [](Tabla& t, int i) { FilaModelo(t, i, Leyes[0], 9); });
  EXPECT_NO_THROW((void)LeerModeloDeBytes(sinEfector));
}

// ---- Two copies of the program -------------------------------------------------------------

// The table another copy of the program writes over the working table each time one of ours
// lands on it (see rename below); empty while there is no other copy.
Bytes tablaAjena;

struct OtraCopia {
  explicit OtraCopia(Bytes tabla) { tablaAjena = std::move(tabla); }
  ~OtraCopia() { tablaAjena.clear(); }
  OtraCopia(const OtraCopia&) = delete;
  OtraCopia& operator=(const OtraCopia&) = delete;
};

// Opening builds the model from the checked bytes of the file, and saving writes the file from
// the bytes it built: a table that another copy slips into the working table in between
// reaches neither.
TEST_F(Almacen, OtraCopiaDelProgramaNoSeCuelaEntreLaTablaYElModelo) {
  const Ruta nuestro = ModeloCompleto(2);
  const fs::path archivo = raiz_ / "nuestro.lin";
  GuardarModeloEn(nuestro, datos_, archivo);
  const Bytes bytes = LeerArchivo(archivo, 1u << 24);
  GuardarModeloEn(ModeloCompleto(5), datos_, raiz_ / "ajeno.lin");
  const OtraCopia otra(LeerArchivo(raiz_ / "ajeno.lin", 1u << 24));

  const ModeloAbierto abierto = AbrirModelo(archivo, datos_);
  EXPECT_EQ(TablaTrabajo(), tablaAjena); // the other copy did write in between
  EXPECT_EQ(abierto.ruta.NumEtapas, 2);
  EXPECT_TRUE(MismoModelo(abierto.ruta, LeerModeloDeBytes(bytes)));

  const fs::path copia = raiz_ / "copia.lin";
  GuardarModeloEn(nuestro, datos_, copia);
  EXPECT_EQ(TablaTrabajo(), tablaAjena);
  EXPECT_EQ(LeerArchivo(copia, 1u << 24), bytes);
}

} // namespace
} // namespace velunor

// Every file this program writes lands by a rename; the test's other copy of the program writes
// its own table right after ours lands on the working table.
extern "C" int rename(const char* de, const char* a) noexcept {
  const int r = ::renameat(AT_FDCWD, de, AT_FDCWD, a);
  const velunor::Bytes& ajena = velunor::tablaAjena;
  if (r == 0 && !ajena.empty() &&
      std::filesystem::path(a).filename() == velunor::NombreTablaModelos) {
    const int fd = ::open(a, O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0 || ::write(fd, ajena.data(), ajena.size()) != static_cast<ssize_t>(ajena.size()))
      std::abort();
    ::close(fd);
  }
  return r;
}
