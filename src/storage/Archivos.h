#pragma once
// Whole-file reads and all-or-nothing writes, with the reasons for failure in Spanish.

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

// Why the user may not change this existing file or folder, in Spanish, to follow its name ("es
// de solo lectura", ...); empty when they may, or when it does not exist. The write bits are
// honoured as a file manager honours them: the ones that apply to the user, and for the
// superuser, whom the system lets write anywhere, at least one write bit, so that a file or
// folder marked read-only stays as it is for every user.
std::string SinEscritura(const std::filesystem::path& ruta);

// True when the bytes look like a text document that begins with `inicial`: that character
// after an optional UTF-8 byte-order mark and blanks, and no null byte among the first 256
// (text never holds one; a table's binary header always does, even when its first byte happens
// to be that character).
bool PareceTextoQueEmpiezaPor(std::span<const std::uint8_t> bytes, char inicial);

// The reason for an errno value, in Spanish.
std::string MotivoSistema(int error);

} // namespace velunor
