#pragma once
// A small square matrix of doubles for the control analysis (at most 9 × 9 here).
//
// Rows and columns are numbered from 1, as the matrix method is written. Elements are stored
// as doubles; the product and the inversion carry their sums in long double and round each
// stored element once, as the rest of the program does with intermediate results.

#include <vector>

namespace velunor {

class Matriz {
public:
  // An n × n matrix of zeros (n = 0 gives an empty matrix).
  explicit Matriz(int n = 0);

  int Orden() const noexcept { return n_; }

  // Element (fila, columna), both from 1; throws std::out_of_range outside 1..n.
  double& operator()(int fila, int columna);
  double operator()(int fila, int columna) const;

  // The ordinary product a · b, each element summed over k = 1 .. n in increasing order.
  // Throws std::invalid_argument when the orders differ.
  static Matriz Producto(const Matriz& a, const Matriz& b);

  // Inverts in place by Crout's LU decomposition with implicit (row-scaled) partial pivoting,
  // then forward and back substitution against each column of the identity. Returns false
  // when the matrix is singular:
  //  - a row of zeros: the matrix is left unchanged;
  //  - a pivot of magnitude below 1e-15: it is replaced by 1e-15, the decomposition still runs
  //    to the last column and the matrix is left holding the factors of the row-exchanged
  //    matrix (unit lower factor below the diagonal, upper factor on and above it).
  [[nodiscard]] bool Invertir();

  static constexpr double PivoteMinimo = 1e-15;

private:
  double& a(int r, int c) noexcept {
    return datos_[static_cast<std::size_t>((r - 1) * n_ + c - 1)];
  }
  double a(int r, int c) const noexcept {
    return datos_[static_cast<std::size_t>((r - 1) * n_ + c - 1)];
  }
  void Comprobar(int fila, int columna) const;

  int n_;
  std::vector<double> datos_;
};

} // namespace velunor
