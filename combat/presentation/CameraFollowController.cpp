/*
 * Moves the fight camera after its target and zooms it with the distance between the fighters.
 * Start measures the view, sets the boundaries and keeps a copy of them as defaults. Each
 * FollowStep then limits the target, eases the camera toward it, lets ZoomStep adjust size and
 * boundaries, and has CheckBoundaries hold the camera inside them. ZoomStep works out the
 * boundaries from the defaults each time, so a lasting change to one must be made to its default
 * as well.
 */
#include "combat/presentation/CameraFollowController.h"

#include <algorithm>
#include <cmath>

#include "balance/constants/VARNConstants.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/CameraAnchorsController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "config/tuning/FightsTunables.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

namespace Tuning = PMBindings::Tuning;

constexpr float kWorldBossLeft = -250;
constexpr float kWorldBossRight = 200;
constexpr float kWorldBossTop = 250;
constexpr float kWorldBossBottom = 170;
constexpr float kWorldBossFurtherLeft = -400;
constexpr float kWorldBossCameraY = 200;

// The screen's width over its height: the game state's measure of the UI
// when it has one, else the device's.
float ScreenAspect() {
  if (SharedManager* state = SharedManager::Instance()) {
    const float width = state->ScreenWidth();
    const float height = state->ScreenHeight();
    if (width > 0 && height > 0) return width / height;
  }
  return static_cast<float>(::Engine::Screen::Width()) / static_cast<float>(::Engine::Screen::Height());
}

// Lower limit first, so that a limit pair crossed by the zoom ends on the
// upper one, as the boundary check does.
float Limit(float value, float low, float high) {
  // With low 10 and high -10 every value ends at -10.
  if (value < low) value = low;
  if (value > high) value = high;
  return value;
}

bool ZoomsInThisFight() {
  const GameMode mode = GameManager::CurrentGameMode;
  const bool zoomingMode = mode == GameMode::SinglePlayer || mode == GameMode::MultiPlayer ||
                           mode == GameMode::MultiPlayerAppleTV || GameManager::IsRealTimePvP();
  return zoomingMode && !CurrentFight::IsSpecialEvent(SpecialGameEventType::ClimbFast);
}

// The manager's anchors, else the ones beside the follow; 0 without either.
float AnchorWidth(CameraAnchorsController* own) {
  const GamePlayCameraManager* cameras = GamePlayCameraManager::Instance();
  CameraAnchorsController* anchors = cameras && cameras->CameraAnchors ? cameras->CameraAnchors.Get() : own;
  return anchors ? anchors->Width() : 0;
}

}  // namespace

// The order matters: InitBoundaries needs the anchors found just before it, and the defaults are
// copied from its result.
void CameraFollowController::Start() {
  if (ScreenAspect() < NarrowScreenRatio) maxOrtographicSize = NarrowScreenMaxOrtographicSize;
  camera = GetComponent<::Engine::Camera>();
  mapCamera = GetComponent<CameraAnchorsController>();
  InitBoundaries();
  UseZoomInOut = true;
  defaultLeftBoundary = LeftBoundary;
  defaultRightBoundary = RightBoundary;
  defaultBottomBoundary = BottomBoundary;
  Enemies.clear();
  if (const GameManager* fight = GameManager::Instance()) Enemies = fight->Enemies;

  ::Engine::Camera* view = camera.Get();
  // A scale of 0 leaves the camera's own size. Clan fights and world boss fights replace the size
  // further down.
  if (view && SharedManager::CameraScale != 0) view->SetOrthographicSize(SharedManager::CameraScale);

  // The view's width as a multiple of the reference width, or 0 without anchors. It scales both
  // the fighters' default distance and the boundary shift in ZoomStep.
  screenRatio = AnchorWidth(mapCamera.Get()) / ReferenceWidth;
  defaultCharactersDistance = 2 * VARNConstants::DefaultStartCharactersDistance() * screenRatio;

  if (GameManager::CurrentGameMode == GameMode::ClanFights) {
    if (view) view->SetOrthographicSize(ClanFightOrtographicSize);
    // Live values and defaults are halved together, or ResetBoundaries and the zoom would bring
    // the full ones back.
    LeftBoundary /= 2;
    RightBoundary /= 2;
    defaultLeftBoundary /= 2;
    defaultRightBoundary /= 2;
  }
  if (GameManager::CurrentGameType == GameType::WorldBoss) {
    if (view) view->SetOrthographicSize(WorldBossOrtographicSize);
    // The depth stays: the fight lies in front of the camera.
    ::Engine::Transform* at = GetTransform();
    at->SetPosition({0, kWorldBossCameraY, at->Position().z});
    // A view narrow for its reference may travel further left, to -400 instead of -250.
    if (screenRatio <= Tuning::Read(Tuning::Fights::WORLD_BOSS_RATIO_TO_FURTHER_BOUNDARY)) {
      LeftBoundary = kWorldBossFurtherLeft;
      defaultLeftBoundary = kWorldBossFurtherLeft;
    }
  }
  if (CurrentFight::IsSpecialEvent(SpecialGameEventType::ClimbFast)) UseTopBottomBoundary = false;
}

void CameraFollowController::InitBoundaries() {
  if (GameManager::CurrentGameType == GameType::WorldBoss) {
    LeftBoundary = kWorldBossLeft;
    RightBoundary = kWorldBossRight;
    TopBoundary = kWorldBossTop;
    BottomBoundary = kWorldBossBottom;
    // The world boss limits are fixed numbers and need neither the boundary objects nor the
    // anchors.
    return;
  }
  const ::Engine::GameObject* left = LeftBoundaryObject.Get();
  const ::Engine::GameObject* right = RightBoundaryObject.Get();
  // Without both objects the boundaries keep the values they already have.
  if (!left || !right) return;
  // The boundary is for the camera's centre, which must stay half a view inside the edge so that
  // the view doesn't pass it. With the left object at -500 and a width of 640 that is -180. A clan
  // fight uses a quarter, -340, which Start then halves to -170.
  const float share = GameManager::CurrentGameMode == GameMode::ClanFights ? 0.25f : 0.5f;
  // Before Start has filled mapCamera, the component is looked up directly.
  const float width = AnchorWidth(mapCamera ? mapCamera.Get() : GetComponent<CameraAnchorsController>());
  LeftBoundary = left->GetTransform()->Position().x + share * width;
  RightBoundary = right->GetTransform()->Position().x - share * width;
}

// Undoes the shifts made by the zoom. The top boundary isn't restored because the zoom doesn't
// move it.
void CameraFollowController::ResetBoundaries() {
  LeftBoundary = defaultLeftBoundary;
  RightBoundary = defaultRightBoundary;
  BottomBoundary = defaultBottomBoundary;
}

void CameraFollowController::FollowStep() {
  const ::Engine::Transform* followed = ObjectToFollow.Get();
  if (!IsUpdateZoomAvailable || !IsActive || !followed) return;
  ::Engine::Vector3 target = followed->Position();
  // With a second object the camera aims at the middle of the two in x; the height still comes
  // from the first.
  if (const ::Engine::Transform* secondary = SecondaryObjectToFollow.Get())
    target.x = (target.x + secondary->Position().x) / 2;
  if (UseLeftRightBoundary) target.x = Limit(target.x, LeftBoundary, RightBoundary);
  if (UseTopBottomBoundary) target.y = Limit(target.y, BottomBoundary, TopBoundary);

  // A shake's jitter rides on top: the follow moves and holds the camera's
  // own place, so it neither keeps part of the jitter nor clamps it away.
  const GamePlayCameraManager* shake = Shake();
  // Read once, so that exactly the offset taken off here is put back at the end.
  const ::Engine::Vector3 jitter = shake ? shake->ShakeOffset() : ::Engine::Vector3{};
  ::Engine::Transform* at = GetTransform();
  at->SetPosition(at->Position() - jitter);
  // A share of the remaining gap, so the camera slows as it arrives: at 0.1 a gap of 100 closes by
  // 10, then by 9.
  const float step = FollowSpeed * SharedManager::FPSBasedSpeed();
  ::Engine::Vector3 position = at->Position();
  position.x += (target.x - position.x) * step;
  position.y += (target.y - position.y) * step;
  at->SetPosition(position);

  // The zoom moves the boundaries, so it must run before the check that applies them.
  ZoomStep();
  CheckBoundaries();
  at->SetPosition(at->Position() + jitter);
}

const GamePlayCameraManager* CameraFollowController::Shake() {
  // Looked for again only while there is none, or the one found is going.
  GamePlayCameraManager* held = shake_.Get();
  if (!held || held->IsBeingDestroyed()) {
    held = GetComponent<GamePlayCameraManager>();
    shake_ = held;
  }
  return held;
}

void CameraFollowController::ZoomStep() {
  if (!UseZoomInOut || !ZoomsInThisFight()) return;
  const GameManager* fight = GameManager::Instance();
  ::Engine::Camera* view = camera.Get();
  if (!fight || !view) return;
  CharacterBase* hero = fight->Player.Get();
  const CharacterBase* opponent = fight->Enemy.Get();
  // In the survival tower the zoom goes by the opponent closest to the hero instead of the fight's
  // current enemy.
  if (GameManager::CurrentGameType == GameType::SurvivalTower && hero)
    opponent = fight->GetClosestOpponent(hero, true);
  if (!hero || !opponent) return;

  const float p = hero->X();
  const float c = GetTransform()->Position().x;
  // The fighters' gap less the hero's distance from the camera, but at least the default distance,
  // so the target never falls below the default size. With the hero at -200, the camera at 0 and
  // the opponent at 300 it is 500 - 200 = 300; at a default distance of 240 the view aims for 1.25
  // times its default size, up to the maximum.
  const float distance = std::max(std::fabs(p - opponent->X()) - std::fabs(p - c), defaultCharactersDistance);
  // Without a measured view width there is no distance to scale by.
  float target = defaultCharactersDistance > 0
                     ? std::min(defaultOrtographicSize * distance / defaultCharactersDistance, maxOrtographicSize)
                     : defaultOrtographicSize;
  // The world boss view holds its own size until the fight is finished, and only then follows the
  // distance.
  if (GameManager::CurrentGameType == GameType::WorldBoss && !fight->IsGameFinished)
    target = WorldBossOrtographicSize;

  float size = view->OrthographicSize();
  size += (target - size) * FollowSpeed * SharedManager::FPSBasedSpeed();
  view->SetOrthographicSize(size);

  // A larger view shows more on each side, so the camera's limits move inward. Grown by 20 at a
  // ratio of 1.5, the bottom rises by 20 and each side comes in by 60. Starting from the defaults
  // keeps the shifts from adding up step by step.
  const float grown = size - defaultOrtographicSize;
  BottomBoundary = defaultBottomBoundary + grown;
  LeftBoundary = defaultLeftBoundary + 2 * grown * screenRatio;
  RightBoundary = defaultRightBoundary - 2 * grown * screenRatio;
}

void CameraFollowController::CheckBoundaries() {
  ::Engine::Transform* at = GetTransform();
  ::Engine::Vector3 position = at->Position();
  // FollowStep limited only the target, and by the boundaries from before the zoom. Here the
  // camera itself is moved at once, without easing, if the new ones leave it outside.
  if (position.y < BottomBoundary) position.y = BottomBoundary;
  if (position.x < LeftBoundary) position.x = LeftBoundary;
  // The right side comes last, so it wins when the zoom has made the two sides cross.
  if (position.x > RightBoundary) position.x = RightBoundary;
  at->SetPosition(position);
}

}  // namespace Quenthal
