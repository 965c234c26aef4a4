#pragma once

namespace DownloadAssetsManagerSpace {

// Registers the content-bundle downloader as a core service.
void RegisterDownloadAssetsTypes();

}  // namespace DownloadAssetsManagerSpace
