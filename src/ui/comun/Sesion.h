#pragma once
// One working session of the main window: the pathway being built, the rates of its last
// evaluation, the run state, the control analysis of the last ButCoef press and the model file
// it came from. The window owns it and hands it to the dialogs and the run control; none of them
// keeps a reference to the window's widgets.

#include "analysis/ControlMetabolico.h"
#include "model/LeyesVelocidad.h"
#include "model/Modelo.h"
#include "simulation/MotorSimulacion.h"

#include <QString>

namespace velunor {

struct SesionModelo {
  // A run's worker writes the evaluation and the run state at every iteration and reads the
  // model: each on cache lines of its own, apart from what the window keeps beside them.
  alignas(64) Ruta ruta;
  alignas(64) Evaluacion evaluacion;
  alignas(64) EstadoCorrida estado;
  // The elasticities of the last ButCoef press, kept until the next one.
  alignas(64) ControlMetabolico controlMetabolico;

  // The model file: its name (the window's caption), whether the pathway came from one and
  // the step-count entry has not yet run on it (ModeloCargado), and whether one was ever opened.
  QString NombreModelo;
  bool ModeloCargado = false;
  bool ArchivoCargado = false;
};

} // namespace velunor
