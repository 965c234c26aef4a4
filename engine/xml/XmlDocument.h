#pragma once
// An XML document held as a tree, for tools that read a small document,
// change it and write it back: elements with their attributes in written
// order, and their texts. Read through XmlReader, so it keeps the reader's
// limits (no document type, no entities beyond the built-in ones). Texts of
// white space only between elements are dropped, as they carry nothing; an
// element's whole text is kept, blank or not. Written back as the element's
// own text, with no declaration, so that it reads back the same; names and
// texts are written as they stand, so a caller that takes them from outside
// checks them with IsValidName and IsValidText first.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class XmlElement {
 public:
  explicit XmlElement(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  const std::vector<std::pair<std::string, std::string>>& Attributes() const { return attributes_; }
  // Replaces the value of an attribute of that name, or adds it last.
  void SetAttribute(const std::string& name, std::string value);
  void RemoveAllAttributes() { attributes_.clear(); }

  // The child elements in document order.
  std::vector<const XmlElement*> ChildElements() const;
  // A new last child element.
  XmlElement& AppendChild(std::string name);
  void AppendText(std::string text);
  void RemoveAllChildren() { children_.clear(); }
  // No child element and no text.
  bool IsEmpty() const { return children_.empty(); }

  // Every text inside it, in document order.
  std::string InnerText() const;
  // Replaces the children with one text.
  void SetInnerText(std::string text);
  // The element as XML text: "<name a=\"v\">...</name>".
  std::string OuterXml() const;

  // A name XML allows: a letter, "_" or ":" first (or any byte past ASCII),
  // then also digits, "-" and ".".
  static bool IsValidName(std::string_view name);
  // A text XML can hold: no control character but tab, line feed and
  // carriage return.
  static bool IsValidText(std::string_view text);

 private:
  void AppendInnerText(std::string& out) const;
  void AppendOuterXml(std::string& out) const;

  std::string name_;
  std::vector<std::pair<std::string, std::string>> attributes_;
  std::vector<std::variant<std::string, std::unique_ptr<XmlElement>>> children_;
};

class XmlDocument {
 public:
  // The document of the text, or null with `error` saying why.
  static std::unique_ptr<XmlDocument> Parse(std::string_view text, std::string& error);

  XmlDocument() = default;
  explicit XmlDocument(std::unique_ptr<XmlElement> root) : root_(std::move(root)) {}

  // Null for a new empty document.
  XmlElement* Root() { return root_.get(); }
  const XmlElement* Root() const { return root_.get(); }

 private:
  std::unique_ptr<XmlElement> root_;
};

}  // namespace Engine
