#pragma once
// Small pathways written out step by step for the solver's tests: each step's law and the
// constants that differ from 1, the starting concentrations and which metabolites are fixed.

#include "model/Modelo.h"

#include <string>
#include <vector>

namespace velunor {

struct Paso {
  Ley ley;
  double Vmd = 1, Kmd = 1, Vmi = 1, Kmi = 1, Ki = 1, Ka = 1, L = 1, nH = 1;
  int efector = 0;
};

// conc has N+1 values; fijas says which metabolites are fixed.
inline Ruta Construir(const std::vector<Paso>& pasos, const std::vector<double>& conc,
                      const std::vector<bool>& fijas) {
  Ruta ruta;
  const int n = static_cast<int>(pasos.size());
  AjustarModelo(ruta, n);
  for (std::size_t i = 0; i < pasos.size(); ++i) {
    const Paso& p = pasos[i];
    TipoCine& r = ruta.Cinetica[i];
    r.Ecua = std::string(NombreLey(p.ley));
    r.Reversible = Datos(p.ley).reversible;
    r.Vmd = p.Vmd;
    r.Kmd = p.Kmd;
    r.Vmi = p.Vmi;
    r.Kmi = p.Kmi;
    r.Ki = p.Ki;
    r.Ka = p.Ka;
    r.L = p.L;
    r.nH = p.nH;
    r.RiaIndex = p.ley == Ley::IES ? static_cast<int>(i) : p.efector;
  }
  for (std::size_t i = 0; i < conc.size() && i < ruta.Cinetica.size(); ++i) {
    ruta.Cinetica[i].ConcReact = ruta.Cinetica[i].ConcReactIni = conc[i];
    ruta.Cinetica[i].ConcCte = fijas[i];
  }
  return ruta;
}

} // namespace velunor
