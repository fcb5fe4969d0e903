/*
 * Bounds-checked access, the product and an in-place inverse for a row-major matrix. The public
 * operators go through Comprobar, while the arithmetic uses the unchecked a(), whose loop bounds
 * already keep it in range. Invertir factors the storage itself column by column, recording the
 * row exchanges, then solves one system per identity column into a second matrix. That matrix
 * replaces the storage only at the end, because each solve still reads the factors.
 */
#include "analysis/Matriz.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace velunor {

namespace {
using Ext = long double;
inline std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}
} // namespace

Matriz::Matriz(int n) : n_(n) {
  if (n < 0)
    throw std::invalid_argument("Matriz: orden negativo");
  datos_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0);
}

void Matriz::Comprobar(int fila, int columna) const {
  if (fila < 1 || fila > n_ || columna < 1 || columna > n_)
    throw std::out_of_range("Matriz: elemento (" + std::to_string(fila) + ", " +
                            std::to_string(columna) + ") fuera de una matriz de orden " +
                            std::to_string(n_));
}

double& Matriz::operator()(int fila, int columna) {
  Comprobar(fila, columna);
  return a(fila, columna);
}

double Matriz::operator()(int fila, int columna) const {
  Comprobar(fila, columna);
  return a(fila, columna);
}

Matriz Matriz::Producto(const Matriz& x, const Matriz& y) {
  if (x.n_ != y.n_)
    throw std::invalid_argument("Matriz::Producto: órdenes distintos");
  const int n = x.n_;
  // A separate result lets x and y be the same matrix.
  Matriz r(n);
  for (int f = 1; f <= n; ++f)
    for (int c = 1; c <= n; ++c) {
      Ext suma = 0.0L;
      for (int k = 1; k <= n; ++k)
        suma += Ext(x.a(f, k)) * y.a(k, c);
      r.a(f, c) = static_cast<double>(suma);
    }
  return r;
}

bool Matriz::Invertir() {
  const int n = n_;
  // Slot 0 stays unused so that the indices match the rows, which count from 1.
  std::vector<double> escala(U(n + 1));
  for (int r = 1; r <= n; ++r) {
    double mayor = 0.0;
    for (int c = 1; c <= n; ++c)
      mayor = std::max(mayor, std::fabs(a(r, c)));
    if (mayor == 0.0)
      return false; // nothing touched yet
    escala[U(r)] = static_cast<double>(1.0L / mayor);
  }

  // Row chosen as pivot at each column, in the order the exchanges were made.
  std::vector<int> fila(U(n + 1));
  bool singular = false;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r < c; ++r) {
      Ext suma = a(r, c);
      for (int m = 1; m < r; ++m)
        suma -= Ext(a(r, m)) * a(m, c);
      a(r, c) = static_cast<double>(suma);
    }
    int pivote = c;
    // Below any real merit, so a column of zeros still yields a pivot row and reaches the floor
    // test.
    Ext mejor = -1.0L;
    for (int r = c; r <= n; ++r) {
      Ext suma = a(r, c);
      for (int m = 1; m < c; ++m)
        suma -= Ext(a(r, m)) * a(m, c);
      a(r, c) = static_cast<double>(suma);
      // Weighing by row size: with rows (10, 1000) and (2, 2) the merits are 0.01 and 1, so the
      // second row is the pivot although 2 < 10.
      const Ext merito = Ext(std::fabs(a(r, c))) * escala[U(r)];
      if (merito >= mejor) { // >=: the later of equal candidates wins
        mejor = merito;
        pivote = r;
      }
    }
    if (pivote != c) {
      // Whole rows move, including the lower factors already stored to the left, and the scale
      // must follow its row.
      for (int k = 1; k <= n; ++k)
        std::swap(a(pivote, k), a(c, k));
      std::swap(escala[U(pivote)], escala[U(c)]);
    }
    fila[U(c)] = pivote;
    if (std::fabs(a(c, c)) < PivoteMinimo) {
      // The magnitude floor, not a signed one: a tiny negative pivot becomes +1e-15 too.
      a(c, c) = PivoteMinimo;
      singular = true;
    }
    for (int r = c + 1; r <= n; ++r)
      a(r, c) = static_cast<double>(Ext(a(r, c)) / a(c, c));
  }
  if (singular)
    return false;

  Matriz inversa(n);
  std::vector<Ext> x(U(n + 1));
  for (int col = 1; col <= n; ++col) {
    for (int r = 1; r <= n; ++r)
      x[U(r)] = r == col ? 1.0L : 0.0L;
    // The identity's column goes through the same exchanges as the rows did.
    for (int r = 1; r <= n; ++r)
      std::swap(x[U(r)], x[U(fila[U(r)])]);
    // Row 1 needs no step, since the lower factor has a unit diagonal.
    for (int r = 2; r <= n; ++r) {
      Ext suma = x[U(r)];
      for (int m = 1; m < r; ++m)
        suma -= Ext(a(r, m)) * x[U(m)];
      x[U(r)] = suma;
    }
    for (int r = n; r >= 1; --r) {
      Ext suma = x[U(r)];
      for (int m = r + 1; m <= n; ++m)
        suma -= Ext(a(r, m)) * x[U(m)];
      x[U(r)] = suma / a(r, r);
    }
    for (int r = 1; r <= n; ++r)
      inversa.a(r, col) = static_cast<double>(x[U(r)]);
  }
  datos_ = std::move(inversa.datos_);
  return true;
}

} // namespace velunor
