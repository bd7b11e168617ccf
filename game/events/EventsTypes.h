// Registers the seasonal event types for scenes.
#pragma once

void RegisterEvents();
