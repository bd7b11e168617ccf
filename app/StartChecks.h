// StartChecks: what the program needs before it runs — its assets with the main scene, and a
// data folder it can write — checked before anything starts, so a run that cannot work says why.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The first reason the program cannot run, or nothing.
std::optional<std::string> StartProblem(const std::filesystem::path& assetsRoot, const std::filesystem::path& dataDir,
                                        const std::string& mainScene);

}  // namespace app
