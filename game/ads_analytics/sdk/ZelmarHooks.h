// The SDK's load-time hooks, one function per engine phase.
#pragma once

namespace Zelmar::ZelmarCore::ZelmarHooks {

void BeforeSplash();      // data folder, device facts and device id
void BeforeFirstScene();  // the SDK start
void AfterFirstScene();   // pumps, player facts, play time, retention, configuration events, prompt

}  // namespace Zelmar::ZelmarCore::ZelmarHooks
