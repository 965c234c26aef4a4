#include "screens/crafting/UICollectedResources.h"

#include <string>

#include "app/widgets/SpriteTweens.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "state/ItemResourcesManager.h"

namespace Quenthal {

using ::Engine::Ease;
using ::Engine::Tweens;

void UICollectedResources::ShowResources() {
  ::Engine::PlayerPrefs::SetInt(VisibilityKey, 1);
  Slide(true);
}

void UICollectedResources::HideResources(bool ignoreKeySave) {
  if (!ignoreKeySave) ::Engine::PlayerPrefs::SetInt(VisibilityKey, 0);
  Slide(false);
}

void UICollectedResources::ToggleResourcesVisibility() {
  switch (currentResourcesSlotsState) {
    case ResourcesSlotsState::Enabled: HideResources(false); break;
    case ResourcesSlotsState::Disabled: ShowResources(); break;
    case ResourcesSlotsState::Tweening: break;
  }
}

void UICollectedResources::Slide(bool show) {
  slide_.Kill();
  Tweens::Kill(ShowSequenceId);
  Tweens::Kill(HideSequenceId);
  currentResourcesSlotsState = ResourcesSlotsState::Tweening;
  if (show) RefreshCounts();
  slide_ = Tweens::NewSequence();
  if (::Engine::Transform* t = containerSlots.Get())
    slide_.Join(Tweens::LocalMoveY(t, show ? shownY : hiddenY, SlideSeconds).SetEase(show ? Ease::OutBack : Ease::InBack));
  ::Engine::Handle<UICollectedResources> self(this);
  slide_.SetId(show ? ShowSequenceId : HideSequenceId).SetUpdate(true).SetTarget(this).OnComplete([self, show] {
    if (UICollectedResources* panel = self.Get())
      panel->currentResourcesSlotsState = show ? ResourcesSlotsState::Enabled : ResourcesSlotsState::Disabled;
  });
}

void UICollectedResources::RefreshCounts() {
  const ItemResourcesManager* resources = ItemResourcesManager::Instance();
  for (const Slot& slot : slots)
    if (Label* label = slot.labelCount.Get())
      label->SetTextDirectly(std::to_string(resources ? resources->GetItemResource(slot.type) : 0));
}

void UICollectedResources::SetData(const std::vector<std::pair<ItemResourceType, int32_t>>& recipe) {
  SetData(std::map<ItemResourceType, int32_t>(recipe.begin(), recipe.end()));
}

void UICollectedResources::SetData(const std::map<ItemResourceType, int32_t>& recipe) {
  RefreshCounts();
  for (auto& running : floats_) running.Kill(true);
  floats_.clear();
  for (const Slot& slot : slots) {
    const auto spent = recipe.find(slot.type);
    Label* label = slot.labelSpent.Get();
    if (spent == recipe.end() || !label) continue;
    label->SetTextDirectly("-" + std::to_string(spent->second));
    label->SetAlpha(1);
    label->GetGameObject()->SetActive(true);
    ::Engine::Transform* t = label->GetTransform();
    const float restY = t->LocalPosition().y;
    ::Engine::Handle<Label> handle(label);
    ::Engine::Sequence rise = Tweens::NewSequence();
    rise.Join(Tweens::LocalMoveY(t, restY + SpentRise, SpentSeconds).SetEase(Ease::OutQuad))
        .Join(LabelAlphaTween(handle, 0, SpentSeconds).SetEase(Ease::InQuad))
        .SetUpdate(true)
        .SetTarget(this)
        .OnKill([handle, restY] {
          if (!handle) return;
          ::Engine::SetLocalY(handle->GetTransform(), restY);
          handle->GetGameObject()->SetActive(false);
        });
    floats_.push_back(rise);
  }
}

}  // namespace Quenthal
