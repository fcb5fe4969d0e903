#pragma once
// Floating-point faults of the rate laws and of the analysis.
//
// Faults are not trapped: the arithmetic runs with the sticky flags of <cfenv>, a batch of
// evaluations is checked once, and a raised flag becomes an ErrorNumerico whose text is the
// message the user sees.

#include <stdexcept>
#include <string>
#include <type_traits>

namespace velunor {

enum class TipoFallo { DivisionPorCero, OperacionInvalida, Desbordamiento };

class ErrorNumerico : public std::runtime_error {
public:
  explicit ErrorNumerico(TipoFallo tipo, long long iteracion = -1, int etapa = -1);

  TipoFallo Tipo() const noexcept { return tipo_; }
  // Iteration of the run in which the fault happened, or -1 outside a run.
  long long Iteracion() const noexcept { return iteracion_; }
  // Step (0-based) whose evaluation faulted, or -1 when no single step could be named.
  int Etapa() const noexcept { return etapa_; }

  static const char* Mensaje(TipoFallo tipo) noexcept;

private:
  TipoFallo tipo_;
  long long iteracion_;
  int etapa_;
};

// A text that is not a number, or a number that does not fit.
class ErrorConversion : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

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
