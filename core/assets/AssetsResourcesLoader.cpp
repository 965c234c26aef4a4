/*
 * Downloads files into the cache and turns files on disk into bundles or textures, reporting
 * through the request passed in. A download's success callback leads into LoadResourceFromFile,
 * which chooses the load by the request's type: a texture is read and finished within the call, a
 * bundle is loaded by a routine over several frames. A download for a configured variant also
 * occupies that variant's slot until one of its callbacks frees it.
 */
#include "core/assets/AssetsResourcesLoader.h"

#include "core/assets/Cache.h"

#include "core/Core.h"
#include "core/IEngineHostService.h"
#include "core/assets/AssetFileDownloadRequest.h"
#include "core/assets/AssetsRequestStatusCode.h"
#include "core/assets/AssetsUtility.h"
#include "core/logging/Log.h"
#include "core/utility/SystemExceptions.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

namespace Orvandel::Assets {

namespace {

// Runs bundle loads when no engine host service is up (tools, tests).
class BundleLoadRunner : public ::Engine::Behaviour {};

void StartOnHost(::Engine::Routine routine) {
  // A host that exists but is not initialized yet is passed over, and the routine goes to the
  // stand-alone runner.
  if (auto* host = Core::EngineHost(); host && host->IsInitialized()) {
    host->StartRoutine(std::move(routine));
    return;
  }
  // Started from inside a frame, where a fresh runner takes routines.
  auto* runtime = ::Engine::Runtime::Current();
  if (!runtime) return;
  // The posted lambda can be copied without copying the routine, because it holds only a shared
  // pointer. The routine is moved out when the lambda runs, so it can be started once.
  auto shared = std::make_shared<::Engine::Routine>(std::move(routine));
  runtime->MainThread().Post([shared] {
    auto* runner = ::Engine::GameObject::SurvivingComponent<BundleLoadRunner>("AssetsBundleLoader");
    runner->StartRoutine(std::move(*shared));
  });
}

void FailFromDownload(const std::shared_ptr<AssetRequest>& request,
                      const std::shared_ptr<IAssetFileDownloadRequest>& download) {
  // A cancelled request has already ended; its download's report changes
  // nothing.
  if (request->IsDone()) return;
  // Error, code and state are set before Finish, so they are in place when the request ends.
  // Without a download object the code is UnknownError and the text is empty.
  request->SetError(download ? download->Error() : std::string());
  request->SetStatusCode(download ? download->StatusCode() : AssetsRequestStatusCode::UnknownError);
  request->SetState(AssetRequestState::Idle);
  request->Finish(false);
}

::Engine::Routine LoadBundle(std::shared_ptr<BundleRequest> request, std::string absolutePath) {
  // Both parameters are taken by value because the coroutine goes on after its caller has
  // returned; references could dangle after the first co_await. The load's progress replaces the
  // download's progress on the same request.
  auto load = ::Engine::ContentBundle::LoadFromFileAsync(absolutePath);
  bool abandoned = false;
  while (!load->IsDone()) {
    // Asked once per frame before yielding, so a shutdown does not wait for the load to end.
    if (Core::IsDeinitializing()) {
      if (load->Bundle()) load->Bundle()->Unload(false);
      request->SetProgress(0);
      request->SetBundle(nullptr);
      abandoned = true;
      break;
    }
    request->SetProgress(load->Progress());
    co_await ::Engine::NextFrame{};
  }
  if (!abandoned) {
    request->SetBundle(load->Bundle());
    if (!request->Bundle()) {
      request->SetError("Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
      request->SetStatusCode(AssetsRequestStatusCode::ResourceLoadFailed);
    } else {
      request->SetStatusCode(AssetsRequestStatusCode::Success);
    }
  }
  request->Finish(request->StatusCode() == AssetsRequestStatusCode::Success);
}

}  // namespace

void AssetsResourcesLoader::DownloadFromRemote(const std::shared_ptr<IAssetFileDownloadRequest>& request,
                                               IAssetFileDownloadRequest::ProgressCallback progressChangedTo,
                                               IAssetFileDownloadRequest::Callback succeeded,
                                               IAssetFileDownloadRequest::Callback failed) {
  request->StartDownload(std::move(progressChangedTo), std::move(succeeded), std::move(failed));
}

void AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(const std::shared_ptr<AssetRequest>& request,
                                                              const std::string& relativeSavePath,
                                                              const std::string& url, uint32_t version,
                                                              int32_t timeout) {
  request->SetState(AssetRequestState::Downloading);
  auto download = std::make_shared<AssetFileDownloadRequest>(url, relativeSavePath, version, timeout);
  request->FileDownloadRequest = download;
  // The callbacks hold the request, so it stays alive while the download runs even if the caller
  // drops it.
  download->StartDownload(
      [request](float progress) { request->SetProgress(progress); },
      [request](const std::shared_ptr<IAssetFileDownloadRequest>& done) {
        // A request cancelled meanwhile has ended, so a download that still succeeds must not
        // start a load for it.
        if (request->IsDone()) return;
        auto* file = dynamic_cast<AssetFileDownloadRequest*>(done.get());
        // The path comes from the finished download and not from relativeSavePath, because the
        // download may have added an extension to the file name.
        LoadResourceFromFile(request, file ? file->RelativeSavePath() : std::string(), Cache::CacheTargetDirectory);
      },
      [request](const std::shared_ptr<IAssetFileDownloadRequest>& done) { FailFromDownload(request, done); });
}

void AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(const std::shared_ptr<AssetRequest>& request,
                                                              const AssetsServerConfig& serverConfig,
                                                              const std::shared_ptr<AssetsConfigNode>& section,
                                                              const AssetsResource& resource,
                                                              AssetsResourceVariant& variant, int32_t timeout) {
  const std::string url = AssetsUtility::CombineUri(serverConfig.url, variant.serverRelativePath);
  const std::string savePath = AssetsUtility::GetVariantCachePath(resource, variant);
  request->SetState(AssetRequestState::Downloading);
  // The slot is taken before the download starts, so a callback that ran during the start would
  // find this request there and could free it.
  variant.DownloadRequest = request;
  auto download = std::make_shared<AssetFileDownloadRequest>(url, savePath, variant.requiredVersion, timeout);
  request->FileDownloadRequest = download;
  std::weak_ptr<AssetsConfigNode> owner = section;
  // Captures the names and not a reference to variant, which would dangle if the resource list
  // were rebuilt. The comparison with request leaves a newer request alone if one has taken the
  // slot since.
  auto clearSlot = [owner, request, resourceIdentifier = resource.identifier, variantIdentifier = variant.identifier,
                    isDefault = !resource.HasVariants()] {
    auto node = owner.lock();
    if (!node) return;
    AssetsResourceVariant* slot = node->FindVariantSlot(resourceIdentifier, variantIdentifier, isDefault);
    if (slot && slot->DownloadRequest == request) slot->DownloadRequest.reset();
  };
  download->StartDownload(
      [request](float progress) { request->SetProgress(progress); },
      [request, clearSlot](const std::shared_ptr<IAssetFileDownloadRequest>& done) {
        if (!request->IsDone()) {
          auto* file = dynamic_cast<AssetFileDownloadRequest*>(done.get());
          LoadResourceFromFile(request, file ? file->RelativeSavePath() : std::string(), Cache::CacheTargetDirectory);
        }
        clearSlot();
      },
      [request, clearSlot](const std::shared_ptr<IAssetFileDownloadRequest>& done) {
        // The slot is freed before the request ends, so whoever hears of the failure can start a
        // new download of the same variant at once.
        clearSlot();
        FailFromDownload(request, done);
      });
}

void AssetsResourcesLoader::LoadResourceFromFile(const std::shared_ptr<AssetRequest>& request,
                                                 const std::string& relativePath,
                                                 Utility::TargetDirectory targetDirectory) {
  request->SetState(AssetRequestState::Loading);
  // The type of the request object decides what the file is loaded as; the file name plays no
  // part. A plain AssetRequest matches neither cast, so its state goes back to Idle before the
  // exception.
  if (auto bundle = std::dynamic_pointer_cast<BundleRequest>(request)) {
    StartOnHost(LoadBundle(bundle, Utility::FileUtility::GetGlobalPathToFile(relativePath, targetDirectory)));
    return;
  }
  if (auto texture = std::dynamic_pointer_cast<TextureRequest>(request)) {
    LoadTexture(texture, relativePath, targetDirectory);
    return;
  }
  request->SetState(AssetRequestState::Idle);
  throw ArgumentException("Unsupported AssetRequest type: Orvandel.Assets.AssetRequest.");
}

void AssetsResourcesLoader::LoadTexture(const std::shared_ptr<TextureRequest>& request, const std::string& relativePath,
                                        Utility::TargetDirectory targetDirectory) {
  const auto bytes = Utility::FileUtility::ReadBinaryFile(relativePath, targetDirectory);
  // Bytes that are not a picture give no texture, so the caller learns of it
  // instead of receiving an empty image as a success.
  std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(2, 2);
  // A file that cannot be read is treated like one that cannot be decoded: the request gets a null
  // texture and ResourceLoadFailed. The test of bytes must come first, as the second half
  // dereferences it.
  if (!bytes || !texture->LoadImage(*bytes)) texture.reset();
  request->SetLoadedTexture(texture);
  if (!texture) {
    request->SetError("Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
    request->SetStatusCode(AssetsRequestStatusCode::ResourceLoadFailed);
  } else {
    request->SetStatusCode(AssetsRequestStatusCode::Success);
  }
  // Success is derived from the code set just above, so the two cannot disagree. The request has
  // ended when this method returns.
  request->Finish(request->StatusCode() == AssetsRequestStatusCode::Success);
}

}  // namespace Orvandel::Assets
