#pragma once
// One hero-class button of the rankings' row of heroes: the class's hero
// portrait, the score of that hero (its trophies or its power) with the
// score's icon, and a selected or not-selected round frame. A tap selects the
// class for the rankings. The Count button stands for no class: it takes no
// tap and never shows a score.
//
// Rules it keeps:
//   - Show and hide always replace the running animation of the same button;
//     the button's shown state is only its scale (1 shown, 0 hidden).
//   - Animation ids carry the button object's instance id, so the buttons of
//     the row never stop each other's animations.
// Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UICharactersSelector_Rankings;

class UICharacterButton final : public ::Engine::Behaviour {
 public:
  // How one score variant looks.
  struct ScoreLook {
    const char* textColor;
    const char* outlineColor;
    const char* icon;
    float iconScale;
  };
  static const ScoreLook& Look(bool trophies);
  // The score a class shows: its trophies (0 without an entry) or its power.
  static std::string ScoreText(EnumClass heroClass, bool trophies);
  // race word + class word + "_big_" + the helmet rarity held to 1..4 in two
  // digits; Reaper, Spearman and Assassin off their own human bodies take the
  // Mage, WeaponShield and Archer portraits.
  static std::string PortraitName(EnumClass heroClass, EnumSkeleton skeleton, int32_t helmetLvl);

  ::Engine::Handle<UICharactersSelector_Rankings> charactersSelector;
  EnumClass classEnum = EnumClass::Count;
  ::Engine::Handle<::Engine::Sprite> spriteAvatar;
  ::Engine::Handle<::Engine::UIItem> button;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundFrame;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundInside;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelScore;
  ::Engine::Handle<::Engine::Sprite> iconScore;

  void Init(int32_t skeleton, int32_t helmetLvl, bool isCurrent, bool setTrophies);
  void SetStatus(bool isActive);
  void ShowButton(bool setTrophies);
  void HideButton(bool instantly);
  void Select();

  std::string TweenId() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FillScore(bool setTrophies);
};

}  // namespace Quenthal
