// The XML tree: what a text reads into, how it writes back, and the names
// it lets a caller check before writing.

#include "engine/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::XmlDocument;
using Engine::XmlElement;

TEST(XmlDocumentTest, ATextReadsIntoElementsAttributesAndTextsAndWritesBack) {
  std::string error;
  const auto document =
      XmlDocument::Parse("<?xml version=\"1.0\"?>\n<config version=\"3\" id='a&amp;b'>\n  <A type=\"Standard\">1 &lt; 2</A>\n"
                         "  <B>two <i>parts</i></B>\n  <C/>\n</config>",
                         error);
  ASSERT_NE(document, nullptr) << error;
  // A reference into the tree, which the document owns, so the document has to stay alive while
  // root is used.
  const XmlElement& root = *document->Root();
  EXPECT_EQ(root.Name(), "config");
  // Attributes keep the order they were written in, and their entities are already decoded.
  EXPECT_EQ(root.Attributes(), (std::vector<std::pair<std::string, std::string>>{{"version", "3"}, {"id", "a&b"}}));
  const auto children = root.ChildElements();
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0]->InnerText(), "1 < 2");
  // Inner text runs through nested elements, joining "two " and "parts" without the tags.
  EXPECT_EQ(children[1]->InnerText(), "two parts");
  EXPECT_EQ(children[2]->InnerText(), "");
  // Writing settles on one form: no declaration, double quotes around attributes, and a space
  // before the slash of an empty element.
  EXPECT_EQ(root.OuterXml(),
            "<config version=\"3\" id=\"a&amp;b\"><A type=\"Standard\">1 &lt; 2</A><B>two <i>parts</i></B><C /></config>")
      << "blank texts between elements are dropped";

  std::string again;
  const auto reread = XmlDocument::Parse(root.OuterXml(), again);
  ASSERT_NE(reread, nullptr) << again;
  EXPECT_EQ(reread->Root()->OuterXml(), root.OuterXml());
}

TEST(XmlDocumentTest, AnElementIsRebuiltAndItsAttributesDropped) {
  XmlElement root("config");
  root.SetAttribute("version", "1");
  // Setting a name again replaces its value, so version appears once, as 2.
  root.SetAttribute("version", "2");
  root.AppendChild("OLD").SetInnerText("x");
  root.RemoveAllChildren();
  XmlElement& child = root.AppendChild("KEY");
  child.SetAttribute("type", "Standard");
  // Quotes need no escape inside a text, unlike the angle brackets and the ampersand.
  child.SetInnerText("say \"<hi>\" & go");
  EXPECT_EQ(root.OuterXml(), "<config version=\"2\"><KEY type=\"Standard\">say \"&lt;hi&gt;\" &amp; go</KEY></config>");
  // Drops the root's own attributes only; the child keeps its type.
  root.RemoveAllAttributes();
  child.SetInnerText("");
  EXPECT_EQ(root.OuterXml(), "<config><KEY type=\"Standard\" /></config>");
}

TEST(XmlDocumentTest, WrittenTextsReadBackAsTheyWere) {
  // An XML parser turns a raw carriage return into a newline, and a raw tab or newline in an
  // attribute into a space. These values survive only if the writer escapes such characters.
  for (const char* value : {"a<b", "]]>", "x & y > z", "\"q\" 'a'", " ", "  lead and trail  ", "a\r\nb\rc",
                            "tab\there\nnext", "<![CDATA[x]]>"}) {
    SCOPED_TRACE(value);
    XmlElement root("config");
    XmlElement& child = root.AppendChild("KEY");
    child.SetAttribute("note", value);
    child.SetInnerText(value);
    std::string error;
    const auto reread = XmlDocument::Parse(root.OuterXml(), error);
    ASSERT_NE(reread, nullptr) << error << "\n" << root.OuterXml();
    const auto children = reread->Root()->ChildElements();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->InnerText(), value);
    EXPECT_EQ(children[0]->Attributes().at(0).second, value);
  }
  // Blank between elements still goes; a blank whole text stays.
  std::string error;
  const auto document = XmlDocument::Parse("<c>\n  <A> </A>\n  <B>\n    <D/>\n  </B>\n</c>", error);
  ASSERT_NE(document, nullptr) << error;
  EXPECT_EQ(document->Root()->OuterXml(), "<c><A> </A><B><D /></B></c>");

  EXPECT_TRUE(XmlElement::IsValidText("tab\tline\ncr\r\xc5\x82"));
  // The explicit length of 4 keeps the NUL in the string; built from the literal alone it would
  // end after "nul" and be valid.
  EXPECT_FALSE(XmlElement::IsValidText(std::string("nul\0", 4)));
  EXPECT_FALSE(XmlElement::IsValidText("bell\x07"));
}

TEST(XmlDocumentTest, AFaultyTextGivesNoDocumentAndSaysWhy) {
  // The first two have no root element, the next two leave an element open, and the last declares
  // an entity in a document type.
  for (const char* text : {"", "   ", "<a><b></a>", "<a>", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_EQ(XmlDocument::Parse(text, error), nullptr);
    EXPECT_FALSE(error.empty());
  }
}

TEST(XmlDocumentTest, OnlyXmlNamesAreValidElementNames) {
  // The last literal is split because d is a hex digit and would otherwise be read as part of the
  // escape before it.
  for (const char* name : {"PM_A", "_x", "a-b.c", "ns:key", "\xc5\x82\xc3\xb3" "d\xc5\xba"}) EXPECT_TRUE(XmlElement::IsValidName(name)) << name;
  // Digits, hyphens and dots are refused here as first characters; "a-b.c" above shows that the
  // latter two may follow.
  for (const char* name : {"", "1ST", "-a", ".a", "a b", "a<b", "a&b", "a\"b", "a/b"})
    EXPECT_FALSE(XmlElement::IsValidName(name)) << name;
}

}  // namespace
