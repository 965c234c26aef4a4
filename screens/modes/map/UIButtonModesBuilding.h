#pragma once
// What the modes map's seven buildings share: the ribbon with the name, the
// lock with its level and the grey look below the unlock level, and the
// outline that pulses once the building is open. Each building class runs
// these steps in its own order (its lock test, its ribbon heights, its
// house) and handles no taps: the map binds its buttons.
//
// Rules it keeps:
//   - The lock test runs only at activation (and the refreshes a badge
//     building is asked for); nothing re-evaluates it while the map is open.
//   - A level equal to the unlock level opens the building.
//   - A locked building gets no outline pulse; its ribbon, name and lock
//     still fade in.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIButtonModesBuilding : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::Transform> containerModeRibbon;
  ::Engine::Handle<::Engine::Sprite> spriteModeButtonOutline;
  ::Engine::Handle<::Engine::Sprite> spriteModeRibbon;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelModeName;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelLockedLevel;
  ::Engine::Handle<::Engine::Sprite> spriteLock;
  // Further parts greyed while locked; may be empty.
  std::vector<::Engine::Handle<::Engine::Sprite>> spritesOnLockState;
  bool isLocked = false;

  static constexpr float LockedGrey = 0.45f;
  static constexpr float RibbonHiddenScale = 0.7f;
  static constexpr float RibbonSeconds = 0.3f;
  static constexpr float OutlineInSeconds = 1.0f, OutlineOutSeconds = 0.8f;

  // "TweenOutline" and the building object's instance id: each building
  // pulses under an id of its own.
  std::string OutlineTweenId() const;

 protected:
  // The look of the lock test's result: opaque white when open, grey with
  // the present alpha when locked.
  void ApplyLockLook(bool locked);
  // The ribbon's start: at `hiddenY` and 0.7 scale, the outline, ribbon,
  // name (and `fadingToo`) invisible, the level written, the lock shown
  // exactly while locked. Run after the lock test.
  void PrepareRibbonLook(int32_t unlockLevel, float hiddenY,
                         std::initializer_list<const ::Engine::Handle<::Engine::Sprite>*> spritesFadingToo = {},
                         const ::Engine::Handle<::Orvandel::Localization::TextMeshOutline>* labelFadingToo = nullptr);
  // The ribbon rising to `shownY` and fading in, then the pulse when open.
  void AppearRibbon(float shownY,
                    std::initializer_list<const ::Engine::Handle<::Engine::Sprite>*> spritesFadingToo = {},
                    const ::Engine::Handle<::Orvandel::Localization::TextMeshOutline>* labelFadingToo = nullptr);
  void TweenOutline();
  // Every building's deactivation: its own pulse stops where it is.
  void KillOutline();

  void OnDisable() override { KillOutline(); }
};

// The four buildings that light a badge when their mode holds a reward.
class UIButtonModesBadgeBuilding : public UIButtonModesBuilding {
 public:
  ::Engine::Handle<::Engine::GameObject> containerNotification;
  ::Engine::Handle<::Engine::Sprite> spriteNotification;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelNotification;

 protected:
  void ShowBadge(bool shown);
  void PrepareRibbonLook(int32_t unlockLevel, float hiddenY) {
    UIButtonModesBuilding::PrepareRibbonLook(unlockLevel, hiddenY, {&spriteNotification}, &labelNotification);
  }
  void AppearRibbon(float shownY) { UIButtonModesBuilding::AppearRibbon(shownY, {&spriteNotification}, &labelNotification); }
};

// The reward level every building compares with its unlock level.
int32_t ModesMapRewardLevel();

}  // namespace Quenthal
