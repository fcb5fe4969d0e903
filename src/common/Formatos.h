#pragma once
// Number texts as the program shows and reads them: the separators of the interface's language
// (common/Idioma.h: Spanish has the decimal comma and the thousands point, English the other way
// round; the comments below write the Spanish ones), fixed digit counts, halves to even when
// rounding to an integer.

#include <cmath>
#include <cstdint>
#include <limits>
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

// A measured value with P significant digits, trailing zeros kept (8.64 "8,64", 12 "12,0",
// 0.335 "0,335" for P = 3), no thousands separator; the exponent form of FormatoGeneral when the
// rounded magnitude is 10 000 or more or under 0,001. Zero is "0".
std::string FormatoCifras(double x, int P);

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4), in the current rounding mode as
// std::nearbyint; may raise the inexact flag, never a fault flag. Saturates outside int64; NaN
// gives 0. Inline, and with no library call: the worker rounds some 60 numbers at every refresh.
inline std::int64_t RedondearPar(double x) {
  // NaN first: an ordered comparison with NaN may raise the invalid-operation flag, which the
  // simulation would then report as a fault of its own.
  if (std::isnan(x))
    return 0;
  constexpr double k2a52 = 4503599627370496.0;
  constexpr double k2a63 = 9223372036854775808.0;
  if (x >= k2a63)
    return std::numeric_limits<std::int64_t>::max();
  if (x < -k2a63)
    return std::numeric_limits<std::int64_t>::min();
  // From 2^52 up every double is a whole number already. Below, x + 2^52 (same sign) lies where
  // the doubles are the whole numbers, so the addition rounds x to an integer in the current
  // mode, exactly as nearbyint does, and taking 2^52 away again is exact.
  if (std::fabs(x) < k2a52) {
    const double t = std::copysign(k2a52, x);
    x = (x + t) - t;
  }
  // Every double in [-2^63, 2^63) rounds to an integer of the same range, so the cast is defined.
  return static_cast<std::int64_t>(x);
}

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
