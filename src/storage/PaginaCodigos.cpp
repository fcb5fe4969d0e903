#include "storage/PaginaCodigos.h"

#include <cerrno>
#include <iconv.h>

namespace velunor {
namespace {

const char* NombreIconv(int pagina) {
  switch (pagina) {
  case 437:
    return "CP437";
  case 850:
    return "CP850";
  case 1252:
    return "CP1252";
  default:
    return nullptr;
  }
}

std::optional<std::string> Convertir(std::string_view texto, const char* desde, const char* a) {
  if (desde == nullptr || a == nullptr)
    return std::nullopt;
  // A descriptor per call: conversions are rare (a few dozen per model) and this keeps the
  // function free of shared state.
  iconv_t cd = iconv_open(a, desde);
  if (cd == reinterpret_cast<iconv_t>(-1))
    return std::nullopt;
  std::string entrada(texto);
  // One code page byte becomes at most 3 UTF-8 bytes; one UTF-8 sequence never grows.
  std::string salida(entrada.size() * 4 + 4, '\0');
  char* pe = entrada.data();
  std::size_t quedan = entrada.size();
  char* ps = salida.data();
  std::size_t libres = salida.size();
  const std::size_t r = iconv(cd, &pe, &quedan, &ps, &libres);
  bool bien = r != static_cast<std::size_t>(-1) && quedan == 0;
  // glibc counts characters it could only approximate as irreversible; those are refused too.
  if (bien && r != 0)
    bien = false;
  if (bien) {
    // Flush any shift state (none for these pages, but the call is cheap and correct).
    bien = iconv(cd, nullptr, nullptr, &ps, &libres) != static_cast<std::size_t>(-1);
  }
  iconv_close(cd);
  if (!bien)
    return std::nullopt;
  salida.resize(salida.size() - libres);
  return salida;
}

} // namespace

bool PaginaAdmitida(int pagina) {
  return NombreIconv(pagina) != nullptr;
}

std::optional<std::string> DeUtf8(std::string_view texto, int pagina) {
  return Convertir(texto, "UTF-8", NombreIconv(pagina));
}

std::optional<std::string> AUtf8(std::string_view bytes, int pagina) {
  return Convertir(bytes, NombreIconv(pagina), "UTF-8");
}

} // namespace velunor
