// Numbers for files and other programs: exact, '.' whatever the locale, never "-0".
#include "common/format.h"

#include <gtest/gtest.h>
#include <clocale>
#include <cmath>
#include <limits>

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

} // namespace
