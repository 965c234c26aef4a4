/*
 * Shows queued dialogs one at a time in immediate mode and raises the label the player pressed. A
 * request goes through the installed popup, or the desktop one when none is set; that one puts it
 * on the queue of a surviving component, whose draw call shows the front entry each frame. The
 * queue and the input token belong together: input is taken when a request is queued and given
 * back when the last one is answered.
 */
#include "sdk/manager/NativePopup.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIManager.h"
#include "sdk/manager/PluginManager.h"

namespace PM {
namespace {

// The one slot for a replacement popup, built on first use; Current reads it and SetCurrent writes
// it through this reference.
std::shared_ptr<INativePopup>& Installed() {
  static std::shared_ptr<INativePopup> popup;
  return popup;
}

}  // namespace

INativePopup& NativePopup::Current() {
  static DesktopNativePopup desktop;
  auto& installed = Installed();
  return installed ? *installed : desktop;
}

void NativePopup::SetCurrent(std::shared_ptr<INativePopup> popup) { Installed() = std::move(popup); }

bool DesktopNativePopup::ShowPopup(const std::string& title, const std::string& message,
                                   const std::vector<std::string>& buttons) {
  // False here means nothing was queued, so no click event will follow for this request.
  if (!::Engine::Runtime::Current()) {
    ::Orvandel::Log::Warning("PluginManager: no frame loop to show the dialog '" + title + "' on; it is dropped");
    return false;
  }
  auto* dialog = ::Engine::GameObject::SurvivingComponent<NativePopupDialog>(NativePopupDialog::ObjectName);
  // A dialog with no button could never be answered or closed.
  dialog->Enqueue({title, message, buttons.empty() ? std::vector<std::string>{"OK"} : buttons});
  return true;
}

void NativePopupDialog::Enqueue(Request request) {
  waiting_.push_back(std::move(request));
  TakeGameInput();
}

// Also while it shows: a dialog asked for before the game's UI was there
// (or whose switch a reset voided) still keeps it from taking taps.
void NativePopupDialog::TakeGameInput() {
  // The IsHeld test matters because this runs on every drawn frame: a lock already held is kept
  // rather than taken again.
  if (auto* ui = ::Engine::UIManager::Instance(); ui && !gameInput_.IsHeld())
    gameInput_ = ui->DisableInput("PluginManager dialog");
}

void NativePopupDialog::DrawImmediateGui() {
  if (waiting_.empty()) return;
  TakeGameInput();
  const Request& shown = waiting_.front();
  const float width = static_cast<float>(::Engine::Screen::Width());
  const float height = static_cast<float>(::Engine::Screen::Height());
  ::Engine::GUIStyle dim;
  dim.background = ::Engine::Color(0, 0, 0, 0.6f);
  ::Engine::GUI::Box(::Engine::GUI::Pixels(0, 0, width, height), "", dim);

  const float boxWidth = width * 0.7f;
  const float boxHeight = height * 0.5f;
  const float left = (width - boxWidth) / 2;
  const float top = (height - boxHeight) / 2;
  ::Engine::GUIStyle box;
  box.background = ::Engine::Color(0.15f, 0.15f, 0.18f, 1);
  ::Engine::GUI::Box(::Engine::GUI::Pixels(left, top, boxWidth, boxHeight), "", box);

  ::Engine::GUIStyle titleStyle;
  titleStyle.alignment = ::Engine::TextAnchor::UpperCenter;
  titleStyle.fontSize = ::Engine::GUI::FontSize + 4;
  ::Engine::GUI::Label(::Engine::GUI::Pixels(left + 20, top + 20, boxWidth - 40, 50), "<b>" + shown.title + "</b>",
                       titleStyle);
  ::Engine::GUIStyle messageStyle;
  messageStyle.wordWrap = true;
  messageStyle.alignment = ::Engine::TextAnchor::UpperCenter;
  ::Engine::GUI::Label(::Engine::GUI::Pixels(left + 20, top + 80, boxWidth - 40, boxHeight - 180), shown.message,
                       messageStyle);

  const float gap = 20;
  const auto count = static_cast<float>(shown.buttons.size());
  // The gaps stand between the buttons and at both ends. With a 700 wide box and two buttons each
  // is (700 - 60) / 2 = 320 wide, at left + 20 and left + 360. The count is at least 1, since
  // ShowPopup puts in "OK" for an empty list.
  const float buttonWidth = (boxWidth - gap * (count + 1)) / count;
  for (size_t i = 0; i < shown.buttons.size(); ++i) {
    const float x = left + gap + static_cast<float>(i) * (buttonWidth + gap);
    if (::Engine::GUI::Button(::Engine::GUI::Pixels(x, top + boxHeight - 90, buttonWidth, 70), shown.buttons[i])) {
      // Copied before the pop, because shown refers to the queue's front entry and ends with it.
      const std::string pressed = shown.buttons[i];
      waiting_.pop_front();
      if (waiting_.empty()) gameInput_.Release();
      // Raised last, when the queue and the lock are settled, so a handler may ask for another
      // dialog. The return is needed too: the loop's shown no longer exists.
      PluginManager::PopupButtonClickEvent().Raise(pressed);
      return;
    }
  }
}

}  // namespace PM
