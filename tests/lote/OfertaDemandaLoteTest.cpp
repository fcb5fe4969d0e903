// velunor-batch --supply-demand: the JSON as the core computes it, with the field names other
// programs read, the Spanish report, a pathway without a steady state, and a Spanish message
// naming the argument for every bad one.

#include "EjecutarLote.h"
#include "analysis/OfertaDemanda.h"
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/RutaMixta.h"
#include "common/Formatos.h"
#include "storage/ModeloJson.h"
#include "tools/Lote.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace velunor {
namespace {

using nlohmann::json;
using prueba::Carpeta;
using prueba::Lote;
using prueba::Resultado;

// A mixed pathway of n steps held twice: in memory as ruta, and as the JSON model file the tool is
// given. Tests run the tool on archivo and the core on ruta, so the two must describe the same
// model; a test that changes ruta has to write the file again. archivo lies inside d, so the
// object must outlive each run that reads it.
struct Modelo {
  Carpeta d;
  Ruta ruta;
  std::string archivo;
  explicit Modelo(int n = 4) {
    PrepararRutaMixta(ruta, n);
    archivo = (d / "m.json").string();
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before a test hands its name to the tool.
    std::ofstream(archivo, std::ios::binary) << EscribirModeloJson(ruta);
  }
  // Does in the core what --steady-state does in the tool: solves the pathway and puts the
  // solution into it. It works on a copy, so ruta keeps the concentrations that were written to
  // the file. The check is an EXPECT because gtest's ASSERT macros cannot be used in a function
  // that returns a value; a failed solve marks the test failed but still returns a pathway.
  Ruta EnEstacionario() const {
    Ruta r = ruta;
    const SolucionEstacionaria s = ResolverEstacionario(r);
    EXPECT_TRUE(s.Encontrado);
    AplicarSolucion(s, r);
    return r;
  }
};

// The names of an object's fields (json keeps them sorted).
std::set<std::string> Claves(const json& o) {
  std::set<std::string> v;
  for (auto it = o.begin(); it != o.end(); ++it)
    v.insert(it.key());
  return v;
}

// Compares a JSON list of curve points with the core's, in order. The size is asserted first
// because l[i] must not run past the end; that ASSERT leaves only this helper, and the calling
// test goes on.
void MismosPuntos(const json& l, const std::vector<PuntoOfertaDemanda>& p) {
  ASSERT_EQ(l.size(), p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    const json& q = l[i];
    // The whole set of names is compared, so an extra or renamed field fails as well as a lost
    // one.
    EXPECT_EQ(Claves(q), (std::set<std::string>{"x", "supply_flux", "supply_found", "demand_flux",
                                                "demand_found"}));
    // Equality without tolerance: it holds only while the JSON text carries enough digits to read
    // back the same double.
    EXPECT_EQ(q["x"].get<double>(), p[i].X);
    EXPECT_EQ(q["supply_found"].get<bool>(), p[i].OfertaEncontrada);
    EXPECT_EQ(q["demand_found"].get<bool>(), p[i].DemandaEncontrada);
    // A flux is a number only when its found flag is true, and null otherwise. The branch is also
    // needed because get<double>() on a null throws.
    if (p[i].OfertaEncontrada)
      EXPECT_EQ(q["supply_flux"].get<double>(), p[i].FlujoOferta);
    else
      EXPECT_TRUE(q["supply_flux"].is_null());
    if (p[i].DemandaEncontrada)
      EXPECT_EQ(q["demand_flux"].get<double>(), p[i].FlujoDemanda);
    else
      EXPECT_TRUE(q["demand_flux"].is_null());
  }
}

// Compares the four coefficients of one block. c must hold a value before the lines below
// dereference it, so an empty one stops the helper at the ASSERT.
void MismoBloque(const json& j, const std::optional<CoeficientesBloque>& c) {
  EXPECT_EQ(Claves(j), (std::set<std::string>{"flux_supply", "flux_demand", "concentration_supply",
                                              "concentration_demand"}));
  ASSERT_TRUE(c);
  EXPECT_EQ(j["flux_supply"].get<double>(), c->FlujoOferta);
  EXPECT_EQ(j["flux_demand"].get<double>(), c->FlujoDemanda);
  EXPECT_EQ(j["concentration_supply"].get<double>(), c->ConcOferta);
  EXPECT_EQ(j["concentration_demand"].get<double>(), c->ConcDemanda);
}

// From the steady state the tool adopts, the same request in the core gives the same numbers,
// bit for bit.
TEST(LoteOfertaDemanda, ElJsonEsElDelNucleo) {
  const Modelo m;
  const Resultado r = Lote({"--steady-state", "--json", "--supply-demand", "C", "--points", "9",
                            "--vary", "2", "--factors", "0.5,3", m.archivo});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  const json j = json::parse(r.salida);
  const json& s = j["supply_demand"];
  EXPECT_EQ(Claves(s),
            (std::set<std::string>{"metabolite", "points", "steady_state", "elasticities",
                                   "control", "from_pathway", "families"}));
  PeticionOfertaDemanda p;
  // The core counts from 0 and the command line does not: C is metabolite 2 (A is 0), and step 2
  // of --vary is EtapaFamilias 1.
  p.Metabolito = 2;
  p.Puntos = 9;
  p.EtapaFamilias = 1;
  p.Factores = {0.5, 3.0};
  const ResultadoOfertaDemanda o = CalcularOfertaDemanda(m.EnEstacionario(), p);
  EXPECT_EQ(s["metabolite"], "C");
  MismosPuntos(s["points"], o.Puntos);
  // Asserted before the elasticities are dereferenced further down, since they are optional and
  // depend on the crossing.
  ASSERT_TRUE(o.Cruce.Encontrado);
  EXPECT_EQ(Claves(s["steady_state"]), (std::set<std::string>{"x", "flux"}));
  EXPECT_EQ(s["steady_state"]["x"].get<double>(), o.Cruce.X);
  EXPECT_EQ(s["steady_state"]["flux"].get<double>(), o.Cruce.Flujo);
  EXPECT_EQ(Claves(s["elasticities"]), (std::set<std::string>{"supply", "demand"}));
  EXPECT_EQ(s["elasticities"]["supply"].get<double>(), *o.ElasticidadOferta);
  EXPECT_EQ(s["elasticities"]["demand"].get<double>(), *o.ElasticidadDemanda);
  MismoBloque(s["control"], o.PorFormula);
  MismoBloque(s["from_pathway"], o.DesdeRuta);
  // One family for each factor, in the order given to --factors: 0.5 first, then 3.
  ASSERT_EQ(s["families"].size(), 2u);
  for (std::size_t f = 0; f < 2; ++f) {
    const json& q = s["families"][f];
    EXPECT_EQ(Claves(q), (std::set<std::string>{"step", "factor", "points"}));
    // The step is written as the user typed it, counted from 1, not as the core's index 1.
    EXPECT_EQ(q["step"], 2);
    EXPECT_EQ(q["factor"].get<double>(), p.Factores[f]);
    MismosPuntos(q["points"], o.Familias[f].Puntos);
  }
  // Without --vary there are no families; --linear and given ends make the grid.
  const Resultado l = Lote({"--steady-state", "--json", "--supply-demand", "B", "--linear",
                            "--from", "0", "--to", "4", "--points", "5", m.archivo});
  ASSERT_EQ(l.codigo, 0) << l.errores;
  const json t = json::parse(l.salida)["supply_demand"];
  EXPECT_TRUE(t["families"].empty());
  ASSERT_EQ(t["points"].size(), 5u);
  // Five points from 0 to 4 are 4 / (5 - 1) = 1 apart, so the second is exactly 1. A start at 0
  // needs --linear; the logarithmic scale refuses it.
  EXPECT_EQ(t["points"][0]["x"].get<double>(), 0.0);
  EXPECT_EQ(t["points"][1]["x"].get<double>(), 1.0);
}

TEST(LoteOfertaDemanda, ElInformeEnCastellano) {
  const Modelo m;
  const Resultado r =
      Lote({"--steady-state", "--supply-demand", "C", "--points", "5", "--vary", "1", m.archivo});
  ASSERT_EQ(r.codigo, 0) << r.errores;
  // The request leaves out the families, because only the crossing and the elasticities are taken
  // from the core here. The family headings are checked as fixed text: with --vary and no
  // --factors they are × 0,5 and × 2, with a decimal comma.
  const ResultadoOfertaDemanda o = CalcularOfertaDemanda(m.EnEstacionario(), [] {
    PeticionOfertaDemanda p;
    p.Metabolito = 2;
    p.Puntos = 5;
    return p;
  }());
  // Each text is searched for anywhere in the output, so neither order nor whole lines are
  // checked. C is metabolite 2 of a four-step pathway, which puts steps 1 and 2 in the supply and
  // 3 and 4 in the demand.
  for (const std::string& linea :
       {std::string("Oferta y demanda de C (oferta: etapas 1 a 2; demanda: etapas 3 a 4)"),
        "Estado estacionario de la ruta: [C] = " + FormatoGeneral(o.Cruce.X, 10) +
            ", J = " + FormatoGeneral(o.Cruce.Flujo, 10),
        "ε_oferta = " + FormatoGeneral(*o.ElasticidadOferta, 10), std::string("C^J oferta"),
        std::string("(coinciden)"), std::string("Razón de desequilibrio ρ = Q/Keq"),
        std::string("Enzima de la etapa 1 × 0,5"), std::string("Enzima de la etapa 1 × 2")})
    EXPECT_NE(r.salida.find(linea), std::string::npos) << linea << "\n" << r.salida;
}

// No steady state: the curves are written anyway, the crossing and what depends on it are null,
// and the report says why.
TEST(LoteOfertaDemanda, SinEstadoEstacionario) {
  const std::string ejemplo = std::string(VELUNOR_EJEMPLOS) + "/sin_estacionario.json";
  const Resultado j = Lote({"--steady-state", "--json", "--supply-demand", "B", ejemplo});
  // A pathway without a steady state is a result, not an error: the exit code stays 0.
  ASSERT_EQ(j.codigo, 0) << j.errores;
  const json s = json::parse(j.salida)["supply_demand"];
  EXPECT_TRUE(s["steady_state"].is_null());
  // The objects keep their fields and only the values become null, so a program reading them finds
  // the same structure as with a crossing.
  EXPECT_TRUE(s["elasticities"]["supply"].is_null());
  EXPECT_TRUE(s["control"]["flux_supply"].is_null());
  EXPECT_TRUE(s["from_pathway"]["concentration_demand"].is_null());
  // 100 is the number of points when --points is not given.
  ASSERT_EQ(s["points"].size(), 100u);
  EXPECT_TRUE(s["points"][0]["supply_found"].get<bool>());
  const Resultado t = Lote({"--steady-state", "--supply-demand", "B", ejemplo});
  ASSERT_EQ(t.codigo, 0) << t.errores;
  EXPECT_NE(t.salida.find("  Sin estado estacionario: La concentración de C crece sin límite"),
            std::string::npos)
      << t.salida;
  EXPECT_NE(t.salida.find("Las curvas se calculan igual, sin cruce."), std::string::npos);
}

TEST(LoteOfertaDemanda, ErroresDeUsoNombranElArgumento) {
  const Modelo m(3);
  Modelo fija(3);
  // Index 1 is B. The constructor has already written the model with B free, so the file is
  // written again after this change.
  fija.ruta.Cinetica[1].ConcCte = true;
  std::ofstream(fija.archivo, std::ios::binary | std::ios::trunc) << EscribirModeloJson(fija.ruta);
  // Wraps a row's arguments with --steady-state in front and the model file last, m's unless
  // another is named. The row that tests the lack of --steady-state therefore spells out its own
  // arguments.
  auto con = [&](std::vector<std::string> v, const std::string& archivo = {}) {
    v.insert(v.begin(), "--steady-state");
    v.push_back(archivo.empty() ? m.archivo : archivo);
    return v;
  };
  // With three steps the metabolites run from A to D, so only B and C are intermediates. E is a
  // well-formed letter the pathway lacks, while b and BC fail as letters, with another message.
  // The rows for --vary take 0 and 4, just outside 1 to 3, and the long --factors list has 11
  // entries, one over the limit.
  const struct {
    std::vector<std::string> args;
    const char* mensaje;
  } casos[] = {
      {con({"--supply-demand", "A"}), "--supply-demand: A es el sustrato inicial de la ruta"},
      {con({"--supply-demand", "D"}), "--supply-demand: D es el producto final de la ruta"},
      {con({"--supply-demand", "E"}), "--supply-demand: La ruta no tiene ese metabolito"},
      {con({"--supply-demand", "B"}, fija.archivo),
       "--supply-demand: B es un metabolito fijo en el modelo"},
      {con({"--supply-demand", "b"}),
       "--supply-demand espera la letra de un intermedio (de B a C)"},
      {con({"--supply-demand", "BC"}), "--supply-demand espera la letra de un intermedio"},
      {{"--supply-demand", "B", m.archivo}, "--supply-demand va con --steady-state"},
      {con({"--vary", "1"}), "--vary va con --supply-demand"},
      {con({"--supply-demand", "B", "--factors", "2"}), "--factors va con --vary"},
      {con({"--supply-demand", "B", "--vary", "0"}), "--vary espera una etapa de 1 a 3, no \"0\""},
      {con({"--supply-demand", "B", "--vary", "4"}), "--vary espera una etapa de 1 a 3, no \"4\""},
      {con({"--supply-demand", "B", "--vary", "1", "--factors", "0.5,x"}),
       "--factors espera factores positivos separados por comas (0.5,2), y \"x\" no lo es"},
      {con({"--supply-demand", "B", "--vary", "1", "--factors", "0.5,,2"}),
       "--factors espera factores positivos separados por comas (0.5,2), y \"\" no lo es"},
      {con({"--supply-demand", "B", "--vary", "1", "--factors", "-1"}),
       "--factors espera factores positivos separados por comas (0.5,2), y \"-1\" no lo es"},
      {con({"--supply-demand", "B", "--vary", "1", "--factors", "1,2,3,4,5,6,7,8,9,10,11"}),
       "--factors admite como mucho 10 factores"},
      {con({"--supply-demand", "B", "--points", "1"}), "--points espera un entero de 2 a 10000"},
      {con({"--supply-demand", "B", "--from", "0"}),
       "--from debe ser positivo en escala logarítmica"},
      {con({"--supply-demand", "B", "--linear", "--from", "-1"}), "--from no puede ser negativo"},
      {con({"--supply-demand", "B", "--from", "2", "--to", "1"}), "--to debe ser mayor que --from"},
      {con({"--supply-demand", "B", "--to", "uno"}), "--to espera un número"},
      // Beyond the default other end (100 times [B] at the steady state), known only once solved.
      {con({"--supply-demand", "B", "--from", "1e6"}),
       "--supply-demand: El intervalo de [B]: el final ("},
      {con({"--supply-demand", "B", "--scan", "1:Vmd", "--from", "1", "--to", "2", "--points",
            "3"}),
       "--supply-demand y --scan no van juntos"},
      {con({"--supply-demand", "B", "--titrate", "1", "--from", "1", "--to", "2", "--points", "3"}),
       "--supply-demand y --titrate no van juntos"},
  };
  for (const auto& c : casos) {
    const Resultado r = Lote(c.args);
    EXPECT_EQ(r.codigo, SalidaUso) << c.mensaje;
    // mensaje is only the start of the expected text, searched for after the program's name, so a
    // row may leave out figures that depend on the solution.
    EXPECT_NE(r.errores.find(std::string("velunor-batch: ") + c.mensaje), std::string::npos)
        << c.mensaje << "\n"
        << r.errores;
    // Nothing may reach the standard output, even for the interval that is refused only once the
    // steady state has been solved.
    EXPECT_TRUE(r.salida.empty());
  }
}

} // namespace
} // namespace velunor
