/*
 * Checks which object holds a type's registration as objects are built, released early and
 * destroyed. A Manager registers on construction, replacing the one before; a Found waits for
 * Awake or FindOrCreate. The registration is static to its type and outlives a test, so each test
 * leaves it empty at its end.
 */
#include "engine/core/SceneSingleton.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A second base on purpose: the registration must come back as the
// derived object's address, not the base's.
struct Padding {
  virtual ~Padding() = default;
  int filler = 0;
};

struct Manager : Padding, Engine::SceneSingleton<Manager> {
  void Quit() { ReleaseInstance(); }
};

struct Found : Padding, Engine::SceneSingleton<Found, Engine::Registration::WhenFound> {
  void Awake() { ClaimInstance(); }
};

TEST(SceneSingleton, TheNewestRegistersAndOnlyItsOwnDestructionClearsIt) {
  ASSERT_EQ(Manager::Instance(), nullptr);
  auto older = std::make_unique<Manager>();
  // Compares against the full object's address, so a pointer left at the base's offset would fail.
  EXPECT_EQ(Manager::Instance(), older.get());
  auto newer = std::make_unique<Manager>();
  EXPECT_EQ(Manager::Instance(), newer.get());

  older.reset();
  EXPECT_EQ(Manager::Instance(), newer.get()) << "an older one dying cleared the newer one's registration";
  // Being built last, this one takes the registration from `newer`. Its Quit leaves none, with no
  // return to `newer`, although that is still alive.
  older = std::make_unique<Manager>();
  older->Quit();
  EXPECT_EQ(Manager::Instance(), nullptr) << "the registered one releases early";
  newer->Quit();
  older.reset();
  newer.reset();
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(SceneSingleton, ReleasingSomeoneElsesRegistrationLeavesIt) {
  auto registered = std::make_unique<Manager>();
  {
    Manager other;
    registered = std::make_unique<Manager>();  // takes the registration from `other`
    other.Quit();
    EXPECT_EQ(Manager::Instance(), registered.get());
  }
  EXPECT_EQ(Manager::Instance(), registered.get());
  registered.reset();
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(SceneSingleton, TheFindOrCreateFormRegistersWhatItFindsAndAsksOnlyWhenEmpty) {
  int asked = 0;
  auto unregistered = std::make_unique<Found>();
  EXPECT_EQ(Found::Instance(), nullptr) << "built but neither found nor awoken";

  auto made = std::make_unique<Found>();
  auto make = [&] {
    ++asked;
    return made.get();
  };
  EXPECT_EQ(Found::FindOrCreate(make), made.get());
  // `made` is registered by now, so the callback is not asked again and the count stays at 1.
  EXPECT_EQ(Found::FindOrCreate(make), made.get());
  EXPECT_EQ(asked, 1);

  // Awake takes the registration over from `made`. Once this object dies the registration is
  // empty, even though `made` still lives.
  unregistered->Awake();
  EXPECT_EQ(Found::Instance(), unregistered.get());
  unregistered.reset();
  EXPECT_EQ(Found::Instance(), nullptr);
  EXPECT_EQ(Found::FindOrCreate([] { return static_cast<Found*>(nullptr); }), nullptr) << "nothing found stays empty";
  made.reset();
  EXPECT_EQ(Found::Instance(), nullptr);
}

}  // namespace
