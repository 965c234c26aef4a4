#pragma once
// What a reward mail pays: its reward text and its items, either as the mail
// lists them or worked out from the game's own tables (event ranks, clan
// war tiers, trophies, the colosseum's and world boss's ranking tiers, the
// clan boss raid), and what each item name shows and grants.
//
// Rules it keeps:
//   - Items keep the order the mail or the table gives them: the first six
//     names the reward widget knows are the ones a mail shows and claims.
//   - A table text whose tier or item does not read (no whole-number
//     threshold or amount, a threshold or a name given twice) loses that
//     tier or item, with one warning per text read.
//   - A drawn type ("random_toms", the "random_*_resource" names) is the
//     first draw of the shared generator after it is seeded with the mail's
//     seed, so a mail shows and grants the same type each time.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/cloud/mailbox/MailboxData.h"

namespace Zuli2Social {

// (name, amount) in the order given.
using RewardItems = std::vector<std::pair<std::string, int32_t>>;

// A resolved reward mail: its items (none: nothing to claim), the source
// every grant reports, and the seed of its drawn types.
struct RewardsData {
  std::optional<RewardItems> items;
  std::string source;
  int32_t seed = 0;

  RewardsData() = default;
  RewardsData(RewardItems items, std::string source, int32_t seed)
      : items(std::move(items)), source(std::move(source)), seed(seed) {}
};

// What the mail view writes beside the icons.
struct RewardMailText {
  enum class WarResult { Won, Tied, Lost };
  struct ClanWar {
    std::string myName, oppName, myBadge, oppBadge;
    int32_t myPoints = 0, oppPoints = 0;
    WarResult result = WarResult::Tied;
  };
  // A text key, or with `direct` the text itself.
  std::string text;
  std::vector<std::string> parameters;
  bool direct = false;
  // A clan war's result panel, in place of the text and title.
  std::optional<ClanWar> clanWar;
};

// What one item name shows and grants.
struct RewardGrant {
  enum class Kind { Currency, SkillPoints, VipPoints, Tickets, Chest, Item, Books, Resources, Character, Talisman };
  Kind kind = Kind::Currency;
  // The member of the kind's enumeration (currency, chest, rarity, book,
  // resource, ticket reward type, hero class or talisman type).
  int32_t type = 0;
  int32_t amount = 0;
};

class MailRewardTables {
 public:
  using Message = ::TarvoskCloud::Mailbox::Message;
  struct Tier {
    int32_t threshold = 0;
    RewardItems items;
  };

  // The mail's timestamp as a 64-bit number, modulo the largest 32-bit int.
  static int32_t Seed(const std::string& timestamp);

  // The items and text of a "reward" or "boss_reward" mail; no items for
  // any other mail or where no tier matches.
  static RewardsData Resolve(const Message& message, RewardMailText* text = nullptr);

  // The grant of one item name (any letter case); none for a name the
  // widget does not know, and for a drawn type, the next draw.
  static std::optional<RewardGrant> Grant(std::string_view name, int32_t amount);

  // "name=amount;..." and "threshold-items@...", as the header says.
  static RewardItems ParseItemList(std::string_view text, std::string_view what);
  static std::vector<Tier> ParseTiers(std::string_view text, std::string_view what);

  // The entry title of a reward mail by its ranking type ("ID_" keys, or a
  // custom mail's own category).
  static std::string RewardTitle(const ::TarvoskCloud::Mailbox::Reward& reward);

 private:
  static RewardItems EventItems(int32_t rank, int32_t fighters);
  static RewardItems ClanWarItems(RewardMailText::WarResult result, int32_t clanLevel);
  static int32_t TrophyGems(float score);
};

}  // namespace Zuli2Social
