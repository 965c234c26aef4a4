/*
 * Drives one clan wars line: it shows who stands on it, lets the player place, change or clear a
 * hero during preparation, and starts the line's fight. Setup copies the line's entries and keeps
 * the player's own one in playerInfo, which the frame, the buttons and the fight then read.
 * SetHero edits the shared battleground record first, redraws, and lets the server's replies
 * overwrite it. ButtonFight asks for the fight, then for the opponent's profile, and ends in
 * LoadFightScene or FightError. Replies can outlive the line, so they hold handles, and the
 * fight's steps check Cancelled before going on.
 */
#include "screens/clans/ClanWarsEntryController.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/VARNExtensions.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/records/PlayersDataController.h"
#include "combat/records/RecordText.h"
#include "combat/records/RosterSave.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/models/ProfileArgs.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/RequestManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using Engine::Color;
constexpr float kBarLength = 380, kBarHeight = 100, kTieBarWidth = 190, kShortestBar = 26;
constexpr float kWinnerBesideIconX = 14.2f;

Color FromHex(const char* hex) { return VARNUtils::HexStringToColor(hex).value_or(Color::white()); }

template <class T>
void Show(const ::Engine::Handle<T>& part, bool shown) {
  if (T* p = part.Get()) p->GetGameObject()->SetActive(shown);
}
void Show(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (::Engine::GameObject* p = part.Get()) p->SetActive(shown);
}

bool IsOwn(const OPLUX::LineInfo& entry) { return entry.playerId == OPLUX::OPLUXRequests::playerID(); }

std::optional<int32_t> RecordInt(const ::Engine::JsonValue& record, std::string_view key) {
  const ::Engine::JsonValue* value = record.Find(key);
  return value ? RecordText::Int(*value) : std::nullopt;
}

// A line number outside the list counts as 0 points, and that covers the -1 LineNumber gives for a
// name that is no number.
int32_t PointsAt(const std::vector<int32_t>& points, int32_t line) {
  return line >= 0 && static_cast<size_t>(line) < points.size() ? points[static_cast<size_t>(line)] : 0;
}

}  // namespace

void ClanWarsEntryController::OnEnable() { Bind(true); }
void ClanWarsEntryController::OnDisable() { Bind(false); }

void ClanWarsEntryController::Bind(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (ClanWarsEntryController::*)()> buttons[] = {
      {&buttonFight, &ClanWarsEntryController::ButtonFight},
      {&buttonSelect, &ClanWarsEntryController::ButtonSelect},
      {&buttonChange, &ClanWarsEntryController::ButtonChange}};
  ::Engine::BindClicks(this, buttons, bind);
}

// The whole name must be a number: "12" gives 12, while "12a" stops before the end and gives -1,
// as an empty name does.
int32_t ClanWarsEntryController::LineNumber() const {
  int32_t n = -1;
  const char* end = lineName.data() + lineName.size();
  auto [at, error] = std::from_chars(lineName.data(), end, n);
  return error == std::errc() && at == end && !lineName.empty() ? n : -1;
}

int32_t ClanWarsEntryController::OwnPoints() const {
  const auto& record = ClanManager::getClanBattlegroundArgs;
  return record ? PointsAt(record->linePoints, LineNumber()) : 0;
}

int32_t ClanWarsEntryController::OpponentPoints() const {
  const auto& record = ClanManager::getClanBattlegroundArgs;
  return record ? PointsAt(record->opponentLinePoints, LineNumber()) : 0;
}

// Splits a bar of 380 by the clan's share of the points. 3 to 1 gives 3 / 4 * 380 = 285; 0 to 0
// takes the tie width 190. 1 to 99 would give 3.8 and is raised to 26, so a small share stays
// visible; 0 to 5 gives 0, under 1, and returns nothing, which hides the bar. The points are added
// as floats, so large counts cannot overflow an int32.
std::optional<float> ClanWarsEntryController::ProgressWidth(int32_t own, int32_t opponent) {
  const float total = static_cast<float>(own) + static_cast<float>(opponent);
  float width = total < 1 ? kTieBarWidth : static_cast<float>(own) / total * kBarLength;
  if (width < 1) return std::nullopt;
  return width < kShortestBar ? kShortestBar : width;
}

// ---- set-up ------------------------------------------------------------------------------

void ClanWarsEntryController::Setup(ClanViewClanWarsController* view, State state, const std::string& line,
                                    const std::vector<OPLUX::LineInfo>* entries) {
  if (Label* name = lineNameLabel.Get()) name->SetText("ID_TOWER_" + line + "_NAME");
  clanViewClanWarsController = view;
  lineName = line;
  // A null list leaves lineInfo unset and an empty one is kept as an empty list; both are drawn
  // the same, as an empty line. playerInfo is cleared next, so a hero from an earlier set-up
  // cannot linger.
  lineInfo = entries ? std::optional(*entries) : std::nullopt;
  playerInfo.reset();
  const std::string limit = std::to_string(ClanUtils::MaxClanMembersAmount());
  if (entries && !entries->empty()) {
    int64_t clanPower = 0;
    for (const OPLUX::LineInfo& entry : *entries) {
      // Only the first own entry becomes playerInfo. Its power is worked out here through
      // PlayersDataController instead of being read from the entry; the other entries count with
      // the power the record holds.
      if (IsOwn(entry) && !playerInfo) {
        playerInfo = entry;
        const float power = PlayersDataController::GetPower(static_cast<EnumClass>(entry.heroType));
        if (Label* mine = myPowerValue.Get()) mine->SetTextDirectly(VARNExtensions::KiloFormat(power));
        if (UIClassAvatarSetter* portrait = avatar.Get()) portrait->SetAvatar(static_cast<EnumClass>(entry.heroType));
        clanPower += static_cast<int64_t>(power);
      } else {
        clanPower += entry.power;
      }
    }
    if (!playerInfo)
      if (Label* mine = myPowerValue.Get()) mine->SetTextDirectly("0");
    if (Label* power = clanPowerLabel.Get()) {
      power->SetParameter(0, VARNExtensions::KiloFormat(clanPower));
      power->SetColor(clanPower < 1 ? FromHex(EmptyLineColor) : Color::white());
    }
    if (Label* members = membersLabel.Get()) {
      members->SetParameter(0, std::to_string(entries->size()) + "/" + limit);
      members->SetColor(Color::white());
    }
  } else {
    if (Label* mine = myPowerValue.Get()) mine->SetTextDirectly("0");
    if (Label* power = clanPowerLabel.Get()) {
      power->SetParameter(0, VARNExtensions::KiloFormat(int64_t{0}));
      power->SetColor(FromHex(EmptyLineColor));
    }
    if (Label* members = membersLabel.Get()) {
      members->SetParameter(0, "0/" + limit);
      members->SetColor(FromHex(EmptyLineColor));
    }
  }
  // Both read the view, the line name and playerInfo, so they come after those fields are set.
  SetupFrame(state);
  SetupButtonsAndProgress(state);
}

// Blue is the neutral frame: a preparation line without the player's hero, a tie in points and any
// other state keep it. In the fights the points decide: 5 to 3 gives green, 3 to 5 gives red and
// also tints the map element. Without a view there are no colours to take, and the frame stays as
// it was.
void ClanWarsEntryController::SetupFrame(State state) {
  const ClanViewClanWarsController* view = clanViewClanWarsController.Get();
  if (!view) return;
  Color frame = view->blueColor;
  Color map = Color::white();
  if (state == State::Preparation) {
    if (playerInfo) frame = view->greenColor;
  } else if (state == State::Fights) {
    const int32_t own = OwnPoints(), opp = OpponentPoints();
    if (own > opp) frame = view->greenColor;
    if (own < opp) {
      frame = view->redColor;
      map = FromHex(LostLineMapColor);
    }
  }
  for (auto* sprite : {topFrame.Get(), bottomFrame.Get(), avatarFrame.Get()})
    if (sprite) sprite->SetColor(frame);
  if (auto* sprite = mapElement.Get()) sprite->SetColor(map);
}

// A line that already holds one of the player's heroes may be changed even at the limit. A further
// line needs a spare hero: with 5 classes unlocked and 2 placed, 2 < min(3, 5) allows a third;
// with 2 unlocked and 2 placed it does not.
bool ClanWarsEntryController::PlayerMayPlace() const {
  const auto& mine = ClanViewClanWarsController::myHero;
  if (mine.count(lineName)) return true;
  const size_t unlocked = CharactersManager::GetAvailableClasses(false).size();
  return mine.size() < std::min<size_t>(3, unlocked);
}

// Two flags split the fight days: toFight when the player's hero here has not fought yet, result
// for the other lines, which show the score instead of power and members. During preparation
// exactly one of select, change and locked shows. In other states both flags are false, which
// leaves the power and member labels.
void ClanWarsEntryController::SetupButtonsAndProgress(State state) {
  // The locked buttons are pictures: they never react.
  for (auto* locked : {buttonFightLocked.Get(), buttonSelectLocked.Get()})
    if (locked) locked->SetEnabled(false);
  const bool own = playerInfo.has_value();
  const bool toFight = state == State::Fights && own && playerInfo->fought == 0;
  const bool result = state == State::Fights && !toFight;
  Show(buttonFight, toFight);
  Show(buttonFightLocked, false);
  const bool mayPlace = state == State::Preparation && PlayerMayPlace();
  Show(buttonSelect, mayPlace && !own);
  Show(buttonChange, mayPlace && own);
  Show(buttonSelectLocked, state == State::Preparation && !mayPlace);
  const bool heroShown = (state == State::Preparation && own) || toFight;
  Show(avatarObject, heroShown);
  Show(myPowerLabel, heroShown);
  Show(myPowerValue, heroShown);
  Show(clanPowerLabel, !result);
  Show(membersLabel, !result);
  Show(currentWinnerLabel, state == State::Preparation ? !own : result);
  if (Label* winner = currentWinnerLabel.Get()) winner->SetText(state == State::Preparation ? "ID_EMPTY_SLOT" : "ID_CURRENT_WINNER");
  for (const auto* part : {&fightsLeftLabel, &clanNameLabel}) Show(*part, result);
  Show(badge, result);
  Show(progressBar, result);

  if (result) {
    const int32_t own_ = OwnPoints(), opp = OpponentPoints();
    if (auto* bar = progressSprite.Get()) {
      bar->GetGameObject()->SetActive(true);
      const std::optional<float> width = ProgressWidth(own_, opp);
      bar->SetDimensions({width.value_or(0), kBarHeight});
      if (!width) bar->GetGameObject()->SetActive(false);
    }
    if (Label* score = progressLabel.Get()) score->SetTextDirectly(fmt::format("{} : {}", own_, opp));
    const ClanViewClanWarsController* view = clanViewClanWarsController.Get();
    const auto& record = ClanManager::getClanBattlegroundArgs;
    // A leader is named only when the points differ and a record is there; its badge, name and
    // colour go together. A tie, or no record at all, shows the unresolved text in blue without a
    // badge, and the empty slot label only if the player has no hero here.
    if (own_ != opp && record) {
      const bool ahead = own_ > opp;
      if (auto* b = badge.Get()) b->Setup(ahead ? record->clanBadge : record->enemyClanBadge);
      if (Label* name = clanNameLabel.Get()) {
        name->SetTextDirectly(ahead ? record->clanName : record->enemyClanName);
        if (view) name->SetColor(ahead ? view->greenColor : view->redColor);
      }
    } else {
      Show(badge, false);
      Show(currentWinnerLabel, !own);
      if (Label* winner = currentWinnerLabel.Get()) winner->SetText("ID_EMPTY_SLOT");
      if (Label* name = clanNameLabel.Get()) {
        name->SetTextDirectly(VARNPopupManager::Localized("ID_UNRESOLVED"));
        if (view) name->SetColor(view->blueColor);
      }
    }
    int32_t left = 0;
    if (lineInfo)
      for (const OPLUX::LineInfo& entry : *lineInfo) left += entry.fought == 0 ? 1 : 0;
    if (Label* fights = fightsLeftLabel.Get()) fights->SetParameter(0, std::to_string(left));
  }

  if (Label* winner = currentWinnerLabel.Get()) {
    const ::Engine::GameObject* icon = avatarObject.Get();
    const ClanBadgeEntryController* shownBadge = badge.Get();
    // Read last, since the icon and the badge get their active state above. Either one showing
    // moves the label to 14.2 to sit beside it, neither puts it back at 0; y and z are kept.
    const bool beside = (icon && icon->ActiveSelf()) || (shownBadge && shownBadge->GetGameObject()->ActiveSelf());
    ::Engine::Transform* t = winner->GetTransform();
    const ::Engine::Vector3 at = t->LocalPosition();
    t->SetLocalPosition({beside ? kWinnerBesideIconX : 0.0f, at.y, at.z});
  }
}

// ---- placing heroes -----------------------------------------------------------------------

void ClanWarsEntryController::ButtonSelect() {
  OpenHoldingBackKey("clan wars: hero selection",
                     [this](VARNPopupManager& popups) { popups.ShowClanWarsBossCharacterSelect(this); });
}

void ClanWarsEntryController::ReplaceLines(const OPLUX::LinesInfo& lines) {
  if (ClanManager::getClanBattlegroundArgs) ClanManager::getClanBattlegroundArgs->linesInfo = lines;
}

// Places heroID on this line, or clears it with -1. The local record changes at once and the view
// is set up again before the server answers; a reply then replaces the lines. The same hero again,
// a line without a name or view, and any state but preparation change nothing.
void ClanWarsEntryController::SetHero(int32_t heroID) {
  ClanViewClanWarsController* view = clanViewClanWarsController.Get();
  if ((playerInfo && heroID == playerInfo->heroType) || lineName.empty() || !view ||
      view->clanWarsState != State::Preparation)
    return;
  auto& record = ClanManager::getClanBattlegroundArgs;
  if (!record) return;
  const int32_t n = LineNumber();
  // -1 takes the hero off: no class to weigh.
  const int64_t power =
      heroID < 0 ? 0 : static_cast<int64_t>(PlayersDataController::GetPower(static_cast<EnumClass>(heroID)));
  OPLUX::LineInfo placed{OPLUX::OPLUXRequests::playerID(), heroID, power};
  int32_t old = -1;
  if (auto line = record->linesInfo.find(lineName); line != record->linesInfo.end()) {
    std::vector<OPLUX::LineInfo>& entries = line->second;
    if (auto mine = std::find_if(entries.begin(), entries.end(), IsOwn); mine != entries.end()) {
      // Taken before the view is set up again, since playerInfo may be replaced by that. old stays
      // -1 when the player had no entry here, and it decides below between one request and two.
      old = playerInfo ? playerInfo->heroType : -1;
      if (heroID == -1)
        entries.erase(mine);
      else
        *mine = placed;
    } else if (heroID != -1) {
      entries.push_back(placed);
    }
  } else if (heroID != -1) {
    record->linesInfo[lineName] = {placed};
  }
  view->Setup(false);
  // Clearing a line without the player's hero changed nothing: no request.
  if (old < 0 && heroID == -1) return;
  if (heroID == -1)
    ::Orvandel::Log::Info(fmt::format("Clan wars: line {} cleared", n));
  else
    ::Orvandel::Log::Info(fmt::format("Clan wars: line {} hero {}", n, EnumName(static_cast<EnumClass>(heroID))));
  ::Engine::Handle<ClanWarsEntryController> self(this);
  // A failed request can leave the record ahead of the server, so the failure path asks
  // ClanManager for a refresh instead of undoing the edit by hand.
  auto reload = RequestManager::RequestFailure([](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
    if (ClanManager* clans = ClanManager::Instance()) clans->RefreshClanWars(true);
  });
  auto setUpAgain = [self] {
    ClanWarsEntryController* entry = self.Get();
    if (!entry || !entry->IsActiveAndEnabled()) return;
    if (auto* owner = entry->clanViewClanWarsController.Get()) owner->Setup(false);
  };
  // A line without the player's hero needs one request. Where a hero stands, the first request
  // carries the old hero and the text "1", and the new hero is sent only from its reply, so the
  // two cannot reach the server out of order. Changing hero 2 to 5 sends 2, then 5; clearing sends
  // 2 alone.
  if (old < 0) {
    RequestManager::SetCharacterBattleground(
        RequestManager::Callback<OPLUX::SetCharacterBattlegroundArgs>(
            [setUpAgain](const OPLUX::SetCharacterBattlegroundArgs& reply) {
              ReplaceLines(reply.linesInfo);
              setUpAgain();
            }),
        heroID, n, std::nullopt, reload);
  } else {
    RequestManager::SetCharacterBattleground(
        RequestManager::Callback<OPLUX::SetCharacterBattlegroundArgs>(
            [self, setUpAgain, heroID, n, reload](const OPLUX::SetCharacterBattlegroundArgs& reply) {
              // The record takes the server's lines even once the line has gone.
              ReplaceLines(reply.linesInfo);
              ClanWarsEntryController* entry = self.Get();
              if (!entry || !entry->IsActiveAndEnabled()) return;
              if (heroID == -1) return setUpAgain();
              RequestManager::SetCharacterBattleground(
                  RequestManager::Callback<OPLUX::SetCharacterBattlegroundArgs>(
                      [setUpAgain](const OPLUX::SetCharacterBattlegroundArgs& placed) {
                        ReplaceLines(placed.linesInfo);
                        setUpAgain();
                      }),
                  heroID, n, std::nullopt, reload);
            }),
        old, n, std::string("1"), reload);
  }
  if (ClanPopupController* popup = ClanPopupController::Instance()) popup->SetClanWarsIndicator();
}

// ---- the line's fight ------------------------------------------------------------------

bool ClanWarsEntryController::Cancelled() {
  // No SharedManager counts as cancelled, so a late reply does not go on to start a fight without
  // it.
  const SharedManager* state = SharedManager::Instance();
  return !state || state->cancelSearchOpponent;
}

// The ending for replies that find the line gone: there is no line to report an error through, so
// only the loading indicator is switched off.
void ClanWarsEntryController::EndFightWithoutLine() {
  // A cancel has taken the search away already.
  if (Cancelled()) return;
  if (RealTimePvPManager* pvp = RealTimePvPManager::Instance()) pvp->ToggleLoadingIndicator(false);
}

void ClanWarsEntryController::ButtonFight() {
  const ClanViewClanWarsController* view = clanViewClanWarsController.Get();
  // The button shows over the player's own hero only.
  if (!view || view->clanWarsState != State::Fights || !playerInfo) return;
  // The hero tapped is the one who fights: a reload on the way may set the
  // line up again without him.
  const EnumClass hero = static_cast<EnumClass>(playerInfo->heroType);
  // The flag is cleared before the request: one left from an earlier cancel would make Cancelled
  // stop this search at its first reply.
  if (SharedManager* state = SharedManager::Instance()) state->cancelSearchOpponent = false;
  if (RealTimePvPManager* pvp = RealTimePvPManager::Instance()) pvp->ToggleLoadingIndicator(true, false);
  ::Engine::Handle<ClanWarsEntryController> self(this);
  RequestManager::StartFightBattleground(
      RequestManager::Callback<OPLUX::StartFightArgs>([self, hero](const OPLUX::StartFightArgs& fight) {
        ClanWarsEntryController* entry = self.Get();
        if (!entry) return EndFightWithoutLine();
        if (Cancelled()) return;
        // A guest name and the solo game mode are set before the profile is asked for.
        // ProfileLoaded puts the profile's name and id in their place; if the profile request
        // fails, the guest name stays for the fallback opponent.
        GameManager::opponentName = "Guest_" + std::to_string(::Engine::Random::Range(10000, 99999));
        GameManager::opponentID = "";
        GameManager::CurrentGameType = GameType::ClanWars;
        GameManager::CurrentGameMode = GameMode::SinglePlayer;
        const std::string opponent = fight.clanWarsFightInfo ? fight.clanWarsFightInfo->opponentId : std::string();
        RequestManager::GetPlayerProfileRequest(
            opponent,
            RequestManager::Callback<OPLUX::GetPlayerProfileArgs>(
                [self, fight, hero](const OPLUX::GetPlayerProfileArgs& p) {
                  if (ClanWarsEntryController* e = self.Get())
                    e->ProfileLoaded(fight, p, hero);
                  else
                    EndFightWithoutLine();
                }),
            RequestManager::RequestFailure(
                [self, hero](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
                  ClanWarsEntryController* e = self.Get();
                  if (!e) return EndFightWithoutLine();
                  if (Cancelled()) return;
                  if (SharedManager* state = SharedManager::Instance()) state->SetPlayerForSingleFight(hero);
                  e->SetRandomOpponent();
                }));
      }),
      LineNumber(),
      RequestManager::RequestFailure(
          [self](OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request) {
            if (ClanWarsEntryController* entry = self.Get())
              entry->FightError(type, message, request);
            else
              EndFightWithoutLine();
          }));
}

// Builds the enemy list from the opponent's stored party. Only records of the class named by the
// fight info are taken: if it asks for class 3, records of classes 1, 3 and 5 leave one enemy.
// Without fight info wanted is -1 and matches nothing. No party text or no match ends in
// SetRandomOpponent, with the profile's name and id kept.
void ClanWarsEntryController::ProfileLoaded(const OPLUX::StartFightArgs& fight,
                                            const OPLUX::GetPlayerProfileArgs& profile, EnumClass hero) {
  if (Cancelled()) return;
  GameManager::opponentName = profile.nickName;
  GameManager::opponentID = profile.id;
  if (SharedManager* state = SharedManager::Instance()) state->SetPlayerForSingleFight(hero);
  const int32_t wanted = fight.clanWarsFightInfo ? fight.clanWarsFightInfo->opponentType : -1;
  const auto& userData = profile.clanMemberData.userData;
  const ::Engine::JsonValue* custom = userData ? &userData->customData : nullptr;
  // Custom data that is already text is used as it is, since ToJson would put quotes around it;
  // other values are written out as JSON, and absent or null data gives no text.
  const std::string text = custom && custom->IsString() ? custom->AsString() : custom && !custom->IsNull() ? custom->ToJson() : "";
  if (text.empty()) return SetRandomOpponent();
  GameManager::ForcedEnemiesJSON = ::Engine::JsonValue::MakeArray();
  const GameUtils::ReceivedParty party = GameUtils::CharacterJson_DecodeParty(text);
  for (const ::Engine::JsonValue& record : party.records) {
    // The party's codec keeps numbers as text.
    if (wanted < 0 || RosterSave::RecordClass(record) != wanted) continue;
    ::Engine::JsonValue enemy = record;
    if (const std::optional<int32_t> skeleton = RecordInt(record, "Skeleton"))
      enemy.Set("Skeleton", ::Engine::JsonValue(*skeleton));
    GameManager::ForcedEnemiesJSON.Append(std::move(enemy));
  }
  if (GameManager::ForcedEnemiesJSON.Empty()) return SetRandomOpponent();
  ::Orvandel::Log::Info(fmt::format("Clan wars: line {} fight against {} ({})", LineNumber(), profile.nickName,
                                    EnumName(static_cast<EnumClass>(wanted))));
  ClanManager::currentLineID = LineNumber();
  LoadFightScene();
}

// The fallback when the opponent's profile or a fitting hero cannot be had. Nothing is drawn by
// chance here: the enemy is one record of the saved roster, the one at firstCharacterID, with its
// Skeleton replaced.
void ClanWarsEntryController::SetRandomOpponent() {
  if (Cancelled()) return;
  GameManager::ForcedEnemiesJSON = ::Engine::JsonValue::MakeArray();
  constexpr std::string_view reader = "ClanWarsEntryController.SetRandomOpponent";
  std::optional<::Engine::JsonValue> roster = RosterSave::Read(reader);
  // An unreadable or empty roster fights the built-in one's hero.
  if (!roster || roster->Empty()) roster = RosterSave::Parse(RosterSave::DefaultText(), reader);
  if (roster && !roster->Empty()) {
    const int32_t first = CharactersManager::firstCharacterID();
    // A roster too short for the first slot's class gives its first record.
    const size_t at = first >= 0 && static_cast<size_t>(first) < roster->Size() ? static_cast<size_t>(first) : 0;
    ::Engine::JsonValue hero = (*roster)[at];
    hero.Set("Skeleton",
             ::Engine::JsonValue(SharedManager::GetQuickMatchSkeletonID(std::max(RosterSave::RecordClass(hero), 0))));
    GameManager::ForcedEnemiesJSON.Append(std::move(hero));
  }
  ::Orvandel::Log::Info(fmt::format("Clan wars: line {} fallback opponent", LineNumber()));
  ClanManager::currentLineID = LineNumber();
  LoadFightScene();
}

// The indicator ButtonFight switched on goes off in the callback handed to LoadLevel, not here, so
// it is still up when this method returns.
void ClanWarsEntryController::LoadFightScene() {
  VARNScenesManager* scenes = VARNScenesManager::Instance();
  if (!scenes) return;
  scenes->LoadLevel(
      "FightScene", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut,
      [] {
        if (RealTimePvPManager* pvp = RealTimePvPManager::Instance()) pvp->ToggleLoadingIndicator(false);
      },
      {}, false, 0.25f, 0.25f);
}

// Shows the reason, then brings the line up to date. An OPLUX error also refreshes the clan wars;
// other types show their message unchanged. The indicator goes off in both cases, since
// ButtonFight switched it on.
void ClanWarsEntryController::FightError(OPLUX::ErrorType type, const std::string& message,
                                         const OPLUX::OPLUXRequest&) {
  if (Cancelled()) return;
  if (type == OPLUX::ErrorType::OPLUX) {
    std::string text;
    if (message.find("CW17") != std::string::npos) {
      // The line was won without a fight: it counts as fought from now on.
      if (playerInfo) playerInfo->fought = 1;
      // playerInfo above is only a copy: the record's own entry needs the mark too, or the next
      // set-up from it would find fought at 0 and offer the fight again.
      if (auto& record = ClanManager::getClanBattlegroundArgs)
        if (auto line = record->linesInfo.find(lineName); line != record->linesInfo.end())
          for (OPLUX::LineInfo& entry : line->second)
            if (IsOwn(entry)) entry.fought = 1;
      text = VARNPopupManager::Localized("ID_CLANWARS_WON_WALKOVER");
    } else {
      text = ClanUtils::GetErrorMessage(message);
    }
    ShowErrorMessage(text);
    if (ClanManager* clans = ClanManager::Instance()) clans->RefreshClanWars(true);
  } else {
    ShowErrorMessage(message);
  }
  if (RealTimePvPManager* pvp = RealTimePvPManager::Instance()) pvp->ToggleLoadingIndicator(false);
  if (ClanViewClanWarsController* view = clanViewClanWarsController.Get()) view->Setup(true);
  if (ClanPopupController* popup = ClanPopupController::Instance()) popup->SetClanWarsIndicator();
}

void ClanWarsEntryController::ShowErrorMessage(const std::string& text) { SharedManager::ShowMessage(text, kWaitToastSeconds); }

}  // namespace Quenthal
