// The fake's reward checks: digests made as the real server makes them.

#include <string>
#include <utility>

#include "engine/crypto/Digest.h"
#include "engine/json/JsonReader.h"
#include "net/server/json/JsonSerializer.h"
#include "net/server/models/RewardArgs.h"
#include "tests/support/GameServerFake.h"

namespace TestSupport {

void GameServerFake::SetRewardCode(std::string rewardCode) {
  std::lock_guard lock(mutex_);
  rewardCode_ = std::move(rewardCode);
}

void GameServerFake::ScriptCheckReward(std::string dataJson, bool rightDigest) {
  std::lock_guard lock(mutex_);
  // Runs when a request is answered, not here, and locks mutex_ itself, so it must be called
  // without that lock held. The reward code is read then, so a later SetRewardCode still counts.
  computed_["CheckReward"].push_back([this, dataJson = std::move(dataJson), rightDigest](const Exchange& exchange) {
    // The digest covers the texts as the client writes the parsed records.
    const ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(dataJson);
    auto bound = OPLUX::JsonSerializer::Deserialize<OPLUX::CheckRewardArgs>(parsed.value);
    std::string j = "{}";
    if (bound.value) j = bound.value->bossRewardJson == "{}" ? bound.value->rewardsJson : bound.value->bossRewardJson;
    std::string code;
    {
      std::lock_guard inner(mutex_);
      code = rewardCode_;
    }
    std::string digest = ::Engine::Digest::MD5Hex(j + settings_.code + code + exchange.r);
    // Changing only the first digit gives a digest that is still 32 hex digits long but certain to
    // differ.
    if (!rightDigest) digest = digest[0] == '0' ? "1" + digest.substr(1) : "0" + digest.substr(1);
    std::string data = dataJson;
    // Inserts before the last character, so dataJson must be an object ending in its brace,
    // without trailing space. "{}" has size 2 and gets no comma; {"a":1} does.
    data.insert(data.size() - 1, std::string(data.size() > 2 ? "," : "") + "\"RwdC\":\"" + digest + "\"");
    return ScriptedReply::Text(200, "{\"Ss\":true,\"Data\":" + data + "}", "application/json");
  });
}

void GameServerFake::ScriptAuthReward(bool rightDigest) {
  std::lock_guard lock(mutex_);
  computed_["AuthReward"].push_back([this, rightDigest](const Exchange& exchange) {
    std::string code;
    {
      std::lock_guard inner(mutex_);
      code = rewardCode_;
    }
    // Here r comes before the reward code; in the CheckReward digest it comes after.
    std::string digest = ::Engine::Digest::MD5Hex(exchange.Field("RI") + settings_.code + exchange.r + code);
    if (!rightDigest) digest = digest[0] == '0' ? "1" + digest.substr(1) : "0" + digest.substr(1);
    return ScriptedReply::Text(200, "{\"Ss\":true,\"Data\":{\"C\":\"" + digest + "\"}}", "application/json");
  });
}

}  // namespace TestSupport
