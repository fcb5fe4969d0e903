/*
 * Picks the batch tool's language from the arguments or the environment and routes the core's
 * sentences through the matching built-in catalogue. ElegirIdiomaLote filters the arguments and
 * calls InstalarIdiomaLote, which publishes a catalogue in activo_; TraducirConCatalogo reads it
 * from there at each call. The catalogues sit in a static vector that is not changed once built,
 * so the raw pointers into it stay valid.
 */
#include "tools/IdiomaLote.h"

#include "tools/Lote.h"
#include "tools/TraduccionesIncorporadas.h"

#include <atomic>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

namespace velunor {
namespace {

std::string_view Codigo(Idioma idioma) {
  return idioma == Idioma::Ingles ? "en" : "es";
}

// Every built-in document, read once, on first use, and kept for the life of the program.
const std::vector<std::pair<std::string, CatalogoTs>>& Catalogos() {
  // A static local is initialised once even with several threads. If a document makes Leer throw,
  // nothing is kept and the next call tries again.
  static const auto todos = [] {
    std::vector<std::pair<std::string, CatalogoTs>> v;
    for (std::size_t i = 0; i < NumTraduccionesIncorporadas; ++i) {
      const TraduccionIncorporada& t = TraduccionesIncorporadas[i];
      v.emplace_back(t.codigo, CatalogoTs::Leer(std::string_view(
                                   reinterpret_cast<const char*>(t.datos), t.tamano)));
    }
    return v;
  }();
  return todos;
}

std::atomic<const CatalogoTs*> activo_{nullptr};

// The empty string stands for both "no catalogue installed" and "no entry for this text".
std::string TraducirConCatalogo(const char* contexto, const char* fuente) {
  const CatalogoTs* c = activo_.load(std::memory_order_acquire);
  const std::string* t = c != nullptr ? c->Buscar(contexto, fuente) : nullptr;
  return t != nullptr ? *t : std::string();
}

} // namespace

const CatalogoTs* CatalogoIncorporado(Idioma idioma) {
  if (idioma == Idioma::Espanol)
    return nullptr;
  for (const auto& [codigo, catalogo] : Catalogos())
    if (codigo == Codigo(idioma))
      return &catalogo;
  return nullptr;
}

void InstalarIdiomaLote(Idioma idioma) {
  FijarIdioma(idioma);
  const CatalogoTs* c = CatalogoIncorporado(idioma);
  // The catalogue is stored before the translator is registered, so the first call through it
  // already finds the right one. The release here pairs with the acquire in TraducirConCatalogo.
  activo_.store(c, std::memory_order_release);
  FijarTraductor(c != nullptr ? &TraducirConCatalogo : nullptr);
}

int ElegirIdiomaLote(std::vector<std::string>& args, std::ostream& errores) {
  std::optional<Idioma> pedido;
  std::optional<std::string> malo;
  std::vector<std::string> resto;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string valor;
    if (args[i] == "--lang") {
      // The next argument is taken as the value whatever it looks like: "--lang --scan" asks for
      // the language "--scan". With nothing after it, the value is empty and is refused below.
      valor = i + 1 < args.size() ? args[++i] : std::string();
    } else if (args[i].starts_with("--lang=")) {
      valor = args[i].substr(7);
    } else {
      resto.push_back(std::move(args[i]));
      continue;
    }
    Idioma idioma = Idioma::Espanol;
    // A good value does not clear an earlier bad one: "--lang=xx --lang=en" is still refused,
    // naming "xx".
    if (!valor.empty() && IdiomaDeNombre(valor, idioma))
      pedido = idioma;
    else
      malo = valor;
  }
  // The loop has moved strings out of args, so the kept ones replace it whole, on a refusal too.
  args = std::move(resto);
  // A refusal is said in the environment's language, as everything else would have been.
  InstalarIdiomaLote(pedido && !malo ? *pedido : IdiomaDelEntorno());
  if (malo) {
    errores << "velunor-batch: "
            << ConArgumentos(Traducir("IdiomaLote", "«%1» no es un idioma del programa (es, en)"),
                             {*malo})
            << "\n\n"
            << TextoUsoLote();
    return SalidaUso;
  }
  return SalidaBien;
}

} // namespace velunor
