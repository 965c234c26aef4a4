/*
 * Dresses button objects that the fight already holds: one helper places an object and gives it a
 * hit area, another hangs a picture on it, and the speed buttons get both plus a label. Each call
 * adds new children and components without looking for earlier ones, so a fight is to be dressed
 * once.
 */
#include "game/content/FightCornerButtons.h"

#include <string>
#include <utility>

#include "combat/fight/GameManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {
namespace {

// On the 1280 x 720 UI view: the bars leave 170 units free in the middle of
// the top edge.
constexpr Engine::Vector3 kPauseAt{0, 305, 0};
constexpr float kPauseSize = 76;
// With the speed button 100 to the right, the pair spans -90 to 94, roughly centred, and its top
// at 257 stays 10 under the pause button's bottom edge.
constexpr Engine::Vector3 kAutoBattleAt{-48, 215, 0};
constexpr float kCornerButtonSize = 84;
// The speed button beside the switch, in the switch's space.
constexpr Engine::Vector3 kSpeedAt{100, 0, 0};

void Face(Engine::GameObject* object, const char* picture, float size) {
  AddUISprite(UIChild("Face", object->GetTransform(), {0, 0, 0}), kFightCollection, picture, size, size);
}

void Tappable(Engine::GameObject* object, Engine::Vector3 at, float size) {
  object->SetLayer(kUILayer);
  object->GetTransform()->SetLocalPosition(at);
  object->AddComponent<Engine::UIHitArea>()->SetSize({size, size, 1});
}

// All the steps share the container's origin, so they overlap exactly and rely on one being shown
// at a time. A missing button is skipped.
void SpeedButton(Engine::UIItem* button, const char* text) {
  if (!button) return;
  Engine::GameObject* object = button->GetGameObject();
  Tappable(object, {0, 0, 0}, kCornerButtonSize);
  Face(object, "fightButtonSpeed", kCornerButtonSize);
  auto* label = AddUILabel(UIChild("Label", object->GetTransform(), {0, 2, -1}), 34, 70, 44);
  label->SetTextDirectly(text);
}

}  // namespace

void DressFightCornerButtons(GameManager& fight) {
  if (Engine::UIItem* pause = fight.pauseButton.Get()) {
    Tappable(pause->GetGameObject(), kPauseAt, kPauseSize);
    Face(pause->GetGameObject(), "fightButtonPause", kPauseSize);
  }
  Engine::UIItem* autoBattle = fight.autoBattleButton.Get();
  // Without the switch, the status faces and speed buttons stay undressed too; the pause button is
  // already done.
  if (!autoBattle) return;
  Tappable(autoBattle->GetGameObject(), kAutoBattleAt, kCornerButtonSize);
  // The pictures hang on the status objects while the hit area is on the switch itself, so the
  // tappable place stays the same whichever face shows.
  for (auto [status, picture] : {std::pair{fight.autoBattleStatusOn.Get(), "fightButtonAutoOn"},
                                 std::pair{fight.autoBattleStatusOff.Get(), "fightButtonAutoOff"}})
    if (status) {
      status->SetLayer(kUILayer);
      Face(status, picture, kCornerButtonSize);
    }
  if (Engine::GameObject* speeds = fight.autoBattleMultipliersContainer.Get()) {
    speeds->SetLayer(kUILayer);
    speeds->GetTransform()->SetLocalPosition(kSpeedAt);
  }
  SpeedButton(fight.autoBattleX_1.Get(), "x1");
  SpeedButton(fight.autoBattleX_1_2.Get(), "x1.2");
  SpeedButton(fight.autoBattleX_1_5.Get(), "x1.5");
  SpeedButton(fight.autoBattleX_2.Get(), "x2");
  SpeedButton(fight.autoBattleX_4.Get(), "x4");
}

}  // namespace Quenthal
