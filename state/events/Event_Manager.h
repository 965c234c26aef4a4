#pragma once
// The heroic challenge: the controller of the scene "Event". Its settings,
// saved state and fight information are static, so the event screens, the
// fight, the hub and analytics reach them without the scene object; the
// shared currency lives in the cloud save under "event_sharedCurrency" and
// survives from event to event.
//
// The data side (settings, state, save, currencies, the hero record's
// numbers) is defined here in state/events/; the scene side (the set-up
// from the event league, the extra daily currency, the bundles, the fight
// hand-over and its return) in screens/events/Event_ManagerScene.cpp,
// where the league, the popups and the scene manager can be reached.
//
// Rules it keeps:
//   - a new event week wipes the hero, perks, event currency and map, never
//     the shared currency;
//   - the extra daily currency is granted at most once per ticket period;
//   - a missing bundle reloads the scene once per entry; a second miss
//     goes back to the hub with a toast;
//   - the difficulty relief stays within [0, 1].
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "balance/types/EnumClass.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "state/events/EventData.h"
#include "state/events/EventSettings.h"
#include "state/events/Event_Mode.h"

namespace Engine {
class Sprite;
}

namespace OPLUX {
class EventLeagueConfig;
}

namespace Quenthal {

struct Nodes;

// The event fight under way: set when a node's fight starts, completed by
// the fight, consumed by the map's return.
struct EventFightInfo {
  bool claim = false;
  Event_Mode mode = Event_Mode::MediumFight;
  int32_t level = -1;
  std::shared_ptr<Nodes> nodes;
  bool result = false;
  // The damage to deal to the dragon; 0 for the other modes. The perks that
  // apply are Event_CharacterStats', whose rules keep no state of their own.
  float dmg = 0;
};

class Event_Manager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<Event_Manager> {
 public:
  using Settings = EventManagerSettings;
  using EventData = EventManagerData;
  using FightInfo = EventFightInfo;

  static constexpr const char* SharedCurrencyKey = "event_sharedCurrency";
  static constexpr const char* RemoteSettingsKey = "_GAME_EVENTS_REMOTE_SETTINGS";
  static constexpr const char* SettingsResource = "JSONs/json_events";
  static constexpr const char* SharedBundle = "event_shared";
  static constexpr const char* SceneName = "Event";
  // Where the event bundles' assets may point: the game's event templates.
  static constexpr const char* TemplateFolder = "Zuli2/Events/";

  static inline bool ready = false;
  static inline Settings settings;
  static inline EventData eventData;
  static inline FightInfo fightInfo;
  static inline int32_t weekID = 0;
  static inline int32_t eventID = 0;
  static inline int32_t dayState = 0;

  Event_Manager();
  static Event_Manager* instance() { return Instance(); }

  // The shared currency: read from and written to the cloud save at each use.
  static int64_t sharedCurrency();
  static void SetsharedCurrency(int64_t value);
  // Adds within int64 and saves.
  static void AddSharedCurrency(int64_t amount);
  static int32_t GetCurrentWeek() { return weekID; }

  // The built-in settings document's text.
  static std::string RetrieveResourcesData();
  // The remote settings text, or the built-in one when it is empty.
  static void LoadSettings(const std::string& remoteText);

  // The bundle of an event id: "event" and at least two digits ("event03").
  static std::string EventBundleName(int32_t id);
  static std::string EventAssetSuffix(int32_t id);

  // ---- the event hero ----
  // A hero record for the class from the player's own hero of that class.
  static CharacterSettings GeneratePlayerJSON(EnumClass heroClass);
  // Makes the class the event hero for this week.
  void SetCharacter(EnumClass heroClass);
  // The event hero's fight record.
  static ::Engine::JsonValue GetPlayerJSON();
  void ShowCharacterSelectPopup();

  // ---- the relief of the map's fights ----
  // Raised (and saved) at each fight start, 0 after a passed node; held to
  // [0, 1].
  static void RaiseDifficultyRelief();
  static void ResetDifficultyRelief();
  // Gives back one fight's raise (a fight left from its pause), saved.
  static void LowerDifficultyRelief();
  // The dragon fight's damage to deal on a step with the hero's relief.
  static float DragonDamage(int32_t step);

  // ---- the scene (screens/events/Event_ManagerScene.cpp) ----
  // Pays event currency from outside the scene (a trophy road claim): into
  // the saved state of the league's running week, started now when the
  // saved one is of an earlier week, so the next entry keeps the pay.
  static void PayEventCurrency(int64_t amount);
  void Setup();
  void RefreshEvent();
  void ReloadEvents();
  // Forgets the cached templates (not the shared currency icon) and starts
  // a fresh saved state.
  void ReloadAssets();
  // Starts the fight of a node (mode, its level, its step record).
  void StartFight(Event_Mode mode, int32_t level, const std::shared_ptr<Nodes>& nodes);
  // The fight's return, after the map is centred.
  void FightReturn();

  // The templates the bundles name (paths under TemplateFolder), each
  // cached once found; a miss reloads the scene (see OnMissingContent) and
  // gives none. The caller instantiates what it gets.
  std::optional<std::string> LoadBGChunkAssets();
  std::optional<std::string> LoadNodeChunkAssets();
  std::optional<std::string> LoadCurrencyIcon();
  std::optional<std::string> LoadSharedCurrencyIcon();
  // The currency icon of any event id; never caches or reloads.
  static std::optional<std::string> LoadCurrencyIcon(int32_t id);
  // The shared currency icon; never caches or reloads.
  static std::optional<std::string> FindSharedCurrencyIcon();

  // The scene's companions, which the manager wires together. Each slot
  // is filled by its own component while it lives; an empty one is a
  // companion the scene lacks, and its step is skipped.
  struct Companions {
    // filled by Event_BackgroundManager while it lives
    NeighbourSlot<void(Event_Manager& manager, int32_t week)> InitBackground;
    // filled by Event_BackgroundManager too
    NeighbourSlot<void(float duration, std::function<void()> done)> CenterMap;
    // The event background's own sprite (its collection holds "icon-currency");
    // null without a background instance; filled by Event_BackgroundManager.
    NeighbourSlot<::Engine::Sprite*()> BackgroundSprite;
    // filled by Event_MenuManager while it lives
    NeighbourSlot<void(Event_Manager& manager, int32_t week, int32_t event, int32_t day)> InitMenu;
    NeighbourSlot<void()> RefreshCurrency;  // filled by Event_MenuManager
    NeighbourSlot<void(bool toFront)> SetCurrencyPosition;  // filled by Event_MenuManager
    NeighbourSlot<void(int32_t heroClass)> SpawnCharacter;  // filled by Event_MenuManager
    // filled by Event_NodesManager while it lives
    NeighbourSlot<void(Event_Manager& manager, int32_t week, int32_t day)> InitNodes;
    NeighbourSlot<void()> RefreshNodes;  // filled by Event_NodesManager
  };
  static inline Companions companions;

  // The bundles of this scene entry were missing once already.
  static inline bool reloadedForBundles = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The scene's cached templates, each loaded once from its bundle.
  static inline std::optional<std::string> backgroundTemplate_;
  static inline std::optional<std::string> chunkTemplate_;
  static inline std::optional<std::string> currencyIcon_;
  static inline std::optional<std::string> sharedCurrencyIcon_;

  // A missing bundle or asset: reloads once per entry, then the hub.
  void OnMissingContent(const std::string& what);
  void GrantExtraCurrency(int32_t ticketPeriod);
  // The saved state becomes a fresh one of the week (the old one logged).
  static void BeginWeek(int32_t week);
  // The cached templates forgotten (not the shared currency icon) and a
  // fresh state in place, not saved yet.
  static void FreshState();

  ::Engine::Routine RefreshAfterResume();
  // The scene manager drops a change asked for while one runs: this one
  // waits for it to end.
  void LoadSceneAfterChange(const std::string& scene);
  ::Engine::Routine ReloadAfterChange(std::string scene);
  void OnLeagueDayEnded(const ::OPLUX::EventLeagueConfig& league);

  // This entry asked for the reload of a missing bundle.
  bool reloadRequested_ = false;
  // This entry asked to leave for a missing bundle (the reload or the hub).
  bool leaving_ = false;

  static inline ::Engine::RunWide runWide_{ready,   settings, eventData,          fightInfo,
                                           weekID,  eventID,  dayState,           reloadedForBundles,
                                           backgroundTemplate_, chunkTemplate_, currencyIcon_,
                                           sharedCurrencyIcon_};
};

}  // namespace Quenthal
