#pragma once
// Whether the open story map shows the hard-mode arenas, as the chest rules
// read it from the story map screen above them (the open one, through
// CurrentSource; none while no map is open).

namespace Quenthal {

class IStoryMapMode {
 public:
  virtual ~IStoryMapMode() = default;
  virtual bool IsActiveHardMode() const = 0;
};

}  // namespace Quenthal
