/*
 * Writes three kinds of finished result, control theorems, an enzyme perturbation and a titration,
 * each as an ordered JSON object and as translated text lines. The two forms read the same result
 * struct independently, so they can be called in any order and share no state. The small helpers
 * hold the common conventions: a missing or non-finite number becomes null in JSON, while the text
 * uses a phrase in its place. Steps are counted from 0 in the structs and from 1 in the output.
 */
#include "tools/InformeEnsenanza.h"

#include "common/Formatos.h"
#include "common/Idioma.h"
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

// JSON has no notation for NaN or infinity, so they are turned into null here, before the value
// enters the tree.
Json Numero(double x) {
  return std::isfinite(x) ? Json(x) : Json(nullptr);
}

Json Opcional(const std::optional<double>& x) {
  return x ? Numero(*x) : Json(nullptr);
}

// Keeps two cases apart: an absent vector gives null (not defined), while a present but empty one
// gives []. Only the residuals are written, not the sums.
Json Residuos(const std::optional<std::vector<SumaTeorema>>& v) {
  if (!v)
    return nullptr;
  Json l = Json::array();
  for (const SumaTeorema& t : *v)
    l.push_back(Numero(t.Residuo));
  return l;
}

// Step i joins metabolite i to metabolite i + 1, so i is the index from 0 and not the number shown
// to the user.
std::string Etapa(int i) {
  return NombreMetabolito(i) + " = " + NombreMetabolito(i + 1);
}

// Cumple decides the verdict, and each outcome has its own full sentence, so a translation can
// place the verdict where its grammar needs it. The braces fill %1, %2 and %3 in order.
void Linea(std::ostream& out, const std::string& que, const SumaTeorema& t) {
  out << "  "
      << ConArgumentos(Cumple(t)
                           ? Traducir("InformeEnsenanza", "%1 = %2  (residuo %3)  se cumple")
                           : Traducir("InformeEnsenanza", "%1 = %2  (residuo %3)  NO se cumple"),
                       {que, FormatoGeneral(t.Suma, 6), FormatoGeneral(t.Residuo, 3)})
      << '\n';
}

// s padded with spaces to ancho characters (UTF-8), as the table's first column.
std::string Celda(std::string s, std::size_t ancho) {
  // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped.
  // "ó" takes two bytes but adds 1, so accented headings line up with plain ones.
  std::size_t letras = 0;
  for (unsigned char ch : s)
    letras += (ch & 0xC0) != 0x80;
  if (letras < ancho)
    s.append(ancho - letras, ' ');
  return s;
}

// The stored changes are fractions, so they are scaled here: 0.05 comes out as "5 %". The JSON
// keeps the fraction.
std::string Porcentaje(const std::optional<double>& x) {
  return x ? FormatoGeneral(*x * 100.0, 6) + " %" : Traducir("InformeEnsenanza", "sin valor");
}

} // namespace

Json TeoremasJson(const TeoremasControl& t) {
  Json j;
  j["flux_summation"] = t.SumaFlujo ? Numero(t.SumaFlujo->Residuo) : Json(nullptr);
  j["concentration_summation"] = Residuos(t.SumaConc);
  j["flux_connectivity"] = Residuos(t.ConectividadFlujo);
  if (t.ConectividadConc) {
    // One inner array per metabolite, in the order of the stored rows. Each row is a plain vector
    // that converts to an engaged optional when passed to Residuos, so a row comes out as an array
    // and not as null.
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
  // A pathway of n steps has n - 1 inner metabolites, numbered 1 to n - 1 and stored from slot 0.
  // With n = 3 the loops below visit x = 1 and 2 and read slots 0 and 1, so the vectors must hold
  // at least n - 1 entries.
  const int n = t.NumEtapas;
  out << '\n' << Traducir("InformeEnsenanza", "Teoremas del control") << '\n';
  if (t.SumaFlujo)
    Linea(out, Traducir("InformeEnsenanza", "Suma de los coeficientes de control de flujo"),
          *t.SumaFlujo);
  else
    out << "  "
        << Traducir("InformeEnsenanza",
                    "Suma de los coeficientes de control de flujo: no definidos")
        << '\n';
  // The sums are printed only if the concentration connectivities exist too; otherwise the single
  // "no definidos" line stands for both groups.
  if (t.SumaConc && t.ConectividadConc) {
    for (int x = 1; x < n; ++x)
      Linea(out,
            ConArgumentos(Traducir("InformeEnsenanza", "Suma de control de la concentración de %1"),
                          {NombreMetabolito(x)}),
            (*t.SumaConc)[U(x - 1)]);
  } else if (n > 1) {
    // Reached only with inner metabolites present: a one-step pathway has no concentration
    // coefficients to miss, so nothing is said about them.
    out << "  "
        << Traducir("InformeEnsenanza", "Coeficientes de control de concentración no definidos")
        << '\n';
  }
  if (t.ConectividadFlujo)
    for (int x = 1; x < n; ++x)
      Linea(out,
            ConArgumentos(Traducir("InformeEnsenanza", "Conectividad del flujo con %1"),
                          {NombreMetabolito(x)}),
            (*t.ConectividadFlujo)[U(x - 1)]);
  // Row x and column y follow the nesting of the JSON matrix, which gives (n - 1)² lines.
  if (t.ConectividadConc)
    for (int x = 1; x < n; ++x)
      for (int y = 1; y < n; ++y)
        Linea(out,
              ConArgumentos(Traducir("InformeEnsenanza", "Conectividad de %1 con %2"),
                            {NombreMetabolito(x), NombreMetabolito(y)}),
              (*t.ConectividadConc)[U(x - 1)][U(y - 1)]);
}

Json PerturbacionJson(const ResultadoPerturbacion& p) {
  Json j;
  j["step"] = p.Etapa + 1;
  j["factor"] = Numero(p.Factor);
  // The fluxes are read only from a state that was found. The two states are tested separately,
  // because the change of enzyme can leave the pathway without a steady state.
  j["flux_before"] = p.Antes.Encontrado ? Numero(p.FlujoAntes()) : Json(nullptr);
  j["flux_after"] = p.Despues.Encontrado ? Numero(p.FlujoDespues()) : Json(nullptr);
  j["predicted_flux_change"] = Opcional(p.CambioFlujoPredicho);
  j["actual_flux_change"] = Opcional(p.CambioFlujoReal);
  if (p.Despues.Encontrado) {
    Json c = Json::array();
    // The bound is inclusive: n steps link n + 1 metabolites, the two ends among them.
    for (int i = 0; i <= p.Despues.NumEtapas; ++i)
      c.push_back(Numero(p.Despues.Conc[U(i)]));
    j["concentrations_after"] = c;
  } else {
    j["concentrations_after"] = nullptr;
  }
  return j;
}

void InformePerturbacionTexto(std::ostream& out, const ResultadoPerturbacion& p) {
  out << '\n'
      << ConArgumentos(
             Traducir("InformeEnsenanza", "Enzima de la etapa %1 (%2) multiplicada por %3"),
             {std::to_string(p.Etapa + 1), Etapa(p.Etapa), FormatoGeneral(p.Factor, 6)})
      << '\n';
  // With no starting state there is no flux to compare with, so the report ends after giving the
  // reason.
  if (!p.Antes.Encontrado) {
    out << "  "
        << ConArgumentos(Traducir("InformeEnsenanza", "Sin estado estacionario de partida: %1"),
                         {TextoMotivo(p.Antes)})
        << '\n';
    return;
  }
  out << "  "
      << ConArgumentos(Traducir("InformeEnsenanza", "Flujo antes: %1"),
                       {FormatoGeneral(p.FlujoAntes(), 10)})
      << '\n';
  // Unlike a missing starting state, a missing final one does not end the report: the predicted
  // and real changes still follow, and Porcentaje writes "sin valor" for an absent one.
  if (!p.Despues.Encontrado) {
    out << "  "
        << ConArgumentos(Traducir("InformeEnsenanza", "Sin estado estacionario tras el cambio: %1"),
                         {TextoMotivo(p.Despues)})
        << '\n';
  } else {
    out << "  "
        << ConArgumentos(Traducir("InformeEnsenanza", "Flujo después: %1"),
                         {FormatoGeneral(p.FlujoDespues(), 10)})
        << '\n';
  }
  out << "  "
      << ConArgumentos(Traducir("InformeEnsenanza",
                                "Cambio del flujo previsto por el análisis de control: %1"),
                       {Porcentaje(p.CambioFlujoPredicho)})
      << '\n'
      << "  "
      << ConArgumentos(Traducir("InformeEnsenanza", "Cambio real del flujo: %1"),
                       {Porcentaje(p.CambioFlujoReal)})
      << '\n';
  if (p.Despues.Encontrado) {
    out << "  " << Traducir("InformeEnsenanza", "Concentraciones después:") << '\n';
    // Conc, CambioConcReal and CambioConcPredicho share the index i, which runs over the
    // metabolites from 0 to NumEtapas.
    for (int i = 0; i <= p.Despues.NumEtapas; ++i)
      out << "    "
          << ConArgumentos(Traducir("InformeEnsenanza", "%1  %2  (cambio real %3, previsto %4)"),
                           {NombreMetabolito(i), FormatoGeneral(p.Despues.Conc[U(i)], 10),
                            Porcentaje(p.CambioConcReal[U(i)]),
                            Porcentaje(p.CambioConcPredicho[U(i)])})
          << '\n';
  }
}

// The caller supplies numEtapas, and it must be that of the titrated pathway, since Conc is read
// from 0 to numEtapas at each point found.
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
      // Motivos runs parallel to Puntos by index. The bounds test covers a shorter list, whose
      // absent entries become null.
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
  const std::string sin = Traducir("InformeEnsenanza", "sin estado estacionario");
  out << '\n'
      << ConArgumentos(Traducir("InformeEnsenanza", "Titulación de la enzima de la etapa %1 (%2)"),
                       {std::to_string(etapa + 1), Etapa(etapa)})
      << '\n'
      << "  "
      << ConArgumentos(
             Traducir("InformeEnsenanza",
                      "Coeficiente de control del flujo en el punto de referencia: %1"),
             {t.ControlFlujo ? FormatoGeneral(*t.ControlFlujo, 6) : TextoNoDefinidoEnIdioma()})
      << "\n  " << Celda(Traducir("InformeEnsenanza", "Factor"), 16)
      << Traducir("InformeEnsenanza", "Flujo") << '\n';
  // Points without a steady state keep their row in the table, with the phrase in place of the
  // flux, and are counted here for the closing line. Each comparison adds 0 or 1.
  int sinEstacionario = 0;
  for (const PuntoTitulacion& p : t.Puntos) {
    out << "  " << Celda(FormatoGeneral(p.Factor, 6), 16)
        << (p.Encontrado ? FormatoGeneral(p.Flujo, 10) : sin) << '\n';
    sinEstacionario += !p.Encontrado;
  }
  if (sinEstacionario > 0)
    out << "  "
        << ConArgumentos(Traducir("InformeEnsenanza", "Puntos sin estado estacionario: %1"),
                         {std::to_string(sinEstacionario)})
        << '\n';
}

} // namespace velunor
