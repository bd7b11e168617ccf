// VirtualCommentCtrl: the scrolling comment column of a live stream. Each pass pushes the rows
// on screen up by a row, adds the next comment at the bottom (the queue first, else a bot's
// comment in the current language) and fades out the oldest beyond _maxShow. A faded row is
// hidden and kept for the next comment, so a steady column clones no rows. The queue survives a
// disable; the rows do not.
#pragma once

#include <deque>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Sprite.h"
#include "engine/tween/Ease.h"
#include "game/cooking_live/Comment.h"
#include "game/cooking_live/CommentCtrl.h"
#include "game/core/TextArraySO.h"

class VirtualCommentCtrl : public engine::Script {
  QUIMBEL_COMPONENT(VirtualCommentCtrl, engine::Script)
 public:
  engine::Ref<CommentCtrl> _commentTemplate;  // the row cloned for each comment
  float _delayComment = 1.5f;
  engine::AudioClip* _sound = nullptr;
  engine::OrderedMap<std::string, TextArraySO*> _commentDatas;       // language name → comment texts
  engine::OrderedMap<std::string, TextArraySO*> m_FirstCommentData;  // not read
  TextArraySO* _botNameData = nullptr;
  std::vector<engine::Sprite*> _botAvatarts;
  float _delayEffect = 0.3f;
  float _spacing = 10.0f;
  int _maxShow = 5;
  engine::Ease _easeMove = engine::Ease::OutQuad;

  void Fields(engine::FieldVisitor& v) override;

  virtual bool Init(TextArraySO* bots, TextArraySO* comments);
  virtual void Clear();  // empties the queue
  virtual void StartComment();
  virtual void Stop();
  virtual void AddCmt(const Comment& comment);
  virtual Comment GetComment();
  virtual std::pair<std::string, std::string> RandomBotAndComment();
  virtual std::string RandBotName();
  virtual std::string RandComment();
  virtual engine::Sprite* RandBotAvatar();

  const std::list<engine::Ref<CommentCtrl>>& Showing() const { return m_CommentShowing; }
  std::size_t QueueSize() const { return _commentQueue.size(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Routine StartShowComment(VirtualCommentCtrl* self);
  void Pass();
  CommentCtrl* TakeRow();          // a kept row reset to the template's look, else a new clone
  void KeepRow(CommentCtrl& row);  // hidden until TakeRow hands it out again

  std::list<engine::Ref<CommentCtrl>> m_CommentShowing;  // newest first
  std::vector<engine::Ref<CommentCtrl>> pool_;           // faded rows, inactive
  bool m_ShowNext = false;
  std::deque<Comment> _commentQueue;
  engine::RoutineHandle loop_;
  bool startPending_ = false;
};
