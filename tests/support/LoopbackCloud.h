#pragma once
// The cloud client of an already started core pointed at a loopback channel
// server of its own (Local, application "0", code "c0de"), for tests whose
// screens talk to the cloud modules. Waits run frames with the clock
// frozen, so no timer of the screen moves while the network answers.

#include <functional>
#include <memory>
#include <string>

#include "core/Core.h"
#include "core/config/Config.h"
#include "engine/testing/TestHost.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/CloudConfig.h"
#include "tests/support/CloudChannelServer.h"
#include "tests/support/NetWait.h"

namespace TestSupport {

class LoopbackCloud {
 public:
  explicit LoopbackCloud(Engine::TestHost& host) : host_(host), server_(CloudChannelServer::Settings{"0", "c0de"}) {
    section_ = Orvandel::Core::Config()->GetDeserializedPropertyTree<TarvoskCloud::Config>(
        TarvoskCloud::Config::ConfigKey);
    if (!section_) return;
    section_->environment = TarvoskCloud::Config::Environment::Local;
    section_->localhost = server_.Url();
    section_->localApplicationId = "0";
    section_->localApplicationCode = "c0de";
  }
  ~LoopbackCloud() { TarvoskCloud::Client::Reset(); }
  LoopbackCloud(const LoopbackCloud&) = delete;
  LoopbackCloud& operator=(const LoopbackCloud&) = delete;

  // Connects as the user id; false when the section is missing or the
  // connection does not come up.
  bool Connect(const std::string& id) {
    if (!section_) return false;
    TarvoskCloud::Client::Init(id);
    return Wait([] { return TarvoskCloud::Client::connectedToServer; });
  }
  bool Wait(const std::function<bool()>& predicate) {
    const float frameTime = host_.FrameTime();
    host_.SetFrameTime(0);
    const bool met = RunUntilNet(host_, predicate);
    host_.SetFrameTime(frameTime);
    return met;
  }
  void Settle() { SettleNet(host_); }
  CloudChannelServer& Server() { return server_; }

 private:
  Engine::TestHost& host_;
  CloudChannelServer server_;
  std::shared_ptr<TarvoskCloud::Config> section_;
};

}  // namespace TestSupport
