// libFuzzer target over the SBML import, through the one model reader: libSBML's reading, then
// our checks of the chain and the recognition of the kinetic laws. Only a refusal (ErrorAlmacen,
// ErrorSbml for a document) is an acceptable way out; a model that is accepted is written in each
// format and read back (GuardarEnCadaFormato).

#include "GuardarEnCadaFormato.h"

#include "storage/ErrorAlmacen.h"
#include "storage/Modelos.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
  velunor::Ruta ruta;
  try {
    ruta = velunor::LeerModeloDeMemoria(std::span<const std::uint8_t>(datos, tam)).ruta;
  } catch (const velunor::ErrorAlmacen&) {
    return 0;
  }
  velunor::fuzz::GuardarEnCadaFormato(ruta);
  return 0;
}
