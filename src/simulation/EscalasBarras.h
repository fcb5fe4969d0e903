#pragma once
// The scale rules that turn concentrations and rates into bar heights. Pure arithmetic with the
// scale state passed in, so the worker can apply them at every refresh in order while the window
// paints only the newest result.

#include <cstdint>

namespace velunor {

inline constexpr int AlturaMaximaBarra = 200;

// Concentration bars for metabolites 0..n (n = NumEtapas): grows EscalaConc to the largest
// concentration, shrinks it to the current maximum once that falls below 70 % of it, and writes
// n + 1 heights in pixels (0..200). A zero scale gives flat bars; so does a negative
// concentration, which only pasted text can bring.
void EscalarConc(const double* conc, int n, double& EscalaConc, double& MaxConc, int* alturas);

// Rate scale in thousandths. The counts are 64-bit: a rate above 2147483 still has a scale of
// its own instead of one that wrapped round.
struct EscalaVelocidades {
  std::int64_t EscalaFlu = 0; // lives as long as the program
  std::int64_t MaxFlu = 0;    // largest forward or reverse rate of this refresh so far
};

struct AlturasEtapa {
  int vde = 0;
  int viz = 0;
  int flujo = 0;         // the size of the net rate, never negative
  bool amarillo = false; // the forward rate does not exceed the reverse one
  bool operator==(const AlturasEtapa&) const = default;
};

// round(1000 x), halves to even, bounded to +-2^60.
std::int64_t Milesimas(double x);

// The three rate bars of step j of n; steps must come in order 0..n-1 within a refresh, since
// step 0 restarts MaxFlu and the last step may shrink the scale.
AlturasEtapa BarrasFlu(EscalaVelocidades& escala, int j, int n, double vde, double viz,
                       double flujo);

} // namespace velunor
