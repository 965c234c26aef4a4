#pragma once
// The party formation row as screens embed it: the row's controller with its
// title, cancel-swap button and the member button template (frame, portrait,
// data strip with power and class attribute, order badge, lock, greyed
// overlay, world-boss damage, swap sparkle), registered as
// "PartyFormationRow". Hosts build it into their own template with
// AttachPartyFormationRow and call the row's Setup when they set up; the hero
// pickers take PartyPickerPair in place of ScreenPair. The member pictures
// are the collection "PartyFormation" (resources/Sprites/FightEntry/Member*);
// portraits come from the class avatar's collection.

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/fight_entry/UIPartyFormationController.h"

namespace Engine {
class Transform;
}

namespace Quenthal {


inline constexpr const char* kPartyFormationRowTemplate = "PartyFormationRow";
inline constexpr const char* kPartyFormationMemberTemplate = "PartyFormationRow/Button - Character";
inline constexpr const char* kPartyFormationCollection = "PartyFormation";
// Where a hero picker's panel holds its row.
inline constexpr Engine::Vector3 kPickerPartyRowAt{0, -30, -1};

void RegisterPartyFormationTemplates();

// A copy of the row under `parent` at `at`, named "PartyFormationRow".
UIPartyFormationController* AttachPartyFormationRow(Engine::Transform* parent, Engine::Vector3 at);

// The finish of a hero picker's template: its controller and animation, and
// the row it reads the pick from.
template <class Controller, class Tweens>
PopupFinish PartyPickerPair() {
  return [](Engine::GameObject& root) {
    ScreenPair<Controller, Tweens>()(root);
    root.template GetComponent<Controller>()->partyController =
        AttachPartyFormationRow(root.GetTransform(), kPickerPartyRowAt);
  };
}

// A mode's hero picker's bonus line above the row and its Fight button under
// it, grey until the row answers, on `parent`.
template <class Picker>
void BuildPickerBonusAndFight(Picker& picker, Engine::Transform* parent) {
  picker.labelHeroesBasedDamageBonus = LabelAt("LabelHeroesBasedDamageBonus", parent, {0, 170, -1}, 26, 760, 40);
  Engine::GameObject* button = UIChild("ButtonFight", parent, {0, -215, -1});
  picker.spriteButtonFightBg = AddUISlicedSprite(button, kUICollection, "buttonSlicedBigBW", 220, 64, 20);
  picker.buttonFight = AddTapArea(button, 220, 64);
  picker.labelButtonFight = LabelAt("LabelButtonFight", button->GetTransform(), {0, 2, -0.1f}, 30, 190, 50);
  picker.labelButtonFight->SetText("ID_PVP_FIGHT");
}

}  // namespace Quenthal
