/*
 * Supports a report with marked text and plot axes. Marked text, where _{...} is a subscript,
 * ^{...} a superscript and a backslash escapes, is split into runs by Trozos; TextoPlano joins
 * those runs again without their positions, and Literal goes the other way, escaping plain text so
 * that it survives the split. For a plot, RangoX and RangoY pick a range that covers the drawable
 * points, and MarcasEje places labelled ticks on it. The range and the ticks share PasoLineal, so
 * a linear axis starts and ends on a tick.
 */
#include "informe/Informe.h"

#include "common/Formatos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velunor {

std::vector<TrozoTexto> Trozos(std::string_view marcado) {
  std::vector<TrozoTexto> trozos;
  PosicionTrozo posicion = PosicionTrozo::Normal;
  std::string actual;
  // Ends the current run. Empty runs are dropped and neighbours with the same position merge, so
  // "a_{}b" gives the single run "ab".
  auto cerrar = [&] {
    if (actual.empty())
      return;
    if (!trozos.empty() && trozos.back().Posicion == posicion)
      trozos.back().Texto += actual;
    else
      trozos.push_back({actual, posicion});
    actual.clear();
  };
  for (std::size_t i = 0; i < marcado.size(); ++i) {
    const char c = marcado[i];
    if (c == '\\' && i + 1 < marcado.size()) {
      actual += marcado[++i];
    } else if ((c == '_' || c == '^') && posicion == PosicionTrozo::Normal &&
               i + 1 < marcado.size() && marcado[i + 1] == '{') {
      cerrar();
      posicion = c == '_' ? PosicionTrozo::Subindice : PosicionTrozo::Superindice;
      ++i;
    } else if (c == '}' && posicion != PosicionTrozo::Normal) {
      cerrar();
      posicion = PosicionTrozo::Normal;
    } else {
      actual += c;
    }
  }
  // A group left unclosed keeps its position up to the end of the text.
  cerrar();
  return trozos;
}

std::string TextoPlano(std::string_view marcado) {
  std::string s;
  for (const TrozoTexto& t : Trozos(marcado))
    s += t.Texto;
  return s;
}

// "}" is not escaped, because Trozos takes it literally in normal text; the result is therefore
// meant for use outside a group.
std::string Literal(std::string_view plano) {
  std::string s;
  s.reserve(plano.size());
  for (char c : plano) {
    if (c == '\\' || c == '_' || c == '^')
      s += '\\';
    s += c;
  }
  return s;
}

// Returns the first match, or null; the pointer refers into Secciones and holds only while that
// element stays in place.
const Seccion* Informe::Buscar(TipoSeccion tipo) const {
  for (const Seccion& s : Secciones)
    if (s.Tipo == tipo)
      return &s;
  return nullptr;
}

namespace {

bool Dibujable(double v, bool log) {
  return std::isfinite(v) && (!log || v > 0.0);
}

// The step of the ticks of a linear axis over [a, b]: 1, 2 or 5 times a power of ten, about
// five of them.
double PasoLineal(double a, double b) {
  const double bruto = (b - a) / 5.0;
  const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * potencia >= bruto)
      return m * potencia;
  return 10.0 * potencia;
}

RangoEje Rango(const GraficaInforme& g, bool x) {
  const bool log = x ? g.EjeX.Logaritmico : g.EjeY.Logaritmico;
  double lo = std::numeric_limits<double>::infinity();
  double hi = -lo;
  auto tomar = [&](const PuntoXY& p) {
    const double v = x ? p.x : p.y;
    const double otro = x ? p.y : p.x;
    // A point counts only if both coordinates can be drawn, so one with y = 0 on a logarithmic y
    // axis doesn't stretch the x axis either.
    if (Dibujable(v, log) && Dibujable(otro, x ? g.EjeY.Logaritmico : g.EjeX.Logaritmico)) {
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  };
  for (const SerieGrafica& s : g.Series)
    for (const auto& tramo : s.Tramos)
      for (const PuntoXY& p : tramo)
        tomar(p);
  for (const MarcaGrafica& m : g.Marcas)
    tomar(m.Punto);
  // Still infinity against minus infinity when no point was taken; a default range is used then.
  if (!(lo <= hi))
    return log ? RangoEje{1.0, 10.0} : RangoEje{0.0, 1.0};
  if (log) {
    // Widened to whole decades: 3 to 200 becomes 1 to 1000.
    double a = std::pow(10.0, std::floor(std::log10(lo)));
    double b = std::pow(10.0, std::ceil(std::log10(hi)));
    if (!(a < b))
      b = a * 10.0;
    return {a, b};
  }
  if (lo == hi) {
    const double d = lo == 0.0 ? 1.0 : std::fabs(lo) * 0.1;
    lo -= d;
    hi += d;
  }
  // Widened to whole ticks; a wider range may call for a longer tick, so again until the ticks
  // MarcasEje draws for the range are the ones it was widened to.
  double a = lo, b = hi;
  // Each pass rounds the data limits, not the previous range, so the widening doesn't pile up.
  // Data from 0.5 to 10.4 gets step 2 and 0 to 12, then step 5 and 0 to 15, which repeats and ends
  // the loop.
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    const double paso = PasoLineal(a, b);
    const double a2 = std::floor(lo / paso) * paso;
    double b2 = std::ceil(hi / paso) * paso;
    if (!(a2 < b2))
      b2 = a2 + paso;
    if (a2 == a && b2 == b)
      break;
    a = a2;
    b = b2;
  }
  return {a, b};
}

} // namespace

RangoEje RangoX(const GraficaInforme& g) {
  return Rango(g, true);
}

RangoEje RangoY(const GraficaInforme& g) {
  return Rango(g, false);
}

std::vector<MarcaEje> MarcasEje(const RangoEje& r, bool logaritmico) {
  std::vector<MarcaEje> marcas;
  if (!(r.Desde < r.Hasta) || !std::isfinite(r.Desde) || !std::isfinite(r.Hasta))
    return marcas;
  if (logaritmico) {
    if (!(r.Desde > 0.0))
      return marcas;
    // The small tolerance keeps a power at the very edge from being lost to rounding.
    const int e0 = static_cast<int>(std::ceil(std::log10(r.Desde) - 1e-9));
    const int e1 = static_cast<int>(std::floor(std::log10(r.Hasta) + 1e-9));
    // Rounds up decades / 6: 12 decades label every second power.
    const int cada = std::max(1, (e1 - e0 + 5) / 6);
    // Over two decades or less, 2 and 5 times each power too.
    const bool intermedias = e1 - e0 <= 2;
    // Starts one decade early so that a range from 2 still gets its 2 and 5.
    for (int e = e0 - 1; e <= e1; ++e) {
      const double p = std::pow(10.0, e);
      for (double m : {1.0, 2.0, 5.0}) {
        if (m != 1.0 && !intermedias)
          continue;
        if (m == 1.0 && (e < e0 || (e - e0) % cada != 0))
          continue;
        const double v = m * p;
        if (v >= r.Desde * (1 - 1e-9) && v <= r.Hasta * (1 + 1e-9))
          marcas.push_back({v, FormatoGeneral(v, 6)});
      }
    }
    return marcas;
  }
  const double paso = PasoLineal(r.Desde, r.Hasta);
  const long long k0 = static_cast<long long>(std::ceil(r.Desde / paso - 1e-9));
  const long long k1 = static_cast<long long>(std::floor(r.Hasta / paso + 1e-9));
  for (long long k = k0; k <= k1 && marcas.size() < 50; ++k) {
    double v = static_cast<double>(k) * paso;
    if (std::fabs(v) < paso * 1e-9)
      v = 0.0;
    marcas.push_back({v, FormatoGeneral(v, 6)});
  }
  return marcas;
}

std::string_view ColorSerie(int c) {
  static constexpr std::array<std::string_view, 10> Paleta = {
      "#1f4e9c", "#c0392b", "#1e8449", "#8e44ad", "#d35400",
      "#117a8b", "#7d6608", "#c2185b", "#34495e", "#6d4c41"};
  const int n = static_cast<int>(Paleta.size());
  // The double remainder keeps negative indices in the palette: -1 gives the last colour, 10 the
  // first.
  return Paleta[static_cast<std::size_t>(((c % n) + n) % n)];
}

} // namespace velunor
