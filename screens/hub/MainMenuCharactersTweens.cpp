/*
 * Places and slides the containers of three hero figures, mostly along X, while scale, height and
 * depth are handled beside it. Start copies the containers' scene positions into the default
 * fields, and the moves back home aim at these, so they have useful values only after Start has
 * run. TweenCharacters chooses the moves for the selected slot and passes them to TweenPlayer1,
 * TweenPlayer2 and TweenPlayer3, while GrowToCenter and ShrinkToSide change scale and height over
 * the same time. The count of unlocked heroes is asked again on calls that depend on it, so a
 * newly unlocked hero counts from the next call on.
 */
#include "screens/hub/MainMenuCharactersTweens.h"

#include "balance/utils/CharactersManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {

using ::Engine::Transform;
using ::Engine::Tweens;

// Writes all three local coordinates at once, without a tween; a missing container is skipped.
void Place(Transform* t, float x, float y, float z) {
  if (t) t->SetLocalPosition({x, y, z});
}

// The 0 for a missing container never reaches the screen: the callers hand the value to Place with
// the same pointer, and Place then does nothing.
float CurrentY(const Transform* t) { return t ? t->LocalPosition().y : 0.0f; }

// A figure brought to the centre, or back at its side, keeps its depth scale.
::Engine::Vector3 FigureScale(float scale) { return {scale, scale, 1}; }

}  // namespace

MainMenuCharactersTweens::MainMenuCharactersTweens() = default;

MainMenuCharactersTweens::~MainMenuCharactersTweens() = default;

// The defaults must be read before ResetCharactersPosition, which writes them back to the
// containers; in the other order the scene's own places would be overwritten with zeros. A missing
// container leaves its defaults at 0.
void MainMenuCharactersTweens::Start() {
  auto take = [](const ::Engine::Handle<Transform>& container, float& x, float& y) {
    if (!container) return;
    x = container->LocalPosition().x;
    y = container->LocalPosition().y;
  };
  take(containerPlayer1, defaultPosXContainerPlayer1, defaultPosYContainerPlayer1);
  take(containerPlayer2, defaultPosXContainerPlayer2, defaultPosYContainerPlayer2);
  take(containerPlayer3, defaultPosXContainerPlayer3, defaultPosYContainerPlayer3);
  ResetCharactersPosition();
}

int32_t MainMenuCharactersTweens::UnlockedHeroes() {
  return static_cast<int32_t>(CharactersManager::GetAvailableClasses(false).size());
}

// Touches X alone, so it can run beside the Y and scale tweens of GrowToCenter and ShrinkToSide on
// the same container.
void MainMenuCharactersTweens::MoveX(Transform* t, float x, float time, ::Engine::Ease ease) {
  if (t) Tweens::LocalMoveX(t, x, time).SetEase(ease);
}

// ---------------------------------------------------------------- one figure

void MainMenuCharactersTweens::TweenPlayer1(TweenDirections direction, float offset) {
  // With the distance at 1050, ToLeft with offset 0 ends at -1050 and ToRight with offset 150 at
  // 1200. The From and Reset directions do nothing for this figure: TweenCharacters places it
  // itself and then asks for ToCenter.
  Transform* t = containerPlayer1.Get();
  const float a = absPosCharacterOutsideScreen;
  switch (direction) {
    case TweenDirections::ToLeft: MoveX(t, -a - offset, tweenTimeOut, tweenEaseOut); break;
    case TweenDirections::ToCenter: MoveX(t, defaultPosXContainerPlayer1, tweenTimeOut, tweenEaseOut); break;
    case TweenDirections::ToRight: MoveX(t, a + offset, tweenTimeOut, tweenEaseOut); break;
    default: break;
  }
}

void MainMenuCharactersTweens::TweenPlayer2(TweenDirections direction, float offset) {
  Transform* t = containerPlayer2.Get();
  const float a = absPosCharacterOutsideScreen;
  // Without a second hero the figure waits off the screen on the left.
  if (UnlockedHeroes() <= 1) {
    Place(t, offset - a, defaultPosYContainerPlayer2, defaultPosZContainerPlayer2);
    return;
  }
  // The centre is figure 1's default X, so ToCenter aims there and not at this figure's own place.
  // ToRight and FromRight have no case here and leave the figure where it is.
  switch (direction) {
    case TweenDirections::ToLeft: MoveX(t, -a - offset, tweenTimeOut, tweenEaseOut); break;
    case TweenDirections::ToCenter: MoveX(t, defaultPosXContainerPlayer1, tweenTimeIn, tweenEaseIn); break;
    case TweenDirections::FromLeft:
      Place(t, offset - a, defaultPosYContainerPlayer2, defaultPosZContainerPlayer2);
      MoveX(t, defaultPosXContainerPlayer2, tweenTimeIn, tweenEaseIn);
      break;
    case TweenDirections::ResetFromCenter:
      // Starts from the centre but keeps the present height, because ShrinkToSide may have a Y
      // tween under way from that height down to the side place.
      Place(t, defaultPosXContainerPlayer1, CurrentY(t), defaultPosZContainerPlayer2);
      MoveX(t, defaultPosXContainerPlayer2, tweenTimeIn, tweenEaseIn);
      break;
    default: break;
  }
}

void MainMenuCharactersTweens::TweenPlayer3(TweenDirections direction, float offset) {
  Transform* t = containerPlayer3.Get();
  const float a = absPosCharacterOutsideScreen;
  // Without a third hero the figure waits off the screen on the right.
  if (UnlockedHeroes() <= 2) {
    Place(t, a + offset, CurrentY(t), defaultPosZContainerPlayer3);
    return;
  }
  // ToLeft and FromLeft have no case here and leave the figure where it is.
  switch (direction) {
    case TweenDirections::ToCenter: MoveX(t, defaultPosXContainerPlayer1, tweenTimeIn, tweenEaseIn); break;
    case TweenDirections::ToRight: MoveX(t, a + offset, tweenTimeOut, tweenEaseOut); break;
    case TweenDirections::FromRight:
      Place(t, a + offset, CurrentY(t), defaultPosZContainerPlayer3);
      MoveX(t, defaultPosXContainerPlayer3, tweenTimeIn, tweenEaseIn);
      break;
    // Unlike figure 2, this one is not put in the centre first; TweenCharacters does that just
    // before it asks for this direction.
    case TweenDirections::ResetFromCenter: MoveX(t, defaultPosXContainerPlayer3, tweenTimeIn, tweenEaseIn); break;
    default: break;
  }
}

// ---------------------------------------------------------------- all three

void MainMenuCharactersTweens::GrowToCenter(Transform* t) {
  // Changes scale and height only. The way to the centre along X comes from the ToCenter call that
  // TweenCharacters makes beside it.
  if (!t) return;
  Tweens::Scale(t, FigureScale(CenterCharacterScale), tweenTimeIn).SetEase(::Engine::Ease::Linear);
  Tweens::LocalMoveY(t, defaultPosYContainerPlayer1, tweenTimeIn).SetEase(::Engine::Ease::Linear);
}

// Run for both side figures on the way back, whichever slot was selected; one that never grew is
// simply tweened to the values it already has.
void MainMenuCharactersTweens::ShrinkToSide(Transform* t, float defaultY) {
  if (!t) return;
  Tweens::Scale(t, FigureScale(SideCharacterScale), tweenTimeOut);
  Tweens::LocalMoveY(t, defaultY, tweenTimeOut).SetEase(::Engine::Ease::Linear);
}

// Going out, the selected figure ends in the centre and the others leave; coming in, the same slot
// must be passed again, because it decides from where each figure starts.
void MainMenuCharactersTweens::TweenCharacters(bool outsideScreen, int32_t slotSelected) {
  using D = TweenDirections;
  if (outsideScreen) {
    switch (slotSelected) {
      // Figure 1 already stands in the centre, so only the side figures move.
      case 0:
        TweenPlayer2(D::ToLeft, 0);
        TweenPlayer3(D::ToRight, 0);
        break;
      case 1:
        GrowToCenter(containerPlayer2.Get());
        TweenPlayer2(D::ToCenter, 0);
        TweenPlayer1(D::ToRight, 0);
        // Figures 1 and 3 leave on the same side, so figure 3 goes 150 further: 1200 against 1050.
        // This keeps the two from ending on one spot; slot 2 does the same on the left with
        // figures 1 and 2.
        TweenPlayer3(D::ToRight, 150);
        break;
      case 2:
        GrowToCenter(containerPlayer3.Get());
        TweenPlayer2(D::ToLeft, 150);
        TweenPlayer1(D::ToLeft, 0);
        TweenPlayer3(D::ToCenter, 0);
        break;
      // No hero is selected, so all three leave and the centre stays empty.
      case -1:
        TweenPlayer2(D::ToLeft, 150);
        TweenPlayer1(D::ToLeft, 0);
        TweenPlayer3(D::ToRight, 150);
        break;
      default: break;
    }
    return;
  }

  ShrinkToSide(containerPlayer2.Get(), defaultPosYContainerPlayer2);
  ShrinkToSide(containerPlayer3.Get(), defaultPosYContainerPlayer3);
  const int32_t n = UnlockedHeroes();
  // With hiding on, 2 heroes give false and 3 give true; with hiding off it is true for any count.
  const bool thirdComesIn = !(n <= 2 && hideUnactiveCharacters);
  const float a = absPosCharacterOutsideScreen;
  Transform* first = containerPlayer1.Get();
  Transform* third = containerPlayer3.Get();
  switch (slotSelected) {
    case 0:
      if (n > 1 || !hideUnactiveCharacters) TweenPlayer2(D::FromLeft, 0);
      Place(first, defaultPosXContainerPlayer1, defaultPosYContainerPlayer1, defaultPosZContainerPlayer1);
      if (thirdComesIn) TweenPlayer3(D::FromRight, 0);
      break;
    case 1:
      TweenPlayer2(D::ResetFromCenter, 0);
      // The centre figure comes back in from the right.
      Place(first, a, defaultPosYContainerPlayer1, defaultPosZContainerPlayer1);
      TweenPlayer1(D::ToCenter, 0);
      // This place lasts only when the third figure stays out; otherwise FromRight puts it at its
      // own starting point before sliding it in.
      Place(third, a + 150, CurrentY(third), defaultPosZContainerPlayer3);
      if (thirdComesIn) TweenPlayer3(D::FromRight, 0);
      break;
    case 2:
      TweenPlayer2(D::FromLeft, 0);
      // The centre figure comes back in from the left.
      Place(first, -a, defaultPosYContainerPlayer1, defaultPosZContainerPlayer1);
      TweenPlayer1(D::ToCenter, 0);
      // Needed before ResetFromCenter, which for figure 3 only slides from wherever the container
      // stands.
      Place(third, defaultPosXContainerPlayer1, CurrentY(third), defaultPosZContainerPlayer3);
      TweenPlayer3(D::ResetFromCenter, 0);
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- placements at once

void MainMenuCharactersTweens::ResetCharactersPosition() {
  const int32_t n = UnlockedHeroes();
  const float a = absPosCharacterOutsideScreen;
  Place(containerPlayer1.Get(), defaultPosXContainerPlayer1, defaultPosYContainerPlayer1, defaultPosZContainerPlayer1);
  // With one hero and hiding on, both are false and the side figures go to -1200 and 1200. Scale
  // is not touched, so a figure grown to 0.9 keeps that size until ShrinkToSide runs.
  const bool second = !hideUnactiveCharacters || n > 1;
  const bool third = !hideUnactiveCharacters || n > 2;
  // The side figures are placed in the world; the hub keeps their parent at
  // the origin, so the values are their local ones too.
  if (Transform* t = containerPlayer2.Get())
    t->SetPosition({second ? defaultPosXContainerPlayer2 : -150 - a, defaultPosYContainerPlayer2,
                    defaultPosZContainerPlayer2});
  if (Transform* t = containerPlayer3.Get())
    t->SetPosition({third ? defaultPosXContainerPlayer3 : a + 150, defaultPosYContainerPlayer3,
                    defaultPosZContainerPlayer3});
}

Transform* MainMenuCharactersTweens::Figure(int32_t id) const {
  if (id == 1) return containerPlayer1.Get();
  if (id == 2) return containerPlayer2.Get();
  return containerPlayer3.Get();
}

// Only the depth changes. A later Place on the same figure writes its default depth again and so
// ends the effect before ResetFromTutorial does.
void MainMenuCharactersTweens::SetForTutorial(int32_t id) { ::Engine::SetLocalZ(Figure(id), -40); }

void MainMenuCharactersTweens::ResetFromTutorial() {
  ::Engine::SetLocalZ(containerPlayer1.Get(), defaultPosZContainerPlayer1);
  ::Engine::SetLocalZ(containerPlayer2.Get(), defaultPosZContainerPlayer2);
  ::Engine::SetLocalZ(containerPlayer3.Get(), defaultPosZContainerPlayer3);
}

// The unlocked count is not asked here, so the figure appears in the centre even for a locked
// hero; its scale stays as it was.
void MainMenuCharactersTweens::SetCenterPositionPlayer2() {
  Place(containerPlayer2.Get(), defaultPosXContainerPlayer1, defaultPosYContainerPlayer2, defaultPosZContainerPlayer2);
}

void MainMenuCharactersTweens::SetCenterPositionPlayer3() {
  Place(containerPlayer3.Get(), defaultPosXContainerPlayer1, defaultPosYContainerPlayer3, defaultPosZContainerPlayer3);
}

// Moves world X alone and at once; height and depth stay as they are, unlike in
// ResetCharactersPosition.
void MainMenuCharactersTweens::SetCharactersPosition(bool outsideScreen) {
  const float a = absPosCharacterOutsideScreen;
  auto worldX = [](Transform* t, float x) {
    if (!t) return;
    ::Engine::Vector3 p = t->Position();
    p.x = x;
    t->SetPosition(p);
  };
  if (outsideScreen) {
    worldX(containerPlayer1.Get(), -150 - a);
    worldX(containerPlayer2.Get(), -150 - a);
    worldX(containerPlayer3.Get(), a + 150);
    return;
  }
  const int32_t n = UnlockedHeroes();
  worldX(containerPlayer1.Get(), defaultPosXContainerPlayer1);
  // The condition groups as (hiding and n <= 1), then the choice: one hero with hiding on gives
  // -1200, two heroes give the default place.
  worldX(containerPlayer2.Get(), hideUnactiveCharacters && n <= 1 ? -150 - a : defaultPosXContainerPlayer2);
  worldX(containerPlayer3.Get(), hideUnactiveCharacters && n <= 2 ? a + 150 : defaultPosXContainerPlayer3);
}

// Switches the containers' objects on or off without moving them, so they come back where they
// were left.
void MainMenuCharactersTweens::SetHeroesActive(bool active) {
  for (const auto* container : {&containerPlayer1, &containerPlayer2, &containerPlayer3})
    if (Transform* t = container->Get()) t->GetGameObject()->SetActive(active);
}

}  // namespace Quenthal
