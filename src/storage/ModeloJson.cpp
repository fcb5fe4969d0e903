#include "storage/ModeloJson.h"

#include "common/Formatos.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <utility>

namespace velunor {

namespace {

using nlohmann::json;

[[noreturn]] void Rechazar(const std::string& lugar, const std::string& motivo) {
  throw ErrorModeloJson(lugar.empty() ? motivo : lugar + ": " + motivo);
}

void SoloClaves(const json& objeto, const std::set<std::string>& validas,
                const std::string& lugar) {
  for (const auto& [clave, valor] : objeto.items()) {
    (void)valor;
    if (!validas.count(clave))
      Rechazar(lugar, "clave desconocida \"" + clave + "\"");
  }
}

const json& Objeto(const json& v, const std::string& lugar) {
  if (!v.is_object())
    Rechazar(lugar, "se esperaba un objeto");
  return v;
}

double Numero(const json& objeto, const char* clave, double porDefecto, const std::string& lugar) {
  const auto it = objeto.find(clave);
  if (it == objeto.end())
    return porDefecto;
  const std::string donde = lugar + "." + clave;
  if (!it->is_number())
    Rechazar(donde, "no es un número");
  const double v = it->get<double>();
  if (!std::isfinite(v))
    Rechazar(donde, "no es un número finito");
  return v;
}

// Concentrations and the constants of the laws are never negative: the dialogs cannot type a
// sign, and the time-step rule and the laws assume none. -0 passes, as 0.
void NoNegativo(double v, const std::string& donde) {
  if (v < 0.0)
    Rechazar(donde, "no puede ser negativo (" + FormatoGeneral(v, 15) + ")");
}

double NumeroNoNegativo(const json& objeto, const char* clave, double porDefecto,
                        const std::string& lugar) {
  const double v = Numero(objeto, clave, porDefecto, lugar);
  NoNegativo(v, lugar + "." + clave);
  return v;
}

std::string Texto(const json& objeto, const char* clave, const std::string& lugar) {
  const auto it = objeto.find(clave);
  if (it == objeto.end())
    return {};
  if (!it->is_string())
    Rechazar(lugar + "." + clave, "no es un texto");
  return it->get<std::string>();
}

} // namespace

Ruta LeerModeloJson(std::string_view texto) {
  json raiz;
  try {
    raiz = json::parse(texto.begin(), texto.end());
  } catch (const json::exception& e) {
    Rechazar("", std::string("no es un JSON válido (") + e.what() + ")");
  }
  Objeto(raiz, "el modelo");
  SoloClaves(raiz, {"format", "version", "steps", "metabolites"}, "el modelo");
  if (Texto(raiz, "format", "el modelo") != "velunor-model")
    Rechazar("format", "se esperaba \"velunor-model\"");
  const auto version = raiz.find("version");
  if (version == raiz.end() || !version->is_number_integer() || version->get<long long>() != 1)
    Rechazar("version", "se esperaba la versión 1");

  const auto pasos = raiz.find("steps");
  if (pasos == raiz.end() || !pasos->is_array())
    Rechazar("steps", "se esperaba una lista de etapas");
  const auto metabolitos = raiz.find("metabolites");
  if (metabolitos == raiz.end() || !metabolitos->is_array())
    Rechazar("metabolites", "se esperaba una lista de metabolitos");
  const auto n = static_cast<int>(pasos->size());
  if (n < 1 || n > MaxEtapas)
    Rechazar("steps", "una ruta tiene de 1 a " + std::to_string(MaxEtapas) + " etapas, no " +
                          std::to_string(n));
  if (metabolitos->size() != static_cast<std::size_t>(n) + 1)
    Rechazar("metabolites", "una ruta de " + std::to_string(n) + " etapas tiene " +
                                std::to_string(n + 1) + " metabolitos, no " +
                                std::to_string(metabolitos->size()));

  Ruta ruta;
  AjustarModelo(ruta, n);
  for (int i = 0; i < n; ++i) {
    const std::string lugar = "steps[" + std::to_string(i) + "]";
    const json& p = Objeto((*pasos)[static_cast<std::size_t>(i)], lugar);
    SoloClaves(p,
               {"Ecua", "Vmd", "Kmd", "Vmi", "Kmi", "Keq", "Ki", "Ka", "L", "nH", "Ria", "Etapa"},
               lugar);
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.Ecua = Texto(p, "Ecua", lugar);
    const auto ley = BuscarLey(r.Ecua);
    if (!ley)
      Rechazar(lugar + ".Ecua", r.Ecua.empty() ? "falta la ley de velocidad"
                                               : "ley de velocidad desconocida \"" + r.Ecua + "\"");
    r.Reversible = Datos(*ley).reversible;
    r.Etapa = p.contains("Etapa") ? Texto(p, "Etapa", lugar) : EtiquetaEtapa(i);
    r.Vmd = NumeroNoNegativo(p, "Vmd", 1.0, lugar);
    r.Kmd = NumeroNoNegativo(p, "Kmd", 1.0, lugar);
    r.Vmi = NumeroNoNegativo(p, "Vmi", 1.0, lugar);
    r.Kmi = NumeroNoNegativo(p, "Kmi", 1.0, lugar);
    r.Keq = NumeroNoNegativo(p, "Keq", 1.0, lugar);
    r.Ki = NumeroNoNegativo(p, "Ki", 1.0, lugar);
    r.Ka = NumeroNoNegativo(p, "Ka", 1.0, lugar);
    r.L = NumeroNoNegativo(p, "L", 1.0, lugar);
    r.nH = NumeroNoNegativo(p, "nH", 1.0, lugar);

    const TipoEfector efector = Datos(*ley).efector;
    const bool hayRia = p.contains("Ria");
    const std::string ria = Texto(p, "Ria", lugar);
    if (efector == TipoEfector::Ninguno) {
      if (hayRia)
        Rechazar(lugar + ".Ria", "la ley \"" + r.Ecua + "\" no tiene efector");
      continue;
    }
    // The substrate-excess law names its own substrate.
    const int propio = efector == TipoEfector::Sustrato ? i : 0;
    int indice = propio;
    if (hayRia) {
      if (ria.size() != 1 || ria[0] < 'A' || ria[0] - 'A' > n)
        Rechazar(lugar + ".Ria", "\"" + ria + "\" no es un metabolito de la ruta (A a " +
                                     NombreMetabolito(n) + ")");
      indice = ria[0] - 'A';
      if (efector == TipoEfector::Sustrato && indice != i)
        Rechazar(lugar + ".Ria",
                 "esta ley se inhibe con su propio sustrato, " + NombreMetabolito(i));
    }
    r.RiaIndex = indice;
    r.Ria = NombreMetabolito(indice);
  }
  for (int i = 0; i <= n; ++i) {
    const std::string lugar = "metabolites[" + std::to_string(i) + "]";
    const json& m = Objeto((*metabolitos)[static_cast<std::size_t>(i)], lugar);
    SoloClaves(m, {"ConcReactIni", "ConcReact", "ConcCte"}, lugar);
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    if (!m.contains("ConcReactIni"))
      Rechazar(lugar + ".ConcReactIni", "falta la concentración inicial");
    r.ConcReactIni = NumeroNoNegativo(m, "ConcReactIni", 0.0, lugar);
    r.ConcReact = NumeroNoNegativo(m, "ConcReact", r.ConcReactIni, lugar);
    if (const auto fija = m.find("ConcCte"); fija != m.end()) {
      if (!fija->is_boolean())
        Rechazar(lugar + ".ConcCte", "se esperaba true o false");
      r.ConcCte = fija->get<bool>();
    }
  }
  return ruta;
}

std::string EscribirModeloJson(const Ruta& ruta) {
  const int n = ruta.NumEtapas;
  // What could not be read back is not written: the same places and reasons as a read. A model
  // file may hold negative values; it keeps opening, but it cannot become a JSON model.
  for (int i = 0; i <= n; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    const std::string metabolito = "metabolites[" + std::to_string(i) + "]";
    NoNegativo(r.ConcReactIni, metabolito + ".ConcReactIni");
    NoNegativo(r.ConcReact, metabolito + ".ConcReact");
    if (i == n)
      break;
    const std::string lugar = "steps[" + std::to_string(i) + "]";
    const std::pair<const char*, double> constantes[] = {
        {"Vmd", r.Vmd}, {"Kmd", r.Kmd}, {"Vmi", r.Vmi}, {"Kmi", r.Kmi}, {"Keq", r.Keq},
        {"Ki", r.Ki},   {"Ka", r.Ka},   {"L", r.L},     {"nH", r.nH}};
    for (const auto& [clave, v] : constantes)
      NoNegativo(v, lugar + "." + clave);
  }
  nlohmann::ordered_json pasos = nlohmann::ordered_json::array();
  for (int i = 0; i < n; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    nlohmann::ordered_json p = {{"Etapa", r.Etapa}, {"Ecua", r.Ecua}, {"Vmd", r.Vmd},
                                {"Kmd", r.Kmd},     {"Vmi", r.Vmi},   {"Kmi", r.Kmi},
                                {"Keq", r.Keq},     {"Ki", r.Ki},     {"Ka", r.Ka},
                                {"L", r.L},         {"nH", r.nH}};
    if (TieneEfector(r.Ecua))
      p["Ria"] = NombreMetabolito(r.RiaIndex);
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

} // namespace velunor
