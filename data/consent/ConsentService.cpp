/*
 * Asks the user for consents through configured views, one view after another, and passes the
 * answers to a status controller. Starting the service takes a configuration, subscribes to the
 * controller, builds a sorted view list and then asks for the automatic types whose status is
 * still unknown. A request walks that list with a shared state object, gathers the answers and
 * applies them together after the last view, so a failing view leaves the stored statuses as they
 * were. Work that waits for the controller or a view is tied to a lifetime guard, which starting
 * renews and deinitializing ends.
 */
#include "data/consent/ConsentService.h"

#include <algorithm>
#include <climits>
#include <utility>

#include <fmt/format.h>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/logging/Log.h"
#include "core/reflection/ReflectionUtility.h"

namespace Orvandel::Privacy {

using Utility::ReflectionUtility;

namespace {
constexpr const char* kService = "ConsentService";
constexpr const char* kAsk = "AskForConsentAsync";
constexpr const char* kConfigNode = "ConsentConfigNode";

// Gives the rank of the most urgent type in a mask: Profiling with Over16YearsOld gives 2, the
// index of Profiling. A mask without a listed type gets INT_MAX and so sorts behind every ranked
// view.
size_t PriorityIndex(ConsentType mask) {
  const auto& priority = ConsentService::ConsentPriority();
  for (size_t i = 0; i < priority.size(); ++i)
    if (HasAny(mask, priority[i])) return i;
  return static_cast<size_t>(INT_MAX);
}
}  // namespace

// Progress of one request, shared by the callbacks of its views. The field next indexes
// consentViewsInfo_ and points at the first view not yet considered; collected grows in the order
// the views answer.
struct ConsentService::AskState {
  ConsentType consentType = ConsentType::None;
  size_t next = 0;
  ConsentStatusList collected;
  ConsentViewCallback done;
};

// The order in which views are shown, most urgent first. A type missing from this list can still
// be asked for, but does not raise its view's rank.
const std::vector<ConsentType>& ConsentService::ConsentPriority() {
  static const std::vector<ConsentType> priority = {ConsentType::PrivacyPolicy, ConsentType::Analytics,
                                                    ConsentType::Profiling, ConsentType::Over16YearsOld,
                                                    ConsentType::AdvertisingIdentifier};
  return priority;
}

ConsentService::ConsentService() = default;

ConsentService::~ConsentService() {
  // The delegate has to name the same object and method as the one added in Start. The check
  // covers a service that never started or was already deinitialized, where there is no
  // controller.
  if (consentStatusController_)
    consentStatusController_->ConsentStatusChanged().Remove(
        ::Engine::Delegate<void(ConsentType, ConsentStatus)>::Bind(this, &ConsentService::OnControllerStatusChanged));
}

void ConsentService::OnInitialize() {
  // A configuration handed to InitializeWith takes precedence and is moved out, so a later
  // initialization without one reads the document again.
  std::shared_ptr<ConsentConfigNode> config = std::move(pendingConfig_);
  if (config) {
    Start(std::move(config), std::move(pendingController_));
    return;
  }
  auto document = Core::Config();
  if (document) config = document->GetDeserializedPropertyTree<ConsentConfigNode>(ConsentConfigNode::ConfigKey);
  if (!config) config = std::make_shared<ConsentConfigNode>();
  auto section = document ? document->GetPropertyTree(ConsentConfigNode::ConfigKey) : nullptr;
  // Deserializing cannot tell a missing list from an empty one, so the raw section is checked for
  // the key. An empty list counts as configured; without a document or section the flag becomes
  // false and automatic asking stops with an error.
  config->hasConsentTypeViewConfigurations = section && section->ContainsKey("consentTypeViewConfigurations");
  Start(std::move(config), nullptr);
}

void ConsentService::InitializeWith(std::shared_ptr<ConsentConfigNode> config,
                                    std::shared_ptr<ConsentStatusController> controller) {
  // The arguments are ignored once the service is initialized. Otherwise they are parked in the
  // pending members, as OnInitialize takes no parameters.
  if (IsInitialized()) return;
  pendingConfig_ = std::move(config);
  pendingController_ = std::move(controller);
  Initialize();
}

void ConsentService::Start(std::shared_ptr<ConsentConfigNode> config,
                           std::shared_ptr<ConsentStatusController> controller) {
  config_ = config ? std::move(config) : std::make_shared<ConsentConfigNode>();
  // Renewed before any callback is wrapped below, because deinitializing ends the guard and the
  // service may be started again.
  guard_.Renew();
  consentStatusController_ =
      controller ? std::move(controller) : std::make_shared<ConsentStatusController>(config_->consentStatusDataTypeName);
  consentStatusController_->ConsentStatusChanged().Add(
      ::Engine::Delegate<void(ConsentType, ConsentStatus)>::Bind(this, &ConsentService::OnControllerStatusChanged));
  // Must come before the automatic request, which is checked against supportedConsentTypes_ and
  // walks the list built here.
  BuildViewList();
  AskForConsentAutomatically();
}

void ConsentService::OnDeinitialize() {
  consentViewsInfo_.clear();
  consentConfigurationView_.reset();
  supportedConsentTypes_ = ConsentType::None;
  if (consentStatusController_)
    consentStatusController_->ConsentStatusChanged().Remove(
        ::Engine::Delegate<void(ConsentType, ConsentStatus)>::Bind(this, &ConsentService::OnControllerStatusChanged));
  consentStatusController_.reset();
  // Ended before the views are released, so an answer given while a view is being destroyed no
  // longer works on a service that has dropped its controller.
  guard_.End();
  askingViews_.clear();
}

void ConsentService::OnControllerStatusChanged(ConsentType type, ConsentStatus status) {
  // Passes the controller's event on, so listeners can stay subscribed to the service while
  // controllers are replaced.
  consentStatusChanged_.Raise(type, status);
}

std::shared_ptr<ConsentViewInfo> ConsentService::ResolveView(
    const std::string& name, std::vector<std::pair<std::string, std::shared_ptr<ConsentViewInfo>>>& seen) {
  // Returns the same object for a repeated name, which lets BuildViewList merge several
  // configuration lines into one view. Names are compared as written: a class given once by its
  // current and once by a former name gets two entries.
  for (auto& [known, info] : seen)
    if (known == name) return info;
  const TypeInfo* type = ReflectionUtility::GetTypeIncludingFormerNames(name);
  if (!type) {
    Log::Error(fmt::format("{0} consent view type '{1}' not found. Check '{2}'.", kService, name, kConfigNode));
    return nullptr;
  }
  auto info = std::make_shared<ConsentViewInfo>();
  info->consentViewType = type;
  seen.emplace_back(name, info);
  return info;
}

void ConsentService::BuildViewList() {
  consentViewsInfo_.clear();
  supportedConsentTypes_ = ConsentType::None;
  std::vector<std::pair<std::string, std::shared_ptr<ConsentViewInfo>>> seen;
  for (const auto& configuration : config_->consentTypeViewConfigurations) {
    if (configuration.consentViewTypeName.empty()) continue;
    auto info = ResolveView(configuration.consentViewTypeName, seen);
    if (!info) continue;
    // Lines naming the same view add up: one for Analytics and one for Profiling give a single
    // view that covers both and is shown once. A line whose view cannot be resolved adds nothing
    // to the supported types.
    info->consentType |= configuration.consentType;
    supportedConsentTypes_ |= configuration.consentType;
    if (std::find(consentViewsInfo_.begin(), consentViewsInfo_.end(), info) == consentViewsInfo_.end())
      consentViewsInfo_.push_back(info);
  }
  // Sorted only after the loop, when the masks are complete. Being stable, the sort keeps
  // configuration order for views of equal rank.
  std::stable_sort(consentViewsInfo_.begin(), consentViewsInfo_.end(), [](const auto& a, const auto& b) {
    return PriorityIndex(a->consentType) < PriorityIndex(b->consentType);
  });
  consentConfigurationView_.reset();
  // Uses the same lookup, so a class that also serves as a consent view shares its info object. It
  // is not added to the list, so being the management view does not make it part of a request.
  if (!config_->consentManagementViewTypeName.empty())
    consentConfigurationView_ = ResolveView(config_->consentManagementViewTypeName, seen);
}

ConsentStatus ConsentService::GetConsentStatus(ConsentType consentType) {
  // A combined mask has no single status, so it is answered with a warning and Unknown;
  // GetConsentStatuses accepts masks and returns one entry per type.
  if (!IsSingleConsentType(consentType)) {
    Log::Warning(fmt::format(
        "{0} {1} invalid '{2}'. {1} method does not support '{2}' parameter in form of bitmask.", kService,
        "GetConsentStatus", "consentType"));
    return ConsentStatus::Unknown;
  }
  return consentStatusController_ ? consentStatusController_->GetConsentStatus(consentType) : ConsentStatus::Unknown;
}

void ConsentService::SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) {
  if (!consentStatusController_) return;
  // A mask is split into single types because the controller stores one status per type.
  for (ConsentType single : ConsentTypeValues())
    if (HasAny(consentType, single)) consentStatusController_->SetConsentStatus(single, consentStatus);
}

ConsentStatusList ConsentService::GetConsentStatuses(ConsentType mask) {
  ConsentStatusList statuses;
  for (ConsentType single : ConsentTypeValues())
    if (HasAny(mask, single)) statuses.emplace_back(single, GetConsentStatus(single));
  return statuses;
}

void ConsentService::ApplyConsentStatusChange(const ConsentStatusList& statuses) {
  if (!consentStatusController_) return;
  bool changed = false;
  for (const auto& [type, status] : statuses) {
    const ConsentStatus old = consentStatusController_->GetConsentStatus(type);
    // Unchanged statuses cause no write and no event. If two answers come in and one equals the
    // stored status, one is set, and a single save follows the loop; with no difference there is
    // no save.
    if (old == status) continue;
    Log::Info([&] {
      return fmt::format("{0} {1} consent type '{2}' status changed from '{3}' to '{4}'.", kService,
                         "ApplyConsentStatusChange", ToText(type), ToText(old), ToText(status));
    });
    consentStatusController_->SetConsentStatus(type, status);
    consentStatusChanged_.Raise(type, status);
    changed = true;
  }
  if (changed) consentStatusController_->SaveConsentStatuses({});
}

void ConsentService::AskForConsentAsync(ConsentType consentType, ConsentViewCallback done) {
  // Holds done by reference, so it can be used only up to the point where done is moved into the
  // state below.
  auto finish = [&done](ConsentViewResult result) {
    if (done) done(result);
  };
  // One unsupported type refuses the whole request: asking for Analytics and Profiling with only
  // Analytics supported leaves Profiling here, and no view is shown.
  const ConsentType unsupported = consentType & ~supportedConsentTypes_;
  if (unsupported != ConsentType::None) {
    Log::Error(fmt::format(
        "{0} {1} unable to ask for consent of type '{2}'. Supported consent types are '{3}'. Configure consent views "
        "for missing types in '{4}'.",
        kService, kAsk, ToText(unsupported), ToText(supportedConsentTypes_), kConfigNode));
    finish(ConsentViewResult(std::string("Unable to ask for consent. Unsupported consent type.")));
    return;
  }
  if (!consentStatusController_) {
    finish(ConsentViewResult(std::string("Consent service is not initialized.")));
    return;
  }
  auto state = std::make_shared<AskState>();
  state->consentType = consentType;
  state->done = std::move(done);
  // Views are given the current statuses, so the first one waits until the controller has
  // initialized.
  consentStatusController_->WaitForInitialization(guard_.Wrap([this, state] { AskNextView(state); }));
}

// Handles one view per call and is called again from that view's answer. The request ends when no
// further view matches or when a view fails; only the first case applies the collected statuses.
void ConsentService::AskNextView(std::shared_ptr<AskState> state) {
  auto finish = [state](const ConsentViewResult& result) {
    if (auto done = std::move(state->done)) done(result);
  };
  // Passes over views that share no type with the request. One shared type is enough, and the view
  // is then shown for its full mask: a request for Analytics alone also asks for Profiling when
  // one view covers both.
  while (state->next < consentViewsInfo_.size() &&
         !HasAny(consentViewsInfo_[state->next]->consentType, state->consentType))
    ++state->next;
  if (state->next >= consentViewsInfo_.size()) {
    ApplyConsentStatusChange(state->collected);
    finish(ConsentViewResult(state->collected));
    return;
  }
  // The index moves on before the view is shown, so a view that answers inside Show continues with
  // the next one instead of being shown again.
  const auto info = consentViewsInfo_[state->next++];
  const std::string className = info->consentViewType->FullName();
  Log::Info([&] {
    return fmt::format("{0} {1} for type {2} using view {3}.", kService, kAsk, ToText(info->consentType), className);
  });
  auto view = info->consentViewType->CreateInstanceAs<IConsentView>();
  if (!view) {
    Log::Error(fmt::format("{0} {1} could not create consent view '{2}'. Check '{3}'.", kService, kAsk, className,
                           kConfigNode));
    finish(ConsentViewResult(std::string("Configuration error. Invalid consent type for view.")));
    return;
  }
  // The view has to support everything configured for it, not just the types of this request,
  // because it is handed the statuses of its full mask.
  if (!HasAll(view->SupportedConsentTypes(), info->consentType)) {
    Log::Error(fmt::format(
        "{0} {1} '{2}' does not support consent types '{3}'. Asking for consent type '{4}' failed. Fix configuration "
        "in '{5}'.",
        kService, kAsk, className, ToText(state->consentType & ~view->SupportedConsentTypes()),
        ToText(state->consentType), kConfigNode));
    finish(ConsentViewResult(std::string("Configuration error. Invalid consent type for view.")));
    return;
  }
  // The view is kept alive until it answers, or until the service goes.
  askingViews_.push_back(view);
  view->Show(GetConsentStatuses(info->consentType),
             guard_.Wrap([this, state, info, asked = view.get(), className](const ConsentViewResult& result) mutable {
               // Held to the end of the answer: the view may still be on the stack.
               std::shared_ptr<IConsentView> view;
               // The raw pointer is only compared, never dereferenced, so the callback does not
               // own the view; askingViews_ holds the reference instead.
               if (auto it = std::find_if(askingViews_.begin(), askingViews_.end(),
                                          [asked](const auto& v) { return v.get() == asked; });
                   it != askingViews_.end()) {
                 view = std::move(*it);
                 askingViews_.erase(it);
               }
               const ConsentType mask = info->consentType;
               Log::Info([mask, className, result] {
                 std::string text = std::string(kService) + " " + kAsk + " for type " + ToText(mask) + " using view " +
                                    className + ". Result is ";
                 if (!result.HasError()) {
                   text += "\n";
                   for (const auto& [type, status] : result.ConsentsStatuses())
                     text += ToText(type) + " : " + ToText(status);
                 } else {
                   text += "an error: '" + result.Error() + "'.";
                 }
                 return text;
               });
               view.reset();
               if (result.HasError()) {
                 if (auto done = std::move(state->done)) done(result);
                 return;
               }
               // Repeated types are kept. When two views answer for the same type, both entries
               // are applied in view order, so the later answer is the one that stays.
               state->collected.insert(state->collected.end(), result.ConsentsStatuses().begin(),
                                       result.ConsentsStatuses().end());
               AskNextView(state);
             }));
}

// Shows the management view with the statuses of all types, whatever the configured views support.
// The caller gets an error result when no such view is configured or it cannot be created as a
// consent view.
void ConsentService::OpenConsentManagementAsync(ConsentViewCallback done) {
  std::shared_ptr<IConsentView> view;
  if (consentConfigurationView_ && consentConfigurationView_->consentViewType)
    view = consentConfigurationView_->consentViewType->CreateInstanceAs<IConsentView>();
  if (!view) {
    if (done) done(ConsentViewResult(std::string("Configuration consent view is not configured.")));
    return;
  }
  view->Show(GetConsentStatuses(ConsentType::All),
             [this, alive = guard_.Token(), view, done = std::move(done)](const ConsentViewResult& result) mutable {
               view.reset();
               // The caller hears back even when the service went meanwhile.
               if (alive.IsAlive() && !result.HasError()) ApplyConsentStatusChange(result.ConsentsStatuses());
               if (auto callback = std::move(done)) callback(result);
             });
}

void ConsentService::AskForConsentAutomatically() {
  Log::Info([&] { return fmt::format("{0} {1}", kService, "AskForConsentAutomatically"); });
  if (!config_->hasConsentTypeViewConfigurations) {
    Log::Error(fmt::format("{0} {1} '{2}' is not configured. This is required for {0} to work.", kService,
                           "AskForConsentAutomatically", kConfigNode));
    return;
  }
  ConsentType automatic = ConsentType::None;
  // Takes the type from every automatic line that names a view; the statuses are not looked at
  // yet.
  for (const auto& configuration : config_->consentTypeViewConfigurations)
    if (configuration.askForConsentAutomatically && !configuration.consentViewTypeName.empty())
      automatic |= configuration.consentType;
  consentStatusController_->WaitForInitialization(guard_.Wrap([this, automatic] {
    ConsentType toAsk = ConsentType::None;
    // Checked inside the callback, when the controller has initialized. If Analytics and Profiling
    // are automatic and Analytics already has an answer, only Profiling is requested.
    for (ConsentType single : ConsentTypeValues())
      if (HasAny(automatic, single) && GetConsentStatus(single) == ConsentStatus::Unknown) toAsk |= single;
    if (toAsk == ConsentType::None) return;
    // No caller waits for this result, so the callback is empty; the answers take effect through
    // ApplyConsentStatusChange.
    AskForConsentAsync(toAsk, {});
  }));
}

}  // namespace Orvandel::Privacy
