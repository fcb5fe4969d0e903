/*
 * Finds the eigenvalues of a small real matrix, or proves them all to have negative real parts
 * without finding them. CalcularAutovalores passes one array through Equilibrar, Hessenberg and QR
 * in that order, and QR needs the Hessenberg form because it reads the subdiagonal as the only
 * entries below the diagonal. DemostrarEstable uses the balancing alone and then attempts a
 * Cholesky factorisation. All the work is done in the caller's matrix and in locals, so calls
 * share no state.
 */
#include "analysis/Autovalores.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velunor {

namespace {

using Ext = long double;

// A zero b counts as positive, so the result keeps the magnitude of a even when b gives no
// direction.
inline Ext ConSigno(Ext a, Ext b) {
  return b >= 0.0L ? std::fabs(a) : -std::fabs(a);
}

// Similarity by powers of two so that every row and its column have norms of the same size:
// the QR iteration's rounding is then relative to the balanced norms, and no digit is lost.
void Equilibrar(MatrizPequena& a, int n) {
  constexpr Ext base = 2.0L;
  bool hecho = false;
  while (!hecho) {
    hecho = true;
    for (int i = 0; i < n; ++i) {
      Ext c = 0.0L, r = 0.0L;
      for (int j = 0; j < n; ++j) {
        if (j != i) {
          c += std::fabs(a[j][i]);
          r += std::fabs(a[i][j]);
        }
      }
      // With a zero norm no factor can even out the two, and a zero c would never grow past g in
      // the loop below.
      if (c == 0.0L || r == 0.0L)
        continue;
      const Ext s = c + r;
      Ext f = 1.0L;
      // Scaling column i by f and row i by 1/f changes their ratio by f², hence base² on c. With c
      // = 1 and r = 64, g is 32, c climbs 4, 16, 64 and f ends at 8: both norms become 8.
      Ext g = r / base;
      while (c < g) {
        f *= base;
        c *= base * base;
      }
      g = r * base;
      while (c > g) {
        f /= base;
        c /= base * base;
      }
      // Here c already carries f², so (c + r) / f is the new sum of both norms. Asking for a drop
      // of over 5% keeps the outer loop from repeating for trifling gains.
      if ((c + r) / f < 0.95L * s) {
        hecho = false;
        for (int j = 0; j < n; ++j)
          a[i][j] /= f;
        for (int j = 0; j < n; ++j)
          a[j][i] *= f;
      }
    }
  }
}

// Upper Hessenberg form by Gaussian elimination with row pivoting (a similarity transform).
void Hessenberg(MatrizPequena& a, int n) {
  for (int m = 1; m < n - 1; ++m) {
    Ext x = 0.0L;
    int p = m;
    for (int j = m; j < n; ++j) {
      // Taking the largest entry as pivot keeps every multiplier y at magnitude 1 or less, which
      // limits error growth.
      if (std::fabs(a[j][m - 1]) > std::fabs(x)) {
        x = a[j][m - 1];
        p = j;
      }
    }
    // Swapping the same pair of rows and columns keeps this a similarity. The row swap can start
    // at column m - 1 because both rows are already zero further left.
    if (p != m) {
      for (int j = m - 1; j < n; ++j)
        std::swap(a[p][j], a[m][j]);
      for (int j = 0; j < n; ++j)
        std::swap(a[j][p], a[j][m]);
    }
    if (x == 0.0L)
      continue;
    for (int i = m + 1; i < n; ++i) {
      Ext y = a[i][m - 1];
      if (y == 0.0L)
        continue;
      // Subtracting y times row m from row i must be matched by adding y times column i to column
      // m, the inverse operation; without it the eigenvalues would change.
      y /= x;
      a[i][m - 1] = 0.0L;
      for (int j = m; j < n; ++j)
        a[i][j] -= y * a[m][j];
      for (int j = 0; j < n; ++j)
        a[j][m] += y * a[j][i];
    }
  }
  for (int i = 2; i < n; ++i)
    for (int j = 0; j < i - 1; ++j)
      a[i][j] = 0.0L;
}

// Shifted QR on an upper Hessenberg matrix, deflating one real root or a pair at a time.
bool QR(MatrizPequena& a, int n, std::array<Autovalor, MaxOrdenAutovalores>& w) {
  // The size of the whole matrix, used as the yardstick for a subdiagonal element when both its
  // diagonal neighbours are zero.
  Ext norma = 0.0L;
  for (int i = 0; i < n; ++i)
    for (int j = (i > 0 ? i - 1 : 0); j < n; ++j)
      norma += std::fabs(a[i][j]);

  int nn = n - 1;
  Ext t = 0.0L; // accumulated exceptional shifts
  while (nn >= 0) {
    int its = 0;
    int l;
    do {
      // Look for a negligible subdiagonal element that splits the matrix.
      for (l = nn; l >= 1; --l) {
        Ext s = std::fabs(a[l - 1][l - 1]) + std::fabs(a[l][l]);
        if (s == 0.0L)
          s = norma;
        if (std::fabs(a[l][l - 1]) + s == s) {
          a[l][l - 1] = 0.0L;
          break;
        }
      }
      if (l < 0)
        l = 0;
      Ext x = a[nn][nn];
      // The shifts gathered in t are added back. The continue goes to the do-while test, where l
      // is now above nn, so the inner loop ends and its restarts for the next root.
      if (l == nn) { // one real root
        w[static_cast<std::size_t>(nn)] = {static_cast<double>(x + t), 0.0};
        --nn;
        continue;
      }
      Ext y = a[nn - 1][nn - 1];
      Ext ww = a[nn][nn - 1] * a[nn - 1][nn];
      if (l == nn - 1) { // a 2 × 2 block: two real roots or a conjugate pair
        // The roots are x + p ± √q. For rows (2, 1) and (1, 2), p = 0 and q = 1, so z = 1 and the
        // roots are 3 and 2 - 1/1 = 1.
        const Ext p = 0.5L * (y - x);
        const Ext q = p * p + ww;
        Ext z = std::sqrt(std::fabs(q));
        x += t;
        auto& a1 = w[static_cast<std::size_t>(nn - 1)];
        auto& a2 = w[static_cast<std::size_t>(nn)];
        if (q >= 0.0L) {
          // Giving the root the sign of p avoids cancellation; the other eigenvalue then comes
          // from the product, as x - ww / z.
          z = p + ConSigno(z, p);
          a1 = {static_cast<double>(x + z), 0.0};
          a2 = {static_cast<double>(z != 0.0L ? x - ww / z : x + z), 0.0};
        } else {
          a1 = {static_cast<double>(x + p), static_cast<double>(z)};
          a2 = {static_cast<double>(x + p), static_cast<double>(-z)};
        }
        nn -= 2;
        continue;
      }
      if (its == 60)
        return false;
      if (its == 10 || its == 20 || its == 40) { // exceptional shift against cycling
        t += x;
        for (int i = 0; i <= nn; ++i)
          a[i][i] -= x;
        const Ext s = std::fabs(a[nn][nn - 1]) + std::fabs(a[nn - 1][nn - 2]);
        x = y = 0.75L * s;
        ww = -0.4375L * s * s;
      }
      ++its;
      // Two consecutive small subdiagonal elements: start the double step there.
      int m;
      Ext p = 0.0L, q = 0.0L, r = 0.0L, z = 0.0L;
      // p, q and r are the first column of the double-shifted product, scaled to avoid overflow.
      // The shifts enter through x, y and ww only, so a conjugate pair needs no complex
      // arithmetic.
      for (m = nn - 2; m >= l; --m) {
        z = a[m][m];
        r = x - z;
        Ext s = y - z;
        p = (r * s - ww) / a[m + 1][m] + a[m][m + 1];
        q = a[m + 1][m + 1] - z - r - s;
        r = a[m + 2][m + 1];
        s = std::fabs(p) + std::fabs(q) + std::fabs(r);
        p /= s;
        q /= s;
        r /= s;
        if (m == l)
          break;
        const Ext u = std::fabs(a[m][m - 1]) * (std::fabs(q) + std::fabs(r));
        const Ext v =
            std::fabs(p) * (std::fabs(a[m - 1][m - 1]) + std::fabs(z) + std::fabs(a[m + 1][m + 1]));
        if (u + v == v)
          break;
      }
      // The previous sweep leaves stale values where the bulge passed, and the column updates
      // below would add to them.
      for (int i = m + 2; i <= nn; ++i) {
        a[i][i - 2] = 0.0L;
        if (i != m + 2)
          a[i][i - 3] = 0.0L;
      }
      // The double step on rows and columns l .. nn, chasing the bulge down.
      for (int k = m; k <= nn - 1; ++k) {
        if (k != m) {
          p = a[k][k - 1];
          q = a[k + 1][k - 1];
          r = 0.0L;
          if (k != nn - 1)
            r = a[k + 2][k - 1];
          x = std::fabs(p) + std::fabs(q) + std::fabs(r);
          if (x != 0.0L) {
            p /= x;
            q /= x;
            r /= x;
          }
        }
        const Ext s = ConSigno(std::sqrt(p * p + q * q + r * r), p);
        if (s == 0.0L)
          continue;
        if (k == m) {
          if (l != m)
            a[k][k - 1] = -a[k][k - 1];
        } else {
          // p, q and r were divided by x, so the new subdiagonal element has to be multiplied by
          // it again.
          a[k][k - 1] = -s * x;
        }
        p += s;
        x = p / s;
        y = q / s;
        z = r / s;
        q /= p;
        r /= p;
        for (int j = k; j <= nn; ++j) {
          p = a[k][j] + q * a[k + 1][j];
          if (k != nn - 1) {
            p += r * a[k + 2][j];
            a[k + 2][j] -= p * z;
          }
          a[k + 1][j] -= p * y;
          a[k][j] -= p * x;
        }
        // Below row k + 3 the columns being combined are still zero, so the update can stop there.
        const int ultima = nn < k + 3 ? nn : k + 3;
        for (int i = l; i <= ultima; ++i) {
          p = x * a[i][k] + y * a[i][k + 1];
          if (k != nn - 1) {
            p += z * a[i][k + 2];
            a[i][k + 2] -= p * r;
          }
          a[i][k + 1] -= p * q;
          a[i][k] -= p;
        }
      }
    } while (nn >= 0 && l < nn - 1);
  }
  return true;
}

} // namespace

bool DemostrarEstable(MatrizPequena& b, int n) {
  if (n < 1 || n > MaxOrdenAutovalores)
    return false;
  Equilibrar(b, n);
  // S = -(B + Bᵀ)/2 - margin·I must have a Cholesky factor: then λmin(S) > 0 and, for every
  // eigenvector x of B, Re λ = x*(B + Bᵀ)x / 2|x|² < -margin.
  Ext tamano = 0.0L;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      tamano = std::max(tamano, std::fabs(b[i][j]));
  if (!(tamano > 0.0L) || !std::isfinite(tamano))
    return false;
  const Ext margen = 1e-6L * tamano;
  MatrizPequena l{};
  // The test can fail for a stable matrix: rows (-1, 10) and (0, -1) have both eigenvalues at -1,
  // but the second pivot is about 1 - 25 and the answer is false.
  for (int j = 0; j < n; ++j) {
    for (int i = j; i < n; ++i) {
      Ext x = -0.5L * (b[i][j] + b[j][i]) - (i == j ? margen : 0.0L);
      for (int k = 0; k < j; ++k)
        x -= l[i][k] * l[j][k];
      if (i == j) {
        // Written as a negation so that a NaN pivot also ends in false.
        if (!(x > 0.0L))
          return false;
        l[j][j] = std::sqrt(x);
      } else {
        l[i][j] = x / l[j][j];
      }
    }
  }
  return true;
}

bool CalcularAutovalores(MatrizPequena& a, int n,
                         std::array<Autovalor, MaxOrdenAutovalores>& valores) {
  if (n < 0 || n > MaxOrdenAutovalores)
    return false;
  if (n == 0)
    return true;
  Equilibrar(a, n);
  Hessenberg(a, n);
  if (!QR(a, n, valores))
    return false;
  // Catches NaN and values too large for double, which the conversion from long double can
  // produce.
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(valores[static_cast<std::size_t>(i)].re) ||
        !std::isfinite(valores[static_cast<std::size_t>(i)].im))
      return false;
  return true;
}

} // namespace velunor
