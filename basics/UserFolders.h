#pragma once
// The user's own folders by the XDG base directory rules: a variable that names an absolute
// folder wins; otherwise the folder lies under the home folder ($HOME, or "/" without one).
#include <string>

std::string ConfigHomeFolder();  // $XDG_CONFIG_HOME, else ~/.config: the settings file
std::string DataHomeFolder();    // $XDG_DATA_HOME, else ~/.local/share: the user's own data
