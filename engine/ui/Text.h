// Text: a rich-text label. The text is parsed into runs (colour, size, bold, inline sprite, line
// break) for drawing and for tests; sizes are estimated from the font size for layout.
// Tags: <color=#RRGGBB[AA]|name>…</color>, <size=N|N%|+N|-N>…</size>, <b>…</b>, <br>,
// <sprite name=NAME> (quotes optional, NAME looked up in the text's sprite set); "\n" breaks a
// line. Unknown tags stay as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class SpriteSet;

struct TextRun {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;  // Text: the characters; Sprite: the sprite name
  Color color;
  float size = 0.0f;
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

class Text : public Graphic, public ILayoutElement {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
  static std::optional<Alignment> AlignmentFromName(std::string_view name);

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  Alignment alignment() const { return alignment_; }
  void SetAlignment(Alignment a) { alignment_ = a; }
  bool bold() const { return bold_; }
  void SetBold(bool b);
  bool richText() const { return richText_; }
  void SetRichText(bool v);
  bool wordWrapping() const { return wordWrapping_; }
  void SetWordWrapping(bool v) { wordWrapping_ = v; }
  float lineSpacing() const { return lineSpacing_; }  // line height as a multiple of the size
  void SetLineSpacing(float v) { lineSpacing_ = v; }
  void SetColor(Color c) override;

  // Outline drawn around the glyphs: width in [0, 1] of the glyph size, colour, face dilation.
  float outlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float w);
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color c) { outlineColor_ = c; }
  float faceDilate() const { return faceDilate_; }
  void SetFaceDilate(float d) { faceDilate_ = d; }
  // The sprites inline tags name; none draws each as a square in the text's colour.
  SpriteSet* spriteSet() const { return spriteSet_; }
  void SetSpriteSet(SpriteSet* set) { spriteSet_ = set; }

  // The parsed runs (adjacent characters with the same style form one run).
  const std::vector<TextRun>& runs() const;
  // The text without tags, line breaks as "\n" and inline sprites left out.
  std::string plainText() const;
  int lineCount() const;

  // Estimated extent of the text on one line per hard break (wrapped to the rect when wrapping).
  float preferredWidth() const override;
  float preferredHeight() const override;
  void SetNativeSize() override;  // the rectangle takes the preferred size

  // Parses rich text with a base style (exposed for tests and drawing).
  static std::vector<TextRun> Parse(std::string_view text, Color color, float size, bool bold, bool rich);

 private:
  struct Line {
    float width = 0.0f;
    float height = 0.0f;
  };
  std::vector<Line> MeasureLines() const;

  std::string text_;
  float fontSize_ = 36.0f;
  Alignment alignment_ = Alignment::TopLeft;
  bool bold_ = false;
  bool richText_ = true;
  bool wordWrapping_ = true;
  float lineSpacing_ = 1.2f;
  float outlineWidth_ = 0.0f;
  Color outlineColor_ = Color::black();
  float faceDilate_ = 0.0f;
  SpriteSet* spriteSet_ = nullptr;
  mutable std::vector<TextRun> runs_;
  mutable bool runsDirty_ = true;
};

}  // namespace engine
