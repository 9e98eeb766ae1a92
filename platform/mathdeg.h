// Maths with angles in degrees, as the game counts them (0 right, 90 down).
#pragma once

#include <cmath>

constexpr double kDegPerRad = 57.295779513082320876798154814105;

inline double Sin(double deg) { return std::sin(deg / kDegPerRad); }
inline double Cos(double deg) { return std::cos(deg / kDegPerRad); }
inline double Tan(double deg) { return std::tan(deg / kDegPerRad); }
inline double ASin(double x) { return std::asin(x) * kDegPerRad; }
inline double ACos(double x) { return std::acos(x) * kDegPerRad; }
inline double ATan(double x) { return std::atan(x) * kDegPerRad; }
inline double ATan2(double y, double x) { return std::atan2(y, x) * kDegPerRad; }
inline double Sqr(double x) { return std::sqrt(x); }
inline double Floor(double x) { return std::floor(x); }
inline double Ceil(double x) { return std::ceil(x); }
inline double Log(double x) { return std::log(x); }
inline double Log10(double x) { return std::log10(x); }
inline double Pow(double x, double y) { return std::pow(x, y); }
