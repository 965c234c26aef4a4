/*
 * Runs the banner strip as one endless routine: fetch a picture, put it on an image, show the
 * strip, wait, repeat. MainLoop hands work to the other methods through two flags,
 * isWaitingForBannerToLoad and settingBannerGraphic; it raises one, starts the step and sleeps
 * until the step lowers it. Loaded pictures live in three parallel lists, bannersTexture,
 * loadedBanners and registeredResources, which must grow and shrink together because one index
 * reads them all. StartBannerSequence has to run before anything shows, and StopBannerSequence or
 * destruction gives the held pictures back to the cache.
 */
#include "sdk/crosspromo/AppBanner.h"

#include <algorithm>
#include <optional>

#include "core/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextCase.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UILayoutElement.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/PMActivityTracker.h"
#include "sdk/utilities/PMNewResourceManager.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

namespace {

// One image in view and one parked to its right for the next slide. SetBannerTexture and
// SlideInNextBanner address them as 0 and 1, so the number cannot change alone.
constexpr int kImages = 2;

// A missing rectangle measures 0, which RootWidth and CalculateBannerTargetHeight take as "width
// not known" and answer with a fallback.
float Width(const ::Engine::UILayout* rect) { return rect ? rect->bMax.x - rect->bMin.x : 0.0f; }
float Height(const ::Engine::UILayout* rect) { return rect ? rect->bMax.y - rect->bMin.y : 0.0f; }

// Seconds in the invariant culture; empty is the default, anything else
// that does not parse is 0.
float RefreshSeconds() {
  // Asked for at each wait, so a changed parameter takes effect from the next wait on.
  const std::string text = PluginManager::GetRemoteParameter(AppBanner::RefreshRateKey);
  if (text.empty()) return AppBanner::DefaultRefreshSeconds;
  const std::optional<float> parsed = ::Engine::ParseFloat(text);
  return parsed ? *parsed : 0.0f;
}

}  // namespace

// ---------------------------------------------------------------- [SECTION] set-up

void AppBanner::Awake() { FindParts(); }

// The cache's events are static and hold this object's address, so the handlers must be off before
// the strip is gone.
void AppBanner::OnDestroy() {
  Unsubscribe();
  ReleaseBanners();
}

// Fills just the handles that are still empty, so it can run again at each start and keeps what
// was set beforehand. The parent gets a layout element if it has none, since the strip's height is
// stored there.
void AppBanner::FindParts() {
  if (!bannerImgRoot.Get() && GetTransform()->ChildCount() > 0)
    bannerImgRoot = ::Engine::GetOrAddComponent<::Engine::UILayout>(*GetTransform()->GetChild(0)->GetGameObject());
  if (!parentLayoutElement.Get() && GetTransform()->Parent())
    parentLayoutElement =
        ::Engine::GetOrAddComponent<::Engine::UILayoutElement>(*GetTransform()->Parent()->GetGameObject());
  if (!thisRectTransform.Get()) thisRectTransform = ::Engine::GetOrAddComponent<::Engine::UILayout>(*GetGameObject());
}

int AppBanner::currentBanner() {
  // The cast keeps the comparison signed: -1 stays -1 before the first picture, so that adding one
  // gives index 0. Compared unsigned, -1 would count as past the end and become 0, and the next
  // step would start from there.
  if (currentBanner_ >= static_cast<int>(bannersTexture.size())) currentBanner_ = 0;
  return currentBanner_;
}

// Wraps forward steps: with three pictures, 2 + 1 = 3 is stored as 0. With no pictures it stores 0
// as well, so callers test for an empty list before indexing.
void AppBanner::SetCurrentBanner(int value) {
  currentBanner_ = value >= static_cast<int>(bannersTexture.size()) ? 0 : value;
}

// Restarts the strip from nothing: images cleared, height 0 and root hidden until
// ShowBannerTexture turns it on. The old loop is stopped before the new one starts, as two loops
// would share the same flags and lists.
void AppBanner::StartBannerSequence(std::vector<PMMGAppInfo> entries, ::Engine::UILayout* canvas) {
  FindParts();
  canvasRectTransform = canvas;
  apps = std::move(entries);
  CreateBannerObjects();
  currentBanner_ = -1;
  isWaitingForBannerToLoad = false;
  ApplyFirstBannerAnimation();
  SetParentMinHeight(0);
  if (::Engine::UILayout* root = bannerImgRoot.Get()) root->GetGameObject()->SetActive(false);
  StopRoutine(mainLoop_);
  // A slide of the last rotation would move the root this one just put back.
  StopRoutine(sliding_);
  // With no awaited tag, a late answer to the previous rotation fails the comparison in
  // ResourceLoaded and is released instead of joining the new lists.
  awaited_.clear();
  mainLoop_ = StartRoutine(MainLoop());
}

bool AppBanner::AllImages() const {
  if (static_cast<int>(bannerChildObjectsImages.size()) != kImages) return false;
  for (const auto& image : bannerChildObjectsImages)
    if (!image.Get()) return false;
  return true;
}

void AppBanner::CreateBannerObjects() {
  ::Engine::UILayout* root = bannerImgRoot.Get();
  // Without a root no images are made; AllImages then stays false and SetBannerTexture ends at
  // once each round.
  if (!root) return;
  if (AllImages()) {
    root->GetTransform()->SetLocalPosition({});
    for (const auto& image : bannerChildObjectsImages) {
      // An image 0 without a texture is how SetBannerTexture recognises the first picture of a
      // rotation, which is placed without a slide.
      image->ClearTexture();
      image->GetTransform()->SetLocalPosition({});
      image->GetTransform()->SetLocalScale(::Engine::Vector3::one());
    }
  } else {
    for (int i = 0; i < kImages; ++i) {
      ::Engine::GameObject* made = ::Engine::GameObject::Create("banner", root->GetTransform());
      // New objects are put on the strip's own layer so that they are treated like the strip
      // itself.
      made->SetLayer(GetGameObject()->Layer());
      made->GetTransform()->SetLocalPosition({});
      made->GetTransform()->SetLocalScale(::Engine::Vector3::one());
      auto* element = made->AddComponent<::Engine::UILayoutElement>();
      element->minWidth = StripWidth();
      element->minHeight = ParentMinHeight();
      bannerChildObjectsImages.emplace_back(made->AddComponent<::Engine::RawImage>());
    }
  }
  UpdateBannerSize();
}

// The remote value wins, then the local one; when both are empty the template's setting stays.
// Case does not matter, but the word does: "true" turns the growth on, while "1" or "yes" turns it
// off.
void AppBanner::ApplyFirstBannerAnimation() {
  std::string value = PluginManager::GetRemoteParameter(FirstBannerAnimKey);
  if (value.empty()) value = PluginManager::GetLocalParameter(FirstBannerAnimKey);
  if (!value.empty()) enableBannerStartAnimation = ::Engine::ToUpperInvariant(value) == "TRUE";
}

// ---------------------------------------------------------------- [SECTION] rotation

::Engine::Routine AppBanner::MainLoop() {
  const auto waitingForLoad = [this] { return isWaitingForBannerToLoad; };
  const auto settingGraphic = [this] { return settingBannerGraphic; };
  while (true) {
    if (!apps.empty()) {
      // Raised before the request, because RequestBannerResource may lower it within the call,
      // when no application is left or the answer comes at once. Raised afterwards, it would never
      // be lowered and the loop would hang. Once the queue is empty this step is skipped and the
      // loop turns over the pictures it already holds.
      isWaitingForBannerToLoad = true;
      RequestBannerResource();
      co_await ::Engine::WaitWhile(waitingForLoad);
    }
    // Raised first for the same reason: except for a slide, SetBannerTexture lowers it before
    // returning.
    settingBannerGraphic = true;
    SetBannerTexture();
    co_await ::Engine::WaitWhile(settingGraphic);
    ShowBannerTexture();
    co_await WaitBeforeLoadNextBanner();
  }
}

void AppBanner::RequestBannerResource() {
  while (!apps.empty() && PluginManager::AppIsInstalled(apps.front().appId)) apps.erase(apps.begin());
  if (apps.empty()) {
    isWaitingForBannerToLoad = false;
    return;
  }
  Subscribe();
  // Tag and id are copied out before the entry is erased; ResourceLoaded later pairs the id with
  // the picture. One request at a time is waited for, so the two still belong together then.
  currentRequestedResource = apps.front().iconInResources;
  currentRequestedBannerId = apps.front().appId;
  apps.erase(apps.begin());
  awaited_ = currentRequestedResource;
  // Counted before asking: the answer may come within the call.
  ++unanswered_[currentRequestedResource];
  PMNewResourceManager::LoadResource(currentRequestedResource, true);
}

// Whether the answer is to one of the strip's own requests; it is then no
// longer waited for, and nothing more is listened to once all are in.
bool AppBanner::TakeAnswer(const std::string& tag) {
  // The events carry answers for everyone using the cache, so a tag the strip did not ask for is
  // ignored here. The count covers a tag asked for in two rotations: at 2, the first answer leaves
  // 1 and the strip goes on listening.
  const auto asked = unanswered_.find(tag);
  if (asked == unanswered_.end()) return false;
  if (--asked->second <= 0) unanswered_.erase(asked);
  if (unanswered_.empty()) Unsubscribe();
  return true;
}

void AppBanner::ResourceLoaded(Texture texture, const std::string& tag) {
  if (!TakeAnswer(tag)) return;
  // Asked for by a rotation that has stopped since: nobody shows it now.
  if (tag != awaited_) {
    PMNewResourceManager::ReleaseResource(tag);
    return;
  }
  awaited_.clear();
  // The size follows the latest loaded picture and feeds the target height; a null texture leaves
  // the former size in place.
  if (texture) bannerTextureSize = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  // All three lists get their entry here, even for a null texture, which ShowPicture later shows
  // as a cleared image.
  registeredResources.push_back(tag);
  bannersTexture.push_back(std::move(texture));
  loadedBanners.push_back(currentRequestedBannerId);
  isWaitingForBannerToLoad = false;
}

void AppBanner::ResourceFailed(const std::string& tag) {
  // TakeAnswer must stand first: it counts the answer off even when the tag is no longer awaited.
  // A failed tag enters no list, and the loop simply goes on with the pictures it has.
  if (!TakeAnswer(tag) || tag != awaited_) return;
  awaited_.clear();
  QZLogger::Warning("FAILED to load banner: " + tag);
  isWaitingForBannerToLoad = false;
}

// Removing first keeps one handler per event however many requests are made; a doubled handler
// would count one answer twice. Removal depends on a newly bound delegate comparing equal to the
// one added.
void AppBanner::Subscribe() {
  Unsubscribe();
  PMNewResourceManager::ResourceLoadedEvent.Add(
      ::Engine::Delegate<void(Texture, const std::string&)>::Bind(this, &AppBanner::ResourceLoaded));
  PMNewResourceManager::FailToLoadResourceEvent.Add(
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &AppBanner::ResourceFailed));
}

void AppBanner::Unsubscribe() {
  PMNewResourceManager::ResourceLoadedEvent.Remove(
      ::Engine::Delegate<void(Texture, const std::string&)>::Bind(this, &AppBanner::ResourceLoaded));
  PMNewResourceManager::FailToLoadResourceEvent.Remove(
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &AppBanner::ResourceFailed));
}

// Both indices must be valid, as neither is checked. A picture that cannot be shown clears the
// image, so the previous application's picture does not stay up under the new id.
void AppBanner::ShowPicture(int image, int picture) {
  ::Engine::RawImage* target = bannerChildObjectsImages[static_cast<size_t>(image)].Get();
  const Texture& texture = bannersTexture[static_cast<size_t>(picture)];
  if (!target) return;
  if (texture && texture->ShowAs(target->PicturePath())) target->TextureShown();
  else target->ClearTexture();
}

void AppBanner::SetBannerTexture() {
  // Also puts image 1 one strip width to the right of image 0, where a slide expects to find it.
  UpdateBannerSize();
  if (!AllImages()) {
    // Every way out must lower this flag, here or at the end of the slide, or MainLoop waits for
    // ever.
    settingBannerGraphic = false;
    return;
  }
  if (!bannerChildObjectsImages[0]->HasTexture() && !bannersTexture.empty()) {
    SetCurrentBanner(currentBanner() + 1);
    const int shown = currentBanner();
    ShowPicture(0, shown);
    _appId = loadedBanners[static_cast<size_t>(shown)];
    isSetUp = true;
    settingBannerGraphic = false;
    return;
  }
  SetCurrentBanner(currentBanner() + 1);
  // Skips past applications installed since their picture was loaded. After an erase the same
  // index already names the next picture, and currentBanner wraps it when the last was removed: of
  // three pictures, dropping index 2 leaves two and continues at 0.
  while (!bannersTexture.empty() && PluginManager::AppIsInstalled(loadedBanners[static_cast<size_t>(currentBanner())])) {
    // Taken once for all three lists: after the first erase currentBanner could wrap to 0 and the
    // other two would lose the wrong entry.
    const auto at = static_cast<std::ptrdiff_t>(currentBanner());
    PMNewResourceManager::ReleaseResource(registeredResources[static_cast<size_t>(at)]);
    bannersTexture.erase(bannersTexture.begin() + at);
    loadedBanners.erase(loadedBanners.begin() + at);
    registeredResources.erase(registeredResources.begin() + at);
  }
  const size_t left = bannersTexture.size();
  if (left == 0) {
    QZLogger::Warning("SetBannerTexture - NO MORE TEXTURES! Not changing texture.");
    settingBannerGraphic = false;
  } else if (left == 1 && apps.empty()) {
    // A single picture with nothing queued has nothing to slide to, so both images get it and stay
    // still.
    ShowPicture(0, 0);
    ShowPicture(1, 0);
    _appId = loadedBanners[0];
    settingBannerGraphic = false;
  } else {
    sliding_ = StartRoutine(SlideInNextBanner());
  }
}

::Engine::Routine AppBanner::SlideInNextBanner() {
  ::Engine::Transform* root = bannerImgRoot.Get() ? bannerImgRoot->GetTransform() : nullptr;
  // The id changes as the slide begins, so a tap during it opens the incoming application.
  const int next = currentBanner();
  ShowPicture(1, next);
  _appId = loadedBanners[static_cast<size_t>(next)];
  if (root) {
    const ::Engine::Vector3 start = root->LocalPosition();
    const ::Engine::Vector3 target{start.x - RootWidth(), start.y, start.z};
    // From the real time gone, not by adding up fractions: three frames of a
    // tenth would add up to a hair under one and take a fourth.
    float elapsed = 0, t = 0;
    while (t < 1) {
      co_await ::Engine::NextFrame{};
      elapsed += ::Engine::Time::UnscaledDeltaTime();
      t = std::min(1.0f, elapsed / SlideSeconds);
      root->SetLocalPosition(start + (target - start) * t);
    }
    // The root jumps back and image 0 takes over the incoming picture with no wait between, so no
    // frame shows the old picture again.
    root->SetLocalPosition({});
  }
  if (const ::Engine::RawImage* incoming = bannerChildObjectsImages[1].Get())
    bannerChildObjectsImages[0]->SetTexture(incoming->Texture());
  settingBannerGraphic = false;
}

// ---------------------------------------------------------------- [SECTION] showing

void AppBanner::ShowBannerTexture() {
  if (!_appId.empty()) PMActivityTracker::TrackAppImpression(_appId, PMImpressionType::more_games_banner);
  if (::Engine::UILayout* root = bannerImgRoot.Get()) root->GetGameObject()->SetActive(true);
  bannerTargetHeight = CalculateBannerTargetHeight();
  if (enableBannerStartAnimation) {
    // Only a collapsed strip grows. A round that arrives during the growth leaves the height
    // alone, and later rounds set it directly.
    if (isBannerCollapsed) {
      StopRoutine(growing_);
      growing_ = StartRoutine(AnimateExpandBanner());
    } else if (!animatingBanner) {
      SetParentMinHeight(bannerTargetHeight);
    }
    isBannerCollapsed = false;
  } else {
    SetParentMinHeight(bannerTargetHeight);
  }
  UpdateBannerSize();
}

// Keeps the picture's proportions: a 1024 by 256 picture on a strip 512 wide gives 256 * 512 /
// 1024 = 128. With a width unknown, an upright or square screen uses the picture's own height, a
// wide one a third of the canvas or screen height, whichever is larger.
float AppBanner::CalculateBannerTargetHeight() const {
  const float width = StripWidth();
  if (width != 0 && bannerTextureSize.x != 0) return bannerTextureSize.y * width / bannerTextureSize.x;
  const int screenWidth = ::Engine::Screen::Width(), screenHeight = ::Engine::Screen::Height();
  if (screenWidth <= screenHeight) return bannerTextureSize.y;
  const float canvasHeight = Height(canvasRectTransform.Get());
  return canvasHeight > static_cast<float>(screenHeight) ? canvasHeight / 3 : static_cast<float>(screenHeight) / 3;
}

// Grows in equal steps, one at the end of each frame, landing exactly on
// the target.
::Engine::Routine AppBanner::AnimateExpandBanner() {
  animatingBanner = true;
  if (bannerExpandAnimFrames >= 1) {
    SetParentMinHeight(0);
    // With 5 frames and a target of 100 the step is 20: the loop sets 20, 40, 60 and 80, and the
    // line after the last wait sets 100. Below one frame the target is set at once.
    const float step = bannerTargetHeight / static_cast<float>(bannerExpandAnimFrames);
    for (int frame = 1; frame < bannerExpandAnimFrames && ParentMinHeight() < bannerTargetHeight; ++frame) {
      co_await ::Engine::WaitForEndOfFrame{};
      SetParentMinHeight(std::min(ParentMinHeight() + step, bannerTargetHeight));
      UpdateBannerSize();
    }
    co_await ::Engine::WaitForEndOfFrame{};
  }
  SetParentMinHeight(bannerTargetHeight);
  UpdateBannerSize();
  animatingBanner = false;
}

// Waits at least a frame, so that a zero refresh time cannot spin the loop
// within one frame when no new picture comes.
::Engine::Routine AppBanner::WaitBeforeLoadNextBanner() {
  const float seconds = RefreshSeconds();
  const float start = ::Engine::Time::RealtimeSinceStartup();
  do {
    co_await ::Engine::NextFrame{};
    // The flag is lowered only here, so a tap made during a load or slide is kept and ends the
    // next wait after one frame.
    if (bannerClicked) {
      bannerClicked = false;
      co_return;
    }
  } while (::Engine::Time::RealtimeSinceStartup() - start < seconds);
}

// What the window's layout would do: the images side by side across the
// strip, the root stretched over it, the strip as tall as its parent's
// minimum height, and the tap area over all of it.
void AppBanner::UpdateBannerSize() {
  // Width is read from the strip and written back centred, so repeated calls do not change it. For
  // 600 by 100 the strip spans -300 to 300 and -100 to 0, with image centres at (0, -50) and (600,
  // -50). The root's position is not touched, which leaves a running slide undisturbed.
  const float width = StripWidth(), height = ParentMinHeight();
  if (::Engine::UILayout* strip = thisRectTransform.Get()) {
    strip->bMin = {-width / 2, -height, 0};
    strip->bMax = {width / 2, 0, 0};
  }
  if (::Engine::UILayout* root = bannerImgRoot.Get()) {
    root->bMin = {-width / 2, -height, 0};
    root->bMax = {width / 2, 0, 0};
  }
  for (size_t i = 0; i < bannerChildObjectsImages.size(); ++i) {
    ::Engine::RawImage* image = bannerChildObjectsImages[i].Get();
    if (!image) continue;
    if (auto* element = image->GetGameObject()->GetComponent<::Engine::UILayoutElement>()) {
      element->minWidth = width;
      element->minHeight = height;
    }
    image->SetSize({width, height});
    image->GetTransform()->SetLocalPosition({static_cast<float>(i) * width, -height / 2, 0});
  }
  if (auto* area = GetGameObject()->GetComponent<::Engine::UIHitArea>()) {
    area->SetCenter({0, -height / 2, area->Center().z});
    area->SetSize({width, height, 0});
  }
}

// ---------------------------------------------------------------- [SECTION] stopping and taps

void AppBanner::StopBannerSequence() {
  StopRoutine(mainLoop_);
  // A growth or slide left running would go on changing a closed strip.
  StopRoutine(growing_);
  StopRoutine(sliding_);
  // What is still coming goes back to the cache when it comes.
  awaited_.clear();
  // A growth stopped midway never reaches its own reset of this flag.
  animatingBanner = false;
  ReleaseBanners();
}

// One release for each registered tag. The list is emptied afterwards, so destruction after a stop
// gives nothing back twice. Marking the strip collapsed lets the next rotation grow again.
void AppBanner::ReleaseBanners() {
  bannersTexture.clear();
  loadedBanners.clear();
  for (const std::string& tag : registeredResources) PMNewResourceManager::ReleaseResource(tag);
  registeredResources.clear();
  isBannerCollapsed = true;
}

// Ends the current picture's wait, then lets the base open the application named by _appId.
void AppBanner::OnSubmit() {
  bannerClicked = true;
  AppButton::OnSubmit();
}

float AppBanner::StripWidth() const { return Width(thisRectTransform.Get()); }

float AppBanner::RootWidth() const {
  const float width = Width(bannerImgRoot.Get());
  return width != 0 ? width : StripWidth();
}

// A negative minimum counts as 0, so sizes derived from it never turn upside down.
float AppBanner::ParentMinHeight() const {
  const ::Engine::UILayoutElement* element = parentLayoutElement.Get();
  return element ? std::max(0.0f, element->minHeight) : 0.0f;
}

void AppBanner::SetParentMinHeight(float height) {
  if (::Engine::UILayoutElement* element = parentLayoutElement.Get()) element->minHeight = height;
}

}  // namespace PM
