/*
 * Turns a pathway into JSON text and back. Reading parses the text, checks the document from the
 * outside in (format, version, list sizes, steps, metabolites) and fills a Ruta on the way; the
 * first fault ends it with an ErrorModeloJson that carries a technical place and a sentence for
 * the user. Writing checks the whole record before it builds any JSON. Both directions walk the
 * ParametrosEtapa table, which keeps keys and record fields paired. Step i and metabolite i share
 * record i, so a pathway of n steps has n + 1 records and the last one holds a metabolite alone.
 */
#include "storage/ModeloJson.h"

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

// Shared by the root, its keys and "format", so a JSON document of some other kind gets one answer
// whichever of these checks it fails.
const std::string FraseNoEsModelo = "no es un modelo de Velunor.";

// Where a refusal lies, technically ("steps[0].Vmd") and for the user.
struct Lugar {
  std::string tecnico;
  std::string frase; // what the file has wrong, after its name
};

// Throws, so code after a call may rely on the check having passed. Place "steps[0].Vmd" and
// reason "no es un número" give "steps[0].Vmd: no es un número"; an empty place leaves the reason
// alone.
[[noreturn]] void Rechazar(const Lugar& lugar, const std::string& motivo) {
  throw ErrorModeloJson(lugar.tecnico.empty() ? motivo : lugar.tecnico + ": " + motivo,
                        lugar.frase);
}

// Extends the technical path alone. The user's sentence stays that of the enclosing step or
// metabolite, which has no JSON key in it.
Lugar Dentro(const Lugar& lugar, const std::string& clave) {
  return {lugar.tecnico + "." + clave, lugar.frase};
}

// The technical path keeps the index from 0, as a script addresses the array; the sentence takes
// the step's text form from EtapaEnTexto.
Lugar EnEtapa(int i) {
  return {"steps[" + std::to_string(i) + "]",
          "tiene en la etapa " + EtapaEnTexto(i) + " un dato que Velunor no puede usar."};
}

Lugar EnMetabolito(int i) {
  return {"metabolites[" + std::to_string(i) + "]",
          "tiene en el metabolito " + NombreMetabolito(i) + " un dato que Velunor no puede usar."};
}

// Unknown keys are refused because missing ones have defaults: a misspelt "vmd" would otherwise be
// dropped and Vmd read as 1.0. Callers pass the value through Objeto first, since items() on an
// array would offer its indices as keys.
void SoloClaves(const json& objeto, const std::set<std::string>& validas, const Lugar& lugar) {
  for (const auto& [clave, valor] : objeto.items()) {
    (void)valor;
    if (!validas.count(clave))
      Rechazar(lugar, "clave desconocida \"" + clave + "\"");
  }
}

// Returns its argument, not a copy: the reference is good while the parsed document lives.
const json& Objeto(const json& v, const Lugar& lugar) {
  if (!v.is_object())
    Rechazar(lugar, "se esperaba un objeto");
  return v;
}

// A missing key gives the default, but a key that is present must hold a number: null or "1" is
// refused rather than replaced.
double Numero(const json& objeto, std::string_view clave, double porDefecto, const Lugar& lugar) {
  const auto it = objeto.find(clave);
  if (it == objeto.end())
    return porDefecto;
  const Lugar donde = Dentro(lugar, std::string(clave));
  if (!it->is_number())
    Rechazar(donde, "no es un número");
  const double v = it->get<double>();
  if (!std::isfinite(v))
    Rechazar(donde, "no es un número finito");
  return v;
}

// A missing key and an empty text both come back empty. Callers that must tell them apart ask
// contains() first, as the reader does for "Etapa" and "Ria".
std::string Texto(const json& objeto, const char* clave, const Lugar& lugar) {
  const auto it = objeto.find(clave);
  if (it == objeto.end())
    return {};
  if (!it->is_string())
    Rechazar(Dentro(lugar, clave), "no es un texto");
  return it->get<std::string>();
}

// The line of a byte position in the text, from 1.
std::size_t Linea(std::string_view texto, std::size_t posicion) {
  // Counts the line ends before the position, limited to the text's size. In "{\n]" position 2 has
  // one line end before it, so the line is 2.
  const std::size_t hasta = std::min(posicion, texto.size());
  return 1 + static_cast<std::size_t>(std::count(
                 texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(hasta), '\n'));
}

// Built from the parameter table, so a parameter added there is accepted by the reader without a
// change here.
std::set<std::string> ClavesEtapa() {
  std::set<std::string> claves = {"Ecua", "Ria", "Etapa"};
  for (const ParametroEtapa& p : ParametrosEtapa)
    claves.emplace(p.nombre);
  return claves;
}

} // namespace

// The Ruta is local until the return, so a refusal half way hands the caller no partly read model.
// The sizes of both lists are settled before any record is indexed.
Ruta LeerModeloJson(std::string_view texto) {
  json raiz;
  try {
    raiz = json::parse(texto.begin(), texto.end());
  } catch (const json::parse_error& e) {
    // The library counts bytes from 1 and gives 0 when it has no position; Linea wants an offset
    // from 0.
    throw ErrorModeloJson(std::string("no es un JSON válido (") + e.what() + ")",
                          "no es un documento JSON válido (línea " +
                              std::to_string(Linea(texto, e.byte > 0 ? e.byte - 1 : 0)) + ").");
  } catch (const json::exception& e) {
    // Reached by faults that are not syntax errors, such as a number too large for a double
    // (1e999). They carry no byte position, so the sentence names no line.
    throw ErrorModeloJson(std::string("no es un JSON válido (") + e.what() + ")",
                          "no es un documento JSON válido.");
  }
  const Lugar modelo{"el modelo", FraseNoEsModelo};
  Objeto(raiz, modelo);
  SoloClaves(raiz, {"format", "version", "steps", "metabolites"}, modelo);
  // A missing "format" reads as an empty text and fails the same comparison.
  if (Texto(raiz, "format", modelo) != "velunor-model")
    Rechazar({"format", FraseNoEsModelo}, "se esperaba \"velunor-model\"");
  const auto version = raiz.find("version");
  // The integer 1 is required: 1.0 is parsed as a floating-point number and is refused, and so is
  // the text "1".
  if (version == raiz.end() || !version->is_number_integer() || version->get<long long>() != 1)
    Rechazar({"version", "es de una versión del formato de modelos de Velunor que este programa "
                         "no conoce."},
             "se esperaba la versión 1");

  const auto pasos = raiz.find("steps");
  if (pasos == raiz.end() || !pasos->is_array())
    Rechazar({"steps", "no tiene la lista de etapas de la ruta."},
             "se esperaba una lista de etapas");
  const auto metabolitos = raiz.find("metabolites");
  if (metabolitos == raiz.end() || !metabolitos->is_array())
    Rechazar({"metabolites", "no tiene la lista de metabolitos de la ruta."},
             "se esperaba una lista de metabolitos");
  const auto n = static_cast<int>(pasos->size());
  if (n < 1 || n > MaxEtapas)
    Rechazar({"steps", n < 1 ? std::string("no tiene ninguna etapa.")
                             : "tiene " + std::to_string(n) +
                                   " etapas y una ruta de Velunor tiene de 1 a " +
                                   std::to_string(MaxEtapas) + "."},
             "una ruta tiene de 1 a " + std::to_string(MaxEtapas) + " etapas, no " +
                 std::to_string(n));
  // A chain of n steps links n + 1 metabolites: A=B, B=C, C=D are 3 steps over 4 metabolites.
  if (metabolitos->size() != static_cast<std::size_t>(n) + 1)
    Rechazar({"metabolites", "tiene " + std::to_string(metabolitos->size()) +
                                 " metabolitos y una ruta de " + std::to_string(n) +
                                 (n == 1 ? " etapa" : " etapas") + " tiene " +
                                 std::to_string(n + 1) + "."},
             "una ruta de " + std::to_string(n) + " etapas tiene " + std::to_string(n + 1) +
                 " metabolitos, no " + std::to_string(metabolitos->size()));

  static const std::set<std::string> clavesEtapa = ClavesEtapa();
  Ruta ruta;
  // The loops below index records 0 to n and rely on this call having made them. Fields the
  // document leaves out, such as "ConcCte", keep what it set.
  AjustarModelo(ruta, n);
  for (int i = 0; i < n; ++i) {
    const Lugar lugar = EnEtapa(i);
    const json& p = Objeto((*pasos)[static_cast<std::size_t>(i)], lugar);
    SoloClaves(p, clavesEtapa, lugar);
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.Ecua = Texto(p, "Ecua", lugar);
    const auto ley = BuscarLey(r.Ecua);
    if (!ley) {
      // The law has its own sentences instead of the step's general one. A missing "Ecua" and an
      // empty one arrive alike and share the first of them.
      const Lugar ecua{lugar.tecnico + ".Ecua",
                       r.Ecua.empty()
                           ? "no dice la ley de velocidad de la etapa " + EtapaEnTexto(i) + "."
                           : "tiene en la etapa " + EtapaEnTexto(i) +
                                 " una ley de velocidad que Velunor no conoce («" + r.Ecua + "»)."};
      Rechazar(ecua, r.Ecua.empty() ? "falta la ley de velocidad"
                                    : "ley de velocidad desconocida \"" + r.Ecua + "\"");
    }
    // Derived from the law: the format has no key for it, so the file cannot contradict the law.
    r.Reversible = Datos(*ley).reversible;
    // contains() separates an absent label, which gets the default, from an empty one, which stays
    // empty.
    r.Etapa = p.contains("Etapa") ? Texto(p, "Etapa", lugar) : EtiquetaEtapa(i);
    // No other format can keep a label cut by a null character.
    if (r.Etapa.find('\0') != std::string::npos)
      Rechazar(Dentro(lugar, "Etapa"), "la etiqueta tiene un carácter nulo");
    // The table gives a key, a default and a pointer to the record's member, so one loop reads all
    // the parameters.
    for (const ParametroEtapa& parametro : ParametrosEtapa)
      r.*parametro.campo = Numero(p, parametro.nombre, parametro.porDefecto, lugar);

    const TipoEfector efector = Datos(*ley).efector;
    const bool hayRia = p.contains("Ria");
    const std::string ria = Texto(p, "Ria", lugar);
    // Without an effector the mere presence of "Ria" is refused, even when empty, and the record
    // keeps the effector fields AjustarModelo gave it.
    if (efector == TipoEfector::Ninguno) {
      if (hayRia)
        Rechazar(Dentro(lugar, "Ria"), "la ley \"" + r.Ecua + "\" no tiene efector");
      continue;
    }
    // The substrate-excess law names its own substrate.
    const int propio = efector == TipoEfector::Sustrato ? i : 0;
    // Used when "Ria" is absent: the step's own substrate for the substrate-excess law, metabolite
    // A (index 0) for the others.
    int indice = propio;
    if (hayRia) {
      // The length is tested first, so ria[0] exists. With n = 3 the letters A to D pass, as 'D' -
      // 'A' is 3, and E is refused.
      if (ria.size() != 1 || ria[0] < 'A' || ria[0] - 'A' > n)
        Rechazar(Dentro(lugar, "Ria"), "\"" + ria + "\" no es un metabolito de la ruta (A a " +
                                           NombreMetabolito(n) + ")");
      indice = ria[0] - 'A';
      // The key may be given here but has one possible value: the second step (i = 1) takes "B"
      // and nothing else.
      if (efector == TipoEfector::Sustrato && indice != i)
        Rechazar(Dentro(lugar, "Ria"),
                 "esta ley se inhibe con su propio sustrato, " + NombreMetabolito(i));
    }
    r.RiaIndex = indice;
    r.Ria = NombreMetabolito(indice);
  }
  for (int i = 0; i <= n; ++i) {
    const Lugar lugar = EnMetabolito(i);
    const json& m = Objeto((*metabolitos)[static_cast<std::size_t>(i)], lugar);
    SoloClaves(m, {"ConcReactIni", "ConcReact", "ConcCte"}, lugar);
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    if (!m.contains("ConcReactIni"))
      Rechazar({lugar.tecnico + ".ConcReactIni",
                "no dice la concentración inicial del metabolito " + NombreMetabolito(i) + "."},
               "falta la concentración inicial");
    // Must be read before ConcReact, whose default it is. Its presence was checked above, so the
    // 0.0 goes unused.
    r.ConcReactIni = Numero(m, "ConcReactIni", 0.0, lugar);
    r.ConcReact = Numero(m, "ConcReact", r.ConcReactIni, lugar);
    if (const auto fija = m.find("ConcCte"); fija != m.end()) {
      if (!fija->is_boolean())
        Rechazar(Dentro(lugar, "ConcCte"), "se esperaba true o false");
      r.ConcCte = fija->get<bool>();
    }
  }
  return ruta;
}

// Works in two passes over the steps. The first refuses what the reader would refuse; the second
// builds the JSON and may therefore dereference BuscarLey's result without testing it again.
std::string EscribirModeloJson(const Ruta& ruta) {
  const int n = ruta.NumEtapas;
  if (n < 1 || n > MaxEtapas || ruta.Cinetica.size() != static_cast<std::size_t>(n) + 1)
    throw ErrorModeloJson("No hay ningún modelo que guardar.");
  // What could not be read back is not written.
  for (int i = 0; i < n; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    const std::string etapa = "la etapa " + EtiquetaEtapa(i);
    const auto ley = BuscarLey(r.Ecua);
    if (!ley)
      throw ErrorModeloJson("No se puede guardar el modelo: " + etapa +
                            (r.Ecua.empty()
                                 ? std::string(" no tiene ley de velocidad.")
                                 : " tiene una ley de velocidad desconocida: «" + r.Ecua + "»."));
    const TipoEfector efector = Datos(*ley).efector;
    if (efector != TipoEfector::Ninguno && (r.RiaIndex < 0 || r.RiaIndex > n))
      throw ErrorModeloJson("No se puede guardar el modelo: " + etapa +
                            (r.RiaIndex == SinEfector
                                 ? std::string(" no tiene efector elegido.")
                                 : " tiene como efector el metabolito " +
                                       std::to_string(r.RiaIndex) + ", que no existe."));
    if (r.Etapa.find('\0') != std::string::npos)
      throw ErrorModeloJson("No se puede guardar el modelo: la etiqueta de " + etapa +
                            " tiene un carácter nulo.");
  }
  // JSON has no NaN or infinity: the library would write null, which Numero refuses on reading.
  // The text returned describes the first such value and is empty when there is none.
  if (const std::string valor = PrimerValorNoFinito(ruta); !valor.empty())
    throw ErrorModeloJson("No se puede guardar el modelo: " + valor + ", que no es un número.");

  // The ordered variant keeps keys in the order they are added; the plain json type would sort
  // them by name.
  nlohmann::ordered_json pasos = nlohmann::ordered_json::array();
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

// The size is tested before the bytes, so input shorter than three bytes gives 0 without being
// indexed.
std::size_t InicioJson(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
}

} // namespace

// Judges by the start of the text and parses nothing: bytes that pass may still be refused by
// LeerModeloJson.
bool PareceJson(std::span<const std::uint8_t> bytes) {
  return PareceTextoQueEmpiezaPor(bytes, '{');
}

// A view into the caller's bytes, not a copy, so they must outlive it.
std::string_view TextoJson(std::span<const std::uint8_t> bytes) {
  const std::size_t desde = InicioJson(bytes);
  return {reinterpret_cast<const char*>(bytes.data()) + desde, bytes.size() - desde};
}

} // namespace velunor
