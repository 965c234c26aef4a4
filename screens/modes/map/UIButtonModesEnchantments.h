#pragma once
// The enchantments house: its building (open at
// "_GAME_HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS", its ribbon lower than the
// others'), and its runes shining in one of the four element colours,
// glowing in a slow loop; every 10 to 20 s a window flash turns them to the
// next colour. Each colour shows once in every four, in a fresh random
// order for each four. While locked the four colours are their dim forms.
// Main thread.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/math/Color.h"
#include "screens/modes/map/UIButtonModesBuilding.h"

namespace Quenthal {

class UIButtonModesEnchantments final : public UIButtonModesBuilding {
 public:
  ::Engine::Handle<::Engine::Sprite> spriteRocksRunes;
  ::Engine::Handle<::Engine::Sprite> spriteHouseRunes;
  ::Engine::Handle<::Engine::Sprite> spriteHouseRunesLight;
  ::Engine::Handle<::Engine::Sprite> spriteHouseWindowLight;
  ::Engine::Color colorElectricity = ::Engine::Color::FromBytes(255, 235, 0, 255);
  ::Engine::Color colorIce = ::Engine::Color::FromBytes(56, 211, 255, 255);
  ::Engine::Color colorFire = ::Engine::Color::FromBytes(255, 37, 0, 255);
  ::Engine::Color colorToxicity = ::Engine::Color::FromBytes(157, 255, 41, 255);
  std::vector<::Engine::Color> usedColors;
  std::deque<::Engine::Color> usedColorsQueue;

  static constexpr float RibbonHiddenY = -158, RibbonShownY = -128;
  static constexpr float ColorWaitMinSeconds = 10, ColorWaitMaxSeconds = 20;
  static constexpr const char* ChangeMainColorId = "ChangeMainColor";
  static constexpr const char* TweenHouseRunesId = "TweenHouseRunes";

  static int32_t UnlockLevel();
  void ShowRibbon();

  void PreapreColors();
  void PrepareAdditionalElements();
  void TweenHouseRunes();
  void ChangeMainColor();
  void TweenWindowLight();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleLockState();
};

}  // namespace Quenthal
