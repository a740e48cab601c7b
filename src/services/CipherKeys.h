#pragma once
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace korvel {

// The keys of the encrypted files, each derived from the pass phrase and its file's salt as
// the cipher library derives it, kept in the raw form the library takes instead of the pass
// phrase ("x'<key><salt>'"): an open with it costs a few milliseconds, not a derivation.
// Each salt is derived once per run, whichever thread asks first. The keys live in memory
// only; they are never logged and never written.
class CipherKeys {
public:
    // The cipher library's own key derivation, which the files are made with.
    static constexpr int KDF_ITERATIONS = 256000;
    static constexpr std::size_t KEY_BYTES = 32;
    static constexpr std::size_t SALT_BYTES = 16;

    explicit CipherKeys(std::string passPhrase);
    ~CipherKeys();
    CipherKeys(const CipherKeys&) = delete;
    CipherKeys& operator=(const CipherKeys&) = delete;

    // Starts deriving the key of the file at `path` on a thread of its own; nothing for a
    // file that does not exist yet.
    void Prepare(const std::filesystem::path& path);
    // The raw key of the file at `path`: the one prepared for its salt (waiting for it), or
    // derived now. A file that does not exist yet, or is empty, gets a new salt, which the
    // library writes into it when it makes it; the pass phrase opens it like any other.
    std::string KeyFor(const std::filesystem::path& path);

    // The raw key for `salt` (SALT_BYTES bytes).
    static std::string Derive(std::string_view passPhrase, const std::string& salt);

private:
    std::shared_future<std::string> Pending(const std::string& salt);

    const std::string _passPhrase;
    std::mutex _mutex;
    std::map<std::string, std::shared_future<std::string>> _bySalt;
};

}
