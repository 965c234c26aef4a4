// The radio's two hot reads, each against its bare peer in the same run.
// An audio-ad network's 20 KB VAST reply read into a playable ad (the
// reader, the document tree, the conversion, the link text and the timing)
// against expat's bare parse of the same bytes, with no handlers. The ad is
// checked after the loop: a wrong length, media file, banner or tracking
// list fails the benchmark.
// The catalogue: a catalogue-and-settings reply of 20 playlists of 200
// songs built into shuffled, tagged playlists, against the bare JSON read of
// the same text. The last build is checked after the timing: every
// playlist, every song tagged with its playlist. Goal: a build under 5 ms
// (catalogue_us below 5000).

#include <benchmark/benchmark.h>
#include <expat.h>

#include <optional>
#include <string>

#include "bench/PeerRatio.h"
#include "engine/json/JsonReader.h"
#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VastConversion.h"
#include "sdk/radio/XmlParser.h"

namespace {


using namespace BrevundMusicStreaming;

// CDATA lets the URL's bare "&" stand unescaped. A line for "start" with n = 0 is 146 bytes, which
// sets how many lines the padding loop of TwentyKilobyteReply needs.
std::string Tracking(const char* event, int n) {
  return std::string("<Tracking event=\"") + event + "\"><![CDATA[https://track.adnet.test/v1/event?e=" + event +
         "&ad=9f8e7d6c5b4a&cb=[CACHEBUSTING]&n=" + std::to_string(n) + "&pub=radio-quenthal]]></Tracking>\n";
}

// A pre-roll as audio networks send it: one linear creative with many
// tracking URLs and media files, one companion creative, extensions.
std::string TwentyKilobyteReply() {
  // Nine names, the same number as the "n % 9" that cycles through them below.
  static const char* const events[] = {"start", "firstQuartile", "midpoint", "thirdQuartile",
                                       "complete", "pause", "resume", "skip", "creativeView"};
  // The XML declaration has to be the very first bytes of the document, so nothing may come
  // between the raw string's opening and "<?xml".
  std::string reply = R"(<?xml version="1.0" encoding="UTF-8"?>
<VAST version="3.0" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<Ad id="20240511-77" sequence="1"><InLine>
<AdSystem version="4.2">AudioNet</AdSystem><AdTitle>Summer sale, thirty seconds</AdTitle>
<Error><![CDATA[https://err.adnet.test/v1/error?code=[ERRORCODE]&ad=9f8e7d6c5b4a]]></Error>
)";
  // In "[CACHEBUSTING]]]>" the first bracket belongs to the URL and the other two close the CDATA
  // section.
  for (int i = 0; i < 6; ++i)
    reply += "<Impression id=\"i" + std::to_string(i) + "\"><![CDATA[https://imp.adnet.test/v1/imp?ad=9f8e7d6c5b4a&n=" +
             std::to_string(i) + "&cb=[CACHEBUSTING]]]></Impression>\n";
  // Ends with TrackingEvents still open, so that the padding lines land inside it. The skip offset
  // and the skipTime extension further down both say 00:00:05, so the SkipTime check cannot tell
  // which of them was used.
  reply += R"(<Creatives><Creative id="lin-1" sequence="1" AdID="77"><Linear skipoffset="00:00:05">
<Duration>00:00:30.500</Duration><TrackingEvents>
)";
  // Holds the whole rest of the document, not just the companion ads. The expected media file m2
  // is neither the first listed nor the only MP3, and its URL is wrapped in whitespace that must
  // be gone from the result. The expected banner is likewise the second companion, not the first.
  std::string companion = R"(</TrackingEvents>
<VideoClicks><ClickThrough><![CDATA[https://shop.brand.test/summer?utm=radio]]></ClickThrough>
<ClickTracking><![CDATA[https://click.adnet.test/v1/click?ad=9f8e7d6c5b4a]]></ClickTracking></VideoClicks>
<MediaFiles>
<MediaFile id="m1" delivery="progressive" type="audio/mp4" bitrate="128" height="0" scalable="false">
  https://cdn.adnet.test/media/9f8e7d6c5b4a/128.m4a
</MediaFile>
<MediaFile id="m2" delivery="progressive" type="audio/mpeg" bitrate="128" height="0" maintainAspectRatio="true">
  https://cdn.adnet.test/media/9f8e7d6c5b4a/128.mp3
</MediaFile>
<MediaFile id="m3" delivery="progressive" type="audio/mpeg" bitrate="64">https://cdn.adnet.test/media/9f8e7d6c5b4a/64.mp3</MediaFile>
</MediaFiles></Linear></Creative>
<Creative id="comp-1" sequence="1"><CompanionAds>
<Companion id="c1" width="320" height="50"><StaticResource creativeType="image/png"><![CDATA[https://cdn.adnet.test/img/320x50.png]]></StaticResource></Companion>
<Companion id="c2" width="300" height="250" expandedWidth="600" expandedHeight="500">
<StaticResource creativeType="image/png"><![CDATA[https://cdn.adnet.test/img/300x250.png]]></StaticResource>
<TrackingEvents><Tracking event="creativeView"><![CDATA[https://track.adnet.test/v1/companion?ad=9f8e7d6c5b4a]]></Tracking></TrackingEvents>
<CompanionClickThrough><![CDATA[https://shop.brand.test/summer?utm=banner]]></CompanionClickThrough>
<AltText>Summer sale</AltText></Companion>
</CompanionAds></Creative></Creatives>
<Extensions><Extension type="linkTxt"><![CDATA[Shop the summer sale]]></Extension>
<Extension type="skipTime">00:00:05</Extension><Extension type="network"><Id>77</Id></Extension></Extensions>
</InLine></Ad></VAST>
)";
  // Counts the tail before it is appended, so the finished reply is at least 20,480 bytes and
  // overshoots by less than one line. The check for ten "start" URLs needs at least 82 lines, as
  // the tenth has n = 81.
  for (int n = 0; reply.size() + companion.size() < 20 * 1024; ++n) reply += Tracking(events[n % 9], n);
  return reply + companion;
}

// XML_TRUE marks the buffer as the final piece, so a document cut short is an error too. Creating
// and freeing the parser counts towards the peer's cost.
bool BareExpatParse(const std::string& reply) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  const bool ok = XML_Parse(parser, reply.data(), static_cast<int>(reply.size()), XML_TRUE) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return ok;
}

void BM_VastReplyIntoPlayableAd(benchmark::State& state) {
  const std::string reply = TwentyKilobyteReply();
  std::optional<VPlayableAd> ad;
  bool bareOk = true;
  Bench::RunAgainstPeer(
      state, "playable_ad", "bare_expat",
      [&] {
        XmlParser parser(reply);
        // Without the reset, a reply that fails to parse would leave the previous pass's ad in
        // place and the check after the loop would still succeed.
        ad.reset();
        if (parser.GetVAST() && !parser.GetVAST()->Ads.empty() && !parser.GetVAST()->Ads[0].InLines.empty()) {
          ad = VastConversion::ParseInline(parser.GetVAST()->Ads[0].InLines[0], false);
          ad->SetLinkText();
          ad->UpdateEventTimeValues();
        }
        benchmark::DoNotOptimize(ad);
      },
      [&] {
        // The parse stands left of "&&" so that it still runs after an earlier failure; the other
        // way round, the peer would be timed doing nothing.
        bareOk = BareExpatParse(reply) && bareOk;
        benchmark::ClobberMemory();
      });
  // Tests for an empty ad before reading through it. 30.5 and 5.0 are exact in binary floating
  // point, so comparing with "!=" holds.
  if (!bareOk) state.SkipWithError("expat does not read the reply");
  else if (!ad || ad->TotalDuration != 30.5f || ad->SkipTime != 5.0f ||
           ad->GetMediaUrl() != "https://cdn.adnet.test/media/9f8e7d6c5b4a/128.mp3" ||
           ad->GetBannerImageUrl() != "https://cdn.adnet.test/img/300x250.png" || ad->LinkText != "Shop the summer sale" ||
           ad->GetImpressionUrls().size() != 6 || ad->Creatives[0].TrackingEvents.at("start").size() < 10)
    state.SkipWithError("the playable ad differs from the reply");
  state.SetLabel(std::to_string(reply.size()) + "-byte reply; targets: playable ad under 500 us, ratio under 2");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_VastReplyIntoPlayableAd)->Unit(benchmark::kMicrosecond);


// Built on the first call and shared afterwards, since the library may run a benchmark function
// several times while it settles the iteration count.
const std::string& CatalogueReply() {
  static const std::string text = [] {
    std::string out = R"({"catalog":[)";
    for (int p = 0; p < 20; ++p) {
      if (p) out += ',';
      out += R"({"id":)" + std::to_string(100 + p) + R"(,"title":"Playlist )" + std::to_string(p) + R"(","songs":[)";
      for (int s = 0; s < 200; ++s) {
        if (s) out += ',';
        // Unique across playlists because s stays below 1000: playlist 3, song 7 gives 3007.
        const std::string id = std::to_string(p * 1000 + s);
        // Each song arrives with playlist 0 while the playlist ids run from 100 to 119, so a song
        // the build leaves untagged fails the check.
        out += R"({"id":")" + id + R"(","title":"Song title number )" + id + R"(","artist":"Some artist )" + id +
               R"(","site":"https://music.example.invalid/songs/)" + id + R"(","album":"An album","duration":"3:21","playlist":0})";
      }
      out += "]}";
    }
    out += R"(],"settings":{"appsettings":{"session_data_frequency":180,"ad_frequency":3,"geolocation_api":""}},"token":"t"})";
    return out;
  }();
  return text;
}

void BM_CatalogueBuildAgainstJsonRead(benchmark::State& state) {
  const std::string& text = CatalogueReply();
  // One catalogue serves every pass, so each build has to replace the last: appended playlists
  // would make 40 after two passes and fail the count of 20.
  BrevundMusicStreaming::VCatalogue catalogue;
  Engine::JsonReadResult bare;
  bool built = true;
  Bench::RunAgainstPeer(
      state, "catalogue", "json_read", [&] { built = catalogue.CreateCatalogue(text) && built; },
      [&] { bare = Engine::JsonReader::Parse(text); });
  const auto& playlists = catalogue.GetAllPlaylists();
  // "bare" is tested before its value is read. The peer's result is checked as well, so that the
  // ratio is not taken against a failed read.
  bool tagged = built && bare && playlists.size() == 20 && bare.value["catalog"].Size() == 20;
  for (const auto& playlist : playlists) {
    tagged = tagged && playlist->songs.size() == 200;
    // Compares tags and counts but no positions, because the build shuffles.
    for (const auto& song : playlist->songs) tagged = tagged && song->playlist == playlist->id;
  }
  if (!tagged) state.SkipWithError("the catalogue lacks playlists or songs, or a song its playlist");
  state.SetLabel("goal: catalogue_us < 5000");
}
BENCHMARK(BM_CatalogueBuildAgainstJsonRead)->Unit(benchmark::kMillisecond);

}  // namespace
