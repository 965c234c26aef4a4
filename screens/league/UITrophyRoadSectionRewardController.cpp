/*
 * Builds and drives the reward box of one trophy-road section: it picks the section's own reward
 * or a fallback, instantiates the matching view, and poses box, claim button and checkmark for the
 * current state. SetReward builds and draws at once; SetRewardState records a change here and in
 * the road manager, then redraws, animated if asked. A tap goes through ClaimReward to the view.
 * sectionData keeps the section's own reward even while a fallback shows, whereas
 * currentRewardType follows what is shown. DestroyReward has to come before a rebuild, since
 * building overwrites the view's handle without removing the old view.
 */
#include "screens/league/UITrophyRoadSectionRewardController.h"

#include <string>
#include <type_traits>

#include "app/audio/VARNAudioManager.h"
#include "balance/utils/CharactersManager.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/UITrophyRoadRewards.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

using Engine::Tweens;
using Setup = UITrophyRoadSectionRewardsSetupData;
using Reward = TrophyRoadManager::TrophyRoadReward;

// Gives the live set-up data or, when there is none, one shared default object, so callers read
// colours and template paths without a null test.
const Setup& SetupData() {
  static const Setup defaults;
  const Setup* setup = Setup::instance();
  return setup ? *setup : defaults;
}

// Has to list the same kinds as the switches in BuildView and CurrentView: a kind missing here is
// not built when it comes from the fallback list.
bool HasView(TrophyRoadRewardType type) {
  switch (type) {
    case TrophyRoadRewardType::Currency:
    case TrophyRoadRewardType::Chest:
    case TrophyRoadRewardType::ItemRarity:
    case TrophyRoadRewardType::Character:
    case TrophyRoadRewardType::Talisman:
    case TrophyRoadRewardType::SkillPoint: return true;
    default: return false;
  }
}

// Returns null when the template gives no object or the object has no W. In the second case
// container is already set, so DestroyReward can still remove the object.
template <class W>
W* Build(const std::string& path, ::Engine::Transform* parent, ::Engine::Handle<::Engine::GameObject>& container) {
  ::Engine::GameObject* view = ::Engine::Templates::Instantiate(path, parent);
  if (!view) return nullptr;
  view->GetTransform()->SetLocalPosition({0, 0, 0});
  container = view;
  return view->GetComponent<W>();
}

using Strip = UITrophyRoadSectionsController;

::Engine::Tween FadeTo(::Engine::Sprite* sprite, float alpha, float duration) {
  // The lambdas hold the raw pointer, so the tween must end before the sprite does. The same goes
  // for the three helpers below; their tweens run inside state_ or claimButton_, which OnDestroy
  // kills.
  return Tweens::ToAlpha([sprite] { return sprite->GetColor(); }, [sprite](::Engine::Color c) { sprite->SetColor(c); },
                         alpha, duration)
      .SetEase(::Engine::Ease::InOutSine);
}

::Engine::Tween FadeTo(Orvandel::Localization::TextMeshOutline* label, float alpha, float duration) {
  return Tweens::ToAlpha([label] { return label->Color(); }, [label](::Engine::Color c) { label->SetColor(c); }, alpha,
                         duration)
      .SetEase(::Engine::Ease::InOutSine);
}

::Engine::Tween ColourTo(::Engine::SlicedSprite* sprite, ::Engine::Color colour, float duration) {
  return Tweens::To([sprite] { return sprite->GetColor(); }, [sprite](::Engine::Color c) { sprite->SetColor(c); },
                    colour, duration)
      .SetEase(::Engine::Ease::OutQuart);
}

::Engine::Tween GrowTo(::Engine::SlicedSprite* sprite, ::Engine::Vector2 size, float duration) {
  return Tweens::To([sprite] { return sprite->Dimensions(); },
                    [sprite](::Engine::Vector2 d) { sprite->SetDimensions(d); }, size, duration)
      .SetEase(::Engine::Ease::OutQuart);
}

// Switches the part's whole game object, and skips a null part so that callers can pass unset
// content fields straight through.
void Show(::Engine::Component* part, bool shown) {
  if (part) part->GetGameObject()->SetActive(shown);
}

}  // namespace

// Paired with OnDisable, which removes a delegate bound to the same object and method. Without the
// pairing a box enabled twice could handle one tap twice.
void UITrophyRoadSectionRewardController::OnEnable() {
  if (auto* button = buttonClaimReward.Get())
    button->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &UITrophyRoadSectionRewardController::ClaimReward));
}

void UITrophyRoadSectionRewardController::OnDisable() {
  if (auto* button = buttonClaimReward.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UITrophyRoadSectionRewardController::ClaimReward));
}

// Both sequences are killed without being completed, so no final pose is applied to parts that are
// going away.
void UITrophyRoadSectionRewardController::OnDestroy() {
  state_.Kill();
  claimButton_.Kill();
}

// Goes by currentRewardType, so while a fallback shows it returns the fallback's view. It is null
// for a kind without a view, when the template gave none, and after DestroyReward; callers test
// for that.
UITrophyRoadReward* UITrophyRoadSectionRewardController::CurrentView() const {
  switch (currentRewardType) {
    case TrophyRoadRewardType::Currency: return rewardControllerCurrency.Get();
    case TrophyRoadRewardType::Chest: return rewardControllerChest.Get();
    case TrophyRoadRewardType::ItemRarity: return rewardControllerItem.Get();
    case TrophyRoadRewardType::Character: return rewardControllerCharacter.Get();
    case TrophyRoadRewardType::Talisman: return rewardControllerTalisman.Get();
    case TrophyRoadRewardType::SkillPoint: return rewardControllerSkillPoint.Get();
    default: return nullptr;
  }
}

// Whatever is not a Character is looked up as a talisman, so only those two kinds may be passed.
// Without a talismans manager a talisman counts as not owned.
bool UITrophyRoadSectionRewardController::Owned(const Reward& reward) const {
  if (reward.rewardType == TrophyRoadRewardType::Character)
    return CharactersManager::CheckIfClassIsUnlocked(reward.characterClass);
  const TalismansManager* talismans = TalismansManager::Instance();
  return talismans && talismans->CheckIfTalismanIsUnlocked(reward.talismanType);
}

// Unlocks the hero or talisman directly, without going through the view's claim. It does not test
// ownership: both callers check Owned first, which keeps an owned reward from being reported and
// unlocked again.
void UITrophyRoadSectionRewardController::Grant(const Reward& reward) const {
  const bool hero = reward.rewardType == TrophyRoadRewardType::Character;
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnTrophyRoadReward(sectionUniqueId, hero ? "Character" : "Talisman",
                                  hero ? std::string(EnumName(reward.characterClass))
                                       : std::string(EnumName(reward.talismanType)),
                                  1);
  if (hero) {
    CharactersManager::SetCharacterAsUnlocked(reward.characterClass, false, 0, false, "trophy_road");
  } else if (TalismansManager* talismans = TalismansManager::Instance()) {
    talismans->UnlockTalisman(reward.talismanType);
  }
}

// ---------------------------------------------------------------- building

void UITrophyRoadSectionRewardController::SetReward(const TrophyRoadManager::TrophyRoadSection& section) {
  // A rebuild passes sectionData itself as the argument, so this may be a self-assignment; the
  // state read below is then the one SetRewardState stored there.
  sectionData = section;
  currentRewardType = section.rewardType;
  currentRewardState = section.rewardState;
  sectionUniqueId = section.sectionId;
  isSetFromFallback = false;
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  switch (section.rewardType) {
    case TrophyRoadRewardType::Character:
    case TrophyRoadRewardType::Talisman: {
      const int32_t fallbackState = road ? road->GetFallbackState(section.sectionId) : -1;
      // State 1 forces the fallback, state 0 keeps the section's own reward even when owned, and
      // with any other value ownership decides. With fallbackId 2, state -1 and the hero already
      // unlocked, fallback 2 shows; with state 0 the hero stays. A negative fallbackId means the
      // section has no fallback.
      if (section.fallbackId >= 0 && (fallbackState == 1 || (Owned(section) && fallbackState != 0))) {
        SetFallbackReward(section.fallbackId);
        // SetFallbackReward has already drawn the state, so falling through would draw it twice.
        return;
      }
      BuildView(section, false);
      break;
    }
    case TrophyRoadRewardType::Currency:
    case TrophyRoadRewardType::Chest:
    case TrophyRoadRewardType::ItemRarity:
    case TrophyRoadRewardType::SkillPoint: BuildView(section, false); break;
    default: break;
  }
  // Runs for kinds without a view too, so the box, button and checkmark still take the pose of the
  // state.
  SetRewardVisualRepresentation(false);
}

void UITrophyRoadSectionRewardController::SetFallbackReward(int32_t fallbackId) {
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  // SetReward has already set the type and state for the section's own reward and left
  // isSetFromFallback false, so this path only has to build and draw it.
  if (!road || road->rewardFallbackTrophyRoad.empty()) {
    ::Orvandel::Log::Error("UITrophyRoadSectionRewardController: section " + std::to_string(sectionUniqueId) +
                           " has a fallback but the road has none; the section's own reward shows");
    BuildView(sectionData, false);
    SetRewardVisualRepresentation(false);
    return;
  }
  const auto& fallbacks = road->rewardFallbackTrophyRoad;
  // The data set keeps positions valid; one outside the list takes the first.
  const size_t at = static_cast<size_t>(fallbackId) < fallbacks.size() ? static_cast<size_t>(fallbackId) : 0;
  isSetFromFallback = true;
  rewardFallback = fallbacks[at];
  // From here CurrentView looks for the fallback's kind. The state comes from the section and not
  // from the list entry, so a claimed section shows its fallback as claimed.
  currentRewardType = rewardFallback.rewardType;
  currentRewardState = sectionData.rewardState;
  sectionUniqueId = sectionData.sectionId;
  if (HasView(rewardFallback.rewardType)) BuildView(rewardFallback, true);
  SetRewardVisualRepresentation(false);
}

// The reward may be a fallback entry, but the id handed to the view is the section's, so the view
// stays tied to its section either way.
void UITrophyRoadSectionRewardController::BuildView(const Reward& reward, bool fromFallback) {
  const Setup& setup = SetupData();
  ::Engine::Transform* parent = tParentReward.Get() ? tParentReward.Get() : GetTransform();
  const int32_t id = sectionData.sectionId;
  UITrophyRoadReward* view = nullptr;
  // The kind's template under the reward's parent, kept in its field and set up.
  auto place = [&](const std::string& path, auto& field, auto setup) {
    using W = std::remove_pointer_t<decltype(field.Get())>;
    // The component type is taken from the handle field, so each case below only names its
    // template, field and set-up arguments. On failure the field and view stay as they were.
    if (W* w = Build<W>(path, parent, containerReward)) {
      field = w;
      setup(*w);
      view = w;
    }
  };
  switch (reward.rewardType) {
    case TrophyRoadRewardType::Currency:
      place(setup.templateCurrency, rewardControllerCurrency,
            [&](auto& w) { w.SetupReward(id, reward.currencyType, reward.quantity, fromFallback); });
      break;
    case TrophyRoadRewardType::Chest:
      place(setup.templateChest, rewardControllerChest,
            [&](auto& w) { w.SetupReward(id, reward.chestType, reward.quantity, fromFallback); });
      break;
    case TrophyRoadRewardType::ItemRarity:
      place(setup.templateItemRarity, rewardControllerItem,
            [&](auto& w) { w.SetupReward(id, reward.itemRarity, reward.quantity, fromFallback); });
      break;
    case TrophyRoadRewardType::Character:
      place(setup.templateCharacter, rewardControllerCharacter,
            [&](auto& w) { w.SetupReward(id, reward.characterClass, fromFallback); });
      break;
    case TrophyRoadRewardType::Talisman:
      place(setup.templateTalisman, rewardControllerTalisman,
            [&](auto& w) { w.SetupReward(id, reward.talismanType, fromFallback); });
      break;
    case TrophyRoadRewardType::SkillPoint:
      place(setup.templateSkillPoint, rewardControllerSkillPoint,
            [&](auto& w) { w.SetupReward(id, reward.quantity, fromFallback); });
      break;
    default: break;
  }
  // The box is sized from the view's own background type, known only once the view is set up; with
  // no view the box keeps its previous size.
  if (view) SetBackground(view->currentBackgroundType);
}

// The type is also stored because the claimed look places the checkmark by it.
void UITrophyRoadSectionRewardController::SetBackground(BackgroundType type) {
  const bool big = type == BackgroundType::Big;
  if (auto* frame = spriteBgFrame.Get())
    frame->SetDimensions(big ? ::Engine::Vector2{Setup::dimensionsSpriteBgBigFrameX, Setup::dimensionsSpriteBgBigFrameY}
                             : ::Engine::Vector2{Setup::dimensionsSpriteBgSmallFrameX, Setup::dimensionsSpriteBgSmallFrameY});
  if (auto* inside = spriteBgInside.Get())
    inside->SetDimensions(big ? ::Engine::Vector2{Setup::dimensionsSpriteBgBigInsideX, Setup::dimensionsSpriteBgBigInsideY}
                              : ::Engine::Vector2{Setup::dimensionsSpriteBgSmallInsideX,
                                                  Setup::dimensionsSpriteBgSmallInsideY});
  currentBackgroundType = type;
}

// All six view handles are cleared, not just the one in use, because the next build may be of
// another kind. The view is switched off before it is destroyed.
void UITrophyRoadSectionRewardController::DestroyReward() {
  if (auto* view = containerReward.Get()) {
    view->SetActive(false);
    ::Engine::Object::Destroy(view);
  }
  containerReward = {};
  rewardControllerCurrency = {};
  rewardControllerChest = {};
  rewardControllerItem = {};
  rewardControllerCharacter = {};
  rewardControllerTalisman = {};
  rewardControllerSkillPoint = {};
}

// ---------------------------------------------------------------- state

void UITrophyRoadSectionRewardController::ClaimReward() {
  // Taps before the goal is reached or after the claim stop here. The state is not changed in this
  // method; that goes through SetRewardState.
  if (currentRewardState != TrophyRoadRewardState::Reached) return;
  if (UITrophyRoadReward* view = CurrentView()) view->ClaimReward();
}

void UITrophyRoadSectionRewardController::SetColours(bool earned) {
  const Setup& s = SetupData();
  if (auto* frame = spriteBgFrame.Get())
    frame->SetColor(earned ? s.colorBackgroundRewardEarnedFrame : s.colorBackgroundRewardNotEarnedFrame);
  if (auto* inside = spriteBgInside.Get())
    inside->SetColor(earned ? s.colorBackgroundRewardEarnedInside : s.colorBackgroundRewardNotEarnedInside);
}

void UITrophyRoadSectionRewardController::SetRewardVisualRepresentation(bool useTween) {
  // A look still animating ends in its final pose first.
  state_.Kill(true);
  ::Engine::Transform* box = GetTransform();
  ::Engine::GameObject* claim = buttonClaimReward ? buttonClaimReward->GetGameObject() : nullptr;
  ::Engine::GameObject* check = spriteCheckmark ? spriteCheckmark->GetGameObject() : nullptr;
  // Fetched anew on each call, since a rebuild replaces the view.
  UITrophyRoadReward* view = CurrentView();
  switch (currentRewardState) {
    case TrophyRoadRewardState::NotReached: {
      box->SetLocalPosition(Setup::posContainerRewardDefault);
      // The button's landing is a sequence of its own, so ending state_ does not stop one that has
      // begun. Each branch of this switch therefore ends claimButton_ as well, here or in a button
      // method.
      claimButton_.Kill();
      if (claim) claim->SetActive(false);
      if (check) check->SetActive(false);
      SetColours(false);
      if (auto* currency = rewardControllerCurrency.Get()) currency->SetEnableParticles(true);
      if (view) view->SetLabel();
      TrophyRoadManager* road = TrophyRoadManager::instance();
      // Has to stay the last step: it may destroy the view, build another and enter this method
      // again, after which the local view pointer is stale. The nested run stops at the Owned test
      // once the unlock shows there.
      if (road && road->SeasonResetAvailable()) HighPriorityRewardClaimCheck(true);
      break;
    }
    case TrophyRoadRewardState::Reached:
      if (!useTween) {
        // Gives the same resting pose as the animated branch, without particles, sound or camera
        // shake.
        RestButtonClaim();
        box->SetLocalPosition(Setup::posContainerRewardReadyToClaim);
        SetColours(true);
      } else {
        // The button waits hidden and enlarged, then lands as the box has risen.
        PrepareButtonClaim();
        if (view) view->TweenToReached();
        const Setup& s = SetupData();
        const ::Engine::Handle<UITrophyRoadSectionRewardController> self(this);
        ::Engine::Sequence run = Tweens::NewSequence();
        run.Insert(0, Tweens::LocalMoveY(box, Setup::posContainerRewardReadyToClaim.y, 0.3f).SetEase(::Engine::Ease::OutBack));
        if (auto* frame = spriteBgFrame.Get()) run.Insert(0, ColourTo(frame, s.colorBackgroundRewardEarnedFrame, 0.3f));
        if (auto* inside = spriteBgInside.Get())
          run.Insert(0, ColourTo(inside, s.colorBackgroundRewardEarnedInside, 0.3f));
        // The button starts halfway through the box's 0.3 s rise and needs 0.3 s to shrink, so it
        // lands at 0.45 s, 0.15 s after the box arrives. The handle lets the callback do nothing
        // if the controller is gone.
        run.InsertCallback(0.15f, [self] {
          if (auto* reward = self.Get()) reward->InButtonClaim();
        });
        state_ = run.SetTarget(this);
      }
      // Reached on the way the labels turn green through the view's
      // animation and keep their prefix until the claim; at once they
      // take the reached look straight away.
      if (view && !useTween) view->SetLabel();
      break;
    case TrophyRoadRewardState::Claimed:
      // Full alpha is the resting look; the animated branch sets it back to 0 before fading the
      // mark in.
      if (auto* mark = spriteCheckmark.Get()) mark->SetAlpha(1);
      if (check) {
        check->GetTransform()->SetLocalPosition(currentBackgroundType == BackgroundType::Big ? Setup::posCheckmarkBgBig
                                                                                             : Setup::posCheckmarkBgSmall);
        check->SetActive(true);
      }
      SetColours(true);
      if (view) view->SetLabel();
      if (!useTween) {
        claimButton_.Kill();
        if (claim) claim->SetActive(false);
        box->SetLocalPosition(Setup::posContainerRewardDefault);
        // Only the instant path checks this: a section drawn as already claimed whose hero or
        // talisman is not owned gets it unlocked now.
        HighPriorityRewardClaimCheck(false);
      } else {
        OutButtonClaim();
        ::Engine::Sequence run = Tweens::NewSequence();
        // The steps overlap: the button fades out over 0 to 0.25 s, the box sinks over 0.15 to
        // 0.35 s, the checkmark fades in over 0.35 to 0.55 s and its punch runs from 0.45 to 0.65
        // s.
        run.Insert(0.15f, Tweens::LocalMoveY(box, Setup::posContainerRewardDefault.y, 0.2f).SetEase(::Engine::Ease::OutQuad));
        if (::Engine::Sprite* mark = spriteCheckmark.Get()) {
          mark->SetAlpha(0);
          run.Insert(0.35f, Tweens::ToAlpha([mark] { return mark->GetColor(); },
                                            [mark](::Engine::Color c) { mark->SetColor(c); }, 1, 0.2f)
                                .SetEase(::Engine::Ease::InOutSine));
          run.Insert(0.45f, Tweens::PunchScale(mark->GetTransform(), {0.2f, 0.2f, 0}, 0.2f, 4, 1)
                                .SetEase(::Engine::Ease::OutSine));
        }
        state_ = run.SetTarget(this);
      }
      break;
  }
}

// ---------------------------------------------------------------- claim button

void UITrophyRoadSectionRewardController::PrepareButtonClaim() {
  // Sets the start pose for InButtonClaim: each part at alpha 0 and switched off, the button at
  // 1.3 times its size. The landing then animates from these values to rest.
  claimButton_.Kill();
  for (::Engine::SlicedSprite* part : {spriteButtonClaimBackground.Get(), spriteButtonClaimOutline.Get(),
                                       spriteButtonClaimMask.Get(), spriteButtonClaimMaskOutline.Get()})
    if (part) {
      part->SetAlpha(0);
      Show(part, false);
    }
  if (auto* label = labelClaim.Get()) {
    label->SetAlpha(0);
    Show(label, false);
  }
  if (auto* button = buttonClaimReward.Get()) button->GetTransform()->SetLocalScale({1.3f, 1.3f, 1});
}

// The end pose of InButtonClaim set at once: button at scale 1, background and label opaque, the
// three flash sprites off.
void UITrophyRoadSectionRewardController::RestButtonClaim() {
  claimButton_.Kill();
  if (auto* button = buttonClaimReward.Get()) {
    button->GetGameObject()->SetActive(true);
    button->GetTransform()->SetLocalScale({1, 1, 1});
  }
  if (auto* background = spriteButtonClaimBackground.Get()) {
    background->SetAlpha(1);
    Show(background, true);
  }
  if (auto* label = labelClaim.Get()) {
    label->SetAlpha(1);
    Show(label, true);
  }
  HideButtonClaimFlash();
}

// These three sprites serve only the landing flash; background and label belong to the resting
// button and are left alone.
void UITrophyRoadSectionRewardController::HideButtonClaimFlash() {
  for (::Engine::SlicedSprite* flash :
       {spriteButtonClaimOutline.Get(), spriteButtonClaimMask.Get(), spriteButtonClaimMaskOutline.Get()})
    Show(flash, false);
}

void UITrophyRoadSectionRewardController::InButtonClaim() {
  ::Engine::UIItem* button = buttonClaimReward.Get();
  // Without a button there is nothing to scale or switch on, so the effects and sound are skipped
  // as well.
  if (!button) return;
  ::Engine::SlicedSprite* background = spriteButtonClaimBackground.Get();
  ::Engine::SlicedSprite* outline = spriteButtonClaimOutline.Get();
  ::Engine::SlicedSprite* mask = spriteButtonClaimMask.Get();
  ::Engine::SlicedSprite* maskOutline = spriteButtonClaimMaskOutline.Get();
  Orvandel::Localization::TextMeshOutline* label = labelClaim.Get();
  // PrepareButtonClaim switched these parts off, so they must be on again for the fades to be
  // seen. They are still at alpha 0 here, so nothing pops in.
  for (::Engine::Component* part : std::initializer_list<::Engine::Component*>{background, outline, mask, maskOutline, label})
    Show(part, true);
  button->GetGameObject()->SetActive(true);
  claimButton_.Kill();
  const ::Engine::Handle<UITrophyRoadSectionRewardController> self(this);
  ::Engine::Sequence run = Tweens::NewSequence();
  run.InsertCallback(0, [self] {
    auto* reward = self.Get();
    if (!reward) return;
    Strip::PlayParticleWithSetSimulationSpeed(reward->psClaimGlowBelow.Get(), 1);
    Strip::PlayParticleWithSetSimulationSpeed(reward->psClaimWanderingSparksAbove.Get(), 1);
    if (auto* rays = reward->psClaimInsideRaysBelow.Get()) rays->Play();
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("SpecialOffer");
  });
  run.Insert(0, Tweens::Scale(button->GetTransform(), 1.0f, 0.3f).SetEase(::Engine::Ease::OutBack));
  // The fades in end at 0.25 s, before the first fade out starts at 0.3 s, so no two tweens drive
  // the same alpha at once.
  if (background) run.Insert(0, FadeTo(background, 1, 0.25f));
  if (outline) run.Insert(0, FadeTo(outline, 0.5f, 0.25f));
  if (label) run.Insert(0, FadeTo(label, 1, 0.25f));
  if (mask) run.Insert(0, FadeTo(mask, 0.9f, 0.25f));
  if (maskOutline) run.Insert(0, FadeTo(maskOutline, 0.1f, 0.25f));
  // This is the moment the button reaches its final size, so the shake and the sparks read as its
  // impact.
  run.InsertCallback(0.3f, [self] {
    auto* reward = self.Get();
    if (!reward) return;
    if (TrophyRoadPopupController* screen = TrophyRoadPopupController::instance())
      if (auto* tweens = screen->tweensController.Get()) tweens->ShakeCamera(1);
    if (auto* sparks = reward->psClaimExplodeSparksAbove.Get()) sparks->Play();
    if (auto* sparks = reward->psClaimWanderingSparksOutsideAbove.Get()) sparks->Play();
  });
  if (mask) run.Insert(0.3f, FadeTo(mask, 0, 0.2f));
  if (maskOutline) {
    run.Insert(0.3f, GrowTo(maskOutline, {868, 292}, 0.35f));
    run.Insert(0.3f, FadeTo(maskOutline, 0, 0.3f));
  }
  if (outline) {
    run.Insert(0.65f, GrowTo(outline, {506, 192}, 0.35f));
    run.Insert(0.65f, FadeTo(outline, 0, 0.3f));
  }
  // The outline starts growing at 0.65 s and takes 0.35 s, so 1.0 s is the earliest point at which
  // the flash sprites can go without cutting it short.
  run.InsertCallback(1.0f, [self] {
    if (auto* reward = self.Get()) reward->HideButtonClaimFlash();
  });
  claimButton_ = run.SetId(InButtonClaimId).SetTarget(this);
}

void UITrophyRoadSectionRewardController::OutButtonClaim() {
  claimButton_.Kill();
  // A claim during the landing ends its flash too, or it stays lit.
  HideButtonClaimFlash();
  Strip::StopParticleWithQuickFade(psClaimGlowBelow.Get(), 4);
  Strip::StopParticleWithQuickFade(psClaimWanderingSparksAbove.Get(), 4);
  ::Engine::UIItem* button = buttonClaimReward.Get();
  // The particles are stopped above this test, so they fade even when the button is already hidden
  // or unset.
  if (!button || !button->GetGameObject()->ActiveSelf()) return;
  const ::Engine::Handle<::Engine::GameObject> held(button->GetGameObject());
  ::Engine::Sequence run = Tweens::NewSequence();
  if (auto* background = spriteButtonClaimBackground.Get()) run.Insert(0, FadeTo(background, 0, 0.25f));
  if (auto* label = labelClaim.Get()) run.Insert(0, FadeTo(label, 0, 0.25f));
  // With neither part to fade the sequence would have no length; the interval keeps the usual 0.25
  // s before the button is switched off.
  if (!spriteButtonClaimBackground && !labelClaim) run.AppendInterval(0.25f);
  claimButton_ = run.SetTarget(this).OnComplete([held] {
    if (auto* object = held.Get()) object->SetActive(false);
  });
}

// Works on sectionData, the section's own reward, even while a fallback shows. With seasonReset
// false it only unlocks a missing hero or talisman; with true it also demands last season's score
// and rebuilds the box.
void UITrophyRoadSectionRewardController::HighPriorityRewardClaimCheck(bool seasonReset) {
  if (sectionData.rewardType != TrophyRoadRewardType::Character && sectionData.rewardType != TrophyRoadRewardType::Talisman)
    return;
  if (!seasonReset) {
    if (!Owned(sectionData)) Grant(sectionData);
    return;
  }
  const SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  // The last trophies answer's season score is last season's best.
  const int32_t previousBest = shared->seasonScore;
  // Reaching the requirement exactly is enough: with a requirement of 500, a score of 499 stops
  // here and 500 goes on.
  if (previousBest < sectionData.trophiesRequirement) return;
  ::Orvandel::Log::Error("PREVIOUS SEASON TROPHIES: " + std::to_string(previousBest));
  if (Owned(sectionData)) return;
  Grant(sectionData);
  // The old view must go first, because SetReward overwrites its handle. With the reward now
  // owned, SetReward can switch to the fallback unless the fallback state is 0.
  DestroyReward();
  SetReward(sectionData);
}

void UITrophyRoadSectionRewardController::SetRewardState(TrophyRoadRewardState state, bool useTween) {
  // A repeated state neither restarts the animation nor marks the road for saving.
  if (state == currentRewardState) return;
  currentRewardState = state;
  // Must be stored before the rebuild below, since SetReward takes the current state from
  // sectionData.
  sectionData.rewardState = state;
  sectionState = static_cast<int32_t>(state);
  TrophyRoadManager* road = TrophyRoadManager::instance();
  // A section held on its own reward by fallback state 0 moves to its fallback when a season reset
  // puts it back to NotReached. State 1 is written before SetReward because SetReward reads it to
  // choose.
  if (state == TrophyRoadRewardState::NotReached && road && road->SeasonResetAvailable() &&
      road->GetFallbackState(sectionUniqueId) == 0 && sectionData.fallbackId >= 0) {
    road->SetFallbackState(sectionUniqueId, 1);
    DestroyReward();
    SetReward(sectionData);
  }
  if (road) {
    road->isMarkedForSave = true;
    road->SetRewardState(sectionUniqueId, static_cast<int32_t>(state));
    // The section id doubles as the position in the list: with 30 sections, 29 is the last one
    // accepted. A negative id becomes a huge unsigned number and fails the size test already.
    if (road->sectionsTrophyRoad.size() > static_cast<size_t>(sectionUniqueId) && sectionUniqueId >= 0)
      road->sectionsTrophyRoad[static_cast<size_t>(sectionUniqueId)].rewardState = state;
    // Only a claim asks for a save at once; the other states just leave the road marked.
    if (state == TrophyRoadRewardState::Claimed) road->TryToSaveSections();
  }
  // Comes after any rebuild, so the animation runs on the view that is now in place.
  SetRewardVisualRepresentation(useTween);
}

}  // namespace Quenthal
