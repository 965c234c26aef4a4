#pragma once
// Short text and image messages between players, over the cloud client's
// player channel: a message goes out as a map of "type", "key", "id",
// "name" and "category", and one that comes in raises TextMessageReceived or
// ImageMessageReceived with (key, category, sender name, sender id). Other
// players' clients write what arrives, so a message that is no JSON object
// or of another type is ignored, and one whose numbers do not read is
// dropped with an error line; the next still arrives. A component on the
// client's object; main thread.

#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"

namespace OPLUX {

class MessageManager final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MessageManager> {
 public:
  using Fields = std::map<std::string, ::Engine::JsonValue>;
  // key, category, sender name, sender id.
  using MessageEvent = ::Engine::Event<const std::string&, const std::string&, const std::string&, const std::string&>;

  MessageManager();

  static inline MessageEvent TextMessageReceived;
  static inline MessageEvent ImageMessageReceived;

  void SendFirebaseTextMessage(const std::string& receiverId, const std::string& key,
                               const std::optional<std::string>& category);
  void SendFirebaseImageMessage(const std::string& receiverId, const std::string& key,
                                const std::optional<std::string>& category);
  void SendUserMessage(const std::string& type, const std::string& receiverId, const std::string& key,
                       const std::optional<std::string>& category);
  void SendFirebaseMessage(const std::string& receiver, const std::map<std::string, std::string>& message);
  // The map a user message goes out as: the player's id and nickname with it.
  static std::map<std::string, std::string> UserMessage(const std::string& type, const std::string& key,
                                                        const std::optional<std::string>& category);

  void ReadTarvoskCloudMessage(const std::string& text);
  void ReadMessage(const Fields& message);
  void OnUserMessageReceived(const Fields& message);
  // A JSON object's members without the nulls, booleans as they are and
  // every other value as its text; empty for a text that is no object.
  static Fields ReadFields(const std::string& text);

  static inline ::Engine::RunWide runWide_{TextMessageReceived, ImageMessageReceived};

 protected:
  void OnDestroy() override;
};

}  // namespace OPLUX
