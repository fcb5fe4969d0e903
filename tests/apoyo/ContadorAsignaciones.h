#pragma once
// Counts every allocation made through the global operator new of a test program that links
// ContadorAsignaciones.cpp, which replaces the global operators (one program of its own: the
// sanitizers' allocator hooks would be counted too).

#include <atomic>

namespace velunor::prueba {
extern std::atomic<long> gAsignaciones;
} // namespace velunor::prueba
