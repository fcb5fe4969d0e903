#pragma once
// The practical's report as a plain description: a document made of sections, each a list of
// blocks (paragraphs, tables, the pathway, plots). It holds texts and numbers only, already
// formatted as the program shows them; the writers (the HTML page here, the PDF and the printout
// in the window) decide how it looks and never compute anything themselves.
//
// Marked text. Paragraphs, table cells, table titles, axis titles, series names and point labels
// are marked text: plain UTF-8 where "_{...}" is a subscript and "^{...}" a superscript (no
// nesting; the mark ends at the next "}"), and a backslash makes the next character plain ("\_",
// "\^", "\\"). A "_" or "^" not followed by "{" is plain too. Trozos splits a marked text into
// its pieces, so every writer reads the marks the same way; Literal marks a text from outside
// (a file name, say) so that it reads back as it was. The document's title, date and file name
// are plain text, never marked.

#include "model/Modelo.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velunor {

// ---- Marked text --------------------------------------------------------------------------------

enum class PosicionTrozo { Normal, Subindice, Superindice };

struct TrozoTexto {
  std::string Texto; // plain UTF-8, marks and escapes removed
  PosicionTrozo Posicion = PosicionTrozo::Normal;
  bool operator==(const TrozoTexto&) const = default;
};

// The pieces of a marked text, in order; neighbouring pieces of one position are merged, empty
// ones left out. A mark left open runs to the end of the text.
std::vector<TrozoTexto> Trozos(std::string_view marcado);
// The text with every mark removed: what a reader of the plain text sees ("V_{md}" -> "Vmd").
std::string TextoPlano(std::string_view marcado);
// A marked text that reads back as `plano` (a backslash before every "\", "_" and "^").
std::string Literal(std::string_view plano);

// ---- Blocks -------------------------------------------------------------------------------------

struct Parrafo {
  std::string Texto; // marked text; one paragraph, no line breaks
};

enum class Alineacion { Izquierda, Centro, Derecha };

// A table. Every header row and every row has exactly Alineaciones.size() cells. A writer that
// breaks the table across pages repeats the header rows on each page.
struct TablaInforme {
  std::string Titulo;                             // marked text above the table; may be empty
  std::vector<std::vector<std::string>> Cabecera; // header rows (at least one), marked text
  std::vector<std::vector<std::string>> Filas;    // rows of marked cells
  std::vector<Alineacion> Alineaciones;           // one per column, for the header and the rows
  std::string Nota; // marked text under the table (what a "—" means, ...); may be empty
  int NumColumnas() const { return static_cast<int>(Alineaciones.size()); }
};

// The pathway as the main window draws it: the writer draws it with its own drawing code
// (metabolites, steps, fixed metabolites, effector arcs). A copy, so the document stands alone.
struct FiguraRuta {
  Ruta ruta;
  std::string Pie; // marked caption under the drawing; may be empty
};

struct PuntoXY {
  double x = 0.0;
  double y = 0.0;
};

struct EjeGrafica {
  std::string Titulo;       // marked text
  bool Logaritmico = false; // log scale: points with a value <= 0 on this axis are not drawn
};

// One curve. Each stretch is drawn as one line through its points in order; between two
// stretches the line is broken (a gap: points without a value, a range without a steady state).
// A stretch of one point is drawn as a dot.
struct SerieGrafica {
  std::string Nombre; // marked text, for the legend
  std::vector<std::vector<PuntoXY>> Tramos;
  bool Discontinua = false; // drawn dashed (a tangent, a reference, a second quantity)
  int Color = 0;            // index into the writer's palette (ColorSerie), in series order
};

// A point marked on the plot with its label (a reference point, a crossing).
struct MarcaGrafica {
  PuntoXY Punto;
  std::string Etiqueta; // marked text
};

struct GraficaInforme {
  std::string Titulo; // marked text above the plot
  EjeGrafica EjeX, EjeY;
  std::vector<SerieGrafica> Series;
  std::vector<MarcaGrafica> Marcas;
  std::string Pie; // marked caption under the plot; may be empty
};

using Bloque = std::variant<Parrafo, TablaInforme, FiguraRuta, GraficaInforme>;

// ---- Sections and the document ------------------------------------------------------------------

// What a section is about, so that a writer or a test can find it whatever its title says.
enum class TipoSeccion {
  Ruta,          // the pathway's drawing
  Etapas,        // the steps: law, formula, parameters
  Metabolitos,   // initial and current concentrations, fixed or free
  Corrida,       // the run: iterations, simulated time, steady state reached
  Estacionario,  // the steady state solved: method, stability, eigenvalues
  Flujos,        // forward, reverse and net rate, Q and Ro
  Coeficientes,  // elasticities, flux and concentration control coefficients
  Teoremas,      // the control theorems with their residuals
  Evolucion,     // the time-course plot of the run
  Predicciones,  // the prediction attempts of the session
  Titulacion,    // the titration of one enzyme
  Barridos,      // parameter scans
  OfertaDemanda, // supply and demand
};

// A section always has at least one block: one with nothing to show is left out of the
// document, never kept empty.
struct Seccion {
  TipoSeccion Tipo = TipoSeccion::Ruta;
  std::string Titulo; // marked text
  std::vector<Bloque> Bloques;
};

struct Informe {
  std::string Titulo;  // plain: "Informe de la práctica"
  std::string Fecha;   // plain, as the caller gave it (date and time)
  std::string Archivo; // plain: the model's file name, or the text for a model not saved
  std::vector<Seccion> Secciones;

  // The section of that kind, or nullptr when the document has none.
  const Seccion* Buscar(TipoSeccion tipo) const;
};

// ---- Help for the writers of plots
// ---------------------------------------------------------------- The ranges and the tick marks of
// a plot, worked out once so that every writer draws the same axes.

struct RangoEje {
  double Desde = 0.0;
  double Hasta = 1.0; // Desde < Hasta always; on a log axis both positive
};

// The range of an axis over every point of every series and every mark that can be drawn on it
// (finite, and positive on a log axis), widened to whole ticks; [0, 1] (or [1, 10] on a log axis)
// when there is none, and a range around a single value when all are equal.
RangoEje RangoX(const GraficaInforme& g);
RangoEje RangoY(const GraficaInforme& g);

struct MarcaEje {
  double Valor = 0.0;
  std::string Texto; // the number as the program writes it (decimal comma)
};

// Ticks from Desde to Hasta, both ends included when they are ticks (as the ends of RangoX and
// RangoY always are on a linear axis): 1, 2 or 5 times a power of ten on a linear axis (about
// five of them), the powers of ten on a log axis (with 2 and 5 times each over two decades or
// less; every other power, or fewer, over a long range).
std::vector<MarcaEje> MarcasEje(const RangoEje& r, bool logaritmico);

// The colour of series index c in the writers' palette, as "#rrggbb"; the palette repeats.
std::string_view ColorSerie(int c);

} // namespace velunor
