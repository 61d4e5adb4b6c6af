#pragma once
// The streamline rules shared by the one-line tracer and the lane tracer:
// both must start, step and stop alike to the last bit.

namespace vortan::sphere {

constexpr double Pi = 3.14159265358979323846;

// Tracing square and drawing window in plot coordinates (all strict).
constexpr double TraceHalf = 500;
constexpr double DrawHalfX = 500;
constexpr double DrawHalfY = 400;
constexpr double StartRadius = 500;
// A line stops when dr^2 + dtheta^2 falls below this (pixels and radians added as they are).
constexpr double SmallStep = 1e-7;

// Polar angle of start point `seed` (0..32) on the upstream arc, 135 to 225 degrees.
inline double seedAngle(int seed) { return (seed * 90.0 / 32 + 135) * Pi / 180; }

} // namespace vortan::sphere
