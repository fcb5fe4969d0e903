#pragma once
// What velunor-batch reads and writes for a parameter scan (--scan, --scan2) and the response
// coefficients (--response): the options, their checks against the model, the JSON objects, the
// CSV file and the lines of the Spanish report.

#include "analysis/Barrido.h"
#include "analysis/Respuesta.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace velunor {

// The scan options as given, checked only once the model is known.
struct OpcionesBarrido {
  std::optional<std::string> parametro, parametro2; // --scan, --scan2
  std::optional<std::string> desde2, hasta2, puntos2;
  bool lineal = false, lineal2 = false;
  std::string csv;
  bool respuesta = false;
};

// Takes option a (and its value, through valor) when it is one of the scan's; false for any
// other. valor throws when the value is missing.
template <class Valor>
bool LeerOpcionBarrido(const std::string& a, Valor&& valor, OpcionesBarrido& o) {
  if (a == "--scan")
    o.parametro = valor();
  else if (a == "--scan2")
    o.parametro2 = valor();
  else if (a == "--from2")
    o.desde2 = valor();
  else if (a == "--to2")
    o.hasta2 = valor();
  else if (a == "--points2")
    o.puntos2 = valor();
  else if (a == "--linear")
    o.lineal = true;
  else if (a == "--linear2")
    o.lineal2 = true;
  else if (a == "--csv")
    o.csv = valor();
  else if (a == "--response")
    o.respuesta = true;
  else
    return false;
  return true;
}

// The checks that need no model: which options go together. Throws std::invalid_argument with a
// Spanish message that names the option. desde, hasta and puntos are --from, --to and --points
// (shared with --titrate).
void ComprobarOpcionesBarrido(const OpcionesBarrido& o, bool estacionario, bool titular,
                              const std::optional<std::string>& desde,
                              const std::optional<std::string>& hasta,
                              const std::optional<std::string>& puntos);

// The requests for this model: the parameters read and checked, the ends and counts read.
// Throws std::invalid_argument, naming the option, for any that does not fit the model.
struct PeticionesBarrido {
  std::optional<PeticionBarrido> barrido, barrido2;
};
PeticionesBarrido LeerPeticionesBarrido(const Ruta& ruta, const OpcionesBarrido& o,
                                        const std::string& desde, const std::string& hasta,
                                        const std::string& puntos);

// {"parameter", "scale": "log"|"linear", "model_value", "reference", "points": [{"value",
//  "found", "flux", "concentrations", "flux_control", "concentration_control", "reason"}]}
nlohmann::ordered_json BarridoJson(const ResultadoBarrido& r, int numEtapas);
// {"parameter", "scale", "values", "parameter_2", "scale_2", "values_2", "points": rows of
//  points as above, each with "value" and "value_2"}
nlohmann::ordered_json Barrido2DJson(const ResultadoBarrido2D& r, int numEtapas);
// {"flux": {"2:Ki": R, ...}, "concentrations": {"B": {...}, ...}, "reason"}: null where not
// defined.
nlohmann::ordered_json RespuestaJson(const ResultadoRespuesta& r);

void InformeBarridoTexto(std::ostream& out, const ResultadoBarrido& r);
void InformeBarrido2DTexto(std::ostream& out, const ResultadoBarrido2D& r);
void InformeRespuestaTexto(std::ostream& out, const ResultadoRespuesta& r);

// The scan as CSV with a decimal point (for other programs): one line per point, the scanned
// value(s), found (1 or 0), the flux, every concentration, the flux control coefficients when
// computed, and the reason. Throws ErrorAlmacen when the file cannot be written.
void EscribirCsvBarrido(const std::string& archivo, const ResultadoBarrido& r, int numEtapas);
void EscribirCsvBarrido(const std::string& archivo, const ResultadoBarrido2D& r, int numEtapas);

} // namespace velunor
