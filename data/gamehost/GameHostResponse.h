#pragma once
// Replies of the game-host server, decoded from the JSON envelope
// {"Ss": ..., "Err": ..., "Info": ..., "Data": {...}}. Replies are only read:
// writing one back is not supported.

#include <cstdint>
#include <memory>
#include <string>

#include "core/json/ICustomJsonSerialization.h"

namespace Orvandel::GameHost {

class GameHostResponse : public Serialization::Json::ICustomJsonSerialization {
 public:
  GameHostResponse() = default;
  GameHostResponse(bool successful, int32_t errorCode, std::string message)
      : isSuccessful(successful), error(errorCode), errorMessage(std::move(message)) {}

  bool isSuccessful = false;
  int32_t error = 0;
  std::string errorMessage;
  int32_t info = 0;
  std::string infoMessage;

  std::shared_ptr<PropertyTree> Serialize() const override;
  void Deserialize(const std::shared_ptr<PropertyTree>& tree) override { DeserializeFromPropertyTree(*tree); }
  virtual void DeserializeFromPropertyTree(const PropertyTree& tree);

  // The text of a property as a 32-bit number; 0 when absent or not one.
  static int32_t ReadCode(const PropertyTree& tree, const char* key);
  // True when the text's lower-case form is "true".
  static bool ReadFlag(const PropertyTree& tree, const char* key);

 protected:
  // Stores the message of a known error code and logs it as an error.
  virtual void UpdateErrorMessage();
  void UpdateInfoMessage(std::string message);
};

class StartSessionResponse : public GameHostResponse {
 public:
  using GameHostResponse::GameHostResponse;
  std::string sessionId;
  void DeserializeFromPropertyTree(const PropertyTree& tree) override;
};

class ValidateSessionResponse : public GameHostResponse {
 public:
  using GameHostResponse::GameHostResponse;
  bool isSessionActive = false;
  void DeserializeFromPropertyTree(const PropertyTree& tree) override;
};

}  // namespace Orvandel::GameHost
