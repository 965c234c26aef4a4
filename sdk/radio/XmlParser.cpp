/*
 * Deserializes the reply once, at construction, and keeps the result.
 */
#include "sdk/radio/XmlParser.h"

#include "sdk/radio/VUtils.h"

namespace BrevundMusicStreaming {

XmlParser::XmlParser(std::string_view replyText) : DeserializedXML(VUtils::Deserialize<VAST>(replyText)) {}

}  // namespace BrevundMusicStreaming
