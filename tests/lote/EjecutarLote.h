#pragma once
// The batch tool run in process, its exit status and both outputs kept for the test.

#include "tools/Lote.h"

#include <sstream>
#include <string>
#include <vector>

namespace velunor::prueba {

struct Resultado {
  int codigo;
  std::string salida, errores;
};

inline Resultado Lote(const std::vector<std::string>& args) {
  std::ostringstream salida, errores;
  const int codigo = EjecutarLote(args, salida, errores);
  return {codigo, salida.str(), errores.str()};
}

} // namespace velunor::prueba
