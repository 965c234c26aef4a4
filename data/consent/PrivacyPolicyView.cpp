/*
 * Runs one ask through the native popup. Show stores the request in pending_, claims the
 * process-wide ShowingView pointer, subscribes to the controller on the callback object and opens
 * the popup with texts and addresses from the config. The controller's PopupClosed leads to
 * OnPopupClosed, which takes everything down through Close and then answers. Close is the common
 * end for an answer, a failed start and the destructor, and it hands out the pending request once.
 */
#include "data/consent/PrivacyPolicyView.h"

#include <exception>
#include <string>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"
#include "core/platform/NativeProxyUtility.h"
#include "data/consent/NativePrivacyPopup.h"
#include "data/consent/PrivacyPolicyViewConfigNode.h"
#include "data/consent/PrivacyPolicyViewController.h"
#include "engine/core/Runtime.h"

namespace Orvandel::Privacy {

namespace {
using Handler = ::Engine::Delegate<void()>;
using Native::NativeProxyUtility;

// The one native popup is shown by at most one view at a time.
const PrivacyPolicyView*& ShowingView() {
  static const PrivacyPolicyView* showing = nullptr;
  return showing;
}

// A configured text is a string key when the localization service knows it.
std::string Localized(const std::string& text) {
  std::string found;
  if (auto* localization = Core::Localization(); localization && localization->TryGetString(text, found)) return found;
  return text;
}
}  // namespace

// A view destroyed while showing frees the popup for others; its callback is dropped unanswered.
PrivacyPolicyView::~PrivacyPolicyView() {
  if (pending_) Close();
}

void PrivacyPolicyView::Show(const ConsentStatusList& statuses, ConsentViewCallback done) {
  // pending_ catches a second Show on this view, ShowingView one on another view.
  if (pending_ || ShowingView()) {
    if (done) done(ConsentViewResult(std::string("Can't show multiple consent screens at once")));
    return;
  }
  // Claimed before the popup opens, since a popup may report its closing from within the Show
  // call, and OnPopupClosed answers from pending_.
  pending_ = std::make_unique<Pending>(Pending{statuses, std::move(done)});
  ShowingView() = this;
  try {
    auto* controller =
        NativeProxyUtility::GetOrAddNativeProxy<PrivacyPolicyViewController>(NativePrivacyPopup::CallbackObjectName);
    controller->PopupClosed.Add(Handler::Bind(this, &PrivacyPolicyView::OnPopupClosed));

    std::shared_ptr<PrivacyPolicyViewConfigNode> config;
    if (auto document = Core::Config())
      config = document->GetDeserializedPropertyTree<PrivacyPolicyViewConfigNode>(PrivacyPolicyViewConfigNode::ConfigKey);
    // Without a config document or section the node's own defaults apply: built-in texts, empty
    // addresses, game paused.
    if (!config) config = std::make_shared<PrivacyPolicyViewConfigNode>();

    auto popup = NativePrivacyPopup::Current();
    popup->ConfigureTosAndPrivacyPolicyPopup(config->pauseGameWhenDisplayingPopup);
    popup->ShowTosAndPrivacyPolicyPopup(Localized(config->popupTitle), Localized(config->popupContent),
                                        Localized(config->termsOfServiceButtonLabel),
                                        Localized(config->privacyPolicyButtonLabel),
                                        Localized(config->acknowledgeButtonLabel), config->termsOfServiceUrl,
                                        config->privacyPolicyUrl);
  } catch (const std::exception& e) {
    // The popup could not be shown: the ask ends with that failure.
    Log::Error(std::string("PrivacyPolicyView could not show the popup: ") + e.what());
    // Close gives null when the popup had closed before the exception came, so done isn't answered
    // twice.
    if (auto failed = Close(); failed && failed->done) failed->done(ConsentViewResult(std::string(e.what())));
  }
}

void PrivacyPolicyView::OnPopupClosed() {
  // Closed before done runs, so the callback may call Show again. A repeated report finds nothing
  // pending and is ignored.
  auto closed = Close();
  if (!closed) return;
  ConsentStatusList granted;
  granted.reserve(closed->statuses.size());
  for (const auto& [type, status] : closed->statuses) granted.emplace_back(type, ConsentStatus::Granted);
  if (closed->done) closed->done(ConsentViewResult(std::move(granted)));
}

std::unique_ptr<PrivacyPolicyView::Pending> PrivacyPolicyView::Close() {
  // The callback object lives in the engine's scene: with no runtime left (a
  // view that goes with its service at exit) there is none to take back.
  if (auto* controller = ::Engine::Runtime::Current()
                             ? NativeProxyUtility::GetNativeProxy<PrivacyPolicyViewController>(
                                   NativePrivacyPopup::CallbackObjectName)
                             : nullptr) {
    // Bound to the same object and method as in Show, so that Remove matches the handler added
    // there.
    controller->PopupClosed.Remove(Handler::Bind(this, &PrivacyPolicyView::OnPopupClosed));
    NativeProxyUtility::RemoveNativeProxy<PrivacyPolicyViewController>(NativePrivacyPopup::CallbackObjectName);
  }
  if (ShowingView() == this) ShowingView() = nullptr;
  return std::move(pending_);
}

}  // namespace Orvandel::Privacy
