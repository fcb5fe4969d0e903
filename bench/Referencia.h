/*
 * Advances the N + 1 concentrations by explicit Euler steps of adaptive size. The constructor
 * copies the model once, so later changes to the Ruta are not seen. Each call to Iterar computes
 * all rates from the same concentrations, shortens the time step to suit them, builds the new
 * concentrations apart, and commits them only after the fault check. The safety factor and largest
 * step persist between calls and adapt as the run goes.
 */
#pragma once
// A hand-fused iteration of the mixed pathway: the engine's arithmetic with every law known at
// compile time, the steps unrolled, the model in flat arrays and nothing else (no dispatch
// table, no display, no requests). It is the yardstick for the engine's overhead.

#include "apoyo/RutaMixta.h"
#include "common/ErrorNumerico.h"
#include "model/UnitFunciones.h"

#include <cmath>
#include <stdexcept>

namespace velunor {

template <int N> struct Referencia {
  using Ext = long double;
  double c[N + 1];
  bool fijo[N + 1];
  double Vmd[N], Kmd[N], Vmi[N], Kmi[N], Ki[N], Ka[N], L[N], nH[N];
  int ef[N];
  double vde[N], viz[N], flujo[N];
  double pasoMax, factor, pasoAnterior = 0.0, previoF0 = 0.0;
  double previas[N + 1];
  double tiempo = 0.0;
  bool estacionario = false;

  explicit Referencia(const Ruta& ruta) {
    factor = 3.0;
    pasoMax = 10.0;
    for (int i = 0; i <= N; ++i)
      previas[i] = 10.0;
    for (int i = 0; i <= N; ++i) {
      const TipoCine& r = ruta.Cinetica[static_cast<std::size_t>(i)];
      c[i] = r.ConcReact;
      fijo[i] = r.ConcCte;
      // The last metabolite has a concentration but no step leaving it, so the per-step arrays end
      // at N - 1.
      if (i == N)
        break;
      Vmd[i] = r.Vmd;
      Kmd[i] = r.Kmd;
      Vmi[i] = r.Vmi;
      Kmi[i] = r.Kmi;
      Ki[i] = r.Ki;
      Ka[i] = r.Ka;
      L[i] = r.L;
      nH[i] = r.nH;
      ef[i] = r.RiaIndex;
      if (r.Ki != 0.0 || r.Ka != 0.0 || r.nH != 0.0)
        factor = 6.0;
    }
    // Comes after the loop so that it overrides the 3 or 6 chosen there.
    if (N > 7) {
      factor = 35.0;
      pasoMax = 1.0;
    }
  }

  [[noreturn, gnu::cold, gnu::noinline]] static void Fallo() {
    throw std::runtime_error("fault in the reference loop");
  }

  template <int I> inline void Etapa() {
    namespace F = UnitFunciones;
    const double S = c[I], P = c[I + 1];
    double v = 0.0, w = 0.0;
    // These four laws are reversible: both directions share the denominator D. The others leave w
    // at 0.
    if constexpr (I == 0 || I == 3 || I == 5 || I == 7) {
      double D;
      if constexpr (I == 0)
        D = F::DenominadorMMR(S, P, Kmd[I], Kmi[I]);
      else if constexpr (I == 3)
        D = F::DenominadorICR(S, P, c[ef[I]], Kmd[I], Kmi[I], Ki[I]);
      else if constexpr (I == 5)
        D = F::DenominadorInhNCR(S, P, c[ef[I]], Kmd[I], Kmi[I], Ki[I]);
      else
        D = F::DenominadorIAR(S, P, c[ef[I]], Kmd[I], Kmi[I], Ki[I], nH[I]);
      v = F::VdeReversible(S, Vmd[I], Kmd[I], D);
      w = F::VizReversible(P, Vmi[I], Kmi[I], D);
    } else if constexpr (I == 1) {
      v = F::VdeCoHI(S, Vmd[I], Kmd[I], nH[I]);
    } else if constexpr (I == 2) {
      v = F::VdeAAI(S, c[ef[I]], Vmd[I], Kmd[I], Ka[I], L[I]);
    } else if constexpr (I == 4) {
      v = F::VdeInhNCI(S, c[ef[I]], Vmd[I], Kmd[I], Ki[I]);
    } else if constexpr (I == 6) {
      v = F::VdeIES(S, Vmd[I], Kmd[I], Ki[I]);
    } else {
      v = F::VdeICI(S, c[ef[I]], Vmd[I], Kmd[I], Ki[I]);
    }
    vde[I] = v;
    viz[I] = w;
    flujo[I] = static_cast<double>(Ext(v) - w);
  }

  template <int... I> inline void Etapas(std::integer_sequence<int, I...>) { (Etapa<I>(), ...); }

  inline void Iterar() {
    Etapas(std::make_integer_sequence<int, N>{});
    double dt = pasoMax;
    for (int i = 0; i < N; ++i) {
      const double S = c[i], P = c[i + 1], F = flujo[i];
      // The factor is a member, so 20 stays in force for the remaining steps and later iterations.
      if (S < 0.1)
        factor = 20.0;
      // No step may take more than 1/factor of its substrate: with S = 2, F = 1, dt = 10 and
      // factor 3, 30 > 2 cuts dt to about 0.67.
      if (Ext(F) * dt * factor > S)
        dt = static_cast<double>(Ext(S) / F / factor);
      if (-(Ext(F) * dt * factor) > P)
        dt = static_cast<double>(Ext(P) / std::fabs(F) / factor);
    }
    double nuevas[N + 1];
    for (int i = 0; i <= N; ++i)
      nuevas[i] = c[i];
    for (int i = 0; i < N; ++i) {
      const Ext cambio = Ext(dt) * flujo[i];
      if (!fijo[i])
        nuevas[i] = static_cast<double>(Ext(nuevas[i]) - cambio);
      if (!fijo[i + 1])
        nuevas[i + 1] = static_cast<double>(Ext(nuevas[i + 1]) + cambio);
    }
    Materializar(nuevas);
    // Thrown before c, previas and tiempo change, so they keep the last good iteration.
    if (BanderasFallo() != 0) [[unlikely]]
      Fallo();
    bool quietas = true;
    for (int i = 0; i <= N && quietas; ++i)
      quietas = std::fabs(Ext(previas[i]) - c[i]) < Ext(1e-7);
    // A dt too small to move the clock also counts as stuck, as 1 added to 1e17 does.
    const bool atascada = dt == 0.0 || tiempo + dt == tiempo;
    estacionario =
        quietas && !atascada && dt > 0.0 && std::fabs(Ext(dt) - pasoAnterior) < Ext(1e-15);
    // When the first flux turns from positive to negative, the next iterations step more finely: 3
    // and 10 become 6 and 5.
    if (previoF0 > 0.0 && flujo[0] < 0.0) {
      factor = 2.0 * factor;
      pasoMax = pasoMax / 2.0;
    }
    pasoAnterior = dt;
    // Must precede the copy into c, or the next stillness test would compare c with itself.
    for (int i = 0; i <= N; ++i)
      previas[i] = c[i];
    previoF0 = flujo[0];
    for (int i = 0; i <= N; ++i)
      c[i] = nuevas[i];
    tiempo += dt;
  }
};

} // namespace velunor
