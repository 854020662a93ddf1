/*
 * Checks Utils::Sha256 three ways: hexOf against known lowercase hex digests, a hash fed in uneven
 * pieces through update and finishHex against hexOf of the whole text, and hexOfFile on a written
 * file and on an absent one.
 */
#include "Utils/Sha256.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

using Utils::Sha256;

// EXPECT_EQ compares the returned std::string with this C string by content, not by pointer.
struct DigestCase {
    std::string input;
    const char* digest;
};

// FIPS 180-4 examples, and lengths around the 56-byte padding boundary where a second block
// of padding is needed.
TEST(Sha256Test, KnownDigests) {
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        {std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
        {std::string(63, 'x'), "75220b47218278e656f2013bb8f0c455a25eaf01e86c64924e9d48d89776d6f2"},
        {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
        {std::string(65, 'x'), "9537c5fdf120482f7d58d25e9ed583f52c02b4e304ea814db1633ad565aed7e9"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // The length is streamed so that a failure names its case, since the long inputs are too big
    // to print usefully.
    for (const DigestCase& c : cases)
        EXPECT_EQ(Sha256::hexOf(c.input), c.digest) << "length " << c.input.size();
}

TEST(Sha256Test, PiecesGiveTheDigestOfTheWhole) {
    const std::string text(200, 'q');
    Sha256 hash;
    // The pieces are 1, 63, 70 and 66 bytes: the first two end exactly at the 64-byte block edge,
    // the third fills the second block and spills into the third, and the last ends partway
    // through a fourth.
    hash.update(text.substr(0, 1));
    hash.update(text.substr(1, 63));
    hash.update(text.substr(64, 70));
    hash.update(text.substr(134));
    EXPECT_EQ(hash.finishHex(), Sha256::hexOf(text));
}

TEST(Sha256Test, FileDigestAndMissingFile) {
    TestSupport::TempFolder folder;
    // The two-argument constructor keeps the embedded NUL, where a C string would end, so the file
    // holds 100002 bytes.
    const std::string bytes = std::string(100000, '\x01') + std::string("\0\xff", 2);
    TestSupport::writeFile(folder / "setup.bin", bytes);
    EXPECT_EQ(Sha256::hexOfFile(folder / "setup.bin"), Sha256::hexOf(bytes));
    // An absent file gives no value at all rather than the digest of empty input.
    EXPECT_EQ(Sha256::hexOfFile(folder / "missing.bin"), std::nullopt);
}

} // namespace
