// libFuzzer target over what opening a stranger's file runs: the one model reader (a model
// file, a JSON model or an SBML document, told by the content) and the general Paradox reader
// under a model file. Only a refusal (ErrorAlmacen) is an acceptable way out; anything else
// escapes and counts as a finding. A model that is accepted is written in each format and read
// back (GuardarEnCadaFormato).

#include "GuardarEnCadaFormato.h"

#include "storage/ArchivoParadox.h"
#include "storage/ErrorAlmacen.h"
#include "storage/Modelos.h"
#include "storage/PaginaCodigos.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

void LeerTodo(std::span<const std::uint8_t> bytes) {
  const velunor::TablaParadox t = velunor::LeerParadox(bytes);
  for (std::size_t i = 0; i < t.NumRegistros(); ++i) {
    const auto registro = t.Registro(i);
    std::size_t pos = 0;
    for (const velunor::CampoParadox& c : t.campos) {
      const auto campo = registro.subspan(pos, static_cast<std::size_t>(c.ancho));
      if (c.tipo == velunor::TipoParadox::Alpha) {
        std::string s(reinterpret_cast<const char*>(campo.data()), campo.size());
        (void)velunor::AUtf8(s.c_str(), t.paginaCodigos);
      } else if (c.tipo == velunor::TipoParadox::Number) {
        (void)velunor::DecodificarNumero(campo.data());
      } else if (c.tipo == velunor::TipoParadox::Short) {
        (void)velunor::DecodificarCorto(campo.data());
      }
      pos += campo.size();
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
  const std::span<const std::uint8_t> bytes(datos, tam);
  velunor::Ruta ruta;
  bool leido = true;
  try {
    ruta = velunor::LeerModeloDeMemoria(bytes).ruta;
  } catch (const velunor::ErrorAlmacen&) {
    leido = false;
  }
  if (leido)
    velunor::fuzz::GuardarEnCadaFormato(ruta);
  try {
    LeerTodo(bytes);
  } catch (const velunor::ErrorAlmacen&) {
  }
  return 0;
}
