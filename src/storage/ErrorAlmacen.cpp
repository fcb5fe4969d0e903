/*
 * Builds the two-line message for a refused file by filling the places of the error's sentence
 * with the file and the data, then adding what() on the second line.
 */
#include "storage/ErrorAlmacen.h"

#include "common/Idioma.h"

namespace velunor {
namespace {

// The frase with "%1" as the file and "%2" … "%9" as its data, in one pass over the frase.
std::string Frase(const ErrorAlmacen& e, const std::string& archivo) {
  const std::string frase =
      e.Frase().empty() ? Traducir("ErrorAlmacen", "%1 no se puede abrir.") : e.Frase();
  const std::vector<std::string>& datos = e.Datos();
  std::string s;
  for (std::size_t i = 0; i < frase.size(); ++i) {
    if (frase[i] == '%' && i + 1 < frase.size() && frase[i + 1] >= '1' && frase[i + 1] <= '9') {
      // "%3" gives n = 2 and takes datos[1]; "%1" gives 0 and takes the file. A place with no data
      // for it stays as written.
      const auto n = static_cast<std::size_t>(frase[i + 1] - '1');
      if (n == 0 || n <= datos.size()) {
        s += n == 0 ? archivo : datos[n - 1];
        ++i;
        continue;
      }
    }
    s += frase[i];
  }
  return s;
}

} // namespace

std::string MensajeRechazo(const std::filesystem::path& archivo, const ErrorAlmacen& e) {
  return Frase(e, ConArgumentos(Traducir("Comillas", "«%1»"), {archivo.filename().string()})) +
         "\n" + e.what();
}

std::string MensajeRechazo(const ErrorAlmacen& e) {
  return Frase(e, Traducir("ErrorAlmacen", "El archivo")) + "\n" + e.what();
}

} // namespace velunor
