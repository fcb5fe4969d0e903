#include "storage/ArchivoParadox.h"

#include "common/Idioma.h"
#include "storage/ErrorAlmacen.h"
#include "storage/PaginaCodigos.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace velunor {
namespace {

constexpr std::size_t InicioVariableN3 = 0x58; // levels 3 and 3.5
constexpr std::size_t InicioVariableN4 = 0x78; // level 4 and later
constexpr std::size_t TamCabeceraBloque = 6;

[[noreturn]] void Fallar(FalloParadox fallo, const std::string& motivo) {
  throw ErrorParadox(fallo, motivo);
}

[[noreturn]] void Fallar(FalloParadox fallo, const std::string& formato,
                         std::initializer_list<std::string_view> datos) {
  throw ErrorParadox(fallo, ConArgumentos(formato, datos));
}

// Little-endian reads of the header and block headers, checked against a limit.
class Lector {
public:
  Lector(std::span<const std::uint8_t> datos, std::size_t limite)
      : datos_(datos), limite_(std::min(limite, datos.size())) {}

  std::uint8_t U8(std::size_t pos) const {
    Comprobar(pos, 1);
    return datos_[pos];
  }
  std::uint16_t U16(std::size_t pos) const {
    Comprobar(pos, 2);
    return static_cast<std::uint16_t>(datos_[pos] | (datos_[pos + 1] << 8));
  }
  std::uint32_t U32(std::size_t pos) const {
    Comprobar(pos, 4);
    return static_cast<std::uint32_t>(datos_[pos]) |
           (static_cast<std::uint32_t>(datos_[pos + 1]) << 8) |
           (static_cast<std::uint32_t>(datos_[pos + 2]) << 16) |
           (static_cast<std::uint32_t>(datos_[pos + 3]) << 24);
  }
  // Bytes from pos up to the next zero byte; the zero must lie within the limit.
  std::string Cadena(std::size_t& pos) const {
    std::size_t fin = pos;
    while (fin < limite_ && datos_[fin] != 0)
      ++fin;
    if (fin >= limite_)
      Fallar(FalloParadox::Danada,
             Traducir("ArchivoParadox",
                      "la cabecera de la tabla está dañada (un nombre de la cabecera no termina)"));
    std::string s(reinterpret_cast<const char*>(datos_.data() + pos), fin - pos);
    pos = fin + 1;
    return s;
  }
  void Comprobar(std::size_t pos, std::size_t n) const {
    if (pos > limite_ || n > limite_ - pos)
      Fallar(FalloParadox::Danada,
             Traducir(
                 "ArchivoParadox",
                 "la cabecera de la tabla está dañada (es más corta de lo que dicen sus campos)"));
  }

private:
  std::span<const std::uint8_t> datos_;
  std::size_t limite_;
};

// Width in the record of a field of this type whose header size byte is n; 0 for a type or
// size that no Paradox level writes.
int AnchoCampo(std::uint8_t tipo, int n) {
  switch (tipo) {
  case 0x01: // Alpha
  case 0x18: // Bytes
    return n >= 1 ? n : 0;
  case 0x02: // Date
  case 0x04: // Long
  case 0x14: // Time
  case 0x16: // Autoincrement
    return n == 4 ? 4 : 0;
  case 0x03: // Short
    return n == 2 ? 2 : 0;
  case 0x05: // Money
  case 0x06: // Number
  case 0x15: // Timestamp
    return n == 8 ? 8 : 0;
  case 0x09: // Logical
    return n == 1 ? 1 : 0;
  case 0x0C: // Memo
  case 0x0D: // Binary
  case 0x0E: // Formatted memo
  case 0x0F: // OLE
  case 0x10: // Graphic
    return n >= 10 ? n : 0;
  case 0x17: // BCD: the size byte is the number of decimals, the field is always 17 bytes
    return n <= 32 ? 17 : 0;
  default:
    return 0;
  }
}

struct CabeceraBloques {
  std::size_t tamCabecera = 0;
  std::uint32_t numRegistros = 0;
  int bloquesArchivo = 0;
  int primerBloque = 0;
  int ultimoBloque = 0;
};

CabeceraBloques LeerDatosBloques(std::span<const std::uint8_t> archivo) {
  const Lector l(archivo, archivo.size());
  CabeceraBloques c;
  c.tamCabecera = l.U16(0x02);
  c.numRegistros = l.U32(0x06);
  c.bloquesArchivo = l.U16(0x0C);
  c.primerBloque = l.U16(0x0E);
  c.ultimoBloque = l.U16(0x10);
  return c;
}

} // namespace

TablaParadox LeerCabeceraParadox(std::span<const std::uint8_t> archivo) {
  if (archivo.size() < InicioVariableN3)
    Fallar(FalloParadox::NoEsTabla,
           Traducir("ArchivoParadox", "no es una tabla Paradox (el archivo es demasiado corto)"));
  const Lector fijo(archivo, archivo.size());

  TablaParadox t;
  t.tamRegistro = fijo.U16(0x00);
  const std::size_t tamCabecera = fijo.U16(0x02);
  const int tipoArchivo = fijo.U8(0x04);
  t.bloqueKB = fijo.U8(0x05);
  t.version = fijo.U8(0x39);

  if (tipoArchivo != 0 && tipoArchivo != 2)
    Fallar(FalloParadox::NoEsTabla,
           Traducir("ArchivoParadox", "no es una tabla de datos Paradox (tipo de archivo %1)"),
           {std::to_string(tipoArchivo)});
  if (t.version < 0x03 || t.version > 0x0C)
    Fallar(FalloParadox::NoEsTabla,
           Traducir("ArchivoParadox", "no es una tabla Paradox de un nivel conocido (versión %1)"),
           {std::to_string(t.version)});
  const bool nivel4 = t.version >= 0x05;
  const std::size_t inicio = nivel4 ? InicioVariableN4 : InicioVariableN3;
  if (archivo.size() < inicio)
    Fallar(FalloParadox::NoEsTabla,
           Traducir("ArchivoParadox", "no es una tabla Paradox (el archivo es demasiado corto)"));

  // Encrypted tables keep their key at 0x25 (level 3) or 0x5C (later levels).
  if ((!nivel4 && fijo.U32(0x25) != 0) || (nivel4 && fijo.U32(0x5C) != 0))
    Fallar(FalloParadox::Cifrada,
           Traducir("ArchivoParadox", "la tabla está cifrada con contraseña"));
  if (fijo.U8(0x14) != 0 || fijo.U8(0x2A) != 0)
    Fallar(
        FalloParadox::Danada,
        Traducir("ArchivoParadox", "la tabla quedó marcada como modificada y necesita reparación"));

  // Up to 4 KB blocks before level 5, up to 32 KB after.
  if (t.bloqueKB < 1 || t.bloqueKB > (t.version >= 0x0A ? 32 : 4))
    Fallar(
        FalloParadox::Danada,
        Traducir("ArchivoParadox", "la cabecera de la tabla está dañada (tamaño de bloque %1 KB)"),
        {std::to_string(t.bloqueKB)});
  if (tamCabecera < inicio)
    Fallar(
        FalloParadox::Danada,
        Traducir("ArchivoParadox", "la cabecera de la tabla está dañada (tamaño de cabecera %1)"),
        {std::to_string(tamCabecera)});
  if (tamCabecera > archivo.size())
    Fallar(FalloParadox::Incompleta,
           Traducir("ArchivoParadox", "la cabecera ocupa %1 bytes y el archivo solo tiene %2"),
           {std::to_string(tamCabecera), std::to_string(archivo.size())});

  t.paginaCodigos = nivel4 ? fijo.U16(0x6A) : 437;
  if (!PaginaAdmitida(t.paginaCodigos))
    Fallar(FalloParadox::Pagina,
           Traducir("ArchivoParadox", "la página de códigos %1 de la tabla no está admitida (solo "
                                      "437, 850 y 1252)"),
           {std::to_string(t.paginaCodigos)});

  const Lector l(archivo, tamCabecera);
  const int numCampos = l.U16(0x21);
  if (numCampos < 1 || numCampos > 255)
    Fallar(FalloParadox::Danada,
           Traducir("ArchivoParadox", "la cabecera de la tabla está dañada (%1 campos)"),
           {std::to_string(numCampos)});

  std::size_t pos = inicio;
  int suma = 0;
  t.campos.resize(static_cast<std::size_t>(numCampos));
  for (CampoParadox& c : t.campos) {
    c.tipo = l.U8(pos);
    const int n = l.U8(pos + 1);
    c.ancho = AnchoCampo(c.tipo, n);
    if (c.ancho == 0)
      Fallar(FalloParadox::Danada,
             Traducir("ArchivoParadox",
                      "la cabecera de la tabla está dañada (campo de tipo %1 y tamaño %2)"),
             {std::to_string(c.tipo), std::to_string(n)});
    suma += c.ancho;
    pos += 2;
  }
  const std::size_t tamBloque = static_cast<std::size_t>(t.bloqueKB) * 1024;
  if (suma != t.tamRegistro || t.tamRegistro == 0 ||
      static_cast<std::size_t>(t.tamRegistro) > tamBloque - TamCabeceraBloque)
    Fallar(FalloParadox::Danada,
           Traducir("ArchivoParadox", "la cabecera de la tabla está dañada (el tamaño de registro "
                                      "%1 no corresponde a sus campos)"),
           {std::to_string(t.tamRegistro)});

  // Pointers the engine keeps in memory: a table-name pointer and one per field name.
  pos += 4 + 4 * static_cast<std::size_t>(numCampos);
  const std::size_t largoNombre = t.version >= 0x0C ? 261 : 79;
  l.Comprobar(pos, largoNombre);
  {
    std::size_t p = pos;
    const auto* inicioNombre = archivo.data() + pos;
    const auto* finNombre = std::find(inicioNombre, inicioNombre + largoNombre, 0);
    std::string crudo(reinterpret_cast<const char*>(inicioNombre),
                      static_cast<std::size_t>(finNombre - inicioNombre));
    t.nombreTabla = AUtf8(crudo, t.paginaCodigos).value_or(std::string());
    p += largoNombre;
    pos = p;
  }
  for (CampoParadox& c : t.campos) {
    const std::string crudo = l.Cadena(pos);
    auto nombre = AUtf8(crudo, t.paginaCodigos);
    if (!nombre)
      Fallar(FalloParadox::Danada,
             Traducir("ArchivoParadox",
                      "la cabecera de la tabla está dañada (un nombre de campo no se puede leer)"));
    c.nombre = std::move(*nombre);
  }
  if (nivel4) {
    pos += 2 * static_cast<std::size_t>(numCampos); // field numbers
    if (pos < tamCabecera) {
      std::size_t fin = pos;
      while (fin < tamCabecera && archivo[fin] != 0)
        ++fin;
      t.controlador.assign(reinterpret_cast<const char*>(archivo.data() + pos), fin - pos);
    }
    // The driver's name is kept for information only: the code page field is what the text
    // is in (pxlib, for one, names ANSIINTL on the tables it writes in code page 850).
  }
  return t;
}

void LeerRegistrosParadox(std::span<const std::uint8_t> archivo, TablaParadox& t) {
  const CabeceraBloques c = LeerDatosBloques(archivo);
  const std::size_t tamBloque = static_cast<std::size_t>(t.bloqueKB) * 1024;
  const std::size_t tamRegistro = static_cast<std::size_t>(t.tamRegistro);
  if (c.tamCabecera > archivo.size() || tamRegistro == 0 || t.bloqueKB < 1)
    Fallar(FalloParadox::Danada,
           Traducir("ArchivoParadox", "la cabecera de la tabla está dañada (no corresponde a la "
                                      "tabla)"));
  const std::size_t disponibles = (archivo.size() - c.tamCabecera) / tamBloque;
  if (static_cast<std::size_t>(c.bloquesArchivo) > disponibles)
    Fallar(FalloParadox::Incompleta,
           c.bloquesArchivo == 1
               ? Traducir("ArchivoParadox",
                          "la cabecera dice que hay %1 bloque de datos y el archivo solo tiene %2")
               : Traducir("ArchivoParadox", "la cabecera dice que hay %1 bloques de datos y el "
                                            "archivo solo tiene %2"),
           {std::to_string(c.bloquesArchivo), std::to_string(disponibles)});
  // Enough blocks for the records the header claims: checked before any allocation.
  const std::size_t porBloque = (tamBloque - TamCabeceraBloque) / tamRegistro;
  if (c.numRegistros > porBloque * static_cast<std::size_t>(c.bloquesArchivo))
    Fallar(FalloParadox::Danada,
           Traducir("ArchivoParadox",
                    "la cabecera dice que hay %1 filas y los bloques no pueden tenerlas"),
           {std::to_string(c.numRegistros)});

  t.registros.clear();
  t.registros.reserve(c.numRegistros * tamRegistro);
  const Lector l(archivo, archivo.size());
  std::vector<bool> visto(static_cast<std::size_t>(c.bloquesArchivo) + 1, false);
  int bloque = c.primerBloque;
  int anterior = 0;
  std::size_t leidos = 0;
  while (bloque != 0) {
    if (bloque > c.bloquesArchivo || visto[static_cast<std::size_t>(bloque)])
      Fallar(FalloParadox::Danada,
             Traducir("ArchivoParadox", "la cadena de bloques de datos de la tabla está dañada"));
    visto[static_cast<std::size_t>(bloque)] = true;
    const std::size_t base = c.tamCabecera + (static_cast<std::size_t>(bloque) - 1) * tamBloque;
    const int siguiente = l.U16(base);
    const int previo = l.U16(base + 2);
    const int masDatos = static_cast<std::int16_t>(l.U16(base + 4));
    if (previo != anterior)
      Fallar(FalloParadox::Danada,
             Traducir("ArchivoParadox", "la cadena de bloques de datos de la tabla está dañada"));
    std::size_t enBloque = 0;
    if (masDatos >= 0) {
      if (static_cast<std::size_t>(masDatos) % tamRegistro != 0)
        Fallar(FalloParadox::Danada,
               Traducir("ArchivoParadox", "un bloque de datos de la tabla está dañado"));
      enBloque = static_cast<std::size_t>(masDatos) / tamRegistro + 1;
    } else if (masDatos != -static_cast<int>(tamRegistro)) {
      Fallar(FalloParadox::Danada,
             Traducir("ArchivoParadox", "un bloque de datos de la tabla está dañado"));
    }
    if (enBloque > porBloque)
      Fallar(FalloParadox::Danada,
             Traducir("ArchivoParadox", "un bloque de datos de la tabla está dañado"));
    if (leidos + enBloque > c.numRegistros)
      Fallar(FalloParadox::Danada,
             Traducir("ArchivoParadox",
                      "los bloques de la tabla tienen más filas de las que dice la cabecera"));
    const auto datos = archivo.subspan(base + TamCabeceraBloque, enBloque * tamRegistro);
    t.registros.insert(t.registros.end(), datos.begin(), datos.end());
    leidos += enBloque;
    anterior = bloque;
    bloque = siguiente;
  }
  if (leidos != c.numRegistros)
    Fallar(FalloParadox::Danada,
           Traducir("ArchivoParadox", "la cabecera dice que hay %1 filas y los bloques tienen %2"),
           {std::to_string(c.numRegistros), std::to_string(leidos)});
  if (leidos > 0 && anterior != c.ultimoBloque)
    Fallar(FalloParadox::Danada,
           Traducir("ArchivoParadox", "la cadena de bloques de datos de la tabla está dañada"));
}

TablaParadox LeerParadox(std::span<const std::uint8_t> archivo) {
  TablaParadox t = LeerCabeceraParadox(archivo);
  LeerRegistrosParadox(archivo, t);
  return t;
}

namespace {

void PonerU16(std::vector<std::uint8_t>& b, std::size_t pos, unsigned v) {
  b[pos] = static_cast<std::uint8_t>(v & 0xFF);
  b[pos + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void PonerU32(std::vector<std::uint8_t>& b, std::size_t pos, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[pos + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

} // namespace

std::vector<std::uint8_t> EscribirParadox(const std::string& nombreTabla,
                                          const std::vector<CampoParadox>& campos,
                                          std::span<const std::uint8_t> registros) {
  constexpr std::size_t TamCabecera = 2048;
  constexpr std::size_t TamBloque = 2048;
  constexpr int Version = 0x09;
  constexpr int Pagina = 1252;
  constexpr std::uint8_t OrdenAnsiIntl = 0x62;
  const std::string controlador = "ANSIINTL";

  std::size_t tamRegistro = 0;
  for (const CampoParadox& c : campos)
    tamRegistro += static_cast<std::size_t>(c.ancho);
  if (campos.empty() || campos.size() > 255 || tamRegistro == 0 ||
      tamRegistro > TamBloque - TamCabeceraBloque || registros.size() % tamRegistro != 0)
    throw ErrorAlmacen(
        Traducir("ArchivoParadox", "no se puede escribir una tabla con esa definición"));
  const std::size_t numRegistros = registros.size() / tamRegistro;
  const std::size_t porBloque = (TamBloque - TamCabeceraBloque) / tamRegistro;
  const std::size_t numBloques = (numRegistros + porBloque - 1) / porBloque;
  if (numBloques > 0xFFFF)
    throw ErrorAlmacen(Traducir("ArchivoParadox", "la tabla tiene demasiadas filas"));

  std::vector<std::uint8_t> b(TamCabecera + numBloques * TamBloque, 0);
  PonerU16(b, 0x00, static_cast<unsigned>(tamRegistro));
  PonerU16(b, 0x02, TamCabecera);
  b[0x04] = 2; // unkeyed
  b[0x05] = TamBloque / 1024;
  PonerU32(b, 0x06, static_cast<std::uint32_t>(numRegistros));
  PonerU16(b, 0x0A, static_cast<unsigned>(numBloques)); // blocks in use
  PonerU16(b, 0x0C, static_cast<unsigned>(numBloques)); // blocks in the file
  PonerU16(b, 0x0E, numBloques > 0 ? 1 : 0);            // first data block
  PonerU16(b, 0x10, static_cast<unsigned>(numBloques)); // last data block
  PonerU16(b, 0x21, static_cast<unsigned>(campos.size()));
  PonerU32(b, 0x25, 0xFF00FF00u); // "not encrypted" from level 4 on
  b[0x29] = OrdenAnsiIntl;
  b[0x39] = Version;
  // 0x3A and 0x3E hold what every BDE-made 2 KB table in our samples holds; their meaning is
  // not documented and no reader we know checks them.
  PonerU16(b, 0x3A, 1);
  b[0x3E] = 0x1F;
  b[0x3F] = 0x0F;
  b[0x56] = 0x20;
  PonerU16(b, 0x58, 0x0100 | Version);
  PonerU16(b, 0x5A, 0x0100 | Version);
  PonerU16(b, 0x64, static_cast<unsigned>(campos.size() + 1)); // next field number
  PonerU16(b, 0x6A, Pagina);
  b[0x6C] = 1;
  b[0x6D] = 1;
  PonerU16(b, 0x70, 1);

  std::size_t pos = InicioVariableN4;
  for (const CampoParadox& c : campos) {
    const bool valido = (c.tipo == TipoParadox::Alpha && c.ancho >= 1 && c.ancho <= 255) ||
                        (c.tipo == TipoParadox::Number && c.ancho == 8) ||
                        (c.tipo == TipoParadox::Short && c.ancho == 2);
    if (!valido)
      throw ErrorAlmacen(
          Traducir("ArchivoParadox", "no se puede escribir una tabla con esa definición"));
    b[pos++] = c.tipo;
    b[pos++] = static_cast<std::uint8_t>(c.ancho);
  }
  pos += 4 + 4 * campos.size(); // in-memory pointers: the engine ignores them on reading
  auto poner = [&](std::string_view s) {
    if (pos + s.size() + 1 > TamCabecera)
      throw ErrorAlmacen(
          Traducir("ArchivoParadox", "los nombres de la tabla no caben en su cabecera"));
    std::memcpy(b.data() + pos, s.data(), s.size());
    pos += s.size() + 1;
  };
  {
    const auto nombre = DeUtf8(nombreTabla, Pagina);
    if (!nombre || nombre->size() > 78)
      throw ErrorAlmacen(Traducir("ArchivoParadox", "el nombre de la tabla no se puede escribir"));
    std::memcpy(b.data() + pos, nombre->data(), nombre->size());
    pos += 79;
  }
  for (const CampoParadox& c : campos) {
    const auto nombre = DeUtf8(c.nombre, Pagina);
    if (!nombre || nombre->empty() || nombre->find('\0') != std::string::npos)
      throw ErrorAlmacen(ConArgumentos(
          Traducir("ArchivoParadox", "el nombre de columna «%1» no se puede escribir"),
          {c.nombre}));
    poner(*nombre);
  }
  for (std::size_t i = 0; i < campos.size(); ++i) {
    PonerU16(b, pos, static_cast<unsigned>(i + 1));
    pos += 2;
  }
  poner(controlador);
  PonerU16(b, 0x51, static_cast<unsigned>(pos)); // end of the used part of the header
  // Two more undocumented words that BDE-made tables keep at a fixed distance from that end.
  PonerU16(b, 0x66, static_cast<unsigned>(pos - 0x63));
  PonerU16(b, 0x6E, static_cast<unsigned>(pos - 0x61));

  for (std::size_t k = 0; k < numBloques; ++k) {
    const std::size_t base = TamCabecera + k * TamBloque;
    const std::size_t primero = k * porBloque;
    const std::size_t n = std::min(porBloque, numRegistros - primero);
    PonerU16(b, base, k + 1 < numBloques ? static_cast<unsigned>(k + 2) : 0);
    PonerU16(b, base + 2, static_cast<unsigned>(k));
    PonerU16(b, base + 4, static_cast<unsigned>((n - 1) * tamRegistro));
    std::memcpy(b.data() + base + TamCabeceraBloque, registros.data() + primero * tamRegistro,
                n * tamRegistro);
  }
  return b;
}

void CodificarNumero(double valor, std::uint8_t* destino) {
  constexpr std::uint64_t Signo = std::uint64_t{1} << 63;
  std::uint64_t bits = std::bit_cast<std::uint64_t>(valor);
  bits = (bits & Signo) ? ~bits : (bits | Signo);
  for (int i = 0; i < 8; ++i)
    destino[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
}

std::optional<double> DecodificarNumero(const std::uint8_t* origen) {
  constexpr std::uint64_t Signo = std::uint64_t{1} << 63;
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i)
    bits = (bits << 8) | origen[i];
  if (bits == 0)
    return std::nullopt;
  bits = (bits & Signo) ? (bits & ~Signo) : ~bits;
  return std::bit_cast<double>(bits);
}

void CodificarCorto(int valor, std::uint8_t* destino) {
  const auto bits = static_cast<std::uint16_t>(static_cast<std::uint16_t>(valor) ^ 0x8000u);
  destino[0] = static_cast<std::uint8_t>(bits >> 8);
  destino[1] = static_cast<std::uint8_t>(bits & 0xFF);
}

std::optional<int> DecodificarCorto(const std::uint8_t* origen) {
  const auto bits = static_cast<std::uint16_t>((origen[0] << 8) | origen[1]);
  if (bits == 0)
    return std::nullopt;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits ^ 0x8000u));
}

} // namespace velunor
