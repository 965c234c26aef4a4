#pragma once
// The trophy road's hero picker: the PvP hero with its portrait, class
// name, power, trophies and fights left today, and on request a panel of
// one slot per hero class with its trophies and a bar of its fights left,
// the countdown to the daily reset of the fight limits and an info bubble.
// The friendly-battle challenge popups reuse it through
// PrepareSelectedCharacter.
//
// Rules it keeps:
//   - Choosing another hero reports the switch (location "trophy_road");
//     re-choosing the same one, or the screen's own preparation, does not.
//   - The panel holds one back-key lock from the start of its opening to
//     the end of its closing; taps on its open and close buttons while it
//     moves are ignored.
//   - While the server's day timer stands at 0 the slots re-read their
//     fights left once a second and the server time is asked for at most
//     once a second, never while an earlier ask still waits.
//   - hideEnergy: no fights-left state and no countdown; the back key still
//     closes the panel.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Sequence.h"
#include "screens/heroes/TooltipBubble.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIClassAvatarSetter;
class UIObjectPositionToTextMesh;
class UITrophyRoadCharacterSelectSlot;

class UITrophyRoadCharacterSelect : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* ShowTooltipId = "ShowGameLimitTooltip";
  static constexpr const char* HideTooltipId = "HideGameLimitTooltip";
  static constexpr const char* EmptyStoneSprite = "energyStoneEmpty";
  static constexpr const char* FullStoneSprite = "energyStoneFull";
  // The panel's moving part: where it comes from, rests and goes to.
  static constexpr float PanelStartY = 480, PanelShownY = 45, PanelGoneY = 640;
  static constexpr float PanelSmallScale = 0.7f, DimmerAlpha = 0.9f;

  EnumClass currentlySelectedCharacter = EnumClass::WeaponShield;
  std::vector<::Engine::Handle<UITrophyRoadCharacterSelectSlot>> characterSlots;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundDimmerAllCharacters;
  ::Engine::Handle<::Engine::UIItem> buttonHideAllCharacters;
  ::Engine::Handle<::Engine::GameObject> containerAllCharacters;
  ::Engine::Handle<::Engine::Transform> containerTweenTargetAllCharacters;
  ::Engine::Handle<::Engine::UIItem> buttonSelectGladiator;
  ::Engine::Handle<UIClassAvatarSetter> selectedCharacterAvatar;
  ::Engine::Handle<Label> labelSelectedCharacterClassName;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundFrame, spriteBackgroundInside;
  ::Engine::Handle<::Engine::Sprite> spriteIconGameLimit;
  ::Engine::Handle<::Engine::ParticleSystem> psGameLimit;
  ::Engine::Handle<Label> labelSelectedCharacterTrophies;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelSelectedCharacterTrophiesPosToTm;
  ::Engine::Handle<Label> labelSelectedCharacterPower;
  ::Engine::Handle<::Engine::UIItem> buttonGameLimitInfo;
  ::Engine::Handle<::Engine::Transform> containerTooltipGameLimit;
  ::Engine::Handle<::Engine::SlicedSprite> spriteTooltipGameLimitBackgroundFrame, spriteTooltipGameLimitBackgroundInside;
  ::Engine::Handle<::Engine::Sprite> spriteTooltipGameLimitArrow;
  ::Engine::Handle<Label> labelTooltipGameLimitDesc;
  ::Engine::Handle<Label> labelTimeToGameLimitReset;
  bool tooltipGameLimitActive = false;
  std::string currentGameLimitResetTime;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelTimeToGameLimitResetPosToTm;
  int32_t selectedCharacterTrophies = 0;
  float selectedCharacterPower = 0;
  bool isAllCharactersVisible = false;
  bool isAllCharactersTweening = false;
  bool hideEnergy = false;

  void PrepareSelectedCharacter();
  void SetSelectedCharacter(EnumClass characterClass, bool prepare);
  void SetTrophies();
  void SetGamesLimit();
  void RefreshData();
  void ShowAllCharacters();
  void HideAllCharacters();
  void TooltipGameLimitShow();
  void TooltipGameLimitHide();
  void TooltipGameLimitPrepare();
  void UpdateTimeToGameLimitReset();
  void RefreshCharactersGameLimit();


 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Bind(bool on);
  TooltipBubble Bubble() const;

  ::Engine::Sequence panel_;
  ::Engine::LockToken backKey_;
  // Real time before which the day's end asks nothing again.
  double dayEndQuietUntil_ = -1;
  // The day timer's whole seconds last formatted: the countdown's text
  // changes at most once a second.
  int32_t lastGameLimitSecondsShown_ = -1;
};

}  // namespace Quenthal
