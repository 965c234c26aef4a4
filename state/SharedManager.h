#pragma once
// The central game state: a component singleton of the main scene (Instance
// is set when it is created and cleared when it is destroyed; callers check
// for none), holding the offline flags, the wallet, the global UI input
// switch, the game's random draws, whether saves and content bundles are
// ready, the size of the UI between its screen anchors and the hub's
// profile card.
//
// The static members work without an instance, so screens and managers of
// scenes without the central state may use them too.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "screens/heroes/ProfileDetailsController.h"

namespace DownloadAssetsManagerSpace {
class DownloadAssetsManager;
}

namespace Quenthal {

class SharedManager : public ::Engine::Behaviour {
 public:
  static SharedManager* Instance() { return instance_; }

  SharedManager();
  ~SharedManager() override;

  // The offline training fight runs (no cloud saving meanwhile), is being
  // launched, and is a training fight.
  static inline bool IsOfflineGameMode = false;
  static inline bool IsLaunchingOfflineGameMode = false;
  static inline bool IsTraining = false;

  // True in offline game mode; otherwise when the data service and its
  // default cloud container are initialised, the container is available and
  // of the correct data format.
  static bool IsSaveReady();
  // True in offline game mode; otherwise whether the content-bundle
  // downloader reports itself initialised.
  static bool IsAssetsReady();
  // The content-bundle downloader, looked up among the core's services on
  // first use and kept until the core stops; null while it does not run.
  static DownloadAssetsManagerSpace::DownloadAssetsManager* AssetsManager();

  // --- wallet: each change raises its event after the balance changed ---
  float Gold() const { return gold_; }
  // The source names where the change came from; with save the facade saves.
  void SetGold(float gold, const std::string& source, bool save);
  int32_t Diamonds() const { return diamonds_; }
  // A balance beyond the 32-bit range is held at its end.
  void SetDiamonds(int64_t diamonds, const std::string& source, bool save);
  int64_t ingots = 0;
  ::Engine::Event<> OnGoldChanged;
  ::Engine::Event<> OnDiamondsChanged;
  ::Engine::Event<> OnIngotsChanged;

  // One switch for the touch input of the whole UI, not counted: one call
  // undoes any number of calls of the other.
  static void DisableUiInput();
  static void EnableUiInput();

  // Builds the game again, so that every screen reads its values anew: the
  // time scale goes back to 1 and ReloadingGame is raised. Debt: the hub's
  // scene reload and the set-up's second run come with the scene manager;
  // until then whoever builds the hub answers the event.
  static void ReloadGame();
  static inline ::Engine::Event<> ReloadingGame;

  // From the engine's random stream: min included, max excluded.
  static int32_t RandomInt(int32_t min, int32_t max);
  // Both ends included.
  static float RandomFloat(float min, float max);

  // --- screen: the UI's size in world units between the screen anchors ---
  // Set by the scene's builder.
  ::Engine::Handle<::Engine::Transform> leftAnchor, rightAnchor, topAnchor, bottomAnchor;
  // Right minus left anchor's local x, and top minus bottom anchor's local
  // y; computed on first use and kept, 0 until both anchors exist.
  float ScreenWidth();
  float ScreenHeight();
  // The world rectangle from the left and bottom to the right and top
  // anchors, taken once at set-up (empty when an anchor is missing).
  ::Engine::Rect screenBounds;
  // A notched screen whose UI needs the safe-area shift; set by the device
  // detection.
  bool isIphoneX = false;

  // The hub's card of another player's profile; the back key reads whether
  // it is shown.
  ::Engine::Handle<ProfileDetailsController> ProfileDetails;

 protected:
  void Start() override;

 private:
  static inline SharedManager* instance_ = nullptr;
  // Balances are held here only; saving them to the player's progress comes
  // with the progression's own keys.
  float gold_ = 0;
  int32_t diamonds_ = 0;
  std::optional<float> screenWidth_;
  std::optional<float> screenHeight_;
};

}  // namespace Quenthal
