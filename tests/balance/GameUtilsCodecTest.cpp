/*
 * Holds the text codec for hero parties to a fixed form, and checks the small text format for
 * integer maps at the end. JSON goes through Encode to the compact text, which is compared whole
 * or in pieces; CharacterJson_Decode turns it back and Parse reads the result into values. The two
 * directions treat faults differently: encoding a bad record gives no text, while decoding drops
 * the bad record and keeps its neighbours. Where errors are counted, a LogCapture has to be alive
 * before the call it watches.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "balance/utils/GameUtils.h"
#include "engine/crypto/Digest.h"
#include "engine/json/JsonReader.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SampleParty.h"

namespace Quenthal {
namespace {

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. After a
// failed parse the test therefore goes on with whatever value the reader left, and the first
// message with the error and the text is the one to read.
Engine::JsonValue Parse(std::string_view text) {
  auto result = Engine::JsonReader::Parse(text);
  EXPECT_TRUE(result.ok) << result.error << " in " << text;
  return result.value;
}

// A refused party becomes an empty string plus a recorded failure, so callers can compare at once
// without touching an empty optional. Tests that expect a refusal must call CharacterJson_Encode
// directly instead.
std::string Encode(std::string_view json) {
  auto compact = GameUtils::CharacterJson_Encode(json);
  EXPECT_TRUE(compact.has_value()) << json;
  return compact.value_or("");
}

// Nova at 0 and the space in the name are there on purpose: both are lost on the way, so tests on
// this hero can see what encoding leaves out.
constexpr std::string_view kHero =
    R"([{"Class":"1","Level":"5","Name":"Brave Knight","Skills":{"Charge":3,"Nova":0},"Items":[]}])";


// The bytes peers read, pinned: the party whole by its digest, and the texts
// that the key rule treats in odd ways (a value that is a key, a key after an
// escaped quote, spaces around a key, escapes, bare values) by their form.
TEST(GameUtilsCodec, TheCompactBytesArePinned) {
  // The digest covers each byte, so a change in key order, number text or escapes breaks it even
  // when the decoded values stay equal. Peers would then read other bytes, so a new digest means a
  // new format. The length gives a first hint of what changed.
  const std::string party = Encode(Quenthal::Testing::SampleParty());
  EXPECT_EQ(party.size(), 3095u);
  EXPECT_EQ(Engine::Digest::MD5Hex(party), "049f814d27697bfcf9f7b2a5b6046b5e") << party;
  EXPECT_EQ(Parse(GameUtils::CharacterJson_Decode(party)).Size(), 3u);

  // Keys are swapped wherever a table word stands right between two quotes, even inside a value:
  // in x\"Class the escaped quote and the closing one enclose Class, which gives x\$a$. In x\"
  // Nova the space prevents the match, and the space is dropped all the same. For that reason " He
  // al " ends as Heal and not as k: joining the pieces does not make a key.
  struct Case {
    const char* json;
    const char* compact;
  } cases[] = {
      {R"([{"Class":"1","Name":"Class","Skills":{"Heal":2},"Items":[]}])",
       "[{$a$:$1$,$d$:$a$,$e$:{$k$:2},$l$:[]}]"},
      {R"([{"Class":"1","Name":"x\"Class","Skills":{},"Items":[]}])",
       R"([{$a$:$1$,$d$:$x\$a$,$e$:{},$l$:[]}])"},
      {R"([{"Class":"1","Name":"\"Nova\" x\"Heal","Skills":{},"Items":[]}])",
       R"([{$a$:$1$,$d$:$\$Nova\$x\$k$,$e$:{},$l$:[]}])"},
      {R"([{"Class":"1","Name":"x\" Nova","Skills":{},"Items":[]}])",
       R"([{$a$:$1$,$d$:$x\$Nova$,$e$:{},$l$:[]}])"},
      {R"([{"Class":"1","Name":" He al ","Skills":{},"Items":[]}])",
       "[{$a$:$1$,$d$:$Heal$,$e$:{},$l$:[]}]"},
      {R"([{"Class":"1","Name":"a\\b\\","Skills":{},"Items":[]}])",
       R"([{$a$:$1$,$d$:$a\\b\\$,$e$:{},$l$:[]}])"},
      {R"([{"Class":"1","Name":"end\"","Skills":{},"Items":[]}])",
       R"([{$a$:$1$,$d$:$end\$$,$e$:{},$l$:[]}])"},
      {R"([{"Class":"1","Name":"\t\n\u0001\u007f\ud83d\ude00\u00e9/","Skills":{},"Items":[]}])",
       R"([{$a$:$1$,$d$:$\u0009\u000a\u0001\u007f\ud83d\ude00\u00e9/$,$e$:{},$l$:[]}])"},
      {R"([{"Level":5,"Power":-0,"HP":1e5,"IsMythic":true,"Outfit":null,"Skills":{"ElectricField":1,"Charge":"2"},)"
       R"("Items":[{"Type":2,"IsNew":"True","Data":{"HP":"1.5","POWER":7}}],"Odd":{"Data":[{"Type":"x"}]}}])",
       "[{$b$:5,$Power$:0,$C$:1e5,$IsMythic$:true,$Outfit$:null,$e$:{$ElectricField$:1,$f$:$2$},"
       "$l$:[{$m$:2,$Y$:$Q$,$v$:{$C$:$1.5$,$B$:7}}],$Odd$:{$v$:[{$m$:$x$}]}}]"},
      {R"([{"Class":"0","Skills":{},"Items":[]},{"Class":"3","Name":"True","Skills":{},"Items":[]}])",
       "[{$a$:$0$,$e$:{},$l$:[]},{$a$:$3$,$d$:$Q$,$e$:{},$l$:[]}]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Encode(c.json), c.compact) << c.json;
}

TEST(GameUtilsCodec, TheKeyTablesPairFiftyTwoDistinctKeysWithDistinctLetters) {
  // A set folds duplicates, so 52 entries on each side prove that no key and no letter occurs
  // twice; a shared letter could not be decoded to one key. Taking begin and end from two calls
  // relies on the accessors handing out the same table each time.
  std::set<std::string_view> longs(GameUtils::normalKeys().begin(), GameUtils::normalKeys().end());
  std::set<std::string_view> shorts(GameUtils::shortKeys().begin(), GameUtils::shortKeys().end());
  EXPECT_EQ(longs.size(), 52u);
  EXPECT_EQ(shorts.size(), 52u);
  // The tables are paired by position. Inserting an entry in only one of them would shift the
  // later pairs while the sets above stay the same size, so one pair in the middle and the last
  // one are pinned.
  EXPECT_EQ(GameUtils::normalKeys()[28], "HP");
  EXPECT_EQ(GameUtils::shortKeys()[28], "C");
  EXPECT_EQ(GameUtils::normalKeys()[51], "ShadowTeleport");
  EXPECT_EQ(GameUtils::shortKeys()[51], "Z");
}

TEST(GameUtilsCodec, AHeroTravelsShortWithoutSpacesOrUnusedSkillsAndComesBackLong) {
  const std::string compact = Encode(kHero);
  // Searching backwards from position 0 can only match at the start, so this is a test for the
  // prefix. It also fixes the order of the keys and shows the name already without its space.
  EXPECT_EQ(compact.rfind("[{$a$:$1$,$b$:$5$,$d$:$BraveKnight$", 0), 0u) << compact;
  EXPECT_NE(compact.find("$e$:{$f$:3}"), std::string::npos) << compact;
  EXPECT_NE(compact.find("$l$:[]"), std::string::npos) << compact;
  EXPECT_EQ(compact.find('"'), std::string::npos);
  EXPECT_EQ(compact.find(' '), std::string::npos);

  const auto decoded = Parse(GameUtils::CharacterJson_Decode(compact));
  ASSERT_EQ(decoded.Size(), 1u);
  // Comparing with the expected record, not with kHero, states the loss: the name comes back as
  // BraveKnight, and Nova is absent instead of 0.
  EXPECT_EQ(decoded[0], Parse(R"({"Class":"1","Level":"5","Name":"BraveKnight","Skills":{"Charge":3},"Items":[]})"));
}

TEST(GameUtilsCodec, AnEmptyPartyAndAllZeroSkillsStayEmpty) {
  EXPECT_EQ(Encode("[]"), "[]");
  // A skill is left out when its number is not above zero, whether written as text ("0") or as a
  // bare number (-2). The rule does not reach the record's own fields, so Class 0 stays, and the
  // emptied Skills object is still written.
  const std::string compact = Encode(R"([{"Class":0,"Skills":{"Charge":"0","Heal":-2},"Items":[]}])");
  EXPECT_EQ(compact, "[{$a$:0,$e$:{},$l$:[]}]");
}

TEST(GameUtilsCodec, ItemStatisticsOfZeroVanishAndTheRestKeepTheirText) {
  // Inside Data the same rule removes each statistic at or below zero, so StunChance at -1 goes as
  // well as the zeros. What remains is copied as text: 120.50 keeps its last zero.
  const std::string compact = Encode(
      R"([{"Class":"2","Skills":{},"Items":[{"Type":"0","Rarity":"3","IsEquiped":"True","IsNew":"False",)"
      R"("EnchantmentType":"2","Data":{"TYPE":"0","RARITY":"3","TIER":"0","CLASS":"0","LEVEL":"0",)"
      R"("HP":"120.50","Damage":"0","CriticalHitChance":"0.05","StunChance":"-1"}}]}])");
  // The pattern runs from the opening to the closing brace of Data, so a statistic that wrongly
  // survived would break the match, wherever it stood.
  EXPECT_NE(compact.find("$v$:{$x$:$3$,$C$:$120.50$,$CriticalHitChance$:$0.05$}"), std::string::npos) << compact;
  // The values are shortened too: "True" travels as Q and "False" as P, under R for IsEquiped and
  // Y for IsNew.
  EXPECT_NE(compact.find("$R$:$Q$,$Y$:$P$"), std::string::npos) << compact;
  EXPECT_NE(compact.find("$EnchantmentType$"), std::string::npos) << compact;

  const auto item = Parse(GameUtils::CharacterJson_Decode(compact))[0]["Items"][0];
  EXPECT_EQ(item["IsEquiped"].AsString(), "True");
  EXPECT_EQ(item["IsNew"].AsString(), "False");
  // A dropped statistic is missing after decoding and does not return as zero, so readers have to
  // treat absence as nothing.
  EXPECT_FALSE(item["Data"].Has("TYPE"));
  EXPECT_EQ(item["Data"]["HP"].AsString(), "120.50");
}

TEST(GameUtilsCodec, KeysOutsideTheTableStayLongAndPowerDiffersFromPOWER) {
  // Table lookup respects case: POWER has the letter B, while Power is not in the table and keeps
  // its full name. Folding the case would merge two different fields into one on decoding.
  const std::string compact = Encode(
      R"([{"Class":"3","Outfit":"2","IsMythic":true,"Power":"900","Skills":{"ElectricField":2,"LifeSteal":1},)"
      R"("Items":[{"Type":"2","Data":{"POWER":"77"}}]}])");
  for (std::string_view kept : {"$Outfit$", "$IsMythic$:true", "$Power$:$900$", "$ElectricField$:2"})
    EXPECT_NE(compact.find(kept), std::string::npos) << kept << " in " << compact;
  EXPECT_NE(compact.find("$J$:1"), std::string::npos) << compact;
  EXPECT_NE(compact.find("$B$:$77$"), std::string::npos) << compact;
}

TEST(GameUtilsCodec, TextOutsidePrintableAsciiTravelsAsLowerCaseEscapes) {
  const std::string compact = Encode(R"([{"Class":"0","Name":"Ren\u00e9e","Skills":{},"Items":[]}])");
  EXPECT_NE(compact.find("$d$:$Ren\\u00e9e$"), std::string::npos) << compact;
  // The literal is split before the last e because a hex escape takes in all hex digits that
  // follow; "\xA9e" in one piece would be read as a single, too large character code.
  EXPECT_EQ(Parse(GameUtils::CharacterJson_Decode(compact))[0]["Name"].AsString(), "Ren\xC3\xA9" "e");
}

TEST(GameUtilsCodec, EncodingARecordLeavesTheCallersRecordAlone) {
  const auto record = Parse(kHero)[0];
  const auto before = record;
  // The overload for a single record wraps it as a party of one, so it must give the same text as
  // kHero, which is already an array with one element.
  EXPECT_EQ(GameUtils::CharacterJson_Encode(record), GameUtils::CharacterJson_Encode(kHero));
  // Encoding leaves out Nova because it is 0. Were it removed from the caller's record instead of
  // only from the output, this comparison would fail.
  EXPECT_EQ(record, before);
}

TEST(GameUtilsCodec, AOneLetterTextValueComesBackAsItsLongKey) {
  // Decoding swaps a quoted letter back wherever it stands, as a value just as well as a key. The
  // name "e" thus turns into Skills, and a text value equal to a short key does not survive the
  // round trip.
  const auto decoded = Parse(GameUtils::CharacterJson_Decode("[{$a$:$0$,$d$:$e$}]"));
  EXPECT_EQ(decoded[0]["Name"].AsString(), "Skills");
}

TEST(GameUtilsCodec, RecordsTheFightersWouldNotWriteGiveNoTextAndALogLine) {
  struct Case {
    const char* name;
    const char* json;
  } cases[] = {
      {"no JSON", "[{"},
      {"no array", R"({"Class":"0"})"},
      {"record no object", "[3]"},
      {"no skills", R"([{"Items":[]}])"},
      {"no items", R"([{"Skills":{}}])"},
      {"skill no number", R"([{"Skills":{"Charge":"x"},"Items":[]}])"},
      {"item type missing", R"([{"Skills":{},"Items":[{"Data":{}}]}])"},
      {"item type no number", R"([{"Skills":{},"Items":[{"Type":"weapon","Data":{}}]}])"},
      {"data no object", R"([{"Skills":{},"Items":[{"Type":"1","Data":"x"}]}])"},
      {"statistic no number", R"([{"Skills":{},"Items":[{"Type":"1","Data":{"HP":"lots"}}]}])"},
  };
  // The capture is made anew for each case, so the count of one belongs to that case alone: a
  // refusal has to be reported, and reported once.
  for (const auto& c : cases) {
    Testing::LogCapture log;
    EXPECT_FALSE(GameUtils::CharacterJson_Encode(c.json).has_value()) << c.name;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << c.name;
  }
}

TEST(GameUtilsCodec, AnItemWithoutStatisticsEncodes) {
  // Data may be absent, while an item without Type is refused in the cases above. Class is missing
  // here too and encoding accepts that; it is decoding that insists on a class.
  EXPECT_EQ(Encode(R"([{"Skills":{},"Items":[{"Type":"1"}]}])"), "[{$e$:{},$l$:[{$m$:$1$}]}]");
}

TEST(GameUtilsCodec, ReceivedRecordsThatCannotBuildAFighterAreDroppedOneByOne) {
  // The cases sit on the edges of the accepted ranges: class 7 passes and 8 does not, body 50
  // passes and 51 does not, 1000002 passes and 1000003 does not. Level and health may be 0 but not
  // negative. When a key is repeated the last value counts, so 9 then 3 is kept and 3 then 9 is
  // dropped.
  struct Case {
    const char* name;
    const char* record;
    bool kept;
  } cases[] = {
      {"plain hero", R"({"Class":"7","Level":"0","Skeleton":"50"})", true},
      {"dragon body", R"({"Class":0,"Skeleton":1000002,"HP":"0","DMG":12.5,"MAX_HP":"4e3"})", true},
      {"no class", R"({"Level":"3"})", false},
      {"class too high", R"({"Class":"8"})", false},
      {"negative class", R"({"Class":"-1"})", false},
      {"unknown body", R"({"Class":"1","Skeleton":"51"})", false},
      {"body Count", R"({"Class":"1","Skeleton":"1000003"})", false},
      {"negative level", R"({"Class":"1","Level":"-4"})", false},
      {"level no number", R"({"Class":"1","Level":"high"})", false},
      {"negative health", R"({"Class":"1","HP":"-1"})", false},
      {"infinite damage", R"({"Class":"1","DMG":"Infinity"})", false},
      {"not a number", R"({"Class":"1","MAX_HP":"NaN"})", false},
      {"no object", R"("a")", false},
      {"array record", R"(["Class","1"])", false},
      {"repeated class, last sound", R"({"Class":"9","Level":"1","Class":"3"})", true},
      {"repeated class, last bad", R"({"Class":"3","Class":"9"})", false},
      {"class an object", R"({"Class":{"v":"1"}})", false},
      {"health an array", R"({"Class":"1","HP":[1]})", false},
  };
  for (const auto& c : cases) {
    Testing::LogCapture log;
    // The text uses long keys and ordinary quotes, which the decoder accepts as well. The sound
    // record of class 2 behind each case shows that a dropped record does not take its neighbour
    // along.
    const std::string text = std::string("[") + c.record + R"(,{"Class":"2"}])";
    const auto decoded = Parse(GameUtils::CharacterJson_Decode(text));
    // This has to stop the test on a mismatch, because the next line looks up the last record and
    // needs at least one.
    ASSERT_EQ(decoded.Size(), c.kept ? 2u : 1u) << c.name;
    EXPECT_EQ(decoded[decoded.Size() - 1]["Class"].AsString(), "2") << c.name;
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.kept ? 0u : 1u) << c.name;
  }
}

// Records are encoded as they are read, and the ones that reading cannot
// settle (a repeated key, a fault) from their value tree: both give the same.
TEST(GameUtilsCodec, RecordsEncodeTheSameFromTheirTextAndFromTheirTree) {
  const char* const records[] = {
      R"({"Class":"1","Skills":{"Charge":3,"Nova":0,"Heal":"-2"},"Items":[]})",
      R"({"Class":"1","Skills":{},"Items":[{"Type":"4","Data":{"HP":"12.5","Damage":0,"Odd":"0,0"}},{"Type":2}]})",
      R"({"Skills":{"Charge":"1"},"Name":"A \"quoted\" $ name","Extra":{"Deep":[1,{"Skills":{"x":0}}]},"Items":[]})",
      R"({"Class":"1","Skills":{"Charge":2,"Charge":0},"Items":[]})",
      R"({"Class":"1","Class":"2","Skills":{},"Items":[]})",
      R"({"Class":"1","Skills":{"Charge":"many"},"Items":[]})",
      R"({"Class":"1","Skills":[],"Items":[]})",
      R"({"Class":"1","Skills":{},"Items":{}})",
      R"({"Class":"1","Skills":{},"Items":[{"Data":{}}]})",
      R"({"Class":"1","Skills":{},"Items":[{"Type":"1","Data":[]}]})",
      R"({"Class":"1","Skills":{},"Items":[{"Type":"1","Data":{"HP":"lots"}}]})",
      R"({"Class":"1","Skills":{},"Items":[{"Type":{"x":1}}]})",
      R"({"Class":"1","Skills":{"Nova":{"x":1}},"Items":[]})",
      R"({"Class":"1","Items":[]})",
      R"("a record")",
  };
  for (const char* record : records) {
    Testing::LogCapture log;
    // The text overload expects a party, hence the brackets, while the tree overload takes the
    // bare record. Optionals are compared, so two refusals also count as equal; that is what the
    // faulty records check.
    const auto fromText = GameUtils::CharacterJson_Encode(std::string("[") + record + "]");
    const auto fromTree = GameUtils::CharacterJson_Encode(Parse(record));
    EXPECT_EQ(fromText, fromTree) << record;
  }
}

// Names of any characters but spaces come back as they were: a "$" goes as
// an escape, since a bare one reads back as a quote.
TEST(GameUtilsCodec, NamesWithQuotesDollarsBackslashesEmojiAndNulComeBackWhole) {
  // The length 8 is given because the name holds a NUL: built from the literal alone, the string
  // would end after "nul".
  const std::string names[] = {"Ca$h", "$", "$$a$", "Bo\"bby", "\"", "back\\slash\\", "\xF0\x9F\x98\x80x",
                               std::string("nul\0byte", 8), "\t\n"};
  Engine::JsonValue party = Engine::JsonValue::MakeArray();
  for (const std::string& name : names) {
    // The names are set in a value tree and written by ToJson, so their escaping in the input
    // comes from the JSON writer and not from hand-made literals.
    Engine::JsonValue record = Parse(R"({"Class":"1","Skills":{"Charge":2},"Items":[{"Type":"2","Data":{"HP":"5"}}]})");
    record.Set("Name", name);
    party.Append(std::move(record));
  }
  const std::string compact = Encode(party.ToJson());
  EXPECT_EQ(compact.find('"'), std::string::npos);
  EXPECT_NE(compact.find("$d$:$Ca\\u0024h$"), std::string::npos) << compact;

  Testing::LogCapture log;
  const auto decoded = Parse(GameUtils::CharacterJson_Decode(compact));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
  ASSERT_EQ(decoded.Size(), std::size(names));
  for (size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(decoded[i]["Name"].AsString(), names[i]) << i;
    EXPECT_EQ(decoded[i]["Items"][0]["Data"]["HP"].AsString(), "5") << i;
  }
}

// An older writer left a "$" of a name bare: that record cannot be read, the
// rest of the party can. A cut or garbled record is dropped the same way.
TEST(GameUtilsCodec, ADamagedRecordIsDroppedAndTheOthersKept) {
  const std::string good2 = "{$a$:$2$,$d$:$Two$,$e$:{},$l$:[]}";
  const std::string good3 = "{$a$:$3$,$d$:$Three$,$e$:{$f$:4},$l$:[{$m$:$1$}]}";
  // Each text holds exactly one damaged record beside the same two good ones in the same order, so
  // one set of checks fits all. In $Ca$h$ the second dollar ends the name early and leaves h
  // stray; in $x$,y$ the rest even begins with a comma, like a new member. The last text lacks its
  // closing bracket, and the records before the cut still count.
  struct Case {
    const char* name;
    std::string compact;
  } cases[] = {
      {"a bare dollar first", "[{$a$:$1$,$d$:$Ca$h$,$e$:{},$l$:[]}," + good2 + "," + good3 + "]"},
      {"a bare dollar between", "[" + good2 + ",{$a$:$1$,$d$:$Ca$h$,$e$:{},$l$:[]}," + good3 + "]"},
      {"a bare dollar before a comma", "[" + good2 + ",{$a$:$1$,$d$:$x$,y$,$e$:{},$l$:[]}," + good3 + "]"},
      {"garbled", "[" + good2 + ",{$a$:$1$,,}," + good3 + "]"},
      {"cut short", "[" + good2 + "," + good3 + ",{$a$:$1$,$d$:$Fo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::LogCapture log;
    const auto decoded = Parse(GameUtils::CharacterJson_Decode(c.compact));
    ASSERT_EQ(decoded.Size(), 2u) << decoded.ToJson();
    EXPECT_EQ(decoded[0], Parse(R"({"Class":"2","Name":"Two","Skills":{},"Items":[]})"));
    EXPECT_EQ(decoded[1]["Name"].AsString(), "Three");
    EXPECT_EQ(decoded[1]["Skills"]["Charge"].AsInt(), 4);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    // The count alone would also accept a record dropped for some other reason, so the message is
    // checked too.
    EXPECT_TRUE(log.Contains("dropped: it cannot be read"));
  }
}

TEST(GameUtilsCodec, ADamagedTextDecodesToNoRecords) {
  Testing::LogCapture log;
  // With no complete record to save, the result is an empty list and not an empty string, so
  // callers can still parse it. A lone record without brackets is not taken as a party of one.
  EXPECT_EQ(GameUtils::CharacterJson_Decode("[{$a$:$1$"), "[]");
  EXPECT_EQ(GameUtils::CharacterJson_Decode("{$a$:$1$}"), "[]");
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

// A received party read whole or not at all: the sound records, how many
// were dropped, and whether the text was a list of records to begin with.
TEST(GameUtilsCodec, AReceivedPartyTellsWhetherItIsAListAndWhatItLost) {
  const std::string two = "{$a$:$2$,$d$:$Two$,$e$:{},$l$:[]}";
  const std::string three = "{$a$:$3$,$d$:$Three$,$e$:{},$l$:[]}";
  // The flags separate two failures: a text that is no list of records has isList false and
  // dropped 0, so dropped alone does not prove a party sound. An empty list is a valid party. Here
  // only dropped records are logged; a text that is no list gives no error, unlike in
  // CharacterJson_Decode.
  struct Case {
    const char* name;
    std::string compact;
    bool isList;
    size_t dropped;
    size_t kept;
    size_t errors;
  } cases[] = {
      {"sound", "[" + two + "," + three + "]", true, 0, 2, 0},
      {"empty", "[]", true, 0, 0, 0},
      {"a record failing the checks", "[" + two + ",{$a$:$9$}," + three + "]", true, 1, 2, 1},
      {"a bare dollar in a name", "[{$a$:$1$,$d$:$Ca$h$,$e$:{},$l$:[]}," + two + "]", true, 1, 1, 1},
      {"no list", "this is not a party", false, 0, 0, 0},
      {"a list of texts", "[$a$,$b$]", false, 0, 0, 0},
      {"one record, no list", two, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::LogCapture log;
    const GameUtils::ReceivedParty party = GameUtils::CharacterJson_DecodeParty(c.compact);
    EXPECT_EQ(party.isList, c.isList);
    EXPECT_EQ(party.dropped, c.dropped);
    EXPECT_EQ(party.records.size(), c.kept);
    EXPECT_EQ(party.Whole(), c.isList && c.dropped == 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors);
    // The guard is needed because back() on an empty vector is undefined. With one record kept the
    // last is class 2, with two it is class 3.
    if (c.kept) {
      EXPECT_EQ(party.records.back()["Class"].AsString(), c.kept == 1 ? "2" : "3");
    }
  }
}

TEST(GameUtilsIntMap, WritesPairsAndReadsThemBack) {
  EXPECT_EQ(GameUtils::GetString({{3, 10}, {7, 2}}), "3:10,7:2");
  EXPECT_EQ(GameUtils::GetString({}), "");
  EXPECT_EQ(GameUtils::GetString({{-1, -5}}), "-1:-5");

  // Empty text is a valid empty map, while nullopt means the text was bad. Empty pieces between
  // commas are skipped and a repeated key takes its later value, so "1:2,1:3" gives 3. One bad
  // piece refuses the whole text: "1:2,3" does not return the pair 1:2.
  struct Case {
    const char* text;
    std::optional<GameUtils::IntMap> expected;
  } cases[] = {
      {"", GameUtils::IntMap{}},
      {"3:10,7:2", GameUtils::IntMap{{3, 10}, {7, 2}}},
      {"1:2,1:3", GameUtils::IntMap{{1, 3}}},
      {"1:2,,3:4,", GameUtils::IntMap{{1, 2}, {3, 4}}},
      {"1:2,3", std::nullopt},
      {"1:x", std::nullopt},
      {"1.5:2", std::nullopt},
  };
  for (const auto& c : cases) {
    Testing::LogCapture log;
    EXPECT_EQ(GameUtils::GetDict(c.text), c.expected) << c.text;
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.expected ? 0u : 1u) << c.text;
  }
}

}  // namespace
}  // namespace Quenthal
