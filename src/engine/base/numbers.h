#pragma once

#include <string>

namespace Engine {

/// The shortest decimal text, without an exponent, that reads back as the same number: 2.5, 3, 100000.
std::string NumberText(float value);
std::string NumberText(double value);

/// Rounds to so many decimal places, ties to even.
double RoundTo(double value, int decimals = 0);

/// `value` held to what an int can store.
int Saturate(long long value);

}  // namespace Engine
