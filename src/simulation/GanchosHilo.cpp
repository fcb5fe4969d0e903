#include "simulation/GanchosHilo.h"

#include <algorithm>

namespace velunor {

void GanchosHilo::InicioCorrida() {
  EscalaConc_ = 1.0;
}

void GanchosHilo::Dormir(int ms) {
  enlace_.Dormir(ms);
}

void GanchosHilo::MostrarIteracion(int k) {
  Instantanea& r = enlace_.Borrador();
  r.iteracion = k;
  r.n = n_;
}

namespace {

// A rate as the scale rule counts it: a NaN rounds to 0 thousandths.
double ParaEscala(double x) {
  return x != x ? 0.0 : x;
}

} // namespace

void GanchosHilo::Velocidades(const double* vde, const double* viz, const double* flujo,
                              Instantanea& r) {
  double mayor = 0.0;
  for (int i = 0; i < n_; ++i) {
    const auto j = static_cast<std::size_t>(i);
    r.vde[j] = vde[j];
    r.viz[j] = viz[j];
    r.flujo[j] = flujo[j];
    const double m = std::max(ParaEscala(vde[j]), ParaEscala(viz[j]));
    mayor = i == 0 ? m : std::max(mayor, m);
  }
  r.escalaFluAntes = escalaFlu_.EscalaFlu;
  ReglaEscalaFlu(escalaFlu_, mayor);
  r.escalaFluDespues = escalaFlu_.EscalaFlu;
}

void GanchosHilo::MostrarVelocidadesEtapas(int /*n*/, const double* vde, const double* viz,
                                           const double* flujo) {
  Velocidades(vde, viz, flujo, enlace_.Borrador());
}

void GanchosHilo::Conc(const Ruta& ruta, Instantanea& r) {
  for (int i = 0; i <= n_; ++i)
    r.conc[static_cast<std::size_t>(i)] = ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact;
  ReglaEscalaConc(r.conc.data(), n_, EscalaConc_, MaxConc_);
  r.escalaConc = EscalaConc_;
  r.hayDatos = true;
}

void GanchosHilo::MostrarConc(const Ruta& ruta) {
  Instantanea& r = enlace_.Borrador();
  Conc(ruta, r);
  if (historial_ != nullptr) {
    historial_->Anotar(r.iteracion, motor_->TiempoSimulado(), r.conc.data(), r.flujo.data());
  }
  // Slow runs and single steps show every refresh; fast runs show the newest at screen rate.
  const bool esperar = estado_.Velocidad.load(std::memory_order_relaxed) < -1 ||
                       estado_.ModoPasoAPaso.load(std::memory_order_relaxed);
  enlace_.Publicar(esperar);
}

void GanchosHilo::MetabolitoAgotado(const Agotamiento& a) {
  enlace_.AvisarFallo(a.Mensaje());
}

void GanchosHilo::FinDeSimulacion() {
  enlace_.EsperarFin();
}

void GanchosHilo::RefrescoFinal(const Ruta& ruta, const Evaluacion& ev, int iteracion,
                                Instantanea& r) {
  r.iteracion = iteracion;
  r.n = n_;
  Velocidades(ev.VdeEtapa.data(), ev.VizEtapa.data(), ev.FlujoEtapa.data(), r);
  Conc(ruta, r);
}

} // namespace velunor
