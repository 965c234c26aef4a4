#pragma once
// The fight's trace: one plain text line a frame with the fight manager's
// flags and, for every fighter of both teams, its place, health, clip,
// attack kind and action flags. Two runs with one seed and one input script
// give the same lines, so a diff of two traces shows where a fight went
// another way (format: combat/fight/README.md). The program adds it to the
// fight scene when asked to trace; it writes a header when it starts and a
// line at the end of each frame's late updates, from the fight scene's first
// frame on; when the result popup shows, one more line gives the result and
// what the fight paid; each of the fight's analytics events follows the
// next frame's line as one more line. When it goes it logs how fast the
// traced frames ran: simulated seconds per wall second. Main thread.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "combat/Forward.h"
#include "engine/core/Behaviour.h"

namespace PM {
class PropertyMap;
}

namespace Quenthal {

class FightTrace : public Engine::Behaviour {
 public:
  // The first line of every fight's trace; it names the format's version.
  static constexpr const char* Header = "# quenthal fight trace 3";

  // Where the lines go; the program keeps the stream open for the whole run.
  std::shared_ptr<std::ostream> Output;

  // One frame's line, without its end of line; frame counts from the fight
  // scene's first frame.
  static std::string FrameLine(const GameManager& fight, int64_t frame);
  // One fighter's part of the line: its side and place in its team, then its
  // values.
  static std::string FighterPart(const std::string& label, const CharacterBase* fighter);
  // The result's line, without its end of line.
  static std::string ResultLine(const GameManager& fight);
  // An analytics event's line: its name and its own properties, with the
  // values read from the wall clock masked, so that runs compare.
  static std::string AnalyticsLine(const std::string& eventName, const PM::PropertyMap& properties);

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnAnalyticsEvent(const std::string& eventName, const PM::PropertyMap& properties);

  int64_t frame_ = 0;
  bool resultWritten_ = false;
  bool listening_ = false;
  // Analytics lines waiting for the next frame's line.
  std::vector<std::string> pendingAnalytics_;
  // Game time and wall time (steady clock, seconds) from Start to the last
  // traced frame.
  double simulated_ = 0;
  double wallStart_ = 0;
  double wallLast_ = 0;
};

}  // namespace Quenthal
