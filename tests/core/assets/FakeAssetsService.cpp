/*
 * Records each download and bundle load asked for, and lets a test end the open ones by resource
 * name. Ending a download marks its record before its callback runs, so that a callback may ask
 * for the same resource again. The registration functions at the end put the class into the type
 * registry, where a core document can name it, and take it out again.
 */
#include "tests/core/assets/FakeAssetsService.h"

#include "core/ServiceAttributes.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/core/Time.h"

namespace DownloadTests {

// The variant plays no part, and of several open downloads of one resource the oldest is returned.
// The pointer leads into the downloads vector, so the next DownloadResource may invalidate it.
FakeAssetsService::Download* FakeAssetsService::Running(const std::string& resource) {
  for (auto& d : downloads)
    if (d.resource == resource && !d.ended) return &d;
  return nullptr;
}

void FakeAssetsService::DownloadResource(const std::string& r, const std::string& v, ProgressCallback p,
                                         DownloadCallback s, DownloadCallback f) {
  downloads.push_back({r, v, ::Engine::Time::FrameCount(), std::move(p), std::move(s), std::move(f)});
}

void FakeAssetsService::Progress(const std::string& resource, float progress) {
  if (auto* d = Running(resource); d && d->progress) d->progress(progress);
}

void FakeAssetsService::Succeed(const std::string& resource) {
  Download* d = Running(resource);
  if (!d) return;
  d->ended = true;
  // Copied out of the record because the callback may start another download; the vector may then
  // reallocate and destroy the function while it is running. For the same reason d is not touched
  // after the call.
  auto succeeded = d->succeeded;
  if (succeeded) succeeded(std::make_shared<EndedFileRequest>(true, "", 0));
}

void FakeAssetsService::Fail(const std::string& resource, const std::string& error, int32_t statusCode) {
  Download* d = Running(resource);
  if (!d) return;
  d->ended = true;
  auto failed = d->failed;
  if (failed) failed(std::make_shared<EndedFileRequest>(false, error, statusCode));
}

void FakeAssetsService::CancelDownload(const std::string& r, const std::string&) {
  // Noted even when nothing is running, so the list counts requests to cancel rather than
  // downloads stopped.
  cancelled.push_back(r);
  Download* d = Running(r);
  if (!d) return;
  d->ended = true;
  auto failed = d->failed;
  if (!failed) return;
  failed(std::make_shared<EndedFileRequest>(false, "Client closed the request.", 499));
  failed(std::make_shared<EndedFileRequest>(false, "Request cancelled", 401));
}

std::shared_ptr<BundleRequest> FakeAssetsService::LoadBundle(const std::string& r, const std::string& v,
                                                             BundleCallback ended, BundleCallback progressUpdated) {
  // The caller and the record share one request object, so what a test does to the record reaches
  // the caller's listeners.
  auto request = std::make_shared<BundleRequest>();
  if (ended) request->Finished().Add(ended);
  if (progressUpdated) request->ProgressUpdated().Add(progressUpdated);
  loads.push_back({r, v, request});
  return request;
}

void FakeAssetsService::FinishLoad(const std::string& resource, std::shared_ptr<::Engine::ContentBundle> bundle) {
  for (auto& load : loads) {
    // Finished loads stay in the list, so they are skipped and the oldest open load of that name
    // is taken.
    if (load.resource != resource || load.request->IsDone()) continue;
    load.request->SetProgress(0.5f);
    // The bundle is in place before Finish, so a listener told of the end can already read it.
    load.request->SetBundle(std::move(bundle));
    load.request->Finish(true);
    // Leaving at once matters: a listener may have called LoadBundle, and a grown vector
    // invalidates the loop's iterators.
    return;
  }
}

void FakeAssetsService::FailLoad(const std::string& resource) {
  for (auto& load : loads) {
    if (load.resource != resource || load.request->IsDone()) continue;
    load.request->SetError("Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
    // An HTTP success status beside an error: the transfer worked and the loading did not.
    load.request->SetStatusCode(200);
    load.request->Finish(false);
    return;
  }
}

namespace {
// Doubles as the flag that the type is registered, which makes repeated calls of either function
// harmless.
const Orvandel::TypeInfo* registered = nullptr;
}

void RegisterFakeAssetsService() {
  using namespace Orvandel;
  if (registered) return;
  registered = &TypeRegistry::Register<FakeAssetsService>(FakeAssetsService::TypeName)
                    .Base<CoreService>()
                    .Implements<IAssetsService>()
                    .Declare<RequiredServicesAttribute>(std::vector<std::string>{})
                    .Info();
}

void UnregisterFakeAssetsService() {
  if (registered) Orvandel::TypeRegistry::Unregister(*registered);
  registered = nullptr;
}

}  // namespace DownloadTests
