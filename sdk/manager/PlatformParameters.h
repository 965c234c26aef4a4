#pragma once
// The platform engine's two parameter documents: the local one read at
// start-up from resources/PluginManager/local_parameters.json, and the
// remote ones as they arrive, newest on top; a remote key answers from the
// newest document that holds it. Shared by the backend that answers the
// facade and the platform engine that refreshes them. Main thread.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace PM {

class PlatformParameters {
 public:
  using Document = std::map<std::string, std::string, std::less<>>;
  static constexpr const char* LocalDocumentPath = "PluginManager/local_parameters.json";

  // Reads the local document's texts; a missing or malformed one leaves the
  // local document empty and says why in the returned text ("" when read).
  std::string ReadLocalDocument();
  // The document's string members; false when it is no JSON object.
  static bool ParseDocument(std::string_view text, Document& into);

  Document& Local() { return local_; }
  std::string LocalParameter(std::string_view key) const;
  void SetLocalParameter(std::string key, std::string value) { local_[std::move(key)] = std::move(value); }

  bool HasRemote() const { return !remote_.empty(); }
  std::string RemoteParameter(std::string_view key) const;
  void PushRemoteDocument(Document document) { remote_.push_back(std::move(document)); }
  size_t RemoteDocumentCount() const { return remote_.size(); }

  // A parameter document is being read: no refresh may start meanwhile.
  bool IsLoading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }

 private:
  Document local_;
  std::vector<Document> remote_;
  bool loading_ = false;
};

}  // namespace PM
