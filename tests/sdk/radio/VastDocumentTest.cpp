// Audio-ad replies read as VAST documents and turned into playable ads and
// wrapper records: which elements count, in what order, which companion
// banner is chosen, and which replies do not read at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/radio/VastConversion.h"
#include "sdk/radio/XmlParser.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace BrevundMusicStreaming;
using Quenthal::Testing::LogCapture;

// Wraps the given creatives in a complete reply with one ad and one inline part. The text in more
// lands between the impression and the creatives, which is where a test puts sibling elements such
// as extensions.
std::string InLineReply(const std::string& creatives, const std::string& more = "") {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<VAST version="3.0"><Ad id="a1"><InLine><AdSystem version="2.1">Net</AdSystem><AdTitle>Spot</AdTitle>
<Impression><![CDATA[https://imp.test/1]]></Impression>)" +
         more + "<Creatives>" + creatives + "</Creatives></InLine></Ad></VAST>";
}

// The returned reference points into the document passed in, so the parser that holds it must
// outlive every use of the result.
const InLine& OnlyInLine(const std::optional<VAST>& vast) {
  EXPECT_TRUE(vast.has_value());
  EXPECT_EQ(vast->Ads.size(), 1u);
  EXPECT_EQ(vast->Ads[0].InLines.size(), 1u);
  return vast->Ads[0].InLines[0];
}

// The parser is a local that lives until the return expression is done, so the inline part is
// still valid while it is converted. The ad comes back by value and can be used after the parser
// is gone.
VPlayableAd ParseAd(const std::string& reply, bool isMidRoll = false) {
  XmlParser parser(reply);
  return VastConversion::ParseInline(OnlyInLine(parser.GetVAST()), isMidRoll);
}

// The 320x50 companion stands first and has an image too, so a choice by position alone would give
// small.png. The click-through and the tracking event belong to the 300x250 companion.
const std::string kCompanions = R"(<Creative id="c2"><CompanionAds>
  <Companion width="320" height="50"><StaticResource>https://img.test/small.png</StaticResource></Companion>
  <Companion width="300" height="250"><StaticResource>https://img.test/big.png</StaticResource>
    <CompanionClickThrough>https://shop.test</CompanionClickThrough>
    <TrackingEvents><Tracking event="creativeView">https://t.test/view</Tracking></TrackingEvents></Companion>
</CompanionAds></Creative>)";

TEST(VastDocument, InlineAdKeepsItsTrackingMediaAndClicksInDocumentOrder) {
  // The reply mixes what a converter could mishandle: a complete event between two start events,
  // an empty ClickTracking, media addresses padded with line breaks or with spaces inside CDATA,
  // and extensions with a missing or repeated type.
  const VPlayableAd ad = ParseAd(InLineReply(R"(<Creative id="c1" sequence="1"><Linear skipoffset="00:00:05">
  <Duration>00:00:30</Duration>
  <TrackingEvents><Tracking event="start">https://t.test/s1</Tracking><Tracking event="complete">https://t.test/c</Tracking>
    <Tracking event="start">https://t.test/s2</Tracking></TrackingEvents>
  <VideoClicks><ClickThrough>https://go.test</ClickThrough><ClickTracking></ClickTracking></VideoClicks>
  <MediaFiles>
    <MediaFile type="audio/mp4" height="0">
      https://cdn.test/a.m4a
    </MediaFile>
    <MediaFile><![CDATA[ https://cdn.test/b.mp3 ]]></MediaFile>
    <MediaFile>https://cdn.test/c.mp3</MediaFile>
  </MediaFiles></Linear></Creative>)",
                                               R"(<Extensions><Extension type="linkTxt">Listen now</Extension>
  <Extension>no type</Extension><Extension type="linkTxt">Second</Extension></Extensions>)"));

  EXPECT_EQ(ad.AdSystem, "Net");
  EXPECT_EQ(ad.AdSystemVersion, "2.1");
  EXPECT_EQ(ad.AdTitle, "Spot");
  // Impressions are keyed by their position, counted from zero.
  EXPECT_EQ(ad.Impressions, (std::map<int32_t, std::string>{{0, "https://imp.test/1"}}));
  ASSERT_EQ(ad.Creatives.size(), 1u);
  const VCreative& creative = ad.Creatives[0];
  EXPECT_EQ(creative.Type, "Linear");
  EXPECT_EQ(creative.ID, "c1");
  EXPECT_EQ(creative.Sequence, "1");
  EXPECT_EQ(creative.Duration, "00:00:30");
  EXPECT_EQ(creative.SkipOffset, "00:00:05");
  // The skipoffset attribute on the Linear element is what this reply offers to make the creative
  // skippable.
  EXPECT_TRUE(creative.Skippable);
  // Events with the same name share one list in document order: s1 and s2 end up together under
  // start although complete stands between them.
  EXPECT_EQ(creative.TrackingEvents.at("start"), (std::vector<std::string>{"https://t.test/s1", "https://t.test/s2"}));
  EXPECT_EQ(creative.TrackingEvents.at("complete"), std::vector<std::string>{"https://t.test/c"});
  // An empty click text is no click URL.
  EXPECT_EQ(creative.VideoClicks, (std::map<std::string, std::string>{{"clickThrough", "https://go.test"}}));
  // Whitespace around an address is trimmed in plain text and in CDATA alike. The first file has a
  // type and a height of 0, the other two have no attributes, and all three are kept under the
  // keys 0 to 2.
  EXPECT_EQ(creative.MediaFiles, (std::map<int32_t, std::string>{{0, "https://cdn.test/a.m4a"},
                                                                  {1, "https://cdn.test/b.mp3"},
                                                                  {2, "https://cdn.test/c.mp3"}}));
  using Extension = std::pair<std::string, std::string>;
  // Of three extensions one remains: the one without a type is dropped, and the second linkTxt
  // neither replaces nor joins the first.
  EXPECT_EQ(ad.Extensions, std::vector<Extension>{Extension("linkTxt", "Listen now")});
}

TEST(VastDocument, NamesAreExactAndUnknownElementsArePassedOverWithAllTheyHold) {
  // Two impressions here must not count, one inside the unknown Extras element and one spelled in
  // lower case. The same goes for a Linear with a namespace prefix and for a lower-case linear.
  XmlParser parser(R"(<VAST xmlns:x="urn:x"><Ad id="a"><Extras><Impression>https://no.test</Impression></Extras>
<InLine><Creatives><Creative><x:Linear><Duration>00:00:09</Duration></x:Linear><linear/></Creative></Creatives>
<impression>https://no.test/2</impression><Impression>https://yes.test</Impression></InLine></Ad></VAST>)");
  const InLine& inLine = OnlyInLine(parser.GetVAST());
  ASSERT_EQ(inLine.Impressions.size(), 1u);
  EXPECT_EQ(inLine.Impressions[0].URL, "https://yes.test");
  // The creative itself still counts, although nothing inside it is recognised.
  ASSERT_EQ(inLine.Creatives.Creative.size(), 1u);
  EXPECT_TRUE(inLine.Creatives.Creative[0].LinearAds.empty());
}

TEST(VastDocument, CompanionBannerIsTheFirstOfExactSizeWithAnImage) {
  const VPlayableAd ad = ParseAd(InLineReply(kCompanions));
  ASSERT_EQ(ad.Creatives.size(), 1u);
  EXPECT_EQ(ad.Creatives[0].Type, "CompanionAd");
  // The 320x50 companion is passed over and the 300x250 one supplies the image, the click-through
  // and the tracking together.
  EXPECT_EQ(ad.Creatives[0].StaticImageUrl, "https://img.test/big.png");
  EXPECT_EQ(ad.Creatives[0].CompanionClickThrough, "https://shop.test");
  EXPECT_EQ(ad.Creatives[0].TrackingEvents.at("creativeView"), std::vector<std::string>{"https://t.test/view"});

  // Between songs no banner is shown: the creative stays empty.
  const VPlayableAd midRoll = ParseAd(InLineReply(kCompanions), true);
  // The creative keeps its place in the list, so a caller still finds one entry, but with neither
  // type nor tracking.
  ASSERT_EQ(midRoll.Creatives.size(), 1u);
  EXPECT_EQ(midRoll.Creatives[0].Type, "");
  EXPECT_TRUE(midRoll.Creatives[0].TrackingEvents.empty());

  // The first companion of the right size has no image, so the search goes on into the next
  // CompanionAds block.
  const VPlayableAd imageLater = ParseAd(InLineReply(R"(<Creative><CompanionAds>
  <Companion width="300" height="250"><CompanionClickThrough>https://first.test</CompanionClickThrough></Companion>
</CompanionAds><CompanionAds>
  <Companion width="300" height="250"><StaticResource>https://img.test/second.png</StaticResource></Companion>
</CompanionAds></Creative>)"));
  EXPECT_EQ(imageLater.Creatives[0].StaticImageUrl, "https://img.test/second.png");
  // The skipped companion's click-through must not be carried over, or a tap on the second banner
  // would open the first one's page.
  EXPECT_EQ(imageLater.Creatives[0].CompanionClickThrough, "");

  // A height of 251 misses the wanted 250 by one, which shows that the size is compared exactly
  // and not as a minimum.
  const VPlayableAd noneFits = ParseAd(InLineReply(R"(<Creative><CompanionAds>
  <Companion width="300" height="251"><StaticResource>https://img.test/x.png</StaticResource></Companion>
</CompanionAds></Creative>)"));
  // The type says what the creative contains, not whether a banner was found; the missing banner
  // shows as an empty address.
  EXPECT_EQ(noneFits.Creatives[0].Type, "CompanionAd");
  EXPECT_EQ(noneFits.GetBannerImageUrl(), "");
}

TEST(VastDocument, CreativeKindsFollowTheFirstRuleThatApplies) {
  // The second creative lists CompanionAds before Linear and still reads as Linear, so the kind
  // follows a fixed precedence and not document order. In the first one NonLinear likewise wins
  // over the companions.
  const VPlayableAd ad = ParseAd(InLineReply(R"(<Creative><NonLinearAds scalable="true"/><CompanionAds/></Creative>
<Creative><CompanionAds/><Linear><Duration>00:00:10</Duration></Linear></Creative><Creative id="empty"/>)"));
  ASSERT_EQ(ad.Creatives.size(), 3u);
  EXPECT_EQ(ad.Creatives[0].Type, "NonLinear");
  EXPECT_EQ(ad.Creatives[1].Type, "Linear");
  EXPECT_EQ(ad.Creatives[1].Duration, "00:00:10");
  // A creative without recognised content is kept with an empty type, and its id still reads.
  EXPECT_EQ(ad.Creatives[2].Type, "");
  EXPECT_EQ(ad.Creatives[2].ID, "empty");
}

TEST(VastDocument, WrapperTakesTrackingAndClicksBesideItsLinearOnly) {
  // The first creative has its tracking and clicks inside the Linear, the second has them as
  // siblings of it. The last two cover the other kinds.
  XmlParser parser(R"(<VAST version="3.0"><Ad><Wrapper><AdSystem>Outer</AdSystem>
<VASTAdTagURI><![CDATA[https://next.test/vast?a=1&b=2]]></VASTAdTagURI><Error>https://err.test</Error>
<Impression>https://imp.test/w1</Impression><Impression>https://imp.test/w2</Impression>
<Creatives>
 <Creative id="ignored"><Linear><TrackingEvents><Tracking event="start">https://inside.test</Tracking></TrackingEvents>
   <VideoClicks><ClickTracking>https://inside.test/click</ClickTracking></VideoClicks></Linear></Creative>
 <Creative><TrackingEvents><Tracking event="start">https://beside.test/1</Tracking></TrackingEvents><Linear/>
   <TrackingEvents><Tracking event="start">https://beside.test/2</Tracking></TrackingEvents>
   <VideoClicks><ClickTracking>https://beside.test/click</ClickTracking></VideoClicks></Creative>
 <Creative><NonLinearAds/></Creative>
 <Creative><CompanionAds/></Creative>
</Creatives></Wrapper></Ad></VAST>)");
  ASSERT_TRUE(parser.GetVAST());
  ASSERT_EQ(parser.GetVAST()->Ads[0].Wrappers.size(), 1u);
  // Conversion works on the raw wrapper record that the parser read, just as ParseInline does for
  // an inline part.
  const VWrapper wrapper = VastConversion::ExtractWrapper(parser.GetVAST()->Ads[0].Wrappers[0]);

  EXPECT_EQ(wrapper.AdSystem, "Outer");
  // The address sits in CDATA, so its bare ampersand is legal XML and arrives unchanged.
  EXPECT_EQ(wrapper.VASTAdTagURI, "https://next.test/vast?a=1&b=2");
  EXPECT_EQ(wrapper.ErrorURI, "https://err.test");
  EXPECT_EQ(wrapper.Impressions, (std::map<int32_t, std::string>{{0, "https://imp.test/w1"}, {1, "https://imp.test/w2"}}));
  ASSERT_EQ(wrapper.Creatives.size(), 4u);
  EXPECT_EQ(wrapper.Creatives[0].Type, "Linear");
  // The id given in the reply is not copied for a wrapper creative, unlike for an inline one.
  EXPECT_EQ(wrapper.Creatives[0].ID, "");
  EXPECT_TRUE(wrapper.Creatives[0].TrackingEvents.empty());
  EXPECT_TRUE(wrapper.Creatives[0].VideoClicks.empty());
  // One TrackingEvents block stands before the Linear and one after it; both feed the same list in
  // document order.
  EXPECT_EQ(wrapper.Creatives[1].TrackingEvents.at("start"),
            (std::vector<std::string>{"https://beside.test/1", "https://beside.test/2"}));
  EXPECT_EQ(wrapper.Creatives[1].VideoClicks,
            (std::map<std::string, std::string>{{"clickTracking", "https://beside.test/click"}}));
  EXPECT_EQ(wrapper.Creatives[2].Type, "NonLinear");
  // The duration left by a wrapper creative depends on its kind: empty for NonLinear, the text 0
  // for CompanionAd.
  EXPECT_EQ(wrapper.Creatives[2].Duration, "");
  EXPECT_EQ(wrapper.Creatives[3].Type, "CompanionAd");
  EXPECT_EQ(wrapper.Creatives[3].Duration, "0");

  // A wrapper without an Error element gives no value at all, which callers can tell apart from an
  // empty address.
  XmlParser noError("<VAST><Ad><Wrapper><VASTAdTagURI>https://next.test</VASTAdTagURI></Wrapper></Ad></VAST>");
  ASSERT_TRUE(noError.GetVAST());
  EXPECT_FALSE(VastConversion::ExtractWrapper(noError.GetVAST()->Ads[0].Wrappers[0]).ErrorURI.has_value());
}

TEST(VastDocument, DocumentErrorAndAdsWithoutContentRead) {
  XmlParser parser(R"(<VAST version="2.0"><Error>https://err.test/[ERRORCODE]</Error><Ad id="x"/><Ad/></VAST>)");
  ASSERT_TRUE(parser.GetVAST());
  EXPECT_EQ(parser.GetVAST()->Version, "2.0");
  ASSERT_TRUE(parser.GetVAST()->Error);
  // The bracketed macro is kept as written; reading the document does not fill it in.
  EXPECT_EQ(parser.GetVAST()->Error->Text, "https://err.test/[ERRORCODE]");
  // An ad with neither an inline part nor a wrapper still counts, and so does one without an id.
  ASSERT_EQ(parser.GetVAST()->Ads.size(), 2u);
  EXPECT_EQ(parser.GetVAST()->Ads[0].Id, "x");
  EXPECT_FALSE(XmlParser("<VAST/>").GetVAST()->Error);
}

// A value of the wrong kind in a typed attribute spoils the whole reply, and
// the log says where.
struct WrongValueCase {
  const char* name;
  std::string creative;
  // Text that must occur somewhere in the log line; it can be the full element path or just the
  // last element's name.
  const char* where;
};

class VastWrongValue : public ::testing::TestWithParam<WrongValueCase> {};

TEST_P(VastWrongValue, MakesTheReplyUnreadableAndLogsWhere) {
  // The capture starts before the parser is built, so whatever is logged from construction onwards
  // is caught.
  LogCapture log;
  XmlParser parser(InLineReply(GetParam().creative));
  EXPECT_FALSE(parser.GetVAST().has_value());
  // Exactly one line is expected, so one bad value must not be reported again by the elements
  // around it.
  ASSERT_EQ(log.Lines().size(), 1u);
  const std::string& line = log.Lines()[0].message;
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix.
  EXPECT_EQ(line.rfind("EXC: ", 0), 0u) << line;
  EXPECT_NE(line.find(GetParam().where), std::string::npos) << line;
}

// The first case spells out the whole path from the root, the others just the element that carries
// the attribute. The values mark the limits of the typed attributes: 99999999999 exceeds the
// 32-bit maximum of 2147483647, an empty integer is not taken as zero, 1.5 is no integer, and True
// fails because booleans are case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Attributes, VastWrongValue,
    ::testing::Values(
        WrongValueCase{"CompanionWidth",
                       R"(<Creative><CompanionAds><Companion width="wide" height="250"/></CompanionAds></Creative>)",
                       "VAST/Ad/InLine/Creatives/Creative/CompanionAds/Companion"},
        WrongValueCase{"CompanionHeightOutOfRange",
                       R"(<Creative><CompanionAds><Companion height="99999999999"/></CompanionAds></Creative>)",
                       "Companion"},
        WrongValueCase{"EmptyInteger", R"(<Creative><CompanionAds><Companion width=""/></CompanionAds></Creative>)",
                       "Companion"},
        WrongValueCase{"MediaFileHeight",
                       R"(<Creative><Linear><MediaFiles><MediaFile height="1.5">x.mp3</MediaFile></MediaFiles></Linear></Creative>)",
                       "MediaFile"},
        WrongValueCase{"MediaFileScalable",
                       R"(<Creative><Linear><MediaFiles><MediaFile scalable="yes">x.mp3</MediaFile></MediaFiles></Linear></Creative>)",
                       "MediaFile"},
        WrongValueCase{"NonLinearAspect", R"(<Creative><NonLinearAds maintainAspectRatio="True"/></Creative>)",
                       "NonLinearAds"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VastDocument, TypedAttributesTakeXmlIntegersAndBooleans) {
  // Surrounding spaces, a leading plus and a minus are all accepted in integers, and booleans may
  // be written as 1 or false. This is the counterpart to the wrong values above.
  XmlParser parser(InLineReply(R"(<Creative><CompanionAds><Companion width=" 300 " height="+250" expandedWidth="-1"/>
</CompanionAds><Linear><MediaFiles><MediaFile scalable="1" maintainAspectRatio=" false "/></MediaFiles></Linear></Creative>)"));
  const InLine& inLine = OnlyInLine(parser.GetVAST());
  const Creative& creative = inLine.Creatives.Creative[0];
  const Companion& companion = creative.CompanionAds[0].Companions[0];
  EXPECT_EQ(companion.Width, 300);
  EXPECT_EQ(companion.Height, 250);
  EXPECT_EQ(companion.ExpandedWidth, -1);
  EXPECT_TRUE(creative.LinearAds[0].MediaFiles.MediaFile[0].Scalable);
  EXPECT_FALSE(creative.LinearAds[0].MediaFiles.MediaFile[0].MaintainAspect);
}

// Replies come from outside parties: what the reader refuses, and what is
// simply no VAST document. None of these is a wrong value, so none logs one.
struct UnreadableCase {
  const char* name;
  std::string reply;
};

class VastUnreadable : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(VastUnreadable, KeepsNoDocument) {
  LogCapture log;
  XmlParser parser(GetParam().reply);
  EXPECT_FALSE(parser.GetVAST().has_value());
  // Other log lines are allowed here; just the wrong-value prefix must be absent.
  EXPECT_FALSE(log.Contains("EXC: "));
}

// Builds a well-formed reply of exactly the given size by filling a comment. Head and tail take 24
// + 10 = 34 bytes, so 1048576 bytes need 1048542 filler characters. The size must be at least 34,
// because the subtraction is unsigned and would wrap around.
std::string PaddedReply(size_t bytes) {
  const std::string head = "<VAST><Ad id=\"big\"/><!--";
  const std::string tail = "--></VAST>";
  return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
}

// The oversized reply is well formed and just one byte above the limit, so its size is the sole
// reason to refuse it. The plain Doctype case declares no entity, which shows that a document type
// alone is enough for refusal. The undeclared entity comes without one.
INSTANTIATE_TEST_SUITE_P(
    Replies, VastUnreadable,
    ::testing::Values(
        UnreadableCase{"AboveOneMebibyte", PaddedReply(1024 * 1024 + 1)},
        UnreadableCase{"Doctype", "<!DOCTYPE VAST><VAST><Ad/></VAST>"},
        UnreadableCase{"EntityDeclaration",
                       "<!DOCTYPE VAST [<!ENTITY lol \"lol\">]><VAST><Ad id=\"&lol;\"/></VAST>"},
        UnreadableCase{"ExternalEntity",
                       "<!DOCTYPE VAST [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><VAST><Ad id=\"&x;\"/></VAST>"},
        UnreadableCase{"UndeclaredEntity", "<VAST><Ad id=\"&lol;\"/></VAST>"},
        UnreadableCase{"NotWellFormed", "<VAST><Ad></VAST>"},
        UnreadableCase{"Empty", ""},
        UnreadableCase{"OtherRoot", "<vast><Ad/></vast>"},
        UnreadableCase{"Json", "{\"VAST\": []}"}),
    [](const auto& info) { return std::string(info.param.name); });

// Together with the refused reply one byte longer, this pins the limit as inclusive.
TEST(VastDocument, ReplyOfExactlyOneMebibyteAndBuiltInReferencesRead) {
  XmlParser big(PaddedReply(1024 * 1024));
  ASSERT_TRUE(big.GetVAST());
  EXPECT_EQ(big.GetVAST()->Ads[0].Id, "big");

  // The predefined entity and the numeric reference need no declaration: &amp; gives an ampersand
  // and hexadecimal 41 gives A.
  XmlParser references("<VAST><Ad id=\"a&amp;b&#x41;\"/></VAST>");
  ASSERT_TRUE(references.GetVAST());
  EXPECT_EQ(references.GetVAST()->Ads[0].Id, "a&bA");
}

}  // namespace
