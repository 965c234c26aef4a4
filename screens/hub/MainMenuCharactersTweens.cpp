#include "screens/hub/MainMenuCharactersTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

MainMenuCharactersTweens::MainMenuCharactersTweens() = default;

MainMenuCharactersTweens::~MainMenuCharactersTweens() = default;

void MainMenuCharactersTweens::Start() {
  startPositions_.clear();
  for (const auto& character : characters)
    startPositions_.push_back(character ? character->LocalPosition() : ::Engine::Vector3{});
}

void MainMenuCharactersTweens::ResetCharactersPosition() {
  for (size_t i = 0; i < characters.size() && i < startPositions_.size(); ++i) {
    auto* character = characters[i].Get();
    if (!character) continue;
    // A move still running would carry the hero away again.
    ::Engine::Tweens::Kill(character);
    character->SetLocalPosition(startPositions_[i]);
  }
}

void MainMenuCharactersTweens::TweenCharacters(bool outsideScreen, int32_t /*slotSelected*/) {
  if (!outsideScreen) ResetCharactersPosition();
}

void MainMenuCharactersTweens::SetHeroesActive(bool active) {
  for (const auto& hero : characters)
    if (::Engine::Transform* t = hero.Get()) t->GetGameObject()->SetActive(active);
}

}  // namespace Quenthal
