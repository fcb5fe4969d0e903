#pragma once
// A folder of its own under the system's temporary folder, removed with everything in it when the
// object goes.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace velunor::prueba {

class Carpeta {
public:
  // prefijo: the start of the folder's name.
  explicit Carpeta(const std::string& prefijo = "velunor-prueba") {
    std::string p = (std::filesystem::temp_directory_path() / (prefijo + "-XXXXXX")).string();
    if (::mkdtemp(p.data()) == nullptr)
      throw std::runtime_error("mkdtemp");
    ruta_ = p;
  }
  ~Carpeta() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  Carpeta(const Carpeta&) = delete;
  Carpeta& operator=(const Carpeta&) = delete;
  std::filesystem::path operator/(const std::string& nombre) const { return ruta_ / nombre; }

private:
  std::filesystem::path ruta_;
};

} // namespace velunor::prueba
