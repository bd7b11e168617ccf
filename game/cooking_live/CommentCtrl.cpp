/*
 * Fills a comment row from a Comment: IsUser picks the character head or the avatar, and
 * FormatContent builds the text. That text is partly random when the content holds a marker, so
 * formatting the same comment twice can differ.
 */
#include "game/cooking_live/CommentCtrl.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/text/Utf16.h"

namespace {
// The search resumes after the inserted text, so a replacement that contains the mark cannot loop.
// The mark itself must not be empty.
std::string ReplaceAll(std::string text, std::string_view mark, std::string_view with) {
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
  return text;
}
}  // namespace

void CommentCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_commentTxt", _commentTxt);
  v.Field("_avatar", _avatar);
  v.Field("_cmtFrame", _cmtFrame);
  v.Field("_modelSelector", _modelSelector);
  v.Field("_maxChar", _maxChar);
  v.Field("_avtFrame", _avtFrame);
  v.Field("_nameColor", _nameColor);
  v.Field("_nameSize", _nameSize);
}

bool CommentCtrl::Init(const Comment& comment) {
  if (_avatar) {
    _avatar->gameObject().SetActive(!comment.IsUser);
    _avatar->SetSprite(comment.Avt);
  }
  if (_modelSelector) _modelSelector->gameObject().SetActive(comment.IsUser);
  if (comment.FrameCmt && _cmtFrame) _cmtFrame->SetSprite(comment.FrameCmt);
  if (_commentTxt) _commentTxt->SetText(FormatContent(comment.Content, _maxChar));
  return true;
}

std::string CommentCtrl::FormatContent(const std::string& content, int maxChar) {
  const bool hasEmoji = content.find(kEmoji) != std::string::npos;
  std::string text = hasEmoji ? ReplaceAll(content, kEmoji, "") : content;
  const auto limit = static_cast<std::size_t>(std::max(maxChar, 0));
  // Markers are already gone, so none is cut in half or counted: 35 units with a limit of 30
  // become 30 plus "...".
  if (engine::Utf16::Length(text) > limit) text = engine::Utf16::Substring(text, 0, limit) + "...";
  if (!hasEmoji) return text;
  const int count = engine::Random::Range(1, 4);
  for (int i = 0; i < count; ++i) text += kEmoji;
  // Drawn once for the whole row: "Hi (emoji)" with count 2 and n 7 gives "Hi " and two emoji_7
  // sprites.
  const int n = engine::Random::Range(0, kEmojiSprites);
  return ReplaceAll(text, kEmoji, fmt::format("<sprite name=emoji_{0}>", n));
}
