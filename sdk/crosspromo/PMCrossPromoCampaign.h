#pragma once
// A campaign of the cross-promotion document: the applications promoted
// under one location (a name such as "DEFAULT"), read from the document's
// entry when the campaign is made, and the logic that picks the next one.
// A fault in the entry ends the reading there: the applications read before
// it stay. Creative images are chosen for the screen as it is while the
// entry is read. Main thread.
//
// Reading an application array (positional):
//   0 id, 1 creatives, 2 type (only 0 is promoted; unparsable counts as 0),
//   3 priority (unparsable 0), 4 start date (unparsable: now), 5 frequency
//   (1 always, 2 hourly, 3 daily, -N every N seconds, else always),
//   6 tracking suffix, 7 link, 8 comma-separated keywords, 9 segments.
// Arrays of fewer than 6 elements are passed over.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/json/JsonValue.h"
#include "sdk/crosspromo/IPMCrossPromoLogic.h"

namespace PM {

class PMCrossPromoApplication;

class PMCrossPromoCampaign {
 public:
  using AppPointer = IPMCrossPromoLogic::AppPointer;

  PMCrossPromoCampaign(std::string name, const ::Engine::JsonValue& applications, const std::string& domain,
                       const std::string& tracker);

  const std::string& Name() const { return name; }
  IPMCrossPromoLogic& LogicModule() { return *logicModule; }

  void CrossPromoWasClicked(const AppPointer& application);
  // Not installed and still one of this campaign's applications; neither the
  // frequency cap nor the start date counts here.
  bool CanShowApp(const AppPointer& application);
  AppPointer GetNextCrossPromo();
  AppPointer GetNextCrossPromoWithVideo();
  AppPointer GetNextCrossPromoWithInterstitialVideo();
  AppPointer GetNextCrossPromoWithScreenAd();
  AppPointer GetNextCrossPromoWithBanner(const AppPointer& last);

  // Each with the location. Declared for the campaign's listeners; the
  // mechanism raises its own.
  ::Engine::Event<const std::string&> InterstitialFinnishedEvent;
  ::Engine::Event<const std::string&> InterstitialFailEvent;
  ::Engine::Event<const std::string&> InterstitialCacheFinnishedEvent;
  ::Engine::Event<const std::string&> InterstitialCacheFailEvent;
  void OnInterstitialFinnished(const std::string& location) { InterstitialFinnishedEvent.Raise(location); }
  void OnInterstitialFail(const std::string& location) { InterstitialFailEvent.Raise(location); }
  void OnInterstitialCacheFinnished(const std::string& location) { InterstitialCacheFinnishedEvent.Raise(location); }
  void OnInterstitialCacheFail(const std::string& location) { InterstitialCacheFailEvent.Raise(location); }

 private:
  void ParseApplicationsConfig(const ::Engine::JsonValue& applications, const std::string& domain,
                               const std::string& tracker);
  void ParseApplicationCreatives(const AppPointer& application, const ::Engine::JsonValue& creatives,
                                 const std::string& domain);
  void ParseSegments(const AppPointer& application, const ::Engine::JsonValue& segments);

  std::string name;
  std::unique_ptr<IPMCrossPromoLogic> logicModule;
};

}  // namespace PM
