#pragma once
// The practical's report as a standalone HTML5 page: UTF-8, a small inline style sheet, every
// table with its header rows in <thead>, every plot as an inline <svg> drawn from the figure's
// data, and the pathway as a small inline <svg> of its metabolites, steps and effector arcs.
// Every text of the document is escaped; the marks of marked text become <sub> and <sup>.

#include "informe/Informe.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace velunor {

// The page.
std::string InformeHtml(const Informe& informe);

// The page written to destino whole or not at all, through the writer of the model files (a
// temporary file in the same folder, then a rename): ErrorAlmacen, with the model-file save's
// message naming the file and the reason, when it cannot be written; no file is left then.
void EscribirInformeHtml(const Informe& informe, const std::filesystem::path& destino);

// Text for HTML: "&", "<", ">", '"' and "'" as entities.
std::string EscaparHtml(std::string_view texto);

} // namespace velunor
