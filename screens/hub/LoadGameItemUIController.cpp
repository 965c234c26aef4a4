/*
 * Fills one slot entry with either of its two faces. The SetupReady that takes only a slot id
 * fetches the slot's figure from SharedManager and passes it to the other SetupReady, which moves
 * the figure into the entry and writes the labels. SetupEmpty turns the entry to its other face.
 */
#include "screens/hub/LoadGameItemUIController.h"

#include <optional>

#include "app/popups/VARNPopupManager.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/items/WeaponController.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/logging/Log.h"
#include "engine/core/TransformAxes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/TextMesh.h"
#include "screens/hub/XPLevelManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

void ShowFace(const ::Engine::Handle<::Engine::GameObject>& shown, const ::Engine::Handle<::Engine::GameObject>& hidden) {
  if (auto* face = shown.Get()) face->SetActive(true);
  if (auto* face = hidden.Get()) face->SetActive(false);
}

// The weapon or its particle container may be missing; then nothing moves.
void BringParticlesForward(const ::Engine::Handle<WeaponController>& weapon) {
  const WeaponController* w = weapon.Get();
  ::Engine::GameObject* particles = w ? w->ParticleContainer.Get() : nullptr;
  if (particles) ::Engine::SetLocalZ(particles->GetTransform(), LoadGameItemUIController::WeaponParticlesZ);
}

}  // namespace

// The owner only names the caller in the log line, so the popup and its slot entries can share
// this check.
std::optional<int32_t> LoadGameItemUIController::SlotOf(const std::string& slotId, const char* owner) {
  std::optional<int32_t> slot = ::Engine::ParseInt(slotId);
  if (!slot) ::Orvandel::Log::Error(std::string(owner) + ": the slot id \"" + slotId + "\" is no whole number");
  return slot;
}

// The figure may be null: the slot then still turns to its ready face and shows its level, with an
// empty name.
void LoadGameItemUIController::SetupReady(PlayerUIController* figure, const std::string& slotId) {
  const std::optional<int32_t> slot = SlotOf(slotId, "LoadGameItemUIController");
  if (!slot) return;
  ShowFace(ReadyContent, EmptyContent);
  if (figure) {
    ::Engine::Transform* t = figure->GetTransform();
    figure->GetGameObject()->SetActive(true);
    // The figure arrives with a transform of its own, so scale, position and turn are set anew
    // once it has its new parent.
    t->SetParent(CharacterContainer ? CharacterContainer->GetTransform() : nullptr, false);
    t->SetLocalScale({FigureScale, FigureScale, FigureScale});
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerZ(0);
    t->SetLocalEulerY(0);
    BringParticlesForward(figure->Weapon);
    BringParticlesForward(figure->SecondaryWeapon);
  }
  // The level is worked out from the XP saved for the slot, not read from the figure, so it can be
  // shown without one.
  const int32_t level = XPLevelManager::LevelOfXP(XPLevelManager::LoadXP(*slot));
  if (auto* label = LabelLevel.Get()) label->SetText("ID_LEVEL_LONG_X", std::to_string(level));
  if (auto* label = LabelName.Get()) label->SetText(figure ? figure->Name : std::string());
}

void LoadGameItemUIController::SetupReady(const std::string& slotId) {
  const std::optional<int32_t> slot = SlotOf(slotId, "LoadGameItemUIController");
  SharedManager* shared = SharedManager::Instance();
  if (!slot || !shared) return;
  MenuHeroView view = shared->LoadCharacter(*slot);
  // The cast yields null for an owner of another type, which the other overload accepts.
  SetupReady(dynamic_cast<PlayerUIController*>(view.owner.Get()), slotId);
}

void LoadGameItemUIController::SetupEmpty() {
  ShowFace(EmptyContent, ReadyContent);
  if (auto* label = LabelLevel.Get()) label->SetText("ID_EMPTY");
  // LabelLevel takes a text key, while LabelName is a plain text mesh, so its text is localized
  // before it is set.
  if (auto* label = LabelName.Get()) label->SetText(VARNPopupManager::Localized("ID_EMPTY_SLOT"));
}

}  // namespace Quenthal
