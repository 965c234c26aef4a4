#pragma once
// The cutscene theatre popup, opened from the settings popup: one replay
// button per story cutscene. The controller only holds the list of the
// cutscenes (what unlocks each, which scene plays it and whether that scene
// comes from a content bundle); each UICutsceneButton reads its own entry,
// dresses itself and plays it. Main thread.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UICutsceneButton;

class CutscenesTheaterPopupController final : public ::Engine::Behaviour {
 public:
  enum class CutsceneType : int32_t {
    Intro = 0,
    Cutscene_2 = 1,
    Cutscene_3 = 2,
    Cutscene_4 = 3,
    Cutscene_5 = 4,
    Cutscene_6 = 5,
    Cutscene_7 = 6,
    Cutscene_8 = 7,
  };
  static constexpr size_t CutsceneCount = 8;

  // One cutscene of the list: it unlocks once its cloud flag is set (the
  // fight flow sets it when it first schedules the cutscene), or by story
  // progress: the fight tutorial finished, or a last passed story level
  // above `passedLevelAbove`.
  struct Cutscene {
    CutsceneType type;
    const char* scene;
    const char* flag;  // null: always unlocked
    bool unlockedByFightTutorial;
    int32_t passedLevelAbove;  // -1: not by level
    bool fromContentBundle;
  };
  static const std::array<Cutscene, CutsceneCount> Cutscenes;

  // The list's entry of `type`; null for a value outside it.
  static const Cutscene* Find(CutsceneType type);

  // ---- content, set by the popup's builder ----
  // In list order.
  std::array<::Engine::Handle<UICutsceneButton>, CutsceneCount> cutsceneButtons;
};

}  // namespace Quenthal
