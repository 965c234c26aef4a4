/*
 * Checks how PM_RemoteParameters turns remote texts into typed values and how the player's A/B
 * group decides which text is read. A read first settles the group for the run, from the device's
 * stored value, the transfer switches, a random draw and the cloud save. Only then does it look up
 * the "___B" variant or the plain key. The settled group is static and lasts until the core is
 * reset, so tests that need several groups restart between cases. Texts come from a fake plug-in
 * manager and draws from a scripted source, which makes each outcome exact.
 */
#include "config/PM_RemoteParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "config/CurrentSource.h"
#include "config/RemoteParametersGame.h"
#include "core/Core.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Engine::PlayerPrefs;
using PMBindings::PM_RemoteParameters;
using Quenthal::VARNSaveLoadManager;

constexpr const char* Group = PM_RemoteParameters::ABUserTestTypeKey;

// Reloads of the game while it lives.
class ReloadCount {
 public:
  // Relies on counter_ being built already, which holds because members are initialised before the
  // constructor's body runs.
  ReloadCount() { Quenthal::SharedManager::ReloadingGame += counter_; }
  ~ReloadCount() { Quenthal::SharedManager::ReloadingGame -= counter_; }
  int count = 0;

 private:
  // Kept as a member so that the destructor removes the very delegate that was added. It captures
  // this, so it must not stay subscribed after the object is gone.
  Engine::Delegate<void()> counter_ = [this] { ++count; };
};

// No game state answers the remote parameters while it lives.
class WithoutGameState {
 public:
  using Source = Quenthal::CurrentSource<Quenthal::IRemoteParametersGame>;
  // Remembers the current source so that the destructor can put it back; if there was none,
  // neither step does anything. Copying is ruled out because a second object would restore the
  // source a second time.
  WithoutGameState() : game_(Source::Get()) {
    if (game_) Source::Clear(*game_);
  }
  ~WithoutGameState() {
    if (game_) Source::Set(*game_);
  }
  WithoutGameState(const WithoutGameState&) = delete;
  WithoutGameState& operator=(const WithoutGameState&) = delete;

 private:
  const Quenthal::IRemoteParametersGame* game_;
};

// A remote document in the fake plug-in manager, scripted draws, and the
// module core with a cloud save for the tests that start it. Each test is a
// fresh run: the group is forgotten with the core.
class RemoteParameters : public Quenthal::Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    // The scripted source goes in after the base has set up its part and comes out before the base
    // tears down, so it is in place only while the base fixture is.
    Engine::Random::SetSource(random);
  }
  void TearDown() override {
    Engine::Random::SetSource(nullptr);
    CloudSaveFixture::TearDown();
  }

  // A player of the given group, A/B tests on, with nothing to reconcile.
  void PlayerOf(int group) {
    PlayerPrefs::SetInt(Group, group);
    // The first question about the group is what adopts the stored value for the run. It also
    // reads switches from the remote document, so the record of fetched keys is cleared afterwards
    // and later shows only the test's own reads. A failed assertion leaves this helper but not the
    // calling test.
    ASSERT_EQ(PM_RemoteParameters::IsAB_B_User(), group == PM_RemoteParameters::GroupB);
    remote.fetched.clear();
  }
  // The fallback of -1 stands for a cloud save that holds no group, since the stored groups are 1
  // for A and 2 for B.
  int CloudGroup() { return VARNSaveLoadManager::Instance().GetIntFromCore(Group, -1); }
  // Forgets the run, as a restart of the program does; the device keeps its store.
  static void Restart() { Orvandel::Core::Reset(); }

  Quenthal::Testing::RemoteParametersFake remote;
  std::shared_ptr<Engine::ScriptedRandom> random = std::make_shared<Engine::ScriptedRandom>();
};

// ---------------------------------------------------------------- conversions

TEST_F(RemoteParameters, TypedReadsConvertTheTextOrGiveTheDefault) {
  // Group A keeps variants out of the picture, so each row tests the conversion alone.
  PlayerOf(PM_RemoteParameters::GroupA);
  struct Case {
    const char* text;  // null: the key is absent
    int32_t asInt;     // with default -1
    float asFloat;     // with default -1
    int asBool;        // with either default: 1 true, 0 false, -1 the default
  };
  // Integers are stricter than floats: "12.0" and "1e3" convert only as floats, and so do the
  // negative forms "(2)" and "2-". Two signs at once, as in "(-2)", convert as neither.
  // "2147483648" is one above the int32_t maximum, so the integer read gives its default instead
  // of wrapping. A plain "1" is a number but not a boolean.
  const Case cases[] = {
      {nullptr, -1, -1.0f, -1},
      {"", -1, -1.0f, -1},
      {" 42 ", 42, 42.0f, -1},
      {"+7", 7, 7.0f, -1},
      {"-3", -3, -3.0f, -1},
      {"1,000", -1, 1.0f, -1},  // the comma is a decimal point, never a group mark
      {"12.0", -1, 12.0f, -1},
      {"0,75", -1, 0.75f, -1},
      {"1,000.5", -1, -1.0f, -1},  // two decimal points
      {"1e3", -1, 1000.0f, -1},
      {"(2)", -1, -2.0f, -1},
      {"2-", -1, -2.0f, -1},
      {"\xC2\xA4" "3.5", -1, 3.5f, -1},  // the invariant currency sign
      {"(-2)", -1, -1.0f, -1},
      {"2147483648", -1, 2147483648.0f, -1},
      {"TRUE", -1, -1.0f, 1},
      {"FALSE", -1, -1.0f, 0},
      {" False\t", -1, -1.0f, 0},
      {"1", 1, 1.0f, -1},
      {"yes", -1, -1.0f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? std::string("\"") + c.text + "\"" : std::string("absent"));
    remote.remote.clear();
    if (c.text) remote.remote["_GAME_KEY"] = c.text;
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_KEY", -1), c.asInt);
    EXPECT_FLOAT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT("_GAME_KEY", -1.0f), c.asFloat);
    // Reading with both defaults separates a real answer from a fallback. A row marked -1 must
    // give false here and true on the next line, while 1 or 0 must give the same answer both
    // times.
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL("_GAME_KEY", false), c.asBool == 1);
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL("_GAME_KEY", true), c.asBool != 0);
    // An empty text counts as missing, but any other text is returned as it stands, spaces
    // included.
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_STRING("_GAME_KEY", "default"),
              c.text && *c.text ? c.text : "default");
  }
}

TEST_F(RemoteParameters, WithoutAPlugInManagerEveryReadGivesItsDefault) {
  // Takes the fake away, so every lookup below has nobody to ask.
  PM::PluginManager::SetBackend(nullptr);
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_KEY", 4), 4);
  EXPECT_EQ(PM_RemoteParameters::GET_PARAMETER_STRING("_GAME_KEY"), "");
  // Without any document A/B tests are on and half of the new players go to group B.
  EXPECT_TRUE(PM_RemoteParameters::USE_AB_TESTS());
  EXPECT_FLOAT_EQ(PM_RemoteParameters::AB_TESTS_B_PERCENT(), 0.5f);

  // A source of texts stands in for the plug-in manager until it is cleared.
  PM_RemoteParameters::SetSource([](const std::string& key) { return key == "_GAME_KEY" ? "9" : ""; });
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_KEY", 4), 9);
  // An empty function removes the source, and the default of 4 comes back.
  PM_RemoteParameters::SetSource({});
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_KEY", 4), 4);
}

TEST(RemoteParametersWithoutADevice, ReadAsGroupAUntilTheGroupIsForced) {
  // Makes sure that no host is alive, because with one the group could be stored and drawn.
  ASSERT_EQ(Engine::Runtime::Current(), nullptr);
  Orvandel::Core::Reset();
  // Every key except the variant answers "3". That is not a boolean, so the A/B switch keeps its
  // default of on, and forcing group B below is enough to read the variant.
  PM_RemoteParameters::SetSource([](const std::string& key) { return key == "K___B" ? "7" : "3"; });
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("K", 1), 3);
  PM_RemoteParameters::SetIsAB_B_User(true);
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("K", 1), 7);
  PM_RemoteParameters::SetSource({});
  Orvandel::Core::Reset();
}

// ---------------------------------------------------------------- variants

TEST_F(RemoteParameters, GroupBReadsTheVariantFirstAndFallsBackToThePlainKey) {
  struct Case {
    const char* name;
    int group;
    const char* useABTests;  // null: absent (on)
    const char* variant;     // null: absent
    int32_t expected;
  };
  const Case cases[] = {
      {"B, variant", PM_RemoteParameters::GroupB, nullptr, "7", 7},
      {"B, variant not a number", PM_RemoteParameters::GroupB, nullptr, "x", 3},
      {"B, variant empty", PM_RemoteParameters::GroupB, nullptr, "", 3},
      {"B, variant absent", PM_RemoteParameters::GroupB, nullptr, nullptr, 3},
      {"B, A/B tests off", PM_RemoteParameters::GroupB, "FALSE", "7", 3},
      {"A", PM_RemoteParameters::GroupA, nullptr, "7", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The group is settled once per run, so without a restart every row after the first would keep
    // the first row's group.
    Restart();
    remote.remote = {{"K", "3"}};
    // The document has to be complete before PlayerOf() settles the group, because the switches in
    // it are read at that point.
    if (c.useABTests) remote.remote[PM_RemoteParameters::UseABTestsKey] = c.useABTests;
    if (c.variant) remote.remote["K___B"] = c.variant;
    PlayerOf(c.group);
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("K", 1), c.expected);
    // Naming the suffix explicitly must not get round the group or the switch: group A and
    // switched-off tests still give 3.
    EXPECT_EQ(PM_RemoteParameters::CheckVariant("K", 1, "___B"), c.expected);
    if (c.group == PM_RemoteParameters::GroupA) {
      EXPECT_FALSE(remote.Fetched("K___B")) << "group A never asks";
    }
  }

  // Every type alike; a variant that does not convert gives the plain value,
  // never the default; an empty string variant gives the plain string.
  Restart();
  PlayerOf(PM_RemoteParameters::GroupB);
  remote.remote = {{"ON", "FALSE"},  {"ON___B", "TRUE"}, {"RATE", "0,5"}, {"RATE___B", "x"},
                   {"NAME", "plain"}, {"NAME___B", ""},  {"OTHER", "a"},  {"OTHER___B", "b"}};
  EXPECT_TRUE(PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL("ON", false));
  // "RATE___B" is not a number, so the plain "0,5" is used; the default of 2.0 would appear only
  // if that failed as well.
  EXPECT_FLOAT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT("RATE", 2.0f), 0.5f);
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_STRING("NAME", "default"), "plain");
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_STRING("OTHER", "default"), "b");
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_STRING("MISSING", "default"), "default");
  // A suffix of the caller's choosing; the plain read ignores any.
  remote.remote["ON_X"] = "FALSE";
  // Uses ON_X and not ON___B, whose TRUE would give the opposite answer.
  EXPECT_FALSE(PM_RemoteParameters::CheckVariant("ON", true, "_X"));
  EXPECT_FALSE(PM_RemoteParameters::GET_REMOTE_PARAMETER_NO_VARIANT("ON", true));
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_NO_VARIANT("OTHER", "default"), "a");
}

TEST_F(RemoteParameters, ParameterStringPrefersTheVariantThenRemoteThenLocal) {
  // Starts with all three texts present and removes the preferred one each time, so each step
  // shows which comes next.
  PlayerOf(PM_RemoteParameters::GroupB);
  remote.remote = {{"DOC", "remote"}, {"DOC___B", "variant"}};
  remote.local = {{"DOC", "local"}};
  EXPECT_EQ(PM_RemoteParameters::GET_PARAMETER_STRING("DOC"), "variant");
  remote.remote.erase("DOC___B");
  EXPECT_EQ(PM_RemoteParameters::GET_PARAMETER_STRING("DOC"), "remote");
  remote.remote.clear();
  EXPECT_EQ(PM_RemoteParameters::GET_PARAMETER_STRING("DOC"), "local");
  remote.local.clear();
  EXPECT_EQ(PM_RemoteParameters::GET_PARAMETER_STRING("DOC"), "");
}

// ---------------------------------------------------------------- drawing the group

TEST_F(RemoteParameters, AFreshPlayerIsDrawnOnceAndKeepsTheGroupAcrossRuns) {
  struct Case {
    const char* name;
    const char* playedKey;  // null: a fresh install
    const char* percent;
    float draw;
    bool groupB;
  };
  const Case cases[] = {
      {"played before, any percent", "ddaModificator", "1", 0.0f, false},
      {"played before, tutorial", "currentTutorialEntryStep", "1", 0.0f, false},
      {"draw 0 at percent 0", nullptr, "0", 0.0f, true},
      {"draw at the percent", nullptr, "0,25", 0.25f, true},
      {"draw above the percent", nullptr, "0.25", 0.26f, false},
      {"everyone at percent 1", nullptr, "1", 1.0f, true},
  };
  // A new player joins group B when the draw is not above the percent: 0.25 at 0.25 is in, 0.26 is
  // out, and 0 at percent 0 is in. The two rows with a played key would be group B by that rule,
  // since 0 is below 1, but signs of earlier play put them in group A.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // A restart keeps the device's store, so the group and the keys of the previous row have to be
    // removed by hand.
    PlayerPrefs::DeleteAll();
    if (c.playedKey) PlayerPrefs::SetInt(c.playedKey, 3);
    remote.remote = {{PM_RemoteParameters::ABTestsBPercentKey, c.percent}};
    random->PushValue(c.draw);
    EXPECT_EQ(PM_RemoteParameters::IsAB_B_User(), c.groupB);
    EXPECT_EQ(PlayerPrefs::GetInt(Group, -1), c.groupB ? 2 : 1);
    EXPECT_FALSE(host->GetRuntime().Preferences().Dirty()) << "the draw is written to disk at once";

    // The next run adopts it without drawing again, whatever the percent.
    Restart();
    // The percent is turned against the group. With a draw of 0.5, a group B player at 0 would
    // become A and a group A player at 1 would become B, so a second draw would show.
    remote.remote = {{PM_RemoteParameters::ABTestsBPercentKey, c.groupB ? "0" : "1"}};
    random->PushValue(0.5f);
    // Compares the queue with itself instead of with 1, because a row that took no draw in its
    // first run still has that value waiting. The loop at the end empties the queue for the next
    // row.
    const size_t pending = random->PendingValues();
    EXPECT_EQ(PM_RemoteParameters::IsAB_B_User(), c.groupB);
    EXPECT_EQ(random->PendingValues(), pending);
    while (random->PendingValues() > 0) Engine::Random::Value();
  }
}

TEST_F(RemoteParameters, StoredGroupsFollowTheTransferSwitchesAndForcingIt) {
  struct Case {
    int stored;
    const char* toA;
    const char* toB;
    bool groupB;
    int storedAfter;
  };
  // A switch moves the stored group and is written back, while a player already in the target
  // group keeps the value. A stored 7 is neither group: it reads as not B and is left as it is,
  // with no new draw replacing it.
  const Case cases[] = {
      {1, nullptr, "TRUE", true, 2}, {2, "TRUE", nullptr, false, 1}, {1, "TRUE", nullptr, false, 1},
      {2, nullptr, "TRUE", true, 2}, {7, nullptr, nullptr, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored);
    Restart();
    remote.remote.clear();
    if (c.toA) remote.remote[PM_RemoteParameters::TransferAllToAKey] = c.toA;
    if (c.toB) remote.remote[PM_RemoteParameters::TransferAllToBKey] = c.toB;
    PlayerPrefs::SetInt(Group, c.stored);
    EXPECT_EQ(PM_RemoteParameters::IsAB_B_User(), c.groupB);
    EXPECT_EQ(PlayerPrefs::GetInt(Group, -1), c.storedAfter);
  }

  // Forcing the group writes the device's group only.
  Restart();
  PM_RemoteParameters::SetIsAB_B_User(true);
  // The raw value is asked first, directly after forcing, before the ordinary question could
  // settle anything.
  EXPECT_TRUE(PM_RemoteParameters::IsAB_B_User_Raw());
  EXPECT_TRUE(PM_RemoteParameters::IsAB_B_User());
  EXPECT_EQ(PlayerPrefs::GetInt(Group, -1), 2);
}

TEST_F(RemoteParameters, WithABTestsOffOnlyTheStoredGroupIsAdopted) {
  remote.remote = {{PM_RemoteParameters::UseABTestsKey, "FALSE"}, {"K", "3"}, {"K___B", "7"}};
  StartCore();
  PlayerPrefs::SetInt(Group, 2);
  EXPECT_TRUE(PM_RemoteParameters::IsAB_B_User());
  // The player still counts as group B, yet the variant is not read while the tests are off.
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("K", 1), 3);
  EXPECT_EQ(CloudGroup(), -1) << "the cloud save is left alone";

  Restart();
  // With no stored group left, the player is put into group A and that is stored. The queued 0.0
  // would have meant group B at any percent, so both the answer and the untouched queue show that
  // nothing was drawn.
  PlayerPrefs::DeleteKey(Group);
  random->PushValue(0.0f);
  EXPECT_FALSE(PM_RemoteParameters::IsAB_B_User());
  EXPECT_EQ(PlayerPrefs::GetInt(Group, -1), 1);
  EXPECT_EQ(random->PendingValues(), 1u) << "no draw";
}

// ---------------------------------------------------------------- the cloud save

TEST_F(RemoteParameters, AGroupTransferredOnTheDeviceIsWrittenToTheCloudToo) {
  StartCore();
  PlayerPrefs::SetInt(Group, 1);
  remote.remote = {{PM_RemoteParameters::TransferAllToBKey, "TRUE"}};
  EXPECT_TRUE(PM_RemoteParameters::IsAB_B_User());
  EXPECT_EQ(PlayerPrefs::GetInt(Group, -1), 2);
  // The transfer has to reach both places: the cloud's group wins over the device's in later
  // reconciling.
  EXPECT_EQ(CloudGroup(), 2);
}

TEST_F(RemoteParameters, TheCloudGroupWinsOnceTheSaveIsReadyAndReloadsOnTheNextFrameOnce) {
  ReloadCount reloads;
  StartCore();
  VARNSaveLoadManager::Instance().SetIntFromCore(Group, 2);
  PlayerPrefs::SetInt(Group, 1);
  data->containerReady = false;
  remote.remote = {{"K", "3"}, {"K___B", "7"}};

  // A cloud save that is not ready is not consulted, and the group is not final yet either, so the
  // same read can answer differently later in the run.
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("K", 1), 3) << "save not ready: the device's group A";
  host->Step(2);
  EXPECT_EQ(reloads.count, 0);

  data->containerReady = true;
  // Any scale other than 1 would do; it shows that the reload itself brings the game back to
  // normal speed.
  Engine::Time::SetTimeScale(0.5f);
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("K", 1), 7) << "the read answers for the new group";
  EXPECT_EQ(PlayerPrefs::GetInt(Group, -1), 2);
  EXPECT_EQ(reloads.count, 0) << "never inside the read";
  host->Step();
  EXPECT_EQ(reloads.count, 1);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "the reloaded game runs at normal speed";

  // Reconciled for the rest of the run.
  VARNSaveLoadManager::Instance().SetIntFromCore(Group, 1);
  // The cloud now says group A. Reading it again would change the answer and count a second
  // reload.
  EXPECT_TRUE(PM_RemoteParameters::IsAB_B_User());
  host->Step(3);
  EXPECT_EQ(reloads.count, 1);
}

TEST_F(RemoteParameters, AnEmptyCloudTakesTheDevicesGroupWithoutReloading) {
  ReloadCount reloads;
  StartCore();
  PlayerPrefs::SetInt(Group, 2);
  EXPECT_TRUE(PM_RemoteParameters::IsAB_B_User());
  EXPECT_EQ(CloudGroup(), 2);
  host->Step(2);
  // The cloud only received what the device already had, so the group did not change and there is
  // nothing to reload for.
  EXPECT_EQ(reloads.count, 0);
}

TEST_F(RemoteParameters, WithoutTheGameStateTheGroupWaitsAndAChangeReloadsNothing) {
  ASSERT_NE(WithoutGameState::Source::Get(), nullptr) << "the game state answers from the start of the run";
  ReloadCount reloads;
  StartCore();
  VARNSaveLoadManager::Instance().SetIntFromCore(Group, 2);
  PlayerPrefs::SetInt(Group, 1);
  remote.remote = {{"K", "3"}, {"K___B", "7"}};
  {
    // Hides the game state for this block only. The read inside neither adopts the cloud's 2 nor
    // changes the device's 1, and the group stays open for the read after the block.
    WithoutGameState noState;
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("K", 1), 3) << "no save to settle with: group A";
    EXPECT_EQ(PlayerPrefs::GetInt(Group, -1), 1);
  }
  EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("K", 1), 7) << "the save settles it once the state is back";
  // The change above has asked for a reload on the next frame. The state vanishes before that
  // frame comes, so the reload must not happen.
  WithoutGameState goneBeforeTheReload;
  host->Step(2);
  EXPECT_EQ(reloads.count, 0);
}

// ---------------------------------------------------------------- named values

TEST_F(RemoteParameters, NamedParametersReadTheirKeysWithTheirDefaults) {
  using Holidays = PM_RemoteParameters::HolidaysType;
  PlayerOf(PM_RemoteParameters::GroupA);
  // With an empty document each named value shows its own default, and the two switches that are
  // on by default make that visible.
  EXPECT_FALSE(PM_RemoteParameters::CHRISTMAS_MENU());
  EXPECT_EQ(PM_RemoteParameters::HEROVALLEY_UNLOCK_AT_LEVEL(), 10);
  EXPECT_EQ(PM_RemoteParameters::HOLIDAYS_TYPE(), Holidays::none);
  EXPECT_TRUE(PM_RemoteParameters::SAFE_RATE_ME_POPUP());
  EXPECT_TRUE(PM_RemoteParameters::TOUCH_EFFECT_IN_MAIN_MENU());

  remote.remote = {{"_GAME_CHRISTMAS_MENU", "TRUE"},
                   {"_GAME_HEROVALLEY_UNLOCK_AT_LEVEL", "14"},
                   {"_GAME_HOLIDAYS_TYPE", "2"},
                   {"_GAME_SAFE_RATE_ME_POPUP_ENABLED", "FALSE"},
                   {"_GAME_TOUCH_EFFECT_IN_MAIN_MENU", "FALSE"}};
  EXPECT_TRUE(PM_RemoteParameters::CHRISTMAS_MENU());
  EXPECT_EQ(PM_RemoteParameters::HEROVALLEY_UNLOCK_AT_LEVEL(), 14);
  // Only 1 and 2 name a holiday. The loop below shows that 3 and -1, numbers without a matching
  // value, fall back to none instead of being cast.
  EXPECT_EQ(PM_RemoteParameters::HOLIDAYS_TYPE(), Holidays::easter);
  EXPECT_FALSE(PM_RemoteParameters::SAFE_RATE_ME_POPUP());
  EXPECT_FALSE(PM_RemoteParameters::TOUCH_EFFECT_IN_MAIN_MENU());

  for (const auto& [text, expected] : std::vector<std::pair<const char*, Holidays>>{
           {"1", Holidays::christmas}, {"0", Holidays::none}, {"3", Holidays::none}, {"-1", Holidays::none}}) {
    remote.remote["_GAME_HOLIDAYS_TYPE"] = text;
    EXPECT_EQ(PM_RemoteParameters::HOLIDAYS_TYPE(), expected) << text;
  }
  // A group-B variant counts for named ones too.
  remote.remote["_GAME_CHRISTMAS_MENU___B"] = "FALSE";
  // Forcing the group takes effect within the same run, so the plain TRUE from before now gives
  // way to the variant's FALSE.
  PM_RemoteParameters::SetIsAB_B_User(true);
  EXPECT_FALSE(PM_RemoteParameters::CHRISTMAS_MENU());
}

}  // namespace
