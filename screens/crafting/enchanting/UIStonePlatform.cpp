/*
 * Moves one stone platform, carrying either a tome or the item, and turns taps on it into choices
 * on the enchanting table. ActivatePlatform raises it, and the end of the rise starts an endless
 * levitation plus a sideways drift that restarts itself; DeactivatePlatform kills both and sinks
 * it to the pose PreparePlatformInactive sets. Sequences are named per platform through IdOf, and
 * those names serve as the state the guards test. A tome platform also checks the table's choice
 * when its rise ends, which catches a deselection made on the way up.
 */
#include "screens/crafting/enchanting/UIStonePlatform.h"

#include <cmath>
#include <memory>
#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"
#include "screens/crafting/enchanting/UIEnchantmentController.h"
#include "screens/crafting/enchanting/UIEnchantmentsTable.h"
#include "screens/crafting/enchanting/UIEnchantmentsTableRunes.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using SpriteRef = UIStonePlatform::SpriteRef;

// Running: started and not yet complete, so a sequence no longer counts
// inside its own completion callback.
bool Running(const std::string& id) { return Tweens::IsTweening(id, true); }

void Show(const SpriteRef& sprite, bool shown) {
  if (sprite) sprite->GetGameObject()->SetActive(shown);
}

::Engine::Tween ShadowScale(const SpriteRef& shadow, float scale, float seconds) {
  ::Engine::Transform* t = shadow ? shadow->GetTransform() : nullptr;
  // Without a shadow this is an empty tween, which At leaves out of the sequence.
  return t ? Tweens::Scale(t, ::Engine::Vector3{scale, scale, 1}, seconds) : ::Engine::Tween();
}

// These strings are sprite names looked up at run time, so a misspelt one still compiles.
const char* BookSpriteName(EnchantmentBookType book) {
  switch (book) {
    case EnchantmentBookType::Ice: return "bookOfIce";
    case EnchantmentBookType::Electricity: return "bookOfElectricity";
    case EnchantmentBookType::Toxicity: return "bookOfToxicity";
    case EnchantmentBookType::Fire: return "bookOfFire";
    case EnchantmentBookType::None: break;
  }
  return "";
}

// Adds a tween to a sequence at a time, skipping parts the template left out.
void At(::Engine::Sequence& sequence, float time, const ::Engine::Tween& tween) {
  if (tween) sequence.Insert(time, tween);
}

}  // namespace

// Several platforms move at the same time. The instance number keeps their ids apart: with number
// 42 the rise is "ActivatePlatform42", and killing it leaves the neighbours alone.
std::string UIStonePlatform::IdOf(const char* word) const {
  return std::string(word) + std::to_string(GetGameObject()->GetInstanceID());
}

// Covers rising and sinking only; a levitating platform counts as settled and can be tapped.
bool UIStonePlatform::IsTweening() const { return Running(IdOf("ActivatePlatform")) || Running(IdOf("DeactivatePlatform")); }

// ---- Life cycle ---------------------------------------------------------------------------

void UIStonePlatform::OnEnable() {
  // Prepared before the click is bound, so a tap finds the platform in its starting pose.
  PreparePlatform();
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIStonePlatform::*)()> buttons[] = {
      {&buttonBook, &UIStonePlatform::OnTap}};
  ::Engine::BindClicks(this, buttons, true);
}

// Passes the same pair as OnEnable, with false to undo the binding; the two lists have to stay
// alike.
void UIStonePlatform::OnDisable() {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIStonePlatform::*)()> buttons[] = {
      {&buttonBook, &UIStonePlatform::OnTap}};
  ::Engine::BindClicks(this, buttons, false);
}

// Levitation loops without end and the drift starts itself again, so neither would stop without a
// kill.
void UIStonePlatform::OnDestroy() {
  for (const char* word : {"ActivatePlatform", "DeactivatePlatform", "TweenPlatformLevitation",
                           "PlatformSidewaysMotion", "TweenBwBook"})
    Tweens::Kill(IdOf(word));
}

void UIStonePlatform::Update() {
  if (!IsItemPlatform()) return;
  if (::Engine::Input::GetKeyDown(::Engine::KeyCode::A)) ActivatePlatform();
  if (::Engine::Input::GetKeyDown(::Engine::KeyCode::B)) DeactivatePlatform();
}

void UIStonePlatform::OnTap() {
  if (IsItemPlatform())
    DeselectItem();
  else
    SelectBook(false);
}

// ---- Selection ----------------------------------------------------------------------------

void UIStonePlatform::SelectBook(bool forceSelection) {
  // The table holds the choice that this method reads and changes; without it a tap does nothing.
  UIEnchantmentsTable* table = enchantmentsTableController.Get();
  if (!table) return;
  const UIEnchantedItemsController* list = enchantedItemsController.Get();
  const UIEnchantedItem* item = list ? list->currentlySelectedItem.Get() : nullptr;
  // An enchanted item is tied to its tome. With a Fire item, a tap on Ice shows the message, a tap
  // on Fire does nothing, and only a forced call on Fire goes on. Forcing does not get a different
  // tome past the check.
  if (item && item->currentEnchantmentLevel > 0) {
    const EnchantmentBookType own = EnchantmentsManager::TranslateEnchantmentTypeToBookType(item->currentEnchantmentType);
    if (own != currentBookType) {
      SharedManager::ShowMessage(LocalText(UnavailableMessage), UnavailableMessageSeconds);
      return;
    }
    // The tome of an enchanted item is neither put down nor picked up by hand.
    if (!forceSelection) return;
  }
  // A request made while this platform rises or sinks is dropped, before the table's choice is
  // touched.
  if (IsTweening()) return;
  UIEnchantmentsTableRunes* runes = enchantmentsTableRunes.Get();
  // Choosing the tome already chosen puts it down. The table is cleared first because
  // ColorToSelectedBook reads the choice from it; in the other order the runes would light up
  // again.
  if (table->currentlySelectedBook == currentBookType) {
    table->currentlySelectedPlatform = {};
    table->currentlySelectedBook = EnchantmentBookType::None;
    if (runes) runes->ColorToSelectedBook();
    DeactivatePlatform();
  } else {
    // A previous platform that is still rising ignores this call. It sinks later, when
    // TweenPlatformLevitation finds another tome on the table.
    if (UIStonePlatform* previous = table->currentlySelectedPlatform.Get()) previous->DeactivatePlatform();
    // Both fields are set before the rise and the runes, since the end of the rise and
    // ColorToSelectedBook compare against them.
    table->currentlySelectedPlatform = this;
    table->currentlySelectedBook = currentBookType;
    ActivatePlatform();
    if (runes) runes->ColorToSelectedBook();
  }
  // Last, when the table already holds the new choice.
  if (auto* panel = enchantmentController.Get()) panel->SetupInformations();
}

// Clears the table's choice without checking that it belongs to this platform. Passing true leaves
// the runes as they are. If the platform is still rising, DeactivatePlatform returns early and the
// check at the end of the rise brings it down.
void UIStonePlatform::DeselectBook(bool ignoreTableRunesChange) {
  if (UIEnchantmentsTable* table = enchantmentsTableController.Get()) {
    table->currentlySelectedPlatform = {};
    table->currentlySelectedBook = EnchantmentBookType::None;
  }
  if (!ignoreTableRunesChange)
    if (auto* runes = enchantmentsTableRunes.Get()) runes->ColorToSelectedBook();
  DeactivatePlatform();
}

// Does nothing on a tome platform, during a rise or sink, or when no item is selected. Otherwise
// the item is released and its icon hidden while the stone sinks, and the panel is then told to
// lower the tome platforms.
void UIStonePlatform::DeselectItem() {
  if (!IsItemPlatform() || IsTweening()) return;
  UIEnchantedItemsController* list = enchantedItemsController.Get();
  UIEnchantedItem* item = list ? list->currentlySelectedItem.Get() : nullptr;
  if (!item) return;
  item->SetAsDeselected(true);
  if (auto* icon = itemIcon.Get()) icon->TweenHide();
  DeactivatePlatform();
  if (auto* panel = enchantmentController.Get()) panel->DeactivateBookPlatforms(nullptr);
}

// ---- Preparation --------------------------------------------------------------------------

void UIStonePlatform::PreparePlatform() {
  // Tome platforms move more gently than their configured values: the drift limit drops by 3, each
  // half of the levitation takes 2 s longer and its upper height is 4 lower.
  if (IsItemPlatform()) {
    Show(spritePlatformGlow, false);
  } else if (!std::exchange(tuningApplied_, true)) {
    // Once per platform: applied at each enable it would compound.
    stonePlatformPosHorizontalInclinantionMax -= 3;
    durationLevitation += 2;
    stonePlatformPosInclinationMax -= 4;
  }
  // Runs at each enable, so a platform that starts inactive returns to the lowered pose whenever
  // it is enabled again.
  if (startsAsInactive) {
    PreparePlatformInactive();
    isPlatformActive = false;
  }
}

// Height, shadow scale and the transparent glows here must match the targets in
// DeactivatePlatform; otherwise a sunk platform and a freshly prepared one would look different.
void UIStonePlatform::PreparePlatformInactive() {
  if (auto* main = containerStonePlatformMain.Get()) main->SetLocalPosition({0, stonePlatformPosStartingInactive, 0});
  Show(spriteGlow1, false);
  Show(spriteGlow2, false);
  if (IsItemPlatform()) {
    if (spriteGlow1) spriteGlow1->SetColor(::Engine::Color::white());
  } else {
    if (spriteBook) spriteBook->SetSprite(BookSpriteName(currentBookType));
    Show(spritePlatformGlow, false);
    if (spriteGlow1) spriteGlow1->SetColor(UIEnchantmentsTable::BookColor(currentBookType));
  }
  if (spriteGlow1) {
    // Has to follow the SetColor calls above, which bring their own alpha. The second glow then
    // copies colour and alpha together.
    spriteGlow1->SetAlpha(0);
    if (spriteGlow2) spriteGlow2->SetColor(spriteGlow1->GetColor());
  }
  if (auto* shadow = spriteShadow.Get()) {
    shadow->SetColor(::Engine::Color::white());
    shadow->GetTransform()->SetLocalScale({stonePlatformScaleStartingInactive, stonePlatformScaleStartingInactive, 1});
  }
}

// Called at each rise of the item platform, because the icon may show another rarity by then.
// Rarities outside the three listed, or a missing icon, give white. Alpha 0 lets the rise fade the
// glow in.
void UIStonePlatform::PrepareGlowForItemPlatform() {
  if (!spriteGlow1) return;
  ::Engine::Color glow = ::Engine::Color::white();
  if (const ItemIcon* icon = itemIcon.Get()) {
    switch (icon->itemRarity) {
      case EnumItemRarity::Epic: glow = UIConstants::colorItemIconOuterGlowEpic; break;
      case EnumItemRarity::Legendary: glow = UIConstants::colorItemIconOuterGlowLegendary; break;
      case EnumItemRarity::Mythic: glow = UIConstants::colorItemIconOuterGlowMythic; break;
      default: break;
    }
  }
  spriteGlow1->SetColor(glow.WithAlpha(0));
  if (spriteGlow2) spriteGlow2->SetColor(spriteGlow1->GetColor());
}

// ---- Rise, levitation, drift, sink --------------------------------------------------------

void UIStonePlatform::ActivatePlatform() {
  // A second call while rising or levitating would stack another sequence on the same parts.
  if (Running(IdOf("ActivatePlatform")) || Running(IdOf("TweenPlatformLevitation"))) return;
  // True from the first moment of the rise until DeactivatePlatformFinished, so it stays true
  // throughout the sink.
  isPlatformActive = true;
  Show(spriteGlow1, true);
  Show(spriteGlow2, true);
  if (IsItemPlatform()) {
    PrepareGlowForItemPlatform();
  } else {
    Show(spritePlatformGlow, true);
    UIEnchantmentsTable::PlayParticleWithSetSimulationSpeed(psSparksBook.Get(), 1.3f);
  }
  const float d = ActivationSeconds();
  ::Engine::Sequence rise = Tweens::NewSequence();
  if (auto* main = containerStonePlatformMain.Get())
    At(rise, 0, Tweens::LocalMoveY(main, stonePlatformPosInclinationMin, d).SetEase(Ease::OutBack));
  if (spriteShadow) At(rise, 0, SpriteAlphaTween(spriteShadow, stoneShadowAlphaInclinationMin, d).SetEase(Ease::OutSine));
  At(rise, 0, ShadowScale(spriteShadow, stoneShadowScaleInclinationMin, d).SetEase(Ease::OutBack));
  // Half alpha is also the low point of the levitation, so the glow passes from rise to loop
  // without a jump. Height and shadow hand over the same way through their InclinationMin values.
  for (const SpriteRef* glow : {&spriteGlow1, &spriteGlow2})
    if (*glow) At(rise, 0, SpriteAlphaTween(*glow, 0.5f, d).SetEase(Ease::OutSine));
  if (!IsItemPlatform() && spritePlatformGlow)
    At(rise, 0, SpriteAlphaTween(spritePlatformGlow, 0.5f, d).SetEase(Ease::OutSine));
  rise.AppendInterval(0);
  ::Engine::Handle<UIStonePlatform> self(this);
  // The finished sequence no longer counts as running inside this callback. That matters because
  // TweenPlatformLevitation may call DeactivatePlatform, which refuses to act while the rise is
  // running.
  rise.SetId(IdOf("ActivatePlatform")).SetTarget(this).OnComplete([self] {
    if (self) self->TweenPlatformLevitation();
  });
}

void UIStonePlatform::TweenPlatformLevitation() {
  const float D = durationLevitation;
  // The travel from the low point to the high one when the minimum is zero or below: -5 and 10
  // give 15, so the platform moves from -5 up to 10.
  const float h = stonePlatformPosInclinationMax + std::fabs(stonePlatformPosInclinationMin);
  ::Engine::Sequence levitate = Tweens::NewSequence();
  ::Engine::Transform* main = containerStonePlatformMain.Get();
  std::vector<const SpriteRef*> glows{&spriteGlow1, &spriteGlow2};
  if (!IsItemPlatform()) glows.push_back(&spritePlatformGlow);
  // Adds one half of the cycle at the given start time. The height is relative, while shadow and
  // glow go to absolute values.
  const auto half = [&](float start, float by, float shadowAlpha, float shadowScale, float glowAlpha) {
    // A move of the height alone: the drift keeps writing x.
    if (main) At(levitate, start, Tweens::BlendableLocalMoveBy(main, {0, by, 0}, D).SetEase(Ease::InOutSine));
    if (spriteShadow) At(levitate, start, SpriteAlphaTween(spriteShadow, shadowAlpha, D).SetEase(Ease::InOutSine));
    At(levitate, start, ShadowScale(spriteShadow, shadowScale, D).SetEase(Ease::InOutSine));
    for (const SpriteRef* glow : glows)
      if (*glow) At(levitate, start, SpriteAlphaTween(*glow, glowAlpha, D).SetEase(Ease::InOutSine));
  };
  // Up by h, then down by the same h, so a full cycle of 2 * D ends at the height it began and the
  // loop does not creep. With the height the shadow goes to its Max values and the glow to 1.
  half(0, h, stoneShadowAlphaInclinationMax, stoneShadowScaleInclinationMax, 1);
  half(D, -h, stoneShadowAlphaInclinationMin, stoneShadowScaleInclinationMin, 0.5f);
  levitate.SetLoops(-1).SetId(IdOf("TweenPlatformLevitation")).SetTarget(this);
  // Started before the check below, so if the platform has to go down at once, DeactivatePlatform
  // finds the drift and stops it too.
  PlatformSidewaysMotion();
  // The table's choice concerns tomes, so the item platform has nothing to compare.
  if (IsItemPlatform()) return;
  const UIEnchantmentsTable* table = enchantmentsTableController.Get();
  // Let go of (or replaced) while it rose: down at once.
  if (!table || table->currentlySelectedBook != currentBookType) DeactivatePlatform();
}

// Plays one drift cycle, to one side and then the other, with a width drawn anew each time. It is
// not a loop: its completion calls this method again.
void UIStonePlatform::PlatformSidewaysMotion() {
  const float r = ::Engine::PresentationRandom::Range(2.0f, stonePlatformPosHorizontalInclinantionMax);
  // Only the first cycle after a rise draws its direction; while sidewaysMotionActive is set,
  // later cycles head for the negative side first.
  const bool positiveFirst = !sidewaysMotionActive && ::Engine::PresentationRandom::Value() < 0.5f;
  const float first = positiveFirst ? r : -r;
  sidewaysMotionActive = true;
  // Dividing makes a swing slower than a half levitation, so the two motions do not run in step: a
  // duration of 6 gives 10 s for the item and 7.5 s for a tome.
  const float S = durationLevitation / (IsItemPlatform() ? 0.6f : 0.8f);
  ::Engine::Transform* main = containerStonePlatformMain.Get();
  ::Engine::Transform* shadow = spriteShadow ? spriteShadow->GetTransform() : nullptr;
  ::Engine::Sequence drift = Tweens::NewSequence();
  // With first at -4, the stone reaches -4 at S and 4 at 2 * S. The shadow gets the same x and so
  // stays underneath.
  for (const float x : {first, -first}) {
    const float at = x == first ? 0 : S;
    if (main) At(drift, at, Tweens::LocalMoveX(main, x, S).SetEase(Ease::InOutSine));
    if (shadow) At(drift, at, Tweens::LocalMoveX(shadow, x, S).SetEase(Ease::InOutSine));
  }
  drift.AppendInterval(0);
  ::Engine::Handle<UIStonePlatform> self(this);
  ::Engine::Handle<::Engine::Transform> mainHandle(main), shadowHandle(shadow);
  // A kill after the cycle's own end is the auto-kill: only a stop glides back.
  auto ended = std::make_shared<bool>(false);
  // Both callbacks share the flag through the shared_ptr; a plain captured bool would be a
  // separate copy in each, and OnKill would not see the change.
  drift.SetId(IdOf("PlatformSidewaysMotion"))
      .SetTarget(this)
      .OnComplete([self, ended] {
        *ended = true;
        if (self) self->PlatformSidewaysMotion();
      })
      .OnKill([mainHandle, shadowHandle, ended] {
        if (*ended) return;
        // The sink moves only the height, so without this glide a stopped platform would stay off
        // centre.
        for (const auto& t : {mainHandle, shadowHandle})
          if (t) Tweens::LocalMoveX(t.Get(), 0, 0.5f).SetEase(Ease::InOutSine).SetTarget(t.Get());
      });
}

void UIStonePlatform::DeactivatePlatform() {
  // A request during the rise is dropped here, not queued; for a tome platform the check in
  // TweenPlatformLevitation makes up for it.
  if (Running(IdOf("DeactivatePlatform")) || Running(IdOf("ActivatePlatform"))) return;
  // Both must stop before the sink starts, or they would go on writing the height, shadow and glow
  // that the sink moves.
  Tweens::Kill(IdOf("TweenPlatformLevitation"));
  Tweens::Kill(IdOf("PlatformSidewaysMotion"));
  if (!IsItemPlatform()) UIEnchantmentsTable::StopParticleWithQuickFade(psSparksBook.Get(), 5);
  // Lets the next rise draw its first direction again.
  sidewaysMotionActive = false;
  const float d = ActivationSeconds();
  ::Engine::Sequence sink = Tweens::NewSequence();
  if (auto* main = containerStonePlatformMain.Get())
    At(sink, 0, Tweens::LocalMoveY(main, stonePlatformPosStartingInactive, d).SetEase(Ease::OutSine));
  if (spriteShadow) At(sink, 0, SpriteAlphaTween(spriteShadow, 1, d).SetEase(Ease::OutSine));
  At(sink, 0, ShadowScale(spriteShadow, stonePlatformScaleStartingInactive, d).SetEase(Ease::OutSine));
  for (const SpriteRef* glow : {&spriteGlow1, &spriteGlow2})
    if (*glow) At(sink, 0, SpriteAlphaTween(*glow, 0, d).SetEase(Ease::OutSine));
  if (!IsItemPlatform() && spritePlatformGlow)
    At(sink, 0, SpriteAlphaTween(spritePlatformGlow, 0, d).SetEase(Ease::OutSine));
  ::Engine::Handle<::Engine::ParticleSystem> drop = psPlatformDrop;
  // The burst comes 0.15 s before the stone settles: a sink of 0.6 s plays it at 0.45 s. The
  // duration must not be shorter than 0.15 s, or the time turns negative.
  sink.InsertCallback(d - 0.15f, [drop] {
    if (drop) drop->Play();
  });
  sink.AppendInterval(0);
  ::Engine::Handle<UIStonePlatform> self(this);
  sink.SetId(IdOf("DeactivatePlatform")).SetTarget(this).OnComplete([self] {
    if (self) self->DeactivatePlatformFinished();
  });
}

// The glows are hidden only now, after the sink has faded them to 0.
void UIStonePlatform::DeactivatePlatformFinished() {
  Show(spriteGlow1, false);
  Show(spriteGlow2, false);
  if (!IsItemPlatform()) Show(spritePlatformGlow, false);
  isPlatformActive = false;
}

// ---- Tome looks and the lightning's after-glow ---------------------------------------------

void UIStonePlatform::TweenBwBook(float endValue, float duration) {
  // The old fade is killed first, so two calls do not pull the overlay in different directions.
  // One stopped at alpha 0.4 on its way out stays visible, and a new fade to 1 goes on from 0.4.
  const std::string id = IdOf("TweenBwBook");
  Tweens::Kill(id);
  if (!spriteBookBw) return;
  // A finished fade to 0 leaves the overlay inactive, so it has to be shown again before it can
  // fade in.
  if (spriteBookBw->Alpha() <= 0) {
    spriteBookBw->SetAlpha(0);
    Show(spriteBookBw, true);
  }
  const SpriteRef overlay = spriteBookBw;
  SpriteAlphaTween(overlay, endValue, duration).SetEase(Ease::InOutSine).SetId(id).SetTarget(this).OnComplete(
      [overlay, endValue] {
        // Hidden only when the goal was transparency; for any higher end value the overlay stays
        // on screen.
        if (endValue <= 0) Show(overlay, false);
      });
}

// Bobs the tome in a 3.9 s cycle: 0.5 s of rest, 2 s up by 5 while shrinking to 0.9, and 1.4 s
// back.
void UIStonePlatform::LoopScaleBookSelection() {
  ::Engine::Transform* book = containerBook.Get();
  if (!book) return;
  // Taken as the rest height for the loop and for the return after a kill, so the tome should be
  // at rest when this is called.
  const float y0 = book->LocalPosition().y;
  ::Engine::Sequence bob = Tweens::NewSequence();
  bob.AppendInterval(0.5f)
      .Append(Tweens::LocalMoveY(book, y0 + 5, 2).SetEase(Ease::InSine))
      .Join(Tweens::Scale(book, ::Engine::Vector3{0.9f, 0.9f, 1}, 2).SetEase(Ease::InSine))
      .Append(Tweens::LocalMoveY(book, y0, 1.4f).SetEase(Ease::OutSine))
      .Join(Tweens::Scale(book, ::Engine::Vector3{1, 1, 1}, 1.4f).SetEase(Ease::OutSine));
  ::Engine::Handle<::Engine::Transform> handle(book);
  // The loop is endless, and a kill can catch the tome anywhere in the cycle, so height and scale
  // are led back in 0.15 s.
  bob.SetLoops(-1).SetId(BookSelectionId).SetTarget(this).OnKill([handle, y0] {
    if (!handle) return;
    Tweens::LocalMoveY(handle.Get(), y0, 0.15f).SetEase(Ease::OutSine).SetTarget(handle.Get());
    Tweens::Scale(handle.Get(), ::Engine::Vector3{1, 1, 1}, 0.15f).SetEase(Ease::OutSine).SetTarget(handle.Get());
  });
}

// Expects a colour with alpha 0, as the table passes it, so that the flash rises from transparent.
// On an item platform rise, levitation and sink leave this glow alone, so they do not compete with
// the flash.
void UIStonePlatform::PlatformLightningAfterglow(::Engine::Color colorAfterglow) {
  if (!spritePlatformGlow) return;
  spritePlatformGlow->SetColor(colorAfterglow);
  Show(spritePlatformGlow, true);
  const SpriteRef glow = spritePlatformGlow;
  ::Engine::Sequence flash = Tweens::NewSequence();
  // 0.1 s up, 0.2 s held and 2 s down make 2.3 s, so the glow outlasts the table's 1.5 s dimmer.
  flash.Append(SpriteAlphaTween(glow, 0.9f, 0.1f).SetEase(Ease::InOutSine))
      .AppendInterval(0.2f)
      .Append(SpriteAlphaTween(glow, 0, 2).SetEase(Ease::OutQuad));
  flash.SetTarget(this).OnComplete([glow] { Show(glow, false); });
}

}  // namespace Quenthal
