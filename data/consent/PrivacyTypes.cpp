/*
 * Describes the consent code to the TypeRegistry: enum values, interfaces with their
 * implementations, and the fields of the config nodes, all under text names. The names are
 * literals apart from the C++ identifiers, so renaming a class or member in C++ leaves its
 * registered name as it was, while editing a literal changes the name that lookups by text must
 * use.
 */
#include "data/consent/PrivacyTypes.h"

#include "core/CoreService.h"
#include "core/ServiceAttributes.h"
#include "core/config/ConfigNode.h"
#include "core/reflection/TypeRegistry.h"
#include "data/consent/ConsentConfigNode.h"
#include "data/consent/ConsentService.h"
#include "data/consent/DataServiceConsentStatusData.h"
#include "data/consent/PlatformAdvertisingIdentifierStatusData.h"
#include "data/consent/PreferencesConsentStatusData.h"
#include "data/consent/PrivacyPolicyView.h"
#include "data/consent/PrivacyPolicyViewConfigNode.h"

namespace Orvandel::Privacy {

void RegisterPrivacyTypes() {
  // Single types plus None and All have names here. A combination such as PrivacyPolicy |
  // Analytics, which is part of what PrivacyPolicyView supports, has no name of its own.
  TypeRegistry::Register<ConsentType>("Orvandel.Privacy.ConsentType")
      .Value("None", ConsentType::None)
      .Value("PrivacyPolicy", ConsentType::PrivacyPolicy)
      .Value("Analytics", ConsentType::Analytics)
      .Value("Profiling", ConsentType::Profiling)
      .Value("AdvertisingIdentifier", ConsentType::AdvertisingIdentifier)
      .Value("Over16YearsOld", ConsentType::Over16YearsOld)
      .Value("All", ConsentType::All);
  TypeRegistry::Register<ConsentStatus>("Orvandel.Privacy.ConsentStatus")
      .Value("Unknown", ConsentStatus::Unknown)
      .Value("Granted", ConsentStatus::Granted)
      .Value("Denied", ConsentStatus::Denied);

  // Interfaces are registered without a base or fields; the classes below link to them through
  // Implements.
  TypeRegistry::Register<IConsentView>("Orvandel.Privacy.IConsentView").Interface();
  TypeRegistry::Register<IConsentStatusData>("Orvandel.Privacy.IConsentStatusData").Interface();
  TypeRegistry::Register<IAdvertisingIdentifierStatusData>("Orvandel.Privacy.IAdvertisingIdentifierStatusData")
      .Interface();
  // Two classes implement IConsentStatusData, so code that asks for the interface has to be told
  // which one it gets.
  TypeRegistry::Register<PreferencesConsentStatusData>("Orvandel.Privacy.PreferencesConsentStatusData")
      .Implements<IConsentStatusData>();
  TypeRegistry::Register<DataServiceConsentStatusData>("Orvandel.Privacy.DataServiceConsentStatusData")
      .Implements<IConsentStatusData>();
  // Kept under an interface apart from the other stores: its status comes from the platform, and
  // setting it by hand has no effect.
  TypeRegistry::Register<PlatformAdvertisingIdentifierStatusData>(
      "Orvandel.Privacy.PlatformAdvertisingIdentifierStatusData")
      .Implements<IAdvertisingIdentifierStatusData>();

  TypeRegistry::Register<PrivacyPolicyView>("Orvandel.Privacy.PrivacyPolicyView").Implements<IConsentView>();
  // Each field pairs a text name with a member pointer; a member added to the class stays unknown
  // to the registry until it gets a line here. ConfigKey and the overridden methods are code, not
  // stored values, so they are absent.
  TypeRegistry::Register<PrivacyPolicyViewConfigNode>("Orvandel.Privacy.PrivacyPolicyViewConfigNode")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("termsOfServiceUrl", &PrivacyPolicyViewConfigNode::termsOfServiceUrl)
      .Field("privacyPolicyUrl", &PrivacyPolicyViewConfigNode::privacyPolicyUrl)
      .Field("companyIndex", &PrivacyPolicyViewConfigNode::companyIndex)
      .Field("pauseGameWhenDisplayingPopup", &PrivacyPolicyViewConfigNode::pauseGameWhenDisplayingPopup)
      .Field("popupTitle", &PrivacyPolicyViewConfigNode::popupTitle)
      .Field("popupContent", &PrivacyPolicyViewConfigNode::popupContent)
      .Field("privacyPolicyButtonLabel", &PrivacyPolicyViewConfigNode::privacyPolicyButtonLabel)
      .Field("termsOfServiceButtonLabel", &PrivacyPolicyViewConfigNode::termsOfServiceButtonLabel)
      .Field("acknowledgeButtonLabel", &PrivacyPolicyViewConfigNode::acknowledgeButtonLabel);

  TypeRegistry::Register<ConsentTypeViewConfiguration>("Orvandel.Privacy.ConsentTypeViewConfiguration")
      .Field("consentType", &ConsentTypeViewConfiguration::consentType)
      .Field("consentViewTypeName", &ConsentTypeViewConfiguration::consentViewTypeName)
      .Field("askForConsentAutomatically", &ConsentTypeViewConfiguration::askForConsentAutomatically);
  TypeRegistry::Register<ConsentConfigNode>("Orvandel.Privacy.ConsentConfigNode")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("consentTypeViewConfigurations", &ConsentConfigNode::consentTypeViewConfigurations)
      .Field("consentManagementViewTypeName", &ConsentConfigNode::consentManagementViewTypeName)
      .Field("consentStatusDataTypeName", &ConsentConfigNode::consentStatusDataTypeName);
}

void RegisterConsentService() {
  // The attribute is declared on the interface, not on ConsentService, and ICoreService is named
  // here, while the class below adds CoreService as its base.
  TypeRegistry::Register<IConsentService>("Orvandel.Privacy.IConsentService")
      .Interface()
      .Implements<ICoreService>()
      .Declare<ServiceIdentifyingTypeAttribute>();
  TypeRegistry::Register<ConsentService>("Orvandel.Privacy.ConsentService")
      .Base<CoreService>()
      .Implements<IConsentService>();
}

}  // namespace Orvandel::Privacy
