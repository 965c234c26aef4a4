#pragma once
// One audio-ad network's reply, read as a VAST document. A reply that does
// not read, for whatever reason, keeps no document.

#include <optional>
#include <string_view>

#include "sdk/radio/VastDocument.h"

namespace BrevundMusicStreaming {

class XmlParser {
 public:
  explicit XmlParser(std::string_view replyText);

  const std::optional<VAST>& GetVAST() const { return DeserializedXML; }

  std::optional<VAST> DeserializedXML;
};

}  // namespace BrevundMusicStreaming
