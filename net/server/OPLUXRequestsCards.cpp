// The card game's builders and those of the sibling games that share the
// server.
#include <utility>

#include "net/server/OPLUXRequests.h"
#include "net/server/OPLUXRequestsMaking.h"
#include "net/server/api/BattleParams.h"
#include "net/server/api/SignedFieldsParams.h"

namespace OPLUX {

using API::URL;
using Making::Make;
using Making::Slot;
namespace V = FormValue;
using Form = SignedFieldsParams;

// ------------------------------------------------------------------ decks, cards and card backs

OPLUXRequests::Plain OPLUXRequests::AddPlayerDeck(PlainCallback callback, const OptionalText& deckName,
                                                  const OptionalText& cards, int32_t heroId, int32_t deckId,
                                                  int32_t savedDeckIterator) {
  // The keys are what the server reads, so they must not be renamed on this side alone. MDI
  // carries the deck id in the other deck builders too, and SDI is sent by this one only.
  return Make(URL::AddPlayerDeck,
              Form({{"DN", V::Text(deckName)},
                    {"CRD", V::Text(cards)},
                    {"HID", V::Int(heroId)},
                    {"MDI", V::Int(deckId)},
                    {"SDI", V::Int(savedDeckIterator)}}),
              std::move(callback));
}

// Sends the same four fields as AddPlayerDeck without SDI. There is no partial edit: a caller
// changing only the name must still pass the current cards and hero id.
OPLUXRequests::Plain OPLUXRequests::EditPlayerDeck(PlainCallback callback, const OptionalText& deckName,
                                                   const OptionalText& cards, int32_t heroId, int32_t deckId) {
  return Make(URL::EditPlayerDeck,
              Form({{"DN", V::Text(deckName)}, {"CRD", V::Text(cards)}, {"HID", V::Int(heroId)}, {"MDI", V::Int(deckId)}}),
              std::move(callback));
}

OPLUXRequests::Plain OPLUXRequests::RemovePlayerDeck(PlainCallback callback, int32_t deckId) {
  return Make(URL::RemoveDeck, Form({{"MDI", V::Int(deckId)}}), std::move(callback));
}

// The deck id is text here but an int32_t in most deck calls. It still travels under MDI, so
// callers holding a number have to convert it first.
OPLUXRequests::Plain OPLUXRequests::RenamePlayerDeck(PlainCallback callback, const OptionalText& deckId,
                                                     const OptionalText& newName) {
  return Make(URL::RenameDeck, Form({{"MDI", V::Text(deckId)}, {"NDN", V::Text(newName)}}), std::move(callback));
}

// Expects an ActiveDeck back rather than a plain acknowledgement, so the callback receives the
// deck in the same shape that GetActiveDeck delivers.
OPLUXRequests::Typed<ActiveDeck> OPLUXRequests::SetActiveDeck(Callback<ActiveDeck> callback, int32_t deckId) {
  return Make(URL::SetActiveDeck, Form({{"MDI", V::Int(deckId)}}), std::move(callback));
}

// The player id is sent under O, which lets the caller ask about a named player. SetActiveDeck has
// no such argument and names only the deck.
OPLUXRequests::Typed<ActiveDeck> OPLUXRequests::GetActiveDeck(Callback<ActiveDeck> callback,
                                                              const OptionalText& playerId) {
  return Make(URL::GetActiveDeck, Form({{"O", V::Text(playerId)}}), std::move(callback));
}

// No player is passed in, unlike GetActiveDeck, and the form gets no fields of its own here.
OPLUXRequests::Typed<GetPlayerDecksArgs> OPLUXRequests::GetPlayerDecks(Callback<GetPlayerDecksArgs> callback) {
  return Make(URL::GetPlayerDecks, SignedWWWForm(), std::move(callback));
}

// Sends the same CID and CRT pair as CreateNewCard. BurnCard with card 12 and type "gold" puts 12
// under CID and "gold" under CRT; the same arguments to CreateNewCard give the same two fields at
// another address.
OPLUXRequests::Typed<BurnCardArgs> OPLUXRequests::BurnCard(Callback<BurnCardArgs> callback, int32_t cardId,
                                                           const OptionalText& cardType) {
  return Make(URL::BurnCard, Form({{"CID", V::Int(cardId)}, {"CRT", V::Text(cardType)}}), std::move(callback));
}

// The address alone tells the server whether to create or burn, since the fields match those of
// BurnCard. Mixing up the two URLs would still send a well-formed request.
OPLUXRequests::Typed<CreateNewCardArgs> OPLUXRequests::CreateNewCard(Callback<CreateNewCardArgs> callback,
                                                                     int32_t cardId, const OptionalText& cardType) {
  return Make(URL::CreateNewCard, Form({{"CID", V::Int(cardId)}, {"CRT", V::Text(cardType)}}), std::move(callback));
}

OPLUXRequests::Typed<GetCardsConfigArgs> OPLUXRequests::GetCardsConfiguration(Callback<GetCardsConfigArgs> callback) {
  return Make(URL::GetCardsConfig, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetPlayerCardsCollectionArgs> OPLUXRequests::GetPlayerCardsCollection(
    Callback<GetPlayerCardsCollectionArgs> callback) {
  return Make(URL::GetPlayerCollection, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetPlayerCardsDataArgs> OPLUXRequests::GetPlayerCardsData(
    Callback<GetPlayerCardsDataArgs> callback) {
  return Make(URL::GetPlayerCardsData, SignedWWWForm(), std::move(callback));
}

// The card back calls use the long keys reverse_id and deck_id, not the short upper-case ones of
// the deck calls.
OPLUXRequests::Typed<BuyReverseArgs> OPLUXRequests::BuyReverse(Callback<BuyReverseArgs> callback,
                                                               const OptionalText& reverseId) {
  return Make(URL::BuyReverse, Form({{"reverse_id", V::Text(reverseId)}}), std::move(callback));
}

// The deck goes under deck_id, not MDI as in the other deck calls, so the two keys are not
// interchangeable. Both arguments are OptionalText, and a swap would compile.
OPLUXRequests::Plain OPLUXRequests::ChangeReverse(PlainCallback callback, const OptionalText& deckId,
                                                  const OptionalText& reverseId) {
  return Make(URL::ChangeReverse, Form({{"deck_id", V::Text(deckId)}, {"reverse_id", V::Text(reverseId)}}),
              std::move(callback));
}

// No deck id is sent, which is what sets this apart from ChangeReverse: the one card back is given
// without naming a deck.
OPLUXRequests::Plain OPLUXRequests::ChangeAllDeckReverse(PlainCallback callback, const OptionalText& reverseId) {
  return Make(URL::ChangeAllDeckReverse, Form({{"reverse_id", V::Text(reverseId)}}), std::move(callback));
}

// ------------------------------------------------------------------ packs, dust, experience, missions, arena

OPLUXRequests::Typed<AddPacksArgs> OPLUXRequests::AddPacks(Callback<AddPacksArgs> callback, int32_t packsNumber) {
  // The count is sent as given with no range check here, so the caller is responsible for a
  // sensible number.
  return Make(URL::AddPacksToPlayer, Form({{"PN", V::Int(packsNumber)}}), std::move(callback));
}

OPLUXRequests::Typed<GetPlayerPacksNumberArgs> OPLUXRequests::GetPlayerPacksNumber(
    Callback<GetPlayerPacksNumberArgs> callback) {
  return Make(URL::GetPlayerPacksNumber, SignedWWWForm(), std::move(callback));
}

// The request does not say which pack to open, and nothing in the form tells two calls apart, so
// calling twice builds two equal requests as far as the fields set here go.
OPLUXRequests::Typed<OpenNewPackArgs> OPLUXRequests::OpenNewPack(Callback<OpenNewPackArgs> callback) {
  return Make(URL::OpenNewPack, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetPlayerDustArgs> OPLUXRequests::GetPlayerDust(Callback<GetPlayerDustArgs> callback) {
  return Make(URL::GetPlayerDust, SignedWWWForm(), std::move(callback));
}

// The value is converted and sent as it stands, with no limit applied on this side.
OPLUXRequests::Typed<AddExperienceArgs> OPLUXRequests::AddExperience(Callback<AddExperienceArgs> callback,
                                                                     int32_t experience) {
  return Make(URL::AddExpToPlayer, Form({{"MEV", V::Int(experience)}}), std::move(callback));
}

OPLUXRequests::Typed<UnlockHeroArgs> OPLUXRequests::UnlockHero(Callback<UnlockHeroArgs> callback, int32_t heroId) {
  return Make(URL::UnlockHero, Form({{"HID", V::Int(heroId)}}), std::move(callback));
}

// Only the mission id is sent, not a number of gems, so the caller cannot state the amount. What
// comes back is read from AddGemsForMissionArgs.
OPLUXRequests::Typed<AddGemsForMissionArgs> OPLUXRequests::AddGemsForMission(Callback<AddGemsForMissionArgs> callback,
                                                                             int32_t missionId) {
  return Make(URL::AddGemsForMission, Form({{"MMID", V::Int(missionId)}}), std::move(callback));
}

// The id goes under MAID and the tier under MAT. Both are int32_t, so reversed arguments compile
// and would name a different achievement.
OPLUXRequests::Typed<AcquireAchievementArgs> OPLUXRequests::AcquireAchievment(Callback<AcquireAchievementArgs> callback,
                                                                              int32_t achievementId,
                                                                              int32_t achievementTier) {
  return Make(URL::AcquireAchiv, Form({{"MAID", V::Int(achievementId)}, {"MAT", V::Int(achievementTier)}}),
              std::move(callback));
}

// Both progress values are ready-made text, passed on without parsing. Missions go under MMP and
// achievements under MAP, and the shared type means only the argument order keeps them apart. The
// two are sent together in a single request.
OPLUXRequests::Plain OPLUXRequests::SetAchievemenetAndMissionProgress(PlainCallback callback,
                                                                      const OptionalText& missionProgress,
                                                                      const OptionalText& achievementProgress) {
  return Make(URL::SetAchivAndMissionProgress,
              Form({{"MMP", V::Text(missionProgress)}, {"MAP", V::Text(achievementProgress)}}), std::move(callback));
}

OPLUXRequests::Typed<StartArenaGameArgs> OPLUXRequests::StartArenaGame(Callback<StartArenaGameArgs> callback) {
  return Make(URL::StartArenaGame, SignedWWWForm(), std::move(callback));
}

// The cards travel as one text under CRD, the same key and form that AddPlayerDeck uses for its
// list.
OPLUXRequests::Typed<ArenaCompleteDeckArgs> OPLUXRequests::ArenaCompleteDeck(Callback<ArenaCompleteDeckArgs> callback,
                                                                             const OptionalText& cards) {
  return Make(URL::ArenaCompleteDeck, Form({{"CRD", V::Text(cards)}}), std::move(callback));
}

OPLUXRequests::Typed<GetArenaPrizeArgs> OPLUXRequests::GetArenaPrize(Callback<GetArenaPrizeArgs> callback) {
  return Make(URL::GetArenaPrize, SignedWWWForm(), std::move(callback));
}

// Reads its reply into GetArenaPrizeArgs, the type GetArenaPrize uses, so a change to that type
// affects both prizes.
OPLUXRequests::Typed<GetArenaPrizeArgs> OPLUXRequests::GetSeasonPrize(Callback<GetArenaPrizeArgs> callback) {
  return Make(URL::GetSeasonPrize, SignedWWWForm(), std::move(callback));
}

// The two amounts share a type and differ only by position: gems first, then dust.
OPLUXRequests::Typed<DebugGemsArgs> OPLUXRequests::DebugGems(Callback<DebugGemsArgs> callback, int32_t gems,
                                                             int32_t dust) {
  return Make(URL::DebugGems, Form({{"gems", V::Int(gems)}, {"dust", V::Int(dust)}}), std::move(callback));
}

// Status and level are sent together, so changing one means passing the other as well.
OPLUXRequests::Typed<DebugArenaDataArgs> OPLUXRequests::DebugArenaData(Callback<DebugArenaDataArgs> callback,
                                                                       int32_t arenaStatus, int32_t arenaLevel) {
  return Make(URL::DebugArenaData,
              Form({{"arena_status", V::Int(arenaStatus)}, {"arena_level", V::Int(arenaLevel)}}),
              std::move(callback));
}

// ------------------------------------------------------------------ sibling games

OPLUXRequests::Typed<SkornConnectionData> OPLUXRequests::GetSkornRandomConnection(
    Callback<SkornConnectionData> callback, bool force, const OptionalText& category, const OptionalText& eloCategory,
    bool noTrophies, bool noHighscore, bool forceBot) {
  // Starts from the form that GetRandomConnection uses, so this game inherits the bot flag and
  // both categories, and later changes to that form reach it too.
  RegisterRandomSlotParams form(forceBot, category, eloCategory);
  // The extra fields have to be in the form before Make is called with it. AddFields is called on
  // the class and fills whichever form it is given, which is why it works on a
  // RegisterRandomSlotParams.
  Form::AddFields(form, {{"NoTrp", V::Flag(noTrophies)}, {"NoH", V::Flag(noHighscore)}});
  return Make(Slot(force, URL::SkornRandomSlot, URL::SkornRandomForce), form, std::move(callback));
}

OPLUXRequests::Typed<SkornLeagueStatus> OPLUXRequests::GetSkornLeagueStatus(Callback<SkornLeagueStatus> callback) {
  return Make(URL::GetSkornLeagueStatus, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<GetSeasonPrevBestArgs> OPLUXRequests::GetSkornSeasonPrevBest(
    Callback<GetSeasonPrevBestArgs> callback) {
  return Make(URL::GetSkornSeasonPrevBest, SignedWWWForm(), std::move(callback));
}

// The reply is a SkornLeagueStatus, the type GetSkornLeagueStatus delivers, so a caller can treat
// both replies the same way.
OPLUXRequests::Typed<SkornLeagueStatus> OPLUXRequests::ReportSkornBattleResult(
    Callback<SkornLeagueStatus> callback, const OptionalText& opponentId, EloWinner winner, const OptionalText& roomId,
    bool noHighscore, std::optional<int32_t> costForMultiplayer,
    const std::optional<std::vector<std::string>>& perfectScoreUsers) {
  // Here noHighscore comes from the caller, while ReportHeroesBattleResult always passes false in
  // this place.
  ReportBattleResultParams form(opponentId, winner, roomId, noHighscore);
  // Both extras are optional. OptionalInt and List take the optionals whole, so a missing cost is
  // not turned into 0, nor a missing user list into an empty one, before they get there.
  Form::AddFields(form, {{"CFM", V::OptionalInt(costForMultiplayer)},
                         {"perfect_score_users", V::List(perfectScoreUsers)}});
  return Make(URL::ReportSkornBattleResult, form, std::move(callback));
}

// This game has no Elo category to send, so it does not build on RegisterRandomSlotParams as the
// Skorn and Drumol slots do.
OPLUXRequests::Typed<SkornConnectionData> OPLUXRequests::VelbrakRandomConnection(Callback<SkornConnectionData> callback,
                                                                                 bool force,
                                                                                 const OptionalText& category,
                                                                                 bool noHighscore, bool forceBot) {
  // The slot base alone, then its own two fields.
  class VelbrakRandomSlotParams : public BaseRadomSlotParams {
   public:
    // The fields are added in the constructor and the class has no data members of its own, so
    // handing it on as its base form loses nothing. The base is built first, which puts the bot
    // flag in place before these two fields.
    VelbrakRandomSlotParams(bool forceBot, const OptionalText& category, bool noHighscore)
        : BaseRadomSlotParams(forceBot) {
      AddField("C", V::Text(category));
      AddField("NoH", V::Flag(noHighscore));
    }
  };
  // As with the other slots, force affects the address and forceBot affects the form; the two
  // flags are independent and may be combined freely.
  return Make(Slot(force, URL::VelbrakRandomSlot, URL::VelbrakRandomForce),
              VelbrakRandomSlotParams(forceBot, category, noHighscore), std::move(callback));
}

OPLUXRequests::Typed<GetSeasonPrevBestArgs> OPLUXRequests::GetVelbrakSeasonPrevBest(
    Callback<GetSeasonPrevBestArgs> callback) {
  return Make(URL::GetVelbrakSeasonPrevBest, SignedWWWForm(), std::move(callback));
}

OPLUXRequests::Typed<ReportVelbrakBattleResultArgs> OPLUXRequests::ReportVelbrakBattleResult(
    Callback<ReportVelbrakBattleResultArgs> callback, const OptionalText& opponentId, EloWinner winner,
    const OptionalText& roomId, int32_t goldGained, bool noHighscore, const OptionalText& clanLeagueCategory) {
  // The shared battle result fields come first, then this game's own are added on top, the same
  // pattern as in ReportSkornBattleResult.
  ReportBattleResultParams form(opponentId, winner, roomId, noHighscore);
  // The gold is a plain int32_t, so it is sent even when it is 0, unlike the optional cost in the
  // Skorn report.
  Form::AddFields(form, {{"AGGain", V::Int(goldGained)}, {"CLC", V::Text(clanLeagueCategory)}});
  return Make(URL::ReportVelbrakBattleResult, form, std::move(callback));
}

OPLUXRequests::Typed<DrumolConnectionData> OPLUXRequests::GetDrumolRandomConnection(
    Callback<DrumolConnectionData> callback, bool force, int32_t deckId, const OptionalText& category,
    const OptionalText& eloCategory, bool noHighscore, bool forceBot) {
  RegisterRandomSlotParams form(forceBot, category, eloCategory);
  // The slot request also names the deck, under the same MDI key as the deck calls, so the caller
  // must have a deck id before asking for an opponent.
  Form::AddFields(form, {{"MDI", V::Int(deckId)}, {"NoH", V::Flag(noHighscore)}});
  return Make(Slot(force, URL::DrumolRandomSlot, URL::DrumolRandomForce), form, std::move(callback));
}

OPLUXRequests::Typed<ReportDrumolBattleResultArgs> OPLUXRequests::ReportDrumolBattleResult(
    Callback<ReportDrumolBattleResultArgs> callback, const OptionalText& opponentId, EloWinner winner,
    const OptionalText& roomId, const OptionalText& arena, bool noHighscore) {
  ReportBattleResultParams form(opponentId, winner, roomId, noHighscore);
  // With a single extra field a direct AddField is enough, but it still has to come before Make
  // uses the form.
  form.AddField("arena", V::Text(arena));
  return Make(URL::ReportDrumolBattleResult, form, std::move(callback));
}

// Builds the same NotifyFriendParams as NotifyFriend. This version exists for its own address and
// because the reply is read as DrumolConnectionData, not BaseClanConnectionData.
OPLUXRequests::Typed<DrumolConnectionData> OPLUXRequests::NotifyDrumolFriend(Callback<DrumolConnectionData> callback,
                                                                             const OptionalText& opponentId,
                                                                             const OptionalText& roomId,
                                                                             const OptionalText& category) {
  return Make(URL::NotifyDrumolFriend, NotifyFriendParams(opponentId, roomId, category), std::move(callback));
}

// The data is opaque text at this level: it is neither parsed nor checked before it goes under
// custom_data.
OPLUXRequests::Plain OPLUXRequests::DrumolSetCustomData(PlainCallback callback, const OptionalText& customData) {
  return Make(URL::DrumolSetCustomData, Form({{"custom_data", V::Text(customData)}}), std::move(callback));
}

// The caller sends only the kind of reward, with no amount, and the plain callback carries no
// typed reward back.
OPLUXRequests::Plain OPLUXRequests::DrumolAdRewards(PlainCallback callback, const OptionalText& type) {
  return Make(URL::DrumolAdRewards, Form({{"ad_reward_type", V::Text(type)}}), std::move(callback));
}

}  // namespace OPLUX
