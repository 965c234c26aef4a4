/*
 * Turns a campaign's JSON into application objects and hands them to a logic module, which then
 * answers which application to promote next. The constructor does all the parsing: each
 * application entry is an array read by position, its creatives are reduced to one image suited to
 * the screen, and its optional segments add videos and playables. Malformed values raise
 * PMCrossPromoParseError, which is caught in one place around the whole list. After that the
 * campaign's methods mostly forward to the logic module.
 */
#include "sdk/crosspromo/PMCrossPromoCampaign.h"

#include <limits>
#include <vector>

#include "engine/text/Blanks.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Screen.h"
#include "sdk/crosspromo/PMCrossPromoApplication.h"
#include "sdk/crosspromo/PMCrossPromoDocumentValues.h"
#include "sdk/crosspromo/PMCrossPromoImageChoice.h"
#include "sdk/crosspromo/PMCrossPromoPlayableDataCollection.h"
#include "sdk/crosspromo/PMCrossPromoStandardLogic.h"
#include "sdk/utilities/QZLogger.h"
#include "sdk/utilities/StringUtils.h"

namespace PM {
namespace {

using ::Engine::JsonValue;
using Values = PMCrossPromoDocumentValues;

// Turns a missing position into a parse error instead of a read past the end. The result refers
// into the array, so the document must outlive its use.
const JsonValue& Element(const ::Engine::JsonArray& array, size_t index, const char* what) {
  if (index >= array.size()) throw PMCrossPromoParseError(std::string(what) + ": missing");
  return array[index];
}

// All kinds keep the same positions: 0 ratio, 1 width, 2 height, 3 path. They differ in whether
// the height is read and whether sizes must be whole numbers.
enum class ImageKind { Fullscreen, RectOrBanner, ScreenAd };

// Which members an image entry must carry, and in which form, depends on
// the creative it belongs to.
std::vector<PMCrossPromoImage> ReadImages(const ::Engine::JsonArray& entries, ImageKind kind) {
  std::vector<PMCrossPromoImage> images;
  images.reserve(entries.size());
  for (const JsonValue& entry : entries) {
    const ::Engine::JsonArray& fields = Values::List(entry, "image");
    PMCrossPromoImage image;
    image.ratio = Values::StrictNumber(Element(fields, 0, "image ratio"), "image ratio");
    const JsonValue& width = Element(fields, 1, "image width");
    switch (kind) {
      case ImageKind::Fullscreen:
        image.width = static_cast<float>(Values::StrictInt(width, "image width"));
        image.height = static_cast<float>(Values::StrictInt(Element(fields, 2, "image height"), "image height"));
        break;
      case ImageKind::RectOrBanner:
        // The height at position 2 is not looked at and keeps its default, but the entry still
        // needs that position, since the path is read from 3.
        image.width = static_cast<float>(Values::StrictInt(width, "image width"));
        break;
      case ImageKind::ScreenAd:
        // Screen ads may give fractional sizes, so these are read as numbers and not as integers.
        image.width = Values::StrictNumber(width, "image width");
        image.height = Values::StrictNumber(Element(fields, 2, "image height"), "image height");
        break;
    }
    image.path = Values::Text(Element(fields, 3, "image path"), "image path").value_or("");
    images.push_back(std::move(image));
  }
  return images;
}

// The array held by the value's last member; null gives none.
const ::Engine::JsonArray* SegmentList(const JsonValue& value, const char* what) {
  // One lasting empty array, so that callers can loop over the result without testing for null.
  static const ::Engine::JsonArray kNone;
  if (value.IsNull()) return &kNone;
  const ::Engine::JsonObject& members = Values::Object(value, what).Members();
  if (members.empty()) return &kNone;
  // Only the last member counts, whatever its key: {"a": [1], "b": [2, 3]} yields the list under
  // "b".
  const JsonValue& last = members.back().value;
  if (last.IsNull()) return &kNone;
  return &Values::List(last, what);
}

std::vector<PMCrossPromoVideoData> ReadVideos(const JsonValue& value, const char* what) {
  std::vector<PMCrossPromoVideoData> videos;
  for (const JsonValue& entry : *SegmentList(value, what)) {
    // Done for its check alone: an entry that is not an object is rejected before its members are
    // read.
    Values::Object(entry, what);
    PMCrossPromoVideoData video;
    // The document gives percent and the draw works on 0 to 1, so 25 becomes 0.25.
    video.chance = Values::StrictNumber(Values::Member(entry, "chance"), "video chance") / 100.0f;
    if (const JsonValue* url = entry.Find("videoURL")) video.videoURL = Values::Text(*url, "videoURL").value_or("");
    video.videoDuration = Values::StrictInt(Values::Member(entry, "videoDuration"), "videoDuration");
    video.videoExitTime = Values::StrictInt(Values::Member(entry, "videoExitTime"), "videoExitTime");
    if (const JsonValue* loop = entry.Find("loop")) video.loop = Values::Text(*loop, "loop").value_or("");
    videos.push_back(std::move(video));
  }
  return videos;
}

std::vector<PMCrossPromoPlayableData> ReadPlayables(const JsonValue& value, const char* what) {
  std::vector<PMCrossPromoPlayableData> playables;
  for (const JsonValue& entry : *SegmentList(value, what)) {
    Values::Object(entry, what);
    PMCrossPromoPlayableData playable;
    // Kept in the document's own scale, unlike the video chance, which is divided by 100.
    playable.chance = Values::StrictNumber(Values::Member(entry, "chance"), "playable chance");
    if (const JsonValue* url = entry.Find("playableURL"))
      playable.playableURL = Values::Text(*url, "playableURL").value_or("");
    playables.push_back(std::move(playable));
  }
  return playables;
}

}  // namespace

// The logic module is created in the initialiser list because parsing, which follows at once, adds
// applications to it.
PMCrossPromoCampaign::PMCrossPromoCampaign(std::string campaignName, const JsonValue& applications,
                                           const std::string& domain, const std::string& tracker)
    : name(std::move(campaignName)), logicModule(std::make_unique<PMCrossPromoStandardLogic>()) {
  ParseApplicationsConfig(applications, domain, tracker);
}

void PMCrossPromoCampaign::ParseApplicationsConfig(const JsonValue& applications, const std::string& domain,
                                                   const std::string& tracker) {
  // Anything but an array leaves the campaign without applications and logs nothing.
  if (!applications.IsArray()) return;
  // The try encloses the loop, not one pass of it: the first parse error ends the reading.
  // Applications already added stay, while the failing one and those after it are left out.
  try {
    for (const JsonValue& entry : applications.Items()) {
      const ::Engine::JsonArray& fields = Values::List(entry, "application");
      // Positions 0 to 5 are needed; a shorter entry is passed over without ending the loop.
      // Positions from 6 on are optional, and each has its own size test below.
      if (fields.size() < 6) continue;
      auto application = std::make_shared<PMCrossPromoApplication>();
      application->appId = Values::Text(fields[0], "application id").value_or("");
      // Needed although SetPriority follows: the priority starts at 0, so setting 0 would return
      // early and leave the stored display time unread.
      application->RefreshLastDisplayTime();
      // Comes before the type test, so a malformed creative raises its error even in an entry
      // whose type would have been skipped.
      ParseApplicationCreatives(application, fields[1], domain);
      // Only type 0 is kept; a type that cannot be read as a number passes as 0.
      if (const auto type = Values::LenientInt(fields[2]); type && *type != 0) continue;
      application->type = 0;
      application->SetPriority(Values::LenientInt(fields[3]).value_or(0));
      // A missing or unparsable date falls back to the moment of parsing.
      const auto start = Values::Text(fields[4], "start date");
      const auto startTime = start ? ::Engine::DateTime::Parse(*start) : std::nullopt;
      application->startTime = startTime.value_or(::Engine::DateTime::Now());
      // 1 to 3 are taken as the enumeration's own values, so its numbering must match the
      // document. A negative number is an interval in seconds: -3600 means once per 3600 seconds.
      // 0, anything above 3 and unreadable values mean no cap.
      const int32_t frequency = Values::LenientInt(fields[5]).value_or(0);
      if (frequency >= 1 && frequency <= 3) {
        application->frequency = static_cast<PMCrossPromoFrequention>(frequency);
      } else if (frequency < 0) {
        application->frequency = PMCrossPromoFrequention::once_per_specified_time;
        // The most negative number has no positive twin: it stands for the
        // longest interval there is.
        application->specifiedFrequenctionTime =
            frequency == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -frequency;
      } else {
        application->frequency = PMCrossPromoFrequention::everytime;
      }
      // Without a suffix field the link stays empty; the bare tracker address is used only when
      // the field is there but gives no text.
      application->trackingLink =
          fields.size() > 6 ? tracker + Values::Text(fields[6], "tracking suffix").value_or("") : std::string();
      if (fields.size() >= 8) {
        auto link = Values::Text(fields[7], "link");
        // An empty link is treated as absent, so code that finds a link can rely on its having
        // text.
        if (link && !link->empty()) application->link = std::move(link);
      }
      // Null or missing leaves the keywords absent, which passes every keyword test; an empty text
      // gives an empty set instead, which is a different state. "puzzle, race,,puzzle" becomes the
      // set puzzle and race.
      if (fields.size() > 8 && !fields[8].IsNull()) {
        std::set<std::string> keywords;
        for (const std::string& part :
             StringExtensions::SplitWithoutEmpty(Values::RequiredText(fields[8], "keywords"), ','))
          keywords.insert(std::string(::Engine::TrimBlanks(part)));
        application->keywords = std::move(keywords);
      }
      if (fields.size() > 9) ParseSegments(application, fields[9]);
      // Last on purpose: the module gets an application only once it is completely read. The
      // pointer is moved away, so it must not be used after this.
      logicModule->AddApplication(std::move(application));
    }
  } catch (const PMCrossPromoParseError& failure) {
    QZLogger::Info(std::string("Exception while parsing campaign: ") + failure.what());
  }
}

void PMCrossPromoCampaign::ParseApplicationCreatives(const AppPointer& application, const JsonValue& creatives,
                                                     const std::string& domain) {
  // The image is chosen here, once, for the screen size at parse time; a later change of size does
  // not choose again.
  const int screenWidth = ::Engine::Screen::Width();
  const int screenHeight = ::Engine::Screen::Height();
  const ::Engine::JsonArray& entries = Values::List(creatives, "creatives");
  // Counting from 1 makes the id the creative's place in the document. Creatives that are dropped
  // still use up their number, so the ids of the others do not shift.
  for (size_t n = 1; n <= entries.size(); ++n) {
    const ::Engine::JsonArray& fields = Values::List(entries[n - 1], "creative");
    // An unreadable chance counts as 100 percent, that is 1.0; 40 becomes 0.4. A missing one is a
    // parse error.
    const float chance = Values::LenientNumber(Element(fields, 0, "creative chance")).value_or(100.0f) / 100.0f;
    const ::Engine::JsonArray& imageEntries = Values::List(Element(fields, 1, "creative images"), "creative images");
    // A kind that fits none of the branches below adds nothing and raises no error.
    const int32_t kind = Values::LenientInt(Element(fields, 2, "creative kind")).value_or(-1);
    const std::string id = std::to_string(n);
    if (kind == static_cast<int32_t>(PMCrossPromoCreativeType::screen_ad)) {
      // Position and height come in percent and are kept as fractions, so 50 becomes 0.5. The
      // height is also needed for choosing the image.
      const float x = Values::StrictNumber(Element(fields, 3, "screen ad x"), "screen ad x") / 100.0f;
      const float y = Values::StrictNumber(Element(fields, 4, "screen ad y"), "screen ad y") / 100.0f;
      const float height = Values::StrictNumber(Element(fields, 5, "screen ad height"), "screen ad height") / 100.0f;
      const int32_t alignment = Values::StrictInt(Element(fields, 6, "screen ad alignment"), "screen ad alignment");
      const auto images = ReadImages(imageEntries, ImageKind::ScreenAd);
      // The choice is an index into the images just read. Without one the creative is dropped and
      // the rest are still read.
      if (const auto chosen = PMCrossPromoImageChoice::ScreenAd(images, screenWidth, screenHeight, height)) {
        auto screenAd = std::make_shared<PMCrossPromoScreenAd>(application, chance, domain + images[*chosen].path, kind,
                                                               ::Engine::Vector2(x, y), height, alignment);
        screenAd->Id = id;
        application->screenAds.push_back(std::move(screenAd));
      }
    } else if (kind == static_cast<int32_t>(PMCrossPromoCreativeType::banner)) {
      const auto images = ReadImages(imageEntries, ImageKind::RectOrBanner);
      if (const auto chosen = PMCrossPromoImageChoice::Banner(images, screenWidth, screenHeight)) {
        auto banner = std::make_shared<PMCrossPromoCreative>(application, chance, domain + images[*chosen].path, kind);
        banner->Id = id;
        application->banners.push_back(std::move(banner));
      }
    } else if (kind == static_cast<int32_t>(PMCrossPromoCreativeType::rect) ||
               kind == static_cast<int32_t>(PMCrossPromoCreativeType::fullscreen)) {
      // Rect and fullscreen creatives share one list and so compete in the same draw; they differ
      // in how their images are read and chosen.
      const bool rect = kind == static_cast<int32_t>(PMCrossPromoCreativeType::rect);
      const auto images = ReadImages(imageEntries, rect ? ImageKind::RectOrBanner : ImageKind::Fullscreen);
      const auto chosen = rect ? PMCrossPromoImageChoice::Rect(images, screenWidth, screenHeight)
                               : PMCrossPromoImageChoice::Fullscreen(images, screenWidth, screenHeight);
      if (chosen) {
        auto creative = std::make_shared<PMCrossPromoCreative>(application, chance, domain + images[*chosen].path, kind);
        creative->Id = id;
        application->creatives.push_back(std::move(creative));
      }
    }
  }
}

void PMCrossPromoCampaign::ParseSegments(const AppPointer& application, const JsonValue& segments) {
  // Unknown keys are ignored. A key given as null still sets its list, to an empty one, so the
  // list is then present but has no entries.
  for (const ::Engine::JsonMember& member : Values::Object(segments, "segments").Members()) {
    if (member.key == "videoAds") {
      application->videoAds = ReadVideos(member.value, "videoAds");
    } else if (member.key == "interstitialVideoAds") {
      application->interstitialVideoAds = ReadVideos(member.value, "interstitialVideoAds");
    } else if (member.key == "playableAds_inter") {
      // Playables are not kept per application but in a collection shared by all: each application
      // that carries this key replaces what an earlier one stored, in this campaign or another.
      PMCrossPromoPlayableDataCollection::playableAds_inter = ReadPlayables(member.value, "playableAds_inter");
    } else if (member.key == "playableAds_video") {
      PMCrossPromoPlayableDataCollection::playableAds_video = ReadPlayables(member.value, "playableAds_video");
    }
  }
}

void PMCrossPromoCampaign::CrossPromoWasClicked(const AppPointer& application) {
  logicModule->CrossPromoWasClicked(application);
}

bool PMCrossPromoCampaign::CanShowApp(const AppPointer& application) {
  // The order matters: null is ruled out before the pointer is used, and the logic module is asked
  // only about applications that are not on the device.
  return application && !application->AppIsInstalled() && logicModule->CanShowApp(application);
}

// This and the getters below return the module's choice as it is; the installed test of CanShowApp
// is not applied here.
PMCrossPromoCampaign::AppPointer PMCrossPromoCampaign::GetNextCrossPromo() { return logicModule->GetNextApp(); }

PMCrossPromoCampaign::AppPointer PMCrossPromoCampaign::GetNextCrossPromoWithVideo() {
  return logicModule->GetNextAppWithVideoAd();
}

PMCrossPromoCampaign::AppPointer PMCrossPromoCampaign::GetNextCrossPromoWithInterstitialVideo() {
  return logicModule->GetNextAppWithInterstitialVideoAd();
}

PMCrossPromoCampaign::AppPointer PMCrossPromoCampaign::GetNextCrossPromoWithScreenAd() {
  return logicModule->GetNextAppWithScreenAd();
}

// Hands the previous application on, so that the module can take it into account when choosing the
// next banner.
PMCrossPromoCampaign::AppPointer PMCrossPromoCampaign::GetNextCrossPromoWithBanner(const AppPointer& last) {
  return logicModule->GetNextAppWithBanner(last);
}

}  // namespace PM
