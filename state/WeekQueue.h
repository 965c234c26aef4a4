#pragma once
// A named week counter of the game server; the week last seen is kept on
// the device under "oplux_week_" followed by the name.

#include <cstdint>
#include <string>

namespace OPLUX {

class WeekQueue {
 public:
  explicit WeekQueue(std::string name) : Name(std::move(name)) {}

  std::string Name;
  int32_t Week() const;
  void SetWeek(int32_t week);
};

}  // namespace OPLUX
