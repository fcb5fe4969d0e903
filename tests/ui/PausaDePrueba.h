#pragma once
// A main window as a paused run leaves it, for the tests of the result windows: the pathway
// entered, every step given a law, the concentrations set, the dispatch table filled and the
// window's rate arrays written from the rate routines, as the run does at each time step.

#include "Apoyo.h"

#include "model/LeyesVelocidad.h"
#include "model/Modelo.h"

#include <QDialog>
#include <QTest>

#include <vector>

namespace velunor::prueba {

// The rate arrays as the run writes them, from the concentrations held now.
inline void EscribirVelocidades(Ventana& v) {
  Evaluacion& ev = v->Sesion().evaluacion;
  AsignarCalculos(v->Sesion().ruta, ev);
  for (int i = 0; i < v->Sesion().ruta.NumEtapas; ++i) {
    const auto k = static_cast<std::size_t>(i);
    EvaluarEtapa(v->Sesion().ruta, ev, i);
    ev.VdeEtapa[k] = ev.Vde;
    ev.VizEtapa[k] = ev.Viz;
    ev.FlujoEtapa[k] = ev.Flujo[k];
  }
}

inline void RutaEnPausa(Ventana& v, Ley ley, const std::vector<double>& conc) {
  const int n = static_cast<int>(conc.size()) - 1;
  v.Entrada(n);
  Ruta& ruta = v->Sesion().ruta;
  for (int i = 0; i < n; ++i) {
    ruta.Cinetica[static_cast<std::size_t>(i)].Ecua = std::string(NombreLey(ley));
  }
  for (int i = 0; i <= n; ++i) {
    ruta.Cinetica[static_cast<std::size_t>(i)].ConcReact = conc[static_cast<std::size_t>(i)];
  }
  EscribirVelocidades(v);
}

// Shows a result window that a test made itself and waits until it has built its rows.
template <class V> bool Abrir(V& ventana) {
  ventana.show();
  return QTest::qWaitFor([&] { return ventana.Activada(); });
}

} // namespace velunor::prueba
