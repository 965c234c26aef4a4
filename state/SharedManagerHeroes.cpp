// SharedManager: hero records and menu heroes (see the header's section
// list).

#include <algorithm>
#include <optional>
#include <fmt/format.h>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/PlayerLevel.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/PlayersDataController.h"
#include "combat/records/RosterSave.h"
#include "config/CurrentSource.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/text/NumberParse.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {

using ::Engine::JsonValue;
using N = SharedManagerNeighbours;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The data-set class id of party slot 1, 2 or 3 (view 0, 1, 2).
int32_t PartySlotID(size_t view) {
  // Views other than 0 and 1 all read the third slot's id, so callers keep the index within the
  // three hero views.
  switch (view) {
    case 0: return CharactersManager::firstCharacterID();
    case 1: return CharactersManager::secondCharacterID();
    default: return CharactersManager::thirdCharacterID();
  }
}

// Hands back the flag itself by reference, which lets RefreshCharacters walk the three separate
// flags by view index. An index above 1 reaches the third flag.
bool& ChangedFlag(size_t view) {
  switch (view) {
    case 0: return SharedManager::characterChangedFirst;
    case 1: return SharedManager::characterChangedSecond;
    default: return SharedManager::characterChangedThird;
  }
}

}  // namespace

// ---------------------------------------------------------------- [SECTION] the roster save

std::string SharedManager::GetDefaultSaveCharactersData() { return RosterSave::DefaultText(); }

std::string SharedManager::GetAllCharactersData() { return RosterSave::StoredText(); }

// Brings a stored roster up to the length of the default one. Records are compared by position
// only: with 3 stored and 8 default records, the default's records 3 to 7 are appended and the
// stored 0 to 2 stay as they are.
void SharedManager::PrepareAllCharacters() {
  const std::string& defaultText = RosterSave::DefaultText();
  std::optional<JsonValue> defaults = RosterSave::Parse(defaultText, "PrepareAllCharacters");
  const std::string storedText = RosterSave::StoredText();
  // A first start stores the default itself: one read serves both, and a
  // roster as long as the default gains no records. An unreadable default
  // is read (and logged) again below, as another text would be.
  if (defaults && storedText == defaultText) {
    RosterSave::Write(*defaults);
    return;
  }
  std::optional<JsonValue> stored = RosterSave::Parse(storedText, "PrepareAllCharacters");
  // Nothing is written if either text fails to parse, so an unreadable roster stays in the save as
  // it was instead of being overwritten.
  if (!defaults || !stored) return;
  for (size_t i = stored->Size(); i < defaults->Size(); ++i) stored->Append((*defaults)[i]);
  RosterSave::Write(*stored);
}

// The record to replace is found by the hero's class, not by an id, and only the first match is
// replaced. If no record has that class, nothing is added, yet the list is still written and both
// flags are set. The last parameter is ignored.
void SharedManager::SaveCurrentCharacterUnderSpecifiedID(IMenuHero& fighter, int32_t Level, bool) {
  // An empty stored text starts an empty list, not the default document.
  const std::string text = RosterSave::RawText();
  std::optional<JsonValue> records =
      text.empty() ? JsonValue::MakeArray() : RosterSave::Parse(text, "SaveCurrentCharacterUnderSpecifiedID");
  // Leaves before the write and before the flags, so unreadable text is neither replaced nor
  // announced as a change.
  if (!records) return;
  for (JsonValue& record : *records->MutableItems()) {
    if (RosterSave::RecordClass(record) != static_cast<int32_t>(fighter.HeroClass())) continue;
    record = fighter.SaveRecord(Level);
    break;
  }
  RosterSave::Write(*records);
  // Makes the next GetCharactersDataForOplux call rebuild its cached list from the roster just
  // written.
  charactersDirty = true;
  saveCharacterIsDirty = true;
}

// Appends the hero's record at level 1 and returns the raised save counter: a counter at 4 becomes
// 5, and 5 is returned.
int32_t SharedManager::SaveNewCharacter(IMenuHero& fighter) {
  std::optional<JsonValue> records = RosterSave::Read("SaveNewCharacter");
  // With an unreadable roster the counter is returned without being raised, so the caller gets the
  // last id given out and no record is added.
  if (!records) return Save().GetIntFromCore(NewSaveIDKey, 0);
  records->Append(fighter.SaveRecord(1));
  RosterSave::Write(*records);
  const int32_t id = Save().GetIntFromCore(NewSaveIDKey, 0) + 1;
  Save().SetIntFromCore(NewSaveIDKey, id);
  return id;
}

// Removes at most one record, the first whose ID is stored as a string equal to the given one; a
// record with a numeric ID never matches. Without a match the list is written back with the same
// records.
void SharedManager::DeleteCharacter(const std::string& id) {
  ::Engine::Debug::Log("CHECK - DeleteCharacter");
  std::optional<JsonValue> records = RosterSave::Read("DeleteCharacter");
  if (!records) return;
  const auto& items = records->Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const JsonValue& recordID = items[i]["ID"];
    if (recordID.IsString() && recordID.AsString() == id) {
      records->RemoveAt(i);
      // The loop must end here: the removal changes the very list that items refers to, so neither
      // the index nor the references still fit.
      break;
    }
  }
  RosterSave::Write(*records);
}

// Gives one id per record in roster order. An ID may be a number or a text such as "2"; text that
// does not parse counts as 0, so the result keeps the length of the roster and may hold
// duplicates.
std::vector<int32_t> SharedManager::SavesIDs() {
  std::vector<int32_t> ids;
  const std::string text = GetAllCharactersData();
  if (text.empty()) return ids;
  std::optional<JsonValue> records = RosterSave::Parse(text, "SavesIDs");
  if (!records) return ids;
  for (const JsonValue& record : records->Items()) {
    const JsonValue& id = record["ID"];
    ids.push_back(id.IsNumber() ? id.AsInt() : ::Engine::ParseInt(id.AsString()).value_or(0));
  }
  return ids;
}

// Draws from the cached records, which are refilled only on request. A call without reload before
// the first reload therefore finds an empty cache and returns nothing.
std::optional<JsonValue> SharedManager::GetRandomCharacterData(bool reloadCharacters) {
  if (reloadCharacters) {
    _myCharactersJSONs.clear();
    if (std::optional<JsonValue> records = RosterSave::Read("GetRandomCharacterData"))
      _myCharactersJSONs.assign(records->Items().begin(), records->Items().end());
  }
  const auto count = static_cast<int32_t>(_myCharactersJSONs.size());
  if (count == 0) return std::nullopt;
  // With one record there is nothing else to draw.
  int32_t index = 0;
  // Draws again until the index differs from the previous one, so the same position never comes up
  // twice in a row. With two records the results alternate; with one the loop could never end once
  // index 0 had been drawn, hence the guard.
  if (count > 1) {
    do index = RandomInt(0, count);
    while (index == _lastRandomedSurvivalId);
  }
  _lastRandomedSurvivalId = index;
  return _myCharactersJSONs[static_cast<size_t>(index)];
}

// The list is built once and reused until charactersDirty is set. It follows the order of the hero
// views, not the order of the roster, and leaves out empty views.
std::string SharedManager::GetCharactersDataForOplux() {
  if (charactersDirty || !_myCharactersOplux) {
    if (!_myCharactersOplux) _myCharactersOplux.emplace();
    _myCharactersOplux->clear();
    const std::optional<JsonValue> records = RosterSave::Read("GetCharactersDataForOplux");
    const bool onlyUnlocked = PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER();
    for (const MenuHeroView& view : PlayerUI) {
      const IMenuHero* hero = view.Get();
      if (!hero || !records) continue;
      if (onlyUnlocked && !CharactersManager::CheckIfClassIsUnlocked(hero->HeroClass())) continue;
      // The record is looked up by the position that belongs to the hero's class, so the roster's
      // order matters here. A position without a record is passed over.
      if (const JsonValue* record = records->At(static_cast<size_t>(Converters::GetIdInJSONByClass(hero->HeroClass()))))
        _myCharactersOplux->push_back(*record);
    }
    charactersDirty = false;
  }
  JsonValue list = JsonValue::MakeArray();
  for (const JsonValue& record : *_myCharactersOplux) list.Append(record);
  return ::Engine::JsonWriter::Write(list);
}

// ---------------------------------------------------------------- [SECTION] the hub's hero views

MenuHeroView SharedManager::LoadCharacter(int32_t id) {
  // Without a registered factory an empty view is returned, which is why callers test Get() before
  // they use the hero.
  MenuHeroView view = N::CreateMenuHero ? N::CreateMenuHero() : MenuHeroView{};
  IMenuHero* hero = view.Get();
  if (!hero) return view;
  // Only ids 0 to 2 name a party slot. With another id the hero is still created and returned, but
  // no save is read into it.
  if (id >= 0 && id <= 2) hero->InitFromSave(PartySlotID(static_cast<size_t>(id)));
  hero->SetUpdateShadow(false);
  hero->ShowShadow(true);
  return view;
}

// Rebuilds all three views and can be called again, since old heroes are destroyed first. The
// equipped items are gathered last because that step walks the new views; it also reads part
// counts from the inventory, which count as 0 for entries not loaded yet.
void SharedManager::LoadCharactersToMemory() {
  CurrentPlayerSaveID = Save().GetIntFromCore(std::string(VARNConstants::Quenthal_Save_LastPlayerSaveID), 0);
  for (size_t i = 0; i < PlayerUI.size(); ++i) {
    // Has to come before the assignment below, which drops the view through which the old object
    // is reached.
    if (IMenuHero* old = PlayerUI[i].Get()) ::Engine::Object::Destroy(old->HeroObject());
    PlayerUI[i] = LoadCharacter(static_cast<int32_t>(i));
    IMenuHero* hero = PlayerUI[i].Get();
    if (!hero) continue;
    // Heroes start hidden; ShowCharacters(true) activates them.
    hero->HeroObject()->SetActive(false);
    hero->HeroObject()->GetTransform()->SetParent(SharedPlayerContainer[i].Get(), false);
  }
  RefreshCharactersPosition();
  SetupEquipedItems();
}

// Scale and position are local to the parent stand, so each hero lands on whichever stand it was
// last attached to.
void SharedManager::RefreshCharactersPosition() {
  for (const MenuHeroView& view : PlayerUI) {
    IMenuHero* hero = view.Get();
    if (!hero) continue;
    ::Engine::Transform* transform = hero->HeroObject()->GetTransform();
    transform->SetLocalScale({HeroViewScale, HeroViewScale, HeroViewScale});
    transform->SetLocalPosition({0, HeroViewY, 0});
    hero->FaceRight();
  }
}

// Puts the hero of the current save slot on stand 0 and the others on stands 1 and 2 in view
// order. With slot 1 current, view 1 goes to stand 0, view 0 to stand 1 and view 2 to stand 2.
void SharedManager::SortCharacters() {
  // A save slot outside the three views puts the first one in front.
  const size_t front = CurrentPlayerSaveID >= 0 && CurrentPlayerSaveID < 3 ? static_cast<size_t>(CurrentPlayerSaveID) : 0;
  size_t nextStand = 1;
  for (size_t j = 0; j < PlayerUI.size(); ++j) {
    IMenuHero* hero = PlayerUI[j].Get();
    // The stand is counted even for an empty view, so a missing hero leaves a gap and the later
    // ones keep their places.
    const size_t stand = j == front ? 0 : nextStand++;
    if (hero) hero->HeroObject()->GetTransform()->SetParent(SharedPlayerContainer[stand].Get(), false);
  }
  RefreshCharactersPosition();
}

void SharedManager::ShowCharacters(bool enable) {
  if (enable) {
    for (const MenuHeroView& view : PlayerUI)
      if (IMenuHero* hero = view.Get()) hero->HeroObject()->SetActive(true);
    SortCharacters();
  } else {
    for (const MenuHeroView& view : PlayerUI)
      if (IMenuHero* hero = view.Get()) {
        ::Engine::Transform* transform = hero->HeroObject()->GetTransform();
        ::Engine::Vector3 at = transform->Position();
        // Hiding moves the heroes aside in world space and leaves their objects active. Showing
        // undoes this through SortCharacters, whose position refresh sets the local position
        // again.
        at.x = HiddenHeroViewX;
        transform->SetPosition(at);
      }
  }
  N::ShowHubHeroes.IfPresent(enable);
}

// Spreads the two side stands evenly around the middle; stand 0 is not moved. At a scaler of 1 the
// offset is 160 * 1 * (2 - 1) = 160, so they stand at -160 and 160. At 0.8 it is 160 * 1.25 *
// (1.849 - 1.25), about 120.
void SharedManager::SetCharactersPositionsGivenAspectRatio() {
  const float s = GetScreenScaler();
  const float k = 1 / s;
  const float a = s >= 0 && s < 0.98f ? 1.849f : s > 1.02f ? 2.3825f : 2.0f;
  const float x = 160 * k * (a - k);
  for (size_t stand = 1; stand <= 2; ++stand) {
    ::Engine::Transform* transform = SharedPlayerContainer[stand].Get();
    if (!transform) continue;
    ::Engine::Vector3 at = transform->LocalPosition();
    at.x = stand == 1 ? -x : x;
    transform->SetLocalPosition(at);
  }
}

// Rebuilds EquippedItems from what the heroes wear. The inventory is the source of the part
// counts: each piece takes its quantity from the matching entry, or 0 if there is none.
void SharedManager::SetupEquipedItems() {
  EquippedItems.clear();
  for (const MenuHeroView& view : PlayerUI) {
    IMenuHero* hero = view.Get();
    if (!hero) continue;
    for (EnumItemType slot : IMenuHero::WornSlots) {
      std::optional<JsonEntity_Item> piece = hero->WornPiece(slot);
      if (!piece) continue;
      piece->IsEquiped = true;
      piece->ItemQuantity = GetQuantityInInventoryItems(*piece);
      // The record is a copy: the figure's own piece must show the parts too.
      hero->SetWornPieceQuantity(slot, piece->ItemQuantity);
      MarkItemEquiped(*piece);
      // The piece is moved from here, so everything that reads it has to stay above this line.
      EquippedItems.push_back(std::make_shared<JsonEntity_Item>(std::move(*piece)));
    }
    PlayersDataController::SetClassPower(hero->HeroClass(), hero->HeroPower());
  }
}

// Saves each hero whose flag is set, then reloads the view if its party slot now belongs to
// another id. Saving comes first because the reload puts another save's data into the same hero
// object.
void SharedManager::RefreshCharacters() {
  for (size_t i = 0; i < PlayerUI.size(); ++i) {
    IMenuHero* hero = PlayerUI[i].Get();
    if (!ChangedFlag(i) || !hero) continue;
    SaveCurrentCharacterUnderSpecifiedID(*hero, PlayerExperienceLevel(), false);
    if (hero->HeroSaveID() != PartySlotID(i)) {
      hero->InitFromSave(PartySlotID(i));
      hero->ShowShadow(true);
    }
    PlayersDataController::SetClassPower(hero->HeroClass(), hero->HeroPower());
  }
  // All flags are cleared, including that of a view without a hero, so such a change is not
  // carried over to a later call.
  characterChangedFirst = characterChangedSecond = characterChangedThird = false;
}

// Only notes the wish; the body changes when RefreshSkins runs. A second call for the same slot
// before that replaces the first, and slots outside 0 to 2 are ignored.
void SharedManager::SetPlayerSkeleton(int32_t slot, EnumSkeleton skeleton) {
  switch (slot) {
    case 0: skinChangedCharacterSlot0 = true; skinCharacterSlot0 = skeleton; break;
    case 1: skinChangedCharacterSlot1 = true; skinCharacterSlot1 = skeleton; break;
    case 2: skinChangedCharacterSlot2 = true; skinCharacterSlot2 = skeleton; break;
    default: break;
  }
}

void SharedManager::RefreshSkins() {
  const std::array<std::pair<bool, EnumSkeleton>, 3> pending{{{skinChangedCharacterSlot0, skinCharacterSlot0},
                                                              {skinChangedCharacterSlot1, skinCharacterSlot1},
                                                              {skinChangedCharacterSlot2, skinCharacterSlot2}}};
  for (size_t i = 0; i < pending.size(); ++i) {
    IMenuHero* hero = PlayerUI[i].Get();
    if (!pending[i].first || !hero) continue;
    // The order matters: the new body is set, then saved, then read back with the rest of the
    // record. Reading back before the save would bring in the record without the new body.
    hero->SetHeroBody(pending[i].second);
    SaveCurrentCharacterUnderSpecifiedID(*hero, PlayerExperienceLevel(), false);
    hero->InitFromSave(PartySlotID(i));
    hero->ShowShadow(true);
  }
  skinChangedCharacterSlot0 = skinChangedCharacterSlot1 = skinChangedCharacterSlot2 = false;
}

// Loads at most the first three saves and returns them inactive. The views are not stored in
// PlayerUI, so LoadCharactersToMemory will not destroy them.
std::vector<MenuHeroView> SharedManager::PreloadAllSaves() {
  std::vector<MenuHeroView> views;
  const std::vector<int32_t> ids = SavesIDs();
  for (size_t i = 0; i < ids.size() && i < 3; ++i) {
    MenuHeroView view = LoadCharacter(ids[i]);
    if (IMenuHero* hero = view.Get()) hero->HeroObject()->SetActive(false);
    views.push_back(view);
  }
  return views;
}

// Creates and at once discards a hero for every saved id, without the limit of three that
// PreloadAllSaves has.
void SharedManager::PreloadAllSavesWithDestroy() {
  for (int32_t id : SavesIDs()) {
    MenuHeroView view = LoadCharacter(id);
    if (IMenuHero* hero = view.Get()) {
      hero->HeroObject()->SetActive(false);
      ::Engine::Object::Destroy(hero->HeroObject());
    }
  }
}

// Returns 0 both for a match in view 0 and for no match at all, so a caller that must tell them
// apart has to check the class of view 0.
int32_t SharedManager::GetPlayerIDByClass(EnumClass enumClass) const {
  for (size_t i = 0; i < PlayerUI.size(); ++i)
    if (const IMenuHero* hero = PlayerUI[i].Get(); hero && hero->HeroClass() == enumClass)
      return static_cast<int32_t>(i);
  return 0;
}

int32_t SharedManager::GetPlayerIDByIdInJSON(int32_t id) const {
  return GetPlayerIDByClass(Converters::GetClassByIdInJSON(id));
}

// Sums unlocked heroes only. A sum of 0, as when no views are loaded, does not replace the
// remembered value: after a sum of 500, a call with empty views still returns 500.
float SharedManager::MyTeamPower() {
  float sum = 0;
  for (const MenuHeroView& view : PlayerUI)
    if (const IMenuHero* hero = view.Get(); hero && CharactersManager::CheckIfClassIsUnlocked(hero->HeroClass()))
      sum += hero->HeroPower();
  if (sum > 0) lastTeamPower = sum;
  return lastTeamPower;
}

// Unlike MyTeamPower this also counts heroes whose class is locked. It keeps the last positive
// result in the same way.
float SharedManager::HighestPowerInTeam() {
  float highest = 0;
  for (const MenuHeroView& view : PlayerUI)
    if (const IMenuHero* hero = view.Get()) highest = std::max(highest, hero->HeroPower());
  if (highest > 0) lastHighestPower = highest;
  return lastHighestPower;
}

// Level 1 is the answer while no level source is registered.
int32_t SharedManager::PlayerExperienceLevel() {
  const IPlayerLevel* level = CurrentSource<IPlayerLevel>::Get();
  return level ? level->PlayerLevel() : 1;
}

// ---------------------------------------------------------------- [SECTION] arch enemies

void SharedManager::SetupArchEnemies() {
  const std::string text = Save().GetStringFromCore(ArchEnemiesKey, "");
  if (text.empty()) return;
  ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(text);
  if (!parsed || !parsed.value.IsArray()) {
    ::Engine::Debug::LogError("SetupArchEnemies: the arch enemies are not a JSON array; the list is kept.");
    return;
  }
  // Cleared only after the text has parsed as an array, so empty or unreadable text leaves the
  // current list in place. Elements that are not objects become empty entries, which keeps the
  // positions of the others.
  archEnemyList.clear();
  for (const JsonValue& element : parsed.value.Items())
    archEnemyList.push_back(element.IsObject() ? std::optional<JsonValue>(element) : std::nullopt);
}

void SharedManager::AddArchEnemy(JsonValue record) {
  archEnemyList.emplace_back(std::move(record));
  SaveArchEnemies();
}

void SharedManager::SaveArchEnemies() {
  JsonValue list = JsonValue::MakeArray();
  // Empty entries are written as default JSON values instead of being dropped, so the list has the
  // same length when it is loaded again.
  for (const std::optional<JsonValue>& enemy : archEnemyList) list.Append(enemy ? *enemy : JsonValue());
  Save().SetStringFromCore(ArchEnemiesKey, ::Engine::JsonWriter::Write(list));
  Save().Save();
}

// The result is empty for an empty list and also when the draw hits an empty entry, so callers
// must check it even if enemies exist.
std::optional<JsonValue> SharedManager::GetArchEnemy() const {
  if (archEnemyList.empty()) return std::nullopt;
  return archEnemyList[static_cast<size_t>(RandomInt(0, static_cast<int32_t>(archEnemyList.size())))];
}

// ---------------------------------------------------------------- [SECTION] small lookups

int32_t SharedManager::GetCurrentCutsceneID() const { return (CurrentArenaLevel() - 1) / 10 % 6 + 3; }

// Computed once, with -1 meaning not yet computed. Arena levels 1 to 60 give 0 and 61 gives 1, as
// 60 / 60 = 1. A later change of the arena level has no effect until the field is set to -1 again.
int32_t SharedManager::currentAscendLevel() {
  if (_currentAscendLevel == -1) _currentAscendLevel = (CurrentArenaLevel() - 1) / 60;
  return _currentAscendLevel;
}

std::string SharedManager::LevelIDInSave(int32_t id, bool isMain) {
  // The word "extra" keeps the two kinds of level apart under one prefix: id 12 ends in "12" for a
  // main level and in "extra12" otherwise.
  return VARNConstants::Quenthal_Save_ProgressOnLevel() + (isMain ? "" : "extra") + std::to_string(id);
}

float SharedManager::PvPLeagueDifficultyModifier() {
  // The stored value is an offset from 1: 0.25 gives 1.25, while -0.8 gives 0.2 and is raised to
  // 0.5.
  return std::clamp(pvpLeagueDifficultyModifier + 1, 0.5f, 2.0f);
}

}  // namespace Quenthal
