#pragma once
// The batch tool's language: --lang, else the environment's; the number formats follow it and
// the core's sentences go through the translation built into the program.

#include "common/Idioma.h"
#include "tools/CatalogoTs.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace velunor {

// Takes "--lang X" and "--lang=X" out of args, wherever they stand (the last one counts), and
// installs that language, else the one the environment asks for (IdiomaDelEntorno). SalidaUso,
// with a message on errores that names the value, when the value is no language of the program
// or is missing; SalidaBien otherwise.
int ElegirIdiomaLote(std::vector<std::string>& args, std::ostream& errores);

// The number formats (FijarIdioma) and the translator of the core's sentences (FijarTraductor):
// the built-in translation of the language, none for Spanish, the language of the sources.
void InstalarIdiomaLote(Idioma idioma);

// The translation built into the program for a language; nullptr for Spanish.
const CatalogoTs* CatalogoIncorporado(Idioma idioma);

} // namespace velunor
