#include "tools/IdiomaLote.h"
#include "tools/Lote.h"

#include <iostream>

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The language first: the rest of the arguments is read, and refused, in it.
  if (const int codigo = velunor::ElegirIdiomaLote(args, std::cerr); codigo != velunor::SalidaBien)
    return codigo;
  return velunor::EjecutarLote(args, std::cout, std::cerr);
}
