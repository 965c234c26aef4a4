#pragma once
// A configuration section that can bring an older document of itself up to
// date.

namespace Orvandel::Config {

class IVersionedConfigNode {
 public:
  virtual ~IVersionedConfigNode() = default;
  // True when the section changed anything.
  virtual bool UpgradeVersion() = 0;
};

}  // namespace Orvandel::Config
