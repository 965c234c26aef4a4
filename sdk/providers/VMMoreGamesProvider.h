#pragma once
// The "MG" provider: the plug-in manager's way to the more-games window,
// which it reaches through the platform engine's MoreGamesWindow hook. Its
// start sets the window up under the parent and listens for its closing
// and failing, which it passes on; ShowMoreGames refuses while the window
// shows, else takes the game's touches and opens it; the window's closing
// or failing gives them back. Without a window there is nothing to start
// or show. Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "sdk/providers/AdsProviderInterfaces.h"
#include "sdk/providers/IProvider.h"

namespace PM {

class IMoreGamesWindow;

class VMMoreGamesProvider final : public ::Engine::Behaviour, public IProvider, public ITouchesDisablingPossible {
 public:
  static constexpr const char* Tag = "MG";

  ::Engine::Event<>& FalseBackFromBackgroundEvent() override { return falseBackFromBackground_; }
  bool IsProviderEnable() const override { return isProviderEnable_; }
  void SetIsProviderEnable(bool enable) override { isProviderEnable_ = enable; }
  std::string PluginVersion() const override { return pluginVersion_; }
  void SetPluginVersion(std::string version) override { pluginVersion_ = std::move(version); }
  void Initialize(::Engine::Transform* parent, const std::vector<std::string>& ids) override;

  bool ShowMoreGames(const std::string& variant);

  ::Engine::Event<>& TouchesDisableEvent() override { return touchesDisable_; }
  ::Engine::Event<>& TouchesEnableEvent() override { return touchesEnable_; }
  ::Engine::Event<>& MoreGamesClosedEvent() { return moreGamesClosed_; }
  ::Engine::Event<>& MoreGamesFailedEvent() { return moreGamesFailed_; }

 protected:
  void OnDestroy() override;

 private:
  void OnMoreGamesClosed();
  void OnMoreGamesFailed();
  // Gives back the touches the last opening took, once.
  void GiveTouchesBack();
  void StopListening();

  ::Engine::Event<> falseBackFromBackground_;
  ::Engine::Event<> touchesDisable_;
  ::Engine::Event<> touchesEnable_;
  bool touchesTaken_ = false;
  ::Engine::Event<> moreGamesClosed_;
  ::Engine::Event<> moreGamesFailed_;
  bool isProviderEnable_ = false;
  std::string pluginVersion_;
  // The window listened to, and the engine object it is, which tells
  // whether it is still there to be left.
  IMoreGamesWindow* window_ = nullptr;
  ::Engine::Handle<::Engine::Object> windowObject_;
};

}  // namespace PM
