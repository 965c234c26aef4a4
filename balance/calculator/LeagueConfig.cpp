/*
 * Keeps one copy of the league section and works out which league a player belongs to after a
 * finished week. CalculateLeague takes its ranges from Config(), its permission from
 * promotionAllowed() and its upper bound from GetLeaguesCount(), and returns the answer without
 * storing it. The shared state is the kept configuration, filled at first use and dropped by the
 * core's reset handler.
 */
#include "balance/calculator/LeagueConfig.h"

#include <algorithm>

#include "app/save/VARNSaveLoadManager.h"
#include "core/Core.h"
#include "core/config/Config.h"
#include "core/logging/Log.h"
#include "core/reflection/TypeRegistry.h"

namespace OPLUX {
namespace {
std::shared_ptr<LeagueConfig>& Kept() {
  static std::shared_ptr<LeagueConfig> config;
  return config;
}
// A reset core reads its configuration again.
void Forget() { Kept().reset(); }
}  // namespace

void RegisterLeagueTypes() {
  using ::Orvandel::TypeRegistry;
  TypeRegistry::Register<LeagueConfig::PromotionRange>("OPLUX.LeagueConfig.PromotionRange")
      .Field("from", &LeagueConfig::PromotionRange::from)
      .Field("to", &LeagueConfig::PromotionRange::to)
      .Field("promotion", &LeagueConfig::PromotionRange::promotion);
  TypeRegistry::Register<LeagueConfig::League>("OPLUX.LeagueConfig.League")
      .Field("Id", &LeagueConfig::League::Id)
      .Field("LeagueNameLocaleKey", &LeagueConfig::League::LeagueNameLocaleKey)
      .Field("Bonus", &LeagueConfig::League::Bonus)
      .Field("promotionRanges", &LeagueConfig::League::promotionRanges);
  TypeRegistry::Register<LeagueConfig>("OPLUX.LeagueConfig")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("useTheSamePromotionRangesForAllLeagues", &LeagueConfig::useTheSamePromotionRangesForAllLeagues)
      .Field("allowPromotionManualy", &LeagueConfig::allowPromotionManualy)
      .Field("demoteUserWithZeroScore", &LeagueConfig::demoteUserWithZeroScore)
      .Field("leagues", &LeagueConfig::leagues);
}

// Only a configuration obtained with a core present is kept. The caller shares ownership, so a
// calculation holding the pointer finishes on the same configuration even if a reset drops the
// kept one meanwhile.
std::shared_ptr<LeagueConfig> LeagueCalculator::Config() {
  if (Kept()) return Kept();
  auto core = ::Orvandel::Core::Config();
  if (!core) return std::make_shared<LeagueConfig>();
  // Without the section this is a default one, with no leagues.
  auto read = core->GetDeserializedPropertyTree<LeagueConfig>(LeagueConfig::ConfigKey);
  Kept() = read ? read : std::make_shared<LeagueConfig>();
  ::Orvandel::Core::AddResetHandler(&Forget);
  return Kept();
}

int32_t LeagueCalculator::BestLeague() {
  return ::Quenthal::VARNSaveLoadManager::Instance().GetIntFromCore("bestLeague", 0);
}
void LeagueCalculator::SetBestLeague(int32_t league) {
  if (league <= BestLeague()) return;
  ::Quenthal::VARNSaveLoadManager::Instance().SetIntFromCore("bestLeague", league);
}

bool LeagueCalculator::promotionAllowed() {
  if (!Config()->allowPromotionManualy) return true;
  return StoredPromotionAllowed ? StoredPromotionAllowed() : false;
}

void LeagueCalculator::SetpromotionAllowed(bool allowed) {
  if (!StorePromotionAllowed) {
    ::Orvandel::Log::Error(std::string("LeagueCalculator: the game-server client is not running; \"") +
                           PromotionAllowedKey + "\" is not stored");
    return;
  }
  StorePromotionAllowed(allowed);
}

int32_t LeagueCalculator::GetLeaguesCount() {
  const auto configured = static_cast<int32_t>(Config()->leagues.size());
  const int32_t betting = BettingLeaguesCount ? BettingLeaguesCount() : 0;
  return std::max(configured, betting);
}

int32_t LeagueCalculator::CalculateLeague(const std::optional<LeagueResult>& lastWeekResult) {
  if (!lastWeekResult || !lastWeekResult->league) return 0;
  const LeagueResult& result = *lastWeekResult;
  const int32_t from = *result.league;
  int32_t answer = from;
  const auto config = Config();
  if (!config->leagues.empty() && promotionAllowed()) {
    // With shared ranges entry 0 serves every league, so a player in league 6 can still be moved
    // when only three are configured. Otherwise a league outside the list finds no ranges and the
    // answer stays at `from`.
    const int32_t rangesOf = config->useTheSamePromotionRangesForAllLeagues ? 0 : from;
    if (rangesOf >= 0 && rangesOf < static_cast<int32_t>(config->leagues.size())) {
      const int32_t count = GetLeaguesCount();
      // Ranges may overlap: the last one that holds the rank decides.
      for (const auto& range : config->leagues[static_cast<size_t>(rangesOf)].promotionRanges) {
        if (result.rank < range.from || result.rank > range.to) continue;
        // Each match starts again from the old league, so overlapping moves do not add up. With
        // five leagues, league 3 and a promotion of 2 give 5, held to 4.
        answer = count > 0 ? std::clamp(from + range.promotion, 0, count - 1) : 0;
      }
    }
  }
  // A move down by rank is returned as it is, so the zero-score demotion never comes on top:
  // league 3 with a range of -2 answers 1. The rule below also runs when promotion is not allowed.
  if (answer < from || result.score != 0) return answer;
  // No points last week: never a promotion.
  return config->demoteUserWithZeroScore ? std::max(0, from - 1) : from;
}

}  // namespace OPLUX
