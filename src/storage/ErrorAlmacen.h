#pragma once
// A table or model file that cannot be read or written; the text is for the user, in the
// interface's language.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velunor {

class ErrorAlmacen : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
  // A refusal to read a file, in two parts: causa, the technical reason (what() returns it),
  // and frase, what a user reads about the file, in plain words: one sentence (translated
  // already) in which "%1" stands for the file and "%2", "%3", … for datos, in order ("%1 no es
  // un modelo de Velunor.", "%1 tiene en la etapa %2 una ley de velocidad que Velunor no conoce
  // («%3»)."). The file and the data are filled in last, so that a name or a text of the file
  // holding a "%" stays as it is.
  ErrorAlmacen(const std::string& causa, std::string frase, std::vector<std::string> datos = {})
      : std::runtime_error(causa), frase_(std::move(frase)), datos_(std::move(datos)) {}

  // Empty when the error carries only its technical text.
  const std::string& Frase() const noexcept { return frase_; }
  const std::vector<std::string>& Datos() const noexcept { return datos_; }

private:
  std::string frase_;
  std::vector<std::string> datos_;
};

// The message of a refused file, in two lines separated by '\n': e's frase, the file's name
// (without its folder) in «» standing for the file, then e's technical text. An error with no
// frase of its own gets "«…» no se puede abrir.". The first line never holds the technical text.
std::string MensajeRechazo(const std::filesystem::path& archivo, const ErrorAlmacen& e);

// The same for bytes read from memory, which have no name: "El archivo ...".
std::string MensajeRechazo(const ErrorAlmacen& e);

} // namespace velunor
