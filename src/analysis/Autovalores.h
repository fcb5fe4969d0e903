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

// True when every eigenvalue of the leading n × n block of a has a negative real part, proven
// without computing them: the matrix is balanced as for the eigenvalues (a similarity), and its
// symmetric part plus a margin of 1e-6 of its size is shown negative definite by a Cholesky
// factorisation, so the real part of every eigenvalue lies below minus that margin. A fraction of
// the eigenvalues' cost; false proves nothing (a matrix can be stable and fail the test). a is
// left balanced: CalcularAutovalores gives the same eigenvalues from it, with no balancing left
// to do.
[[nodiscard]] bool DemostrarEstable(MatrizPequena& a, int n);

} // namespace velunor
