#pragma once
// The formula functions of the rate laws: plain functions of doubles, nothing else.
//
// Arithmetic inside a formula is carried in long double (x87 extended on x86-64) and the
// result is rounded to double once, when it is returned. a/b/c is evaluated left to right as
// written in the laws. No divisor or power is guarded: a zero constant or a negative base with a
// non-integral exponent raises the <cfenv> flags, which the callers check.

#include <climits>
#include <cmath>

namespace velunor::UnitFunciones {

using Ext = long double;

// x^n for an integral exponent, by repeated squaring; a negative base is fine, and a negative
// exponent is the reciprocal of the positive power.
inline Ext PotenciaEntera(Ext x, long long n) {
  const bool negativo = n < 0;
  unsigned long long e =
      negativo ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  Ext r = 1.0L;
  Ext b = x;
  while (e != 0) {
    if (e & 1ULL)
      r *= b;
    e >>= 1;
    if (e != 0)
      b *= b;
  }
  return negativo ? 1.0L / r : r;
}

// The real power function: y = 0 gives 1 (also for x = 0); x = 0 with y > 0 gives 0; an
// integral y within int range goes through PotenciaEntera; anything else is exp(y ln x), so a
// negative base with a fractional exponent is an invalid operation.
inline Ext PotenciaReal(Ext x, Ext y) {
  if (y == 0.0L)
    return 1.0L;
  if (x == 0.0L && y > 0.0L)
    return 0.0L;
  if (std::fabs(y) <= static_cast<Ext>(INT_MAX) && std::trunc(y) == y)
    return PotenciaEntera(x, static_cast<long long>(y));
  return std::exp(y * std::log(x));
}

// ---- Irreversible laws: one function each --------------------------------------------------

inline double VdeMMIR(double S, double Vmd, double Kmd) {
  return static_cast<double>(Ext(Vmd) * S / (Ext(Kmd) + S));
}

// Concerted model, two sites, activator bound to the active form.
inline double VdeAAI(double S, double A, double Vmd, double Kmd, double Ka, double L) {
  const Ext a = Ext(S) / Kmd + 1.0L;
  const Ext b = Ext(A) / Ka + 1.0L;
  return static_cast<double>(b * b * (Ext(Vmd) * S * a) / ((a * a * b * b + L) * Kmd));
}

inline double VdeInhNCI(double S, double I, double Vmd, double Kmd, double Ki) {
  return static_cast<double>((Ext(Vmd) / (Ext(I) / Ki + 1.0L)) * (Ext(S) / (Ext(Kmd) + S)));
}

// Kmd holds the half-saturating concentration.
inline double VdeCoHI(double S, double Vmd, double Kmd, double nH) {
  const Ext sn = PotenciaReal(S, nH);
  return static_cast<double>((sn * Vmd) / (PotenciaReal(Kmd, nH) + sn));
}

// Ki is the constant of inhibition by the substrate itself.
inline double VdeIES(double S, double Vmd, double Kmd, double Ki) {
  return static_cast<double>((Ext(Vmd) * S / Kmd) / ((Ext(S) / Kmd + 1.0L) + Ext(S) * S / Ki));
}

inline double VdeICI(double S, double I, double Vmd, double Kmd, double Ki) {
  return static_cast<double>((Ext(Vmd) * S / Kmd) / ((Ext(S) / Kmd + 1.0L) + Ext(I) / Ki));
}

// ---- Reversible laws: a denominator each, one shared numerator shape -------------------------
// All four reversible laws give Vde = Vmd·S/Kmd/D and Viz = Vmi·P/Kmi/D and differ in D only.

inline double DenominadorMMR(double S, double P, double Kmd, double Kmi) {
  return static_cast<double>((Ext(S) / Kmd + 1.0L) + Ext(P) / Kmi);
}

inline double DenominadorICR(double S, double P, double I, double Kmd, double Kmi, double Ki) {
  return static_cast<double>((Ext(S) / Kmd + 1.0L) + Ext(P) / Kmi + Ext(I) / Ki);
}

inline double DenominadorInhNCR(double S, double P, double I, double Kmd, double Kmi, double Ki) {
  return static_cast<double>(((Ext(S) / Kmd + 1.0L) + Ext(P) / Kmi) * (Ext(I) / Ki + 1.0L));
}

inline double DenominadorIAR(double S, double P, double I, double Kmd, double Kmi, double Ki,
                             double nH) {
  return static_cast<double>(PotenciaReal(Ext(I) / Ki, nH) +
                             ((Ext(S) / Kmd + 1.0L) + Ext(P) / Kmi));
}

inline double VdeReversible(double S, double Vmd, double Kmd, double D) {
  return static_cast<double>(Ext(Vmd) * S / Kmd / D);
}

inline double VizReversible(double P, double Vmi, double Kmi, double D) {
  return static_cast<double>(Ext(Vmi) * P / Kmi / D);
}

} // namespace velunor::UnitFunciones
