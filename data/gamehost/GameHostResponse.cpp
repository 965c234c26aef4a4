/*
 * Decodes the JSON envelope of a reply into plain fields. Deserialize enters through the virtual
 * DeserializeFromPropertyTree; the session replies run the base version first for the shared
 * fields, then read their own value from Data. Missing fields raise no error: codes read as 0 and
 * flags as false.
 */
#include "data/gamehost/GameHostResponse.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/logging/Log.h"
#include "core/utility/SystemExceptions.h"
#include "data/gamehost/GameHostRequestError.h"

namespace Orvandel::GameHost {

std::shared_ptr<PropertyTree> GameHostResponse::Serialize() const {
  throw NotSupportedException("Game host replies are only read from JSON.");
}

int32_t GameHostResponse::ReadCode(const PropertyTree& tree, const char* key) {
  auto property = tree.GetProperty(key);
  if (!property) return 0;
  const std::string& text = property->Value();
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number in range: "12" gives 12, while "12a", " 12" or a value beyond
  // 32 bits gives 0.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

bool GameHostResponse::ReadFlag(const PropertyTree& tree, const char* key) {
  auto property = tree.GetProperty(key);
  if (!property) return false;
  std::string text = property->Value();
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text == "true";
}

void GameHostResponse::DeserializeFromPropertyTree(const PropertyTree& tree) {
  isSuccessful = ReadFlag(tree, "Ss");
  error = ReadCode(tree, "Err");
  // Looks the message up from `error`, so it has to follow the line above.
  UpdateErrorMessage();
  info = ReadCode(tree, "Info");
}

void GameHostResponse::UpdateErrorMessage() {
  std::string message = GameHostRequestError::GetMessage(error);
  // A code without a text keeps the errorMessage already stored.
  if (message.empty()) return;
  errorMessage = message;
  Log::Error(message);
}

void GameHostResponse::UpdateInfoMessage(std::string message) {
  infoMessage = std::move(message);
  Log::Info(infoMessage);
}

void StartSessionResponse::DeserializeFromPropertyTree(const PropertyTree& tree) {
  GameHostResponse::DeserializeFromPropertyTree(tree);
  if (auto data = tree.GetPropertyTree("Data"))
    if (auto id = data->GetProperty("sessid")) sessionId = id->Value();
}

void ValidateSessionResponse::DeserializeFromPropertyTree(const PropertyTree& tree) {
  GameHostResponse::DeserializeFromPropertyTree(tree);
  if (auto data = tree.GetPropertyTree("Data")) isSessionActive = ReadFlag(*data, "active");
}

}  // namespace Orvandel::GameHost
