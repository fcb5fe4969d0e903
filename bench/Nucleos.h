#pragma once
// Core pinning for the benchmarks. The cores of the machines these run on need not be equally
// fast, so a ratio between two codes means something only when both ran on the same core: the
// benchmarks pin both sides of a comparison to one core (the last one the process may use,
// unless told otherwise) and keep everything else off it.

#include <pthread.h>
#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace velunor::banco {

// The cores this process may run on, as the process was started (taskset limits them).
inline std::vector<int> NucleosPermitidos() {
  cpu_set_t conjunto;
  CPU_ZERO(&conjunto);
  std::vector<int> nucleos;
  if (sched_getaffinity(0, sizeof conjunto, &conjunto) != 0) {
    return nucleos;
  }
  for (int c = 0; c < CPU_SETSIZE; ++c) {
    if (CPU_ISSET(c, &conjunto)) {
      nucleos.push_back(c);
    }
  }
  return nucleos;
}

// The set of the given cores.
inline cpu_set_t Conjunto(std::initializer_list<int> nucleos) {
  cpu_set_t conjunto;
  CPU_ZERO(&conjunto);
  for (int c : nucleos) {
    CPU_SET(c, &conjunto);
  }
  return conjunto;
}

// Pins the calling thread (threads it creates later inherit the pinning).
inline bool FijarHilo(int nucleo) {
  const cpu_set_t conjunto = Conjunto({nucleo});
  return pthread_setaffinity_np(pthread_self(), sizeof conjunto, &conjunto) == 0;
}

// Lets the calling thread run on either of two cores (threads it creates later inherit this).
inline bool FijarHiloEnDos(int a, int b) {
  const cpu_set_t conjunto = Conjunto({a, b});
  return pthread_setaffinity_np(pthread_self(), sizeof conjunto, &conjunto) == 0;
}

// Pins the thread tid of this process.
inline bool FijarTarea(pid_t tid, int nucleo) {
  const cpu_set_t conjunto = Conjunto({nucleo});
  return sched_setaffinity(tid, sizeof conjunto, &conjunto) == 0;
}

// The only core the thread tid may run on, or -1 when it may run on several.
inline int NucleoDelHilo(pid_t tid) {
  cpu_set_t conjunto;
  CPU_ZERO(&conjunto);
  if (sched_getaffinity(tid, sizeof conjunto, &conjunto) != 0 || CPU_COUNT(&conjunto) != 1) {
    return -1;
  }
  for (int c = 0; c < CPU_SETSIZE; ++c) {
    if (CPU_ISSET(c, &conjunto)) {
      return c;
    }
  }
  return -1;
}

// "--nucleo K" taken out of argv (so a parser that refuses unknown options never sees it); the
// last allowed core when absent. Exits with a message when K is not a core the process may use.
inline int TomarNucleo(int& argc, char** argv) {
  const std::vector<int> permitidos = NucleosPermitidos();
  int nucleo = permitidos.empty() ? 0 : permitidos.back();
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--nucleo") != 0) {
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "--nucleo needs a core number\n");
      std::exit(2);
    }
    nucleo = std::atoi(argv[i + 1]);
    for (int j = i; j + 2 <= argc; ++j) {
      argv[j] = argv[j + 2];
    }
    argc -= 2;
    break;
  }
  bool valido = false;
  for (int c : permitidos) {
    valido = valido || c == nucleo;
  }
  if (!valido) {
    std::fprintf(stderr, "core %d is not one this process may run on\n", nucleo);
    std::exit(2);
  }
  return nucleo;
}

// Another core the process may use, for the threads that must stay off `nucleo`; `nucleo`
// itself on a single-core machine.
inline int OtroNucleo(int nucleo) {
  for (int c : NucleosPermitidos()) {
    if (c != nucleo) {
      return c;
    }
  }
  return nucleo;
}

} // namespace velunor::banco
