#pragma once
// The balance document: "jsonRevision" and seventeen positional sections
// that overwrite the calculator's tables in place (layout: README.md beside
// this file). Apply is the one way a whole document reaches the tables.
//
// Rules it keeps:
//   - values are read by DocumentValue's rules (numbers or their texts,
//     floats with exponent, integers as whole numbers only, absent as 0);
//   - the sections are written in the document's order, each by its setter;
//     only existing table entries are written, none is added or removed;
//   - a document is applied whole or not at all: when any section cannot be
//     read, every table is put back as it was before Apply;
//   - the raid section takes its diamonds and the boss health factor from
//     the remote values of the clan boss system version.
// Main thread.

#include <string>

#include "engine/json/JsonValue.h"

namespace Quenthal::GMCalculator {

class BalanceDocument {
 public:
  struct Result {
    bool ok = false;
    // The member of the first section that cannot be read; empty when the
    // root is no object or when the document was applied.
    std::string section;
  };

  // Writes every section of `root` into the calculator's tables, or, when
  // one cannot be read, none: the tables then hold what they held before.
  // The fault is logged here in one error line naming the section; callers
  // need not log it again. Does not rebuild the item tables or reload the
  // skill points: that is the loader's step after a successful apply.
  static Result Apply(const Engine::JsonValue& root);

  // The setters, in the document's order. Each writes its section in place
  // and answers whether it could be read; a section that cannot be read
  // keeps what it wrote before the fault (Apply puts that back).
  explicit BalanceDocument(const Engine::JsonValue& root) : root_(&root) {}

  bool SetBaseItemsCost() const;
  bool SetBaseItemsUpgradeCostDividers() const;
  bool SetEvolveCost() const;
  bool SetCurrencyDividers() const;
  bool SetChestData() const;
  bool SetStatisticsWeapon() const;
  bool SetStatisticsArmor() const;
  bool SetStatisticsHelmet() const;
  bool SetStatisticsAdditionalGear() const;
  bool SetDifficultyDistributionPerLevel() const;
  bool SetItemDropRateForEnemyTier() const;
  bool SetEnemyAttributesPerTier() const;
  bool SetDynamicDifficultySettings() const;
  bool SetArchEnemyData() const;
  bool SetRaidDataPerLevel() const;
  bool SetLevelRewardsForGameplayModes() const;
  bool SetSkillsData() const;

 private:
  const Engine::JsonValue* root_;
};

}  // namespace Quenthal::GMCalculator
