#pragma once
// The skins collection's enumerations. Every value is stored as its number
// (saved lists, hero records, analytics), so none ever changes; the outfit
// names go to analytics by member name.

#include <cstdint>
#include <type_traits>

#include "balance/types/EnumClass.h"
#include "config/EnumNames.h"

namespace Quenthal {

// The kinds of look a hero can wear: its own look, a race skin collected
// part by part, a bought class outfit and an outfit earned by an
// achievement.
enum class EnumSkinType : int32_t { Base = 0, Collectible = 1, Purchasable = 2, Event = 3 };

// A race skin: below its story level, level reached with parts missing,
// usable.
enum class EnumSkinStatus : int32_t { Locked = 0, Unavailable = 1, Normal = 2 };

// One row of a class's skin list.
enum class EnumClassSkinState : int32_t { Locked = 0, Unlocked = 1, InUse = 2, Hidden = 3 };

// The three outfits of each class, by outfit index (the outfit's skin id is
// the index + 1).
enum class EnumSkinWeaponShield : int32_t { MightyMinotaur = 0, PieSlicer = 1, IceKing = 2 };
enum class EnumSkinArcher : int32_t { KeeperOfTrees = 0, NightAmbush = 1, SteamArrow = 2 };
enum class EnumSkinMage : int32_t { WordKeeper = 0, FrozenKing = 1, UndeadMaster = 2 };
enum class EnumSkinSpearman : int32_t { AnubOfFierce = 0, Tigerfish = 1, ManAtBarns = 2 };
enum class EnumSkinAssassin : int32_t { SunInTheShadow = 0, NightTemplar = 1, BladeOfTheSun = 2 };
enum class EnumSkinReaper : int32_t { TombTraveler = 0, ThiefOfDreams = 1, AngelDestroyer = 2 };
enum class EnumSkinPaladin : int32_t { Skin1 = 0, Skin2 = 1, Skin3 = 2 };
enum class EnumSkinShinobi : int32_t { Skin1 = 0, Skin2 = 1, Skin3 = 2 };

// The class each outfit enumeration belongs to.
template <class Outfit>
struct OutfitClass;
template <>
struct OutfitClass<EnumSkinWeaponShield> : std::integral_constant<EnumClass, EnumClass::WeaponShield> {};
template <>
struct OutfitClass<EnumSkinArcher> : std::integral_constant<EnumClass, EnumClass::Archer> {};
template <>
struct OutfitClass<EnumSkinMage> : std::integral_constant<EnumClass, EnumClass::Mage> {};
template <>
struct OutfitClass<EnumSkinSpearman> : std::integral_constant<EnumClass, EnumClass::Spearman> {};
template <>
struct OutfitClass<EnumSkinAssassin> : std::integral_constant<EnumClass, EnumClass::Assassin> {};
template <>
struct OutfitClass<EnumSkinReaper> : std::integral_constant<EnumClass, EnumClass::Reaper> {};
template <>
struct OutfitClass<EnumSkinPaladin> : std::integral_constant<EnumClass, EnumClass::Paladin> {};
template <>
struct OutfitClass<EnumSkinShinobi> : std::integral_constant<EnumClass, EnumClass::Shinobi> {};

template <class T>
concept OutfitEnum = requires { OutfitClass<T>::value; };

template <>
struct EnumNames<EnumSkinWeaponShield> {
  using E = EnumSkinWeaponShield;
  static constexpr auto entries =
      EnumTable<E::IceKing>({{E::MightyMinotaur, "MightyMinotaur"}, {E::PieSlicer, "PieSlicer"}, {E::IceKing, "IceKing"}});
};
template <>
struct EnumNames<EnumSkinArcher> {
  using E = EnumSkinArcher;
  static constexpr auto entries = EnumTable<E::SteamArrow>(
      {{E::KeeperOfTrees, "KeeperOfTrees"}, {E::NightAmbush, "NightAmbush"}, {E::SteamArrow, "SteamArrow"}});
};
template <>
struct EnumNames<EnumSkinMage> {
  using E = EnumSkinMage;
  static constexpr auto entries = EnumTable<E::UndeadMaster>(
      {{E::WordKeeper, "WordKeeper"}, {E::FrozenKing, "FrozenKing"}, {E::UndeadMaster, "UndeadMaster"}});
};
template <>
struct EnumNames<EnumSkinSpearman> {
  using E = EnumSkinSpearman;
  static constexpr auto entries = EnumTable<E::ManAtBarns>(
      {{E::AnubOfFierce, "AnubOfFierce"}, {E::Tigerfish, "Tigerfish"}, {E::ManAtBarns, "ManAtBarns"}});
};
template <>
struct EnumNames<EnumSkinAssassin> {
  using E = EnumSkinAssassin;
  static constexpr auto entries = EnumTable<E::BladeOfTheSun>(
      {{E::SunInTheShadow, "SunInTheShadow"}, {E::NightTemplar, "NightTemplar"}, {E::BladeOfTheSun, "BladeOfTheSun"}});
};
template <>
struct EnumNames<EnumSkinReaper> {
  using E = EnumSkinReaper;
  static constexpr auto entries = EnumTable<E::AngelDestroyer>(
      {{E::TombTraveler, "TombTraveler"}, {E::ThiefOfDreams, "ThiefOfDreams"}, {E::AngelDestroyer, "AngelDestroyer"}});
};
template <>
struct EnumNames<EnumSkinPaladin> {
  using E = EnumSkinPaladin;
  static constexpr auto entries = EnumTable<E::Skin3>({{E::Skin1, "Skin1"}, {E::Skin2, "Skin2"}, {E::Skin3, "Skin3"}});
};
template <>
struct EnumNames<EnumSkinShinobi> {
  using E = EnumSkinShinobi;
  static constexpr auto entries = EnumTable<E::Skin3>({{E::Skin1, "Skin1"}, {E::Skin2, "Skin2"}, {E::Skin3, "Skin3"}});
};

}  // namespace Quenthal
