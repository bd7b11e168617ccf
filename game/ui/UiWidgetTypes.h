// Registers the UI widget components: tween components, tutorial gating, screen fitting,
// localized images and texts, image states and outlines, selection widgets, toasts and effects.
#pragma once

void RegisterUiWidgets();
