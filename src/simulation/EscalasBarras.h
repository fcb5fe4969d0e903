#pragma once
// The scale rules that turn concentrations and rates into bar heights. Pure arithmetic with the
// scale state passed in, so they can be applied at every refresh in order while the window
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

// The same rules split in two, so that they are applied at every refresh, in order, and the window
// draws only the refreshes it shows.
//
// The rules' part: the rate scale's rules for one whole refresh, given the largest forward or
// reverse rate of its steps (a NaN counts as 0). Rounding to thousandths never reverses an
// order, so the largest rounded rate is the largest rate rounded: one rounding per refresh
// gives the scale and MaxFlu that BarrasFlu gives step after step.
void ReglaEscalaFlu(EscalaVelocidades& escala, double mayor);
// The window's part: the heights BarrasFlu gives steps 0..n-1 of that refresh, from the scale
// before the refresh (antes) and after it (despues): each step before the last is drawn with the
// scale grown by the steps up to it, the last one with the refresh's final scale.
void AlturasFlu(int n, const double* vde, const double* viz, const double* flujo,
                std::int64_t antes, std::int64_t despues, AlturasEtapa* alturas);

// EscalarConc in two parts likewise: the rule, then the heights under the scale it left.
void ReglaEscalaConc(const double* conc, int n, double& EscalaConc, double& MaxConc);
void AlturasConc(const double* conc, int n, double EscalaConc, int* alturas);

} // namespace velunor
