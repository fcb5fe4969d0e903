/*
 * Joins the two texts of an error into one message; both overloads go through the local Frase, so
 * the fallback wording is decided once.
 */
#include "storage/ErrorAlmacen.h"

namespace velunor {
namespace {

std::string Frase(const ErrorAlmacen& e) {
  return e.Frase().empty() ? std::string("no se puede abrir.") : e.Frase();
}

} // namespace

std::string MensajeRechazo(const std::filesystem::path& archivo, const ErrorAlmacen& e) {
  return "«" + archivo.filename().string() + "» " + Frase(e) + "\n" + e.what();
}

std::string MensajeRechazo(const ErrorAlmacen& e) {
  return "El archivo " + Frase(e) + "\n" + e.what();
}

} // namespace velunor
