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

void GanchosHilo::MostrarVelocidades(int etapa, double vde, double viz, double flujo) {
  Instantanea& r = enlace_.Borrador();
  const auto j = static_cast<std::size_t>(etapa);
  r.vde[j] = vde;
  r.viz[j] = viz;
  r.flujo[j] = flujo;
  const double mayor = std::max(ParaEscala(vde), ParaEscala(viz));
  mayorVelocidad_ = etapa == 0 ? mayor : std::max(mayorVelocidad_, mayor);
  if (etapa + 1 == n_) {
    r.escalaFluAntes = escalaFlu_.EscalaFlu;
    ReglaEscalaFlu(escalaFlu_, mayorVelocidad_);
    r.escalaFluDespues = escalaFlu_.EscalaFlu;
  }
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
  double mayor = 0.0;
  for (int i = 0; i < n_; ++i) {
    const auto j = static_cast<std::size_t>(i);
    r.vde[j] = ev.VdeEtapa[j];
    r.viz[j] = ev.VizEtapa[j];
    r.flujo[j] = ev.FlujoEtapa[j];
    const double m = std::max(ParaEscala(r.vde[j]), ParaEscala(r.viz[j]));
    mayor = i == 0 ? m : std::max(mayor, m);
  }
  r.escalaFluAntes = escalaFlu_.EscalaFlu;
  ReglaEscalaFlu(escalaFlu_, mayor);
  r.escalaFluDespues = escalaFlu_.EscalaFlu;
  Conc(ruta, r);
}

} // namespace velunor
