/*
 * Animates the reward popup in and out and plays the burst that makes the reward vanish.
 * TweenScreen is the way in: it prepares the parts if that has not happened yet, then runs the
 * entrance or the exit as one timed sequence. Both read the reward kind from the controller, so
 * its Setup must have run before the entrance picks the particle colours. The entrance holds a
 * back-key lock until its sequence completes, and the exit ends by calling the controller's
 * HidePopup. VIP points slide away, while other kinds get a flash, shakes and a burst.
 */
#include "app/popups/generic/RewardClaimPopupTweens.h"

#include "app/audio/VARNAudioManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/CameraShake.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/SoundEffects.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {
using Engine::Color;
using Engine::Ease;
using Engine::Tween;
using Engine::Tweens;
using Engine::Vector3;
using RewardType = RewardClaimPopupController::RewardType;

// The size at which the banner, the reward and the button start to grow. On the way out the banner
// and the button shrink back to it, and so does the reward for VIP points.
constexpr float kStartScale = 0.7f;

// Accepts the null that an unset handle yields, so callers can pass Get() straight in.
void SetActive(Engine::Component* part, bool active) {
  if (part && part->GetGameObject()) part->GetGameObject()->SetActive(active);
}

// Tweens below are null when their part is missing; a sequence skips them.
void InsertIf(Engine::Sequence& sequence, float at, const Tween& tween) {
  // An empty tween tests false. This keeps the timelines below free of a null check for each part,
  // and the other tweens keep their times when one is dropped.
  if (tween) sequence.Insert(at, tween);
}

Tween FadeTo(Engine::Sprite* sprite, float alpha, float duration) {
  if (!sprite) return {};
  return SpriteAlphaTween(sprite, alpha, duration).SetTarget(sprite);
}

Tween FadeTo(Orvandel::Localization::TextMeshOutline* label, float alpha, float duration) {
  if (!label) return {};
  return LabelAlphaTween(label, alpha, duration).SetTarget(label);
}

Tween MoveYTo(Engine::Transform* t, float y, float duration, Ease ease) {
  return t ? Tweens::LocalMoveY(t, y, duration).SetEase(ease) : Tween{};
}

Tween ScaleTo(Engine::Transform* t, float scale, float duration, Ease ease) {
  return t ? Tweens::Scale(t, scale, duration).SetEase(ease) : Tween{};
}

bool IsTicket(RewardType type) {
  return type == RewardType::SpecialEventTicket || type == RewardType::SurvivalTicket ||
         type == RewardType::ColosseumTicket;
}

Engine::MinMaxGradient Pair(Color a, Color b) { return Engine::MinMaxGradient(a, b); }

// Takes four colours as byte triples: two for the sparks, then two for the radial lines. The green
// set, for example, runs its sparks from 117, 254, 7 to 140, 252, 141 and its lines from 117, 254,
// 7 to 175, 253, 176. The lines get an alpha of 15 out of 255, about 6 percent.
RewardClaimPopupTweens::ParticleColors Colors(int r1, int g1, int b1, int r2, int g2, int b2, int lr1, int lg1,
                                              int lb1, int lr2, int lg2, int lb2) {
  // Radial lines stay faint so the halo keeps reading behind the reward.
  constexpr int kLinesAlpha = 15;
  return {Pair(Color::FromBytes(r1, g1, b1), Color::FromBytes(r2, g2, b2)),
          Pair(Color::FromBytes(lr1, lg1, lb1, kLinesAlpha), Color::FromBytes(lr2, lg2, lb2, kLinesAlpha))};
}
}  // namespace

// ---- Colours ----------------------------------------------------------------------------

RewardClaimPopupTweens::ParticleColors RewardClaimPopupTweens::ColorsFor(int rewardType, EnumClass skinClass,
                                                                         EnumItemRarity itemRarity) {
  // The shared palettes are lambdas, so one is built when its case is chosen and not on every
  // call.
  const auto green = [] { return Colors(117, 254, 7, 140, 252, 141, 117, 254, 7, 175, 253, 176); };
  const auto gold = [] { return Colors(255, 194, 63, 250, 223, 154, 255, 194, 63, 251, 255, 0); };
  const auto blue = [] { return Colors(60, 163, 244, 141, 214, 253, 63, 169, 255, 136, 210, 251); };
  const auto deepBlue = [] { return Colors(111, 190, 255, 4, 142, 255, 105, 188, 255, 0, 143, 255); };
  const auto pink = [] { return Colors(255, 133, 180, 255, 0, 98, 255, 120, 185, 255, 0, 100); };
  const auto red = [] { return Colors(255, 50, 55, 190, 20, 20, 225, 90, 99, 225, 70, 70); };
  const ParticleColors white{Pair(Color::white(), Color::white()), Pair(Color::white(), Color::white())};

  // The kind arrives as an int, and casting an unknown number such as -1 is legal because the enum
  // is based on int. It matches no case and ends at white. The skin class counts just for Skin and
  // the rarity just for Item.
  switch (static_cast<RewardType>(rewardType)) {
    case RewardType::Diamond:
    case RewardType::SpinTokenStandard: return green();
    case RewardType::Gold:
    case RewardType::VipPoints: return gold();
    case RewardType::SkillPoint:
    case RewardType::SpecialEventTicket:
    case RewardType::SurvivalTicket:
    case RewardType::ColosseumTicket:
    case RewardType::SharedCurrency: return blue();
    case RewardType::Talisman:
    case RewardType::Character:
    case RewardType::Ingot:
    case RewardType::Resource:
    case RewardType::ChestTokens: return deepBlue();
    case RewardType::Rubies:
    case RewardType::SpinTokenPremium:
    case RewardType::SkipTokens: return pink();
    case RewardType::EnchantmentBook: return red();
    case RewardType::Skin:
      switch (skinClass) {
        case EnumClass::Mage: return deepBlue();
        case EnumClass::WeaponShield: return pink();
        case EnumClass::Archer: return Colors(255, 215, 129, 255, 174, 0, 255, 225, 161, 255, 174, 0);
        default: return white;
      }
    case RewardType::Item:
      switch (itemRarity) {
        case EnumItemRarity::Common: return Colors(225, 156, 88, 253, 222, 194, 240, 132, 69, 255, 217, 186);
        case EnumItemRarity::Rare: return Colors(12, 202, 229, 146, 215, 255, 5, 209, 238, 146, 215, 255);
        case EnumItemRarity::Epic: return Colors(234, 136, 224, 219, 47, 209, 255, 148, 251, 167, 56, 255);
        case EnumItemRarity::Legendary: return Colors(255, 244, 113, 255, 174, 0, 253, 243, 99, 253, 179, 20);
        case EnumItemRarity::Mythic: return red();
        default: return white;
      }
  }
  return white;
}

// ---- Preparation ------------------------------------------------------------------------

void RewardClaimPopupTweens::Awake() { PrepareScreen(); }

// Puts the parts where the entrance starts from. The flag is set so that TweenScreen does not
// repeat this before the exit, which would hide the groups and snap them back to their start
// places in one frame.
void RewardClaimPopupTweens::PrepareScreen() {
  prepared_ = true;
  // Moves a group in y and leaves the x and z of the template as they are.
  const auto place = [](Engine::Transform* group, float y) {
    if (!group) return;
    group->GetGameObject()->SetActive(false);
    Vector3 p = group->LocalPosition();
    p.y = y;
    group->SetLocalPosition(p);
    group->SetLocalScale(Vector3(kStartScale, kStartScale, kStartScale));
  };
  place(containerBanner.Get(), sPosContainerBanner);
  place(containerReward.Get(), sPosContainerReward);
  place(buttonClaim.Get(), sPosButtonClaim);

  // A loop over a braced list needs elements of one type, hence the cast of the first mask to the
  // plain sprite type the other two have.
  for (Engine::Sprite* mask : {static_cast<Engine::Sprite*>(spriteMaskReward.Get()), spriteMaskRewardFlag.Get(),
                               spriteMaskRewardTicket.Get()}) {
    if (!mask) continue;
    // Alpha 0 lets the flash rise from invisible. The masks stay inactive until TweenRewardMask
    // switches on the ones its reward kind needs.
    mask->SetColor(Color(1, 1, 1, 0));
    SetActive(mask, false);
  }

  // A camera that is already set wins, and the main camera is tried next.
  if (!camera) camera = Engine::Camera::Main();
  // Else the UI camera that draws this popup.
  if (!camera) camera = Engine::Camera::ForLayer(GetGameObject()->Layer());
  if (Engine::Camera* cam = camera.Get()) {
    // The rest pose is read here, before this component has shaken anything. Reading it when a
    // shake starts would be wrong for the second one, which begins half a second after the first
    // and may find the camera still off its place.
    cameraRestPosition_ = cam->GetTransform()->LocalPosition();
    cameraRestRotation_ = cam->GetTransform()->LocalEulerZ();
  }
}

// False without a controller, so the exit then takes the longer path with the flash.
bool RewardClaimPopupTweens::IsVipPoints() const {
  const auto* controller = rewardClaimPopupController.Get();
  return controller && controller->currentRewardType == RewardType::VipPoints;
}

void RewardClaimPopupTweens::TweenScreen(EnumTweenDirection direction) {
  // Covers a call that arrives before Awake; the tweens need the start places and the camera's
  // rest pose.
  if (!prepared_) PrepareScreen();
  if (direction == EnumTweenDirection::In)
    InPopup();
  else
    OutPopup();
}

// ---- Entrance ---------------------------------------------------------------------------

void RewardClaimPopupTweens::SetupParticles() {
  // Without a controller the -1 matches no reward kind, so the particles come out white.
  const auto* controller = rewardClaimPopupController.Get();
  const ParticleColors colors =
      controller ? ColorsFor(static_cast<int>(controller->currentRewardType), controller->skinClass,
                             controller->itemRarity)
                 : ColorsFor(-1, EnumClass::Count, EnumItemRarity::Count);
  colorPsSparks = colors.sparks;
  colorPsRadialLines = colors.radialLines;
  if (auto* sparks = psSparks.Get()) sparks->SetStartColor(colorPsSparks);
  if (auto* lines = psRadialLines.Get()) lines->SetStartColor(colorPsRadialLines);
}

void RewardClaimPopupTweens::PlayParticles() {
  if (auto* sparks = psSparks.Get()) sparks->Play();
  if (auto* lines = psRadialLines.Get()) lines->Play();
}

void RewardClaimPopupTweens::InPopup() {
  // Taken before anything moves, because InitiateHidePopup refuses while the back key is locked. A
  // claim during the entrance would otherwise run the exit tweens against these on the same
  // groups.
  entranceLock_ = VARNBackButtonManager::Hold("popup RewardClaim: entrance");
  SetupParticles();
  PlayParticles();
  // PrepareScreen left the groups inactive. All three are switched on now, at their start places
  // and reduced scale, although the banner and the button do not move until 0.8 seconds.
  for (Engine::Transform* group : {containerBanner.Get(), containerReward.Get(), buttonClaim.Get()})
    if (group) group->GetGameObject()->SetActive(true);

  auto sequence = Tweens::NewSequence();
  // The steps follow one another: the background darkens from 0 to 0.4 seconds, the reward and the
  // dimmers come in from 0.4 to 0.8, and the banner and the button from 0.8 to 1.2.
  InsertIf(sequence, 0, FadeTo(spriteBackground.Get(), 0.85f, 0.4f).SetEase(Ease::InOutSine));
  Engine::Transform* reward = containerReward.Get();
  InsertIf(sequence, 0.4f, MoveYTo(reward, ePosContainerReward, 0.4f, UIConstants::tweenEaseIn));
  InsertIf(sequence, 0.4f, ScaleTo(reward, 1, 0.4f, UIConstants::tweenEaseIn));
  InsertIf(sequence, 0.4f, FadeTo(spriteRadialDimmer1.Get(), 1, 0.4f).SetEase(Ease::InOutSine));
  InsertIf(sequence, 0.4f, FadeTo(spriteRadialDimmer2.Get(), 1, 0.4f).SetEase(Ease::InOutSine));
  InsertIf(sequence, 0.4f, FadeTo(spriteRadialDimmer3.Get(), 0.6f, 0.4f).SetEase(Ease::InOutSine));
  InsertIf(sequence, 0.4f, FadeTo(spriteRadialDimmer4.Get(), 0.6f, 0.4f).SetEase(Ease::InOutSine));
  Engine::Transform* banner = containerBanner.Get();
  Engine::Transform* button = buttonClaim.Get();
  InsertIf(sequence, 0.8f, MoveYTo(banner, ePosContainerBanner, 0.4f, UIConstants::tweenEaseIn));
  InsertIf(sequence, 0.8f, ScaleTo(banner, 1, 0.4f, UIConstants::tweenEaseIn));
  InsertIf(sequence, 0.8f, MoveYTo(button, ePosButtonClaim, 0.4f, Ease::InOutSine));
  InsertIf(sequence, 0.8f, ScaleTo(button, 1, 0.4f, UIConstants::tweenEaseIn));
  // Keeps the full length even when the template lacks a group.
  sequence.InsertCallback(1.2f, [] {});
  // Its end gives back the lock this entrance took and the level an opener
  // handed to the request, so that the claim button and the key close it.
  sequence.SetUpdate(true).SetTarget(this).OnComplete([this] {
    // The lock must be given back here, or the claim button and the back key would stay without
    // effect. The UI input goes on at the same moment, when the groups have stopped moving.
    entranceLock_.Release();
    if (auto* popup = GetComponentInParent<PopupController>()) popup->ReleaseEntranceLocks();
    SharedManager::EnableUiInput();
  });
}

// ---- Exit -------------------------------------------------------------------------------

void RewardClaimPopupTweens::StopParticles() {
  // Emission stops, so no new sparks appear, while those still alive run at speed 15 and die out
  // soon. At normal speed, long-lived ones could hang over the closing popup.
  if (auto* sparks = psSparks.Get()) {
    sparks->SetLoop(false);
    sparks->SetSimulationSpeed(15);
    sparks->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
  }
  if (auto* lines = psRadialLines.Get()) {
    lines->SetSimulationSpeed(10);
    lines->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
  }
}

void RewardClaimPopupTweens::OutPopup() {
  const bool vip = IsVipPoints();
  // Starts a sequence of its own that runs beside the one below from the same moment, which is why
  // the background can be timed to wait for it.
  if (!vip) TweenRewardMask();
  StopParticles();

  const float out = UIConstants::tweenTimeOut;
  const Ease ease = UIConstants::tweenEaseOut;
  Engine::Transform* banner = containerBanner.Get();
  Engine::Transform* reward = containerReward.Get();
  Engine::Transform* button = buttonClaim.Get();
  auto sequence = Tweens::NewSequence();
  InsertIf(sequence, 0, MoveYTo(banner, sPosContainerBanner, out, ease));
  InsertIf(sequence, 0, ScaleTo(banner, kStartScale, out, ease));
  InsertIf(sequence, 0, MoveYTo(button, sPosButtonClaim, out, ease));
  InsertIf(sequence, 0, ScaleTo(button, kStartScale, out, ease));
  // VIP points have no burst to hide them, so the reward group moves back along with the banner
  // and the button. For other kinds the group stays put for the flash, and just the quantity label
  // fades.
  if (vip) {
    InsertIf(sequence, 0, MoveYTo(reward, sPosContainerReward, out, ease));
    InsertIf(sequence, 0, ScaleTo(reward, kStartScale, out, ease));
  } else {
    InsertIf(sequence, 0, FadeTo(labelQuantity.Get(), 0, out).SetEase(Ease::InOutSine));
  }
  for (Engine::Sprite* dimmer :
       {spriteRadialDimmer1.Get(), spriteRadialDimmer2.Get(), spriteRadialDimmer3.Get(), spriteRadialDimmer4.Get()})
    InsertIf(sequence, 0, FadeTo(dimmer, 0, out).SetEase(Ease::InOutSine));
  // Everything but VIP points holds for the flash and the burst.
  const float backgroundAt = vip ? out : out + 0.9f;
  // If the out time were 0.2 seconds, VIP points would fade the background from 0.2 to 0.5 and
  // other kinds from 1.1 to 1.4. The flash lasts 0.85 seconds, so it is over before the background
  // starts to go.
  InsertIf(sequence, backgroundAt, FadeTo(spriteBackground.Get(), 0, 0.3f).SetEase(Ease::InOutSine));
  // An empty callback marks the end of the fade, so the sequence keeps its length without a
  // background sprite and HidePopup does not come early.
  sequence.InsertCallback(backgroundAt + 0.3f, [] {});
  sequence.SetUpdate(true).SetTarget(this).OnComplete([this] {
    // The groups go off first, so they do not show during the base's own hide animation. HidePopup
    // then also releases the exit lock.
    for (Engine::Transform* group : {containerBanner.Get(), containerReward.Get(), buttonClaim.Get()})
      if (group) group->GetGameObject()->SetActive(false);
    if (auto* controller = rewardClaimPopupController.Get()) controller->HidePopup();
  });
}

void RewardClaimPopupTweens::TweenRewardMask() {
  ShakeCamera(2);
  ShakeReward();
  const auto* controller = rewardClaimPopupController.Get();
  // Diamond is the fallback without a controller and selects the ordinary mask.
  const RewardType type = controller ? controller->currentRewardType : RewardType::Diamond;
  // A ticket swaps the ordinary mask for its own, while an item lights the flag mask beside the
  // ordinary one. That makes two active masks for an item and one for any other kind.
  if (IsTicket(type)) {
    SetActive(spriteMaskReward.Get(), false);
    SetActive(spriteMaskRewardTicket.Get(), true);
  } else {
    SetActive(spriteMaskReward.Get(), true);
  }
  if (type == RewardType::Item) SetActive(spriteMaskRewardFlag.Get(), true);
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::Tickets);

  Engine::Sprite* masks[] = {spriteMaskReward.Get(), spriteMaskRewardFlag.Get(), spriteMaskRewardTicket.Get()};
  auto sequence = Tweens::NewSequence();
  // The fades go to all three masks, and on an inactive one they show nothing. Each mask rises for
  // 0.55 seconds and falls for 0.3 straight after, so its two fades do not overlap.
  for (Engine::Sprite* mask : masks) InsertIf(sequence, 0, FadeTo(mask, 1, 0.55f).SetEase(Ease::InOutSine));
  // Fires 0.05 seconds before the masks are full. InOutSine has brought them to about 0.98 by
  // then, so the reward disappears under cover of the flash. Much earlier, the player would see it
  // vanish.
  sequence.InsertCallback(0.5f, [this] { PlayClaimParticles(); });
  for (Engine::Sprite* mask : masks) InsertIf(sequence, 0.55f, FadeTo(mask, 0, 0.3f).SetEase(Ease::OutQuint));
  // This is the end of the fade-out, 0.55 plus 0.3 seconds. Switching the masks off sooner would
  // cut the flash short.
  sequence.InsertCallback(0.85f, [this] {
    SetActive(spriteMaskReward.Get(), false);
    SetActive(spriteMaskRewardFlag.Get(), false);
    SetActive(spriteMaskRewardTicket.Get(), false);
  });
  sequence.SetUpdate(true).SetTarget(this);
}

// The bump, the burst and the shake go ahead even without a controller. Hiding the reward needs
// one, because the controller holds the displays.
void RewardClaimPopupTweens::PlayClaimParticles() {
  BumpReward();
  if (auto* burst = containerParticlesClaim.Get()) burst->SetActive(true);
  ShakeCamera(4);
  auto* controller = rewardClaimPopupController.Get();
  if (!controller) return;
  // Each case hides the part that Setup showed for that kind; a character shares the skin icon, so
  // both hide it. The default is the currency card, so a new kind with a display of its own needs
  // a case here, or it stays visible after the burst.
  switch (controller->currentRewardType) {
    case RewardType::Skin:
    case RewardType::Character: SetActive(controller->containerRewardSkin.Get(), false); break;
    case RewardType::Item: SetActive(controller->containerRewardItem.Get(), false); break;
    case RewardType::SpecialEventTicket:
    case RewardType::SurvivalTicket:
    case RewardType::ColosseumTicket: SetActive(controller->spriteIconSpecialEventTicket.Get(), false); break;
    case RewardType::Talisman:
      if (auto* talisman = controller->containerRewardTalisman.Get()) talisman->SetActive(false);
      break;
    case RewardType::Resource: SetActive(controller->containerRewardResource.Get(), false); break;
    case RewardType::EnchantmentBook: SetActive(controller->containerRewardToms.Get(), false); break;
    // OutPopup skips the flash for VIP points. The empty case keeps them apart from the currency
    // default.
    case RewardType::VipPoints: break;
    default: SetActive(controller->containerRewardCurrency.Get(), false); break;
  }
}

// ---- Shakes and bump ----------------------------------------------------------------------

void RewardClaimPopupTweens::ShakeCamera(int level) {
  Engine::Camera* cam = camera.Get();
  if (!cam) return;
  // Two strengths: level 4 and above shake hard, any other level gently.
  constexpr CameraShakeSpec kGentle{0.4f, 4, 15, 40, 0.5f, 15, 20, 35, true};
  constexpr CameraShakeSpec kHard{0.4f, 8, 25, 50, 0.5f, 25, 30, 45, true};
  // Back to where the camera rested before any shake: the UI camera stands
  // back from the popups it draws.
  ShakeCameraThenRest(*cam, level >= 4 ? kHard : kGentle, {cameraRestPosition_, cameraRestRotation_}).SetUpdate(true);
}

// Turns the icon about z and moves it in x and y, so it stays in its plane. Both shakes run on
// their own, outside the mask sequence, and do not change its length.
void RewardClaimPopupTweens::ShakeReward() {
  Engine::Transform* icon = containerRewardIcon.Get();
  if (!icon) return;
  Tweens::ShakeRotation(icon, 1, Vector3(0, 0, 2), 50, 40, true).SetEase(Ease::OutQuart).SetUpdate(true);
  Tweens::ShakePosition(icon, 1, Vector3(5, 5, 0), 20, 120, true, true).SetEase(Ease::OutQuart).SetUpdate(true);
}

// The punch has no z part, so the icon swells in width and height alone. It starts with the burst,
// on top of the shakes begun half a second before.
void RewardClaimPopupTweens::BumpReward() {
  Engine::Transform* icon = containerRewardIcon.Get();
  if (!icon) return;
  Tweens::PunchScale(icon, Vector3(0.2f, 0.2f, 0), 0.5f, 6, 3).SetEase(Ease::OutSine).SetUpdate(true);
}

}  // namespace Quenthal
