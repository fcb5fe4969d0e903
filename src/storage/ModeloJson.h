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
// Hill coefficient nH is kept. Any finite number is taken, negative ones too, as a model file
// takes them.

#include "model/Modelo.h"
#include "storage/ErrorAlmacen.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velunor {

// A JSON model that cannot be used: what() names the place and the reason; Frase() says it for
// the user.
class ErrorModeloJson : public ErrorAlmacen {
public:
  using ErrorAlmacen::ErrorAlmacen;
};

Ruta LeerModeloJson(std::string_view texto);

// Refuses, with ErrorModeloJson, what its reader would refuse: a step without a known law, an
// effector outside the pathway, a number that is not finite, a label with a null character.
std::string EscribirModeloJson(const Ruta& ruta);

// True when the bytes look like a JSON model: '{' after an optional UTF-8 byte-order mark and
// blanks, and no null byte near the start (PareceTextoQueEmpiezaPor).
bool PareceJson(std::span<const std::uint8_t> bytes);

// The text of a JSON document without its UTF-8 byte-order mark, if it has one.
std::string_view TextoJson(std::span<const std::uint8_t> bytes);

} // namespace velunor
