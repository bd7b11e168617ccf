// Registration of the UI foundations: the animation kit, dialogs, transitions, coin displays,
// the bonus bar and the small button effects.
#pragma once

void RegisterUiFoundations();
