#pragma once
// One level button of a story map: its look for the level's state (locked,
// unlocking, open), its stars and padlock, its show animation, and the tap
// that starts every story fight: it records the level, builds the fight's
// opponents (a boss record on a map's tenth level, generated ones
// otherwise), lets the mentor present the boss on the first visit of a new
// frontier, and opens the pre-fight summary. During the fight tutorial the
// same buttons lead to the tutorial's fixed opponents.
//
// The map's controller creates the button inactive, calls Setup, then
// PrepareButton and ShowButton; taps count only once the show has finished
// (buttonIsReady). Main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "balance/utils/TutorialProgress.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class ArenaMapLevelButton final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = std::function<void()>;

  enum class EnumButtonType : int32_t { Normal = 0, Boss = 1 };
  enum class EnumButtonState : int32_t { Locked = 0, AnimToUnlock = 1, Unlocked = 2 };

  ArenaMapLevelButton();
  ~ArenaMapLevelButton() override;

  // Set on the template.
  EnumButtonType currentButtonType = EnumButtonType::Normal;
  EnumButtonState currentButtonState = EnumButtonState::Locked;
  // The tappable item, taken from the same object when created.
  ::Engine::Handle<::Engine::UIItem> button;
  // The part that falls in and scales.
  ::Engine::Handle<::Engine::Transform> tweenTarget;
  // The level index L (0-based).
  int32_t currentArenaLevel = 0;
  ::Engine::Handle<::Engine::Sprite> spriteButtonColorPuck;
  ::Engine::Handle<::Engine::Sprite> spriteButtonShadow;
  ::Engine::Handle<::Engine::Sprite> spriteButtonIcon;
  ::Engine::Handle<::Engine::Sprite> spriteButtonBasis;
  ::Engine::Handle<::Engine::Sprite> spriteButtonFrontRim;
  ::Engine::Handle<::Engine::Transform> padlock;
  ::Engine::Handle<Label> labelLevelNumber;
  ::Engine::Handle<::Engine::ParticleSystem> particleButtonDrop;
  ::Engine::Handle<::Engine::ParticleSystem> particleStars;
  ::Engine::Handle<::Engine::ParticleSystem> particleExplodeLight;
  ::Engine::Handle<::Engine::Sprite> spritesStars[3];
  ::Engine::Handle<::Engine::Sprite> spritesStarsEmpty[3];
  // True once the show animation has finished; earlier taps are ignored.
  bool buttonIsReady = false;
  // This button is the frontier and carries the frontier marker.
  bool showPartyIndicator = false;
  // The local position the template placed the button at.
  ::Engine::Vector3 endPosition{};
  // Set when a map change starts: the button's depth stays when its show ends.
  bool mapIsChanging = false;

  void Setup(int32_t arenaLevel, EnumButtonState buttonState, bool partyIndicator);
  void ShowButton(float delay, Action onComplete, bool quickShow);
  void SetButtonState();
  void PrepareButton();
  void ShowButtonFinish();
  void ShowStars();
  void ChangeSpriteToUnlocked();
  void PlayUnlockParticles();
  void OnClick();
  void ShowSummaryEnemiesPopup();
  void ResetButtonPositionFromTutorial();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The tutorial's fixed opponent, then the summary (after the boss on the
  // seventh fight).
  void StartTutorialFight(EnumTutorialFightAndInventoryStep step);
  // Holds the back key while the mentor presents the level's boss; the
  // summary opens when he is done.
  void PresentBossThenSummary();

  ::Engine::Tween show_;
  ::Engine::Tween unlock_;
  // From a tap that leads to the summary until the summary is asked for.
  ::Engine::LockToken tapLock_;
};

}  // namespace Quenthal
