#pragma once
// The general ("G") text of a number as the game's original runtime writes
// it: `precision` significant digits rounded half away from zero, trailing
// zeros dropped, fixed notation while the decimal exponent is above -5 and
// below the precision, otherwise "1.234568E+08" / "1E-07". Invariant culture.

#include <string>

namespace Engine {

std::string FormatGeneral(double value, int precision);
// The default text of a float (7 significant digits) and of a double (15).
inline std::string FloatToText(float value) { return FormatGeneral(value, 7); }
inline std::string DoubleToText(double value) { return FormatGeneral(value, 15); }

// The exact decimal digits of |value| rounded half away from zero to
// `digits` significant digits, with the decimal exponent of the first digit.
// Shared by the numeric formats. `value` must be finite and non-zero.
struct DecimalDigits {
  std::string digits;  // exactly `count` characters '0'..'9', first non-zero
  int exponent = 0;
};
DecimalDigits RoundToSignificant(double value, int count);

}  // namespace Engine
