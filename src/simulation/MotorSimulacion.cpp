#include "simulation/MotorSimulacion.h"

#include "common/ErrorNumerico.h"
#include "common/Formatos.h"
#include "common/Idioma.h"
#include "simulation/HistorialCorrida.h"

#include <cmath>

namespace velunor {

namespace {
using Ext = long double;
constexpr std::size_t MaxMetabolitos = MaxEtapas + 1;
} // namespace

MotorSimulacion::MotorSimulacion(Ruta& ruta, Evaluacion& ev, EstadoCorrida& estado,
                                 GanchosPantalla* ganchos)
    : ruta_(ruta), ev_(ev), estado_(estado), ganchos_(ganchos) {}

void MotorSimulacion::Iniciar() {
  AsignarCalculos(ruta_, ev_);
  ComprobarTablaCalculo(ruta_, ev_);
  if (ganchos_)
    ganchos_->InicioCorrida();

  const int n = ruta_.NumEtapas;
  estado_.FactorPaso = 3.0;
  estado_.PasoMax = 10.0;
  for (int i = 0; i < n; ++i) {
    const TipoCine& r = ruta_.Cinetica[static_cast<std::size_t>(i)];
    if (r.Ki != 0.0 || r.Ka != 0.0 || r.nH != 0.0)
      estado_.FactorPaso = 6.0;
  }
  for (int i = 0; i < n; ++i) {
    if (ruta_.Cinetica[static_cast<std::size_t>(i)].Ecua == NombreLey(Ley::IAR)) {
      estado_.FactorPaso = 35.0;
      estado_.PasoMax = 1.0;
    }
  }
  anteriores_.fill(10.0);
  anteriorFlujo0_ = 0.0;
  siguiente_ = 0;
  tiempo_ = 0.0;
  estacionario_ = false;
  estado_.Progreso.store(0, std::memory_order_relaxed);
  estado_.Estacionario.store(false, std::memory_order_relaxed);
  agotado_.reset();
}

// The time step of this iteration from the rates in Flujo. With comprobarCadaEtapa the flags
// are checked after every step, to name the step whose rule faulted. limite (if given) receives
// the metabolite and step whose rule set the time step last, or stays empty for PasoMax.
double MotorSimulacion::ReglaPasoTiempo(bool comprobarCadaEtapa, int k, Agotamiento* limite) {
  const int n = ruta_.NumEtapas;
  const TipoCine* c = ruta_.Cinetica.data();
  double dt = estado_.PasoMax;
  for (int i = 0; i < n; ++i) {
    const double S = c[i].ConcReact;
    const double P = c[i + 1].ConcReact;
    const double F = ev_.Flujo[static_cast<std::size_t>(i)];
    if (S < 0.1)
      estado_.FactorPaso = 20.0;
    const double fp = estado_.FactorPaso;
    if (Ext(F) * dt * fp > S) {
      dt = static_cast<double>(Ext(S) / F / fp);
      if (limite)
        *limite = {i, i};
    }
    if (-(Ext(F) * dt * fp) > P) {
      dt = static_cast<double>(Ext(P) / std::fabs(F) / fp);
      if (limite)
        *limite = {i + 1, i};
    }
    if (comprobarCadaEtapa) {
      Materializar(dt);
      if (const int b = BanderasFallo(); b != 0) {
        LimpiarBanderasFallo();
        const TipoFallo t = FalloDeBanderas(b);
        const std::string frase =
            t == TipoFallo::DivisionPorCero
                ? Traducir("MotorSimulacion",
                           "El paso de tiempo no se puede calcular en la etapa %1: %2 vale %3 y "
                           "su velocidad neta %4, lo que produce una división por cero.")
            : t == TipoFallo::Desbordamiento
                ? Traducir("MotorSimulacion",
                           "El paso de tiempo no se puede calcular en la etapa %1: %2 vale %3 y "
                           "su velocidad neta %4, lo que produce un número demasiado grande.")
                : Traducir("MotorSimulacion",
                           "El paso de tiempo no se puede calcular en la etapa %1: %2 vale %3 y "
                           "su velocidad neta %4, lo que produce una operación no válida.");
        throw ErrorNumerico(t, k, i,
                            ConArgumentos(frase, {EtapaEnTexto(i), NombreMetabolito(i),
                                                  FormatoGeneral(S, 15), FormatoGeneral(F, 15)}));
      }
    }
  }
  return dt;
}

void MotorSimulacion::Iterar() {
  const int k = static_cast<int>(siguiente_);
  const int n = ruta_.NumEtapas;
  TipoCine* c = ruta_.Cinetica.data();

  // 1. Requests made while the previous iteration ran.
  if (estado_.CopiaInicialPedida.load(std::memory_order_relaxed) &&
      estado_.CopiaInicialPedida.exchange(false, std::memory_order_acq_rel)) {
    for (int i = 0; i <= n; ++i)
      c[i].ConcReact = c[i].ConcReactIni;
  }
  if (estado_.CineticaCambiada.load(std::memory_order_acquire)) {
    AsignarCalculos(ruta_, ev_);
    ComprobarTablaCalculo(ruta_, ev_);
    estado_.CineticaCambiada.store(false, std::memory_order_release);
  }

  // 2 to 6. Progress, pacing, refresh decision.
  estado_.Refrescar = false;
  if (!estado_.ModoPasoAPaso.load(std::memory_order_relaxed))
    estado_.Progreso.store(k, std::memory_order_relaxed);
  estado_.PasoActual = k;
  const int velocidad = estado_.Velocidad.load(std::memory_order_relaxed);
  if (velocidad < 0 && ganchos_)
    ganchos_->Dormir(-velocidad);
  const int intervalo = velocidad < -1 ? 1 : 57;
  if (k % intervalo == 0) {
    if (ganchos_)
      ganchos_->MostrarIteracion(k);
    estado_.Refrescar = true;
  }

  // Display code may have left flags behind; the batch below starts clean.
  if (BanderasFallo() != 0)
    LimpiarBanderasFallo();

  // 7. Every rate from the concentrations at the start of the iteration.
  for (int i = 0; i < n; ++i) {
    const auto j = static_cast<std::size_t>(i);
    ev_.EtapaActual = i;
    ev_.CalculoEtapa[j](c, ev_);
    ev_.VdeEtapa[j] = ev_.Vde;
    ev_.VizEtapa[j] = ev_.Viz;
    ev_.FlujoEtapa[j] = ev_.Flujo[j];
  }

  // 8, 9. The time step.
  Agotamiento limite;
  const double dt = ReglaPasoTiempo(false, k, &limite);

  // The Euler update is computed aside and applied only once the whole batch is known to be
  // free of faults, so a failed iteration leaves every concentration as it was.
  std::array<double, MaxMetabolitos> nuevas;
  for (int i = 0; i <= n; ++i)
    nuevas[static_cast<std::size_t>(i)] = c[i].ConcReact;
  for (int i = 0; i < n; ++i) {
    const auto j = static_cast<std::size_t>(i);
    const Ext cambio = Ext(dt) * ev_.Flujo[j];
    if (!c[i].ConcCte)
      nuevas[j] = static_cast<double>(Ext(nuevas[j]) - cambio);
    if (!c[i + 1].ConcCte)
      nuevas[j + 1] = static_cast<double>(Ext(nuevas[j + 1]) + cambio);
  }
  Materializar(nuevas);
  if (const int banderas = BanderasFallo(); banderas != 0)
    LocalizarFallo(k, banderas);
  estado_.PasoTiempo = dt;

  if (estado_.Refrescar && ganchos_)
    ganchos_->MostrarVelocidadesEtapas(n, ev_.VdeEtapa.data(), ev_.VizEtapa.data(),
                                       ev_.FlujoEtapa.data());

  // A stall: the time step is 0, or so small beside the time already run that the run no longer
  // moves in time (a metabolite drained by a constant demand shrinks the step with itself until
  // it rounds away). Nothing moves then because something is used up, not because the pathway
  // is balanced.
  const bool atascada = dt == 0.0 || tiempo_ + dt == tiempo_;

  // 10. Steady state. Every metabolite takes part, so that one growing at the far end of the
  // pathway is seen (the fixed ones never move during a run, unless edited in a pause, which does
  // change the state). A stall is never a steady state.
  bool quietas = true;
  for (int i = 0; i <= n && quietas; ++i)
    quietas = std::fabs(Ext(anteriores_[static_cast<std::size_t>(i)]) - c[i].ConcReact) < Ext(1e-7);
  estacionario_ =
      quietas && !atascada && dt > 0.0 && std::fabs(Ext(dt) - estado_.PasoAnterior) < Ext(1e-15);
  estado_.Estacionario.store(estacionario_, std::memory_order_relaxed);
  const bool agotadoAhora = atascada && limite.etapa >= 0;
  const bool agotadoNuevo = agotadoAhora && agotado_ != limite;
  if (agotadoAhora)
    agotado_ = limite;
  else
    agotado_.reset();

  // 11. The net rate of the first step changed sign: smaller, safer steps from now on.
  const double flujo0 = ev_.Flujo[0];
  if (anteriorFlujo0_ > 0.0 && flujo0 < 0.0) {
    estado_.FactorPaso = 2.0 * estado_.FactorPaso;
    estado_.PasoMax = estado_.PasoMax / 2.0;
  }

  // 12.
  estado_.PasoAnterior = dt;
  for (int i = 0; i <= n; ++i)
    anteriores_[static_cast<std::size_t>(i)] = c[i].ConcReact;
  anteriorFlujo0_ = flujo0;

  // 13.
  for (int i = 0; i <= n; ++i)
    c[i].ConcReact = nuevas[static_cast<std::size_t>(i)];
  tiempo_ += dt;
  ++siguiente_;
  if (historial_ != nullptr)
    AnotarEnHistorial(k, nuevas.data());

  // 14.
  if (estado_.Refrescar && ganchos_)
    ganchos_->MostrarConc(ruta_);
  if (agotadoNuevo && ganchos_)
    ganchos_->MetabolitoAgotado(*agotado_);
}

// After the update of iteration k: anteriores_ holds the concentrations at its start, nuevas
// those at its end, FlujoEtapa its rates.
void MotorSimulacion::AnotarEnHistorial(int k, const double* nuevas) {
  if (k == 0)
    historial_->AnotarInicio(anteriores_.data(), ev_.FlujoEtapa.data());
  if (!historial_->AnotarIteracion(k, tiempo_, nuevas, ev_.FlujoEtapa.data()))
    historial_ = nullptr;
}

std::string Agotamiento::Mensaje() const {
  return ConArgumentos(
      Traducir("MotorSimulacion", "%1 se ha agotado: la etapa %2 pide más de lo que le llega."),
      {NombreMetabolito(metabolito), EtapaEnTexto(etapa)});
}

// The batch of iteration k raised a flag: evaluate it again piece by piece to name the step.
// Nothing of the model has changed yet, so the same values come out.
void MotorSimulacion::LocalizarFallo(int k, int banderas) {
  const int n = ruta_.NumEtapas;
  LimpiarBanderasFallo();
  for (int i = 0; i < n; ++i) {
    const auto j = static_cast<std::size_t>(i);
    EvaluarEtapa(ruta_, ev_, i);
    ev_.VdeEtapa[j] = ev_.Vde;
    ev_.VizEtapa[j] = ev_.Viz;
    ev_.FlujoEtapa[j] = ev_.Flujo[j];
    if (const int b = BanderasFallo(); b != 0) {
      LimpiarBanderasFallo();
      const TipoFallo t = FalloDeBanderas(b);
      throw ErrorNumerico(
          t, k, i,
          ConArgumentos(Traducir("MotorSimulacion", "La etapa %1 no se puede evaluar: %2."),
                        {EtapaEnTexto(i), CausaFalloEtapa(ruta_, i, t)}));
    }
  }
  ReglaPasoTiempo(true, k);
  LimpiarBanderasFallo();
  const TipoFallo t = FalloDeBanderas(banderas);
  const std::string frase =
      t == TipoFallo::DivisionPorCero
          ? Traducir("MotorSimulacion", "Las concentraciones de la iteración %1 no se pueden "
                                        "calcular: producen una división por cero.")
      : t == TipoFallo::Desbordamiento
          ? Traducir("MotorSimulacion", "Las concentraciones de la iteración %1 no se pueden "
                                        "calcular: producen un número demasiado grande.")
          : Traducir("MotorSimulacion", "Las concentraciones de la iteración %1 no se pueden "
                                        "calcular: producen una operación no válida.");
  throw ErrorNumerico(t, k, -1, ConArgumentos(frase, {std::to_string(k)}));
}

void MotorSimulacion::Finalizar() {
  if (ganchos_) {
    ganchos_->MostrarIteracion(estado_.TiempoFinal);
    ganchos_->FinDeSimulacion();
  }
  estado_.SimulacionAcabada = true;
  if (ganchos_)
    ganchos_->TransicionFin();
}

void MotorSimulacion::Ejecutar(const std::atomic<bool>* cancelar) {
  Iniciar();
  while (!Terminada()) {
    if (cancelar && cancelar->load(std::memory_order_relaxed))
      return;
    Iterar();
  }
  Finalizar();
}

} // namespace velunor
