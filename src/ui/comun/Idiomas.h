#pragma once
// The interface's language in the window: which one the program starts in, and everything that
// follows it once chosen — the program's translation, the toolkit's own texts (file dialogs,
// buttons of message boxes), the numbers' separators and the core's sentences.
//
// The program is written in Spanish; every other language is a translation file
// (translations/velunor_<code>.ts, compiled into the program), and its code is listed in
// IdiomasDisponibles.

#include "common/Idioma.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace velunor {

// "es", "en": the languages the program speaks, by their codes, and their names as a menu shows
// them (each in its own language: "Español", "English").
QStringList IdiomasDisponibles();
QString CodigoIdioma(Idioma idioma);
QString NombreIdioma(Idioma idioma);
std::optional<Idioma> IdiomaDeCodigo(const QString& codigo);

// The choice the user saved ("Ayuda" → "Idioma"), if any.
std::optional<Idioma> IdiomaGuardado();
void GuardarIdioma(Idioma idioma);

// The language to start in: the one asked for on the command line, else the saved one, else the
// environment's (IdiomaDelEntorno).
Idioma IdiomaAlEmpezar(std::optional<Idioma> pedido);

// Installs the language for the whole program: call once, after the QApplication exists and
// before any window is made. True when every translation it needs was found.
bool InstalarIdioma(Idioma idioma);

// The locale whose separators the numbers of charts and tables follow.
QLocale LocaleNumeros();

} // namespace velunor
