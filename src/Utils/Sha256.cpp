/*
 * Computes SHA-256 digests incrementally. update packs bytes into a 64-byte block buffer and calls
 * compress for each full block, which folds it into the eight-word state. finishHex feeds the
 * padding and length through update itself, so the last blocks take the same path, and then prints
 * the state. hexOf and hexOfFile each use one fresh object, since finishHex leaves the state
 * final.
 */
#include "Utils/Sha256.h"

#include "Utils/Platform.h"

#include <fstream>

namespace Utils {

namespace {

// SHA-256 round constants; compress adds one of them in each of its 64 rounds, in this order.
constexpr std::array<std::uint32_t, 64> roundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// The starting hash value. The constructor copies it into state_, so each new object begins a
// fresh digest.
constexpr std::array<std::uint32_t, 8> initialState = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::uint32_t rotateRight(std::uint32_t value, int bits) {
    return (value >> bits) | (value << (32 - bits));
}

} // namespace

Sha256::Sha256() : state_(initialState) {}

void Sha256::update(std::string_view bytes) {
    // Counted before buffering, so length_ includes bytes still waiting in buffer_.
    length_ += bytes.size();
    for (const char c : bytes) {
        buffer_[buffered_++] = static_cast<std::uint8_t>(c);
        if (buffered_ == buffer_.size()) {
            compress(buffer_.data());
            buffered_ = 0;
        }
    }
}

std::string Sha256::finishHex() {
    // Taken before the padding goes through update, which raises length_ further; the encoded
    // length must cover the message only.
    const std::uint64_t bitLength = length_ * 8;
    // Padding: a one bit, zeros up to 56 bytes into a block, then the length big-endian.
    std::string padding(1, static_cast<char>(0x80));
    // Makes buffered_ plus the padding a multiple of 64. With 3 bytes buffered, 1 + 52 zeros + 8
    // length bytes = 61 fill the block; with 60 buffered, 1 + 59 + 8 = 68 fill this block and one
    // more.
    padding.append((buffered_ < 56 ? 55 - buffered_ : 119 - buffered_), '\0');
    for (int shift = 56; shift >= 0; shift -= 8)
        padding += static_cast<char>((bitLength >> shift) & 0xff);
    update(padding);

    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    // Each state word prints as eight hex digits, most significant nibble first, so eight words
    // give 64 characters.
    for (const std::uint32_t word : state_) {
        for (int shift = 28; shift >= 0; shift -= 4)
            hex += digits[(word >> shift) & 0xf];
    }
    return hex;
}

std::string Sha256::hexOf(std::string_view bytes) {
    Sha256 hash;
    hash.update(bytes);
    return hash.finishHex();
}

std::optional<std::string> Sha256::hexOfFile(const std::string& path) {
    std::ifstream file(Platform::toPath(path), std::ios::binary);
    if (!file)
        return std::nullopt;
    Sha256 hash;
    std::array<char, 64 * 1024> chunk;
    // The read that reaches end of file still stores a partial chunk, which gcount reports, so
    // that chunk is hashed before the loop ends.
    while (file) {
        file.read(chunk.data(), chunk.size());
        hash.update(std::string_view(chunk.data(), static_cast<std::size_t>(file.gcount())));
    }
    // End of file also sets failbit, so only badbit marks a read error.
    if (file.bad())
        return std::nullopt;
    return hash.finishHex();
}

void Sha256::compress(const std::uint8_t* block) {
    std::array<std::uint32_t, 64> w;
    for (std::size_t i = 0; i < 16; ++i) {
        w[i] = (std::uint32_t{block[4 * i]} << 24) | (std::uint32_t{block[4 * i + 1]} << 16) |
               (std::uint32_t{block[4 * i + 2]} << 8) | std::uint32_t{block[4 * i + 3]};
    }
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 =
            rotateRight(w[i - 15], 7) ^ rotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 =
            rotateRight(w[i - 2], 17) ^ rotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // Works on copies, so the state changes only through the addition at the end.
    auto [a, b, c, d, e, f, g, h] = state_;
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t s1 = rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + roundConstants[i] + w[i];
        const std::uint32_t s0 = rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + majority;
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<std::uint32_t, 8> mixed = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < 8; ++i)
        state_[i] += mixed[i];
}

} // namespace Utils
