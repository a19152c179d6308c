#pragma once
// Where the game keeps its files on a desktop: the user's data folder for the store, a private temp
// folder for shared images. Folders we create are readable by the user only.
#include <filesystem>
#include <string>

namespace hm {

class UserFolders final {
public:
    // $XDG_DATA_HOME/hatchmath, or ~/.local/share/hatchmath when the variable is unset or relative.
    static std::filesystem::path Data();
    // <system temp>/hatchmath-<uid>.
    static std::filesystem::path Temp();
    // Creates the folder and any missing parents with mode 0700; an existing folder is left as it is.
    // On failure returns false and says why in `error`.
    static bool EnsurePrivate(const std::filesystem::path& folder, std::string& error);
};

}  // namespace hm
