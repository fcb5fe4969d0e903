/*
 * Passes refreshes from a worker thread to a consumer through a ring of slots, and lets another
 * thread hold, step, cancel and finish that worker. Data moves by counts that only grow: Publicar
 * raises publicadas_, DrenarBloqueado feeds the slots to consumo_ and raises consumidas_, and
 * TomarInstantanea copies out the newest result. Control moves by flags under m_; both sides wait
 * on the one cv_, so signals use notify_all and each waiter tests its own condition.
 */
#include "simulation/EnlaceCorrida.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <utility>

namespace velunor {

EnlaceCorrida::EnlaceCorrida(std::size_t capacidad)
    : propio_(capacidad), ranuras_(propio_.data()), mascara_(capacidad - 1),
      capacidad_(static_cast<long long>(capacidad)), libreHasta_(capacidad_) {
  // For a power of two, mascara_ has all its low bits set and wraps an index as a remainder would:
  // with 8 slots it is 7, and index 9 lands in slot 1.
  assert(capacidad >= 2 && (capacidad & (capacidad - 1)) == 0);
}

EnlaceCorrida::EnlaceCorrida(AnilloRefrescos& anillo)
    : mascara_(CapacidadAnillo - 1), capacidad_(static_cast<long long>(CapacidadAnillo)),
      libreHasta_(capacidad_) {
  if (anillo.size() < CapacidadAnillo)
    anillo.resize(CapacidadAnillo);
  ranuras_ = anillo.data();
}

void EnlaceCorrida::Despertar() {
  if (despertar)
    despertar();
}

// ---- Worker thread ----------------------------------------------------------------------------

bool EnlaceCorrida::EsperarTurnoRetenido() {
  std::unique_lock l(m_);
  while (!cancelar_ && retener_ && pasos_ == 0) {
    // Counted once per stop: a wake-up that finds the hold still in force waits again without
    // raising paradas_, which Paso compares.
    if (!aparcado_) {
      aparcado_ = true;
      ++paradas_;
      cv_.notify_all();
    }
    cv_.wait(l);
  }
  aparcado_ = false;
  if (cancelar_)
    return false;
  // Spends the step that let the worker through; with pasos_ at 0 and retener_ still true, the
  // next call parks.
  if (retener_ && pasos_ > 0)
    --pasos_;
  return true;
}

void EnlaceCorrida::Dormir(int ms) {
  std::unique_lock l(m_);
  cv_.wait_for(l, std::chrono::milliseconds(ms), [this] { return cancelar_ || retener_; });
}

void EnlaceCorrida::Publicar(bool esperar) {
  const long long numero = ++escritas_;
  // Release: whoever takes this slot in sees it whole.
  publicadas_.store(numero, std::memory_order_release);
  // libreHasta_ spares a read of the consumer's count at each refresh. With 8 slots it starts at
  // 8; publishing number 8 reloads it, and if 5 were consumed it becomes 13.
  if (numero >= libreHasta_) {
    // The next slot may still be waiting to be taken in. Acquire: the slots given back are ones
    // the consumer has finished reading.
    libreHasta_ = consumidas_.load(std::memory_order_acquire) + capacidad_;
    if (numero >= libreHasta_) {
      // The window is a whole ring behind: the worker takes the waiting refreshes in itself.
      std::lock_guard l(drenaje_);
      DrenarBloqueado();
      // The worker is the sole publisher, so the drain reached numero and the whole ring is free.
      libreHasta_ = numero + capacidad_;
    }
  }
  if (!esperar)
    return;
  Despertar();
  std::unique_lock l(m_);
  cv_.wait(l, [&] { return pintada_ >= numero || cancelar_ || retener_; });
}

void EnlaceCorrida::AvisarFallo(std::string mensaje) {
  {
    std::lock_guard l(m_);
    fallo_ = std::move(mensaje);
    retener_ = true;
    pasos_ = 0;
    peticion_.store(true, std::memory_order_release);
  }
  Despertar();
}

bool EnlaceCorrida::EsperarFin() {
  {
    std::lock_guard l(m_);
    fase_ = Fase::EsperandoFin;
    cv_.notify_all();
  }
  Despertar();
  std::unique_lock l(m_);
  cv_.wait(l, [this] { return fase_ == Fase::FinCerrado || cancelar_; });
  return !cancelar_;
}

void EnlaceCorrida::Acabar() {
  std::lock_guard l(m_);
  acabado_ = true;
  cv_.notify_all();
}

bool EnlaceCorrida::Cancelado() const {
  std::lock_guard l(m_);
  return cancelar_;
}

// ---- Window thread ----------------------------------------------------------------------------

void EnlaceCorrida::Retener() {
  std::unique_lock l(m_);
  retener_ = true;
  pasos_ = 0;
  peticion_.store(true, std::memory_order_release);
  cv_.notify_all();
  // A worker released but not yet awake still has aparcado_ set; it will find the new hold and
  // stay parked, so returning at once is right.
  cv_.wait(l, [this] { return aparcado_ || fase_ != Fase::Iterando || acabado_; });
}

void EnlaceCorrida::Liberar() {
  std::lock_guard l(m_);
  retener_ = false;
  pasos_ = 0;
  // A cancellation must survive a release: with the flag cleared, EsperarTurno would let the
  // worker go on without looking at cancelar_.
  peticion_.store(cancelar_, std::memory_order_release);
  cv_.notify_all();
}

void EnlaceCorrida::Paso() {
  std::unique_lock l(m_);
  // Read under the same lock that grants the step. aparcado_ cannot serve here: it stays true from
  // the previous hold until the worker wakes.
  const long long antes = paradas_;
  retener_ = true;
  pasos_ = 1;
  peticion_.store(true, std::memory_order_release);
  cv_.notify_all();
  cv_.wait(l, [&] { return paradas_ != antes || fase_ != Fase::Iterando || acabado_; });
}

void EnlaceCorrida::Cancelar() {
  std::lock_guard l(m_);
  cancelar_ = true;
  peticion_.store(true, std::memory_order_release);
  cv_.notify_all();
}

void EnlaceCorrida::EsperarAcabado() {
  std::unique_lock l(m_);
  cv_.wait(l, [this] { return acabado_; });
}

void EnlaceCorrida::DrenarBloqueado() {
  const long long hasta = publicadas_.load(std::memory_order_acquire);
  long long i = consumidas_.load(std::memory_order_relaxed); // written under this lock only
  while (i < hasta) {
    // The slots go back in batches, so that a worker close behind finds room before the end.
    const long long tramo = std::min(hasta, i + 256);
    for (; i < tramo; ++i) {
      if (consumo_)
        consumo_->Consumir(ranuras_[static_cast<std::size_t>(i) & mascara_], nueva_);
    }
    nueva_.numero = i;
    consumidas_.store(i, std::memory_order_release);
  }
}

void EnlaceCorrida::Drenar() {
  std::lock_guard l(drenaje_);
  DrenarBloqueado();
}

const Instantanea* EnlaceCorrida::TomarInstantanea() {
  std::lock_guard l(drenaje_);
  DrenarBloqueado();
  if (nueva_.numero == tomada_)
    return nullptr;
  // A copy, because a worker that drains a full ring overwrites nueva_ while the window is still
  // reading lectura_.
  lectura_ = nueva_;
  tomada_ = lectura_.numero;
  return &lectura_;
}

void EnlaceCorrida::MarcarPintada(long long numero) {
  std::lock_guard l(m_);
  if (numero > pintada_) {
    pintada_ = numero;
    cv_.notify_all();
  }
}

std::optional<std::string> EnlaceCorrida::TomarFallo() {
  std::lock_guard l(m_);
  return std::exchange(fallo_, std::nullopt);
}

bool EnlaceCorrida::FinPendiente() {
  std::lock_guard l(m_);
  if (fase_ != Fase::EsperandoFin || finVisto_)
    return false;
  finVisto_ = true;
  return true;
}

void EnlaceCorrida::FinCerrado() {
  std::unique_lock l(m_);
  fase_ = Fase::FinCerrado;
  cv_.notify_all();
  cv_.wait(l, [this] { return acabado_; });
}

long long EnlaceCorrida::Publicadas() const {
  return publicadas_.load(std::memory_order_relaxed);
}

long long EnlaceCorrida::Paradas() const {
  std::lock_guard l(m_);
  return paradas_;
}

} // namespace velunor
