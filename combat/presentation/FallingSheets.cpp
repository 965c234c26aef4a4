/*
 * Lets a stack of tiled sheets fall without end. Start records each sheet's x and the lowest
 * starting y; Update moves the sheets down by scaled time, sways them about the recorded x and
 * lifts those that have sunk too far.
 */
#include "combat/presentation/FallingSheets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Quenthal {

void FallingSheets::Start() {
  startX_.clear();
  lowest_ = 0;
  bool first = true;
  for (const auto& sheet : sheets) {
    const ::Engine::Transform* at = sheet.Get();
    // A missing sheet still gets an entry, so startX_ keeps the same indices as sheets.
    startX_.push_back(at ? at->LocalPosition().x : 0);
    if (!at) continue;
    lowest_ = first ? at->LocalPosition().y : std::min(lowest_, at->LocalPosition().y);
    first = false;
  }
  if (sheetHeight <= 0) ::Engine::Debug::LogWarning("FallingSheets: no sheet height is set; the sheets stand still.");
}

void FallingSheets::Update() {
  // A height of 0 would make span 0 and the wrapping loop below endless.
  if (sheetHeight <= 0) return;
  const float dt = ::Engine::Time::DeltaTime();
  time_ += dt;
  // With two sheets 100 high and lowest_ 0, one at -101 goes up by 200 to 99, exactly one height
  // above its neighbour at -1.
  const float span = sheetHeight * static_cast<float>(sheets.size());
  const float sway =
      swayPeriod > 0 ? swayAmplitude * std::sin(2 * std::numbers::pi_v<float> * time_ / swayPeriod) : 0;
  for (size_t i = 0; i < sheets.size(); ++i) {
    ::Engine::Transform* at = sheets[i].Get();
    if (!at) continue;
    ::Engine::Vector3 position = at->LocalPosition();
    position.y -= fallSpeed * dt;
    // Back above the others; a long frame may have carried it past several.
    while (position.y < lowest_ - sheetHeight) position.y += span;
    position.x = startX_[i] + sway;
    at->SetLocalPosition(position);
  }
}

}  // namespace Quenthal
