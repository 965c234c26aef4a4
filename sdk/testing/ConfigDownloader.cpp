/*
 * Fetches documents one at a time over https and keeps local copies of configurations on disk. A
 * request passes Take, which refuses it while another runs or when the address is not https;
 * Download then waits for the reply and Report turns it into a downloaded or failed event of its
 * kind. The downloading flag is shared by both kinds and is cleared before an event is raised, so
 * a handler can start the next download. Awake must run before copies are loaded or saved, since
 * it sets the folder their paths start with.
 */
#include "sdk/testing/ConfigDownloader.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "core/web/WebRequest.h"
#include "core/web/WebRequestRoutine.h"
#include "engine/core/Handle.h"
#include "engine/core/ScopeExit.h"
#include "engine/xml/XmlDocument.h"
#include "sdk/config/SecureAddress.h"
#include "sdk/utilities/PMUtils.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

void ConfigDownloader::Awake() {
  localConfigSaveDir = PMUtils::PersistentDataPath() + PMUtils::DirSeparator() + "PMLocalConfigs" +
                       PMUtils::DirSeparator();
}

void ConfigDownloader::DownloadConfig(const std::string& url) {
  if (Take(Kind::Config, url)) StartRoutine(Download(Kind::Config, url));
}

void ConfigDownloader::DownloadFile(const std::string& url) {
  if (Take(Kind::File, url)) StartRoutine(Download(Kind::File, url));
}

bool ConfigDownloader::Take(Kind kind, const std::string& url) {
  if (downloading) {
    if (QZLogger::DEBUG())
      QZLogger::Info((kind == Kind::Config ? "Can't download config: " : "Can't download file/config: ") + url +
                     ". Already downloading: " + downloadingUrl + (kind == Kind::File ? ". Please wait." : ""));
    return false;
  }
  if (!IsHttpsAddress(url)) {
    Fail(kind, url, std::string(HttpsRequiredMessage));
    return false;
  }
  return true;
}

::Engine::Routine ConfigDownloader::Download(Kind kind, std::string url) {
  downloading = true;
  downloadingUrl = url;
  // A routine stopped on the way (the overlay switched off) still ends its
  // request, so the downloader never stays busy.
  bool answered = false;
  // The cleanup below may run when the component is already gone, so it asks a handle instead of
  // keeping this.
  const ::Engine::Handle<ConfigDownloader> self(this);
  // Copies, not references: the lambda runs as the routine's frame goes.
  ::Engine::ScopeExit stopped([&answered, self, url, kind] {
    ConfigDownloader* downloader = self.Get();
    // answered is declared before the guard and so destroyed after it, which keeps the captured
    // reference valid.
    if (answered || !downloader) return;
    downloader->downloading = false;
    // Going with its object, it has nobody left to tell.
    if (downloader->IsBeingDestroyed()) return;
    downloader->Fail(kind, url, "Download stopped");
  });
  auto request = std::make_shared<::Orvandel::Web::WebRequest>(url);
  request->Method = "GET";
  request->DispatchEventsInMainThread = true;
  co_await ::Orvandel::Web::SendAndWait(request);
  // Set first, so that the guard does nothing when the routine ends normally and a reply is not
  // reported a second time as stopped.
  answered = true;
  downloading = false;
  const ::Orvandel::Web::WebResponse& response = *request->Response;
  // Redirects are not followed, so a 3xx arrives as a reply; its body is
  // no document.
  const bool ok = response.success && response.code >= 200 && response.code < 300;
  // A 404 without a message reads HTTP 404. The text is built on success too, but only a failed
  // reply passes it on; Report takes null as success.
  const std::string error = response.message.value_or("HTTP " + std::to_string(response.code));
  Report(kind, url, response.Text.value_or(""), ok ? nullptr : &error);
}

void ConfigDownloader::Report(Kind kind, const std::string& url, const std::string& body, const std::string* error) {
  if (error) return Fail(kind, url, "Error: " + *error);
  // An empty body fails for both kinds, before the split into raw text for a file and parsing for
  // a config.
  if (body.empty()) return Fail(kind, url, "Downloaded config is empty!");
  if (kind == Kind::File) {
    FileDownloadedEvent.Raise(url, body);
    return;
  }
  std::string problem;
  std::shared_ptr<::Engine::XmlDocument> document = ::Engine::XmlDocument::Parse(body, problem);
  if (!document) return Fail(kind, url, "Exception: " + problem);
  ConfigDownloadedEvent.Raise(url, document);
}

void ConfigDownloader::Fail(Kind kind, const std::string& url, const std::string& message) {
  (kind == Kind::Config ? ConfigDownloadFailedEvent : FileDownloadFailedEvent).Raise(url, message);
}

std::string ConfigDownloader::SafeFileName(std::string_view name) {
  std::string kept;
  // Characters are dropped, not replaced: ../a/b?.xml becomes ..ab.xml, a plain name with no
  // separator left in it.
  for (char c : name)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_')
      kept += c;
  return kept.empty() || kept == "." || kept == ".." ? std::string(DefaultFileName) : kept;
}

std::string ConfigDownloader::GetLocalConfigFullPath(const std::string& fileName) const {
  return localConfigSaveDir + SafeFileName(fileName);
}

std::shared_ptr<::Engine::XmlDocument> ConfigDownloader::LoadConfigFromFile(const std::string& fileName) {
  const std::string path = GetLocalConfigFullPath(fileName);
  std::error_code missing;
  // The error_code overload reports a failed lookup as no regular file instead of throwing.
  if (!std::filesystem::is_regular_file(path, missing)) {
    QZLogger::Info("Config file NOT FOUND! Download the config and save first. " + path);
    return nullptr;
  }
  std::ifstream file(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string problem = file.bad() ? "the file cannot be read" : "";
  std::shared_ptr<::Engine::XmlDocument> document;
  if (problem.empty()) document = ::Engine::XmlDocument::Parse(text, problem);
  if (!document) QZLogger::Warning("CAN'T read config file: " + path + "! Exception: " + problem);
  return document;
}

bool ConfigDownloader::SaveConfigToFile(const std::string& fileName, const std::string& xmlText) {
  const std::string path = GetLocalConfigFullPath(fileName);
  std::error_code failed;
  std::filesystem::create_directories(localConfigSaveDir, failed);
  // create_directories returns false when the folder already stands, so the error code is what
  // tells a failure.
  std::string problem = failed ? failed.message() : "";
  if (problem.empty()) {
    // Written beside the copy and moved over it: a write that fails half
    // way leaves the older copy whole.
    const std::string writing = path + WritingSuffix;
    std::ofstream file(writing, std::ios::binary | std::ios::trunc);
    file << xmlText;
    // Closed before the check, because buffered text may be written only now and its failure shows
    // in the stream's state.
    file.close();
    if (!file) {
      problem = "the file cannot be written";
    } else if (std::filesystem::rename(writing, path, failed); failed) {
      problem = failed.message();
    }
    // The message is already copied, so failed can be reused; an error in removing the leftover is
    // not reported.
    if (!problem.empty()) std::filesystem::remove(writing, failed);
  }
  if (!problem.empty()) {
    QZLogger::Warning("CAN'T save file: " + path + "! Exception: " + problem);
    return false;
  }
  QZLogger::Info("Config saved to file SUCCESSFULLY: " + path);
  return true;
}

}  // namespace PM
