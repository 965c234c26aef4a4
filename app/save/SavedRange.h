#pragma once
// The range a saved number's readers rely on, both ends included. A save
// can be damaged or edited by hand, so a number that feeds arithmetic, pays
// or costs is read through the save facade's checked reads with its range:
// an int outside it reads as the nearer end, a float that is not finite or
// lies outside it reads as the caller's default, each with one error line.
// A key's range is declared once, beside the key. A float range's ends are
// finite, so an infinity lies outside every range.

#include <cstdint>

namespace Quenthal {

template <class T>
struct SavedRange {
  T min;
  T max;
};

// A tally of things done (fights, tries, purchases, wins): never below 0,
// and far enough from the int's end that adding to it cannot overflow.
inline constexpr SavedRange<int32_t> SavedCountRange{0, 1'000'000'000};

}  // namespace Quenthal
