// The debug menu's one-shot actions: grants, predefined states, fight and
// scene starts, offers, resets, reloads and the scripted server progress.

#include <string>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/SpecialGameEventsManager.h"
#include "balance/skills/SkillsManager.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemStatEnums.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/records/Enemies.h"
#include "combat/records/RosterSave.h"
#include "combat/records/SpecialGameEventType.h"
#include "combat/records/StoryManager.h"
#include "config/EnumNames.h"
#include "config/analytics/ShopEnums.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "net/cloud/friends/FriendsModule.h"
#include "net/server/Client.h"
#include "net/server/OPLUXHandler.h"
#include "net/server/OPLUXRequests.h"
#include "net/social/FriendsManager.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/providers/PMProvidersManager.h"
#include "sdk/providers/VMMoreGamesProvider.h"
#include "screens/clans/RequestManager.h"
#include "screens/hub/IntroSceneManager.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/MenuManager.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"
#include "state/TalismansManager.h"
#include "tools/debug/CharactersGalleryManager.h"
#include "tools/debug/VARNDebugManager.h"

namespace Quenthal {
namespace {

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Without a localization service the key itself comes back, so a caller still has text to show:
// Localized("ID_OK") then gives "ID_OK".
std::string Localized(const char* key) {
  const auto* locale = ::Orvandel::Core::Locale();
  return locale ? locale->GetString(key) : std::string(key);
}

// The common start of a fight: single player, level 1 of the story.
void FightStart() {
  // The mode is written before StartGame runs, so it is already in place when the fight begins.
  // Callers likewise set their own globals, such as the forced enemies, before they call this
  // function.
  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  if (SharedManager* state = SharedManager::Instance()) state->StartGame(0, 1, true, -1, -1);
}

// The class of the hero the hub shows first; Count outside the hub.
EnumClass FirstHubHeroClass() {
  // The hero is read from the first slot of PlayerUI. A missing game state and an empty slot both
  // end in Count, so a caller has one value to test before it uses the class.
  const SharedManager* state = SharedManager::Instance();
  const IMenuHero* hero = state ? state->PlayerUI[0].Get() : nullptr;
  return hero ? hero->HeroClass() : EnumClass::Count;
}

}  // namespace

// ---- grants ----------------------------------------------------------------------------------

void VARNDebugManager::Add10kGold() {
  // The gate comes before everything else, and the other buttons follow the same pattern: Allowed
  // gets the button's field name, and a refusal returns before any state is touched. Pressed later
  // reports under that same name, so the two strings must stay equal.
  if (!Allowed("buttonAddGold")) return;
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  // SetGold takes the new total, not the amount to add, hence the sum: with 250 gold the call
  // passes 10250. The log line below reads the total back from the state instead of repeating the
  // sum.
  state->SetGold(state->Gold() + 10000, "Redeem", true);
  Pressed("buttonAddGold", "gold " + std::to_string(static_cast<int64_t>(state->Gold())));
}

void VARNDebugManager::Add1000Diamonds() {
  if (!Allowed("buttonAddDiamonds")) return;
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  // The cast comes before the addition, so the sum is worked out in 64 bits even if the stored
  // count is narrower.
  state->SetDiamonds(static_cast<int64_t>(state->Diamonds()) + 1000, "Redeem", true);
  Pressed("buttonAddDiamonds", "diamonds " + std::to_string(state->Diamonds()));
}

void VARNDebugManager::AddRubies() {
  if (!Allowed("buttonAddRubies")) return;
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  state->SetRubies(state->Rubies() + 100, "Redeem", true);
  Pressed("buttonAddRubies", "rubies " + std::to_string(state->Rubies()));
}

void VARNDebugManager::AddSkillPoint() {
  if (!Allowed("buttonAddSkillPoint")) return;
  // Skill points are reached through static calls, so this grant needs no SharedManager instance,
  // unlike the gold, diamond and ruby grants. The top bar is refreshed only where a MenuManager
  // exists.
  SharedManager::SetskillPoints(SharedManager::skillPoints() + 1);
  if (MenuManager* menu = MenuManager::Instance()) menu->UpdateTopHUD(false);
  Pressed("buttonAddSkillPoint", "skill points " + std::to_string(SharedManager::skillPoints()));
}

void VARNDebugManager::AddResources() {
  if (!Allowed("buttonAddResources")) return;
  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  if (!resources) return;
  // The walk includes both ends and steps through the numeric values, so it relies on the members
  // from Beast to WorldBoss3 being consecutive. A member added between them is granted too, but
  // the 15 in the log text is typed by hand and has to follow.
  for (int32_t type = static_cast<int32_t>(ItemResourceType::Beast);
       type <= static_cast<int32_t>(ItemResourceType::WorldBoss3); ++type)
    resources->AddItemResource(static_cast<ItemResourceType>(type), 5, "debug");
  Pressed("buttonAddResources", "+5 of each of 15 resources");
}

void VARNDebugManager::UnlockTalismans() {
  if (!Allowed("buttonUnlockTalismans")) return;
  TalismansManager* talismans = TalismansManager::Instance();
  if (!talismans) return;
  // The list holds pointers, so the loop changes the manager's own talismans and not copies. A new
  // talisman has to be added here by hand, and the 8 in the log text with it.
  for (Talisman* talisman : {&talismans->ice, &talismans->scorpion, &talismans->necromancy, &talismans->spinning,
                             &talismans->bats, &talismans->fury, &talismans->heal, &talismans->earthquake}) {
    // Level 0 is written whatever the level was, so a talisman already raised to 3 drops back to
    // 0.
    talisman->level = 0;
    talisman->justUnlocked = true;
  }
  // One call after the loop stores all the changes together.
  talismans->SaveAllTalismans();
  Pressed("buttonUnlockTalismans", "8 talismans at level 0");
}

void VARNDebugManager::UnlockSkins() {
  if (!Allowed("buttonUnlockSkins")) return;
  SkinsManager* skins = SkinsManager::Instance();
  if (!skins) {
    ::Orvandel::Log::Error(std::string(LogPrefix) + "UnlockSkins without a skins collection");
    return;
  }
  // Every body below Count: the values jump to the dragons, so the walk goes
  // over the members.
  int32_t kinds = 0;
  // Going through the name table means that a new body listed there is collected without a change
  // here. Stepping from value to value would also pass through numbers in the gaps that belong to
  // no body.
  for (const auto& entry : EnumNames<EnumSkeleton>::entries) {
    if (entry.value == EnumSkeleton::Count) continue;
    skins->AddCollectedSkin(entry.value, AllSkinsParts);
    ++kinds;
  }
  // The save is written once, after the last body, rather than once for each skin added.
  Save().Save();
  Pressed("buttonUnlockSkins", std::to_string(AllSkinsParts) + " parts of " + std::to_string(kinds) + " bodies");
}

// ---- predefined states -----------------------------------------------------------------------

namespace {

// One row for each state button: the button's field name, the number that picks the resource
// files, and the last passed story level to set with them.
struct PredefinedState {
  const char* field;
  int32_t state;
  int32_t storyLevel;
};
// The handlers below address these rows by position, so the order matters: AskForState(2) means
// buttonArena2, state 19 and story level 18. A row put in the middle would shift the buttons after
// it. The story level is a column of its own because it can't be derived from the state: it is one
// less in the first five rows, but 100 for state 30.
constexpr PredefinedState kStates[] = {{"buttonArena1", 9, 8},    {"buttonBossFight1", 10, 9},
                                       {"buttonArena2", 19, 18},  {"buttonBossFight2", 20, 19},
                                       {"buttonArena3", 29, 28},  {"buttonBossFight3", 30, 100}};

}  // namespace

void VARNDebugManager::LoadPredefinedGameState9() { AskForState(0); }
void VARNDebugManager::LoadPredefinedGameState10() { AskForState(1); }
void VARNDebugManager::LoadPredefinedGameState19() { AskForState(2); }
void VARNDebugManager::LoadPredefinedGameState20() { AskForState(3); }
void VARNDebugManager::LoadPredefinedGameState29() { AskForState(4); }
void VARNDebugManager::LoadPredefinedGameState30() { AskForState(5); }

// The index must be 0 to 5, a row of kStates. This function only asks the question; the loading
// happens in the callback handed to AskFirst.
void VARNDebugManager::AskForState(int32_t index) {
  const PredefinedState& entry = kStates[index];
  if (!Allowed(entry.field)) return;
  AskFirst(entry.field,
           "YOUR HEROES, SKILLS AND INVENTORY WILL BE REPLACED BY STATE " + std::to_string(entry.state) +
               ", AND THE STORY SET TO LEVEL " + std::to_string(entry.storyLevel),
           [entry] {
             // The callback owns a copy of the row and captures no menu pointer, so it doesn't
             // depend on the menu object still being there when the question is answered. The
             // copied field pointer stays valid because it points to a string literal.
             LoadPredefinedGameState(entry.state, entry.storyLevel);
             Pressed(entry.field, "state " + std::to_string(entry.state) + ", story level " +
                                      std::to_string(entry.storyLevel));
           });
}

// Works in three stages: read the three texts, write them to the save, then bring the running game
// in line with it. The first stage can still give up, and it does so before the first write, so a
// failed load leaves the save and the running game as they were.
void VARNDebugManager::LoadPredefinedGameState(int32_t state, int32_t storyLevel) {
  // Refused under the button that loads this state, as the rest of the log names its buttons.
  const char* field = "LoadPredefinedGameState";
  // Looks up the button from the state number: 19 gives "buttonArena2". A state with no row keeps
  // the function's own name for the check.
  for (const PredefinedState& entry : kStates)
    if (entry.state == state) field = entry.field;
  if (!Allowed(field)) return;
  // The number is the end of all three resource names: for state 19 they are playersState19,
  // playerSkills19 and playerInventory19.
  const std::string suffix = std::to_string(state);
  const std::optional<std::string> roster = ::Engine::Resources::LoadText("JSONs/Players/playersState" + suffix);
  const std::optional<std::string> skills = ::Engine::Resources::LoadText("JSONs/Players/playerSkills" + suffix);
  const std::optional<std::string> inventory =
      ::Engine::Resources::LoadText("JSONs/Players/playerInventory" + suffix);
  // All three texts are needed together, since a roster without its matching skills or inventory
  // would leave a mixed state in the save.
  if (!roster || !skills || !inventory) {
    ::Orvandel::Log::Error(std::string(LogPrefix) + "predefined state " + suffix + " is not among the resources");
    return;
  }
  // The roster is parsed here because RosterSave::Write takes parsed records. Skills and inventory
  // go into the save as the raw text of their resources.
  const std::optional<::Engine::JsonValue> records = RosterSave::Parse(*roster, "LoadPredefinedGameState");
  // A roster the game cannot read would leave the player with none.
  if (!records) return;
  RosterSave::Write(*records);
  Save().SetStringFromCore(SkillsManager::SaveKey, *skills);
  Save().SetStringFromCore(SharedManager::InventorySaveKey, *inventory);

  SharedManager* shared = SharedManager::Instance();
  if (shared) {
    // The reloads have to follow the writes above, as they bring the replaced data into the
    // running game. Inventory objects come first, then the characters are prepared.
    shared->LoadInventoryObjects(SharedManager::CurrentPlayerSaveID);
    shared->PrepareAllCharacters();
  }
  if (SkillsManager* skillsManager = SkillsManager::Instance()) skillsManager->LoadSkillPoints();
  // The story level is set even without a SharedManager, and before the characters are loaded and
  // shown below.
  StoryManager::SetLastPassedLevelMain(storyLevel);
  if (shared) {
    shared->LoadCharactersToMemory();
    shared->ShowCharacters(true);
  }
  // This function has no menu object of its own, so it looks up the current one and skips the
  // label when there is none.
  if (VARNDebugManager* menu = Instance()) menu->RefreshStageLabel();
  FinishAllTutorials();
  // Saving comes last so that the story level and the finished tutorials are included with the new
  // roster, skills and inventory.
  Save().Save();
}

void VARNDebugManager::FinishAllTutorials() {
  // This has its own check because LoadPredefinedGameState also calls it, not just a button.
  if (!Allowed("FinishAllTutorials")) return;
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial) {
    ::Orvandel::Log::Error(std::string(LogPrefix) + "FinishAllTutorials without a tutorial manager");
    return;
  }
  tutorial->FinishAllTutorials(false);
  // The three hub elements are held through handles, so each is fetched and tested on its own: one
  // that isn't present is skipped and the others are still switched off.
  if (UITutorialElementsManager* elements = UITutorialElementsManager::Instance())
    for (auto* element : {&elements->buttonSkills, &elements->buttonQuickmatch, &elements->buttonClans})
      if (UITutorialElement* shown = element->Get()) shown->Activate(false);
}

// ---- fights and scenes -----------------------------------------------------------------------

void VARNDebugManager::DummyArena() {
  if (!Allowed("buttonTrainingLevel")) return;
  Pressed("buttonTrainingLevel", "training fight");
  IntroSceneManager::DummyArena_Static();
}

void VARNDebugManager::WorldBoss1() { WorldBoss(1, "buttonWorldBoss1"); }
void VARNDebugManager::WorldBoss2() { WorldBoss(2, "buttonWorldBoss2"); }
void VARNDebugManager::WorldBoss3() { WorldBoss(3, "buttonWorldBoss3"); }

void VARNDebugManager::WorldBoss(int32_t boss, const char* field) {
  if (!Allowed(field)) return;
  SharedManager* state = SharedManager::Instance();
  // The class is read from the hub's first slot, which makes this button work only from the hub.
  const EnumClass hero = FirstHubHeroClass();
  // Outside the hub there is no hero to send.
  if (!state || hero == EnumClass::Count) return;
  state->SetPlayerForSingleFight(hero);
  // The record is built before the game type and the enemy list are written, so a boss number that
  // yields no record leaves both globals untouched.
  std::optional<::Engine::JsonValue> record = GameUtils::CreateWorldBossJSON(boss);
  if (!record) return;
  GameManager::CurrentGameType = GameType::WorldBoss;
  // ForcedEnemiesJSON holds a list, so the single boss is wrapped in an array of one. The record
  // is moved into it and must not be read afterwards.
  GameManager::ForcedEnemiesJSON = ::Engine::JsonValue(::Engine::JsonArray{std::move(*record)});
  Pressed(field, "world boss " + std::to_string(boss));
  // The fight starts last, because the hero, the game type and the enemy list all have to be set
  // by then.
  FightStart();
}

void VARNDebugManager::SurvivalTower() {
  if (!Allowed("buttonSurvivalTower")) return;
  // Logged before the state is looked up, so the press is recorded even when there is no
  // SharedManager to start the mode. The colosseum and quick fight buttons do the same.
  Pressed("buttonSurvivalTower", "survival tower");
  if (SharedManager* state = SharedManager::Instance()) state->StartSurvivalTower();
}

void VARNDebugManager::StartCompetitiveGameMode() {
  if (!Allowed("buttonCompetitiveGameMode")) return;
  Pressed("buttonCompetitiveGameMode", "colosseum");
  if (SharedManager* state = SharedManager::Instance()) state->StartCompetitiveGameMode();
}

void VARNDebugManager::StartMatchmakingPvPgame() {
  if (!Allowed("buttonMatchmakingPvP")) return;
  Pressed("buttonMatchmakingPvP", "quick fight");
  if (SharedManager* state = SharedManager::Instance()) state->StartMatchmakingPvP(false, false);
}

void VARNDebugManager::NoEnemies() {
  if (!Allowed("buttonNoEnemies")) return;
  // The forced list and the noEnemies flag are both set before FightStart. Without an Enemies
  // instance the list keeps its earlier value and the flag is still set.
  if (GMCalculator::Enemies* enemies = GMCalculator::Enemies::Instance()) GameManager::ForcedEnemiesJSON = enemies->GetEnemyList();
  GameManager::noEnemies = true;
  Pressed("buttonNoEnemies", "fight without opponents");
  FightStart();
}

void VARNDebugManager::StartSpecialEvent01() {
  SpecialEvent(SpecialGameEventType::BossControl, "buttonSpecialEventBossControl");
}
void VARNDebugManager::StartSpecialEvent02() {
  SpecialEvent(SpecialGameEventType::Skillsinger, "buttonSpecialEventSkillSinger");
}
void VARNDebugManager::StartSpecialEvent03() {
  SpecialEvent(SpecialGameEventType::BossKiller, "buttonSpecialEventBossKiller");
}
void VARNDebugManager::StartSpecialEvent04() {
  SpecialEvent(SpecialGameEventType::Survival, "buttonSpecialEventSurvival");
}
// The evasion master's button has always started the climbing race.
void VARNDebugManager::StartSpecialEvent05() {
  SpecialEvent(SpecialGameEventType::ClimbFast, "buttonSpecialEventEvesionMaster");
}
void VARNDebugManager::StartSpecialEvent06() { SpecialEvent(SpecialGameEventType::Sumo, "buttonSpecialEventSumo"); }
void VARNDebugManager::StartSpecialEvent07() {
  SpecialEvent(SpecialGameEventType::ArcaneMarksman, "buttonSpecialEventArcaneMarksman");
}

void VARNDebugManager::SpecialEvent(SpecialGameEventType type, const char* field) {
  if (!Allowed(field)) return;
  // The log names the event that is started and not the button, which matters where the two
  // differ: buttonSpecialEventEvesionMaster is reported with the name of ClimbFast.
  Pressed(field, "special event " + std::string(EnumName(type)));
  SpecialGameEventsManager::StartSpecialEvent(type);
}

void VARNDebugManager::Events() {
  if (!Allowed("buttonEvents")) return;
  Pressed("buttonEvents", "scene Event");
  if (VARNScenesManager* scenes = VARNScenesManager::Instance()) scenes->LoadLevel("Event");
}

void VARNDebugManager::CrossPromo() {
  if (!Allowed("ButtonCrossPromo")) return;
  // The menu is closed before the engine is looked up, so it closes even when there is nothing to
  // show.
  CloseClick();
  ::Orvandel::Log::Info("Cross-promotion: interstitial asked at DEFAULT");
  if (PM::PMCrossPromoMechanism* mechanism = PM::PMCrossPromoMechanism::Instance())
    mechanism->ShowInterstitial("DEFAULT", false);
  else
    ::Orvandel::Log::Warning("Cross-promotion: no engine running to show it");
}

void VARNDebugManager::MoreGames() {
  if (!Allowed("ButtonMoreGames")) return;
  CloseClick();
  PM::PlatformPluginManager* engine = PM::PlatformPluginManager::Instance();
  PM::PMProvidersManager* providers = engine ? engine->ProvidersManager() : nullptr;
  // Each link may be missing: the engine, its provider manager, the item under this tag. The
  // dynamic_cast also gives null for an item of another type, so every one of these cases ends in
  // the single warning below.
  auto* provider = providers ? dynamic_cast<PM::VMMoreGamesProvider*>(providers->Item(PM::VMMoreGamesProvider::Tag))
                             : nullptr;
  if (!provider) {
    ::Orvandel::Log::Warning("More games: no more-games provider running to show them");
    return;
  }
  if (!provider->ShowMoreGames("DebugMenu")) ::Orvandel::Log::Info("More games: already showing");
}

void VARNDebugManager::CharactersGallery() {
  if (!Allowed("buttonCharactersGallery")) return;
  AskFirst("buttonCharactersGallery",
           "THE GALLERY SETS YOUR STORY TO LEVEL 100 AND YOUR TUTORIAL STEP TO 7 IN YOUR SAVE", [] {
             // Runs only once the question is answered, so neither the scene nor the story and
             // tutorial values in the save change by the press alone. It captures nothing and so
             // needs no living menu.
             Pressed("buttonCharactersGallery", "scene CharactersGallery");
             VARNScenesManager* scenes = VARNScenesManager::Instance();
             if (!scenes) return;
             // Only this confirmed way in lets the gallery write its progress
             // into the save. Armed by the change's own loading job, so a
             // change the scene manager drops leaves nothing armed for a
             // later, unconfirmed entry.
             scenes->LoadLevel("CharactersGallery", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut,
                               [] { CharactersGalleryManager::writeProgressOnEntry = true; });
           });
}

// ---- offers and economy ----------------------------------------------------------------------

namespace {

// Every active offer goes as timed out (its spender value reduced).
void RemoveActiveOffers(ShopManager& shop) {
  while (!shop.GetCurrentSpecialOffers().empty()) {
    // The size before each removal is the measure of progress. Three offers normally go 3, 2, 1, 0
    // and the loop ends; if one offer is replaced by another, the size stays at 1 and the check
    // below leaves the loop.
    const size_t before = shop.GetCurrentSpecialOffers().size();
    shop.RemoveSpecialOfferAt(0, true);
    // A removal that removes nothing (a queued new-land offer put in its
    // place) must not loop for ever.
    if (shop.GetCurrentSpecialOffers().size() >= before) break;
  }
}

}  // namespace

void VARNDebugManager::ShowOffer(EnumSpecialOffers offer) {
  // The field name is worked out from the offer, so one function serves all the offer buttons. It
  // is kept in a local string because c_str() is used again at the end and points into it.
  const std::string field = OfferButtonField(offer);
  if (!Allowed(field.c_str())) return;
  ShopManager* shop = ShopManager::Instance();
  if (!shop) return;
  // The old offers go first, then the new one is added, and only then is its popup shown, so the
  // popup opens for an offer the shop already holds.
  RemoveActiveOffers(*shop);
  shop->AddNewSpecialOffer(static_cast<int32_t>(offer), true);
  if (auto* popups = VARNPopupManager::Instance()) popups->ShowNewSpecialOfferPopup(offer, false);
  Pressed(field.c_str(), "offer " + std::string(EnumName(offer)));
}

void VARNDebugManager::ShowCurrentNewLandSpender() {
  if (!Allowed("buttonCurrentNewLand")) return;
  ShopManager* shop = ShopManager::Instance();
  if (!shop) return;
  ::Orvandel::Log::Error("Before " + std::to_string(static_cast<int32_t>(shop->spenderValue)));
  RemoveActiveOffers(*shop);
  // The caller doesn't name the offer here, so the popup below takes it from the front of the list
  // once the shop has added it.
  shop->AddNewLandOffer();
  // This is a copy, so the count in the log is the one from before the popup was shown, whatever
  // the popup does to the shop's list.
  const std::vector<EnumSpecialOffers> offers = shop->GetCurrentSpecialOffers();
  if (!offers.empty())
    if (auto* popups = VARNPopupManager::Instance()) popups->ShowNewSpecialOfferPopup(offers.front(), false);
  ::Orvandel::Log::Error("After " + std::to_string(static_cast<int32_t>(shop->spenderValue)));
  Pressed("buttonCurrentNewLand", std::to_string(offers.size()) + " offers");
}

void VARNDebugManager::LeagueEndClick() { ClickLeagueEnd(); }

// Puts the save into the state of a finished league period and then has the hub look at it. The
// keys and the debug flag are written first, because CheckPVPIndicator is called to act on them.
// Without a hub the values simply stay in the save.
void VARNDebugManager::ClickLeagueEnd() {
  if (!Allowed("ClickLeagueEnd")) return;
  using Screen = PVPMainViewPopupController;
  VARNSaveLoadManager& save = Save();
  save.SetString(Screen::LastPositionLeagueKey, "");
  save.SetString(Screen::CurrentPositionLeagueKey, "");
  save.SetBool(PVPChangeTierPopupController::EndLeagueKey, true);
  save.SetInt(Screen::LastTierKey, 0);
  save.SetInt(SharedManager::Old3v3CounterKey, 0);
  save.SetString("leagueReward", "Big");
  PVPChangeTierPopupController::debug = true;
  // The button's count-down keeps running.
  if (MainMenuController* hub = MainMenuController::Instance()) hub->CheckPVPIndicator(false);
  ::Orvandel::Log::Info(std::string(LogPrefix) + "the league period ended");
}

void VARNDebugManager::AcceptAllFriendsInvitations() {
  if (!Allowed("buttonAcceptAll")) return;
  ::TarvoskCloud::Friends::FriendsModule* friends = Zuli2Social::FriendsManager::GetFriends();
  if (!friends) return;
  // Each acceptance may shorten the list, so its length is read every turn.
  size_t accepted = 0;
  for (size_t i = 0; i < friends->receivedInvitations.size(); ++i, ++accepted)
    Zuli2Social::FriendsManager::AcceptInvitation(friends->receivedInvitations[i].id);
  Pressed("buttonAcceptAll", std::to_string(accepted) + " invitations");
}

// ---- progress, reload and server -------------------------------------------------------------

void VARNDebugManager::ResetAllProgress() {
  if (!Allowed("buttonResetProgress")) return;
  // The wipe sits inside the callback, so the press alone deletes nothing. Two separate stores are
  // cleared: the PlayerPrefs keys and the data service's own data.
  AskFirst("buttonResetProgress", "ALL YOUR PROGRESS WILL BE DELETED, AND YOU WILL HAVE TO RESTART GAME", [] {
    if (auto* popups = VARNPopupManager::Instance())
      popups->ShowInformationPopup("reset", "Restart game for fresh experience", Localized("ID_OK"));
    ::Engine::PlayerPrefs::DeleteAll();
    if (auto* data = ::Orvandel::Core::GetService<::Orvandel::Data::IDataService>()) data->ClearAllAndQuit();
    Pressed("buttonResetProgress", "every key and the data deleted");
  });
}

void VARNDebugManager::ResetTutorial() {
  if (!Allowed("buttonResetTutorial")) return;
  // The question can stay open longer than the menu lives, so the callback holds a handle instead
  // of a bare this pointer. If the menu has gone by the time of the answer, Get returns null and
  // nothing is reset.
  const ::Engine::Handle<VARNDebugManager> self(this);
  AskFirst("buttonResetTutorial", "EVERY TUTORIAL WILL START AGAIN FROM ITS FIRST STEP", [self] {
    if (VARNDebugManager* menu = self.Get()) menu->ResetTutorialNow();
  });
}

void VARNDebugManager::ResetTutorialNow() {
  // The permission is checked a second time, since it may have changed between the question and
  // the answer.
  if (!Allowed("buttonResetTutorial")) return;
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial) {
    ::Orvandel::Log::Error(std::string(LogPrefix) + "ResetTutorial without a tutorial manager");
    return;
  }
  tutorial->ResetTutorial();
  if (auto* popups = VARNPopupManager::Instance())
    popups->ShowInformationPopup("reset", "Restart game to launch tutorial again", Localized("ID_OK"));
  Pressed("buttonResetTutorial", "every tutorial at its first step");
}

void VARNDebugManager::OpenOptions() {
  if (!Allowed("buttonSettings")) return;
  if (auto* popups = VARNPopupManager::Instance()) popups->ShowOptions();
  Pressed("buttonSettings", "options");
}

// Both reload buttons end here. The game is not reloaded by this call: ReloadGame is handed to the
// popup as a callback, and without a popup manager nothing happens.
void VARNDebugManager::ShowSessionExpired() {
  auto* popups = VARNPopupManager::Instance();
  if (!popups) return;
  popups->ShowInformationPopup(Localized("ID_SESSION_EXPIRED"), Localized("ID_SESSION_EXPIRED_DESCRIPTION"),
                               Localized("ID_RESTART"), {}, {},
                               ::Engine::Delegate<void()>([] { SharedManager::ReloadGame(); }), true, true);
}

void VARNDebugManager::ReloadNow() {
  if (!Allowed("buttonReloadNow")) return;
  Pressed("buttonReloadNow", "session expired");
  ShowSessionExpired();
}

void VARNDebugManager::Reload10s() {
  if (!Allowed("buttonReload10s")) return;
  // Counted on the game state's object, so a closed menu still reloads.
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  // The callback captures nothing and ShowSessionExpired finds its popup manager by itself when
  // the time is up. The 10 s in the log line below is fixed text, so a change to ReloadDelay has
  // to be repeated there.
  VARNUtils::WaitForSecondsGlobal(state, ReloadDelay, ::Engine::Delegate<void()>([] { ShowSessionExpired(); }));
  Pressed("buttonReload10s", "session expires in 10 s");
}

void VARNDebugManager::SetOPLUXProgress() {
  if (!Allowed("buttonOPLUXProgress")) return;
  Pressed("buttonOPLUXProgress", "server progress");
  // The work runs as a routine because it pauses between its server calls; this handler returns
  // without waiting for the end.
  StartRoutine(OPLUXProgress());
}

::Engine::Routine VARNDebugManager::OPLUXProgress() {
  if (SharedManager* state = SharedManager::Instance()) {
    state->firstDownloadLeague = true;
    // If encoding gives no result, an empty string is sent in its place and the sequence goes on.
    // The same text goes into both calls below, with the same 120.
    const std::string encoded = GameUtils::CharacterJson_Encode(state->GetCharactersDataForOplux()).value_or("");
    SharedManager::ReportScore(120, encoded);
    SharedManager::SendPlayerDataRequest(encoded, 120);
  }
  // The pauses are plain timers, 2, 2 and 5 seconds, so the reload comes about nine seconds after
  // the start. Managers are looked up again after a pause rather than kept across it, as they may
  // have changed meanwhile.
  co_await ::Engine::WaitForSeconds{2};
  // Only the league points need a Client instance, as they go straight into its queue. Without one
  // this step is skipped and the reports below still go out.
  if (OPLUX::Client* client = OPLUX::Client::Instance())
    client->requestQueue.Add(OPLUX::OPLUXRequests::AddLeaguePoints({}, 5, std::string()));
  OPLUX::OPLUXHandler::ReportScore(5, std::nullopt, std::nullopt, "colosseum");
  RequestManager::ReportSurvivalFloor(1);
  // The world boss fight is started here and its result reported after the next pause, so the
  // order of the two must be kept. The empty callbacks mean that the replies are ignored.
  RequestManager::StartWorldBossFight(static_cast<int32_t>(EnumClass::WeaponShield),
                                      ::Engine::Delegate<void()>([] {}));
  co_await ::Engine::WaitForSeconds{2};
  RequestManager::ReportWorldBossFightResult(
      1000, RequestManager::Callback<OPLUX::ReportWorldBossFightResultAndGetHighscoresArgs>([](const auto&) {}),
      RequestManager::PlainCallback([] {}));
  co_await ::Engine::WaitForSeconds{5};
  // Reloads directly, without the session popup that the two reload buttons show. It has to stay
  // last, after the reports have had their five seconds.
  SharedManager::ReloadGame();
}

void VARNDebugManager::SavePlayersJson() {}
void VARNDebugManager::CancelSubscriptions() {}
void VARNDebugManager::Log(const std::string&) {}

}  // namespace Quenthal
