#include "storage/ArchivoModelo.h"

#include "storage/ArchivoParadox.h"
#include "storage/Archivos.h"
#include "storage/ErrorAlmacen.h"
#include "storage/Tabla.h"
#include "storage/TablaModelos.h"

namespace velunor {
namespace {

constexpr int MinFilas = 2;
constexpr int MaxFilas = MaxEtapas + 1;

// The kinetic columns of a row, in the order the rows are written.
void PonerCinetica(Tabla& t, const TipoCine& r) {
  t.PonerTexto("Etapa", r.Etapa);
  t.PonerTexto("Ecua", r.Ecua);
  t.PonerReal("Vmd", r.Vmd);
  t.PonerReal("Kmd", r.Kmd);
  t.PonerReal("Vmi", r.Vmi);
  t.PonerReal("Kmi", r.Kmi);
  t.PonerReal("Keq", r.Keq);
  t.PonerReal("Ki", r.Ki);
  t.PonerReal("Ka", r.Ka);
  t.PonerReal("L", r.L);
  t.PonerTexto("Ria", r.Ria);
  t.PonerEntero("RiaIndex", r.RiaIndex);
}

void PonerConcentraciones(Tabla& t, const TipoCine& r) {
  t.PonerReal("ConcReact", r.ConcReact);
  t.PonerReal("ConcReactIni", r.ConcReactIni);
  // Stored cut to the column's two characters: "Tr" or "Fa".
  t.PonerTexto("ConcCte", r.ConcCte ? "True" : "False");
}

// Rows into records 0 ... N of a model already sized for them. nH and Reversible have no
// column and keep what sizing left in them.
void LeerFilas(Tabla& t, Ruta& ruta) {
  t.Primera();
  for (std::size_t i = 0; i < ruta.Cinetica.size() && !t.Fin(); ++i) {
    TipoCine& r = ruta.Cinetica[i];
    r.Etapa = t.Texto("Etapa");
    r.ConcReact = t.Real("ConcReact");
    r.ConcReactIni = t.Real("ConcReactIni");
    r.ConcCte = t.Texto("ConcCte") == "Tr";
    r.Ecua = t.Texto("Ecua");
    r.Vmd = t.Real("Vmd");
    r.Kmd = t.Real("Kmd");
    r.Vmi = t.Real("Vmi");
    r.Kmi = t.Real("Kmi");
    r.Keq = t.Real("Keq");
    r.Ki = t.Real("Ki");
    r.Ka = t.Real("Ka");
    r.L = t.Real("L");
    r.Ria = t.Texto("Ria");
    r.RiaIndex = t.Entero("RiaIndex");
    t.Siguiente();
  }
}

// Why step i's effector cannot be used, the step named by `lugar`; empty when it can or when
// its law reads none. The substrate-excess law's index only places its arc, but a bad one would
// still be drawn, so it is checked too. Opening and saving refuse the same models.
std::string MotivoEfector(const Ruta& ruta, std::size_t i, const std::string& lugar) {
  const TipoCine& r = ruta.Cinetica[i];
  const int n = ruta.NumEtapas;
  if (!TieneEfector(r.Ecua) || (r.RiaIndex >= 0 && r.RiaIndex <= n))
    return {};
  if (r.RiaIndex == SinEfector)
    return lugar + " no tiene efector elegido";
  return lugar + " tiene como efector el metabolito " + std::to_string(r.RiaIndex) +
         ", que no existe en un modelo de " + std::to_string(n) + (n == 1 ? " etapa" : " etapas");
}

void ComprobarModelo(const Ruta& ruta) {
  const int n = ruta.NumEtapas;
  if (n < 1 || n > MaxEtapas || ruta.Cinetica.size() != static_cast<std::size_t>(n) + 1)
    throw ErrorAlmacen("No hay ningún modelo que guardar.");
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const TipoCine& r = ruta.Cinetica[i];
    const std::string etapa = "la etapa " + EtiquetaEtapa(static_cast<int>(i));
    // A step without a law is refused by the table itself ("Field 'Ecua' must have a value").
    if (!r.Ecua.empty() && !BuscarLey(r.Ecua))
      throw ErrorAlmacen("No se puede guardar el modelo: " + etapa +
                         " tiene una ley de velocidad desconocida: «" + r.Ecua + "».");
    if (const std::string motivo = MotivoEfector(ruta, i, etapa); !motivo.empty())
      throw ErrorAlmacen("No se puede guardar el modelo: " + motivo + ".");
  }
}

std::string Fila(std::size_t i) {
  return "la fila " + std::to_string(i + 1);
}

} // namespace

std::string TituloVentana(const std::string& nombre) {
  return "Velunor - " + std::filesystem::path(nombre).filename().string();
}

std::vector<std::uint8_t> EscribirTablaModelos(const Ruta& ruta,
                                               const std::filesystem::path& carpetaDatos) {
  ComprobarModelo(ruta);
  Tabla t(RutaTablaModelos(carpetaDatos), ColumnasModelo());
  t.Abrir();
  t.Primera();
  while (t.NumFilas() > 0)
    t.Borrar();
  const std::size_t n = static_cast<std::size_t>(ruta.NumEtapas);
  for (std::size_t i = 0; i < n; ++i) {
    t.Anadir();
    PonerCinetica(t, ruta.Cinetica[i]);
    PonerConcentraciones(t, ruta.Cinetica[i]);
    t.Grabar();
  }
  // The final product's row repeats the first step's kinetics.
  t.Anadir();
  PonerCinetica(t, ruta.Cinetica[0]);
  t.PonerTexto("Reactivos", "X");
  PonerConcentraciones(t, ruta.Cinetica[n]);
  t.Grabar();
  std::vector<std::uint8_t> bytes = t.Contenido();
  t.Cerrar();
  return bytes;
}

void GuardarModeloEn(const Ruta& ruta, const std::filesystem::path& carpetaDatos,
                     const std::filesystem::path& destino) {
  // The bytes built here, not the working table read back: another copy of the program may
  // have written its own table in between.
  EscribirArchivoSeguro(destino, EscribirTablaModelos(ruta, carpetaDatos));
}

Ruta LeerModeloDeBytes(std::span<const std::uint8_t> bytes) {
  const std::string diferencia =
      DiferenciaColumnas(LeerCabeceraParadox(bytes).campos, ColumnasModelo());
  if (!diferencia.empty())
    throw ErrorAlmacen("no es un archivo de modelo: " + diferencia);
  Tabla t({}, ColumnasModelo());
  t.AbrirBytes(bytes);
  const int filas = t.NumFilas();
  if (filas < MinFilas || filas > MaxFilas)
    throw ErrorAlmacen("tiene " + std::to_string(filas) +
                       " filas y un modelo tiene de 2 a 10 (de 1 a 9 etapas)");
  const int n = filas - 1;
  Ruta ruta;
  AjustarModelo(ruta, n);
  LeerFilas(t, ruta);
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const TipoCine& r = ruta.Cinetica[i];
    if (!BuscarLey(r.Ecua))
      throw ErrorAlmacen(Fila(i) + " tiene una ley de velocidad desconocida: «" + r.Ecua + "»");
    if (const std::string motivo = MotivoEfector(ruta, i, Fila(i)); !motivo.empty())
      throw ErrorAlmacen(motivo);
  }
  return ruta;
}

Ruta LeerArchivoModelo(const std::filesystem::path& archivo) {
  const auto bytes = LeerArchivo(archivo, MaxBytesTabla);
  try {
    return LeerModeloDeBytes(bytes);
  } catch (const ErrorAlmacen& e) {
    throw ErrorAlmacen("No se puede abrir «" + archivo.string() + "»: " + e.what() + ".");
  }
}

ModeloAbierto AbrirModelo(const std::filesystem::path& archivo,
                          const std::filesystem::path& carpetaDatos) {
  // Read once: the model is built from the bytes that were checked, and those same bytes, not
  // the working table read back, are what the working table then holds.
  const auto bytes = LeerArchivo(archivo, MaxBytesTabla);
  ModeloAbierto abierto;
  try {
    abierto.ruta = LeerModeloDeBytes(bytes);
  } catch (const ErrorAlmacen& e) {
    throw ErrorAlmacen("No se puede abrir «" + archivo.string() + "»: " + e.what() + ".");
  }
  EscribirArchivoSeguro(RutaTablaModelos(carpetaDatos), bytes);
  abierto.nombre = archivo.string();
  return abierto;
}

} // namespace velunor
