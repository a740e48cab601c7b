#include "services/FileStorage.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace korvel {

namespace fs = std::filesystem;

FileStorage::FileStorage(fs::path root) : _root(std::move(root)) { }

fs::path FileStorage::PathOf(std::string_view relative) const
{
    const fs::path path(relative);
    if (path.is_absolute())
        throw std::invalid_argument("absolute path where a relative one is expected: " + std::string(relative));
    for (const auto& part : path)
        if (part == "..")
            throw std::invalid_argument("path climbs out of its folder: " + std::string(relative));
    return _root / path;
}

bool FileStorage::Exists(std::string_view relative) const
{
    std::error_code error;
    return fs::is_regular_file(PathOf(relative), error);
}

void FileStorage::WriteBytes(std::string_view relative, const std::vector<std::uint8_t>& bytes) const
{
    const auto target = PathOf(relative);
    fs::create_directories(target.parent_path());
    auto temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, target);
}

void FileStorage::CopyFrom(const fs::path& source, std::string_view relative) const
{
    const auto target = PathOf(relative);
    fs::create_directories(target.parent_path());
    auto temporary = target;
    temporary += ".part";
    fs::copy_file(source, temporary, fs::copy_options::overwrite_existing);
    fs::rename(temporary, target);
}

void FileStorage::CreateFolder(std::string_view relative) const
{
    fs::create_directories(PathOf(relative));
}

std::vector<std::string> FileStorage::ListFiles(std::string_view folder, std::string_view extension) const
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(PathOf(folder), error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == extension)
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool FileStorage::IsPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == ".." || name.find("..") != std::string_view::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    });
}

}
