/*
 * Checks, reads and replaces files through POSIX calls, turning failures into ErrorAlmacen texts.
 * Both transfers hold their file in a Descriptor, so an exception thrown halfway still closes it,
 * and both loop because one call may move fewer bytes than asked. A write goes through permission
 * checks, a uniquely named temporary, copied mode bits, fsync, close and rename, in that order; a
 * failure once the temporary exists removes it.
 */
#include "storage/Archivos.h"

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
    return "no existe";
  case EACCES:
  case EPERM:
    return "no hay permiso";
  case ENOSPC:
    return "el disco está lleno";
  case EDQUOT:
    return "se ha superado la cuota de disco";
  case EROFS:
    return "el sistema de archivos es de solo lectura";
  case EISDIR:
    return "es una carpeta";
  case ENOTDIR:
    return "una parte de la ruta no es una carpeta";
  case ENAMETOOLONG:
    return "el nombre es demasiado largo";
  case EIO:
    return "error de entrada/salida del disco";
  case EXDEV:
    return "está en otro sistema de archivos";
  default:
    return "error del sistema " + std::to_string(error) + " (" + std::strerror(error) + ")";
  }
}

namespace {

// MotivoSistema gives a fragment with no capital or full stop, so that it fits after the colon in
// both texts: the technical one with the path and the short one without it.
[[noreturn]] void Fallo(const std::string& accion, const std::filesystem::path& ruta, int error) {
  throw ErrorAlmacen("No se pudo " + accion + " «" + ruta.string() + "»: " + MotivoSistema(error) +
                         ".",
                     "no se puede " + accion + ": " + MotivoSistema(error) + ".");
}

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
    // Marked as gone even when close failed, so the destructor does not close a number that
    // another open may already have reused.
    fd_ = -1;
    return r;
  }

private:
  int fd_;
};

} // namespace

std::string SinEscritura(const std::filesystem::path& ruta) {
  struct stat st {};
  // A path that cannot be examined gives no reason, which lets EscribirArchivoSeguro go on to
  // create a new destination.
  if (::stat(ruta.c_str(), &st) != 0)
    return {};
  // Marked read-only for everybody: the system would still let the superuser write.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return "es de solo lectura";
  // The system's judgement for this user: owner, group and other bits, access lists, mounts.
  if (::faccessat(AT_FDCWD, ruta.c_str(), W_OK, AT_EACCESS) != 0) {
    const int error = errno;
    if (error == EACCES || error == EPERM)
      return "no tiene permiso de escritura para este usuario";
    if (error == EROFS)
      return "está en un sistema de archivos de solo lectura";
    return "no se puede escribir: " + MotivoSistema(error);
  }
  return {};
}

bool PareceTextoQueEmpiezaPor(std::span<const std::uint8_t> bytes, char inicial) {
  const auto principio = bytes.first(std::min<std::size_t>(bytes.size(), 256));
  if (std::find(principio.begin(), principio.end(), 0) != principio.end())
    return false;
  // Example for '<': EF BB BF 20 3C sets i to 3, the blank moves it to 4, and byte 4 is 3C, so the
  // result is true. Empty or all-blank input runs i to the end and gives false.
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
    Fallo("leer", ruta, errno);
  // Asked of the open descriptor and not of the path, so the checks and the read concern the same
  // file even if the path is replaced meanwhile.
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0)
    Fallo("leer", ruta, errno);
  if (S_ISDIR(st.st_mode))
    Fallo("leer", ruta, EISDIR);
  if (!S_ISREG(st.st_mode))
    throw ErrorAlmacen("No se pudo leer «" + ruta.string() + "»: no es un archivo normal.",
                       "no es un archivo que se pueda abrir.");
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
    throw ErrorAlmacen("No se pudo leer «" + ruta.string() + "»: tiene " +
                           std::to_string(st.st_size) + " bytes, más de los " +
                           std::to_string(maxBytes) + " que puede tener un modelo.",
                       "es demasiado grande para ser un modelo de Velunor.");
  std::vector<std::uint8_t> datos(static_cast<std::size_t>(st.st_size));
  std::size_t hecho = 0;
  while (hecho < datos.size()) {
    const ssize_t n = ::read(fd.get(), datos.data() + hecho, datos.size() - hecho);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      Fallo("leer", ruta, errno);
    if (n == 0)
      break; // shrank while we read: keep what is there
    hecho += static_cast<std::size_t>(n);
  }
  datos.resize(hecho);
  return datos;
}

void EscribirArchivoSeguro(const std::filesystem::path& destino,
                           std::span<const std::uint8_t> bytes) {
  static std::atomic<unsigned> contador{0};
  // A bare file name has an empty parent path; "." makes the folder check below examine a real
  // folder.
  const std::filesystem::path carpeta =
      destino.has_parent_path() ? destino.parent_path() : std::filesystem::path(".");
  // Replacing a file needs only the folder's permission; a file marked read-only is not
  // replaced all the same.
  if (const std::string motivo = SinEscritura(destino); !motivo.empty())
    throw ErrorAlmacen("No se pudo escribir «" + destino.string() + "»: el archivo " + motivo +
                       ".");
  if (const std::string motivo = SinEscritura(carpeta); !motivo.empty())
    throw ErrorAlmacen("No se pudo escribir «" + destino.string() + "»: su carpeta «" +
                       carpeta.string() + "» " + motivo + ".");
  std::filesystem::path temporal;
  int fdTemporal = -1;
  // O_EXCL refuses a name that exists, and only that error moves on to the next counter value. The
  // process number keeps processes apart and the atomic counter keeps threads apart.
  for (int intento = 0; intento < 100 && fdTemporal < 0; ++intento) {
    temporal = carpeta / ("." + destino.filename().string() + ".velunor-" +
                          std::to_string(::getpid()) + "-" + std::to_string(contador++) + ".tmp");
    fdTemporal = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fdTemporal < 0 && errno != EEXIST)
      Fallo("escribir", destino, errno);
  }
  if (fdTemporal < 0)
    Fallo("escribir", destino, EEXIST);
  Descriptor fd(fdTemporal);
  // Takes the error by value: closing and unlinking may overwrite errno before Fallo reports it.
  // It does not return, since Fallo throws.
  auto abandonar = [&](int error) {
    fd.Cerrar();
    ::unlink(temporal.c_str());
    Fallo("escribir", destino, error);
  };

  struct stat st {};
  if (::stat(destino.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode))
      abandonar(EISDIR);
    // The mask drops the file-type bits and keeps the permissions with setuid, setgid and sticky;
    // fchmod ignores the umask that trimmed the 0666 of the open.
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
  // Flushed before the rename, otherwise a crash could leave the final name pointing at data that
  // never reached the disk.
  if (::fsync(fd.get()) != 0)
    abandonar(errno);
  // From here on abandonar is not used: it would close the descriptor a second time.
  if (fd.Cerrar() != 0) {
    const int error = errno;
    ::unlink(temporal.c_str());
    Fallo("escribir", destino, error);
  }
  if (::rename(temporal.c_str(), destino.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporal.c_str());
    Fallo("escribir", destino, error);
  }
}

} // namespace velunor
