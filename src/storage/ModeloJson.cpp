/*
 * Turns a route into JSON text and back. Reading is strict and goes from the outside in: syntax,
 * top-level keys, format, version and list sizes come before any step or metabolite is copied into
 * the Ruta, and the first problem throws ErrorModeloJson. A Lugar travels with the checks and
 * supplies both the technical path and the user's sentence. Writing checks the route before it
 * builds any JSON, so a refused route yields no partial text. PareceJson and TextoJson work on raw
 * bytes, to recognise a document and to view it as text.
 */
#include "storage/ModeloJson.h"

#include "common/Idioma.h"
#include "model/Parametros.h"
#include "storage/Archivos.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace velunor {

namespace {

using nlohmann::json;

std::string FraseNoEsModelo() {
  return Traducir("ModeloJson", "%1 no es un modelo de Velunor.");
}

// Where a refusal lies, technically ("steps[0].Vmd") and for the user.
struct Lugar {
  std::string tecnico;
  std::string frase;              // what the file has wrong, "%1" standing for the file
  std::vector<std::string> datos; // for "%2", "%3", … of the frase (ErrorAlmacen)
};

// Puts the place before the reason in the technical text, as in "steps[0].Vmd: no es un número";
// the user's sentence and its data pass through unchanged.
[[noreturn]] void Rechazar(const Lugar& lugar, const std::string& motivo) {
  throw ErrorModeloJson(lugar.tecnico.empty() ? motivo : lugar.tecnico + ": " + motivo, lugar.frase,
                        lugar.datos);
}

// Extends just the technical path: "steps[2]" with "Vmd" becomes "steps[2].Vmd", while the user
// still reads the sentence of the whole step.
Lugar Dentro(const Lugar& lugar, const std::string& clave) {
  return {lugar.tecnico + "." + clave, lugar.frase, lugar.datos};
}

Lugar EnEtapa(int i) {
  return {"steps[" + std::to_string(i) + "]",
          Traducir("ModeloJson", "%1 tiene en la etapa %2 un dato que Velunor no puede usar."),
          {EtapaEnTexto(i)}};
}

Lugar EnMetabolito(int i) {
  return {"metabolites[" + std::to_string(i) + "]",
          Traducir("ModeloJson", "%1 tiene en el metabolito %2 un dato que Velunor no puede usar."),
          {NombreMetabolito(i)}};
}

// An unknown key is refused and not ignored, because a misspelt parameter would otherwise quietly
// take its default value in Numero.
void SoloClaves(const json& objeto, const std::set<std::string>& validas, const Lugar& lugar) {
  for (const auto& [clave, valor] : objeto.items()) {
    (void)valor;
    if (!validas.count(clave))
      Rechazar(lugar, ConArgumentos(Traducir("ModeloJson", "clave desconocida \"%1\""), {clave}));
  }
}

const json& Objeto(const json& v, const Lugar& lugar) {
  if (!v.is_object())
    Rechazar(lugar, Traducir("ModeloJson", "se esperaba un objeto"));
  return v;
}

// A missing key gives the default, but a present one must hold a number: null or "5" in quotes is
// refused. Integers are accepted and converted to double.
double Numero(const json& objeto, std::string_view clave, double porDefecto, const Lugar& lugar) {
  const auto it = objeto.find(clave);
  if (it == objeto.end())
    return porDefecto;
  const Lugar donde = Dentro(lugar, std::string(clave));
  if (!it->is_number())
    Rechazar(donde, Traducir("ModeloJson", "no es un número"));
  const double v = it->get<double>();
  if (!std::isfinite(v))
    Rechazar(donde, Traducir("ModeloJson", "no es un número finito"));
  return v;
}

// A missing key and an empty text both give "", so callers that must tell them apart ask contains
// first.
std::string Texto(const json& objeto, const char* clave, const Lugar& lugar) {
  const auto it = objeto.find(clave);
  if (it == objeto.end())
    return {};
  if (!it->is_string())
    Rechazar(Dentro(lugar, clave), Traducir("ModeloJson", "no es un texto"));
  return it->get<std::string>();
}

// The line of a byte position in the text, from 1.
std::size_t Linea(std::string_view texto, std::size_t posicion) {
  const std::size_t hasta = std::min(posicion, texto.size());
  return 1 + static_cast<std::size_t>(std::count(
                 texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(hasta), '\n'));
}

// The parameter names come from ParametrosEtapa, the same table that the reading and writing loops
// walk, so a key that gets written is also accepted when read.
std::set<std::string> ClavesEtapa() {
  std::set<std::string> claves = {"Ecua", "Ria", "Etapa"};
  for (const ParametroEtapa& p : ParametrosEtapa)
    claves.emplace(p.nombre);
  return claves;
}

} // namespace

Ruta LeerModeloJson(std::string_view texto) {
  json raiz;
  try {
    raiz = json::parse(texto.begin(), texto.end());
  } catch (const json::parse_error& e) {
    // e.byte counts from 1 and marks the last character read, hence the minus one. For a brace, a
    // line feed, a space and a stray x, e.byte is 4; position 3 has one line feed before it, so
    // Linea gives 2.
    throw ErrorModeloJson(
        ConArgumentos(Traducir("ModeloJson", "no es un JSON válido (%1)"), {e.what()}),
        Traducir("ModeloJson", "%1 no es un documento JSON válido (línea %2)."),
        {std::to_string(Linea(texto, e.byte > 0 ? e.byte - 1 : 0))});
  } catch (const json::exception& e) {
    // Other exceptions of the parser, such as the one for a number too large for a double, carry
    // no byte position, so this sentence names no line.
    throw ErrorModeloJson(
        ConArgumentos(Traducir("ModeloJson", "no es un JSON válido (%1)"), {e.what()}),
        Traducir("ModeloJson", "%1 no es un documento JSON válido."));
  }
  // The whole document, where a key's path would name the place.
  const Lugar modelo{Traducir("ModeloJson", "el modelo"), FraseNoEsModelo(), {}};
  Objeto(raiz, modelo);
  SoloClaves(raiz, {"format", "version", "steps", "metabolites"}, modelo);
  if (Texto(raiz, "format", modelo) != "velunor-model")
    Rechazar({"format", FraseNoEsModelo(), {}},
             Traducir("ModeloJson", "se esperaba \"velunor-model\""));
  // The version must be written as an integer: 1.0 and "1" are refused as well as a missing key.
  const auto version = raiz.find("version");
  if (version == raiz.end() || !version->is_number_integer() || version->get<long long>() != 1)
    Rechazar({"version",
              Traducir("ModeloJson", "%1 es de una versión del formato de modelos de Velunor que "
                                     "este programa no conoce."),
              {}},
             Traducir("ModeloJson", "se esperaba la versión 1"));

  const auto pasos = raiz.find("steps");
  if (pasos == raiz.end() || !pasos->is_array())
    Rechazar({"steps", Traducir("ModeloJson", "%1 no tiene la lista de etapas de la ruta."), {}},
             Traducir("ModeloJson", "se esperaba una lista de etapas"));
  const auto metabolitos = raiz.find("metabolites");
  if (metabolitos == raiz.end() || !metabolitos->is_array())
    Rechazar({"metabolites",
              Traducir("ModeloJson", "%1 no tiene la lista de metabolitos de la ruta."),
              {}},
             Traducir("ModeloJson", "se esperaba una lista de metabolitos"));
  const auto n = static_cast<int>(pasos->size());
  if (n < 1 || n > MaxEtapas)
    Rechazar({"steps",
              n < 1 ? Traducir("ModeloJson", "%1 no tiene ninguna etapa.")
                    : Traducir("ModeloJson",
                               "%1 tiene %2 etapas y una ruta de Velunor tiene de 1 a %3."),
              {std::to_string(n), std::to_string(MaxEtapas)}},
             ConArgumentos(Traducir("ModeloJson", "una ruta tiene de 1 a %1 etapas, no %2"),
                           {std::to_string(MaxEtapas), std::to_string(n)}));
  // The metabolites are the ends and joints of the chain, so 3 steps need 4 of them, A to D.
  if (metabolitos->size() != static_cast<std::size_t>(n) + 1)
    Rechazar(
        {"metabolites",
         n == 1
             ? Traducir("ModeloJson", "%1 tiene %2 metabolitos y una ruta de %3 etapa tiene %4.")
             : Traducir("ModeloJson", "%1 tiene %2 metabolitos y una ruta de %3 etapas tiene %4."),
         {std::to_string(metabolitos->size()), std::to_string(n), std::to_string(n + 1)}},
        ConArgumentos(
            Traducir("ModeloJson", "una ruta de %1 etapas tiene %2 metabolitos, no %3"),
            {std::to_string(n), std::to_string(n + 1), std::to_string(metabolitos->size())}));

  static const std::set<std::string> clavesEtapa = ClavesEtapa();
  Ruta ruta;
  // The loops below index Cinetica from 0 to n without checking, so the route has to be sized
  // before them.
  AjustarModelo(ruta, n);
  for (int i = 0; i < n; ++i) {
    const Lugar lugar = EnEtapa(i);
    const json& p = Objeto((*pasos)[static_cast<std::size_t>(i)], lugar);
    SoloClaves(p, clavesEtapa, lugar);
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.Ecua = Texto(p, "Ecua", lugar);
    const auto ley = BuscarLey(r.Ecua);
    if (!ley) {
      const Lugar ecua{
          lugar.tecnico + ".Ecua",
          r.Ecua.empty() ? Traducir("ModeloJson", "%1 no dice la ley de velocidad de la etapa %2.")
                         : Traducir("ModeloJson", "%1 tiene en la etapa %2 una ley de velocidad "
                                                  "que Velunor no conoce («%3»)."),
          {EtapaEnTexto(i), r.Ecua}};
      Rechazar(ecua, r.Ecua.empty() ? Traducir("ModeloJson", "falta la ley de velocidad")
                                    : ConArgumentos(Traducir("ModeloJson",
                                                             "ley de velocidad desconocida \"%1\""),
                                                    {r.Ecua}));
    }
    // Derived from the law and not read: the file has no key for it, so the two cannot disagree.
    r.Reversible = Datos(*ley).reversible;
    // A missing label gets the default one, while a label present but empty stays empty.
    r.Etapa = p.contains("Etapa") ? Texto(p, "Etapa", lugar) : EtiquetaEtapa(i);
    // No other format can keep a label cut by a null character.
    if (r.Etapa.find('\0') != std::string::npos)
      Rechazar(Dentro(lugar, "Etapa"),
               Traducir("ModeloJson", "la etiqueta tiene un carácter nulo"));
    // Parameters absent from the file take the table's default without an error, whether or not
    // the step's law uses them.
    for (const ParametroEtapa& parametro : ParametrosEtapa)
      r.*parametro.campo = Numero(p, parametro.nombre, parametro.porDefecto, lugar);

    const TipoEfector efector = Datos(*ley).efector;
    // Kept apart from the text because "Ria": "" must be refused as a bad name, while a missing
    // key means the default effector.
    const bool hayRia = p.contains("Ria");
    const std::string ria = Texto(p, "Ria", lugar);
    if (efector == TipoEfector::Ninguno) {
      if (hayRia)
        Rechazar(Dentro(lugar, "Ria"),
                 ConArgumentos(Traducir("ModeloJson", "la ley \"%1\" no tiene efector"), {r.Ecua}));
      continue;
    }
    // The substrate-excess law names its own substrate.
    const int propio = efector == TipoEfector::Sustrato ? i : 0;
    // Without a "Ria" key the substrate-excess law takes metabolite i and the other laws with an
    // effector take A, index 0.
    int indice = propio;
    if (hayRia) {
      // The size test comes first, so ria[0] is a real character. With n = 3, D gives 3 and
      // passes, and E gives 4 and is refused.
      if (ria.size() != 1 || ria[0] < 'A' || ria[0] - 'A' > n)
        Rechazar(
            Dentro(lugar, "Ria"),
            ConArgumentos(Traducir("ModeloJson", "\"%1\" no es un metabolito de la ruta (A a %2)"),
                          {ria, NombreMetabolito(n)}));
      indice = ria[0] - 'A';
      // For this law the key may be present but has to agree: the step with i = 1 accepts "B" and
      // nothing else.
      if (efector == TipoEfector::Sustrato && indice != i)
        Rechazar(
            Dentro(lugar, "Ria"),
            ConArgumentos(Traducir("ModeloJson", "esta ley se inhibe con su propio sustrato, %1"),
                          {NombreMetabolito(i)}));
    }
    r.RiaIndex = indice;
    r.Ria = NombreMetabolito(indice);
  }
  for (int i = 0; i <= n; ++i) {
    const Lugar lugar = EnMetabolito(i);
    const json& m = Objeto((*metabolitos)[static_cast<std::size_t>(i)], lugar);
    SoloClaves(m, {"ConcReactIni", "ConcReact", "ConcCte"}, lugar);
    // One record serves two purposes: record i holds step i and also metabolite i. Record n holds
    // a metabolite alone, which is why this loop goes one further than the steps.
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    if (!m.contains("ConcReactIni"))
      Rechazar({lugar.tecnico + ".ConcReactIni",
                Traducir("ModeloJson", "%1 no dice la concentración inicial del metabolito %2."),
                {NombreMetabolito(i)}},
               Traducir("ModeloJson", "falta la concentración inicial"));
    r.ConcReactIni = Numero(m, "ConcReactIni", 0.0, lugar);
    // Falls back to the initial concentration, so ConcReactIni has to be read first.
    r.ConcReact = Numero(m, "ConcReact", r.ConcReactIni, lugar);
    if (const auto fija = m.find("ConcCte"); fija != m.end()) {
      if (!fija->is_boolean())
        Rechazar(Dentro(lugar, "ConcCte"), Traducir("ModeloJson", "se esperaba true o false"));
      r.ConcCte = fija->get<bool>();
    }
  }
  return ruta;
}

std::string EscribirModeloJson(const Ruta& ruta) {
  const int n = ruta.NumEtapas;
  if (n < 1 || n > MaxEtapas || ruta.Cinetica.size() != static_cast<std::size_t>(n) + 1)
    throw ErrorModeloJson(Traducir("ModeloJson", "No hay ningún modelo que guardar."));
  // What could not be read back is not written.
  for (int i = 0; i < n; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    const std::string etapa = EtiquetaEtapa(i);
    const auto ley = BuscarLey(r.Ecua);
    if (!ley)
      throw ErrorModeloJson(ConArgumentos(
          r.Ecua.empty() ? Traducir("ModeloJson", "No se puede guardar el modelo: la etapa %1 no "
                                                  "tiene ley de velocidad.")
                         : Traducir("ModeloJson", "No se puede guardar el modelo: la etapa %1 "
                                                  "tiene una ley de velocidad desconocida: «%2»."),
          {etapa, r.Ecua}));
    const TipoEfector efector = Datos(*ley).efector;
    // Index n is valid, being the last metabolite. SinEfector gets its own sentence, because
    // nothing was chosen, as opposed to an index outside the route.
    if (efector != TipoEfector::Ninguno && (r.RiaIndex < 0 || r.RiaIndex > n))
      throw ErrorModeloJson(ConArgumentos(
          r.RiaIndex == SinEfector
              ? Traducir("ModeloJson",
                         "No se puede guardar el modelo: la etapa %1 no tiene efector elegido.")
              : Traducir("ModeloJson", "No se puede guardar el modelo: la etapa %1 tiene como "
                                       "efector el metabolito %2, que no existe."),
          {etapa, std::to_string(r.RiaIndex)}));
    if (r.Etapa.find('\0') != std::string::npos)
      throw ErrorModeloJson(ConArgumentos(
          Traducir("ModeloJson",
                   "No se puede guardar el modelo: la etiqueta de la etapa %1 tiene un carácter "
                   "nulo."),
          {etapa}));
  }
  // JSON has no way to write NaN or infinity; the library would put null in their place, and
  // Numero refuses null when the file is read.
  if (const std::string valor = PrimerValorNoFinito(ruta); !valor.empty())
    throw ErrorModeloJson(ConArgumentos(
        Traducir("ModeloJson", "No se puede guardar el modelo: %1, que no es un número."),
        {valor}));

  // ordered_json keeps the keys in the order of insertion, where plain json would sort them by
  // name.
  nlohmann::ordered_json pasos = nlohmann::ordered_json::array();
  // The result of BuscarLey is dereferenced here without a test, which relies on the first loop
  // having refused routes with an unknown law.
  for (int i = 0; i < n; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    nlohmann::ordered_json p = {{"Etapa", r.Etapa}, {"Ecua", r.Ecua}};
    for (const ParametroEtapa& parametro : ParametrosEtapa)
      p[std::string(parametro.nombre)] = r.*parametro.campo;
    // The substrate-excess law is inhibited by its own substrate, whatever index the record
    // keeps (LoQueNoGuarda lists another one as lost).
    if (const TipoEfector efector = Datos(*BuscarLey(r.Ecua)).efector;
        efector != TipoEfector::Ninguno)
      p["Ria"] = NombreMetabolito(efector == TipoEfector::Sustrato ? i : r.RiaIndex);
    pasos.push_back(std::move(p));
  }
  nlohmann::ordered_json metabolitos = nlohmann::ordered_json::array();
  for (int i = 0; i <= n; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    metabolitos.push_back(
        {{"ConcReactIni", r.ConcReactIni}, {"ConcReact", r.ConcReact}, {"ConcCte", r.ConcCte}});
  }
  const nlohmann::ordered_json raiz = {{"format", "velunor-model"},
                                       {"version", 1},
                                       {"steps", std::move(pasos)},
                                       {"metabolites", std::move(metabolitos)}};
  return raiz.dump(2) + "\n";
}

namespace {

std::size_t InicioJson(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
}

} // namespace

// A model's top level has to be an object, so an opening brace is enough to go by; whether the
// rest is valid is left to LeerModeloJson.
bool PareceJson(std::span<const std::uint8_t> bytes) {
  return PareceTextoQueEmpiezaPor(bytes, '{');
}

// The result points into the caller's bytes without copying them, so they must outlive it. A
// byte-order mark is left out: 10 bytes that begin with one give a view of 7.
std::string_view TextoJson(std::span<const std::uint8_t> bytes) {
  const std::size_t desde = InicioJson(bytes);
  return {reinterpret_cast<const char*>(bytes.data()) + desde, bytes.size() - desde};
}

} // namespace velunor
