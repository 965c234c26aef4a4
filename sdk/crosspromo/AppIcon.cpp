/*
 * Fills one list icon from its entry and follows its picture request to the end. SetAndLoad sets
 * the id, the marks and the stars, then asks the shared cache; the answer comes back through
 * ResourceLoaded or ResourceFailed, which stop listening and tell the owner through a delegate.
 * The handlers sit on static events, so they must be removed before the icon goes.
 */
#include "sdk/crosspromo/AppIcon.h"

#include <algorithm>

#include "core/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "sdk/crosspromo/PMMGAppInfo.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/PMActivityTracker.h"
#include "sdk/providers/PMAdTracker.h"
#include "sdk/utilities/PMNewResourceManager.h"

namespace PM {

namespace {
constexpr float kShadowFadeSeconds = 0.01f;
}

// Templates are built before their objects wake, so the shadow is set here.
void AppIcon::Awake() {
  FindParts();
  if (::Engine::Sprite* faded = shadow.Get()) {
    ::Engine::Tweens::ToAlpha([faded] { return faded->GetColor(); }, [faded](::Engine::Color c) { faded->SetColor(c); },
                              0.0f, kShadowFadeSeconds)
        .SetTarget(faded)
        .SetUpdate(true);
  }
}

void AppIcon::OnDestroy() { Unsubscribe(); }

// An icon that never woke (made under a hidden list) is never told it goes.
AppIcon::~AppIcon() { Unsubscribe(); }

// Runs from several entry points because an icon may be filled before it wakes. The first success
// ends the search for good; a mark the frame lacks leaves an empty handle, which users test for.
void AppIcon::FindParts() {
  if (appFrame.Get()) return;
  ::Engine::Transform* frame = GetTransform()->ChildCount() > 0 ? GetTransform()->GetChild(0) : nullptr;
  if (!frame) return;
  appFrame = frame->GetGameObject();
  if (::Engine::Transform* has = frame->Find("HasApp")) HasApp = has->GetGameObject();
  if (::Engine::Transform* missing = frame->Find("DontHaveApp")) DontHaveApp = missing->GetGameObject();
}

void AppIcon::SetAndLoad(const PMMGAppInfo* entry) {
  if (!entry) return;
  FindParts();
  // Set before the marks are drawn, since SetInstalledAppGraphics looks up this id.
  _appid = entry->appId;
  if (::Engine::TextMesh* title = appName.Get()) title->SetText(entry->title);
  SetInstalledAppGraphics();
  PMActivityTracker::TrackAppImpression(_appid, PMImpressionType::more_games_icon);
  setStars(entry->rating);
  // Kept last: the answer may come within the call, and the owner may remove the icon in response,
  // so nothing here may touch the icon afterwards.
  RequestIconResource(entry->iconInResources);
}

// A hidden icon takes no taps either.
void AppIcon::SetActive(bool active) {
  FindParts();
  // Hides the frame, not the icon's own object, so the tap area has to be switched separately.
  if (::Engine::GameObject* frame = appFrame.Get()) frame->SetActive(active);
  if (auto* area = GetGameObject()->GetComponent<::Engine::UIHitArea>()) area->SetEnabled(active);
}

void AppIcon::SetInstalledAppGraphics() {
  FindParts();
  const bool installed = IsAppInstalled();
  if (::Engine::GameObject* has = HasApp.Get()) has->SetActive(installed);
  if (::Engine::GameObject* missing = DontHaveApp.Get()) missing->SetActive(!installed);
}

bool AppIcon::IsAppInstalled() const { return PluginManager::AppIsInstalled(_appid); }

// The window may destroy the icon in its answer, at once outside a frame,
// so the object is held by handle across the call.
void AppIcon::AppWasInstalled(bool /*installed*/) {
  const ::Engine::Handle<::Engine::GameObject> object = GetGameObject();
  AppIconFailed.InvokeIfSet(this);
  ::Engine::Object::Destroy(object.Get());
}

void AppIcon::OnSelect() {
  PMAdTracker::TrackSelectMGApp(PMAdType::moreGames, appName.Get() ? appName.Get()->Text() : std::string());
  GetTransform()->SetLocalScale(::Engine::Vector3::one());
}

// A star below the rating's reach shows the part of it the rating covers;
// a star the rating passes keeps the template's fill.
void AppIcon::setStars(float rating) {
  ::Engine::GameObject* frame = appFrame.Get();
  ::Engine::Transform* stars = frame ? frame->GetTransform()->Find("Stars") : nullptr;
  if (!stars) return;
  // An unrated application shows no stars at all rather than five empty ones.
  if (rating <= 0) {
    stars->GetGameObject()->SetActive(false);
    return;
  }
  // For a rating of 3.5, stars 0 to 2 are skipped, star 3 gets 3.5 - 3 = 0.5, and star 4 gets -0.5
  // clamped to 0.
  for (int k = 0; k < StarCount; ++k) {
    if (rating >= static_cast<float>(k + 1)) continue;
    ::Engine::Transform* star = stars->GetChild(FirstStarChild + k);
    auto* sprite = star ? star->GetGameObject()->GetComponent<::Engine::ClippedSprite>() : nullptr;
    if (sprite) sprite->SetFillAmount(std::clamp(rating - static_cast<float>(k), 0.0f, 1.0f));
  }
}

void AppIcon::RequestIconResource(const std::string& tag) {
  // Stored before asking, as an answer within the call is compared with it. Asking again replaces
  // the tag, so an answer to the earlier one is ignored.
  currentRequestetdResource = tag;
  Unsubscribe();
  PMNewResourceManager::ResourceLoadedEvent.Add(
      ::Engine::Delegate<void(Texture, const std::string&)>::Bind(this, &AppIcon::ResourceLoaded));
  PMNewResourceManager::FailToLoadResourceEvent.Add(
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &AppIcon::ResourceFailed));
  PMNewResourceManager::LoadResource(tag, true);
}

void AppIcon::ResourceLoaded(Texture texture, const std::string& tag) {
  if (tag != currentRequestetdResource) return;
  // Listening stops before the owner is told, because the owner may destroy the icon in its answer
  // and no member may be used after that.
  Unsubscribe();
  ::Engine::RawImage* image = icon.Get();
  if (!image) return;
  if (texture && texture->ShowAs(image->PicturePath())) image->TextureShown();
  image->SetEnabled(true);
  AppIconLoaded.InvokeIfSet(this);
}

void AppIcon::ResourceFailed(const std::string& tag) {
  if (tag != currentRequestetdResource) return;
  Unsubscribe();
  AppIconFailed.InvokeIfSet(this);
}

// Also called with nothing attached, before the first request and again from the destructor, so it
// relies on removing an absent handler doing nothing.
void AppIcon::Unsubscribe() {
  PMNewResourceManager::ResourceLoadedEvent.Remove(
      ::Engine::Delegate<void(Texture, const std::string&)>::Bind(this, &AppIcon::ResourceLoaded));
  PMNewResourceManager::FailToLoadResourceEvent.Remove(
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &AppIcon::ResourceFailed));
}

}  // namespace PM
