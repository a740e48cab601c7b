#pragma once
#include "support/CommandOutcome.h"
#include "support/ContentServerProcess.h"

#include <filesystem>
#include <string>

namespace korvel {

// The game program run headless once over a whole script, in `folder` (where its screenshots
// land) with its persistent folder `folder`/data, against `server`, seeded; what it printed.
inline CommandOutcome RunScriptedGame(const std::filesystem::path& folder, const std::filesystem::path& script,
                                      const ContentServerProcess& server)
{
    const std::filesystem::path program = std::filesystem::path(KORVEL_BIN_DIR) / "korvel23";
    return RunCommand("cd '" + folder.string() + "' && '" + program.string() + "' --headless --script '" + script.string()
                      + "' --data-dir '" + (folder / "data").string() + "' --package-dir '" + KORVEL_PACKAGE_DIR
                      + "' --content-server " + server.BaseUrl() + " --face-server " + server.FaceServerUrl()
                      + " --random-seed 23 --log '" + (folder / "game.log").string() + "' 2>/dev/null");
}

}
