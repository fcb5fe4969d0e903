/*
 * Runs the batch tool and the model readers inside the test process and checks exit status, output
 * text and saved files. A typical test builds a Ruta, writes it with EscribirModeloJson into a
 * temporary Carpeta, calls Lote with command-line arguments and parses what came back. Numeric
 * results are then compared with those of the engine, the solver or the control analysis called
 * directly on the same model, so the tool is held to the library's own numbers. Format tests send
 * a model through --save-as and compare bytes or fields. The last group runs the tool over the
 * example models in the folder VELUNOR_EJEMPLOS.
 */
#include "tools/Lote.h"
#include "EjecutarLote.h"
#include "analysis/ControlMetabolico.h"
#include "analysis/Estacionario.h"
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/RutaMixta.h"
#include "simulation/MotorSimulacion.h"
#include "storage/ArchivoModelo.h"
#include "storage/ModeloJson.h"
#include "storage/Modelos.h"
#include "storage/TablaModelos.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velunor {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using prueba::Carpeta;

using prueba::Lote;
using prueba::Resultado;

// Binary mode keeps line endings as they are on disk, which the byte comparisons of saved models
// depend on. A file that cannot be opened reads as an empty string, so callers check the tool's
// exit status before comparing two results.
std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The stream is a temporary, closed at the end of the statement, so the file is complete on disk
// before the next line runs the tool on it. An existing file is replaced, which lets a loop reuse
// the same name.
void Escribir(const fs::path& p, const std::string& texto) {
  std::ofstream(p, std::ios::binary) << texto;
}

// A model with every column in use: accents, an effector, fixed marks, extreme numbers, and a
// Hill coefficient other than 1.
Ruta ModeloCompleto(int n) {
  // A model of n steps uses n + 1 entries of Cinetica: entry i holds step i together with its
  // substrate, and entry n holds only the final product's concentration. With n = 3 the steps are
  // entries 0 to 2 and the metabolites A to D are entries 0 to 3.
  Ruta ruta;
  PrepararRutaMixta(ruta, n);
  ruta.Cinetica[0].Vmi = 2.5;
  // The two ends of the double range: a very small positive number, and in L the largest finite
  // one. A writer with a fixed number of decimals, or a reader that overflows at the edge, would
  // lose one of them.
  ruta.Cinetica[0].Keq = 1e-300;
  ruta.Cinetica[0].L = 1.7976931348623157e308;
  ruta.Cinetica[0].nH = 2.5;
  // 0.1 has no exact binary form, so it comes back equal only if the writer prints enough digits.
  ruta.Cinetica[static_cast<std::size_t>(n)].ConcReact = 0.1;
  // A JSON model names an effector only for the laws that read one; the others keep none.
  for (int i = 0; i < n; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    if (!TieneEfector(r.Ecua)) {
      r.Ria.clear();
      r.RiaIndex = 0;
    }
  }
  return ruta;
}

// JSON written with single quotes, to keep the tables readable.
std::string J(std::string s) {
  // Every single quote is replaced, so a text passed here cannot hold a real apostrophe. Expected
  // message fragments go through it too, which turns 'vmd' into the double-quoted form the
  // messages use.
  std::replace(s.begin(), s.end(), '\'', '"');
  return s;
}

// A sparse model of two steps and three metabolites: whatever the text leaves out has to be filled
// in by the reader.
TEST(ModeloJson, ValoresPorDefectoYEfector) {
  const Ruta r = LeerModeloJson(
      J("{'format': 'velunor-model', 'version': 1,"
        " 'steps': [{'Ecua': 'Inhibición comp. (Reversible)', 'Vmd': 2, 'Ria': 'C', 'nH': 3},"
        "           {'Ecua': 'Inh. exceso sustrato (Irreversible)'}],"
        " 'metabolites': [{'ConcReactIni': 4}, {'ConcReactIni': 1, 'ConcReact': 0.5, 'ConcCte': "
        "true},"
        "                 {'ConcReactIni': 0}]}"));
  ASSERT_EQ(r.NumEtapas, 2);
  const TipoCine& p = r.Cinetica[0];
  EXPECT_EQ(p.Vmd, 2.0);
  // Step 0 gives only Vmd and nH, so these constants must all take the default of 1.
  for (double v : {p.Kmd, p.Vmi, p.Kmi, p.Keq, p.Ki, p.Ka, p.L})
    EXPECT_EQ(v, 1.0);
  EXPECT_EQ(p.nH, 3.0);
  EXPECT_EQ(p.Ria, "C");
  // An effector is named by its letter and stored with its position, counted from A = 0, so C
  // gives 2.
  EXPECT_EQ(p.RiaIndex, 2);
  // The text has no key for reversibility or for the step's label here: the first follows from the
  // law, the second from the step's position.
  EXPECT_TRUE(p.Reversible);
  EXPECT_EQ(p.Etapa, "A=B");
  // The substrate-excess law names its own substrate.
  EXPECT_EQ(r.Cinetica[1].RiaIndex, 1);
  EXPECT_EQ(r.Cinetica[1].Ria, "B");
  EXPECT_EQ(r.Cinetica[0].ConcReact, 4.0); // missing: equals the initial one
  EXPECT_EQ(r.Cinetica[1].ConcReact, 0.5);
  EXPECT_TRUE(r.Cinetica[1].ConcCte);
  EXPECT_FALSE(r.Cinetica[2].ConcCte);
}

// Each row puts a steps list and a metabolites list into an otherwise valid document, which must
// be refused with a message that names the place. Only ErrorModeloJson is caught, so an exception
// of another type fails the test.
TEST(ModeloJson, Rechazos) {
  struct Caso {
    std::string pasos;       // the "steps" list
    std::string metabolitos; // the "metabolites" list
    const char* lugar;       // what the message must name
  };
  // One valid step and the two metabolites it needs; a row pairs one of these with the half it
  // breaks, so the message can only be about that half.
  const std::string flujo = "[{'Ecua': 'Flujo constante (Irreversible)'}]";
  const std::string dos = "[{'ConcReactIni': 1}, {'ConcReactIni': 1}]";
  // With two metabolites only A and B exist, so the effector C is out of range, and AB is not a
  // single letter. The constant-rate law reads no effector and refuses one. The substrate-excess
  // law in step 0 has A as its substrate, so naming B contradicts it. One step needs two
  // metabolites, hence the refusal of a list with one. Misspelt or unknown keys are errors, not
  // ignored.
  const Caso casos[] = {
      {"[]", "[{}]", "steps"},
      {"[{'Ecua': 'Hill'}]", dos, "steps[0].Ecua"},
      {"[{}]", dos, "steps[0].Ecua"},
      {flujo, "[{'ConcReactIni': 1}]", "metabolites"},
      {"[{'Ecua': 'Inhibición comp. (Irreversible)', 'Ria': 'C'}]", dos, "steps[0].Ria"},
      {"[{'Ecua': 'Inhibición comp. (Irreversible)', 'Ria': 'AB'}]", dos, "steps[0].Ria"},
      {"[{'Ecua': 'Flujo constante (Irreversible)', 'Ria': 'A'}]", dos, "steps[0].Ria"},
      {"[{'Ecua': 'Inh. exceso sustrato (Irreversible)', 'Ria': 'B'}]", dos, "steps[0].Ria"},
      {"[{'Ecua': 'Flujo constante (Irreversible)', 'Vmd': '2'}]", dos, "steps[0].Vmd"},
      // The parser itself refuses a number beyond double and names it.
      {"[{'Ecua': 'Flujo constante (Irreversible)', 'Vmd': 1e400}]", dos, "1e400"},
      {"[{'Ecua': 'Flujo constante (Irreversible)', 'vmd': 2}]", dos, "'vmd'"},
      {flujo, "[{'ConcReactIni': 1}, {'ConcReact': 1}]", "metabolites[1].ConcReactIni"},
      {flujo, "[{'ConcReactIni': 1}, {'ConcReactIni': 1, 'ConcCte': 1}]", "metabolites[1].ConcCte"},
      {flujo, "[{'ConcReactIni': 1}, {'ConcReactIni': 1, 'Fija': true}]", "'Fija'"},
      {"[{'Ecua': 'Flujo constante (Irreversible)', 'Etapa': 'A\\u0000B'}]", dos, "steps[0].Etapa"},
  };
  for (const Caso& c : casos) {
    const std::string texto = J("{'format': 'velunor-model', 'version': 1, 'steps': " + c.pasos +
                                ", 'metabolites': " + c.metabolitos + "}");
    SCOPED_TRACE(texto);
    try {
      LeerModeloJson(texto);
      // A non-fatal failure, so the remaining rows still run; SCOPED_TRACE prints the document
      // that was accepted.
      ADD_FAILURE() << "accepted";
    } catch (const ErrorModeloJson& e) {
      EXPECT_NE(std::string(e.what()).find(J(c.lugar)), std::string::npos) << e.what();
    }
  }
  // Faults of the document as a whole. The rows with a wrong format or version also have empty
  // lists, yet the message must name the format or version: a file of another kind is reported as
  // such before its contents are judged.
  const char* raices[][2] = {
      {"[1, 2]", "objeto"},
      {"{'format': ", "JSON"},
      {"{'format': 'otro', 'version': 1, 'steps': [], 'metabolites': []}", "format"},
      {"{'format': 'velunor-model', 'version': 2, 'steps': [], 'metabolites': []}", "version"},
      {"{'format': 'velunor-model', 'version': 1, 'pasos': []}", "'pasos'"},
  };
  for (const auto& [texto, lugar] : raices) {
    SCOPED_TRACE(texto);
    try {
      LeerModeloJson(J(texto));
      ADD_FAILURE() << "accepted";
    } catch (const ErrorModeloJson& e) {
      EXPECT_NE(std::string(e.what()).find(J(lugar)), std::string::npos) << e.what();
    }
  }
}

// A .lin file goes to JSON and back, and the two .lin files must match byte for byte. That covers
// the whole file, including parts no field comparison would look at.
TEST(Lote, IdaYVueltaLinJsonLin) {
  Carpeta d;
  for (int n : {1, 9}) {
    SCOPED_TRACE(n);
    Ruta ruta = ModeloCompleto(n);
    ruta.Cinetica[0].nH = 1.0; // a model file does not keep it
    // The table has to exist before GuardarModeloEn, which takes its path to write the model.
    PrepararTablaModelos(d / "tabla");
    GuardarModeloEn(ruta, d / "tabla", d / "a.lin");
    // --save-as takes the destination first; the model to read is the argument without an option.
    // The status is asserted because the next step reads the file written here.
    ASSERT_EQ(Lote({"--save-as", (d / "b.json").string(), (d / "a.lin").string()}).codigo, 0);
    ASSERT_EQ(Lote({"--save-as", (d / "c.lin").string(), (d / "b.json").string()}).codigo, 0);
    EXPECT_EQ(Leer(d / "a.lin"), Leer(d / "c.lin"));
  }
}

TEST(Lote, UnModeloConNegativosPasaDeUnFormatoAOtro) {
  // A model file may hold negative values; every format keeps them, as it keeps any finite
  // number.
  Carpeta d;
  Ruta ruta = ModeloCompleto(2);
  ruta.Cinetica[0].nH = 1.0; // a model file does not keep it
  ruta.Cinetica[0].Vmi = -2.5;
  ruta.Cinetica[1].Ki = -1e-300;
  ruta.Cinetica[2].ConcReact = -1;
  PrepararTablaModelos(d / "tabla");
  GuardarModeloEn(ruta, d / "tabla", d / "a.lin");
  // Negative values must not stop a run either, so a short one is tried before the conversions.
  EXPECT_EQ(Lote({"--iterations", "3", (d / "a.lin").string()}).codigo, 0);
  const Resultado r = Lote({"--save-as", (d / "b.json").string(), (d / "a.lin").string()});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  // The values are checked inside the JSON as well as after the return trip, so two errors that
  // cancel out between writer and reader would still show.
  const Ruta leida = LeerModeloJson(Leer(d / "b.json"));
  EXPECT_EQ(leida.Cinetica[0].Vmi, -2.5);
  EXPECT_EQ(leida.Cinetica[1].Ki, -1e-300);
  EXPECT_EQ(leida.Cinetica[2].ConcReact, -1.0);
  ASSERT_EQ(Lote({"--save-as", (d / "c.lin").string(), (d / "b.json").string()}).codigo, 0);
  EXPECT_EQ(Leer(d / "a.lin"), Leer(d / "c.lin"));
}

// A format that cannot hold a value still gets the file, and a warning per value lost.
TEST(Lote, GuardarEnUnFormatoQuePierdeUnValorAvisa) {
  Carpeta d;
  Ruta ruta;
  // Two steps give entries 0 to 2. The last one is a metabolite with no step, so the loop gives it
  // a concentration but no law or label.
  AjustarModelo(ruta, 2);
  for (int i = 0; i <= 2; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.ConcReactIni = r.ConcReact = 1.0 + i;
    if (i < 2) {
      r.Ecua = std::string(NombreLey(Ley::CoHI));
      r.Etapa = EtiquetaEtapa(i);
    }
  }
  // Only the second step gets a coefficient the .lin format cannot hold. The whole error text is
  // compared below, which also shows that step A = B raises no warning.
  ruta.Cinetica[1].nH = 3;
  Escribir(d / "hill.json", EscribirModeloJson(ruta));
  // Losing a value is not a failure: the status stays 0 and the loss is told only on the error
  // output.
  const Resultado lin = Lote({"--save-as", (d / "hill.lin").string(), (d / "hill.json").string()});
  EXPECT_EQ(lin.codigo, 0);
  EXPECT_EQ(lin.errores, "velunor-batch: aviso: el formato .lin no guarda el coeficiente de Hill: "
                         "la etapa B = C pasa de nH = 3 a nH = 1\n");
  // Read back from disk, the coefficient is the 1 that the warning announced.
  EXPECT_EQ(LeerArchivoModelo(d / "hill.lin").Cinetica[1].nH, 1.0);
  // SBML and JSON keep it, silently; the name's extension chooses the format.
  for (const char* nombre : {"hill.xml", "hill.SBML", "otra.json"}) {
    // The upper-case SBML shows that the extension is matched without regard to case.
    SCOPED_TRACE(nombre);
    const Resultado r = Lote({"--save-as", (d / nombre).string(), (d / "hill.json").string()});
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.errores, "");
    const ModeloLeido leido = LeerModelo(d / nombre, {});
    // The format found on reading must agree with the one the name stands for; otherwise a file
    // could be written in one format under the extension of another.
    EXPECT_EQ(leido.formato, *FormatoPorExtension(nombre));
    EXPECT_EQ(leido.ruta.Cinetica[1].nH, 3.0);
  }
  EXPECT_NE(Lote({"--help"}).salida.find(".lin, .json, o .xml o .sbml"), std::string::npos);
}

// A file that cannot be read: the plain sentence naming the file, the cause indented below.
TEST(Lote, UnModeloIlegibleEnDosLineas) {
  Carpeta d;
  Escribir(d / "notas.lin", "notas de la clase\n");
  const Resultado r = Lote({(d / "notas.lin").string()});
  EXPECT_EQ(r.codigo, SalidaModelo);
  // Everything before the first line break is the plain sentence. The tool's name starts it, and
  // the model is named without its folder.
  EXPECT_EQ(r.errores.substr(0, r.errores.find('\n')),
            "velunor-batch: «notas.lin» no es un modelo de Velunor.");
  // Four characters from the start of the second line: the two spaces of indentation and the first
  // letters of the cause. The rest of the cause is left free.
  EXPECT_EQ(r.errores.substr(r.errores.find('\n') + 1, 4), "  no");
}

// The counterpart of the .lin trip, where nH has to be 1 beforehand: from JSON to JSON a
// coefficient of 2.5 survives. Fields are compared with exact equality, without tolerance.
TEST(Lote, ElJsonConservaNH) {
  Carpeta d;
  const Ruta ruta = ModeloCompleto(3);
  Escribir(d / "a.json", EscribirModeloJson(ruta));
  ASSERT_EQ(Lote({"--save-as", (d / "b.json").string(), (d / "a.json").string()}).codigo, 0);
  const Ruta leida = LeerModeloJson(Leer(d / "b.json"));
  EXPECT_EQ(leida.Cinetica[0].nH, 2.5);
  for (std::size_t i = 0; i < ruta.Cinetica.size(); ++i) {
    const TipoCine &a = ruta.Cinetica[i], &b = leida.Cinetica[i];
    EXPECT_EQ(a.ConcReact, b.ConcReact);
    EXPECT_EQ(a.ConcReactIni, b.ConcReactIni);
    EXPECT_EQ(a.ConcCte, b.ConcCte);
    // The last entry is the final product and has no step, so its law and constants are not
    // compared.
    if (i + 1 < ruta.Cinetica.size()) {
      EXPECT_EQ(a.Ecua, b.Ecua);
      EXPECT_EQ(a.L, b.L);
      EXPECT_EQ(a.Keq, b.Keq);
      EXPECT_EQ(a.Vmi, b.Vmi);
    }
  }
}

// The tool and a MotorSimulacion driven by hand start from the same model and must end on the same
// numbers, so the tool may add no step, rounding or reordering of its own.
TEST(Lote, LaCorridaEsLaDelMotorBitABit) {
  Carpeta d;
  const Ruta ruta = ModeloCompleto(9);
  Escribir(d / "m.json", EscribirModeloJson(ruta));
  const Resultado r = Lote({"--iterations", "700", "--json", (d / "m.json").string()});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  const json j = json::parse(r.salida);

  // The engine works on the model it is given and leaves the final concentrations in it, so it
  // gets a copy and the original stays as it was written to the file.
  Ruta directa = ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  // TiempoFinal is the number of the last iteration, not a count. Numbering starts at 0, so 700
  // means 701 iterations run.
  estado.TiempoFinal = 700;
  MotorSimulacion motor(directa, ev, estado);
  motor.Ejecutar();
  EXPECT_EQ(j["iterations_run"], 701);
  EXPECT_EQ(j["last_iteration"], 700);
  // Asserted, not just expected: operator[] on a const json does not check bounds, so the loop
  // below relies on this size.
  ASSERT_EQ(j["concentrations"].size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    const double leido = j["concentrations"][i].get<double>();
    // Comparing the bytes is stricter than ==, which takes 0.0 and -0.0 as equal. It also requires
    // the JSON text to carry enough digits to rebuild the same double.
    EXPECT_EQ(std::memcmp(&leido, &directa.Cinetica[i].ConcReact, sizeof leido), 0) << i;
  }
  for (std::size_t i = 0; i < 9; ++i)
    EXPECT_EQ(j["rates"]["net"][i].get<double>(), ev.FlujoEtapa[i]);
  EXPECT_EQ(j["simulated_time"].get<double>(), motor.TiempoSimulado());
  // Without --mca the key is still present, with a null value.
  EXPECT_TRUE(j["mca"].is_null());
}

TEST(Lote, HastaElEstadoEstacionarioYAnalisis) {
  Carpeta d;
  Escribir(d / "m.json", EscribirModeloJson(ModeloCompleto(3)));
  const Resultado r = Lote({"--iterations", "0", "--json", "--mca", (d / "m.json").string()});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  EXPECT_EQ(json::parse(r.salida)["iterations_run"], 1); // 0 means iteration 0 only

  // This is the highest count the tool accepts; one more is refused in CodigosDeSalida. The run is
  // expected to stop at the steady state long before it.
  const Resultado e = Lote(
      {"--iterations", "2140000000", "--until-steady", "--json", "--mca", (d / "m.json").string()});
  ASSERT_EQ(e.codigo, 0) << e.errores;
  const json j = json::parse(e.salida);
  EXPECT_TRUE(j["steady_state"].get<bool>());
  // The run ends on the iteration that is found steady. Counting from 0, a first steady iteration
  // of 12 means 13 were run.
  EXPECT_EQ(j["first_steady_iteration"].get<long long>() + 1, j["iterations_run"].get<long long>());
  double suma = 0;
  for (const auto& c : j["mca"]["flux_control"])
    suma += c.get<double>();
  // The summation theorem: the flux control coefficients of a pathway add up to 1.
  EXPECT_NEAR(suma, 1.0, 1e-9);
  // One row per step and one column per metabolite, 3 by 4. Concentration control covers only the
  // internal metabolites B and C, hence 2 below.
  EXPECT_EQ(j["mca"]["elasticities"].size(), 3u);
  EXPECT_EQ(j["mca"]["elasticities"][0].size(), 4u);
  EXPECT_EQ(j["mca"]["concentration_control"].size(), 2u);
}

TEST(Lote, EstadoEstacionarioConLaRegladelMotor) {
  // Three constant rates of 1, every concentration 1000 (time step 10 throughout), A fixed:
  // B and C stay, but D, free at the far end, grows by 10 per iteration. Then the same with B
  // at 0, which step 1 still drains: the run stalls, which is no steady state either.
  Carpeta d;
  const std::string flujo = "{'Ecua': 'Flujo constante (Irreversible)', 'Vmd': 1}";
  // The first pass is the growing D, the second the stalled run with B at 0. In both the tool must
  // use all 51 iterations and report no steady state.
  for (const char* b : {"1000", "0"}) {
    SCOPED_TRACE(b);
    Escribir(d / "m.json",
             J("{'format': 'velunor-model', 'version': 1, 'steps': [" + flujo + ", " + flujo +
               ", " + flujo + "], 'metabolites': [{'ConcReactIni': 1000, 'ConcCte': true}, " +
               "{'ConcReactIni': " + b + "}, {'ConcReactIni': 1000}, {'ConcReactIni': 1000}]}"));
    const Resultado r =
        Lote({"--iterations", "50", "--until-steady", "--json", (d / "m.json").string()});
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const json j = json::parse(r.salida);
    EXPECT_FALSE(j["steady_state"].get<bool>());
    EXPECT_TRUE(j["first_steady_iteration"].is_null());
    EXPECT_EQ(j["iterations_run"], 51);
  }
}

// Rows are written at multiples of 4, and the last iteration is added even though 10 is not one of
// them: 0, 4, 8, 10.
TEST(Lote, TrazaCadaMYLaUltima) {
  Carpeta d;
  Escribir(d / "m.json", EscribirModeloJson(ModeloCompleto(2)));
  const fs::path csv = d / "t.csv";
  const Resultado r = Lote(
      {"--iterations", "10", "--trace", csv.string(), "--every", "4", (d / "m.json").string()});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  std::istringstream filas(Leer(csv));
  std::string fila;
  std::vector<std::string> iteraciones;
  std::getline(filas, fila);
  // The header is read apart from the loop, so the loop sees only rows of data.
  EXPECT_EQ(fila, "iteracion,tiempo,A,B,C,flujo_A=B,flujo_B=C");
  while (std::getline(filas, fila)) {
    // Seven columns make six commas: iteration, time, three concentrations and two fluxes. A
    // decimal comma in a number would raise the count.
    EXPECT_EQ(std::count(fila.begin(), fila.end(), ','), 6);
    EXPECT_EQ(fila.find(';'), std::string::npos);
    iteraciones.push_back(fila.substr(0, fila.find(',')));
  }
  EXPECT_EQ(iteraciones, (std::vector<std::string>{"0", "4", "8", "10"}));
}

TEST(Lote, CodigosDeSalida) {
  Carpeta d;
  Escribir(d / "m.json", EscribirModeloJson(ModeloCompleto(2)));
  const std::string m = (d / "m.json").string();
  struct Caso {
    std::vector<std::string> args;
    int codigo;
    const char* mensaje;
  };
  // Usage errors are told apart from files that cannot be read or written. 2140000001 is one above
  // the accepted limit, --until-steady needs --iterations, and --every is refused here without
  // --trace. In x.lin.bak only the last extension counts. A save into a folder that does not exist
  // gives SalidaModelo, the same status as a model that is missing.
  const Caso casos[] = {
      {{}, SalidaUso, "falta el modelo"},
      {{"--iterations", "-1", m}, SalidaUso, "--iterations"},
      {{"--iterations", "2140000001", m}, SalidaUso, "--iterations"},
      {{"--until-steady", m}, SalidaUso, "--until-steady"},
      {{"--iterations", "3", "--every", "2", m}, SalidaUso, "--every"},
      {{"--save-as", "x.txt", m}, SalidaUso, "x.txt"},
      {{"--save-as", "x.lin.bak", m}, SalidaUso, "x.lin.bak"},
      {{"--otra", m}, SalidaUso, "--otra"},
      {{m, m}, SalidaUso, "sobra"},
      {{(d / "no-existe.lin").string()}, SalidaModelo, "no-existe.lin"},
      {{"--save-as", (d / "no-hay" / "x.json").string(), m}, SalidaModelo, "x.json"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    const Resultado r = Lote(c.args);
    EXPECT_EQ(r.codigo, c.codigo);
    EXPECT_NE(r.errores.find(c.mensaje), std::string::npos) << r.errores;
    // A failed call writes nothing to the normal output, so a program that reads it gets no
    // partial result.
    EXPECT_TRUE(r.salida.empty());
  }
  // Bytes that form no model, and enough of them that the refusal does not hang on the file being
  // tiny.
  Escribir(d / "basura.lin", std::string(3000, '\x07'));
  const Resultado basura = Lote({(d / "basura.lin").string()});
  EXPECT_EQ(basura.codigo, SalidaModelo);
  EXPECT_NE(basura.errores.find("basura.lin"), std::string::npos);
}

TEST(Lote, FallosNumericos) {
  Carpeta d;
  // A zero Kmd in the reversible step A=B: S/Kmd faults at iteration 0, step 0.
  Ruta ruta = ModeloCompleto(3);
  // Only the reading of the model and the start of the run come before the fault: a zero constant
  // is accepted in the file and shows up as a numeric failure, with its own status, not as a bad
  // model.
  ruta.Cinetica[0].Kmd = 0;
  Escribir(d / "kmd.json", EscribirModeloJson(ruta));
  const Resultado r = Lote({"--iterations", "10", (d / "kmd.json").string()});
  EXPECT_EQ(r.codigo, SalidaNumerica);
  EXPECT_NE(r.errores.find("Floating point division by zero"), std::string::npos) << r.errores;
  EXPECT_NE(r.errores.find("iteración 0"), std::string::npos) << r.errores;
  EXPECT_NE(r.errores.find("etapa A=B"), std::string::npos) << r.errores;
}

// The final product fixed at 0, as the guide suggests: the analysis is given (exit 0), every
// elasticity to D is null, the others and the coefficients are numbers, and the theorems hold.
// (Before, the quotient 0/0 of D's elasticities ended the tool with exit 3.)
TEST(Lote, ProductoFinalFijoEnCero) {
  Carpeta d;
  Ruta ruta = ModeloCompleto(3);
  // Both the current and the initial concentration are set to 0, and ConcCte keeps the product
  // there while the others move.
  ruta.Cinetica[3].ConcReact = ruta.Cinetica[3].ConcReactIni = 0.0;
  ruta.Cinetica[3].ConcCte = true;
  Escribir(d / "m.json", EscribirModeloJson(ruta));
  // Once at the concentrations of the file and once after solving for the steady state. Both must
  // give a full analysis.
  for (const bool estacionario : {false, true}) {
    SCOPED_TRACE(estacionario);
    std::vector<std::string> args = {"--mca", "--theorems", "--json", (d / "m.json").string()};
    if (estacionario)
      args.insert(args.begin(), "--steady-state");
    const Resultado r = Lote(args);
    ASSERT_EQ(r.codigo, SalidaBien) << r.errores;
    EXPECT_EQ(r.errores, "");
    const json j = json::parse(r.salida);
    EXPECT_EQ(j["concentrations"][3], 0.0);
    const json& m = j["mca"];
    ASSERT_EQ(m["elasticities"].size(), 3u);
    for (std::size_t e = 0; e < 3; ++e) {
      ASSERT_EQ(m["elasticities"][e].size(), 4u);
      // Column 3 is D. Its elasticities are not needed for the coefficients, which rest on those
      // of the internal metabolites, so the analysis goes on without them.
      EXPECT_TRUE(m["elasticities"][e][3].is_null()) << e;
      for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(m["elasticities"][e][i].is_number()) << e << i;
    }
    EXPECT_TRUE(m["undefined_reason"].is_null());
    double suma = 0;
    for (const auto& c : m["flux_control"])
      suma += c.get<double>();
    EXPECT_NEAR(suma, 1.0, 1e-9);
    EXPECT_NEAR(m["sum_flux_control"].get<double>(), 1.0, 1e-9);
    ASSERT_EQ(m["concentration_control"].size(), 2u);
    const json& t = j["theorems"];
    // The theorem entries hold the deviation from the expected value, not the sum itself: the
    // coefficients add up to 1 in sum_flux_control while flux_summation is close to 0.
    EXPECT_LT(std::fabs(t["flux_summation"].get<double>()), 1e-9);
    // Connectivity is stated for the internal metabolites B and C, which gives two flux entries
    // and a 2 by 2 table of concentrations.
    for (std::size_t x = 0; x < 2; ++x) {
      EXPECT_LT(std::fabs(t["flux_connectivity"][x].get<double>()), 1e-9);
      for (std::size_t y = 0; y < 2; ++y)
        EXPECT_LT(std::fabs(t["concentration_connectivity"][x][y].get<double>()), 1e-9);
    }
  }
  // The report writes the dash with its reason, and the coefficients.
  const Resultado texto = Lote({"--mca", (d / "m.json").string()});
  ASSERT_EQ(texto.codigo, SalidaBien) << texto.errores;
  EXPECT_NE(
      texto.salida.find("D               1(A = B)          —  (no definida: concentración 0)"),
      std::string::npos)
      << texto.salida;
  // The search is case-sensitive, so the "no definida" on D's own line does not match; only the
  // heading for missing coefficients would.
  EXPECT_EQ(texto.salida.find("No definido"), std::string::npos) << texto.salida;
}

// An internal metabolite at 0: still exit 0, its elasticities null and the coefficients "No
// definido" with the reason, in JSON and in the report.
TEST(Lote, MetabolitoInternoEnCero) {
  Carpeta d;
  Ruta ruta = ModeloCompleto(3);
  // Only the current concentration is changed. With no --iterations or --steady-state in the call,
  // the analysis is made at the values of the file, so B is still 0 when it starts.
  ruta.Cinetica[1].ConcReact = 0.0;
  Escribir(d / "m.json", EscribirModeloJson(ruta));
  const Resultado r = Lote({"--mca", "--theorems", "--json", (d / "m.json").string()});
  ASSERT_EQ(r.codigo, SalidaBien) << r.errores;
  const json j = json::parse(r.salida);
  const json& m = j["mca"];
  for (std::size_t e = 0; e < 3; ++e)
    EXPECT_TRUE(m["elasticities"][e][1].is_null()) << e;
  // One undefined internal column is enough to leave all the coefficients without a value, and the
  // sums and theorems built on them become null too. A fixed product at 0 does not have this
  // effect.
  EXPECT_TRUE(m["flux_control"].is_null());
  EXPECT_TRUE(m["concentration_control"].is_null());
  EXPECT_TRUE(m["sum_flux_control"].is_null());
  EXPECT_EQ(m["undefined_reason"],
            "la concentración de B es 0, y sin sus elasticidades no hay coeficientes de control");
  EXPECT_TRUE(j["theorems"]["flux_summation"].is_null());

  const Resultado texto = Lote({"--mca", "--theorems", (d / "m.json").string()});
  ASSERT_EQ(texto.codigo, SalidaBien) << texto.errores;
  for (const char* frase :
       {"No definido: la concentración de B es 0, y sin sus elasticidades no hay coeficientes de "
        "control.",
        "B               1(A = B)          —  (no definida: concentración 0)",
        "Suma de los coeficientes de control de flujo: no definidos"})
    EXPECT_NE(texto.salida.find(frase), std::string::npos) << frase << "\n" << texto.salida;
}

TEST(Lote, InformeEnEspanol) {
  Carpeta d;
  Escribir(d / "m.json", EscribirModeloJson(ModeloCompleto(2)));
  const Resultado r = Lote({"--iterations", "5", "--mca", (d / "m.json").string()});
  ASSERT_EQ(r.codigo, 0);
  // Five iterations are reported as six because iteration 0 counts. The rest are section titles, a
  // step label and the mark of a fixed metabolite.
  for (const char* texto : {"Iteraciones hechas: 6 (0 a 5)", "Coeficientes de elasticidad",
                            "Coeficientes de control de flujo",
                            "Coeficientes de control de concentración", "1(A = B)", "(fija)"})
    EXPECT_NE(r.salida.find(texto), std::string::npos) << texto;
}

// The solver is called directly on the same model, and what the tool prints must be its answer
// exactly, down to the number of Newton iterations.
TEST(Lote, EstadoEstacionarioEnJson) {
  Carpeta d;
  const Ruta ruta = ModeloCompleto(3);
  Escribir(d / "m.json", EscribirModeloJson(ruta));
  const Resultado r = Lote({"--steady-state", "--mca", "--json", (d / "m.json").string()});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  const json j = json::parse(r.salida);
  const json& e = j["steady_state_solution"];
  const SolucionEstacionaria s = ResolverEstacionario(ruta);
  ASSERT_TRUE(s.Encontrado);
  EXPECT_TRUE(e["found"].get<bool>());
  EXPECT_EQ(e["method"], "newton");
  EXPECT_EQ(e["iterations"], s.Iteraciones);
  EXPECT_EQ(e["stability"], "estable");
  EXPECT_EQ(e["kind"], "nodo");
  EXPECT_TRUE(e["reason"].is_null());
  // The size is asserted before the loop indexes the list. Each eigenvalue is written as a pair,
  // the real part first and then the imaginary one.
  ASSERT_EQ(e["eigenvalues"].size(), static_cast<std::size_t>(s.NumAutovalores));
  for (int i = 0; i < s.NumAutovalores; ++i) {
    EXPECT_EQ(e["eigenvalues"][i][0].get<double>(), s.Autovalores[static_cast<std::size_t>(i)].re);
    EXPECT_EQ(e["eigenvalues"][i][1].get<double>(), s.Autovalores[static_cast<std::size_t>(i)].im);
  }
  // The solution, bit for bit, is also the final state at the top level.
  Ruta solucion = ruta;
  // The solution is applied to a copy, since the control analysis below has to start from the
  // solved concentrations and not from those of the file.
  AplicarSolucion(s, solucion);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(e["concentrations"][i].get<double>(), s.Conc[i]) << i;
    EXPECT_EQ(j["concentrations"][i].get<double>(), s.Conc[i]) << i;
  }
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(e["rates"]["forward"][k].get<double>(), s.Vde[k]);
    EXPECT_EQ(e["rates"]["reverse"][k].get<double>(), s.Viz[k]);
    EXPECT_EQ(e["rates"]["net"][k].get<double>(), s.Flujo[k]);
    EXPECT_EQ(j["rates"]["net"][k].get<double>(), s.Flujo[k]);
  }
  // The control analysis is that of the solution.
  Evaluacion ev;
  // The order matters: the rates are computed for the solved state first, then the elasticities
  // from them. CalcularCoefControl receives only the number of steps and works on the elasticities
  // kept in the same object.
  AsignarCalculos(solucion, ev);
  ControlMetabolico control;
  control.CalcularElasticidades(solucion, ev);
  const ResultadoControl mca = control.CalcularCoefControl(3);
  for (std::size_t k = 0; k < 3; ++k)
    EXPECT_EQ(j["mca"]["flux_control"][k].get<double>(), (*mca.CoefControlFlujo)[k]);
}

// With both options the solver starts where the run ends. The comparison includes the solver's
// iteration count, which depends on the starting point, so solving from the file's concentrations
// would be likely to show.
TEST(Lote, EstadoEstacionarioTrasIteraciones) {
  Carpeta d;
  const Ruta ruta = ModeloCompleto(3);
  Escribir(d / "m.json", EscribirModeloJson(ruta));
  const Resultado r =
      Lote({"--iterations", "40", "--steady-state", "--json", (d / "m.json").string()});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  const json j = json::parse(r.salida);
  Ruta corrida = ruta;
  Evaluacion ev;
  EstadoCorrida estado;
  estado.TiempoFinal = 40;
  MotorSimulacion motor(corrida, ev, estado);
  motor.Ejecutar();
  // The engine has left the concentrations of iteration 40 in corrida, and the solver takes them
  // from there.
  const SolucionEstacionaria s = ResolverEstacionario(corrida);
  EXPECT_EQ(j["iterations_run"], 41);
  EXPECT_EQ(j["steady_state_solution"]["iterations"], s.Iteraciones);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(j["steady_state_solution"]["concentrations"][i].get<double>(), s.Conc[i]);
}

// Not finding a steady state is a result, not an error: the status is 0 and a reason is given. The
// fields that describe a solution are null, the list of eigenvalues is empty, and the analysis is
// left out even though --mca asked for it.
TEST(Lote, SinEstadoEstacionarioEsUnaRespuesta) {
  Carpeta d;
  Ruta ruta;
  PrepararRutaMixta(ruta, 9); // step F = G cannot carry what reaches it
  Escribir(d / "m.json", EscribirModeloJson(ruta));
  const Resultado r = Lote({"--steady-state", "--mca", "--json", (d / "m.json").string()});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  const json j = json::parse(r.salida);
  const json& e = j["steady_state_solution"];
  EXPECT_FALSE(e["found"].get<bool>());
  for (const char* clave : {"concentrations", "rates", "method", "stability", "kind"})
    EXPECT_TRUE(e[clave].is_null()) << clave;
  EXPECT_TRUE(e["eigenvalues"].empty());
  EXPECT_EQ(e["reason"], "La concentración de F crece sin límite: la etapa F = G no puede dar "
                         "salida a lo que le llega.");
  EXPECT_TRUE(j["mca"].is_null());
  EXPECT_TRUE(j["rates"].is_null());
  for (std::size_t i = 0; i < 10; ++i) // the model as it was
    EXPECT_EQ(j["concentrations"][i].get<double>(), ruta.Cinetica[i].ConcReact);

  const Resultado t = Lote({"--steady-state", "--mca", (d / "m.json").string()});
  ASSERT_EQ(t.codigo, 0) << t.errores;
  for (const char* texto :
       {"Estado estacionario calculado: no encontrado", "La concentración de F crece sin límite",
        "Sin estado estacionario no se calculan los coeficientes."})
    EXPECT_NE(t.salida.find(texto), std::string::npos) << texto;
}

TEST(Lote, EstadoEstacionarioInformeYFallo) {
  Carpeta d;
  Escribir(d / "m.json", EscribirModeloJson(ModeloCompleto(3)));
  const Resultado r = Lote({"--steady-state", (d / "m.json").string()});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  // The minus sign after the eigenvalues' title is part of the search: the first one printed has
  // to be negative, in keeping with "estable".
  for (const char* texto :
       {"Estado estacionario calculado: encontrado (Newton, ", "Estabilidad: estable, nodo",
        "Autovalores del jacobiano: -", "Flujo neto (->)"})
    EXPECT_NE(r.salida.find(texto), std::string::npos) << texto << "\n" << r.salida;

  Ruta cero = ModeloCompleto(3);
  cero.Cinetica[0].Kmd = 0;
  Escribir(d / "kmd.json", EscribirModeloJson(cero));
  // The same zero Kmd as in the iterated run, now met inside the solver. The message names the
  // steady state in place of an iteration, and no JSON is written at all.
  const Resultado f = Lote({"--steady-state", "--json", (d / "kmd.json").string()});
  EXPECT_EQ(f.codigo, SalidaNumerica);
  EXPECT_TRUE(f.salida.empty());
  EXPECT_NE(f.errores.find("Floating point division by zero (estado estacionario, etapa A=B)"),
            std::string::npos)
      << f.errores;
}

// ---- The teaching bench in the batch tool ----------------------------------------------------

TEST(LoteEnsenanza, TeoremasPerturbacionYTitulacion) {
  // Four steps have five metabolites, A to E, of which B, C and D are internal; the sizes of 3 and
  // 5 below come from this. Steps are numbered from 1 on the command line and from 0 in the
  // arrays, so --perturb 2 goes with index 1 and --titrate 3 with index 2.
  Carpeta d;
  Escribir(d / "m.json", EscribirModeloJson(ModeloCompleto(4)));
  const std::string m = (d / "m.json").string();
  const Resultado r =
      Lote({"--steady-state", "--mca", "--theorems", "--perturb", "2", "--factor", "1.5",
            "--titrate", "3", "--from", "0.5", "--to", "2", "--points", "5", "--json", m});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  const json j = json::parse(r.salida);
  ASSERT_TRUE(j["steady_state_solution"]["found"].get<bool>());

  const json& t = j["theorems"];
  EXPECT_LT(std::fabs(t["flux_summation"].get<double>()), 1e-9);
  ASSERT_EQ(t["concentration_summation"].size(), 3u);
  ASSERT_EQ(t["flux_connectivity"].size(), 3u);
  ASSERT_EQ(t["concentration_connectivity"].size(), 3u);
  for (std::size_t x = 0; x < 3; ++x) {
    EXPECT_LT(std::fabs(t["concentration_summation"][x].get<double>()), 1e-9);
    EXPECT_LT(std::fabs(t["flux_connectivity"][x].get<double>()), 1e-9);
    ASSERT_EQ(t["concentration_connectivity"][x].size(), 3u);
    for (std::size_t y = 0; y < 3; ++y)
      EXPECT_LT(std::fabs(t["concentration_connectivity"][x][y].get<double>()), 1e-9);
  }

  const json& p = j["perturbation"];
  EXPECT_EQ(p["step"], 2);
  EXPECT_EQ(p["factor"], 1.5);
  const double antes = p["flux_before"].get<double>(), despues = p["flux_after"].get<double>();
  // At a steady state the same flux passes through all the steps, so the net rate of the first one
  // stands for the flux of the pathway.
  EXPECT_NEAR(antes, j["rates"]["net"][0].get<double>(), 1e-12 * antes);
  // Changes are relative to the flux before: from 2 to 2.5 would be 0.25.
  EXPECT_NEAR(p["actual_flux_change"].get<double>(), despues / antes - 1, 1e-12);
  // The prediction is linear: the control coefficient of step 2 times the relative change of the
  // enzyme, 1.5 - 1 = 0.5. The actual change need not equal it, so the two are not compared.
  EXPECT_NEAR(p["predicted_flux_change"].get<double>(),
              j["mca"]["flux_control"][1].get<double>() * 0.5, 1e-12);
  EXPECT_EQ(p["concentrations_after"].size(), 5u);
  std::vector<std::string> claves;
  for (auto it = p.begin(); it != p.end(); ++it)
    claves.push_back(it.key());
  std::sort(claves.begin(), claves.end());
  // The complete set of keys is compared, so a key that is added, dropped or renamed in this
  // section fails here.
  EXPECT_EQ(claves, (std::vector<std::string>{"actual_flux_change", "concentrations_after",
                                              "factor", "flux_after", "flux_before",
                                              "predicted_flux_change", "step"}));

  const json& ti = j["titration"];
  EXPECT_EQ(ti["step"], 3);
  ASSERT_EQ(ti["points"].size(), 5u);
  EXPECT_EQ(ti["points"][0]["factor"], 0.5);
  EXPECT_EQ(ti["points"][4]["factor"], 2.0);
  // The factors are spaced by a constant ratio. From 0.5 to 2 in five points the ratio is the
  // square root of 2: 0.5, 0.707, 1, 1.414, 2. Equal differences would put 1.25 in the middle. The
  // tolerance allows for rounding, and the size of 5 shows that the reference is not added a
  // second time.
  EXPECT_NEAR(ti["points"][2]["factor"].get<double>(), 1.0, 1e-15);
  ASSERT_TRUE(ti["points"][2]["found"].get<bool>());
  // At factor 1 the enzyme is unchanged, so the titration must find the flux that the perturbation
  // starts from.
  EXPECT_NEAR(ti["points"][2]["flux"].get<double>(), antes, 1e-9 * antes);
  EXPECT_EQ(ti["points"][2]["concentrations"].size(), 5u);
  EXPECT_EQ(ti["flux_control_at_reference"], j["mca"]["flux_control"][2]);

  const Resultado texto =
      Lote({"--steady-state", "--mca", "--theorems", "--perturb", "2", "--factor", "1.5",
            "--titrate", "3", "--from", "0.5", "--to", "2", "--points", "5", m});
  ASSERT_EQ(texto.codigo, 0) << texto.errores;
  for (const char* frase :
       {"Teoremas del control", "Cambio real del flujo", "Titulación de la enzima de la etapa 3"})
    EXPECT_NE(texto.salida.find(frase), std::string::npos) << frase;
}

// Both experiments need a reference flux, and this pathway has none. The call still succeeds and
// keeps the shape of its output: the points are listed with a null flux and their own reason.
TEST(LoteEnsenanza, SinEstadoEstacionarioLosValoresSonNulos) {
  Carpeta d;
  Ruta ruta = ModeloCompleto(9); // F grows without bound
  Escribir(d / "m.json", EscribirModeloJson(ruta));
  const Resultado r =
      Lote({"--steady-state", "--perturb", "1", "--factor", "2", "--titrate", "1", "--from", "1",
            "--to", "2", "--points", "2", "--json", (d / "m.json").string()});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  const json j = json::parse(r.salida);
  EXPECT_TRUE(j["perturbation"]["flux_before"].is_null());
  EXPECT_TRUE(j["perturbation"]["predicted_flux_change"].is_null());
  EXPECT_FALSE(j["titration"]["points"][0]["found"].get<bool>());
  EXPECT_TRUE(j["titration"]["points"][0]["flux"].is_null());
  // Why, as the titration window says it.
  EXPECT_NE(j["titration"]["points"][0]["reason"].get<std::string>().find("crece sin límite"),
            std::string::npos)
      << j["titration"]["points"][0]["reason"];
  EXPECT_TRUE(j["titration"]["flux_control_at_reference"].is_null());
}

// The titration is the window's: factor 1, the reference, is among the points even when the
// grid misses it.
TEST(LoteEnsenanza, LaTitulacionIncluyeElFactorUno) {
  Carpeta d;
  Escribir(d / "m.json", EscribirModeloJson(ModeloCompleto(3)));
  // Two points from 2 to 4 are just the ends, and neither is 1. The reference is added to them,
  // which makes three, and it comes first because the points are in rising order.
  const Resultado r = Lote({"--steady-state", "--mca", "--titrate", "2", "--from", "2", "--to", "4",
                            "--points", "2", "--json", (d / "m.json").string()});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  const json j = json::parse(r.salida);
  const json& puntos = j["titration"]["points"];
  ASSERT_EQ(puntos.size(), 3u);
  EXPECT_EQ(puntos[0]["factor"], 1.0);
  EXPECT_EQ(puntos[1]["factor"], 2.0);
  EXPECT_EQ(puntos[2]["factor"], 4.0);
  ASSERT_TRUE(puntos[0]["found"].get<bool>());
  EXPECT_TRUE(puntos[0]["reason"].is_null());
  EXPECT_EQ(j["titration"]["flux_control_at_reference"], j["mca"]["flux_control"][1]);
}

TEST(LoteEnsenanza, ErroresDeUso) {
  Carpeta d;
  Escribir(d / "m.json", EscribirModeloJson(ModeloCompleto(3)));
  const std::string m = (d / "m.json").string();
  struct Caso {
    std::vector<std::string> args;
    const char* mensaje;
  };
  // The options come in groups that are refused when incomplete or without the mode they depend
  // on. A factor must be a number above 0, and steps start at 1. The model has three steps, so 4
  // is the first that does not exist; that takes knowledge of the model, yet it is still a usage
  // error.
  const Caso casos[] = {
      {{"--theorems", m}, "--theorems va con --mca"},
      {{"--steady-state", "--perturb", "1", m}, "--perturb y --factor"},
      {{"--steady-state", "--factor", "2", m}, "--perturb y --factor"},
      {{"--perturb", "1", "--factor", "2", m}, "--perturb va con --steady-state"},
      {{"--steady-state", "--perturb", "1", "--factor", "0", m}, "--factor"},
      {{"--steady-state", "--perturb", "1", "--factor", "x", m}, "--factor"},
      {{"--steady-state", "--perturb", "0", "--factor", "2", m}, "--perturb"},
      {{"--steady-state", "--perturb", "4", "--factor", "2", m}, "la etapa 4 no existe"},
      {{"--steady-state", "--titrate", "1", "--from", "1", "--to", "2", m}, "--points"},
      {{"--steady-state", "--from", "1", m}, "van con --titrate"},
      {{"--titrate", "1", "--from", "1", "--to", "2", "--points", "3", m},
       "--titrate va con --steady-state"},
      {{"--steady-state", "--titrate", "1", "--from", "-1", "--to", "2", "--points", "3", m},
       "--from"},
      {{"--steady-state", "--titrate", "1", "--from", "1", "--to", "2", "--points", "0", m},
       "--points"},
  };
  for (const Caso& c : casos) {
    const Resultado r = Lote(c.args);
    EXPECT_EQ(r.codigo, SalidaUso) << c.mensaje;
    EXPECT_NE(r.errores.find(c.mensaje), std::string::npos) << r.errores;
  }
}

} // namespace
} // namespace velunor

namespace velunor {
namespace {

// The examples are for lessons: each reaches its steady state, by the run and by the solver,
// except the one named for the lesson on why a pathway may have none.
TEST(Ejemplos, CadaUnoLlegaAlEstadoEstacionarioSalvoElQueLoDice) {
  std::vector<fs::path> modelos;
  for (const auto& e : fs::directory_iterator(VELUNOR_EJEMPLOS))
    if (e.path().extension() == ".json")
      modelos.push_back(e.path());
  // The order of a directory listing is not specified; sorting makes the tests run in the same
  // order everywhere.
  std::sort(modelos.begin(), modelos.end());
  // Without a minimum, an empty folder would pass with nothing checked.
  ASSERT_GE(modelos.size(), 4u);
  // These record that the two special cases were met, so removing either example from the folder
  // fails the test at the end.
  bool hayProductoFijoCero = false, haySinEstacionario = false;
  for (const fs::path& m : modelos) {
    SCOPED_TRACE(m.filename().string());
    const bool sinEstacionario = m.filename() == "sin_estacionario.json";
    haySinEstacionario = haySinEstacionario || sinEstacionario;
    const Resultado r = Lote({"--steady-state", "--json", m.string()});
    ASSERT_EQ(r.codigo, SalidaBien) << r.errores;
    const json j = json::parse(r.salida);
    const json& s = j["steady_state_solution"];
    EXPECT_EQ(s["found"], !sinEstacionario) << s.dump();
    if (sinEstacionario) {
      EXPECT_NE(s["reason"].get<std::string>().find("crece sin límite"), std::string::npos);
      // The rest of the loop needs a steady state: the control analysis has nothing to work on
      // here, and the long run would have no steady iteration to stop at.
      continue;
    }
    EXPECT_EQ(s["stability"], "estable");
    // The control analysis at that steady state, also with the final product fixed at 0.
    const Resultado mca = Lote({"--steady-state", "--mca", "--json", m.string()});
    ASSERT_EQ(mca.codigo, SalidaBien) << mca.errores;
    EXPECT_FALSE(json::parse(mca.salida)["mca"]["flux_control"].is_null()) << mca.salida;
    // The second way to the steady state, by iterating. It has to be found within the highest
    // count the tool accepts.
    const Resultado c =
        Lote({"--iterations", "2140000000", "--until-steady", "--json", m.string()});
    ASSERT_EQ(c.codigo, SalidaBien) << c.errores;
    EXPECT_TRUE(json::parse(c.salida)["steady_state"].get<bool>());
    const Ruta ruta = LeerModelo(m, {}).ruta;
    // The entry after the last step is the final product.
    const TipoCine& ultimo = ruta.Cinetica[static_cast<std::size_t>(ruta.NumEtapas)];
    hayProductoFijoCero = hayProductoFijoCero || (ultimo.ConcCte && ultimo.ConcReact == 0.0);
  }
  EXPECT_TRUE(hayProductoFijoCero);
  EXPECT_TRUE(haySinEstacionario);
}

// The nine-step example still shows the variety of the catalogue: several laws and effectors.
TEST(Ejemplos, LaRutaDeNueveEtapasMezclaLeyesYEfectores) {
  // The file is read directly, without running the tool, because only its contents matter here.
  const Ruta ruta = LeerModelo(fs::path(VELUNOR_EJEMPLOS) / "ruta9.json", {}).ruta;
  ASSERT_EQ(ruta.NumEtapas, 9);
  std::vector<std::string> leyes;
  int efectores = 0;
  for (int i = 0; i < ruta.NumEtapas; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    // Laws are collected without repeats, so nine steps that share one law count as 1. The limits
    // are minimums, which leaves room to change the example while it stays varied.
    if (std::find(leyes.begin(), leyes.end(), r.Ecua) == leyes.end())
      leyes.push_back(r.Ecua);
    efectores += TieneEfector(r.Ecua) ? 1 : 0;
  }
  EXPECT_GE(leyes.size(), 6u);
  EXPECT_GE(efectores, 1);
}

} // namespace
} // namespace velunor
