#pragma once
// What the run control needs of the main window, and nothing more: the window's states during a
// run, by name (the window applies them as it follows the document's phase); the few values it
// reads from the window's entries; the labels it updates; and the program's messages. The window
// keeps its controls to itself and decides, in one place, what each state enables, disables,
// shows and focuses.

#include <QString>

namespace velunor {

enum class EstadoVentana {
  Reinicio,     // a restart was accepted: the window is ready for a new run
  EnMarcha,     // a new run has started
  Continuada,   // a held run goes on (Continuar)
  Pausa,        // the run is held (Detener)
  Fallo,        // the run was held by a fault in an iteration
  PasoAPaso,    // step-by-step mode on: Paso gives one iteration
  SinPasoAPaso, // step-by-step mode off again
  Acabada,      // the run has come to its end
  Terminada,    // Terminar: back to the start state
};

class VentanaCorrida {
public:
  virtual ~VentanaCorrida() = default;

  virtual void AplicarEstado(EstadoVentana estado) = 0;

  // The end-time box and what it shows once accepted (0 or TiempoInfinito: no end).
  virtual QString TextoTiempo() const = 0;
  virtual void TiempoAceptado(int tiempo) = 0;
  // The speed bar, -200 (slowest) .. 0 (fastest).
  virtual int Velocidad() const = 0;
  virtual void FijarVelocidad(int velocidad) = 0;
  // The progress bar, the iteration number and the steady-state banner.
  virtual void MostrarProgreso(int valor) = 0;
  virtual void MostrarIteracion(int paso) = 0;
  virtual void MostrarEstacionario(bool visible) = 0;

  virtual bool Preguntar(const QString& texto) = 0;
  virtual void Informar(const QString& texto) = 0;
  virtual void MostrarError(const QString& texto) = 0;

protected:
  VentanaCorrida() = default;
  VentanaCorrida(const VentanaCorrida&) = default;
  VentanaCorrida& operator=(const VentanaCorrida&) = default;
};

} // namespace velunor
