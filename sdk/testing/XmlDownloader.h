#pragma once
// Fetches an XML parameter document (a campaign document of the tester
// overlay's editor) and hands on the children of its root as a dictionary
// of element name to inner text, a later repeat overwriting. One request at
// a time: another asked for while one runs is dropped. Every request taken
// ends in exactly one of the two events, also when the downloader goes
// away on the way (then the failure says so); an address that is not
// https is refused at once. Main thread.

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Engine {
class XmlDocument;
}

namespace PM {

class XmlDownloader final : public ::Engine::Behaviour {
 public:
  using Dictionary = std::map<std::string, std::string>;
  static constexpr const char* Version = "1.3.0";

  void DownloadXml(const std::string& url);
  static Dictionary GetDictionaryFromXml(const ::Engine::XmlDocument& document);

  // (url, dictionary) and (url, message).
  ::Engine::Event<const std::string&, const Dictionary&> XmlDownloadedEvent;
  ::Engine::Event<const std::string&, const std::string&> XmlDownloadFailedEvent;

  bool Downloading() const { return downloading; }
  const std::string& UrlToDownload() const { return urlToDownload; }
  const Dictionary& LastDownloadedDict() const { return lastDownloadedDict; }

 private:
  ::Engine::Routine Download(std::string url);
  void Finish(const std::string& url, const std::string& body, const std::string* error);

  bool downloading = false;
  std::string urlToDownload;
  Dictionary lastDownloadedDict;
};

}  // namespace PM
