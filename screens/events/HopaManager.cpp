/*
 * Runs a find-the-object scene from the intro to the return to the hub. Start picks one object,
 * resets the view and arms that object's button while input is held off. A tap on the background
 * leads to ShowCooldown, whose counter Update runs down until HideCooldown clears the penalty; a
 * tap on the object leads to OnItemFound, the celebration and then GiveReward. Both itemFound and
 * rewardGiven_ are set before the work they guard, so a repeated tap or key press cannot run a
 * step twice. Input holds and tweens outlive the method that starts them and are ended in later
 * callbacks, in GoToMainScene or in OnDestroy.
 */
#include "screens/events/HopaManager.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/logging/Log.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Material.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "screens/events/HolidaysManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Remote = PMBindings::PM_RemoteParameters;
using Action = ::Engine::Delegate<void()>;
using ::Engine::Ease;
using ::Engine::Tweens;

// The hidden pose is both where ResetView puts the labels and where the hiding tweens take them,
// so a label shown again starts from the same place.
constexpr float kHiddenLabelY = -360, kHiddenScale = 0.7f;
constexpr float kPanelStartY = 340, kPanelY = 250;
constexpr float kTryAgainY = -254, kCongratulationsY = -142, kTapToContinueY = -250;
constexpr float kFade = 0.2f, kDimmerAlpha = 0.6f;
constexpr float kIntroWait = 2;
// In front of everything else in the scene.
constexpr float kFoundObjectZ = -22;

template <class T>
void Show(const ::Engine::Handle<T>& part, bool shown) {
  if (T* p = part.Get()) p->GetGameObject()->SetActive(shown);
}
// A GameObject handle is already the object to switch, so this overload takes it in place of the
// template, which goes through a component's owner.
void Show(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (::Engine::GameObject* p = part.Get()) p->SetActive(shown);
}

::Engine::Transform* TransformOf(const ::Engine::Handle<::Engine::GameObject>& part) {
  return part ? part->GetTransform() : nullptr;
}
template <class T>
::Engine::Transform* TransformOf(const ::Engine::Handle<T>& part) {
  return part ? part->GetTransform() : nullptr;
}

void Place(::Engine::Transform* t, float y, float scale) {
  if (!t) return;
  ::Engine::SetLocalY(t, y);
  t->SetLocalScale({scale, scale, scale});
}

// Replaces the whole colour with black, not just its alpha, so it suits the dimmers and would lose
// the tint of any other sprite.
void SetAlpha(const ::Engine::Handle<::Engine::Sprite>& sprite, float alpha) {
  if (::Engine::Sprite* s = sprite.Get()) s->SetColor(::Engine::Color::black().WithAlpha(alpha));
}

// A move to local y and a scale together, on unscaled time.
::Engine::Sequence MoveAndScale(::Engine::Transform* t, float y, float scale, float time, Ease ease) {
  ::Engine::Sequence s = Tweens::NewSequence();
  // A missing part still takes up its time, so the steps after it keep their timing and a
  // completion callback still has a sequence to end.
  if (!t) return s.AppendInterval(time);
  s.Append(Tweens::LocalMoveY(t, y, time).SetEase(ease));
  s.Join(Tweens::Scale(t, scale, time).SetEase(ease));
  return s;
}

::Engine::Tween GrayscaleTween(const ::Engine::Handle<SpriteGrayscale>& grey, float amount, float time) {
  // The handle is tested at each read and write, so a part that is missing reads as 0 and is left
  // alone while the tween runs on.
  return Tweens::To([grey] { return grey ? grey->GrayscaleAmount() : 0.0f; },
                    [grey](float a) {
                      if (grey) grey->SetGrayscaleAmount(a);
                    },
                    amount, time);
}

::Engine::Tween FillTween(const ::Engine::Handle<::Engine::RadialFillSprite>& dial, float amount, float time) {
  return Tweens::To([dial] { return dial ? dial->FillAmount() : 0.0f; },
                    [dial](float a) {
                      if (dial) dial->SetFillAmount(a);
                    },
                    amount, time);
}

void Play(const ::Engine::Handle<::Engine::ParticleSystem>& particles) {
  if (::Engine::ParticleSystem* p = particles.Get()) p->Play();
}

}  // namespace

// ---- The reward table --------------------------------------------------------------------

HopaManager::Reward HopaManager::RewardOfDraw(int32_t draw) {
  Reward reward;
  // The bounds are cumulative, so draws 0 to 99 give chances of 30, 30, 20, 10 and 10 percent. A
  // draw of 59 takes the first diamond amount and 60 the second; anything from 90 up takes the
  // second chest.
  if (draw < 30) {
    reward.isChest = true;
    reward.chest = static_cast<EnumChestType>(Remote::HOPA_REWARD_CHEST_1());
  } else if (draw < 60) {
    reward.diamonds = Remote::HOPA_REWARD_DIAMONDS_1();
  } else if (draw < 80) {
    reward.diamonds = Remote::HOPA_REWARD_DIAMONDS_2();
  } else if (draw < 90) {
    reward.diamonds = Remote::HOPA_REWARD_DIAMONDS_3();
  } else {
    reward.isChest = true;
    reward.chest = static_cast<EnumChestType>(Remote::HOPA_REWARD_CHEST_2());
  }
  return reward;
}

// ---- Start -------------------------------------------------------------------------------

void HopaManager::Start() {
  if (SharedManager::Instance()) {
    UseBundleAtlas();
    // Lasts until the intro completes, or until GoToMainScene if the scene is left earlier.
    introInput_ = SharedManager::HoldUiInputOff("Holiday scene: intro");
  }
  // Must come before the index is chosen, because the remainder below would divide by zero with no
  // objects.
  if (allElements.empty()) {
    // Nothing to find: the scene has no game to offer.
    ::Orvandel::Log::Error("HopaManager: the holiday scene has no objects to find; back to the hub");
    GoToMainScene();
    return;
  }
  const int32_t objects = static_cast<int32_t>(allElements.size());
  // The random index is kept among the objects there are.
  currentElementToFind = HolidaysManager::instance()
                             ? ObjectOfDay(HolidaysManager::lastHolidayDay(), objects)
                             : ::Engine::Random::Range(0, RandomObjects) % objects;
  // Comes before PlayIntro, which moves the item panel from the start pose set here.
  ResetView();
  ArmObject();
  ::Orvandel::Log::Info(fmt::format("Holiday scene: find object {}", currentElementToFind));
  PlayIntro();
}

void HopaManager::UseBundleAtlas() {
  auto* assets = SharedManager::AssetsManager();
  // Each lookup that fails leaves the material as it was, so the scene goes on with whatever atlas
  // it already had.
  if (!assets || !assets->AssetBundleExist(BundleName)) return;
  const auto bundle = assets->GetAssetBundleForID(BundleName);
  const std::optional<std::string> atlas = bundle ? bundle->LoadAsset(AtlasAsset) : std::nullopt;
  if (!atlas || atlas->empty()) return;
  std::optional<::Engine::Material> material = ::Engine::Materials::Find(hopaMaterial);
  // A new material gets the same name, so a later lookup finds it. One that already exists has
  // just its main texture replaced and keeps its other settings.
  if (!material) {
    material.emplace();
    material->name = hopaMaterial;
  }
  material->textures[::Engine::Material::MainTextureSlot] = *atlas;
  ::Engine::Materials::Register(std::move(*material));
}

// Sets alpha, fill and scale as well as visibility, because the later tweens run from the current
// values: a part left opaque would show no fade.
void HopaManager::ResetView() {
  if (Label* label = labelCooldown.Get()) label->SetTextDirectly("0");
  Show(spriteRadialCooldown, false);
  Show(spriteRadialBackground, false);
  Show(spriteCooldownDimmer, false);
  Show(labelCooldown, false);
  Show(labelTryAgain, false);
  Show(spriteRadialDimmerTop, false);
  Show(spriteRadialDimmerBottom, false);
  Show(labelCongratulations, false);
  Show(labelTapToContinue, false);
  if (auto* dial = spriteRadialCooldown.Get()) dial->SetFillAmount(0);
  if (auto* grey = spriteBackgroundGrayscale.Get()) grey->SetGrayscaleAmount(0);
  SetAlpha(spriteCooldownDimmer, 0);
  SetAlpha(spriteRadialDimmerTop, 0);
  SetAlpha(spriteRadialDimmerBottom, 0);
  Place(TransformOf(containerItemInformations), kPanelStartY, kHiddenScale);
  Place(TransformOf(labelTryAgain), kHiddenLabelY, kHiddenScale);
  Place(TransformOf(labelCongratulations), kHiddenLabelY, kHiddenScale);
  Place(TransformOf(labelTapToContinue), kHiddenLabelY, kHiddenScale);
  Show(buttonGiveRewards, false);
}

void HopaManager::ArmObject() {
  const auto found = Action::Bind(this, &HopaManager::OnItemFound);
  for (size_t i = 0; i < allElements.size(); ++i) {
    // Exactly one index matches, so one hit area is enabled and the others are switched off,
    // including any left on in the scene.
    const bool chosen = static_cast<int32_t>(i) == currentElementToFind;
    if (::Engine::GameObject* object = allElements[i].object.Get())
      if (auto* area = object->GetComponent<::Engine::UIHitArea>()) area->SetEnabled(chosen);
    if (::Engine::UIItem* button = allElements[i].button.Get()) {
      // Removed from every button first, so arming again neither doubles the handler nor leaves it
      // on an object chosen earlier.
      button->OnClick.Remove(found);
      if (chosen) button->OnClick.Add(found);
    }
  }
  // The name keys count from 1 and the list from 0: index 4 uses the key ending in 5.
  if (Label* name = labelItemName.Get()) name->SetText(ItemNameKey + std::to_string(currentElementToFind + 1));
}

void HopaManager::PlayIntro() {
  ::Engine::Transform* panel = TransformOf(containerItemInformations);
  ::Engine::Sequence intro = Tweens::NewSequence();
  intro.AppendInterval(kIntroWait);
  intro.Append(MoveAndScale(panel, kPanelY, 1, UIConstants::tweenTimeIn, UIConstants::tweenEaseIn));
  // Taps count only once the panel naming the object has arrived, after the wait and the move.
  intro.SetTarget(this).OnComplete([this] { introInput_.Release(); });
  intro_ = intro;
}

// ---- Buttons and the back key ------------------------------------------------------------

void HopaManager::OnEnable() {
  BindButtons(true);
  // While this is held, Update reads the back key itself and HandleBack decides what it does.
  backLock_ = VARNBackButtonManager::Hold("Holiday scene");
}

void HopaManager::OnDisable() {
  BindButtons(false);
  backLock_.Release();
}

// The callbacks of these tweens capture this object, so none may run after it is gone. The last
// three are reached by id because no member keeps them.
void HopaManager::OnDestroy() {
  intro_.Kill();
  celebration_.Kill();
  tapToContinue_.Kill();
  Tweens::Kill(std::string(ShowCooldownTweenId));
  Tweens::Kill(std::string(HideCooldownTweenId));
  Tweens::Kill(std::string(LoopTapToContinueTweenId));
}

void HopaManager::BindButtons(bool bind) {
  const std::pair<Ref<::Engine::UIItem>*, void (HopaManager::*)()> buttons[] = {
      {&buttonBacground, &HopaManager::ShowCooldown},
      {&buttonBack, &HopaManager::GoToMainScene},
      {&buttonGiveRewards, &HopaManager::GiveReward},
  };
  for (const auto& [button, method] : buttons) {
    ::Engine::UIItem* item = button->Get();
    if (!item) continue;
    const auto action = Action::Bind(this, method);
    // Removing first keeps one handler per button however often the object is enabled; when
    // unbinding, this is the whole job.
    item->OnClick.Remove(action);
    if (bind) item->OnClick.Add(action);
  }
}

void HopaManager::HandleBack() {
  // After the find, the back key collects the reward instead of leaving without it.
  if (itemFound)
    GiveReward();
  else
    GoToMainScene();
}

// ---- Wrong taps and the penalty ----------------------------------------------------------

void HopaManager::ShowCooldown() {
  // The background button stays bound during the celebration, so its taps are dropped here.
  if (itemFound) return;
  cooldownCounter = cooldown;
  penaltyInput_ = SharedManager::HoldUiInputOff("Holiday scene: penalty");
  // A hide still running would switch off, when it completes, the very parts shown below.
  Tweens::Kill(std::string(ShowCooldownTweenId));
  Tweens::Kill(std::string(HideCooldownTweenId));
  if (auto* dial = spriteRadialCooldown.Get()) {
    // The previous penalty left the dial empty and turned, so both are put back before it runs
    // again.
    dial->SetFillAmount(1);
    dial->GetTransform()->SetLocalEulerZ(0);
  }
  Show(labelCooldown, true);
  Show(spriteCooldownDimmer, true);
  Show(spriteRadialBackground, true);
  Show(spriteRadialCooldown, true);
  Show(labelTryAgain, true);
  penaltyShown_ = true;
  ::Orvandel::Log::Info("Holiday scene: wrong tap");

  // The dial runs a quarter of a second longer than the counter: a cooldown of 5 would give 5.25.
  // It is therefore not quite empty when HideCooldown begins.
  const float dialTime = cooldown + 0.25f;
  ::Engine::Sequence in = Tweens::NewSequence();
  in.Append(SpriteAlphaTween(spriteCooldownDimmer, kDimmerAlpha, kFade));
  in.Join(SpriteAlphaTween(spriteRadialBackground, 1, kFade));
  in.Join(FillTween(spriteRadialCooldown, 0, dialTime));
  // Two full turns over the life of the dial; without a dial the rest of the sequence plays
  // unchanged.
  if (auto* dial = spriteRadialCooldown.Get())
    in.Join(Tweens::BlendableRotateBy(dial->GetTransform(), -720, dialTime));
  in.Join(LabelAlphaTween(labelCooldown, 1, kFade));
  in.Join(GrayscaleTween(spriteBackgroundGrayscale, 0.2f, kFade));
  in.Join(MoveAndScale(TransformOf(labelTryAgain), kTryAgainY, 1, UIConstants::tweenTimeIn, UIConstants::tweenEaseIn));
  in.SetId(std::string(ShowCooldownTweenId)).SetTarget(this);
}

void HopaManager::Update() {
  // HideCooldown is called once per penalty: the frame that takes the counter to 0 or below calls
  // it, and the next frame fails this test.
  if (cooldownCounter > 0) {
    cooldownCounter -= ::Engine::Time::DeltaTime();
    if (Label* label = labelCooldown.Get())
      label->SetTextDirectly(::Engine::FormatSingle(std::max(0.0f, cooldownCounter), "N0"));
    if (cooldownCounter <= 0) HideCooldown();
  }
  if (!backButtonHandled && ::Engine::Input::GetKeyDown(::Engine::Input::BackKey)) {
    // Set before the call, so a second press during the scene change or the reward does nothing.
    backButtonHandled = true;
    HandleBack();
  }
}

void HopaManager::HideCooldown() {
  ::Engine::Sequence out = Tweens::NewSequence();
  out.Append(SpriteAlphaTween(spriteCooldownDimmer, 0, kFade));
  out.Join(SpriteAlphaTween(spriteRadialBackground, 0, kFade));
  out.Join(LabelAlphaTween(labelCooldown, 0, kFade));
  out.Join(FillTween(spriteRadialCooldown, 0, kFade));
  out.Join(GrayscaleTween(spriteBackgroundGrayscale, 0, kFade));
  out.Join(MoveAndScale(TransformOf(labelTryAgain), kHiddenLabelY, kHiddenScale, UIConstants::tweenTimeOut,
                        UIConstants::tweenEaseOut));
  // The parts stay active until the fade ends, then are hidden and given their exact resting
  // values, ready for the next wrong tap.
  out.SetId(std::string(HideCooldownTweenId)).SetTarget(this).OnComplete([this] {
    Show(spriteRadialCooldown, false);
    Show(spriteRadialBackground, false);
    Show(spriteCooldownDimmer, false);
    Show(labelCooldown, false);
    Show(labelTryAgain, false);
    if (auto* dial = spriteRadialCooldown.Get()) dial->SetFillAmount(0);
    SetAlpha(spriteCooldownDimmer, 0);
    if (auto* grey = spriteBackgroundGrayscale.Get()) grey->SetGrayscaleAmount(0);
    penaltyShown_ = false;
    // Input returns last. If it came back during the fade, a find could raise the cooldown dimmer,
    // which the celebration shares, and this callback would then hide it.
    penaltyInput_.Release();
  });
}

// ---- The find and the reward -------------------------------------------------------------

void HopaManager::OnItemFound() {
  // The second test keeps the index inside the list before it is used below.
  if (itemFound || currentElementToFind >= static_cast<int32_t>(allElements.size())) return;
  // From here on, ShowCooldown ignores background taps and HandleBack gives the reward.
  itemFound = true;
  Show(buttonBack, false);
  const Element& element = allElements[static_cast<size_t>(currentElementToFind)];
  if (::Engine::UIItem* button = element.button.Get())
    button->OnClick.Remove(Action::Bind(this, &HopaManager::OnItemFound));
  ::Engine::Sprite* sprite = element.sprite.Get();
  if (sprite) {
    // Made transparent before it is enabled, so the sprite does not flash at full strength ahead
    // of its fade.
    sprite->SetColor(::Engine::Color::white().WithAlpha(0));
    sprite->SetEnabled(true);
  }
  ::Engine::Transform* object = TransformOf(element.object);
  if (object) {
    ::Engine::Vector3 at = object->LocalPosition();
    at.z = kFoundObjectZ;
    object->SetLocalPosition(at);
  }
  Show(labelCongratulations, true);
  Show(spriteRadialDimmerTop, true);
  Show(spriteRadialDimmerBottom, true);
  Show(spriteCooldownDimmer, true);
  ::Orvandel::Log::Info(fmt::format("Holiday scene: found object {}", currentElementToFind));

  ::Engine::Sequence party = Tweens::NewSequence();
  party.Append(SpriteAlphaTween(element.sprite, 1, kFade));
  if (object) {
    // Read after the local z was changed above. The move works in world coordinates, so passing
    // this depth keeps the object in front while it travels to the centre.
    const float depth = object->Position().z;
    party.Append(Tweens::Move(object, {0, 50, depth}, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
    party.Join(Tweens::Scale(object, 0.9f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
  } else {
    // Stands in for the missing move, so the fades and the particles come at the same moment as
    // with an object.
    party.AppendInterval(UIConstants::tweenTimeIn);
  }
  party.Join(SpriteAlphaTween(spriteCooldownDimmer, kDimmerAlpha, kFade));
  party.Join(SpriteAlphaTween(spriteRadialDimmerTop, kDimmerAlpha, kFade));
  // Placed after the move, so the particles start when the object has arrived, just before its
  // punch.
  party.AppendCallback([this] {
    Play(psItemSparks);
    Play(psItemGlowSpiral);
    Play(psExplodeSparksInside);
    Play(psExplodeSparksOutside);
  });
  if (object)
    party.Append(Tweens::PunchScale(object, {0.15f, 0.15f, 0}, 0.8f, 4, 2.5f).SetEase(Ease::OutSine));
  else
    party.AppendInterval(0.8f);
  party.Join(SpriteAlphaTween(spriteRadialDimmerBottom, kDimmerAlpha, kFade));
  party.Append(MoveAndScale(TransformOf(labelCongratulations), kCongratulationsY, 1, UIConstants::tweenTimeIn,
                            UIConstants::tweenEaseIn));
  party.AppendInterval(1);
  party.SetTarget(this).OnComplete([this] { CelebrationEnded(); });
  celebration_ = party;
}

void HopaManager::CelebrationEnded() {
  Show(labelTapToContinue, true);
  ::Engine::Transform* label = TransformOf(labelTapToContinue);
  ::Engine::Sequence in = MoveAndScale(label, kTapToContinueY, 1, UIConstants::tweenTimeIn, UIConstants::tweenEaseIn);
  // The pulse waits for the slide to end because both scale the same label. It repeats without
  // end, so HideTapToContinue and OnDestroy stop it by its id.
  in.SetTarget(this).OnComplete([this, label] {
    // The raw pointer was taken earlier; the handle is tested as well to make sure the label still
    // exists.
    if (label && labelTapToContinue)
      Tweens::Scale(label, 1.1f, 1.5f)
          .SetEase(Ease::InOutQuad)
          .SetLoops(-1, ::Engine::LoopType::Yoyo)
          .SetId(std::string(LoopTapToContinueTweenId))
          .SetTarget(this);
  });
  tapToContinue_ = in;
  // Active while the label is still sliding in, so the player need not wait for it;
  // HideTapToContinue copes with a slide cut short.
  Show(buttonGiveRewards, true);
}

void HopaManager::HideTapToContinue() {
  Tweens::Kill(std::string(LoopTapToContinueTweenId));
  // Ending the slide as well keeps its completion from starting the pulse again on a label that is
  // on its way out.
  tapToContinue_.Kill();
  ::Engine::Sequence out = MoveAndScale(TransformOf(labelTapToContinue), kHiddenLabelY, kHiddenScale,
                                        UIConstants::tweenTimeOut, UIConstants::tweenEaseOut);
  out.SetTarget(this).OnComplete([this] { Show(labelTapToContinue, false); });
  tapToContinue_ = out;
}

// Chance stays in this overload, so the other one gives the same reward for the same draw.
void HopaManager::GiveReward() { GiveReward(::Engine::Random::Range(0, 100)); }

void HopaManager::GiveReward(int32_t draw) {
  // Both the reward button and the back key lead here, and the balance must be raised once.
  if (rewardGiven_) return;
  rewardGiven_ = true;
  HideTapToContinue();
  backLock_.Release();
  // Uses up the day's turn before anything is paid; HolidaysManager sets the mark again on the
  // next new server day of a holiday.
  HolidaysManager::SetholidayButtonIsActive(false);
  const Reward reward = RewardOfDraw(draw);
  const auto back = Action::Bind(this, &HopaManager::GoToMainScene);
  if (!reward.isChest) {
    ::Orvandel::Log::Info(fmt::format("Holiday scene: reward diamonds {}", reward.diamonds));
    // The balance is raised here and not by the popup, so the diamonds are kept even if none can
    // be shown. The sum is widened to 64 bits before adding, so it cannot overflow a 32-bit count.
    if (SharedManager* shared = SharedManager::Instance())
      shared->SetDiamonds(static_cast<int64_t>(shared->Diamonds()) + reward.diamonds, RewardSource);
    const int32_t amount = reward.diamonds;
    // The amount and the callback are captured by value, so the popup may open after this method
    // has returned.
    const bool queued = QueueHoldingBackKey("Holiday scene: reward", [amount, back](VARNPopupManager& popups) {
      RewardClaimPopupRequest claim = RewardClaimPopupRequest::Neutral(EnumRewardType::Diamond, amount);
      claim.rewardCurrencyType = EnumCurrencyType::Diamonds;
      popups.ShowRewardClaimPopup(claim, back);
    });
    // Comes after both the cleared button mark and the new balance, so one save covers the two.
    VARNSaveLoadManager::Instance().Save();
    // Without a popup nothing would run the callback, and the player would be left in the finished
    // scene.
    if (!queued) GoToMainScene();
    return;
  }
  ::Orvandel::Log::Info(fmt::format("Holiday scene: reward chest {}", static_cast<int32_t>(reward.chest)));
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) {
    GoToMainScene();
    return;
  }
  // The chest's popup gets the same callback as the diamonds' one, so either reward ends in
  // GoToMainScene.
  popups->ShowChestOpen(reward.chest, {}, back, true, false, false, 0, false);
}

void HopaManager::GoToMainScene() {
  // Both holds are dropped before the scene manager is looked up, so a missing one does not leave
  // input off. Either may have been released already, as the intro's is after a full intro.
  introInput_.Release();
  penaltyInput_.Release();
  SharedManager::EnableUiInput();
  VARNScenesManager* scenes = VARNScenesManager::Instance();
  if (!scenes) {
    ::Orvandel::Log::Error("HopaManager.GoToMainScene: there is no scene manager to go back to the hub with");
    return;
  }
  scenes->LoadLevel("Main_Scene", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                    0.25f, 0.25f);
}

}  // namespace Quenthal
