#include "storage/TablaModelos.h"

#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace velunor {

const std::vector<Columna>& ColumnasModelo() {
  using T = TipoColumna;
  static const std::vector<Columna> columnas = {
      {"Etapa", T::Texto, 3, true, ""},
      {"Reactivos", T::Texto, 1, true, std::string(ReactivosPorDefecto)},
      {"ConcReact", T::Real, 8, false, ""},
      {"ConcReactIni", T::Real, 8, false, ""},
      {"ConcCte", T::Texto, 2, false, ""},
      {"Productos", T::Texto, 1, false, ""},
      {"Ecua", T::Texto, 40, true, ""},
      {"Vmd", T::Real, 8, true, ""},
      {"Kmd", T::Real, 8, true, ""},
      {"Vmi", T::Real, 8, true, ""},
      {"Kmi", T::Real, 8, false, ""},
      {"Keq", T::Real, 8, false, ""},
      {"Ki", T::Real, 8, false, ""},
      {"Ka", T::Real, 8, false, ""},
      {"L", T::Real, 8, false, ""},
      {"Ria", T::Texto, 1, false, ""},
      {"RiaIndex", T::Entero, 2, false, ""},
  };
  return columnas;
}

std::filesystem::path CarpetaDatos() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/')
    return std::filesystem::path(xdg) / "velunor";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0')
    return std::filesystem::path(home) / ".local" / "share" / "velunor";
  throw ErrorAlmacen("No se encuentra la carpeta de datos del usuario: ni XDG_DATA_HOME ni HOME "
                     "están definidas.");
}

std::filesystem::path RutaTablaModelos(const std::filesystem::path& carpeta) {
  return carpeta / NombreTablaModelos;
}

void PrepararTablaModelos(const std::filesystem::path& carpeta) {
  std::error_code ec;
  std::filesystem::create_directories(carpeta, ec);
  if (ec)
    throw ErrorAlmacen("No se pudo crear la carpeta de datos «" + carpeta.string() +
                       "»: " + MotivoSistema(ec.value()) + ".");
  // The folder's write bits first, which the system does not enforce on the superuser ...
  if (const std::string motivo = SinEscritura(carpeta); !motivo.empty())
    throw ErrorAlmacen("No se puede escribir en la carpeta de datos «" + carpeta.string() +
                       "»: " + motivo + ".");
  // ... then a probe file, the one reliable test of the rest: mounts, quotas, odd file systems.
  const std::filesystem::path prueba = carpeta / ".velunor-prueba-escritura";
  const int fd = ::open(prueba.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0)
    throw ErrorAlmacen("No se puede escribir en la carpeta de datos «" + carpeta.string() +
                       "»: " + MotivoSistema(errno) + ".");
  ::close(fd);
  ::unlink(prueba.c_str());

  const std::filesystem::path ruta = RutaTablaModelos(carpeta);
  Tabla tabla(ruta, ColumnasModelo());
  try {
    tabla.Abrir();
  } catch (const ErrorAlmacen&) {
    // Missing or unreadable: the working table only ever holds the last model written or read,
    // which the user has in a model file, so a fresh empty one loses nothing of theirs.
    Tabla::Crear(ruta, ColumnasModelo());
    tabla.Abrir();
  }
  tabla.Cerrar();
}

} // namespace velunor
