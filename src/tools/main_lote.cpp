/*
 * Passes the arguments, without the program's name, to EjecutarLote and returns its status.
 */
#include "tools/Lote.h"

#include <iostream>

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return velunor::EjecutarLote(args, std::cout, std::cerr);
}
