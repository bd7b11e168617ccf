// Registers the progression and decor types and the decor catalogue asset for scenes.
#pragma once

void RegisterProgression();
