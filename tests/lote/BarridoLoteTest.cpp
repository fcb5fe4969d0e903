// velunor-batch's scans and response coefficients: the JSON as the core computes it, the CSV,
// the report, and a Spanish message naming the argument for every bad one.

#include "EjecutarLote.h"
#include "analysis/Barrido.h"
#include "analysis/Respuesta.h"
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/RutaMixta.h"
#include "storage/ModeloJson.h"
#include "tools/Lote.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace velunor {
namespace {

using nlohmann::json;
using prueba::Carpeta;

using prueba::Lote;
using prueba::Resultado;

// The four-step mixed pathway (it has a steady state), written as a JSON model.
struct Modelo {
  // The folder holds the model file, and the CSV test writes its own file here too, so paths taken
  // from a Modelo are meant for use while it exists.
  Carpeta d;
  // Keeps the concentrations the model was written with. Tests that need the steady state take a
  // changed copy from EnEstacionario.
  Ruta ruta;
  std::string archivo;
  // The number of steps is n, which gives n + 1 metabolites: 4 steps run from A to E, 9 steps from
  // A to J.
  explicit Modelo(int n = 4) {
    PrepararRutaMixta(ruta, n);
    archivo = (d / "m.json").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a test hands the path to the tool.
    std::ofstream(archivo, std::ios::binary) << EscribirModeloJson(ruta);
  }
  // The model as the tool scans it: at its steady state, which --steady-state adopts.
  Ruta EnEstacionario() const {
    // Works on a copy, so ruta still matches the file on disk after the solution is applied.
    Ruta r = ruta;
    const SolucionEstacionaria s = ResolverEstacionario(r);
    // A function that returns a value cannot use ASSERT_TRUE, so a failure here is recorded and
    // the test goes on with whatever the solver left in s.
    EXPECT_TRUE(s.Encontrado);
    AplicarSolucion(s, r);
    return r;
  }
};

// Compares one JSON point with the core's, number for number and with no tolerance: both come from
// the same calculation, and the JSON must carry each double without loss. A failed ASSERT leaves
// this helper, not the test that called it.
void MismoPunto(const json& q, const PuntoBarrido& p, int n) {
  EXPECT_EQ(q["found"].get<bool>(), p.Encontrado);
  // A point without a steady state has null instead of numbers, plus the reason in words.
  // Returning here keeps the checks below from reading values that do not exist.
  if (!p.Encontrado) {
    EXPECT_TRUE(q["flux"].is_null());
    EXPECT_TRUE(q["concentrations"].is_null());
    EXPECT_EQ(q["reason"].get<std::string>(), TextoMotivo(p));
    return;
  }
  EXPECT_TRUE(q["reason"].is_null());
  EXPECT_EQ(q["flux"].get<double>(), p.Flujo);
  // Must stop on a wrong size, since the loop indexes up to n: with 4 steps there are 5
  // concentrations, 0 to 4.
  ASSERT_EQ(q["concentrations"].size(), static_cast<std::size_t>(n + 1));
  for (int i = 0; i <= n; ++i)
    EXPECT_EQ(q["concentrations"][static_cast<std::size_t>(i)].get<double>(),
              p.Conc[static_cast<std::size_t>(i)]);
  // The coefficients are optional: they are expected in the JSON exactly when the core's point has
  // them, and null otherwise.
  if (p.ControlFlujo) {
    ASSERT_EQ(q["flux_control"].size(), p.ControlFlujo->size());
    for (std::size_t j = 0; j < p.ControlFlujo->size(); ++j)
      EXPECT_EQ(q["flux_control"][j].get<double>(), (*p.ControlFlujo)[j]);
  } else {
    EXPECT_TRUE(q["flux_control"].is_null());
  }
}

// Runs the tool on the file and Barrer on the same model in memory, then compares the two point by
// point.
TEST(LoteBarrido, ElJsonEsElBarridoDelNucleo) {
  const Modelo m;
  const Ruta base = m.EnEstacionario();
  // Each row says the same scan twice, as arguments and as a core request, so both must be changed
  // together. The flag control stands for --mca. The parameter has to stay second in args, because
  // args[1] is used below as the expected name.
  const struct {
    std::vector<std::string> args;
    PeticionBarrido peticion;
    bool control;
  } casos[] = {
      {{"--scan", "4:Ki", "--from", "0.5", "--to", "8", "--points", "5", "--mca"},
       {LeerParametroBarrido(base, "4:Ki"), 0.5, 8, 5, EscalaBarrido::Logaritmica},
       true},
      {{"--scan", "X:A", "--from", "0", "--to", "2", "--points", "3", "--linear"},
       {LeerParametroBarrido(base, "X:A"), 0, 2, 3, EscalaBarrido::Lineal},
       false},
      {{"--scan", "2:enzima", "--from", "0.1", "--to", "10", "--points", "4"},
       {LeerParametroBarrido(base, "2:enzima"), 0.1, 10, 4, EscalaBarrido::Logaritmica},
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.args[1]);
    // The common options go first, then the row's own, and the model file last.
    std::vector<std::string> args = {"--steady-state", "--json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back(m.archivo);
    const Resultado r = Lote(args);
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const json j = json::parse(r.salida);
    const json& s = j["scan"];
    EXPECT_EQ(s["parameter"], c.args[1]);
    EXPECT_EQ(s["scale"], c.peticion.Escala == EscalaBarrido::Lineal ? "linear" : "log");
    // The base is the adopted steady state, not the model as written, because --steady-state makes
    // the tool scan from there.
    const ResultadoBarrido b = Barrer(base, c.peticion, c.control);
    EXPECT_EQ(s["reference"], b.Referencia);
    ASSERT_EQ(s["points"].size(), b.Puntos.size());
    for (std::size_t k = 0; k < b.Puntos.size(); ++k) {
      EXPECT_EQ(s["points"][k]["value"].get<double>(), b.Puntos[k].Valor);
      MismoPunto(s["points"][k], b.Puntos[k], 4);
    }
    EXPECT_FALSE(j.contains("scan2d"));
    EXPECT_EQ(j["steady_state_solution"]["found"], true);
  }
}

// The first parameter picks the row of the grid and the second the column, so points is an array
// of 3 rows with 4 points each.
TEST(LoteBarrido, DosParametrosFilaAFila) {
  const Modelo m;
  const Ruta base = m.EnEstacionario();
  const Resultado r =
      Lote({"--steady-state", "--json", "--scan",    "1:enzima", "--from",  "0.5", "--to",  "2",
            "--points",       "3",      "--scan2",   "X:E",      "--from2", "0",   "--to2", "9",
            "--points2",      "4",      "--linear2", m.archivo});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  const json j = json::parse(r.salida);
  ASSERT_FALSE(j.contains("scan"));
  const json& s = j["scan2d"];
  EXPECT_EQ(s["parameter"], "1:enzima");
  EXPECT_EQ(s["scale"], "log");
  EXPECT_EQ(s["parameter_2"], "X:E");
  EXPECT_EQ(s["scale_2"], "linear");
  // The first request leaves its scale to the default, which has to agree with the "log" expected
  // above: three points from 0.5 to 2 have 1 in the middle on a logarithmic scale, but 1.25 on a
  // linear one.
  const ResultadoBarrido2D b =
      Barrer2D(base, {LeerParametroBarrido(base, "1:enzima"), 0.5, 2, 3},
               {LeerParametroBarrido(base, "X:E"), 0, 9, 4, EscalaBarrido::Lineal});
  ASSERT_EQ(s["values"].size(), 3u);
  ASSERT_EQ(s["values_2"].size(), 4u);
  // Four linear points from 0 to 9 are 9 / 3 = 3 apart: 0, 3, 6, 9.
  EXPECT_EQ(s["values_2"][1].get<double>(), 3.0);
  ASSERT_EQ(s["points"].size(), 3u);
  int encontrados = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(s["points"][i].size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      const json& q = s["points"][i][k];
      EXPECT_EQ(q["value"].get<double>(), b.Valores[i]);
      EXPECT_EQ(q["value_2"].get<double>(), b.Valores2[k]);
      MismoPunto(q, b.En(i, k), 4);
      // The bool adds 0 or 1.
      encontrados += b.En(i, k).Encontrado;
    }
  }
  // More than half of the 12 points must have a steady state. Otherwise the comparison could pass
  // on a grid of gaps, with no numbers compared.
  EXPECT_GT(encontrados, 6);
}

TEST(LoteBarrido, CoeficientesDeRespuesta) {
  const Modelo m;
  const Resultado r = Lote({"--steady-state", "--mca", "--response", "--json", m.archivo});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  const json j = json::parse(r.salida);
  const json& rc = j["response_coefficients"];
  ASSERT_TRUE(rc["flux"].is_object()) << rc;
  EXPECT_TRUE(rc["reason"].is_null());
  // The tool's computation: the steady state from the model's concentrations, adopted.
  const SolucionEstacionaria s = ResolverEstacionario(m.ruta);
  // The solution is computed from the model as written and then adopted, so base and s describe
  // the same state when CalcularRespuesta gets them.
  Ruta base = m.ruta;
  AplicarSolucion(s, base);
  const ResultadoRespuesta core = CalcularRespuesta(base, s);
  // Both results are optional and flux is dereferenced below, so the test stops here if either is
  // absent.
  ASSERT_TRUE(core.Flujo && core.Conc);
  ASSERT_EQ(rc["flux"].size(), core.Parametros.size());
  for (std::size_t p = 0; p < core.Parametros.size(); ++p)
    EXPECT_EQ(rc["flux"][NombreParametro(core.Parametros[p])].get<double>(), (*core.Flujo)[p]);
  // An enzyme's response is its control coefficient (its elasticity is 1).
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(rc["flux"][std::to_string(i + 1) + ":enzima"].get<double>(),
                j["mca"]["flux_control"][static_cast<std::size_t>(i)].get<double>(), 1e-8);
  // Of the five metabolites A to E, the ends are fixed and appear as parameters X:A and X:E. That
  // leaves B, C and D with a response.
  ASSERT_EQ(rc["concentrations"].size(), 3u);
  for (const char* x : {"B", "C", "D"})
    EXPECT_EQ(rc["concentrations"][x].size(), core.Parametros.size()) << x;
  EXPECT_TRUE(rc["flux"].contains("X:A"));
  EXPECT_TRUE(rc["flux"].contains("X:E"));

  // The same coefficients without --json, as the text report.
  const Resultado texto = Lote({"--steady-state", "--response", m.archivo});
  ASSERT_EQ(texto.codigo, 0);
  EXPECT_NE(texto.salida.find("Coeficientes de respuesta"), std::string::npos);
  EXPECT_NE(texto.salida.find("1:enzima"), std::string::npos);

  // Without a steady state: null, and why.
  const Modelo sin(9);
  // With nine steps the model as written has no steady state, yet the output must still be valid
  // JSON.
  const json n = json::parse(Lote({"--steady-state", "--response", "--json", sin.archivo}).salida);
  EXPECT_TRUE(n["response_coefficients"]["flux"].is_null());
  EXPECT_NE(n["response_coefficients"]["reason"].get<std::string>().find("Sin estado"),
            std::string::npos);
}

// The CSV for other programs: a decimal point, a line per point, the reason of a gap quoted.
TEST(LoteBarrido, CsvConPuntoDecimal) {
  const Modelo m(9); // F accumulates unless step 1 lets less through
  const std::string csv = (m.d / "barrido.csv").string();
  // Five logarithmic points from 0.05 to 2 grow by the fourth root of 40, about 2.5 each. The scan
  // starts with a steady state and ends without one, so the CSV shows both kinds of line.
  const Resultado r = Lote({"--steady-state", "--scan", "1:enzima", "--from", "0.05", "--to", "2",
                            "--points", "5", "--csv", csv, m.archivo});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  EXPECT_NE(r.salida.find("Barrido de 1:enzima (escala logarítmica, 5 puntos"), std::string::npos)
      << r.salida;
  EXPECT_NE(r.salida.find("  2               sin estado estacionario: La concentración de F "
                          "crece sin límite"),
            std::string::npos)
      << r.salida;
  std::ifstream f(csv);
  std::vector<std::string> lineas;
  for (std::string l; std::getline(f, l);)
    lineas.push_back(l);
  // The header and five points.
  ASSERT_EQ(lineas.size(), 6u);
  EXPECT_EQ(lineas[0], "1:enzima,encontrado,flujo,A,B,C,D,E,F,G,H,I,J,motivo");
  // rfind with position 0 tests the start of the line. The value is 0.05 with 17 significant
  // digits, enough to read back the same double, and the 1 after it means found.
  EXPECT_EQ(lineas[1].rfind("0.050000000000000003,1,0.06", 0), 0u) << lineas[1];
  // Parameter, found, flux, ten concentrations and reason are 14 columns, hence 13 commas. A
  // decimal comma would add more.
  EXPECT_EQ(std::count(lineas[1].begin(), lineas[1].end(), ','), 13) << lineas[1];
  EXPECT_EQ(lineas[1].back(), ','); // no reason
  // A gap keeps its columns: 0 for not found, then 11 empty fields for the flux and ten
  // concentrations, so the reason still falls in the last column.
  EXPECT_EQ(lineas[5].rfind("2,0,,,,,,,,,,,,\"La concentración de F crece sin límite", 0), 0u)
      << lineas[5];
  // A file that cannot be written is the tool's exit 1, with its name.
  const Resultado mal =
      Lote({"--steady-state", "--scan", "6:Vmd", "--from", "1", "--to", "10", "--points", "2",
            "--csv", (m.d / "no" / "x.csv").string(), m.archivo});
  // The folder "no" was not created, so the CSV cannot be opened even though the scan's arguments
  // are valid.
  EXPECT_EQ(mal.codigo, SalidaModelo);
  EXPECT_NE(mal.errores.find("x.csv"), std::string::npos) << mal.errores;
}

TEST(LoteBarrido, ErroresDeUsoNombranElArgumento) {
  const Modelo m(3);
  const std::string a = m.archivo;
  // A valid range, so that a row using it is rejected for the argument it is about.
  const std::vector<std::string> rango = {"--from", "0.5", "--to", "2", "--points", "3"};
  // Builds a full command line around a row's arguments. For example, --scan 1:Kx becomes
  // --steady-state --scan 1:Kx --from 0.5 --to 2 --points 3 and the file. Rows that test the range
  // itself, or its absence, pass false.
  auto con = [&](std::vector<std::string> v, bool conRango = true) {
    v.insert(v.begin(), "--steady-state");
    if (conRango)
      v.insert(v.end(), rango.begin(), rango.end());
    v.push_back(a);
    return v;
  };
  // The model has three steps, A to D, which is why step 4 does not exist and B is not fixed. Rows
  // written without con leave out --steady-state on purpose. A message may be just the beginning
  // of the full one.
  const struct {
    std::vector<std::string> args;
    const char* mensaje;
  } casos[] = {
      {con({"--scan", "1:Kx"}), "--scan: «1:Kx»: Kx no es un parámetro de etapa"},
      {con({"--scan", "4:Vmd"}), "--scan: «4:Vmd»: la etapa 4 no existe"},
      {con({"--scan", "1:Ki"}), "--scan: «1:Ki»: la ley de la etapa 1"},
      {con({"--scan", "X:B"}), "--scan: «X:B»: B no es un metabolito fijo"},
      {con({"--scan", "Vmd"}), "--scan: «Vmd»: se espera ETAPA:PARÁMETRO"},
      {con({"--scan", "1:Vmd", "--from", "0", "--to", "2", "--points", "3"}, false),
       "--from debe ser positivo en escala logarítmica"},
      {con({"--scan", "1:Vmd", "--linear", "--from", "-1", "--to", "2", "--points", "3"}, false),
       "--from no puede ser negativo"},
      {con({"--scan", "1:Vmd", "--from", "2", "--to", "1", "--points", "3"}, false),
       "--to debe ser mayor que --from"},
      {con({"--scan", "1:Vmd", "--from", "uno", "--to", "2", "--points", "3"}, false),
       "--from espera un número"},
      {con({"--scan", "1:Vmd", "--from", "1", "--to", "2", "--points", "1"}, false),
       "--points espera un entero de 2 a 10000"},
      {con({"--scan", "1:Vmd", "--from", "1", "--to", "2", "--points", "10001"}, false),
       "--points espera un entero de 2 a 10000"},
      {con({"--scan", "1:Vmd", "--from", "1", "--to", "2"}, false),
       "--scan necesita --from, --to y --points"},
      {{"--scan", "1:Vmd", "--from", "1", "--to", "2", "--points", "3", a},
       "--scan va con --steady-state"},
      {con({"--scan", "1:Vmd", "--titrate", "1"}), "--scan y --titrate no van juntos"},
      {con({"--scan2", "1:Vmd"}), "--scan2 va con --scan"},
      {con({"--from2", "1"}, false), "--from2, --to2, --points2 y --linear2 van con --scan2"},
      {con({"--scan", "1:Vmd", "--scan2", "2:Vmd"}), "--scan2 necesita --from2, --to2 y --points2"},
      {con({"--scan", "1:Vmd", "--scan2", "1:Vmd", "--from2", "1", "--to2", "2", "--points2", "2"}),
       "--scan2: «1:Vmd»: los dos barridos mueven la misma magnitud"},
      {con({"--scan", "1:enzima", "--scan2", "1:Vmd", "--from2", "1", "--to2", "2", "--points2",
            "2"}),
       "--scan2: «1:Vmd»: la enzima de la etapa 1 ya lo multiplica"},
      {con({"--scan", "1:Vmd", "--scan2", "2:Vmd", "--from2", "1", "--to2", "2", "--points2", "0"}),
       "--points2 espera un entero"},
      {con({"--scan", "1:Vmd", "--scan2", "X:Z", "--from2", "1", "--to2", "2", "--points2", "2"}),
       "--scan2: «X:Z»"},
      {con({"--linear"}, false), "--linear va con --scan"},
      {con({"--csv", "x.csv"}, false), "--csv va con --scan"},
      {{"--response", a}, "--response va con --steady-state"},
      {con({"--from", "1"}, false),
       "--from, --to y --points van con --titrate, --scan o --supply-demand"},
  };
  for (const auto& c : casos) {
    const Resultado r = Lote(c.args);
    EXPECT_EQ(r.codigo, SalidaUso) << c.mensaje;
    // The tool's name is part of the text searched for, so the message has to begin with the
    // argument at fault, not merely mention it.
    EXPECT_NE(r.errores.find(std::string("velunor-batch: ") + c.mensaje), std::string::npos)
        << c.mensaje << "\n"
        << r.errores;
    // A usage error leaves standard output empty, so a program reading the results gets no partial
    // ones.
    EXPECT_TRUE(r.salida.empty());
  }
}

} // namespace
} // namespace velunor
