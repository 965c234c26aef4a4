/*
 * Builds the styles both viewers draw with, and on a screen turn runs a routine that waits three
 * frames before calling the viewer's own relayout.
 */
#include "sdk/testing/ViewerFrame.h"

#include <utility>

#include "engine/math/Color.h"
#include "sdk/utilities/PMUtils.h"

namespace PM {

void ViewerFrame::PrepareStyles() {
  textStyle = PMUtils::CreateStyle(::Engine::GUIStyle{}, ::Engine::Color::white());
  textStyle.alignment = ::Engine::TextAnchor::MiddleLeft;
  textStyle.richText = false;
  backgroundStyle = PMUtils::CreateBackgroundBoxStyle({0, 0.5f, 0.5f}, 0.9f);
  // The default button: its text centred.
  buttonStyle = PMUtils::CreateStyle(::Engine::GUIStyle{}, ::Engine::TextAnchor::MiddleCenter);
}

void ViewerFrame::FollowTurn(::Engine::Behaviour& viewer, std::function<void()> relayout) {
  if (Settling() || ::Engine::Device::Orientation() == orientation_) return;
  settling_ = viewer.StartRoutine(Settle(std::move(relayout)));
}

::Engine::Routine ViewerFrame::Settle(std::function<void()> relayout) {
  for (int frame = 0; frame < 3; ++frame) co_await ::Engine::WaitForEndOfFrame{};
  // Recorded only after the wait: a routine cut short leaves the old value, so FollowTurn sees the
  // difference and starts again.
  orientation_ = ::Engine::Device::Orientation();
  relayout();
}

}  // namespace PM
