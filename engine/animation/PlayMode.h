#pragma once

namespace Engine {

// What a play or cross-fade does to the other clips: stops (fades out) those
// of the target's layer, or all of them.
enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

}  // namespace Engine
