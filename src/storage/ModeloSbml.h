#pragma once
// Pathways as SBML Level 3 Version 2, the exchange format of systems-biology tools.
//
// Export: one compartment of size 1; species A, B, ... (fixed metabolites as boundary
// species); reactions etapa1, etapa2, ... whose kinetic law is the step's rate law as the engine
// computes it, with the law's parameters as local parameters named as the record fields, the
// effector as a modifier, and an annotation of ours that keeps the law's name and the exact
// values of every field, so that our own files open exactly as they were saved.
//
// Import: our files, and any SBML model that is a linear chain of 1 to 9 reactions whose kinetic
// laws are, up to the order of terms, one of the twelve laws. Anything else is refused with a
// Spanish message naming the first thing that does not fit; a refusal changes nothing.

#include "model/Modelo.h"
#include "storage/ErrorAlmacen.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace velunor {

// An SBML document that cannot be written or read as a pathway; the text is for the user.
class ErrorSbml : public ErrorAlmacen {
public:
  using ErrorAlmacen::ErrorAlmacen;
};

// Which concentrations become the species' initialConcentration.
enum class ConcentracionesSbml { Iniciales, Actuales };

// Larger files are refused before they are parsed.
inline constexpr std::size_t MaxBytesSbml = 8u << 20;

// The namespace of our annotations.
inline constexpr std::string_view EspacioVelunorSbml = "urn:velunor:sbml:1";

// The document as text. ErrorSbml when the model has no valid law on a step or an effector
// outside the pathway.
std::string EscribirModeloSbml(const Ruta& ruta,
                               ConcentracionesSbml conc = ConcentracionesSbml::Iniciales);

// EscribirModeloSbml written to destino through a temporary file and a rename; an existing file
// is replaced whole or left as it was.
void ExportarSbml(const Ruta& ruta, const std::filesystem::path& destino,
                  ConcentracionesSbml conc = ConcentracionesSbml::Iniciales);

// A new model from an SBML document; ErrorSbml otherwise, with the technical reason (libSBML's
// text for a document that does not read, our own sentence for a model that is not a pathway)
// and a frase for the user (ErrorAlmacen::Frase). Touches no file.
Ruta LeerModeloSbml(std::string_view texto);
Ruta LeerModeloSbml(std::span<const std::uint8_t> bytes);

// LeerModeloSbml on a file's contents; the error's text is MensajeRechazo's two lines.
Ruta ImportarSbml(const std::filesystem::path& archivo);

// A step's label as our annotation keeps it: XML attributes hold no control characters, so
// they are written as spaces (tab and line ends come back as spaces anyway).
std::string EtiquetaEnSbml(std::string_view etiqueta);

// True when the bytes look like an XML document: a '<' after an optional byte-order mark and
// blanks, and no null byte near the start (PareceTextoQueEmpiezaPor). LeerModelo hands such
// bytes to LeerModeloSbml.
bool PareceXml(std::span<const std::uint8_t> bytes);

} // namespace velunor
