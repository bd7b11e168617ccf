// TextLayout: tokens (words with their trailing spaces), greedy wrapping, alignment.
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Lays out rich text in two phases. Builder::Add splits runs into words and places them on lines
// with x relative to the line's start; Finish, called once after the last run, knows all line
// sizes and turns them into positions in the rectangle. The cursor counts trailing spaces but the
// width does not, so spaces at a line's end neither force a wrap nor shift the alignment.
struct Line {
  std::vector<PlacedRun> runs;
  float width = 0;   // up to the end of the last word, trailing spaces left out
  float cursor = 0;  // where the next token starts
  float maxSize = 0;
  float maxHeight = 0;
};

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string current;
  for (char ch : text) {
    // A token ends where a space is followed by a non-space: "  a b" gives "  ", "a " and "b". The
    // clear puts the moved-from string back into a known empty state.
    if (ch != ' ' && !current.empty() && current.back() == ' ') words.push_back(std::move(current)), current.clear();
    current.push_back(ch);
  }
  if (!current.empty()) words.push_back(std::move(current));
  return words;
}

std::string TrimRight(const std::string& s) {
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

bool SameStyle(const TextRun& a, const TextRun& b) {
  return a.kind == TextRun::Kind::Text && b.kind == TextRun::Kind::Text && a.color == b.color && a.size == b.size &&
         a.bold == b.bold;
}

class Builder {
 public:
  Builder(const TextLayoutOptions& o, const TextMeasure& m) : options_(o), measure_(m) { lines_.emplace_back(); }

  void Add(const TextRun& run) {
    if (run.kind == TextRun::Kind::LineBreak) {
      // The break gives its own size to the line it ends, so a blank line between two breaks still
      // has height. A line with nothing placed after the last break has height zero.
      Note(lines_.back(), run.size, measure_("", run.size, run.bold).height);
      lines_.emplace_back();
      return;
    }
    if (run.kind == TextRun::Kind::Sprite) {
      Place(run, run.size, run.size, run.size);
      return;
    }
    for (const std::string& word : Words(run.text)) {
      TextRun piece = run;
      piece.text = word;
      TextExtent full = measure_(word, run.size, run.bold);
      TextExtent trimmed = measure_(TrimRight(word), run.size, run.bold);
      Place(piece, full.width, trimmed.width, full.height);
    }
  }

  std::vector<PlacedRun> Finish() {
    float total = 0;
    // The total height is needed before the first line can be placed, because middle and bottom
    // alignment start from the space left over.
    for (Line& l : lines_) total += LineHeight(l);
    float y = VerticalStart(total);
    std::vector<PlacedRun> out;
    for (Line& l : lines_) {
      float h = LineHeight(l);
      float x = HorizontalStart(l.width);
      for (PlacedRun& p : l.runs) {
        p.box.x += x;
        p.box.y = y + h - p.box.height;  // bottoms of the line boxes share the line's foot
        out.push_back(std::move(p));
      }
      y += h;
    }
    return out;
  }

 private:
  static void Note(Line& l, float size, float height) {
    l.maxSize = std::max(l.maxSize, size);
    l.maxHeight = std::max(l.maxHeight, height);
  }

  void Place(const TextRun& run, float width, float trimmedWidth, float height) {
    Line* line = &lines_.back();
    // An empty line takes its first piece whatever the width, so an overlong word overflows
    // instead of wrapping forever. With width 100 and cursor 60, a word of 40 plus a space of 8
    // still fits; the cursor then stands at 108 and the next word wraps.
    if (options_.wrap && !line->runs.empty() && line->cursor + trimmedWidth > options_.width + 0.01f) {
      lines_.emplace_back();
      // Growing the vector may move its lines, so the pointer has to be fetched again.
      line = &lines_.back();
    }
    Note(*line, run.size, height);
    // Neighbouring words of one style join into a single run, measured again as a whole, so a line
    // in one style is drawn as one piece of text.
    if (!line->runs.empty() && SameStyle(line->runs.back().run, run)) {
      PlacedRun& last = line->runs.back();
      last.run.text += run.text;
      last.box.width = measure_(last.run.text, run.size, run.bold).width;
    } else {
      line->runs.push_back({run, {line->cursor, 0, width, height}});
    }
    line->width = line->cursor + trimmedWidth;
    line->cursor += width;
  }

  float LineHeight(const Line& l) const { return std::max(l.maxHeight, l.maxSize * options_.lineSpacing); }

  // Column and Row read the alignment's value as row * 3 + column, so they depend on the
  // enumerators' order: 5 means the middle row, right column.
  int Column() const { return static_cast<int>(options_.alignment) % 3; }
  int Row() const { return static_cast<int>(options_.alignment) / 3; }
  float HorizontalStart(float lineWidth) const {
    // Negative when the line is wider than the rectangle: centred text then sticks out equally on
    // both sides, right-aligned text on the left.
    float free = options_.width - lineWidth;
    return Column() == 0 ? 0.0f : Column() == 1 ? free * 0.5f : free;
  }
  float VerticalStart(float total) const {
    float free = options_.height - total;
    return Row() == 0 ? 0.0f : Row() == 1 ? free * 0.5f : free;
  }

  // Options and measure are held by reference and must outlive the builder, as they do within
  // LayoutText.
  const TextLayoutOptions& options_;
  const TextMeasure& measure_;
  std::vector<Line> lines_;
};

}  // namespace

std::vector<PlacedRun> LayoutText(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                                  const TextMeasure& measure) {
  Builder b(options, measure);
  for (const TextRun& r : runs) b.Add(r);
  return b.Finish();
}

}  // namespace engine
