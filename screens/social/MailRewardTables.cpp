/*
 * Works out what a reward mail pays and the words shown with it. Resolve picks a branch by the
 * mail's type and ranking type, fills in the text, and takes the items from the mail itself, a
 * tuning table or the manager of a game mode; Grant turns one item name into a typed grant. Event
 * and clan-war texts pass through the same tolerant readers, which drop a bad piece and go on. The
 * random names in Grant draw from the shared generator, which has to be seeded with
 * RewardsData::seed beforehand.
 */
#include "screens/social/MailRewardTables.h"

#include <map>
#include <set>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "balance/utils/VARNExtensions.h"
#include "config/EnumNames.h"
#include "config/tuning/LeaderboardsTunables.h"
#include "config/tuning/MailboxTunables.h"
#include "config/tuning/PvpTunables.h"
#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextCase.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewRaidsController.h"
#include "screens/modes/ColosseumManager.h"
#include "screens/modes/worldboss/WorldBossManager.h"
#include "screens/social/MailPayloads.h"

namespace Zuli2Social {
namespace {

using Quenthal::EnchantmentType;
using Quenthal::EnumChestType;
using Quenthal::EnumCurrencyType;
using Quenthal::EnumItemRarity;
using Quenthal::ItemResourceType;

using ::TarvoskCloud::Mailbox::BossReward;
using ::TarvoskCloud::Mailbox::Reward;
namespace Tuning = ::PMBindings::Tuning;

// Empty pieces are left out, so "a=1;;b=2;" gives two pieces and an empty text none. The pieces
// are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find(separator, start);
    const std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!piece.empty()) pieces.push_back(piece);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

// One warning per text, however many of its pieces fail.
struct Warner {
  std::string_view what;
  bool warned = false;
  void Skip(std::string_view piece) {
    if (warned) return;
    warned = true;
    Orvandel::Log::Warning("Mailbox: the reward text " + std::string(what) + " has a piece that does not read (\"" +
                           std::string(piece) + "\"); it is skipped");
  }
};

// Keeps the order of the pieces. The Warner comes from the caller, so all tiers of one table share
// a single warning.
RewardItems ReadItems(std::string_view text, Warner& warner) {
  RewardItems items;
  std::set<std::string, std::less<>> names;
  for (std::string_view piece : Split(text, ';')) {
    const size_t equals = piece.find('=');
    const std::optional<int32_t> amount =
        equals == std::string_view::npos ? std::nullopt : Engine::ParseInt(piece.substr(equals + 1));
    const std::string name(equals == std::string_view::npos ? piece : piece.substr(0, equals));
    // The order of these tests matters: a name is recorded only once its amount has read, so a
    // broken piece does not block a later good one. "gold=x;gold=3;gold=7" gives gold 3.
    if (!amount || name.empty() || !names.insert(name).second) {
      warner.Skip(piece);
      continue;
    }
    items.emplace_back(name, *amount);
  }
  return items;
}

// The mail's own items, in the order its payload lists them.
RewardItems MailItems(const ::TarvoskCloud::Mailbox::Message& message) {
  RewardItems items;
  const Engine::JsonValue* list = message.data.Serialize().Find("items");
  if (!list || !list->IsObject()) return items;
  for (const Engine::JsonMember& member : list->Members())
    if (const std::optional<int32_t> amount = member.value.GetInt()) items.emplace_back(member.key, *amount);
  return items;
}

// Only the enumeration's names are lowered here, so the caller must pass text that is already
// lower-case.
template <class E>
std::optional<E> ByLowerName(std::string_view lowered) {
  for (const auto& entry : Quenthal::EnumNames<E>::entries)
    if (Engine::ToLowerInvariant(entry.name) == lowered) return entry.value;
  return std::nullopt;
}

}  // namespace

int32_t MailRewardTables::Seed(const std::string& timestamp) {
  const std::optional<int64_t> value = Engine::ParseLong(timestamp);
  // The remainder always fits an int32_t, so the cast loses nothing: 1700000000000 gives
  // 1340435223. A timestamp that does not read counts as 0.
  return static_cast<int32_t>(value.value_or(0) % 2147483647);
}

RewardItems MailRewardTables::ParseItemList(std::string_view text, std::string_view what) {
  Warner warner{what};
  return ReadItems(text, warner);
}

// Cuts the text at "@" into tiers and each tier at its first "-". "50-gems=10@20-gems=25;gold=100"
// gives tier 50 with 10 gems, and tier 20 with 25 gems and 100 gold. Tiers stay in the order of
// the text, which EventItems and ClanWarItems both depend on.
std::vector<MailRewardTables::Tier> MailRewardTables::ParseTiers(std::string_view text, std::string_view what) {
  Warner warner{what};
  std::vector<Tier> tiers;
  std::set<int32_t> thresholds;
  for (std::string_view piece : Split(text, '@')) {
    const size_t dash = piece.find('-');
    const std::optional<int32_t> threshold =
        dash == std::string_view::npos ? std::nullopt : Engine::ParseInt(piece.substr(0, dash));
    // A tier needs only a readable, new threshold. One whose items all fail is kept with an empty
    // list, and a lookup that ends on it pays nothing.
    if (!threshold || !thresholds.insert(*threshold).second) {
      warner.Skip(piece);
      continue;
    }
    tiers.push_back({*threshold, ReadItems(piece.substr(dash + 1), warner)});
  }
  return tiers;
}

RewardItems MailRewardTables::EventItems(int32_t rank, int32_t fighters) {
  if (rank == 1) return ParseItemList(Tuning::Read(Tuning::Leaderboards::EVENTS_REWARD_VALUE_1ST), "of event rank 1");
  const float percent = fighters != 0 ? static_cast<float>(rank) / static_cast<float>(fighters) * 100.0f : 0.0f;
  RewardItems taken;
  for (Tier& tier : ParseTiers(Tuning::Read(Tuning::Leaderboards::EVENTS_REWARD_VALUE), "of event ranks")) {
    // A tier matches by percentage or by plain rank: rank 3 of 4 is 75 percent, yet meets
    // threshold 5. The walk ends at the first miss and keeps the last match, so the table has to
    // run from wide thresholds to narrow ones. With 50, 20 and 5, rank 30 of 200 is 15 percent: 50
    // and 20 match, 5 does not, and the items of 20 are paid.
    if (!(percent <= static_cast<float>(tier.threshold) || rank <= tier.threshold)) break;
    taken = std::move(tier.items);
  }
  return taken;
}

RewardItems MailRewardTables::ClanWarItems(RewardMailText::WarResult result, int32_t clanLevel) {
  namespace M = Tuning::Mailbox;
  const auto& table = result == RewardMailText::WarResult::Won    ? M::CLAN_WARS_REWARD_VALUE_W
                      : result == RewardMailText::WarResult::Tied ? M::CLAN_WARS_REWARD_VALUE_U
                                                                  : M::CLAN_WARS_REWARD_VALUE_L;
  // The tables change only with the remote settings: each text is read once.
  static std::map<std::string, std::vector<Tier>, std::less<>> read;
  // The text itself is the cache key, so a table changed by the remote settings is not found and
  // is read anew.
  const std::string text = Tuning::Read(table);
  auto found = read.find(text);
  if (found == read.end()) {
    // Clearing comes before the new entry goes in and before a pointer into the cache is taken, so
    // taken below stays valid. The map holds at most nine texts.
    if (read.size() > 8) read.clear();
    found = read.emplace(text, ParseTiers(text, table.key)).first;
  }
  const RewardItems* taken = nullptr;
  for (const Tier& tier : found->second) {
    // Thresholds are minimum clan levels here and must rise, the reverse of the event table: with
    // 1, 5 and 10, level 7 takes the items of 5. A level below the first threshold gets an empty
    // list.
    if (tier.threshold > clanLevel) break;
    taken = &tier.items;
  }
  return taken ? *taken : RewardItems{};
}

int32_t MailRewardTables::TrophyGems(float score) {
  const Engine::JsonReadResult table = Engine::JsonReader::Parse(Tuning::Read(Tuning::Pvp::REWARDS_FOR_RESETTING_TROPHIES));
  int32_t gems = 0;
  if (!table || !table.value.IsObject()) {
    Orvandel::Log::Warning("Mailbox: the trophies reward table does not read; no gems");
    return 0;
  }
  for (const Engine::JsonMember& member : table.value.Members()) {
    const std::optional<int32_t> threshold = Engine::ParseInt(member.key);
    // The walk does not stop early: the last member the score reaches wins, so thresholds must be
    // listed in rising order. With {"1000":10,"2000":25} a score of 1500 gives 10 gems. A key that
    // does not read as a number is passed over.
    if (threshold && score >= static_cast<float>(*threshold)) gems = member.value.AsInt();
  }
  return gems;
}

// The text is filled in even where no items come back, so a mail that pays nothing can still be
// shown.
RewardsData MailRewardTables::Resolve(const Message& message, RewardMailText* text) {
  RewardMailText scratch;
  RewardMailText& out = text ? *text : scratch;
  out = {};
  const int32_t seed = Seed(message.timestamp);
  auto result = [&](RewardItems items, std::string source) {
    // An optional that holds an empty list would still have a value, so an empty list is turned
    // into a result without items.
    if (items.empty()) return RewardsData{};
    return RewardsData{std::move(items), std::move(source), seed};
  };

  if (message.type == "boss_reward") {
    const BossReward boss = message.GetData<BossReward>();
    out.text = "ID_BOSS_REWARD_MESSAGE";
    out.parameters = {std::to_string(boss.level)};
    const int32_t gems = Quenthal::ClanViewRaidsController::GetReward(
        boss.rank, Quenthal::ClanViewRaidsController::getRaidDataRewards(boss.level));
    return result({{"gems", gems}}, "boss_reward");
  }
  if (message.type != "reward") return {};

  const Reward reward = message.GetData<Reward>();
  const std::string& type = reward.ranking_type;
  const Engine::JsonValue& custom = reward.info.custom_data.Serialize();
  if (type == "league") {
    out.text = "ID_LEAGUE_REWARD_MESSAGE";
    return result(MailItems(message), type);
  }
  if (type == "custom" || type == "world_boss_dmg") {
    // These mails carry their own words: scope is shown as it stands, and RewardTitle takes the
    // title from category. MailboxManager::SendRewardMessageTo fills both fields that way.
    out.text = reward.info.scope;
    out.direct = true;
    return result(MailItems(message), type);
  }
  if (type == "highscore") {
    const int32_t gems = TrophyGems(reward.info.score);
    const std::string score = std::to_string(static_cast<int64_t>(reward.info.score));
    out.text = "ID_TROPHIES_REWARD_MESSAGE";
    if (gems > 0) {
      out.parameters = {score, Quenthal::VARNPopupManager::LocalizedFormat("ID_TROPHIES_REWARD_MESSAGE_A", std::to_string(gems))};
      return result({{"gems", gems}}, type);
    }
    out.parameters = {score, ""};
    return {};
  }
  if (type == "colosseum" || type == "highscore_colosseum") {
    const CustomRewardData data = CustomRewardData::FromJson(custom);
    out.text = "ID_COLOSSEUM_REWARD_MESSAGE";
    out.parameters = {std::to_string(static_cast<int64_t>(reward.info.score)), std::to_string(reward.info.rank)};
    auto* colosseum = Quenthal::ColosseumManager::Instance();
    if (!colosseum) return {};
    using C = Quenthal::ColosseumManager;
    const float percent = data.fighters_amount != 0 ? static_cast<float>(reward.info.rank) /
                                                          static_cast<float>(data.fighters_amount) * 100.0f
                                                    : 0.0f;
    for (const auto& [index, rewards] : colosseum->GetRankingRewards()) {
      // The first row decides for its whole group, so an empty group has to be passed over before
      // front() is called.
      if (rewards.empty()) continue;
      const C::Reward& first = rewards.front();
      const bool matches = first.requirementType == C::RequirementType::Percentage
                               ? percent <= first.requiredValue
                               : static_cast<float>(reward.info.rank) <= first.requiredValue;
      // The first matching group ends the search, even if it yields no items. Rows that are
      // neither currency nor chest are left out.
      if (!matches) continue;
      RewardItems items;
      for (const C::Reward& row : rewards) {
        if (row.rewardType == C::ColosseumRewardType::Currency)
          items.emplace_back(std::string(Quenthal::EnumName(row.currencyType)), row.quantity);
        else if (row.rewardType == C::ColosseumRewardType::Chest)
          items.emplace_back(std::string(Quenthal::EnumName(row.chestType)), row.quantity);
      }
      return result(std::move(items), type);
    }
    return {};
  }
  if (type == "world_boss") {
    const CustomRewardData data = CustomRewardData::FromJson(custom);
    out.text = "ID_WORLD_BOSS_REWARD_MESSAGE";
    out.parameters = {Quenthal::VARNExtensions::KiloFormat(reward.info.score), std::to_string(reward.info.rank)};
    auto* boss = Quenthal::WorldBossManager::Instance();
    if (!boss) return {};
    const auto& tiers = boss->GetRankingRewards(data.boss_type);
    const std::optional<int32_t> tier =
        Quenthal::WorldBossManager::GetRankingTier(tiers, reward.info.rank, data.fighters_amount);
    if (!tier) return {};
    RewardItems items;
    for (const auto& row : tiers.at(*tier))
      if (row.rewardType != Quenthal::WorldBossManager::WorldBossRewardType::None)
        items.emplace_back(Quenthal::WorldBossManager::ItemName(row), row.quantity);
    return result(std::move(items), type);
  }
  if (type == "event" || type == "highscore_event") {
    const CustomRewardData data = CustomRewardData::FromJson(custom);
    out.text = "ID_EVENT_REWARD_MESSAGE";
    out.parameters = {std::to_string(reward.info.rank), std::to_string(static_cast<int64_t>(reward.info.score))};
    return result(EventItems(reward.info.rank, data.fighters_amount), type);
  }
  if (type == "tp_cwars") {
    const Two_phase_clan_wars war = ClanWarsCustomData::FromJson(custom).two_phase_clan_wars;
    // The level comes from the donations of the player's own clan. The points only decide which of
    // the three tables is read, the level which tier of it.
    const int32_t level = Quenthal::ClanUtils::GetClanLevel(war.my_clan_donations);
    using W = RewardMailText::WarResult;
    const W outcome = war.my_clan_points > war.opp_clan_points   ? W::Won
                      : war.my_clan_points < war.opp_clan_points ? W::Lost
                                                                 : W::Tied;
    out.clanWar = RewardMailText::ClanWar{war.my_clan_name,   war.opp_clan_name,   war.my_clan_badge,
                                          war.opp_clan_badge, war.my_clan_points, war.opp_clan_points,
                                          outcome};
    return result(ClanWarItems(outcome, level), type);
  }
  // A ranking type without a branch above still pays the items its mail lists, under a general
  // text.
  out.text = "ID_REWARD";
  return result(MailItems(message), type);
}

std::optional<RewardGrant> MailRewardTables::Grant(std::string_view rawName, int32_t amount) {
  using K = RewardGrant::Kind;
  // Nothing in this method seeds the generator. A caller that wants a mail's random types to
  // repeat must seed it before the call, and another draw in between would change the result.
  const std::string name = Engine::ToLowerInvariant(rawName);
  auto grant = [&](K kind, int32_t type) { return RewardGrant{kind, type, amount}; };
  auto currency = [&](EnumCurrencyType type) { return grant(K::Currency, static_cast<int32_t>(type)); };
  auto resource = [&](int32_t type) { return grant(K::Resources, type); };

  if (name == "gold" || name == "coins") return currency(EnumCurrencyType::Gold);
  if (name == "diamonds" || name == "gems") return currency(EnumCurrencyType::Diamonds);
  if (name == "rubies") return currency(EnumCurrencyType::Rubies);
  if (name == "ingots") return currency(EnumCurrencyType::Ingots);
  if (name == "skiptokens") return currency(EnumCurrencyType::SkipTokens);
  if (name == "event_currency") return currency(EnumCurrencyType::EventCurrency);
  if (name == "shared_currency") return currency(EnumCurrencyType::SharedCurrency);
  if (name == "skillpoints") return grant(K::SkillPoints, 0);
  if (name == "vippoints") return grant(K::VipPoints, 0);
  using R = Quenthal::EnumRewardType;
  if (name == "tickets_survival") return grant(K::Tickets, static_cast<int32_t>(R::SurvivalTicket));
  if (name == "tickets_event") return grant(K::Tickets, static_cast<int32_t>(R::SpecialEventTicket));
  if (name == "tickets_coloseum") return grant(K::Tickets, static_cast<int32_t>(R::ColosseumTicket));
  // A chest whose name is not in this set is not granted as a chest, even if EnumChestType has it,
  // so a new chest needs its lower-case name added here.
  static const std::set<std::string, std::less<>> chests = {
      "regular",       "big",          "sponsor",         "smallitems",   "mediumitems", "bigitems",
      "classwarrior",  "classarcher",  "classmage",       "classassassin", "classspearman", "classreaper",
      "grand",         "sparking",     "boss",            "classpaladin", "classshinobi"};
  if (chests.contains(name))
    if (const auto chest = ByLowerName<EnumChestType>(name)) return grant(K::Chest, static_cast<int32_t>(*chest));
  if (name.starts_with("item_"))
    if (const auto rarity = ByLowerName<EnumItemRarity>(name.substr(5));
        rarity && *rarity >= EnumItemRarity::Common && *rarity <= EnumItemRarity::Legendary)
      return grant(K::Item, static_cast<int32_t>(*rarity));
  if (name.ends_with("_toms")) {
    // Cuts off the five characters of "_toms". A book other than "random" must be a member of
    // EnchantmentType; an unknown one returns none at once, without the later checks.
    const std::string book = name.substr(0, name.size() - 5);
    if (book == "random") return grant(K::Books, Engine::Random::Range(1, 5));
    if (const auto type = ByLowerName<EnchantmentType>(book); type && *type != EnchantmentType::None)
      return grant(K::Books, static_cast<int32_t>(*type));
    return std::nullopt;
  }
  if (name.starts_with("resource_")) {
    const auto type = ByLowerName<ItemResourceType>(name.substr(9));
    if (type && *type != ItemResourceType::None) return resource(static_cast<int32_t>(*type));
    return std::nullopt;
  }
  // Minion resources are the even members from Beast to Chaos, boss ones the odd.
  if (name == "random_minion_resource") return resource(Engine::Random::Range(0, 6) * 2);
  // A draw of 4 gives member 8 for minions above and member 9 here: doubling lands on the even
  // members, and the added one moves to the odd member beside it.
  if (name == "random_boss_resource") return resource(Engine::Random::Range(0, 6) * 2 + 1);
  if (name == "random_world_boss_resource")
    return resource(static_cast<int32_t>(ItemResourceType::WorldBoss1) + Engine::Random::Range(0, 3));
  // Any of the fifteen resource types, alike.
  if (name == "random_resource") return resource(Engine::Random::Range(0, 15));
  // For a character or a talisman the mail's number tells which one, so it is passed as the type:
  // 3 gives type 3, and the grant's amount carries the same 3.
  if (name == "character") return grant(K::Character, amount);
  if (name == "talisman") return grant(K::Talisman, amount);
  return std::nullopt;
}

// The branches follow the ranking types handled in Resolve, so a new one needs its place in both.
// A type not listed gets the general title.
std::string MailRewardTables::RewardTitle(const Reward& reward) {
  const std::string& type = reward.ranking_type;
  if (type == "league") return "ID_LEAGUE_REWARD_TITLE";
  if (type == "tp_cwars") return "ID_CLAN_WARS_REWARD";
  if (type == "highscore_event" || type == "event") return "ID_EVENT_REWARD_TITLE";
  if (type == "highscore") return "ID_TROPHIES_REWARD_TITLE";
  if (type == "colosseum" || type == "highscore_colosseum") return "ID_COLOSSEUM_REWARD_TITLE";
  if (type == "world_boss") return "ID_WORLD_BOSS_REWARD_TITLE";
  if (type == "custom" || type == "world_boss_dmg")
    return reward.info.category.empty() ? "ID_NO_TITLE" : reward.info.category;
  return "ID_REWARD";
}

}  // namespace Zuli2Social
