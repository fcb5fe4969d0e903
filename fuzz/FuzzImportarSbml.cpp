// libFuzzer target over the SBML import: libSBML's reading, then our checks of the chain and the
// recognition of the kinetic laws. Only a refusal (ErrorSbml) is an acceptable way out; a model
// that is accepted must export and read back as the same pathway.

#include "storage/ModeloSbml.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

bool MismoNumero(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

bool MismaRuta(const velunor::Ruta& a, const velunor::Ruta& b) {
  if (a.NumEtapas != b.NumEtapas || a.Cinetica.size() != b.Cinetica.size())
    return false;
  for (std::size_t i = 0; i < a.Cinetica.size(); ++i) {
    const velunor::TipoCine &x = a.Cinetica[i], &y = b.Cinetica[i];
    if (!MismoNumero(x.ConcReactIni, y.ConcReactIni) || !MismoNumero(x.ConcReact, y.ConcReact) ||
        x.ConcCte != y.ConcCte || x.Ecua != y.Ecua || x.Etapa != y.Etapa ||
        x.RiaIndex != y.RiaIndex)
      return false;
    for (auto campo : {&velunor::TipoCine::Vmd, &velunor::TipoCine::Kmd, &velunor::TipoCine::Vmi,
                       &velunor::TipoCine::Kmi, &velunor::TipoCine::Keq, &velunor::TipoCine::Ki,
                       &velunor::TipoCine::Ka, &velunor::TipoCine::L, &velunor::TipoCine::nH})
      if (!MismoNumero(x.*campo, y.*campo))
        return false;
  }
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
  velunor::Ruta ruta;
  try {
    ruta = velunor::LeerModeloSbml(std::span<const std::uint8_t>(datos, tam));
  } catch (const velunor::ErrorSbml&) {
    return 0;
  }
  const velunor::Ruta otra = velunor::LeerModeloSbml(velunor::EscribirModeloSbml(ruta));
  if (!MismaRuta(ruta, otra))
    std::abort();
  return 0;
}
