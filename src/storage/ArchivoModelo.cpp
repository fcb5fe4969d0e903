#include "storage/ArchivoModelo.h"

#include "common/Formatos.h"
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
void LeerFilas(Tabla& t, Ruta& ruta, VentanaArchivos* ventana) {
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
    if (ventana != nullptr)
      ventana->PonerEtiquetaConc(static_cast<int>(i), std::to_string(RedondearPar(r.ConcReact)));
    t.Siguiente();
  }
}

std::string Fila(std::size_t i) {
  return "la fila " + std::to_string(i + 1);
}

void ComprobarModelo(const Ruta& ruta) {
  const int n = ruta.NumEtapas;
  if (n < 1 || n > MaxEtapas || ruta.Cinetica.size() != static_cast<std::size_t>(n) + 1)
    throw ErrorAlmacen("No hay ningún modelo que guardar.");
}

} // namespace

std::string TituloVentana(const std::string& nombre) {
  return "Velunor - " + std::filesystem::path(nombre).filename().string();
}

void EscribirTablaModelos(const Ruta& ruta, const std::filesystem::path& carpetaDatos) {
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
  t.Cerrar();
}

void GuardarModeloEn(const Ruta& ruta, const std::filesystem::path& carpetaDatos,
                     const std::filesystem::path& destino) {
  EscribirTablaModelos(ruta, carpetaDatos);
  const auto bytes = LeerArchivo(RutaTablaModelos(carpetaDatos), MaxBytesTabla);
  EscribirArchivoSeguro(destino, bytes);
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
  LeerFilas(t, ruta, nullptr);
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const TipoCine& r = ruta.Cinetica[i];
    const auto ley = BuscarLey(r.Ecua);
    if (!ley)
      throw ErrorAlmacen(Fila(i) + " tiene una ley de velocidad desconocida: «" + r.Ecua + "»");
    // The substrate-excess law's index only places its arc, but a bad one would still be drawn.
    if (Datos(*ley).efector != TipoEfector::Ninguno && (r.RiaIndex < 0 || r.RiaIndex > n))
      throw ErrorAlmacen(Fila(i) + " tiene como efector el metabolito " +
                         std::to_string(r.RiaIndex) + ", que no existe en un modelo de " +
                         std::to_string(n) + (n == 1 ? " etapa" : " etapas"));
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

bool GuardarModelo(const Ruta& ruta, EstadoArchivo& estado,
                   const std::filesystem::path& carpetaDatos, VentanaArchivos& ventana) {
  const std::string nombre = ventana.DialogoGuardar(estado.NombreModelo);
  if (nombre.empty())
    return false;
  GuardarModeloEn(ruta, carpetaDatos, nombre);
  // Only a file actually written is named in the caption.
  estado.NombreModelo = nombre;
  ventana.PonerTitulo(TituloVentana(nombre));
  return true;
}

bool AbrirModelo(Ruta& ruta, EstadoArchivo& estado, const std::filesystem::path& carpetaDatos,
                 VentanaArchivos& ventana) {
  const std::string nombre = ventana.DialogoAbrir();
  if (nombre.empty()) {
    estado.NombreModelo.clear();
    ventana.PonerTitulo(TituloVentana(""));
    return false;
  }
  // Read once and validated whole: the bytes copied below are the bytes that were checked.
  const auto bytes = LeerArchivo(nombre, MaxBytesTabla);
  try {
    (void)LeerModeloDeBytes(bytes);
  } catch (const ErrorAlmacen& e) {
    throw ErrorAlmacen("No se puede abrir «" + nombre + "»: " + e.what() + ".");
  }
  const std::filesystem::path rutaTabla = RutaTablaModelos(carpetaDatos);
  EscribirArchivoSeguro(rutaTabla, bytes);

  Tabla t(rutaTabla, ColumnasModelo());
  t.Abrir();
  const int n = t.NumFilas() - 1;
  estado.NombreModelo = nombre;
  ventana.PonerTitulo(TituloVentana(nombre));
  estado.ModeloCargado = true;
  estado.ArchivoCargado = true;
  ventana.EntradaEtapas(n);
  // The window's step-count entry sizes the model; a caller without one gets it sized here.
  if (ruta.NumEtapas != n || ruta.Cinetica.size() != static_cast<std::size_t>(n) + 1)
    AjustarModelo(ruta, n);
  LeerFilas(t, ruta, &ventana);
  t.Cerrar();
  for (std::size_t i = 0; i < ruta.Cinetica.size(); ++i)
    ventana.PonerNegrita(static_cast<int>(i), ruta.Cinetica[i].ConcCte);
  ventana.DibujarArcos();
  ventana.DibujarFlechas();
  ventana.EnmarcarBarras(85 * n + 200);
  ventana.HabilitarGuardar();
  return true;
}

} // namespace velunor
