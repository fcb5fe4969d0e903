/*
 * Runs the batch command from its arguments to its exit code: the arguments become Opciones, the
 * model file becomes a Ruta, the requested calculations work on it, and one text or JSON report
 * comes out. Ruta and Evaluacion are the shared state. A run changes them, a steady state that is
 * found replaces their concentrations and rates, and the later analyses, saved files and reports
 * start from what is then there, so the order of the stages in EjecutarLote matters. Results
 * gather in Resultados, whose empty members tell the report writers what to leave out or give as
 * null. Messages go to the error stream, and the exit code depends on the stage that failed.
 */
#include "tools/Lote.h"

#include "analysis/CalculoTitulacion.h"
#include "analysis/ControlMetabolico.h"
#include "analysis/Estacionario.h"
#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "informe/ConstruirInforme.h"
#include "informe/InformeHtml.h"
#include "model/LeyesVelocidad.h"
#include "simulation/HistorialCorrida.h"
#include "simulation/MotorSimulacion.h"
#include "storage/ErrorAlmacen.h"
#include "storage/Modelos.h"
#include "tools/InformeBarrido.h"
#include "tools/InformeEnsenanza.h"
#include "tools/InformeEstacionario.h"
#include "tools/InformeOfertaDemanda.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace velunor {

// The same text answers --help on the output and follows usage errors on the error stream, so an
// option added to LeerOpciones needs its entry here as well.
std::string TextoUsoLote() {
  return Traducir(
      "Lote",
      "Uso: velunor-batch [--iterations K [--until-steady]] [--steady-state] [--mca] [--json]\n"
      "                   [--trace ARCHIVO.csv [--every M]] [--save-as SALIDA]\n"
      "                   [--export-sbml SALIDA.xml] [--theorems]\n"
      "                   [--perturb ETAPA --factor F] [--titrate ETAPA --from F1 --to F2\n"
      "                   --points P] [--scan ETAPA:PARAM --from A --to B --points P\n"
      "                   [--linear] [--scan2 ETAPA:PARAM --from2 A --to2 B --points2 Q\n"
      "                   [--linear2]] [--csv ARCHIVO.csv]] [--response]\n"
      "                   [--supply-demand METAB [--from A] [--to B] [--points P] [--linear]\n"
      "                   [--vary ETAPA [--factors F1,F2,...]]] [--report INFORME.html]\n"
      "                   [--lang es|en] MODELO\n"
      "\n"
      "  MODELO            un archivo de modelo (.lin), un modelo JSON o un documento SBML,\n"
      "                    reconocido por su contenido\n"
      "  --version         muestra la versión y termina\n"
      "  --lang es|en      el idioma de los mensajes y del informe (es: español, en: inglés); sin\n"
      "                    él, el del entorno (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
      "  --iterations K    simula las iteraciones 0 a K (0 <= K <= 2140000000) desde las\n"
      "                    concentraciones actuales del modelo\n"
      "  --until-steady    se detiene en la primera iteración en estado estacionario\n"
      "  --steady-state    calcula el estado estacionario desde las concentraciones del modelo\n"
      "                    (tras la simulación, si la hay); si existe, pasa a ser el estado final\n"
      "  --mca             coeficientes de elasticidad y de control al final (con\n"
      "                    --steady-state, en el estado estacionario, si existe)\n"
      "  --theorems        comprueba los teoremas de sumación y de conectividad con los\n"
      "                    coeficientes (con --mca)\n"
      "  --perturb ETAPA   multiplica la enzima de la etapa (desde 1) por el factor de --factor\n"
      "                    y resuelve de nuevo el estado estacionario (con --steady-state)\n"
      "  --factor F        el factor de --perturb (positivo)\n"
      "  --titrate ETAPA   estados estacionarios con la enzima de la etapa multiplicada por P\n"
      "                    factores en progresión geométrica de F1 a F2 (--from, --to,\n"
      "                    --points; con --steady-state), y por 1 si no está entre ellos\n"
      "  --scan ETAPA:PARAM\n"
      "                    estados estacionarios con un parámetro de la etapa (desde 1:\n"
      "                    Vmd, Kmd, Vmi, Kmi, Keq, Ki, Ka, L, nH, o enzima como factor) o la\n"
      "                    concentración de un metabolito fijo (X:A) en P valores de A a B\n"
      "                    (--from, --to, --points; con --steady-state), en escala logarítmica\n"
      "                    o, con --linear, lineal; con --mca, también los coeficientes de\n"
      "                    control de cada punto\n"
      "  --scan2 ETAPA:PARAM\n"
      "                    un segundo parámetro (--from2, --to2, --points2, --linear2): una\n"
      "                    rejilla de P × Q puntos\n"
      "  --csv ARCHIVO     el barrido en CSV, con punto decimal\n"
      "  --response        coeficientes de respuesta del flujo y de las concentraciones a cada\n"
      "                    parámetro en el estado estacionario (con --steady-state)\n"
      "  --supply-demand METAB\n"
      "                    oferta y demanda del intermedio METAB (su letra, de B a la penúltima;\n"
      "                    con --steady-state): METAB fijo en cada valor de [METAB] (--from,\n"
      "                    --to: de [METAB]/100 a 100·[METAB] en el estado estacionario si no se\n"
      "                    dan; --points: 100; --linear), el flujo de la etapa que lo produce y "
      "el\n"
      "                    de la que lo consume; el cruce, las elasticidades y los coeficientes\n"
      "                    de control de los dos bloques\n"
      "  --vary ETAPA      las mismas curvas con la enzima de la etapa (desde 1) multiplicada\n"
      "                    por cada factor de --factors (0.5,2 si no se da)\n"
      "  --json            escribe un objeto JSON en lugar del informe\n"
      "  --trace ARCHIVO   CSV con iteración, tiempo, concentraciones y flujos netos\n"
      "  --every M         una fila de cada M iteraciones (y siempre la última)\n"
      "  --save-as SALIDA  guarda el modelo final en el formato de la extensión de SALIDA:\n"
      "                    .lin, .json, o .xml o .sbml (SBML); si el formato no guarda algún\n"
      "                    valor (el .lin no guarda nH), lo guarda igual y avisa en la salida\n"
      "                    de errores de cada valor que se pierde\n"
      "  --export-sbml SALIDA\n"
      "                    exporta el modelo final a SBML (nivel 3, versión 2) con sus\n"
      "                    concentraciones iniciales\n"
      "  --report INFORME.html\n"
      "                    escribe el informe de la práctica como página HTML: las etapas, los\n"
      "                    metabolitos y lo que pidan las demás opciones (la simulación con su\n"
      "                    evolución, el estado estacionario, los flujos, los coeficientes y los\n"
      "                    teoremas, la titulación, los barridos, la oferta y la demanda); entero\n"
      "                    o nada\n"
      "\n"
      "Salida: 0 bien; 1 modelo ilegible (o resultado que no se puede escribir); 2 uso\n"
      "incorrecto; 3 error numérico.\n");
}

namespace {

// The command line after LeerOpciones has checked it. An empty optional or an empty string means
// that the option was not given, which is why --iterations 0 still counts as a request for a run.
struct Opciones {
  std::optional<long long> iteraciones;
  bool hastaEstacionario = false;
  bool estacionario = false;
  bool mca = false;
  bool teoremas = false;
  std::optional<long long> perturbar; // steps from 1
  std::optional<double> factor;
  std::optional<long long> titular;
  // Numeric --from and --to, filled only for --titrate; scans and --supply-demand take the texts
  // below instead.
  std::optional<double> desde, hasta;
  std::optional<long long> puntos;
  // --from, --to and --points as given: a scan reads them by its own rules.
  std::optional<std::string> textoDesde, textoHasta, textoPuntos;
  OpcionesBarrido barrido;
  OpcionesOfertaDemanda ofertaDemanda;
  // Set only through the swap in LeerOpciones, which moves the flag here from barrido.lineal when
  // the grid belongs to --supply-demand.
  bool lineal = false; // --linear, for --supply-demand
  bool json = false;
  std::string traza;
  // The default of 1 writes a row for every iteration. It also has to stay above 0, since Simular
  // divides by it to choose the rows.
  long long cada = 1;
  std::string guardarComo;
  std::string exportarSbml;
  std::string informe; // --report
  std::string modelo;
};

// A type of its own lets EjecutarLote catch bad usage by itself, print the usage text after the
// message and return SalidaUso.
struct ErrorUso : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the whole text as an integer within both limits, which are themselves allowed. Anything
// else throws ErrorUso with the option, the limits and the text as given.
long long Entero(const std::string& opcion, const std::string& texto, long long minimo,
                 long long maximo) {
  long long v = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  // from_chars stops at the first character it cannot use, so the end pointer has to be compared
  // too: "12x" gives 12 with the pointer at the x and is refused. Empty text and a value too large
  // for long long are caught by the error code.
  if (r.ec != std::errc() || r.ptr != texto.data() + texto.size() || v < minimo || v > maximo)
    throw ErrorUso(ConArgumentos(Traducir("Lote", "%1 espera un entero de %2 a %3, no \"%4\""),
                                 {opcion, std::to_string(minimo), std::to_string(maximo), texto}));
  return v;
}

// Reads a finite number above zero, with a decimal point whatever the locale, because from_chars
// ignores it.
double Real(const std::string& opcion, const std::string& texto) {
  double v = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  // from_chars accepts "inf" and "nan" as numbers, so finiteness needs its own test. A text such
  // as "1e999" fails earlier through the error code, and 0 is refused along with the negatives.
  if (r.ec != std::errc() || r.ptr != texto.data() + texto.size() || !std::isfinite(v) || v <= 0.0)
    throw ErrorUso(ConArgumentos(Traducir("Lote", "%1 espera un número positivo, no \"%2\""),
                                 {opcion, texto}));
  return v;
}

// Works in two passes: the loop only stores what each argument says, and the checks after it look
// at combinations. Options may therefore come in any order, before or after the model. If an
// option is repeated with another value, the loop's own branches keep the last one.
Opciones LeerOpciones(const std::vector<std::string>& args) {
  Opciones o;
  // Remembers that --every was given, since --every 1 leaves the same value in cada as the default
  // does.
  bool hayCada = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value of the current option and moves i past it, so the loop
    // does not read it again. The value is taken whatever it looks like, even with a leading dash.
    // The name a stays valid after the step, because it refers to the element of args and not to
    // the index.
    auto valor = [&]() -> const std::string& {
      if (i + 1 >= args.size())
        throw ErrorUso(ConArgumentos(Traducir("Lote", "%1 necesita un valor"), {a}));
      return args[++i];
    };
    // The order of the branches matters at the end of the chain: the unknown-option test comes
    // after every known option, and only what passes it can be the model. A lone "-" is too short
    // for that test and is taken as the model's name.
    if (a == "--iterations")
      o.iteraciones = Entero(a, valor(), 0, TiempoInfinito);
    else if (a == "--until-steady")
      o.hastaEstacionario = true;
    else if (a == "--steady-state")
      o.estacionario = true;
    else if (a == "--mca")
      o.mca = true;
    else if (a == "--theorems")
      o.teoremas = true;
    else if (a == "--perturb")
      o.perturbar = Entero(a, valor(), 1, MaxEtapas);
    else if (a == "--factor")
      o.factor = Real(a, valor());
    else if (a == "--titrate")
      o.titular = Entero(a, valor(), 1, MaxEtapas);
    else if (a == "--from")
      o.textoDesde = valor();
    else if (a == "--to")
      o.textoHasta = valor();
    else if (a == "--points")
      o.textoPuntos = valor();
    else if (LeerOpcionBarrido(a, valor, o.barrido))
      continue;
    else if (LeerOpcionOfertaDemanda(a, valor, o.ofertaDemanda))
      continue;
    else if (a == "--json")
      o.json = true;
    else if (a == "--trace")
      o.traza = valor();
    else if (a == "--every") {
      o.cada = Entero(a, valor(), 1, TiempoInfinito);
      hayCada = true;
    } else if (a == "--save-as")
      o.guardarComo = valor();
    else if (a == "--export-sbml")
      o.exportarSbml = valor();
    else if (a == "--report")
      o.informe = valor();
    else if (a.size() > 1 && a[0] == '-')
      throw ErrorUso(ConArgumentos(Traducir("Lote", "opción desconocida %1"), {a}));
    else if (o.modelo.empty())
      o.modelo = a;
    else
      throw ErrorUso(ConArgumentos(
          Traducir("Lote", "sobra el argumento \"%1\": solo se admite un modelo"), {a}));
  }
  // An empty argument also ends here, because an empty modelo cannot be told from one that was not
  // given.
  if (o.modelo.empty())
    throw ErrorUso(Traducir("Lote", "falta el modelo"));
  if (o.hastaEstacionario && !o.iteraciones)
    throw ErrorUso(Traducir("Lote", "--until-steady va con --iterations"));
  if (!o.traza.empty() && !o.iteraciones)
    throw ErrorUso(Traducir("Lote", "--trace va con --iterations"));
  if (hayCada && o.traza.empty())
    throw ErrorUso(Traducir("Lote", "--every va con --trace"));
  if (o.teoremas && !o.mca)
    throw ErrorUso(Traducir("Lote", "--theorems va con --mca"));
  // Comparing the two has_value results refuses either option without the other, so EjecutarLote
  // can read factor whenever perturbar is set.
  if (o.perturbar.has_value() != o.factor.has_value())
    throw ErrorUso(Traducir("Lote", "--perturb y --factor van juntos"));
  if (o.perturbar && !o.estacionario)
    throw ErrorUso(Traducir("Lote", "--perturb va con --steady-state"));
  // The loop leaves --linear in o.barrido.lineal whichever analysis it was meant for, as no branch
  // here or in LeerOpcionOfertaDemanda takes it. Since o.lineal is still false, the swap moves the
  // flag and clears the scan's copy. It has to come before the checks below, so that the scan's
  // check does not see a flag that is not its own.
  if (o.ofertaDemanda.metabolito && !o.barrido.parametro)
    std::swap(o.lineal, o.barrido.lineal); // the grid of --supply-demand, not a scan's
  // Both checks throw std::invalid_argument, while the caller catches ErrorUso around this
  // function. Rethrowing keeps the message and gives these errors the same usage text and exit
  // code as the others.
  try {
    ComprobarOpcionesOfertaDemanda(o.ofertaDemanda, o.estacionario, o.barrido.parametro.has_value(),
                                   o.titular.has_value());
    ComprobarOpcionesBarrido(o.barrido, o.estacionario, o.titular.has_value(), o.textoDesde,
                             o.textoHasta, o.textoPuntos);
  } catch (const std::invalid_argument& e) {
    throw ErrorUso(e.what());
  }
  // The three grid options are shared, so their presence alone does not say which analysis they
  // belong to. They are refused when no titration, scan or supply-demand request is there to use
  // them.
  const bool algunoTitulacion = o.textoDesde || o.textoHasta || o.textoPuntos;
  if (o.titular && !(o.textoDesde && o.textoHasta && o.textoPuntos))
    throw ErrorUso(Traducir("Lote", "--titrate necesita --from, --to y --points"));
  if (algunoTitulacion && !o.titular && !o.barrido.parametro && !o.ofertaDemanda.metabolito)
    throw ErrorUso(
        Traducir("Lote", "--from, --to y --points van con --titrate, --scan o --supply-demand"));
  // Only the titration can turn the texts into numbers now. The scans and --supply-demand
  // interpret them in EjecutarLote, once the model has been read.
  if (o.titular) {
    o.desde = Real("--from", *o.textoDesde);
    o.hasta = Real("--to", *o.textoHasta);
    o.puntos = Entero("--points", *o.textoPuntos, 1, 100000);
  }
  if (o.titular && !o.estacionario)
    throw ErrorUso(Traducir("Lote", "--titrate va con --steady-state"));
  // Checking the extension here refuses a bad name before any calculation starts, and it lets
  // EjecutarLote dereference the result of FormatoPorExtension when it saves.
  if (!o.guardarComo.empty() && !FormatoPorExtension(o.guardarComo))
    throw ErrorUso(ConArgumentos(
        Traducir("Lote", "--save-as escribe un .lin, un .json, un .xml o un .sbml, no \"%1\""),
        {o.guardarComo}));
  return o;
}

// A message on standard error: its first line after the tool's name, the others (the technical
// cause of a refused file) indented below it.
void Error(std::ostream& errores, const std::string& texto) {
  errores << "velunor-batch: ";
  for (char c : texto) {
    errores << c;
    if (c == '\n')
      errores << "  ";
  }
  errores << '\n';
}

// Doubles as the tool writes them: 17 significant digits, a point, never the locale's comma.
std::string Numero17(double x) {
  // The longest result has a sign, 17 digits, a point and an exponent, about 24 characters, so 64
  // leave room and the error code needs no test.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 17);
  return std::string(buf, r.ptr);
}

using Json = nlohmann::ordered_json;

// JSON has no infinity or NaN, so a number that is not finite becomes null.
Json NumeroJson(double x) {
  return std::isfinite(x) ? Json(x) : Json(nullptr);
}

template <class Seq> Json ListaJson(const Seq& seq) {
  // Starting from an explicit array makes an empty sequence come out as []; a default Json would
  // come out as null.
  Json l = Json::array();
  for (double v : seq)
    l.push_back(NumeroJson(v));
  return l;
}

// What a run leaves for the reports. The value -1 in ultima or primeraEstacionaria means that
// there was no such iteration. estacionario speaks of the last iteration only, so it can be false
// although primeraEstacionaria holds one.
struct Corrida {
  long long hechas = 0;
  long long ultima = -1;
  long long primeraEstacionaria = -1;
  bool estacionario = false;
  double tiempo = 0.0;
};

// Where a fault happened, when it is not an iteration of the run.
enum class Donde { Simulacion, Estacionario, Elasticidades };

// A fault of the run or the analysis, as the tool reports it.
std::string DescribirFallo(const ErrorNumerico& e, Donde donde) {
  const bool etapa = e.Etapa() >= 0;
  const std::string paso = etapa ? EtiquetaEtapa(e.Etapa()) : std::string();
  // An iteration number places the fault more exactly than donde does, so it takes precedence and
  // donde is not used. Without a step the chosen format has no %3, and the empty paso goes unused.
  if (e.Iteracion() >= 0)
    return ConArgumentos(etapa ? Traducir("Lote", "%1 (iteración %2, etapa %3)")
                               : Traducir("Lote", "%1 (iteración %2)"),
                         {e.what(), std::to_string(e.Iteracion()), paso});
  std::string formato;
  // Each place has its own complete sentence, with and without a step, so that a translation never
  // has to be put together from pieces.
  switch (donde) {
  case Donde::Simulacion:
    formato =
        etapa ? Traducir("Lote", "%1 (simulación, etapa %2)") : Traducir("Lote", "%1 (simulación)");
    break;
  case Donde::Estacionario:
    formato = etapa ? Traducir("Lote", "%1 (estado estacionario, etapa %2)")
                    : Traducir("Lote", "%1 (estado estacionario)");
    break;
  case Donde::Elasticidades:
    formato = etapa ? Traducir("Lote", "%1 (coeficientes de elasticidad, etapa %2)")
                    : Traducir("Lote", "%1 (coeficientes de elasticidad)");
    break;
  }
  return ConArgumentos(formato, {e.what(), paso});
}

// Writes one row in the order of the header in Simular: iteration, time, concentrations and net
// fluxes. The header names NumEtapas + 1 metabolites while this loop goes through all of Cinetica,
// so the columns match only if Cinetica has exactly that many entries.
void FilaTraza(std::ostream& csv, long long k, double t, const Ruta& ruta, const Evaluacion& ev) {
  csv << k << ',' << Numero17(t);
  for (const TipoCine& r : ruta.Cinetica)
    csv << ',' << Numero17(r.ConcReact);
  for (int i = 0; i < ruta.NumEtapas; ++i)
    csv << ',' << Numero17(ev.FlujoEtapa[static_cast<std::size_t>(i)]);
  csv << '\n';
}

// historial, when given, records the time course for the report: every iteration of a short run,
// the extremes of a sample of them for a long one.
Corrida Simular(Ruta& ruta, Evaluacion& ev, const Opciones& o, HistorialCorrida* historial) {
  EstadoCorrida estado;
  // The value fits an int because LeerOpciones limits it to TiempoInfinito, given in the usage
  // text as 2140000000, which is below the largest 32-bit int.
  estado.TiempoFinal = static_cast<int>(*o.iteraciones);
  MotorSimulacion motor(ruta, ev, estado);
  long long cadaMuestra = 1;
  if (historial) {
    historial->Iniciar(ruta.NumEtapas, *o.iteraciones);
    motor.Registrar(historial);
    // Spacing between samples for a long run, aiming at about 16 samples for each point kept. If
    // PuntosPorDefecto were 1000, 160000 iterations would give one sample in 10. The lower limit
    // of 1 keeps a short run from giving 0, which the remainder below could not use.
    cadaMuestra = std::max(1LL, *o.iteraciones / (16 * HistorialCorrida::PuntosPorDefecto));
  }
  // Hands the recorder the state after iteration k. The array has the largest size a model can
  // need, and the places beyond NumEtapas stay at 0. It dereferences historial, so it may be
  // called only when there is one.
  auto muestra = [&](long long k) {
    std::array<double, MaxEtapas + 1> conc{};
    for (int i = 0; i <= ruta.NumEtapas; ++i)
      conc[static_cast<std::size_t>(i)] = ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact;
    historial->Anotar(k, motor.TiempoSimulado(), conc.data(), ev.FlujoEtapa.data());
  };
  std::ofstream csv;
  if (!o.traza.empty()) {
    // The trace is opened before the first iteration, so a path that cannot be written stops the
    // command before a long run. Binary mode keeps the line ends as a single newline.
    csv.open(o.traza, std::ios::binary | std::ios::trunc);
    if (!csv)
      throw ErrorAlmacen(
          ConArgumentos(Traducir("Lote", "No se puede escribir la traza \"%1\"."), {o.traza}));
    csv << "iteracion,tiempo";
    for (int i = 0; i <= ruta.NumEtapas; ++i)
      csv << ',' << NombreMetabolito(i);
    for (int i = 0; i < ruta.NumEtapas; ++i)
      csv << ",flujo_" << EtiquetaEtapa(i);
    csv << '\n';
  }
  Corrida c;
  motor.Iniciar();
  while (!motor.Terminada()) {
    // The number is read before Iterar, because afterwards SiguienteIteracion would refer to the
    // following one.
    const long long k = motor.SiguienteIteracion();
    motor.Iterar();
    // Iterations count from 0, so the number done is one more than the last: a run that ends at
    // iteration 10 has done 11.
    c.hechas = k + 1;
    c.ultima = k;
    c.estacionario = motor.Estacionario();
    // Only the first steady iteration is kept. The run may leave the steady state later, and the
    // reports then still give the iteration where it was reached.
    if (c.estacionario && c.primeraEstacionaria < 0)
      c.primeraEstacionaria = k;
    // Evaluated after the iteration, so the iteration that meets the steady state is counted and
    // written before the loop ends.
    const bool fin = motor.Terminada() || (o.hastaEstacionario && c.estacionario);
    // The last iteration gets a row even when it is not a multiple of --every, and only one row
    // when it is. Iterations 0 to 10 with --every 4 give rows 0, 4, 8 and 10.
    if (csv.is_open() && (k % o.cada == 0 || fin)) {
      FilaTraza(csv, k, motor.TiempoSimulado(), ruta, ev);
    }
    // When the history is exact, the recorder registered with the engine covers the run, and
    // sampling here as well would add points twice. Otherwise the last iteration is always
    // sampled, so that the curve reaches the end of the run.
    if (historial && !historial->Exacto() && (k % cadaMuestra == 0 || fin || motor.Terminada()))
      muestra(k);
    if (fin)
      break;
  }
  c.tiempo = motor.TiempoSimulado();
  // Has to follow the last sample and come before EscribirInforme copies the history.
  if (historial)
    historial->Consolidar();
  if (csv.is_open()) {
    // Rows may still be waiting in the buffer, so a full disk may show up only at the flush. The
    // stream keeps its failed state, so this one test also covers the rows written earlier.
    csv.flush();
    if (!csv)
      throw ErrorAlmacen(
          ConArgumentos(Traducir("Lote", "No se puede escribir la traza \"%1\"."), {o.traza}));
  }
  return c;
}

// A steady state found becomes the final state: its concentrations in the model, its rates
// where a run leaves its last ones.
void AdoptarSolucion(const SolucionEstacionaria& s, Ruta& ruta, Evaluacion& ev) {
  // Both halves have to change together: the reports take concentrations from ruta and rates from
  // ev, and changing only one would describe two different states.
  AplicarSolucion(s, ruta);
  for (int i = 0; i < s.NumEtapas; ++i) {
    const auto j = static_cast<std::size_t>(i);
    ev.VdeEtapa[j] = s.Vde[j];
    ev.VizEtapa[j] = s.Viz[j];
    ev.FlujoEtapa[j] = s.Flujo[j];
  }
}

// The model written in formato, and a warning for every value that format does not keep. The
// tool's own working table, when a model file needs one, lies in a temporary folder: the
// program's is left alone.
void Guardar(const Ruta& ruta, const std::string& destino, FormatoModelo formato,
             std::ostream& errores) {
  // The file is written first, so the warnings about lost values appear only for a model that was
  // really saved. They do not change the exit code.
  EscribirModelo(ruta, destino, formato, {});
  for (const ValorPerdido& v : LoQueNoGuarda(ruta, formato))
    errores << "velunor-batch: "
            << ConArgumentos(Traducir("Lote", "aviso: %1"), {TextoPerdido(v, formato)}) << '\n';
}

// What the tool has to report besides the model.
struct Resultados {
  // Not owned: it points to the optional inside EjecutarLote, which sets it just before the final
  // report. EscribirInforme runs earlier and receives the run as a separate argument.
  const Corrida* corrida = nullptr;
  bool hayVelocidades = false; // the window arrays hold a run's or a solution's rates
  // The request is kept apart from the result so that a report can tell coefficients nobody asked
  // for from those that could not be computed for want of a steady state.
  bool pedidoMca = false;
  bool pedidoTeoremas = false;
  std::optional<ResultadoControl> mca;
  std::optional<SolucionEstacionaria> estacionario;
  std::optional<TeoremasControl> teoremas;
  std::optional<ResultadoPerturbacion> perturbacion;
  std::optional<ResultadoTitulacion> titulacion;
  std::optional<ResultadoBarrido> barrido;
  std::optional<ResultadoBarrido2D> barrido2D;
  std::optional<ResultadoRespuesta> respuesta;
  std::optional<ResultadoOfertaDemanda> ofertaDemanda;
};

// Writes everything as one object on one line. The basic keys are there in every report, with null
// where there is no value, while the optional analyses from perturbation onwards add their key
// only when they have a result.
void InformeJson(std::ostream& out, const Ruta& ruta, const Evaluacion& ev, const Resultados& r) {
  const int n = ruta.NumEtapas;
  const Corrida* c = r.corrida;
  Json j;
  j["steps"] = n;
  Json nombres = Json::array();
  for (int i = 0; i <= n; ++i)
    nombres.push_back(NombreMetabolito(i));
  j["metabolites"] = nombres;
  // Without a run these keys still appear: 0 iterations, a null last iteration, time 0 and
  // steady_state false. steady_state speaks of the run only; what --steady-state found is under
  // steady_state_solution.
  j["iterations_run"] = c ? c->hechas : 0;
  j["last_iteration"] = c && c->ultima >= 0 ? Json(c->ultima) : Json(nullptr);
  j["simulated_time"] = NumeroJson(c ? c->tiempo : 0.0);
  j["steady_state"] = c && c->estacionario;
  j["first_steady_iteration"] =
      c && c->primeraEstacionaria >= 0 ? Json(c->primeraEstacionaria) : Json(nullptr);
  Json conc = Json::array();
  for (const TipoCine& t : ruta.Cinetica)
    conc.push_back(NumeroJson(t.ConcReact));
  j["concentrations"] = conc;
  if (r.hayVelocidades) {
    // The rate arrays have a fixed size for the largest model, so only the first n values belong
    // to this one.
    auto fila = [&](const std::array<double, TamFlujo>& a) {
      return ListaJson(std::vector<double>(a.begin(), a.begin() + n));
    };
    Json v;
    v["forward"] = fila(ev.VdeEtapa);
    v["reverse"] = fila(ev.VizEtapa);
    v["net"] = fila(ev.FlujoEtapa);
    j["rates"] = v;
  } else {
    j["rates"] = nullptr;
  }
  if (const auto& mca = r.mca) {
    Json m;
    // An elasticity that is not defined (a metabolite at 0) is null, as any value that is none.
    Json elasticidades = Json::array();
    // One row per step and one column per metabolite, n rows of n + 1 values. The text report
    // lists the same numbers the other way round, by metabolite first.
    for (int e = 0; e < n; ++e) {
      Json fila = Json::array();
      for (int i = 0; i <= n; ++i) {
        const Elasticidad& x =
            mca->Elasticidades[static_cast<std::size_t>(e)][static_cast<std::size_t>(i)];
        fila.push_back(x ? NumeroJson(*x) : Json(nullptr));
      }
      elasticidades.push_back(fila);
    }
    m["elasticities"] = elasticidades;
    m["flux_control"] = mca->CoefControlFlujo ? ListaJson(*mca->CoefControlFlujo) : Json(nullptr);
    if (mca->CoefControlConc) {
      Json filas = Json::array();
      for (const auto& f : *mca->CoefControlConc)
        filas.push_back(ListaJson(f));
      m["concentration_control"] = filas;
    } else {
      m["concentration_control"] = nullptr;
    }
    const std::string motivo = MotivoSinCoeficientes(*mca);
    // A sum means nothing when the coefficients are undefined, so it becomes null and
    // undefined_reason carries the explanation; exactly one of the two keys gives the verdict.
    m["sum_flux_control"] = motivo.empty() ? NumeroJson(mca->SumaControlFlujo) : Json(nullptr);
    m["undefined_reason"] = motivo.empty() ? Json(nullptr) : Json(motivo);
    j["mca"] = m;
  } else {
    j["mca"] = nullptr;
  }
  j["steady_state_solution"] = r.estacionario ? SolucionJson(*r.estacionario) : Json(nullptr);
  // Three cases: the key holds the theorems when they were computed, is null when they were asked
  // for but there were no coefficients to test, and is absent when nobody asked.
  if (r.teoremas)
    j["theorems"] = TeoremasJson(*r.teoremas);
  else if (r.pedidoTeoremas)
    j["theorems"] = nullptr;
  if (r.perturbacion)
    j["perturbation"] = PerturbacionJson(*r.perturbacion);
  if (r.titulacion)
    j["titration"] = TitulacionJson(*r.titulacion, n);
  if (r.barrido)
    j["scan"] = BarridoJson(*r.barrido, n);
  if (r.barrido2D)
    j["scan2d"] = Barrido2DJson(*r.barrido2D, n);
  if (r.respuesta)
    j["response_coefficients"] = RespuestaJson(*r.respuesta);
  if (r.ofertaDemanda)
    j["supply_demand"] = OfertaDemandaJson(*r.ofertaDemanda);
  out << j.dump() << '\n';
}

// Labels step j, counted from 0, with its number from 1 and the metabolites on either side: step 0
// gives 1, then the names of metabolites 0 and 1 in parentheses.
std::string EtiquetaCoef(int j) {
  return std::to_string(j + 1) + "(" + NombreMetabolito(j) + " = " + NombreMetabolito(j + 1) + ")";
}

std::string Columna(std::string s, std::size_t ancho) {
  // Widths count characters, not bytes: the texts are UTF-8.
  std::size_t letras = 0;
  // In UTF-8 the bytes after the first of a character have 10 as their top bits, and skipping them
  // counts characters. "Reacción" has 9 bytes but 8 characters, so a width of 10 adds two spaces.
  // A text that is already as wide as the column is not cut and gets no space.
  for (unsigned char ch : s)
    letras += (ch & 0xC0) != 0x80;
  if (letras < ancho)
    s.append(ancho - letras, ' ');
  return s;
}

// Prints the model, the run, the steady state, the concentrations, the rates and the coefficients,
// in that order. It is apart from InformeTexto because it returns early when there are no
// coefficients, and the later sections must still be printed then.
void InformeTextoBase(std::ostream& out, const std::string& archivo, const Ruta& ruta,
                      const Evaluacion& ev, const Resultados& r) {
  const int n = ruta.NumEtapas;
  const Corrida* c = r.corrida;
  const auto& mca = r.mca;
  out << ConArgumentos(n == 1 ? Traducir("Lote", "Modelo: %1 (1 etapa)")
                              : Traducir("Lote", "Modelo: %1 (%2 etapas)"),
                       {archivo, std::to_string(n)})
      << '\n';
  for (int i = 0; i < n; ++i) {
    // This r hides the Resultados parameter inside the loop, as another does in the concentrations
    // loop below; r.estacionario and the rest can be reached only outside them.
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    const std::string ley = NombreLeyMostrado(r.Ecua);
    if (TieneEfector(r.Ecua))
      out << "  "
          << ConArgumentos(Traducir("Lote", "%1  %2, efector %3"),
                           {EtiquetaEtapa(i), ley, NombreMetabolito(r.RiaIndex)});
    else
      out << "  " << EtiquetaEtapa(i) << "  " << ley;
    out << '\n';
  }
  if (c) {
    const std::string hechas = std::to_string(c->hechas);
    out << '\n'
        << (c->ultima >= 0 ? ConArgumentos(Traducir("Lote", "Iteraciones hechas: %1 (0 a %2)"),
                                           {hechas, std::to_string(c->ultima)})
                           : ConArgumentos(Traducir("Lote", "Iteraciones hechas: %1"), {hechas}))
        << '\n'
        << ConArgumentos(Traducir("Lote", "Tiempo simulado: %1"), {FormatoGeneral(c->tiempo, 15)})
        << '\n';
    const std::string primera = std::to_string(c->primeraEstacionaria);
    // The iteration is given even if the steady state was lost again: reached at 120 and left
    // before the end reads "no (alcanzado en la iteración 120)".
    if (c->primeraEstacionaria >= 0)
      out << ConArgumentos(
          c->estacionario
              ? Traducir("Lote", "Estado estacionario: sí (alcanzado en la iteración %1)")
              : Traducir("Lote", "Estado estacionario: no (alcanzado en la iteración %1)"),
          {primera});
    else
      out << (c->estacionario ? Traducir("Lote", "Estado estacionario: sí")
                              : Traducir("Lote", "Estado estacionario: no"));
    out << '\n';
  }
  if (r.estacionario)
    InformeEstacionarioTexto(out, *r.estacionario);
  out << '\n' << Traducir("Lote", "Concentraciones:") << '\n';
  for (int i = 0; i <= n; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    out << "  " << NombreMetabolito(i) << "  " << FormatoGeneral(r.ConcReact, 15)
        << (r.ConcCte ? "  " + Traducir("Lote", "(fija)") : std::string()) << '\n';
  }
  if (r.hayVelocidades) {
    out << "\n"
        << Columna(Traducir("Lote", "Reacción"), 10) << Columna(Traducir("Lote", "Vde (->)"), 28)
        << Columna(Traducir("Lote", "Viz (<-)"), 28) << Traducir("Lote", "Flujo neto (->)") << '\n';
    for (int i = 0; i < n; ++i) {
      const auto j = static_cast<std::size_t>(i);
      out << Columna(NombreMetabolito(i) + " = " + NombreMetabolito(i + 1), 10)
          << Columna(FormatoNumero(ev.VdeEtapa[j], 16, 13), 28)
          << Columna(FormatoNumero(ev.VizEtapa[j], 16, 13), 28)
          << FormatoNumero(ev.FlujoEtapa[j], 16, 13) << '\n';
    }
  }
  if (!mca) {
    // The explanation is only for a search that failed when coefficients were wanted; if --mca was
    // not given, their absence needs no comment.
    if (r.estacionario && !r.estacionario->Encontrado && r.pedidoMca)
      out << '\n'
          << Traducir("Lote", "Sin estado estacionario no se calculan los coeficientes.") << '\n';
    return;
  }
  out << '\n'
      << Traducir("Lote", "Coeficientes de elasticidad") << '\n'
      << Columna(Traducir("Lote", "Del reactivo"), 16)
      << Columna(Traducir("Lote", "Sobre la etapa"), 18) << Traducir("Lote", "Coef. elasticidad")
      << '\n';
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j < n; ++j) {
      // The table is stored by step first and then by metabolite, so the indices are swapped with
      // respect to the loops, which group the lines by metabolite.
      const Elasticidad& e =
          mca->Elasticidades[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
      out << Columna(NombreMetabolito(i), 16) << Columna(EtiquetaCoef(j), 18)
          << (e ? FormatoGeneral(*e, 6)
                : std::string(TextoSinElasticidad) + "  (" +
                      std::string(PorQueSinElasticidad(mca->ConcentracionCero, i)) + ")")
          << '\n';
    }
  const std::string motivo = MotivoSinCoeficientes(*mca);
  const std::string noDefinido = TextoNoDefinidoEnIdioma();
  out << '\n' << Traducir("Lote", "Coeficientes de control de flujo") << '\n';
  // The reason is given once above the table, and the rows still follow with the undefined text in
  // place of each number, so the layout stays the same.
  if (!motivo.empty())
    out << ConArgumentos(Traducir("Lote", "%1: %2."), {noDefinido, motivo}) << '\n';
  out << Columna(Traducir("Lote", "De la enzima"), 16) << Traducir("Lote", "Coef. de control")
      << '\n';
  for (int j = 0; j < n; ++j)
    out << Columna(EtiquetaCoef(j), 16)
        << (mca->CoefControlFlujo
                ? FormatoGeneral((*mca->CoefControlFlujo)[static_cast<std::size_t>(j)], 5)
                : noDefinido)
        << '\n';
  out << '\n'
      << Traducir("Lote", "Coeficientes de control de concentración") << '\n'
      << Columna(Traducir("Lote", "Del reactivo"), 16)
      << Columna(Traducir("Lote", "Sobre la etapa"), 18)
      << Traducir("Lote", "Coef. de control de conc.") << '\n';
  // Only the intermediates have concentration coefficients, so k leaves out the first and last
  // metabolites and row k - 1 belongs to metabolite k. With 3 steps, k = 1 and 2 read rows 0 and
  // 1; with a single step the table has no rows.
  for (int k = 1; k < n; ++k)
    for (int j = 0; j < n; ++j)
      out << Columna(NombreMetabolito(k), 16) << Columna(EtiquetaCoef(j), 18)
          << (mca->CoefControlConc
                  ? FormatoGeneral((*mca->CoefControlConc)[static_cast<std::size_t>(k - 1)]
                                                          [static_cast<std::size_t>(j)],
                                   5)
                  : noDefinido)
          << '\n';
}

void InformeTexto(std::ostream& out, const std::string& archivo, const Ruta& ruta,
                  const Evaluacion& ev, const Resultados& r) {
  InformeTextoBase(out, archivo, ruta, ev, r);
  if (r.teoremas)
    InformeTeoremasTexto(out, *r.teoremas);
  if (r.perturbacion)
    InformePerturbacionTexto(out, *r.perturbacion);
  if (r.titulacion)
    InformeTitulacionTexto(out, *r.titulacion);
  if (r.barrido)
    InformeBarridoTexto(out, *r.barrido);
  if (r.barrido2D)
    InformeBarrido2DTexto(out, *r.barrido2D);
  if (r.respuesta)
    InformeRespuestaTexto(out, *r.respuesta);
  if (r.ofertaDemanda)
    InformeOfertaDemandaTexto(out, *r.ofertaDemanda);
}

// The date and time the report gives: now, on this machine's clock.
std::string FechaAhora() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  // The order of day, month and year is the language's.
  const std::string formato = Traducir("Lote", "%d/%m/%Y %H:%M");
  // The format passes through Traducir, so its length depends on the language. The result has to
  // fit in 31 characters plus the final zero, because strftime leaves the buffer undefined
  // otherwise; the format given here needs 16.
  std::strftime(buf, sizeof buf, formato.c_str(), &tm);
  return buf;
}

// The practical's report of everything the options asked for, written whole or not at all.
void EscribirInforme(const Opciones& o, const Ruta& ruta, Evaluacion& ev, const Corrida* c,
                     const HistorialCorrida& historial, const Resultados& r) {
  DatosInforme d;
  // A copy of the model as it stands now, after the run and after any steady state that was
  // adopted.
  d.ruta = ruta;
  d.Archivo = std::filesystem::path(o.modelo).filename().string();
  d.Fecha = FechaAhora();
  if (c) {
    CorridaInforme ci;
    ci.Iteraciones = c->hechas;
    ci.UltimaIteracion = c->ultima;
    ci.TiempoSimulado = c->tiempo;
    ci.Estacionario = c->estacionario;
    historial.Copiar(ci.Historial);
    d.Corrida = std::move(ci);
  }
  d.Estacionario = r.estacionario;
  // Without a run or a solution, ev holds no rates that the user asked for, so the report gets
  // none.
  if (r.hayVelocidades)
    d.Velocidades = ev;
  d.Control = r.mca;
  // Coefficients without --steady-state describe whatever state the model is in. Comparing the net
  // fluxes of the steps tells the report whether that state is off the steady one, so that it can
  // say so.
  if (r.mca)
    d.ControlFueraDeEstacionario = !NetosIguales(ruta, ev);
  else if (r.pedidoMca && r.estacionario && !r.estacionario->Encontrado)
    d.MotivoSinControl =
        Traducir("Lote", "sin estado estacionario no se calculan los coeficientes.");
  d.Titulacion = r.titulacion;
  if (r.barrido)
    d.Barridos.push_back(*r.barrido);
  if (r.barrido2D)
    d.Barridos2D.push_back(*r.barrido2D);
  d.OfertaDemanda = r.ofertaDemanda;
  EscribirInformeHtml(ConstruirInforme(d), o.informe);
}

} // namespace

// The stages go from cheap to costly: arguments, model, requests that depend on the model, and
// calculations. The files are written after the calculations, except for the trace, which grows
// during the run, and the report on salida comes last, so a command that fails writes nothing
// there.
int EjecutarLote(const std::vector<std::string>& args, std::ostream& salida,
                 std::ostream& errores) {
  // A pass of its own before any parsing, so --help and --version work even when the rest of the
  // line is wrong or has no model.
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      salida << TextoUsoLote();
      return SalidaBien;
    }
    if (a == "--version") {
      salida << "velunor-batch (Velunor " << VersionPrograma << ")\n";
      return SalidaBien;
    }
  }
  Opciones o;
  try {
    o = LeerOpciones(args);
  } catch (const ErrorUso& e) {
    errores << "velunor-batch: " << e.what() << "\n\n" << TextoUsoLote();
    return SalidaUso;
  }

  Ruta ruta;
  try {
    // No working table: a model file is read without touching the program's.
    ruta = LeerModelo(o.modelo, {}).ruta;
  } catch (const std::exception& e) {
    Error(errores, e.what());
    return SalidaModelo;
  }

  // Requests that name steps, parameters or metabolites can be checked only against the model.
  // They are read before the calculations, so a bad one costs no run, and they count as usage
  // errors although the model has been read.
  PeticionesBarrido barridos;
  std::optional<PeticionOfertaDemanda> ofertaDemanda;
  try {
    if (o.barrido.parametro)
      barridos =
          LeerPeticionesBarrido(ruta, o.barrido, *o.textoDesde, *o.textoHasta, *o.textoPuntos);
    if (o.ofertaDemanda.metabolito)
      ofertaDemanda = LeerPeticionOfertaDemanda(ruta, o.ofertaDemanda, o.textoDesde, o.textoHasta,
                                                o.textoPuntos, o.lineal);
  } catch (const std::invalid_argument& e) {
    errores << "velunor-batch: " << e.what() << "\n\n" << TextoUsoLote();
    return SalidaUso;
  }

  Evaluacion ev;
  std::optional<Corrida> corrida;
  HistorialCorrida historial;
  Resultados res;
  res.pedidoMca = o.mca;
  res.pedidoTeoremas = o.teoremas;
  // The lower limit of 1 was checked in LeerOpciones, but the upper one there was the program's
  // maximum. Here the step has to exist in this model: step 4 of a model with 3 is refused.
  for (const auto& etapa : {o.perturbar, o.titular}) {
    if (etapa && *etapa > ruta.NumEtapas) {
      errores << "velunor-batch: "
              << ConArgumentos(
                     ruta.NumEtapas == 1
                         ? Traducir("Lote", "la etapa %1 no existe: el modelo tiene 1 etapa")
                         : Traducir("Lote", "la etapa %1 no existe: el modelo tiene %2 etapas"),
                     {std::to_string(*etapa), std::to_string(ruta.NumEtapas)})
              << "\n\n"
              << TextoUsoLote();
      return SalidaUso;
    }
  }
  try {
    if (o.iteraciones) {
      try {
        // The history is recorded only when an HTML report will use it. The inner catch takes
        // numerical faults alone, so a trace that cannot be written goes on to the outer one and
        // gets another exit code.
        corrida = Simular(ruta, ev, o, o.informe.empty() ? nullptr : &historial);
      } catch (const ErrorNumerico& e) {
        errores << "velunor-batch: " << DescribirFallo(e, Donde::Simulacion) << '\n';
        return SalidaNumerica;
      }
    } else {
      // Without a run nothing has prepared ev yet, and the elasticities further down receive it.
      // hayVelocidades stays false, so these values are not reported as the rates of a run.
      AsignarCalculos(ruta, ev);
    }
    res.hayVelocidades = corrida && corrida->hechas > 0;
    if (o.estacionario) {
      try {
        res.estacionario = ResolverEstacionario(ruta);
      } catch (const ErrorNumerico& e) {
        errores << "velunor-batch: " << DescribirFallo(e, Donde::Estacionario) << '\n';
        return SalidaNumerica;
      }
      // When no steady state is found, ruta and ev stay as the run or the file left them. The
      // result is still kept, so that the reports can say that the search failed.
      if (res.estacionario->Encontrado) {
        AdoptarSolucion(*res.estacionario, ruta, ev);
        res.hayVelocidades = true;
      }
    }
    // The control analysis describes a steady state; without one there is none to describe.
    if (o.mca && (!res.estacionario || res.estacionario->Encontrado)) {
      try {
        ControlMetabolico control;
        // Must come before CalcularCoefControl, which is given only the number of steps and works
        // from the elasticities held in control.
        control.CalcularElasticidades(ruta, ev);
        res.mca = control.CalcularCoefControl(ruta.NumEtapas);
      } catch (const ErrorNumerico& e) {
        errores << "velunor-batch: " << DescribirFallo(e, Donde::Elasticidades) << '\n';
        return SalidaNumerica;
      }
      if (o.teoremas)
        res.teoremas = CalcularTeoremas(*res.mca);
    }
    try {
      // Options count steps from 1 and the calculations from 0, hence the subtraction, here and in
      // the titration below.
      if (o.perturbar)
        res.perturbacion = Perturbar(ruta, static_cast<int>(*o.perturbar - 1), *o.factor);
    } catch (const ErrorNumerico& e) {
      errores << "velunor-batch: " << DescribirFallo(e, Donde::Estacionario) << '\n';
      return SalidaNumerica;
    }
    if (o.titular) {
      // The titration window's own computation, from the final state.
      PeticionTitulacion p;
      p.Etapa = static_cast<int>(*o.titular - 1);
      p.Desde = *o.desde;
      p.Hasta = *o.hasta;
      p.Puntos = static_cast<int>(*o.puntos);
      res.titulacion = CalcularTitulacion(ruta, p);
      // The titration returns its failure as a text instead of throwing, so it has to be tested
      // here to end with the numerical exit code.
      if (!res.titulacion->Error.empty()) {
        Error(errores, res.titulacion->Error);
        return SalidaNumerica;
      }
    }
    // Scans and responses from the final state, as the titration.
    if (barridos.barrido2)
      res.barrido2D = Barrer2D(ruta, *barridos.barrido, *barridos.barrido2, o.mca);
    else if (barridos.barrido)
      res.barrido = Barrer(ruta, *barridos.barrido, o.mca);
    // A scan gives either a grid or a single series, never both. Without a grid, res.barrido must
    // hold a value here, so --csv depends on there having been a scan.
    if (!o.barrido.csv.empty()) {
      if (res.barrido2D)
        EscribirCsvBarrido(o.barrido.csv, *res.barrido2D, ruta.NumEtapas);
      else
        EscribirCsvBarrido(o.barrido.csv, *res.barrido, ruta.NumEtapas);
    }
    // Reads the stored solution, so --response needs --steady-state to have filled it.
    if (o.barrido.respuesta)
      res.respuesta = CalcularRespuesta(ruta, *res.estacionario);
    if (ofertaDemanda) {
      // This catch has to be inside the general one: std::invalid_argument is also a
      // std::exception and would otherwise end with SalidaModelo and no usage text.
      try {
        res.ofertaDemanda = CalcularOfertaDemanda(ruta, *ofertaDemanda);
      } catch (const std::invalid_argument& e) {
        // A given end on the wrong side of the default other one, known only now.
        errores << "velunor-batch: --supply-demand: " << e.what() << "\n\n" << TextoUsoLote();
        return SalidaUso;
      }
    }
    // Saving comes after the analyses, so a failure in them leaves no model file behind. The model
    // written is the final one, with the steady state's concentrations if one was found.
    if (!o.guardarComo.empty())
      Guardar(ruta, o.guardarComo, *FormatoPorExtension(o.guardarComo), errores);
    if (!o.exportarSbml.empty())
      Guardar(ruta, o.exportarSbml, FormatoModelo::Sbml, errores);
    if (!o.informe.empty())
      EscribirInforme(o, ruta, ev, corrida ? &*corrida : nullptr, historial, res);
  } catch (const std::exception& e) {
    // What reaches this point is mostly a file that could not be written, and it shares its exit
    // code with an unreadable model, as the usage text says.
    Error(errores, e.what());
    return SalidaModelo;
  }

  // res.corrida points into the local optional, which lives until the function returns, so the
  // report writers may use it but must not keep it.
  res.corrida = corrida ? &*corrida : nullptr;
  if (o.json)
    InformeJson(salida, ruta, ev, res);
  else
    InformeTexto(salida, o.modelo, ruta, ev, res);
  return SalidaBien;
}

} // namespace velunor
