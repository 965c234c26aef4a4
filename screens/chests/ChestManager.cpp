/*
 * Runs a track of chests paid for with tokens won in fights: a saved step in a list of chest types
 * names the current chest, and opening it takes tokens and moves the step on. A won fight adds
 * base tokens plus a bonus drawn from a second pool, which time, videos and diamonds refill.
 * Counts live in the save and are read from it whenever asked for, while prices and amounts sit in
 * chestTokensData, which SetRemoteData builds from the remote document. What a win just added
 * stays in fields until ClearJustAddedVariables zeroes them.
 */
#include "screens/chests/ChestManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/loader/ChestsDataHandler.h"
#include "balance/skills/SkillsManager.h"
#include "balance/utils/BalanceMath.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "config/CurrentSource.h"
#include "config/EnumNames.h"
#include "config/EnumCause.h"
#include "config/EnumLocation.h"
#include "config/EnumVideoAction.h"
#include "config/PM_RemoteParameters.h"
#include "config/TextNumbers.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/ChestTokensTunables.h"
#include "config/tuning/ChestsTunables.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/services/IPluginsService.h"
#include "engine/core/Handle.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "state/SharedManager.h"
#include "state/VideoVariants.h"

namespace Quenthal {
namespace {

namespace Tokens = PMBindings::Tuning::ChestTokens;
using PMBindings::Tuning::Read;
using Step = EnumTutorialFightAndInventoryStep;

constexpr int32_t kTutorialRefillCost = 10;
// Stages of the refill tutorial as saved: nothing saved reads as 0, a low pool after a win makes
// it 1, and a refill paid in diamonds makes it 2.
constexpr int32_t kTutorialRefillDue = 1;
constexpr int32_t kTutorialRefillDone = 2;
// A win that leaves the pool at this or less makes the refill tutorial due.
constexpr int32_t kTutorialRefillPool = 30;
constexpr float kNoDiamondsToastSeconds = 2.5f;
// These limits are what the getters answer until a value has been saved, for instance by
// OnDayChange.
constexpr int32_t kDefaultAdsLimit = 5;
constexpr int32_t kDefaultAdsLimitBaseTokens = 10;
constexpr int32_t kDefaultRefillByDiamondsLimit = 5;
constexpr const char* kAdType = "reward video";

// The replay bands: the first row whose k x w + k reaches the levels behind
// the frontier gives the factor.
struct Band {
  float k;
  float factor;
};
// The rows must stay in rising k, since the search stops at the first one that reaches far enough.
constexpr std::array<Band, 7> kReplayBands{{{1, 1.0f}, {2, 0.9f}, {3, 0.8f}, {4, 0.7f}, {6, 0.5f}, {8, 0.3f}, {10, 0.1f}}};

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Runs its refund when the last holder lets go, unless the grant came first.
class UngrantedChestRefund {
 public:
  explicit UngrantedChestRefund(std::function<void()> refund) : refund_(std::move(refund)) {}
  ~UngrantedChestRefund() {
    if (refund_) refund_();
  }
  // Not copyable, since a copy would carry the refund too and could give the tokens back twice;
  // holders share one object instead.
  UngrantedChestRefund(const UngrantedChestRefund&) = delete;
  UngrantedChestRefund& operator=(const UngrantedChestRefund&) = delete;
  void Granted() { refund_ = nullptr; }

 private:
  std::function<void()> refund_;
};

int32_t TutorialRefill() { return Save().GetIntFromCore(ChestManager::TutorialRefillKey, 0); }

// Drops the fraction: 25 at a factor of 0.5 gives 12.
int32_t Times(int32_t value, float factor) { return BalanceMath::Trunc(static_cast<float>(value) * factor); }

// Without a skills manager the bonus is 0, so callers add or subtract the result without a test.
int32_t SkillBonus(EnumSkills skill) {
  const SkillsManager* skills = SkillsManager::Instance();
  return skills ? BalanceMath::Trunc(skills->GetSkillBonus(skill)) : 0;
}

int32_t VipBonus(BonusType bonus) { return BalanceMath::Trunc(GMCalculator::RewardBonuses::VipPercent(bonus)); }

PM::CoreModule::IVideo* Video() { return Orvandel::RewardedVideoOf(Orvandel::Core::Plugins()); }

// Reads videoProvider at the moment of the call, so a report has to go out before
// AfterWatchedVideo clears it.
void ReportAdView(EnumVideoAction action, EnumLocation location) {
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnAdView(action, location, EnumCause::chestSpeedup, 1, SharedManager::videoProvider, kAdType);
}

// After a watched video: the ad source is spent and the next video prepared.
void AfterWatchedVideo() {
  SharedManager::videoProvider.clear();
  if (PM::CoreModule::IVideo* video = Video()) video->Cache(VideoVariantName(VIDEO_VARIANTS::MENU));
}

// The summary may remind of a full pool again.
void ClearSummaryReminder() { SummaryEnemiesPopupController::isMaxOnLevelMentorReminderShown = false; }

}  // namespace

ChestManager::ChestManager()
    : remoteDataEntry_(ChestsDataHandler::SetRemoteData,
                       [this](const Engine::JsonValue& document) { SetRemoteData(document); }),
      clearJustAddedEntry_(FightNeighbours::ClearJustAddedChestTokens, [this] { ClearJustAddedVariables(); }),
      matchWinEntry_(FightResultNeighbours::MatchWinChampion, [this] { MatchWinChampion(); }) {
  CurrentSource<IChestTokens>::Set(*this);
  SkillsManager::ChestSkillsChanged.Add(Engine::Delegate<void()>::Bind(this, &ChestManager::OnChestSkillsChanged));
  // A loader that ran before this model was made still holds its document.
  using LoaderSingleton = Engine::SceneSingleton<ChestsDataHandler, Engine::Registration::WhenFound>;
  if (ChestsDataHandler* loader = LoaderSingleton::Instance(); loader && loader->jsonParsedData)
    SetRemoteData(*loader->jsonParsedData);
}

ChestManager::~ChestManager() {
  CurrentSource<IChestTokens>::Clear(*this);
  // Names the same object and method as the Add in the constructor; the two have to change
  // together, or the event would go on calling a destroyed object.
  SkillsManager::ChestSkillsChanged.Remove(Engine::Delegate<void()>::Bind(this, &ChestManager::OnChestSkillsChanged));
}

// Availability is followed only between OnEnable and OnDisable; without a video service neither
// does anything.
void ChestManager::OnEnable() {
  if (PM::CoreModule::IVideo* video = Video())
    video->AvailabilityChange().Add(
        Engine::Delegate<void(const std::string&, bool)>::Bind(this, &ChestManager::OnVideoAvailability));
}

void ChestManager::OnDisable() {
  if (PM::CoreModule::IVideo* video = Video())
    video->AvailabilityChange().Remove(
        Engine::Delegate<void(const std::string&, bool)>::Bind(this, &ChestManager::OnVideoAvailability));
}

void ChestManager::OnVideoAvailability(const std::string&, bool) { OnAdsRefilled.Raise(); }

// Only the current chest manager works its values out again.
void ChestManager::OnChestSkillsChanged() {
  if (IsInstance()) RefreshOnPassiveSkills();
}

// ---- saved values -------------------------------------------------------------------------

int32_t ChestManager::currentStepInSaga() const {
  return Save().GetIntFromCore(CurrentSagaStepKey, 0, ChestTallyRange);
}

namespace {

// The chest types of a saga text, or nothing when any entry is no chest type.
std::optional<std::vector<int32_t>> SagaEntries(std::string_view text) {
  std::vector<int32_t> saga;
  for (std::string_view piece : TextNumbers::SplitAtCommas(text)) {
    const std::optional<int32_t> type = TextNumbers::ParseListInt(piece);
    // One bad entry refuses the whole text: "0,x,2" gives nothing, not a saga of two steps.
    if (!type || *type < 0 || *type >= static_cast<int32_t>(EnumChestType::Count)) return std::nullopt;
    saga.push_back(*type);
  }
  return saga;
}

}  // namespace

// An empty remote text leads to the shipped saga silently, a text that does not parse leads there
// with an error in the log.
std::vector<int32_t> ChestManager::Saga() {
  const auto& tunable = PMBindings::Tuning::Chests::CHESTS_SAGA;
  const std::string text = Read(tunable);
  if (!text.empty()) {
    if (std::optional<std::vector<int32_t>> saga = SagaEntries(text)) return *std::move(saga);
    Orvandel::Log::Error(
        fmt::format("ChestManager: the chest saga \"{}\" is no list of chest types; the shipped saga is used.", text));
  }
  // Dereferenced without a test, so the tunable's default must itself be a list of valid chest
  // types.
  return *SagaEntries(tunable.defaultValue);
}

// Read on every call, parsed only when the remote text changes.
const std::vector<int32_t>& ChestManager::CurrentSaga() const {
  std::string text = Read(PMBindings::Tuning::Chests::CHESTS_SAGA);
  // A refused text is cached too, with the shipped saga beside it, so its error is not logged
  // again at each read. The reference handed out lasts until a later call finds a different text.
  if (!sagaCache_ || sagaCache_->first != text) sagaCache_.emplace(std::move(text), Saga());
  return sagaCache_->second;
}

EnumChestType ChestManager::currentChestType() const {
  const std::vector<int32_t>& saga = CurrentSaga();
  const auto length = static_cast<int32_t>(saga.size());
  // The remote saga may have become shorter than the saved step: step 9 in a saga of four entries
  // reads entry 1. A negative remainder is lifted back into range, as C++ keeps the sign.
  int32_t step = currentStepInSaga() % length;
  if (step < 0) step += length;
  return static_cast<EnumChestType>(saga[static_cast<size_t>(step)]);
}

int32_t ChestManager::currentChestTokens() const {
  return Save().GetIntFromCore(CurrentChestTokensKey, 0, ChestTokensRange);
}

void ChestManager::SetcurrentChestTokens(int32_t value) {
  // The cap is worked out from the tokens still saved, before this write replaces them. With a cap
  // of 100 and 120 saved, 110 is stored as it is and 130 becomes 120.
  Save().SetIntFromCore(CurrentChestTokensKey, std::min(value, maxCapChestTokens()));
}

int32_t ChestManager::maxCapChestTokens() {
  // Never below the tokens already held, so a cap lowered remotely or by a lost skill bonus takes
  // nothing away, and the room AddTokensFormArena works out cannot be negative.
  _maxCapChestTokens = std::max(Read(Tokens::MAX_TOKENS_CAP) + SkillBonus(EnumSkills::ExtraTokens), currentChestTokens());
  return _maxCapChestTokens;
}

int32_t ChestManager::currentChestTokensBoost() const {
  // Until a pool has been saved it counts as holding the tutorial's amount, not zero.
  return Save().GetIntFromCore(CurrentChestTokensBoostKey, Read(Tokens::TOKENS_IN_TUTORIAL), ChestTokensRange);
}

void ChestManager::SetcurrentChestTokensBoost(int32_t value) {
  // Only the upper end is held here; callers that spend from the pool take no more than it holds.
  Save().SetIntFromCore(CurrentChestTokensBoostKey, std::min(value, Read(Tokens::MAX_TOKENS_BOOST_CAP)));
}

int32_t ChestManager::currentAdsLimit() const { return Save().GetIntFromCore(CurrentAdsLimitKey, kDefaultAdsLimit); }

void ChestManager::SetcurrentAdsLimit(int32_t value) { Save().SetIntFromCore(CurrentAdsLimitKey, value); }

int32_t ChestManager::currentAdsLimitBaseTokens() const {
  return Save().GetIntFromCore(CurrentAdsLimitBaseTokensKey, kDefaultAdsLimitBaseTokens);
}

void ChestManager::SetcurrentAdsLimitBaseTokens(int32_t value) {
  Save().SetIntFromCore(CurrentAdsLimitBaseTokensKey, value);
}

int32_t ChestManager::currentRefillByDiamondsLimit() const {
  return Save().GetIntFromCore(CurrentRefillByDiamondsLimitKey, kDefaultRefillByDiamondsLimit);
}

void ChestManager::SetcurrentRefillByDiamondsLimit(int32_t value) {
  Save().SetIntFromCore(CurrentRefillByDiamondsLimitKey, value);
}

// ---- the chest ----------------------------------------------------------------------------

int32_t ChestManager::GetNeededTokensForCurrentChest() const {
  // The starting value also serves the types without a case below, such as Sponsor.
  int32_t needed = chestTokensData.regularChestTokensNeeded;
  switch (currentChestType()) {
    case EnumChestType::Big: needed = chestTokensData.bigChestTokensNeeded; break;
    case EnumChestType::Boss: needed = chestTokensData.bossChestTokensNeeded; break;
    case EnumChestType::Grand: needed = chestTokensData.grandChestTokensNeeded; break;
    case EnumChestType::Sparking: needed = chestTokensData.sparkingChestTokensNeeded; break;
    default: break;
  }
  // The subscription takes a fraction off the price: 0.25 off 50 leaves 37.5, which is cut to 37.
  const float kept = 1.0f - GMCalculator::RewardBonuses::SubscriptionChestTimeReduction();
  return Times(needed, kept);
}

void ChestManager::OpenCurrentChest(Engine::Delegate<void()> onHidden) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // Type and price are fixed before the step moves; after ChangeStepInSaga the same calls would
  // answer for the next chest.
  const EnumChestType type = currentChestType();
  const int32_t needed = GetNeededTokensForCurrentChest();
  if (currentChestTokens() < needed) {
    if (popups) popups->ShowChestInfoPopup(type, false);
    return;
  }
  if (!popups) {
    Orvandel::Log::Error("ChestManager: there is no popup manager to open the chest in; nothing was taken.");
    return;
  }
  // The popup framework opens nothing while the game refuses online
  // features: asked first, so a refused chest keeps its tokens and step.
  if (!SharedManager::CheckIfCanEnterPvPAndClans(true, true)) return;
  // Kept for the refund, which puts this exact step back and does not count one down, as the step
  // may have wrapped to 0.
  const int32_t stepBefore = currentStepInSaga();
  SetcurrentChestTokens(currentChestTokens() - needed);
  ChangeStepInSaga();
  // The popup grants the chest and then answers its shown-callback. A request
  // dropped (a duplicate) or cleared (a scene change) before it shows, or a
  // popup gone without granting, ends with that answer never given: the
  // tokens and the saga step go back then, so the chest is never lost.
  Engine::Handle<ChestManager> self(this);
  // Holds a handle and not a bare this, because the refund can run after the model has gone.
  auto refund = std::make_shared<UngrantedChestRefund>([self, needed, stepBefore] {
    // With the popup manager gone the game is being torn down: no save is written then.
    if (!self || !VARNPopupManager::Instance()) return;
    Orvandel::Log::Warning("ChestManager: the chest's opening ended before it was granted; its tokens are given back.");
    // Written past the setter, whose cap would cut the refund. With a cap of 100, 120 tokens held
    // and 50 taken, 70 are left; the setter would stop at 100, this gives 120 back. Tokens won in
    // the meantime are kept, since the sum starts from the present count.
    Save().SetIntFromCore(CurrentChestTokensKey, self->currentChestTokens() + needed);
    Save().SetIntFromCore(CurrentSagaStepKey, stepBefore);
  });
  // The local pointer ends with this function, and from then on only copies of this callback hold
  // the refund. If the popup manager drops the request at once, the refund runs as soon as the
  // last of them is gone.
  Engine::Delegate<void()> granted([refund] { refund->Granted(); });
  popups->ShowChestOpen(type, std::move(granted), std::move(onHidden), false, false, false, 0, false);
}

void ChestManager::ChangeStepInSaga() {
  int32_t next = currentStepInSaga() + 1;
  // Compared with >= so that a saved step beyond a shortened saga also starts again at 0.
  if (next >= static_cast<int32_t>(CurrentSaga().size())) next = 0;
  Save().SetIntFromCore(CurrentSagaStepKey, next);
}

// ---- a won fight's tokens -------------------------------------------------------------------

int32_t ChestManager::TokensFromCurrentArenaLevelBase(bool justWinBestArena) const {
  // The flag tells whether progress already counts this win. The same fight is therefore
  // recognised by two tutorial steps, one before the win is recorded and the following one after
  // it, and the frontier below is handled likewise.
  const bool j = justWinBestArena;
  const int32_t t = chestTokensData.tokensFromArena;
  const Step step = TutorialProgress::FightAndInventoryStep();
  if (step != Step::Finished) {
    // A won tutorial fight has already moved the track on.
    if ((j && step == Step::Congratulations) || (!j && step == Step::SeventhFight))
      return Times(t, Read(Tokens::USE_TOKENS_FIRST_BOSS_MULTIPLIER_VALUE));
    const float firstMatch = Read(Tokens::USE_TOKENS_FIRST_MATCH_MULTIPLIER_VALUE);
    if (Read(Tokens::USE_TOKENS_MULTIPLIER_ON_SECOND_FIGHT_TUTORIAL) &&
        ((j && step == Step::SecondFight) || (!j && step == Step::FirstFight)))
      return Times(t, firstMatch);
    if (Read(Tokens::USE_TOKENS_MULTIPLIER_ON_FORTH_FIGHT_TUTORIAL) &&
        ((j && step == Step::FourthFight) || (!j && step == Step::ThirdFight)))
      return Times(t, firstMatch);
    // The remaining tutorial fights pay the plain amount, without first-win multipliers or replay
    // bands.
    return t;
  }

  const int32_t passed = StoryManager::LastPassedLevelMain();
  const SharedManager* state = SharedManager::Instance();
  const int32_t arena = state ? state->CurrentArenaLevel() : 0;
  // With 12 levels passed, arena 13 is the frontier before the fight. Once the win is recorded 13
  // are passed, and without the flag the same arena would look like a replay one level behind.
  const int32_t frontier = j ? passed : passed + 1;
  const bool hardcore = arena >= PMBindings::PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL();
  if (arena == frontier) {
    int32_t base = t;
    // Applied to the whole number before the first-win multiplier, so the fraction is cut only
    // once, at the end.
    if (hardcore) base *= Read(Tokens::HARDCORE_TOKENS_MODIFIER_FIRST_WIN);
    const bool boss = state && state->CheckBossArena();
    return Times(base, boss ? chestTokensData.tokensFirstTimeBossMultiplier
                            : chestTokensData.tokensFirstTimeArenaMultiplier);
  }
  const auto behind = static_cast<float>(frontier - arena);
  // The bands widen with progress. With 31 levels passed and a modifier of 4, w is 1.5 x 4 = 6 and
  // the rows reach 7, 14, 21, 28, 42, 56 and 70 levels. A win 30 levels behind falls in the fifth
  // row, factor 0.5, so 25 tokens become 12.
  const float w =
      (static_cast<float>(passed - 1) / 60.0f + 1.0f) * chestTokensData.levelDifferenceModifierPerTier;
  for (const Band& band : kReplayBands) {
    if (band.k * w + band.k < behind) continue;
    const int32_t base = Times(t, band.factor);
    // Multiplies after the band's cut: 12 tokens with a modifier of 2 give 24, although 25 x 0.5 x
    // 2 would be 25.
    return hardcore ? base * Read(Tokens::HARDCORE_TOKENS_MODIFIER) : base;
  }
  // Far below the frontier: a token for the win, whatever the range.
  return 1;
}

int32_t ChestManager::TokensFromCurrentArenaLevelBonus(bool& isMaxOnLevel, bool justWinBestArena, bool justAdded) {
  return BonusOf(TokensFromCurrentArenaLevelBase(justWinBestArena), isMaxOnLevel, justAdded);
}

int32_t ChestManager::BonusOf(int32_t base, bool& isMaxOnLevel, bool justAdded) {
  const int32_t pool = currentChestTokensBoost();
  // The pool pays one token for each base token it boosts. At a multiplier of 2.5, a base of 20
  // and a pool of 8, 8 are taken and the bonus is 8 x 1.5 = 12; a pool of 30 gives 20 x 1.5 = 30.
  const int32_t taken = std::min(pool, base);
  isMaxOnLevel = pool >= base;
  // Only a real grant records the share. A preview must leave the field alone, as
  // AddTokensFormArena takes it off the pool.
  if (justAdded) justReducedBoostBy = taken;
  return Times(taken, chestTokensData.tokensBoostMultiplier - 1.0f);
}

int32_t ChestManager::GetMaxBonus(bool justWinBestArena) const {
  // The bonus a pool large enough for the whole base would give; the present pool is not looked
  // at.
  return Times(TokensFromCurrentArenaLevelBase(justWinBestArena), chestTokensData.tokensBoostMultiplier - 1.0f);
}

int32_t ChestManager::AddTokensFormArena(bool justWinBestArena) {
  const int32_t tokens = currentChestTokens();
  const int32_t room = maxCapChestTokens() - tokens;
  const int32_t base = TokensFromCurrentArenaLevelBase(justWinBestArena);
  // Base tokens fill the room first and the bonus gets the rest. With 90 tokens, a cap of 100, a
  // base of 20, a multiplier of 2 and a pool of 50, 10 base tokens and no bonus are added, yet the
  // pool falls to 30.
  justAddedTokensBase = std::min(base, room);
  bool isMax = false;
  // Takes the pool's whole share, whatever room is left for its bonus.
  justAddedTokensBoost = std::min(BonusOf(base, isMax, true), room - justAddedTokensBase);
  // Relies on the BonusOf call above having just set justReducedBoostBy; moved before it, this
  // would take off an older share.
  const int32_t pool = currentChestTokensBoost() - justReducedBoostBy;
  SetcurrentChestTokensBoost(pool);
  // The stage only moves up from 0 here, so a tutorial already due or done is not started again by
  // a low pool.
  if (TutorialRefill() < kTutorialRefillDue && pool <= kTutorialRefillPool)
    Save().SetIntFromCore(TutorialRefillKey, kTutorialRefillDue);
  SetcurrentChestTokens(tokens + justAddedTokensBase + justAddedTokensBoost);
  Orvandel::Log::Info(fmt::format("chest tokens: +{} +{}, pool {}, chest {}/{} ({})", justAddedTokensBase,
                                  justAddedTokensBoost, pool, currentChestTokens(), GetNeededTokensForCurrentChest(),
                                  EnumName(currentChestType())));
  return justAddedTokensBase + justAddedTokensBoost;
}

void ChestManager::ClearJustAddedVariables() {
  justAddedTokensBase = 0;
  justAddedTokensBoost = 0;
  justReducedBoostBy = 0;
}

void ChestManager::MatchWinChampion() {
  // Wins count only while the feature is switched on remotely and a champions chest is active in
  // the save; otherwise the point flag and the game type stay untouched too.
  if (!PMBindings::PM_RemoteParameters::CHAMPIONS_CHEST_ENABLED() ||
      !Save().GetBoolFromCore(ChampionsChestIsActiveKey, false))
    return;
  Save().SetIntFromCore(ChampionsChestWinsKey, Save().GetIntFromCore(ChampionsChestWinsKey, 0, ChestTallyRange) + 1);
  addChampionsChestPoint = true;
  championsChestGameType = CurrentFight::CurrentGameType;
}

// ---- refills ------------------------------------------------------------------------------

int32_t ChestManager::GetTokensRefiledByAds(ChestTokensAdRefillState& state) {
  using S = ChestTokensAdRefillState;
  // Disabled is the answer for the early returns; the tests after them run in order and the first
  // that holds names the state. A spent daily limit is thus reported before a missing video.
  state = S::Disabled;
  if (SharedManager::IsChestTokensRefillByAdLimited() || Read(Tokens::CHEST_DISABLE_REFILL_BY_ADS_TOTAL) ||
      TutorialProgress::FightAndInventoryStep() <= Step::Congratulations)
    return 0;
  const int32_t missing = GetNeededTokensForCurrentChest() - currentChestTokens();
  if (missing <= 0 && Read(Tokens::CHEST_DISABLE_REFILL_BY_ADS_IF_NOT_NEEDED)) return 0;
  if (currentAdsLimitBaseTokens() < 1) {
    state = S::AdUnavailableWithTime;
    return 0;
  }
  if (!SharedManager::IsVideoAvailable(VIDEO_VARIANTS::MENU)) {
    state = S::AdUnavailable;
    return 0;
  }
  // Gives only what the chest lacks: at a price of 50 with 42 held, an ad worth 10 gives 8 and the
  // state RefillToOpen. An ad worth 5 gives 5 and the state Refill.
  if (Read(Tokens::CHEST_TOKENS_CLAMP_ON_ADS) && chestTokensData.tokensFromAd >= missing) {
    state = S::RefillToOpen;
    return missing;
  }
  state = S::Refill;
  return chestTokensData.tokensFromAd;
}

void ChestManager::RefillBaseTokensByAds() {
  using S = ChestTokensAdRefillState;
  S state = S::Disabled;
  const int32_t tokens = GetTokensRefiledByAds(state);
  if (state == S::Disabled) return;
  // Sent before the unavailable states return, so a request that found no video is reported as
  // well.
  ReportAdView(EnumVideoAction::request, EnumLocation::chest_popup);
  if (state == S::AdUnavailable || state == S::AdUnavailableWithTime) return;
  ReportAdView(EnumVideoAction::fill, EnumLocation::chest_popup);
  ReportAdView(EnumVideoAction::played, EnumLocation::chest_popup);
  // Set before the video starts, because the callback grants this amount and does not work it out
  // again.
  pendingBaseTokens_ = tokens;
  SharedManager::WatchVideo(Engine::Delegate<void(bool)>::Bind(this, &ChestManager::OnBaseTokensVideo),
                            VIDEO_VARIANTS::MENU);
}

void ChestManager::OnBaseTokensVideo(bool watched) {
  // Emptied whether or not the video was watched, so an abandoned offer cannot be paid out by a
  // later callback.
  const int32_t tokens = std::exchange(pendingBaseTokens_, 0);
  if (!watched) return;
  SetcurrentChestTokens(currentChestTokens() + tokens);
  justAddedTokensBase = tokens;
  SetcurrentAdsLimitBaseTokens(currentAdsLimitBaseTokens() - 1);
  Save().Save();
  // Has to come before AfterWatchedVideo, which clears the provider this report names.
  ReportAdView(EnumVideoAction::finished, EnumLocation::chest_popup);
  AfterWatchedVideo();
  // Raised last, so listeners read the new tokens and the lowered limit.
  OnRefillByAdsBaseTokens.Raise();
}

bool ChestManager::RefillByTime(int32_t steps) {
  const int32_t pool = currentChestTokensBoost();
  const int32_t limit = chestTokensData.refillBaseLimit;
  // Videos and diamonds can lift the pool above this limit; time then adds nothing and takes
  // nothing away. The return also keeps the upper bound of the clamp below above zero.
  if (pool >= limit) return true;
  // Multiplied in 64 bits, as many steps after a long absence could overflow 32. With a pool of
  // 95, a limit of 100 and 3 steps of 10, the 30 are cut to 5.
  const int64_t added = static_cast<int64_t>(steps) * chestTokensData.tokensBoostRefilledInTime;
  SetcurrentChestTokensBoost(pool + static_cast<int32_t>(std::clamp<int64_t>(added, 0, limit - pool)));
  OnRefillByTime.Raise();
  // Read back and not assumed, since the setter may have cut the value at its own cap.
  return currentChestTokensBoost() >= limit;
}

void ChestManager::RefillByAds() {
  if (currentAdsLimit() < 1) return;
  ReportAdView(EnumVideoAction::request, EnumLocation::chest_tokens_refill);
  if (!SharedManager::IsVideoAvailable(VIDEO_VARIANTS::MENU)) return;
  ReportAdView(EnumVideoAction::fill, EnumLocation::chest_tokens_refill);
  ReportAdView(EnumVideoAction::played, EnumLocation::chest_tokens_refill);
  SharedManager::WatchVideo(Engine::Delegate<void(bool)>::Bind(this, &ChestManager::OnPoolVideo),
                            VIDEO_VARIANTS::MENU);
}

void ChestManager::OnPoolVideo(bool watched) {
  if (!watched) return;
  // Not held to refillBaseLimit, which bounds the refill by time; only the setter's cap applies.
  SetcurrentChestTokensBoost(currentChestTokensBoost() + chestTokensData.tokensBoostRefilledByAds);
  SetcurrentAdsLimit(currentAdsLimit() - 1);
  Save().Save();
  ReportAdView(EnumVideoAction::finished, EnumLocation::chest_tokens_refill);
  AfterWatchedVideo();
  OnRefillByAds.Raise();
  ClearSummaryReminder();
}

int32_t ChestManager::GetCostRefillInDiamonds() const {
  // Tests the same stages as RefillByDiamonds, so the price shown and the price taken agree. The
  // two conditions have to change together.
  return TutorialRefill() < kTutorialRefillDone ? kTutorialRefillCost : chestTokensData.costRefillInDiamonds;
}

void ChestManager::RefillByDiamonds() {
  // The daily limit also holds for the tutorial's refill, as it is asked before the stage.
  if (currentRefillByDiamondsLimit() < 1) return;
  SharedManager* state = SharedManager::Instance();
  if (!state) {
    Orvandel::Log::Error("ChestManager: there is no game state to pay a token refill from.");
    return;
  }
  int32_t price = chestTokensData.costRefillInDiamonds;
  const bool tutorial = TutorialRefill() <= kTutorialRefillDue;
  if (tutorial) {
    // Raises the balance to the price, not by it: a player with 4 diamonds gets 10 here and has 0
    // after paying.
    price = kTutorialRefillCost;
    // The tutorial's refill is always affordable.
    if (state->Diamonds() < price) state->SetDiamonds(int64_t{price}, "TutorialRefill", true);
  }
  // Reached with too few diamonds only outside the tutorial; nothing has been changed by then, so
  // the toast is the only effect.
  if (state->Diamonds() < price) {
    SharedManager::ShowMessage(VARNPopupManager::Localized("ID_NO_DIAMONDS_AVAILABLE_TITLE"), kNoDiamondsToastSeconds);
    return;
  }
  SetcurrentChestTokensBoost(currentChestTokensBoost() + chestTokensData.tokensBoostRefilledByDiamonds);
  state->SetDiamonds(static_cast<int64_t>(state->Diamonds()) - price, "refillChestBoost", true);
  // No analytics event reports this spend: the line is its only trace.
  Orvandel::Log::Info(fmt::format("Chest tokens: pool refilled for {} diamonds", price));
  SetcurrentRefillByDiamondsLimit(currentRefillByDiamondsLimit() - 1);
  // From here on GetCostRefillInDiamonds and this method use the price from the chest data.
  if (tutorial) Save().SetIntFromCore(TutorialRefillKey, kTutorialRefillDone);
  OnRefillByDiamonds.Raise();
  Save().Save();
  ClearSummaryReminder();
}

// ---- data set, day change -----------------------------------------------------------------

void ChestManager::Initialize() {
  Orvandel::Log::Info(fmt::format("ChestManager: saga step {} ({}), {} tokens, pool {}", currentStepInSaga(),
                                  EnumName(currentChestType()), currentChestTokens(), currentChestTokensBoost()));
}

void ChestManager::OnDayChange() {
  // Unused tries do not carry over: the three limits are set to the day's amounts, not raised by
  // them. No event is raised here, unlike in RefreshAdsLimit.
  SetcurrentAdsLimit(chestTokensData.adsLimitDaily);
  SetcurrentAdsLimitBaseTokens(chestTokensData.tokensAdsLimitDaily);
  SetcurrentRefillByDiamondsLimit(chestTokensData.refillByDiamondsLimit);
}

void ChestManager::RefreshAdsLimit() {
  // Renews only the limit of the videos that give chest tokens; the pool's own video limit waits
  // for the day change.
  SetcurrentAdsLimitBaseTokens(chestTokensData.tokensAdsLimitDaily);
  OnAdsRefilled.Raise();
}

void ChestManager::SetRemoteData(const Engine::JsonValue& document) {
  // Kept as it came, before any bonus, so that RefreshOnPassiveSkills can start again from
  // unadjusted values.
  lastDocument_ = document;
  chestTokensData = ChestTokensData::FromChestsData(document.IsObject() ? document.Find("chestsData") : nullptr);
  ApplyAdjustedValues();
}

void ChestManager::RefreshOnPassiveSkills() {
  // Before the first document there are no base values to start from, so the data stays as it is.
  if (!lastDocument_) return;
  const ChestTokensData fresh =
      ChestTokensData::FromChestsData(lastDocument_->IsObject() ? lastDocument_->Find("chestsData") : nullptr);
  // Resets the six fields ApplyAdjustedValues changes in place. Without this the bonuses would
  // pile up: a price of 60 with a bonus of 5 would read 55, then 50 after the next skill change. A
  // field newly adjusted there has to be reset here as well.
  chestTokensData.refillBaseLimit = fresh.refillBaseLimit;
  chestTokensData.regularChestTokensNeeded = fresh.regularChestTokensNeeded;
  chestTokensData.bigChestTokensNeeded = fresh.bigChestTokensNeeded;
  chestTokensData.bossChestTokensNeeded = fresh.bossChestTokensNeeded;
  chestTokensData.grandChestTokensNeeded = fresh.grandChestTokensNeeded;
  chestTokensData.sparkingChestTokensNeeded = fresh.sparkingChestTokensNeeded;
  ApplyAdjustedValues();
}

// Each bonus is truncated on its own before it is added or taken off.
void ChestManager::ApplyAdjustedValues() {
  // Expects freshly parsed values and must run once for each parse. Cutting each bonus singly
  // matters: 2.6 and 1.6 take off 2 + 1 = 3, where their sum would take off 4.
  ChestTokensData& d = chestTokensData;
  d.refillBaseLimit += SkillBonus(EnumSkills::BigChestsChance) + SkillBonus(EnumSkills::ExtraRefillTokens);
  d.regularChestTokensNeeded -=
      SkillBonus(EnumSkills::NormalChestOpenTimeReduction) + VipBonus(BonusType::ReductionChestTimeNormal);
  d.bigChestTokensNeeded -= SkillBonus(EnumSkills::BigChestOpenTimeReduction) + VipBonus(BonusType::ReductionChestTimeBig);
  // Boss, grand and sparking chests share one reduction: the big chest's skill with a VIP bonus of
  // their own.
  const int32_t bigger =
      SkillBonus(EnumSkills::BigChestOpenTimeReduction) + VipBonus(BonusType::ReductionChestTimeBossSparkingGrand);
  d.bossChestTokensNeeded -= bigger;
  d.grandChestTokensNeeded -= bigger;
  d.sparkingChestTokensNeeded -= bigger;
}

}  // namespace Quenthal
