/*
 * Keeps the title key and the follower number rather than finished strings, so WriteTexts can
 * localize them afresh each time the row is enabled. SetAchie stores both before writing, then
 * leaves the sprites to SetState, which may also be called alone.
 */
#include "game/cooking_live/AchieLine.h"

#include "engine/core/GameObject.h"
#include "engine/io/Localization.h"
#include "game/core/Utils.h"

void AchieLine::Fields(engine::FieldVisitor& v) {
  v.Field("_bg", _bg);
  v.Field("_icon", _icon);
  v.Field("_content", _content);
  v.Field("_requireTxt", _requireTxt);
  v.Field("_onBg", _onBg);
  v.Field("_offBg", _offBg);
  v.Field("_pickBg", _pickBg);
  v.Field("_onIcon", _onIcon);
  v.Field("_offIcon", _offIcon);
  v.Field("_pickIcon", _pickIcon);
}

void AchieLine::SetAchie(const std::string& achie, int requireFl, AchieState state) {
  _achieName = achie;
  _requireFl = requireFl;
  _isSetData = true;
  WriteTexts();
  SetState(state);
}

void AchieLine::SetState(AchieState state) {
  // Any state other than On or Off takes the pick sprites.
  engine::Sprite* bg = state == AchieState::On ? _onBg : state == AchieState::Off ? _offBg : _pickBg;
  engine::Sprite* icon = state == AchieState::On ? _onIcon : state == AchieState::Off ? _offIcon : _pickIcon;
  if (_bg) {
    _bg->SetSprite(bg);
    _bg->SetNativeSize();
  }
  if (_icon) {
    _icon->SetSprite(icon);
    _icon->SetNativeSize();
  }
}

void AchieLine::OnEnable() {
  // Before the first SetAchie there is no key to localize, so the texts stay as they are.
  if (_isSetData) WriteTexts();
}

void AchieLine::WriteTexts() {
  if (_content) _content->SetText(engine::Localization::Localize(_achieName));
  if (!_requireTxt) return;
  _requireTxt->gameObject().SetActive(_requireFl != 0);
  std::string text = engine::Localization::Localize("A.reachAchie");
  const std::string number = Qo::Utils::IntToString(_requireFl);
  // The search resumes behind the inserted number; with 500, "<> of <>" becomes "500 of 500".
  for (auto at = text.find("<>"); at != std::string::npos; at = text.find("<>", at + number.size()))
    text.replace(at, 2, number);
  _requireTxt->SetText(text);
}
