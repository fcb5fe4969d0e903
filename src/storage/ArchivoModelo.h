#pragma once
// Saving a model to a model file and opening one: byte copies of the working table, written
// and read row by row through the table layer.
//
// The window's parts (dialogs, caption, step-count entry, labels, drawing, bars) are reached
// through VentanaArchivos; errors come out as ErrorAlmacen, whose text the window shows.

#include "model/Modelo.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace velunor {

class Tabla;

// The main window's state that saving and opening read and write.
struct EstadoArchivo {
  std::string NombreModelo; // path of the model file last opened or saved
  bool ModeloCargado = false;
  bool ArchivoCargado = false;
};

class VentanaArchivos {
public:
  virtual ~VentanaArchivos() = default;
  // The save dialog with nombreModelo filled in; the chosen path, empty when cancelled.
  virtual std::string DialogoGuardar(const std::string& nombreModelo) = 0;
  // The open dialog with an empty file name; the chosen path, empty when cancelled.
  virtual std::string DialogoAbrir() = 0;
  virtual void PonerTitulo(const std::string& titulo) = 0;
  // EdEtapas shows n and the step-count entry runs as if the user had typed it (it sizes the
  // model with AjustarModelo, redraws the pathway and enables the run controls).
  virtual void EntradaEtapas(int /*n*/) {}
  virtual void PonerEtiquetaConc(int /*i*/, const std::string& /*texto*/) {}
  virtual void PonerNegrita(int /*i*/, bool /*negrita*/) {}
  virtual void DibujarArcos() {}
  virtual void DibujarFlechas() {}
  // ShapeMarco1 gets this width and ShapeMarco2 this left edge, both shown; the concentration
  // bars are redrawn and shown.
  virtual void EnmarcarBarras(int /*ancho*/) {}
  virtual void HabilitarGuardar() {}
};

// "Velunor - " and the file name without its folder.
std::string TituloVentana(const std::string& nombre);

// The save command: dialog, the model into the working table, the table copied to the chosen
// file (whole or not at all), then NombreModelo and the caption. False when cancelled. On an
// error nothing of the window's state changes and an existing file keeps its old contents.
bool GuardarModelo(const Ruta& ruta, EstadoArchivo& estado,
                   const std::filesystem::path& carpetaDatos, VentanaArchivos& ventana);

// The open command: dialog; the chosen file read and validated whole before anything changes;
// then copied over the working table and read into the model through the window's step-count
// entry; labels, drawing, bars and the save command follow. False when cancelled (NombreModelo
// is then empty and the caption "Velunor - "). A refused file changes nothing.
bool AbrirModelo(Ruta& ruta, EstadoArchivo& estado, const std::filesystem::path& carpetaDatos,
                 VentanaArchivos& ventana);

// ---- Pieces, also for the batch tool ------------------------------------------------------

// The model's N+1 rows into the working table, which is emptied first.
void EscribirTablaModelos(const Ruta& ruta, const std::filesystem::path& carpetaDatos);

// EscribirTablaModelos, then the table copied to destino through a temporary file.
void GuardarModeloEn(const Ruta& ruta, const std::filesystem::path& carpetaDatos,
                     const std::filesystem::path& destino);

// Checks the bytes of a model file and reads them into a new model: a Paradox table with the
// 17 columns, 2 to 10 rows, a known rate law on every step row and every effector within
// 0 ... N. ErrorAlmacen with the reason otherwise. Touches no file.
Ruta LeerModeloDeBytes(std::span<const std::uint8_t> bytes);

// LeerModeloDeBytes on a file's contents; the error names the file.
Ruta LeerArchivoModelo(const std::filesystem::path& archivo);

} // namespace velunor
