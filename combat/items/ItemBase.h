#pragma once
// A worn item piece: the object built from an item's art template with this
// component on it. It holds the item's identity and stats, collects the
// piece's sprites, adds its stats to its fighter's item totals when equipped
// and takes exactly those away when removed (a secondary copy, the off-hand
// weapon, has no stats and never changes the totals), plays a one-off shine
// and gives Mythic pieces the animated lightning look. Main thread.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/records/ItemStats.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class JsonValue;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class CharacterBase;
class SpriteBlink;

class ItemBase : public Engine::Behaviour {
 public:
  static constexpr float blinkDuration = 1.0f;
  static constexpr float blinkDelay = 0.5f;
  static constexpr float blinkWidth = 0.2f;

  int32_t Index = 0;
  ItemStats Stats;
  EnumItemRarity Rarity = EnumItemRarity::Basic;
  EnumItemType ItemType = EnumItemType::Helmet;
  EnumClass ItemClass = EnumClass::WeaponShield;
  int32_t ItemLevel = 0;
  int64_t ItemQuantity = 0;
  ::Quenthal::EnchantmentType EnchantmentType = ::Quenthal::EnchantmentType::None;
  int32_t EnchantmentLevel = 0;
  bool IsNew = false;
  bool IsEquiped = false;
  int32_t Tier = 0;
  std::vector<Engine::Handle<Engine::Sprite>> SpriteMeshes;
  std::vector<Engine::Handle<SpriteBlink>> spritesBlinks;
  float particlesOffset = -0.1f;
  std::vector<Engine::Handle<Engine::GameObject>> particles;
  bool IsSecondary = false;
  bool waitForBlink = false;

  // Parses the text (a text that is no JSON object gives no stats), then
  // collects the sprites and, unless secondary, reads the stats.
  void BaseInit(std::string_view statsJSON, bool isEnemy);
  void BaseInit(const Engine::JsonValue* stats, bool isEnemy);
  void FindSprites();

  virtual void EquipItem(CharacterBase* fighter, bool onlyBase);
  virtual void UnequipItem(CharacterBase* fighter);
  // Takes the stats away only; the objects stay for a later re-equip.
  void SoftUnequip(CharacterBase* fighter);

  void PlayBlinkAnimation();
  void StopBlink();

 protected:
  void Update() override;
  void UpdateBlink();
  void AddStats(CharacterBase& fighter);
  void SubtractStats(CharacterBase& fighter);
};

}  // namespace Quenthal
