#pragma once
// Models as JSON text, for scripts and for teachers who prepare exercises:
//
//   {"format": "velunor-model", "version": 1,
//    "steps": [{"Ecua": "...", "Vmd": 1, "Kmd": 1, "Vmi": 1, "Kmi": 1, "Keq": 1, "Ki": 1,
//               "Ka": 1, "L": 1, "nH": 1, "Ria": "A", "Etapa": "A=B"}, ...],
//    "metabolites": [{"ConcReactIni": 1, "ConcReact": 1, "ConcCte": false}, ...]}
//
// N steps (1 to 9) and N+1 metabolites. A missing parameter is 1.0, as in a new model; a
// missing ConcReact equals ConcReactIni; "Ria" belongs only to the laws with an effector;
// "Etapa" (the step's label) is optional and defaults to A=B, B=C, ... Unlike a model file, the
// Hill coefficient nH is kept.

#include "model/Modelo.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace velunor {

// A JSON model that cannot be used; the text names the place and the reason, in Spanish.
class ErrorModeloJson : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

Ruta LeerModeloJson(std::string_view texto);
std::string EscribirModeloJson(const Ruta& ruta);

} // namespace velunor
