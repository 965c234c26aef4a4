#pragma once
// Draws the engine's cameras with OpenGL 3.3 into the bound framebuffer,
// from the components' plain state. Needs a current GL context.
//
// Each frame it gathers every visible sprite (plain, sliced, clipped, radial
// fill), text mesh, trail and particle system into vertex buffers in world space (small
// vertices; meshes whose shader reads the extra channels get wide ones), sorts
// them by world z (a larger z is farther and drawn first) and, on equal z,
// by creation order of the component (a child made after its parent's
// background draws on top of it), then, for every enabled camera by
// ascending depth, draws the items of the layers the camera sees, in front
// of it, in its viewport. Consecutive items with the same pictures, shader and clipping
// rectangle go out as one draw call.
//
// Pictures: "Sprites/<collection>/<sprite>" (.png, .svg or .jpg), or the
// shared picture its definition names, is one sprite's picture; else
// "Sprites/<collection>" is the collection's atlas, cut by each definition's
// uv. A sprite with neither draws a framed box of a
// colour derived from its name and logs one warning per name. Pictures load
// once. Text glyphs are rendered by the font into shared atlas pages.
//
// An object with a MeshFilter holding a mesh and a MeshRenderer draws that
// mesh instead of its sprite's quads, with the sprite's picture and the
// content shader of the renderer's material; the mesh's extra channels reach
// the shader as vertex inputs, and a shader that samples a second picture
// gets the material's "_AtlasTex" (see resources/Shaders/README.md). Items
// of another second picture start another draw call.
//
// A particle system draws its live particles as quads of its look's
// picture, one item per system at the system's depth, so systems of one
// picture batch as sprites do. A stopped system has no particles and costs
// nothing; one whose reach lies outside every camera's view is skipped
// before its particles are laid out.
//
// Scroll areas clip what lies under their content container to the world
// rectangle of their background item's hit area; clip areas likewise, to
// their bounds' hit area.

#include <memory>

#include "engine/math/Color.h"

namespace Engine {

struct RenderStats {
  int items = 0;         // quads, glyph runs and strips gathered
  int drawCalls = 0;     // over every camera
  int triangles = 0;     // drawn over every camera
  int pictureLoads = 0;  // pictures read and uploaded this frame
  // What was gathered to draw, by kind: sprites (and meshes drawn in their
  // place), particle quads and text glyph quads.
  int sprites = 0;
  int particles = 0;
  int glyphs = 0;
};

class WindowRenderer {
 public:
  WindowRenderer();
  ~WindowRenderer();
  WindowRenderer(const WindowRenderer&) = delete;
  WindowRenderer& operator=(const WindowRenderer&) = delete;

  // Clears the framebuffer (width x height pixels) and draws every camera.
  void Draw(int width, int height);
  // Waits until the GPU has finished the frame's work.
  void Finish();
  const RenderStats& LastFrame() const { return stats_; }

  Color ClearColor() const { return clearColor_; }
  void SetClearColor(Color color) { clearColor_ = color; }

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  RenderStats stats_;
  Color clearColor_ = Color::black();
};

}  // namespace Engine
