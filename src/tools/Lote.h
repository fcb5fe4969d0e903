#pragma once
// velunor-batch: runs a model file or a JSON model without the window, with the same engine
// and analysis, and prints a report in the language chosen (Spanish unless told) or one JSON
// object, the same in every language.

#include <iosfwd>
#include <string>
#include <vector>

namespace velunor {

// Exit statuses of the tool.
inline constexpr int SalidaBien = 0;
inline constexpr int SalidaModelo = 1;   // the model cannot be read (or the result not written)
inline constexpr int SalidaUso = 2;      // wrong arguments
inline constexpr int SalidaNumerica = 3; // a floating-point fault in the run or the analysis

// args without the program's name.
int EjecutarLote(const std::vector<std::string>& args, std::ostream& salida, std::ostream& errores);

// The usage text, in the language installed (--lang or the environment).
std::string TextoUsoLote();

} // namespace velunor
