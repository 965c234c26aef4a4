#pragma once
// Facts about the hero of a class (the rarity of its helmet, its outfit and
// body, its power) whether or not it stands in the hub: first from the menu
// heroes (the central state fills MenuHeroes while it lives), else from the
// roster save. It also keeps the power of every class in a saved list
// ("ClassPowerDictionary", comma-separated point decimals by data-set class
// id) with the overall "TotalPower" beside it, and changes a saved hero's
// outfit. A roster save that does not read answers as an empty one and is
// never written over (RosterSave). Main thread.

#include <cstdint>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "combat/records/MenuHero.h"
#include "config/NeighbourSlot.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class PlayersDataController {
 public:
  static constexpr const char* ClassPowerKey = "ClassPowerDictionary";
  static constexpr const char* DefaultClassPower = "0,0,0,0,0,0,0,0";
  static constexpr const char* TotalPowerKey = "TotalPower";
  static constexpr float DefaultTotalPower = 300;

  // While one lives, the look-ups below read the roster save's text once
  // (a row of heroes asks for every class's body, outfit and helmet, and
  // each read copies the whole save). A write through RosterSave is read
  // again at once; a text put in the save behind it (a cloud load) is seen
  // only after the scope, so none may happen meanwhile.
  class OneRosterRead {
   public:
    OneRosterRead() {
      if (depth_++ == 0) ++scope_;
    }
    ~OneRosterRead() { --depth_; }
    OneRosterRead(const OneRosterRead&) = delete;
    OneRosterRead& operator=(const OneRosterRead&) = delete;
    // The outermost scope's number while one lives, else 0.
    static uint64_t Scope() { return depth_ > 0 ? scope_ : 0; }

   private:
    static inline int depth_ = 0;
    static inline uint64_t scope_ = 0;
  };

  // The power of each class by data-set class id; empty until first used.
  static inline std::vector<float> classPower;

  // The hub's menu heroes, in view order (absent ones left out).
  static inline NeighbourSlot<std::vector<IMenuHero*>()> MenuHeroes;
  // The missions: the overall-power achievement raised to the value.
  static inline NeighbourSlot<void(int32_t power)> ReachPowerOverall;

  // With ignoreMythic a Mythic helmet counts as Legendary; nothing found is
  // Common.
  static EnumItemRarity GetHelmetRarity(EnumClass heroClass, bool ignoreMythic);
  // The overall power, after recording every menu hero's.
  static float GetPower();
  // One class's power; 0 before the roster model exists or for a locked
  // class. A class never measured is measured on the first menu figure,
  // which is then put back.
  static float GetPower(EnumClass heroClass);
  // Reads the saved list; fewer than eight entries gain one 0.
  static void LoadClassPower();
  // Stores the power of an unlocked class; an unchanged value writes
  // nothing.
  static void SetClassPower(EnumClass heroClass, float power);
  static float totalPower();
  static void SettotalPower(float power);

  // The first saved record of the class gets the outfit and the race's body
  // of the class; written back without a container save.
  static void SetOutfit(EnumClass heroClass, int32_t outfitId, EnumRase race);
  // The menu hero's outfit, else the saved one; none (-1) counts as 0.
  static int32_t GetOutfit(EnumClass heroClass);
  // The class's saved record (else its built-in default record) with that
  // outfit and body, both as JSON numbers. Nothing is saved.
  static ::Engine::JsonValue GetJsonWithOutfit(EnumClass heroClass, int32_t outfitId, EnumRase race);
  // The menu hero's body, else the last saved record's, else the class's
  // human body.
  static EnumSkeleton GetSkeletonType(EnumClass heroClass);

 private:
  static std::vector<IMenuHero*> MenuHeroesNow();
  static IMenuHero* MenuHeroOf(EnumClass heroClass);
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{classPower};
};

}  // namespace Quenthal
