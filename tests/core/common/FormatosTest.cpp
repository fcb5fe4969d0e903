/*
 * Pins down, case by case, how numbers are written as text with a decimal comma, how such text is
 * read back, and how a double is rounded to a 64-bit integer. Most checks are tables: a small
 * struct holds the input and expected result, its output operator names the case in a failure
 * report, and one parameterised test runs each row. Refused texts go through two helpers that turn
 * the exception into a string, so that the exact wording can be compared. Property tests with
 * fixed seeds then cover what tables can't: agreement with nearbyint in four rounding modes and an
 * exact round trip at 17 digits. The last test clears the floating-point fault flags before each
 * call and reads them after it.
 */
#include "common/Formatos.h"

#include "common/ErrorNumerico.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace velunor {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();

// Seventeen significant digits tell any two doubles apart, so a failure shows which neighbour was
// really tested. The longest results, such as -1.7976931348623157e+308, take 24 characters and the
// terminator, well inside the buffer.
std::string Exacto(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

// ---------------------------------------------------------------------------------------------
// FormatoGeneral

struct CasoGeneral {
  double x;
  // Significant digits kept, counted from the first nonzero one: 1234.5678 with 6 gives 1234,57,
  // and 0.000123456789 with 6 gives 0,000123457.
  int P;
  const char* esperado;
};

// GoogleTest finds this operator through the namespace of the struct, so the two must stay
// together. Without it a failing parameter would be printed as raw bytes.
std::ostream& operator<<(std::ostream& os, const CasoGeneral& c) {
  return os << "FormatoGeneral(" << Exacto(c.x) << ", " << c.P << ") -> \"" << c.esperado << '"';
}

class FormatoGeneralTest : public ::testing::TestWithParam<CasoGeneral> {};

TEST_P(FormatoGeneralTest, Escribe) {
  const CasoGeneral& c = GetParam();
  EXPECT_EQ(FormatoGeneral(c.x, c.P), c.esperado);
}

// P is an upper limit here, not a width: zeros at the end of the decimals are dropped together
// with a comma left bare, so 0.1 at 15 digits is 0,1 and 1.0 is 1.
INSTANTIATE_TEST_SUITE_P(
    Fija, FormatoGeneralTest,
    ::testing::Values(CasoGeneral{0.5, 5, "0,5"}, CasoGeneral{1.0, 5, "1"},
                      CasoGeneral{12345.0, 5, "12345"}, CasoGeneral{-2.5, 5, "-2,5"},
                      CasoGeneral{1234.5678, 6, "1234,57"},
                      CasoGeneral{-0.000123456789, 6, "-0,000123457"}, CasoGeneral{0.1, 15, "0,1"},
                      CasoGeneral{1.0 / 3.0, 15, "0,333333333333333"},
                      CasoGeneral{2.0 / 3.0, 15, "0,666666666666667"},
                      // 100.0 must keep its zeros before the (absent) comma.
                      CasoGeneral{100.0, 15, "100"}, CasoGeneral{-1200.0, 5, "-1200"}));

// Zero has no leading digit from which to choose a notation, and its magnitude lies below the
// 0.0001 limit, yet it must come out as a plain 0. The sign of a negative zero is lost in writing.
INSTANTIATE_TEST_SUITE_P(Cero, FormatoGeneralTest,
                         ::testing::Values(CasoGeneral{0.0, 5, "0"}, CasoGeneral{-0.0, 5, "0"},
                                           CasoGeneral{0.0, 15, "0"}));

// The switch to exponent form at 0.0001 and at 10^P, judged on the value already rounded to P
// digits.
INSTANTIATE_TEST_SUITE_P(
    Limites, FormatoGeneralTest,
    ::testing::Values(CasoGeneral{0.0001, 5, "0,0001"},
                      CasoGeneral{0.00009999996, 5, "0,0001"}, // rounds up onto the limit
                      CasoGeneral{0.000099999, 5, "9,9999E-5"},
                      CasoGeneral{-0.00009999996, 5, "-0,0001"}, CasoGeneral{99999.0, 5, "99999"},
                      CasoGeneral{99999.4, 5, "99999"},
                      CasoGeneral{99999.5, 5, "1E5"}, // 99999.5 is a tie: the odd 9 goes up
                      CasoGeneral{100000.0, 6, "100000"}, CasoGeneral{1e6, 6, "1E6"},
                      CasoGeneral{999999999999999.0, 15, "999999999999999"},
                      CasoGeneral{1e15, 15, "1E15"}));

// The exponent carries no plus sign and no padding zeros, and the mantissa drops its final zeros
// as in fixed notation. With 5 digits 123456 becomes 1.23456E5, rounds to 1.2346E5 and is written
// 1,2346E5.
INSTANTIATE_TEST_SUITE_P(
    Exponente, FormatoGeneralTest,
    ::testing::Values(CasoGeneral{0.00002, 5, "2E-5"}, CasoGeneral{123456.0, 5, "1,2346E5"},
                      CasoGeneral{-123456.0, 5, "-1,2346E5"},
                      CasoGeneral{1.23456e-7, 6, "1,23456E-7"}, CasoGeneral{1e-300, 5, "1E-300"},
                      CasoGeneral{1.5e300, 5, "1,5E300"},
                      CasoGeneral{123456789012345678.0, 15, "1,23456789012346E17"},
                      // DBL_MAX = 1.7976931348623157e308
                      CasoGeneral{kMax, 15, "1,79769313486232E308"},
                      // The smallest subnormal, 2^-1074 = 4.9406564584124654e-324.
                      CasoGeneral{kMinSubnormal, 5, "4,9407E-324"}));

// Rounding is that of the exact binary value, with exact ties to even.
INSTANTIATE_TEST_SUITE_P(
    Redondeo, FormatoGeneralTest,
    ::testing::Values(CasoGeneral{0.125, 2, "0,12"}, // exact tie, 2 is even
                      CasoGeneral{0.375, 2, "0,38"}, // exact tie, 7 is odd
                      CasoGeneral{2.5, 1, "2"}, CasoGeneral{3.5, 1, "4"},
                      CasoGeneral{15.0, 1, "2E1"}, CasoGeneral{25.0, 1, "2E1"},
                      // 0.15 is stored as 0.149999999999999994448..., so it goes down.
                      CasoGeneral{0.15, 1, "0,1"},
                      // 0.35 is stored as 0.34999999999999997779..., also down.
                      CasoGeneral{0.35, 1, "0,3"}));

// Values that aren't finite have no digits to round, so they are written as words, with a sign for
// negative infinity.
INSTANTIATE_TEST_SUITE_P(NoFinitos, FormatoGeneralTest,
                         ::testing::Values(CasoGeneral{kInf, 5, "INF"},
                                           CasoGeneral{-kInf, 5, "-INF"},
                                           CasoGeneral{kNaN, 5, "NAN"}));

// ---------------------------------------------------------------------------------------------
// FormatoCifras: the concentrations on the pathway, three significant digits as measured.

TEST(FormatoCifras, TresCifrasConCerosYExponenteFueraDeRango) {
  // Unlike FormatoGeneral, zeros that are significant stay: 12 is 12,0 and 1 is 1,00. The range is
  // judged after rounding: 0.0009996 becomes 0.00100 and stays fixed, while 9995 is a tie whose
  // odd 9 goes up to 10000 and so turns into 1E4. In exponent form the final zeros do go. 2.675 is
  // stored slightly below the tie, hence 2,67.
  const struct {
    double x;
    const char* esperado;
  } casos[] = {
      {8.64, "8,64"},         {0.335, "0,335"},   {12.0, "12,0"},         {1.0, "1,00"},
      {100.0, "100"},         {1234.0, "1230"},   {9994.0, "9990"},       {9995.0, "1E4"},
      {12345.0, "1,23E4"},    {0.001, "0,00100"}, {0.0009996, "0,00100"}, {0.000999, "9,99E-4"},
      {0.0001234, "1,23E-4"}, {9.996, "10,0"},    {-0.0213, "-0,0213"},   {0.0, "0"},
      {2.675, "2,67"},        {kInf, "INF"},      {kNaN, "NAN"},
  };
  // The value is added to the message because this table has no parameter printer, and the text
  // alone wouldn't say which row failed.
  for (const auto& c : casos)
    EXPECT_EQ(FormatoCifras(c.x, 3), c.esperado) << Exacto(c.x);
}

// ---------------------------------------------------------------------------------------------
// FormatoNumero

struct CasoNumero {
  double x;
  // Significant digits of the first rounding, and also the largest number of integer digits that
  // fixed notation may show.
  int P;
  // Decimals written after the second rounding, always filled up with zeros: 0.25 with D = 8 gives
  // 0,25000000. With D = 0 there is no comma.
  int D;
  const char* esperado;
};

std::ostream& operator<<(std::ostream& os, const CasoNumero& c) {
  return os << "FormatoNumero(" << Exacto(c.x) << ", " << c.P << ", " << c.D << ") -> \""
            << c.esperado << '"';
}

class FormatoNumeroTest : public ::testing::TestWithParam<CasoNumero> {};

// Both roundings are seen only through the final text, so a row that must tell them apart needs a
// value on which one rounding and two roundings differ.
TEST_P(FormatoNumeroTest, Escribe) {
  const CasoNumero& c = GetParam();
  EXPECT_EQ(FormatoNumero(c.x, c.P, c.D), c.esperado);
}

// 1234.5678 is first cut to 6 digits, 1234.57, and then filled to three decimals, 1.234,570: the
// last zero is padding, not a digit of the value. 9999999999999998 has exactly 16 integer digits,
// so with P = 16 it still fits the fixed form. Negative zero loses its sign here too.
INSTANTIATE_TEST_SUITE_P(
    Habituales, FormatoNumeroTest,
    ::testing::Values(CasoNumero{1234.5678, 6, 3, "1.234,570"},
                      CasoNumero{-1234.5678, 6, 3, "-1.234,570"},
                      CasoNumero{1234.5, 16, 13, "1.234,5000000000000"},
                      CasoNumero{0.25, 12, 8, "0,25000000"}, CasoNumero{123.0, 6, 0, "123"},
                      CasoNumero{9999999999999998.0, 16, 13, "9.999.999.999.999.998,0000000000000"},
                      CasoNumero{0.0, 6, 3, "0,000"}, CasoNumero{-0.0, 6, 3, "0,000"},
                      CasoNumero{0.0, 6, 0, "0"}));

// Thousands points only from four integer digits on.
INSTANTIATE_TEST_SUITE_P(Miles, FormatoNumeroTest,
                         ::testing::Values(CasoNumero{12.0, 6, 1, "12,0"},
                                           CasoNumero{999.0, 6, 0, "999"},
                                           CasoNumero{1000.0, 6, 0, "1.000"},
                                           CasoNumero{123456.0, 6, 2, "123.456,00"},
                                           CasoNumero{1234567.0, 7, 0, "1.234.567"},
                                           CasoNumero{-1234567.0, 7, 0, "-1.234.567"}));

// More than P integer digits after rounding to P digits: the exponent form of FormatoGeneral.
INSTANTIATE_TEST_SUITE_P(Exponente, FormatoNumeroTest,
                         ::testing::Values(CasoNumero{999999.4, 6, 3, "999.999,000"},
                                           CasoNumero{999999.6, 6, 3, "1E6"},
                                           CasoNumero{1234567.0, 6, 3, "1,23457E6"},
                                           CasoNumero{-1234567.0, 6, 3, "-1,23457E6"},
                                           CasoNumero{1e300, 15, 2, "1E300"}));

// The second rounding: half away from zero on the digits left by the first one.
INSTANTIATE_TEST_SUITE_P(
    Redondeo, FormatoNumeroTest,
    ::testing::Values(CasoNumero{0.0004, 6, 3, "0,000"}, CasoNumero{0.0006, 6, 3, "0,001"},
                      CasoNumero{-0.0006, 6, 3, "-0,001"},
                      CasoNumero{-0.0004, 6, 3, "0,000"}, // zero carries no sign
                      CasoNumero{-0.4, 6, 0, "0"}, CasoNumero{1e-300, 6, 3, "0,000"},
                      CasoNumero{0.5, 6, 0, "1"}, CasoNumero{-0.5, 6, 0, "-1"},
                      CasoNumero{2.5, 6, 0, "3"}, // not to even
                      CasoNumero{1.25, 6, 1, "1,3"}, CasoNumero{-1.25, 6, 1, "-1,3"},
                      // 0.0004996 -> 0.000500 at 3 digits -> 0.001; rounded once it would
                      // give 0,000.
                      CasoNumero{0.0004996, 3, 3, "0,001"},
                      // 2.4999 -> 2.5 at 2 digits -> 3; at 6 digits it stays 2.4999 -> 2.
                      CasoNumero{2.4999, 2, 0, "3"}, CasoNumero{2.4999, 6, 0, "2"},
                      // The carry runs through the comma and adds an integer digit.
                      CasoNumero{999.96, 6, 1, "1.000,0"}, CasoNumero{0.9996, 6, 3, "1,000"},
                      CasoNumero{999.6, 4, 0, "1.000"}));

// The words are the same as those of FormatoGeneral. Neither the thousands points nor the D
// decimals apply to them.
INSTANTIATE_TEST_SUITE_P(NoFinitos, FormatoNumeroTest,
                         ::testing::Values(CasoNumero{kInf, 6, 3, "INF"},
                                           CasoNumero{-kInf, 6, 3, "-INF"},
                                           CasoNumero{kNaN, 6, 3, "NAN"}));

// ---------------------------------------------------------------------------------------------
// RedondearPar

struct CasoEntero64 {
  double x;
  // Held as an integer, not a double: near 2^63 doubles are 1024 or more apart, and a comparison
  // in double couldn't tell 2^63 - 1 from 2^63.
  std::int64_t esperado;
};

std::ostream& operator<<(std::ostream& os, const CasoEntero64& c) {
  return os << "RedondearPar(" << Exacto(c.x) << ") -> " << c.esperado;
}

class RedondearParTest : public ::testing::TestWithParam<CasoEntero64> {};

TEST_P(RedondearParTest, Redondea) {
  const CasoEntero64& c = GetParam();
  EXPECT_EQ(RedondearPar(c.x), c.esperado);
}

// These rows expect the default rounding mode, to nearest with ties to even. The other modes are
// covered by the property test below, where the expected value changes with the mode.
INSTANTIATE_TEST_SUITE_P(
    MitadesAPar, RedondearParTest,
    ::testing::Values(CasoEntero64{2.5, 2}, CasoEntero64{3.5, 4}, CasoEntero64{-2.5, -2},
                      CasoEntero64{-3.5, -4}, CasoEntero64{0.5, 0}, CasoEntero64{-0.5, 0},
                      CasoEntero64{1.5, 2}, CasoEntero64{0.4, 0}, CasoEntero64{0.6, 1},
                      CasoEntero64{-0.6, -1},
                      // Largest double below 0.5: floor(x + 0.5) gives 1 here.
                      CasoEntero64{0.49999999999999994, 0},
                      // 2^52 + 1: x + 0.5 is not representable and rounds to 2^52 + 2.
                      CasoEntero64{4503599627370497.0, 4503599627370497}));

// Converting a double outside the integer's range is undefined in C++, so out-of-range values must
// be caught before the conversion. The lower limit is a power of two and fits, but the upper one
// is 2^63 - 1, so 2^63 itself already saturates. NaN has no nearest integer and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Saturacion, RedondearParTest,
    ::testing::Values(
        // Largest double below 2^63.
        CasoEntero64{9223372036854774784.0, 9223372036854774784},
        CasoEntero64{9223372036854775808.0, kI64Max},  // 2^63
        CasoEntero64{-9223372036854775808.0, kI64Min}, // -2^63 fits exactly
        CasoEntero64{-9223372036854777856.0, kI64Min}, // next double below -2^63
        CasoEntero64{1e300, kI64Max}, CasoEntero64{-1e300, kI64Min}, CasoEntero64{kInf, kI64Max},
        CasoEntero64{-kInf, kI64Min}, CasoEntero64{kNaN, 0}));

// The rounding is done without a library call; it must give what nearbyint gives, in every
// rounding mode, for any double: random bit patterns (huge, tiny, subnormal, NaN, infinities),
// halves and quarters on both sides of zero, and the neighbours of the powers of two where the
// spacing of the doubles changes.
TEST(RedondearParPropiedades, IgualANearbyintEnCadaModo) {
  // The guards come before the conversion because it is undefined for NaN and for values out of
  // range. NaN needs its own test first: both comparisons below are false for it, and it would
  // fall through to the cast.
  const auto referencia = [](double x) -> std::int64_t {
    if (std::isnan(x))
      return 0;
    // The limit is written as 2^63 and compared with >= because kI64Max has no exact double;
    // converted, it would round up to this same value.
    if (x >= 9223372036854775808.0)
      return kI64Max;
    // Strictly less, since -2^63 is itself a valid result.
    if (x < -9223372036854775808.0)
      return kI64Min;
    // nearbyint obeys the current rounding mode, so the reference follows the loop below: 2.5
    // gives 2 to nearest but 3 upward, and -2.5 gives -3 downward.
    return static_cast<std::int64_t>(std::nearbyint(x));
  };
  // The whole list is built before the mode is changed, because the sums and conversions that make
  // it would themselves round differently. Each mode thus sees identical inputs.
  std::vector<double> valores = {0.0, -0.0, kInf, -kInf, kNaN, -kNaN, kMax, -kMax, kMinSubnormal};
  // From 1/8 up to 2^64, which passes 2^52, where doubles stop having a fraction, and 2^63, where
  // saturation begins. For large p the added halves are absorbed and merely repeat p, which does
  // no harm.
  for (int e = -3; e <= 64; ++e) {
    const double p = std::ldexp(1.0, e);
    for (const double x :
         {p, std::nextafter(p, 0.0), std::nextafter(p, kInf), p + 0.5, p - 0.5, p + 1.5})
      for (const double s : {x, -x})
        valores.push_back(s);
  }
  // Quarters are exact in binary, so from -1000 to 1000 every half here is a true tie and every
  // odd quarter clearly is not.
  for (int k = -4000; k <= 4000; ++k)
    valores.push_back(k / 4.0);
  // A fixed seed keeps the sample the same from run to run, so that a failure can be reproduced.
  std::mt19937_64 azar(20261214);
  std::uniform_real_distribution<double> cerca(-1e6, 1e6);
  for (int i = 0; i < 200000; ++i) {
    valores.push_back(std::bit_cast<double>(azar()));
    valores.push_back(cerca(azar));
    // A half-integer times a power of two. With exponent 0 it is an exact tie, and from 1 on it is
    // a whole number that must come back unchanged. Near the top, 1e6 times 2^59 is about 5.8e23,
    // beyond 2^63, so saturation is reached as well.
    valores.push_back(std::ldexp(std::floor(cerca(azar)) + 0.5, static_cast<int>(azar() % 60)));
  }
  // The rounding mode belongs to the thread, not to this test, and would otherwise carry over into
  // the tests that run next.
  const int modoAntes = std::fegetround();
  for (const int modo : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
    // fesetround returns 0 when the mode was accepted. If it were refused, the comparison would
    // silently repeat the previous mode.
    ASSERT_EQ(std::fesetround(modo), 0);
    int fallos = 0;
    for (const double x : valores) {
      const std::int64_t obtenido = RedondearPar(x);
      const std::int64_t esperado = referencia(x);
      // The counter grows only on a mismatch, and only the first five are printed. A broken
      // rounding could otherwise write hundreds of thousands of lines; the total still fails the
      // check after the loop.
      if (obtenido != esperado && ++fallos <= 5)
        ADD_FAILURE() << "modo " << modo << ": RedondearPar(" << Exacto(x) << ") = " << obtenido
                      << ", nearbyint da " << esperado;
    }
    EXPECT_EQ(fallos, 0) << "modo " << modo;
  }
  std::fesetround(modoAntes);
}

// ---------------------------------------------------------------------------------------------
// TextoAReal

struct CasoReal {
  const char* texto;
  double esperado;
};

// The quotes make leading and trailing blanks visible in the report.
std::ostream& operator<<(std::ostream& os, const CasoReal& c) {
  return os << "TextoAReal(\"" << c.texto << "\") -> " << Exacto(c.esperado);
}

class TextoARealTest : public ::testing::TestWithParam<CasoReal> {};

// Compared bit for bit, so that the sign of a zero counts too.
TEST_P(TextoARealTest, Lee) {
  const CasoReal& c = GetParam();
  const double v = TextoAReal(c.texto);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(c.esperado))
      << "read " << Exacto(v);
}

// Digits may be absent on one side of the comma, blanks and tabs around the number are skipped,
// and the exponent takes either case, a sign and leading zeros. A minus on zero is kept, so -0,0E5
// reads as negative zero, though FormatoGeneral would write that value as 0.
INSTANTIATE_TEST_SUITE_P(
    Forma, TextoARealTest,
    ::testing::Values(CasoReal{"0,1", 0.1}, CasoReal{"1,5E3", 1500.0}, CasoReal{"1,5e3", 1500.0},
                      CasoReal{",5", 0.5}, CasoReal{"5,", 5.0}, CasoReal{"+3", 3.0},
                      CasoReal{"-2,5", -2.5}, CasoReal{"  -2,5\t", -2.5}, CasoReal{"\t 7 ", 7.0},
                      CasoReal{"007", 7.0}, CasoReal{"1e-2", 0.01}, CasoReal{"1E+2", 100.0},
                      CasoReal{"2E0005", 200000.0}, CasoReal{",5e1", 5.0}, CasoReal{"5,E1", 50.0},
                      CasoReal{"0", 0.0}, CasoReal{"-0", -0.0}, CasoReal{"-0,0E5", -0.0}));

// Correctly rounded, also with more digits than a double holds.
INSTANTIATE_TEST_SUITE_P(Precision, TextoARealTest,
                         ::testing::Values(
                             // The exact binary value of 0.1 written out in full.
                             CasoReal{"0,1000000000000000055511151231257827021181583404541015625",
                                      0.1},
                             // 2^53 + 1 lies halfway between 2^53 and 2^53 + 2: to even.
                             CasoReal{"9007199254740993", 9007199254740992.0},
                             CasoReal{"9007199254740993,0000000000001", 9007199254740994.0},
                             CasoReal{"1,7976931348623157E308", kMax}));

// Below the smallest subnormal the nearest value is taken, down to zero.
INSTANTIATE_TEST_SUITE_P(Subdesbordamiento, TextoARealTest,
                         ::testing::Values(CasoReal{"1e-310", 1e-310},
                                           CasoReal{"4,9406564584124654E-324", kMinSubnormal},
                                           // Half of 2^-1074 is 2.4703282292062327208...e-324: just
                                           // above goes up, just below goes to zero.
                                           CasoReal{"2,4703282292062328E-324", kMinSubnormal},
                                           CasoReal{"2,4703282292062327E-324", 0.0},
                                           CasoReal{"2E-324", 0.0}, CasoReal{"1E-400", 0.0},
                                           CasoReal{"-1E-400", -0.0}, CasoReal{"0,00001E-320", 0.0},
                                           CasoReal{"1E-99999999999999999999", 0.0}));

// ---------------------------------------------------------------------------------------------
// Refusals of both readers, with their exact messages.

struct CasoRechazo {
  const char* texto;
};

std::ostream& operator<<(std::ostream& os, const CasoRechazo& c) {
  return os << '"' << c.texto << '"';
}

// Works with either reader. Only ErrorConversion is caught, so an exception of another type leaves
// the helper and fails the test. A text that is accepted yields a string no expected message
// equals, which shows up as a plain mismatch.
std::string MensajeDe(auto&& leer, const char* texto) {
  try {
    leer(texto);
  } catch (const ErrorConversion& e) {
    return e.what();
  }
  return "(accepted)";
}

// What the student reads: the Spanish line, then the platform's text in brackets.
std::string MensajeUsuarioDe(auto&& leer, const char* texto) {
  // Caught by the base class because MensajeUsuario takes the exception itself and builds the text
  // for display from it.
  try {
    leer(texto);
  } catch (const std::exception& e) {
    return MensajeUsuario(e);
  }
  return "(accepted)";
}

// The complete two-line message is spelled out once here, whereas the parameterised tests assemble
// theirs from the input.
TEST(ErrorConversion, DosComasParaElEstudiante) {
  EXPECT_EQ(MensajeUsuarioDe(TextoAReal, "1,,5"),
            "«1,,5» no es un número válido.\n('1,,5' is not a valid floating point value)");
}

class TextoARealRechazo : public ::testing::TestWithParam<CasoRechazo> {};

// The message must quote the text exactly as it came, blanks included: the row with spaces around
// 1.5 expects those spaces inside the quotes. Both the exception's own text and the displayed one
// are checked.
TEST_P(TextoARealRechazo, LanzaErrorConversion) {
  const char* texto = GetParam().texto;
  EXPECT_EQ(MensajeDe(TextoAReal, texto),
            "'" + std::string(texto) + "' is not a valid floating point value");
  EXPECT_EQ(MensajeUsuarioDe(TextoAReal, texto),
            "«" + std::string(texto) + "» no es un número válido.\n('" + std::string(texto) +
                "' is not a valid floating point value)");
}

// The point is refused even as a thousands separator, so a text such as 1.000,5 from FormatoNumero
// can't be read back. The words written for infinity and NaN are refused too. Only blanks and tabs
// are trimmed: a newline at the end makes the text invalid, and so does a space after the sign.
INSTANTIATE_TEST_SUITE_P(
    Forma, TextoARealRechazo,
    ::testing::Values(CasoRechazo{""}, CasoRechazo{"   "}, CasoRechazo{","}, CasoRechazo{"1,2,3"},
                      CasoRechazo{"1.5"}, CasoRechazo{"  1.5 "}, CasoRechazo{"1.000,5"},
                      CasoRechazo{"abc"}, CasoRechazo{"1e"}, CasoRechazo{"1e+"}, CasoRechazo{"1E-"},
                      CasoRechazo{"e5"}, CasoRechazo{",e5"}, CasoRechazo{"-"}, CasoRechazo{"+"},
                      CasoRechazo{"--1"}, CasoRechazo{"- 5"}, CasoRechazo{"1 000"},
                      CasoRechazo{"5-"}, CasoRechazo{"1,5 x"}, CasoRechazo{"1e5,5"},
                      CasoRechazo{"0x10"}, CasoRechazo{"inf"}, CasoRechazo{"NAN"},
                      CasoRechazo{"1\n"}));

// Overflow gets the same message as bad syntax. It is judged on the whole value, not on the
// exponent alone: 0,0001E313 is 1E309, above the largest double. The last exponent wouldn't fit in
// a 64-bit integer, so it must be bounded while it is read.
INSTANTIATE_TEST_SUITE_P(Desbordamiento, TextoARealRechazo,
                         ::testing::Values(CasoRechazo{"1E400"}, CasoRechazo{"-1E400"},
                                           CasoRechazo{"1,8E308"}, // above DBL_MAX plus half an ulp
                                           CasoRechazo{"0,0001E313"},
                                           CasoRechazo{"1E99999999999999999999"}));

class TextoAEnteroRechazo : public ::testing::TestWithParam<CasoRechazo> {};

// Malformed text and numbers out of range share one message, so a caller can't tell the two apart
// by its wording.
TEST_P(TextoAEnteroRechazo, LanzaErrorConversion) {
  const char* texto = GetParam().texto;
  EXPECT_EQ(MensajeDe(TextoAEntero, texto),
            "'" + std::string(texto) + "' is not a valid integer value");
  EXPECT_EQ(MensajeUsuarioDe(TextoAEntero, texto),
            "«" + std::string(texto) + "» no es un número entero válido.\n('" + std::string(texto) +
                "' is not a valid integer value)");
}

// A decimal part or an exponent is refused even when the value is whole, as in 1,0 or 1e3.
// Hexadecimal isn't read either.
INSTANTIATE_TEST_SUITE_P(Forma, TextoAEnteroRechazo,
                         ::testing::Values(CasoRechazo{""}, CasoRechazo{"  "}, CasoRechazo{"-"},
                                           CasoRechazo{"+"}, CasoRechazo{"--1"}, CasoRechazo{"- 1"},
                                           CasoRechazo{"1,0"}, CasoRechazo{"1.0"},
                                           CasoRechazo{"1e3"}, CasoRechazo{"12a"},
                                           CasoRechazo{"0x1F"}, CasoRechazo{"1 2"}));

// The first two lie one step outside the range of a 32-bit int. The twenty-digit ones also exceed
// 64 bits, so a wider accumulator without a check of its own wouldn't be enough.
INSTANTIATE_TEST_SUITE_P(FueraDeRango, TextoAEnteroRechazo,
                         ::testing::Values(CasoRechazo{"2147483648"}, CasoRechazo{"-2147483649"},
                                           CasoRechazo{"99999999999999999999"},
                                           CasoRechazo{"-99999999999999999999"}));

// ---------------------------------------------------------------------------------------------
// TextoAEntero

struct CasoEntero {
  const char* texto;
  int esperado;
};

std::ostream& operator<<(std::ostream& os, const CasoEntero& c) {
  return os << "TextoAEntero(\"" << c.texto << "\") -> " << c.esperado;
}

class TextoAEnteroTest : public ::testing::TestWithParam<CasoEntero> {};

TEST_P(TextoAEnteroTest, Lee) {
  const CasoEntero& c = GetParam();
  EXPECT_EQ(TextoAEntero(c.texto), c.esperado);
}

// The range depends on the value, not on the number of digits: 23 characters with leading zeros
// still read as 12. The minimum, -2147483648, must be accepted although its magnitude has no
// positive int.
INSTANTIATE_TEST_SUITE_P(
    Validos, TextoAEnteroTest,
    ::testing::Values(CasoEntero{"2140000000", 2140000000}, CasoEntero{"-5", -5},
                      CasoEntero{"007", 7}, CasoEntero{"+7", 7}, CasoEntero{" 42\t", 42},
                      CasoEntero{"-0", 0}, CasoEntero{"2147483647", 2147483647},
                      CasoEntero{"-2147483648", std::numeric_limits<int>::min()},
                      CasoEntero{"00000000000000000000012", 12}));

// ---------------------------------------------------------------------------------------------
// Properties

// 17 significant digits identify every double, so writing with P = 17 and reading back must give
// the same bits. Half the values are arbitrary bit patterns (every magnitude, subnormals
// included); the other half lie between 2^-20 and 2^70, where the fixed notation is used.
TEST(FormatosPropiedades, IdaYVueltaConDiecisieteCifras) {
  std::mt19937_64 azar(20240611);
  int probados = 0, fijos = 0;
  for (int i = 0; i < 4000; ++i) {
    double x;
    if (i % 2 == 0) {
      x = std::bit_cast<double>(azar());
      // Infinities and NaN are written as words that TextoAReal refuses, and negative zero loses
      // its sign, so none of them can make the round trip. About one pattern in 2048 is dropped
      // for its exponent.
      if (!std::isfinite(x) || x == 0.0)
        continue;
    } else {
      // Dropping 11 of the 64 bits leaves 53, as many as a double holds, so the conversion is
      // exact and the result stays below 1.
      const auto mantisa = static_cast<double>(azar() >> 11) * 0x1p-53; // [0, 1)
      // The remainder runs from 0 to 90, which gives exponents from -20 to 70.
      const int exponente = static_cast<int>(azar() % 91) - 20;
      x = std::ldexp(1.0 + mantisa, exponente);
      if (azar() % 2 != 0)
        x = -x;
    }
    const std::string texto = FormatoGeneral(x, 17);
    const double leido = TextoAReal(texto);
    // Compared as bits, so an error in the last place counts. The test stops at the first failure,
    // and its message shows the value, the text and what was read.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(leido), std::bit_cast<std::uint64_t>(x))
        << Exacto(x) << " written as " << texto << " read as " << Exacto(leido);
    ++probados;
    // The letter E appears only in exponent form, since the words for non-finite values were
    // excluded above.
    if (texto.find('E') == std::string::npos)
      ++fijos;
  }
  // Guards the sample itself: both notations must have been exercised.
  EXPECT_GT(probados, 3900);
  // With P = 17 fixed notation covers 0.0001 to 1E17, roughly 2^-13 to 2^56. That is some 70 of
  // the 91 exponents, so about 1500 of the 2000 values drawn there are expected, well over the
  // limit.
  EXPECT_GT(fijos, 1000);
}

// The simulation reports a fault when a floating-point flag is raised; writing a NaN, saturating
// an integer or refusing "1E400" must not raise one.
TEST(FormatosPropiedades, NoLevantanBanderasDeFallo) {
  struct Caso {
    const char* nombre;
    // A plain function pointer is enough because the lambdas capture nothing; a call that needs
    // local data wouldn't convert to it.
    void (*llamada)();
  };
  // The refused texts are read through MensajeDe, which swallows the exception; thrown directly,
  // it would end the test before the flags were looked at. 1E-400 and 1e-310 are accepted, so they
  // are called as they are, to show that underflow leaves no fault flag.
  const Caso casos[] = {
      {"FormatoGeneral(NaN)", [] { (void)FormatoGeneral(kNaN, 5); }},
      {"FormatoGeneral(-inf)", [] { (void)FormatoGeneral(-kInf, 5); }},
      {"FormatoGeneral(DBL_MAX)", [] { (void)FormatoGeneral(kMax, 15); }},
      {"FormatoGeneral(subnormal)", [] { (void)FormatoGeneral(kMinSubnormal, 15); }},
      {"FormatoNumero(NaN)", [] { (void)FormatoNumero(kNaN, 6, 3); }},
      {"FormatoNumero(1e300)", [] { (void)FormatoNumero(1e300, 6, 3); }},
      {"RedondearPar(NaN)", [] { (void)RedondearPar(kNaN); }},
      {"RedondearPar(inf)", [] { (void)RedondearPar(kInf); }},
      {"RedondearPar(-1e300)", [] { (void)RedondearPar(-1e300); }},
      {"TextoAReal(1E400)", [] { (void)MensajeDe(TextoAReal, "1E400"); }},
      {"TextoAReal(1E-400)", [] { (void)TextoAReal("1E-400"); }},
      {"TextoAReal(1e-310)", [] { (void)TextoAReal("1e-310"); }},
      {"TextoAEntero(99999999999999999999)",
       [] { (void)MensajeDe(TextoAEntero, "99999999999999999999"); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Floating-point flags stay raised until they are cleared. Without this, a flag left by an
    // earlier case or test would be blamed on the current call.
    LimpiarBanderasFallo();
    c.llamada();
    EXPECT_EQ(BanderasFallo(), 0);
  }
}

} // namespace
} // namespace velunor
