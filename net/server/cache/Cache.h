#pragma once
// A small cache of objects downloaded by address, on a component of its own
// object: a hit answers at once inside Get, a miss downloads, parses with
// ParseData and keeps the result as the newest entry; past bufferSize the
// least recently used entry leaves. Downloads in flight are not tracked, so
// two misses of one address download twice. Main thread.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/StdFunction.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"

namespace OPLUX {

template <class T>
class Cache : public ::Engine::Behaviour {
 public:
  struct Result {
    std::string link;
    T result{};
  };
  struct Error {
    std::string link;
    // The response text.
    std::string result;
    std::string message;
  };
  using SuccessHandler = std::function<void(const Result&)>;
  using ErrorHandler = std::function<void(const Error&)>;

  // Oldest first.
  std::vector<Result> values;
  int bufferSize = 20;
  // Seconds of game clock a download may take; 0 or less waits for it.
  float maxTime = 10;

  void Get(const std::string& link, SuccessHandler success) { Get(link, std::move(success), {}); }
  void Get(const std::string& link, SuccessHandler success, ErrorHandler error) {
    auto hit = std::find_if(values.begin(), values.end(), [&](const Result& entry) { return entry.link == link; });
    if (hit != values.end()) {
      std::rotate(hit, hit + 1, values.end());
      // A copy: the handler may ask again, which reorders or grows the entries.
      if (success) success(Result(values.back()));
      return;
    }
    StartRoutine(Download(link, std::move(success), std::move(error)));
  }

 protected:
  virtual T ParseData(const ::Engine::HttpResponse& download) = 0;

 private:
  ::Engine::Routine Download(std::string link, SuccessHandler success, ErrorHandler error) {
    ::Engine::HttpRequest request;
    request.url = link;
    request.method = "GET";
    auto operation = Http().Send(std::move(request));
    if (maxTime > 0) {
      const float started = ::Engine::Time::CurrentTime();
      while (!operation->IsDone()) {
        co_await ::Engine::WaitForSecondsRealtime{0.05f};
        if (operation->IsDone()) break;
        if (::Engine::Time::CurrentTime() - started > maxTime) {
          operation->Cancel();
          if (error) error({link, {}, "Timeout"});
          co_return;
        }
      }
    } else {
      co_await ::Engine::WaitUntil{[operation] { return operation->IsDone(); }};
    }
    const ::Engine::HttpResponse& response = operation->Response();
    if (response.error.empty()) {
      values.push_back({link, ParseData(response)});
      if (success) success(Result(values.back()));
      // An entry's object (a picture) goes with it unless a caller still holds it.
      if (static_cast<int>(values.size()) > bufferSize) values.erase(values.begin());
      co_return;
    }
    ::Orvandel::Log::Error(link + "\n" + response.error);
    if (error) error({link, response.body, response.error});
  }

  ::Engine::HttpClient& Http() {
    if (!http_) http_ = std::make_unique<::Engine::HttpClient>();
    return *http_;
  }
  // Gone with the cache: what is in flight is cancelled and never calls back.
  std::unique_ptr<::Engine::HttpClient> http_;
};

}  // namespace OPLUX
