// DirectPopup: opening a dialog by activating it, without its intro: it is drawn over the open
// dialogs, its overlay and content are fully shown (a previous outro may have faded them), and it
// joins the open dialogs so that its Popup hide closes it as usual.
#pragma once

class Popup;

namespace DirectPopup {
void Activate(Popup& popup);
}
