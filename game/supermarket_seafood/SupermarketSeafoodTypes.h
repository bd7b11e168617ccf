// Registers the supermarket and seafood types for scenes.
#pragma once

void RegisterSupermarketSeafood();
