#pragma once
// The radio's one HTTP client: GET and POST of text (JSON) replies on the
// radio player's component, and audio and image downloads as routines the
// caller runs on its own component. Nothing blocks; every request ends in
// its callback, failures included:
//   - a network error (a time-out among them) answers an empty text, no clip
//     or no image;
//   - an HTTP error answers the error reply's body;
//   - a request whose owner is destroyed is stopped and answers nothing.
// Texts give up after TextTimeoutMs, downloads after MediaTimeoutMs, so a
// silent server cannot keep the radio waiting for ever.
//
// Every GET and POST to the music service (under VStrings::BaseUrl()) carries
// "Content-Type" "application/json" and "Authorization" = the application id;
// a POST also "Client-Token" = the session token when there is one. Other
// hosts (ad trackers, geolocation) get only the caller's headers. A request
// header of the same name replaces a base header. Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/MpegDecoder.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/StdFunction.h"

namespace Engine {
class AudioClip;
class Behaviour;
}  // namespace Engine

namespace Orvandel::Assets {
class Texture2D;
}

namespace BrevundMusicStreaming {

class VNetwork {
 public:
  using Headers = std::map<std::string, std::string>;
  using TextCallback = std::function<void(const std::string&)>;
  using ProgressCallback = std::function<void(float)>;
  using AudioClipCallback = std::function<void(std::shared_ptr<::Engine::AudioClip>)>;
  using TextureCallback = std::function<void(std::shared_ptr<::Orvandel::Assets::Texture2D>)>;

  // Milliseconds for a whole exchange; tests shorten them.
  static inline int32_t TextTimeoutMs = 20000;
  static inline int32_t MediaTimeoutMs = 60000;

  // Built once, by the radio player: the owner runs every GET and POST.
  VNetwork(::Engine::Behaviour* owner, const std::string& applicationId);

  static void Get(const std::string& url, TextCallback callback = {}, const Headers& headers = {},
                  ProgressCallback progress = {});
  static void Post(const std::string& url, const std::string& body, TextCallback callback = {},
                   const Headers& headers = {}, ProgressCallback progress = {});
  // Run it on the caller's component; it answers the decoded clip.
  static ::Engine::Routine GetAudioClip(std::string url, AudioClipCallback callback, ::Engine::AudioType type,
                                        ProgressCallback progress = {});
  static ::Engine::Routine GetTexture(std::string url, TextureCallback callback, ProgressCallback progress = {});

  static const Headers& BaseHeaders() { return baseHeaders_; }

 private:
  static void Start(const std::string& url, const char* method, const std::string* body, TextCallback callback,
                    const Headers& headers, ProgressCallback progress);

  static inline ::Engine::Handle<::Engine::Behaviour> owner_;
  static inline Headers baseHeaders_;

 public:
  static inline ::Engine::RunWide runWide_{TextTimeoutMs, MediaTimeoutMs, owner_, baseHeaders_};
};

}  // namespace BrevundMusicStreaming
