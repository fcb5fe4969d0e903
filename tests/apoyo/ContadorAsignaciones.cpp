/*
 * Each call of operator new adds one to a shared atomic counter before asking malloc for memory;
 * releases are not counted.
 */
#include "apoyo/ContadorAsignaciones.h"

#include <cstdlib>
#include <new>

namespace velunor::prueba {
std::atomic<long> gAsignaciones{0};
} // namespace velunor::prueba

void* operator new(std::size_t n) {
  velunor::prueba::gAsignaciones.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for failure.
  if (void* p = std::malloc(n ? n : 1))
    return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
