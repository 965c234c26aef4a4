/*
 * Sends text and image messages to other players and turns incoming ones into events. An outgoing
 * message is built by UserMessage and handed to the cloud client. An incoming text goes through
 * ReadFields, then ReadMessage, which picks by type, then OnUserMessageReceived, which checks the
 * numbers and raises the event. The constructor subscribes to the cloud client's static event and
 * OnDestroy must undo that.
 */
#include "net/server/MessageManager.h"

#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/text/NumberParse.h"
#include "net/cloud/CloudClient.h"
#include "net/server/PlayerProfile.h"

namespace OPLUX {
namespace {

// Handles just booleans and strings, because ReadFields leaves no other kind in the map. A missing
// key reads as an empty text.
std::string TextOf(const MessageManager::Fields& message, const char* key) {
  auto it = message.find(key);
  if (it == message.end()) return {};
  if (it->second.IsBool()) return it->second.AsBool() ? "true" : "false";
  return it->second.AsString();
}

// A user message carries none of these, but a sender may put anything in:
// when present they must read as decimal numbers, as in a clan message.
const char* MalformedNumber(const MessageManager::Fields& message) {
  for (const char* key : {"role", "m_type", "CML", "date"}) {
    auto it = message.find(key);
    if (it == message.end()) continue;
    // A JSON number passes the string test because ReadFields has already turned it into text, so
    // 17 arrives as "17"; a boolean is rejected.
    if (!it->second.IsString() || !::Engine::ParseLong(it->second.AsString())) return key;
  }
  return nullptr;
}

}  // namespace

MessageManager::MessageManager() {
  // Removing the handler before adding it keeps this object subscribed once, so a message is not
  // read twice.
  const auto handler = ::Engine::Delegate<void(const std::string&)>::Bind(this, &MessageManager::ReadTarvoskCloudMessage);
  ::TarvoskCloud::Client::FirebaseMessageReceived -= handler;
  ::TarvoskCloud::Client::FirebaseMessageReceived += handler;
}

// The cloud client's event is static and outlives this component; a handler left behind would be
// called on a destroyed object.
void MessageManager::OnDestroy() {
  ::TarvoskCloud::Client::FirebaseMessageReceived -=
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &MessageManager::ReadTarvoskCloudMessage);
  ReleaseInstance();
}

void MessageManager::SendFirebaseTextMessage(const std::string& receiverId, const std::string& key,
                                             const std::optional<std::string>& category) {
  SendUserMessage("text", receiverId, key, category);
}

void MessageManager::SendFirebaseImageMessage(const std::string& receiverId, const std::string& key,
                                              const std::optional<std::string>& category) {
  SendUserMessage("image", receiverId, key, category);
}

std::map<std::string, std::string> MessageManager::UserMessage(const std::string& type, const std::string& key,
                                                               const std::optional<std::string>& category) {
  // The id and name are the local player's, which the receiver gets as sender id and sender name.
  // No category goes out as an empty text, so the receiver cannot tell the two apart.
  return {{"type", type},
          {"key", key},
          {"id", PlayerProfile::playerId()},
          {"name", PlayerProfile::myNickname()},
          {"category", category.value_or(std::string())}};
}

void MessageManager::SendUserMessage(const std::string& type, const std::string& receiverId, const std::string& key,
                                     const std::optional<std::string>& category) {
  SendFirebaseMessage(receiverId, UserMessage(type, key, category));
}

void MessageManager::SendFirebaseMessage(const std::string& receiver,
                                         const std::map<std::string, std::string>& message) {
  ::TarvoskCloud::Client::SendFirebaseMessage(receiver, message);
}

MessageManager::Fields MessageManager::ReadFields(const std::string& text) {
  Fields fields;
  const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(text);
  if (!read.ok || !read.value.IsObject()) return fields;
  for (const ::Engine::JsonMember& member : read.value.Members()) {
    // A null member is left out, so it reads the same as a missing one.
    if (member.value.IsNull()) continue;
    // Numbers keep their JSON spelling instead of passing through a floating-point value. Arrays
    // and objects are written back as JSON text.
    if (member.value.IsBool() || member.value.IsString())
      fields[member.key] = member.value;
    else if (auto number = member.value.NumberText())
      fields[member.key] = ::Engine::JsonValue(std::string(*number));
    else
      fields[member.key] = ::Engine::JsonValue(::Engine::JsonWriter::Write(member.value));
  }
  return fields;
}

void MessageManager::ReadTarvoskCloudMessage(const std::string& text) {
  const Fields message = ReadFields(text);
  // Empty stands both for unreadable text and for an object without usable members; both are
  // ignored without an error line.
  if (!message.empty()) ReadMessage(message);
}

void MessageManager::ReadMessage(const Fields& message) {
  const std::string type = TextOf(message, "type");
  if (type == "text" || type == "image") OnUserMessageReceived(message);
}

void MessageManager::OnUserMessageReceived(const Fields& message) {
  if (const char* key = MalformedNumber(message)) {
    ::Orvandel::Log::Error(std::string("User message dropped: \"") + key + "\" is not a number");
    return;
  }
  const std::string type = TextOf(message, "type");
  // Anything but "image" counts as text here; ReadMessage has already let through only the two
  // types.
  MessageEvent& event = type == "image" ? ImageMessageReceived : TextMessageReceived;
  event.Raise(TextOf(message, "key"), TextOf(message, "category"), TextOf(message, "name"), TextOf(message, "id"));
}

}  // namespace OPLUX
