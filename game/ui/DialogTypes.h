// Registration of the dialogs: internet requirement, home popup queue, confirmations, rewards,
// settings, profile and rate-us.
#pragma once

void RegisterDialogs();
