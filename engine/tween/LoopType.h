#pragma once

#include <cstdint>

namespace Engine {

// How a looping tween starts its next pass: from the start again, back from
// the end (back and forth), or from the end of the last pass onwards (value
// tweens; a sequence restarts instead).
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

}  // namespace Engine
