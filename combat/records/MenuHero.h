#pragma once
// A hero figure of the menus as the layers below the fighters see it: the
// central state and the roster queries ask it for its class, save id, power
// and worn pieces, have it wear an inventory entry and save its record, and
// place and show it. The menu fighter (combat/fighters/PlayerUIController)
// implements it.
//
// MenuHeroView is how a holder keeps one: the engine handle guards the
// lifetime, the interface pointer (the same object) is only read while the
// handle lives. Main thread.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "combat/records/EnumSkillType.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/JsonValue.h"

namespace Engine {
class GameObject;
}

namespace Quenthal {

class IMenuHero {
 public:
  virtual ~IMenuHero() = default;

  // The class of its rig.
  virtual EnumClass HeroClass() const = 0;
  virtual int32_t HeroSaveID() const = 0;
  virtual float HeroPower() const = 0;
  virtual float HeroMaxHP() const = 0;
  virtual float HeroAverageDamage() const = 0;
  // The bonus values the party's maxima compare.
  virtual float HeroIncreasedAttackSpeed() const = 0;
  virtual float HeroIncreasedMovementSpeed() const = 0;
  virtual float HeroLifeSteal() const = 0;
  virtual float HeroHPRegenPercent() const = 0;
  virtual float HeroDecreaseSkillCooldown() const = 0;
  virtual float HeroStunChance() const = 0;
  // The rarity of the worn piece of that slot; Count when it wears none.
  virtual EnumItemRarity WornRarity(EnumItemType slot) const = 0;
  // A record of the piece worn in that slot (for AdditionalGear the shield
  // of a shield class); none when it wears none.
  virtual std::optional<JsonEntity_Item> WornPiece(EnumItemType slot) const = 0;
  // The piece worn in that slot (as WornPiece finds it) now counts that many
  // parts; nothing when it wears none there.
  virtual void SetWornPieceQuantity(EnumItemType slot, int64_t quantity) = 0;
  // The slots a figure wears pieces in, in the order they are listed.
  static constexpr std::array<EnumItemType, 4> WornSlots{EnumItemType::Helmet, EnumItemType::Armor,
                                                         EnumItemType::Weapon, EnumItemType::AdditionalGear};
  // The worn helmet, armour, weapon and additional gear, in that order.
  std::vector<JsonEntity_Item> WornPieces() const {
    std::vector<JsonEntity_Item> pieces;
    for (EnumItemType slot : WornSlots)
      if (std::optional<JsonEntity_Item> piece = WornPiece(slot)) pieces.push_back(std::move(*piece));
    return pieces;
  }
  // The rig's outfit (-1 for none) and body (Count for none).
  virtual int32_t HeroOutfitID() const = 0;
  virtual EnumSkeleton HeroBody() const = 0;
  virtual void SetHeroBody(EnumSkeleton body) = 0;

  // Built again from the roster save's record of that save id, no voices.
  virtual bool InitFromSave(int32_t saveID) = 0;
  // Its record as the roster save keeps it.
  virtual ::Engine::JsonValue SaveRecord(int32_t level) = 0;
  // Takes off the piece of the entry's slot and puts the entry on; unless
  // fromUnequip the slot's equip particles play; the rig's enchantment
  // effects are set up again.
  virtual void Wear(const JsonEntity_Item& entry, bool playBlink, bool fromUnequip) = 0;
  // Skill points: distributed by skill, and those left to distribute.
  virtual std::map<EnumSkillType, int32_t>& DistributedSkillPoints() = 0;
  virtual int32_t HeroSkillPointsLeft() const = 0;
  // The equipment-dependent rig parameters.
  virtual void ApplyItemsParameters() = 0;
  // Its active, passive and talisman skills set up again (after a talisman
  // change).
  virtual void RebuildSkills() = 0;
  virtual void ShowShadow(bool shown) = 0;
  // The rig stops (or resumes) updating its ground shadow.
  virtual void SetUpdateShadow(bool update) = 0;
  // Faces right.
  virtual void FaceRight() = 0;
  virtual ::Engine::GameObject* HeroObject() = 0;
};

struct MenuHeroView {
  ::Engine::Handle<::Engine::Behaviour> owner;
  IMenuHero* hero = nullptr;

  MenuHeroView() = default;
  template <class T>
  explicit MenuHeroView(T* figure) : owner(figure), hero(figure) {}

  IMenuHero* Get() const { return owner ? hero : nullptr; }
  IMenuHero* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
};

}  // namespace Quenthal
