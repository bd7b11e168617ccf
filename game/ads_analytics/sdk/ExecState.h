// ExecState: progress of a start or an update that runs once per run.
#pragma once

namespace Zelmar::ZelmarCore {

enum class ExecState { NotStarted = 0, Processing = 1, Succeed = 2, Failed = 3 };

namespace ExecStates {
// A new start is allowed only when nothing ran yet or the last run failed.
inline bool CanStart(ExecState state) { return state == ExecState::NotStarted || state == ExecState::Failed; }
}  // namespace ExecStates

}  // namespace Zelmar::ZelmarCore
