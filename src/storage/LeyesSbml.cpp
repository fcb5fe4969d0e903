/*
 * Recognises a rate law by its structure. Canonica reduces both the libSBML tree of a kinetic law
 * and the known formulas to flattened Expr trees, and Casador searches for an assignment of a
 * formula's placeholders to the names and numbers of the kinetic law. ReconocerLey tries the
 * templates of Plantillas through Probar until the first match. No algebra is done beyond
 * flattening and moving signs, which is why some laws have a second template.
 */
#include "storage/LeyesSbml.h"

#include "model/Parametros.h"

#include <sbml/math/ASTNode.h>
#include <sbml/math/L3Parser.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>

namespace velunor {

namespace {

// The engine's form of each law, in the order of the Ley enumeration.
constexpr std::array<std::string_view, NumLeyes> kFormulas = {
    // Michaelis-Menten (Reversible)
    "Vmd * S / Kmd / ((S / Kmd + 1) + P / Kmi) - Vmi * P / Kmi / ((S / Kmd + 1) + P / Kmi)",
    // Michaelis-Menten (Irreversible)
    "Vmd * S / (Kmd + S)",
    // Activación alostérica (Irreversible)
    "(X / Ka + 1)^2 * (Vmd * S * (S / Kmd + 1)) / (((S / Kmd + 1)^2 * (X / Ka + 1)^2 + L) * Kmd)",
    // Flujo constante (Irreversible)
    "Vmd",
    // Acción de masas (Irreversible)
    "Kmd * S",
    // Inhibición no comp. (Irreversible)
    "Vmd / (X / Ki + 1) * (S / (Kmd + S))",
    // Inhibición comp. (Reversible)
    "Vmd * S / Kmd / ((S / Kmd + 1) + P / Kmi + X / Ki) - "
    "Vmi * P / Kmi / ((S / Kmd + 1) + P / Kmi + X / Ki)",
    // Inhibición no comp. (Reversible)
    "Vmd * S / Kmd / (((S / Kmd + 1) + P / Kmi) * (X / Ki + 1)) - "
    "Vmi * P / Kmi / (((S / Kmd + 1) + P / Kmi) * (X / Ki + 1))",
    // Coop. Hill (Irreversible)
    "S^nH * Vmd / (Kmd^nH + S^nH)",
    // Inh. exceso sustrato (Irreversible)
    "Vmd * S / Kmd / ((S / Kmd + 1) + S * S / Ki)",
    // Inhibición comp. (Irreversible)
    "Vmd * S / Kmd / ((S / Kmd + 1) + X / Ki)",
    // Inhibición alost. (Reversible)
    "Vmd * S / Kmd / ((X / Ki)^nH + ((S / Kmd + 1) + P / Kmi)) - "
    "Vmi * P / Kmi / ((X / Ki)^nH + ((S / Kmd + 1) + P / Kmi))",
};

// Other tools write a reversible law over one common denominator.
std::string FormaFactorizada(Ley ley) {
  // The two fractions of the main formula form a sum, this one a product with a sum inside;
  // Canonica does not distribute, so one template cannot match both. Laws without such a form give
  // an empty string and get a single template.
  std::string d;
  switch (ley) {
  case Ley::MMR:
    d = "(S / Kmd + 1 + P / Kmi)";
    break;
  case Ley::ICR:
    d = "(S / Kmd + 1 + P / Kmi + X / Ki)";
    break;
  case Ley::InhNCR:
    d = "((S / Kmd + 1 + P / Kmi) * (X / Ki + 1))";
    break;
  case Ley::IAR:
    d = "((X / Ki)^nH + S / Kmd + 1 + P / Kmi)";
    break;
  default:
    return {};
  }
  return "(Vmd * S / Kmd - Vmi * P / Kmi) / " + d;
}

constexpr int kProfundidadMaxima = 64;

bool EsEspecie(const std::string& n) {
  return n == "S" || n == "P" || n == "X";
}

// A sum or a product is a list of children each with a sign (sum) or an exponent of +1 or -1
// (product), flattened, so that grouping and the order of terms do not matter.
struct Expr {
  // hijos and signos have equal length and are edited together. A Potencia holds the base in
  // hijos[0] and the exponent in hijos[1].
  enum class Tipo { Numero, Nombre, Suma, Producto, Potencia } tipo = Tipo::Numero;
  double numero = 0.0;
  std::string nombre;
  std::vector<Expr> hijos;
  std::vector<int> signos; // Suma: +1/-1 per term; Producto: exponent +1/-1 per factor
};

Expr Compuesta(Expr::Tipo tipo) {
  Expr e;
  e.tipo = tipo;
  return e;
}

// One level of flattening is enough, as t was built flat. For a - (b - c), t holds b with +1 and c
// with -1; signo -1 turns them into -1 and +1, giving a - b + c.
void AnadirTermino(Expr& suma, Expr t, int signo) {
  if (t.tipo == Expr::Tipo::Suma) {
    for (std::size_t k = 0; k < t.hijos.size(); ++k)
      suma.hijos.push_back(std::move(t.hijos[k])), suma.signos.push_back(signo * t.signos[k]);
    return;
  }
  suma.hijos.push_back(std::move(t));
  suma.signos.push_back(signo);
}

// A lone child with -1 keeps its wrapper, since that is how -a or a bare divisor is represented.
Expr Cerrar(Expr e) {
  if (e.hijos.size() == 1 && e.signos[0] == 1)
    return std::move(e.hijos[0]);
  return e;
}

Expr Negar(Expr e) {
  Expr s = Compuesta(Expr::Tipo::Suma);
  AnadirTermino(s, std::move(e), -1);
  return Cerrar(std::move(s));
}

// Adds a factor to a product; a negated factor moves its sign out to the product's sign.
void AnadirFactor(Expr& prod, Expr f, int exponente, int& signo) {
  if (f.tipo == Expr::Tipo::Suma && f.hijos.size() == 1 && f.signos[0] == -1) {
    signo = -signo;
    f = std::move(f.hijos[0]);
  }
  // In a / (b / c) the divisor holds b with +1 and c with -1; exponente -1 makes them -1 and +1,
  // the factors of a * c / b. The recursion also lifts the signs of inner factors through the
  // shared signo.
  if (f.tipo == Expr::Tipo::Producto) {
    for (std::size_t k = 0; k < f.hijos.size(); ++k)
      AnadirFactor(prod, std::move(f.hijos[k]), exponente * f.signos[k], signo);
    return;
  }
  prod.hijos.push_back(std::move(f));
  prod.signos.push_back(exponente);
}

Expr CerrarProducto(Expr prod, int signo) {
  Expr e = Cerrar(std::move(prod));
  return signo < 0 ? Negar(std::move(e)) : e;
}

// Returns nothing as soon as a node is of another kind, such as a function call, because a partial
// tree could match the wrong law.
std::optional<Expr> Canonica(const ASTNode& n, int profundidad) {
  if (profundidad > kProfundidadMaxima)
    return std::nullopt;
  const unsigned hijos = n.getNumChildren();
  auto hijo = [&](unsigned k) -> std::optional<Expr> {
    const ASTNode* h = n.getChild(k);
    if (h == nullptr)
      return std::nullopt;
    return Canonica(*h, profundidad + 1);
  };
  switch (n.getType()) {
  // The numeric kinds all become a double, so 2 and 2.0 compare equal in Casar.
  case AST_INTEGER:
  case AST_REAL:
  case AST_REAL_E:
  case AST_RATIONAL: {
    Expr e;
    e.numero = n.getValue();
    return e;
  }
  case AST_NAME: {
    if (n.getName() == nullptr)
      return std::nullopt;
    Expr e;
    e.tipo = Expr::Tipo::Nombre;
    e.nombre = n.getName();
    return e;
  }
  case AST_PLUS:
  case AST_MINUS: {
    if (hijos == 0 || (n.getType() == AST_MINUS && hijos > 2))
      return std::nullopt;
    Expr s = Compuesta(Expr::Tipo::Suma);
    for (unsigned k = 0; k < hijos; ++k) {
      auto h = hijo(k);
      if (!h)
        return std::nullopt;
      const bool resta = n.getType() == AST_MINUS && (hijos == 1 || k == 1);
      AnadirTermino(s, std::move(*h), resta ? -1 : 1);
    }
    return Cerrar(std::move(s));
  }
  case AST_TIMES:
  case AST_DIVIDE: {
    if (hijos == 0 || (n.getType() == AST_DIVIDE && hijos != 2))
      return std::nullopt;
    Expr p = Compuesta(Expr::Tipo::Producto);
    int signo = 1;
    for (unsigned k = 0; k < hijos; ++k) {
      auto h = hijo(k);
      if (!h)
        return std::nullopt;
      AnadirFactor(p, std::move(*h), n.getType() == AST_DIVIDE && k == 1 ? -1 : 1, signo);
    }
    return CerrarProducto(std::move(p), signo);
  }
  case AST_POWER:
  case AST_FUNCTION_POWER: {
    if (hijos != 2)
      return std::nullopt;
    auto base = hijo(0);
    auto exponente = hijo(1);
    if (!base || !exponente)
      return std::nullopt;
    // Powers are not expanded or merged: S^2 stays different from S * S.
    Expr e = Compuesta(Expr::Tipo::Potencia);
    e.hijos.push_back(std::move(*base));
    e.hijos.push_back(std::move(*exponente));
    e.signos = {1, 1};
    return e;
  }
  default:
    return std::nullopt;
  }
}

// ---- Matching a law's formula against a kinetic law --------------------------------------

using Enlaces = std::map<std::string, ValorCampo>;
using Seguir = std::function<bool(const Enlaces&)>;

// Backtracking matcher in continuation style: seguir stands for the rest of the match still to be
// done. When it returns false, the caller tries its next pairing, so an early wrong choice is
// undone without extra state.
class Casador {
public:
  explicit Casador(const ContextoLey& ctx) : ctx_(ctx) {}

  // Calls seguir with every way the pattern matches e under the bindings so far; true as soon
  // as one call returns true.
  bool Casar(const Expr& pat, const Expr& e, const Enlaces& en, const Seguir& seguir) const {
    using T = Expr::Tipo;
    switch (pat.tipo) {
    case T::Numero:
      return e.tipo == T::Numero && e.numero == pat.numero && seguir(en);
    case T::Nombre:
      return Enlazar(pat.nombre, e, en, seguir);
    case T::Potencia:
      if (e.tipo != T::Potencia)
        return false;
      return Casar(pat.hijos[0], e.hijos[0], en, [&](const Enlaces& en2) {
        return Casar(pat.hijos[1], e.hijos[1], en2, seguir);
      });
    case T::Suma:
    case T::Producto:
      // Equal counts are required, so an extra term means no match. The limit of 16 bounds the
      // orderings tried and keeps the bit mask of CasarHijos within an unsigned.
      if (e.tipo != pat.tipo || e.hijos.size() != pat.hijos.size() || e.hijos.size() > 16)
        return false;
      return CasarHijos(pat, e, 0, 0, en, seguir);
    }
    return false;
  }

private:
  // Pairs pattern child k with an unused child of e of the same sign; bit j of usados marks child
  // j as taken. For Vmd * S against glc * V, with glc the substrate and V a parameter, Vmd rejects
  // glc and takes V (usados 2), then S takes glc (usados 3).
  bool CasarHijos(const Expr& pat, const Expr& e, std::size_t k, unsigned usados, const Enlaces& en,
                  const Seguir& seguir) const {
    if (k == pat.hijos.size())
      return seguir(en);
    for (std::size_t j = 0; j < e.hijos.size(); ++j) {
      if ((usados & (1u << j)) != 0 || e.signos[j] != pat.signos[k])
        continue;
      const bool casa = Casar(pat.hijos[k], e.hijos[j], en, [&](const Enlaces& en2) {
        return CasarHijos(pat, e, k + 1, usados | (1u << j), en2, seguir);
      });
      if (casa)
        return true;
    }
    return false;
  }

  bool Enlazar(const std::string& marcador, const Expr& e, const Enlaces& en,
               const Seguir& seguir) const {
    ValorCampo v;
    // S and P must be the reaction's own substrate and product, while X takes any species.
    if (EsEspecie(marcador)) {
      if (e.tipo != Expr::Tipo::Nombre || ctx_.clase(e.nombre) != ClaseNombre::Especie)
        return false;
      if ((marcador == "S" && e.nombre != ctx_.sustrato) ||
          (marcador == "P" && e.nombre != ctx_.producto))
        return false;
      v.nombre = e.nombre;
    } else if (e.tipo == Expr::Tipo::Numero) {
      v.numero = e.numero;
    } else if (e.tipo == Expr::Tipo::Nombre && ctx_.clase(e.nombre) == ClaseNombre::Parametro) {
      v.nombre = e.nombre;
    } else {
      return false;
    }
    // A repeated placeholder must stand for the same value each time: Kmd occurs several times in
    // the reversible Michaelis-Menten formula, and two different constants there are not that law.
    const auto it = en.find(marcador);
    if (it != en.end())
      return it->second == v && seguir(en);
    // Extended in a copy, so en is unchanged when the search returns here and tries another
    // branch.
    Enlaces en2 = en;
    en2.emplace(marcador, v);
    return seguir(en2);
  }

  const ContextoLey& ctx_;
};

struct Plantilla {
  Ley ley;
  Expr forma;
};

// The formulas are constants of the program, so a failure here is a programming error and throws
// logic_error. The parser's tree belongs to the caller, hence the unique_ptr.
Expr Analizar(std::string_view formula) {
  const std::unique_ptr<ASTNode> ast(SBML_parseL3Formula(std::string(formula).c_str()));
  if (!ast)
    throw std::logic_error("fórmula de ley ilegible: " + std::string(formula));
  auto e = Canonica(*ast, 0);
  if (!e)
    throw std::logic_error("fórmula de ley no canónica: " + std::string(formula));
  return std::move(*e);
}

// Parsed once, on first use, and then shared; ReconocerLey keeps pointers into this vector, which
// is not modified afterwards.
const std::vector<Plantilla>& Plantillas() {
  static const std::vector<Plantilla> plantillas = [] {
    std::vector<Plantilla> v;
    for (const DatosLey& d : CatalogoLeyes) {
      v.push_back({d.ley, Analizar(FormulaLey(d.ley))});
      const std::string otra = FormaFactorizada(d.ley);
      if (!otra.empty())
        v.push_back({d.ley, Analizar(otra)});
    }
    return v;
  }();
  return plantillas;
}

void Marcadores(const Expr& e, std::set<std::string>& nombres) {
  if (e.tipo == Expr::Tipo::Nombre)
    nombres.insert(e.nombre);
  for (const Expr& h : e.hijos)
    Marcadores(h, nombres);
}

// The law multiplied by a compartment of size 1 (as tools that write rates in amount per time
// do) is the same law.
std::optional<Expr> SinFactorUnidad(const Expr& e, const ContextoLey& ctx) {
  // Flattening has made the compartment a direct factor. Only one is removed, and only from the
  // numerator: C * k leaves the single factor k, which Cerrar unwraps so that it can match the
  // constant flux.
  if (e.tipo != Expr::Tipo::Producto)
    return std::nullopt;
  for (std::size_t k = 0; k < e.hijos.size(); ++k) {
    const Expr& f = e.hijos[k];
    if (e.signos[k] == 1 && f.tipo == Expr::Tipo::Nombre &&
        std::find(ctx.factoresUnidad.begin(), ctx.factoresUnidad.end(), f.nombre) !=
            ctx.factoresUnidad.end()) {
      Expr resto = e;
      resto.hijos.erase(resto.hijos.begin() + static_cast<std::ptrdiff_t>(k));
      resto.signos.erase(resto.signos.begin() + static_cast<std::ptrdiff_t>(k));
      return Cerrar(std::move(resto));
    }
  }
  return std::nullopt;
}

std::optional<LeyReconocida> Probar(const Plantilla& p, const Expr& e, const ContextoLey& ctx) {
  std::optional<Enlaces> hallados;
  Casador(ctx).Casar(p.forma, e, {}, [&](const Enlaces& en) {
    hallados = en;
    return true;
  });
  if (!hallados)
    return std::nullopt;
  LeyReconocida r{p.ley, {}, {}};
  for (const auto& [marcador, valor] : *hallados) {
    if (marcador == "X")
      r.efector = valor.nombre;
    else if (!EsEspecie(marcador))
      r.campos.emplace(marcador, valor);
  }
  return r;
}

} // namespace

std::string_view FormulaLey(Ley ley) {
  return kFormulas[static_cast<std::size_t>(ley)];
}

// The set removes repeats but sorts by name, so the result is rebuilt in the order of
// ParametrosEtapa.
std::vector<std::string> CamposLey(Ley ley) {
  std::set<std::string> nombres;
  for (const Plantilla& p : Plantillas())
    if (p.ley == ley)
      Marcadores(p.forma, nombres);
  std::vector<std::string> campos;
  for (const ParametroEtapa& p : ParametrosEtapa)
    if (nombres.count(std::string(p.nombre)))
      campos.emplace_back(p.nombre);
  return campos;
}

std::optional<LeyReconocida> ReconocerLey(const ASTNode& math, const ContextoLey& contexto,
                                          std::optional<Ley> preferida) {
  const auto e = Canonica(math, 0);
  if (!e)
    return std::nullopt;
  // The law as written is tried against every template before the form without the compartment.
  std::vector<Expr> formas{*e};
  if (auto sin = SinFactorUnidad(*e, contexto))
    formas.push_back(std::move(*sin));
  // The first match wins, so the preferred law goes first and decides when several laws would fit.
  std::vector<const Plantilla*> orden;
  for (const Plantilla& p : Plantillas())
    if (preferida && p.ley == *preferida)
      orden.push_back(&p);
  for (const Plantilla& p : Plantillas())
    if (!preferida || p.ley != *preferida)
      orden.push_back(&p);
  for (const Expr& forma : formas)
    for (const Plantilla* p : orden)
      if (auto r = Probar(*p, forma, contexto))
        return r;
  return std::nullopt;
}

} // namespace velunor
