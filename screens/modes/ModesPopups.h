#pragma once
// The arguments of the game modes' popups that take any (their openers are
// in ModesPopups.cpp).

#include <string>

namespace Quenthal {

struct SurvivalRankingRequest {
  std::string category;
};

}  // namespace Quenthal
