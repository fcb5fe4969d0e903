#pragma once
// Number texts as the program shows and reads them: Spanish separators (decimal comma,
// thousands point), fixed digit counts, halves to even when rounding to an integer.

#include <cstdint>
#include <string>
#include <string_view>

namespace velunor {

// General format with P significant digits: rounded to P digits, no trailing zeros, fixed
// notation for a rounded magnitude in [0.0001, 10^P), otherwise d,dddE-x. Zero is "0".
// Exact ties of the binary value round to even. Infinities and NaN are written "INF", "-INF"
// and "NAN" (they only come from a fault, and must still be shown).
std::string FormatoGeneral(double x, int P);

// Number format: rounded to P significant digits, then to D decimals; thousands separated by
// "." and exactly D decimals after ","; exponent form (as the general format writes it) when
// more than P digits would stand before the decimal comma. The second rounding is half away from
// zero on the digits of the first; a result of zero has no sign.
std::string FormatoNumero(double x, int P, int D);

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4). Saturates outside int64; NaN gives 0.
std::int64_t RedondearPar(double x);

// Text to double: optional blanks, optional sign, digits with at most one decimal comma
// (",5" and "5," are numbers), optional exponent (E or e, optional sign, digits), optional
// blanks. Anything else throws ErrorConversion "'<texto>' is not a valid floating point value"
// (for the user: "«<texto>» no es un número válido."), and so does a value too large for a double;
// a value too small becomes 0 or a subnormal.
double TextoAReal(std::string_view texto);

// Text to int: optional blanks, optional sign, decimal digits. Anything else, or a value
// outside int, throws ErrorConversion "'<texto>' is not a valid integer value" (for the user:
// "«<texto>» no es un número entero válido.").
int TextoAEntero(std::string_view texto);

} // namespace velunor
