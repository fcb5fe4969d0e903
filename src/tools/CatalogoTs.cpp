/*
 * Parses a TS document with libxml2 into one flat hash map and answers lookups by context and
 * source text. Leer walks two levels of the tree, contexts and then their messages, and files each
 * usable translation under the key that Clave builds. Buscar builds its key the same way, so a
 * change to Clave reaches both sides at once. The strings are copied out of the tree, which is
 * freed when Leer ends.
 */
#include "tools/CatalogoTs.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <limits>
#include <memory>

namespace velunor {
namespace {

struct LiberarDocumento {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

bool Es(const xmlNode* n, const char* nombre) {
  return n->type == XML_ELEMENT_NODE &&
         xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>(nombre)) != 0;
}

// Looks at direct children only and returns the first match. The parent must not be null, while
// Texto accepts the null returned here when nothing matches.
const xmlNode* Hijo(const xmlNode* padre, const char* nombre) {
  for (const xmlNode* n = padre->children; n != nullptr; n = n->next)
    if (Es(n, nombre))
      return n;
  return nullptr;
}

// The text of an element, its entities (&amp;, &lt;, …) already decoded by the parser.
std::string Texto(const xmlNode* n) {
  if (n == nullptr)
    return {};
  // libxml2 hands over a fresh allocation, so it is copied and then released with xmlFree.
  xmlChar* t = xmlNodeGetContent(n);
  if (t == nullptr)
    return {};
  std::string s(reinterpret_cast<const char*>(t));
  xmlFree(t);
  return s;
}

// A missing attribute and an empty one both come back as an empty string.
std::string Atributo(const xmlNode* n, const char* nombre) {
  xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nombre));
  if (v == nullptr)
    return {};
  std::string s(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return s;
}

// The translation of a <message>, empty when it has none that counts.
std::string Traduccion(const xmlNode* mensaje) {
  const xmlNode* t = Hijo(mensaje, "translation");
  if (t == nullptr)
    return {};
  const std::string tipo = Atributo(t, "type");
  if (tipo == "unfinished" || tipo == "vanished" || tipo == "obsolete")
    return {};
  if (Atributo(mensaje, "numerus") == "yes")
    return Texto(Hijo(t, "numerusform"));
  return Texto(t);
}

} // namespace

CatalogoTs CatalogoTs::Leer(std::string_view xml) {
  // xmlReadMemory takes its length as an int, so a larger size is refused before the cast below
  // could change it.
  if (xml.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw ErrorCatalogo("el documento de traducciones es demasiado grande");
  xmlInitParser();
  // No network and no external entities; the document is ours, but a reader stays a reader.
  const std::unique_ptr<xmlDoc, LiberarDocumento> doc(
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc)
    throw ErrorCatalogo("el documento de traducciones no es XML bien formado");
  const xmlNode* raiz = xmlDocGetRootElement(doc.get());
  if (raiz == nullptr || !Es(raiz, "TS"))
    throw ErrorCatalogo("el documento de traducciones no es un documento TS");
  CatalogoTs c;
  for (const xmlNode* ctx = raiz->children; ctx != nullptr; ctx = ctx->next) {
    if (!Es(ctx, "context"))
      continue;
    const std::string nombre = Texto(Hijo(ctx, "name"));
    for (const xmlNode* m = ctx->children; m != nullptr; m = m->next) {
      if (!Es(m, "message"))
        continue;
      std::string traduccion = Traduccion(m);
      // An empty translation is not stored, so Buscar gives nullptr for it. When a context and
      // source occur twice, the later translation replaces the earlier one.
      if (!traduccion.empty())
        c.entradas_.insert_or_assign(Clave(nombre, Texto(Hijo(m, "source"))),
                                     std::move(traduccion));
    }
  }
  return c;
}

std::string CatalogoTs::Clave(std::string_view contexto, std::string_view fuente) {
  std::string k;
  k.reserve(contexto.size() + 1 + fuente.size());
  // The separator keeps pairs apart: "ab" with "c" and "a" with "bc" would otherwise both give the
  // key "abc".
  k.append(contexto).push_back('\0');
  k.append(fuente);
  return k;
}

// The pointer leads into the map, so it must not be used after the catalogue is gone.
const std::string* CatalogoTs::Buscar(std::string_view contexto, std::string_view fuente) const {
  const auto it = entradas_.find(Clave(contexto, fuente));
  return it == entradas_.end() ? nullptr : &it->second;
}

} // namespace velunor
