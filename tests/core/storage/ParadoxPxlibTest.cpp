// Cross-check against pxlib, an independent implementation of the format: tables we write are
// read right by it, and model tables it writes (level 7, 3 KB blocks, code page 850) are read
// right by us. pxlib has known faults on some valid inputs (an A1 field holding a 3-byte UTF-8
// character, a full-width Alpha read one byte long), so record buffers carry slack and the
// values used avoid the first one.

#include "storage/ArchivoModelo.h"
#include "storage/ArchivoParadox.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "storage/TablaModelos.h"

#include <gtest/gtest.h>
extern "C" {
#include <paradox.h>
}

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace velunor {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary directory: raiz_ holds the tables written by the test, and
// datos_ is the data directory handed to the model calls after PrepararTablaModelos has set it up.
class Pxlib : public ::testing::Test {
protected:
  // PX_boot must run before the first PX_new and PX_shutdown after the last document is deleted,
  // so both belong to the suite, not to each test.
  static void SetUpTestSuite() { PX_boot(); }
  static void TearDownTestSuite() { PX_shutdown(); }
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "velunor-pxlib-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer; raiz_ is taken from the
    // string after the call, when it holds the real name.
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    raiz_ = plantilla;
    ::setenv("XDG_DATA_HOME", raiz_.c_str(), 1);
    datos_ = raiz_ / "velunor";
    PrepararTablaModelos(datos_);
  }
  void TearDown() override { fs::remove_all(raiz_); }
  fs::path raiz_, datos_;
};

// Compares bit patterns, not values: 0.0 and -0.0 differ here, and a NaN equals itself when its
// bits are the same.
bool MismoReal(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// pxlib writes -0.0 as +0.0; every other value it writes bit for bit.
bool MismoRealPxlib(double a, double b) {
  // Two zeros of either sign match. ModeloPrueba needs this twice: Kmd is -0.0 in every row, and
  // ConcReact in row 0 is -1.25 * 0, which is also -0.0.
  return (a == 0.0 && b == 0.0) || MismoReal(a, b);
}

// Offsets of the 17 columns in a record.
std::vector<int> Desplazamientos() {
  // A running sum of the widths, pushed before each addition so that entry i is where column i
  // starts. With widths 3, 1, 8 and 8 the first offsets are 0, 3, 4 and 12.
  std::vector<int> d;
  int p = 0;
  for (const Columna& c : ColumnasModelo()) {
    d.push_back(p);
    p += c.ancho;
  }
  return d;
}

// Builds a model of n stages with n + 1 rows, 0 to n. The values sit at the edges of what a double
// can hold, so a lost bit, sign or exponent shows up in the comparisons.
Ruta ModeloPrueba(int n) {
  const char* leyes[] = {"Activación alostérica (Irreversible)", "Inhibición comp. (Reversible)",
                         "Acción de masas (Irreversible)", "Coop. Hill (Irreversible)"};
  Ruta r;
  // Comes before the loop, which indexes Cinetica up to and including n.
  AjustarModelo(r, n);
  for (int i = 0; i <= n; ++i) {
    TipoCine& c = r.Cinetica[static_cast<std::size_t>(i)];
    // The extra row n has no stage of its own and takes the label of stage 0.
    c.Etapa = EtiquetaEtapa(i < n ? i : 0);
    c.Ecua = leyes[i % 4];
    c.ConcReact = -1.25 * i;
    c.ConcReactIni = 1e-300 * (i + 1);
    c.ConcCte = i % 3 == 0;
    // Row 0 holds the largest finite double itself; the later rows divide it down.
    c.Vmd = std::numeric_limits<double>::max() / (i + 1);
    c.Kmd = -0.0;
    // Subnormals: row i has the bit pattern i + 1, so flushing to zero or rounding changes it.
    c.Vmi = std::numeric_limits<double>::denorm_min() * (i + 1);
    c.Kmi = 0.1 * i;
    c.Keq = -7.5e200;
    c.Ki = 3.0 + i;
    c.Ka = 1.0 / 3.0;
    c.L = -32767.0;
    // Odd rows use a letter that takes two bytes in UTF-8 but one in code pages 1252 and 850, so
    // it fits the one-byte column only once converted.
    c.Ria = i % 2 ? "é" : NombreMetabolito(i);
    c.RiaIndex = n - i;
  }
  return r;
}

TEST_F(Pxlib, LeeBienLoQueEscribimos) {
  const Ruta ruta = ModeloPrueba(9);
  const fs::path archivo = raiz_ / "nuestro.lin";
  GuardarModeloEn(ruta, datos_, archivo);

  // The document must be opened before its header, fields and records can be read, and the target
  // encoding set before the texts are fetched, since they are compared with UTF-8 strings.
  pxdoc_t* doc = PX_new();
  ASSERT_EQ(PX_open_file(doc, archivo.c_str()), 0);
  PX_set_targetencoding(doc, "UTF-8");
  ASSERT_EQ(PX_get_num_records(doc), 10);
  ASSERT_EQ(PX_get_num_fields(doc), 17);
  pxfield_t* campos = PX_get_fields(doc);
  for (std::size_t i = 0; i < ColumnasModelo().size(); ++i)
    EXPECT_EQ(std::string(campos[i].px_fname), ColumnasModelo()[i].nombre);
  // pxlib gives the level times ten, so 40 is level 4.
  EXPECT_EQ(doc->px_head->px_fileversion, 40);
  EXPECT_EQ(doc->px_head->px_doscodepage, 1252);

  const auto d = Desplazamientos();
  std::vector<char> registro(static_cast<std::size_t>(doc->px_head->px_recordsize) + 16, 0);
  // pxlib allocates the text with the document's own allocator, so it goes back through doc->free.
  // A blank field yields an empty string.
  auto texto = [&](int col, int ancho) {
    char* v = nullptr;
    std::string s;
    if (PX_get_data_alpha(doc, registro.data() + d[static_cast<std::size_t>(col)], ancho, &v) > 0)
      s = v;
    if (v != nullptr)
      doc->free(doc, v);
    return s;
  };
  auto real = [&](int col) {
    double v = 0;
    PX_get_data_double(doc, registro.data() + d[static_cast<std::size_t>(col)], 8, &v);
    return v;
  };
  for (int f = 0; f < 10; ++f) {
    SCOPED_TRACE(f);
    ASSERT_NE(PX_get_record(doc, f, registro.data()), nullptr);
    // The last record mixes two rows. For f = 9 the label, law, constants and Ria come from row 0
    // (k), while the concentrations and ConcCte come from row 9 (c), so ConcReact is -11.25 but
    // RiaIndex is 9, that of row 0.
    const TipoCine& k = ruta.Cinetica[f < 9 ? static_cast<std::size_t>(f) : 0];
    const TipoCine& c = ruta.Cinetica[static_cast<std::size_t>(f)];
    EXPECT_EQ(texto(0, 3), k.Etapa);
    EXPECT_EQ(texto(1, 1), f == 9 ? "X" : std::string(ReactivosPorDefecto));
    EXPECT_TRUE(MismoReal(real(2), c.ConcReact));
    EXPECT_TRUE(MismoReal(real(3), c.ConcReactIni));
    EXPECT_EQ(texto(4, 2), c.ConcCte ? "Tr" : "Fa");
    EXPECT_EQ(texto(6, 40), k.Ecua);
    // The order must follow columns 7 to 14, because element j is compared with column 7 + j.
    const double esperados[] = {k.Vmd, k.Kmd, k.Vmi, k.Kmi, k.Keq, k.Ki, k.Ka, k.L};
    for (int j = 0; j < 8; ++j)
      EXPECT_TRUE(MismoReal(real(7 + j), esperados[j])) << j;
    EXPECT_EQ(texto(15, 1), k.Ria);
    short s = 0;
    PX_get_data_short(doc, registro.data() + d[16], 2, &s);
    EXPECT_EQ(s, k.RiaIndex);
  }
  PX_close(doc);
  PX_delete(doc);
}

// The reverse direction: pxlib creates the table and our reader must get the same model back.
TEST_F(Pxlib, LeemosBienLoQueEscribeEnPagina850) {
  const Ruta ruta = ModeloPrueba(4);
  const fs::path archivo = raiz_ / "pxlib.lin";
  pxdoc_t* doc = PX_new();
  const auto& columnas = ColumnasModelo();
  // The array and the names in it come from the document's allocator because PX_create_file keeps
  // them and the document releases them; nothing here frees them.
  auto* campos =
      static_cast<pxfield_t*>(doc->malloc(doc, columnas.size() * sizeof(pxfield_t), "campos"));
  for (std::size_t i = 0; i < columnas.size(); ++i) {
    campos[i].px_fname = PX_strdup(doc, columnas[i].nombre.c_str());
    campos[i].px_ftype = columnas[i].tipo == TipoColumna::Texto  ? pxfAlpha
                         : columnas[i].tipo == TipoColumna::Real ? pxfNumber
                                                                 : pxfShort;
    campos[i].px_flen = columnas[i].ancho;
    campos[i].px_fdc = 0;
  }
  ASSERT_EQ(PX_create_file(doc, campos, static_cast<int>(columnas.size()), archivo.c_str(),
                           pxfFileTypNonIndexDB),
            0);
  // The code page in the header and the encoding of the stored bytes are set separately and must
  // agree, or our reader would decode the text with the wrong page. Both are set before the first
  // record is put.
  PX_set_value(doc, "codepage", 850);
  ASSERT_EQ(PX_set_parameter(doc, "targetencoding", "CP850"), 0);
  ASSERT_EQ(PX_set_inputencoding(doc, "UTF-8"), 0);
  const auto d = Desplazamientos();
  std::vector<char> registro(static_cast<std::size_t>(doc->px_head->px_recordsize) + 16, 0);
  auto poner = [&](int col, int ancho, const std::string& s) {
    // PX_put_data_alpha takes a non-const pointer, hence the copy.
    std::string copia = s;
    PX_put_data_alpha(doc, registro.data() + d[static_cast<std::size_t>(col)], ancho, copia.data());
  };
  auto real = [&](int col, double v) {
    PX_put_data_double(doc, registro.data() + d[static_cast<std::size_t>(col)], 8, v);
  };
  const int n = ruta.NumEtapas;
  for (int f = 0; f <= n; ++f) {
    // Starts each record from zeros, which Paradox reads as blank. Column 5 is not filled below
    // and so stays blank.
    std::fill(registro.begin(), registro.end(), 0);
    // Same mix as in the records we write: with n = 4, record 4 takes its kinetics from row 0 and
    // its concentration, -5.0, from row 4.
    const TipoCine& k = ruta.Cinetica[f < n ? static_cast<std::size_t>(f) : 0];
    const TipoCine& c = ruta.Cinetica[static_cast<std::size_t>(f)];
    poner(0, 3, k.Etapa);
    poner(1, 1, f == n ? "X" : "-");
    real(2, c.ConcReact);
    real(3, c.ConcReactIni);
    poner(4, 2, c.ConcCte ? "Tr" : "Fa");
    poner(6, 40, k.Ecua);
    const double valores[] = {k.Vmd, k.Kmd, k.Vmi, k.Kmi, k.Keq, k.Ki, k.Ka, k.L};
    for (int j = 0; j < 8; ++j)
      real(7 + j, valores[j]);
    poner(15, 1, k.Ria);
    PX_put_data_short(doc, registro.data() + d[16], 2, static_cast<short>(k.RiaIndex));
    ASSERT_GE(PX_put_record(doc, registro.data()), 0);
  }
  // Closed before the file is read back below, so that what pxlib wrote is complete on disk.
  PX_close(doc);
  PX_delete(doc);

  const auto bytes = LeerArchivo(archivo, 1u << 24);
  const TablaParadox t = LeerParadox(bytes);
  EXPECT_EQ(t.version, 0x0C);
  EXPECT_EQ(t.bloqueKB, 3);
  EXPECT_EQ(t.paginaCodigos, 850);

  const Ruta leida = LeerArchivoModelo(archivo);
  // Fatal, because the loop indexes leida.Cinetica up to n.
  ASSERT_EQ(leida.NumEtapas, n);
  for (int i = 0; i <= n; ++i) {
    SCOPED_TRACE(i);
    const auto ii = static_cast<std::size_t>(i);
    // For i = n the expected kinetics are those of row 0, as put in the last record, while the
    // concentrations are still compared with row n.
    const TipoCine& k = ruta.Cinetica[i < n ? ii : 0];
    const TipoCine& l = leida.Cinetica[ii];
    EXPECT_EQ(l.Etapa, k.Etapa);
    EXPECT_EQ(l.Ecua, k.Ecua);
    EXPECT_EQ(l.Ria, k.Ria);
    EXPECT_EQ(l.RiaIndex, k.RiaIndex);
    EXPECT_EQ(l.ConcCte, ruta.Cinetica[ii].ConcCte);
    EXPECT_TRUE(MismoRealPxlib(l.ConcReact, ruta.Cinetica[ii].ConcReact));
    EXPECT_TRUE(MismoRealPxlib(l.ConcReactIni, ruta.Cinetica[ii].ConcReactIni));
    for (auto c : {&TipoCine::Vmd, &TipoCine::Kmd, &TipoCine::Vmi, &TipoCine::Kmi, &TipoCine::Keq,
                   &TipoCine::Ki, &TipoCine::Ka, &TipoCine::L})
      EXPECT_TRUE(MismoRealPxlib(l.*c, k.*c)) << l.*c << " " << k.*c;
  }

  // Opened as a model, then saved again: the working table is rewritten in code page 1252.
  const Ruta enMemoria = AbrirModelo(archivo, datos_).ruta;
  // Saved under another name so the table from pxlib stays as it was.
  GuardarModeloEn(enMemoria, datos_, archivo.string() + ".2");
  const TablaParadox otra = LeerParadox(LeerArchivo(archivo.string() + ".2", 1u << 24));
  EXPECT_EQ(otra.paginaCodigos, 1252);
  // The law of row 1 has an "ó", byte A2h in page 850 and F3h in 1252, so equal text shows that it
  // was converted and not copied byte for byte.
  EXPECT_EQ(LeerArchivoModelo(archivo.string() + ".2").Cinetica[1].Ecua, leida.Cinetica[1].Ecua);
}

// Numbers and shorts of the real tables of other programs, read by both.
TEST_F(Pxlib, TablasAjenasMismosNumeros) {
  // With an error code, a missing directory gives an empty iteration instead of an exception, and
  // the test ends in the skip below.
  std::error_code ec;
  int comparadas = 0;
  for (const auto& e : fs::directory_iterator(VELUNOR_TABLAS_AJENAS, ec)) {
    const std::string ext = e.path().extension().string();
    if (ext != ".db" && ext != ".DB")
      continue;
    SCOPED_TRACE(e.path().filename().string());
    TablaParadox nuestra;
    try {
      nuestra = LeerParadox(LeerArchivo(e.path(), 1u << 24));
    } catch (const ErrorAlmacen&) {
      continue; // encrypted or in a code page we do not take
    }
    pxdoc_t* doc = PX_new();
    ASSERT_EQ(PX_open_file(doc, e.path().c_str()), 0);
    // Checked first, since the loop asks pxlib for every record that our reader counts.
    ASSERT_EQ(static_cast<std::size_t>(PX_get_num_records(doc)), nuestra.NumRegistros());
    std::vector<char> registro(static_cast<std::size_t>(nuestra.tamRegistro) + 16, 0);
    for (std::size_t f = 0; f < nuestra.NumRegistros(); ++f) {
      ASSERT_NE(PX_get_record(doc, static_cast<int>(f), registro.data()), nullptr);
      const auto propio = nuestra.Registro(f);
      // Both buffers hold the raw record with the same layout, so one offset p serves for the two.
      std::size_t p = 0;
      for (const CampoParadox& c : nuestra.campos) {
        if (c.tipo == TipoParadox::Number) {
          double v = 0;
          const int r = PX_get_data_double(doc, registro.data() + p, 8, &v);
          const auto nuestro = DecodificarNumero(propio.data() + p);
          // pxlib returns 0 for a blank and our decoder an empty optional, so both must agree on
          // which fields are blank before the values are compared.
          EXPECT_EQ(r > 0, nuestro.has_value());
          if (nuestro) {
            EXPECT_TRUE(MismoReal(v, *nuestro));
          }
          ++comparadas;
        } else if (c.tipo == TipoParadox::Short) {
          short v = 0;
          const int r = PX_get_data_short(doc, registro.data() + p, 2, &v);
          const auto nuestro = DecodificarCorto(propio.data() + p);
          EXPECT_EQ(r > 0, nuestro.has_value());
          if (nuestro) {
            EXPECT_EQ(v, *nuestro);
          }
          ++comparadas;
        }
        // Advances for every field type, compared or not; otherwise the fields after an Alpha
        // would be read at the wrong place.
        p += static_cast<std::size_t>(c.ancho);
      }
    }
    PX_close(doc);
    PX_delete(doc);
  }
  // Also reached when tables exist but none could be read or none has a numeric field, so the test
  // does not pass without comparing anything.
  if (comparadas == 0)
    GTEST_SKIP() << "no están las tablas de otros programas";
}

} // namespace
} // namespace velunor
