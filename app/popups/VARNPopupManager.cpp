#include "app/popups/VARNPopupManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/VARNConstants.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"
#include "engine/bundles/BundledTemplate.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/text/StringFormat.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// The kinds that may be queued while one of them is queued, presented or shown.
bool MayRepeat(EnumPopup kind) {
  switch (kind) {
    case EnumPopup::Information:
    case EnumPopup::Confirmation:
    case EnumPopup::DiamondsReceived:
    case EnumPopup::GoldReceived:
    case EnumPopup::SkillsReceived:
    case EnumPopup::RubiesReceived:
    case EnumPopup::Rewards:
      return true;
    default:
      return false;
  }
}

bool Contains(const std::vector<EnumPopup>& list, EnumPopup kind) {
  return std::find(list.begin(), list.end(), kind) != list.end();
}

// The event summary's template: the asset of its content bundle names a
// built-in builder, so it is usable only while the bundle is loaded and
// carries the asset. Downloaded text may name only a popup template.
std::optional<PopupTemplate> EventSummaryTemplate(const std::string& name) {
  auto* assets = SharedManager::AssetsManager();
  if (!assets || !assets->AssetBundleExist(kEventSharedBundle)) return std::nullopt;
  auto bundle = assets->GetAssetBundleForID(kEventSharedBundle);
  std::optional<std::string> path =
      bundle ? Engine::BundledTemplatePath(*bundle, name, kPopupTemplateFolder) : std::nullopt;
  if (!path) return std::nullopt;
  return PopupTemplate{std::move(*path)};
}

// How far a popup's drawn parts reach in front of and behind its root.
struct DepthReach {
  float front = 0;
  float back = 0;
};

DepthReach ReachOf(const PopupController& popup) {
  // A smaller z is nearer the viewer. Offsets are summed down the tree with
  // the half turn's mirrored depth; scale is left out, as the entrance
  // scales the content up from below 1 and resting layouts keep z at 1.
  DepthReach reach;
  auto walk = [&](auto& self, const Engine::Transform& node, float z, float direction) -> void {
    const Engine::GameObject* object = node.GetGameObject();
    if (object->GetComponent<Engine::Sprite>() || object->GetComponent<Engine::TextMesh>() ||
        object->GetComponent<Engine::MeshRenderer>() || object->GetComponent<Engine::TrailRenderer>()) {
      reach.front = std::max(reach.front, -z);
      reach.back = std::max(reach.back, z);
    }
    if (node.LocalEulerY() != 0) direction = -direction;
    for (const Engine::Transform* child : node.Children())
      self(self, *child, z + direction * child->LocalPosition().z, direction);
  };
  walk(walk, *popup.GetTransform(), 0, 1);
  return reach;
}

}  // namespace

VARNPopupManager::VARNPopupManager() : templateNames(BuildPopupTemplateNames()) {}

VARNPopupManager::~VARNPopupManager() = default;

void VARNPopupManager::Awake() {
  amountOfVisiblePopups_ = 0;
  isWhileShowing_ = false;
  currentlyShowing_ = EnumPopup::Count;
}

void VARNPopupManager::OnDestroy() {
  ReleaseInstance();
}

// ---- Texts --------------------------------------------------------------------------

std::string VARNPopupManager::Localized(std::string_view key) {
  if (auto* locale = ::Orvandel::Core::Locale()) return locale->GetString(key);
  return std::string(key);
}

std::string VARNPopupManager::LocalizedFormat(std::string_view key, const std::string& argument) {
  return LocalizedFormat(key, std::vector<std::string>{argument});
}

std::string VARNPopupManager::LocalizedFormat(std::string_view key, const std::vector<std::string>& arguments) {
  const std::string text = Localized(key);
  try {
    const std::vector<Engine::FormatArg> values(arguments.begin(), arguments.end());
    return Engine::FormatList(text, values);
  } catch (const Engine::FormatError& error) {
    ::Orvandel::Log::Error("The text of " + std::string(key) + " does not format: " + error.what());
    return text;
  }
}

// ---- Reading --------------------------------------------------------------------------

PopupController* VARNPopupManager::GetCurrentPopup() const {
  return visiblePopups_.empty() ? nullptr : visiblePopups_.back().Get();
}

int32_t VARNPopupManager::NumberOfVisiblePopups() const {
  return static_cast<int32_t>(std::count_if(visiblePopups_.begin(), visiblePopups_.end(), [](const PopupHandle& p) {
    return p && !p->IsBeingDestroyed();
  }));
}

bool VARNPopupManager::FindInQueue(EnumPopup kind) const {
  return std::any_of(visiblePopups_.begin(), visiblePopups_.end(),
                     [kind](const PopupHandle& p) { return p && p->Type == kind; });
}

bool VARNPopupManager::AnyPopupHiding() const {
  return std::any_of(visiblePopups_.begin(), visiblePopups_.end(),
                     [](const PopupHandle& p) { return p && p->IsWhileHiding; });
}

float VARNPopupManager::newDepth() const {
  // From where each popup stands, not a sum of reservations: a kept screen
  // stays where it is, and one that hid in the middle leaves the others put.
  float depth = 0;
  for (const auto& handle : visiblePopups_)
    if (auto* popup = handle.Get(); popup && !popup->IsWhileHiding)
      depth = std::min(depth, popup->GetTransform()->LocalPosition().z - ReservedDepth(*popup));
  return depth;
}

float VARNPopupManager::ReservedDepth(const PopupController& popup) {
  const DepthReach reach = ReachOf(popup);
  return std::max(popup.DepthRequired, reach.front + reach.back + kDepthMargin);
}

void VARNPopupManager::placeInFrontOfStack(PopupController& popup) const {
  // The stack's nearest part; the reservations assume the new popup reaches
  // no farther behind its root than the one below it, which a popup with a
  // dimmer of its own does.
  bool any = false;
  float stackFront = 0;
  for (const auto& handle : visiblePopups_) {
    const PopupController* p = handle.Get();
    if (!p || p == &popup || p->IsWhileHiding) continue;
    const float nearest = p->GetTransform()->LocalPosition().z - ReachOf(*p).front;
    stackFront = any ? std::min(stackFront, nearest) : nearest;
    any = true;
  }
  if (!any) return;
  Engine::Transform* t = popup.GetTransform();
  Engine::Vector3 at = t->LocalPosition();
  const float farthestAllowed = stackFront - kDepthMargin;
  const float back = ReachOf(popup).back;
  if (at.z + back <= farthestAllowed) return;
  at.z = farthestAllowed - back;
  t->SetLocalPosition(at);
}

// ---- Queue ----------------------------------------------------------------------------

bool VARNPopupManager::IsDroppedAsDuplicate(EnumPopup kind, bool forceAdd) const {
  if (forceAdd || MayRepeat(kind)) return false;
  if (kind == currentlyShowing_) return true;
  for (const auto& queued : popupsActionQueue_)
    if (queued.PopupType == kind) return true;
  return FindInQueue(kind);
}

void VARNPopupManager::addPopupToQueue(EnumPopup kind, PopupAction request, bool forceAdd) {
  // The one-shot flag and the locks handed over belong to this request,
  // queued or dropped: a dropped one gives them back as it goes.
  const bool exempt = std::exchange(ignoreDefaultBackButtonLocking, false);
  for (auto& lock : pendingLocks_) request.Hold(std::move(lock));
  pendingLocks_.clear();
  if (IsDroppedAsDuplicate(kind, forceAdd)) return;
  request.PopupType = kind;
  request.serial = ++nextSerial_;
  request.ignoreDefaultBackButtonLocking = exempt;
  popupsActionQueue_.push_back(std::move(request));
}

void VARNPopupManager::QueueHolding(Engine::LockToken lock, const std::function<void()>& open) {
  pendingLocks_.push_back(std::move(lock));
  if (open) open();
  if (pendingLocks_.empty()) return;
  // Nothing was queued: the lock and the flag it set go back now.
  pendingLocks_.clear();
  ignoreDefaultBackButtonLocking = false;
}

void VARNPopupManager::Update() {
  if (delaying_) {
    tempAction_.Delay -= Engine::Time::DeltaTime();
    if (tempAction_.Delay > 0) return;
    delaying_ = false;
    performAction(tempAction_);
    return;
  }
  if (isWhileShowing_ || IsWhileHiding || popupsActionQueue_.empty()) return;

  tempAction_ = popupsActionQueue_.front();
  queueLock_.Release();
  if (!tempAction_.ignoreDefaultBackButtonLocking)
    queueLock_ = VARNBackButtonManager::Hold("popup queue: presenting " + std::string(EnumName(tempAction_.PopupType)));
  isWhileShowing_ = true;
  currentlyShowing_ = tempAction_.PopupType;
  presented_ = nullptr;
  if (tempAction_.Delay > 0) {
    delaying_ = true;
    return;
  }
  performAction(tempAction_);
}

void VARNPopupManager::performAction(const PopupAction& request) {
  const PopupAction taken = request;  // the step may change tempAction_ or the queue
  if (taken.Method) taken.Method(taken.Callback, taken.CallbackHide);
  else dropPresentation("a request of kind " + std::string(EnumName(taken.PopupType)) + " has no presenting step");
  // Only the taken request leaves the queue, wherever it now stands.
  auto it = std::find_if(popupsActionQueue_.begin(), popupsActionQueue_.end(),
                         [&](const PopupAction& a) { return a.serial == taken.serial; });
  if (it != popupsActionQueue_.end()) popupsActionQueue_.erase(it);
}

// ---- Ending presentations ----------------------------------------------------------------

void VARNPopupManager::endPresentation(PopupController* keeper) {
  isWhileShowing_ = false;
  currentlyShowing_ = EnumPopup::Count;
  delaying_ = false;
  presented_ = nullptr;
  queueLock_.Release();
  // Nothing of the ended request stays here: its popup holds the callbacks
  // it needs, and what the caller's callbacks hold goes with them.
  PopupAction ended = std::exchange(tempAction_, PopupAction{});
  owedAnswer_ = {};
  std::vector<Engine::LockToken> locks = ended.TakeLocks();
  if (keeper) keeper->HoldEntranceLocks(std::move(locks));
}

void VARNPopupManager::ReleaseHeldAtExit() {
  if (isWhileShowing_) endPresentation(nullptr);
  queueLock_.Release();
  for (PopupAction& waiting : popupsActionQueue_) waiting.TakeLocks();
  pendingLocks_.clear();
}

void VARNPopupManager::holdForTakenRequest(Engine::LockToken lock) {
  if (!isWhileShowing_) return;  // nothing is presented: the lock goes back as it goes
  tempAction_.Hold(std::move(lock));
}

void VARNPopupManager::dropPresentation(const std::string& why) {
  if (!isWhileShowing_) return;
  ::Orvandel::Log::Error("Popup request of kind " + std::string(EnumName(tempAction_.PopupType)) +
                         " dropped: " + why);
  endPresentation(nullptr);
}

void VARNPopupManager::presentationAborted(PopupController* popup) {
  if (!isWhileShowing_ || presented_.Get() != popup) return;
  endPresentation(nullptr);
}

void VARNPopupManager::showPopupFinished(PopupController* popup, bool ignoreDefaultBackButton) {
  if (!popup) return;
  const bool presentingIt = isWhileShowing_ && (presented_.Get() == popup || !presented_);
  // A one-shot flag no request took is spent here too, so it cannot exempt
  // some later, unrelated request.
  if (!ignoreDefaultBackButton) ignoreDefaultBackButtonLocking = false;
  if (presentingIt) {
    // The queue's level goes back now. With the flag the request's own
    // levels go back too; without it the popup keeps them, for its entry
    // animation to give back (or its end, whichever comes first).
    endPresentation(ignoreDefaultBackButton ? nullptr : popup);
  }
  // A popup whose exit began never joins the stack.
  if (popup->IsWhileHiding || popup->IsBeingDestroyed()) return;
  if (std::any_of(visiblePopups_.begin(), visiblePopups_.end(),
                  [popup](const PopupHandle& p) { return p.Get() == popup; }))
    return;

  // Again as it joins: its first frame may have laid out parts behind it.
  placeInFrontOfStack(*popup);
  ++amountOfVisiblePopups_;
  popup->IsShowFinished = true;
  visiblePopups_.push_back(popup);

  if (!popup->ignoreDefaultBackQueue) {
    PopupHandle handle(popup);
    Engine::Handle<VARNPopupManager> self(this);
    const bool isPause = popup->Type == EnumPopup::Pause;
    popup->standardBackAction = Action([handle, self, isPause] {
      PopupController* p = handle.Get();
      if (!p) return;
      Action resume;
      if (isPause && self) resume = Action([self] {
        if (self) self->defaultActionOnResumeGame();
      });
      p->Hide(resume, false, Engine::Ease::InBack, 0.35f, false);
    });
    if (auto* back = VARNBackButtonManager::Instance()) back->AddBackAction(popup->standardBackAction);
  }
  popup->AfterAddBackButtonAction.InvokeIfSet();
}

void VARNPopupManager::hidePopupFinished(PopupController* popup) {
  auto it = std::find_if(visiblePopups_.begin(), visiblePopups_.end(),
                         [popup](const PopupHandle& p) { return p.Get() == popup; });
  if (it != visiblePopups_.end()) {
    visiblePopups_.erase(it);
    amountOfVisiblePopups_ = std::max(0, amountOfVisiblePopups_ - 1);
    if (popup && popup->Type == EnumPopup::Pause) IsPaused = false;
  }
  // Entries of popups that died without hiding go too, and leave the count.
  const auto swept = std::erase_if(visiblePopups_, [](const PopupHandle& p) { return !p; });
  amountOfVisiblePopups_ = std::max(0, amountOfVisiblePopups_ - static_cast<int32_t>(swept));
  OnHidePopup.Raise();
}

// ---- Presenting ---------------------------------------------------------------------------

PopupController* VARNPopupManager::instantiatePopup(EnumPopup kind) {
  const PopupTemplate* found = GetTemplate(kind);
  PopupController* popup = nullptr;
  if (found) {
    Engine::GameObject* parent = PopupsParent.Get();
    popup = found->Instantiate(parent ? parent->GetTransform() : GetTransform());
  }
  if (!popup) {
    dropPresentation("its template \"" + templateNames.at(kind) + "\" is missing");
    return nullptr;
  }
  popup->Type = kind;
  return popup;
}

void VARNPopupManager::presentPopup(PopupController* popup, Action onShown, Action onHidden, Action whileHide) {
  // A kept popup still on screen or moving refuses to show again; without an
  // entrance to end it, the presentation ends here or the queue waits for good.
  OwedAnswer owed = std::exchange(owedAnswer_, OwedAnswer{});
  if (popup->IsVisible() || popup->IsWhileAnimation()) {
    if (!presented_) dropPresentation("its popup is still visible or animating");
    return;
  }
  if (isWhileShowing_ && !presented_) presented_ = popup;
  if (owed.popup.Get() == popup) popup->OweHiddenAnswer(std::move(owed.answer));
  placeInFrontOfStack(*popup);
  popup->Show(std::move(onShown), std::move(onHidden), std::move(whileHide), Engine::Ease::OutBack);
}

VARNPopupManager::Action VARNPopupManager::standardOnShown(PopupController* popup, Action callback,
                                                           bool ignoreDefaultBackButton) {
  Engine::Handle<VARNPopupManager> self(this);
  PopupHandle handle(popup);
  return Action([self, handle, callback, ignoreDefaultBackButton] {
    if (self && handle) self->showPopupFinished(handle.Get(), ignoreDefaultBackButton);
    callback.InvokeIfSet();
  });
}

VARNPopupManager::Action VARNPopupManager::standardOnHidden(PopupController* popup, Action callbackHide) {
  Engine::Handle<VARNPopupManager> self(this);
  PopupHandle handle(popup);
  // The exit end and a destroy before it both end the request: one answer.
  Action answer = callbackHide.Once();
  owedAnswer_ = OwedAnswer{handle, answer};
  return Action([self, handle, answer] {
    answer.InvokeIfSet();
    if (self) self->hidePopupFinished(handle.Get());
  });
}

VARNPopupManager::Action VARNPopupManager::standardWhileHide(PopupController* popup) {
  PopupHandle handle(popup);
  return Action([handle] {
    auto* back = VARNBackButtonManager::Instance();
    PopupController* p = handle.Get();
    // Only this popup's own back action, wherever it stands; one that never
    // joined the stack pushed none.
    if (back && p && p->standardBackAction) back->RemoveAction(p->standardBackAction);
  });
}

PopupAction VARNPopupManager::request(PresentingMethod method, Action callback, Action callbackHide) {
  PopupAction made;
  made.Method = PopupAction::PresentingStep::Bind(this, method);
  made.Callback = std::move(callback);
  made.CallbackHide = std::move(callbackHide);
  return made;
}

PopupController* VARNPopupManager::presentFreshPopup(
    const FreshScreen& screen, const std::function<void(PopupController&, PresentSteps&)>& prepare) {
  PopupController* popup =
      instantiatePopup(screen.templateKind == EnumPopup::Count ? screen.kind : screen.templateKind);
  if (!popup) return nullptr;
  popup->Type = screen.kind;
  popup->GetTransform()->SetLocalPosition({0, 0, screen.depth});
  popup->DestroyOnHide = true;
  PresentSteps steps{standardOnShown(popup, screen.callback), standardOnHidden(popup, screen.callbackHide),
                     standardWhileHide(popup)};
  if (prepare) prepare(*popup, steps);
  presentPopup(popup, std::move(steps.onShown), std::move(steps.onHidden), std::move(steps.whileHide));
  return popup;
}

// ---- Templates ---------------------------------------------------------------------------

const PopupTemplate* VARNPopupManager::GetTemplate(EnumPopup kind) {
  const auto index = static_cast<int32_t>(kind);
  if (index < 0 || index >= kPopupKindCount) return nullptr;
  auto& slot = Templates[static_cast<size_t>(index)];
  const auto name = templateNames.find(kind);
  if (name == templateNames.end()) return nullptr;
  if (kind == EnumPopup::EventSummaryPopup) {
    // Asked of its bundle every time; never served from the cache.
    slot = EventSummaryTemplate(name->second);
    return slot ? &*slot : nullptr;
  }
  if (!slot) {
    const std::string path = kPopupTemplateFolder + name->second;
    if (Engine::Templates::Contains(path)) slot = PopupTemplate{path};
  }
  return slot ? &*slot : nullptr;
}

void VARNPopupManager::PreloadTemplates(EnumState state) {
  if (state == currentState_) return;
  currentState_ = state;
  StopRoutine(preload_);
  preload_ = StartRoutine(preloadRoutine(state));
  for (PopupHandle* kept : {&Options, &Pause, &Inventory, &ItemDetailsNew, &Shop, &ChestInfoPopup,
                            &SummaryEnemiesPopup, &SkillsPopup, &GameResultsPopup, &SpecialEventsPopup,
                            &NewSpecialOfferPopup, &DoubleSpecialOfferPopup, &EnterYourName})
    kept->Reset();
}

Engine::Routine VARNPopupManager::preloadRoutine(EnumState state) {
  for (int32_t i = 0; i < kPopupKindCount; ++i) {
    const auto kind = static_cast<EnumPopup>(i);
    const bool wanted = Contains(always_Preload, kind) ||
                        (state == EnumState::Manu && Contains(onlyMenu_Preload, kind)) ||
                        (state == EnumState::Game && Contains(onlyGame_Preload, kind)) ||
                        (state == EnumState::EventMenu && Contains(onlyEventMenu_Preload, kind));
    auto& slot = Templates[static_cast<size_t>(i)];
    if (!wanted) {
      slot.reset();
      continue;
    }
    if (slot) continue;
    if (kind == EnumPopup::EventSummaryPopup) {
      GetTemplate(kind);
      continue;
    }
    // One template per frame, as an asynchronous load would arrive.
    co_await Engine::NextFrame{};
    if (!Templates[static_cast<size_t>(i)]) GetTemplate(kind);
  }
}

// ---- Clearing ----------------------------------------------------------------------------

void VARNPopupManager::Clear() {
  // Dropped requests give back what they hold as they go; the taken one,
  // still presenting, keeps its own through its copy.
  popupsActionQueue_.clear();

  auto popups = std::move(visiblePopups_);
  visiblePopups_.clear();
  // Their callers are leaving with the scene: none is answered, or it
  // would queue its next step into the scene that follows.
  for (auto it = popups.rbegin(); it != popups.rend(); ++it)
    if (auto* popup = it->Get()) {
      popup->DropHiddenAnswer();
      popup->Destroy();
    }
  amountOfVisiblePopups_ = 0;
}

void VARNPopupManager::CloseAllPopups() {
  // Each hide removes its own entry when it ends; nothing is popped here.
  const auto popups = visiblePopups_;
  for (auto it = popups.rbegin(); it != popups.rend(); ++it)
    if (auto* popup = it->Get()) popup->HideClick();
}

void VARNPopupManager::defaultActionOnResumeGame() {
  Engine::Time::SetTimeScale(VARNConstants::VARNDefaultTimeScale);
  Engine::Time::SetFixedDeltaTime(0.02f);
}

}  // namespace Quenthal
