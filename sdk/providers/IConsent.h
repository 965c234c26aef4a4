#pragma once
// A provider that needs the player's advertising consent: told once before
// it initialises, and again whenever the player changes it.

namespace PM {

class IConsent {
 public:
  virtual ~IConsent() = default;
  virtual void SetConsent(bool hasConsent) = 0;
  virtual void ChangeConsent(bool hasConsent) = 0;
};

}  // namespace PM
