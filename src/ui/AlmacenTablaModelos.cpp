#include "ui/AlmacenTablaModelos.h"

#include "storage/TablaModelos.h"

#include <utility>

namespace velunor {

AlmacenTablaModelos::AlmacenTablaModelos(std::filesystem::path carpeta)
    : carpeta_(std::move(carpeta)) {}

// The table layer opens the table for each command and closes it after, so there is nothing
// to keep open or close at the start state.
void AlmacenTablaModelos::AbrirTablaDeTrabajo() {
  const std::filesystem::path carpeta = carpeta_.empty() ? CarpetaDatos() : carpeta_;
  PrepararTablaModelos(carpeta);
  lista_ = carpeta;
}

} // namespace velunor
