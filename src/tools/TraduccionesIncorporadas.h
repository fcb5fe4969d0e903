#pragma once
// The translation documents (translations/velunor_<code>.ts) as they were when the program was
// built: the batch tool needs no file beside it. The source that defines them is written by the
// build (IncorporarTraducciones.cmake).

#include <cstddef>

namespace velunor {

struct TraduccionIncorporada {
  const char* codigo;         // "en"
  const unsigned char* datos; // the document's bytes
  std::size_t tamano;
};

extern const TraduccionIncorporada TraduccionesIncorporadas[];
extern const std::size_t NumTraduccionesIncorporadas;

} // namespace velunor
