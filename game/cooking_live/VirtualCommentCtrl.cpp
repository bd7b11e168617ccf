/*
 * Feeds a column of comment rows from one coroutine. StartComment launches the loop, or leaves it
 * to OnEnable while the object is inactive, and each turn calls Pass, which takes a comment from
 * GetComment and a row from TakeRow. Rows move from m_CommentShowing through a fade into pool_ and
 * back again. m_ShowNext keeps the loop alive; clearing it is how Stop, OnDisable and a missing
 * template end it.
 */
#include "game/cooking_live/VirtualCommentCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AudioManager.h"

namespace {
// Returns a pointer into the list, or null when it is empty, so it is valid only while the list
// stays unchanged. The index relies on the integer Range leaving out its upper bound: three
// elements give 0 to 2.
template <class T>
const T* Pick(const std::vector<T>& list) {
  return list.empty() ? nullptr : &list[engine::Random::Range(0, static_cast<int>(list.size()))];
}
}  // namespace

void VirtualCommentCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_commentTemplate", _commentTemplate);
  v.Field("_delayComment", _delayComment);
  v.Field("_sound", _sound);
  v.Field("_commentDatas", _commentDatas);
  v.Field("_FirstCommentData", m_FirstCommentData);
  v.Field("_botNameData", _botNameData);
  v.Field("_botAvatarts", _botAvatarts);
  v.Field("_delayEffect", _delayEffect);
  v.Field("_spacing", _spacing);
  v.Field("_maxShow", _maxShow);
  v.Field("_easeMove", _easeMove);
}

// Both lists must contain texts, but only the bots are stored; RandComment draws from
// _commentDatas by language.
bool VirtualCommentCtrl::Init(TextArraySO* bots, TextArraySO* comments) {
  if (!bots || !comments || bots->Texts.empty() || comments->Texts.empty()) {
    engine::Log::Warning("Bots or Comments is null!");
    return false;
  }
  _botNameData = bots;
  return true;
}

void VirtualCommentCtrl::Clear() { _commentQueue.clear(); }

void VirtualCommentCtrl::StartComment() {
  m_ShowNext = true;
  m_CommentShowing.clear();
  // A loop still waiting from an earlier start would see m_ShowNext true again and run beside the
  // new one, doubling the comments.
  if (loop_.IsRunning()) StopCoroutine(loop_);
  // Asked while the column is not yet active (its screen is being enabled): it starts with it.
  startPending_ = !gameObject().activeInHierarchy();
  if (!startPending_) loop_ = StartCoroutine(StartShowComment(this));
}

void VirtualCommentCtrl::OnEnable() {
  if (!startPending_) return;
  startPending_ = false;
  // Stop may have been called between the request and this enable; the start is then dropped.
  if (m_ShowNext) loop_ = StartCoroutine(StartShowComment(this));
}

// Only lowers the flag: the loop notices after its current wait and ends without another pass.
// Rows on screen and queued comments stay.
void VirtualCommentCtrl::Stop() { m_ShowNext = false; }

void VirtualCommentCtrl::AddCmt(const Comment& comment) { _commentQueue.push_back(comment); }

Comment VirtualCommentCtrl::GetComment() {
  // A bot's comment goes through the queue too, so the code below always has a front element to
  // take.
  if (_commentQueue.empty()) _commentQueue.push_back({RandBotAvatar(), nullptr, RandComment(), false});
  Comment next = _commentQueue.front();
  _commentQueue.pop_front();
  return next;
}

std::pair<std::string, std::string> VirtualCommentCtrl::RandomBotAndComment() { return {RandBotName(), RandComment()}; }

std::string VirtualCommentCtrl::RandBotName() {
  const std::string* name = _botNameData ? Pick(_botNameData->Texts) : nullptr;
  return name ? *name : std::string();
}

std::string VirtualCommentCtrl::RandComment() {
  TextArraySO* texts = nullptr;
  const std::string& language = engine::Localization::CurrentLanguage();
  if (!_commentDatas.TryGetValue(language, texts) || !texts || texts->Texts.empty()) {
    engine::Log::Error("VirtualCommentCtrl on '{}': no bot comments for {}", gameObject().path(), language);
    return {};
  }
  // The texts were found non-empty above, so Pick cannot return null here.
  return *Pick(texts->Texts);
}

engine::Sprite* VirtualCommentCtrl::RandBotAvatar() {
  engine::Sprite* const* avatar = Pick(_botAvatarts);
  return avatar ? *avatar : nullptr;
}

void VirtualCommentCtrl::OnDisable() {
  m_ShowNext = false;
  startPending_ = false;
  m_CommentShowing.clear();
  // The pooled rows are children and are destroyed below, so the pool is emptied with them. The
  // template is spared even if it is a child, since later rows are cloned from it.
  pool_.clear();
  for (engine::GameObject* row : gameObject().Children())
    if (!_commentTemplate || row != &_commentTemplate->gameObject()) engine::DestroyImmediate(row);
}

engine::Routine VirtualCommentCtrl::StartShowComment(VirtualCommentCtrl* self) {
  while (self->m_ShowNext) {
    self->Pass();
    co_await engine::WaitForSeconds{self->_delayComment};
  }
}

void VirtualCommentCtrl::Pass() {
  if (!_commentTemplate) {
    engine::Log::Error("VirtualCommentCtrl on '{}' has no row template", gameObject().path());
    m_ShowNext = false;
    return;
  }
  const engine::RectTransform* templateRect = _commentTemplate->transform().AsRectTransform();
  const float h = templateRect ? templateRect->rect().height : 0.0f;
  for (auto& row : m_CommentShowing) {
    if (!row) continue;
    engine::Transform& t = row->transform();
    // The target is measured from the row's present position, so a move must end before the next
    // pass to keep the spacing even; by default 0.3 s against 1.5 s. With a height of 80 and
    // spacing 10, a row at 0 goes to 90, then to 180.
    engine::Tweens::LocalMoveY(t, t.localPosition().y + h + _spacing, _delayEffect).SetEase(_easeMove);
  }
  CommentCtrl* row = TakeRow();
  row->Init(GetComment());
  m_CommentShowing.push_front(row);
  if (_sound)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(_sound);
  // One row is added per pass, so removing one is enough to hold the limit: with _maxShow 5, the
  // sixth row pushes out the first.
  if (static_cast<int>(m_CommentShowing.size()) <= _maxShow) return;
  engine::Ref<CommentCtrl> oldest = m_CommentShowing.back();
  // The row leaves the list before its fade ends, so later passes no longer move it; it enters the
  // pool only when it is invisible.
  m_CommentShowing.pop_back();
  if (!oldest) return;
  auto* group = oldest->GetComponent<engine::CanvasGroup>();
  if (!group) group = oldest->gameObject().AddComponent<engine::CanvasGroup>();
  engine::Ref<VirtualCommentCtrl> self = this;
  engine::UiTweens::Alpha(*group, 0.0f, _delayEffect).SetEase(_easeMove).OnComplete([self, oldest] {
    if (self && oldest) self->KeepRow(*oldest.Get());
  });
}

CommentCtrl* VirtualCommentCtrl::TakeRow() {
  while (!pool_.empty()) {
    engine::Ref<CommentCtrl> kept = pool_.back();
    pool_.pop_back();
    // A pooled row may have been destroyed in the meantime; its Ref is then empty and the next one
    // is tried.
    if (!kept) continue;
    CommentCtrl& row = *kept.Get();
    const CommentCtrl& model = *_commentTemplate.Get();
    row.transform().SetLocalPosition(model.transform().localPosition());
    row.transform().SetAsLastSibling();  // drawn over the older rows, as a fresh clone is
    if (auto* group = row.GetComponent<engine::CanvasGroup>()) {
      const auto* modelGroup = model.GetComponent<engine::CanvasGroup>();
      // The row was faded to 0 before it was kept and would otherwise return invisible.
      group->SetAlpha(modelGroup ? modelGroup->alpha() : 1.0f);
    }
    // A comment without a bubble keeps the row's own: the template's, not the last comment's.
    if (row._cmtFrame && model._cmtFrame) row._cmtFrame->SetSprite(model._cmtFrame->sprite());
    row.gameObject().SetActive(true);
    return &row;
  }
  engine::GameObject* clone = engine::Instantiate(&_commentTemplate->gameObject(), &gameObject());
  // The clone is switched on explicitly, as the template itself may be inactive.
  clone->SetActive(true);
  return clone->GetComponent<CommentCtrl>();
}

void VirtualCommentCtrl::KeepRow(CommentCtrl& row) {
  // TakeRow does not set a parent, so a row that was moved elsewhere is destroyed instead of being
  // reused outside this column.
  if (row.gameObject().parent() != &gameObject()) return engine::Destroy(&row.gameObject());
  row.gameObject().SetActive(false);
  pool_.emplace_back(&row);
}
