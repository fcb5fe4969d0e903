#pragma once
// The twelve rate laws as SBML math: the formula each law is exported with, and the recognition
// of a kinetic law's math as one of them, up to the order of terms and factors.
//
// A law is written over placeholder names: S (substrate), P (product), X (effector) and the
// record fields it reads (Vmd, Kmd, Vmi, Kmi, Ki, Ka, L, nH). Recognition matches a kinetic
// law's math against these formulas, binding S and P to the reaction's own species, X to any
// species, and each field to a parameter or a number, the same one wherever it appears.

#include "model/Modelo.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ASTNode;

namespace velunor {

// The formula in SBML's infix syntax, evaluated as the engine evaluates it (a/b/c left to right,
// the reversible laws as forward minus reverse rate).
std::string_view FormulaLey(Ley ley);

// The record fields the law reads, in the order of ParametrosEtapa (no law reads Keq).
std::vector<std::string> CamposLey(Ley ley);

// What a name in a kinetic law stands for, as the reaction's scope resolves it.
enum class ClaseNombre { Especie, Parametro, Otro };

// A field bound to a parameter's id or to a number written in the math.
struct ValorCampo {
  std::string nombre; // empty when the math holds the number itself
  double numero = 0.0;
  bool operator==(const ValorCampo&) const = default;
};

struct LeyReconocida {
  Ley ley;
  std::map<std::string, ValorCampo> campos; // every field of CamposLey(ley)
  std::string efector;                      // species bound to X; empty for laws without one
};

struct ContextoLey {
  std::string sustrato; // the reactant's id
  std::string producto; // the product's id
  std::function<ClaseNombre(const std::string&)> clase;
  std::vector<std::string> factoresUnidad; // names of value 1 that may multiply the whole law
};

// The first law whose formula matches the math (the preferred one tried first); nothing when
// no law matches, the math uses anything but + - * / and powers, or nests too deep.
std::optional<LeyReconocida> ReconocerLey(const ASTNode& math, const ContextoLey& contexto,
                                          std::optional<Ley> preferida = std::nullopt);

} // namespace velunor
