/*
 * Divides product by substrate for Q, then Q by Keq for Ro, checking the fault flags after each
 * division, so a fault in Ro still leaves Q set.
 */
#include "analysis/CocientesEtapa.h"

#include "common/ErrorNumerico.h"

#include <cstddef>

namespace velunor {

CocientesEtapa CalcularQRo(const Ruta& ruta, int etapa) {
  using Ext = long double;
  const TipoCine& s = ruta.Cinetica[static_cast<std::size_t>(etapa)];
  const TipoCine& p = ruta.Cinetica[static_cast<std::size_t>(etapa) + 1];
  CocientesEtapa r;
  try {
    LimpiarBanderasFallo();
    Ext qe = Ext(p.ConcReact) / s.ConcReact;
    Materializar(qe);
    ComprobarBanderasFallo(-1, etapa);
    r.Q = static_cast<double>(qe);
    // Divides the unrounded quotient: concentrations 2 and 6 with Keq 4 give Q = 3, Ro = 0.75.
    Ext roe = qe / s.Keq;
    Materializar(roe);
    ComprobarBanderasFallo(-1, etapa);
    r.Ro = static_cast<double>(roe);
  } catch (const ErrorNumerico&) {
  }
  return r;
}

} // namespace velunor
