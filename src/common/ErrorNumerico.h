#pragma once
// Floating-point faults of the rate laws and of the analysis.
//
// Faults are not trapped: the arithmetic runs with the sticky flags of <cfenv>, a batch of
// evaluations is checked once, and a raised flag becomes an ErrorNumerico whose text is the
// message the user sees.

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace velunor {

enum class TipoFallo { DivisionPorCero, OperacionInvalida, Desbordamiento };

// what() is the platform's text ("Floating point division by zero", ...), which the batch tool
// and the logs keep; MensajeUsuario() is what a student reads.
class ErrorNumerico : public std::runtime_error {
public:
  explicit ErrorNumerico(TipoFallo tipo, long long iteracion = -1, int etapa = -1,
                         std::string explicacion = {});

  TipoFallo Tipo() const noexcept { return tipo_; }
  // Iteration of the run in which the fault happened, or -1 outside a run.
  long long Iteracion() const noexcept { return iteracion_; }
  // Step (0-based) whose evaluation faulted, or -1 when no single step could be named.
  int Etapa() const noexcept { return etapa_; }

  // In the interface's language, the cause and the place as they were seen ("La etapa B = C no se
  // puede evaluar: Km -> es 0 y produce una división por cero."); empty when only the kind of fault
  // is known.
  const std::string& Explicacion() const noexcept { return explicacion_; }
  // The explanation (or, without one, a sentence for the kind of fault) and, on a second line in
  // brackets, the platform's text.
  std::string MensajeUsuario() const;

  static const char* Mensaje(TipoFallo tipo) noexcept;
  // "una división por cero", "una operación no válida", "un número demasiado grande": Spanish
  // pieces, not translated; a sentence the user reads is written whole, one for each kind.
  static const char* Consecuencia(TipoFallo tipo) noexcept;

private:
  TipoFallo tipo_;
  long long iteracion_;
  int etapa_;
  std::string explicacion_;
};

// A text that is not a number, or a number that does not fit. what() is the platform's text
// ("'1,,5' is not a valid floating point value").
class ErrorConversion : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
  ErrorConversion(const std::string& plataforma, std::string explicacion)
      : std::runtime_error(plataforma), explicacion_(std::move(explicacion)) {}
  // "«1,,5» no es un número válido."; empty when built from the platform's text alone.
  const std::string& Explicacion() const noexcept { return explicacion_; }
  // The explanation and, on a second line in brackets, the platform's text.
  std::string MensajeUsuario() const;

private:
  std::string explicacion_;
};

// What the user reads for any error: MensajeUsuario() of the two classes above, what() for
// every other exception.
std::string MensajeUsuario(const std::exception& e);

// The three flags that count as a fault; inexact and underflow results are normal arithmetic.
int BanderasFallo() noexcept;
void LimpiarBanderasFallo() noexcept;
// Throws ErrorNumerico when a fault flag is raised (and clears the flags first, so the
// next batch starts clean).
void ComprobarBanderasFallo(long long iteracion = -1, int etapa = -1);
// The fault that a set of raised flags stands for. Several flags can come from one bad
// evaluation (x/0 gives inf, then inf/inf is invalid): the one most likely to have come
// first is chosen, division by zero before overflow before invalid operation.
TipoFallo FalloDeBanderas(int banderas) noexcept;

// Makes sure x has been computed at this point of the program. The compiler knows nothing of
// the flags, so without this a computation whose result stays in a local could be moved past
// the check that reads them.
template <class T> inline void Materializar(T& x) noexcept {
  asm volatile("" : "+m"(x));
}

// Runs f with clean flags and raises the fault it causes, if any.
template <class F> auto Vigilado(F&& f) -> decltype(f()) {
  LimpiarBanderasFallo();
  if constexpr (std::is_void_v<decltype(f())>) {
    f();
    ComprobarBanderasFallo();
  } else {
    auto r = f();
    Materializar(r);
    ComprobarBanderasFallo();
    return r;
  }
}

} // namespace velunor
