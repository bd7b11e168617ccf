/*
 * Opens a dialog fully shown, without playing its intro. The list entry, draw order and visuals
 * are all put right before the object becomes active.
 */
#include "game/progression/DirectPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/Popup.h"

namespace DirectPopup {

void Activate(Popup& popup) {
  Popup::RemoveActivePopup(&popup);
  Popup::AddActivePopup(&popup);
  popup.transform().SetAsLastSibling();
  // Reset before activating: an intro played on enable must not be cut.
  if (engine::CanvasGroup* overlay = popup.Overlay()) {
    // Running tweens are stopped first; an unfinished fade would otherwise overwrite the alpha set
    // next.
    engine::Tweens::Kill(&overlay->gameObject());
    overlay->SetAlpha(1.0f);
  }
  if (UIAnim* content = popup.PopupAnim()) {
    engine::Tweens::Kill(&content->gameObject());
    content->transform().SetLocalScale({1, 1, 1});
    if (auto* group = content->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
  }
  popup.gameObject().SetActive(true);
}

}  // namespace DirectPopup
