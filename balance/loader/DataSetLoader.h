#pragma once
// A loader of a remotely replaceable JSON data set: it picks one of three
// copies of its document (the remote parameter, a copy cached in the
// preference store, the text resource built into the game), parses it and
// hands it to its owner's apply step. The balance loader and every feature
// loader are this class with their own keys, path, log prefix, numbering of
// the source and apply step.
//
// Rules it keeps:
//   - with the plug-in manager ready, the remote text (the built-in one when
//     the remote parameter is empty) replaces the cached copy, and the
//     cached copy is applied instead only when its "jsonRevision" is at
//     least the remote one;
//   - only a text that the apply step takes whole is cached, so a broken or
//     refused remote text never replaces a good copy: the cached (or
//     built-in) copy is applied instead, with one error line; when the cached
//     copy wins, the remote text is tried on the tables first and they are
//     put back;
//   - a remote or cached text longer than maxTextBytes is refused unread (a
//     parse takes tens of times its size in memory); such a cached copy is
//     dropped;
//   - a text that is no object applies nothing: document, revision and
//     status stay as they were; so does a document the apply step refuses;
//   - before the plug-in manager is ready the cached or built-in copy is
//     applied at once and the whole choice runs again at its readiness
//     event, to which the loader subscribes once;
//   - the developer lines are written, wrapped in "^", only with debugMode;
//   - the object it lives on is kept across scene loads.
// Main thread.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

enum class DataStatus { Idle = 0, Preparing = 1, Retrieving = 2, Initialized = 3 };

class DataSetLoader : public Engine::Behaviour {
 public:
  // Where a document is taken from, whatever numbering the owner gives it.
  enum class Copy { Default, BuiltIn, Cache, Remote };

  struct Settings {
    std::string jsonPluginManagerKey;
    std::string jsonCacheKey;
    std::string jsonPath;
    // Upper case, without the colon.
    std::string logPrefix;
  };

  bool debugMode = false;
  // The longest remote or cached text read, a setting of the carrier object
  // like debugMode; the shipped balance document is about 13 KB.
  static constexpr size_t kDefaultMaxTextBytes = size_t{1} << 20;
  size_t maxTextBytes = kDefaultMaxTextBytes;
  DataStatus currentDataStatus = DataStatus::Idle;
  // "jsonRevision" of the document last prepared; 0 until then.
  float jsonRevisionNumber = 0;

  // The only entry point: chooses, prepares and applies a document. Also
  // the handler of the plug-in manager's readiness.
  void TryToPrepareData();
  // The remote document, or the built-in one when the remote one is empty
  // or the plug-in manager is not ready.
  std::string RetrieveRemoteData();
  std::string RetrieveBuiltInData();
  // Parses into the document and takes its revision; a text that is no
  // object changes neither.
  void PrepareJSON(const std::string& json);
  // Remote only when the cached revision is strictly below the remote one.
  Copy CompareCachedAndRemoteRevisions(const std::string& cached, const std::string& remote);
  // "jsonRevision" read as a float by the balance document's number rules;
  // 0 when absent, unreadable or without a document.
  static float GetRevisionData(const Engine::JsonValue* json);

  // "default", "built-in", "cached" or "remote".
  static const char* CopyName(Copy copy);
  // The copy of the document last applied; Default before any.
  Copy AppliedCopy() const { return appliedCopy_; }
  const Settings& LoaderSettings() const { return settings_; }

 protected:
  explicit DataSetLoader(Settings settings);
  // The document is read in every scene.
  void Awake() override;
  void OnDestroy() override;

  // The owner's configured source.
  virtual Copy SourceCopy() const = 0;
  // Where the parsed document lives in the owner.
  virtual std::optional<Engine::JsonValue>& Document() = 0;
  // Copies the prepared document into its users' tables and marks the
  // loader Initialized; false when it refused the document, which then
  // leaves the tables as they were.
  virtual bool SetData() = 0;
  // Whether the apply step would take the document whole; the tables and
  // the loader's state are as they were afterwards.
  virtual bool WouldApply(const Engine::JsonValue& document) = 0;

  // A developer line: "^PREFIX: text^", only with debugMode.
  void DebugLine(const std::string& text) const;

 public:
  // A text read as a document: its root when that is an object, else why not.
  struct Parsed {
    std::optional<Engine::JsonValue> root;
    std::string why;
  };

 private:
  struct Retrieved {
    std::string text;
    Copy from;
  };
  Retrieved Remote();
  Retrieved BuiltIn();
  // The copy's text read as a document; the built-in text is parsed once.
  Parsed ParseCopy(const Retrieved& copy);
  // Prepares the text and, when it is a document, applies it; on a refusal
  // the document and revision before it come back and the answer is false.
  bool PrepareAndApply(const Retrieved& copy, Parsed parsed);
  // The cached text, or the empty text when there is none or when it is
  // too long to read (it is then dropped, with an error line).
  std::string ReadCache();
  // The remote copy is not cached: the line that says why and what is used
  // instead, then the cached copy (or the built-in one) applied.
  void RefuseRemote(const Retrieved& remote, const std::string& why, bool appliedRefused, const std::string& cached);
  // The line alone: an error, or a warning after the apply step's own error.
  void TellRefusal(const Retrieved& remote, const std::string& why, bool appliedRefused, bool cachedUsed) const;
  // The developer lines, then the document and revision when it is one;
  // false, with an error line, when not.
  bool Prepare(const std::string& text, Parsed parsed, const char* copyName);
  void PrepareRemoteSource();
  // The comparison with its developer lines.
  Copy Compare(const Parsed& cached, const Parsed& remote) const;
  void SubscribeToReadiness();

  Settings settings_;
  Copy appliedCopy_ = Copy::Default;
  // The built-in text last read, and its parse once it was read twice.
  struct ParsedText {
    std::string text;
    std::optional<Parsed> parsed;
  };
  std::optional<ParsedText> builtInParse_;
};

}  // namespace Quenthal
