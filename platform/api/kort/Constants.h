#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace kort
{

struct Constants
{
    /// Two numbers or coordinates closer than this are the same.
    static constexpr double DOUBLE_EPS = 1e-6;
    /// The shortest length that the model knows, in millimetres.
    static constexpr double LENGTH_EPS = 1e-3;
    static constexpr double ANGLE_EPS = 1e-6;
    /// No coordinate of the model exceeds this. Beyond it a double cannot tell points `LENGTH_EPS` apart with any
    /// margin.
    static constexpr double MODEL_EXTENT = 1e11;

    static constexpr double MATH_PI = std::numbers::pi;
    static constexpr double MATH_PI_2 = MATH_PI / 2;
    static constexpr double MATH_2PI = MATH_PI * 2;
    static constexpr double MATH_INFINITY = std::numeric_limits<double>::infinity();
    static constexpr double MATH_NEGINFINITY = -MATH_INFINITY;
};

struct MathUtils
{
    static bool IsZero(double value, double tolerance) { return std::abs(value) <= tolerance; }
    static bool IsEqual(double a, double b, double tolerance) { return IsZero(a - b, tolerance); }
};

} // namespace kort
