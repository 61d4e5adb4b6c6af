// The flow models as data: states built from what a command line, a file or
// an address gives, and every refusal with its reason.

#include "ellipse/circulation.h"
#include "flows/models.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vortan::flows {
namespace {

using Why = Refusal::Why;

// An input that is left out keeps its default, so each model has to accept its own defaults
// exactly as they stand.
TEST(FlowModels, DefaultsAreInsideTheirRanges)
{
    for (const FlowModel* m : allModels()) {
        const FlowState s = m->defaults();
        EXPECT_FALSE(m->check(s).has_value()) << m->key();
        for (const Input& in : m->inputs()) {
            SCOPED_TRACE(std::string(m->key()) + " " + in.key);
            EXPECT_TRUE(s.values().count(in.key));
            if (in.kind == Kind::Whole || in.kind == Kind::Real) {
                // The range is asked for with the state in hand, because it may follow other
                // inputs, as the circulation's follows a and b.
                const Range r = in.rangeIn(s);
                EXPECT_LE(r.min, in.def);
                EXPECT_GE(r.max, in.def);
                EXPECT_GT(in.step, 0);
            }
            if (in.kind == Kind::Choice) {
                // For a choice the default is an index into the options, not an option's key, so
                // it must be below their count.
                EXPECT_LT(in.def, in.options.size());
            }
            if (in.excludes) {
                const Input* other = m->input(in.excludes);
                // Exclusion has to be mutual: the input named here must exist and name this one
                // back. The assertion stops the test before the next line would follow a null
                // pointer.
                ASSERT_NE(other, nullptr);
                EXPECT_STREQ(other->excludes, in.key);
            }
        }
    }
    // A lookup returns the model's one shared object, so addresses can be compared. It minds the
    // case of letters and gives null for a key it does not know.
    EXPECT_EQ(findModel("sphere"), &sphereModel());
    EXPECT_EQ(findModel("Sphere"), nullptr);
}

// One request and its outcome. The key is compared only when a refusal is expected, so accepted
// rows leave it empty.
struct Case {
    const char* flow;
    std::vector<Given> given;
    std::optional<Why> why;  // none: accepted
    const char* key;
};

TEST(FlowModels, StatesBuiltFromGivenValues)
{
    // Whole inputs are judged by value, not spelling: "1e2" is 100 and passes, "7.5" is NotWhole,
    // while "inf" and "1e999" count as no number at all. A choice is matched by its text, so "2.0"
    // is not "2". An exclusion names whichever of the pair came first, and a circulation of 0
    // still clashes with Kutta because it was given.
    const Case cases[] = {
        {"ellipse", {{"angle", "7"}}, std::nullopt, ""},
        {"ellipse", {{"angle", "-90"}, {"a", "500"}, {"b", "1"}}, std::nullopt, ""},
        {"ellipse", {{"angle", "7.5"}}, Why::NotWhole, "angle"},
        {"ellipse", {{"angle", "91"}}, Why::OutOfRange, "angle"},
        {"ellipse", {{"angle", "seven"}}, Why::NotANumber, "angle"},
        {"ellipse", {{"angle", "7x"}}, Why::NotANumber, "angle"},
        {"ellipse", {{"angle", "inf"}}, Why::NotANumber, "angle"},
        {"ellipse", {{"angle", "1e999"}}, Why::NotANumber, "angle"},
        {"ellipse", {{"a", ""}}, Why::NotANumber, "a"},
        {"ellipse", {{"a", "1e2"}}, std::nullopt, ""},
        {"ellipse", {{"wing", "1"}}, Why::UnknownKey, "wing"},
        {"ellipse", {{"a", "3"}, {"a", "4"}}, Why::Repeated, "a"},
        // The circulation's range follows a and b, whichever comes first.
        {"ellipse", {{"circulation", "20000"}, {"a", "500"}, {"b", "400"}}, std::nullopt, ""},
        {"ellipse", {{"circulation", "20000"}}, Why::OutOfRange, "circulation"},
        {"ellipse", {{"circulation", "10"}, {"kutta", "1"}}, Why::Excludes, "circulation"},
        {"ellipse", {{"kutta", "1"}, {"circulation", "0"}}, Why::Excludes, "kutta"},
        {"ellipse", {{"kutta", "yes"}}, Why::NotABool, "kutta"},
        {"ellipse", {{"kutta", "true"}, {"a", "200"}, {"b", "40"}, {"angle", "10"}}, std::nullopt, ""},
        // Kutta needs a trailing end.
        {"ellipse", {{"kutta", "1"}, {"a", "100"}, {"b", "100"}}, Why::Unavailable, "kutta"},
        {"ellipse", {{"kutta", "1"}, {"angle", "90"}}, Why::Unavailable, "kutta"},
        {"fixed-cylinder", {{"radius", "100"}, {"frame", "62"}}, std::nullopt, ""},
        {"fixed-cylinder", {{"frame", "63"}}, Why::OutOfRange, "frame"},
        {"fixed-cylinder", {{"frame", "0"}}, Why::OutOfRange, "frame"},
        {"moving-cylinder", {{"radius", "50"}, {"frame", "491"}}, std::nullopt, ""},
        {"moving-cylinder", {{"radius", "50"}, {"frame", "492"}}, Why::OutOfRange, "frame"},
        {"moving-cylinder", {{"radius", "151"}}, Why::OutOfRange, "radius"},
        {"sphere", {{"fluid", "2"}, {"diameter", "0.01"}}, std::nullopt, ""},
        {"sphere", {{"fluid", "5"}}, Why::NotAChoice, "fluid"},
        {"sphere", {{"fluid", "2.0"}}, Why::NotAChoice, "fluid"},
        {"sphere", {{"diameter", "0.0099"}}, Why::OutOfRange, "diameter"},
        {"sphere", {{"angle", "5"}}, Why::UnknownKey, "angle"},
    };
    for (const Case& c : cases) {
        std::string trace = c.flow;
        for (const Given& g : c.given)
            trace += " " + g.key + "=" + g.text;
        SCOPED_TRACE(trace);
        const FlowModel* m = findModel(c.flow);
        ASSERT_NE(m, nullptr);
        FlowState before = m->defaults();
        FlowState s = before;
        const auto r = buildState(*m, c.given, s);
        // This has to stop the test on a mismatch, since c.why is dereferenced below whenever
        // there is a refusal.
        ASSERT_EQ(r.has_value(), c.why.has_value());
        if (!r) {
            for (const Given& g : c.given) {
                // The expected value comes from the parser itself, so this checks that the state
                // holds what was parsed. parseValue returns something only on failure.
                Value v;
                ASSERT_FALSE(parseValue(*m->input(g.key), g.text, v));
                EXPECT_EQ(s.values().at(g.key), v);
            }
            continue;
        }
        EXPECT_EQ(r->why, *c.why);
        EXPECT_EQ(r->key, c.key);
        // Nothing half-applied.
        EXPECT_EQ(s, before);
    }
}

TEST(FlowModels, RangeRefusalsCarryTheirBounds)
{
    FlowState s;
    // Neither a nor b is given, so the bounds are those of the default 200 by 100 ellipse, and
    // -9425 lies just outside them.
    const auto r = buildState(ellipseModel(), {{"circulation", "-9425"}}, s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->range.min, -circulationLimit(200, 100));
    EXPECT_EQ(r->range.max, circulationLimit(200, 100));
    // The bound itself is accepted.
    char text[40];
    // Seventeen significant digits bring a double back exactly; fewer could round the bound
    // outward and have it refused.
    std::snprintf(text, sizeof text, "%.17g", r->range.min);
    EXPECT_FALSE(buildState(ellipseModel(), {{"circulation", text}}, s));
}

TEST(FlowModels, DerivedNumbers)
{
    FlowState s;
    ASSERT_FALSE(buildState(ellipseModel(), {{"a", "200"}, {"b", "40"}, {"angle", "10"}, {"kutta", "1"}}, s));
    const auto d = ellipseModel().derive(s);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_STREQ(d[0].key, "circulation");
    // Kutta: Gamma = -4 pi V R sin(alpha), R = (a + b) / 2; cl = -2 Gamma / (V 2a).
    const double gamma = -4 * M_PI * 5 * 120 * std::sin(10 / 57.3);
    // Here R is 120, so gamma is about -1309.2 and cl about 1.31. The angle must be divided by
    // 57.3, as in the model: an exact conversion of degrees would move gamma by about 0.1, far
    // more than the tolerance.
    EXPECT_NEAR(d[0].value, gamma, 1e-9);
    EXPECT_NEAR(d[1].value, -2 * gamma / (5 * 400), 1e-12);

    // The state still holds the ellipse; building the sphere into it must replace model and values
    // alike.
    ASSERT_FALSE(buildState(sphereModel(), {{"speed", "10"}, {"fluid", "2"}, {"diameter", "2"}}, s));
    const auto sphere = sphereModel().derive(s);
    ASSERT_EQ(sphere.size(), 4u);
    // Inputs are in cm/s and mm, the results in SI units: 0.1 m/s and 0.002 m in water give Re =
    // 200.
    EXPECT_NEAR(sphere[0].value, 1000 * 0.1 * 0.002 / 1.0e-3, 1e-9);            // Re = rho u d / eta
    EXPECT_NEAR(sphere[1].value, 3 * M_PI * 1.0e-3 * 0.002 * 0.1, 1e-15);     // F = 3 pi eta d u
    EXPECT_STREQ(sphere[2].key, "speed");
    EXPECT_NEAR(sphere[2].value, 0.1, 1e-15);  // 10 cm/s
    EXPECT_STREQ(sphere[3].key, "viscosity");
    EXPECT_NEAR(sphere[3].value, 1.0e-3, 1e-15);  // water
}

} // namespace
} // namespace vortan::flows
