/*
 * Hooks two handlers onto the camera of its own object while enabled; the first saves and clears
 * the global fog flag, the second restores it.
 */
#include "sdk/crosspromo/DisableFogPerCamera.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RenderSettings.h"

namespace PM {

namespace {
using RenderHandler = ::Engine::Delegate<void()>;
}

void DisableFogPerCamera::OnEnable() {
  camera_ = GetGameObject()->GetComponent<::Engine::Camera>();
  if (::Engine::Camera* camera = camera_.Get()) {
    camera->PreRender.Add(RenderHandler::Bind(this, &DisableFogPerCamera::OnPreRender));
    camera->PostRender.Add(RenderHandler::Bind(this, &DisableFogPerCamera::OnPostRender));
  }
}

void DisableFogPerCamera::OnDisable() {
  // Uses the handle kept by OnEnable; without a camera there is nothing to unhook.
  if (::Engine::Camera* camera = camera_.Get()) {
    camera->PreRender.Remove(RenderHandler::Bind(this, &DisableFogPerCamera::OnPreRender));
    camera->PostRender.Remove(RenderHandler::Bind(this, &DisableFogPerCamera::OnPostRender));
  }
}

void DisableFogPerCamera::OnPreRender() {
  // Read afresh before each draw, so a fog change between frames is kept.
  revertFogState = ::Engine::RenderSettings::Fog();
  ::Engine::RenderSettings::SetFog(false);
}

void DisableFogPerCamera::OnPostRender() { ::Engine::RenderSettings::SetFog(revertFogState); }

}  // namespace PM
