/*
 * Sends the radio's HTTP requests as routines and turns the outcome, good or bad, into a callback.
 * Get and Post both go through Start, which answers at once when nothing can be sent, and
 * otherwise builds the request, adds the headers and runs TextRoutine on the owner's component.
 * GetAudioClip and GetTexture bypass Start, so they carry no base headers and do not use the
 * owner. The owner and the base headers are static, so the constructor has to run before the first
 * Get or Post; until then those calls are answered with an empty text.
 */
#include "sdk/radio/VNetwork.h"

#include <vector>

#include "core/assets/Texture2D.h"
#include "core/web/WebRequest.h"
#include "core/web/WebRequestRoutine.h"
#include "data/gamehost/RawWebRequestPayload.h"
#include "engine/core/Behaviour.h"
#include "sdk/radio/VSettings.h"
#include "sdk/radio/VStrings.h"
#include "sdk/utilities/QZLogger.h"

namespace BrevundMusicStreaming {
namespace {

using ::Orvandel::Web::WebRequest;
using RequestPointer = std::shared_ptr<WebRequest>;

// Builds the requests without a body: text GETs and both kinds of download, which differ in the
// timeout passed in.
RequestPointer MakeRequest(const std::string& url, int32_t timeoutMs) {
  auto request = std::make_shared<WebRequest>(url);
  request->Method = "GET";
  request->Timeout = timeoutMs;
  request->DispatchEventsInMainThread = true;
  return request;
}

// Sends the request and waits for its answer on the main thread, telling
// the listener first that nothing has arrived yet.
::Engine::Routine Exchange(RequestPointer request, VNetwork::ProgressCallback progress) {
  // The one progress value sent: completion is told by the request's own callback, not by a final
  // 1.
  if (progress) progress(0.0f);
  co_await ::Orvandel::Web::SendAndWait(std::move(request));
}

// The application id and the session token are the radio's own: ad
// networks' trackers and the geolocation service never see them.
bool ToTheService(const std::string& url) { return url.starts_with(VStrings::BaseUrl()); }

// Code 0 stands for no HTTP status and is left out. Message "Not Found" with code 404 gives "Not
// Found (HTTP 404)"; no message and code 0 give "no reply".
std::string FailureText(const ::Orvandel::Web::WebResponse& response) {
  std::string text = response.message.value_or("no reply");
  if (response.code != 0) text += " (HTTP " + std::to_string(response.code) + ")";
  return text;
}

::Engine::Routine TextRoutine(RequestPointer request, VNetwork::TextCallback callback, VNetwork::ProgressCallback progress) {
  // Exchange gets a copy of the pointer and moves it onwards; this routine keeps its own so that
  // Response can still be read after the wait.
  co_await Exchange(request, std::move(progress));
  const auto& response = *request->Response;
  if (!response.success) PM::QZLogger::Warning("VNetwork: " + request->Method + " " + request->Url + " failed: " + FailureText(response));
  // Runs after a failure too, with whatever body came. An HTTP error's body looks like any other
  // text here, so the listener has to judge the content.
  if (callback) callback(response.Text.value_or(""));
}

}  // namespace

// Sets state shared by the static methods, so constructing a second one would replace the owner
// and headers for every later Get and Post.
VNetwork::VNetwork(::Engine::Behaviour* owner, const std::string& applicationId) {
  owner_ = owner;
  baseHeaders_ = {{"Content-Type", "application/json"}, {"Authorization", applicationId}};
}

void VNetwork::Get(const std::string& url, TextCallback callback, const Headers& headers, ProgressCallback progress) {
  Start(url, "GET", nullptr, std::move(callback), headers, std::move(progress));
}

void VNetwork::Post(const std::string& url, const std::string& body, TextCallback callback, const Headers& headers,
                    ProgressCallback progress) {
  Start(url, "POST", &body, std::move(callback), headers, std::move(progress));
}

void VNetwork::Start(const std::string& url, const char* method, const std::string* body, TextCallback callback,
                     const Headers& headers, ProgressCallback progress) {
  // This answer, like the one for a missing owner, comes before Start returns: a caller must have
  // its own state ready before it calls Get or Post.
  if (url.empty()) {
    if (callback) {
      callback("");
    } else {
      PM::QZLogger::Warning(std::string("Couldn't call ") + method);
    }
    return;
  }
  ::Engine::Behaviour* owner = owner_.Get();
  if (!owner) {
    // Answered as a failure: no radio player runs requests any more.
    PM::QZLogger::Warning(std::string("VNetwork: no radio player to send ") + method + " " + url);
    if (callback) callback("");
    return;
  }
  RequestPointer request;
  // The pointer, not the text, tells POST from GET, so an empty body is still posted. The bytes
  // are copied now because the pointer refers to Post's argument, which may be gone while the
  // routine waits.
  if (body) {
    auto payload = std::make_shared<::Orvandel::GameHost::Configuration::RawWebRequestPayload>();
    payload->SetBinaryData(std::vector<uint8_t>(body->begin(), body->end()));
    request = std::make_shared<WebRequest>(url, payload);
    request->Method = "POST";
    request->Timeout = TextTimeoutMs;
    request->DispatchEventsInMainThread = true;
  } else {
    request = MakeRequest(url, TextTimeoutMs);
  }
  if (ToTheService(url)) {
    for (const auto& [name, value] : baseHeaders_) request->SetRequestHeader(name, value);
    if (body && !VSettings::SessionToken().empty()) request->SetRequestHeader("Client-Token", VSettings::SessionToken());
  }
  // Set after the base headers so that the caller's value wins for an equal name.
  for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
  owner->StartRoutine(TextRoutine(std::move(request), std::move(callback), std::move(progress)));
}

::Engine::Routine VNetwork::GetAudioClip(std::string url, AudioClipCallback callback, ::Engine::AudioType type,
                                         ProgressCallback progress) {
  RequestPointer request = MakeRequest(url, MediaTimeoutMs);
  co_await Exchange(request, std::move(progress));
  const auto& response = *request->Response;
  std::shared_ptr<::Engine::AudioClip> clip;
  if (!response.success) {
    PM::QZLogger::Warning("VNetwork: audio " + url + " failed: " + FailureText(response));
  } else if (type != ::Engine::AudioType::MPEG) {
    PM::QZLogger::Warning("VNetwork: audio " + url + " is asked for in a kind the radio does not decode");
  } else {
    std::string error;
    clip = ::Engine::MpegDecoder::Decode(response.Text.value_or(""), url, &error);
    if (!clip) PM::QZLogger::Warning("VNetwork: audio " + url + " cannot be decoded: " + error);
  }
  // The clip is still null here unless decoding succeeded, so a null check is all the caller
  // needs.
  if (callback) callback(std::move(clip));
}

::Engine::Routine VNetwork::GetTexture(std::string url, TextureCallback callback, ProgressCallback progress) {
  RequestPointer request = MakeRequest(url, MediaTimeoutMs);
  co_await Exchange(request, std::move(progress));
  const auto& response = *request->Response;
  std::shared_ptr<::Orvandel::Assets::Texture2D> texture;
  if (!response.success) {
    PM::QZLogger::Warning("VNetwork: image " + url + " failed: " + FailureText(response));
  } else {
    // value_or gives a new string; the const reference keeps it alive until the block ends, past
    // the copy made for LoadImage.
    const std::string& bytes = response.Text.value_or("");
    auto picture = std::make_shared<::Orvandel::Assets::Texture2D>(0, 0);
    // The picture is handed over only once its bytes have loaded, so a failed load reaches the
    // callback as null and not as an empty texture.
    if (picture->LoadImage(std::vector<uint8_t>(bytes.begin(), bytes.end()))) {
      texture = std::move(picture);
    } else {
      PM::QZLogger::Warning("VNetwork: image " + url + " cannot be decoded: " + picture->LastError());
    }
  }
  if (callback) callback(std::move(texture));
}

}  // namespace BrevundMusicStreaming
