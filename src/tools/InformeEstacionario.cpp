/*
 * Writes a steady-state solution either as a JSON object or as text lines. The JSON keeps the same
 * keys whether or not a state was found, with null for what is absent, while the text leaves out
 * lines that have nothing to say. Both functions only read the solution, so neither depends on the
 * other having run.
 */
#include "tools/InformeEstacionario.h"

#include "common/Formatos.h"
#include "common/Idioma.h"

#include <cmath>
#include <ostream>

namespace velunor {

namespace {

using Json = nlohmann::ordered_json;

// NaN and infinity cannot be written in JSON, so they become null and keep their place in the
// list.
Json Numero(double x) {
  return std::isfinite(x) ? Json(x) : Json(nullptr);
}

// The arrays have a fixed capacity N, and only the first n entries belong to this pathway. n must
// not exceed N, as the index is not checked.
template <std::size_t N> Json Lista(const std::array<double, N>& a, int n) {
  Json l = Json::array();
  for (int i = 0; i < n; ++i)
    l.push_back(Numero(a[static_cast<std::size_t>(i)]));
  return l;
}

// An empty text is how the callers' label functions express "nothing to say", and it becomes null
// instead of "".
Json TextoONulo(std::string_view t) {
  return t.empty() ? Json(nullptr) : Json(std::string(t));
}

// The sign is written apart and the magnitude taken with fabs, so re = -1, im = -2 gives "-1 - 2i"
// and not "-1 + -2i". A real eigenvalue has no imaginary part appended.
std::string TextoAutovalor(const Autovalor& l) {
  std::string s = FormatoGeneral(l.re, 10);
  if (l.im != 0.0)
    s += (l.im > 0 ? " + " : " - ") + FormatoGeneral(std::fabs(l.im), 10) + "i";
  return s;
}

// The stability line of the report, in the language's words (the JSON keeps its fixed ones).
std::string TextoEstabilidadTipo(const SolucionEstacionaria& s) {
  // Whatever is not Estable reads as unstable here, so the caller must first rule out
  // Estabilidad::Ninguna, as InformeEstacionarioTexto does.
  const bool estable = s.Estab == Estabilidad::Estable;
  switch (s.Tipo) {
  case TipoEstacionario::Nodo:
    return estable ? Traducir("InformeEstacionario", "Estabilidad: estable, nodo")
                   : Traducir("InformeEstacionario", "Estabilidad: inestable, nodo");
  case TipoEstacionario::Foco:
    return estable ? Traducir("InformeEstacionario", "Estabilidad: estable, foco")
                   : Traducir("InformeEstacionario", "Estabilidad: inestable, foco");
  case TipoEstacionario::Ninguno:
    break;
  }
  return estable ? Traducir("InformeEstacionario", "Estabilidad: estable, ")
                 : Traducir("InformeEstacionario", "Estabilidad: inestable, ");
}

} // namespace

Json SolucionJson(const SolucionEstacionaria& s) {
  Json j;
  j["found"] = s.Encontrado;
  if (s.Encontrado) {
    // One more concentration than rates: n steps join n + 1 metabolites.
    j["concentrations"] = Lista(s.Conc, s.NumEtapas + 1);
    Json v;
    v["forward"] = Lista(s.Vde, s.NumEtapas);
    v["reverse"] = Lista(s.Viz, s.NumEtapas);
    v["net"] = Lista(s.Flujo, s.NumEtapas);
    j["rates"] = v;
  } else {
    j["concentrations"] = nullptr;
    j["rates"] = nullptr;
  }
  // From here on the fields are written for failed searches too, since method, iterations and
  // reason help explain the failure.
  j["method"] = TextoONulo(TextoMetodo(s.Metodo));
  j["iterations"] = s.Iteraciones;
  // Each eigenvalue is a [re, im] pair, even when real. With none computed the result is [] and
  // not null.
  Json valores = Json::array();
  for (int i = 0; i < s.NumAutovalores; ++i) {
    const Autovalor& l = s.Autovalores[static_cast<std::size_t>(i)];
    valores.push_back(Json::array({Numero(l.re), Numero(l.im)}));
  }
  j["eigenvalues"] = valores;
  j["stability"] = TextoONulo(TextoEstabilidad(s.Estab));
  j["kind"] = TextoONulo(TextoTipo(s.Tipo));
  j["reason"] = TextoONulo(TextoMotivo(s));
  return j;
}

void InformeEstacionarioTexto(std::ostream& out, const SolucionEstacionaria& s) {
  // The integration count appears only in the text; the JSON gives just Iteraciones, the count
  // shown for Newton.
  const std::string integracion = std::to_string(s.IteracionesIntegracion);
  const std::string newton = std::to_string(s.Iteraciones);
  out << '\n';
  if (s.Metodo == MetodoEstacionario::Newton)
    out << ConArgumentos(
        s.Encontrado
            ? Traducir("InformeEstacionario",
                       "Estado estacionario calculado: encontrado (Newton, %1 iteraciones)")
            : Traducir("InformeEstacionario",
                       "Estado estacionario calculado: no encontrado (Newton, %1 iteraciones)"),
        {newton});
  else if (s.Metodo == MetodoEstacionario::IntegracionNewton)
    out << ConArgumentos(
        s.Encontrado
            ? Traducir("InformeEstacionario", "Estado estacionario calculado: encontrado (%1 "
                                              "iteraciones de integración y %2 de Newton)")
            : Traducir("InformeEstacionario", "Estado estacionario calculado: no encontrado "
                                              "(%1 iteraciones de integración y %2 de Newton)"),
        {integracion, newton});
  else
    out << (s.Encontrado
                ? Traducir("InformeEstacionario", "Estado estacionario calculado: encontrado")
                : Traducir("InformeEstacionario", "Estado estacionario calculado: no encontrado"));
  out << '\n';
  // Depends on there being a reason, not on Encontrado, so the line appears whenever TextoMotivo
  // returns something.
  if (const std::string motivo = TextoMotivo(s); !motivo.empty())
    out << "  " << motivo << '\n';
  if (s.Estab != Estabilidad::Ninguna)
    out << "  " << TextoEstabilidadTipo(s) << '\n';
  if (s.NumAutovalores > 0) {
    out << "  " << Traducir("InformeEstacionario", "Autovalores del jacobiano:");
    // The first value follows the colon after a space; later ones are set off by semicolons, as
    // the values may contain spaces themselves.
    for (int i = 0; i < s.NumAutovalores; ++i)
      out << (i ? "; " : " ") << TextoAutovalor(s.Autovalores[static_cast<std::size_t>(i)]);
    out << '\n';
  }
}

} // namespace velunor
