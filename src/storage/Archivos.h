#pragma once
// Whole-file reads and all-or-nothing writes, with the reasons for failure in the interface's
// language.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace velunor {

// The file's bytes; ErrorAlmacen naming the file and the reason when it cannot be read or is
// larger than maxBytes (a model file is a few KB; a stranger's huge file is not loaded whole).
std::vector<std::uint8_t> LeerArchivo(const std::filesystem::path& ruta, std::size_t maxBytes);

// Writes through a temporary file in the same folder, then renames it over the destination, so
// an existing file is either replaced whole or left as it was. An existing destination keeps
// its permissions. A destination or folder that grants no write permission (SinEscritura) is
// refused before anything is written. ErrorAlmacen naming the file and the reason on failure.
void EscribirArchivoSeguro(const std::filesystem::path& destino,
                           std::span<const std::uint8_t> bytes);

// Why the user may not change an existing file or folder. The write bits are honoured as a file
// manager honours them: the ones that apply to the user, and for the superuser, whom the system
// lets write anywhere, at least one write bit, so that a file or folder marked read-only stays as
// it is for every user.
enum class CausaSinEscritura {
  Ninguna,            // they may, or it does not exist
  SoloLectura,        // marked read-only for everybody
  SinPermiso,         // not for this user
  SistemaSoloLectura, // on a read-only file system
  Sistema,            // another errno, in error
};
struct SinEscrituraDe {
  CausaSinEscritura causa = CausaSinEscritura::Ninguna;
  int error = 0;
  explicit operator bool() const { return causa != CausaSinEscritura::Ninguna; }
};
SinEscrituraDe SinEscritura(const std::filesystem::path& ruta);

// The one of four sentences (each translated whole) that says the cause; in the last, "%1" and
// the places after it are left for the caller, whose first argument is MotivoSistema(error).
const std::string& FraseSinEscritura(const SinEscrituraDe& m, const std::string& soloLectura,
                                     const std::string& sinPermiso,
                                     const std::string& sistemaSoloLectura,
                                     const std::string& sistema);

// True when the bytes look like a text document that begins with `inicial`: that character
// after an optional UTF-8 byte-order mark and blanks, and no null byte among the first 256
// (text never holds one; a table's binary header always does, even when its first byte happens
// to be that character).
bool PareceTextoQueEmpiezaPor(std::span<const std::uint8_t> bytes, char inicial);

// The reason for an errno value, in the interface's language, as a clause that follows a colon.
std::string MotivoSistema(int error);

} // namespace velunor
