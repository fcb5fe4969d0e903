/*
 * Turns results that are already computed into output, with a JSON builder and a Spanish text
 * writer for each kind: the control theorems, one enzyme's perturbation and a titration. The two
 * writers of a pair read the same result and share the small helpers of the unnamed namespace, so
 * a missing value becomes null in the JSON and words in the report. Steps are indexed from 0 in
 * the results and written from 1. Nothing here keeps state, so the calls can come in any order.
 */
#include "tools/InformeEnsenanza.h"

#include "common/Formatos.h"
#include "model/Modelo.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace velunor {

namespace {

using Json = nlohmann::ordered_json;

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

// JSON has no way to write infinity or NaN, so such a value becomes the same null that stands for
// an absent one.
Json Numero(double x) {
  return std::isfinite(x) ? Json(x) : Json(nullptr);
}

Json Opcional(const std::optional<double>& x) {
  return x ? Numero(*x) : Json(nullptr);
}

// A missing list gives null, while a list that is present but empty gives []. Only the residuals
// are kept; the sums themselves appear in the text report alone.
Json Residuos(const std::optional<std::vector<SumaTeorema>>& v) {
  if (!v)
    return nullptr;
  Json l = Json::array();
  for (const SumaTeorema& t : *v)
    l.push_back(Numero(t.Residuo));
  return l;
}

std::string Etapa(int i) {
  return NombreMetabolito(i) + " = " + NombreMetabolito(i + 1);
}

// The verdict comes from Cumple on the full values, not from the residual as printed, which is
// rounded to 3 digits.
void Linea(std::ostream& out, const std::string& que, const SumaTeorema& t) {
  out << "  " << que << " = " << FormatoGeneral(t.Suma, 6) << "  (residuo "
      << FormatoGeneral(t.Residuo, 3) << ")  " << (Cumple(t) ? "se cumple" : "NO se cumple")
      << '\n';
}

// Changes are held as fractions: 0.05 is written as "5 %".
std::string Porcentaje(const std::optional<double>& x) {
  return x ? FormatoGeneral(*x * 100.0, 6) + " %" : std::string("sin valor");
}

} // namespace

Json TeoremasJson(const TeoremasControl& t) {
  Json j;
  j["flux_summation"] = t.SumaFlujo ? Numero(t.SumaFlujo->Residuo) : Json(nullptr);
  j["concentration_summation"] = Residuos(t.SumaConc);
  j["flux_connectivity"] = Residuos(t.ConectividadFlujo);
  if (t.ConectividadConc) {
    // One inner array per row, in the order of the text report: the row is the metabolite whose
    // concentration is controlled, the column the one it is connected with.
    Json filas = Json::array();
    for (const auto& f : *t.ConectividadConc)
      filas.push_back(Residuos(f));
    j["concentration_connectivity"] = filas;
  } else {
    j["concentration_connectivity"] = nullptr;
  }
  return j;
}

void InformeTeoremasTexto(std::ostream& out, const TeoremasControl& t) {
  const int n = t.NumEtapas;
  out << "\nTeoremas del control\n";
  if (t.SumaFlujo)
    Linea(out, "Suma de los coeficientes de control de flujo", *t.SumaFlujo);
  else
    out << "  Suma de los coeficientes de control de flujo: no definidos\n";
  // Both concentration results are required here, so that a single line can report that they are
  // undefined.
  if (t.SumaConc && t.ConectividadConc) {
    // Only the metabolites between two steps count, 1 to n - 1, and the lists start at the first
    // of them. With n = 3, x takes 1 and 2 and reads entries 0 and 1.
    for (int x = 1; x < n; ++x)
      Linea(out, "Suma de control de la concentración de " + NombreMetabolito(x),
            (*t.SumaConc)[U(x - 1)]);
  } else if (n > 1) {
    // With one step there is no metabolite in between, so nothing is said rather than calling the
    // coefficients undefined.
    out << "  Coeficientes de control de concentración no definidos\n";
  }
  if (t.ConectividadFlujo)
    for (int x = 1; x < n; ++x)
      Linea(out, "Conectividad del flujo con " + NombreMetabolito(x),
            (*t.ConectividadFlujo)[U(x - 1)]);
  if (t.ConectividadConc)
    for (int x = 1; x < n; ++x)
      for (int y = 1; y < n; ++y)
        Linea(out, "Conectividad de " + NombreMetabolito(x) + " con " + NombreMetabolito(y),
              (*t.ConectividadConc)[U(x - 1)][U(y - 1)]);
}

Json PerturbacionJson(const ResultadoPerturbacion& p) {
  Json j;
  j["step"] = p.Etapa + 1;
  j["factor"] = Numero(p.Factor);
  // The fluxes are asked for only when their own state was found; the other state may still have
  // one.
  j["flux_before"] = p.Antes.Encontrado ? Numero(p.FlujoAntes()) : Json(nullptr);
  j["flux_after"] = p.Despues.Encontrado ? Numero(p.FlujoDespues()) : Json(nullptr);
  j["predicted_flux_change"] = Opcional(p.CambioFlujoPredicho);
  j["actual_flux_change"] = Opcional(p.CambioFlujoReal);
  if (p.Despues.Encontrado) {
    Json c = Json::array();
    for (int i = 0; i <= p.Despues.NumEtapas; ++i)
      c.push_back(Numero(p.Despues.Conc[U(i)]));
    j["concentrations_after"] = c;
  } else {
    j["concentrations_after"] = nullptr;
  }
  return j;
}

void InformePerturbacionTexto(std::ostream& out, const ResultadoPerturbacion& p) {
  out << "\nEnzima de la etapa " << p.Etapa + 1 << " (" << Etapa(p.Etapa) << ") multiplicada por "
      << FormatoGeneral(p.Factor, 6) << '\n';
  // Without a starting state there is nothing to compare with, so the report stops here. The JSON
  // keeps its keys in that case and fills them with null.
  if (!p.Antes.Encontrado) {
    out << "  Sin estado estacionario de partida: " << TextoMotivo(p.Antes) << '\n';
    return;
  }
  out << "  Flujo antes: " << FormatoGeneral(p.FlujoAntes(), 10) << '\n';
  // A failure after the change does not end the report: the prediction below may still have a
  // value.
  if (!p.Despues.Encontrado) {
    out << "  Sin estado estacionario tras el cambio: " << TextoMotivo(p.Despues) << '\n';
  } else {
    out << "  Flujo después: " << FormatoGeneral(p.FlujoDespues(), 10) << '\n';
  }
  out << "  Cambio del flujo previsto por el análisis de control: "
      << Porcentaje(p.CambioFlujoPredicho) << '\n'
      << "  Cambio real del flujo: " << Porcentaje(p.CambioFlujoReal) << '\n';
  if (p.Despues.Encontrado) {
    out << "  Concentraciones después:\n";
    for (int i = 0; i <= p.Despues.NumEtapas; ++i)
      out << "    " << NombreMetabolito(i) << "  " << FormatoGeneral(p.Despues.Conc[U(i)], 10)
          << "  (cambio real " << Porcentaje(p.CambioConcReal[U(i)]) << ", previsto "
          << Porcentaje(p.CambioConcPredicho[U(i)]) << ")\n";
  }
}

Json TitulacionJson(const ResultadoTitulacion& t, int numEtapas) {
  Json j;
  j["step"] = t.Peticion.Etapa + 1;
  Json l = Json::array();
  for (std::size_t k = 0; k < t.Puntos.size(); ++k) {
    const PuntoTitulacion& p = t.Puntos[k];
    Json q;
    q["factor"] = Numero(p.Factor);
    q["found"] = p.Encontrado;
    if (p.Encontrado) {
      q["flux"] = Numero(p.Flujo);
      Json c = Json::array();
      for (int i = 0; i <= numEtapas; ++i)
        c.push_back(Numero(p.Conc[U(i)]));
      q["concentrations"] = c;
      q["reason"] = nullptr;
    } else {
      q["flux"] = nullptr;
      q["concentrations"] = nullptr;
      // Motivos is matched to Puntos by position and may be shorter, so the index is tested before
      // it is used.
      q["reason"] = k < t.Motivos.size() ? Json(t.Motivos[k]) : Json(nullptr);
    }
    l.push_back(q);
  }
  j["points"] = l;
  j["flux_control_at_reference"] = Opcional(t.ControlFlujo);
  return j;
}

void InformeTitulacionTexto(std::ostream& out, const ResultadoTitulacion& t) {
  const int etapa = t.Peticion.Etapa;
  out << "\nTitulación de la enzima de la etapa " << etapa + 1 << " (" << Etapa(etapa) << ")\n"
      << "  Coeficiente de control del flujo en el punto de referencia: "
      << (t.ControlFlujo ? FormatoGeneral(*t.ControlFlujo, 6) : std::string(TextoNoDefinido))
      << "\n  Factor          Flujo\n";
  int sin = 0;
  for (const PuntoTitulacion& p : t.Puntos) {
    std::string f = FormatoGeneral(p.Factor, 6);
    // Pads the factor to 16 characters to align the fluxes. The max keeps a longer text whole,
    // since resize would otherwise cut it.
    f.resize(std::max<std::size_t>(f.size(), 16), ' ');
    out << "  " << f << (p.Encontrado ? FormatoGeneral(p.Flujo, 10) : "sin estado estacionario")
        << '\n';
    sin += !p.Encontrado;
  }
  if (sin > 0)
    out << "  Puntos sin estado estacionario: " << sin << '\n';
}

} // namespace velunor
