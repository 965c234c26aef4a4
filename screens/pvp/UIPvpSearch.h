#pragma once
// The full-screen overlay of a PvP search: a dimmed background, a world map
// with pings lighting up at random spots, a title ("searching for a match",
// or "waiting for the opponent" when a challenged friend is awaited) and a
// cancel button. The real-time session shows and hides it for every PvP
// search and places it in front of the hub or the fight.
//
//   hidden --Show--> appearing (0.5 s) / shown: back key held, a ping every
//   0.8 s --Hide--> hiding (0.4 s) --> hidden, back key given back
//
// A show while active or hiding, and a hide while hiding or hidden, are
// ignored. While it is up the back key (Escape) cancels the search, held
// back key or not. Main thread.

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "net/realtime/pvp/PvpSearchOverlay.h"

namespace Engine {
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIPvpSearch final : public PvpSearchOverlay {
 public:
  static constexpr const char* ShowSequenceId = "PvpSearchShow";
  static constexpr const char* HideSequenceId = "PvpSearchHide";
  static constexpr const char* PingSequenceId = "SearchPing";
  static constexpr float ShowSeconds = 0.5f;
  static constexpr float HideSeconds = 0.4f;

  ::Engine::Handle<::Engine::SlicedSprite> spriteBackground;
  ::Engine::Handle<::Engine::Sprite> spriteWorldMap;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelTitleSearch;
  std::vector<::Engine::Handle<::Engine::Transform>> tPings;
  std::vector<::Engine::Handle<::Engine::ParticleSystem>> psPingsPool;
  std::vector<::Engine::Handle<::Engine::ParticleSystem>> psPingsPoolTotal;
  ::Engine::Handle<::Engine::Transform> buttonCancel;
  std::deque<::Engine::Handle<::Engine::ParticleSystem>> pings;
  bool isWhileAnimation = false;

  void Show(bool waitForOpponent) override;
  void Hide(std::function<void()> onHidden) override;
  // Every element in its hidden pose.
  void PrepareScreen();
  void InitiatePings();
  void Ping();
  static void ResetParticlesSimulationSpeed(::Engine::ParticleSystem* system, float speed);
  static void StopParticleWithQuickFade(::Engine::ParticleSystem* system, float endSpeed);
  void KillPlayingParticles();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  ::Engine::LockToken backLock_;
};

}  // namespace Quenthal
