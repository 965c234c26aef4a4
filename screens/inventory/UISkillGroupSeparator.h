#pragma once
// The start of a group of the passive skill tree: a row of lines and a
// threshold box with the group's unlock threshold and the passive points
// still needed. The screen sets it up as it opens and refreshes it after
// every upgrade and reset.
//
// Rules it keeps:
//   - showSeparator is decided once, at Setup: only a group that was locked
//     when the screen opened follows later upgrades and resets; a group open
//     from the start keeps dimmed lines and a hidden box.
//   - Fades of the lines carry the id "ShowSeparator"; hiding any separator
//     stops all of them.
// Main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UISkillController;

class UISkillGroupSeparator final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  static constexpr const char* TweenIdShowSeparator = "ShowSeparator";
  static constexpr const char* UnlockKey = "ID_SKILL_GROUP_UNLOCK";
  // Local heights of the threshold box: resting, and moved off after the
  // group opened; and of the spend text once slid away.
  static constexpr float ThresholdBoxY = 243;
  static constexpr float ThresholdBoxOpenedY = 345;
  static constexpr float SpendToUnlockHiddenY = 425;

  ::Engine::Handle<::Engine::Transform> containerUnlockThreshold;
  ::Engine::Handle<Label> labelSkillGroupUnlockThreshold;
  ::Engine::Handle<UISkillController> firstSkillInGroup;
  std::vector<::Engine::Handle<::Engine::Sprite>> tabSpritesLines;
  ::Engine::Handle<Label> labelSpendToUnlock;
  int32_t unlockThreshold = 0;
  int32_t spendToUnlock = 0;
  // The group was locked when the screen opened.
  bool showSeparator = false;
  ::Engine::Color colorWhiteNoAlpha = ::Engine::Color::FromBytes(255, 255, 255, 0);
  // The spend text's resting local y (template), where a reset that closes
  // the group again brings it back.
  float spendToUnlockRestY = 0;

  void Setup();
  void SetUnlockThreshold();
  void SetSpendToUnlock(bool onSetup);
  void CheckIfGroupIsUnlocked();
  void PrepareSeparators();
  // After every upgrade (false) and reset (true).
  void RefreshVisibility(bool onReset);
  void ShowSeparator();
  void ShowSeparatorDimmed();
  void HideSeparator(bool afterUpgrade);
  void HideSpendToUnlock();

 private:
  void FadeLines(float alpha);
  void MoveBoxY(float y, float duration);
  void MoveSpendTextY(float y, float duration);
};

}  // namespace Quenthal
