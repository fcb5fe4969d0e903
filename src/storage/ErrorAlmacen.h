#pragma once
// A table or model file that cannot be read or written; the text is for the user, in Spanish.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velunor {

class ErrorAlmacen : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
  // A refusal to read a file, in two parts: causa, the technical reason (what() returns it),
  // and frase, what a user reads after the file's name, in plain Spanish ("no es un modelo de
  // Velunor.", "está dañado: le faltan datos (quizá se copió a medias).").
  ErrorAlmacen(const std::string& causa, std::string frase)
      : std::runtime_error(causa), frase_(std::move(frase)) {}

  // Empty when the error carries only its technical text.
  const std::string& Frase() const noexcept { return frase_; }

private:
  std::string frase_;
};

// The message of a refused file, in two lines separated by '\n': the file's name (without its
// folder) in «» and e's frase, then e's technical text. An error with no frase of its own gets
// "no se puede abrir.". The first line never holds the technical text.
std::string MensajeRechazo(const std::filesystem::path& archivo, const ErrorAlmacen& e);

// The same for bytes read from memory, which have no name: "El archivo ...".
std::string MensajeRechazo(const ErrorAlmacen& e);

} // namespace velunor
