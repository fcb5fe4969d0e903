/*
 * Turns a pathway into an SBML document and an SBML document back into a pathway. On export,
 * EscribirModeloSbml checks the model, builds the libSBML tree and puts every number in twice:
 * rounded to what libSBML can write in the SBML itself, and exact in an annotation. On import,
 * Importar orders the reactions into one chain, takes the species' concentrations, then matches
 * each kinetic law and fills its step. An exact value replaces the one read only if both still
 * agree, so edits made by other tools survive. The public functions add size limits, file access
 * and the sentence shown to the user around these two paths.
 */
#include "storage/ModeloSbml.h"

#include "common/Idioma.h"
#include "model/Parametros.h"
#include "storage/Archivos.h"
#include "storage/LeyesSbml.h"

#include <sbml/SBMLTypes.h>
#include <sbml/conversion/ConversionProperties.h>
#include <sbml/math/L3Parser.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

namespace velunor {

namespace {

const std::string kEspacio(EspacioVelunorSbml);
const std::string kPrefijo = "velunor";
const std::string kCompartimento = "compartimento";

// A step record's parameter by the name the laws and our annotations use.
double& Campo(TipoCine& r, std::string_view nombre) {
  // Finds the member through the parameter table, so the names used in the formulas and
  // annotations must be names that table knows. An unknown one is a mistake in the program, not in
  // the user's file, hence logic_error and not ErrorSbml.
  const ParametroEtapa* p = BuscarParametro(nombre);
  if (p == nullptr)
    throw std::logic_error("campo de ley desconocido: " + std::string(nombre));
  return r.*p->campo;
}

double Campo(const TipoCine& r, std::string_view nombre) {
  // The cast only lets the lookup above serve const records too: the value is copied out and
  // nothing is written through the reference.
  return Campo(const_cast<TipoCine&>(r), nombre);
}

// Exact doubles for our annotations: the shortest text that reads back to the same value.
std::string Exacto(double x) {
  // The shortest round-trip text of a double needs at most 24 characters, so to_chars cannot run
  // out of room and its error code is not looked at.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}

// An attribute of our annotation read as an exact double; false when missing or unreadable.
bool LeerExacto(const std::map<std::string, std::string>& anot, const std::string& clave,
                double& x) {
  const auto it = anot.find(clave);
  if (it == anot.end())
    return false;
  const std::string& s = it->second;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
  // The whole attribute must be the number: "1.5x" gives false although x has already become 1.5,
  // so callers must look at the result before they use x. from_chars also reads "inf" and "nan",
  // which is why Importar checks for finite values afterwards.
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// libSBML writes doubles with 15 significant digits and refuses, on reading, a number that
// overflows or underflows a double. The value a document can hold for x: x to 15 digits, the
// largest such number for larger magnitudes, and zero for those below the smallest normal double.
double ValorEscribible(double x) {
  // The largest double, 1.7976931348623157e308, would round at 15 digits to 1.79769313486232e308,
  // which overflows when read; kMaximo is the last 15-digit number below that. The smallest normal
  // double, 2.2250738585072014e-308, would round down to a subnormal in the same way, so kMinimo
  // is one unit higher in the last digit.
  constexpr double kMaximo = 1.79769313486231e308;
  constexpr double kMinimo = 2.22507385850721e-308;
  if (!std::isfinite(x))
    return x;
  if (std::fabs(x) > kMaximo)
    return std::copysign(kMaximo, x);
  if (x != 0.0 && std::fabs(x) < kMinimo)
    return std::copysign(0.0, x);
  // Writes the number with 15 digits and reads it back, so the result is the very double a reader
  // of the document gets: 1/3 becomes 0.333333333333333, which is not the same double as 1/3.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
  double v = 0.0;
  std::from_chars(buf, r.ptr, v);
  return v;
}

// An exact value from our annotation stands for the one the document holds only when it is what
// the document would hold for it; a value changed by another tool wins.
bool MismoValorEscrito(double exacto, double leido) {
  // NaN differs from itself under ==, so two NaNs are matched by hand.
  const double v = ValorEscribible(exacto);
  if (std::isnan(v) || std::isnan(leido))
    return std::isnan(v) && std::isnan(leido);
  return v == leido;
}

// Builds one empty element that carries its data as attributes and declares the namespace on
// itself, so it can be appended to any object without the document's root knowing the prefix.
XMLNode Anotacion(const std::string& elemento,
                  const std::vector<std::pair<std::string, std::string>>& atributos) {
  XMLNamespaces espacios;
  espacios.add(kEspacio, kPrefijo);
  XMLAttributes at;
  for (const auto& [nombre, valor] : atributos)
    at.add(nombre, valor);
  XMLNode nodo(XMLTriple(elemento, kEspacio, kPrefijo), at, espacios);
  nodo.setEnd();
  return nodo;
}

// The attributes of our element in an object's annotation; empty when it has none.
std::map<std::string, std::string> LeerAnotacion(const SBase& objeto, const std::string& elemento) {
  std::map<std::string, std::string> valores;
  const XMLNode* a = const_cast<SBase&>(objeto).getAnnotation();
  if (a == nullptr)
    return valores;
  // The element is recognised by namespace and name, not by prefix, so a file whose prefix was
  // rewritten still matches. Other tools' annotations are passed over, and only the first match
  // counts.
  for (unsigned k = 0; k < a->getNumChildren(); ++k) {
    const XMLNode& hijo = a->getChild(k);
    if (hijo.getURI() != kEspacio || hijo.getName() != elemento)
      continue;
    const XMLAttributes& at = hijo.getAttributes();
    for (int j = 0; j < at.getLength(); ++j)
      valores[at.getName(j)] = at.getValue(j);
    break;
  }
  return valores;
}

// libSBML setters report failure by return code and leave the object unset. The model has been
// checked before most of these calls, so a refusal is treated as a program error and stops the
// export instead of leaving a document with holes.
void Comprobar(int codigo, const char* que) {
  if (codigo != LIBSBML_OPERATION_SUCCESS)
    throw std::logic_error(std::string("libSBML rechaza ") + que);
}

// Numbers of the math carry no units, as everything in the program.
void NumerosAdimensionales(ASTNode& n) {
  if (n.isNumber())
    n.setUnits("dimensionless");
  for (unsigned k = 0; k < n.getNumChildren(); ++k)
    NumerosAdimensionales(*n.getChild(k));
}

// The law's formula is a template with S, P and X in place of species. For i = 1, S becomes B and
// P becomes C, and X becomes the effector's species. The parameters keep their field names and are
// added as local ones, so two steps can each have their own Vmd.
void AnadirLeyCinetica(Reaction& reaccion, const TipoCine& r, Ley ley, int i, int n) {
  std::unique_ptr<ASTNode> math(SBML_parseL3Formula(std::string(FormulaLey(ley)).c_str()));
  if (!math)
    throw std::logic_error("fórmula de ley ilegible");
  math->renameSIdRefs("S", NombreMetabolito(i));
  math->renameSIdRefs("P", NombreMetabolito(i + 1));
  const TipoEfector efector = Datos(ley).efector;
  // Only an activator or inhibitor is declared as a modifier. A law whose effector is its own
  // substrate already names that species as reactant.
  if (efector == TipoEfector::Activador || efector == TipoEfector::Inhibidor) {
    // There are n + 1 metabolites, numbered 0 to n, so n itself is a valid effector. The check
    // comes before NombreMetabolito so that no species outside the document is referred to.
    if (r.RiaIndex < 0 || r.RiaIndex > n)
      throw ErrorSbml(ConArgumentos(
          Traducir("ModeloSbml", "El efector de la etapa %1 no es un metabolito de la ruta."),
          {EtiquetaEtapa(i)}));
    const std::string x = NombreMetabolito(r.RiaIndex);
    math->renameSIdRefs("X", x);
    ModifierSpeciesReference* m = reaccion.createModifier();
    Comprobar(m->setSpecies(x), "el modificador");
  }
  NumerosAdimensionales(*math);
  KineticLaw* kl = reaccion.createKineticLaw();
  // setMath keeps its own copy of the tree, so the unique_ptr still owns and frees this one.
  Comprobar(kl->setMath(math.get()), "la ley cinética");
  for (const std::string& campo : CamposLey(ley)) {
    LocalParameter* p = kl->createLocalParameter();
    Comprobar(p->setId(campo), "un parámetro");
    Comprobar(p->setValue(ValorEscribible(Campo(r, campo))), "un valor");
    Comprobar(p->setUnits("dimensionless"), "unas unidades");
  }
}

// ---- Import ---------------------------------------------------------------------------------

std::string Describir(const SBase& objeto) {
  if (objeto.isSetId())
    return objeto.getId();
  if (objeto.isSetName())
    return objeto.getName();
  // Where the object's identifier would stand.
  return Traducir("ModeloSbml", "sin identificador");
}

// Makes a libSBML message fit inside one of our sentences: line ends become spaces, blanks at both
// ends go, and a long text is cut. A text of blanks alone ends up empty.
std::string UnaLinea(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  const auto inicio = s.find_first_not_of(' ');
  s.erase(0, inicio == std::string::npos ? s.size() : inicio);
  while (!s.empty() && s.back() == ' ')
    s.pop_back();
  if (s.size() > 300)
    s = s.substr(0, 300) + "…";
  return s;
}

// Gives the error two texts, the technical reason with libSBML's words and the user's sentence.
// The file's name is not known here, so only the line number is handed over with the second one. A
// malformed XML gets the short message, other errors the full one.
[[noreturn]] void RechazarLectura(const SBMLError& e) {
  // libSBML's own words stay as it gives them.
  const std::string linea = std::to_string(e.getLine());
  const std::string frase = Traducir("ModeloSbml", "%1 no es un documento SBML válido (línea %2).");
  if (e.getCategory() == LIBSBML_CAT_XML)
    throw ErrorSbml(ConArgumentos(Traducir("ModeloSbml",
                                           "El archivo no es un XML bien formado (línea %1): %2."),
                                  {linea, UnaLinea(e.getShortMessage())}),
                    frase, {linea});
  throw ErrorSbml(
      ConArgumentos(Traducir("ModeloSbml", "El archivo no es un SBML válido (línea %1): %2"),
                    {linea, UnaLinea(e.getMessage())}),
      frase, {linea});
}

[[noreturn]] void NoLineal(const Reaction& r) {
  throw ErrorSbml(
      ConArgumentos(Traducir("ModeloSbml", "La reacción %1 no forma parte de una cadena lineal."),
                    {Describir(r)}));
}

// The pointer leads into the SBML model, so a Paso is valid only while the document lives and is
// not converted.
struct Paso {
  const Reaction* reaccion;
  std::string sustrato, producto;
};

// The reactions in the order of the chain; refuses the first reaction that does not fit one.
std::vector<Paso> Cadena(const Model& m) {
  // Indexes the reactions by what they consume and by what they make, finds the one whose
  // substrate nobody makes, and follows products from there. B→C listed before A→B starts at the
  // second reaction and comes out as A→B, B→C. Needs at least one reaction, which Importar has
  // checked.
  const unsigned nr = m.getNumReactions();
  std::vector<Paso> pasos;
  std::map<std::string, std::size_t> porSustrato, porProducto;
  for (unsigned k = 0; k < nr; ++k) {
    const Reaction& r = *m.getReaction(k);
    if (r.getNumReactants() != 1 || r.getNumProducts() != 1)
      NoLineal(r);
    const SpeciesReference& a = *r.getReactant(0);
    const SpeciesReference& b = *r.getProduct(0);
    // A stoichiometry that is not set counts as 1. One given by a formula is refused whatever its
    // value would be.
    for (const SpeciesReference* sr : {&a, &b}) {
      if ((sr->isSetStoichiometry() && sr->getStoichiometry() != 1.0) ||
          sr->isSetStoichiometryMath())
        throw ErrorSbml(ConArgumentos(
            Traducir("ModeloSbml", "La reacción %1 tiene una estequiometría distinta de 1."),
            {Describir(r)}));
    }
    // Refuses a reaction from a species to itself, a second one that consumes the same species (a
    // branch) and a second one that makes it (a junction). After this each species has at most one
    // way in and one way out, which the two maps rely on.
    if (a.getSpecies() == b.getSpecies() || porSustrato.count(a.getSpecies()) ||
        porProducto.count(b.getSpecies()))
      NoLineal(r);
    porSustrato[a.getSpecies()] = pasos.size();
    porProducto[b.getSpecies()] = pasos.size();
    pasos.push_back({&r, a.getSpecies(), b.getSpecies()});
  }
  // No start exists when every substrate is also a product, as in the ring A→B→C→A; the first
  // reaction is then the one named.
  std::optional<std::size_t> inicio;
  for (std::size_t k = 0; k < pasos.size() && !inicio; ++k)
    if (!porProducto.count(pasos[k].sustrato))
      inicio = k;
  if (!inicio)
    NoLineal(*pasos[0].reaccion);
  std::vector<Paso> cadena{pasos[*inicio]};
  std::vector<bool> usado(pasos.size(), false);
  usado[*inicio] = true;
  for (auto it = porSustrato.find(cadena.back().producto);
       it != porSustrato.end() && !usado[it->second];
       it = porSustrato.find(cadena.back().producto)) {
    usado[it->second] = true;
    cadena.push_back(pasos[it->second]);
  }
  // Reactions not reached from the start belong to a separate piece: with A→B and C→D the chain is
  // A→B alone, and C→D is refused here.
  for (std::size_t k = 0; k < pasos.size(); ++k)
    if (!usado[k])
      NoLineal(*pasos[k].reaccion);
  return cadena;
}

double ValorParametro(const Parameter& p, const Reaction& r) {
  if (!p.isSetValue())
    throw ErrorSbml(
        ConArgumentos(Traducir("ModeloSbml", "El parámetro %1 de la reacción %2 no tiene valor."),
                      {p.getId(), Describir(r)}));
  return p.getValue();
}

void NoAdmitido(unsigned cuantos, const std::string& frase) {
  if (cuantos > 0)
    throw ErrorSbml(frase);
}

Ruta Importar(SBMLDocument& doc) {
  // Warnings let the document through; the first error or fatal error ends the import.
  for (unsigned k = 0; k < doc.getNumErrors(); ++k) {
    const SBMLError* e = doc.getError(k);
    if (e != nullptr && (e->isError() || e->isFatal()))
      RechazarLectura(*e);
  }
  if (doc.getModel() == nullptr)
    throw ErrorSbml(Traducir("ModeloSbml", "El archivo no contiene ningún modelo SBML."),
                    Traducir("ModeloSbml", "%1 es un documento SBML sin ningún modelo."));
  // ReconocerLey compares the law's tree with known shapes, so calls to the model's own functions
  // are first replaced by their bodies. This must come before any pointer or reference into the
  // model is kept, because the conversion alters it; m is taken only afterwards.
  if (doc.getModel()->getNumFunctionDefinitions() > 0) {
    ConversionProperties opciones;
    opciones.addOption("expandFunctionDefinitions", true);
    if (doc.convert(opciones) != LIBSBML_OPERATION_SUCCESS)
      throw ErrorSbml(Traducir("ModeloSbml", "Las funciones del modelo no se pueden sustituir en "
                                             "sus leyes cinéticas."));
  }
  const Model& m = *doc.getModel();
  // Rules, events and initial assignments can set or change values by formula. The plain numbers
  // read below would then not be what the model means, so their mere presence is refused.
  NoAdmitido(m.getNumRules(),
             Traducir("ModeloSbml", "El modelo tiene reglas, que Velunor no admite."));
  NoAdmitido(m.getNumEvents(),
             Traducir("ModeloSbml", "El modelo tiene eventos, que Velunor no admite."));
  NoAdmitido(
      m.getNumInitialAssignments(),
      Traducir("ModeloSbml", "El modelo tiene asignaciones iniciales, que Velunor no admite."));
  const unsigned nr = m.getNumReactions();
  if (nr < 1 || nr > static_cast<unsigned>(MaxEtapas))
    throw ErrorSbml(ConArgumentos(
        Traducir("ModeloSbml", "El modelo tiene %1 reacciones y una ruta tiene de 1 a %2 etapas."),
        {std::to_string(nr), std::to_string(MaxEtapas)}));
  const std::vector<Paso> cadena = Cadena(m);
  const int n = static_cast<int>(cadena.size());

  // Position i in ids is metabolite i of the pathway, whatever the species is called in the
  // document. It holds n + 1 names.
  std::vector<std::string> ids{cadena[0].sustrato};
  for (const Paso& p : cadena)
    ids.push_back(p.producto);
  // An unknown name gives n + 1, one past the last metabolite: with 2 steps ids has 3 entries and
  // a stranger gets 3. Hence the test for "> n" below.
  auto indice = [&](const std::string& id) {
    return static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
  };
  for (unsigned k = 0; k < m.getNumSpecies(); ++k)
    if (indice(m.getSpecies(k)->getId()) > n)
      throw ErrorSbml(
          ConArgumentos(Traducir("ModeloSbml", "La especie %1 no forma parte de la cadena lineal."),
                        {Describir(*m.getSpecies(k))}));

  Ruta ruta;
  // Shapes the model before the loops write to records 0 to n. Fields that the document does not
  // give keep what this call leaves in them.
  AjustarModelo(ruta, n);
  for (int i = 0; i <= n; ++i) {
    const Species* s = m.getSpecies(ids[static_cast<std::size_t>(i)]);
    if (s == nullptr)
      throw ErrorSbml(ConArgumentos(Traducir("ModeloSbml", "La especie %1 no está definida."),
                                    {ids[static_cast<std::size_t>(i)]}));
    // With a volume of 1, amount and concentration are the same number and a compartment factor in
    // a law changes nothing. Any other size would need conversions that this import does not do.
    const Compartment* c = m.getCompartment(s->getCompartment());
    if (c == nullptr || !c->isSetSize() || c->getSize() != 1.0)
      throw ErrorSbml(ConArgumentos(
          Traducir("ModeloSbml", "El compartimento %1 de la especie %2 no tiene volumen 1."),
          {s->getCompartment(), Describir(*s)}));
    double v = 0.0;
    if (s->isSetInitialConcentration())
      v = s->getInitialConcentration();
    else if (s->isSetInitialAmount())
      v = s->getInitialAmount(); // in a volume of 1
    else
      throw ErrorSbml(
          ConArgumentos(Traducir("ModeloSbml", "La especie %1 no tiene concentración inicial."),
                        {Describir(*s)}));
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.ConcReactIni = r.ConcReact = v;
    // SBML has two ways to hold a species fixed against the reactions; either one makes a fixed
    // metabolite.
    r.ConcCte = s->getBoundaryCondition() || s->getConstant();
    const auto anot = LeerAnotacion(*s, "metabolito");
    double ini = 0.0, act = 0.0;
    // The document holds one concentration, initial or current as the export chose, so a match
    // with either restores both. With ConcReactIni 1 and ConcReact 0.25 exported as current, v is
    // 0.25 and both come back. If a tool changed it to 2, neither matches and both fields stay at
    // 2.
    if (LeerExacto(anot, "ConcReactIni", ini) && LeerExacto(anot, "ConcReact", act) &&
        (MismoValorEscrito(ini, v) || MismoValorEscrito(act, v))) {
      r.ConcReactIni = ini;
      r.ConcReact = act;
    }
    if (!std::isfinite(r.ConcReactIni) || !std::isfinite(r.ConcReact))
      throw ErrorSbml(ConArgumentos(
          Traducir("ModeloSbml",
                   "La concentración inicial de la especie %1 no es un número finito."),
          {Describir(*s)}));
  }

  // Compartments of size 1, by name: many tools multiply each rate by the compartment, and such a
  // factor can be dropped without changing the law.
  std::vector<std::string> unidad;
  for (unsigned k = 0; k < m.getNumCompartments(); ++k) {
    const Compartment* c = m.getCompartment(k);
    if (c->isSetSize() && c->getSize() == 1.0)
      unidad.push_back(c->getId());
  }
  for (int i = 0; i < n; ++i) {
    const Reaction& re = *cadena[static_cast<std::size_t>(i)].reaccion;
    const KineticLaw* kl = re.getKineticLaw();
    if (kl == nullptr || kl->getMath() == nullptr)
      throw ErrorSbml(ConArgumentos(Traducir("ModeloSbml", "La reacción %1 no tiene ley cinética."),
                                    {Describir(re)}));
    ContextoLey ctx;
    ctx.sustrato = ids[static_cast<std::size_t>(i)];
    ctx.producto = ids[static_cast<std::size_t>(i) + 1];
    ctx.factoresUnidad = unidad;
    // The order is SBML's scoping: a local parameter hides a species or a global parameter of the
    // same name. The value lookup further down searches local before global for the same reason.
    ctx.clase = [&](const std::string& nombre) {
      if (kl->getParameter(nombre) != nullptr)
        return ClaseNombre::Parametro;
      if (m.getSpecies(nombre) != nullptr)
        return ClaseNombre::Especie;
      if (m.getParameter(nombre) != nullptr)
        return ClaseNombre::Parametro;
      return ClaseNombre::Otro;
    };
    const auto anot = LeerAnotacion(re, "etapa");
    const auto anotada = anot.count("ley") ? BuscarLey(anot.at("ley")) : std::nullopt;
    const auto ley = ReconocerLey(*kl->getMath(), ctx, anotada);
    if (!ley)
      throw ErrorSbml(ConArgumentos(
          Traducir("ModeloSbml", "La ley cinética de %1 no es una de las doce de Velunor."),
          {Describir(re)}));
    // The annotation counts only if the law found in the math is the one it names. If another tool
    // replaced the law, or there is no annotation, its label and exact values are ignored.
    const bool nuestra = anotada == ley->ley;

    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.Ecua = std::string(NombreLey(ley->ley));
    r.Reversible = Datos(ley->ley).reversible;
    // Our export leaves out an empty label (libSBML writes no empty attribute).
    if (nuestra)
      r.Etapa = anot.count("Etapa") ? anot.at("Etapa") : std::string();
    else
      r.Etapa = EtiquetaEtapa(i);
    // Each field takes one of three ways: the law does not use it, the law has a plain number in
    // its place, or the law names a parameter.
    for (const ParametroEtapa& parametro : ParametrosEtapa) {
      const std::string_view campo = parametro.nombre;
      const std::string c(campo);
      double exacto = 0.0;
      const bool hayExacto = nuestra && LeerExacto(anot, c, exacto);
      const auto enlace = ley->campos.find(c);
      if (enlace == ley->campos.end()) {
        // The math says nothing about this field, so only our annotation can give it; without one
        // the new model's value stays. It is not compared with anything here, and the check on the
        // whole pathway at the end catches a value that is not finite.
        if (hayExacto)
          Campo(r, campo) = exacto;
        continue;
      }
      double v = enlace->second.numero;
      if (!enlace->second.nombre.empty()) {
        const Parameter* p = kl->getParameter(enlace->second.nombre);
        v = ValorParametro(p != nullptr ? *p : *m.getParameter(enlace->second.nombre), re);
      }
      // For 1/3 the document holds 0.333333333333333, which is what the exact value would be
      // written as, so the exact one returns. If someone edited the parameter to 0.5, the two
      // disagree and 0.5 is kept.
      Campo(r, campo) = hayExacto && MismoValorEscrito(exacto, v) ? exacto : v;
      if (!std::isfinite(Campo(r, campo)))
        throw ErrorSbml(ConArgumentos(
            Traducir("ModeloSbml", "El valor de %1 en la reacción %2 no es un número finito."),
            {c, Describir(re)}));
    }
    switch (Datos(ley->ley).efector) {
    case TipoEfector::Ninguno:
      break;
    case TipoEfector::Sustrato:
      // The effector is the step's own substrate by definition, so it comes from the step's
      // position and not from the document.
      r.RiaIndex = i;
      r.Ria = NombreMetabolito(i);
      break;
    default:
      // Effectors are stored by position in the chain and get the program's own letter, not the
      // document's name for the species.
      r.RiaIndex = indice(ley->efector);
      r.Ria = NombreMetabolito(r.RiaIndex);
      break;
    }
  }
  // Values the math does not read come from our annotation alone.
  if (const std::string valor = PrimerValorNoFinito(ruta); !valor.empty())
    throw ErrorSbml(ConArgumentos(
        Traducir("ModeloSbml", "Un valor del modelo no es un número finito: %1."), {valor}));
  return ruta;
}

} // namespace

std::string EscribirModeloSbml(const Ruta& ruta, ConcentracionesSbml conc) {
  const int n = ruta.NumEtapas;
  // NumEtapas and the number of records must agree, since the loops below index up to record n.
  if (n < 1 || n > MaxEtapas || ruta.Cinetica.size() != static_cast<std::size_t>(n) + 1)
    throw ErrorSbml(Traducir("ModeloSbml", "No hay ningún modelo que exportar."));
  if (const std::string valor = PrimerValorNoFinito(ruta); !valor.empty())
    throw ErrorSbml(ConArgumentos(
        Traducir("ModeloSbml", "No se puede exportar el modelo: %1, que no es un número."),
        {valor}));
  SBMLDocument doc(3, 2);
  Model* m = doc.createModel();
  Comprobar(m->setId("velunor"), "el modelo");
  Comprobar(m->setName("Ruta de Velunor"), "el nombre");
  // Concentrations, times and parameters carry no units in the program.
  for (auto poner : {&Model::setSubstanceUnits, &Model::setTimeUnits, &Model::setVolumeUnits,
                     &Model::setExtentUnits})
    Comprobar((m->*poner)("dimensionless"), "las unidades");
  Compartment* c = m->createCompartment();
  Comprobar(c->setId(kCompartimento), "el compartimento");
  Comprobar(c->setSize(1.0), "el volumen");
  Comprobar(c->setSpatialDimensions(3.0), "las dimensiones");
  Comprobar(c->setConstant(true), "el compartimento");

  for (int i = 0; i <= n; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    Species* s = m->createSpecies();
    Comprobar(s->setId(NombreMetabolito(i)), "la especie");
    Comprobar(s->setCompartment(kCompartimento), "la especie");
    // The choice affects only the SBML value; the annotation below keeps both concentrations
    // either way.
    const double inicial = conc == ConcentracionesSbml::Iniciales ? r.ConcReactIni : r.ConcReact;
    Comprobar(s->setInitialConcentration(ValorEscribible(inicial)), "la concentración");
    // A fixed metabolite is written as a boundary species, not as a constant one: SBML allows a
    // boundary species to be reactant or product while the reactions leave its amount alone.
    Comprobar(s->setBoundaryCondition(r.ConcCte), "la especie");
    Comprobar(s->setHasOnlySubstanceUnits(false), "la especie");
    Comprobar(s->setConstant(false), "la especie");
    const XMLNode anot = Anotacion("metabolito", {{"ConcReactIni", Exacto(r.ConcReactIni)},
                                                  {"ConcReact", Exacto(r.ConcReact)}});
    Comprobar(s->appendAnnotation(&anot), "la anotación");
  }

  for (int i = 0; i < n; ++i) {
    const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    const auto ley = BuscarLey(r.Ecua);
    if (!ley)
      throw ErrorSbml(
          ConArgumentos(Traducir("ModeloSbml", "La etapa %1 no tiene una ley de velocidad válida."),
                        {EtiquetaEtapa(i)}));
    Reaction* re = m->createReaction();
    Comprobar(re->setId("etapa" + std::to_string(i + 1)), "la reacción");
    Comprobar(re->setName(NombreMetabolito(i) + " = " + NombreMetabolito(i + 1)), "el nombre");
    Comprobar(re->setReversible(Datos(*ley).reversible), "la reacción");
    SpeciesReference* a = re->createReactant();
    Comprobar(a->setSpecies(NombreMetabolito(i)), "el sustrato");
    Comprobar(a->setStoichiometry(1.0), "la estequiometría");
    Comprobar(a->setConstant(true), "el sustrato");
    SpeciesReference* b = re->createProduct();
    Comprobar(b->setSpecies(NombreMetabolito(i + 1)), "el producto");
    Comprobar(b->setStoichiometry(1.0), "la estequiometría");
    Comprobar(b->setConstant(true), "el producto");
    AnadirLeyCinetica(*re, r, *ley, i, n);

    // All parameters go in, also those the law does not use and the math therefore leaves out;
    // otherwise they would be lost on reopening the file.
    std::vector<std::pair<std::string, std::string>> atributos{{"ley", r.Ecua},
                                                               {"Etapa", EtiquetaEnSbml(r.Etapa)}};
    for (const ParametroEtapa& parametro : ParametrosEtapa)
      atributos.emplace_back(parametro.nombre, Exacto(r.*parametro.campo));
    const XMLNode anot = Anotacion("etapa", atributos);
    Comprobar(re->appendAnnotation(&anot), "la anotación");
  }

  SBMLWriter escritor;
  // writeSBMLToString returns memory from malloc that the caller must release with free, hence the
  // deleter. The string returned below is a copy made before that.
  const std::unique_ptr<char, decltype(&std::free)> texto(escritor.writeSBMLToString(&doc),
                                                          &std::free);
  if (!texto)
    throw ErrorSbml(Traducir("ModeloSbml", "No se pudo escribir el documento SBML."));
  return std::string(texto.get());
}

void ExportarSbml(const Ruta& ruta, const std::filesystem::path& destino,
                  ConcentracionesSbml conc) {
  // The document is complete before the destination is touched, so a model that is refused leaves
  // an existing file alone.
  const std::string texto = EscribirModeloSbml(ruta, conc);
  EscribirArchivoSeguro(
      destino, std::span(reinterpret_cast<const std::uint8_t*>(texto.data()), texto.size()));
}

Ruta LeerModeloSbml(std::string_view texto) {
  if (texto.size() > MaxBytesSbml)
    throw ErrorSbml(
        ConArgumentos(
            Traducir("ModeloSbml",
                     "El archivo es demasiado grande para un modelo SBML (más de %1 MB)."),
            {std::to_string(MaxBytesSbml >> 20)}),
        Traducir("ModeloSbml", "%1 es demasiado grande para ser un modelo de Velunor."));
  // libSBML wants a null-terminated string, which a string_view does not promise.
  const std::string copia(texto);
  const std::unique_ptr<SBMLDocument> doc(readSBMLFromString(copia.c_str()));
  if (!doc)
    throw ErrorSbml(Traducir("ModeloSbml", "El archivo no se puede leer como SBML."),
                    Traducir("ModeloSbml", "%1 no es un documento SBML válido."));
  try {
    return Importar(*doc);
  } catch (const ErrorSbml& e) {
    // An error that already has its sentence, such as an invalid document or one without a model,
    // passes unchanged. The other refusals from Importar carry only a reason and get a general
    // sentence here.
    if (!e.Frase().empty())
      throw;
    // A document that reads, whose model is not a pathway of ours: the reason is our own
    // sentence.
    throw ErrorSbml(e.what(),
                    Traducir("ModeloSbml", "%1 es un documento SBML, pero no una ruta que "
                                           "Velunor pueda abrir."));
  }
}

Ruta LeerModeloSbml(std::span<const std::uint8_t> bytes) {
  return LeerModeloSbml(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Ruta ImportarSbml(const std::filesystem::path& archivo) {
  try {
    // The size limit applies already while reading. Catching the base class turns errors of the
    // file and of its contents alike into an ErrorSbml with the file's name.
    return LeerModeloSbml(LeerArchivo(archivo, MaxBytesSbml));
  } catch (const ErrorAlmacen& e) {
    throw ErrorSbml(MensajeRechazo(archivo, e));
  }
}

std::string EtiquetaEnSbml(std::string_view etiqueta) {
  // An XML attribute keeps no control character: tabs and line ends come back as spaces, the
  // others and U+FFFE, U+FFFF make the document unreadable.
  std::string s(etiqueta);
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Unsigned, because where char is signed a byte such as 0xEF would be negative and pass for a
    // control character. U+FFFE and U+FFFF are EF BF BE and EF BF BF in UTF-8; the mask 0xFE makes
    // both last bytes equal to BE, and the three bytes become one space.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20) {
      s[i] = ' ';
    } else if (c == 0xEF && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xBF &&
               (static_cast<unsigned char>(s[i + 2]) & 0xFE) == 0xBE) {
      s.replace(i, 3, " ");
    }
  }
  return s;
}

bool PareceXml(std::span<const std::uint8_t> bytes) {
  return PareceTextoQueEmpiezaPor(bytes, '<');
}

} // namespace velunor
