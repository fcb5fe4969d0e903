#pragma once
// What the main window asks of the model-file storage while it starts up and closes. The window
// calls these at the moments its start-up gives; AlmacenTablaModelos does the real work, and
// these defaults do nothing.

#include <filesystem>

namespace velunor {

class GanchosAlmacen {
public:
  virtual ~GanchosAlmacen() = default;
  // While the window is created: make the working table ready and open it.
  virtual void AbrirTablaDeTrabajo() {}
  // At every start state and when the program exits.
  virtual void CerrarTablaDeTrabajo() {}
  // At the first start state only (not again after Terminar): set up what model files need.
  virtual void PrepararTablaDeTrabajo() {}
  // The folder of the working table once it is ready; empty while model files cannot be used.
  virtual std::filesystem::path CarpetaDeTrabajo() const { return {}; }
};

} // namespace velunor
