#pragma once
// The meeting point of the run's two threads: the hold/release handshake between iterations and
// the hand-over of display refreshes. Standard mutex, condition variable and atomics only (no
// Qt), so the thread sanitizer sees every edge.
//
// Refreshes go through a triple buffer: the worker fills its own slot in place and swaps it with
// the middle slot by one atomic exchange; the window swaps the middle slot with its own when it
// finds a newer one there and paints it at its own rate. So a fast run hands its refreshes over
// with no lock, no copy, no allocation and no system call, and the window never sees a refresh
// half written. At slow speeds the worker then waits, under the mutex, until that refresh has
// been painted.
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

namespace velunor {

// One display refresh, computed by the worker: the numbers and the bar scales the rules left at
// this refresh. The window works out the bar heights from them (AlturasFlu, AlturasConc) for the
// refreshes it paints, so a fast run does not pay for heights nobody sees. Each one on cache
// lines of its own, so that the worker filling one slot never contends with the window reading
// another.
struct alignas(64) Instantanea {
  long long numero = 0; // refreshes published in this run; 0: none yet
  int iteracion = 0;    // the iteration whose rates and concentrations these are
  int n = 0;
  bool hayDatos = false; // rates and concentrations below belong to a refresh
  std::array<double, MaxEtapas> vde{}, viz{}, flujo{};
  std::int64_t escalaFluAntes = 0;   // the rate scale before this refresh's rules
  std::int64_t escalaFluDespues = 0; // and after them
  std::array<double, MaxEtapas + 1> conc{};
  double escalaConc = 0.0; // the concentration scale after this refresh's rule
};

class EnlaceCorrida {
public:
  // ---- Worker thread --------------------------------------------------------------------------
  // Between two iterations. Returns at once unless a hold or abandon is pending; a held worker
  // parks here until it is released or allowed one more iteration. False: the run is abandoned.
  bool EsperarTurno() {
    return !peticion_.load(std::memory_order_acquire) || EsperarTurnoRetenido();
  }
  // The pacing sleep; a hold or abandon request cuts it short.
  void Dormir(int ms);
  // The refresh being built, written in place; after each Publicar it is another slot, holding
  // an older refresh that the next one overwrites.
  Instantanea& Borrador() { return ranuras_[escritura_]; }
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
  // The newest refresh published since the last call, or null when there is none. It stays as it
  // is, for the window alone, until the next call.
  const Instantanea* TomarInstantanea();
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

private:
  enum class Fase { Iterando, EsperandoFin, FinCerrado };
  bool EsperarTurnoRetenido();
  void Despertar();

  // Any hold or abandon pending: the worker takes the mutex between iterations only then.
  std::atomic<bool> peticion_{false};

  // The triple buffer. The middle slot's index, with Nueva set while the window has not taken
  // it, is the only thing both threads change.
  static constexpr unsigned Nueva = 4;
  static constexpr unsigned Indice = 3;
  std::array<Instantanea, 3> ranuras_{};
  unsigned escritura_ = 0; // worker only
  alignas(64) std::atomic<unsigned> intermedia_{1};
  unsigned lectura_ = 2; // window only
  std::atomic<long long> publicadas_{0};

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
