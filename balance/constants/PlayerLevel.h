#pragma once
// The player's experience level as the rules read it, from the hub's
// experience model above them (its current one, through CurrentSource).

#include <cstdint>

namespace Quenthal {

class IPlayerLevel {
 public:
  virtual ~IPlayerLevel() = default;
  virtual int32_t PlayerLevel() const = 0;
};

}  // namespace Quenthal
