/*
 * Builds an element tree from XmlReader's events and writes it back as text. Parse runs the reader
 * with a TreeBuilder, which keeps a stack of open elements and hangs each child and text on the
 * innermost one. An element owns its children in one ordered list of texts and elements, and
 * reading inner text or writing XML walks that list recursively.
 */
#include "engine/xml/XmlDocument.h"

#include <algorithm>

#include "engine/xml/XmlReader.h"

namespace Engine {
namespace {

// The four white space characters of XML; an empty text counts as blank too.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// A reader turns a written "\r" into "\n", and white space in an
// attribute into spaces: those go as references, so a text reads back as
// it was.
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\r': out += "&#13;"; break;
      case '"':
      case '\t':
      case '\n':
        // Quotes, tabs and line feeds need a reference only inside an attribute value; in element
        // text they fall through and are written as they are.
        if (attribute) {
          out += c == '"' ? "&quot;" : c == '\t' ? "&#9;" : "&#10;";
          break;
        }
        [[fallthrough]];
      default: out += c;
    }
  }
}

// Each handler returns true, so the builder itself does not stop a read.
class TreeBuilder final : public XmlEvents {
 public:
  std::unique_ptr<XmlElement> root;
  // Path from the root to the innermost open element. The raw pointers stay good while the tree
  // grows, because elements live on the heap and a growing child list moves only their owners.
  std::vector<XmlElement*> open;
  // White space seen since the last tag: kept only as the whole text of
  // an element (a value of one space), dropped between elements.
  std::string blank;

  bool BeginElement(std::string_view name, std::span<const XmlAttribute> attributes) override {
    blank.clear();
    XmlElement* element = nullptr;
    if (open.empty()) {
      root = std::make_unique<XmlElement>(std::string(name));
      element = root.get();
    } else {
      element = &open.back()->AppendChild(std::string(name));
    }
    for (const XmlAttribute& attribute : attributes)
      element->SetAttribute(std::string(attribute.name), std::string(attribute.value));
    open.push_back(element);
    return true;
  }
  bool Text(std::string_view text) override {
    if (open.empty()) return true;
    // Only a wholly blank text is set aside; one with other characters keeps its leading and
    // trailing spaces.
    if (IsBlank(text)) {
      blank = text;
    } else {
      open.back()->AppendText(std::string(text));
    }
    return true;
  }
  bool EndElement(std::string_view) override {
    // In "<a> </a>" the element is still empty at its end tag, so the space becomes its text. In
    // "<a> <b/> </a>" the first space is cleared when b begins, and the second is dropped because
    // a already has a child.
    if (!blank.empty() && open.back()->IsEmpty()) open.back()->AppendText(std::move(blank));
    blank.clear();
    open.pop_back();
    return true;
  }
};

}  // namespace

void XmlElement::SetAttribute(const std::string& name, std::string value) {
  for (auto& [key, held] : attributes_) {
    if (key == name) {
      // Replaced in place, so the attribute keeps its position in the written order.
      held = std::move(value);
      return;
    }
  }
  attributes_.emplace_back(name, std::move(value));
}

std::vector<const XmlElement*> XmlElement::ChildElements() const {
  std::vector<const XmlElement*> elements;
  for (const auto& child : children_)
    if (const auto* element = std::get_if<std::unique_ptr<XmlElement>>(&child)) elements.push_back(element->get());
  return elements;
}

// The returned reference stays valid when more children are added, and ends when this element's
// children are removed or replaced.
XmlElement& XmlElement::AppendChild(std::string name) {
  auto& added = children_.emplace_back(std::make_unique<XmlElement>(std::move(name)));
  return *std::get<std::unique_ptr<XmlElement>>(added);
}

// Adds a separate entry even next to another text or when the text is empty; an empty one still
// makes IsEmpty false.
void XmlElement::AppendText(std::string text) { children_.emplace_back(std::move(text)); }

std::string XmlElement::InnerText() const {
  std::string out;
  AppendInnerText(out);
  return out;
}

void XmlElement::AppendInnerText(std::string& out) const {
  for (const auto& child : children_) {
    if (const auto* text = std::get_if<std::string>(&child)) {
      out += *text;
    } else {
      std::get<std::unique_ptr<XmlElement>>(child)->AppendInnerText(out);
    }
  }
}

void XmlElement::SetInnerText(std::string text) {
  children_.clear();
  // An empty text adds no entry, so the element is written as "<name />" and not as an open and
  // close tag.
  if (!text.empty()) AppendText(std::move(text));
}

std::string XmlElement::OuterXml() const {
  std::string out;
  AppendOuterXml(out);
  return out;
}

void XmlElement::AppendOuterXml(std::string& out) const {
  out += '<';
  out += name_;
  for (const auto& [name, value] : attributes_) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendEscaped(out, value, true);
    out += '"';
  }
  if (children_.empty()) {
    out += " />";
    return;
  }
  out += '>';
  for (const auto& child : children_) {
    if (const auto* text = std::get_if<std::string>(&child)) {
      AppendEscaped(out, *text, false);
    } else {
      std::get<std::unique_ptr<XmlElement>>(child)->AppendOuterXml(out);
    }
  }
  out += "</";
  out += name_;
  out += '>';
}

bool XmlElement::IsValidText(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char ch) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be taken for
    // control characters.
    const auto c = static_cast<unsigned char>(ch);
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
  });
}

bool XmlElement::IsValidName(std::string_view name) {
  if (name.empty()) return false;
  // Bytes from 0x80 up pass without decoding, so letters in UTF-8 are accepted but not checked one
  // by one.
  auto starts = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80; };
  if (!starts(static_cast<unsigned char>(name.front()))) return false;
  // The first character is already checked: "a-1" passes, while "1a" was refused above.
  return std::all_of(name.begin() + 1, name.end(), [&](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return starts(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
  });
}

// On failure the partly built tree goes away with the builder; on success `error` is emptied, so
// an old message does not linger.
std::unique_ptr<XmlDocument> XmlDocument::Parse(std::string_view text, std::string& error) {
  TreeBuilder builder;
  XmlReader reader;
  const XmlReadResult read = reader.Read(text, builder);
  if (!read) {
    error = read.error;
    return nullptr;
  }
  if (!builder.root) {
    error = "the text holds no element";
    return nullptr;
  }
  error.clear();
  return std::make_unique<XmlDocument>(std::move(builder.root));
}

}  // namespace Engine
