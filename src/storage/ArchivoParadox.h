#pragma once
// Reader and writer of Paradox data files (.db): header, field list and data blocks.
//
// Reading takes levels 3 to 7, any block size and the code pages 437, 850 and 1252, and refuses
// anything it cannot follow safely (encrypted tables, damaged headers or block chains) with an
// ErrorParadox, an ErrorAlmacen that says which kind of fault it found. Writing always produces
// what the BDE creates by default: level 4, unkeyed, 2 KB blocks, code page 1252 with the
// ANSIINTL language driver.

#include "storage/ErrorAlmacen.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velunor {

// What kind of fault made a table unreadable, for the messages of the layers above.
enum class FalloParadox {
  NoEsTabla,  // not a Paradox data file, or of a level this reader does not follow
  Cifrada,    // protected with a password
  Pagina,     // text in a code page this reader does not convert
  Incompleta, // shorter than its header says: data missing at the end
  Danada,     // inconsistent header or block chain
};

// A table that cannot be read; what() is the technical reason, in the interface's language.
class ErrorParadox : public ErrorAlmacen {
public:
  ErrorParadox(FalloParadox fallo, const std::string& motivo)
      : ErrorAlmacen(motivo), fallo_(fallo) {}
  FalloParadox Fallo() const noexcept { return fallo_; }

private:
  FalloParadox fallo_;
};

// Field type codes as stored in the header.
namespace TipoParadox {
inline constexpr std::uint8_t Alpha = 0x01;
inline constexpr std::uint8_t Short = 0x03;
inline constexpr std::uint8_t Number = 0x06;
} // namespace TipoParadox

struct CampoParadox {
  std::string nombre; // UTF-8
  std::uint8_t tipo = 0;
  int ancho = 0; // bytes in the record
};

struct TablaParadox {
  int version = 0x09; // header byte 0x39: 0x03 level 3, 0x09 level 4, 0x0B level 5, 0x0C level 7
  int bloqueKB = 2;   // data block size in KB
  int paginaCodigos = 1252;
  std::string controlador; // language driver (sort order) name, e.g. "ANSIINTL"
  std::string nombreTabla;
  std::vector<CampoParadox> campos;
  int tamRegistro = 0;
  std::vector<std::uint8_t> registros; // every record, packed, tamRegistro bytes each

  std::size_t NumRegistros() const {
    return tamRegistro > 0 ? registros.size() / static_cast<std::size_t>(tamRegistro) : 0;
  }
  std::span<const std::uint8_t> Registro(std::size_t i) const {
    return std::span(registros).subspan(i * static_cast<std::size_t>(tamRegistro),
                                        static_cast<std::size_t>(tamRegistro));
  }
};

// Header and field list only: enough to decide whether the table has an expected layout before
// its blocks are followed. Throws ErrorParadox.
TablaParadox LeerCabeceraParadox(std::span<const std::uint8_t> archivo);
// Fills tabla.registros by following the block chain of a header read by LeerCabeceraParadox.
void LeerRegistrosParadox(std::span<const std::uint8_t> archivo, TablaParadox& tabla);
TablaParadox LeerParadox(std::span<const std::uint8_t> archivo);

// A level 4 table of these fields and records (tamRegistro bytes each, text already in code page
// 1252). The fields' types and widths must be valid Paradox ones; records beyond one block go
// to further blocks.
std::vector<std::uint8_t> EscribirParadox(const std::string& nombreTabla,
                                          const std::vector<CampoParadox>& campos,
                                          std::span<const std::uint8_t> registros);

// Field encodings (big-endian with the sign flipped, so that raw bytes sort like the values).
void CodificarNumero(double valor, std::uint8_t* destino);
std::optional<double> DecodificarNumero(const std::uint8_t* origen); // nullopt: blank
// -32767 ... 32767: -32768 would read back as blank.
void CodificarCorto(int valor, std::uint8_t* destino);
std::optional<int> DecodificarCorto(const std::uint8_t* origen);

inline constexpr int CortoMinimo = -32767;
inline constexpr int CortoMaximo = 32767;

} // namespace velunor
