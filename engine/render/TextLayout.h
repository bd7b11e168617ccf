// TextLayout: rich-text runs laid out in a rectangle — words wrapped at its width, lines
// stacked at the text's line spacing, aligned horizontally and vertically. Measuring is given,
// so layout is independent of the font library.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

struct TextExtent {
  float width = 0;
  float height = 0;  // the face's line height at that size
};
using TextMeasure = std::function<TextExtent(const std::string& text, float size, bool bold)>;

// One piece of a line: text of one style, or an inline sprite (a square of the run's size).
struct PlacedRun {
  TextRun run;
  Rect box;  // y down from the layout rectangle's top-left corner
};

struct TextLayoutOptions {
  float width = 0;  // the rectangle
  float height = 0;
  Text::Alignment alignment = Text::Alignment::TopLeft;
  bool wrap = true;
  float lineSpacing = 1.2f;  // line height as a multiple of the line's largest size
};

std::vector<PlacedRun> LayoutText(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                                  const TextMeasure& measure);

}  // namespace engine
