#include "common/Formatos.h"

#include "common/ErrorNumerico.h"
#include "common/Idioma.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace velunor {

namespace {

// A P beyond 17 already writes every double exactly enough to read it back; the caps only keep a
// wrong argument from asking for an absurd amount of memory.
constexpr int kMaxCifras = 99;
constexpr int kMaxDecimales = 99;

// |x| rounded to some significant digits: cifras[0],cifras[1]... x 10^exponente, cifras[0] != '0',
// no trailing zeros (at least one digit remains).
struct Decimal {
  std::string cifras;
  int exponente = 0;
};

// x must be finite and nonzero. std::to_chars is used instead of snprintf because it is exact
// (ties of the binary value go to even) and ignores the C locale, which the GUI library may have
// switched to one with a decimal comma.
Decimal Redondear(double x, int P) {
  std::string buf(static_cast<std::size_t>(P) + 32, '\0');
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                               std::chars_format::scientific, P - 1);
  Decimal d;
  const char* p = buf.data();
  for (; p != r.ptr && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9')
      d.cifras.push_back(*p);
  }
  // After 'e' comes a sign, always written, then at least two digits.
  if (p != r.ptr)
    ++p;
  bool negativo = false;
  if (p != r.ptr && (*p == '-' || *p == '+')) {
    negativo = *p == '-';
    ++p;
  }
  int e = 0;
  std::from_chars(p, r.ptr, e);
  d.exponente = negativo ? -e : e;
  while (d.cifras.size() > 1 && d.cifras.back() == '0')
    d.cifras.pop_back();
  return d;
}

int AjustarCifras(int P) {
  return P < 1 ? 1 : (P > kMaxCifras ? kMaxCifras : P);
}

std::string NoFinito(double x) {
  if (std::isnan(x))
    return "NAN";
  return std::signbit(x) ? "-INF" : "INF";
}

// Integer and fractional digits of d written in fixed notation (the fraction has no trailing
// zeros because the digits have none).
void PartesFijas(const Decimal& d, std::string& entera, std::string& fraccion) {
  if (d.exponente >= 0) {
    const auto n = static_cast<std::size_t>(d.exponente) + 1;
    if (d.cifras.size() > n) {
      entera = d.cifras.substr(0, n);
      fraccion = d.cifras.substr(n);
    } else {
      entera = d.cifras;
      entera.append(n - d.cifras.size(), '0');
      fraccion.clear();
    }
  } else {
    entera.assign(1, '0'); // not = "0": GCC 12 sees a false overlap there (-Wrestrict)
    fraccion.assign(static_cast<std::size_t>(-d.exponente - 1), '0');
    fraccion += d.cifras;
  }
}

std::string Exponencial(bool negativo, const Decimal& d) {
  std::string s = negativo ? "-" : "";
  s += d.cifras[0];
  if (d.cifras.size() > 1) {
    s += SeparadorDecimal();
    s.append(d.cifras, 1);
  }
  s += 'E';
  if (d.exponente < 0)
    s += '-';
  s += std::to_string(d.exponente < 0 ? -d.exponente : d.exponente);
  return s;
}

// "1234567" -> "1.234.567"
std::string AgruparMiles(const std::string& entera) {
  std::string s;
  const std::size_t n = entera.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0)
      s += SeparadorMiles();
    s += entera[i];
  }
  return s;
}
// d in fixed notation with the decimal comma: "-12,5", "0,001".
std::string Fijo(bool negativo, const Decimal& d) {
  std::string entera, fraccion;
  PartesFijas(d, entera, fraccion);
  std::string s = negativo ? "-" : "";
  s += entera;
  if (!fraccion.empty()) {
    s += SeparadorDecimal();
    s += fraccion;
  }
  return s;
}

bool EsBlanco(char c) {
  return c == ' ' || c == '\t';
}
bool EsCifra(char c) {
  return c >= '0' && c <= '9';
}

// Skips the leading blanks and an optional sign from position i; true for a minus sign.
bool BlancosYSigno(std::string_view texto, std::size_t& i) {
  while (i < texto.size() && EsBlanco(texto[i]))
    ++i;
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
    return texto[i++] == '-';
  return false;
}

// The platform's text, and the student's one: the text between Spanish quotes, then what it is
// not.
[[noreturn]] void NoEs(std::string_view texto, const char* plataforma, const std::string& usuario) {
  std::string p = "'";
  p.append(texto).append("' ").append(plataforma);
  throw ErrorConversion(p, ConArgumentos(usuario, {texto}));
}

[[noreturn]] void NoEsReal(std::string_view texto) {
  NoEs(texto, "is not a valid floating point value",
       Traducir("Formatos", "«%1» no es un número válido."));
}

[[noreturn]] void NoEsEntero(std::string_view texto) {
  NoEs(texto, "is not a valid integer value",
       Traducir("Formatos", "«%1» no es un número entero válido."));
}

} // namespace

std::string FormatoGeneral(double x, int P) {
  if (!std::isfinite(x))
    return NoFinito(x);
  if (x == 0.0)
    return "0";
  P = AjustarCifras(P);
  const Decimal d = Redondear(x, P);
  const bool negativo = std::signbit(x);
  // The switch looks at the rounded value, so 0.00009999996 with P = 5 is written "0,0001".
  if (d.exponente < -4 || d.exponente >= P)
    return Exponencial(negativo, d);
  return Fijo(negativo, d);
}

std::string FormatoCifras(double x, int P) {
  if (!std::isfinite(x))
    return NoFinito(x);
  if (x == 0.0)
    return "0";
  P = AjustarCifras(P);
  Decimal d = Redondear(x, P);
  const bool negativo = std::signbit(x);
  if (d.exponente < -3 || d.exponente > 3)
    return Exponencial(negativo, d);
  d.cifras.resize(static_cast<std::size_t>(P), '0');
  return Fijo(negativo, d);
}

std::string FormatoNumero(double x, int P, int D) {
  if (!std::isfinite(x))
    return NoFinito(x);
  P = AjustarCifras(P);
  D = D < 0 ? 0 : (D > kMaxDecimales ? kMaxDecimales : D);
  const auto decimales = static_cast<std::size_t>(D);

  std::string entera = "0", fraccion;
  if (x != 0.0) {
    const Decimal d = Redondear(x, P);
    if (d.exponente >= P)
      return Exponencial(std::signbit(x), d);
    PartesFijas(d, entera, fraccion);
  }

  // Second rounding, on the decimal digits left by the first one: half away from zero, so a
  // value that became ...5 at P digits goes up (0.0004996 at P = 3 is 0.000500, then 0.001).
  if (fraccion.size() > decimales) {
    const bool sube = fraccion[decimales] >= '5';
    fraccion.resize(decimales);
    if (sube) {
      std::string todo = entera + fraccion;
      std::size_t i = todo.size();
      while (i > 0 && todo[i - 1] == '9') {
        todo[i - 1] = '0';
        --i;
      }
      if (i == 0)
        todo.insert(todo.begin(), '1');
      else
        ++todo[i - 1];
      entera = todo.substr(0, todo.size() - decimales);
      fraccion = todo.substr(todo.size() - decimales);
    }
  }
  fraccion.append(decimales - fraccion.size(), '0');

  const bool cero = entera.find_first_not_of('0') == std::string::npos &&
                    fraccion.find_first_not_of('0') == std::string::npos;
  std::string s = (std::signbit(x) && !cero) ? "-" : "";
  s += AgruparMiles(entera);
  if (decimales > 0) {
    s += SeparadorDecimal();
    s += fraccion;
  }
  return s;
}

double TextoAReal(std::string_view texto) {
  const std::size_t n = texto.size();
  std::size_t i = 0;
  const bool negativo = BlancosYSigno(texto, i);
  const std::size_t iniEntera = i;
  while (i < n && EsCifra(texto[i]))
    ++i;
  const std::string_view entera = texto.substr(iniEntera, i - iniEntera);
  std::string_view fraccion;
  if (i < n && texto[i] == SeparadorDecimal()) {
    const std::size_t iniFraccion = ++i;
    while (i < n && EsCifra(texto[i]))
      ++i;
    fraccion = texto.substr(iniFraccion, i - iniFraccion);
  }
  if (entera.empty() && fraccion.empty())
    NoEsReal(texto);
  bool expNegativo = false;
  std::string_view exponente;
  if (i < n && (texto[i] == 'e' || texto[i] == 'E')) {
    ++i;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) {
      expNegativo = texto[i] == '-';
      ++i;
    }
    const std::size_t iniExp = i;
    while (i < n && EsCifra(texto[i]))
      ++i;
    exponente = texto.substr(iniExp, i - iniExp);
    if (exponente.empty())
      NoEsReal(texto);
  }
  while (i < n && EsBlanco(texto[i]))
    ++i;
  if (i != n)
    NoEsReal(texto);

  // from_chars reads a point whatever the locale; it is given a plain copy it always accepts.
  std::string copia = negativo ? "-" : "";
  copia += entera.empty() ? std::string_view("0") : entera;
  if (!fraccion.empty()) {
    copia += '.';
    copia += fraccion;
  }
  if (!exponente.empty()) {
    copia += 'e';
    if (expNegativo)
      copia += '-';
    copia += exponente;
  }
  double valor = 0.0;
  const auto r = std::from_chars(copia.data(), copia.data() + copia.size(), valor);
  if (r.ec == std::errc() && r.ptr == copia.data() + copia.size())
    return valor;
  if (r.ec != std::errc::result_out_of_range)
    NoEsReal(texto);

  // Out of range is either an overflow (refused) or a value nearer to zero than to the smallest
  // subnormal (which is zero). The decimal position of the first significant digit tells which.
  long long exp = 0;
  for (char c : exponente) {
    if (exp < 1'000'000'000'000LL)
      exp = exp * 10 + (c - '0');
  }
  if (expNegativo)
    exp = -exp;
  long long posicion; // power of ten of the first nonzero digit
  const std::size_t primeraEntera = entera.find_first_not_of('0');
  if (primeraEntera != std::string_view::npos) {
    posicion = exp + static_cast<long long>(entera.size() - primeraEntera) - 1;
  } else {
    const std::size_t primeraFraccion = fraccion.find_first_not_of('0');
    // All zeros is read as zero by from_chars; kept here only for safety.
    if (primeraFraccion == std::string_view::npos)
      return negativo ? -0.0 : 0.0;
    posicion = exp - static_cast<long long>(primeraFraccion) - 1;
  }
  if (posicion >= 0)
    NoEsReal(texto);
  return negativo ? -0.0 : 0.0;
}

int TextoAEntero(std::string_view texto) {
  const std::size_t n = texto.size();
  std::size_t i = 0;
  const bool negativo = BlancosYSigno(texto, i);
  const std::size_t iniCifras = i;
  // Accumulated as a negative number so that the most negative int fits; stops growing once out
  // of range so that a long text cannot overflow the accumulator.
  constexpr long long kMin = static_cast<long long>(std::numeric_limits<int>::min());
  long long valor = 0;
  bool fuera = false;
  while (i < n && EsCifra(texto[i])) {
    if (!fuera) {
      valor = valor * 10 - (texto[i] - '0');
      fuera = valor < kMin;
    }
    ++i;
  }
  if (i == iniCifras)
    NoEsEntero(texto);
  while (i < n && EsBlanco(texto[i]))
    ++i;
  if (i != n || fuera)
    NoEsEntero(texto);
  if (!negativo) {
    valor = -valor;
    if (valor > static_cast<long long>(std::numeric_limits<int>::max()))
      NoEsEntero(texto);
  }
  return static_cast<int>(valor);
}

} // namespace velunor
