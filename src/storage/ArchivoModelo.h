#pragma once
// Model files: byte copies of the working table, written row by row through the table layer and
// read back from the bytes that were checked. The window asks for the file names and redraws
// itself from the model returned; errors come out as ErrorAlmacen, whose text it shows.

#include "model/Modelo.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

// "Velunor - " and the file name without its folder.
std::string TituloVentana(const std::string& nombre);

// Save: the model checked as an open would check it (every value a finite number, as no model
// format holds any other), its N+1 rows into the working table
// (emptied first), and the table so built written to destino (whole or not at all). On an error
// destino keeps its old contents; the working table holds the rows posted before a refused one,
// or is untouched when the model itself is refused.
void GuardarModeloEn(const Ruta& ruta, const std::filesystem::path& carpetaDatos,
                     const std::filesystem::path& destino);

// A model read from a model file, and the file it came from.
struct ModeloAbierto {
  Ruta ruta;
  std::string nombre; // the file's path, for NombreModelo and the caption
};

// Open: the file read once, checked and turned into the model from those same bytes, which
// then replace the working table. nH and Reversible have no column: every step's nH is 1.0 and
// Reversible false, as in a newly sized model. A refused file changes nothing; the error's text
// is MensajeRechazo's two lines, the first naming the file.
ModeloAbierto AbrirModelo(const std::filesystem::path& archivo,
                          const std::filesystem::path& carpetaDatos);

// ---- Pieces, also for the batch tool ------------------------------------------------------

// The model's N+1 rows into the working table, which is emptied first; the table's bytes as
// written. ErrorAlmacen, with the working table untouched, for a model an open would refuse.
std::vector<std::uint8_t> EscribirTablaModelos(const Ruta& ruta,
                                               const std::filesystem::path& carpetaDatos);

// Checks the bytes of a model file and reads them into a new model: a Paradox table with the
// 17 columns, 2 to 10 rows, a known rate law on every step row, every effector within 0 ... N
// and every number finite. ErrorAlmacen otherwise, with the technical reason as its text and
// a frase for the user (ErrorAlmacen::Frase). Touches no file.
Ruta LeerModeloDeBytes(std::span<const std::uint8_t> bytes);

// LeerModeloDeBytes on a file's contents; the error's text is MensajeRechazo's two lines.
Ruta LeerArchivoModelo(const std::filesystem::path& archivo);

// A step's label as a model file keeps it: its first 3 characters (the column's width). The
// save cuts it before the table's code page is asked to write it.
std::string EtiquetaEnLin(std::string_view etiqueta);

} // namespace velunor
