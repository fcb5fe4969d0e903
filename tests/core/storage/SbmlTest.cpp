// SBML export and import: the exported math against the engine, libSBML's consistency checks,
// the round trips, the refusals, and files written as other tools write them.

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/RutaMixta.h"
#include "model/LeyesVelocidad.h"
#include "storage/ArchivoModelo.h"
#include "storage/ModeloSbml.h"
#include "storage/TablaModelos.h"
#include "tools/Lote.h"

#include <gtest/gtest.h>
#include <sbml/SBMLTypes.h>
#include <sbml/math/L3Parser.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace velunor {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay outside the unnamed
// namespace below; moved in there it would not be found, and a failing law would print without its
// name.
void PrintTo(Ley ley, std::ostream* os) {
  *os << NombreLey(ley);
}

namespace {

namespace fs = std::filesystem;

using prueba::Carpeta;

// Binary mode keeps the bytes as they are on disk, which the file comparisons below rely on. A
// file that cannot be opened reads as an empty string, not as an error.
std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the text is on disk when the function returns.
void Escribir(const fs::path& p, const std::string& texto) {
  std::ofstream(p, std::ios::binary) << texto;
}

// The caller owns the document. Malformed XML does not throw here: libSBML logs it in the
// document, so callers that care look at getNumErrors.
std::unique_ptr<SBMLDocument> Documento(const std::string& texto) {
  return std::unique_ptr<SBMLDocument>(readSBMLFromString(texto.c_str()));
}

// Serialises a document changed in memory, so that the reader under test sees text, as from a
// file. libSBML allocates the buffer with malloc and hands it over, hence std::free and not
// delete.
std::string Texto(SBMLDocument& doc) {
  SBMLWriter w;
  const std::unique_ptr<char, decltype(&std::free)> t(w.writeSBMLToString(&doc), &std::free);
  return t.get();
}

// An evaluator of our own for the operators the laws use, with names looked up in a table.
double Evaluar(const ASTNode& n, const std::map<std::string, double>& valores) {
  // Evaluates the k-th operand by recursion over the same table of values.
  auto hijo = [&](unsigned k) { return Evaluar(*n.getChild(k), valores); };
  switch (n.getType()) {
  // For a rational, getValue already divides the numerator by the denominator, so the four kinds
  // of number need no separate handling.
  case AST_INTEGER:
  case AST_REAL:
  case AST_REAL_E:
  case AST_RATIONAL:
    return n.getValue();
  case AST_NAME: {
    const auto it = valores.find(n.getName());
    // A name missing from the table is an error, not a zero: it means the law uses something that
    // the document does not declare, and a zero could hide that.
    if (it == valores.end())
      throw std::runtime_error(std::string("nombre sin valor: ") + n.getName());
    return it->second;
  }
  case AST_PLUS: {
    // MathML sums and products take any number of operands. Starting from 0 here, and from 1 for
    // the product, gives the right value for none, one or many.
    double s = 0.0;
    for (unsigned k = 0; k < n.getNumChildren(); ++k)
      s += hijo(k);
    return s;
  }
  case AST_MINUS:
    // One operand is a change of sign, two are a subtraction.
    return n.getNumChildren() == 1 ? -hijo(0) : hijo(0) - hijo(1);
  case AST_TIMES: {
    double p = 1.0;
    for (unsigned k = 0; k < n.getNumChildren(); ++k)
      p *= hijo(k);
    return p;
  }
  case AST_DIVIDE:
    return hijo(0) / hijo(1);
  // libSBML has two node types for a power, depending on how it was written or parsed; both mean
  // base and exponent.
  case AST_POWER:
  case AST_FUNCTION_POWER:
    return std::pow(hijo(0), hijo(1));
  default:
    // Anything else, such as a function call, fails the test, since a kinetic law exported here
    // should need no more than the operators above.
    throw std::runtime_error("operador inesperado en una ley cinética");
  }
}

// The fields each law reads, from the law catalogue (Keq is read by none).
const std::map<Ley, std::set<std::string>> kCamposDeLey = {
    {Ley::MMR, {"Vmd", "Kmd", "Vmi", "Kmi"}},
    {Ley::MMIR, {"Vmd", "Kmd"}},
    {Ley::AAI, {"Vmd", "Kmd", "Ka", "L"}},
    {Ley::FluCte, {"Vmd"}},
    {Ley::AcMasI, {"Kmd"}},
    {Ley::InhNCI, {"Vmd", "Kmd", "Ki"}},
    {Ley::ICR, {"Vmd", "Kmd", "Vmi", "Kmi", "Ki"}},
    {Ley::InhNCR, {"Vmd", "Kmd", "Vmi", "Kmi", "Ki"}},
    {Ley::CoHI, {"Vmd", "Kmd", "nH"}},
    {Ley::IES, {"Vmd", "Kmd", "Ki"}},
    {Ley::ICI, {"Vmd", "Kmd", "Ki"}},
    {Ley::IAR, {"Vmd", "Kmd", "Vmi", "Kmi", "Ki", "nH"}},
};

// Every step with the same law; the effector two metabolites downstream (wrapping round).
Ruta RutaDeUnaLey(Ley ley, int n) {
  // Builds n steps and n + 1 metabolites. Entry i holds metabolite i and the step that consumes
  // it, so the last entry has concentrations but no step.
  Ruta ruta;
  AjustarModelo(ruta, n);
  for (int i = 0; i <= n; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    // Gives 0.5, 0.75, 1.0 and so on: different for each metabolite, and exact in binary, so a
    // mix-up of two species changes the result.
    r.ConcReactIni = r.ConcReact = 0.5 + 0.25 * i;
    // The first metabolite is held constant and the rest vary.
    r.ConcCte = i == 0;
    if (i == n)
      break;
    r.Ecua = std::string(NombreLey(ley));
    r.Reversible = Datos(ley).reversible;
    r.Etapa = EtiquetaEtapa(i);
    // With n = 3, step 0 gets index 2 (C) and step 2 gets (2 + 2) % 4 = 0 (A). With n = 1 the
    // effector wraps onto the substrate, 2 % 2 = 0. A law whose effector is the substrate takes
    // its own index instead.
    r.RiaIndex = Datos(ley).efector == TipoEfector::Sustrato ? i : (i + 2) % (n + 1);
    r.Ria = NombreMetabolito(r.RiaIndex);
    // The eight constants all differ, so reading one field in place of another shows in the rate.
    // They are set whatever the law, including those it does not read.
    r.Vmd = 2.5;
    r.Kmd = 0.7;
    r.Vmi = 1.3;
    r.Kmi = 1.9;
    r.Ki = 0.45;
    r.Ka = 0.8;
    r.L = 3.5;
    r.nH = 2.6;
  }
  return ruta;
}

// The size comes from NumLeyes: an extra entry does not compile, but a missing one is filled with
// the law of value 0, which would then run twice while the new law goes untested.
constexpr Ley kLeyes[NumLeyes] = {Ley::MMR,    Ley::MMIR,   Ley::AAI, Ley::FluCte,
                                  Ley::AcMasI, Ley::InhNCI, Ley::ICR, Ley::InhNCR,
                                  Ley::CoHI,   Ley::IES,    Ley::ICI, Ley::IAR};

// The fixture holds no state. Its parameter is the law, and each TEST_P below runs once per entry
// of kLeyes.
class CadaLey : public ::testing::TestWithParam<Ley> {};

// The kinetic law of the first step, evaluated from the document alone (species values and the
// reaction's local parameters), equals the engine's net rate of that step.
TEST_P(CadaLey, LaMathMlEsLaLeyDelMotor) {
  const Ley ley = GetParam();
  struct Conc {
    double S, P, X;
  };
  // Besides ordinary values, the rows cover no substrate, no product and no effector, a product
  // far above the substrate, and an effector far above both, where a misplaced term weighs most.
  const Conc tabla[] = {{1.0, 1.0, 1.0}, {0.0, 2.0, 0.5},  {3.7, 0.0, 0.0},
                        {0.01, 5.0, 10}, {12.0, 0.3, 2.2}, {1e-3, 1e3, 0.7}};
  // A fractional, a whole and a zero exponent. With nH = 0 every power becomes 1, even that of a
  // zero concentration.
  for (double nH : {2.6, 2.0, 0.0}) {
    Ruta ruta = RutaDeUnaLey(ley, 3);
    ruta.Cinetica[0].nH = nH;
    const auto doc = Documento(EscribirModeloSbml(ruta));
    // These assertions stop the test before the model, the reaction and its law are dereferenced.
    ASSERT_EQ(doc->getNumErrors(), 0u);
    const Reaction* re = doc->getModel()->getReaction("etapa1");
    ASSERT_NE(re, nullptr);
    const KineticLaw* kl = re->getKineticLaw();
    std::set<std::string> locales;
    std::map<std::string, double> valores;
    // The same pass collects the identifiers, to compare with the catalogue, and the values, which
    // the evaluator needs further down.
    for (unsigned k = 0; k < kl->getNumLocalParameters(); ++k) {
      locales.insert(kl->getLocalParameter(k)->getId());
      valores[kl->getLocalParameter(k)->getId()] = kl->getLocalParameter(k)->getValue();
    }
    // Set equality catches both a missing parameter and one that the law does not read.
    EXPECT_EQ(locales, kCamposDeLey.at(ley));
    const TipoEfector ef = Datos(ley).efector;
    const bool modificador = ef == TipoEfector::Activador || ef == TipoEfector::Inhibidor;
    // An activator or inhibitor must be listed as a modifier of the reaction. A substrate effector
    // is already its reactant, so no modifier is expected.
    ASSERT_EQ(re->getNumModifiers(), modificador ? 1u : 0u);
    if (modificador) {
      // RutaDeUnaLey puts the effector of step 0 at index 2, which is C.
      EXPECT_EQ(re->getModifier(0)->getSpecies(), "C");
    }
    EXPECT_EQ(re->getReversible(), Datos(ley).reversible);
    EXPECT_EQ(re->getName(), "A = B");

    for (const Conc& c : tabla) {
      SCOPED_TRACE(testing::Message() << NombreLey(ley) << " nH=" << nH << " S=" << c.S
                                      << " P=" << c.P << " X=" << c.X);
      // The chained assignments give the engine and the evaluator the very same doubles. The local
      // parameters already in the table stay untouched, since their names do not clash with A to
      // D.
      ruta.Cinetica[0].ConcReact = valores["A"] = c.S;
      ruta.Cinetica[1].ConcReact = valores["B"] = c.P;
      ruta.Cinetica[2].ConcReact = valores["C"] = c.X;
      ruta.Cinetica[3].ConcReact = valores["D"] = 0.9;
      Evaluacion ev;
      AsignarCalculos(ruta, ev);
      EvaluarEtapa(ruta, ev, 0);
      const double motor = ev.Flujo[0];
      const double sbml = Evaluar(*kl->getMath(), valores);
      // A relative margin is meaningless around zero, so where the engine gives exactly 0 the
      // document must too. Elsewhere the margin scales with the rate: for a rate of 2 it is 2e-12.
      // A NaN on either side fails the comparison.
      if (motor == 0.0) {
        EXPECT_EQ(sbml, 0.0);
      } else {
        EXPECT_LE(std::fabs(sbml - motor), 1e-12 * std::fabs(motor)) << sbml << " vs " << motor;
      }
    }
  }
}

// libSBML's own checks, units included, find no error in a pathway of 1, 3 or 9 steps.
TEST_P(CadaLey, ElDocumentoPasaLasComprobaciones) {
  // One step is the shortest chain, where a two-step effector wraps onto the substrate itself.
  for (int n : {1, 3, 9}) {
    SCOPED_TRACE(n);
    const auto doc = Documento(EscribirModeloSbml(RutaDeUnaLey(GetParam(), n)));
    // Both categories are switched on explicitly before checking, so that the zero counts below
    // cover them whatever the defaults.
    doc->setConsistencyChecks(LIBSBML_CAT_UNITS_CONSISTENCY, true);
    doc->setConsistencyChecks(LIBSBML_CAT_MODELING_PRACTICE, true);
    // checkInternalConsistency is a separate pass over the document's own structure, which
    // checkConsistency does not replace.
    EXPECT_EQ(doc->checkInternalConsistency(), 0u);
    // Not even a unit warning: everything is declared dimensionless, as the program's
    // quantities carry no units.
    EXPECT_EQ(doc->checkConsistency(), 0u);
    // The counts above only say how many problems there are; this puts the text of each in the
    // test output.
    for (unsigned k = 0; k < doc->getNumErrors(); ++k)
      ADD_FAILURE() << doc->getError(k)->getErrorId() << " "
                    << doc->getError(k)->getCategoryAsString() << ": "
                    << doc->getError(k)->getMessage();
  }
}

// Test names after the enumeration.
constexpr const char* kNombresCortos[NumLeyes] = {"MMR",    "MMIR",   "AAI", "FluCte",
                                                  "AcMasI", "InhNCI", "ICR", "InhNCR",
                                                  "CoHI",   "IES",    "ICI", "IAR"};

// GoogleTest accepts only letters, digits and underscores in these names, hence the short table
// instead of NombreLey. It is indexed by the value of the enumeration, so its order must follow
// the enumeration and not kLeyes.
INSTANTIATE_TEST_SUITE_P(Leyes, CadaLey, ::testing::ValuesIn(kLeyes), [](const auto& info) {
  return std::string(kNombresCortos[static_cast<int>(info.param)]);
});

// A model with every field in use: nine laws (names with accents), awkward numbers (17 digits,
// the largest double, a subnormal), fixed ends, current concentrations apart from the initial ones.
Ruta ModeloCompleto(int n) {
  // The changes come after PrepararRutaMixta, which fills in the pathway they override.
  Ruta ruta;
  PrepararRutaMixta(ruta, n);
  ruta.Cinetica[0].Vmi = -2.5;
  ruta.Cinetica[0].Vmd = 0.1 + 0.2; // 17 digits to read back
  ruta.Cinetica[0].Keq = 1e-300;
  ruta.Cinetica[0].L = 1.7976931348623157e308;
  ruta.Cinetica[0].Kmi = 1.7976931348623157e308; // read by the law: 15 digits would overflow
  ruta.Cinetica[static_cast<std::size_t>(n)].ConcReact = 0.1;
  // The initial concentration of A stays at 1, so the two choices of ConcentracionesSbml write
  // visibly different numbers.
  ruta.Cinetica[0].ConcReact = 1.0 / 3.0;
  ruta.Cinetica[1].ConcReactIni = 4.9406564584124654e-324; // subnormal
  // Puts each step in the form that reading gives back: reversibility as the law implies, and no
  // effector where the law has none. Without this, leftovers from the mixed pathway would fail the
  // comparison although nothing was lost.
  for (int i = 0; i < n; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.Reversible = EsReversible(r.Ecua);
    if (!TieneEfector(r.Ecua)) {
      r.Ria.clear();
      r.RiaIndex = 0;
    }
  }
  return ruta;
}

// The comparisons of doubles are exact on purpose, so one lost digit fails. The ASSERT lines
// return from this function only; the calling test goes on.
void ExpectIguales(const Ruta& a, const Ruta& b, bool conNH) {
  ASSERT_EQ(a.NumEtapas, b.NumEtapas);
  ASSERT_EQ(a.Cinetica.size(), b.Cinetica.size());
  for (std::size_t i = 0; i < a.Cinetica.size(); ++i) {
    SCOPED_TRACE(i);
    const TipoCine &x = a.Cinetica[i], &y = b.Cinetica[i];
    EXPECT_EQ(x.ConcReact, y.ConcReact);
    EXPECT_EQ(x.ConcReactIni, y.ConcReactIni);
    EXPECT_EQ(x.ConcCte, y.ConcCte);
    // The last entry is a metabolite without a step, so the fields of a step are not compared
    // there.
    if (i + 1 == a.Cinetica.size())
      break;
    EXPECT_EQ(x.Etapa, y.Etapa);
    EXPECT_EQ(x.Ecua, y.Ecua);
    EXPECT_EQ(x.Reversible, y.Reversible);
    for (auto campo : {&TipoCine::Vmd, &TipoCine::Kmd, &TipoCine::Vmi, &TipoCine::Kmi,
                       &TipoCine::Keq, &TipoCine::Ki, &TipoCine::Ka, &TipoCine::L})
      EXPECT_EQ(x.*campo, y.*campo);
    if (conNH) {
      EXPECT_EQ(x.nH, y.nH);
    }
    EXPECT_EQ(x.Ria, y.Ria);
    EXPECT_EQ(x.RiaIndex, y.RiaIndex);
  }
}

TEST(Sbml, IdaYVueltaDelModelo) {
  for (int n : {1, 4, 9}) {
    SCOPED_TRACE(n);
    Ruta ruta = ModeloCompleto(n);
    // An empty label has to come back empty, not replaced by a default. With n = 1 this is the
    // label of the only step.
    ruta.Cinetica[static_cast<std::size_t>(n) - 1].Etapa.clear(); // as before the dialog shows it
    // Whichever concentrations the species carry, the model read back must have both sets, initial
    // and current.
    for (auto conc : {ConcentracionesSbml::Iniciales, ConcentracionesSbml::Actuales}) {
      const std::string texto = EscribirModeloSbml(ruta, conc);
      ExpectIguales(ruta, LeerModeloSbml(texto), true);
      // The document itself holds the chosen concentrations.
      const auto doc = Documento(texto);
      const double a = doc->getModel()->getSpecies("A")->getInitialConcentration();
      // The attribute is written with 15 significant digits, so 1/3 comes back as
      // 0.333333333333333, about 3e-16 off; the margin allows for that. The exact value is checked
      // above through the whole model.
      EXPECT_NEAR(a, conc == ConcentracionesSbml::Iniciales ? 1.0 : 1.0 / 3.0, 1e-14);
    }
  }
}

TEST(Sbml, IdaYVueltaLinSbmlLin) {
  Carpeta d;
  for (int n : {1, 5, 9}) {
    SCOPED_TRACE(n);
    Ruta ruta = ModeloCompleto(n);
    for (TipoCine& r : ruta.Cinetica)
      r.nH = 1.0; // a model file does not keep it
    // The table has to exist before GuardarModeloEn, which takes it for both saves.
    PrepararTablaModelos(d / "tabla");
    GuardarModeloEn(ruta, d / "tabla", d / "a.lin");
    ExportarSbml(LeerArchivoModelo(d / "a.lin"), d / "b.xml");
    GuardarModeloEn(ImportarSbml(d / "b.xml"), d / "tabla", d / "c.lin");
    // Comparing bytes also covers fields that ExpectIguales does not look at, as far as the model
    // file stores them.
    EXPECT_EQ(Leer(d / "a.lin"), Leer(d / "c.lin"));
  }
}

TEST(Sbml, ElLoteExportaYAbreSbml) {
  Carpeta d;
  PrepararTablaModelos(d / "tabla");
  GuardarModeloEn(ModeloCompleto(9), d / "tabla", d / "a.lin");
  std::ostringstream salida, errores;
  ASSERT_EQ(EjecutarLote({"--export-sbml", (d / "b.xml").string(), (d / "a.lin").string()}, salida,
                         errores),
            SalidaBien)
      << errores.str();
  // The exported file goes in as an ordinary model argument, with no option to say that it is
  // SBML.
  ASSERT_EQ(
      EjecutarLote({"--save-as", (d / "c.lin").string(), (d / "b.xml").string()}, salida, errores),
      SalidaBien)
      << errores.str();
  EXPECT_EQ(Leer(d / "a.lin"), Leer(d / "c.lin"));
  // Recognised by its content, whatever its name.
  fs::copy_file(d / "b.xml", d / "modelo.dat");
  EXPECT_EQ(EjecutarLote({(d / "modelo.dat").string()}, salida, errores), SalidaBien)
      << errores.str();
  // A refused document is a model that cannot be read, with the reason.
  Escribir(d / "malo.xml", "<sbml");
  // A fresh stream, so that the text found in it can only come from this run.
  std::ostringstream e2;
  EXPECT_EQ(EjecutarLote({(d / "malo.xml").string()}, salida, e2), SalidaModelo);
  EXPECT_NE(e2.str().find("XML"), std::string::npos) << e2.str();
  // An export that cannot be written leaves nothing behind and says so.
  std::ostringstream e3;
  EXPECT_EQ(
      EjecutarLote({"--export-sbml", (d / "no" / "hay" / "x.xml").string(), (d / "a.lin").string()},
                   salida, e3),
      SalidaModelo);
  // The missing folders must not have been created on the way to the failed write.
  EXPECT_FALSE(fs::exists(d / "no"));
}

// Another tool's edit of a value wins over the exact value in our annotation.
TEST(Sbml, UnValorCambiadoFueraSeRespeta) {
  const Ruta ruta = ModeloCompleto(3);
  const auto doc = Documento(EscribirModeloSbml(ruta));
  // Reaction etapa2 is entry 1 of the pathway and species C is entry 2. Both new values are exact
  // in binary, so they survive the trip through text unchanged.
  doc->getModel()->getReaction("etapa2")->getKineticLaw()->getLocalParameter("Vmd")->setValue(7.25);
  doc->getModel()->getSpecies("C")->setInitialConcentration(0.125);
  const Ruta leida = LeerModeloSbml(Texto(*doc));
  EXPECT_EQ(leida.Cinetica[1].Vmd, 7.25);
  EXPECT_EQ(leida.Cinetica[2].ConcReactIni, 0.125);
  // The current concentration follows the edit as well, since a species has a single value and the
  // annotated pair no longer matches it.
  EXPECT_EQ(leida.Cinetica[2].ConcReact, 0.125);
  // The choice is made value by value: an untouched constant, here 0.1 + 0.2, still comes back to
  // its last digit.
  EXPECT_EQ(leida.Cinetica[0].Vmd, ruta.Cinetica[0].Vmd);
}

// What another tool might write (fuzz/semillas-sbml/cadena-ajena.xml, by hand): a two-step
// mass-action chain listed out of order, a global rate constant and a local one, the first rate
// in amount per time (times the compartment), the first species a boundary one.
fs::path Entradas() {
  // The build has to define this macro as the path of the folder with the fuzzer's inputs.
  return VELUNOR_ENTRADAS_FUZZ;
}

TEST(Sbml, UnaCadenaDeOtraHerramienta) {
  const Ruta r = ImportarSbml(Entradas() / "semillas-sbml" / "cadena-ajena.xml");
  ASSERT_EQ(r.NumEtapas, 2);
  const std::string masas(NombreLey(Ley::AcMasI));
  EXPECT_EQ(r.Cinetica[0].Ecua, masas);
  EXPECT_EQ(r.Cinetica[1].Ecua, masas);
  EXPECT_EQ(r.Cinetica[0].Kmd, 0.3); // S1 -> S2 comes first in the chain
  EXPECT_EQ(r.Cinetica[1].Kmd, 0.05);
  EXPECT_EQ(r.Cinetica[0].ConcReactIni, 10.0);
  EXPECT_EQ(r.Cinetica[1].ConcReactIni, 0.0);
  EXPECT_EQ(r.Cinetica[2].ConcReact, 0.5);
  EXPECT_TRUE(r.Cinetica[0].ConcCte);
  EXPECT_FALSE(r.Cinetica[1].ConcCte);
  // Species are renamed by their place in the chain, so S1 and S2 become A and B, and the label is
  // made from those letters.
  EXPECT_EQ(r.Cinetica[0].Etapa, "A=B");
  EXPECT_EQ(r.Cinetica[1].Vmd, 1.0); // what the law does not read is as in a new model

  // The same chain in Level 2, whose kinetic laws hold plain parameters.
  const auto doc = Documento(Leer(Entradas() / "semillas-sbml" / "cadena-ajena.xml"));
  // The conversion must succeed, or the rest would only repeat the Level 3 case.
  ASSERT_TRUE(doc->setLevelAndVersion(2, 4));
  const Ruta r2 = LeerModeloSbml(Texto(*doc));
  ASSERT_EQ(r2.NumEtapas, 2);
  EXPECT_EQ(r2.Cinetica[1].Ecua, masas);
  EXPECT_EQ(r2.Cinetica[1].Kmd, 0.05);
}

// Other shapes of the laws: Michaelis-Menten with the terms in another order, through a
// function definition; the reversible law over one denominator; Hill with a number for nH.
TEST(Sbml, OtrasFormasDeLasLeyes) {
  // The map campos names just the fields that the recognised law reads, with the values expected
  // after matching the formula.
  struct Caso {
    const char* formula;
    Ley ley;
    std::map<std::string, double> campos;
  };
  // V, K, W and Q are the global constants 4, 0.5, 2 and 3. In the second case A is divided by K
  // and B by Q, so Kmd is 0.5 and Kmi is 3; in the last one Q divides the effector, so the same 3
  // becomes Ki.
  const Caso casos[] = {
      {"mm(A, V, K)", Ley::MMIR, {{"Vmd", 4}, {"Kmd", 0.5}}},
      {"(V * A / K - W * B / Q) / (1 + B / Q + A / K)",
       Ley::MMR,
       {{"Vmd", 4}, {"Kmd", 0.5}, {"Vmi", 2}, {"Kmi", 3}}},
      {"V * A^3 / (A^3 + K^3)", Ley::CoHI, {{"Vmd", 4}, {"Kmd", 0.5}, {"nH", 3}}},
      {"-(-V)", Ley::FluCte, {{"Vmd", 4}}},
      {"V / (1 + B / Q) * A / (A + K)", Ley::InhNCI, {{"Vmd", 4}, {"Kmd", 0.5}, {"Ki", 3}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.formula);
    const auto doc = Documento(EscribirModeloSbml(RutaDeUnaLey(Ley::MMIR, 1)));
    Model* m = doc->getModel();
    FunctionDefinition* f = m->createFunctionDefinition();
    f->setId("mm");
    std::unique_ptr<ASTNode> lambda(SBML_parseL3Formula("lambda(s, v, k, v * s / (k + s))"));
    // setMath copies the tree, so lambda still owns its own and frees it.
    f->setMath(lambda.get());
    KineticLaw* kl = m->getReaction(0)->getKineticLaw();
    std::unique_ptr<ASTNode> math(SBML_parseL3Formula(c.formula));
    // The parser returns null on a formula with a syntax error, which would be a mistake in the
    // table above.
    ASSERT_NE(math, nullptr);
    kl->setMath(math.get());
    // Removing hands over ownership, hence the delete, and shifts the rest down, hence index 0
    // each time. The exported constants go away so that the globals created below are the ones in
    // use.
    while (kl->getNumLocalParameters() > 0)
      delete kl->removeLocalParameter(0u);
    for (auto [id, v] : {std::pair{"V", 4.0}, {"K", 0.5}, {"W", 2.0}, {"Q", 3.0}}) {
      Parameter* p = m->createParameter();
      p->setId(id);
      p->setValue(v);
      p->setConstant(true);
    }
    // Our annotation names another law: the math decides.
    const Ruta r = LeerModeloSbml(Texto(*doc));
    EXPECT_EQ(r.Cinetica[0].Ecua, NombreLey(c.ley));
    for (const auto& [campo, v] : c.campos) {
      const TipoCine& t = r.Cinetica[0];
      // Maps field names to what was read. A name in campos that is missing here makes at() throw
      // instead of passing unnoticed.
      const std::map<std::string, double> leidos = {{"Vmd", t.Vmd}, {"Kmd", t.Kmd}, {"Vmi", t.Vmi},
                                                    {"Kmi", t.Kmi}, {"Ki", t.Ki},   {"nH", t.nH}};
      EXPECT_EQ(leidos.at(campo), v) << campo;
    }
  }
}

TEST(Sbml, Rechazos) {
  using Cambio = std::function<void(Model&)>;
  // Returns a change that replaces the law of one reaction. The captured pointers are string
  // literals, so they outlive the lambda.
  auto formula = [](const char* reaccion, const char* f) {
    return [=](Model& m) {
      std::unique_ptr<ASTNode> math(SBML_parseL3Formula(f));
      m.getReaction(reaccion)->getKineticLaw()->setMath(math.get());
    };
  };
  // R4, from one species to another, with a law of its own.
  auto NuevaReaccion = [](Model& m, const char* de, const char* a) {
    Reaction* r = m.createReaction();
    r->setId("R4");
    r->setReversible(false);
    // The reactant is created first, so comparing with getReactant(0) tells which end is being
    // filled in.
    for (SpeciesReference* sr : {r->createReactant(), r->createProduct()}) {
      sr->setSpecies(sr == r->getReactant(0) ? de : a);
      sr->setConstant(true);
    }
    std::unique_ptr<ASTNode> math(SBML_parseL3Formula((std::string("2 * ") + de).c_str()));
    r->createKineticLaw()->setMath(math.get());
  };
  struct Caso {
    Cambio cambio;
    const char* mensaje;
  };
  // R1 to R3 run A to D, so R2 turns B into C: a Michaelis-Menten law in A is refused there
  // because A is not its substrate. A reaction from B to D makes a fork, and one from D to A
  // closes a ring, which has no first metabolite. Messages are matched as fragments.
  const Caso casos[] = {
      {formula("R2", "Vmd * B * C"), "La ley cinética de R2 no es una de las doce de Velunor."},
      {formula("R2", "exp(B)"), "La ley cinética de R2 no es una de las doce de Velunor."},
      {formula("R2", "Vmd * A / (Kmd + A)"),
       "La ley cinética de R2 no es una de las doce de Velunor."},
      {[&](Model& m) { NuevaReaccion(m, "B", "D"); },
       "La reacción R4 no forma parte de una cadena lineal."},
      {[](Model& m) {
         SpeciesReference* a = m.getReaction("R3")->createReactant();
         a->setSpecies("A");
         a->setConstant(true);
       },
       "La reacción R3 no forma parte de una cadena lineal."},
      {[&](Model& m) { NuevaReaccion(m, "D", "A"); },
       "La reacción R1 no forma parte de una cadena lineal."},
      {[](Model& m) { m.getReaction("R2")->getProduct(0)->setStoichiometry(2.0); },
       "La reacción R2 tiene una estequiometría distinta de 1."},
      {[](Model& m) { m.getReaction("R2")->unsetKineticLaw(); },
       "La reacción R2 no tiene ley cinética."},
      {[](Model& m) {
         m.getReaction("R2")->getKineticLaw()->getLocalParameter("Kmd")->unsetValue();
       },
       "El parámetro Kmd de la reacción R2 no tiene valor."},
      {[](Model& m) {
         // The species is complete and sits in the exported compartment, so what is wrong with it
         // is that no reaction touches it.
         Species* s = m.createSpecies();
         s->setId("Z");
         s->setCompartment("compartimento");
         s->setHasOnlySubstanceUnits(false);
         s->setBoundaryCondition(false);
         s->setConstant(false);
       },
       "La especie Z no forma parte de la cadena lineal."},
      {[](Model& m) {
         m.getReaction("R2")->getKineticLaw()->getLocalParameter("Vmd")->setValue(INFINITY);
       },
       "El valor de Vmd en la reacción R2 no es un número finito."},
      {[](Model& m) { m.getSpecies("B")->setInitialConcentration(NAN); },
       "La concentración inicial de la especie B no es un número finito."},
      {[](Model& m) { m.getSpecies("C")->unsetInitialConcentration(); },
       "La especie C no tiene concentración inicial."},
      {[](Model& m) { m.getCompartment(0)->setSize(2.0); }, "no tiene volumen 1."},
      {[](Model& m) {
         while (m.getNumReactions() > 0)
           delete m.removeReaction(0u);
       },
       "El modelo tiene 0 reacciones"},
      {[](Model& m) {
         // The required attributes are filled in to make a valid event, so the refusal is about
         // having events and not about a malformed one.
         Event* e = m.createEvent();
         e->setUseValuesFromTriggerTime(true);
         std::unique_ptr<ASTNode> disparo(SBML_parseL3Formula("A > 1"));
         Trigger* t = e->createTrigger();
         t->setMath(disparo.get());
         t->setInitialValue(true);
         t->setPersistent(true);
       },
       "eventos"},
      {[](Model& m) { m.createAssignmentRule()->setVariable("A"); }, "reglas"},
  };
  const Ruta ruta = RutaDeUnaLey(Ley::MMIR, 3);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    const auto doc = Documento(EscribirModeloSbml(ruta));
    // The reactions are renamed before the change, which looks them up as R1 to R3. The expected
    // messages then also show that the reader reports the identifiers in the document.
    for (unsigned k = 0; k < doc->getModel()->getNumReactions(); ++k)
      doc->getModel()->getReaction(k)->setId("R" + std::to_string(k + 1));
    c.cambio(*doc->getModel());
    try {
      LeerModeloSbml(Texto(*doc));
      ADD_FAILURE() << "accepted";
    } catch (const ErrorSbml& e) {
      // Only ErrorSbml counts as a refusal. Any other exception leaves the handler and fails the
      // test.
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
  }
}

TEST(Sbml, ArchivosRotos) {
  const std::string bueno = EscribirModeloSbml(RutaDeUnaLey(Ley::MMR, 2));
  std::string sinCompartimento = bueno;
  const std::string atributo = " compartment=\"compartimento\"";
  // Drops the first occurrence: the XML stays well formed but is no longer valid SBML. If the
  // exporter stopped writing the attribute, find would give npos and erase would throw.
  sinCompartimento.erase(sinCompartimento.find(atributo), atributo.size());
  // The last text is one byte over the limit and made of blanks. It must be refused for its size
  // and not as bad XML, so the size is judged before parsing.
  const std::pair<std::string, const char*> casos[] = {
      {"", "XML"},
      {"<sbml", "XML bien formado"},
      {bueno.substr(0, bueno.size() / 2), "XML bien formado"},
      {"<?xml version=\"1.0\"?><hoja/>", "SBML"},
      {sinCompartimento, "no es un SBML válido"},
      {std::string(MaxBytesSbml + 1, ' '), "demasiado grande"},
  };
  for (const auto& [texto, mensaje] : casos) {
    // Cut to 200 characters so that the oversized case does not flood the output.
    SCOPED_TRACE(texto.substr(0, 200));
    try {
      LeerModeloSbml(texto);
      ADD_FAILURE() << "accepted";
    } catch (const ErrorSbml& e) {
      EXPECT_NE(std::string(e.what()).find(mensaje), std::string::npos) << e.what();
    }
  }
}

// Every seed and every input the fuzzer once stopped on is refused or read, never more.
TEST(Sbml, EntradasDelFuzzer) {
  int vistas = 0;
  for (const char* sub : {"semillas-sbml", "regresiones-sbml"}) {
    std::error_code ec;
    // With an error code, a folder that does not exist gives an empty walk instead of an
    // exception. The count at the end keeps a wrong path from passing as success.
    for (const auto& e : fs::directory_iterator(Entradas() / sub, ec)) {
      SCOPED_TRACE(e.path().string());
      ++vistas;
      try {
        const Ruta r = ImportarSbml(e.path());
        // An accepted file has to survive export and a second reading with identical values, which
        // also checks that whatever the reader accepts can be written.
        ExpectIguales(r, LeerModeloSbml(EscribirModeloSbml(r)), true);
      } catch (const ErrorSbml&) {
      }
    }
  }
  EXPECT_GE(vistas, 5);
}

TEST(Sbml, ExportarRechazaUnModeloIncompleto) {
  Ruta ruta = RutaDeUnaLey(Ley::ICI, 2);
  ruta.Cinetica[1].Ecua.clear();
  EXPECT_THROW(EscribirModeloSbml(ruta), ErrorSbml);
  // The pathway is rebuilt so that it has a single defect. With two steps the metabolites are 0 to
  // 2, so index 3 is the first one out of range.
  ruta = RutaDeUnaLey(Ley::ICI, 2);
  ruta.Cinetica[1].RiaIndex = 3;
  EXPECT_THROW(EscribirModeloSbml(ruta), ErrorSbml);
  EXPECT_THROW(EscribirModeloSbml(Ruta{}), ErrorSbml);
}

TEST(Sbml, ExportarEsTodoONada) {
  Carpeta d;
  Escribir(d / "x.xml", "antes");
  Ruta ruta = RutaDeUnaLey(Ley::ICI, 2);
  ruta.Cinetica[1].Ecua = "otra";
  EXPECT_THROW(ExportarSbml(ruta, d / "x.xml"), ErrorSbml);
  // The refused export must leave the earlier content in place, neither emptied nor half written.
  EXPECT_EQ(Leer(d / "x.xml"), "antes");
  ExportarSbml(RutaDeUnaLey(Ley::ICI, 2), d / "x.xml");
  EXPECT_EQ(ImportarSbml(d / "x.xml").NumEtapas, 2);
  try {
    ImportarSbml(d / "no-existe.xml");
    ADD_FAILURE();
  } catch (const ErrorAlmacen& e) {
    // A file that cannot be read is a storage error, of another type than a refused document, and
    // its message names the file.
    EXPECT_NE(std::string(e.what()).find("no-existe.xml"), std::string::npos);
  }
}

} // namespace
} // namespace velunor
