/*
 * Fills the ring's draft slot on the worker thread and, when a slot is drained, turns it into an
 * Instantanea that carries the bar scales. MostrarIteracion, MostrarVelocidadesEtapas and
 * MostrarConc write into the same draft, and MostrarConc must come last because it publishes.
 * Consumir and Refresco both go through Velocidades and Conc, whose scales carry over from one
 * refresh to the next, so the order of refreshes matters.
 */
#include "simulation/GanchosHilo.h"

#include <algorithm>

namespace velunor {

// ---- The rules, wherever the ring is drained ---------------------------------------------------

namespace {

// A rate as the scale rule counts it: a NaN rounds to 0 thousandths.
double ParaEscala(double x) {
  return x != x ? 0.0 : x;
}

} // namespace

void ReglasPantalla::Velocidades(const double* vde, const double* viz, const double* flujo,
                                 Instantanea& r) {
  double mayor = 0.0;
  for (int i = 0; i < n_; ++i) {
    const auto j = static_cast<std::size_t>(i);
    r.vde[j] = vde[j];
    r.viz[j] = viz[j];
    r.flujo[j] = flujo[j];
    const double m = std::max(ParaEscala(vde[j]), ParaEscala(viz[j]));
    // The first step seeds the maximum, so rates that are all negative keep theirs: -2 and -1 give
    // -1, not 0.
    mayor = i == 0 ? m : std::max(mayor, m);
  }
  // Must be read before the rule changes it. From a scale of 1000, a largest rate of 0.5 counts as
  // 500, below 70 % of the scale, so escalaFluAntes is 1000 and escalaFluDespues 500.
  r.escalaFluAntes = escalaFlu_.EscalaFlu;
  ReglaEscalaFlu(escalaFlu_, mayor);
  r.escalaFluDespues = escalaFlu_.EscalaFlu;
}

void ReglasPantalla::Conc(const double* conc, Instantanea& r) {
  for (int i = 0; i <= n_; ++i)
    r.conc[static_cast<std::size_t>(i)] = conc[i];
  ReglaEscalaConc(r.conc.data(), n_, EscalaConc_, MaxConc_);
  r.escalaConc = EscalaConc_;
  r.hayDatos = true;
}

void ReglasPantalla::Consumir(const MuestraRefresco& m, Instantanea& r) {
  r.iteracion = m.iteracion;
  r.n = n_;
  Velocidades(m.vde.data(), m.viz.data(), m.flujo.data(), r);
  Conc(m.conc.data(), r);
  if (historial_ != nullptr)
    historial_->Anotar(m.iteracion, m.tiempo, r.conc.data(), r.flujo.data());
}

void ReglasPantalla::Refresco(const Ruta& ruta, const Evaluacion& ev, int iteracion,
                              Instantanea& r) {
  r.iteracion = iteracion;
  r.n = n_;
  Velocidades(ev.VdeEtapa.data(), ev.VizEtapa.data(), ev.FlujoEtapa.data(), r);
  std::array<double, MaxEtapas + 1> conc{};
  for (int i = 0; i <= n_; ++i)
    conc[static_cast<std::size_t>(i)] = ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact;
  Conc(conc.data(), r);
}

// ---- The worker's hooks ------------------------------------------------------------------------

void GanchosHilo::Dormir(int ms) {
  enlace_.Dormir(ms);
}

void GanchosHilo::MostrarIteracion(int k) {
  enlace_.Borrador().iteracion = k;
}

void GanchosHilo::MostrarVelocidadesEtapas(int /*n*/, const double* vde, const double* viz,
                                           const double* flujo) {
  MuestraRefresco& m = enlace_.Borrador();
  for (int i = 0; i < n_; ++i) {
    const auto j = static_cast<std::size_t>(i);
    m.vde[j] = vde[j];
    m.viz[j] = viz[j];
    m.flujo[j] = flujo[j];
  }
}

void GanchosHilo::MostrarConc(const Ruta& ruta) {
  MuestraRefresco& m = enlace_.Borrador();
  for (int i = 0; i <= n_; ++i)
    m.conc[static_cast<std::size_t>(i)] = ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact;
  m.tiempo = motor_ != nullptr ? motor_->TiempoSimulado() : 0.0;
  // Slow runs and single steps show every refresh; fast runs show the newest at screen rate.
  const bool esperar = estado_.Velocidad.load(std::memory_order_relaxed) < -1 ||
                       estado_.ModoPasoAPaso.load(std::memory_order_relaxed);
  // A Velocidad of -2 waits for the paint and -1 does not, unless ModoPasoAPaso is set. After this
  // call Borrador is the next slot.
  enlace_.Publicar(esperar);
}

void GanchosHilo::MetabolitoAgotado(const Agotamiento& a) {
  // Does not park the worker here; the hold takes effect at its next EsperarTurno.
  enlace_.AvisarFallo(a.Mensaje());
}

void GanchosHilo::FinDeSimulacion() {
  enlace_.EsperarFin();
}

void GanchosHilo::RefrescoFinal(const Ruta& ruta, const Evaluacion& ev, int iteracion,
                                Instantanea& r) {
  // Older refreshes still in the ring must meet the rules first, or they would start from scales
  // this newer state had already changed.
  enlace_.Drenar();
  reglas_.Refresco(ruta, ev, iteracion, r);
}

} // namespace velunor
