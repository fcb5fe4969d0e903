/*
 * Turns raised floating-point flags into exceptions, and exceptions into the text the user reads.
 * ComprobarBanderasFallo reads the flags, clears them, lets FalloDeBanderas pick one kind of fault
 * and throws an ErrorNumerico with it. The flags are state that earlier arithmetic leaves behind,
 * so a batch must start with them cleared or it is blamed for an older fault. The free
 * MensajeUsuario works at the other end, finding the class of a caught exception to choose its
 * text.
 */
#include "common/ErrorNumerico.h"

#include "common/Idioma.h"

#include <cfenv>

namespace velunor {

namespace {
constexpr int kBanderas = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// The first line of a fault that has no explanation of its own.
std::string FraseFallo(TipoFallo tipo) {
  switch (tipo) {
  case TipoFallo::DivisionPorCero:
    return Traducir("ErrorNumerico", "El cálculo produce una división por cero.");
  case TipoFallo::Desbordamiento:
    return Traducir("ErrorNumerico", "El cálculo produce un número demasiado grande.");
  // Leaves the switch so that this kind and a value outside the enum share the last sentence.
  case TipoFallo::OperacionInvalida:
    break;
  }
  return Traducir("ErrorNumerico", "El cálculo produce una operación no válida.");
}
} // namespace

// Mensaje can be called before any member is initialised because it is static.
ErrorNumerico::ErrorNumerico(TipoFallo tipo, long long iteracion, int etapa,
                             std::string explicacion)
    : std::runtime_error(Mensaje(tipo)), tipo_(tipo), iteracion_(iteracion), etapa_(etapa),
      explicacion_(std::move(explicacion)) {}

std::string ErrorNumerico::MensajeUsuario() const {
  std::string primera = explicacion_;
  if (primera.empty())
    primera = FraseFallo(tipo_);
  return primera + "\n(" + what() + ")";
}

const char* ErrorNumerico::Consecuencia(TipoFallo tipo) noexcept {
  switch (tipo) {
  case TipoFallo::DivisionPorCero:
    return "una división por cero";
  case TipoFallo::OperacionInvalida:
    return "una operación no válida";
  case TipoFallo::Desbordamiento:
    return "un número demasiado grande";
  }
  return "una operación no válida";
}

std::string ErrorConversion::MensajeUsuario() const {
  if (explicacion_.empty())
    return what();
  return explicacion_ + "\n(" + what() + ")";
}

std::string MensajeUsuario(const std::exception& e) {
  // The pointer form of dynamic_cast gives null on a mismatch, so a foreign exception falls
  // through to what().
  if (const auto* n = dynamic_cast<const ErrorNumerico*>(&e))
    return n->MensajeUsuario();
  if (const auto* c = dynamic_cast<const ErrorConversion*>(&e))
    return c->MensajeUsuario();
  return e.what();
}

const char* ErrorNumerico::Mensaje(TipoFallo tipo) noexcept {
  switch (tipo) {
  case TipoFallo::DivisionPorCero:
    return "Floating point division by zero";
  case TipoFallo::OperacionInvalida:
    return "Invalid floating point operation";
  case TipoFallo::Desbordamiento:
    return "Floating point overflow";
  }
  return "Invalid floating point operation";
}

int BanderasFallo() noexcept {
  return std::fetestexcept(kBanderas);
}

void LimpiarBanderasFallo() noexcept {
  // Reading the flags is far cheaper than clearing them (which rewrites the whole x87
  // environment), and they are seldom raised.
  if (std::fetestexcept(kBanderas) != 0)
    std::feclearexcept(kBanderas);
}

TipoFallo FalloDeBanderas(int banderas) noexcept {
  if (banderas & FE_DIVBYZERO)
    return TipoFallo::DivisionPorCero;
  if (banderas & FE_OVERFLOW)
    return TipoFallo::Desbordamiento;
  // A value of 0 also ends here, so callers test for a raised flag first.
  return TipoFallo::OperacionInvalida;
}

void ComprobarBanderasFallo(long long iteracion, int etapa) {
  // Copied before the clearing, which would leave FalloDeBanderas nothing to read.
  const int b = BanderasFallo();
  if (b != 0) {
    LimpiarBanderasFallo();
    throw ErrorNumerico(FalloDeBanderas(b), iteracion, etapa);
  }
}

} // namespace velunor
