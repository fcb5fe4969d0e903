/*
 * Builds the report as a list of sections made of paragraphs, tables and plots, out of the results
 * gathered in a DatosInforme. ConstruirInforme settles the step count n once, then adds a section
 * for each result that is present, in reading order. A pathway of n steps has n + 1 metabolites,
 * so loops over steps stop before n and loops over metabolites include it. The builders index the
 * results with that n without checking sizes again, so results and pathway must belong together.
 * Symbols and formulas are written in marked text, with _{...} for subscripts and ^{...} for
 * superscripts.
 */
#include "informe/ConstruirInforme.h"

#include "analysis/Ensenanza.h"
#include "analysis/Razones.h"
#include "common/Formatos.h"
#include "common/Idioma.h"
#include "informe/SeccionOfertaDemanda.h"
#include "informe/TextosInforme.h"
#include "model/Parametros.h"

#include <algorithm>
#include <cmath>

namespace velunor {
namespace {

using K = TextoInforme;

// Indices are int here because a negative one can mean "none". Converted, it would wrap to a huge
// size, so an optional index, such as the reference of a scan, has to be tested before it gets
// here.
std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

std::string T(K k) {
  return std::string(TextoDeInforme(k));
}

std::string T(K k, const std::vector<std::string>& args) {
  return Rellenar(TextoDeInforme(k), args);
}

std::string G(double x, int p) {
  return FormatoGeneral(x, p);
}

std::string Letra(int i) {
  return NombreMetabolito(i);
}

// "1(A = B)": the coefficient window's label of step j.
std::string EtiquetaPaso(int j) {
  return std::to_string(j + 1) + "(" + Letra(j) + " = " + Letra(j + 1) + ")";
}

// "A = B": the fluxes window's label of step j.
std::string Reaccion(int j) {
  return Letra(j) + " = " + Letra(j + 1);
}

// Fills a cell that has no value, so that it cannot be read as a zero or as a forgotten cell.
const std::string Raya = "\u2014";

// Cabecera is a list of header rows and this fills row 0, which is why tables with a variable
// number of columns append to Cabecera[0] later. Each column added there needs its own entry in
// Alineaciones too.
TablaInforme NuevaTabla(std::vector<std::string> cabecera, std::vector<Alineacion> alineaciones) {
  TablaInforme t;
  t.Cabecera.push_back(std::move(cabecera));
  t.Alineaciones = std::move(alineaciones);
  return t;
}

// resto counts the columns after the first: Columnas(Izquierda, 5, Derecha) describes six.
std::vector<Alineacion> Columnas(Alineacion primera, int resto, Alineacion otras) {
  std::vector<Alineacion> a{primera};
  a.insert(a.end(), U(resto), otras);
  return a;
}

// ---- The steps ---------------------------------------------------------------------------------

// The Hill law's half-saturation concentration, its subscript written as the language writes 0.5.
std::string SimboloS05() {
  return std::string("S_{0") + SeparadorDecimal() + "5}";
}

// The guide's symbol of a parameter of this law, in marked text.
std::string Simbolo(Ley ley, const ParametroEtapa& p) {
  // The same field can have a different symbol in each law: Kmd is k in AcMasI, the
  // half-saturation symbol in CoHI and K_{md} elsewhere. FormulaLey writes these symbols out by
  // hand, so a change here must be repeated there or the parameters no longer match the formula
  // beside them. A name without a case is returned as it is.
  const std::string_view n = p.nombre;
  if (n == "Vmd")
    return ley == Ley::FluCte ? "V" : "V_{md}";
  if (n == "Kmd")
    return ley == Ley::AcMasI ? "k" : ley == Ley::CoHI ? SimboloS05() : "K_{md}";
  if (n == "Vmi")
    return "V_{mi}";
  if (n == "Kmi")
    return "K_{mi}";
  if (n == "Keq")
    return "K_{eq}";
  if (n == "Ki")
    return "K_{i}";
  if (n == "Ka")
    return "K_{a}";
  return std::string(n);
}

Seccion SeccionEtapas(const Ruta& ruta, int n) {
  Seccion s{TipoSeccion::Etapas, T(K::SeccionEtapas), {}};
  TablaInforme t = NuevaTabla(
      {T(K::ColEtapa), T(K::ColLey), T(K::ColEfector), T(K::ColFormula), T(K::ColParametros)},
      Columnas(Alineacion::Izquierda, 4, Alineacion::Izquierda));
  for (int i = 0; i < n; ++i) {
    const TipoCine& c = ruta.Cinetica[U(i)];
    std::string efector = Raya;
    // The effector is named only if RiaIndex points at one of the metabolites 0 to n; otherwise
    // the cell keeps its dash. ley stays in scope in the else branch, where the inhibitor is the
    // step's own substrate, metabolite i, and RiaIndex is not consulted.
    if (const auto ley = BuscarLey(c.Ecua);
        ley && TieneEfector(c.Ecua) && c.RiaIndex >= 0 && c.RiaIndex <= n) {
      const TipoEfector tipo = Datos(*ley).efector;
      efector =
          T(tipo == TipoEfector::Activador ? K::Activador : K::Inhibidor, {Letra(c.RiaIndex)});
    } else if (ley && Datos(*ley).efector == TipoEfector::Sustrato) {
      efector = T(K::InhibidorSustrato, {Letra(i)});
    }
    std::string parametros;
    for (const std::string& p : ParametrosDeLey(c))
      parametros += (parametros.empty() ? "" : "; ") + p;
    // An unknown law gives an empty formula and an empty parameter list, and both cells then show
    // a dash while the row itself stays.
    const std::string formula = FormulaLey(c.Ecua);
    t.Filas.push_back({Reaccion(i), Literal(NombreLeyMostrado(c.Ecua)), efector,
                       formula.empty() ? Raya : formula, parametros.empty() ? Raya : parametros});
  }
  t.Nota = T(K::NotaFormulas);
  s.Bloques.emplace_back(std::move(t));
  return s;
}

Seccion SeccionMetabolitos(const Ruta& ruta, int n) {
  Seccion s{TipoSeccion::Metabolitos, T(K::SeccionMetabolitos), {}};
  TablaInforme t = NuevaTabla(
      {T(K::ColMetabolito), T(K::ColConcInicial), T(K::ColConcActual), T(K::ColFijoLibre)},
      {Alineacion::Izquierda, Alineacion::Derecha, Alineacion::Derecha, Alineacion::Izquierda});
  // The last metabolite has no step of its own, but its concentrations sit in entry n of Cinetica.
  // The clamp in ConstruirInforme guarantees that this entry exists.
  for (int i = 0; i <= n; ++i) {
    const TipoCine& c = ruta.Cinetica[U(i)];
    // Fifteen significant digits give back a decimal entered with up to fifteen: 0.1 is written
    // "0,1", where seventeen digits would show the binary error.
    t.Filas.push_back(
        {Letra(i), G(c.ConcReactIni, 15), G(c.ConcReact, 15), T(c.ConcCte ? K::Fijo : K::Libre)});
  }
  s.Bloques.emplace_back(std::move(t));
  return s;
}

// ---- The run and the steady state ------------------------------------------------------------

TablaInforme TablaDatos() {
  return NuevaTabla({T(K::ColDato), T(K::ColValor)},
                    {Alineacion::Izquierda, Alineacion::Izquierda});
}

Seccion SeccionCorrida(const CorridaInforme& c) {
  Seccion s{TipoSeccion::Corrida, T(K::SeccionCorrida), {}};
  TablaInforme t = TablaDatos();
  std::string iteraciones = std::to_string(c.Iteraciones);
  // A negative UltimaIteracion leaves the plain count in the cell.
  if (c.UltimaIteracion >= 0)
    iteraciones = T(K::IteracionesHechas, {iteraciones, std::to_string(c.UltimaIteracion)});
  t.Filas.push_back({T(K::FilaIteraciones), iteraciones});
  t.Filas.push_back({T(K::FilaTiempoSimulado), G(c.TiempoSimulado, 15)});
  t.Filas.push_back({T(K::FilaEstacionarioAlcanzado), T(c.Estacionario ? K::Si : K::No)});
  s.Bloques.emplace_back(std::move(t));
  return s;
}

// Whatever is not Inestable reads as stable here, Ninguna included, so SeccionEstacionario leaves
// the row out for Ninguna before calling. A Tipo other than Nodo or Foco gives the bare word
// without a kind.
std::string Estabilidad(const SolucionEstacionaria& e) {
  // The enum needs its namespace because this function has the same name and hides it inside the
  // unnamed namespace.
  const bool inestable = e.Estab == velunor::Estabilidad::Inestable;
  if (e.Tipo == TipoEstacionario::Nodo)
    return T(inestable ? K::InestableNodo : K::EstableNodo);
  if (e.Tipo == TipoEstacionario::Foco)
    return T(inestable ? K::InestableFoco : K::EstableFoco);
  return T(inestable ? K::Inestable : K::Estable);
}

Seccion SeccionEstacionario(const SolucionEstacionaria& e, int n) {
  Seccion s{TipoSeccion::Estacionario, T(K::SeccionEstacionario), {}};
  TablaInforme t = TablaDatos();
  t.Filas.push_back({T(K::FilaResultado), T(e.Encontrado ? K::Encontrado : K::NoEncontrado)});
  // Any other method adds no row, so the table can go straight from the result to the reason.
  if (e.Metodo == MetodoEstacionario::Newton)
    t.Filas.push_back({T(K::FilaMetodo), T(K::MetodoNewton, {std::to_string(e.Iteraciones)})});
  else if (e.Metodo == MetodoEstacionario::IntegracionNewton)
    t.Filas.push_back(
        {T(K::FilaMetodo), T(K::MetodoIntegracion, {std::to_string(e.IteracionesIntegracion),
                                                    std::to_string(e.Iteraciones)})});
  if (const std::string motivo = TextoMotivo(e); !motivo.empty())
    t.Filas.push_back({T(K::FilaMotivo), Literal(motivo)});
  // Stability, residual and concentrations describe a solution, so they are written only when one
  // was found. The reason above and the eigenvalues below have conditions of their own and can
  // appear without one.
  if (e.Encontrado) {
    if (e.Estab != velunor::Estabilidad::Ninguna)
      t.Filas.push_back({T(K::FilaEstabilidad), Estabilidad(e)});
    t.Filas.push_back({T(K::FilaResiduo), G(e.Residuo, 3)});
  }
  s.Bloques.emplace_back(std::move(t));
  if (e.Encontrado) {
    TablaInforme c = NuevaTabla({T(K::ColMetabolito), T(K::ColConcEstacionaria)},
                                {Alineacion::Izquierda, Alineacion::Derecha});
    for (int i = 0; i <= n; ++i)
      c.Filas.push_back({Letra(i), G(e.Conc[U(i)], 15)});
    s.Bloques.emplace_back(std::move(c));
  }
  if (e.NumAutovalores > 0) {
    TablaInforme a = NuevaTabla({T(K::ColAutovalor), T(K::ColParteReal), T(K::ColParteImaginaria)},
                                {Alineacion::Izquierda, Alineacion::Derecha, Alineacion::Derecha});
    a.Titulo = T(K::TituloAutovalores);
    for (int i = 0; i < e.NumAutovalores; ++i) {
      const Autovalor& l = e.Autovalores[U(i)];
      // The subscript counts from 1 while the array counts from 0.
      a.Filas.push_back({"\u03bb_{" + std::to_string(i + 1) + "}", G(l.re, 10), G(l.im, 10)});
    }
    s.Bloques.emplace_back(std::move(a));
  }
  return s;
}

// ---- The fluxes --------------------------------------------------------------------------------

Seccion SeccionFlujos(const Ruta& ruta, const Evaluacion& ev, int n) {
  Seccion s{TipoSeccion::Flujos, T(K::SeccionFlujos), {}};
  TablaInforme t =
      NuevaTabla({T(K::ColReaccion), Traducir("ConstruirInforme", "Vde (->)"),
                  Traducir("ConstruirInforme", "Viz (<-)"), T(K::ColFlujoNeto), "Q", "Ro"},
                 Columnas(Alineacion::Izquierda, 5, Alineacion::Derecha));
  for (int i = 0; i < n; ++i) {
    const RazonesPaso q = RazonesEtapa(ruta, i);
    // A fixed number of decimals makes right-aligned cells line up at the separator: 1.5 becomes
    // "1,5000000000000", with 13 decimals, and a Q of 0.5 becomes "0,50000000", with 8. Q and Rho
    // are optional, and a missing one shows a dash.
    t.Filas.push_back(
        {Reaccion(i), FormatoNumero(ev.VdeEtapa[U(i)], 16, 13),
         FormatoNumero(ev.VizEtapa[U(i)], 16, 13), FormatoNumero(ev.FlujoEtapa[U(i)], 16, 13),
         q.Q ? FormatoNumero(*q.Q, 12, 8) : Raya, q.Rho ? FormatoNumero(*q.Rho, 12, 8) : Raya});
  }
  t.Nota = T(K::NotaQRo);
  s.Bloques.emplace_back(std::move(t));
  return s;
}

// ---- The control analysis ----------------------------------------------------------------------

std::string TextoElasticidad(const Elasticidad& e) {
  return e ? G(*e, 6) : std::string(TextoSinElasticidad);
}

// What a "—" and a "No definido" mean, as the coefficient window explains them.
std::vector<std::string> Motivos(const ResultadoControl& r, int n) {
  // Collects up to three explanations, each added only if the tables hold a case of it:
  // metabolites at zero concentration, steps with an elasticity missing for another cause, and
  // undefined coefficients.
  std::vector<std::string> lineas;
  std::string enCero;
  for (int i = 0; i <= n; ++i)
    if (r.ConcentracionCero[U(i)])
      enCero += (enCero.empty() ? "" : ", ") + Letra(i);
  if (!enCero.empty())
    lineas.push_back(T(K::MotivoConcCero, {std::string(TextoSinElasticidad), enCero}));
  std::string paradas;
  // A step is listed when it lacks an elasticity for a metabolite that is not at zero, because the
  // zero ones are already explained by the line above. The break keeps a step from being named
  // once for each gap in its row.
  for (int j = 0; j < n; ++j)
    for (int i = 0; i <= n; ++i)
      if (!r.Elasticidades[U(j)][U(i)] && !r.ConcentracionCero[U(i)]) {
        paradas += (paradas.empty() ? "" : "; ") + EtapaEnTexto(j);
        break;
      }
  if (!paradas.empty())
    lineas.push_back(T(K::MotivoVelocidadCero, {std::string(TextoSinElasticidad), paradas}));
  if (const std::string motivo = MotivoSinCoeficientes(r); !motivo.empty())
    lineas.push_back(T(K::MotivoNoDefinido, {TextoNoDefinidoEnIdioma(), Literal(motivo)}));
  return lineas;
}

Seccion SeccionCoeficientes(const DatosInforme& d, int n) {
  Seccion s{TipoSeccion::Coeficientes, T(K::SeccionCoeficientes), {}};
  if (d.ControlFueraDeEstacionario)
    s.Bloques.emplace_back(Parrafo{T(K::AvisoFueraDeEstacionario)});
  // Without an analysis the section is just the reason, after the warning if there is one. The
  // return also protects the dereference of d.Control below.
  if (!d.Control) {
    s.Bloques.emplace_back(Parrafo{T(K::SinAnalisis, {Literal(d.MotivoSinControl)})});
    return s;
  }
  const ResultadoControl& r = *d.Control;
  TablaInforme e = NuevaTabla({T(K::ColEtapa)}, {Alineacion::Izquierda});
  e.Titulo = T(K::TituloElasticidades);
  // Header and alignments grow together, one column for each metabolite, to match the n + 1 values
  // that each step's row pushes below.
  for (int i = 0; i <= n; ++i) {
    e.Cabecera[0].push_back(Letra(i));
    e.Alineaciones.push_back(Alineacion::Derecha);
  }
  for (int j = 0; j < n; ++j) {
    std::vector<std::string> fila = {EtiquetaPaso(j)};
    for (int i = 0; i <= n; ++i)
      fila.push_back(TextoElasticidad(r.Elasticidades[U(j)][U(i)]));
    e.Filas.push_back(std::move(fila));
  }
  s.Bloques.emplace_back(std::move(e));

  // Both coefficient tables have the steps as columns, so one loop fills the two headers. f gets a
  // single row for the flux, and c gets one row for each internal metabolite.
  TablaInforme f = NuevaTabla({""}, {Alineacion::Izquierda});
  f.Titulo = T(K::TituloControlFlujo);
  TablaInforme c = NuevaTabla({T(K::ColMetabolito)}, {Alineacion::Izquierda});
  c.Titulo = T(K::TituloControlConc);
  for (int j = 0; j < n; ++j) {
    f.Cabecera[0].push_back(EtiquetaPaso(j));
    f.Alineaciones.push_back(Alineacion::Derecha);
    c.Cabecera[0].push_back(EtiquetaPaso(j));
    c.Alineaciones.push_back(Alineacion::Derecha);
  }
  std::vector<std::string> filaFlujo = {T(K::FilaFlujo)};
  // When the coefficients are missing as a whole, each cell says so and the table keeps its shape.
  for (int j = 0; j < n; ++j)
    filaFlujo.push_back(r.CoefControlFlujo ? G((*r.CoefControlFlujo)[U(j)], 5)
                                           : TextoNoDefinidoEnIdioma());
  f.Filas.push_back(std::move(filaFlujo));
  // Only metabolites 1 to n - 1 have a row, as the two ends of the pathway are left out, and the
  // row of metabolite k is stored at k - 1. With n = 4, metabolites 1, 2 and 3 come from rows 0, 1
  // and 2. With n = 1 there are no rows, and the table is dropped below.
  for (int k = 1; k < n; ++k) {
    std::vector<std::string> fila = {Letra(k)};
    for (int j = 0; j < n; ++j)
      fila.push_back(r.CoefControlConc ? G((*r.CoefControlConc)[U(k - 1)][U(j)], 5)
                                       : TextoNoDefinidoEnIdioma());
    c.Filas.push_back(std::move(fila));
  }
  s.Bloques.emplace_back(std::move(f));
  if (!c.Filas.empty())
    s.Bloques.emplace_back(std::move(c));
  for (const std::string& m : Motivos(r, n))
    s.Bloques.emplace_back(Parrafo{m});
  return s;
}

// One row of the theorem table before formatting: the equation in marked text and the sum and
// residual that test it.
struct LineaTeorema {
  std::string texto;
  SumaTeorema t;
};

std::string ControlFlujo() {
  return "C^{J}_{i}";
}
// x is a metabolite's index, while the i in the subscript is the step that the sum runs over and
// stays a literal letter.
std::string ControlConc(int x) {
  return "C^{[" + Letra(x) + "]}_{i}";
}
std::string ElasticidadA(int x) {
  return "\u03b5^{i}_{[" + Letra(x) + "]}";
}

// A group of theorems that could not be computed is an empty optional and adds no lines. With all
// four present there are n * n lines: for n = 4, 1 flux summation, 3 concentration summations, 3
// flux connectivities and 9 concentration connectivities make 16.
std::vector<LineaTeorema> LineasTeoremas(const TeoremasControl& t, int n) {
  std::vector<LineaTeorema> l;
  const std::string sigma = "\u03a3_{i} ";
  const std::string por = " \u00b7 ";
  if (t.SumaFlujo)
    l.push_back({sigma + ControlFlujo() + " = 1", *t.SumaFlujo});
  if (t.SumaConc)
    for (int x = 1; x < n; ++x)
      l.push_back({sigma + ControlConc(x) + " = 0", (*t.SumaConc)[U(x - 1)]});
  if (t.ConectividadFlujo)
    for (int x = 1; x < n; ++x)
      l.push_back({sigma + ControlFlujo() + por + ElasticidadA(x) + " = 0",
                   (*t.ConectividadFlujo)[U(x - 1)]});
  // The expected sum is -1 when both indices are the same metabolite and 0 otherwise. It is
  // written with the typographic minus sign, U+2212.
  if (t.ConectividadConc)
    for (int x = 1; x < n; ++x)
      for (int y = 1; y < n; ++y)
        l.push_back(
            {sigma + ControlConc(x) + por + ElasticidadA(y) + " = " + (x == y ? "\u22121" : "0"),
             (*t.ConectividadConc)[U(x - 1)][U(y - 1)]});
  return l;
}

// Why some or all of the theorems cannot be checked; empty when they all can.
std::string PorQueSinTeoremas(const ResultadoControl& r) {
  // The first cause that applies is the one told. Missing flux coefficients are put down to a sum
  // too far from 1 only after an undefined metabolite and a singular system have been ruled out.
  if (r.MetabolitoNoDefinido >= 0)
    return T(K::TeoremasSinCoeficientes, {Literal(MotivoSinCoeficientes(r))});
  if (r.Singular)
    return T(K::TeoremasSingular);
  if (!r.CoefControlFlujo)
    return T(K::TeoremasSumaLejos, {G(r.SumaControlFlujo, 5)});
  return {};
}

Seccion SeccionTeoremas(const ResultadoControl& r, int n) {
  Seccion s{TipoSeccion::Teoremas, T(K::SeccionTeoremas), {}};
  s.Bloques.emplace_back(Parrafo{T(K::FraseTeoremas)});
  if (const std::string motivo = PorQueSinTeoremas(r); !motivo.empty())
    s.Bloques.emplace_back(Parrafo{motivo});
  // The theorems are computed even after a reason has been given, because some groups may still be
  // available.
  const std::vector<LineaTeorema> lineas = LineasTeoremas(CalcularTeoremas(r), n);
  int cumplen = 0;
  if (!lineas.empty()) {
    TablaInforme t = NuevaTabla(
        {"", T(K::ColTeorema), T(K::ColSuma), T(K::ColResiduo)},
        {Alineacion::Centro, Alineacion::Izquierda, Alineacion::Derecha, Alineacion::Derecha});
    for (const LineaTeorema& l : lineas) {
      const bool bien = Cumple(l.t);
      // bien counts as 1 or 0, so cumplen ends as the number of theorems that hold.
      cumplen += bien;
      t.Filas.push_back({bien ? "\u2713" : "\u2717", l.texto, G(l.t.Suma, 5), G(l.t.Residuo, 2)});
    }
    t.Nota = T(K::NotaTeoremas, {G(ToleranciaTeorema, 3)});
    s.Bloques.emplace_back(std::move(t));
  }
  const int total = static_cast<int>(lineas.size());
  // Zero lines must be tested first: cumplen == total is also true for 0 and 0, and the summary
  // would then say that the theorems hold.
  if (total == 0)
    s.Bloques.emplace_back(Parrafo{T(K::ResumenSinTeoremas)});
  else if (cumplen == total)
    s.Bloques.emplace_back(Parrafo{T(K::ResumenSeCumplen, {std::to_string(total)})});
  else
    s.Bloques.emplace_back(Parrafo{
        T(K::ResumenNoSeCumplen, {std::to_string(total - cumplen), std::to_string(total)})});
  return s;
}

// ---- Plots -------------------------------------------------------------------------------------

// Points into stretches: a value that cannot be drawn breaks the line.
void Anadir(std::vector<std::vector<PuntoXY>>& tramos, bool& abierto, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    abierto = false;
    return;
  }
  if (!abierto)
    tramos.emplace_back();
  abierto = true;
  tramos.back().push_back({x, y});
}

// Enough columns for a page's width: every pixel column keeps its extremes.
constexpr int ColumnasGrafica = 800;

// Draws the series from desde up to but not including hasta. All of them are thinned over the same
// time span, from the first to the last sample of the history, to keep them comparable along the
// axis.
GraficaInforme GraficaHistorial(const DatosHistorial& h, int desde, int hasta, std::string titulo,
                                std::string ejeY) {
  GraficaInforme g;
  g.Titulo = std::move(titulo);
  g.EjeX.Titulo = T(K::EjeTiempoSimulado);
  g.EjeY.Titulo = std::move(ejeY);
  const double t0 = h.primero.tiempo;
  const double t1 = h.ultimo.tiempo;
  // Declared outside the loop so that the buffers can be reused from one series to the next.
  std::vector<PuntoSerie> puntos, diezmados;
  for (int s = desde; s < hasta; ++s) {
    h.Serie(s, puntos);
    DiezmarSerie(puntos, t0, t1, ColumnasGrafica, diezmados);
    SerieGrafica serie;
    serie.Nombre = Literal(NombreSerieHistorial(h.n, s));
    // Colours start again at 0 in each plot, whatever the number of its first series.
    serie.Color = s - desde;
    bool abierto = false;
    for (const PuntoSerie& p : diezmados)
      Anadir(serie.Tramos, abierto, p.tiempo, p.valor);
    g.Series.push_back(std::move(serie));
  }
  return g;
}

Seccion SeccionEvolucion(const DatosHistorial& h) {
  Seccion s{TipoSeccion::Evolucion, T(K::SeccionEvolucion), {}};
  // The history numbers its concentration series first and its flux series after them, so
  // NumConc() is where the second plot takes over.
  s.Bloques.emplace_back(
      GraficaHistorial(h, 0, h.NumConc(), T(K::TituloEvolucionConc), T(K::EjeConcentracion)));
  s.Bloques.emplace_back(GraficaHistorial(h, h.NumConc(), h.NumSeries(), T(K::TituloEvolucionFlujo),
                                          T(K::EjeFlujoNeto)));
  if (h.muestras > 0)
    s.Bloques.emplace_back(Parrafo{T(K::NotaHistorialCubetas)});
  return s;
}

// ---- What the session made ---------------------------------------------------------------------

std::string Cambio(const std::optional<double>& x) {
  // The value is already a percentage and is not scaled here: 12.5 gives "12,5 %". A change that
  // is not known gives a dash.
  return x ? G(*x, 4) + " %" : Raya;
}

Seccion SeccionPredicciones(const std::vector<IntentoInforme>& intentos) {
  Seccion s{TipoSeccion::Predicciones, T(K::SeccionPredicciones), {}};
  TablaInforme t = NuevaTabla(
      {T(K::ColModelo), T(K::ColEtapa), T(K::ColFactor), T(K::ColJTuya), T(K::ColJControl),
       T(K::ColJReal), T(K::ColMetabolito), T(K::ColXTuya), T(K::ColXControl), T(K::ColXReal)},
      {Alineacion::Izquierda, Alineacion::Izquierda, Alineacion::Derecha, Alineacion::Derecha,
       Alineacion::Derecha, Alineacion::Derecha, Alineacion::Centro, Alineacion::Derecha,
       Alineacion::Derecha, Alineacion::Derecha});
  // Each attempt is one row. A negative Metabolito means that no metabolite was followed, and its
  // cell becomes a dash before Letra could be given a bad index.
  for (const IntentoInforme& a : intentos)
    t.Filas.push_back({Literal(a.Modelo), EtiquetaPaso(a.Etapa), "\u00d7" + G(a.Factor, 6),
                       Cambio(a.PrediccionFlujo), Cambio(a.ControlFlujo), Cambio(a.RealFlujo),
                       a.Metabolito >= 0 ? Letra(a.Metabolito) : Raya, Cambio(a.PrediccionMetab),
                       Cambio(a.ControlMetab), Cambio(a.RealMetab)});
  s.Bloques.emplace_back(std::move(t));
  return s;
}

Seccion SeccionTitulacion(const ResultadoTitulacion& r, int n) {
  Seccion s{TipoSeccion::Titulacion, T(K::SeccionTitulacion), {}};
  const int etapa = r.Peticion.Etapa;
  s.Bloques.emplace_back(
      Parrafo{T(K::FraseTitulacion, {EtiquetaPaso(etapa), G(r.Peticion.Desde, 6),
                                     G(r.Peticion.Hasta, 6), std::to_string(r.Puntos.size())})});
  // A failed titration keeps its opening sentence, which says what was asked for, and then gives
  // the error in place of the plot and table.
  if (!r.Error.empty()) {
    s.Bloques.emplace_back(Parrafo{Literal(r.Error)});
    return s;
  }
  GraficaInforme g;
  g.Titulo = T(K::TituloTitulacion, {EtiquetaPaso(etapa)});
  g.EjeX = {T(K::EjeFactor, {EtiquetaPaso(etapa)}), true};
  g.EjeY = {T(K::EjeFlujo), true};
  SerieGrafica curva{"J", {}, false, 0};
  bool abierto = false;
  // A point without a steady state is passed as NaN, so Anadir breaks the curve there and does not
  // join its neighbours across the gap.
  for (const PuntoTitulacion& p : r.Puntos)
    Anadir(curva.Tramos, abierto, p.Factor, p.Encontrado ? p.Flujo : NAN);
  g.Series.push_back(std::move(curva));
  if (r.HayReferencia()) {
    const PuntoTitulacion& ref = r.Puntos[U(r.Referencia)];
    g.Marcas.push_back({{ref.Factor, ref.Flujo}, "\u00d71"});
    // The tangent needs a positive flux, because a logarithmic axis has no place for zero or less.
    if (r.ControlFlujo && ref.Flujo > 0.0) {
      // On log axes the tangent at factor 1 is J·f^C: a straight line of slope C.
      SerieGrafica tangente{T(K::TangenteTitulacion), {{}}, true, 1};
      // Two points are enough for a straight line. With J = 2 and a coefficient of 0.5, factors
      // 0.25 and 4 give fluxes 1 and 4. Tramos[0] exists because the series was built with one
      // empty stretch.
      for (double f : {r.Puntos.front().Factor, r.Puntos.back().Factor})
        tangente.Tramos[0].push_back({f, ref.Flujo * std::pow(f, *r.ControlFlujo)});
      g.Series.push_back(std::move(tangente));
    }
  }
  s.Bloques.emplace_back(std::move(g));

  TablaInforme t = NuevaTabla({T(K::ColFactor), "J"}, {Alineacion::Derecha, Alineacion::Derecha});
  for (int i = 0; i <= n; ++i) {
    t.Cabecera[0].push_back("[" + Letra(i) + "]");
    t.Alineaciones.push_back(Alineacion::Derecha);
  }
  t.Cabecera[0].push_back(T(K::ColMotivo));
  t.Alineaciones.push_back(Alineacion::Izquierda);
  // A point that was not found keeps its row, with dashes for flux and concentrations, so the
  // table still shows each factor tried.
  for (std::size_t k = 0; k < r.Puntos.size(); ++k) {
    const PuntoTitulacion& p = r.Puntos[k];
    std::vector<std::string> fila = {"\u00d7" + G(p.Factor, 6),
                                     p.Encontrado ? G(p.Flujo, 6) : Raya};
    for (int i = 0; i <= n; ++i)
      fila.push_back(p.Encontrado ? G(p.Conc[U(i)], 6) : Raya);
    // Motivos runs parallel to Puntos but may be shorter, so the index is tested before it is
    // used.
    fila.push_back(k < r.Motivos.size() && !r.Motivos[k].empty() ? Literal(r.Motivos[k]) : "");
    t.Filas.push_back(std::move(fila));
  }
  s.Bloques.emplace_back(std::move(t));
  if (r.ControlFlujo)
    s.Bloques.emplace_back(
        Parrafo{T(K::ControlEnReferencia, {EtiquetaPaso(etapa), G(*r.ControlFlujo, 5)})});
  else if (!r.MotivoControl.empty())
    s.Bloques.emplace_back(Parrafo{T(K::SinControlEnReferencia, {Literal(r.MotivoControl)})});
  return s;
}

std::string NombreCantidad(const ParametroBarrido& p) {
  return Literal(NombreParametro(p));
}

// Adds its blocks to a section owned by the caller, because all the scans of the session share
// one.
void AnadirBarrido(Seccion& s, const ResultadoBarrido& r, int n) {
  const PeticionBarrido& p = r.Peticion;
  // The scale of the request decides both the wording of the sentence and the kind of x axis; the
  // flux axis is linear in either case.
  const bool log = p.Escala == EscalaBarrido::Logaritmica;
  s.Bloques.emplace_back(Parrafo{T(log ? K::FraseBarridoLogaritmico : K::FraseBarridoLineal,
                                   {NombreCantidad(p.Parametro), G(p.Desde, 6), G(p.Hasta, 6),
                                    std::to_string(r.Puntos.size())})});
  GraficaInforme g;
  g.Titulo = T(K::TituloBarrido, {NombreCantidad(p.Parametro)});
  g.EjeX = {NombreCantidad(p.Parametro), log};
  g.EjeY = {T(K::EjeFlujo), false};
  SerieGrafica curva{"J", {}, false, 0};
  bool abierto = false;
  for (const PuntoBarrido& q : r.Puntos)
    Anadir(curva.Tramos, abierto, q.Valor, q.Encontrado ? q.Flujo : NAN);
  g.Series.push_back(std::move(curva));
  // The reference is marked only if its index lies inside the list and a steady state was found
  // there, since otherwise it has no flux to place the mark at.
  if (r.Referencia >= 0 && U(r.Referencia) < r.Puntos.size() &&
      r.Puntos[U(r.Referencia)].Encontrado) {
    const PuntoBarrido& ref = r.Puntos[U(r.Referencia)];
    g.Marcas.push_back({{ref.Valor, ref.Flujo}, T(K::MarcaReferencia)});
  }
  s.Bloques.emplace_back(std::move(g));

  TablaInforme t =
      NuevaTabla({NombreCantidad(p.Parametro), "J"}, {Alineacion::Derecha, Alineacion::Derecha});
  for (int i = 0; i <= n; ++i) {
    t.Cabecera[0].push_back("[" + Letra(i) + "]");
    t.Alineaciones.push_back(Alineacion::Derecha);
  }
  t.Cabecera[0].push_back(T(K::ColMotivo));
  t.Alineaciones.push_back(Alineacion::Izquierda);
  for (const PuntoBarrido& q : r.Puntos) {
    std::vector<std::string> fila = {G(q.Valor, 6), q.Encontrado ? G(q.Flujo, 6) : Raya};
    for (int i = 0; i <= n; ++i)
      fila.push_back(q.Encontrado ? G(q.Conc[U(i)], 6) : Raya);
    fila.push_back(Literal(TextoMotivo(q)));
    t.Filas.push_back(std::move(fila));
  }
  s.Bloques.emplace_back(std::move(t));
}

// At most this many rows of a two-way scan are drawn as curves, evenly spread.
constexpr std::size_t MaxCurvasBarrido2D = 8;

// Peticion varies along the rows and Peticion2 along the columns. The plot puts the second
// parameter on the x axis and draws one curve for each chosen value of the first.
void AnadirBarrido2D(Seccion& s, const ResultadoBarrido2D& r) {
  const PeticionBarrido& p = r.Peticion;
  const PeticionBarrido& p2 = r.Peticion2;
  s.Bloques.emplace_back(
      Parrafo{T(K::FraseBarrido2D, {NombreCantidad(p.Parametro), G(p.Desde, 6), G(p.Hasta, 6),
                                    std::to_string(r.Filas), NombreCantidad(p2.Parametro),
                                    G(p2.Desde, 6), G(p2.Hasta, 6), std::to_string(r.Columnas)})});
  // An empty grid keeps just its sentence. Going on with no rows would plot nothing, and no
  // columns would give curves without points.
  if (r.Filas == 0 || r.Columnas == 0)
    return;
  GraficaInforme g;
  g.Titulo = T(K::TituloBarrido2D, {NombreCantidad(p2.Parametro), NombreCantidad(p.Parametro)});
  g.EjeX = {NombreCantidad(p2.Parametro), p2.Escala == EscalaBarrido::Logaritmica};
  g.EjeY = {T(K::EjeFlujo), false};
  const std::size_t curvas = std::min(r.Filas, MaxCurvasBarrido2D);
  for (std::size_t c = 0; c < curvas; ++c) {
    // Spreads the curves over the rows with the first and the last included. For 20 rows and 8
    // curves, c * 19 / 7 in whole numbers gives rows 0, 2, 5, 8, 10, 13, 16 and 19. A single curve
    // is handled apart because the divisor would be zero.
    const std::size_t i = curvas == 1 ? 0 : c * (r.Filas - 1) / (curvas - 1);
    SerieGrafica serie{
        NombreCantidad(p.Parametro) + " = " + G(r.Valores[i], 4), {}, false, static_cast<int>(c)};
    bool abierto = false;
    for (std::size_t j = 0; j < r.Columnas; ++j) {
      const PuntoBarrido& q = r.En(i, j);
      Anadir(serie.Tramos, abierto, r.Valores2[j], q.Encontrado ? q.Flujo : NAN);
    }
    g.Series.push_back(std::move(serie));
  }
  // The caption tells the reader that some rows were left undrawn, and how many were kept.
  if (curvas < r.Filas)
    g.Pie = T(K::PieBarrido2D, {std::to_string(curvas), std::to_string(r.Filas)});
  s.Bloques.emplace_back(std::move(g));
}

} // namespace

// Gives the rate law in marked text, or an empty string for an unknown law, which SeccionEtapas
// shows as a dash.
std::string FormulaLey(std::string_view ecua) {
  const auto ley = BuscarLey(ecua);
  if (!ley)
    return {};
  // The reversible laws share these two rates and differ only in the denominator D, which each
  // case adds after them.
  const std::string reversible =
      "v_{de} = V_{md}\u00b7S/K_{md} / D, v_{iz} = V_{mi}\u00b7P/K_{mi} / D";
  const std::string irreversible = ", v_{iz} = 0";
  switch (*ley) {
  case Ley::MMR:
    return reversible + ", D = 1 + S/K_{md} + P/K_{mi}";
  case Ley::MMIR:
    return "v_{de} = V_{md}\u00b7S / (K_{md} + S)" + irreversible;
  case Ley::AAI:
    return "v_{de} = V_{md}\u00b7(S/K_{md})\u00b7a\u00b7b^{2} / (a^{2}\u00b7b^{2} + L), a = 1 + "
           "S/K_{md}, b = 1 + A/K_{a}" +
           irreversible;
  case Ley::FluCte:
    return "v_{de} = V" + irreversible;
  case Ley::AcMasI:
    return "v_{de} = k\u00b7S" + irreversible;
  case Ley::InhNCI:
    return "v_{de} = V_{md} / (1 + I/K_{i}) \u00b7 S / (K_{md} + S)" + irreversible;
  case Ley::ICR:
    return reversible + ", D = 1 + S/K_{md} + P/K_{mi} + I/K_{i}";
  case Ley::InhNCR:
    return reversible + ", D = (1 + S/K_{md} + P/K_{mi})\u00b7(1 + I/K_{i})";
  case Ley::CoHI:
    // The half-saturation symbol is built at each call because its decimal separator follows the
    // current language.
    return "v_{de} = V_{md}\u00b7S^{nH} / (" + SimboloS05() + "^{nH} + S^{nH})" + irreversible;
  case Ley::IES:
    return "v_{de} = V_{md}\u00b7S/K_{md} / (1 + S/K_{md} + S^{2}/K_{i})" + irreversible;
  case Ley::ICI:
    return "v_{de} = V_{md}\u00b7S/K_{md} / (1 + S/K_{md} + I/K_{i})" + irreversible;
  case Ley::IAR:
    return reversible + ", D = 1 + S/K_{md} + P/K_{mi} + (I/K_{i})^{nH}";
  }
  return {};
}

std::vector<std::string> ParametrosDeLey(const TipoCine& etapa) {
  std::vector<std::string> lista;
  const auto ley = BuscarLey(etapa.Ecua);
  if (!ley)
    return lista;
  for (const ParametroEtapa& p : ParametrosEtapa) {
    // Some laws derive Kmi from other values. It is listed for them even if LeyUsaParametro would
    // leave it out, and the text is marked as derived so that it is not taken for an entered
    // value.
    const bool derivado = p.nombre == "Kmi" && KmiDerivadoEnLey(*ley);
    if (!derivado && !LeyUsaParametro(*ley, p))
      continue;
    // campo is a pointer to a member of TipoCine, so one table of parameters can read the value
    // from any step.
    std::string texto = Simbolo(*ley, p) + " = " + G(etapa.*(p.campo), 15);
    if (derivado)
      texto += " " + T(K::Derivada);
    lista.push_back(std::move(texto));
  }
  return lista;
}

Informe ConstruirInforme(const DatosInforme& d) {
  Informe inf;
  inf.Titulo = T(K::Titulo);
  inf.Fecha = d.Fecha;
  inf.Archivo = d.Archivo.empty() ? T(K::SinGuardar) : d.Archivo;
  // A model smaller than its step count (never made by the program) gives only the rows it has.
  const int n = std::clamp(std::min(d.ruta.NumEtapas, static_cast<int>(d.ruta.Cinetica.size()) - 1),
                           0, MaxEtapas);
  // n is limited by the entries available: a count of 6 steps with 5 entries gives min(6, 4) = 4,
  // and an empty list gives -1, raised to 0. With no steps the report has a title, date and file
  // name but no sections.
  if (n == 0)
    return inf;
  auto& secciones = inf.Secciones;
  secciones.push_back({TipoSeccion::Ruta, T(K::SeccionRuta), {FiguraRuta{d.ruta, {}}}});
  secciones.push_back(SeccionEtapas(d.ruta, n));
  secciones.push_back(SeccionMetabolitos(d.ruta, n));
  if (d.Corrida)
    secciones.push_back(SeccionCorrida(*d.Corrida));
  if (d.Estacionario)
    secciones.push_back(SeccionEstacionario(*d.Estacionario, n));
  if (d.Velocidades)
    secciones.push_back(SeccionFlujos(d.ruta, *d.Velocidades, n));
  // A reason alone is enough for this section, so the reader learns why there are no coefficients.
  // The theorems need the analysis itself.
  if (d.Control || !d.MotivoSinControl.empty())
    secciones.push_back(SeccionCoeficientes(d, n));
  if (d.Control)
    secciones.push_back(SeccionTeoremas(*d.Control, n));
  // A history recorded with another number of steps is left out, because its series would not
  // match the metabolites and steps of this pathway.
  if (d.Corrida && !d.Corrida->Historial.Vacio() && d.Corrida->Historial.n == n)
    secciones.push_back(SeccionEvolucion(d.Corrida->Historial));
  if (!d.Intentos.empty())
    secciones.push_back(SeccionPredicciones(d.Intentos));
  if (d.Titulacion)
    secciones.push_back(SeccionTitulacion(*d.Titulacion, n));
  // One-way and two-way scans go into the same section, the one-way ones first.
  if (!d.Barridos.empty() || !d.Barridos2D.empty()) {
    Seccion s{TipoSeccion::Barridos, T(K::SeccionBarridos), {}};
    for (const ResultadoBarrido& b : d.Barridos)
      AnadirBarrido(s, b, n);
    for (const ResultadoBarrido2D& b : d.Barridos2D)
      AnadirBarrido2D(s, b);
    secciones.push_back(std::move(s));
  }
  if (d.OfertaDemanda)
    secciones.push_back(SeccionOfertaDemanda(*d.OfertaDemanda));
  // Never an empty section.
  std::erase_if(secciones, [](const Seccion& s) { return s.Bloques.empty(); });
  return inf;
}

} // namespace velunor
