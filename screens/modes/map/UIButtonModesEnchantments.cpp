/*
 * Runs the enchantments house from its first look through its repeating change of rune colours.
 * OnEnable settles the lock, which may swap in the dim colours, then shuffles the four into a
 * queue and paints the runes with the first. ShowRibbon starts a glow loop and a random wait under
 * separate tween ids. When the wait ends, a window flash takes the next colour, restarts the glow
 * and leads to another wait, so the chain feeds itself until the map is closing or OnDisable kills
 * both ids.
 */
#include "screens/modes/map/UIButtonModesEnchantments.h"

#include "app/widgets/SpriteTweens.h"
#include "config/PM_RemoteParameters.h"
#include "core/ExtensionMethods.h"
#include "engine/random/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/modes/map/ModesMapHousePacing.h"

namespace Quenthal {
namespace {

using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tweens;

}  // namespace

int32_t UIButtonModesEnchantments::UnlockLevel() {
  return PMBindings::PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS();
}

void UIButtonModesEnchantments::OnEnable() {
  // The lock test comes first because it may replace the four colours, and PreapreColors copies
  // them into the queue.
  HandleLockState();
  PrepareRibbonLook(UnlockLevel(), RibbonHiddenY);
  PreapreColors();
  PrepareAdditionalElements();
}

void UIButtonModesEnchantments::OnDisable() {
  KillOutline();
  Tweens::Kill(ChangeMainColorId);
  Tweens::Kill(TweenHouseRunesId);
}

void UIButtonModesEnchantments::HandleLockState() {
  const bool locked = ModesMapRewardLevel() < UnlockLevel();
  ApplyLockLook(locked);
  if (!locked) return;
  // Each dim value is about 0.7 of the bright one: the red of colorFire goes from 255 to 178, its
  // green from 37 to 26.
  colorElectricity = Color::FromBytes(178, 164, 0, 255);
  colorIce = Color::FromBytes(39, 147, 178, 255);
  colorFire = Color::FromBytes(178, 26, 0, 255);
  colorToxicity = Color::FromBytes(110, 178, 28, 255);
}

void UIButtonModesEnchantments::ShowRibbon() {
  AppearRibbon(RibbonShownY);
  TweenHouseRunes();
  ChangeMainColor();
}

void UIButtonModesEnchantments::PreapreColors() {
  usedColors = {colorElectricity, colorIce, colorFire, colorToxicity};
  Orvandel::ExtensionMethods::Shuffle(usedColors, ::Engine::PresentationRandom::Source());
  usedColorsQueue = std::deque<Color>(usedColors.begin(), usedColors.end());
}

void UIButtonModesEnchantments::PrepareAdditionalElements() {
  // OnEnable fills the queue with four colours and takes one, so the fourth flash after it finds
  // the queue empty and shuffles again. The last colour of one four may also come first in the
  // next.
  if (usedColorsQueue.empty()) PreapreColors();
  const Color color = usedColorsQueue.front();
  usedColorsQueue.pop_front();
  if (spriteRocksRunes) spriteRocksRunes->SetColor(color.WithAlpha(1));
  if (spriteHouseRunes) spriteHouseRunes->SetColor(color.WithAlpha(1));
  if (spriteHouseRunesLight) spriteHouseRunesLight->SetColor(color.WithAlpha(0));
  if (spriteHouseWindowLight) spriteHouseWindowLight->SetColor(color.WithAlpha(0));
}

void UIButtonModesEnchantments::TweenHouseRunes() {
  if (!spriteHouseRunesLight) return;
  ::Engine::Handle<::Engine::Sprite> light = spriteHouseRunesLight;
  Tweens::NewSequence()
      .Append(SpriteAlphaTween(light, 1, 2).SetEase(Ease::OutSine))
      .Append(SpriteAlphaTween(light, 0, 3).SetEase(Ease::InSine))
      .SetLoops(-1, ::Engine::LoopType::Restart)
      .SetId(TweenHouseRunesId)
      .SetTarget(this)
      .SetUpdate(true)
      // A glow cut off fades out rather than snapping dark.
      .OnKill([light] { SpriteAlphaTween(light, 0, 0.3f).SetEase(Ease::InSine).SetUpdate(true); });
}

void UIButtonModesEnchantments::ChangeMainColor() {
  if (ModesMapHouses::MapIsClosing()) return;
  Tweens::NewSequence()
      .AppendInterval(::Engine::PresentationRandom::Range(ColorWaitMinSeconds, ColorWaitMaxSeconds))
      .AppendCallback(::Engine::Delegate<void()>::Bind(this, &UIButtonModesEnchantments::TweenWindowLight))
      .SetId(ChangeMainColorId)
      .SetTarget(this)
      .SetUpdate(true);
}

void UIButtonModesEnchantments::TweenWindowLight() {
  // The kill comes before the flash is built because the flash takes the same id and would be
  // stopped along with the old glow.
  Tweens::Kill(TweenHouseRunesId);
  PrepareAdditionalElements();
  ::Engine::Sequence flash = Tweens::NewSequence();
  if (spriteHouseWindowLight) flash.Append(SpriteAlphaTween(spriteHouseWindowLight, 1, 0.3f).SetEase(Ease::OutSine));
  // The new glow starts as the window reaches full brightness at 0.3 s. The window then dims until
  // 1.3 s, and only after that does the next wait begin.
  flash.InsertCallback(0.3f, ::Engine::Delegate<void()>::Bind(this, &UIButtonModesEnchantments::TweenHouseRunes));
  if (spriteHouseWindowLight) flash.Append(SpriteAlphaTween(spriteHouseWindowLight, 0, 1).SetEase(Ease::InSine));
  else flash.AppendInterval(1.3f);
  flash.OnComplete(::Engine::Delegate<void()>::Bind(this, &UIButtonModesEnchantments::ChangeMainColor));
  flash.SetId(TweenHouseRunesId).SetTarget(this).SetUpdate(true);
}

}  // namespace Quenthal
