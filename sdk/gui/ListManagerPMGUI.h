#pragma once
// Fill a kit slide list from the children of an object: one element per
// child, or pages of equal grid cells as large as the list's window; and
// feed the list's window to its elements' materials as a clipping
// rectangle.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {
class GameObject;
}

namespace PM {

class GridPMGUI;
class ListElementPMGUI;
class SlideListPMGUI;

class ListManagerPMGUI : public Engine::Behaviour {
 public:
  bool matchListWidthToScreen = false;
  float widthMargin = 0;
  Engine::Handle<SlideListPMGUI> list;
  std::vector<ListElementPMGUI*> elements;

  void Init();
  virtual void CreateListElements();
  virtual void ClearList();
  // The screen's world width less a margin on each side; height kept.
  virtual Engine::Vector2 MatchListSizeToScreen(Engine::Vector2 size);

 protected:
  void Start() override { Init(); }
};

class GridListManagerPMGUI final : public ListManagerPMGUI {
 public:
  Engine::Vector2 elementMargin;
  std::vector<GridPMGUI*> grids;

  void CreateListElements() override;
  void ClearList() override;
  // The direct children, by name.
  virtual std::vector<Engine::GameObject*> CreateElementsForList();
  virtual Engine::Bounds GetBounds();
  virtual Engine::Vector2 GetGridSize();
  GridPMGUI* CreateGrid(Engine::Vector2 size, const Engine::Bounds& cell, const std::string& name);

 private:
  std::vector<Engine::GameObject*> listElementsTmp_;
};

// One page of equal cells, left to right and top to bottom, filling its
// area; placed objects sit with their bounds centred on their cell.
class GridPMGUI final : public Engine::Behaviour {
 public:
  Engine::Vector2 elementMargin;
  float depthElementOffset = -0.1f;

  Engine::Vector2 Size() const { return {gridMaxBounds_.size().x, gridMaxBounds_.size().y}; }
  void SetSize(Engine::Vector2 size);
  const Engine::Bounds& GridCellSize() const { return gridCellSize_; }
  void SetGridCellSize(const Engine::Bounds& cell);
  int GridCapacity() const { return columns_ * rows_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  const std::vector<Engine::GameObject*>& Elements() const { return boundElements_; }
  // Ignored when the grid is full.
  void AddElement(Engine::GameObject* object);
  void CalculateGridSlots();
  Engine::Vector2 CalculateCellSize(Engine::Vector2 margin) const;
  // (column, row) of a placing index.
  std::pair<int, int> GetGridCoordinates(int index) const;
  Engine::Vector3 Slot(int column, int row) const { return gridSlots_[static_cast<size_t>(column * rows_ + row)]; }
  int SlotComputations() const { return slotComputations_; }

 protected:
  void Update() override;

 private:
  std::vector<Engine::GameObject*> boundElements_;
  std::vector<Engine::Vector3> gridSlots_;  // [column][row]
  int columns_ = 0, rows_ = 0;
  Engine::Bounds gridMaxBounds_;
  Engine::Vector3 lastPosition_;
  Engine::Bounds gridCellSize_;
  int slotComputations_ = 0;
};

class ListClippingPMGUI final : public Engine::Behaviour {
 public:
  std::vector<std::string> elementMaterials;
  Engine::Handle<SlideListPMGUI> list;
  std::string shaderPropertyName = "_ClipRect";

  // The list's world x, y and its window's size.
  Engine::Vector4 CalculateRect() const;

 protected:
  void Update() override;

 private:
  Engine::Vector4 lastVector_;
};

}  // namespace PM
