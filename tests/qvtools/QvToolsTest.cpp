// qvTools is loaded the way its callers load it: by file and export name.

#include <QLibrary>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>
#include <zlib.h>

namespace {

class QvToolsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lib.load()) << lib.errorString().toStdString(); }

    template <typename F>
    F Resolve(const char* name)
    {
        auto f = reinterpret_cast<F>(lib.resolve(name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }

    // A length-prefixed string: 4 bytes of length, then the bytes.
    static std::vector<unsigned char> Prefixed(const std::string& bytes)
    {
        std::vector<unsigned char> buf(4 + bytes.size());
        const std::uint32_t n = static_cast<std::uint32_t>(bytes.size());
        std::memcpy(buf.data(), &n, 4);
        std::memcpy(buf.data() + 4, bytes.data(), bytes.size());
        return buf;
    }

    QLibrary lib{QStringLiteral(QVTOOLS_PATH)};
};

TEST_F(QvToolsTest, Crc32OfLengthPrefixedStrings)
{
    auto crc = Resolve<std::uint32_t (*)(const void*)>("crc32");
    auto abc = Prefixed("abc");
    EXPECT_EQ(crc(abc.data() + 4), 0x352441C2u);
    auto check = Prefixed("123456789");
    EXPECT_EQ(crc(check.data() + 4), 0xCBF43926u);
    auto empty = Prefixed("");
    EXPECT_EQ(crc(empty.data() + 4), 0u);
    EXPECT_EQ(crc(nullptr), 0u);
    // Two-byte units are taken as bytes.
    auto wide = Prefixed(std::string("a\0b\0c\0", 6));
    EXPECT_NE(crc(wide.data() + 4), 0x352441C2u);
}

TEST_F(QvToolsTest, Swaps)
{
    auto swapbytes = Resolve<std::uint32_t (*)(std::uint32_t)>("swapbytes");
    auto swapword = Resolve<std::uint32_t (*)(std::uint32_t)>("swapword");
    EXPECT_EQ(swapbytes(0x12345678u), 0x7856u);
    EXPECT_EQ(swapword(0x12345678u), 0x78563412u);
    EXPECT_EQ(swapword(swapword(0xDEADBEEFu)), 0xDEADBEEFu);
}

TEST_F(QvToolsTest, CopyAndAddresses)
{
    auto copydata = Resolve<std::uintptr_t (*)(std::uintptr_t, std::uintptr_t, std::uint32_t)>("copydata");
    auto stringaddress = Resolve<std::uintptr_t (*)(std::uintptr_t)>("stringaddress");
    auto objectaddress = Resolve<std::uintptr_t (*)(std::uintptr_t)>("objectaddress");

    char buf[] = "abcdefgh";
    const auto src = reinterpret_cast<std::uintptr_t>(buf);
    // The destination lies inside the source, behind its start.
    EXPECT_EQ(copydata(src, src + 2, 6), src + 2);
    EXPECT_STREQ(buf, "ababcdef");

    const char* text = "Pellinor";
    const auto addressOfVariable = reinterpret_cast<std::uintptr_t>(&text);
    EXPECT_EQ(stringaddress(addressOfVariable), reinterpret_cast<std::uintptr_t>(text));
    EXPECT_EQ(objectaddress(0xCAFEu), 0xCAFEu);
}

TEST_F(QvToolsTest, DoesNotDisturbZlib)
{
    // Loading the library must not replace zlib's crc32 for the rest of the process.
    Resolve<std::uint32_t (*)(const void*)>("crc32");
    const unsigned char abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(::crc32(0L, abc, 3), 0x352441C2u);
}

}  // namespace
