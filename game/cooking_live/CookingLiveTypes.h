// Registers the cooking and live-stream types (and the shared screen bases) for scenes.
#pragma once

void RegisterCookingLive();
