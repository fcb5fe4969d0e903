#pragma once
// The model-file storage behind the main window: the working table in the user's data folder,
// made ready while the window is created.

#include "ui/GanchosAlmacen.h"

namespace velunor {

class AlmacenTablaModelos : public GanchosAlmacen {
public:
  // An empty folder stands for the user's data folder (CarpetaDatos), looked up at set-up.
  explicit AlmacenTablaModelos(std::filesystem::path carpeta = {});

  // Creates the folder and the working table when missing; throws ErrorAlmacen with the
  // reason, and model files then stay unavailable.
  void AbrirTablaDeTrabajo() override;
  std::filesystem::path CarpetaDeTrabajo() const override { return lista_; }

private:
  std::filesystem::path carpeta_;
  std::filesystem::path lista_; // set once the set-up has succeeded
};

} // namespace velunor
