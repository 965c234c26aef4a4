/*
 * Fills the rewards popup with one icon per currency or resource of positive amount, and drives
 * its entrance, its exit and the return of the icons. Setup gathers the icons, places them in a
 * centred row and arranges for the back action to be registered later by the popup. OK and the
 * back key share one path into the exit tween. Each tween hands a back-key lock and a UI-input
 * lock to the controller, which gives them up when the tween's end calls FinishSetup or HidePopup.
 */
#include "app/popups/generic/RewardsPopupController.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "engine/resources/Resources.h"
#include "app/widgets/icons/EventItemIconController.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Distance between icon centres at full scale; the row multiplies it by the icon scale.
constexpr float kIconSpacing = 140;
constexpr float kIconRowY = -50;

// Without a back-button manager the key counts as unlocked, so OK still works.
bool BackKeyLocked() {
  auto* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

void PlayShowPopupSound() {
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
}

// The pool's second icon of a currency; none for the currencies it lists no icon of.
ItemIconCurrency* PooledCurrencyIcon(EnumCurrencyType currency) {
  ItemIconManager* pool = ItemIconManager::Instance();
  if (!pool) return nullptr;
  switch (currency) {
    case EnumCurrencyType::Gold: return pool->goldIcon2.Get();
    case EnumCurrencyType::Diamonds: return pool->diamondIcon2.Get();
    case EnumCurrencyType::SkillPoints: return pool->skillPointsIcon2.Get();
    case EnumCurrencyType::ChestTokens: return pool->chestTokensIcon2.Get();
    default: return nullptr;
  }
}

}  // namespace

// ---- Animation ---------------------------------------------------------------------------

void RewardsPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  ::Engine::Handle<RewardsPopupController> controller = popupController;
  // No one-shot flag: no request follows this lock.
  ::Engine::LockToken input = SharedManager::HoldUiInputOff("popup Rewards: animation");
  ::Engine::LockToken backKey = VARNBackButtonManager::Hold("popup Rewards: animation");
  // The controller keeps both locks beyond this function's return, since the move ends later.
  if (auto* c = controller.Get()) c->HoldDuringAnimation(std::move(backKey), std::move(input));
  if (direction == EnumTweenDirection::In) {
    // The handle is checked again at the end because the controller may be gone by then. The locks
    // are released before the caller's callback runs.
    MoveIn([controller, callback] {
      if (auto* c = controller.Get()) c->FinishSetup();
      callback.InvokeIfSet();
    });
  } else {
    MoveOut([controller, callback] {
      if (auto* c = controller.Get()) c->HidePopup();
      callback.InvokeIfSet();
    });
  }
}

// ---- Set-up --------------------------------------------------------------------------------

void RewardsPopupController::Setup(const CurrencyAmounts& currency, const ResourceAmounts& resources,
                                   const std::string& title, Action action) {
  // Icons are collected in display order: currencies first, then resources, left to right.
  allIcons.clear();
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &RewardsPopupController::SetupBack);
  buttonAction = std::move(action);
  if (!title.empty())
    if (auto* label = titleLabel.Get()) label->SetTextDirectly(title);

  for (const auto& [type, amount] : currency) {
    // Zero and negative amounts get no icon.
    if (amount < 1) continue;
    switch (type) {
      case EnumCurrencyType::Gold:
      case EnumCurrencyType::Diamonds:
      case EnumCurrencyType::SkillPoints:
      // These four leave the switch and take a pooled card below; event and shared currencies get
      // a new icon from the template and go straight to the next entry.
      case EnumCurrencyType::ChestTokens: break;
      case EnumCurrencyType::EventCurrency:
      case EnumCurrencyType::SharedCurrency: {
        ::Engine::GameObject* icon = ::Engine::Templates::Instantiate(eventCurrencyTemplate);
        if (!icon) continue;
        if (auto* event = icon->GetComponent<EventItemIconController>()) event->Setup(type, amount);
        AddIcon(icon);
        continue;
      }
      default: continue;
    }
    ItemIconCurrency* card = PooledCurrencyIcon(type);
    if (!card) continue;
    card->Setup(type, amount, 1, false, true);
    card->DisableButton();
    itemIconCurrency = card;
    AddIcon(card->GetGameObject());
  }

  for (const auto& [type, amount] : resources) {
    if (amount < 1) continue;
    ItemIconManager* pool = ItemIconManager::Instance();
    // A resource is left out when the pool has no card to give.
    ItemIconResource* card = pool ? pool->GetFreeResourceIcon(nullptr) : nullptr;
    if (!card) continue;
    card->Setup(type, amount, 1, false, true);
    card->DisableButton();
    itemIconResources = card;
    AddIcon(card->GetGameObject());
  }

  if (auto* label = infoLabel.Get()) {
    // The "no rewards" text shows only when no icon was obtained, which includes the case where
    // every amount was below 1.
    label->GetGameObject()->SetActive(allIcons.empty());
    if (allIcons.empty()) label->SetText("ID_NO_REWARDS");
  }

  // Must come before the loop: this call also sets scalePercentageIcon, which the loop uses.
  // Counting the icons obtained, not the entries asked for, leaves no gaps for skipped ones.
  allPositions = GetEndPositionsForIcons(static_cast<int32_t>(allIcons.size()));
  ::Engine::Transform* row = containerIcons.Get();
  for (size_t i = 0; i < allIcons.size(); ++i) {
    ::Engine::Transform* icon = allIcons[i].Get();
    if (!icon) continue;
    // Parented first, because the position set next is relative to the row.
    if (row) icon->SetParent(row, false);
    icon->SetLocalPosition(allPositions[i]);
    icon->SetLocalScale(icon->LocalScale() * scalePercentageIcon);
    icon->GetGameObject()->SetActive(true);
  }
}

void RewardsPopupController::AddIcon(::Engine::GameObject* icon) {
  allIcons.emplace_back(icon->GetTransform());
}

// Centres n icons around x = 0 and picks their scale as a side effect. Three icons use 0.5, a step
// of 70, giving x = -70, 0, 70; six use 0.35, a step of 49, running from -122.5 to 122.5. Zero
// icons give an empty list.
std::vector<::Engine::Vector3> RewardsPopupController::GetEndPositionsForIcons(int32_t n) {
  scalePercentageIcon = n > 5 ? 0.35f : 0.5f;
  const float s = scalePercentageIcon;
  const ::Engine::Transform* row = containerIcons.Get();
  const float z = (row ? row->LocalPosition().z : 0.0f) - 2;
  std::vector<::Engine::Vector3> positions;
  positions.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i)
    positions.push_back({kIconSpacing * s * static_cast<float>(i) - kIconSpacing * s * static_cast<float>(n - 1) / 2,
                         kIconRowY, z});
  return positions;
}

// ---- Buttons and the back key ----------------------------------------------------------------

void RewardsPopupController::OnEnable() {
  // Bound once and kept, so that OnDisable removes the same action that was added here.
  if (!okHandler_) okHandler_ = Action::Bind(this, &RewardsPopupController::OkButton);
  if (auto* ok = buttonOk.Get()) ok->OnClick.Add(okHandler_);
}

void RewardsPopupController::OnDisable() {
  if (auto* ok = buttonOk.Get()) ok->OnClick.Remove(okHandler_);
}

void RewardsPopupController::OnDestroy() {
  // The back action is bound to this controller: it goes with it.
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void RewardsPopupController::OkButton() {
  // Checked here as well as in InitiateHidePopup: otherwise a press during an animation would
  // start no exit yet still run the caller's action.
  if (BackKeyLocked()) return;
  InitiateHidePopup(Action{});
  // The caller's action runs as the exit starts, not after it.
  buttonAction.InvokeIfSet();
}

// The back key's way out goes through OkButton, so it runs the caller's action too.
void RewardsPopupController::InitiateHidePopup() { OkButton(); }

void RewardsPopupController::InitiateHidePopup(Action callback) {
  if (BackKeyLocked()) return;
  PlayShowPopupSound();
  if (auto* tweens = tweensController.Get()) tweens->TweenPopup(RewardsPopupTweens::EnumTweenDirection::Out, callback);
}

void RewardsPopupController::SetupBack() {
  auto* back = VARNBackButtonManager::Instance();
  if (!back) return;
  ::Engine::Handle<RewardsPopupController> self(this);
  // Holds a handle, not a bare pointer, so a call after the controller is gone does nothing.
  backAction_ = Action([self] {
    if (auto* c = self.Get()) c->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

// ---- Ends of the animations -----------------------------------------------------------------

void RewardsPopupController::HoldDuringAnimation(::Engine::LockToken backKey, ::Engine::LockToken input) {
  animationBackKey_ = std::move(backKey);
  animationInput_ = std::move(input);
}

// Shared end of entrance and exit.
void RewardsPopupController::ReleaseAnimationLocks() {
  SharedManager::EnableUiInput();
  animationInput_.Release();
  animationBackKey_.Release();
}

void RewardsPopupController::FinishSetup() { ReleaseAnimationLocks(); }

void RewardsPopupController::HidePopup() {
  ItemIconManager* pool = ItemIconManager::Instance();
  for (const auto& handle : allIcons) {
    ::Engine::Transform* icon = handle.Get();
    if (!icon) continue;
    // Event currency icons are this popup's own; pooled icons go back to the pool.
    if (icon->GetGameObject()->GetComponent<EventItemIconController>()) {
      ::Engine::GameObject::Destroy(icon->GetGameObject());
      continue;
    }
    // Pooled cards leave the row before the popup is hidden, so they stay with the pool for later
    // use.
    if (pool) icon->SetParent(pool->GetTransform(), false);
    icon->GetGameObject()->SetActive(false);
  }
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
  ReleaseAnimationLocks();
}

}  // namespace Quenthal
