#include "ui/corrida/UnitHiloResultados.h"

#include "common/ErrorNumerico.h"
#include "simulation/EnlaceCorrida.h"
#include "simulation/MotorSimulacion.h"

#include <exception>

namespace velunor {

TResultados::TResultados(MotorSimulacion& motor, EnlaceCorrida& enlace, QObject* padre)
    : QThread(padre), motor_(motor), enlace_(enlace) {
  setObjectName(QStringLiteral("TResultados"));
}

void TResultados::run() {
  try {
    while (!motor_.Terminada()) {
      if (!enlace_.EsperarTurno()) {
        enlace_.Acabar();
        return;
      }
      try {
        motor_.Iterar();
      } catch (const std::exception& e) {
        // The engine has undone the iteration; the worker holds itself until the user continues
        // (the same iteration is tried again) or ends the run.
        enlace_.AvisarFallo(MensajeUsuario(e));
      }
    }
    if (!enlace_.Cancelado())
      motor_.Finalizar();
  } catch (const std::exception& e) {
    // Nothing else can throw here; a thread must not end the program by throwing out of run().
    enlace_.AvisarFallo(MensajeUsuario(e));
  }
  enlace_.Acabar();
}

} // namespace velunor
