/*
 * Carries an already encoded form as bytes: Payload stays empty, and the body travels through
 * BinaryData, which holds nothing until SetBinaryData is called.
 */
#pragma once
// A form body sent as it is, with POST.

#include "core/web/IWebRequestPayload.h"

namespace Orvandel::GameHost::Configuration {

class RawWebRequestPayload : public ::Orvandel::Web::IWebRequestPayload {
 public:
  std::string Payload() const override { return {}; }
  std::string ContentType() const override { return "application/x-www-form-urlencoded"; }
  std::string DefaultMethod() const override { return "POST"; }
  bool AttachToUri() const override { return false; }
  // A reference to the member, so a later SetBinaryData changes what the holder sees.
  const std::optional<std::vector<uint8_t>>& BinaryData() const override { return binaryData; }
  void SetBinaryData(std::optional<std::vector<uint8_t>> data) { binaryData = std::move(data); }

 private:
  std::optional<std::vector<uint8_t>> binaryData;
};

}  // namespace Orvandel::GameHost::Configuration
