// Our Paradox reader and writer: field encodings, the level 4 layout, and refusals of damaged
// or foreign tables.

#include "storage/ArchivoModelo.h"
#include "storage/ArchivoParadox.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "storage/PaginaCodigos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace velunor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps the low 8 bits of each int.
Bytes Hex(std::initializer_list<int> v) {
  Bytes b;
  for (int x : v)
    b.push_back(static_cast<std::uint8_t>(x));
  return b;
}

// ---- Field encodings ----------------------------------------------------------------------

TEST(CodificacionNumero, BytesDeLaCodificacionParadoxYVueltaExacta) {
  struct Caso {
    double valor;
    Bytes bytes; // empty: only the round trip is checked
  };
  const double inf = std::numeric_limits<double>::infinity();
  // The bytes are the IEEE 754 double, high byte first. 1.0 is 3FF0000000000000h and becomes
  // BFF0... with the top bit set; -1.5 is BFF8000000000000h and becomes 4007FFFFFFFFFFFFh once
  // inverted. Byte order then follows numeric order.
  const std::vector<Caso> casos = {
      // Positive: sign bit set. Negative: all bits inverted (format notes).
      {0.0, Hex({0x80, 0, 0, 0, 0, 0, 0, 0})},
      {1.0, Hex({0xBF, 0xF0, 0, 0, 0, 0, 0, 0})},
      {-1.5, Hex({0x40, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
      {100.5, Hex({0xC0, 0x59, 0x20, 0, 0, 0, 0, 0})}, // 4059200000000000h, worked in the doc
      {-0.0, Hex({0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
      {std::numeric_limits<double>::denorm_min(), {}},
      {-std::numeric_limits<double>::denorm_min(), {}},
      {std::numeric_limits<double>::min(), {}},
      {std::numeric_limits<double>::max(), {}},
      {-std::numeric_limits<double>::max(), {}},
      {1e-300, {}},
      {-123456.789e200, {}},
      {inf, {}},
      {-inf, {}},
      {std::numeric_limits<double>::quiet_NaN(), {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    std::uint8_t b[8];
    CodificarNumero(c.valor, b);
    if (!c.bytes.empty()) {
      EXPECT_EQ(Bytes(b, b + 8), c.bytes);
    }
    const auto leido = DecodificarNumero(b);
    ASSERT_TRUE(leido.has_value());
    // Compared as bits because == would reject the NaN and would take -0.0 for 0.0.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*leido), std::bit_cast<std::uint64_t>(c.valor));
  }
  // Eight zero bytes mean blank, not zero, which is stored as 80h and seven zeros. No finite
  // number encodes to this pattern: it would be the inverse of a double with all bits set, which
  // is a NaN.
  const std::uint8_t blanco[8] = {};
  EXPECT_FALSE(DecodificarNumero(blanco).has_value());
}

// A short is stored as value + 8000h, high byte first: -3 gives 32768 - 3 = 32765 = 7FFDh. The
// range ends at -32767 because -32768 would give 0000h, the blank.
TEST(CodificacionCorto, BytesDeLaCodificacionParadoxYVuelta) {
  struct Caso {
    int valor;
    int alto, bajo;
  };
  for (const Caso& c : {Caso{0, 0x80, 0x00}, Caso{1, 0x80, 0x01}, Caso{-3, 0x7F, 0xFD},
                        Caso{9, 0x80, 0x09}, Caso{32767, 0xFF, 0xFF}, Caso{-32767, 0x00, 0x01}}) {
    SCOPED_TRACE(c.valor);
    std::uint8_t b[2];
    CodificarCorto(c.valor, b);
    EXPECT_EQ(b[0], c.alto);
    EXPECT_EQ(b[1], c.bajo);
    // An empty optional is unequal to any int, so a value wrongly read as blank fails here too.
    EXPECT_EQ(DecodificarCorto(b), c.valor);
  }
  const std::uint8_t blanco[2] = {};
  EXPECT_FALSE(DecodificarCorto(blanco).has_value());
}

TEST(PaginaCodigos, ConvierteEnAmbosSentidosYRechazaLoQueNoCabe) {
  const std::string texto = "Activación alostérica (Irreversible)";
  // These letters exist in all three pages, so the same text must survive each one although its
  // bytes differ.
  for (int pagina : {437, 850, 1252}) {
    SCOPED_TRACE(pagina);
    const auto bytes = DeUtf8(texto, pagina);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), texto.size() - 2); // one byte per accented letter
    EXPECT_EQ(AUtf8(*bytes, pagina), texto);
  }
  EXPECT_EQ(DeUtf8("ó", 1252), std::string("\xF3"));
  EXPECT_EQ(DeUtf8("ó", 437), std::string("\xA2"));
  EXPECT_EQ(DeUtf8("€", 1252), std::string("\x80"));
  // A character the page lacks makes the whole conversion fail; it is not replaced by a
  // substitute.
  EXPECT_FALSE(DeUtf8("€", 437).has_value());
  EXPECT_FALSE(DeUtf8("漢", 1252).has_value());
  EXPECT_FALSE(DeUtf8("\xC3", 1252).has_value()); // cut UTF-8 sequence
  EXPECT_FALSE(AUtf8("\x81", 1252).has_value());  // undefined in 1252
  // A page outside the supported ones is refused even for plain ASCII.
  EXPECT_FALSE(DeUtf8("a", 936).has_value());
}

// ---- The written layout and reading it back ------------------------------------------------

std::vector<CampoParadox> CamposPrueba() {
  // The widths add up to 20 and put the fields at offsets 0, 10 and 18, which RegistrosPrueba
  // writes to directly. Change both together.
  return {{"Nombre", TipoParadox::Alpha, 10},
          {"Valor", TipoParadox::Number, 8},
          {"Cuenta", TipoParadox::Short, 2}};
}

// n records of 20 bytes: the text "fila<i>", the value i/4 and the count -i.
Bytes RegistrosPrueba(int n) {
  Bytes r;
  for (int i = 0; i < n; ++i) {
    // Zeroed first, so the text is padded with zeros up to its 10 bytes. The longest used here,
    // "fila119", takes 7.
    std::uint8_t reg[20] = {};
    const std::string t = "fila" + std::to_string(i);
    std::memcpy(reg, t.data(), t.size());
    // Quarters are exact in binary, so the value stored is exactly i/4.
    CodificarNumero(i / 4.0, reg + 10);
    CodificarCorto(-i, reg + 18);
    r.insert(r.end(), reg, reg + 20);
  }
  return r;
}

// Checks the raw bytes first and then reads them back, so an error shared by writer and reader
// cannot hide behind a clean round trip.
TEST(EscribirParadox, CabeceraDeNivel4ConBloquesDe2KB) {
  // 120 records of 20 bytes: 102 fit a 2 KB block, so two blocks.
  const Bytes archivo = EscribirParadox("prueba.db", CamposPrueba(), RegistrosPrueba(120));
  // One 2048-byte header plus two blocks. Fatal, because the checks below index up to 1005h.
  ASSERT_EQ(archivo.size(), 2048u * 3);
  // Header and block words are stored low byte first, unlike the numbers inside records: bytes 00h
  // 08h give 2048.
  auto u16 = [&](std::size_t p) { return archivo[p] | (archivo[p + 1] << 8); };
  EXPECT_EQ(u16(0x00), 20);    // record size
  EXPECT_EQ(u16(0x02), 2048);  // header size
  EXPECT_EQ(archivo[0x04], 2); // unkeyed
  EXPECT_EQ(archivo[0x05], 2); // 2 KB blocks
  EXPECT_EQ(u16(0x06), 120);   // records
  EXPECT_EQ(u16(0x0C), 2);     // blocks in file
  EXPECT_EQ(u16(0x0E), 1);     // first block
  EXPECT_EQ(u16(0x10), 2);     // last block
  EXPECT_EQ(u16(0x21), 3);     // fields
  EXPECT_EQ(Bytes(archivo.begin() + 0x25, archivo.begin() + 0x29), Hex({0, 0xFF, 0, 0xFF}));
  EXPECT_EQ(archivo[0x29], 0x62); // ANSIINTL sort order
  EXPECT_EQ(archivo[0x39], 0x09); // level 4
  EXPECT_EQ(u16(0x6A), 1252);
  // One pair per field, type code then width: Alpha 10, Number 8, Short 2.
  EXPECT_EQ(Bytes(archivo.begin() + 0x78, archivo.begin() + 0x7E),
            Hex({0x01, 10, 0x06, 8, 0x03, 2}));
  // Block 1 full (102 records), block 2 the other 18, linked both ways.
  EXPECT_EQ(u16(0x800), 2);
  // Each block begins with three words: next block, previous block and data size. Blocks count
  // from 1, so 0 means there is none; block 1 starts at 800h and block 2 at 1000h.
  EXPECT_EQ(u16(0x802), 0);
  // The third word is the offset of the last record, not the length of the data: 102 records give
  // 101 * 20 = 2020, and a single record would give 0.
  EXPECT_EQ(u16(0x804), 101 * 20);
  EXPECT_EQ(u16(0x1000), 0);
  EXPECT_EQ(u16(0x1002), 1);
  EXPECT_EQ(u16(0x1004), 17 * 20);

  const TablaParadox t = LeerParadox(archivo);
  EXPECT_EQ(t.version, 0x09);
  EXPECT_EQ(t.paginaCodigos, 1252);
  EXPECT_EQ(t.controlador, "ANSIINTL");
  EXPECT_EQ(t.nombreTabla, "prueba.db");
  ASSERT_EQ(t.campos.size(), 3u);
  EXPECT_EQ(t.campos[1].nombre, "Valor");
  // The reader joins the blocks and drops their 6-byte heads, so the result equals the input
  // although it was split after record 102.
  EXPECT_EQ(t.registros, RegistrosPrueba(120));
}

// With no records the file is the header alone, and reading it back gives a table of zero rows,
// not an error.
TEST(EscribirParadox, TablaVaciaSinBloques) {
  const Bytes archivo = EscribirParadox("vacia.db", CamposPrueba(), {});
  EXPECT_EQ(archivo.size(), 2048u);
  EXPECT_EQ(LeerParadox(archivo).NumRegistros(), 0u);
}

// ---- Refusals ------------------------------------------------------------------------------

void PonerU16(Bytes& b, std::size_t p, int v) {
  // Low byte first, as the header and block words need; not for field values, which are stored
  // high byte first.
  b[p] = static_cast<std::uint8_t>(v & 0xFF);
  b[p + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

TEST(LeerParadox, RechazaTablasDanadasSinSeguirlas) {
  // Two blocks: 102 + 18 records.
  const Bytes bueno = EscribirParadox("prueba.db", CamposPrueba(), RegistrosPrueba(120));
  // Shows that the undamaged table is accepted, so each refusal below comes from its own damage.
  ASSERT_NO_THROW(LeerParadox(bueno));
  // motivo is a piece of the expected message, so a table refused for another reason still fails
  // the case.
  struct Caso {
    const char* nombre;
    std::function<void(Bytes&)> dano;
    const char* motivo;
  };
  // Each case breaks one rule. 30000 rows exceed the 2 * 102 = 204 that two blocks can hold,
  // whereas 121 is within that bound and shows up only against the 120 found in the chain. A data
  // word of 110 * 20 means 111 records, 2220 bytes in a 2048-byte block. The last case fills E0h
  // to 7FFh, the end of the header, leaving no zero to end a name.
  const std::vector<Caso> casos = {
      {"muy corto", [](Bytes& b) { b.resize(0x40); }, "demasiado corto"},
      {"índice primario", [](Bytes& b) { b[0x04] = 1; }, "tipo de archivo 1"},
      {"versión desconocida", [](Bytes& b) { b[0x39] = 0x20; }, "versión 32"},
      {"cifrada", [](Bytes& b) { b[0x5C] = 0x9A; }, "cifrada"},
      {"página no admitida", [](Bytes& b) { PonerU16(b, 0x6A, 936); }, "936"},
      {"marcada modificada", [](Bytes& b) { b[0x14] = 1; }, "reparación"},
      {"bloque de 0 KB", [](Bytes& b) { b[0x05] = 0; }, "bloque"},
      {"bloque de 64 KB", [](Bytes& b) { b[0x05] = 64; }, "bloque"},
      {"cabecera mayor que el archivo", [](Bytes& b) { PonerU16(b, 0x02, 0xF000); }, "cabecera"},
      {"registro que no suma", [](Bytes& b) { PonerU16(b, 0x00, 21); }, "registro"},
      {"sin campos", [](Bytes& b) { PonerU16(b, 0x21, 0); }, "0 campos"},
      {"tipo de campo desconocido", [](Bytes& b) { b[0x78] = 0x7E; }, "tipo"},
      {"más bloques que el archivo", [](Bytes& b) { PonerU16(b, 0x0C, 3); }, "bloques"},
      {"archivo cortado", [](Bytes& b) { b.resize(b.size() - 1); }, "bloques"},
      {"más filas de las que caben", [](Bytes& b) { PonerU16(b, 0x06, 30000); },
       "no pueden tenerlas"},
      {"una fila de más", [](Bytes& b) { PonerU16(b, 0x06, 121); }, "tienen 120"},
      {"una fila de menos", [](Bytes& b) { PonerU16(b, 0x06, 119); }, "más filas"},
      {"bloque que se apunta a sí mismo", [](Bytes& b) { PonerU16(b, 0x1000, 2); }, "cadena"},
      {"vuelta al primer bloque", [](Bytes& b) { PonerU16(b, 0x1000, 1); }, "cadena"},
      {"siguiente fuera del archivo", [](Bytes& b) { PonerU16(b, 0x800, 9); }, "cadena"},
      {"anterior equivocado", [](Bytes& b) { PonerU16(b, 0x1002, 0); }, "cadena"},
      {"último bloque equivocado", [](Bytes& b) { PonerU16(b, 0x10, 1); }, "cadena"},
      {"tamaño de datos no múltiplo", [](Bytes& b) { PonerU16(b, 0x804, 101 * 20 + 3); },
       "bloque de datos"},
      {"bloque más lleno que su tamaño", [](Bytes& b) { PonerU16(b, 0x804, 110 * 20); },
       "bloque de datos"},
      {"nombres sin terminar", [](Bytes& b) { std::memset(b.data() + 0xE0, 'x', 0x720); },
       "no termina"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A fresh copy each time, so damages do not add up.
    Bytes b = bueno;
    c.dano(b);
    try {
      (void)LeerParadox(b);
      ADD_FAILURE() << "aceptada";
    } catch (const ErrorAlmacen& e) {
      // Another exception type is not caught here and makes the test fail.
      EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << e.what();
    }
  }
}

// ---- Tables of other programs ---------------------------------------------------------------

std::vector<std::filesystem::path> TablasAjenas() {
  std::vector<std::filesystem::path> r;
  // A missing directory leaves the list empty, and the callers skip on that.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(VELUNOR_TABLAS_AJENAS, ec)) {
    const std::string ext = e.path().extension().string();
    if (ext == ".db" || ext == ".DB")
      r.push_back(e.path());
  }
  // Directory order is unspecified; sorting keeps the runs alike.
  std::sort(r.begin(), r.end());
  return r;
}

TEST(TablasAjenas, SeLeenConSuNivelBloqueYPaginaOSeRechazanConMotivo) {
  const auto tablas = TablasAjenas();
  if (tablas.empty())
    GTEST_SKIP() << "no están las tablas de otros programas";
  // What each real table is, from its own header (levels 3 to 7, 1 to 16 KB blocks).
  struct Esperado {
    const char* archivo;
    int version, bloqueKB, pagina;
    std::size_t filas;
    const char* rechazo; // non-null: refused with this reason
  };
  // Version bytes 03h, 09h and 0Ch are levels 3, 4 and 7. The zeros in the refused rows are
  // fillers that are not compared.
  const std::vector<Esperado> esperados = {
      {"db_AREACODES.DB", 0x0C, 16, 1252, 370, nullptr},
      {"db_DECIMAL.DB", 0x0C, 2, 1252, 9, nullptr},
      {"db_GENERAL.DB", 0, 0, 0, 0, "936"},
      {"encrypt_encrypted.db", 0, 0, 0, 0, "cifrada"},
      {"examples_MEMBRE.DB", 0x0C, 16, 437, 6, nullptr},
      {"geog_tblsttes.DB", 0x0C, 16, 437, 58, nullptr},
      {"joins_joinb.db", 0x09, 2, 1252, 3, nullptr},
      {"mtdemo_AMOUNT.DB", 0x03, 1, 437, 50, nullptr},
  };
  for (const Esperado& e : esperados) {
    SCOPED_TRACE(e.archivo);
    const auto ruta = std::filesystem::path(VELUNOR_TABLAS_AJENAS) / e.archivo;
    // A table that is absent is passed over, so a partial set still checks the ones it has.
    if (!std::filesystem::exists(ruta))
      continue;
    const Bytes b = LeerArchivo(ruta, 1u << 24);
    if (e.rechazo != nullptr) {
      try {
        (void)LeerParadox(b);
        ADD_FAILURE() << "aceptada";
      } catch (const ErrorAlmacen& err) {
        EXPECT_NE(std::string(err.what()).find(e.rechazo), std::string::npos) << err.what();
      }
      // A refused table has no fields to compare.
      continue;
    }
    const TablaParadox t = LeerParadox(b);
    EXPECT_EQ(t.version, e.version);
    EXPECT_EQ(t.bloqueKB, e.bloqueKB);
    EXPECT_EQ(t.paginaCodigos, e.pagina);
    EXPECT_EQ(t.NumRegistros(), e.filas);
  }
}

TEST(TablasAjenas, TextoAcentuadoEnPagina437) {
  const auto ruta = std::filesystem::path(VELUNOR_TABLAS_AJENAS) / "examples_MEMBRE.DB";
  if (!std::filesystem::exists(ruta))
    GTEST_SKIP() << "no está la tabla";
  const TablaParadox t = LeerParadox(LeerArchivo(ruta, 1u << 24));
  // The first record's "Nature" and "Famille" (Alpha 50) hold accented words, as does the
  // field name "Marié".
  std::size_t pos = 0;
  // These stay empty if the field is not found, and the comparisons at the end then fail.
  std::string nature, famille, nombreMarie;
  for (const CampoParadox& c : t.campos) {
    const auto campo = t.Registro(0).subspan(pos, static_cast<std::size_t>(c.ancho));
    // The copy includes the zero padding. Passing c_str() below cuts it at the first zero, and the
    // string's own terminator covers a value that fills all 50 bytes.
    const std::string crudo(reinterpret_cast<const char*>(campo.data()), campo.size());
    if (c.nombre == "Nature")
      nature = AUtf8(crudo.c_str(), t.paginaCodigos).value_or("?");
    if (c.nombre == "Famille")
      famille = AUtf8(crudo.c_str(), t.paginaCodigos).value_or("?");
    // Found by its ASCII prefix, so the accented letter is left for the final comparison, which
    // shows that field names are converted to UTF-8 as well.
    if (c.nombre.starts_with("Mari"))
      nombreMarie = c.nombre;
    pos += static_cast<std::size_t>(c.ancho);
  }
  EXPECT_EQ(nature, "Adhérent");
  EXPECT_EQ(famille, "Profession libérale");
  EXPECT_EQ(nombreMarie, "Marié");
}

// A well-formed table of another program must be refused too when read as a model, with the same
// exception type as a damaged one.
TEST(TablasAjenas, NingunaEsUnModelo) {
  const auto tablas = TablasAjenas();
  if (tablas.empty())
    GTEST_SKIP() << "no están las tablas de otros programas";
  for (const auto& ruta : tablas) {
    SCOPED_TRACE(ruta.filename().string());
    EXPECT_THROW((void)LeerModeloDeBytes(LeerArchivo(ruta, 1u << 24)), ErrorAlmacen);
  }
}

// Every seed and every input the fuzzer once crashed on is refused or read, never more.
TEST(EntradasDelFuzzer, SeRechazanOSeLeenSinFallar) {
  // Counts the inputs so that missing directories fail the test at the end; the tests on foreign
  // tables skip instead.
  int vistas = 0;
  for (const char* sub : {"semillas", "regresiones"}) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(
             std::filesystem::path(VELUNOR_ENTRADAS_FUZZ) / sub, ec)) {
      SCOPED_TRACE(e.path().string());
      ++vistas;
      const Bytes b = LeerArchivo(e.path(), 1u << 24);
      // ErrorAlmacen is the one accepted failure. Any other exception escapes and fails the test.
      try {
        (void)LeerModeloDeBytes(b);
      } catch (const ErrorAlmacen&) {
      }
      // A separate try, so the table reader still runs on inputs that the model reader has
      // refused.
      try {
        (void)LeerParadox(b);
      } catch (const ErrorAlmacen&) {
      }
    }
  }
  EXPECT_GT(vistas, 0);
}

} // namespace
} // namespace velunor
