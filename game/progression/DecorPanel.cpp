/*
 * Opens and closes the decor shop and shifts home's decor view along with it. ShowPanel runs the
 * intro and may then click a category tab; the close button runs the outro and hands over to
 * home's intro. The view moves by _moveY on the way in and by the same amount back on the way out,
 * so intros and outros must come in pairs.
 */
#include "game/progression/DecorPanel.h"

#include <charconv>
#include <optional>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/HomePanel.h"
#include "game/ui/IIntro.h"
#include "game/ui/IOuttro.h"
#include "game/ui/UIManager.h"

namespace {
// Tries the enum name first, then a whole number from 0 to 4. "2" gives the category with value 2,
// while "2a" and "7" give nothing.
std::optional<TypeItemDecor> ParseType(const std::string& text) {
  if (text.empty()) return std::nullopt;
  if (auto named = engine::EnumFromName<TypeItemDecor>(text)) return named;
  int number = 0;
  auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || at != text.data() + text.size() || number < 0 || number > 4) return std::nullopt;
  return static_cast<TypeItemDecor>(number);
}
}  // namespace

void DecorPanel::Fields(engine::FieldVisitor& v) {
  v.Field("buttonX", buttonX);
  v.Field("_moveY", _moveY);
  v.Field("_animPanel", _animPanel);
}

void DecorPanel::Awake() {
  engine::Ref<DecorPanel> self(this);
  if (buttonX)
    buttonX->onClick.Add(this, [self] {
      if (!self) return;
      self->ShowOuttro([] {
        if (HomePanel* home = UIManager::Instance()->Home()) home->ShowIntro(nullptr);
      });
    });
  _buttonTypeDecors.clear();
  for (ButtonTypeDecor* tab : GetComponentsInChildren<ButtonTypeDecor>(false)) _buttonTypeDecors.emplace_back(tab);
}

void DecorPanel::ShowPanel(const std::string& directToType, std::function<void()> callback) {
  // Runs first so that the panel is active before a tab is clicked. An empty or unknown category
  // still opens the shop, just without a click.
  ShowIntro(std::move(callback));
  const std::optional<TypeItemDecor> type = ParseType(directToType);
  if (!type) return;
  for (auto& tab : _buttonTypeDecors)
    if (tab && tab->type == *type) {
      tab->OnClick();
      return;
    }
}

void DecorPanel::MoveHomeDecor(float by, float duration) {
  HomePanel* home = UIManager::Instance()->Home();
  engine::Transform* view = home ? home->MainDecor() : nullptr;
  if (!view) return;
  // The target is counted from the current height, so shifts add up: from y 40 with _moveY 300 the
  // intro ends at 340 and the outro returns to 40. This holds only if one move has ended before
  // the next begins.
  const float y = view->localPosition().y;
  engine::Tweens::LocalMoveY(*view, y + by, duration);
}

void DecorPanel::ShowIntro(std::function<void()> onCompleted) {
  gameObject().SetActive(true);
  IIntro* intro = _animPanel ? _animPanel->Intro() : nullptr;
  // Takes the intro's duration so that view and panel move in step; without an intro it is zero.
  MoveHomeDecor(_moveY, intro ? intro->IntroDuration() : 0.0f);
  if (_animPanel) {
    _animPanel->ShowIntro(std::move(onCompleted));
  } else if (onCompleted) {
    // The caller may be waiting for this, so it runs even when there is no animation.
    onCompleted();
  }
}

void DecorPanel::ShowOuttro(std::function<void()> onCompleted) {
  // Sent before the slide, so views showing a preview go back to the equipped item while the shop
  // closes.
  ItemDecorManager::ResetPreview().Invoke(true);
  IOuttro* outro = _animPanel ? _animPanel->Outtro() : nullptr;
  MoveHomeDecor(-_moveY, outro ? outro->OuttroDuration() : 0.0f);
  engine::Ref<DecorPanel> self(this);
  // The callback runs while the panel is still active; self is tested only afterwards, since the
  // callback could have removed the panel.
  auto done = [self, cb = std::move(onCompleted)] {
    if (cb) cb();
    if (self) self->gameObject().SetActive(false);
  };
  if (_animPanel) {
    _animPanel->ShowOutro(done);
  } else {
    done();
  }
}
