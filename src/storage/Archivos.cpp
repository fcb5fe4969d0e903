/*
 * Loads whole files under a size limit and replaces files in such a way that the old content stays
 * until the new one is complete. Reading checks the file through its open descriptor and then
 * loops until the buffer is full. Writing asks SinEscritura about the destination and then its
 * folder, fills a temporary file beside the destination, flushes and closes it, and renames it
 * last, since the rename is the step that changes the destination. Failures of open, read, write
 * and rename end in Fallo, which throws ErrorAlmacen.
 */
#include "storage/Archivos.h"

#include "common/Idioma.h"
#include "storage/ErrorAlmacen.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velunor {

std::string MotivoSistema(int error) {
  switch (error) {
  case ENOENT:
    return Traducir("Archivos", "no existe");
  case EACCES:
  case EPERM:
    return Traducir("Archivos", "no hay permiso");
  case ENOSPC:
    return Traducir("Archivos", "el disco está lleno");
  case EDQUOT:
    return Traducir("Archivos", "se ha superado la cuota de disco");
  case EROFS:
    return Traducir("Archivos", "el sistema de archivos es de solo lectura");
  case EISDIR:
    return Traducir("Archivos", "es una carpeta");
  case ENOTDIR:
    return Traducir("Archivos", "una parte de la ruta no es una carpeta");
  case ENAMETOOLONG:
    return Traducir("Archivos", "el nombre es demasiado largo");
  case EIO:
    return Traducir("Archivos", "error de entrada/salida del disco");
  case EXDEV:
    return Traducir("Archivos", "está en otro sistema de archivos");
  default:
    // The system's own words stay as the system gives them.
    return ConArgumentos(Traducir("Archivos", "error del sistema %1 (%2)"),
                         {std::to_string(error), std::strerror(error)});
  }
}

namespace {

enum class Accion { Leer, Escribir };

// The error is a parameter because errno may change while the texts are built. The path goes into
// the technical text alone; the user's sentence keeps "%1" for the file, and motivo, first in its
// data, fills "%2".
[[noreturn]] void Fallo(Accion accion, const std::filesystem::path& ruta, int error) {
  const std::string motivo = MotivoSistema(error);
  if (accion == Accion::Leer)
    throw ErrorAlmacen(
        ConArgumentos(Traducir("Archivos", "No se pudo leer «%1»: %2."), {ruta.string(), motivo}),
        Traducir("Archivos", "%1 no se puede leer: %2."), {motivo});
  throw ErrorAlmacen(
      ConArgumentos(Traducir("Archivos", "No se pudo escribir «%1»: %2."), {ruta.string(), motivo}),
      Traducir("Archivos", "%1 no se puede escribir: %2."), {motivo});
}

// Owns one file descriptor and closes it also when Fallo throws halfway. Two copies would close
// the same number twice, so copying is deleted.
class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Close now and report its result: a failed close can mean the data never reached the disk.
  int Cerrar() {
    const int r = ::close(fd_);
    // Cleared even when close failed, so that the destructor does not close a number that another
    // open may have received since.
    fd_ = -1;
    return r;
  }

private:
  int fd_;
};

} // namespace

// A failed stat counts as no objection, since a missing file can still be created. Mode 0444 has
// no write bit and gives SoloLectura with error 0; mode 0644 goes on to faccessat, where
// AT_EACCESS asks about the effective user, the one open goes by.
SinEscrituraDe SinEscritura(const std::filesystem::path& ruta) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0)
    return {};
  // Marked read-only for everybody: the system would still let the superuser write.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return {CausaSinEscritura::SoloLectura, 0};
  // The system's judgement for this user: owner, group and other bits, access lists, mounts.
  if (::faccessat(AT_FDCWD, ruta.c_str(), W_OK, AT_EACCESS) != 0) {
    const int error = errno;
    if (error == EACCES || error == EPERM)
      return {CausaSinEscritura::SinPermiso, error};
    if (error == EROFS)
      return {CausaSinEscritura::SistemaSoloLectura, error};
    return {CausaSinEscritura::Sistema, error};
  }
  return {};
}

// Returns a reference to one of the arguments, so temporaries passed in must be used or copied
// before the calling expression ends.
const std::string& FraseSinEscritura(const SinEscrituraDe& m, const std::string& soloLectura,
                                     const std::string& sinPermiso,
                                     const std::string& sistemaSoloLectura,
                                     const std::string& sistema) {
  switch (m.causa) {
  case CausaSinEscritura::SoloLectura:
    return soloLectura;
  case CausaSinEscritura::SinPermiso:
    return sinPermiso;
  case CausaSinEscritura::SistemaSoloLectura:
    return sistemaSoloLectura;
  case CausaSinEscritura::Ninguna:
  case CausaSinEscritura::Sistema:
    break;
  }
  return sistema;
}

// With '{' as inicial, the bytes EF BB BF 20 7B skip the mark (i = 3) and the space (i = 4), and
// 7B matches. Empty or all-blank input runs i to the end and gives false.
bool PareceTextoQueEmpiezaPor(std::span<const std::uint8_t> bytes, char inicial) {
  const auto principio = bytes.first(std::min<std::size_t>(bytes.size(), 256));
  if (std::find(principio.begin(), principio.end(), 0) != principio.end())
    return false;
  std::size_t i = 0;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
    i = 3;
  while (i < bytes.size() &&
         (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r'))
    ++i;
  return i < bytes.size() && bytes[i] == static_cast<std::uint8_t>(inicial);
}

std::vector<std::uint8_t> LeerArchivo(const std::filesystem::path& ruta, std::size_t maxBytes) {
  Descriptor fd(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0)
    Fallo(Accion::Leer, ruta, errno);
  // Asking the descriptor and not the path keeps the checks on the very file being read, even if
  // the path is replaced meanwhile.
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0)
    Fallo(Accion::Leer, ruta, errno);
  if (S_ISDIR(st.st_mode))
    Fallo(Accion::Leer, ruta, EISDIR);
  if (!S_ISREG(st.st_mode))
    throw ErrorAlmacen(
        ConArgumentos(Traducir("Archivos", "No se pudo leer «%1»: no es un archivo normal."),
                      {ruta.string()}),
        Traducir("Archivos", "%1 no es un archivo que se pueda abrir."));
  // Tested before the buffer is allocated, which bounds its size; a file of exactly maxBytes
  // passes.
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
    throw ErrorAlmacen(
        ConArgumentos(Traducir("Archivos", "No se pudo leer «%1»: tiene %2 bytes, más de los %3 "
                                           "que puede tener un modelo."),
                      {ruta.string(), std::to_string(st.st_size), std::to_string(maxBytes)}),
        Traducir("Archivos", "%1 es demasiado grande para ser un modelo de Velunor."));
  std::vector<std::uint8_t> datos(static_cast<std::size_t>(st.st_size));
  std::size_t hecho = 0;
  while (hecho < datos.size()) {
    // read may return less than asked: of 10 bytes, a first read of 4 leaves 6 to ask for at
    // offset 4. Bytes appended after fstat are not read.
    const ssize_t n = ::read(fd.get(), datos.data() + hecho, datos.size() - hecho);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      Fallo(Accion::Leer, ruta, errno);
    if (n == 0)
      break; // shrank while we read: keep what is there
    hecho += static_cast<std::size_t>(n);
  }
  datos.resize(hecho);
  return datos;
}

void EscribirArchivoSeguro(const std::filesystem::path& destino,
                           std::span<const std::uint8_t> bytes) {
  // Gives simultaneous writes in this process different names; the process id keeps other
  // processes apart.
  static std::atomic<unsigned> contador{0};
  const std::filesystem::path carpeta =
      destino.has_parent_path() ? destino.parent_path() : std::filesystem::path(".");
  // Replacing a file needs only the folder's permission; a file marked read-only is not
  // replaced all the same.
  if (const SinEscrituraDe m = SinEscritura(destino))
    throw ErrorAlmacen(ConArgumentos(
        FraseSinEscritura(
            m, Traducir("Archivos", "No se pudo escribir «%2»: el archivo es de solo lectura."),
            Traducir("Archivos", "No se pudo escribir «%2»: el archivo no tiene permiso de "
                                 "escritura para este usuario."),
            Traducir("Archivos", "No se pudo escribir «%2»: el archivo está en un sistema de "
                                 "archivos de solo lectura."),
            Traducir("Archivos", "No se pudo escribir «%2»: el archivo no se puede escribir: %1.")),
        {MotivoSistema(m.error), destino.string()}));
  if (const SinEscrituraDe m = SinEscritura(carpeta))
    throw ErrorAlmacen(ConArgumentos(
        FraseSinEscritura(
            m,
            Traducir("Archivos", "No se pudo escribir «%2»: su carpeta «%3» es de solo lectura."),
            Traducir("Archivos", "No se pudo escribir «%2»: su carpeta «%3» no tiene "
                                 "permiso de escritura para este usuario."),
            Traducir("Archivos", "No se pudo escribir «%2»: su carpeta «%3» está en "
                                 "un sistema de archivos de solo lectura."),
            Traducir("Archivos", "No se pudo escribir «%2»: su carpeta «%3» no se "
                                 "puede escribir: %1.")),
        {MotivoSistema(m.error), destino.string(), carpeta.string()}));
  std::filesystem::path temporal;
  int fdTemporal = -1;
  for (int intento = 0; intento < 100 && fdTemporal < 0; ++intento) {
    temporal = carpeta / ("." + destino.filename().string() + ".velunor-" +
                          std::to_string(::getpid()) + "-" + std::to_string(contador++) + ".tmp");
    // O_EXCL makes open fail on an existing name instead of reusing it. A taken name leads to
    // another try with the next number, up to 100; a different error ends the search at once.
    fdTemporal = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fdTemporal < 0 && errno != EEXIST)
      Fallo(Accion::Escribir, destino, errno);
  }
  if (fdTemporal < 0)
    Fallo(Accion::Escribir, destino, EEXIST);
  Descriptor fd(fdTemporal);
  // Takes the error by value, so errno is copied before close and unlink can overwrite it. Fallo
  // throws, so control does not return to the caller.
  auto abandonar = [&](int error) {
    fd.Cerrar();
    ::unlink(temporal.c_str());
    Fallo(Accion::Escribir, destino, error);
  };

  struct stat st {};
  // The umask reduces the 0666 given to open, so an existing destination's mode is set again with
  // fchmod; a new file keeps the reduced default.
  if (::stat(destino.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode))
      abandonar(EISDIR);
    if (::fchmod(fd.get(), st.st_mode & 07777) != 0)
      abandonar(errno);
  }
  std::size_t hecho = 0;
  while (hecho < bytes.size()) {
    const ssize_t n = ::write(fd.get(), bytes.data() + hecho, bytes.size() - hecho);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      abandonar(errno);
    hecho += static_cast<std::size_t>(n);
  }
  // The data has to reach the disk before the rename, or a power cut could leave the destination's
  // name on an incomplete file.
  if (::fsync(fd.get()) != 0)
    abandonar(errno);
  // The descriptor is given up here, so the cleanup is done without abandonar, which would close
  // again.
  if (fd.Cerrar() != 0) {
    const int error = errno;
    ::unlink(temporal.c_str());
    Fallo(Accion::Escribir, destino, error);
  }
  // The name changes hands in one step: another process opening it gets the old file or the new
  // one.
  if (::rename(temporal.c_str(), destino.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporal.c_str());
    Fallo(Accion::Escribir, destino, error);
  }
}

} // namespace velunor
