#pragma once

namespace Engine {

// How a clip's time behaves past its end. Default takes the owner's mode.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

}  // namespace Engine
