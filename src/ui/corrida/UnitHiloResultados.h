#pragma once
// The worker thread of a run: it drives the engine one iteration at a time and meets the window
// thread only through EnlaceCorrida, between iterations.

#include <QThread>

namespace velunor {

class EnlaceCorrida;
class MotorSimulacion;

class TResultados : public QThread {
  Q_OBJECT
public:
  // The engine must have been started (Iniciar) already, on the window thread, so that a model
  // it refuses never gets a worker.
  TResultados(MotorSimulacion& motor, EnlaceCorrida& enlace, QObject* padre = nullptr);

protected:
  void run() override;

private:
  MotorSimulacion& motor_;
  EnlaceCorrida& enlace_;
};

} // namespace velunor
