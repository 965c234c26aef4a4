/*
 * Pins down when a SmartProperty announces a change, in which order, and what it does with untyped
 * values; a short test of Semaphore follows. A typed set compares the new value with the stored
 * one, and only a difference runs the virtual hook and then the events. Recorder listens to all
 * three events, so tests can compare complete histories. Wrong boxed values and idle releases go
 * through the shared Exceptions policy, so those tests switch between reporting and raising.
 */
#include "core/utility/SmartProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/threading/Semaphore.h"
#include "core/utility/Exceptions.h"

namespace Orvandel {
namespace {

// Subscribes to the three events of one property and never unsubscribes. Its handlers capture this
// object, so it must not be moved, and the property must not change after the recorder is gone.
template <class T>
struct Recorder {
  explicit Recorder(SmartProperty<T>& p) {
    p.ValueChanged() += [this](const T& v) { values.push_back(v); };
    p.ValueChangedFrom() += [this](const T& v, const T& old) { pairs.emplace_back(v, old); };
    p.SmartPropertyValueChanged() += [this](ISmartProperty<>&) { ++untyped; };
  }
  std::vector<T> values;
  // New value first, old value second.
  std::vector<std::pair<T, T>> pairs;
  int untyped = 0;
};

TEST(SmartPropertyTest, OnlyRealChangesRaiseEvents) {
  SmartProperty<int32_t> p(3);
  Recorder<int32_t> r(p);
  p.SetValue(3);
  EXPECT_TRUE(r.values.empty());
  p.SetValue(5);
  p.SetValue(7);
  p.SetValue(7);
  EXPECT_EQ(r.values, (std::vector<int32_t>{5, 7}));
  // Each pair starts from the value before it, and the two repeated sets leave no trace.
  EXPECT_EQ(r.pairs, (std::vector<std::pair<int32_t, int32_t>>{{5, 3}, {7, 5}}));
  EXPECT_EQ(r.untyped, 2);
}

TEST(SmartPropertyTest, EqualityByValueForTextAndNumbersAndIdentityForReferences) {
  SmartProperty<std::string> text("a");
  Recorder<std::string> rt(text);
  std::string other = std::string(1, 'a');
  text.SetValue(other);
  EXPECT_TRUE(rt.values.empty()) << "a different string with the same characters";

  // By the usual comparison NaN differs from itself, so without special treatment every repeated
  // set would raise the events.
  SmartProperty<float> number(std::nanf(""));
  Recorder<float> rn(number);
  number.SetValue(std::nanf(""));
  EXPECT_TRUE(rn.values.empty()) << "NaN equals NaN";

  struct Box {
    int v;
  };
  // Two objects with equal content: only the pointer decides whether a reference has changed.
  auto a = std::make_shared<Box>(Box{1});
  auto b = std::make_shared<Box>(Box{1});
  SmartProperty<std::shared_ptr<Box>> ref(a);
  Recorder<std::shared_ptr<Box>> rr(ref);
  ref.SetValue(a);
  EXPECT_TRUE(rr.values.empty());
  ref.SetValue(b);
  EXPECT_EQ(rr.values.size(), 1u) << "another object is a change";
}

// Splits a set into its two halves: Update stores the value and returns whether it differed, and
// SendUpdateEvent announces it later. Together they must leave the same record as SetValue.
TEST(SmartPropertyTest, UpdateThenSendUpdateEventEqualsOneSet) {
  SmartProperty<int64_t> viaSet(1);
  SmartProperty<int64_t> viaUpdate(1);
  Recorder<int64_t> a(viaSet);
  Recorder<int64_t> b(viaUpdate);
  viaSet.SetValue(9);
  EXPECT_FALSE(viaUpdate.Update(1));
  EXPECT_TRUE(viaUpdate.Update(9));
  EXPECT_TRUE(b.values.empty()) << "Update is silent";
  // The argument is the old value, which the property no longer holds after Update; here it gives
  // the pair 9 and 1.
  viaUpdate.SendUpdateEvent(1);
  EXPECT_EQ(a.values, b.values);
  EXPECT_EQ(a.pairs, b.pairs);
  EXPECT_EQ(a.untyped, b.untyped);
}

TEST(SmartPropertyTest, HookRunsFirstAndHandlersSeeTheValueTheyWereRaisedFor) {
  // Records the hook, which already sees the new value through Value(). The log pointer starts
  // null and must be set before the first change.
  struct Hooked : SmartProperty<int32_t> {
    std::vector<std::string>* log = nullptr;
    void ValueChange() override { log->push_back("hook " + std::to_string(Value())); }
  };
  Hooked p;
  std::vector<std::string> log;
  p.log = &log;
  p.ValueChanged() += [&](const int32_t& v) {
    log.push_back("changed " + std::to_string(v));
    // Sets the property again from inside its own event; the condition stops this after one round.
    if (v == 1) p.SetValue(2);
  };
  p.ValueChangedFrom() += [&](const int32_t& v, const int32_t& old) {
    log.push_back("from " + std::to_string(v) + "<-" + std::to_string(old));
  };
  p.SetValue(1);
  // The inner change runs to its end before the outer one goes on. The last entry is therefore
  // "from 1<-0", although the property already holds 2: handlers get the values of their own
  // change, not the current one.
  EXPECT_EQ(log, (std::vector<std::string>{"hook 1", "changed 1", "hook 2", "changed 2", "from 2<-1", "from 1<-0"}));
}

TEST(SmartPropertyTest, UntypedAccessChecksTheType) {
  SmartProperty<int32_t> p(1);
  ISmartProperty<>& untyped = p;
  untyped.SetBoxedValue(std::any(int32_t{4}));
  EXPECT_EQ(p.Value(), 4);
  EXPECT_EQ(std::any_cast<int32_t>(untyped.BoxedValue()), 4);
  EXPECT_EQ(untyped.ValueType(), typeid(int32_t));

  Exceptions::Deinitialize();
  Exceptions::Initialize(nullptr);  // report only
  // In report-only mode the call returns normally, so the unchanged value is the visible sign of
  // the refusal.
  untyped.SetBoxedValue(std::any(std::string("x")));
  EXPECT_EQ(p.Value(), 4) << "a wrong type changes nothing";
  Exceptions::Initialize();
  // The type must match exactly; a double is not converted, even when it holds a whole number.
  EXPECT_THROW(untyped.SetBoxedValue(std::any(2.0)), InvalidCastException);
  EXPECT_EQ(p.Value(), 4);
  Exceptions::Deinitialize();
  Exceptions::Initialize(nullptr);

  SmartProperty<std::shared_ptr<int>> ref(std::make_shared<int>(1));
  static_cast<ISmartProperty<>&>(ref).SetBoxedValue(std::any());
  EXPECT_EQ(ref.Value(), nullptr) << "an empty object is accepted for a reference";

  // A record is not emptied by a null box, even one buildable from nullptr
  // (its first member a text): that used to construct a text from a null
  // pointer.
  struct Record {
    std::string name;
    int32_t level = 0;
  };
  SmartProperty<Record> record(Record{"hero", 3});
  Exceptions::Initialize(nullptr);  // report only
  static_cast<ISmartProperty<>&>(record).SetBoxedValue(std::any());
  EXPECT_EQ(record.Value().name, "hero");
  EXPECT_EQ(record.Value().level, 3);
}

TEST(SmartPropertyTest, TextAndConversions) {
  struct Case {
    std::string text;
    std::string expected;
  };
  SmartProperty<bool> flag(true);
  SmartProperty<float> f(0.1f);
  SmartProperty<std::shared_ptr<int>> none;
  SmartProperty<std::string> s("abc");
  // Numbers use the shortest text that identifies them: 0.1f gives "0.1" and not its exact stored
  // value. An empty reference is written as "null".
  const Case cases[] = {
      {flag.ToString(), "True"}, {f.ToString(), "0.1"}, {none.ToString(), "null"}, {s.ToString(), "abc"}};
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
  // A null property yields the default of the value type instead of being dereferenced.
  EXPECT_EQ(SmartProperty<int32_t>::ValueOf(nullptr), 0);
  SmartProperty<int32_t> seven(7);
  EXPECT_EQ(SmartProperty<int32_t>::ValueOf(&seven), 7);
  const int32_t& asValue = seven;
  EXPECT_EQ(asValue, 7);
  seven.SetContentObject(std::any(1));
  EXPECT_EQ(std::any_cast<int32_t>(seven.ContentObject()), 7) << "setting the content object is ignored";
}

TEST(SemaphoreTest, CountsPendingStepsAndReportsAnIdleRelease) {
  Exceptions::Deinitialize();
  Exceptions::Initialize(nullptr);
  Semaphore s;
  int locked = 0, unlocked = 0;
  // Both events mark transitions only: of two raises the first signals Locked, and of two releases
  // the last signals Unlocked.
  s.Locked += [&] { ++locked; };
  s.Unlocked += [&] { ++unlocked; };
  s.Raise();
  s.Raise();
  EXPECT_TRUE(s.IsLocked());
  s.Release();
  s.Release();
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(unlocked, 1);
  EXPECT_TRUE(s.IsUnlocked());

  std::vector<std::string> reported;
  Engine::Delegate<void(const std::exception&)> onReport([&](const std::exception& e) { reported.push_back(e.what()); });
  Exceptions::WouldThrow() += onReport;
  // One release too many is reported, and the count stays at 0 instead of going to -1, which would
  // swallow the next raise. Unlocked is not signalled again.
  s.Release();
  Exceptions::WouldThrow() -= onReport;
  EXPECT_EQ(reported, std::vector<std::string>{"Semaphore exception: Value is 0 when trying to release"});
  EXPECT_EQ(s.Value(), 0);
  EXPECT_EQ(unlocked, 1);

  Exceptions::Initialize();
  // Under the raising policy the same call throws, and the count is untouched as well.
  EXPECT_THROW(s.Release(), InvalidOperationException);
  EXPECT_EQ(s.Value(), 0);
  Exceptions::Deinitialize();

  s.SetValue(3);
  EXPECT_EQ(locked, 1) << "writing the count directly raises nothing";
}

}  // namespace
}  // namespace Orvandel
