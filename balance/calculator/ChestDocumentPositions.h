#pragma once
// Where the balance document's "chestsData" holds each chest type: entries
// by position, in an order of the document's own. Position 6 is a leftover
// that is never read.

#include <array>
#include <optional>

#include "balance/types/EnumChestType.h"

namespace Quenthal::GMCalculator {

inline constexpr std::array<std::optional<EnumChestType>, 20> kChestAtPosition = {
    EnumChestType::Regular,        EnumChestType::Big,          EnumChestType::Sponsor,
    EnumChestType::SmallItems,     EnumChestType::MediumItems,  EnumChestType::BigItems,
    std::nullopt,                  EnumChestType::ClassWarrior, EnumChestType::ClassArcher,
    EnumChestType::ClassMage,      EnumChestType::ChampionsChest, EnumChestType::ChestForGold,
    EnumChestType::ClassAssassin,  EnumChestType::ClassSpearman, EnumChestType::ClassReaper,
    EnumChestType::Grand,          EnumChestType::Sparking,     EnumChestType::Boss,
    EnumChestType::ClassPaladin,   EnumChestType::ClassShinobi,
};

}  // namespace Quenthal::GMCalculator
