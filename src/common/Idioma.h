#pragma once
// The language the program speaks to its user: the separators of the numbers it shows and reads,
// and the sentences of the core (reasons, refusals, faults) in that language.
//
// Every sentence the core shows is written in Spanish in the code, through Traducir, which hands
// it to the translator the program installed (the window's translation files, or the batch tool's
// loader of the same files) and gives back the source when there is none or it has no entry.
// Texts made of pieces are one sentence with numbered places, "%1", "%2", filled by ConArgumentos.
//
// Both settings are made once, at start-up, before any other thread exists.

#include <initializer_list>
#include <string>
#include <string_view>

namespace velunor {

enum class Idioma { Espanol, Ingles };

// The numbers' separators: Spanish writes 1.234,5, English 1,234.5. Spanish until set.
void FijarIdioma(Idioma idioma);
Idioma IdiomaActual();
char SeparadorDecimal();
char SeparadorMiles();

// "es", "en" (and "es_ES.UTF-8", "en_GB", …): the language of that name; any other gives none.
bool IdiomaDeNombre(std::string_view nombre, Idioma& idioma);

// The language the environment asks for, as gettext reads it: LANGUAGE (a list, the first of
// ours that it names), else LC_ALL, LC_MESSAGES, LANG, the first one set. English for en*, Spanish
// for es* and for anything else ("C", "POSIX", a language without a translation).
Idioma IdiomaDelEntorno();

// The translation of a source text of the given context, or the source itself.
using Traductor = std::string (*)(const char* contexto, const char* fuente);
void FijarTraductor(Traductor t);
std::string Traducir(const char* contexto, const char* fuente);

// formato with "%1" … "%9" replaced by the arguments in order, as QString::arg reads the same
// translations; a place with no argument stays as it is.
std::string ConArgumentos(std::string_view formato, std::initializer_list<std::string_view> args);

} // namespace velunor
