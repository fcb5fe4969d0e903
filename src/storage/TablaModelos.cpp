#include "storage/TablaModelos.h"

#include "common/Idioma.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace velunor {

namespace {

// A model file has a column for every step parameter but the Hill coefficient.
constexpr std::string_view ParametroSinColumna = "nH";

// The parameters every step row must hold; the others may be left blank (and read 0).
bool ParametroRequerido(std::string_view nombre) {
  return nombre == "Vmd" || nombre == "Kmd" || nombre == "Vmi";
}

} // namespace

const std::vector<Columna>& ColumnasModelo() {
  using T = TipoColumna;
  static const std::vector<Columna> columnas = [] {
    std::vector<Columna> c = {
        {"Etapa", T::Texto, AnchoEtapa, true, ""},
        {"Reactivos", T::Texto, 1, true, std::string(ReactivosPorDefecto)},
        {"ConcReact", T::Real, 8, false, ""},
        {"ConcReactIni", T::Real, 8, false, ""},
        {"ConcCte", T::Texto, 2, false, ""},
        {"Productos", T::Texto, 1, false, ""},
        {"Ecua", T::Texto, 40, true, ""},
    };
    for (const ParametroEtapa& p : ParametrosConColumna())
      c.push_back({std::string(p.nombre), T::Real, 8, ParametroRequerido(p.nombre), ""});
    c.push_back({"Ria", T::Texto, 1, false, ""});
    c.push_back({"RiaIndex", T::Entero, 2, false, ""});
    return c;
  }();
  return columnas;
}

const std::vector<ParametroEtapa>& ParametrosConColumna() {
  static const std::vector<ParametroEtapa> conColumna = [] {
    std::vector<ParametroEtapa> v;
    for (const ParametroEtapa& p : ParametrosEtapa)
      if (p.nombre != ParametroSinColumna)
        v.push_back(p);
    return v;
  }();
  return conColumna;
}

std::filesystem::path CarpetaDatos() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/')
    return std::filesystem::path(xdg) / "velunor";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0')
    return std::filesystem::path(home) / ".local" / "share" / "velunor";
  throw ErrorAlmacen(Traducir("TablaModelos", "No se encuentra la carpeta de datos del usuario: ni "
                                              "XDG_DATA_HOME ni HOME están definidas."));
}

std::filesystem::path RutaTablaModelos(const std::filesystem::path& carpeta) {
  return carpeta / NombreTablaModelos;
}

void PrepararTablaModelos(const std::filesystem::path& carpeta) {
  std::error_code ec;
  std::filesystem::create_directories(carpeta, ec);
  if (ec)
    throw ErrorAlmacen(
        ConArgumentos(Traducir("TablaModelos", "No se pudo crear la carpeta de datos «%1»: %2."),
                      {carpeta.string(), MotivoSistema(ec.value())}));
  // The folder's write bits first, which the system does not enforce on the superuser ...
  if (const SinEscrituraDe m = SinEscritura(carpeta))
    throw ErrorAlmacen(ConArgumentos(
        FraseSinEscritura(
            m,
            Traducir("TablaModelos", "No se puede escribir en la carpeta de datos "
                                     "«%2»: es de solo lectura."),
            Traducir("TablaModelos", "No se puede escribir en la carpeta de datos «%2»: no tiene "
                                     "permiso de escritura para este usuario."),
            Traducir("TablaModelos", "No se puede escribir en la carpeta de datos «%2»: está en un "
                                     "sistema de archivos de solo lectura."),
            Traducir("TablaModelos", "No se puede escribir en la carpeta de datos "
                                     "«%2»: no se puede escribir: %1.")),
        {MotivoSistema(m.error), carpeta.string()}));
  // ... then a probe file, the one reliable test of the rest: mounts, quotas, odd file systems.
  const std::filesystem::path prueba = carpeta / ".velunor-prueba-escritura";
  const int fd = ::open(prueba.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    const std::string motivo = MotivoSistema(errno);
    throw ErrorAlmacen(ConArgumentos(
        Traducir("TablaModelos", "No se puede escribir en la carpeta de datos «%1»: %2."),
        {carpeta.string(), motivo}));
  }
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
