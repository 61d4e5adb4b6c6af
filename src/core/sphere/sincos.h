#pragma once
// Sine and cosine in plain double arithmetic for the streamline tracer.
//
// The C library picks its trigonometry by processor (with or without fused
// multiply-add), and its last bit may differ between the two; this one rounds
// alike on every x86-64 (the build forbids contraction), is inlined, and is
// within one unit in the last place of the library's for the angles the
// tracer meets (|x| up to a few thousand radians is fine). Only + - * and
// comparisons with blends, so a vectorised loop rounds exactly as the scalar one.

namespace vortan {

__attribute__((always_inline)) inline void sinCos(double x, double& s, double& c)
{
    // x = k pi/2 + r, |r| <= pi/4; pi/2 in three parts so k pi/2 is exact enough.
    constexpr double RoundToInt = 6755399441055744.0;  // 1.5 * 2^52
    constexpr double TwoOverPi = 6.36619772367581382433e-01;
    constexpr double PiOver2A = 1.57079632673412561417e+00;
    constexpr double PiOver2B = 6.07710050630396597660e-11;
    constexpr double PiOver2C = 2.02226624879595063154e-21;
    const double k = (x * TwoOverPi + RoundToInt) - RoundToInt;
    // k mod 4 as k - 4 round(k/4), from -2 to 2 (both ends are quadrant 2);
    // kept in doubles so a vector lane selects the quadrant like a scalar.
    const double m = k - 4.0 * ((k * 0.25 + RoundToInt) - RoundToInt);
    const double r = ((x - k * PiOver2A) - k * PiOver2B) - k * PiOver2C;

    // Minimax polynomials on [-pi/4, pi/4] (the classic fdlibm kernels).
    const double z = r * r;
    const double ps = 8.33333333332248946124e-03
        + z * (-1.98412698298579493134e-04
               + z * (2.75573137070700676789e-06 + z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)));
    const double sr = r + z * r * (-1.66666666666666324348e-01 + z * ps);
    const double pc = z
        * (4.16666666666666019037e-02
           + z * (-1.38888888888741095749e-03
                  + z * (2.48015872894767294178e-05
                         + z * (-2.75573143513906633035e-07
                                + z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
    const double hz = 0.5 * z;
    const double w = 1.0 - hz;
    const double cr = w + (((1.0 - w) - hz) + z * pc);

    // No branches: the tracer's lanes blend, and every width gives the same bits.
    const bool odd = (m == 1.0) | (m == -1.0);
    const double a = odd ? cr : sr;
    const double b = odd ? sr : cr;
    s = ((m < -0.5) | (m > 1.5)) ? -a : a;  // quadrants 2 and 3
    c = ((m > 0.5) | (m < -1.5)) ? -b : b;  // quadrants 1 and 2
}

} // namespace vortan
