// CommentCtrl: one row of the comment column: the avatar (bots) or the player's character head,
// the bubble and the text, cut to _maxChar characters, its "(emoji)" markers one inline emoji.
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cooking_live/Comment.h"
#include "game/cooking_live/ModelSelector.h"

class CommentCtrl : public engine::Script {
  QUIMBEL_COMPONENT(CommentCtrl, engine::Script)
 public:
  static constexpr const char* kEmoji = "(emoji)";
  static constexpr int kEmojiSprites = 20;  // emoji_0 … emoji_19

  engine::Ref<engine::Text> _commentTxt;
  engine::Ref<engine::Image> _avatar;
  engine::Ref<engine::Image> _cmtFrame;
  engine::Ref<ModelSelector> _modelSelector;
  int _maxChar = 30;
  engine::Ref<engine::Image> _avtFrame;  // not read
  std::string _nameColor;                // not read
  int _nameSize = 0;                     // not read

  void Fields(engine::FieldVisitor& v) override;

  bool Init(const Comment& comment);
  // The row's text: markers removed, cut to maxChar UTF-16 units plus "...", then one to three
  // markers again when there were any, all shown as the same emoji sprite.
  static std::string FormatContent(const std::string& content, int maxChar);
};
