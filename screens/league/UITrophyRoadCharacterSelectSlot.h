#pragma once
// One hero of the trophy road's hero panel: locked, unlocked or selected,
// with its trophies and a bar of its fights left today that blends from a
// pale to a bright blue as it fills. The slot of class Count is a hero
// still to come: "ID_COMING_SOON", 0 trophies, a full bar labelled 0, and
// a tap shows the coming-soon toast. A slot re-reads its hero each time it
// becomes active, that is each time the panel opens. Main thread.

#include <cstdint>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class SlicedSprite;
class Sprite;
class UIItem;
class UIProgressBar;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIClassAvatarSetter;
class UIObjectPositionToTextMesh;
class UITrophyRoadCharacterSelect;

class UITrophyRoadCharacterSelectSlot : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  enum class EnumCharacterState : int32_t { Locked = 0, Unlocked = 1, Selected = 2 };
  static constexpr ::Engine::Color BarEmptyColor = ::Engine::Color::FromBytes(160, 207, 217, 255);
  static constexpr ::Engine::Color BarFullColor = ::Engine::Color::FromBytes(49, 179, 255, 255);
  static constexpr float ComingSoonToastSeconds = 2.5f;

  EnumClass currentClassInSlot = EnumClass::WeaponShield;
  EnumCharacterState currentCharacterState = EnumCharacterState::Locked;
  ::Engine::Handle<UITrophyRoadCharacterSelect> characterSelect;
  ::Engine::Handle<::Engine::UIItem> buttonCharacter;
  ::Engine::Handle<UIClassAvatarSetter> avatarSetter;
  ::Engine::Handle<::Engine::Sprite> spriteLock;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundFrame, spriteBackgroundInside;
  ::Engine::Handle<Label> labelCharacterClass;
  ::Engine::Handle<Label> labelCharacterTrophies;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelCharacterClassPosToTm;
  ::Engine::Handle<Label> labelCharacterGamesLimit;
  ::Engine::Handle<::Engine::SlicedSprite> spriteProgressGamesLimit;
  ::Engine::Handle<::Engine::Sprite> spriteIconGamesLimitFull;
  // Found on the bar's sprite's parents when the slot wakes, unless set.
  ::Engine::Handle<::Engine::UIProgressBar> progressbarGamesLimit;

  void PrepareCharacter();
  void SelectCharacter();
  void SetAsSelected();
  void SetAsUnlocked();
  void SetAsLocked();
  void SetCharacterTrophies();
  void SetCharacterGamesLimit();
  void MarkBackgroundAsSelected();
  void MarkBackgroundAsDeselected();

  bool IsComingSoon() const { return currentClassInSlot == EnumClass::Count; }
  // A portrait's frame and inside in the not-selected colours of the hero's
  // tier: every tier but the non-basic one takes the basic colours.
  static void PaintDeselected(EnumClass heroClass, ::Engine::Sprite* frame, ::Engine::Sprite* inside);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
