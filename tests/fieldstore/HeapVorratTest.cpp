// The heap reserve of the start: memory taken before, during and after a reserve keeps what was
// written into it (the reserve empties only free heap memory), on the main thread and on a
// thread with a heap of its own, and the heap stays whole when everything is given back.

#include "HeapVorrat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

struct Block {
    unsigned char* daten;
    std::size_t groesse;
    unsigned char muster;
};

Block Beschreiben(std::size_t groesse, unsigned char muster)
{
    auto* p = static_cast<unsigned char*>(std::malloc(groesse));
    std::memset(p, muster, groesse);
    return {p, groesse, muster};
}

bool Unversehrt(const Block& b)
{
    for (std::size_t i = 0; i < b.groesse; ++i)
        if (b.daten[i] != b.muster)
            return false;
    return true;
}

// Blocks of the sizes a start writes: small texts and nodes, tables, a window's picture.
void Durchlauf(qint64 vorrat, std::vector<std::string>& fehler)
{
    std::vector<Block> vorher;
    for (std::size_t i = 0; i < 200; ++i)
        vorher.push_back(Beschreiben(16 + (i * 37) % 5000, static_cast<unsigned char>(i + 1)));
    // Holes before the reserve: free blocks it may take from.
    for (std::size_t i = 0; i < vorher.size(); i += 3) {
        std::free(vorher[i].daten);
        vorher[i].daten = nullptr;
    }
    std::vector<Block> waehrend;
    {
        const heapvorrat::Vorrat heap(vorrat);
        for (std::size_t i = 0; i < 3000; ++i)
            waehrend.push_back(Beschreiben(24 + (i * 101) % 3000, static_cast<unsigned char>(i * 7 + 3)));
        waehrend.push_back(Beschreiben(3 << 20, 0x5a));
        for (std::size_t i = 0; i < 40; ++i)
            waehrend.push_back(Beschreiben(100 * 1024 + i, static_cast<unsigned char>(0x80 + i)));
        for (const Block& b : vorher)
            if (b.daten != nullptr && !Unversehrt(b))
                fehler.push_back("a block taken before the reserve changed while it lived");
        for (const Block& b : waehrend)
            if (!Unversehrt(b))
                fehler.push_back("a block taken within the reserve changed");
    }
    std::vector<Block> nachher;
    for (std::size_t i = 0; i < 500; ++i)
        nachher.push_back(Beschreiben(64 + i * 11, static_cast<unsigned char>(0xc0 ^ i)));
    for (const auto* liste : {&vorher, &waehrend, &nachher})
        for (const Block& b : *liste)
            if (b.daten != nullptr && !Unversehrt(b))
                fehler.push_back("a block changed after the reserve ended");
    for (const auto* liste : {&vorher, &waehrend, &nachher})
        for (const Block& b : *liste)
            std::free(b.daten);
}

class HeapVorratTest : public ::testing::TestWithParam<qint64> {};

TEST_P(HeapVorratTest, MainThreadKeepsEveryBlock)
{
    std::vector<std::string> fehler;
    Durchlauf(GetParam(), fehler);
    EXPECT_TRUE(fehler.empty()) << fehler.front();
}

TEST_P(HeapVorratTest, ThreadWithItsOwnHeapKeepsEveryBlock)
{
    std::vector<std::string> fehler;
    std::thread faden([&fehler] { Durchlauf(GetParam(), fehler); });
    faden.join();
    EXPECT_TRUE(fehler.empty()) << fehler.front();
}

// None, less than a large page, a few large pages, more than the main heap's reserve.
INSTANTIATE_TEST_SUITE_P(Groessen, HeapVorratTest,
                         ::testing::Values(qint64(0), qint64(1) << 20, qint64(6) << 20, qint64(24) << 20));

TEST(HeapVorratTest, ProgramHeapSetUpKeepsBlocksUpToAWindowPicture)
{
    heapvorrat::ProgrammHeapEinrichten();
    std::vector<std::string> fehler;
    Durchlauf(qint64(16) << 20, fehler);
    EXPECT_TRUE(fehler.empty()) << fehler.front();
}

}  // namespace
