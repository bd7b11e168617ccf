/*
 * Parses marked-up text into styled runs and estimates the size of the label from them. Setters
 * that affect the runs only mark them stale; runs() parses again at the next read, and plain text,
 * line count and preferred sizes all go through it. Measuring works from an average glyph width,
 * not from font data, so sizes are approximate. The parsing helpers return an empty optional for
 * bad values, which makes Parse keep the tag as visible text.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/media/SpriteSet.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Ten regular characters at size 36 measure 10 * 36 * 0.55 = 198 units; in bold, 216.
constexpr float kAdvance = 0.55f;  // average glyph advance per unit of font size
constexpr float kBoldAdvance = 0.60f;

// Strips spaces only; tabs and other white space stay.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // Removes one pair of matching quotes. The length test keeps a lone quote from counting as both
  // the opening and the closing one.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  return s;
}

std::optional<float> ParseNumber(std::string_view s) {
  float v = 0.0f;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole string must be a number: "12a" and an empty string both fail. from_chars also
  // rejects a leading plus, so ParseSize takes the sign off first.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<Color> ParseColor(std::string_view s) {
  s = Unquote(s);
  // Doubles each digit of the short form, so #F80 becomes #FF8800.
  if (s.size() == 4 && s[0] == '#') {  // #RGB
    std::string full = "#";
    for (char c : s.substr(1)) full += std::string(2, c);
    return Color::FromHex(full);
  }
  if (!s.empty() && s[0] == '#') return Color::FromHex(s);
  static const std::array<std::pair<std::string_view, Color>, 9> names{{
      {"white", Color::white()},
      {"black", Color::black()},
      {"red", Color::red()},
      {"green", Color::green()},
      {"blue", Color::blue()},
      {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.5f, 0, 1}},
      {"purple", {0.63f, 0.13f, 0.94f, 1}},
      {"grey", Color::gray()},
  }};
  // Names match exactly, including case: "red" is found, "Red" is not.
  for (const auto& [name, color] : names)
    if (name == s) return color;
  return std::nullopt;
}

// Percentages refer to the base size, signed values to the size now in force. With base 36 and
// current 20, "50%" gives 18, "+4" gives 24, "-4" gives 16 and "30px" gives 30.
std::optional<float> ParseSize(std::string_view s, float current, float base) {
  s = Unquote(s);
  if (s.empty()) return std::nullopt;
  if (s.back() == '%') {
    auto v = ParseNumber(s.substr(0, s.size() - 1));
    return v ? std::optional<float>(base * *v / 100.0f) : std::nullopt;
  }
  // The length test leaves a bare "px" whole, so the string is not emptied before s[0] is read and
  // the number parse rejects it.
  if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
  if (s[0] == '+' || s[0] == '-') {
    auto v = ParseNumber(s.substr(1));
    return v ? std::optional<float>(current + (s[0] == '+' ? *v : -*v)) : std::nullopt;
  }
  return ParseNumber(s);
}

// Builds runs, merging characters of one style.
class RunBuilder {
 public:
  // Keeps a reference, so the vector must outlive the builder.
  explicit RunBuilder(std::vector<TextRun>& out) : out_(out) {}
  void Chars(std::string_view s, Color color, float size, bool bold) {
    if (s.empty()) return;
    if (!out_.empty()) {
      TextRun& last = out_.back();
      // Merges only with the run just before, so a sprite or line break always separates text.
      // Parse relies on this when it emits one stretch of text in several pieces.
      if (last.kind == TextRun::Kind::Text && last.color == color && last.size == size && last.bold == bold) {
        last.text += s;
        return;
      }
    }
    out_.push_back({TextRun::Kind::Text, std::string(s), color, size, bold});
  }
  void Break(Color color, float size, bool bold) { out_.push_back({TextRun::Kind::LineBreak, "", color, size, bold}); }
  void SpriteRun(std::string name, Color color, float size) {
    // Sprites are stored as not bold, whatever the surrounding style.
    out_.push_back({TextRun::Kind::Sprite, std::move(name), color, size, false});
  }

 private:
  std::vector<TextRun>& out_;
};

// Number of code points in UTF-8 text.
int CodePoints(std::string_view s) {
  int n = 0;
  // Counts each byte that is not a continuation byte (binary 10xxxxxx), so "é", two bytes in
  // UTF-8, counts as one.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

// Walks the text once, with a stack each for colour and size and a counter for bold. Opening tags
// push, closing tags pop, and each run takes the style on top at that moment. Since the stacks are
// independent, tags of different kinds may overlap without being properly nested.
std::vector<TextRun> Text::Parse(std::string_view text, Color baseColor, float baseSize, bool baseBold, bool rich) {
  std::vector<TextRun> runs;
  RunBuilder b(runs);
  // The base style sits at the bottom and is never popped, so back() is valid even after stray
  // closing tags.
  std::vector<Color> colors{baseColor};
  std::vector<float> sizes{baseSize};
  int boldDepth = 0;
  auto bold = [&] { return baseBold || boldDepth > 0; };
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n') {
      b.Break(colors.back(), sizes.back(), bold());
      ++i;
      continue;
    }
    std::size_t close = rich && c == '<' ? text.find('>', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      // Searching from i + 1 guarantees progress: a '<' with no '>' after it is taken as ordinary
      // text instead of being met again forever.
      std::size_t next = text.find_first_of(rich ? "<\n" : "\n", i + 1);
      if (next == std::string_view::npos) next = text.size();
      b.Chars(text.substr(i, next - i), colors.back(), sizes.back(), bold());
      i = next;
      continue;
    }
    std::string_view tag = Trim(text.substr(i + 1, close - i - 1));
    bool known = true;
    if (tag == "b") {
      ++boldDepth;
    } else if (tag == "/b") {
      // Extra closing tags must not push the depth below zero, or the next <b> would have no
      // effect.
      boldDepth = std::max(0, boldDepth - 1);
    } else if (tag == "br" || tag == "br/" || tag == "br /") {
      b.Break(colors.back(), sizes.back(), bold());
    } else if (tag == "/color") {
      if (colors.size() > 1) colors.pop_back();
    } else if (tag == "/size") {
      if (sizes.size() > 1) sizes.pop_back();
    } else if (tag.starts_with("color=")) {
      auto col = ParseColor(tag.substr(6));
      if (col) colors.push_back(*col);
      known = col.has_value();
    } else if (tag.starts_with("size=")) {
      auto size = ParseSize(tag.substr(5), sizes.back(), baseSize);
      if (size) sizes.push_back(*size);
      known = size.has_value();
    } else if (tag.starts_with("sprite name=")) {
      b.SpriteRun(std::string(Unquote(tag.substr(12))), colors.back(), sizes.back());
    } else if (tag.starts_with("sprite=")) {
      b.SpriteRun(std::string(Unquote(tag.substr(7))), colors.back(), sizes.back());
    } else {
      known = false;
    }
    if (known) {
      i = close + 1;
    } else {
      // Emits only the bracket and lets the loop read the rest as text. "<foo>x" arrives as "<"
      // and "foo>x", which the builder joins into one run.
      b.Chars("<", colors.back(), sizes.back(), bold());
      ++i;
    }
  }
  return runs;
}

std::optional<Text::Alignment> Text::AlignmentFromName(std::string_view name) {
  static const std::array<std::pair<std::string_view, Alignment>, 9> names{{
      {"TopLeft", Alignment::TopLeft},
      {"Top", Alignment::Top},
      {"TopRight", Alignment::TopRight},
      {"Left", Alignment::Left},
      {"Center", Alignment::Center},
      {"Right", Alignment::Right},
      {"BottomLeft", Alignment::BottomLeft},
      {"Bottom", Alignment::Bottom},
      {"BottomRight", Alignment::BottomRight},
  }};
  for (const auto& [n, a] : names)
    if (n == name) return a;
  return std::nullopt;
}

void Text::SetText(std::string text) {
  // Setting the same text again keeps the parsed runs.
  if (text == text_) return;
  text_ = std::move(text);
  runsDirty_ = true;
}
void Text::SetFontSize(float size) {
  fontSize_ = size;
  runsDirty_ = true;
}
void Text::SetBold(bool b) {
  bold_ = b;
  runsDirty_ = true;
}
void Text::SetRichText(bool v) {
  richText_ = v;
  runsDirty_ = true;
}
void Text::SetColor(Color c) {
  Graphic::SetColor(c);
  // Each run stores its own colour, so a new base colour needs a new parse.
  runsDirty_ = true;
}
void Text::SetOutlineWidth(float w) { outlineWidth_ = Clamp01(w); }

const std::vector<TextRun>& Text::runs() const {
  // The reference handed out points at the cache, whose contents are replaced by the first read
  // after a change.
  if (runsDirty_) {
    runs_ = Parse(text_, color(), fontSize_, bold_, richText_);
    runsDirty_ = false;
  }
  return runs_;
}

std::string Text::plainText() const {
  std::string out;
  for (const TextRun& r : runs()) {
    if (r.kind == TextRun::Kind::Text) out += r.text;
    if (r.kind == TextRun::Kind::LineBreak) out += '\n';
  }
  return out;
}

std::vector<Text::Line> Text::MeasureLines() const {
  // Starts with one line, so empty text counts as one line and a final break adds an empty one.
  std::vector<Line> lines(1);
  for (const TextRun& r : runs()) {
    if (r.kind == TextRun::Kind::LineBreak) {
      // The break's own size counts, which gives a blank line the height of the style in force
      // there.
      lines.back().height = std::max(lines.back().height, r.size);
      lines.emplace_back();
      continue;
    }
    // A sprite is estimated as a square, as wide as the font size.
    float advance =
        r.kind == TextRun::Kind::Sprite ? r.size : CodePoints(r.text) * r.size * (r.bold ? kBoldAdvance : kAdvance);
    lines.back().width += advance;
    lines.back().height = std::max(lines.back().height, r.size);
  }
  for (Line& l : lines)
    if (l.height == 0.0f) l.height = fontSize_;
  return lines;
}

int Text::lineCount() const { return static_cast<int>(MeasureLines().size()); }

// Takes the widest line between hard breaks; word wrapping plays no part here.
float Text::preferredWidth() const {
  float w = 0.0f;
  for (const Line& l : MeasureLines()) w = std::max(w, l.width);
  return w;
}

float Text::preferredHeight() const {
  const RectTransform* rt = rectTransform();
  float wrapWidth = wordWrapping_ && rt ? rt->rect().width : 0.0f;
  float h = 0.0f;
  for (const Line& l : MeasureLines()) {
    float rows = wrapWidth > 0.0f ? std::max(1.0f, std::ceil(l.width / wrapWidth)) : 1.0f;
    h += rows * l.height * lineSpacing_;
  }
  return h;
}

void Text::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // Width goes first, because with wrapping on preferredHeight reads the rectangle's width to
  // count rows.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}

QUIMBEL_ENUM_NAMES(Text::Alignment, {Text::Alignment::TopLeft, "TopLeft"}, {Text::Alignment::Top, "Top"},
                   {Text::Alignment::TopRight, "TopRight"}, {Text::Alignment::Left, "Left"},
                   {Text::Alignment::Center, "Center"}, {Text::Alignment::Right, "Right"},
                   {Text::Alignment::BottomLeft, "BottomLeft"}, {Text::Alignment::Bottom, "Bottom"},
                   {Text::Alignment::BottomRight, "BottomRight"})

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  // Goes through the setters, so loaded values get the same clamping and marking as values set
  // from code.
  v.Property("text", text_, [&](std::string t) { SetText(std::move(t)); });
  v.Property("fontSize", fontSize_, [&](float s) { SetFontSize(s); });
  v.Field("alignment", alignment_);
  v.Property("bold", bold_, [&](bool b) { SetBold(b); });
  v.Property("richText", richText_, [&](bool r) { SetRichText(r); });
  v.Field("wordWrapping", wordWrapping_);
  v.Field("lineSpacing", lineSpacing_);
  v.Property("outlineWidth", outlineWidth_, [&](float w) { SetOutlineWidth(w); });
  v.Field("outlineColor", outlineColor_);
  v.Field("faceDilate", faceDilate_);
  v.Field("spriteSet", spriteSet_);
  runsDirty_ = true;
}

}  // namespace engine
