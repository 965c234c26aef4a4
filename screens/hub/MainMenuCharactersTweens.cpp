#include "screens/hub/MainMenuCharactersTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

MainMenuCharactersTweens::MainMenuCharactersTweens() = default;

MainMenuCharactersTweens::~MainMenuCharactersTweens() = default;

void MainMenuCharactersTweens::Start() {
  auto take = [](const ::Engine::Handle<::Engine::Transform>& container, float& x, float& y) {
    if (!container) return;
    x = container->LocalPosition().x;
    y = container->LocalPosition().y;
  };
  take(containerPlayer1, defaultPosXContainerPlayer1, defaultPosYContainerPlayer1);
  take(containerPlayer2, defaultPosXContainerPlayer2, defaultPosYContainerPlayer2);
  take(containerPlayer3, defaultPosXContainerPlayer3, defaultPosYContainerPlayer3);
  ResetCharactersPosition();
}

void MainMenuCharactersTweens::ResetCharactersPosition() {
  auto place = [](const ::Engine::Handle<::Engine::Transform>& container, float x, float y, float z) {
    if (container) container->SetLocalPosition({x, y, z});
  };
  place(containerPlayer1, defaultPosXContainerPlayer1, defaultPosYContainerPlayer1, defaultPosZContainerPlayer1);
  place(containerPlayer2, defaultPosXContainerPlayer2, defaultPosYContainerPlayer2, defaultPosZContainerPlayer2);
  place(containerPlayer3, defaultPosXContainerPlayer3, defaultPosYContainerPlayer3, defaultPosZContainerPlayer3);
}

void MainMenuCharactersTweens::TweenCharacters(bool outsideScreen, int32_t /*slotSelected*/) {
  if (!outsideScreen) ResetCharactersPosition();
}

void MainMenuCharactersTweens::TweenPlayer1(TweenDirections, float) {}
void MainMenuCharactersTweens::TweenPlayer2(TweenDirections, float) {}
void MainMenuCharactersTweens::TweenPlayer3(TweenDirections, float) {}
void MainMenuCharactersTweens::SetForTutorial(int32_t) {}
void MainMenuCharactersTweens::ResetFromTutorial() {}
void MainMenuCharactersTweens::SetCenterPositionPlayer2() {}
void MainMenuCharactersTweens::SetCenterPositionPlayer3() {}
void MainMenuCharactersTweens::SetCharactersPosition(bool) {}

void MainMenuCharactersTweens::SetHeroesActive(bool active) {
  for (const auto* container : {&containerPlayer1, &containerPlayer2, &containerPlayer3})
    if (::Engine::Transform* t = container->Get()) t->GetGameObject()->SetActive(active);
}

}  // namespace Quenthal
