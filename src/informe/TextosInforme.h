#pragma once
// Every heading and sentence of the practical's report that a user reads, in one table, so that
// a translation reaches them all in one place. The table grows with the report (new keys are
// added, an existing key keeps its meaning).

#include <string>
#include <string_view>
#include <vector>

namespace velunor {

enum class TextoInforme {
  Titulo,     // "Informe de la práctica"
  SinGuardar, // the file name of a model never saved
  Fecha,      // "Fecha: %1"
  Modelo,     // "Modelo: %1"
  // Section titles, in the document's order.
  SeccionRuta,
  SeccionEtapas,
  SeccionMetabolitos,
  SeccionCorrida,
  SeccionEstacionario,
  SeccionFlujos,
  SeccionCoeficientes,
  SeccionTeoremas,
  SeccionEvolucion,
  SeccionPredicciones,
  SeccionTitulacion,
  SeccionBarridos,
  SeccionOfertaDemanda,
  NumTextos // not a text: the count
};

// The text of a key; a text with "%1", "%2", ... takes the arguments of Rellenar.
std::string_view Texto(TextoInforme t);

// patron with "%1" ... "%9" replaced by the arguments in order (a missing argument leaves the
// "%n" as it is); any other "%" is kept.
std::string Rellenar(std::string_view patron, const std::vector<std::string>& argumentos);

} // namespace velunor
