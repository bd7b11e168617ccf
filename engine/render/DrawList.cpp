// DrawList: recording and playback.
#include "engine/render/DrawList.h"

#include "engine/render/SdlApi.h"
#include "engine/render/TriangleFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex) && offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord),
              "DrawVertex is passed to SDL_RenderGeometry as it is");

void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
}

void DrawList::AddGeometry(DrawCommand command, std::size_t mark) {
  if (vertices_.size() < mark + 3) {
    vertices_.resize(mark);
    return;
  }
  vertices_.resize(mark + (vertices_.size() - mark) / 3 * 3);
  command.kind = DrawCommand::Kind::Geometry;
  command.firstVertex = static_cast<uint32_t>(mark);
  command.vertexCount = static_cast<uint32_t>(vertices_.size() - mark);
  commands_.push_back(command);
}

void DrawList::DropHidden(int targetWidth, int targetHeight) {
  const auto w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
  for (std::size_t i = commands_.size(); i-- > 1;) {
    const DrawCommand& c = commands_[i];
    const bool covers = c.kind == DrawCommand::Kind::Fill && !c.blend && !c.clipped && c.target.x <= 0 &&
                        c.target.y <= 0 && c.target.x + c.target.w >= w && c.target.y + c.target.h >= h;
    if (covers) {
      commands_.erase(commands_.begin(), commands_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

namespace {

// The pixels a fill covers, as SDL queues it (positions and sizes cut to whole pixels, at least
// one pixel wide and high) and inside its clip.
struct PixelBox {
  int x0, y0, x1, y1;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

PixelBox FillPixels(const DrawCommand& c) {
  const int x = static_cast<int>(c.target.x), y = static_cast<int>(c.target.y);
  PixelBox b{x, y, x + std::max(static_cast<int>(c.target.w), 1), y + std::max(static_cast<int>(c.target.h), 1)};
  if (c.clipped) {
    b.x0 = std::max(b.x0, c.clip.x), b.y0 = std::max(b.y0, c.clip.y);
    b.x1 = std::min(b.x1, c.clip.x + c.clip.w), b.y1 = std::min(b.y1, c.clip.y + c.clip.h);
  }
  return b;
}

}  // namespace

void DrawList::TrimHiddenFills() {
  std::vector<PixelBox> covers;  // opaque fills later in the list
  std::vector<DrawCommand> kept;
  kept.reserve(commands_.size());
  bool changed = false;
  for (std::size_t i = commands_.size(); i-- > 0;) {
    const DrawCommand& c = commands_[i];
    // Fills on whole rows only, so that a part keeps exactly the pixels of its rows.
    const bool whole = c.target.w >= 1 && c.target.h >= 1 && c.target.y == std::floor(c.target.y);
    const PixelBox box = c.kind == DrawCommand::Kind::Fill && whole ? FillPixels(c) : PixelBox{0, 0, 0, 0};
    if (box.empty()) {
      kept.push_back(c);
      continue;
    }
    // The rows of the fill no later opaque fill spans, as runs from top to bottom.
    std::vector<std::pair<int, int>> rows{{box.y0, box.y1}};
    for (const PixelBox& k : covers) {
      if (k.x0 > box.x0 || k.x1 < box.x1) continue;
      std::vector<std::pair<int, int>> left;
      for (const auto& [from, to] : rows) {
        if (k.y1 <= from || k.y0 >= to) {
          left.emplace_back(from, to);
          continue;
        }
        if (from < k.y0) left.emplace_back(from, k.y0);
        if (k.y1 < to) left.emplace_back(k.y1, to);
      }
      rows = std::move(left);
    }
    if (!c.blend) covers.push_back(box);
    if (rows.size() == 1 && rows[0] == std::pair{box.y0, box.y1}) {
      kept.push_back(c);
      continue;
    }
    changed = true;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {  // kept is built back to front
      DrawCommand part = c;
      // Rows outside the clip are cut too (the clip stays).
      part.target.y = static_cast<float>(it->first);
      part.target.h = static_cast<float>(it->second - it->first);
      kept.push_back(part);
    }
  }
  if (!changed) return;
  commands_.assign(kept.rbegin(), kept.rend());
}

namespace {

SDL_BlendMode Blend(const DrawCommand& c) { return c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE; }

// Sets the clip only when it differs from the one in force.
class ClipState {
 public:
  explicit ClipState(SDL_Renderer* renderer) : renderer_(renderer) { SDL_RenderSetClipRect(renderer_, nullptr); }
  void Apply(bool clipped, const DrawRect& clip) {
    if (clipped == clipped_ && (!clipped || clip == clip_)) return;
    clipped_ = clipped, clip_ = clip;
    const SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, clipped ? &r : nullptr);
  }

 private:
  SDL_Renderer* renderer_;
  bool clipped_ = false;
  DrawRect clip_;
};

// Blends the colour over the surface's pixels inside the rectangle and the clip, each channel
// as SDL's blended fill does: d = c·a/255 + d·(255 − a)/255, alpha likewise where the pixels
// have one. False for a pixel format it does not know (SDL then fills).
bool BlendFill(SDL_Surface* surface, const DrawRectF& target, bool clipped, const DrawRect& clip, DrawRgba c) {
  const Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
  int x0 = static_cast<int>(target.x), y0 = static_cast<int>(target.y);
  int x1 = x0 + static_cast<int>(target.w), y1 = y0 + static_cast<int>(target.h);
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, surface->w), y1 = std::min(y1, surface->h);
  if (clipped) {
    x0 = std::max(x0, clip.x), y0 = std::max(y0, clip.y);
    x1 = std::min(x1, clip.x + clip.w), y1 = std::min(y1, clip.y + clip.h);
  }
  const uint32_t a = c.a, inverse = 255 - a;
  const uint32_t r = c.r * a / 255, g = c.g * a / 255, b = c.b * a / 255;
  const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
    // Every byte (b, g, r, then a or the unused byte, in memory) the same way: v·k/255, which for
    // v·k ≤ 255² is (x + (x >> 8) + 1) >> 8, plus the colour's share of its channel (k = 255 − a;
    // 0 for the unused byte, which stays 0); in blocks of four pixels, which the compiler turns
    // into vector code.
    const uint8_t keepOf[4] = {static_cast<uint8_t>(inverse), static_cast<uint8_t>(inverse),
                               static_cast<uint8_t>(inverse), static_cast<uint8_t>(alpha ? inverse : 0)};
    const uint8_t share[4] = {static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r),
                              static_cast<uint8_t>(alpha ? a : 0)};
    uint8_t keeps[16], shares[16];
    for (int i = 0; i < 16; ++i) keeps[i] = keepOf[i & 3], shares[i] = share[i & 3];
    const auto blend = [](uint8_t v, uint8_t k, uint8_t add) {
      const uint32_t x = uint32_t{v} * k;
      return static_cast<uint8_t>(((x + (x >> 8) + 1) >> 8) + add);
    };
    for (int y = y0; y < y1; ++y) {
      uint8_t* q = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch + x0 * 4;
      const int n = (x1 - x0) * 4;
      int i = 0;
      for (; i + 16 <= n; i += 16)
        for (int j = 0; j < 16; ++j) q[i + j] = blend(q[i + j], keeps[j], shares[j]);
      for (; i < n; ++i) q[i] = blend(q[i], keepOf[i & 3], share[i & 3]);
    }
    return true;
  }
  std::array<uint8_t, 256> keep{};  // v·(255 − a)/255 for every channel value v
  for (uint32_t v = 0; v < 256; ++v) keep[v] = static_cast<uint8_t>(v * inverse / 255);
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = row[x];
      const uint32_t pa = alpha ? keep[p >> 24] + a : 0;
      row[x] = pa << 24 | (keep[(p >> 16) & 0xff] + r) << 16 | (keep[(p >> 8) & 0xff] + g) << 8 | (keep[p & 0xff] + b);
    }
  }
  return true;
}

}  // namespace

void DrawList::Play(SDL_Renderer* renderer, SDL_Surface* surface) const {
  ClipState clip(renderer);
  for (const DrawCommand& c : commands_) {
    switch (c.kind) {
      case DrawCommand::Kind::Clear:
        clip.Apply(false, {});
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderClear(renderer);
        break;
      case DrawCommand::Kind::Fill: {
        if (c.blend && surface) {
          SDL_RenderFlush(renderer);  // what SDL has queued is drawn first
          if (BlendFill(surface, c.target, c.clipped, c.clip, c.color)) break;
        }
        clip.Apply(c.clipped, c.clip);
        SDL_SetRenderDrawBlendMode(renderer, Blend(c));
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        const SDL_FRect r{c.target.x, c.target.y, c.target.w, c.target.h};
        SDL_RenderFillRectF(renderer, &r);
        break;
      }
      case DrawCommand::Kind::Copy: {
        clip.Apply(c.clipped, c.clip);
        SDL_SetTextureBlendMode(c.texture, Blend(c));
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        const SDL_Rect src{c.source.x, c.source.y, c.source.w, c.source.h};
        const SDL_FRect dst{c.target.x, c.target.y, c.target.w, c.target.h};
        if (c.flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer, c.texture, &src, &dst);
        else SDL_RenderCopyExF(renderer, c.texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(c.flip));
        break;
      }
      case DrawCommand::Kind::Geometry:
        if (!c.texture && !c.blend && surface) {
          SDL_RenderFlush(renderer);
          if (FillTriangles(surface, vertices_.data() + c.firstVertex, c.vertexCount, c.clipped, c.clip)) break;
        }
        clip.Apply(c.clipped, c.clip);
        SDL_SetRenderDrawBlendMode(renderer, Blend(c));
        if (c.texture) {
          SDL_SetTextureBlendMode(c.texture, Blend(c));
          SDL_SetTextureColorMod(c.texture, 255, 255, 255);
          SDL_SetTextureAlphaMod(c.texture, 255);
        }
        SDL_RenderGeometry(renderer, c.texture, reinterpret_cast<const SDL_Vertex*>(vertices_.data() + c.firstVertex),
                           static_cast<int>(c.vertexCount), nullptr, 0);
        break;
    }
  }
}

}  // namespace engine
