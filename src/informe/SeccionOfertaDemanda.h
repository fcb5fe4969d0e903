#pragma once
// The report's section on supply and demand: the cut in words with the crossing, the two
// characteristics on log–log axes with their families, and the block table and the ρ table with
// the cells the supply-demand window shows.

#include "analysis/OfertaDemanda.h"
#include "informe/Informe.h"

namespace velunor {

Seccion SeccionOfertaDemanda(const ResultadoOfertaDemanda& r);

} // namespace velunor
