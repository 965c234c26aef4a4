/*
 * Fills a slide list from the children of a transform. The plain manager makes each child a list
 * element; the grid manager sorts the children by name, spreads them over as many grids as they
 * need and makes each grid an element. A grid works out its cell centres from its size, cell and
 * margin, and again when it moves. The clipping component separately passes the list's visible
 * rectangle to named materials when it changes.
 */
#include "sdk/gui/ListManagerPMGUI.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Material.h"
#include "engine/ui/Screen.h"
#include "sdk/gui/BoundsObjectPMGUI.h"
#include "sdk/gui/ListElementPMGUI.h"
#include "sdk/gui/PlacementManagerPMGUI.h"
#include "sdk/gui/SlideListPMGUI.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

namespace {
// Far more than any screen shows; a grid asking for more has cells next to
// nothing in size.
constexpr int64_t kMaxGridSlots = 1 << 16;
}  // namespace

void ListManagerPMGUI::Init() {
  if (!list) return;
  // The width is set before the elements are made, because grids take their size from the visible
  // area.
  if (matchListWidthToScreen) list->SetVisibleArea(MatchListSizeToScreen(list->VisibleArea()));
  CreateListElements();
  for (ListElementPMGUI* element : elements) list->AddElement(element);
}

Engine::Vector2 ListManagerPMGUI::MatchListSizeToScreen(Engine::Vector2 size) {
  const Engine::Camera* cam = PlacementManagerPMGUI::Instance().Cam();
  const float half = cam ? cam->OrthographicSize() : 0;
  // World width is aspect ratio times view height: 1920 x 1080 with a half height of 5 and a
  // margin of 0.5 gives 17.78 - 1 = 16.78. The height is kept.
  size.x = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height()) * half * 2 -
           widthMargin * 2;
  return size;
}

void ListManagerPMGUI::CreateListElements() {
  for (Engine::Transform* child : GetTransform()->Children()) {
    elements.push_back(child->GetGameObject()->AddComponent<ListElementPMGUI>());
  }
}

void ListManagerPMGUI::ClearList() {
  elements.clear();
  if (list) list->ClearList();
}

std::vector<Engine::GameObject*> GridListManagerPMGUI::CreateElementsForList() {
  std::vector<Engine::GameObject*> items;
  for (Engine::Transform* child : GetTransform()->Children()) items.push_back(child->GetGameObject());
  // Names compare as text, so "item10" comes before "item2"; equal names keep their child order.
  // The list is complete before any grid is added under the same transform.
  std::stable_sort(items.begin(), items.end(),
                   [](const Engine::GameObject* a, const Engine::GameObject* b) { return a->Name() < b->Name(); });
  return items;
}

Engine::Bounds GridListManagerPMGUI::GetBounds() {
  auto* bounds = GetGameObject()->GetComponentInChildren<BoundsObjectPMGUI>(true);
  return bounds ? bounds->Bounds() : Engine::Bounds{};
}

Engine::Vector2 GridListManagerPMGUI::GetGridSize() { return list ? list->VisibleArea() : Engine::Vector2{}; }

GridPMGUI* GridListManagerPMGUI::CreateGrid(Engine::Vector2 size, const Engine::Bounds& cell, const std::string& name) {
  Engine::GameObject* object = Engine::GameObject::Create(name, GetTransform());
  object->GetTransform()->SetLocalPosition({});
  auto* grid = object->AddComponent<GridPMGUI>();
  // The margin and position go in before the size and cell, since the slots are computed from
  // them.
  grid->elementMargin = elementMargin;
  grid->SetSize(size);
  grid->SetGridCellSize(cell);
  grids.push_back(grid);
  return grid;
}

void GridListManagerPMGUI::CreateListElements() {
  listElementsTmp_ = CreateElementsForList();
  if (listElementsTmp_.empty()) return;
  const Engine::Bounds cell = GetBounds();
  size_t placed = 0;
  // With 25 items and 12 slots a grid, this makes grid1 and grid2 full and grid3 with one item.
  for (int k = 1; placed < listElementsTmp_.size(); ++k) {
    GridPMGUI* grid = CreateGrid(GetGridSize(), cell, "grid" + std::to_string(k));
    // Without this exit a grid with no slots would place nothing and the loop would never end.
    if (grid->GridCapacity() == 0) {
      Engine::Debug::LogWarning("List size too small, set it bigger");
      return;
    }
    while (placed < listElementsTmp_.size() && static_cast<int>(grid->Elements().size()) < grid->GridCapacity()) {
      grid->AddElement(listElementsTmp_[placed++]);
    }
    elements.push_back(grid->GetGameObject()->AddComponent<ListElementPMGUI>());
  }
}

void GridListManagerPMGUI::ClearList() {
  grids.clear();
  ListManagerPMGUI::ClearList();
}

void GridPMGUI::SetSize(Engine::Vector2 size) {
  gridMaxBounds_ = {GetTransform()->Position(), {size.x / 2, size.y / 2, 0}};
  CalculateGridSlots();
}

void GridPMGUI::SetGridCellSize(const Engine::Bounds& cell) {
  gridCellSize_ = cell;
  CalculateGridSlots();
}

Engine::Vector2 GridPMGUI::CalculateCellSize(Engine::Vector2 margin) const {
  const Engine::Vector3 cell = gridCellSize_.size();
  return {margin.x + cell.x, margin.y + cell.y};
}

void GridPMGUI::CalculateGridSlots() {
  if (gridCellSize_ == Engine::Bounds{}) return;
  ++slotComputations_;
  // Noted before the count can fail, so that a grid without slots is not recomputed, with its
  // warning, on every Update.
  lastPosition_ = GetTransform()->Position();
  const Engine::Vector2 pitch0 = CalculateCellSize(elementMargin);
  const Engine::Vector3 size = gridMaxBounds_.size(), cell = gridCellSize_.size();
  columns_ = pitch0.x > 0 ? Engine::Mathf::FloorToInt(size.x / pitch0.x) : 0;
  rows_ = pitch0.y > 0 ? Engine::Mathf::FloorToInt(size.y / pitch0.y) : 0;
  gridSlots_.clear();
  // Widened before multiplying: 100000 x 100000 does not fit in 32 bits. The separate sign tests
  // below catch two negative counts, whose product is positive.
  const int64_t slots = static_cast<int64_t>(columns_) * rows_;
  if (columns_ <= 0 || rows_ <= 0 || slots > kMaxGridSlots) {
    if (slots > kMaxGridSlots) Engine::Debug::LogWarning("Grid " + GetGameObject()->Name() + ": its cells are too small");
    columns_ = rows_ = 0;
    return;
  }
  // The leftover of each axis is shared out between its cells.
  const Engine::Vector2 pitch{
      elementMargin.x + (size.x - pitch0.x * static_cast<float>(columns_)) / static_cast<float>(columns_) + cell.x,
      elementMargin.y + (size.y - pitch0.y * static_cast<float>(rows_)) / static_cast<float>(rows_) + cell.y};
  // Width 10, cell 2.5 and margin 0.5 give 3 columns with 1 left over, so the pitch becomes 3.33
  // and the centres lie 1.67, 5 and 8.33 from the left edge. Rows start at the top.
  const Engine::Vector3 first{gridMaxBounds_.min().x + pitch.x / 2, gridMaxBounds_.max().y - pitch.y / 2,
                              gridMaxBounds_.center.z + depthElementOffset};
  gridSlots_.resize(static_cast<size_t>(columns_ * rows_));
  for (int c = 0; c < columns_; ++c) {
    for (int r = 0; r < rows_; ++r) {
      // Stored column by column: with 2 rows, column 1 row 0 is slot 2.
      gridSlots_[static_cast<size_t>(c * rows_ + r)] =
          first + Engine::Vector3{pitch.x * static_cast<float>(c), -pitch.y * static_cast<float>(r), 0};
    }
  }
}

void GridPMGUI::Update() {
  const Engine::Vector3 p = GetTransform()->Position();
  if (p == lastPosition_) return;
  // Only the slots are recomputed; elements already placed are children of the grid and move with
  // it.
  gridMaxBounds_.center = p;
  CalculateGridSlots();
}

std::pair<int, int> GridPMGUI::GetGridCoordinates(int index) const {
  // Elements fill row by row, unlike the storage order: with 3 columns, index 4 is column 1, row
  // 1. The test avoids dividing by zero in a grid without columns.
  const int row = columns_ > 0 ? index / columns_ : 0;
  return {index - columns_ * row, row};
}

void GridPMGUI::AddElement(Engine::GameObject* object) {
  if (static_cast<int>(boundElements_.size()) >= GridCapacity()) return;
  // The count before the push is the new element's index.
  const auto [column, row] = GetGridCoordinates(static_cast<int>(boundElements_.size()));
  boundElements_.push_back(object);
  object->GetTransform()->SetParent(GetTransform());
  Engine::Vector3 at = Slot(column, row);
  if (auto* bounds = object->GetComponent<BoundsObjectPMGUI>()) at = at + bounds->TransformOffset();
  // The world position is set after the new parent, so the change of parent cannot shift it.
  object->GetTransform()->SetPosition(at);
}

Engine::Vector4 ListClippingPMGUI::CalculateRect() const {
  const Engine::Vector3 p = list->GetTransform()->Position();
  const Engine::Vector2 area = list->VisibleArea();
  return {p.x, p.y, area.x, area.y};
}

void ListClippingPMGUI::Update() {
  try {
    if (!list) return;
    const Engine::Vector4 rect = CalculateRect();
    // Materials are rewritten only when the list has moved or its area has changed.
    if (rect == lastVector_) return;
    lastVector_ = rect;
    for (const std::string& name : elementMaterials) {
      std::optional<Engine::Material> material = Engine::Materials::Find(name);
      if (!material) continue;
      material->vectors[shaderPropertyName] = rect;
      // Find hands back a material by value, so the changed one has to be registered again to take
      // effect.
      Engine::Materials::Register(std::move(*material));
    }
  } catch (const std::exception& error) {
    if (QZLogger::DEBUG()) QZLogger::Info(std::string("Exception: ") + error.what(), this);
  }
}

}  // namespace PM
