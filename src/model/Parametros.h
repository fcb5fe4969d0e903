#pragma once
// The nine kinetic parameters of a step, declared once: the name every model format writes,
// the record field that holds the value, and what a newly sized model gets. Readers, writers
// and checks loop over this table instead of naming the parameters one by one.

#include "model/Modelo.h"

#include <array>
#include <string>
#include <string_view>

namespace velunor {

struct ParametroEtapa {
  std::string_view nombre; // "Vmd", ... as model files, JSON models and SBML annotations write it
  double TipoCine::*campo;
  double porDefecto; // the value AjustarModelo gives a step
};

inline constexpr int NumParametros = 9;

// In the order of the record and of a model file's columns.
inline constexpr std::array<ParametroEtapa, NumParametros> ParametrosEtapa = {{
    {"Vmd", &TipoCine::Vmd, 1.0},
    {"Kmd", &TipoCine::Kmd, 1.0},
    {"Vmi", &TipoCine::Vmi, 1.0},
    {"Kmi", &TipoCine::Kmi, 1.0},
    {"Keq", &TipoCine::Keq, 1.0},
    {"Ki", &TipoCine::Ki, 1.0},
    {"Ka", &TipoCine::Ka, 1.0},
    {"L", &TipoCine::L, 1.0},
    {"nH", &TipoCine::nH, 1.0},
}};

// The parameter of that name (exact, case-sensitive); nullptr for any other text.
const ParametroEtapa* BuscarParametro(std::string_view nombre);

// The first value of the model that is not a finite number, among those every format writes:
// the nine parameters of steps 0 ... N-1 and the concentrations of metabolites 0 ... N. Empty
// when there is none; else where it is and what it is, for a message: "la etapa A = B tiene
// Vmd = inf", "el metabolito C tiene ConcReact = nan".
std::string PrimerValorNoFinito(const Ruta& ruta);

} // namespace velunor
