/*
 * Gives a test its own scratch directory, created under a random name by the constructor and
 * deleted by the destructor, so no path taken from it may be used once the object is gone.
 */
#pragma once
#include <filesystem>
#include <random>
#include <string>

namespace korvel {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device device;
        _path = std::filesystem::temp_directory_path() / ("korvel-test-" + std::to_string(device()) + std::to_string(device()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder()
    {
        // The error_code overload reports a failed removal instead of throwing it out of the
        // destructor, which would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}
