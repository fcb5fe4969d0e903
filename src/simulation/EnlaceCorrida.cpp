#include "simulation/EnlaceCorrida.h"

#include <chrono>
#include <utility>

namespace velunor {

void EnlaceCorrida::Despertar() {
  if (despertar)
    despertar();
}

// ---- Worker thread ----------------------------------------------------------------------------

bool EnlaceCorrida::EsperarTurnoRetenido() {
  std::unique_lock l(m_);
  while (!cancelar_ && retener_ && pasos_ == 0) {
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
  if (retener_ && pasos_ > 0)
    --pasos_;
  return true;
}

void EnlaceCorrida::Dormir(int ms) {
  std::unique_lock l(m_);
  cv_.wait_for(l, std::chrono::milliseconds(ms), [this] { return cancelar_ || retener_; });
}

void EnlaceCorrida::Publicar(bool esperar) {
  // Only the worker writes the count, so a relaxed read of it is its own last write.
  const long long numero = publicadas_.load(std::memory_order_relaxed) + 1;
  ranuras_[escritura_].numero = numero;
  publicadas_.store(numero, std::memory_order_relaxed);
  // Release: the window that takes this slot sees it whole. Acquire: the slot coming back is one
  // the window has finished reading.
  escritura_ = intermedia_.exchange(escritura_ | Nueva, std::memory_order_acq_rel) & Indice;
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
  cv_.wait(l, [this] { return aparcado_ || fase_ != Fase::Iterando || acabado_; });
}

void EnlaceCorrida::Liberar() {
  std::lock_guard l(m_);
  retener_ = false;
  pasos_ = 0;
  peticion_.store(cancelar_, std::memory_order_release);
  cv_.notify_all();
}

void EnlaceCorrida::Paso() {
  std::unique_lock l(m_);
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

const Instantanea* EnlaceCorrida::TomarInstantanea() {
  if ((intermedia_.load(std::memory_order_relaxed) & Nueva) == 0)
    return nullptr;
  lectura_ = intermedia_.exchange(lectura_, std::memory_order_acq_rel) & Indice;
  return &ranuras_[lectura_];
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
