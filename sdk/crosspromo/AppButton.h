#pragma once
// The base of every tappable element of the more-games window: a selectable
// element whose activation (a tap or a submit) logs "MoreGames DisplayStore"
// and then opens the promoted application when it is installed, its store
// page (campaign "more_games") otherwise. An empty id opens nothing.

#include <string>

#include "engine/ui/UISelectable.h"

namespace PM {

class AppButton : public ::Engine::UISelectable {
 public:
  static constexpr const char* DisplayStoreEvent = "MoreGames DisplayStore";
  static constexpr const char* Campaign = "more_games";

  // The promoted application; none in the base.
  virtual std::string appId() const { return {}; }
  bool isInstalled() const;

  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override {}
  void OnSubmit() override;
  void OnPointerClick() override { OnSubmit(); }

 protected:
  AppButton() = default;
};

}  // namespace PM
