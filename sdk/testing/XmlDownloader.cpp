#include "sdk/testing/XmlDownloader.h"

#include <memory>
#include <utility>

#include "core/web/WebRequest.h"
#include "core/web/WebRequestRoutine.h"
#include "engine/core/Handle.h"
#include "engine/core/ScopeExit.h"
#include "engine/xml/XmlDocument.h"
#include "sdk/config/SecureAddress.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

void XmlDownloader::DownloadXml(const std::string& url) {
  if (downloading) {
    if (QZLogger::DEBUG()) QZLogger::Info("Can't download XML: " + url + ". Already downloading: " + urlToDownload);
    return;
  }
  if (!IsHttpsAddress(url)) {
    XmlDownloadFailedEvent.Raise(url, std::string(HttpsRequiredMessage));
    return;
  }
  StartRoutine(Download(url));
}

::Engine::Routine XmlDownloader::Download(std::string url) {
  QZLogger::Info("Start download XML: " + url);
  downloading = true;
  urlToDownload = url;
  // A routine stopped on the way (the overlay switched off) still ends its
  // request, so the downloader never stays busy.
  bool answered = false;
  const ::Engine::Handle<XmlDownloader> self(this);
  // Copies, not references: the lambda runs as the routine's frame goes.
  ::Engine::ScopeExit stopped([&answered, self, url] {
    XmlDownloader* downloader = self.Get();
    if (answered || !downloader) return;
    downloader->downloading = false;
    // Going with its object, it has nobody left to tell.
    if (downloader->IsBeingDestroyed()) return;
    downloader->XmlDownloadFailedEvent.Raise(url, "Download stopped");
  });
  auto request = std::make_shared<::Orvandel::Web::WebRequest>(url);
  request->Method = "GET";
  request->DispatchEventsInMainThread = true;
  co_await ::Orvandel::Web::SendAndWait(request);
  answered = true;
  const ::Orvandel::Web::WebResponse& response = *request->Response;
  const std::string body = response.Text.value_or("");
  // Redirects are not followed, so a 3xx arrives as a reply; its body is
  // no document.
  const bool ok = response.success && response.code >= 200 && response.code < 300;
  const std::string error = response.message.value_or("HTTP " + std::to_string(response.code));
  Finish(url, body, ok ? nullptr : &error);
}

void XmlDownloader::Finish(const std::string& url, const std::string& body, const std::string* error) {
  if (error) {
    XmlDownloadFailedEvent.Raise(url, *error);
  } else if (body.empty()) {
    XmlDownloadFailedEvent.Raise(url, "Downloaded XML is empty!");
  } else {
    std::string problem;
    const std::unique_ptr<::Engine::XmlDocument> document = ::Engine::XmlDocument::Parse(body, problem);
    if (!document) {
      XmlDownloadFailedEvent.Raise(url, "Exception: " + problem);
    } else {
      lastDownloadedDict = GetDictionaryFromXml(*document);
      XmlDownloadedEvent.Raise(url, lastDownloadedDict);
    }
  }
  downloading = false;
}

XmlDownloader::Dictionary XmlDownloader::GetDictionaryFromXml(const ::Engine::XmlDocument& document) {
  Dictionary dictionary;
  if (const ::Engine::XmlElement* root = document.Root())
    for (const ::Engine::XmlElement* child : root->ChildElements()) dictionary[child->Name()] = child->InnerText();
  return dictionary;
}

}  // namespace PM
