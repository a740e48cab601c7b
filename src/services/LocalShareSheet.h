#pragma once
#include "services/FileStorage.h"
#include "services/ShareSheet.h"

#include <filesystem>

namespace korvel {

// The share sheet of this desktop build: the picture is written as FileName.png into the
// persistent folder's Shared/ (over an earlier one of that name) and one log line says where
// and how big it is.
class LocalShareSheet final : public ShareSheet {
public:
    static constexpr const char* FOLDER = "Shared";

    explicit LocalShareSheet(const std::filesystem::path& persistentFolder);

    void Share(const Picture& picture) override;

    // Where a picture of that name lands.
    std::filesystem::path PathOf(const std::string& fileName) const;

private:
    FileStorage _storage;
};

}
