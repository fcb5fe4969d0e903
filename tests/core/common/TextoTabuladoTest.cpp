// Tables as tab-separated text, as the windows put them on the clipboard.

#include "common/TextoTabulado.h"
#include "common/Formatos.h"

#include <gtest/gtest.h>

#include <array>

namespace velunor {
namespace {

struct CasoTabla {
  const char* nombre;
  TablaTexto tabla;
  const char* texto;
};
void PrintTo(const CasoTabla& c, std::ostream* os) {
  *os << c.nombre;
}

class Tabulado : public ::testing::TestWithParam<CasoTabla> {};

TEST_P(Tabulado, TextoExacto) {
  EXPECT_EQ(TextoTabulado(GetParam().tabla), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Tabulado,
    ::testing::Values(
        // The header, then one line per row; every line ends in a line feed.
        CasoTabla{"cabecera y filas",
                  {{"Reacción", "Vde (->)"}, {{"A = B", "1,5"}, {"B = C", "2E-5"}}},
                  "Reacción\tVde (->)\nA = B\t1,5\nB = C\t2E-5\n"},
        CasoTabla{"solo cabecera", {{"Factor", "J"}, {}}, "Factor\tJ\n"},
        // Empty cells keep their place: two tabs in a row.
        CasoTabla{"celdas vacias",
                  {{"a", "b", "c"}, {{"1", "", "3"}, {"", "", ""}}},
                  "a\tb\tc\n1\t\t3\n\t\t\n"},
        // A tab or a line break inside a cell would split it: a space takes its place.
        CasoTabla{"separadores dentro",
                  {{"uno\tdos"}, {{"tres\ncuatro"}, {"cinco\r\n"}}},
                  "uno dos\ntres cuatro\ncinco  \n"},
        // Rows are written as long as they are; UTF-8 passes through byte for byte.
        CasoTabla{
            "filas desiguales", {{"X", "ε"}, {{"—"}, {"1", "2", "3"}}}, "X\tε\n—\n1\t2\t3\n"}),
    [](const ::testing::TestParamInfo<CasoTabla>& info) {
      std::string s = info.param.nombre;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
          ch = '_';
      return s;
    });

// Several tables: an empty line between two, none before the first or after the last.
TEST(Tabulado, VariasTablas) {
  const std::array<TablaTexto, 3> t = {TablaTexto{{"a", "b"}, {{"1", "2"}}}, TablaTexto{{"c"}, {}},
                                       TablaTexto{{"d"}, {{"4"}}}};
  EXPECT_EQ(TextoTabulado(t), "a\tb\n1\t2\n\nc\n\nd\n4\n");
  EXPECT_EQ(TextoTabulado(std::span<const TablaTexto>{}), "");
}

// The numbers the windows put in such cells: decimal comma, no thousands point, so that a
// spreadsheet in a Spanish locale reads 1234,5 as a number (it would read 1.234,5 as well, but
// a point is a decimal point elsewhere).
TEST(Tabulado, NumerosDeLasCeldas) {
  const TablaTexto t{{"x"}, {{FormatoGeneral(1234.5, 15)}, {FormatoGeneral(-0.000012, 15)}}};
  EXPECT_EQ(TextoTabulado(t), "x\n1234,5\n-1,2E-5\n");
}

} // namespace
} // namespace velunor
