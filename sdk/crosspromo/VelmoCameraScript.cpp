/*
 * Keeps the overlay camera's orthographic size at half the screen height. A polling routine after
 * start, a delayed request through the plug-in manager's hook and a direct static call all end in
 * RecalculateSizeNow, which acts only on a real change and then has the cross-promotion view lay
 * itself out again.
 */
#include "sdk/crosspromo/VelmoCameraScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "sdk/crosspromo/PMCameraControler.h"
#include "sdk/crosspromo/PMCrossPromoObject.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

namespace {

// The first check runs at once, so 50 checks span 49 waits, about 4.9 seconds.
constexpr int kStartChecks = 50;
constexpr float kStartCheckSeconds = 0.1f;

}  // namespace

void VelmoCameraScript::Awake() {
  ClaimInstance();
  velmoCamera = GetGameObject()->GetComponent<::Engine::Camera>();
  PlatformPluginManager::UpdateCamera = [] { PMCameraControler::UpdateCamera(); };
  PlatformPluginManager::RecalculateCameraSize = [] { RecalculateCameraSize(); };
  StartRoutine(FollowScreenAfterStart());
}

void VelmoCameraScript::OnDestroy() {
  // Only the registered instance clears the hooks; another copy going away leaves them in place.
  if (!IsInstance()) return;
  PlatformPluginManager::UpdateCamera = nullptr;
  PlatformPluginManager::RecalculateCameraSize = nullptr;
  ReleaseInstance();
}

void VelmoCameraScript::RecalculateCameraSize() {
  if (VelmoCameraScript* script = Instance()) script->StartRoutine(script->RecalculateAfterTwoFrames());
}

void VelmoCameraScript::RecalculateCameraSizeNow() {
  if (VelmoCameraScript* script = Instance()) script->RecalculateSizeNow();
}

// Orthographic size is half the visible height: 1080 pixels give 540. Integer division drops the
// odd pixel, so 1081 gives 540 too.
int VelmoCameraScript::TargetSize() { return ::Engine::Screen::Height() / 2; }

void VelmoCameraScript::RecalculateSizeNow() {
  ::Engine::Camera* camera = velmoCamera.Get();
  if (!camera) return;
  const auto target = static_cast<float>(TargetSize());
  const float old = camera->OrthographicSize();
  // Makes repeated checks cheap: with the size unchanged there is no log line and no new layout.
  if (old == target) return;
  if (QZLogger::DEBUG())
    QZLogger::Info("Screen size changed. New camera size: " + ::Engine::FloatToText(target) +
                   " (was: " + ::Engine::FloatToText(old) +
                   "). Time: " + ::Engine::FloatToText(::Engine::Time::CurrentTime()));
  // Set before the view is told, because its layout depends on the camera's size.
  camera->SetOrthographicSize(target);
  if (PMCrossPromoObject* view = PMCrossPromoObject::Instance()) view->UpdateSize();
}

::Engine::Routine VelmoCameraScript::RecalculateAfterTwoFrames() {
  co_await ::Engine::WaitForEndOfFrame{};
  co_await ::Engine::WaitForEndOfFrame{};
  RecalculateSizeNow();
}

::Engine::Routine VelmoCameraScript::FollowScreenAfterStart() {
  for (int check = 0; check < kStartChecks; ++check) {
    if (check > 0) co_await ::Engine::WaitForSeconds{kStartCheckSeconds};
    RecalculateSizeNow();
  }
}

}  // namespace PM
