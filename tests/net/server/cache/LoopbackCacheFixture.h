#pragma once
// A download cache of one kind on its own object, with a loopback server
// that answers every path its fallback is given, for the cache tests.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetWait.h"

namespace CacheTests {

template <class CacheT>
class LoopbackCacheFixture : public ::testing::Test {
 protected:
  void Start(TestSupport::RouteHandler fallback) {
    server.SetFallback(std::move(fallback));
    server.Start();
    // Short frames: a download's time limit is game time, and a wait on the
    // server (a millisecond of real time a frame) then reaches it only after
    // about ten seconds of real time, however busy the machine. The
    // time-limit test sets its own frames.
    host.SetFrameTime(0.001f);
    cache = Engine::GameObject::Create("cache")->template AddComponent<CacheT>();
  }
  // The cached addresses' paths, oldest first.
  std::vector<std::string> CachedPaths() const {
    std::vector<std::string> paths;
    for (const auto& entry : cache->values) paths.push_back(entry.link.substr(server.BaseUrl().size()));
    return paths;
  }
  // Asks for "/slow", which the server holds until the test ends, and lets
  // 12 s of game clock pass in 0.1-s frames: the message heard by then (""
  // for none) is checked to be empty at 9.5 s and returned. The held reply
  // is released before the answer, so a later ask downloads it.
  std::string SlowDownloadMessage(TestSupport::ScriptedReply late) {
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto asked = std::make_shared<std::atomic<int>>(0);
    late.holdUntil = release;
    server.Route("GET", "/slow", [release, asked, late](const TestSupport::ReceivedRequest&) {
      ++*asked;
      return late;
    });
    std::string message;
    cache->Get(server.Url("/slow"), [&](const auto&) { message = "success"; },
               [&](const typename CacheT::Error& error) { message = error.message; });
    host.SetFrameTime(0);
    EXPECT_TRUE(TestSupport::RunUntilNet(host, [&] { return asked->load() == 1; }));
    host.SetFrameTime(0.1f);
    host.StepSeconds(9.5f);
    EXPECT_EQ(message, "") << "still inside maxTime";
    host.StepSeconds(2.5f);
    release->store(true);
    slowAsked = asked;
    return message;
  }

  Engine::TestHost host;
  TestSupport::LoopbackHttpServer server;
  CacheT* cache = nullptr;
  std::shared_ptr<std::atomic<int>> slowAsked;
};

}  // namespace CacheTests
