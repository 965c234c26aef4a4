#pragma once
// What the rising list popups (the profile slots and the realm list) share
// around their rows: the cancel button and back action, the loading icon
// while the set-up waits for the entrance, the rows made from one template a
// fixed step apart, and the exit that holds the back key until the panel has
// hidden. ScreenT is the screen itself: it declares RowStep and Show(), which
// fills its rows once the panel is in. Main thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "combat/records/SoundEffects.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

template <class ScreenT, class TweensT, class EntryT>
class RisingListController : public ScreenController<TweensT> {
 public:
  using Action = ::Engine::Delegate<void()>;

  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::Transform> entriesContainer;
  std::vector<::Engine::Handle<EntryT>> entries;
  std::string entryPrefab;
  ::Engine::Handle<::Engine::UIScrollArea> entriesScrollableArea;
  ::Engine::Handle<::Engine::GameObject> noDataLabel;
  ::Engine::Handle<::Engine::GameObject> loading;
  ::Engine::Handle<::Engine::UIItem> buttonCancel;

  void Setup() {
    if (auto* popup = popupController.Get())
      popup->AfterAddBackButtonAction = Action::Bind(this, &RisingListController::SetupBack);
    if (auto* icon = loading.Get()) icon->SetActive(true);
  }

  void SetupBack() {
    ::Engine::Handle<ScreenT> self(Screen());
    backAction_ = Action([self] {
      if (auto* c = self.Get()) c->InitiateHidePopup();
    });
    PopupController::AddBackActionOf(popupController.Get(), backAction_);
  }

  void FinishSetup() {
    // The opener's hold on the back key.
    if (auto* popup = popupController.Get()) popup->ReleaseEntranceLocks();
    Screen()->Show();
  }

  void ClearEntries() {
    if (::Engine::Transform* parent = entriesContainer.Get())
      for (int32_t i = parent->ChildCount() - 1; i >= 0; --i)
        ::Engine::Object::Destroy(parent->GetChild(i)->GetGameObject());
    entries.clear();
  }

  void CancelButton() {
    if (auto* back = VARNBackButtonManager::Instance()) back->PerformBack();
  }

  void HidePopup() {
    if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
    exitLock_.Release();
  }

 protected:
  void OnEnable() override {
    if (auto* b = buttonCancel.Get()) b->OnClick.Add(Action::Bind(this, &RisingListController::CancelButton));
  }

  void OnDisable() override {
    if (auto* b = buttonCancel.Get()) b->OnClick.Remove(Action::Bind(this, &RisingListController::CancelButton));
  }

  void OnDestroy() override {
    if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
  }

  // Row `index` made from the entry template, shown RowStep below the one
  // before it; null when the template makes no entry.
  EntryT* PlaceRow(size_t index) {
    ::Engine::GameObject* row = ::Engine::Templates::Instantiate(entryPrefab, entriesContainer.Get());
    EntryT* entry = row ? row->GetComponent<EntryT>() : nullptr;
    if (!entry) return nullptr;
    row->SetActive(true);
    ::Engine::Transform* t = row->GetTransform();
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, -ScreenT::RowStep * static_cast<float>(index), -0.5f});
    return entry;
  }

  // The exit once the back key is free: held as `holder` until HidePopup.
  void BeginExit(const char* holder) {
    exitLock_ = VARNBackButtonManager::Hold(holder);
    if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
    if (auto* tweens = this->tweensController.Get()) tweens->TweenPopup(TweensT::EnumTweenDirection::Out);
  }

 private:
  ScreenT* Screen() { return static_cast<ScreenT*>(this); }

  Action backAction_;
  ::Engine::LockToken exitLock_;
};

}  // namespace Quenthal
