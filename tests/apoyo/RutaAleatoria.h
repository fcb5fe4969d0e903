#pragma once
// A random pathway of 1 to 9 steps whose laws are drawn from all twelve, with every parameter
// and concentration positive. Which metabolites are fixed and what nH is are each test's own:
// `fija(gen, i, n)` and `hill(gen)` draw from the same generator, in their place in the sequence.

#include "model/Modelo.h"

#include <random>
#include <string>

namespace velunor::prueba {

template <class Fija, class Hill> Ruta RutaAleatoria(std::mt19937& gen, Fija fija, Hill hill) {
  std::uniform_int_distribution<int> pasos(1, MaxEtapas), ley(0, NumLeyes - 1);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  auto entre = [&](double a, double b) { return a + (b - a) * u(gen); };
  const int n = pasos(gen);
  Ruta ruta;
  AjustarModelo(ruta, n);
  for (int i = 0; i <= n; ++i) {
    TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
    r.ConcReact = r.ConcReactIni = entre(0.1, 5);
    r.ConcCte = fija(gen, i, n);
    if (i == n)
      break;
    const Ley l = static_cast<Ley>(ley(gen));
    r.Ecua = std::string(NombreLey(l));
    r.Reversible = EsReversible(r.Ecua);
    r.Vmd = entre(0.5, 5);
    r.Kmd = entre(0.2, 3);
    r.Vmi = entre(0.1, 3);
    r.Kmi = entre(0.2, 3);
    r.Ki = entre(0.2, 5);
    r.Ka = entre(0.2, 3);
    r.L = entre(0.1, 5);
    r.nH = hill(gen);
    r.RiaIndex = l == Ley::IES ? i : std::uniform_int_distribution<int>(0, n)(gen);
    r.Ria = NombreMetabolito(r.RiaIndex);
  }
  return ruta;
}

} // namespace velunor::prueba
