// The XML reader: what it hands over and in what order, where it stands when
// asked, and the texts it refuses before or while reading them.

#include "engine/xml/XmlReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::XmlAttribute;
using Engine::XmlReader;

// Writes every event as one line; stops at the element named `stopAt`.
class Recorder final : public Engine::XmlEvents {
 public:
  // The reader is optional and not owned. When given, it has to outlive the recorder, which asks
  // it for its position at each element start.
  explicit Recorder(const XmlReader* reader = nullptr, std::string stopAt = "")
      : reader_(reader), stopAt_(std::move(stopAt)) {}

  bool BeginElement(std::string_view name, std::span<const XmlAttribute> attributes) override {
    std::string line = "<" + std::string(name);
    for (const XmlAttribute& attribute : attributes)
      line += " " + std::string(attribute.name) + "=" + std::string(attribute.value);
    lines.push_back(line);
    // Asked from inside the callback, while the reader still stands at this element.
    if (reader_ != nullptr) traces.push_back(reader_->Trace());
    // Returning false ends the read. The line is stored before that, so the element that stops the
    // read is still in the list.
    return name != stopAt_;
  }
  bool Text(std::string_view text) override {
    lines.push_back("'" + std::string(text) + "'");
    return true;
  }
  bool EndElement(std::string_view name) override {
    lines.push_back("/" + std::string(name));
    return true;
  }

  std::vector<std::string> lines;
  std::vector<std::string> traces;

 private:
  const XmlReader* reader_;
  std::string stopAt_;
};

TEST(XmlReader, HandsOverElementsAttributesAndWholeTextsInDocumentOrder) {
  XmlReader reader;
  Recorder recorder;
  const auto result = reader.Read(
      "<?xml version=\"1.0\"?><!-- note --><a z=\"1\" b=\"&lt;2&gt;\"><x:b>one &amp; <![CDATA[two<]]>&#x41;</x:b>"
      "<c/>tail</a>",
      recorder);
  ASSERT_TRUE(result) << result.error;
  // Plain text, the entity, the CDATA section and the character reference (hex 41 is A) come as
  // one text. The declaration and the note leave no line, prefixes stay in the names, and an empty
  // element gives both a begin and an end.
  EXPECT_EQ(recorder.lines, (std::vector<std::string>{"<a z=1 b=<2>", "<x:b", "'one & two<A'", "/x:b", "<c", "/c",
                                                      "'tail'", "/a"}));
}

TEST(XmlReader, TraceNamesTheLineColumnAndOpenElements) {
  XmlReader reader;
  Recorder recorder(&reader);
  ASSERT_TRUE(reader.Read("<a>\n  <b>\n    <c/></b></a>", recorder));
  ASSERT_EQ(recorder.traces.size(), 3u);
  EXPECT_EQ(recorder.traces[0], "line 1, column 1, in a");
  // The position is that of the tag's opening bracket: four spaces come before it, so column 5.
  // The path already includes the element just begun.
  EXPECT_EQ(recorder.traces[2], "line 3, column 5, in a/b/c");
}

TEST(XmlReader, AHandlerStopsTheRead) {
  XmlReader reader;
  Recorder recorder(nullptr, "b");
  const auto result = reader.Read("<a><b/><c/></a>", recorder);
  EXPECT_FALSE(result);
  // Tells a stop asked for by the handler from a fault in the text, as both make the result false.
  EXPECT_TRUE(result.stopped);
  // Not even the end of b is handed over after the stop.
  EXPECT_EQ(recorder.lines, (std::vector<std::string>{"<a", "<b"}));
}

struct RefusedCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::string text;
  // A part of the error message that has to appear, not the whole of it.
  const char* why;
};

class XmlReaderRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(XmlReaderRefuses, SaysWhyAndHandsOverNothingAfter) {
  XmlReader reader({.maxBytes = 64});
  Recorder recorder;
  const auto result = reader.Read(GetParam().text, recorder);
  EXPECT_FALSE(result);
  EXPECT_FALSE(result.stopped);
  EXPECT_NE(result.error.find(GetParam().why), std::string::npos) << result.error;
  // Elements before the fault may well have been recorded; late stands after it in the texts that
  // contain it.
  for (const std::string& line : recorder.lines) EXPECT_NE(line, "<late") << "read on after the fault";
}

// The first text is 3 + 58 + 4 = 65 bytes, one above the limit. In the mismatched one the wrong
// end tag starts at column 7, and the reported column 9 is where its name begins.
INSTANTIATE_TEST_SUITE_P(
    Texts, XmlReaderRefuses,
    ::testing::Values(RefusedCase{"AboveTheLimit", "<a>" + std::string(58, 'x') + "</a>", "65 bytes"},
                      RefusedCase{"Doctype", "<!DOCTYPE a><a><late/></a>", "document type"},
                      RefusedCase{"EntityInDoctype", "<!DOCTYPE a [<!ENTITY e \"x\">]><a><late/></a>",
                                  "document type"},
                      RefusedCase{"NotWellFormed", "<a><b></a><late/>", "mismatched tag (line 1, column 9"},
                      RefusedCase{"UndefinedEntity", "<a>&e;<late/></a>", "undefined entity"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XmlReader, TextOfExactlyTheLimitReads) {
  XmlReader reader({.maxBytes = 64});
  Recorder recorder;
  // 3 + 57 + 4 makes 64 bytes, so the limit itself is still allowed.
  EXPECT_TRUE(reader.Read("<a>" + std::string(57, 'x') + "</a>", recorder));
}

}  // namespace
