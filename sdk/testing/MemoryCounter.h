#pragma once
// The memory counter: "RAM: <n> MB", the device's total system memory,
// read again every second of game time (every frame while the game is
// nearly paused). Shown only while its remote switch says so; hidden, its
// object is deactivated, which stops the refresh. A tap on it reads 0
// until the next refresh. Main thread.

#include "engine/core/Routine.h"
#include "sdk/testing/Counter.h"

namespace PM {

class MemoryCounter final : public Counter {
 public:
  static constexpr const char* ObjectName = "MemCounter";
  static constexpr const char* ShowKey = "PM_MEM_COUNTER_SHOW";
  static constexpr const char* PositionKey = "PM_MEM_COUNTER_POS";

  void Reset() override;
  void UpdateParameters() override;
  void Show() override;
  // Hides and deactivates the object.
  void Hide();

  int physicalMemory = 0;

 protected:
  void Awake() override;

 private:
  ::Engine::Routine Refresh();
  void RebuildText();

  ::Engine::RoutineHandle refresh_;
};

}  // namespace PM
