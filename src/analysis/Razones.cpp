/*
 * Forms the two quotients of one step under fault-flag checks, storing Q before the division by
 * Keq, so a fault there leaves Rho empty but keeps Q.
 */
#include "analysis/Razones.h"

#include "common/ErrorNumerico.h"

namespace velunor {

RazonesPaso RazonesEtapa(const Ruta& ruta, int i) {
  using Ext = long double;
  const TipoCine* c = ruta.Cinetica.data();
  RazonesPaso r;
  try {
    LimpiarBanderasFallo();
    Ext q = Ext(c[i + 1].ConcReact) / c[i].ConcReact;
    Materializar(q);
    ComprobarBanderasFallo(-1, i);
    r.Q = static_cast<double>(q);
    Ext ro = q / c[i].Keq;
    Materializar(ro);
    ComprobarBanderasFallo(-1, i);
    r.Rho = static_cast<double>(ro);
  } catch (const ErrorNumerico&) {
  }
  return r;
}

} // namespace velunor
