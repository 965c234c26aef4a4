#include "screens/fight_entry/ArenaMapLevelButton.h"

#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {
namespace {

using Handler = ::Engine::Delegate<void()>;

}  // namespace

ArenaMapLevelButton::ArenaMapLevelButton() = default;

ArenaMapLevelButton::~ArenaMapLevelButton() = default;

void ArenaMapLevelButton::Awake() {
  if (!button) button = GetComponent<::Engine::UIItem>();
}

void ArenaMapLevelButton::OnEnable() {
  if (auto* item = button.Get()) item->OnClick += Handler::Bind(this, &ArenaMapLevelButton::OnClick);
}

void ArenaMapLevelButton::OnDisable() {
  if (auto* item = button.Get()) item->OnClick -= Handler::Bind(this, &ArenaMapLevelButton::OnClick);
}

void ArenaMapLevelButton::OnDestroy() {}

void ArenaMapLevelButton::Setup(int32_t arenaLevel, EnumButtonState buttonState, bool partyIndicator) {
  currentArenaLevel = arenaLevel;
  showPartyIndicator = partyIndicator;
  currentButtonState = buttonState;
  SetButtonState();
}

void ArenaMapLevelButton::ShowButton(float /*delay*/, Action onComplete, bool /*quickShow*/) {
  buttonIsReady = true;
  ShowButtonFinish();
  if (onComplete) onComplete();
}

void ArenaMapLevelButton::SetButtonState() {}
void ArenaMapLevelButton::PrepareButton() { GetGameObject()->SetActive(true); }
void ArenaMapLevelButton::ShowButtonFinish() {}
void ArenaMapLevelButton::ShowStars() {}
void ArenaMapLevelButton::ChangeSpriteToUnlocked() {}
void ArenaMapLevelButton::PlayUnlockParticles() {}
void ArenaMapLevelButton::OnClick() {}
void ArenaMapLevelButton::ShowSummaryEnemiesPopup() {}
void ArenaMapLevelButton::ResetButtonPositionFromTutorial() {}

}  // namespace Quenthal
