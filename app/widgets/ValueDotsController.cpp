/*
 * Keeps an integer level and mirrors it in a row of dots. Button clicks, parsed text and direct
 * calls all end in setVolume, which stores the level, redraws the dots and then reports it.
 */
#include "app/widgets/ValueDotsController.h"

#include "engine/core/Delegate.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {
namespace {
using Click = ::Engine::Delegate<void()>;
}

void ValueDotsController::OnEnable() {
  if (auto* minus = buttonDeacrease.Get()) minus->OnClick += Click::Bind(this, &ValueDotsController::decreaseVolume);
  if (auto* plus = buttonIncrease.Get()) plus->OnClick += Click::Bind(this, &ValueDotsController::increaseVolume);
}

void ValueDotsController::OnDisable() {
  if (auto* minus = buttonDeacrease.Get()) minus->OnClick -= Click::Bind(this, &ValueDotsController::decreaseVolume);
  if (auto* plus = buttonIncrease.Get()) plus->OnClick -= Click::Bind(this, &ValueDotsController::increaseVolume);
}

void ValueDotsController::setVolume(int32_t value) {
  volume = value;
  // Level 3 of 5 lights dots 0 to 2. The index is compared as a signed number, so a negative level
  // turns all dots off.
  for (size_t i = 0; i < ActiveObjects.size(); ++i)
    if (::Engine::GameObject* dot = ActiveObjects[i].Get()) dot->SetActive(static_cast<int64_t>(i) < value);
  if (SetVolumeCallback) SetVolumeCallback(value);
}

void ValueDotsController::setVolumeWithParameter(const std::string& value) {
  // The condition tests whether a number was parsed, not its value, so the text "0" still sets
  // level 0.
  if (const std::optional<int32_t> level = ::Engine::ParseInt(value)) setVolume(*level);
}

void ValueDotsController::increaseVolume() {
  if (volume < static_cast<int64_t>(ActiveObjects.size())) setVolume(volume + 1);
}

void ValueDotsController::decreaseVolume() {
  if (volume > 0) setVolume(volume - 1);
}

}  // namespace Quenthal
