#include "analysis/Matriz.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace velunor {
namespace {

using Filas = std::vector<std::vector<double>>;

Matriz Hacer(const Filas& filas) {
  const int n = static_cast<int>(filas.size());
  Matriz m(n);
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c)
      m(r, c) = filas[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
  return m;
}

void EsperarIgual(const Matriz& m, const Filas& esperada, double tolRel, const char* caso) {
  const int n = m.Orden();
  ASSERT_EQ(static_cast<std::size_t>(n), esperada.size()) << caso;
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) {
      const double e = esperada[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      EXPECT_NEAR(m(r, c), e, tolRel * std::fabs(e)) << caso << " (" << r << ", " << c << ")";
    }
}

TEST(Matriz, CreadaConCerosYAccesoDesdeUno) {
  Matriz m(3);
  EXPECT_EQ(m.Orden(), 3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(m(r, c), 0.0);
  m(3, 1) = 0.1;
  m(1, 3) = -7.25;
  EXPECT_EQ(m(3, 1), 0.1); // stored and returned unchanged
  EXPECT_EQ(m(1, 3), -7.25);
  EXPECT_EQ(m(1, 1), 0.0);
  EXPECT_THROW(m(0, 1), std::out_of_range);
  EXPECT_THROW(m(1, 4), std::out_of_range);
  EXPECT_THROW(m(4, 4), std::out_of_range);
}

TEST(Matriz, Producto) {
  // By hand: [1 2; 3 4]·[5 6; 7 8] = [19 22; 43 50].
  EsperarIgual(Matriz::Producto(Hacer({{1, 2}, {3, 4}}), Hacer({{5, 6}, {7, 8}})),
               {{19, 22}, {43, 50}}, 0.0, "2x2");
  // Summed in increasing k: 1 + 1e20 loses the 1 before -1e20 cancels, so the element is 0;
  // any other order (or an exact sum) gives 1.
  const Matriz p = Matriz::Producto(Hacer({{1, 1e20, -1e20}, {0, 0, 0}, {0, 0, 0}}),
                                    Hacer({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}));
  EXPECT_EQ(p(1, 1), 0.0);
  EXPECT_THROW(Matriz::Producto(Matriz(2), Matriz(3)), std::invalid_argument);
}

struct CasoInversion {
  const char* nombre;
  Filas matriz;
  bool regular;
  // The inverse when regular; otherwise what the matrix holds afterwards (the factors of the
  // row-exchanged matrix, or the matrix unchanged for a row of zeros).
  Filas despues;
  double tolRel;
};

void PrintTo(const CasoInversion& c, std::ostream* os) {
  *os << c.nombre;
}

class Inversion : public ::testing::TestWithParam<CasoInversion> {};

TEST_P(Inversion, ComoSeEspera) {
  const CasoInversion& c = GetParam();
  Matriz m = Hacer(c.matriz);
  EXPECT_EQ(m.Invertir(), c.regular) << c.nombre;
  EsperarIgual(m, c.despues, c.tolRel, c.nombre);
}

// Expected values: inverses from the adjugate (2 × 2) or by inspection (permutations, diagonal
// matrices); factors worked by hand through Crout's recurrences with row-scaled pivoting.
const double d14 = 1.0 + 1e-14;
const double delta14 = d14 - 1.0; // exact (Sterbenz), the determinant of {{1,1},{1,d14}}
const double casiUno = 1.0 - 0x1p-53;

INSTANTIATE_TEST_SUITE_P(
    Tabla, Inversion,
    ::testing::Values(
        CasoInversion{"1x1", {{4}}, true, {{0.25}}, 0.0},
        // adj/det: det = 10.
        CasoInversion{
            "bien condicionada", {{4, 7}, {2, 6}}, true, {{0.6, -0.7}, {-0.2, 0.4}}, 1e-15},
        // det = -2: inverse is (1/2)·[[1,1],[1,-1]]; column 1 ties, the second row is pivot.
        CasoInversion{"empate regular", {{1, 1}, {1, -1}}, true, {{0.5, 0.5}, {0.5, -0.5}}, 0.0},
        // A zero on the diagonal at every column: only pivoting gets through.
        CasoInversion{"permutacion",
                      {{0, 0, 2}, {1, 0, 0}, {0, 4, 0}},
                      true,
                      {{0, 1, 0}, {0, 0, 0.25}, {0.5, 0, 0}},
                      0.0},
        // A 4 × 4 with known inverse: A = [[2,1,0,0],[1,2,1,0],[0,1,2,1],[0,0,1,2]] (the
        // second-difference matrix with the signs of its off-diagonal flipped), A⁻¹(i,j) =
        // (-1)^(i+j)·min(i,j)·(5 - max(i,j)) / 5.
        CasoInversion{"tridiagonal 4x4",
                      {{2, 1, 0, 0}, {1, 2, 1, 0}, {0, 1, 2, 1}, {0, 0, 1, 2}},
                      true,
                      {{0.8, -0.6, 0.4, -0.2},
                       {-0.6, 1.2, -0.8, 0.4},
                       {0.4, -0.8, 1.2, -0.6},
                       {-0.2, 0.4, -0.6, 0.8}},
                      1e-14},
        // Pivot d14 - 1 = 1e-14 is above the floor: regular, inverse [[d,-1],[-1,1]]/δ.
        CasoInversion{"casi singular",
                      {{1, 1}, {1, d14}},
                      true,
                      {{d14 / delta14, -1 / delta14}, {-1 / delta14, 1 / delta14}},
                      1e-12},
        // A pivot of exactly 1e-15 is not below the floor.
        CasoInversion{"pivote 1e-15", {{1, 0}, {0, 1e-15}}, true, {{1, 0}, {0, 1e15}}, 1e-15},
        CasoInversion{"pivote 9e-16", {{1, 0}, {0, 9e-16}}, false, {{1, 0}, {0, 1e-15}}, 0.0},
        CasoInversion{"fila de ceros", {{1, 2}, {0, 0}}, false, {{1, 2}, {0, 0}}, 0.0},
        CasoInversion{"1x1 cero", {{0}}, false, {{0}}, 0.0},
        // Two equal rows (1, 0): the tie goes to row 2, the second pivot 0 becomes 1e-15.
        CasoInversion{"filas iguales", {{1, 0}, {1, 0}}, false, {{1, 0}, {1, 1e-15}}, 0.0},
        // Column 1 ties (1·1 = 2·(1/2)): the later row (2, 0) is the pivot, L21 = 1/2.
        CasoInversion{"empate singular", {{1, 0}, {2, 0}}, false, {{2, 0}, {0.5, 1e-15}}, 0.0},
        // Row scaling decides: merits 1/100, 2/2, 3/200 pick row 2, where the largest element
        // (3) would pick row 3. Column 2: 100 - 0.5·1 = 99.5 (merit 0.995) beats
        // 200 - 1.5·1 = 198.5 (merit 0.9925). Column 3 is zero: pivot 1e-15.
        CasoInversion{"escalado implicito",
                      {{1, 100, 0}, {2, 1, 0}, {3, 200, 0}},
                      false,
                      {{2, 1, 0}, {0.5, 99.5, 0}, {1.5, 198.5 / 99.5, 1e-15}},
                      0.0},
        // A tiny negative pivot (1 - 2⁻⁵³) - 1 is replaced by +1e-15: the floor is on the
        // magnitude and does not keep the sign. Row 2 (1, 1) wins the tie of column 1.
        CasoInversion{
            "pivote negativo diminuto", {{1, casiUno}, {1, 1}}, false, {{1, 1}, {1, 1e-15}}, 0.0}),
    [](const ::testing::TestParamInfo<CasoInversion>& info) {
      std::string s = info.param.nombre;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
          ch = '_';
      return s;
    });

} // namespace
} // namespace velunor
