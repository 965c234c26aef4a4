#pragma once
// One talisman's button on the talisman selection screen: its picture on
// its tinted rarity background, its name and level ("ID_LEVEL_LONG_X"), its
// skill icon, a padlock and grey pictures while locked, the wearer's
// portrait, and a bobbing arrow with a glow while its next upgrade can be
// paid. A tap opens the talisman's details (locked ones too). It scales in
// and out with its screen.
//
// Rules it keeps:
//   - Setup applies the whole look, unlocked undoing the locked one (grey
//     0, the template's label colours); Refresh only what an upgrade or a
//     change of wearer changes, and never starts the arrow.
//   - The arrow's sequence carries "TweenTalismanUpgradeArrow" + the
//     object's instance id; killed, it puts the arrow back where it was.
// Main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "state/Talisman.h"
#include "state/TalismanType.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIClassAvatarSetter;

class UITalismanButton final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Color = ::Engine::Color;
  static constexpr const char* ArrowId = "TweenTalismanUpgradeArrow";

  // ---- Set by the template ----
  TalismanType currentTalismanType = TalismanType::Ice;
  Talisman currentTalisman;
  bool isLocked = false;
  ::Engine::Handle<Label> labelTalismanName;
  ::Engine::Handle<::Engine::Sprite> spriteTalismanBackground, spriteTalisman;
  ::Engine::Handle<::Engine::SlicedSprite> spriteTalismanFrame, spriteTalismanBottomBackground;
  ::Engine::Handle<::Engine::Sprite> spriteTalismanSkillBackground, spriteTalismanSkill;
  ::Engine::Handle<::Engine::ParticleSystem> psTalismanUpgradeReady;
  ::Engine::Handle<::Engine::Sprite> spriteUpgradeArrow;
  ::Engine::Handle<Label> labelTalismanLevel;
  ::Engine::Handle<::Engine::UIItem> buttonDetails;
  ::Engine::Handle<::Engine::GameObject> containerCharacter;
  ::Engine::Handle<UIClassAvatarSetter> avatarSetter;
  ::Engine::Handle<::Engine::Sprite> spritePadlock;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundBorder, spriteBackgroundInside, spriteBackgroundIcon;
  Color colorBackgroundBorderUnlocked = Color::FromBytes(128, 187, 252, 255);
  Color colorBackgroundInsideUnlocked = Color::FromBytes(83, 143, 211, 255);
  Color colorBackgroundIconUnlocked = Color::FromBytes(25, 31, 67, 255);
  Color colorBackgroundBorderLocked = Color::FromBytes(183, 184, 185, 255);
  Color colorBackgroundInsideLocked = Color::FromBytes(56, 56, 56, 255);
  Color colorBackgroundIconLocked = Color::FromBytes(19, 19, 19, 255);

  void Setup();
  void Refresh();
  void ShowTalismanDetails();
  void TweenScaleOnScreenIn();
  void TweenScaleOnScreenOut();
  void TweenUpgradeArrow();
  std::string ArrowTweenId() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The template's label and skill-background colours, before any locked look.
  void RememberLooks();
  void SetLevelText();
  void TintPlate(bool locked);
  void SetWearer();
  void SetGrey(float amount);

  // The labels' own colours, for the unlocked look.
  Color nameColor_ = Color::white(), nameOutline_ = Color::black();
  Color levelColor_ = Color::white(), levelOutline_ = Color::black();
  Color skillBackgroundColor_ = Color::white();
  bool looksRemembered_ = false;
  bool arrowRemembered_ = false;
  ::Engine::Vector3 arrowRest_{0, 0, 0};
  ::Engine::Tween scale_;
};

}  // namespace Quenthal
