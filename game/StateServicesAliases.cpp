// The central state's neighbours for cloud save aliases and data conflicts:
// the back key, the no-internet information popup and the in-fight tutorial
// overlay. Each call finds its manager at that moment.
#include <functional>
#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/core/GameObject.h"
#include "game/StateServices.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialInGameController.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {

::Engine::GameObject* TutorialOverlay() {
  // Both steps can come up empty: there may be no tutorial manager, or its link to the overlay may
  // hold nothing. Either way the result is null, which the entries below test before they touch
  // the overlay.
  TutorialManager* tutorial = TutorialManager::Instance();
  UITutorialInGameController* overlay = tutorial ? tutorial->tutorialInGameController.Get() : nullptr;
  return overlay ? overlay->GetGameObject() : nullptr;
}

// An empty function turns into an empty Action, so the popup manager can see that there is nothing
// to call.
VARNPopupManager::Action ActionOf(std::function<void()> f) {
  return f ? VARNPopupManager::Action(std::move(f)) : VARNPopupManager::Action();
}

// Without a popup manager neither callback runs, so a caller must not count on onHidden to carry
// on. ShowChestOpen in the arena progress file differs: it runs its callback at once in that case.
void ShowNoInternetInformationPopup(std::function<void()> onOk, std::function<void()> onHidden, bool wrapAllowed) {
  if (auto* popups = VARNPopupManager::Instance())
    popups->ShowNoInternetInformationPopup(ActionOf(std::move(onOk)), ActionOf(std::move(onHidden)), wrapAllowed);
}

}  // namespace

// Static entries, built on the first call and kept until the program ends.
void RegisterAliasesServices() {
  using N = SharedManagerNeighbours;
  // The token that Hold returns goes straight to the caller and no copy is kept here, so how long
  // it lives is up to the caller.
  static NeighbourEntry<::Engine::LockToken(const std::string&)> backKey{
      N::HoldBackKey, [](const std::string& holder) { return VARNBackButtonManager::Hold(holder); }};
  static NeighbourEntry<void(std::function<void()>, std::function<void()>, bool)> noInternet{
      N::ShowNoInternetInformationPopup, &ShowNoInternetInformationPopup};
  // A missing overlay counts as not active, so the caller gets a plain yes or no and needs no
  // check of its own.
  static NeighbourEntry<bool()> overlayActive{N::TutorialOverlayActive, [] {
                                                auto* overlay = TutorialOverlay();
                                                return overlay && overlay->ActiveInHierarchy();
                                              }};
  // Does nothing when there is no overlay; the wish is not remembered for one that appears later.
  static NeighbourEntry<void(bool)> overlayShown{N::SetTutorialOverlayActive, [](bool active) {
                                                   if (auto* overlay = TutorialOverlay()) overlay->SetActive(active);
                                                 }};
  // Asking again once the overlay is gone is harmless, because the lookup then gives null.
  static NeighbourEntry<void()> overlayDestroyed{N::DestroyTutorialOverlay, [] {
                                                   if (auto* overlay = TutorialOverlay())
                                                     ::Engine::Object::Destroy(overlay);
                                                 }};
  // Needs the overlay's controller and not its game object, so it repeats the lookup instead of
  // using TutorialOverlay().
  static NeighbourEntry<void()> overlayNextStep{N::EnableTutorialOverlayNextStep, [] {
                                                  TutorialManager* tutorial = TutorialManager::Instance();
                                                  if (auto* overlay = tutorial ? tutorial->tutorialInGameController.Get()
                                                                               : nullptr)
                                                    overlay->EnableButtonNextStep();
                                                }};
}

}  // namespace Quenthal
