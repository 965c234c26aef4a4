/*
 * Drives the more-games window from its template to its closing. ShowMoreGames activates the
 * object, starts the strip and hands the application list to two routines: one makes the icons,
 * the other checks every frame whether to open or give up. The icon callbacks move loadedIcons and
 * iconsFailedToLoad, which that check reads together with iconsListed_. Closing and failing both
 * stop the routines and the strip, deactivate the object and drop the icons before they raise
 * their event, so the next ShowMoreGames loads from the start. Positions are computed here: icon
 * rows in LayOutIcons, strip, title and list in LayOutPanel.
 */
#include "sdk/crosspromo/VelmoMoreGamesWindowManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UILayoutElement.h"
#include "engine/ui/UIScrollArea.h"
#include "sdk/crosspromo/AppBanner.h"
#include "sdk/crosspromo/AppIcon.h"
#include "sdk/crosspromo/MoreGamesListRules.h"
#include "sdk/crosspromo/PMMGAppList.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {
namespace {

using ::Engine::GameObject;
using ::Engine::Vector3;
using IconHandler = AppIcon::IconDelegate;

// Spreads the making of the icons over time instead of building the whole list in one go. An icon
// that could not be made takes the same pause.
constexpr float kIconCreationDelay = 0.01f;
// Where the icons' layout falls back to when an icon states no size.
constexpr float kDefaultCellWidth = 300;
// Between two icons of a row.
constexpr float kIconSpacing = 24;
// Below the strip: the title block, then the list; what is left of the
// title-and-margin height stays free under the list.
constexpr float kTitleBlockHeight = 180;

// An absent list and an empty one count the same here, while the check inside ShowMoreGamesWindow
// tests for absence alone.
bool HasEntries(const std::optional<PMMGAppList::List>& list) { return list && !list->empty(); }

const PMMGAppList::List& Entries(const std::optional<PMMGAppList::List>& list) {
  static const PMMGAppList::List none;
  return list ? *list : none;
}

bool IsInstalled(const std::string& appId) { return PluginManager::AppIsInstalled(appId); }

std::string OwnAppId() { return PluginManager::GetLocalParameter("appId"); }

void SetActive(const ::Engine::Handle<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// The orientation is taken once, when the component is made, and picks the icon template in
// CreateAppObjects. A later turn of the screen does not change it.
VelmoMoreGamesWindowManager::VelmoMoreGamesWindowManager()
    : isLandscape(::Engine::Screen::Width() > ::Engine::Screen::Height()) {}

// ---------------------------------------------------------------- [SECTION] making

VelmoMoreGamesWindowManager* VelmoMoreGamesWindowManager::Instance() {
  // A window already in the scene wins, whatever its orientation, so the screen is measured only
  // when a new one has to be made.
  if (VelmoMoreGamesWindowManager* held = Existing()) return held;
  const bool portrait = ::Engine::Screen::Width() < ::Engine::Screen::Height();
  const std::string path = std::string(TemplatePath) + (portrait ? "Portrait" : "Landscape");
  if (!::Engine::Templates::Contains(path)) {
    QZLogger::Warning("[More Games] No window template at " + path);
    return nullptr;
  }
  GameObject* object = ::Engine::Templates::Instantiate(path);
  // A template without this component also ends in null, so callers have to test the result even
  // when the template exists.
  auto* window = object ? object->GetComponent<VelmoMoreGamesWindowManager>() : nullptr;
  if (!window) return nullptr;
  window->ApplyDimness();
  return window;
}

// Leaves the window registered but dark, without input and inactive. ShowMoreGames activates the
// object, and OnMoreGamesOpened later switches on the input and the canvas.
void VelmoMoreGamesWindowManager::Awake() {
  ClaimInstance();
  SetCanvasEnabled(false);
  SetEventSystemActive(false);
  // Closed until shown.
  GetGameObject()->SetActive(false);
}

// Going away while shown counts as a closing: whoever took the touches or
// the back key for the window gets them back.
void VelmoMoreGamesWindowManager::OnDestroy() {
  const bool shown = IsShown();
  DestroyIcons();
  ReleaseInstance();
  // Raised last, when the icons are destroyed and the instance is released, so a listener does not
  // run in the middle of the teardown.
  if (shown) moreGamesClosed_.Raise();
}

// The fade lasts 0.01 s of real time, less than a frame: the dimmer takes its
// alpha at once.
void VelmoMoreGamesWindowManager::ApplyDimness() {
  const float dimness = ParseMoreGamesDimness(PluginManager::GetRemoteParameter(DimnessKey));
  if (::Engine::Sprite* dimmer = Dimmer.Get()) dimmer->SetAlpha(dimness);
  if (QZLogger::DEBUG()) QZLogger::Info("[More Games] Set dimness: " + ::Engine::FloatToText(dimness));
}

void VelmoMoreGamesWindowManager::Initialize(::Engine::Transform* parent) {
  if (parent) GetTransform()->SetParent(parent, false);
}

// ---------------------------------------------------------------- [SECTION] opening

bool VelmoMoreGamesWindowManager::IsShown() const { return GetGameObject()->ActiveSelf(); }

// True only when the window is really open. While it loads, the object is active but the canvas
// camera is still disabled, so the back key and the return from a pause are ignored until
// OnMoreGamesOpened has run.
bool VelmoMoreGamesWindowManager::CanvasEnabled() const {
  const ::Engine::Camera* canvas = VMMoreGamecCanvas.Get();
  return canvas && canvas->Enabled() && GetGameObject()->ActiveInHierarchy();
}

void VelmoMoreGamesWindowManager::ShowMoreGames() {
  // Active from here on, so IsShown is already true during loading and LateUpdate can keep the
  // layout current. A failure below takes it back through OnMoreGamesFailed.
  GetGameObject()->SetActive(true);
  LayOutPanel();
  if (!HasEntries(PMMGAppList::mgAppList) && !HasEntries(PMMGAppList::mgBannerList)) {
    OnMoreGamesFailed();
    return;
  }
  // The strip has to be started before LoadApps, because the wait begun there asks it whether a
  // picture is in or still expected.
  SetupBanner();
  // The list exists from LoadApps until DestroyIcons, so finding one means that the window was
  // neither closed nor failed since. The routine making the icons is left running and goes on
  // filling the list.
  if (appIconsCreated) {
    // The wait of the opening still loading would open it a second time.
    StopRoutine(showMoreGames);
    // Emptied so that a later StopRoutines does not hold on to the wait that was just stopped.
    showMoreGames = {};
    OnMoreGamesOpened();
  } else
    LoadApps();
}

// Runs at every ShowMoreGames that gets past the empty-list test, a re-opening included, with the
// entries chosen anew. Without a strip in the template the window works with icons alone.
void VelmoMoreGamesWindowManager::SetupBanner() {
  AppBanner* strip = banner.Get();
  if (!strip) return;
  std::vector<PMMGAppInfo> entries = MoreGamesBannersToShow(
      Entries(PMMGAppList::mgBannerList), OwnAppId(), MoreGamesBannerLimits::FromRemoteParameters(), &IsInstalled);
  strip->StartBannerSequence(std::move(entries), GetGameObject()->GetComponent<::Engine::UILayout>());
}

void VelmoMoreGamesWindowManager::LoadApps() {
  // Zero first, because a strip-only opening returns before the list is counted. NothingLeftToShow
  // then finds no icon outstanding and leaves the decision to the strip.
  iconsListed_ = 0;
  if (!HasEntries(PMMGAppList::mgAppList)) {
    if (::Engine::UIScrollArea* scroll = ScrollView.Get()) scroll->GetGameObject()->SetActive(false);
    showMoreGames = StartRoutine(ShowMoreGamesWindow());
    return;
  }
  // Failures of an earlier opening must not count against this one. The counterpart, loadedIcons,
  // is put back to zero by DestroyIcons when the window closes or fails.
  iconsFailedToLoad = 0;
  std::vector<PMMGAppInfo> listed = MoreGamesAppsToShow(*PMMGAppList::mgAppList, OwnAppId(),
                                                        MoreGamesLimits::FromRemoteParameters(), &IsInstalled);
  // Entries exist but the selection left none of them. The opening fails here even if the strip
  // has something to show.
  if (listed.empty()) {
    OnMoreGamesFailed();
    return;
  }
  if (::Engine::UIScrollArea* scroll = ScrollView.Get()) scroll->GetGameObject()->SetActive(true);
  // Engaged before the first icon is made: CreateAppObjects appends only to an existing list, and
  // a second ShowMoreGames recognises the running opening by it.
  appIconsCreated.emplace();
  appsToLoad = static_cast<int32_t>(listed.size());
  // Kept apart from appsToLoad, which OnInstalledAppsUpdated lowers and CountMoreGamesAppsToShow
  // may refill. This one stays the number of icons the opening set out with, to be compared with
  // the failures.
  iconsListed_ = appsToLoad;
  showMoreGames = StartRoutine(ShowMoreGamesWindow());
  // The routine receives the list by value, so the entries live in its own frame. It goes on
  // reading them after LoadApps has returned and its local is gone.
  createAppObjects = StartRoutine(CreateAppObjects(std::move(listed)));
}

::Engine::Routine VelmoMoreGamesWindowManager::CreateAppObjects(std::vector<PMMGAppInfo> apps) {
  const std::string path = std::string(IconTemplatePath) + (isLandscape ? "Landscape" : "Portrait");
  for (const PMMGAppInfo& app : apps) {
    ::Engine::Transform* list = MoreGamesListTransform.Get();
    // The parent is looked up again for every icon, since it may have gone during the pause
    // between two of them.
    GameObject* object = list ? ::Engine::Templates::Instantiate(path, list) : nullptr;
    AppIcon* icon = object ? object->GetComponent<AppIcon>() : nullptr;
    if (!icon) {
      // Counted as failed, so that the opening wait still ends.
      if (object) GameObject::Destroy(object);
      ++iconsFailedToLoad;
      co_await ::Engine::WaitForSecondsRealtime{kIconCreationDelay};
      continue;
    }
    object->GetTransform()->SetLocalScale({1, 1, 1});
    // Hidden until AppIconLoaded, so no empty frame shows in the list. LayOutIcons gives it a cell
    // all the same, so the icons already showing do not jump when its picture arrives.
    icon->SetActive(false);
    // Both handlers are bound, and the icon is put in the list, before SetAndLoad. An answer that
    // comes during that call is then counted, and a failing icon can be found and removed.
    icon->AppIconLoaded = IconHandler::Bind(this, &VelmoMoreGamesWindowManager::AppIconLoaded);
    icon->AppIconFailed = IconHandler::Bind(this, &VelmoMoreGamesWindowManager::AppIconFailed);
    // Without a list, as after DestroyIcons, there is nothing to append to.
    if (appIconsCreated) appIconsCreated->emplace_back(icon);
    LayOutIcons();
    icon->SetAndLoad(&app);
    co_await ::Engine::WaitForSecondsRealtime{kIconCreationDelay};
  }
}

// Each icon shows as soon as its picture is in.
void VelmoMoreGamesWindowManager::AppIconLoaded(AppIcon* icon) {
  if (!icon) return;
  ++loadedIcons;
  icon->SetActive(true);
}

void VelmoMoreGamesWindowManager::AppIconFailed(AppIcon* icon) {
  if (!icon) return;
  // Counted before the removal, because the wait compares this number with iconsListed_ and not
  // with the icons left in the list. With five listed, the fifth failure lets NothingLeftToShow
  // answer true, provided the strip expects nothing either.
  ++iconsFailedToLoad;
  RemoveIcon(icon);
}

::Engine::Routine VelmoMoreGamesWindowManager::ShowMoreGamesWindow() {
  while (true) {
    // Tested again in every frame, so lists that become absent during the wait end it.
    // OnMoreGamesFailed stops the routines, this one among them, which is why the return follows
    // at once.
    if (!PMMGAppList::mgAppList && !PMMGAppList::mgBannerList) {
      OnMoreGamesFailed();
      co_return;
    }
    const AppBanner* strip = banner.Get();
    // One picture is enough. The remaining icons go on loading behind the open window and appear
    // one after another.
    if (loadedIcons > 0 || (strip && strip->isSetUp)) {
      OnMoreGamesOpened();
      co_return;
    }
    if (NothingLeftToShow()) {
      OnMoreGamesFailed();
      co_return;
    }
    co_await ::Engine::NextFrame{};
  }
}

bool VelmoMoreGamesWindowManager::NothingLeftToShow() const {
  // An icon still on its way keeps the window waiting. With eight listed and seven failed the
  // answer is false, whatever the strip says.
  if (iconsFailedToLoad < iconsListed_) return false;
  const AppBanner* strip = banner.Get();
  return !strip || strip->ExpectsNoPicture();
}

void VelmoMoreGamesWindowManager::OnMoreGamesOpened() {
  SetEventSystemActive(true);
  // The height is settled before the canvas is enabled, so the first frame drawn already has the
  // list at its right size.
  UpdateAppWindowHeight();
  SetCanvasEnabled(true);
  // A re-opened window may have been scrolled. Value 0 is the start of the list, the same scale
  // that ProcessMGList writes.
  if (::Engine::UIScrollArea* scroll = ScrollView.Get()) scroll->SetValue(0);
  LayOutPanel();
  moreGamesOpened_.Raise();
  if (QZLogger::DEBUG()) QZLogger::Info("[More Games] More games showed");
}

// ---------------------------------------------------------------- [SECTION] closing

void VelmoMoreGamesWindowManager::Exit() {
  SetCanvasEnabled(false);
  OnMoreGamesClosed();
}

// Leaves the canvas to its caller: Exit disables it first. The event comes last, so a listener
// that shows the window again meets an inactive object without icons and starts a full load.
void VelmoMoreGamesWindowManager::OnMoreGamesClosed() {
  SetEventSystemActive(false);
  StopRoutines();
  if (AppBanner* strip = banner.Get()) strip->StopBannerSequence();
  GetGameObject()->SetActive(false);
  DestroyIcons();
  moreGamesClosed_.Raise();
  if (QZLogger::DEBUG()) QZLogger::Info("More Games closed");
}

// The strip is stopped here too: a failed opening must not keep its
// pictures held in the cache.
void VelmoMoreGamesWindowManager::OnMoreGamesFailed() {
  SetEventSystemActive(false);
  SetCanvasEnabled(false);
  StopRoutines();
  if (AppBanner* strip = banner.Get()) strip->StopBannerSequence();
  GetGameObject()->SetActive(false);
  DestroyIcons();
  moreGamesFailed_.Raise();
  QZLogger::Warning("More Games failed!");
}

void VelmoMoreGamesWindowManager::StopRoutines() {
  // Each handle is emptied after the stop, so a second call has nothing left to stop.
  // waitForInstalledAppsUpdate is not in this list; should it still fire after a closing,
  // OnInstalledAppsUpdated finds no icon list and returns.
  for (::Engine::RoutineHandle* routine : {&createAppObjects, &processMGList, &showMoreGames}) {
    StopRoutine(*routine);
    *routine = {};
  }
}

void VelmoMoreGamesWindowManager::DestroyIcons() {
  if (appIconsCreated)
    for (const ::Engine::Handle<AppIcon>& icon : *appIconsCreated)
      if (AppIcon* live = icon.Get()) GameObject::Destroy(live->GetGameObject());
  // The wait of the next opening opens the window as soon as this is above zero, so a count left
  // over would open it before any picture is in.
  loadedIcons = 0;
  // Resetting the optional, not just clearing the vector, is what tells ShowMoreGames to load
  // again.
  appIconsCreated.reset();
}

// The icon must not be null. Its entry leaves the list together with handles whose icon is already
// gone, then the object is destroyed and the others close the gap.
void VelmoMoreGamesWindowManager::RemoveIcon(AppIcon* icon) {
  if (appIconsCreated) {
    auto& icons = *appIconsCreated;
    icons.erase(std::remove_if(icons.begin(), icons.end(),
                               [icon](const ::Engine::Handle<AppIcon>& held) { return !held || held.Get() == icon; }),
                icons.end());
  }
  GameObject::Destroy(icon->GetGameObject());
  LayOutIcons();
}

// ---------------------------------------------------------------- [SECTION] each frame

void VelmoMoreGamesWindowManager::Update() {
  if (CanvasEnabled() && ::Engine::Input::GetKeyUp(::Engine::Input::BackKey)) Exit();
}

// The strip grows over a few frames: what lies under it follows.
void VelmoMoreGamesWindowManager::LateUpdate() { LayOutPanel(); }

void VelmoMoreGamesWindowManager::OnApplicationPause(bool paused) {
  // Only the return to the foreground matters, and only with the window open. A refresh still
  // waiting is replaced, so quick switches back and forth end in one refresh.
  if (paused || !CanvasEnabled()) return;
  StopRoutine(waitForInstalledAppsUpdate);
  waitForInstalledAppsUpdate = StartRoutine(WaitForInstalledAppsUpdate());
}

::Engine::Routine VelmoMoreGamesWindowManager::WaitForInstalledAppsUpdate() {
  co_await ::Engine::WaitForEndOfFrame{};
  OnInstalledAppsUpdated();
}

void VelmoMoreGamesWindowManager::OnInstalledAppsUpdated() {
  if (!appIconsCreated) return;
  const bool showInstalled = MoreGamesLimits::FromRemoteParameters().showInstalledApps;
  bool removed = false;
  // A copy: removing an icon changes the list.
  const std::vector<::Engine::Handle<AppIcon>> icons = *appIconsCreated;
  for (const ::Engine::Handle<AppIcon>& held : icons) {
    AppIcon* icon = held.Get();
    if (!icon) continue;
    // An icon stays when its application is not installed, or when installed ones are shown
    // anyway; then only its mark is refreshed. The rest are removed.
    if (!icon->IsAppInstalled() || showInstalled) {
      icon->SetInstalledAppGraphics();
      continue;
    }
    ++iconsFailedToLoad;
    RemoveIcon(icon);
    // The height rule takes this number, so it falls with every removed icon, and the height is
    // worked out once after the loop.
    --appsToLoad;
    removed = true;
  }
  if (removed) UpdateAppWindowHeight();
}

int VelmoMoreGamesWindowManager::CountMoreGamesAppsToShow() {
  // A count of at least one is reused, be it from an earlier call or from the last loaded list.
  // Zero is counted again each time, so lists that arrive later are noticed.
  if (appsToLoad >= 1) return appsToLoad;
  appsToLoad = CountMoreGamesApps(Entries(PMMGAppList::mgAppList), OwnAppId(), MoreGamesLimits::FromRemoteParameters(),
                                  &IsInstalled);
  return appsToLoad;
}

// ---------------------------------------------------------------- [SECTION] layout

void VelmoMoreGamesWindowManager::UpdateAppWindowHeight() {
  const ::Engine::UILayout* canvas = GetGameObject()->GetComponent<::Engine::UILayout>();
  MoreGamesHeightInput input;
  input.screenWidth = static_cast<float>(::Engine::Screen::Width());
  input.screenHeight = static_cast<float>(::Engine::Screen::Height());
  // The canvas may use other units than the screen, so its own extent is preferred. The screen
  // height serves only when there is no layout to ask.
  input.canvasHeight = canvas ? canvas->bMax.y - canvas->bMin.y : input.screenHeight;
  input.bannerHeight = banner ? banner->CalculateBannerTargetHeight() : 0;
  input.appsToLoad = appsToLoad;
  input.makersLayout = isTarvosk;
  const MoreGamesHeight height = MoreGamesListHeight(input);
  if (height.raisedToFloor)
    QZLogger::Warning("FAILSAFE! Setting preferred height to " +
                      ::Engine::FloatToText(MoreGamesLayout::MinimumListHeight));
  // Without a result from the rule the previous height stays in force.
  if (!height.preferredHeight) return;
  preferredListHeight_ = *height.preferredHeight;
  if (::Engine::UILayoutElement* layout = ScrollViewLayout.Get()) layout->preferredHeight = preferredListHeight_;
  LayOutPanel();
}

// Rows of three, each icon in a cell of its stated minimum size, the rows
// centred across the list.
void VelmoMoreGamesWindowManager::LayOutIcons() {
  if (!appIconsCreated) return;
  // The first live icon with a layout element sets the cell for the whole list, and a side it
  // leaves at zero keeps the default. With no size stated, the width is 300 + 24 = 324.
  float cellWidth = kDefaultCellWidth + kIconSpacing;
  float cellHeight = MoreGamesLayout::RowHeight;
  for (const ::Engine::Handle<AppIcon>& held : *appIconsCreated) {
    const AppIcon* icon = held.Get();
    const auto* element = icon ? icon->GetGameObject()->GetComponent<::Engine::UILayoutElement>() : nullptr;
    if (!element) continue;
    if (element->minWidth > 0) cellWidth = element->minWidth + kIconSpacing;
    if (element->minHeight > 0) cellHeight = element->minHeight;
    break;
  }
  // Dead handles are left out of the count, since it decides how many icons the last row has and
  // so where that row is centred.
  const int32_t count = static_cast<int32_t>(std::count_if(appIconsCreated->begin(), appIconsCreated->end(),
                                                            [](const ::Engine::Handle<AppIcon>& held) { return held.Get() != nullptr; }));
  int32_t index = 0;
  for (const ::Engine::Handle<AppIcon>& held : *appIconsCreated) {
    AppIcon* icon = held.Get();
    if (!icon) continue;
    const int32_t column = index % MoreGamesLayout::IconsPerRow, row = index / MoreGamesLayout::IconsPerRow;
    ++index;
    // A short last row is centred too.
    const int32_t inRow = std::min(MoreGamesLayout::IconsPerRow, count - row * MoreGamesLayout::IconsPerRow);
    // With cells 324 wide, a full row of three stands at -324, 0 and 324, and a last row of two at
    // -162 and 162.
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * cellWidth;
    // The list runs downwards from y = 0, and the half row puts the icon in the middle of its
    // cell. With cells 300 high the first two rows lie at -150 and -450.
    icon->GetTransform()->SetLocalPosition({x, -(static_cast<float>(row) + 0.5f) * cellHeight, -1});
  }
  // Rounded up, so four icons take (4 + 2) / 3 = 2 rows. The length below stays at 1 or more even
  // for an empty list.
  const int32_t rows = (index + MoreGamesLayout::IconsPerRow - 1) / MoreGamesLayout::IconsPerRow;
  if (::Engine::UIScrollArea* scroll = ScrollView.Get())
    scroll->SetContentLength(std::max(1.0f, static_cast<float>(rows) * cellHeight));
}

// From the canvas's top: the strip, as tall as its parent's minimum height,
// the title block, then the list area at its preferred height.
void VelmoMoreGamesWindowManager::LayOutPanel() {
  // Called before opening and again from LateUpdate, so it derives everything from the current
  // bounds and changes nothing when they are the same. With the top at 960 and a strip of 300, the
  // title is centred at 570 and the list begins at 480.
  const ::Engine::UILayout* canvas = GetGameObject()->GetComponent<::Engine::UILayout>();
  GameObject* parent = MoreGamesParent.Get();
  if (!canvas || !parent) return;
  const float top = canvas->bMax.y;
  float stripHeight = 0;
  if (AppBanner* strip = banner.Get()) {
    ::Engine::Transform* area = strip->GetTransform()->Parent();
    const auto* element = area ? area->GetGameObject()->GetComponent<::Engine::UILayoutElement>() : nullptr;
    stripHeight = element ? std::max(0.0f, element->minHeight) : 0;
    if (area) area->SetLocalPosition({0, top, area->LocalPosition().z});
  }
  // Looked up once: this runs every frame while the window shows.
  if (!title_.Get()) title_ = parent->GetTransform()->Find("Title");
  if (::Engine::Transform* title = title_.Get())
    title->SetLocalPosition({0, top - stripHeight - kTitleBlockHeight / 2, title->LocalPosition().z});
  ::Engine::UIScrollArea* scroll = ScrollView.Get();
  if (!scroll) return;
  // Until UpdateAppWindowHeight has stored a height, the minimum stands in for it.
  const float height = preferredListHeight_ > 0 ? preferredListHeight_ : MoreGamesLayout::MinimumListHeight;
  scroll->GetTransform()->SetLocalPosition({0, top - stripHeight - kTitleBlockHeight, scroll->GetTransform()->LocalPosition().z});
  scroll->SetVisibleAreaLength(height);
  if (::Engine::UIItem* background = scroll->backgroundUIItem.Get()) {
    if (auto* area = background->GetGameObject()->GetComponent<::Engine::UIHitArea>()) {
      const Vector3 size = area->Size();
      // The touch area follows the visible list: only its height changes, and its centre moves
      // half of that down, so its upper edge stays at the top of the list.
      area->SetSize({size.x, height, size.z});
      area->SetCenter({0, -height / 2, area->Center().z});
    }
  }
}

// ---------------------------------------------------------------- [SECTION] focus

void VelmoMoreGamesWindowManager::UpdateContentPanel(AppIcon* icon) {
  ::Engine::UIScrollArea* scroll = ScrollView.Get();
  if (!icon || !scroll) return;
  const Vector3 at = icon->GetTransform()->LocalPosition();
  const float travel = scroll->ContentLength() - scroll->VisibleAreaLength();
  // Rows lie at negative y, so the sign is turned to get a distance from the top. It is capped at
  // the travel, the farthest the list can scroll, for icons near the end.
  const float offset = std::min(-(at.y + MoreGamesLayout::FocusOffset), travel);
  // Two scrolls at once would pull the value towards different goals, so the earlier one ends
  // first.
  StopRoutine(processMGList);
  processMGList = StartRoutine(ProcessMGList({0, offset, at.z}));
}

::Engine::Routine VelmoMoreGamesWindowManager::ProcessMGList(Vector3 target) {
  float t = 0;
  while (t < 1) {
    // Each frame covers the share t of the distance still left, and t itself grows. With frames of
    // 0.1 s, t runs 0.2, 0.4, 0.6, 0.8, 1 and the distance left is 0.8, 0.48, 0.192, 0.0384, 0.
    // The last step lands exactly on the goal after about half a second.
    t = std::min(1.0f, t + 2 * ::Engine::Time::DeltaTime());
    ::Engine::UIScrollArea* scroll = ScrollView.Get();
    if (!scroll) co_return;
    const float travel = scroll->ContentLength() - scroll->VisibleAreaLength();
    // The scroll value is a share of the travel, which is measured again each frame because icons
    // may come or go meanwhile. A list that fits its area has no travel and goes to 0.
    const float goal = travel > 0 ? target.y / travel : 0;
    scroll->SetValue(scroll->Value() + (goal - scroll->Value()) * t);
    co_await ::Engine::NextFrame{};
  }
}

// ---------------------------------------------------------------- [SECTION] switches

void VelmoMoreGamesWindowManager::SetCanvasEnabled(bool enabled) {
  if (::Engine::Camera* canvas = VMMoreGamecCanvas.Get()) canvas->SetEnabled(enabled);
}

void VelmoMoreGamesWindowManager::SetEventSystemActive(bool active) { SetActive(EventSystem, active); }

}  // namespace PM
