/*
 * Writes one steady-state solution twice over, as a JSON object for programs and as lines of the
 * Spanish report. Both read the same SolucionEstacionaria and change nothing in it. The JSON keeps
 * a fixed set of keys and uses null for what is absent, while the report leaves out the lines that
 * have nothing to say.
 */
#include "tools/InformeEstacionario.h"

#include "common/Formatos.h"

#include <cmath>
#include <ostream>

namespace velunor {

namespace {

using Json = nlohmann::ordered_json;

Json Numero(double x) {
  return std::isfinite(x) ? Json(x) : Json(nullptr);
}

// The arrays have a fixed size larger than most models need, so only the first n entries are
// written. n must not exceed N, which is not tested.
template <std::size_t N> Json Lista(const std::array<double, N>& a, int n) {
  Json l = Json::array();
  for (int i = 0; i < n; ++i)
    l.push_back(Numero(a[static_cast<std::size_t>(i)]));
  return l;
}

Json TextoONulo(std::string_view t) {
  return t.empty() ? Json(nullptr) : Json(std::string(t));
}

// The sign of the imaginary part is written apart from its size, hence the fabs: re = -1 and im =
// -2 give "-1 - 2i". A real eigenvalue gets no imaginary part.
std::string TextoAutovalor(const Autovalor& l) {
  std::string s = FormatoGeneral(l.re, 10);
  if (l.im != 0.0)
    s += (l.im > 0 ? " + " : " - ") + FormatoGeneral(std::fabs(l.im), 10) + "i";
  return s;
}

} // namespace

Json SolucionJson(const SolucionEstacionaria& s) {
  Json j;
  j["found"] = s.Encontrado;
  if (s.Encontrado) {
    // A path of NumEtapas steps joins NumEtapas + 1 metabolites, so this list is one longer than
    // the rates.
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
  j["method"] = TextoONulo(TextoMetodo(s.Metodo));
  j["iterations"] = s.Iteraciones;
  Json valores = Json::array();
  for (int i = 0; i < s.NumAutovalores; ++i) {
    const Autovalor& l = s.Autovalores[static_cast<std::size_t>(i)];
    // Each eigenvalue is a pair, real part first, even when the imaginary part is 0.
    valores.push_back(Json::array({Numero(l.re), Numero(l.im)}));
  }
  j["eigenvalues"] = valores;
  j["stability"] = TextoONulo(TextoEstabilidad(s.Estab));
  j["kind"] = TextoONulo(TextoTipo(s.Tipo));
  j["reason"] = TextoONulo(TextoMotivo(s));
  return j;
}

void InformeEstacionarioTexto(std::ostream& out, const SolucionEstacionaria& s) {
  out << "\nEstado estacionario calculado: " << (s.Encontrado ? "encontrado" : "no encontrado");
  // Iteraciones counts the Newton iterations in both cases; the integration before them has its
  // own counter. Any other method prints no counts.
  if (s.Metodo == MetodoEstacionario::Newton)
    out << " (Newton, " << s.Iteraciones << " iteraciones)";
  else if (s.Metodo == MetodoEstacionario::IntegracionNewton)
    out << " (" << s.IteracionesIntegracion << " iteraciones de integración y " << s.Iteraciones
        << " de Newton)";
  out << '\n';
  if (const std::string motivo = TextoMotivo(s); !motivo.empty())
    out << "  " << motivo << '\n';
  if (s.Estab != Estabilidad::Ninguna)
    out << "  Estabilidad: " << TextoEstabilidad(s.Estab) << ", " << TextoTipo(s.Tipo) << '\n';
  if (s.NumAutovalores > 0) {
    out << "  Autovalores del jacobiano:";
    for (int i = 0; i < s.NumAutovalores; ++i)
      out << (i ? "; " : " ") << TextoAutovalor(s.Autovalores[static_cast<std::size_t>(i)]);
    out << '\n';
  }
}

} // namespace velunor
