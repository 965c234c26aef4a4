/*
 * Ties each class of the VAST tree to the XML names that fill it. An XmlFormOf overload returns
 * one shared constant form, whose entries are functions made from member pointers. The pointer
 * parameter only selects the overload by its type and is never read; XmlForm::Place passes a null
 * one. Reading starts from the VAST form, and each child's Slot gives the next object together
 * with its form, so the forms chain from the root down to the elements that hold only text.
 */
#include "sdk/radio/VastDocument.h"

#include "sdk/radio/XmlForm.h"

namespace BrevundMusicStreaming {

// The XML form of each class of the reply, in the order of the header.
// Every one is built once, on first use.

const XmlForm& XmlFormOf(const Error*);
// Declared ahead of the definitions so that the lookup made inside ChildOf finds the overload for
// a child's class, whatever order the definitions stand in. A new class with a form needs its line
// here too.
const XmlForm& XmlFormOf(const VASTAdTagURI*);
const XmlForm& XmlFormOf(const StaticResource*);
const XmlForm& XmlFormOf(const ClickThrough*);
const XmlForm& XmlFormOf(const ClickTracking*);
const XmlForm& XmlFormOf(const CustomClick*);
const XmlForm& XmlFormOf(const AdParameter*);
const XmlForm& XmlFormOf(const AltText*);
const XmlForm& XmlFormOf(const AdTitle*);
const XmlForm& XmlFormOf(const Impression*);
const XmlForm& XmlFormOf(const AdSystem*);
const XmlForm& XmlFormOf(const Extension*);
const XmlForm& XmlFormOf(const Extensions*);
const XmlForm& XmlFormOf(const Tracking*);
const XmlForm& XmlFormOf(const TrackingEvents*);
const XmlForm& XmlFormOf(const VideoClicks*);
const XmlForm& XmlFormOf(const MediaFile*);
const XmlForm& XmlFormOf(const MediaFiles*);
const XmlForm& XmlFormOf(const Linear*);
const XmlForm& XmlFormOf(const NonLinearAd*);
const XmlForm& XmlFormOf(const Companion*);
const XmlForm& XmlFormOf(const CompanionAds*);
const XmlForm& XmlFormOf(const Creative*);
const XmlForm& XmlFormOf(const Creatives*);
const XmlForm& XmlFormOf(const InLine*);
const XmlForm& XmlFormOf(const Wrapper*);
const XmlForm& XmlFormOf(const Ad*);

namespace {

using F = XmlForm;

// One form per element that holds nothing but its text.
template <auto Member>
const XmlForm& TextOnly() {
  // The static belongs to one instantiation of the template, so each member pointer has a form of
  // its own. TextOf appends, so text that arrives in several pieces is joined.
  static const XmlForm form{.text = F::TextOf<Member>()};
  return form;
}

}  // namespace

// One form serves the Error elements of an inline ad, a wrapper and the root alike.
const XmlForm& XmlFormOf(const Error*) { return TextOnly<&Error::Text>(); }
const XmlForm& XmlFormOf(const VASTAdTagURI*) { return TextOnly<&VASTAdTagURI::Text>(); }
const XmlForm& XmlFormOf(const StaticResource*) { return TextOnly<&StaticResource::Text>(); }
const XmlForm& XmlFormOf(const ClickThrough*) { return TextOnly<&ClickThrough::Text>(); }
const XmlForm& XmlFormOf(const ClickTracking*) { return TextOnly<&ClickTracking::Text>(); }
const XmlForm& XmlFormOf(const CustomClick*) { return TextOnly<&CustomClick::Text>(); }
const XmlForm& XmlFormOf(const AdParameter*) { return TextOnly<&AdParameter::Text>(); }
const XmlForm& XmlFormOf(const AltText*) { return TextOnly<&AltText::Text>(); }
const XmlForm& XmlFormOf(const AdTitle*) { return TextOnly<&AdTitle::Text>(); }
// The element's text is the URL itself, so it goes to URL; this class has no Text member.
const XmlForm& XmlFormOf(const Impression*) { return TextOnly<&Impression::URL>(); }

// The initializers must keep the order in which XmlForm declares its members (element, attributes,
// children, text), or the code does not compile. An element with version "2.0" and the text
// "Radio" gives Version "2.0" and Text "Radio"; the version stays a text and is not parsed as a
// number.
const XmlForm& XmlFormOf(const AdSystem*) {
  static const XmlForm form{.attributes = {F::AttributeOf<&AdSystem::Version>("version")},
                            .text = F::TextOf<&AdSystem::Text>()};
  return form;
}

// No children are listed, so elements nested in an extension are passed over.
const XmlForm& XmlFormOf(const Extension*) {
  static const XmlForm form{.attributes = {F::AttributeOf<&Extension::Type>("type")},
                            .text = F::TextOf<&Extension::Value>()};
  return form;
}

// Repeated types all survive here, as each element adds an entry; it is ParseInline that keeps
// just the first of a type. The names in a form are views of string literals, which live as long
// as the program, so the static form may hold them.
const XmlForm& XmlFormOf(const Extensions*) {
  static const XmlForm form{.children = {F::ChildOf<&Extensions::Extension>("Extension")}};
  return form;
}

// The event's name comes from an attribute and its URL from the element's text; AddTrackings later
// groups the URLs by that name.
const XmlForm& XmlFormOf(const Tracking*) {
  static const XmlForm form{.attributes = {F::AttributeOf<&Tracking::EventType>("event"),
                                           F::AttributeOf<&Tracking::Offset>("offset")},
                            .text = F::TextOf<&Tracking::EventURL>()};
  return form;
}

// Entries keep document order, and AddTrackings carries that order into the list of URLs for each
// event.
const XmlForm& XmlFormOf(const TrackingEvents*) {
  static const XmlForm form{.children = {F::ChildOf<&TrackingEvents::Tracking>("Tracking")}};
  return form;
}

// These members are plain, so a second ClickTracking replaces the first. Place resets the member
// before its text is read; without that, the two URLs would run together, because text is
// appended.
const XmlForm& XmlFormOf(const VideoClicks*) {
  static const XmlForm form{.children = {F::ChildOf<&VideoClicks::ClickThrough>("ClickThrough"),
                                         F::ChildOf<&VideoClicks::ClickTracking>("ClickTracking"),
                                         F::ChildOf<&VideoClicks::CustomClick>("CustomClick")}};
  return form;
}

// The member's type picks how a value is read. Width is a text and takes any value as it stands,
// while Height is an integer: a value such as "tall" makes the read return false and leaves the
// height at 0.
const XmlForm& XmlFormOf(const MediaFile*) {
  static const XmlForm form{.attributes = {F::AttributeOf<&MediaFile::Id>("id"),
                                           F::AttributeOf<&MediaFile::DeliveryMethod>("delivery"),
                                           F::AttributeOf<&MediaFile::MimeType>("type"),
                                           F::AttributeOf<&MediaFile::BitRate>("bitrate"),
                                           F::AttributeOf<&MediaFile::Width>("width"),
                                           F::AttributeOf<&MediaFile::ApiFramework>("apiFramework"),
                                           F::AttributeOf<&MediaFile::Height>("height"),
                                           F::AttributeOf<&MediaFile::Scalable>("scalable"),
                                           F::AttributeOf<&MediaFile::MaintainAspect>("maintainAspectRatio")},
                            .text = F::TextOf<&MediaFile::MediaUrl>()};
  return form;
}

// The order of the entries matters, since ReadLinear numbers them 0, 1, 2 as they come.
const XmlForm& XmlFormOf(const MediaFiles*) {
  static const XmlForm form{.children = {F::ChildOf<&MediaFiles::MediaFile>("MediaFile")}};
  return form;
}

// SkipOffset must stay optional: ReadLinear takes its presence as the sign that the ad may be
// skipped, and a plain string could not tell an absent attribute from an empty one. Duration is a
// plain string without an XmlFormOf overload; Place has an overload of its own for that case.
const XmlForm& XmlFormOf(const Linear*) {
  static const XmlForm form{.attributes = {F::AttributeOf<&Linear::SkipOffset>("skipoffset")},
                            .children = {F::ChildOf<&Linear::Duration>("Duration"),
                                         F::ChildOf<&Linear::TrackingEvents>("TrackingEvents"),
                                         F::ChildOf<&Linear::VideoClicks>("VideoClicks"),
                                         F::ChildOf<&Linear::MediaFiles>("MediaFiles"),
                                         F::ChildOf<&Linear::AdParameters>("AdParameters")}};
  return form;
}

// VastConversion looks only at whether a creative has such an entry, not at the values in it. The
// click element has its own name here but fills the same ClickThrough class that VideoClicks uses.
const XmlForm& XmlFormOf(const NonLinearAd*) {
  static const XmlForm form{
      .attributes = {F::AttributeOf<&NonLinearAd::Id>("id"), F::AttributeOf<&NonLinearAd::Width>("width"),
                     F::AttributeOf<&NonLinearAd::Height>("height"),
                     F::AttributeOf<&NonLinearAd::ExpandedWidth>("expandedWidth"),
                     F::AttributeOf<&NonLinearAd::ExpandedHeight>("expandedHeight"),
                     F::AttributeOf<&NonLinearAd::MinSuggestedDuration>("minSuggestedDuration"),
                     F::AttributeOf<&NonLinearAd::ApiFramework>("apiFramework"),
                     F::AttributeOf<&NonLinearAd::Scalable>("scalable"),
                     F::AttributeOf<&NonLinearAd::MaintainAspectRatio>("maintainAspectRatio")},
      .children = {F::ChildOf<&NonLinearAd::StaticResourceURL>("StaticResource"),
                   F::ChildOf<&NonLinearAd::TrackingEvents>("TrackingEvents"),
                   F::ChildOf<&NonLinearAd::ClickThrough>("NonLinearClickThrough"),
                   F::ChildOf<&NonLinearAd::AdParameters>("AdParameters")}};
  return form;
}

// Width and Height are integers so that FindSuitableCompanion can compare them. A missing or
// unreadable size stays 0, so the companion cannot match the 300 by 250 banner. An absent
// StaticResource leaves its optional empty, which rules the companion out as well.
const XmlForm& XmlFormOf(const Companion*) {
  static const XmlForm form{
      .attributes = {F::AttributeOf<&Companion::Id>("id"), F::AttributeOf<&Companion::ApiFramework>("apiFramework"),
                     F::AttributeOf<&Companion::Width>("width"), F::AttributeOf<&Companion::Height>("height"),
                     F::AttributeOf<&Companion::ExpandedWidth>("expandedWidth"),
                     F::AttributeOf<&Companion::ExpandedHeight>("expandedHeight")},
      .children = {F::ChildOf<&Companion::StaticResourceURL>("StaticResource"),
                   F::ChildOf<&Companion::TrackingEvents>("TrackingEvents"),
                   F::ChildOf<&Companion::ClickThrough>("CompanionClickThrough"),
                   F::ChildOf<&Companion::AltTexts>("AltText"),
                   F::ChildOf<&Companion::AdParameters>("AdParameters")}};
  return form;
}

// One element is one group; a creative may hold several, and FindSuitableCompanion searches them
// in order.
const XmlForm& XmlFormOf(const CompanionAds*) {
  static const XmlForm form{.children = {F::ChildOf<&CompanionAds::Companions>("Companion")}};
  return form;
}

// TrackingEvents and VideoClicks appear both here and in the form of Linear, and the two are kept
// apart: the ones directly under the creative are what ExtractWrapper reads, the ones inside a
// linear are what ReadLinear reads. Two Linear elements give two entries in LinearAds.
const XmlForm& XmlFormOf(const Creative*) {
  static const XmlForm form{.attributes = {F::AttributeOf<&Creative::Sequence>("sequence"),
                                           F::AttributeOf<&Creative::Id>("id")},
                            .children = {F::ChildOf<&Creative::TrackingEvents>("TrackingEvents"),
                                         F::ChildOf<&Creative::VideoClicks>("VideoClicks"),
                                         F::ChildOf<&Creative::LinearAds>("Linear"),
                                         F::ChildOf<&Creative::NonLinearAds>("NonLinearAds"),
                                         F::ChildOf<&Creative::CompanionAds>("CompanionAds")}};
  return form;
}

// Creative elements add up within one Creatives element, but InLine and Wrapper hold Creatives as
// a plain member, so a second Creatives element there discards what the first one gathered.
const XmlForm& XmlFormOf(const Creatives*) {
  static const XmlForm form{.children = {F::ChildOf<&Creatives::Creative>("Creative")}};
  return form;
}

// Impression elements repeat directly under the ad with no element around them, so the vector is a
// member of InLine itself, unlike those of Creative and Extension.
const XmlForm& XmlFormOf(const InLine*) {
  static const XmlForm form{.children = {F::ChildOf<&InLine::AdSystem>("AdSystem"),
                                         F::ChildOf<&InLine::AdTitle>("AdTitle"),
                                         F::ChildOf<&InLine::Error>("Error"),
                                         F::ChildOf<&InLine::Impressions>("Impression"),
                                         F::ChildOf<&InLine::Creatives>("Creatives"),
                                         F::ChildOf<&InLine::Extensions>("Extensions")}};
  return form;
}

// AdTagURI is a plain member: without the element it stays empty, and ExtractWrapper passes the
// empty address on without reporting it.
const XmlForm& XmlFormOf(const Wrapper*) {
  static const XmlForm form{.children = {F::ChildOf<&Wrapper::AdSystem>("AdSystem"),
                                         F::ChildOf<&Wrapper::AdTagURI>("VASTAdTagURI"),
                                         F::ChildOf<&Wrapper::Error>("Error"),
                                         F::ChildOf<&Wrapper::Impressions>("Impression"),
                                         F::ChildOf<&Wrapper::Creatives>("Creatives"),
                                         F::ChildOf<&Wrapper::Extensions>("Extensions")}};
  return form;
}

// An ad may gather inline ads and wrappers side by side; the form does not choose between them.
const XmlForm& XmlFormOf(const Ad*) {
  static const XmlForm form{.attributes = {F::AttributeOf<&Ad::Id>("id")},
                            .children = {F::ChildOf<&Ad::InLines>("InLine"), F::ChildOf<&Ad::Wrappers>("Wrapper")}};
  return form;
}

// The one form here with an element name, since VAST is read as a document's root. A Slot for an
// entry of a vector such as Ads points into that vector, so it holds only until the next entry is
// added; an ad has to be read to its end before the next one begins.
const XmlForm& XmlFormOf(const VAST*) {
  static const XmlForm form{.element = "VAST",
                            .attributes = {F::AttributeOf<&VAST::Version>("version")},
                            .children = {F::ChildOf<&VAST::Ads>("Ad"), F::ChildOf<&VAST::Error>("Error")}};
  return form;
}

}  // namespace BrevundMusicStreaming
