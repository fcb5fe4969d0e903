#include "simulation/GanchosHilo.h"

namespace velunor {

void GanchosHilo::InicioCorrida() {
  EscalaConc_ = 1.0;
}

void GanchosHilo::PosicionProgreso(int k) {
  enlace_.progreso.store(k, std::memory_order_relaxed);
}

void GanchosHilo::Dormir(int ms) {
  enlace_.Dormir(ms);
}

void GanchosHilo::MostrarIteracion(int k) {
  actual_.iteracion = k;
}

void GanchosHilo::MostrarVelocidades(int etapa, double vde, double viz, double flujo) {
  const auto j = static_cast<std::size_t>(etapa);
  actual_.vde[j] = vde;
  actual_.viz[j] = viz;
  actual_.flujo[j] = flujo;
  actual_.alturas[j] = BarrasFlu(escalaFlu_, etapa, actual_.n, vde, viz, flujo);
}

void GanchosHilo::EstadoEstacionario(bool visible) {
  if (visible != estacionario_) {
    estacionario_ = visible;
    enlace_.estacionario.store(visible, std::memory_order_relaxed);
  }
}

void GanchosHilo::MostrarConc(const Ruta& ruta) {
  const int n = ruta.NumEtapas;
  for (int i = 0; i <= n; ++i)
    actual_.conc[static_cast<std::size_t>(i)] =
        ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact;
  EscalarConc(actual_.conc.data(), n, EscalaConc_, MaxConc_, actual_.alturaConc.data());
  actual_.hayDatos = true;
  // Slow runs and single steps show every refresh; fast runs show the newest at screen rate.
  const bool esperar = estado_.Velocidad.load(std::memory_order_relaxed) < -1 ||
                       estado_.ModoPasoAPaso.load(std::memory_order_relaxed);
  enlace_.Publicar(actual_, esperar);
}

void GanchosHilo::MetabolitoAgotado(const Agotamiento& a) {
  enlace_.AvisarFallo(a.Mensaje());
}

void GanchosHilo::FinDeSimulacion() {
  enlace_.EsperarFin(actual_);
}

} // namespace velunor
