// Registration of the UI shell: start-up, the navigator, loading, home, its badges and character.
#pragma once

void RegisterUiShell();
