#pragma once
// The two special-skill icons of the hero under view on the hero selection
// screen, and the speech-bubble tooltip each one opens with the skill's
// description.
//
// Rules it keeps:
//   - A tooltip stays Active from Show until its hide has finished, so the
//     click that follows the press closing it never opens it again.
//   - The next press anywhere hides an Active tooltip; a press that lands on
//     the other icon closes this one and its click opens the other.
//   - Sequence ids carry the tooltip object's instance id: closing one
//     tooltip never stops the other's animation.
// Main thread.

#include <array>
#include <string>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/heroes/TooltipBubble.h"

namespace Engine {
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UICharactersSelector;
class UICharactersSelectionSkills;

class UICharactersSelectionSkillTooltip final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<UICharactersSelectionSkills> skills;
  ::Engine::Handle<::Engine::Transform> containerTooltipSkill;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundFrame;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundInside;
  ::Engine::Handle<::Engine::Sprite> spriteArrow;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelTooltipSkillDesc;
  bool tooltipActive = false;

  // Hidden at once: scale 0, every part transparent.
  void Prepare();
  void Show();
  void Hide();
  void SetDescription(const std::string& key);

  std::string ShowSequenceId() const;
  std::string HideSequenceId() const;

 protected:
  void Awake() override { Prepare(); }
  void Update() override;

 private:
  TooltipBubble Bubble() const;
};

class UICharactersSelectionSkills final : public ::Engine::Behaviour {
 public:
  // Icon sprite names and tooltip keys of a class's two special attacks.
  struct ClassSkills {
    EnumClass heroClass;
    const char* icon1;
    const char* icon2;
    const char* description1;
    const char* description2;
  };
  static const std::array<ClassSkills, 8>& Table();
  // The row of a class; null for Count or any value outside the eight.
  static const ClassSkills* Find(EnumClass heroClass);

  ::Engine::Handle<UICharactersSelector> charactersSelector;
  ::Engine::Handle<::Engine::UIItem> buttonSkill1;
  ::Engine::Handle<::Engine::UIItem> buttonSkill2;
  ::Engine::Handle<::Engine::Sprite> spriteSkill1;
  ::Engine::Handle<::Engine::Sprite> spriteSkill2;
  ::Engine::Handle<UICharactersSelectionSkillTooltip> skillTooltip1;
  ::Engine::Handle<UICharactersSelectionSkillTooltip> skillTooltip2;

  // Both icons and both tooltip texts for the carousel's hero under view.
  void SetSkills();
  void ShowSkillTooltip1();
  void ShowSkillTooltip2();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
