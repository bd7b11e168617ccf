// Registers the ads and analytics subsystem's component types.
#pragma once

void RegisterAdsAnalytics();
