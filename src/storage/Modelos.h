#pragma once
// One reader and one writer for the three model formats: model files (.lin, byte copies of the
// working table), JSON models and SBML documents. The reader tells the format by the content,
// once; the writer writes the format asked for, whole or not at all.
//
// One rule holds for the values of every format: any finite number is taken and kept, negative
// ones and zero included; no format takes a value that is not a finite number (infinities,
// NaN): every reader refuses the file and every writer the model, naming the step or metabolite
// and the value. So every model the program opens can be written in each format, with one
// exception a message names: a model file cannot write a label (from a JSON or SBML model) whose
// first 3 characters are outside its code page (Windows-1252). What a format has no place for
// is written as the format can, and LoQueNoGuarda lists it: a model file has no column for nH
// (the step opens with 1) and keeps 3 characters of a step's label (the step's own, "A=B", for
// an empty one); an SBML document keeps no control character in a label; JSON and SBML give
// the substrate-excess law no effector but its own substrate.

#include "model/Modelo.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

enum class FormatoModelo { Lin, Json, Sbml };

// ".lin", ".json", ".xml": what a file of the format is named with.
std::string_view ExtensionFormato(FormatoModelo formato);
// ".lin", "JSON", "SBML": the format as messages name it.
std::string_view NombreFormato(FormatoModelo formato);

// By the name's extension, in any case: .lin, .json, .xml or .sbml; nothing for any other.
std::optional<FormatoModelo> FormatoPorExtension(const std::filesystem::path& archivo);

// By the content: JSON when the bytes begin with '{' (PareceJson), SBML when they begin with
// '<' (PareceXml), a model file otherwise. Each begins after an optional UTF-8 byte-order mark
// and blanks.
FormatoModelo FormatoPorContenido(std::span<const std::uint8_t> bytes);

struct ModeloLeido {
  Ruta ruta;
  FormatoModelo formato = FormatoModelo::Lin;
  std::string nombre; // the file's path as given (for a .lin, the name AbrirModelo returns)
};

// Larger files are refused before their content is looked at.
inline constexpr std::size_t MaxBytesModelo = 16u << 20;

// Reads a model of any format, told by its content whatever its name says. A model file's bytes
// then replace the working table in carpetaDatos, as the window's open does; with carpetaDatos
// empty no file is written. A refused file changes nothing: ErrorAlmacen (ErrorSbml for an SBML
// document) whose text is MensajeRechazo's two lines, the first a plain sentence naming the
// file, the second the technical cause.
ModeloLeido LeerModelo(const std::filesystem::path& archivo,
                       const std::filesystem::path& carpetaDatos);

// The same on bytes in memory; touches no file. A refusal is the format reader's own error,
// with its frase (ErrorAlmacen::Frase) and technical text: MensajeRechazo(e) words it. nombre
// is left empty.
ModeloLeido LeerModeloDeMemoria(std::span<const std::uint8_t> bytes);

// The file's bytes in a format. A model file is built through the working table in carpetaDatos
// (emptied first, as a save does); with carpetaDatos empty, through one of its own in a
// temporary folder removed afterwards, so the program's table is left alone. ErrorAlmacen when
// the model cannot be written: a step without a known law, an effector outside the pathway, a
// value that is not a finite number, a label a model file cannot write.
std::vector<std::uint8_t> ModeloEnBytes(const Ruta& ruta, FormatoModelo formato,
                                        const std::filesystem::path& carpetaDatos);

// ModeloEnBytes written to destino through a temporary file and a rename: an existing file is
// replaced whole or left as it was.
void EscribirModelo(const Ruta& ruta, const std::filesystem::path& destino, FormatoModelo formato,
                    const std::filesystem::path& carpetaDatos);

// A value of the model that a format does not keep: the file opens with another.
struct ValorPerdido {
  int Etapa = 0;           // from 0
  std::string NombreEtapa; // "B = C", as messages name the step
  std::string Campo;       // as the formats name it: "nH"; "Etapa" (the label); "Ria" (effector)
  std::string Valor;       // the model's value as messages write it: "3", "«Hexoquinasa»", "D"
  std::string Queda;       // what the file opens with: "1", "«Hex»", "B"
};

// Every value the format does not keep, step by step.
std::vector<ValorPerdido> LoQueNoGuarda(const Ruta& ruta, FormatoModelo formato);

// One sentence for a warning: "el formato .lin no guarda el coeficiente de Hill: la etapa B = C
// pasa de nH = 3 a nH = 1".
std::string TextoPerdido(const ValorPerdido& perdido, FormatoModelo formato);

} // namespace velunor
