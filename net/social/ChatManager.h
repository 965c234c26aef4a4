#pragma once
// The player's chat with the realm: for now the messages received so far,
// in order. Sending, channels and the chat module's session come with the
// chat itself. Clear forgets them, as after a move to another realm, whose
// chat is another. Main thread.

#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class ChatManager {
 public:
  // The messages received, oldest first.
  static inline std::vector<std::string> messages;
  static void Clear() { messages.clear(); }
  // Nothing to start but the log line: the chat rooms join with the chat view.
  static void Init() { ::Orvandel::Log::Info("Social: chat started"); }
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{messages};
};

}  // namespace Quenthal
