/*
 * Start decides whether the component runs at all, picks the effect for the theme and builds the
 * pool. Update then pairs each press with the release after it and hands short moves to PlayAt,
 * which turns the screen point into a world position and plays the next pooled effect there. The
 * play depth is worked out once in Start and kept in positionForSpown, while x and y change with
 * each tap.
 */
#include "app/popups/generic/UITouchFeedback.h"

#include <cmath>

#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace Quenthal {
namespace {
using PMBindings::PM_RemoteParameters;
// The effects play at this depth below the camera's z.
constexpr float kEffectDepthFromCamera = 299;
}  // namespace

void UITouchFeedback::Start() {
  const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  isMainMenu = scene && scene->Name() == "Main_Scene";
  if (!isMainMenu || !PM_RemoteParameters::TOUCH_EFFECT_IN_MAIN_MENU()) {
    // Returning here leaves the pool empty, and disabling the component stops its Update.
    SetEnabled(false);
    return;
  }
  switch (PM_RemoteParameters::HOLIDAYS_TYPE()) {
    case PM_RemoteParameters::HolidaysType::none: templateTouchEffect = templateTouchEffectDefault; break;
    case PM_RemoteParameters::HolidaysType::christmas: templateTouchEffect = templateTouchEffectEventChristmas; break;
    default: break;  // other themes keep the effect the template chose
  }

  const Engine::Camera* view = camera.Get();
  const Engine::Vector3 at = view ? view->GetTransform()->Position() : Engine::Vector3::zero();
  // A camera at z -100 gives a play depth of -399. Without a camera the origin is used, which
  // gives -299.
  positionForSpown = {at.x, at.y, at.z - kEffectDepthFromCamera};
  for (int32_t i = 0; i < poolSize; ++i) {
    Engine::GameObject* effect = Engine::Templates::Instantiate(templateTouchEffect);
    // The same template is used on each pass, so one failure ends the loop and the pool stays
    // smaller than poolSize.
    if (!effect) break;
    effect->GetTransform()->SetPosition(at);
    effect->GetTransform()->SetEulerZ(0);
    auto* particles = effect->GetComponent<Engine::ParticleSystem>();
    if (!particles) particles = effect->GetComponentInChildren<Engine::ParticleSystem>(true);
    // An effect without a particle system, on itself or below it, stays out of the pool, so PlayAt
    // can count on each entry being playable.
    if (particles) touchEffects.emplace_back(particles);
  }
}

void UITouchFeedback::Update() {
  const Engine::Vector2 pointer = Engine::Input::MousePosition();
  if (Engine::Input::GetMouseButtonDown(0)) {
    positionDown = {pointer.x, pointer.y, 0};
    return;
  }
  if (!Engine::Input::GetMouseButtonUp(0)) return;
  positionUp = {pointer.x, pointer.y, 0};
  const float dx = positionUp.x - positionDown.x;
  const float dy = positionUp.y - positionDown.y;
  // The limit is exclusive: a move of 12 by 16 pixels measures exactly 20 and is no tap, while 12
  // by 15 measures about 19.2 and is one.
  if (std::sqrt(dx * dx + dy * dy) < TapDistance) PlayAt(positionUp);
}

void UITouchFeedback::PlayAt(Engine::Vector3 screenPosition) {
  const Engine::Camera* view = camera.Get();
  if (!view) return;
  const Engine::Ray ray{view->ScreenToWorldPoint(screenPosition), {0, 0, 1}};
  const auto hit = Engine::Physics::Raycast(ray);
  if (!hit) return;
  // The hit's z is ignored, so effects play at the depth set in Start however deep the collider
  // lies.
  positionForSpown.x = hit->point.x;
  positionForSpown.y = hit->point.y;
  // Effects destroyed with their scene drop out of the pool.
  while (!touchEffects.empty() && !touchEffects.front()) touchEffects.pop_front();
  // Past this check the front handle is known to be live, which the calls below rely on.
  if (touchEffects.empty()) return;
  Engine::Handle<Engine::ParticleSystem> effect = touchEffects.front();
  touchEffects.pop_front();
  effect->GetTransform()->SetPosition(positionForSpown);
  effect->Play();
  // Moving the used effect to the back makes the pool a ring: with five effects, the sixth tap
  // reuses the first.
  touchEffects.push_back(effect);
}

}  // namespace Quenthal
