/*
 * Runs expat over a whole text in memory and passes what it finds to an XmlEvents. Expat's C
 * callbacks get the reader back through the user data pointer, gather text until the next tag and
 * keep the path of open elements for messages. A handler returning false, or a forbidden
 * declaration, halts the parser, and Read then turns the recorded state into its result.
 */
#include "engine/xml/XmlReader.h"

#include <expat.h>

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace Engine {

// Nested in XmlReader so that the static functions expat calls can reach its private state.
struct XmlReader::Expat {
  static XmlReader& Of(void* userData) { return *static_cast<XmlReader*>(userData); }

  static void Stop(XmlReader& reader) {
    reader.stopped_ = true;
    // XML_FALSE makes the stop final, not a pause to resume, and XML_Parse then reports failure.
    XML_StopParser(static_cast<XML_Parser>(reader.parser_), XML_FALSE);
  }

  static void Refuse(XmlReader& reader, std::string_view why) {
    // The first reason is kept if a second refusal follows.
    if (reader.refused_.empty()) reader.refused_ = std::string(why);
    XML_StopParser(static_cast<XML_Parser>(reader.parser_), XML_FALSE);
  }

  // Expat may still deliver a few callbacks after XML_StopParser, so the element and text handlers
  // check this before touching the events.
  static bool Halted(const XmlReader& reader) { return reader.stopped_ || !reader.refused_.empty(); }

  static void XMLCALL Start(void* userData, const XML_Char* name, const XML_Char** attributes) {
    XmlReader& reader = Of(userData);
    if (Halted(reader)) return;
    // Text before this tag belongs to the parent, so it goes out before the path grows.
    if (!reader.FlushText()) return Stop(reader);
    reader.attributes_.clear();
    // Expat passes names and values alternately, ended by a null name.
    for (const XML_Char** a = attributes; a[0] != nullptr; a += 2) reader.attributes_.push_back({a[0], a[1]});
    const std::string_view element(name);
    // Remembers the length to cut back to: inside "a/b", entering c stores 3 and makes "a/b/c",
    // and End resizes the path to 3 again.
    reader.pathLengths_.push_back(reader.path_.size());
    if (!reader.path_.empty()) reader.path_ += '/';
    reader.path_ += element;
    if (!reader.events_->BeginElement(element, reader.attributes_)) Stop(reader);
  }

  static void XMLCALL End(void* userData, const XML_Char* name) {
    XmlReader& reader = Of(userData);
    if (Halted(reader)) return;
    if (!reader.FlushText()) return Stop(reader);
    // Called before the path is cut, whereas a stop asked for here is handled after it, so the
    // error then names the parent.
    const bool more = reader.events_->EndElement(name);
    reader.path_.resize(reader.pathLengths_.back());
    reader.pathLengths_.pop_back();
    if (!more) Stop(reader);
  }

  static void XMLCALL Characters(void* userData, const XML_Char* text, int length) {
    XmlReader& reader = Of(userData);
    if (Halted(reader)) return;
    // Expat may split one run of text over several calls; collecting them lets the events get it
    // whole.
    reader.text_.append(text, static_cast<size_t>(length));
  }

  static void XMLCALL Doctype(void* userData, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    Refuse(Of(userData), "a document type declaration is refused");
  }

  static void XMLCALL Entity(void* userData, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                             const XML_Char*, const XML_Char*, const XML_Char*) {
    Refuse(Of(userData), "an entity declaration is refused");
  }
};

// Returns false only when the handler asked to stop; with no text gathered the handler is not
// called.
bool XmlReader::FlushText() {
  if (text_.empty()) return true;
  const bool more = events_->Text(text_);
  text_.clear();
  return more;
}

XmlReadResult XmlReader::Read(std::string_view text, XmlEvents& events) {
  XmlReadResult result;
  // expat takes the length as an int.
  const size_t maxBytes = std::min(options_.maxBytes, static_cast<size_t>(std::numeric_limits<int>::max()));
  if (text.size() > maxBytes) {
    result.error = fmt::format("the text has {} bytes, more than the {} allowed", text.size(), maxBytes);
    return result;
  }
  // A null encoding leaves it to the document's own declaration or byte order mark, with UTF-8 as
  // the default.
  XML_Parser parser = XML_ParserCreate(nullptr);
  if (parser == nullptr) {
    result.error = "no memory for the XML parser";
    return result;
  }
  events_ = &events;
  parser_ = parser;
  // State left by an earlier read is cleared here, so one reader can read several texts in turn.
  stopped_ = false;
  refused_.clear();
  text_.clear();
  path_.clear();
  pathLengths_.clear();
  XML_SetUserData(parser, this);
  XML_SetElementHandler(parser, &Expat::Start, &Expat::End);
  XML_SetCharacterDataHandler(parser, &Expat::Characters);
  XML_SetStartDoctypeDeclHandler(parser, &Expat::Doctype);
  XML_SetEntityDeclHandler(parser, &Expat::Entity);
  XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);

  // XML_TRUE marks this as the last piece, so a text that breaks off inside an element is an
  // error.
  const bool parsed = XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
  // Refusals and stops also make XML_Parse fail, so they are looked at first; otherwise expat's
  // general abort message would hide the reason.
  if (!refused_.empty()) {
    result.error = fmt::format("{} ({})", refused_, Trace());
  } else if (stopped_) {
    result.stopped = true;
    result.error = fmt::format("the read was stopped ({})", Trace());
  } else if (!parsed) {
    result.error = fmt::format("{} ({})", XML_ErrorString(XML_GetErrorCode(parser)), Trace());
  } else {
    result.ok = true;
  }
  // Freed only after the messages are built, since Trace asks the parser for its position.
  XML_ParserFree(parser);
  parser_ = nullptr;
  events_ = nullptr;
  return result;
}

std::string XmlReader::Trace() const {
  if (parser_ == nullptr) return "not reading";
  auto* parser = static_cast<XML_Parser>(parser_);
  std::string trace = fmt::format("line {}, column {}", XML_GetCurrentLineNumber(parser),
                                  XML_GetCurrentColumnNumber(parser) + 1);
  if (!path_.empty()) trace += fmt::format(", in {}", path_);
  return trace;
}

}  // namespace Engine
