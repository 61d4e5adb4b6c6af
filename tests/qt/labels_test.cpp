// The sphere's slider texts, in the Russian the tests run in.
#include "qt/labels.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using namespace vortan;

// The position is in hundredths, and the 'g' format drops trailing zeros: 50 gives 0.5 and 100
// gives 1, with no padding to two decimals.
TEST(SphereLabels, SpeedAndPressureAtEveryPosition)
{
    for (int pos = 1; pos <= 100; ++pos) {
        const QString value = QString::number(pos / 100.0, 'g', 4);
        EXPECT_EQ(sphereSpeedLabel(pos, QLatin1Char('.')), "= " + value + " м/с") << pos;
    }
    // Pressure uses the same hundredths but is checked only up to position 10, which is 0.1.
    for (int pos = 1; pos <= 10; ++pos) {
        const QString value = QString::number(pos / 100.0, 'g', 4);
        EXPECT_EQ(spherePressureLabel(pos, QLatin1Char('.')), "= " + value + " МПа") << pos;
    }
    // Written out by hand, these also pin the comma, which QString::number never produces.
    EXPECT_EQ(sphereSpeedLabel(1, QLatin1Char(',')), QStringLiteral("= 0,01 м/с"));
    EXPECT_EQ(sphereSpeedLabel(50, QLatin1Char(',')), QStringLiteral("= 0,5 м/с"));
    EXPECT_EQ(sphereSpeedLabel(100, QLatin1Char(',')), QStringLiteral("= 1 м/с"));
    EXPECT_EQ(spherePressureLabel(1, QLatin1Char(',')), QStringLiteral("= 0,01 МПа"));
    EXPECT_EQ(spherePressureLabel(10, QLatin1Char(',')), QStringLiteral("= 0,1 МПа"));
}

// Unlike the speeds, the viscosities keep a trailing zero in the mantissa: water reads 1,0E-3, not
// 1E-3. The separator changes only the number; the unit and the fluid's name stay as they are.
TEST(SphereLabels, FluidTable)
{
    struct Row {
        int position;
        const char* name;
        const char* comma;
        const char* point;
    };
    const Row rows[] = {
        {1, "Вещество - воздух", "= 1,8E-5 Н*с/м^2", "= 1.8E-5 Н*с/м^2"},
        {2, "Вещество - вода", "= 1,0E-3 Н*с/м^2", "= 1.0E-3 Н*с/м^2"},
        {3, "Вещество - ртуть", "= 1,6E-3 Н*с/м^2", "= 1.6E-3 Н*с/м^2"},
        {4, "Вещество - спирт", "= 1,8E-3 Н*с/м^2", "= 1.8E-3 Н*с/м^2"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(sphereFluidLabel(r.position), QString::fromUtf8(r.name));
        EXPECT_EQ(sphereViscosityLabel(r.position, QLatin1Char(',')), QString::fromUtf8(r.comma));
        EXPECT_EQ(sphereViscosityLabel(r.position, QLatin1Char('.')), QString::fromUtf8(r.point));
    }
}

// Without a separator argument the labels follow the default QLocale at the time of the call, so
// switching it between calls must change the text.
TEST(SphereLabels, FollowTheLocaleSeparator)
{
    // A default-constructed QLocale copies the current default, which is process-wide and has to
    // be put back for the tests that run afterwards.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(sphereSpeedLabel(1), QStringLiteral("= 0,01 м/с"));
    EXPECT_EQ(spherePressureLabel(10), QStringLiteral("= 0,1 МПа"));
    EXPECT_EQ(sphereViscosityLabel(1), QStringLiteral("= 1,8E-5 Н*с/м^2"));
    // Only the decimal sign follows the locale here: the units remain Russian under an English
    // one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(sphereSpeedLabel(50), QStringLiteral("= 0.5 м/с"));
    EXPECT_EQ(spherePressureLabel(1), QStringLiteral("= 0.01 МПа"));
    EXPECT_EQ(sphereViscosityLabel(4), QStringLiteral("= 1.8E-3 Н*с/м^2"));
    // Reached even when a check above fails, since EXPECT_EQ, unlike ASSERT_EQ, does not leave the
    // test.
    QLocale::setDefault(saved);
}

} // namespace
