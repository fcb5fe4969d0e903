/*
 * Builds the page by appending markup, in document order, to one std::string that the block
 * writers share by reference. InformeHtml writes the head, then visits the blocks of each section
 * with Escritor, which picks the writer for the block's type; EscribirInformeHtml hands the
 * finished bytes to the file writer. Document texts reach the page through EscaparHtml, directly
 * when they are plain and by way of Marcado or MarcadoSvg when they are marked, so a new text must
 * take the route that fits its kind. Computed coordinates go through N, and Escala turns plot
 * values into pixels.
 */
#include "informe/InformeHtml.h"

#include "common/Idioma.h"
#include "informe/TextosInforme.h"
#include "model/Modelo.h"
#include "storage/Archivos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>

namespace velunor {
namespace {

// Index for a container from an int. A negative i would wrap to a huge index, so callers pass loop
// counters that start at 0.
std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

// A coordinate for SVG: a point, never the locale's comma, two decimals at most.
std::string N(double x) {
  // "nan" or "inf" in an attribute would make the SVG invalid, so such a value becomes 0.
  if (!std::isfinite(x))
    x = 0.0;
  // Rounding here lets a tiny negative such as -0.001 become zero and lose its sign below, before
  // to_chars sees it.
  x = std::round(x * 100.0) / 100.0;
  if (x == 0.0)
    x = 0.0; // no "-0"
  char buf[32];
  // to_chars ignores the locale, unlike printf. It writes two decimals every time: 12.346 gives
  // "12.35" and 95 gives "95.00".
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
  std::string s(buf, r.ptr);
  // Trailing zeros go first and the bare point after them, so "95.00" becomes "95". The loop stops
  // at the point, which keeps the zeros of "100".
  while (!s.empty() && s.back() == '0')
    s.pop_back();
  if (!s.empty() && s.back() == '.')
    s.pop_back();
  return s;
}

// Marked text as HTML: its pieces escaped, sub- and superscripts as <sub> and <sup>.
std::string Marcado(std::string_view texto) {
  std::string s;
  for (const TrozoTexto& t : Trozos(texto)) {
    // Escaping comes after the split into pieces: the tags added below stay markup, while a "<" in
    // the text itself becomes an entity.
    const std::string e = EscaparHtml(t.Texto);
    if (t.Posicion == PosicionTrozo::Subindice)
      s += "<sub>" + e + "</sub>";
    else if (t.Posicion == PosicionTrozo::Superindice)
      s += "<sup>" + e + "</sup>";
    else
      s += e;
  }
  return s;
}

// Marked text inside an SVG <text> of `tamano` pixels: sub- and superscripts as shifted, smaller
// <tspan>s (in pixels: not every reader takes a percentage).
std::string MarcadoSvg(std::string_view texto, int tamano = 12) {
  // Three quarters of the size, rounded to a whole pixel with integer arithmetic: 12 gives 9 and
  // 14 gives 11. Callers pass the size of the enclosing text, or the marks come out of proportion.
  const std::string menor = std::to_string((tamano * 3 + 2) / 4);
  std::string s;
  for (const TrozoTexto& t : Trozos(texto)) {
    const std::string e = EscaparHtml(t.Texto);
    if (t.Posicion == PosicionTrozo::Normal)
      s += "<tspan>" + e + "</tspan>";
    else
      s += "<tspan font-size=\"" + menor + "\" baseline-shift=\"" +
           (t.Posicion == PosicionTrozo::Subindice ? "sub" : "super") + "\">" + e + "</tspan>";
  }
  return s;
}

// Goes into the page unescaped. The classes i, c and d are the ones Clase returns; ruta, grafica,
// nota, tabla and dato are written literally by the functions below, so a rename has to be made in
// both places. The print rule has the header rows repeated on each page.
const char* const Estilo = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 11pt; color: #000;
       max-width: 60em; margin: 1.5em auto; padding: 0 1em; }
h1 { font-size: 18pt; margin-bottom: 0.2em; }
h2 { font-size: 14pt; color: #9c1c1c; border-bottom: 1px solid #9c1c1c; margin-top: 1.6em; }
p.dato { margin: 0.1em 0; }
div.tabla { overflow-x: auto; }
table { border-collapse: collapse; margin: 0.6em 0; }
caption { text-align: left; font-weight: bold; padding-bottom: 0.3em; }
th, td { border: 1px solid #999; padding: 0.15em 0.5em; vertical-align: top; }
th { background: #eee; }
td.i, th.i { text-align: left; }
td.c, th.c { text-align: center; }
td.d, th.d { text-align: right; white-space: nowrap; }
p.nota { font-size: 9.5pt; color: #333; margin-top: 0; }
figure { margin: 0.8em 0; }
figcaption { font-size: 9.5pt; color: #333; }
svg { max-width: 100%; height: auto; font-family: "Liberation Sans", Arial, sans-serif; }
svg.ruta { font-size: 14px; }
svg.grafica { font-size: 12px; }
@media print { div.tabla { overflow: visible; } thead { display: table-header-group; } }
)";

// Class name for the style sheet's td and th rules. The return after the switch covers a value
// outside the enumeration.
const char* Clase(Alineacion a) {
  switch (a) {
  case Alineacion::Izquierda:
    return "i";
  case Alineacion::Centro:
    return "c";
  case Alineacion::Derecha:
    return "d";
  }
  return "i";
}

void EscribirTabla(std::string& h, const TablaInforme& t) {
  // A table wider than the page scrolls on screen rather than being cut.
  h += "<div class=\"tabla\">\n<table>\n";
  if (!t.Titulo.empty())
    h += "<caption>" + Marcado(t.Titulo) + "</caption>\n";
  // Writes one row for both header and body, so the two share the alignment of each column; only
  // the tag differs. A cell beyond the end of Alineaciones is aligned left instead of reading past
  // the vector.
  auto fila = [&](const std::vector<std::string>& celdas, const char* etiqueta) {
    h += "<tr>";
    for (std::size_t c = 0; c < celdas.size(); ++c) {
      const Alineacion a = c < t.Alineaciones.size() ? t.Alineaciones[c] : Alineacion::Izquierda;
      h += std::string("<") + etiqueta + " class=\"" + Clase(a) + "\">" + Marcado(celdas[c]) +
           "</" + etiqueta + ">";
    }
    h += "</tr>\n";
  };
  h += "<thead>\n";
  for (const auto& c : t.Cabecera)
    fila(c, "th");
  h += "</thead>\n";
  if (!t.Filas.empty()) {
    h += "<tbody>\n";
    for (const auto& f : t.Filas)
      fila(f, "td");
    h += "</tbody>\n";
  }
  h += "</table>\n</div>\n";
  if (!t.Nota.empty())
    h += "<p class=\"nota\">" + Marcado(t.Nota) + "</p>\n";
}

// ---- The pathway
// ---------------------------------------------------------------------------------

void EscribirRuta(std::string& h, const FiguraRuta& f) {
  const Ruta& ruta = f.ruta;
  // n steps join n + 1 metabolites, and the last loop reads Cinetica[n] for the final one. That is
  // why the count is held to the size of Cinetica minus one as well as to MaxEtapas.
  const int n = std::clamp(std::min(ruta.NumEtapas, static_cast<int>(ruta.Cinetica.size()) - 1), 0,
                           MaxEtapas);
  constexpr double Paso = 92.0, Radio = 17.0, Margen = 30.0;
  const double y = 95.0;
  // Three steps give 60 + 276 = 336 pixels, with metabolite centres at 30, 122, 214 and 306. The
  // margin exceeds the radius, so the end symbols are not cut.
  const double ancho = 2 * Margen + Paso * n;
  const double alto = 130.0;
  auto x = [&](int i) { return Margen + Paso * i; };
  h += "<figure>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(ancho) + "\" height=\"" +
       N(alto) + "\" viewBox=\"0 0 " + N(ancho) + " " + N(alto) + "\" class=\"ruta\">\n";
  for (int i = 0; i < n; ++i) {
    const TipoCine& c = ruta.Cinetica[U(i)];
    const bool reversible = EsReversible(c.Ecua);
    // The arrow stops 3 pixels short of each symbol: step 0 runs from 50 to 102, between centres
    // at 30 and 122.
    const double a = x(i) + Radio + 3, b = x(i + 1) - Radio - 3;
    h += "<line x1=\"" + N(a) + "\" y1=\"" + N(y) + "\" x2=\"" + N(b) + "\" y2=\"" + N(y) +
         "\" stroke=\"#000\" stroke-width=\"1.5\"/>\n";
    // Heads as triangles: every SVG reader draws them. A reversible step has one at each end.
    h += "<polygon points=\"" + N(b) + "," + N(y) + " " + N(b - 9) + "," + N(y - 4) + " " +
         N(b - 9) + "," + N(y + 4) + "\"/>\n";
    if (reversible)
      h += "<polygon points=\"" + N(a) + "," + N(y) + " " + N(a + 9) + "," + N(y - 4) + " " +
           N(a + 9) + "," + N(y + 4) + "\"/>\n";
    h += "<text x=\"" + N((x(i) + x(i + 1)) / 2) + "\" y=\"" + N(y + 22) +
         "\" text-anchor=\"middle\" font-size=\"11\">" + std::to_string(i + 1) + "</text>\n";
    // An arc from the effector over to the middle of its step.
    const auto ley = BuscarLey(c.Ecua);
    // The arrow and number of this step are already written, so an unknown law loses only its
    // effector arc.
    if (!ley)
      continue;
    const TipoEfector tipo = Datos(*ley).efector;
    // -1 means no arc. A substrate effector is the step's own substrate, metabolite i; an
    // activator or inhibitor is named by RiaIndex, which must point at a drawn metabolite, 0 to n.
    int efector = -1;
    if (tipo == TipoEfector::Sustrato)
      efector = i;
    else if ((tipo == TipoEfector::Activador || tipo == TipoEfector::Inhibidor) &&
             c.RiaIndex >= 0 && c.RiaIndex <= n)
      efector = c.RiaIndex;
    if (efector < 0)
      continue;
    const double x0 = x(efector), x1 = (x(i) + x(i + 1)) / 2;
    // Height of the curve's control point, higher for a distant effector so that long arcs clear
    // the symbols between. From metabolite 0 to step index 2 the distance is 2.5 steps: 10 + 15 =
    // 25, so the point lies at 95 - 17 - 8 - 25 = 45. The cap of 50 keeps it at 20 or lower on the
    // page, inside the drawing.
    const double arriba = y - Radio - 8 - std::min(50.0, 10.0 + 6.0 * std::fabs(x1 - x0) / Paso);
    // Only an activator is green with a plus; a substrate effector shares the red and the minus
    // with the inhibitor.
    const bool activa = tipo == TipoEfector::Activador;
    const char* color = activa ? "#1e8449" : "#c0392b";
    h += "<path d=\"M" + N(x0) + " " + N(y - Radio) + " Q" + N((x0 + x1) / 2) + " " + N(arriba) +
         " " + N(x1) + " " + N(y - 3) + "\" fill=\"none\" stroke=\"" + color +
         "\" stroke-width=\"1.2\" stroke-dasharray=\"4 3\"/>\n";
    h += "<text x=\"" + N(x1 + 6) + "\" y=\"" + N(y - 8) + "\" fill=\"" + color +
         "\" font-size=\"13\" font-weight=\"bold\">" + (activa ? "+" : "\u2212") + "</text>\n";
  }
  // SVG paints in document order, so the white-filled symbols come after the arrows and arcs and
  // cover whatever passes behind them. Fixed concentrations are squares, free ones circles.
  for (int i = 0; i <= n; ++i) {
    const bool fijo = ruta.Cinetica[U(i)].ConcCte;
    if (fijo)
      h += "<rect x=\"" + N(x(i) - Radio) + "\" y=\"" + N(y - Radio) + "\" width=\"" +
           N(2 * Radio) + "\" height=\"" + N(2 * Radio) +
           "\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"1.5\"/>\n";
    else
      h += "<circle cx=\"" + N(x(i)) + "\" cy=\"" + N(y) + "\" r=\"" + N(Radio) +
           "\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"1.5\"/>\n";
    h += "<text x=\"" + N(x(i)) + "\" y=\"" + N(y + 5) + "\" text-anchor=\"middle\">" +
         EscaparHtml(NombreMetabolito(i)) + "</text>\n";
  }
  h += "</svg>\n<figcaption>";
  h += Marcado(f.Pie.empty() ? std::string(TextoDeInforme(TextoInforme::LeyendaRuta)) : f.Pie);
  h += "</figcaption>\n</figure>\n";
}

// ---- Plots
// ---------------------------------------------------------------------------------------

struct Escala {
  // Maps an axis value to a pixel, linearly in the value or in its logarithm. With a log range of
  // 1 to 100 over pixels 78 to 662, the value 10 gives t = 0.5 and pixel 370. p0 may be larger
  // than p1, which is how the vertical axis grows upwards although SVG counts down. Desde must
  // differ from Hasta, or the division fails.
  RangoEje r;
  bool log = false;
  double p0 = 0.0, p1 = 1.0; // pixels of r.Desde and r.Hasta
  double operator()(double v) const {
    const double a = log ? std::log10(r.Desde) : r.Desde;
    const double b = log ? std::log10(r.Hasta) : r.Hasta;
    const double t = ((log ? std::log10(v) : v) - a) / (b - a);
    return p0 + t * (p1 - p0);
  }
  // To be asked before a data point is converted: it keeps zero and negative values from the
  // logarithm and points outside the frame from being drawn. Both ends of the range count as
  // inside.
  bool Dentro(double v) const {
    return std::isfinite(v) && (!log || v > 0.0) && v >= r.Desde && v <= r.Hasta;
  }
};

void EscribirGrafica(std::string& h, const GraficaInforme& g) {
  constexpr double Ancho = 680, Alto = 400;
  constexpr double Izq = 78, Der = 18, Arriba = 34;
  // 18 pixels for each started row of three names: four series give (4 + 2) / 3 = 2 rows, 36
  // pixels, and no series gives 0.
  const double leyenda = 18.0 * static_cast<double>((g.Series.size() + 2) / 3);
  const double abajo = 52 + leyenda;
  // The legend's height is added to both the total and the bottom margin, so the frame always ends
  // at 348 and a long legend never squeezes the plot.
  const double alto = Alto + leyenda;
  const Escala ex{RangoX(g), g.EjeX.Logaritmico, Izq, Ancho - Der};
  const Escala ey{RangoY(g), g.EjeY.Logaritmico, alto - abajo, Arriba};

  h += "<figure>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(Ancho) + "\" height=\"" +
       N(alto) + "\" viewBox=\"0 0 " + N(Ancho) + " " + N(alto) + "\" class=\"grafica\">\n";
  if (!g.Titulo.empty())
    h += "<text x=\"" + N(Ancho / 2) +
         "\" y=\"20\" text-anchor=\"middle\" font-size=\"14\" "
         "font-weight=\"bold\">" +
         MarcadoSvg(g.Titulo, 14) + "</text>\n";
  // The frame, the grid and the ticks.
  h += "<rect x=\"" + N(Izq) + "\" y=\"" + N(Arriba) + "\" width=\"" + N(Ancho - Der - Izq) +
       "\" height=\"" + N(alto - abajo - Arriba) + "\" fill=\"none\" stroke=\"#000\"/>\n";
  // Ticks come from the same range as the scale, so the grid lines and the curves agree.
  for (const MarcaEje& m : MarcasEje(ex.r, ex.log)) {
    const double px = ex(m.Valor);
    h += "<line x1=\"" + N(px) + "\" y1=\"" + N(Arriba) + "\" x2=\"" + N(px) + "\" y2=\"" +
         N(alto - abajo) + "\" stroke=\"#ddd\"/>\n";
    h += "<text x=\"" + N(px) + "\" y=\"" + N(alto - abajo + 16) + "\" text-anchor=\"middle\">" +
         EscaparHtml(m.Texto) + "</text>\n";
  }
  for (const MarcaEje& m : MarcasEje(ey.r, ey.log)) {
    const double py = ey(m.Valor);
    h += "<line x1=\"" + N(Izq) + "\" y1=\"" + N(py) + "\" x2=\"" + N(Ancho - Der) + "\" y2=\"" +
         N(py) + "\" stroke=\"#ddd\"/>\n";
    h += "<text x=\"" + N(Izq - 6) + "\" y=\"" + N(py + 4) + "\" text-anchor=\"end\">" +
         EscaparHtml(m.Texto) + "</text>\n";
  }
  h += "<text x=\"" + N((Izq + Ancho - Der) / 2) + "\" y=\"" + N(alto - abajo + 36) +
       "\" text-anchor=\"middle\">" + MarcadoSvg(g.EjeX.Titulo) + "</text>\n";
  // The rotation centre is the text's own anchor point, so the title turns in place and stays
  // centred on the frame's height.
  h += "<text x=\"16\" y=\"" + N((Arriba + alto - abajo) / 2) +
       "\" text-anchor=\"middle\" transform=\"rotate(-90 16 " + N((Arriba + alto - abajo) / 2) +
       ")\">" + MarcadoSvg(g.EjeY.Titulo) + "</text>\n";
  // The curves: a stretch is cut where a point cannot be drawn on these axes.
  for (const SerieGrafica& s : g.Series) {
    const std::string color(ColorSerie(s.Color));
    for (const auto& tramo : s.Tramos) {
      // Pixels of the current unbroken run. cerrar writes them and empties the list, so each run
      // becomes its own element: two good points, a zero on a log axis and one more good point
      // give a polyline and a dot.
      std::vector<PuntoXY> pixeles;
      auto cerrar = [&] {
        if (pixeles.size() == 1) {
          h += "<circle cx=\"" + N(pixeles[0].x) + "\" cy=\"" + N(pixeles[0].y) +
               "\" r=\"2\" fill=\"" + color + "\"/>\n";
        } else if (pixeles.size() > 1) {
          h += "<polyline points=\"";
          for (std::size_t k = 0; k < pixeles.size(); ++k)
            h += (k ? " " : "") + N(pixeles[k].x) + "," + N(pixeles[k].y);
          h += "\" fill=\"none\" stroke=\"" + color + "\" stroke-width=\"1.5\"" +
               (s.Discontinua ? " stroke-dasharray=\"6 4\"" : "") + "/>\n";
        }
        pixeles.clear();
      };
      for (const PuntoXY& p : tramo) {
        if (!ex.Dentro(p.x) || !ey.Dentro(p.y)) {
          cerrar();
          continue;
        }
        pixeles.push_back({ex(p.x), ey(p.y)});
      }
      // The last run has no bad point after it to close it; without this call it would be lost.
      cerrar();
    }
  }
  // Written after the curves so that the marks lie on top of them.
  for (const MarcaGrafica& m : g.Marcas) {
    if (!ex.Dentro(m.Punto.x) || !ey.Dentro(m.Punto.y))
      continue;
    const double px = ex(m.Punto.x), py = ey(m.Punto.y);
    h += "<circle cx=\"" + N(px) + "\" cy=\"" + N(py) +
         "\" r=\"4\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"1.5\"/>\n";
    h += "<text x=\"" + N(px + 7) + "\" y=\"" + N(py - 7) + "\">" + MarcadoSvg(m.Etiqueta) +
         "</text>\n";
  }
  // The legend under the plot, three names to a line.
  for (std::size_t k = 0; k < g.Series.size(); ++k) {
    const SerieGrafica& s = g.Series[k];
    // The column is k % 3 and the row k / 3. With five series, the one at k = 4 goes to column 1,
    // row 1: x = 278 and y = 436 - 36 - 2 + 18 + 9 = 425.
    const double lx = Izq + static_cast<double>(k % 3) * 200.0;
    const double ly = alto - leyenda - 2 + 18.0 * static_cast<double>(k / 3) + 9;
    h += "<line x1=\"" + N(lx) + "\" y1=\"" + N(ly - 4) + "\" x2=\"" + N(lx + 24) + "\" y2=\"" +
         N(ly - 4) + "\" stroke=\"" + std::string(ColorSerie(s.Color)) + "\" stroke-width=\"2\"" +
         (s.Discontinua ? " stroke-dasharray=\"6 4\"" : "") + "/>\n";
    h += "<text x=\"" + N(lx + 30) + "\" y=\"" + N(ly) + "\">" + MarcadoSvg(s.Nombre) + "</text>\n";
  }
  h += "</svg>\n";
  if (!g.Pie.empty())
    h += "<figcaption>" + Marcado(g.Pie) + "</figcaption>\n";
  h += "</figure>\n";
}

// One overload for each alternative of Bloque. A type added to the variant without its overload
// here fails to compile in std::visit.
struct Escritor {
  std::string& h;
  void operator()(const Parrafo& p) const { h += "<p>" + Marcado(p.Texto) + "</p>\n"; }
  void operator()(const TablaInforme& t) const { EscribirTabla(h, t); }
  void operator()(const FiguraRuta& f) const { EscribirRuta(h, f); }
  void operator()(const GraficaInforme& g) const { EscribirGrafica(h, g); }
};

} // namespace

// A single pass, so the "&" of an entity just written is not escaped again; calling it twice on
// one text would do that. Going byte by byte suits UTF-8, as the bytes of a multibyte character
// never equal one of these five.
std::string EscaparHtml(std::string_view texto) {
  std::string s;
  s.reserve(texto.size());
  for (char c : texto) {
    switch (c) {
    case '&':
      s += "&amp;";
      break;
    case '<':
      s += "&lt;";
      break;
    case '>':
      s += "&gt;";
      break;
    case '"':
      s += "&quot;";
      break;
    case '\'':
      s += "&#39;";
      break;
    default:
      s += c;
    }
  }
  return s;
}

std::string InformeHtml(const Informe& inf) {
  std::string h;
  h.reserve(64 * 1024);
  // The page says the language its sentences are in, for a reader's hyphenation and voice.
  h += std::string("<!DOCTYPE html>\n<html lang=\"") +
       (IdiomaActual() == Idioma::Ingles ? "en" : "es") + "\">\n<head>\n<meta charset=\"utf-8\">\n";
  h += "<meta name=\"generator\" content=\"Velunor\">\n";
  h += "<title>" + EscaparHtml(inf.Titulo) + " \u2014 " + EscaparHtml(inf.Archivo) + "</title>\n";
  h += std::string("<style>") + Estilo + "</style>\n</head>\n<body>\n";
  h += "<header>\n<h1>" + EscaparHtml(inf.Titulo) + "</h1>\n";
  // The sentence is filled in first and escaped afterwards, so the inserted value is escaped with
  // it.
  h += "<p class=\"dato\">" +
       EscaparHtml(Rellenar(TextoDeInforme(TextoInforme::Fecha), {inf.Fecha})) + "</p>\n";
  h += "<p class=\"dato\">" +
       EscaparHtml(Rellenar(TextoDeInforme(TextoInforme::Modelo), {inf.Archivo})) + "</p>\n";
  h += "</header>\n";
  for (const Seccion& s : inf.Secciones) {
    h += "<section>\n<h2>" + Marcado(s.Titulo) + "</h2>\n";
    for (const Bloque& b : s.Bloques)
      std::visit(Escritor{h}, b);
    h += "</section>\n";
  }
  h += "</body>\n</html>\n";
  return h;
}

// The page is complete in memory before the file writer is called. The span only views h, which
// therefore has to stay alive during the call.
void EscribirInformeHtml(const Informe& informe, const std::filesystem::path& destino) {
  const std::string h = InformeHtml(informe);
  EscribirArchivoSeguro(destino,
                        std::span(reinterpret_cast<const std::uint8_t*>(h.data()), h.size()));
}

} // namespace velunor
