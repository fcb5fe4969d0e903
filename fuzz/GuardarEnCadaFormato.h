#pragma once
// What both fuzz targets do with a model the reader accepted: write it in each of the three
// formats, read every file back, and stop the run (abort) unless it comes back as written but
// for what LoQueNoGuarda says the format does not keep. A writer may refuse only a label that a
// model file's code page cannot write; any other refusal is a finding too.

#include "model/Parametros.h"
#include "storage/ArchivoModelo.h"
#include "storage/ErrorAlmacen.h"
#include "storage/Modelos.h"
#include "storage/PaginaCodigos.h"
#include "storage/TablaModelos.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <utility>

namespace velunor::fuzz {

// The working table a model file is written through, in memory-backed storage when there is
// one (a save writes the table once per row); removed when the target exits.
class CarpetaPropia {
public:
  CarpetaPropia() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string plantilla = (base / "velunor-fuzz-XXXXXX").string();
    if (::mkdtemp(plantilla.data()) == nullptr)
      std::abort();
    ruta_ = plantilla;
    PrepararTablaModelos(ruta_);
  }
  ~CarpetaPropia() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  CarpetaPropia(const CarpetaPropia&) = delete;
  CarpetaPropia& operator=(const CarpetaPropia&) = delete;
  const std::filesystem::path& Camino() const { return ruta_; }

private:
  std::filesystem::path ruta_;
};

inline const std::filesystem::path& CarpetaDeTrabajo() {
  static const CarpetaPropia carpeta;
  return carpeta.Camino();
}

inline bool MismoNumero(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Steps and fields where the model read back differs: parameters, label, effector index.
inline std::set<std::pair<int, std::string>> Cambiados(const Ruta& a, const Ruta& b) {
  std::set<std::pair<int, std::string>> cambiados;
  for (int i = 0; i < a.NumEtapas; ++i) {
    const TipoCine &x = a.Cinetica[static_cast<std::size_t>(i)],
                   &y = b.Cinetica[static_cast<std::size_t>(i)];
    for (const ParametroEtapa& p : ParametrosEtapa)
      if (!MismoNumero(x.*p.campo, y.*p.campo))
        cambiados.emplace(i, std::string(p.nombre));
    if (x.Etapa != y.Etapa)
      cambiados.emplace(i, "Etapa");
    if (TieneEfector(x.Ecua) && x.RiaIndex != y.RiaIndex)
      cambiados.emplace(i, "Ria");
  }
  return cambiados;
}

inline bool VueltaFiel(const Ruta& a, const Ruta& b, FormatoModelo formato) {
  if (a.NumEtapas != b.NumEtapas || a.Cinetica.size() != b.Cinetica.size())
    return false;
  for (std::size_t i = 0; i < a.Cinetica.size(); ++i) {
    const TipoCine &x = a.Cinetica[i], &y = b.Cinetica[i];
    if (!MismoNumero(x.ConcReactIni, y.ConcReactIni) || !MismoNumero(x.ConcReact, y.ConcReact) ||
        x.ConcCte != y.ConcCte)
      return false;
    if (i + 1 < a.Cinetica.size() && x.Ecua != y.Ecua)
      return false;
  }
  std::set<std::pair<int, std::string>> listados;
  for (const ValorPerdido& v : LoQueNoGuarda(a, formato))
    listados.emplace(v.Etapa, v.Campo);
  return Cambiados(a, b) == listados;
}

// A label that a model file cannot write: the one refusal a writer may give a model read.
inline bool EtiquetaQueUnLinNoEscribe(const Ruta& ruta) {
  for (int i = 0; i < ruta.NumEtapas; ++i)
    if (!DeUtf8(EtiquetaEnLin(ruta.Cinetica[static_cast<std::size_t>(i)].Etapa), 1252))
      return true;
  return false;
}

inline void GuardarEnCadaFormato(const Ruta& ruta) {
  for (FormatoModelo formato : {FormatoModelo::Lin, FormatoModelo::Json, FormatoModelo::Sbml}) {
    std::vector<std::uint8_t> bytes;
    try {
      bytes = ModeloEnBytes(ruta, formato, CarpetaDeTrabajo());
    } catch (const ErrorAlmacen&) {
      if (formato == FormatoModelo::Lin && EtiquetaQueUnLinNoEscribe(ruta))
        continue;
      std::abort();
    }
    // What was written reads back, as the same model but for what the format does not keep.
    ModeloLeido leido;
    try {
      leido = LeerModeloDeMemoria(bytes);
    } catch (const ErrorAlmacen&) {
      std::abort();
    }
    if (leido.formato != formato || !VueltaFiel(ruta, leido.ruta, formato))
      std::abort();
  }
}

} // namespace velunor::fuzz
