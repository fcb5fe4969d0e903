#pragma once
// Eigenvalues of a small real matrix (the Jacobian of a pathway: at most 10 × 10), with no
// allocation: balancing, reduction to Hessenberg form by elimination with pivoting, then the
// shifted QR iteration with Francis double steps. Arithmetic in long double.

#include <array>

namespace velunor {

inline constexpr int MaxOrdenAutovalores = 10;

using MatrizPequena = std::array<std::array<long double, MaxOrdenAutovalores>, MaxOrdenAutovalores>;

struct Autovalor {
  double re = 0.0;
  double im = 0.0;
};

// The n eigenvalues of the leading n × n block of a (which is destroyed), complex ones in
// conjugate pairs with the positive imaginary part first. Returns false when n is outside
// 0 .. 10 or the iteration does not settle (then the contents of valores are unspecified).
[[nodiscard]] bool CalcularAutovalores(MatrizPequena& a, int n,
                                       std::array<Autovalor, MaxOrdenAutovalores>& valores);

} // namespace velunor
