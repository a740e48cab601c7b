/*
 * Turns a pass phrase and a file's salt into the raw key that opens the file. Prepare and KeyFor
 * read the salt from the file's head and meet in Pending, which starts one derivation per salt and
 * shares its future. Prepare leaves it running, while KeyFor waits for the result. The mutex
 * guards the map, not the derivation.
 */
#include "services/CipherKeys.h"
#include "services/SqlError.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <fstream>
#include <optional>

namespace korvel {

namespace {
// The salt at the head of an encrypted file; empty for a missing or empty file.
std::optional<std::string> SaltOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string salt(CipherKeys::SALT_BYTES, '\0');
    // A file shorter than SALT_BYTES fails the read and counts as having no salt, just like a
    // missing one.
    if (!file || !file.read(salt.data(), static_cast<std::streamsize>(salt.size())))
        return std::nullopt;
    return salt;
}

std::string NewSalt()
{
    std::string salt(CipherKeys::SALT_BYTES, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1)
        throw SqlError("cannot make a salt for a new encrypted file");
    return salt;
}

void AppendHex(std::string& out, const unsigned char* bytes, std::size_t count)
{
    constexpr char DIGITS[] = "0123456789abcdef";
    for (std::size_t i = 0; i < count; ++i) {
        out += DIGITS[bytes[i] >> 4];
        out += DIGITS[bytes[i] & 0x0f];
    }
}
}

CipherKeys::CipherKeys(std::string passPhrase) : _passPhrase(std::move(passPhrase)) { }

// _bySalt is declared last and so destroyed first. Letting go of the last future of a std::async
// task waits for that task, so a derivation still running ends while the _passPhrase it reads
// exists.
CipherKeys::~CipherKeys()
{
    for (auto& [salt, key] : _bySalt) {
        if (key.valid() && key.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            try {
                // A shared_future gives out a const reference; the cast allows wiping the stored
                // key itself instead of a copy.
                std::string& raw = const_cast<std::string&>(key.get());
                OPENSSL_cleanse(raw.data(), raw.size());
            } catch (...) {
                // A derivation that failed holds no key.
            }
        }
    }
}

std::string CipherKeys::Derive(std::string_view passPhrase, const std::string& salt)
{
    std::array<unsigned char, KEY_BYTES> key {};
    if (PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), KDF_ITERATIONS,
                          EVP_sha512(), static_cast<int>(key.size()), key.data())
        != 1)
        throw SqlError("cannot derive a file's key");
    std::string raw = "x'";
    // Two hex digits per byte plus x and two quotes: 3 + 2 * (32 + 16) = 99 characters. Reserving
    // them keeps the string from moving and leaving parts of the key in freed memory.
    raw.reserve(3 + 2 * (KEY_BYTES + SALT_BYTES));
    AppendHex(raw, key.data(), key.size());
    AppendHex(raw, reinterpret_cast<const unsigned char*>(salt.data()), salt.size());
    raw += '\'';
    // Unlike a plain memset before the end of a function, this is not optimised away.
    OPENSSL_cleanse(key.data(), key.size());
    return raw;
}

void CipherKeys::Prepare(const std::filesystem::path& path)
{
    if (const auto salt = SaltOf(path))
        Pending(*salt);
}

std::string CipherKeys::KeyFor(const std::filesystem::path& path)
{
    const auto salt = SaltOf(path);
    // Without a salt in the file, each call makes a new one and so a different key. A derivation
    // that failed throws its error here, out of get().
    return Pending(salt ? *salt : NewSalt()).get();
}

std::shared_future<std::string> CipherKeys::Pending(const std::string& salt)
{
    std::lock_guard lock(_mutex);
    auto& key = _bySalt[salt];
    // A new map entry holds an invalid future, which marks a salt not asked for yet. The lock
    // covers just the start of the task, so other salts need not wait for this derivation.
    if (!key.valid())
        key = std::async(std::launch::async, [this, salt] { return Derive(_passPhrase, salt); }).share();
    return key;
}

}
