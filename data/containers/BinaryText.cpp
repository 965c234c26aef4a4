#include "data/containers/BinaryText.h"

#include <atomic>
#include <thread>

#include "core/json/Json.h"
#include "core/utility/SystemExceptions.h"
#include "core/utility/ThreadUtility.h"
#include "engine/crypto/Base64.h"

namespace Orvandel::Data {

namespace {
std::atomic<int> pending{0};
}

int BinaryText::PendingAsyncOperations() { return pending.load(); }

std::string BinaryText::SerializeToString(const TypeInfo& type, const void* value) {
  return Engine::Base64::Encode(Serialization::Json::Json::SerializeToString(type, value));
}

void BinaryText::SerializeToStringAsync(const TypeInfo& type, const void* value, TextCallback callback) {
  std::string captured = Serialization::Json::Json::SerializeToString(type, value);
  ++pending;
  std::thread([captured = std::move(captured), callback = std::move(callback)]() mutable {
    std::string text;
    bool ok = true;
    try {
      text = Engine::Base64::Encode(captured);
    } catch (const std::exception& e) {
      ok = false;
      text = e.what();
    }
    Utility::ThreadUtility::ExecuteOnMainThread(
        [callback = std::move(callback), ok, text = std::move(text)] { callback(ok, text); });
    --pending;
  }).detach();
}

std::shared_ptr<void> BinaryText::Deserialize(const TypeInfo& type, const std::string& text) {
  auto decoded = Engine::Base64::DecodeToString(text);
  if (!decoded) throw FormatException("The stored text is not Base64.");
  auto made = Serialization::Json::Json::DeserializeFromString(type, *decoded);
  if (!made || made.type != &type) throw InvalidCastException("The stored text holds another type.");
  return made.object;
}

}  // namespace Orvandel::Data
