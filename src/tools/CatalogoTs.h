#pragma once
// The translations of a Qt Linguist document (velunor_<code>.ts), read without Qt: for each
// context and Spanish source text, its translation. The batch tool reads the same documents the
// window compiles, so that both speak alike.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velunor {

// A document that is not a translation document; what() says why, for the log.
class ErrorCatalogo : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class CatalogoTs {
public:
  // The finished translations of the document. An entry marked unfinished (or vanished, or
  // obsolete) or with an empty translation is left out, as lrelease leaves it out; of an entry
  // with plural forms, the first form is taken. Throws ErrorCatalogo for text that is not XML
  // or whose root is not <TS>.
  static CatalogoTs Leer(std::string_view xml);

  // The translation, or nullptr when the document has none for this context and source.
  const std::string* Buscar(std::string_view contexto, std::string_view fuente) const;
  std::size_t Entradas() const { return entradas_.size(); }

private:
  // Keyed by the context, a null character and the source (neither holds a null character).
  static std::string Clave(std::string_view contexto, std::string_view fuente);
  std::unordered_map<std::string, std::string> entradas_;
};

} // namespace velunor
