#pragma once
// For the programs that picture the windows for the guide: VELUNOR_IDIOMA=en (or es) installs that
// language as the application starts, so that the same tests picture the English windows. Unset,
// nothing changes: the tests run as always.

#include "ui/comun/Idiomas.h"

#include <QCoreApplication>

static void IdiomaDeLasCapturas() {
  if (const auto idioma = velunor::IdiomaDeCodigo(qEnvironmentVariable("VELUNOR_IDIOMA")))
    velunor::InstalarIdioma(*idioma);
}
Q_COREAPP_STARTUP_FUNCTION(IdiomaDeLasCapturas)
