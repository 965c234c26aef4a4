#pragma once
// The taps of a ui tour (tests/game/ui/*.txt) checked on a screen as the
// player would make them: which objects the tour taps, and one tap on an
// object that must be there and shown.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Quenthal::Testing {

// The paths the tour `file` (beside the shipped resources, under tests/)
// clicks that begin with `prefix`, in the tour's order; nullopt when the
// tour cannot be read.
std::optional<std::vector<std::string>> TourClicks(const std::string& file, const std::string& prefix);

// Raises the click of the object at `path`; fails when it is missing,
// hidden or has nothing to tap.
::testing::AssertionResult TapShown(const std::string& path);

}  // namespace Quenthal::Testing
