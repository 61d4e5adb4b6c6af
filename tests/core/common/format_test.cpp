// Numbers for files and other programs: exact, '.' whatever the locale, never "-0".
#include "common/format.h"

#include <gtest/gtest.h>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using vortan::formatReal;

TEST(FormatReal, ShortestExactFormWithoutNegativeZero)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {-0.0 * 5, "0"},
        {0.1, "0.10000000000000001"},
        {-2.5, "-2.5"},
        {-std::numeric_limits<double>::denorm_min(), "-4.9406564584124654e-324"},
        {1e21, "1e+21"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatReal(c.value), c.text) << c.text;
}

TEST(FormatReal, ReadsBackExactly)
{
    for (double v : {1.0 / 3, -std::sqrt(2.0), 6.02214076e23, -1e-300})
        EXPECT_EQ(std::stod(formatReal(v)), v);
}

// The browser's fast %.17g against printf's, digit for digit: at the ends
// of its range, at each power of ten and a step either side of it (where
// rounding moves the exponent), on halfway cases and nines that round up,
// and on random bit patterns across its range.
TEST(FormatReal, FastFormIsPrintfsToTheDigit)
{
    using vortan::formatReal17;
    const auto printed = [](double v) {
        char buffer[40];
        return std::string(buffer, static_cast<std::size_t>(std::snprintf(buffer, sizeof buffer, "%.17g", v)));
    };
    std::vector<double> values = {1.0 / 256, 1e15, 0.005, 0.0999999999999999999, 999.99999999999999999, 0.1, 0.5, 1, 2.5, 123.456, 799.99999999999989, 1.0 / 3,
                                  0.00012345678901234567, 99999999999999.98, 4503599627370495.5 / 8};
    for (double p = 0.01; p < 1e15; p *= 10)
        for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300)})
            values.push_back(v);
    // Values whose 18th digit is an exact 5: halves at the digit printf drops.
    for (const double v : {1.00000000000000005, 2.00000000000000025, 0.12500000000000000625, 1024.0000000000000125})
        values.push_back(v);
    std::mt19937_64 random(20261218);
    while (values.size() < 300000) {
        const std::uint64_t bits = (random() >> 12) | (static_cast<std::uint64_t>(1015 + random() % 58) << 52);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
    for (const double x : values)
        for (const double v : {x, -x}) {
            std::string fast;
            const bool taken = formatReal17(v, fast);
            const double a = std::fabs(v);
            ASSERT_EQ(taken, a >= 1.0 / 256 && a < 1e15) << printed(v);
            if (taken) {
                ASSERT_EQ(fast, printed(v));
            } else {
                EXPECT_TRUE(fast.empty());
            }
        }
    for (const double v : {0.0, 1e-4, std::nextafter(1.0 / 256, 0.0), 1e16, 1e300, 5e-324, std::numeric_limits<double>::infinity(), std::nan("")}) {
        std::string fast;
        EXPECT_FALSE(formatReal17(v, fast)) << printed(v);
    }
}

} // namespace
