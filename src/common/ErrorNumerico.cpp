#include "common/ErrorNumerico.h"

#include <cfenv>

namespace velunor {

namespace {
constexpr int kBanderas = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
}

ErrorNumerico::ErrorNumerico(TipoFallo tipo, long long iteracion, int etapa)
    : std::runtime_error(Mensaje(tipo)), tipo_(tipo), iteracion_(iteracion), etapa_(etapa) {}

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
  std::feclearexcept(kBanderas);
}

TipoFallo FalloDeBanderas(int banderas) noexcept {
  if (banderas & FE_DIVBYZERO)
    return TipoFallo::DivisionPorCero;
  if (banderas & FE_OVERFLOW)
    return TipoFallo::Desbordamiento;
  return TipoFallo::OperacionInvalida;
}

void ComprobarBanderasFallo(long long iteracion, int etapa) {
  const int b = BanderasFallo();
  if (b != 0) {
    LimpiarBanderasFallo();
    throw ErrorNumerico(FalloDeBanderas(b), iteracion, etapa);
  }
}

} // namespace velunor
