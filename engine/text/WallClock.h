#pragma once
// Where date-times read "now" and the local time zone. The system clock is
// the default; tests install a manual one through DateTime::SetClock.

#include <cstdint>

namespace Engine {

class IWallClock {
 public:
  virtual ~IWallClock() = default;
  // Ticks (100 ns since 0001-01-01 00:00) of the current UTC time.
  virtual int64_t UtcNowTicks() const = 0;
  // Local time minus UTC, in ticks, at the given UTC instant.
  virtual int64_t LocalOffsetTicks(int64_t utcTicks) const = 0;
};

class SystemWallClock final : public IWallClock {
 public:
  int64_t UtcNowTicks() const override;
  int64_t LocalOffsetTicks(int64_t utcTicks) const override;
};

// A clock that stands still until moved, in a zone with a fixed offset.
class ManualWallClock final : public IWallClock {
 public:
  explicit ManualWallClock(int64_t utcTicks = 0, int64_t offsetTicks = 0)
      : utcTicks_(utcTicks), offsetTicks_(offsetTicks) {}
  int64_t UtcNowTicks() const override { return utcTicks_; }
  int64_t LocalOffsetTicks(int64_t) const override { return offsetTicks_; }
  void SetUtcTicks(int64_t ticks) { utcTicks_ = ticks; }
  void SetOffsetTicks(int64_t ticks) { offsetTicks_ = ticks; }
  void AdvanceTicks(int64_t ticks) { utcTicks_ += ticks; }

 private:
  int64_t utcTicks_;
  int64_t offsetTicks_;
};

}  // namespace Engine
