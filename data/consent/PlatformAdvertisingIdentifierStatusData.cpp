/*
 * Derives the consent from the platform's tracking setting and caches it in PlayerPrefs. The
 * constructor asks the platform at once, even when a status is cached, so a setting changed since
 * the last run is picked up. RequestStatus keeps at most one request open in pending_; its answer
 * updates the cache, runs the waiting callbacks through Complete and raises ConsentStatusChanged
 * when the stored status changed.
 */
#include "data/consent/PlatformAdvertisingIdentifierStatusData.h"

#include <mutex>

#include "core/logging/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/PlayerPrefs.h"

namespace Orvandel::Privacy {

namespace {
std::mutex& PlatformLock() {
  static std::mutex lock;
  return lock;
}
std::shared_ptr<IAdvertisingIdentifierPlatform>& PlatformSlot() {
  static std::shared_ptr<IAdvertisingIdentifierPlatform> platform;
  return platform;
}
}  // namespace

std::shared_ptr<IAdvertisingIdentifierPlatform> AdvertisingIdentifierPlatform::Current() {
  std::lock_guard guard(PlatformLock());
  if (!PlatformSlot()) PlatformSlot() = std::make_shared<DesktopAdvertisingIdentifierPlatform>();
  return PlatformSlot();
}

void AdvertisingIdentifierPlatform::SetCurrent(std::shared_ptr<IAdvertisingIdentifierPlatform> platform) {
  std::lock_guard guard(PlatformLock());
  PlatformSlot() = std::move(platform);
}

PlatformAdvertisingIdentifierStatusData::PlatformAdvertisingIdentifierStatusData() { RequestStatus(); }

PlatformAdvertisingIdentifierStatusData::~PlatformAdvertisingIdentifierStatusData() = default;

std::string PlatformAdvertisingIdentifierStatusData::ConsentStatusPrefKey() {
  return ConsentStatusDataUtility::GetConsentStatusPrefKey(ConsentType::AdvertisingIdentifier);
}

// An absent key reads as 0, like a stored 0; IsConsentStatusCached tells the two apart.
ConsentStatus PlatformAdvertisingIdentifierStatusData::CachedConsentStatus() const {
  return static_cast<ConsentStatus>(::Engine::PlayerPrefs::GetInt(ConsentStatusPrefKey(), 0));
}

void PlatformAdvertisingIdentifierStatusData::SetCachedConsentStatus(ConsentStatus status) {
  ::Engine::PlayerPrefs::SetInt(ConsentStatusPrefKey(), static_cast<int32_t>(status));
}

bool PlatformAdvertisingIdentifierStatusData::IsConsentStatusCached() const {
  return ::Engine::PlayerPrefs::HasKey(ConsentStatusPrefKey());
}

void PlatformAdvertisingIdentifierStatusData::WaitForInitialization(CompletionCallback done) {
  if (!done) return;
  if (pending_)
    pending_->waiting.push_back(std::move(done));
  else
    done();
}

// A missing status starts a request and still returns Unknown, even if the platform answers within
// the call; the next call then finds the cached one.
ConsentStatus PlatformAdvertisingIdentifierStatusData::GetConsentStatus() {
  if (IsConsentStatusCached()) return CachedConsentStatus();
  RequestStatus();
  return ConsentStatus::Unknown;
}

void PlatformAdvertisingIdentifierStatusData::SetConsentStatus(ConsentStatus) {
  Log::Warning("You can't set advertising identifier consent status. This action will have no effect!");
}

void PlatformAdvertisingIdentifierStatusData::RequestStatus() {
  if (pending_) return;
  auto request = std::make_shared<Request>();
  // Stored before the platform is asked, because the answer may come inside that call and Complete
  // must find the request there.
  pending_ = request;
  // Platform answers may come from any thread; they are handled on the main
  // thread, and only the first answer of a request counts. Wrapped here, on
  // the main thread: the platform's thread must not touch this object.
  auto handle = guard_.Wrap([this, request](bool trackingEnabled) {
    if (request->hadCallback) return;
    request->hadCallback = true;
    const ConsentStatus status = trackingEnabled ? ConsentStatus::Granted : ConsentStatus::Denied;
    // A first answer counts as a change. With Granted cached, tracking off stores Denied and posts
    // the event; tracking on changes nothing, but the waiting callbacks still run.
    const bool changed = !IsConsentStatusCached() || CachedConsentStatus() != status;
    if (changed) SetCachedConsentStatus(status);
    Complete(request);
    if (!changed) return;
    if (auto* runtime = ::Engine::Runtime::Current())
      runtime->MainThread().Post(guard_.Wrap([this, status] { consentStatusChanged_.Raise(status); }));
  });
  const bool started = AdvertisingIdentifierPlatform::Current()->RequestAdvertisingIdentifierAsync(
      [handle](const std::string&, bool trackingEnabled, const std::string&) {
        auto* runtime = ::Engine::Runtime::Current();
        // An answer on the main thread, or with no runtime to post to, is handled in place.
        if (runtime && !runtime->MainThread().IsMainThread())
          runtime->MainThread().Post([handle, trackingEnabled] { handle(trackingEnabled); });
        else
          handle(trackingEnabled);
      });
  // A request the platform would not start counts as Denied; no answer is awaited, so the waiting
  // callbacks are released here.
  if (!started) {
    if (!IsConsentStatusCached() || CachedConsentStatus() != ConsentStatus::Denied) {
      SetCachedConsentStatus(ConsentStatus::Denied);
      consentStatusChanged_.Raise(ConsentStatus::Denied);
    }
    Complete(request);
  }
}

void PlatformAdvertisingIdentifierStatusData::Complete(const std::shared_ptr<Request>& request) {
  // Cleared before the callbacks run, so that one calling WaitForInitialization is answered at
  // once instead of queueing on a finished request.
  if (pending_ == request) pending_.reset();
  auto waiting = std::move(request->waiting);
  request->waiting.clear();
  for (auto& w : waiting)
    if (w) w();
}

}  // namespace Orvandel::Privacy
