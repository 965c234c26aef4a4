// The animations the screens play on an item card: show and hide, the ready
// arrow, gains of parts, the ready switch, evolve counting and scaling, the
// upgrade effect set (mask flash, shake, glow, bump), the picture's blink,
// the new-item badge and the chest's particles. Times are game time.
//
// Every tween targets the object it animates, so it stops without its
// callbacks once that object is gone; callbacks reach the card through a
// handle for the same reason.

#include "app/audio/VARNAudioManager.h"
#include "app/scenes/UIEffectFadeTransition.h"
#include "app/widgets/SpriteBlink.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemUpgradeEffects.h"
#include "balance/constants/UIConstants.h"
#include "config/CurrentSource.h"
#include "balance/utils/VARNUtils.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIProgressBar.h"
#include "app/widgets/icons/ItemIconManager.h"

namespace Quenthal {
namespace {

using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tween;
using ::Engine::Tweens;
using ::Engine::Vector3;

// Alpha tweens of a sprite's or a label's colour, keeping the other channels.
Tween FadeSprite(::Engine::Sprite* sprite, float alpha, float duration) {
  return SpriteAlphaTween(sprite, alpha, duration).SetTarget(sprite);
}

Tween FadeLabel(::Orvandel::Localization::TextMeshOutline* label, float alpha, float duration) {
  return LabelAlphaTween(label, alpha, duration).SetTarget(label);
}

// The getter supplies the start value, so the bar runs from where it stands now rather than from a
// value the caller passes. Both lambdas hold a handle and cope with a bar that has gone: the
// getter then gives 0 and the setter does nothing.
Tween FillTo(::Engine::UIProgressBar* bar, float value, float duration) {
  ::Engine::Handle<::Engine::UIProgressBar> target(bar);
  return Tweens::To([target] { return target ? target->Value() : 0.0f; },
                    [target](float v) {
                      if (auto* b = target.Get()) b->SetValue(v);
                    },
                    value, duration)
      .SetTarget(bar);
}

Tween ColourTo(::Engine::Sprite* sprite, Color colour, float duration) {
  return SpriteColorTween(sprite, colour, duration)
      .SetTarget(sprite);
}

// Takes an empty handle without complaint, so callers can pass optional parts of the card without
// testing them first. It is the component's whole game object that is switched, not the component
// alone.
template <class T>
void SetComponentActive(const ::Engine::Handle<T>& component, bool active) {
  if (auto* c = component.Get()) c->GetGameObject()->SetActive(active);
}

// The object is switched on before Play, because these effects may be sitting on an inactive
// object. An empty handle is skipped, which ShowNewItemBadge relies on for rarities that have no
// particles.
void Play(const ::Engine::Handle<::Engine::ParticleSystem>& particles) {
  if (auto* p = particles.Get()) {
    p->GetGameObject()->SetActive(true);
    p->Play();
  }
}

}  // namespace

// ---- Show and hide --------------------------------------------------------------------

void ItemIcon::TweenShow() {
  // A hide still running would fade the card out again and hide it at its end.
  Tweens::Kill(InstanceKey(TweenHideId));
  std::vector<::Engine::Sprite*> sprites;
  for (const auto& s : spritesSlicedTweenElements)
    if (s) sprites.push_back(s.Get());
  for (const auto& s : spritesNormalTweenElements)
    if (s) sprites.push_back(s.Get());
  auto* label = labelBaseStatistic.Get();
  // Alphas drop to 0 while the card may still be inactive. Were SetActive to come first, the card
  // could appear at its old alpha before the fade begins.
  if (label) label->SetAlpha(0);
  for (auto* s : sprites) s->SetAlpha(0);
  SetActive(true);
  if (label) FadeLabel(label, 1, 0.4f).SetEase(Ease::InOutSine);
  for (auto* s : sprites) FadeSprite(s, 1, 0.4f).SetEase(Ease::InOutSine);
}

void ItemIcon::TweenHide() {
  // The fades and the final switch-off all carry this one id, so the single kill in TweenShow
  // cancels the whole hide, including the callback that would deactivate the card.
  const std::string id = InstanceKey(TweenHideId);
  for (const auto& s : spritesSlicedTweenElements)
    if (s) FadeSprite(s.Get(), 0, 0.3f).SetEase(Ease::InOutSine).SetId(id);
  for (const auto& s : spritesNormalTweenElements)
    if (s) FadeSprite(s.Get(), 0, 0.3f).SetEase(Ease::InOutSine).SetId(id);
  auto hide = [icon = ::Engine::Handle<ItemIcon>(this)] {
    if (auto* self = icon.Get()) self->SetActive(false);
  };
  // The card is switched off when the label's fade ends. Without a label a delayed call of the
  // same 0.3 s takes that role, so cards of either kind disappear only after their sprites have
  // faded.
  if (auto* label = labelBaseStatistic.Get())
    FadeLabel(label, 0, 0.3f).SetEase(Ease::InOutSine).SetId(id).OnComplete(hide);
  else
    Tweens::DelayedCall(0.3f, hide).SetTarget(this).SetId(id);
}

// ---- Ready arrow ----------------------------------------------------------------------

void ItemIcon::TweenArrowIndicatorUp() {
  auto* arrow = arrowIndicatorUp.Get();
  if (!arrow) return;
  // Any earlier loop is killed first so that two loops never pull the same transform. The explicit
  // reset below also covers an arrow that was left scaled to 0 or part-way by something other than
  // this loop.
  const std::string id = InstanceKey(TweenIndicatorId);
  Tweens::Kill(id);
  ::Engine::Transform* t = arrow->GetTransform();
  t->SetLocalPosition(Vector3::zero());
  t->SetLocalScale(Vector3::one());
  ::Engine::Handle<::Engine::Transform> arrowTransform(t);
  // One round lasts 2 s: 1 s rising 5 units while narrowing to 0.85 by 0.95, 0.7 s falling back to
  // full size, then 0.3 s at rest. It restarts until it is killed by id or the arrow goes.
  Tweens::NewSequence()
      .Append(Tweens::LocalMoveY(t, 5, 1).SetEase(Ease::OutCubic))
      .Join(Tweens::ScaleX(t, 0.85f, 1).SetEase(Ease::OutCubic))
      .Join(Tweens::ScaleY(t, 0.95f, 1).SetEase(Ease::OutCubic))
      .Append(Tweens::LocalMoveY(t, 0, 0.7f).SetEase(Ease::OutQuint))
      .Join(Tweens::Scale(t, 1.0f, 0.7f).SetEase(Ease::OutQuint))
      .AppendInterval(0.3f)
      .SetLoops(-1, ::Engine::LoopType::Restart)
      .SetAutoKill(false)
      .SetId(id)
      .SetTarget(arrow)
      .OnKill([arrowTransform] {
        // A kill can land anywhere in the round, so the arrow is put back to its rest position and
        // size; otherwise it would stay raised and squeezed.
        if (auto* at = arrowTransform.Get()) {
          at->SetLocalPosition(Vector3::zero());
          at->SetLocalScale(Vector3::one());
        }
      });
}

void ItemIcon::FadeOutIndicatorUp() {
  // Works only while the ready flag is still set, so a caller must clear isReadyForUpgrade after
  // this call, not before it.
  if (!isReadyForUpgrade) return;
  auto* arrow = arrowIndicatorUp.Get();
  auto* sprite = arrow ? arrow->GetComponent<::Engine::Sprite>() : nullptr;
  if (!sprite) return;
  ::Engine::Handle<::Engine::Sprite> target(sprite);
  FadeSprite(sprite, 0, 0.2f).SetEase(Ease::InOutSine).OnComplete([target] {
    if (auto* s = target.Get()) {
      // The object goes off before the colour is restored, so the arrow does not flash back. White
      // brings the alpha back too, ready for the next time the arrow is switched on.
      s->GetGameObject()->SetActive(false);
      s->SetColor(Color::white());
    }
  });
}

// ---- Parts gained ---------------------------------------------------------------------

void ItemIcon::TweenProgressBarToUpgrade(bool useUpgradeReadyParticles, bool instant) {
  // Without an entity there is no count to show, and a cost of 0 or less would make the division
  // below meaningless.
  if (!jsonEntity || upgradeCost <= 0) return;
  // The bar aims at the owned share of the cost, for example 30 parts of 50 gives 0.6. The ratio
  // is not clamped here, so 60 of 50 is passed on as 1.2.
  const float target = static_cast<float>(jsonEntity->ItemQuantity) / static_cast<float>(upgradeCost);
  if (instant) {
    // A running count would keep writing the label and bar after the final values are set, so it
    // is stopped first. Its completion does not run on a kill, which is why the finish step is
    // called directly below.
    if (Tweens::IsTweening(TweenProgressBarToUpgradeId)) Tweens::Kill(TweenProgressBarToUpgradeId);
    if (auto* bar = progressBar.Get()) bar->SetValue(target);
    WriteQuantityLabel(startItemQuantity + gainedItemQuantity);
    FinishTweenProgressBarToUpgrade(useUpgradeReadyParticles);
    return;
  }
  ::Engine::Handle<ItemIcon> icon(this);
  // The counter lives on the heap and is shared by getter and setter, because the tween goes on
  // after this method returns. It counts only the gain: with a start of 20 and a gain of 10 it
  // runs 0 to 10 and the label reads 20 to 30.
  auto counter = std::make_shared<int>(0);
  auto sequence = Tweens::NewSequence()
                      .Append(Tweens::To([counter] { return *counter; },
                                         [counter, icon](int value) {
                                           *counter = value;
                                           if (auto* self = icon.Get())
                                             self->WriteQuantityLabel(self->startItemQuantity + value);
                                         },
                                         static_cast<int>(gainedItemQuantity), 0.3f)
                                  .SetEase(Ease::OutQuad));
  // Joined to the count, so bar and label move over the same 0.3 s. With no bar the label still
  // counts and the finish step still runs.
  if (auto* bar = progressBar.Get()) sequence.Join(FillTo(bar, target, 0.3f).SetEase(Ease::OutQuad));
  sequence.SetId(TweenProgressBarToUpgradeId).SetTarget(this).OnComplete([icon, useUpgradeReadyParticles] {
    if (auto* self = icon.Get()) self->FinishTweenProgressBarToUpgrade(useUpgradeReadyParticles);
  });
}

void ItemIcon::FinishTweenProgressBarToUpgrade(bool useUpgradeReadyParticles) {
  // The flag is a one-time pass: it is cleared at once, so a second finish neither pops the arrow
  // again nor replays the particles. Cards that do not reach the cost leave here.
  if (!willBeReadyForUpgrade) return;
  willBeReadyForUpgrade = false;
  auto* arrow = arrowIndicatorUp.Get();
  if (arrow) {
    // Scaled to 0 before it is switched on, so the arrow grows from nothing instead of showing at
    // full size first.
    arrow->GetTransform()->SetLocalScale(Vector3::zero());
    arrow->SetActive(true);
  }
  SetUpgradeParticlesActive(true);
  if (useUpgradeReadyParticles) Play(particleProgressBarChange);
  ::Engine::Handle<ItemIcon> icon(this);
  auto sequence = Tweens::NewSequence();
  if (arrow) sequence.Append(Tweens::Scale(arrow->GetTransform(), 1.0f, 0.3f).SetEase(UIConstants::tweenEaseIn));
  if (auto* fill = slicedSpriteProgressBar.Get())
    sequence.Join(ColourTo(fill, UIConstants::colorItemIconProgressBarGreen, 0.3f).SetEase(Ease::OutQuad));
  // The arrow's loop waits for this sequence because TweenArrowIndicatorUp sets the scale to 1 and
  // animates it; started earlier, the two would fight over the same scale.
  sequence.SetTarget(this).OnComplete([icon] {
    if (auto* self = icon.Get()) {
      self->TweenArrowIndicatorUp();
      self->StartSweep();
    }
  });
}

// Compares the wanted state with isReadyForUpgrade and acts only on a difference, so repeated
// calls with the same value do not restart anything. Going ready mirrors the pop in
// FinishTweenProgressBarToUpgrade, but takes 1 s instead of 0.3 s and plays no burst.
void ItemIcon::ChangeItemIconVisualState(bool changeToUpgrade) {
  if (changeToUpgrade && !isReadyForUpgrade) {
    isReadyForUpgrade = true;
    auto* arrow = arrowIndicatorUp.Get();
    if (arrow) {
      arrow->GetTransform()->SetLocalScale(Vector3::zero());
      arrow->SetActive(true);
    }
    SetUpgradeParticlesActive(true);
    ::Engine::Handle<ItemIcon> icon(this);
    auto sequence = Tweens::NewSequence();
    if (arrow) sequence.Append(Tweens::Scale(arrow->GetTransform(), 1.0f, 1).SetEase(UIConstants::tweenEaseIn));
    if (auto* fill = slicedSpriteProgressBar.Get())
      sequence.Join(ColourTo(fill, UIConstants::colorItemIconProgressBarGreen, 1).SetEase(Ease::OutQuad));
    sequence.SetTarget(this).OnComplete([icon] {
      if (auto* self = icon.Get()) {
        self->TweenArrowIndicatorUp();
        self->StartSweep();
      }
    });
  } else if (!changeToUpgrade && isReadyForUpgrade) {
    // The order matters: FadeOutIndicatorUp returns early once the ready flag is false, so the
    // flag is cleared at the end of this branch.
    FadeOutIndicatorUp();
    StopSweep();
    SetUpgradeParticlesActive(false);
    if (auto* fill = slicedSpriteProgressBar.Get())
      ColourTo(fill, UIConstants::colorItemIconProgressBarBlue, 1).SetEase(Ease::OutQuad);
    isReadyForUpgrade = false;
  }
}

// Expects ItemQuantity to hold the new amount already and replays the change leading up to it. The
// arguments only shape the label's count; the stored quantity is not altered.
void ItemIcon::TweenEvolveChangeProgressValueBy(int64_t changeByValue, bool addValue) {
  if (!jsonEntity || upgradeCost <= 0) return;
  const int64_t parts = jsonEntity->ItemQuantity;
  // Meeting the cost exactly counts as ready: 50 parts at a cost of 50 switch the card over, 49
  // switch it back.
  ChangeItemIconVisualState(parts >= upgradeCost);
  // Works back to the amount before the change. With 70 parts now and a change of 30, adding
  // counts 40 up to 70, and removing counts 100 down to 70.
  const int64_t start = addValue ? parts - changeByValue : parts + changeByValue;
  ::Engine::Handle<ItemIcon> icon(this);
  auto counter = std::make_shared<int>(0);
  auto sequence = Tweens::NewSequence().Append(
      Tweens::To([counter] { return *counter; },
                 [counter, icon, start, addValue](int value) {
                   *counter = value;
                   if (auto* self = icon.Get()) self->WriteQuantityLabel(addValue ? start + value : start - value);
                 },
                 static_cast<int>(changeByValue), 0.6f)
          .SetEase(Ease::OutQuad));
  // The bar does not use the start worked out above; it moves from its present fill to the new
  // ratio.
  if (auto* bar = progressBar.Get())
    sequence.Join(FillTo(bar, static_cast<float>(parts) / static_cast<float>(upgradeCost), 0.6f).SetEase(Ease::OutQuad));
  sequence.SetTarget(this);
}

void ItemIcon::TweenScaleEvolveCardsOut() {
  ::Engine::Transform* t = GetTransform();
  // Shrinks slowly to 0.9 over 0.8 s, then returns to 1 in 0.1 s, so the card ends at full size.
  // TweenScaleEvolveCardsIn is the counterpart that swells to 1.1.
  Tweens::NewSequence()
      .Append(Tweens::Scale(t, 0.9f, 0.8f).SetEase(Ease::OutQuad))
      .Append(Tweens::Scale(t, 1.0f, 0.1f).SetEase(Ease::OutQuad))
      .SetTarget(t);
}

void ItemIcon::TweenScaleEvolveCardsIn() {
  ::Engine::Transform* t = GetTransform();
  Tweens::NewSequence()
      .Append(Tweens::Scale(t, 1.1f, 0.8f).SetEase(Ease::InQuad))
      .Append(Tweens::Scale(t, 1.0f, 0.1f).SetEase(Ease::InQuad))
      .SetTarget(t);
}

// ---- Upgrade effect set ---------------------------------------------------------------

void ItemIcon::ShakeItemIcon() {
  ::Engine::Transform* t = GetTransform();
  // Rotation is shaken about z only and position in x and y only, which keeps the card in its
  // plane. The id is what StopItemIconUpgradeEffects uses to cut the shake short.
  Tweens::NewSequence()
      .Append(Tweens::ShakeRotation(t, 1, Vector3{0, 0, 2}, 50, 40, true).SetEase(Ease::OutQuart))
      .Join(Tweens::ShakePosition(t, 1, Vector3{5, 5, 0}, 20, 120, true, true).SetEase(Ease::OutQuart))
      .SetId(ShakeItemIconId)
      .SetTarget(t);
}

void ItemIcon::PrepareOuterGlowForUpgrade(bool useFrameColor) {
  auto* glow = spriteOuterGlow.Get();
  if (!glow) return;
  // Green is the fallback: it applies when no frame colour is wanted and for rarities without a
  // case below.
  Color colour = UIConstants::colorUIGreen;
  if (useFrameColor) {
    switch (itemRarity) {
      case EnumItemRarity::Common: colour = UIConstants::colorItemIconOuterGlowCommon; break;
      case EnumItemRarity::Rare: colour = UIConstants::colorItemIconOuterGlowRare; break;
      case EnumItemRarity::Epic: colour = UIConstants::colorItemIconOuterGlowEpic; break;
      case EnumItemRarity::Legendary: colour = UIConstants::colorItemIconOuterGlowLegendary; break;
      case EnumItemRarity::Mythic: colour = UIConstants::colorItemIconOuterGlowMythic; break;
      default: break;
    }
  }
  // The glow is switched on fully transparent, so the fade in TweenAlphaOuterGlow brings it in
  // from nothing.
  glow->SetColor(colour.WithAlpha(0));
  glow->GetGameObject()->SetActive(true);
}

void ItemIcon::OuterGlowAlphaReset() {
  if (auto* glow = spriteOuterGlow.Get()) glow->SetAlpha(1);
}

// Has two separate modes. Once: the glow is coloured, rises for 0.55 s, holds for 0.3 s, fades for
// 0.3 s and is switched off, 1.15 s in all. Otherwise it pulses without end, ignores useFrameColor
// and leaves the glow's colour and active state as they are.
void ItemIcon::TweenAlphaOuterGlow(bool playOnce, bool useFrameColor) {
  if (playOnce) {
    PrepareOuterGlowForUpgrade(useFrameColor);
    auto* glow = spriteOuterGlow.Get();
    if (!glow) return;
    ::Engine::Handle<::Engine::SlicedSprite> target(glow);
    Tweens::NewSequence()
        .Append(FadeSprite(glow, 1, 0.55f).SetEase(Ease::InOutQuad))
        .AppendInterval(0.3f)
        .Append(FadeSprite(glow, 0, 0.3f).SetEase(Ease::InOutQuad))
        .SetId(TweenAlphaOuterGlowId)
        .SetTarget(glow)
        .OnComplete([target] {
          if (auto* g = target.Get()) g->GetGameObject()->SetActive(false);
        });
    return;
  }
  // The pulse uses a key of its own card, unlike the single play above, which uses the bare id
  // that StopItemIconUpgradeEffects kills. Killing the old pulse first keeps two loops from
  // driving one alpha.
  const std::string id = InstanceKey(TweenAlphaOuterGlowId);
  Tweens::Kill(id);
  auto* glow = spriteOuterGlow.Get();
  if (!glow) return;
  ::Engine::Handle<ItemIcon> icon(this);
  FadeSprite(glow, 0.6f, 1)
      .SetEase(Ease::InOutQuad)
      .SetLoops(-1, ::Engine::LoopType::Yoyo)
      .SetId(id)
      .OnKill([icon] {
        // A pulse can be stopped at any alpha between 0.6 and its start, so the glow is put back
        // to full.
        if (auto* self = icon.Get()) self->OuterGlowAlphaReset();
      });
}

void ItemIcon::TweenItemIconMask(bool evolveVariant) {
  std::vector<::Engine::Sprite*> masks;
  // The casts give the list one element type, since the masks are not all declared as the same
  // sprite class. Missing masks are left out, so the loops below need no null tests.
  for (::Engine::Sprite* mask : {static_cast<::Engine::Sprite*>(spriteMaskItemIcon.Get()), spriteMaskFlag.Get(),
                                 static_cast<::Engine::Sprite*>(spriteMaskProgressBar.Get())})
    if (mask) masks.push_back(mask);
  for (auto* mask : masks) {
    mask->SetColor(Color::white().WithAlpha(0));
    mask->GetGameObject()->SetActive(true);
  }
  ::Engine::Handle<ItemIcon> icon(this);
  auto sequence = Tweens::NewSequence();
  for (size_t i = 0; i < masks.size(); ++i) {
    Tween fade = FadeSprite(masks[i], 1, 0.55f).SetEase(Ease::InOutSine);
    // The first mask present opens the step and the others join it, whichever masks the card has,
    // so all rise together over 0.55 s.
    if (i == 0)
      sequence.Append(fade);
    else
      sequence.Join(fade);
  }
  // The peak of the flash: the card bumps while the screen plays the effect.
  sequence.InsertCallback(0.5f, [icon, evolveVariant] {
    // At 0.5 s of the 0.55 s sine fade the masks stand at about 0.98 alpha, so the changes made
    // below happen under an almost full flash.
    auto* self = icon.Get();
    if (!self) return;
    self->BumpItemIcon();
    const auto* effects = CurrentSource<IItemUpgradeEffects>::Get();
    // Without a registered effects source the screen effect is skipped, but the bump and the
    // card's own changes still go ahead.
    if (effects) effects->PlayUpgradeEffects(evolveVariant, self->itemRarity);
    // An evolving card loses its body, bar and upgrade particles here and stays that way when the
    // sequence ends. A plain upgrade keeps them and has the icons refreshed instead.
    if (evolveVariant) {
      if (auto* body = self->containerIcon.Get()) body->SetActive(false);
      if (auto* bar = self->containerProgressBar.Get()) bar->SetActive(false);
      self->SetUpgradeParticlesActive(false);
    } else {
      ItemIconManager::RefreshAllIcons();
    }
  });
  sequence.AppendInterval(0.3f);
  for (auto* mask : masks) sequence.Join(FadeSprite(mask, 0, 0.3f).SetEase(Ease::OutQuint));
  sequence.SetId(TweenItemIconMaskId).SetTarget(this).OnComplete([icon] {
    if (auto* self = icon.Get()) {
      SetComponentActive(self->spriteMaskItemIcon, false);
      SetComponentActive(self->spriteMaskFlag, false);
      SetComponentActive(self->spriteMaskProgressBar, false);
    }
  });
}

void ItemIcon::BumpItemIcon() {
  // Punches clamp elasticity to 1, so the 3 asked for swings back fully.
  Tweens::PunchScale(GetTransform(), Vector3{0.2f, 0.2f, 0}, 0.5f, 6, 3).SetEase(Ease::OutSine);
}

// The three effects start together and run independently, each under its own id. The glow plays
// once in green, since no frame colour is asked for.
void ItemIcon::StartItemIconUpgradeEffects() {
  TweenItemIconMask(false);
  ShakeItemIcon();
  TweenAlphaOuterGlow(true, false);
}

// Killing a tween skips its completion, so the clean-up is repeated by hand: masks off, tilt back
// to 0, glow off. It can also be called when nothing is running.
void ItemIcon::StopItemIconUpgradeEffects() {
  Tweens::Kill(TweenItemIconMaskId);
  SetComponentActive(spriteMaskItemIcon, false);
  SetComponentActive(spriteMaskFlag, false);
  SetComponentActive(spriteMaskProgressBar, false);
  Tweens::Kill(ShakeItemIconId);
  GetTransform()->SetLocalEulerZ(0);
  Tweens::Kill(TweenAlphaOuterGlowId);
  SetComponentActive(spriteOuterGlow, false);
}

// ---- Blink and badges -----------------------------------------------------------------

void ItemIcon::BlinkItemOnce() {
  auto* picture = spriteItem.Get();
  auto* blink = picture ? picture->GetComponent<SpriteBlink>() : nullptr;
  // The blink is an optional component on the picture; without it the call does nothing. A rarity
  // with no case below keeps the colour the component already has.
  if (!blink) return;
  switch (itemRarity) {
    case EnumItemRarity::Common: blink->blinkColor = UIConstants::colorItemIconBlinkItemCommon; break;
    case EnumItemRarity::Rare: blink->blinkColor = UIConstants::colorItemIconBlinkItemRare; break;
    case EnumItemRarity::Epic: blink->blinkColor = UIConstants::colorItemIconBlinkItemEpic; break;
    case EnumItemRarity::Legendary: blink->blinkColor = UIConstants::colorItemIconBlinkItemLegendary; break;
    case EnumItemRarity::Mythic: blink->blinkColor = UIConstants::colorItemIconBlinkItemMythic; break;
    default: break;
  }
  blink->SetEnabled(true);
  ::Engine::Handle<SpriteBlink> target(blink);
  // The blink is ended by a timer after 2 s, and the handle covers a picture that has gone by
  // then.
  VARNUtils::WaitForSecondsGlobal(this, 2, VARNUtils::Action([target] {
                                    if (auto* b = target.Get()) b->SetEnabled(false);
                                  }));
}

void ItemIcon::ShowNewItemBadge() {
  // Only an item not owned before gets the badge: any starting quantity or a level other than 0
  // rules it out. A missing entity does not.
  if (startItemQuantity > 0 || (jsonEntity && jsonEntity->ItemLevel != 0)) return;
  auto* badge = containerNewItemBadge.Get();
  if (!badge) return;
  ::Engine::Transform* t = badge->GetTransform();
  t->SetLocalScale(Vector3::one() * 0.7f);
  t->SetLocalPosition({0, 42, 3});
  // The container has to be on before the entrance ends, because HighlightNewItemBadge refuses to
  // start while it is off.
  if (auto* container = containerNewItem.Get()) container->SetActive(true);
  const char* background = nullptr;
  ::Engine::Handle<::Engine::ParticleSystem> entrance, landing;
  // Rarities without a case leave the background null and both particle handles empty, so the
  // badge keeps its present picture and enters without particles.
  switch (itemRarity) {
    case EnumItemRarity::Rare:
      background = "statBackgroundRare", entrance = particleNewItemAppearsRare, landing = particleNewItemAppeardRare;
      break;
    case EnumItemRarity::Epic:
      background = "statBackgroundEpic", entrance = particleNewItemAppearsEpic, landing = particleNewItemAppeardEpic;
      break;
    case EnumItemRarity::Legendary:
      background = "statBackgroundLegendary", entrance = particleNewItemAppearsLegendary,
      landing = particleNewItemAppeardLegendary;
      break;
    case EnumItemRarity::Mythic:
      background = "statBackgroundMythic", entrance = particleNewItemAppearsMythic,
      landing = particleNewItemAppeardMythic;
      break;
    default: break;
  }
  if (background)
    if (auto* sprite = spriteNewItemBackground.Get()) sprite->SetSprite(background);
  Play(entrance);
  ::Engine::Handle<ItemIcon> icon(this);
  ::Engine::Handle<::Engine::Transform> badgeTransform(t);
  // After a 0.2 s wait the badge climbs from y 42 to 96 and grows from 0.7 to 1, landing 0.6 s
  // after the call.
  Tweens::NewSequence()
      .AppendInterval(0.2f)
      .Append(Tweens::LocalMoveY(t, 96, 0.4f).SetEase(UIConstants::tweenEaseIn))
      .Join(Tweens::Scale(t, 1.0f, 0.4f).SetEase(UIConstants::tweenEaseIn))
      .SetId(NewItemBadgeShowId)
      .SetTarget(t)
      .OnComplete([icon, badgeTransform, landing] {
        if (auto* bt = badgeTransform.Get()) {
          Vector3 p = bt->LocalPosition();
          // Only the depth changes on landing, from the 3 set at the start to -2; x and y stay
          // where the move left them.
          bt->SetLocalPosition({p.x, p.y, -2});
        }
        if (auto* self = icon.Get()) self->HighlightNewItemBadge();
        Play(landing);
      });
}

void ItemIcon::HighlightNewItemBadge() {
  auto* container = containerNewItem.Get();
  auto* badge = containerNewItemBadge.Get();
  // If DisableNewItemBadge ran during the entrance, the container is off by now, and neither the
  // sound nor the endless loop starts.
  if (!container || !container->ActiveSelf() || !badge) return;
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("NewItem");
  ::Engine::Transform* t = badge->GetTransform();
  ::Engine::Handle<::Engine::ParticleSystem> highlight = particleNewItemHighlight;
  // The particles are a step of the sequence, so they play again at the start of each 2 s round,
  // while the sound above plays once per call.
  Tweens::NewSequence()
      .AppendCallback([highlight] { Play(highlight); })
      .Append(Tweens::Scale(t, 0.9f, 1).SetEase(Ease::OutCubic))
      .Append(Tweens::Scale(t, 1.0f, 1).SetEase(Ease::OutCubic))
      .SetLoops(-1, ::Engine::LoopType::Restart)
      .SetId(HighlightNewItemBadgeId)
      .SetTarget(t);
}

// Stops the highlight loop only. An entrance still under way has another id and runs on, but finds
// the container off when it ends.
void ItemIcon::DisableNewItemBadge() {
  Tweens::Kill(HighlightNewItemBadgeId);
  if (auto* container = containerNewItem.Get()) container->SetActive(false);
}

void ItemIcon::ShowGainedItemsQuantity() {
  auto* tag = containerGainedItems.Get();
  if (!tag) return;
  ::Engine::Transform* t = tag->GetTransform();
  // Scale 0 comes before SetActive so the tag pops up from nothing over 0.3 s.
  t->SetLocalScale(Vector3::zero());
  tag->SetActive(true);
  Tweens::NewSequence()
      .Append(Tweens::Scale(t, 1.0f, 0.3f).SetEase(UIConstants::tweenEaseIn))
      .SetId(ShowGainedItemsQuantityId)
      .SetTarget(t);
}

// ---- Chest particles ------------------------------------------------------------------

void ItemIcon::EnableElectricityParticles() {
  // Legendary and Mythic share one effect, Epic has its own, and other rarities show none.
  if (itemRarity == EnumItemRarity::Epic)
    SetComponentActive(particleChestHoldElectricityEpic, true);
  else if (itemRarity == EnumItemRarity::Legendary || itemRarity == EnumItemRarity::Mythic)
    SetComponentActive(particleChestHoldElectricityLegendary, true);
}

// Chooses the effect by the rarity the card has now, so itemRarity must not change between
// enabling and disabling, or the effect that was switched on stays on.
void ItemIcon::DisableElectricityParticles() {
  if (itemRarity == EnumItemRarity::Epic)
    SetComponentActive(particleChestHoldElectricityEpic, false);
  else if (itemRarity == EnumItemRarity::Legendary || itemRarity == EnumItemRarity::Mythic)
    SetComponentActive(particleChestHoldElectricityLegendary, false);
}

void ItemIcon::DisableUpgradeParticles() { SetUpgradeParticlesActive(false); }

}  // namespace Quenthal
