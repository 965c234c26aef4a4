/*
 * Holds a profile's key and emptiness flag, both filled through setters after construction.
 */
#pragma once
// Whether a profile has stored data.

#include <string>

#include "data/IProfile.h"

namespace Orvandel::Data {

class ProfileState : public IProfileState {
 public:
  std::string Key() const override { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  bool IsEmpty() const override { return isEmpty_; }
  void SetIsEmpty(bool empty) { isEmpty_ = empty; }

 private:
  std::string key_;
  // A state nobody has set reads as holding data.
  bool isEmpty_ = false;
};

}  // namespace Orvandel::Data
