#pragma once
// The meeting point of the run's two threads: the hold/release handshake between iterations and
// the hand-over of display refreshes. Standard mutex, condition variable and atomics only (no
// Qt), so the thread sanitizer sees every edge.
//
// Refreshes go through a ring: at each refresh the worker writes the bare numbers of its
// iteration into the next slot, in place, and publishes it with one atomic store. Everything
// else a refresh needs (the scale rules, which depend on every refresh in order, and the run's
// history) is done by the consumer, normally on the window thread, which takes in every refresh
// published since its last look whenever it paints. So a fast run hands its refreshes over with
// no lock, no copy beyond its own numbers, no allocation and no system call, and the display's
// work is done on the window's core. Should the window fall a whole ring behind, the worker
// takes in the waiting refreshes itself, under the same lock, so the run never waits for the
// window. At slow speeds the worker then waits, under the mutex, until that refresh has been
// painted.
//
// Everything the window thread reads or writes of the model while a worker exists is ordered by
// this mutex: the worker parks (or reaches the end of its iterations) under it, and the window
// releases it under it. No wait on one side depends on the other side being free: the worker's
// wait for a paint gives way to a hold request, and the window's waits end when the worker parks
// or reaches its end, so neither thread can block the other for good.

#include "model/Modelo.h"
#include "simulation/EscalasBarras.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velunor {

// The numbers of one display refresh as the worker leaves them, before any rule: the iteration,
// the simulated time at its end, every step's rates and every concentration. On cache lines of
// its own, so that the worker filling one slot never contends with the window reading another.
struct alignas(64) MuestraRefresco {
  int iteracion = 0;
  double tiempo = 0.0;
  std::array<double, MaxEtapas> vde{}, viz{}, flujo{};
  std::array<double, MaxEtapas + 1> conc{};
};

// One display refresh as the window paints it: the numbers and the bar scales the rules left at
// this refresh. The window works out the bar heights from them (AlturasFlu, AlturasConc) for the
// refreshes it paints, so a fast run does not pay for heights nobody sees.
struct alignas(64) Instantanea {
  long long numero = 0; // refreshes taken in so far in this run, this one included; 0: none
  int iteracion = 0;    // the iteration whose rates and concentrations these are
  int n = 0;
  bool hayDatos = false; // rates and concentrations below belong to a refresh
  std::array<double, MaxEtapas> vde{}, viz{}, flujo{};
  std::int64_t escalaFluAntes = 0;   // the rate scale before this refresh's rules
  std::int64_t escalaFluDespues = 0; // and after them
  std::array<double, MaxEtapas + 1> conc{};
  double escalaConc = 0.0; // the concentration scale after this refresh's rule
};

// Takes in the refreshes of a run one by one, in the order the worker made them, and leaves the
// newest in r. Called under the hand-over's lock, by whichever thread takes them in.
class ConsumoRefrescos {
public:
  virtual void Consumir(const MuestraRefresco& m, Instantanea& r) = 0;

protected:
  ~ConsumoRefrescos() = default;
};

// The ring's slots. The window keeps one from run to run, so that a new run does not fault its
// pages in again.
using AnilloRefrescos = std::vector<MuestraRefresco>;

class EnlaceCorrida {
public:
  // 8192 refreshes: 65 ms of the fastest run, four of the window's paints.
  static constexpr std::size_t CapacidadAnillo = 8192;

  // With a ring of its own of `capacidad` slots (a power of two, at least 2).
  explicit EnlaceCorrida(std::size_t capacidad = CapacidadAnillo);
  // With the slots of `anillo`, made CapacidadAnillo long if they are fewer; they must outlive
  // this.
  explicit EnlaceCorrida(AnilloRefrescos& anillo);
  EnlaceCorrida(const EnlaceCorrida&) = delete;
  EnlaceCorrida& operator=(const EnlaceCorrida&) = delete;

  // ---- Worker thread --------------------------------------------------------------------------
  // Between two iterations. Returns at once unless a hold or abandon is pending; a held worker
  // parks here until it is released or allowed one more iteration. False: the run is abandoned.
  bool EsperarTurno() {
    return !peticion_.load(std::memory_order_acquire) || EsperarTurnoRetenido();
  }
  // The pacing sleep; a hold or abandon request cuts it short.
  void Dormir(int ms);
  // The refresh being built, written in place; after each Publicar it is the next slot, one
  // the consumer has finished with.
  MuestraRefresco& Borrador() { return ranuras_[static_cast<std::size_t>(escritas_) & mascara_]; }
  // Makes the draft the newest refresh. With esperar, then waits until the window has painted
  // it, unless a hold or abandon comes first.
  void Publicar(bool esperar);
  // A fault inside an iteration: the worker holds itself and leaves the message for the window.
  void AvisarFallo(std::string mensaje);
  // The last iteration is done: waits until the window has shown it and closed the end message.
  // False when the run was abandoned meanwhile.
  bool EsperarFin();
  // The worker's last act, whatever the way out.
  void Acabar();
  bool Cancelado() const;

  // ---- Window thread --------------------------------------------------------------------------
  // Asks the worker to hold after its current iteration and waits until it has parked, or has
  // gone past its last iteration.
  void Retener();
  void Liberar();
  // Lets a held worker do exactly one iteration and waits until it has parked again, or has gone
  // past its last iteration.
  void Paso();
  // The run is abandoned: every wait of the worker ends and it does no further iteration.
  void Cancelar();
  // Waits until the worker has done its last act (after Cancelar or FinCerrado).
  void EsperarAcabado();
  // Every refresh published and not yet taken in goes through the consumer; then the newest, if
  // it is newer than the last one returned, or null. It stays as it is, for the window alone,
  // until the next call.
  const Instantanea* TomarInstantanea();
  // Takes in every refresh published so far, without returning one. Any thread.
  void Drenar();
  // A slow run's worker waits for this before its next iteration.
  void MarcarPintada(long long numero);
  std::optional<std::string> TomarFallo();
  // True once, when the worker is waiting for the end message to be shown.
  bool FinPendiente();
  // The end message has been closed: the worker finishes, and this waits until it has.
  void FinCerrado();

  long long Publicadas() const;
  // Iterations the worker has parked after (each hold and each single step ends with one).
  long long Paradas() const;

  // ---- Set before the worker starts -----------------------------------------------------------
  // Wakes the window thread; it carries no data, the window then reads it from here.
  std::function<void()> despertar;
  // What takes the refreshes in; without one they are counted and dropped.
  void FijarConsumo(ConsumoRefrescos* consumo) { consumo_ = consumo; }

private:
  enum class Fase { Iterando, EsperandoFin, FinCerrado };
  bool EsperarTurnoRetenido();
  void Despertar();

  // Any hold or abandon pending: the worker takes the mutex between iterations only then.
  std::atomic<bool> peticion_{false};

  // Under drenaje_: every refresh from consumidas_ up to publicadas_ through the consumer.
  void DrenarBloqueado();

  // The ring. The worker writes slot escritas_ and publishes it by the count publicadas_; the
  // consumer reads up to that count and gives the slots back by consumidas_. Each count is
  // written by one side only.
  AnilloRefrescos propio_;
  MuestraRefresco* ranuras_;
  std::size_t mascara_;
  long long capacidad_;
  alignas(64) long long escritas_ = 0; // worker only, on a line of its own
  long long libreHasta_; // worker only: the slots before this one are known to be free
  alignas(64) std::atomic<long long> publicadas_{0};
  alignas(64) std::atomic<long long> consumidas_{0};

  // The consumer's side, whichever thread takes the refreshes in.
  alignas(64) std::mutex drenaje_;
  ConsumoRefrescos* consumo_ = nullptr;
  Instantanea nueva_; // the newest taken in
  // The window's own copy, and the count of the last one it took.
  Instantanea lectura_;
  long long tomada_ = 0;

  alignas(64) mutable std::mutex m_;
  std::condition_variable cv_;
  bool retener_ = false;
  bool cancelar_ = false;
  bool aparcado_ = false;
  int pasos_ = 0;
  long long paradas_ = 0;
  long long pintada_ = 0;
  std::optional<std::string> fallo_;
  Fase fase_ = Fase::Iterando;
  bool finVisto_ = false;
  bool acabado_ = false;
};

} // namespace velunor
