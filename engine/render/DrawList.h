// DrawList: one frame's drawing as a list of commands, played on an SDL renderer afterwards.
// Two lists are equal when they draw the same pixels from the same textures, which lets a
// frame that changed nothing be skipped.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct DrawRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const DrawRect&) const = default;
};

struct DrawRectF {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const DrawRectF&) const = default;
};

struct DrawRgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const DrawRgba&) const = default;
};

// A vertex as SDL_RenderGeometry takes it (position, colour, texture coordinates).
struct DrawVertex {
  float x, y;
  DrawRgba color;
  float u, v;
  bool operator==(const DrawVertex&) const = default;
};

struct DrawCommand {
  enum class Kind : uint8_t { Clear, Fill, Copy, Geometry };
  Kind kind = Kind::Clear;
  bool blend = true;  // false: the source replaces what is below (it is opaque)
  bool clipped = false;
  uint8_t flip = 0;  // SDL_RendererFlip of a copy
  DrawRgba color;    // fill colour, or the tint of a copy
  DrawRect clip;
  SDL_Texture* texture = nullptr;
  DrawRect source;   // texture pixels of a copy
  DrawRectF target;  // target pixels of a fill or copy
  uint32_t firstVertex = 0, vertexCount = 0;
  bool operator==(const DrawCommand&) const = default;
};

class DrawList {
 public:
  void Clear();
  void Add(const DrawCommand& command) { commands_.push_back(command); }
  // Geometry from the vertices added since the mark (every three form a triangle).
  std::size_t VertexMark() const { return vertices_.size(); }
  void AddVertex(const DrawVertex& v) { vertices_.push_back(v); }
  void AddGeometry(DrawCommand command, std::size_t mark);

  // Drops what an opaque fill of the whole target hides (the commands before the last one).
  void DropHidden(int targetWidth, int targetHeight);
  // Cuts from every fill the rows that later opaque fills cover across the fill's whole width
  // (a fill left with no rows is dropped, one with a gap split in two), so full-width bands
  // drawn over a backdrop are not filled twice. The pixels drawn stay the same.
  void TrimHiddenFills();
  // Runs the commands on the renderer, in order. Given the software renderer's surface,
  // translucent fills are blended and opaque one-colour triangles filled here, pixel for pixel
  // as SDL draws them and several times faster. The renderer draws at scale 1 over its whole
  // target (no viewport), as the engine's targets do.
  void Play(SDL_Renderer* renderer, SDL_Surface* surface = nullptr) const;

  std::size_t size() const { return commands_.size(); }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  bool operator==(const DrawList&) const = default;

 private:
  std::vector<DrawCommand> commands_;
  std::vector<DrawVertex> vertices_;
};

}  // namespace engine
