#pragma once
// What the remote parameters ask of the game state above them when the A/B
// group is settled: whether the cloud save can be read yet, and a reload of
// the game when the group changed. The game state is the current source for
// the whole run; with none, the save reads as not ready (the group waits) and
// a changed group reloads nothing. Main thread.

namespace Quenthal {

class IRemoteParametersGame {
 public:
  virtual bool IsSaveReady() const = 0;
  virtual void ReloadGame() const = 0;

 protected:
  ~IRemoteParametersGame() = default;
};

}  // namespace Quenthal
