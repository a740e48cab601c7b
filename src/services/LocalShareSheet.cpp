/*
 * Shares a picture by writing its PNG bytes through FileStorage and logging the result. Share and
 * PathOf build the name with one helper, so they agree on the file. A refused name, an empty
 * picture or a failed write ends as an error in the log.
 */
#include "services/LocalShareSheet.h"

#include "core/Log.h"

#include <exception>
#include <string>

namespace korvel {

namespace {
std::string RelativePath(const std::string& fileName)
{
    return std::string(LocalShareSheet::FOLDER) + "/" + fileName + ".png";
}
}

LocalShareSheet::LocalShareSheet(const std::filesystem::path& persistentFolder) : _storage(persistentFolder) { }

std::filesystem::path LocalShareSheet::PathOf(const std::string& fileName) const
{
    return _storage.PathOf(RelativePath(fileName));
}

void LocalShareSheet::Share(const Picture& picture)
{
    // The name becomes a file name: nothing that could leave the folder.
    if (!FileStorage::IsPlainFileName(picture.FileName) || picture.Png.empty()) {
        Log::Error("Share sheet: nothing to share under the name \"" + picture.FileName + "\"");
        return;
    }
    // The check above saw the name without folder and extension: "cat" passes and becomes
    // Shared/cat.png.
    const std::string name = RelativePath(picture.FileName);
    try {
        _storage.WriteBytes(name, picture.Png);
    } catch (const std::exception& error) {
        Log::Error("Share sheet: cannot write " + name + ": " + error.what());
        return;
    }
    Log::Line("Share sheet: shared " + _storage.PathOf(name).string() + " (" + std::to_string(picture.Width) + " x "
              + std::to_string(picture.Height) + ", " + std::to_string(picture.Png.size()) + " bytes)");
}

}
