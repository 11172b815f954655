/*
 * Builds both folder paths from the environment, read afresh on each call, without checking that
 * the folder exists.
 */
#include "basics/UserFolders.h"

#include <cstdlib>

namespace {

std::string XdgFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    // An empty or relative value counts as unset: "conf" with HOME=/home/u gives /home/u/.config.
    if (value && value[0] == '/')
        return value;
    const char* home = std::getenv("HOME");
    const std::string base = home && home[0] ? home : "";
    return base + underHome;
}

}  // namespace

std::string ConfigHomeFolder() { return XdgFolder("XDG_CONFIG_HOME", "/.config"); }

std::string DataHomeFolder() { return XdgFolder("XDG_DATA_HOME", "/.local/share"); }
