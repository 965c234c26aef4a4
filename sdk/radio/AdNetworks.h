#pragma once
// The four audio-ad networks the radio can ask, each turning its settings
// block into the parameters its servers expect. Their hosts and paths come
// from the settings; only the parameters and placeholders are fixed here.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/radio/AdNetworkBase.h"

namespace BrevundMusicStreaming {

enum class AdNetworkKind : int32_t;

// Listener type empty without ad tracking, listener id empty for a
// generated id; country, the EU consent flag and a first-party mark.
class AdsWizzNetwork final : public AdNetworkBase {
 public:
  explicit AdsWizzNetwork(const AdNetworkSettings& settings);
  std::string GetRequestUrl(Enums::AdType adType) override;
  std::string GetProviderName() const override { return "AdsWizz"; }
  void SetListenerType() override;
  void SetListenerId() override;
  void BuildUrls() override;
};

// Country and postal code, the device's system, the GDPR parameters.
class TritonDigitalNetwork final : public AdNetworkBase {
 public:
  explicit TritonDigitalNetwork(const AdNetworkSettings& settings);
  std::string GetProviderName() const override { return "TritonDigital"; }
  void BuildUrls() override;
};

// IP address, latitude and longitude (and the zip in the US), the GDPR
// parameters; each request lists the ads delivered so far.
class TargetSpotNetwork final : public AdNetworkBase {
 public:
  explicit TargetSpotNetwork(const AdNetworkSettings& settings);
  std::string GetRequestUrl(Enums::AdType adType) override;
  std::string GetProviderName() const override { return "TargetSpot"; }
  void BuildUrls() override;
};

// Only its GDPR placeholders, whatever the EU state.
class InstreamaticNetwork final : public AdNetworkBase {
 public:
  explicit InstreamaticNetwork(const AdNetworkSettings& settings);
  std::string GetProviderName() const override { return "Instreamatic"; }
  void BuildUrls() override;
};

// The network of that kind built from its block.
std::shared_ptr<AdNetworkBase> MakeAdNetwork(AdNetworkKind kind, const AdNetworkSettings& settings);

}  // namespace BrevundMusicStreaming
