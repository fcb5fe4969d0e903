#pragma once
// Text between the program (UTF-8) and a table's single-byte code page (437, 850, 1252).

#include <optional>
#include <string>
#include <string_view>

namespace velunor {

bool PaginaAdmitida(int pagina);

// UTF-8 to the code page; nullopt when the text is not valid UTF-8 or holds a character the
// page cannot write (the caller refuses it: a blank written instead would lose data silently).
std::optional<std::string> DeUtf8(std::string_view texto, int pagina);

// Code page bytes to UTF-8; nullopt for a byte the page leaves undefined (0x81 in 1252, ...).
std::optional<std::string> AUtf8(std::string_view bytes, int pagina);

} // namespace velunor
