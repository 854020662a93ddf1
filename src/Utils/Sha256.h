#ifndef TALLYPORT_UTILS_SHA256_H
#define TALLYPORT_UTILS_SHA256_H

// SHA-256 (FIPS 180-4), so that a downloaded setup can be checked against the digest published
// in the update information before it is started.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utils {

class Sha256 {
public:
    Sha256();

    void update(std::string_view bytes);
    // The digest as 64 lower-case hexadecimal digits; the object must not be updated afterwards.
    std::string finishHex();

    // The digest of a whole text, and of a file's bytes (nothing when the file cannot be read).
    static std::string hexOf(std::string_view bytes);
    static std::optional<std::string> hexOfFile(const std::string& path);

private:
    void compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0; // bytes so far
};

} // namespace Utils

#endif
