#pragma once
// The pathways the benchmarks and the allocation test run: the first n steps of a nine-step
// chain that mixes nine laws (the four reversible ones, Hill and allosteric activation among
// them), with every concentration positive and both ends fixed, so every rate stays non-zero.

#include "model/Modelo.h"

namespace velunor {

inline void PrepararRutaMixta(Ruta& ruta, int n) {
  struct Paso {
    Ley ley;
    int efector;
  };
  static constexpr Paso pasos[MaxEtapas] = {
      {Ley::MMR, 0},    {Ley::CoHI, 0}, {Ley::AAI, 5}, {Ley::ICR, 7}, {Ley::InhNCI, 0},
      {Ley::InhNCR, 9}, {Ley::IES, 6},  {Ley::IAR, 2}, {Ley::ICI, 4},
  };
  AjustarModelo(ruta, n);
  for (int i = 0; i <= n; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.ConcReactIni = r.ConcReact = 1.0 + 0.7 * i;
    r.ConcCte = i == 0 || i == n; // fixed ends: a steady flux, never an equilibrium
    if (i == n)
      break;
    const Paso& p = pasos[i];
    r.Ecua = std::string(NombreLey(p.ley));
    r.Etapa = EtiquetaEtapa(i);
    r.RiaIndex = p.efector % (n + 1);
    r.Ria = NombreMetabolito(r.RiaIndex);
    r.Vmd = 2.0 + 0.1 * i;
    r.Kmd = 0.5 + 0.05 * i;
    r.Vmi = 0.8;
    r.Kmi = 1.5;
    r.Ki = 2.0;
    r.Ka = 0.7;
    r.L = 3.0;
    r.nH = 2.0;
  }
}

} // namespace velunor
