// The data-file encoding: words, split and wide pairs, counted texts, magics and the full-disk report.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "league/Encoding.h"
#include "league/LeagueLogic.h"
#include "platform/TestHost.h"

namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> list) {
    std::vector<std::uint8_t> out;
    for (int b : list) out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

TEST(Encoding, WordBytesAndReadBack) {
    struct Case {
        int value;
        int low;
        int high;
        int readBack;
    };
    const Case cases[] = {
        {0, 0x00, 0x00, 0},           {-1, 0xFF, 0xFF, -1},
        {32767, 0xFF, 0x7F, 32767},   {32768, 0x00, 0x80, -32768},
        {-32768, 0x00, 0x80, -32768}, {300, 0x2C, 0x01, 300},
        {65536 + 5, 0x05, 0x00, 5},   {40000, 0x40, 0x9C, 40000 - 65536},
    };
    for (const Case& c : cases) {
        Int16Bytes b = EncodeInt16(c.value);
        EXPECT_EQ(b.low, c.low) << c.value;
        EXPECT_EQ(b.high, c.high) << c.value;
        EXPECT_EQ(DecodeInt16(b.low, b.high), c.readBack) << c.value;
    }
}

TEST(Encoding, SplitPairs) {
    struct Case {
        int value;
        int low;
        int high;
    };
    const Case cases[] = {
        {32767, 32767, 0},
        {32768, 0, 1},
        {70000, 4464, 2},
        {-5, -5, 0},
        {0, 0, 0},
        {-32768, -32768, 0},
        // Below -32,768 the high part is floor(v / 32,768), so the value survives.
        {-32769, 32767, -2},
        {-70000, 28304, -3},
        {1073741823, 32767, 32767},
    };
    for (const Case& c : cases) {
        SplitPair p = EncodeSplitPair(c.value);
        EXPECT_EQ(p.low, c.low) << c.value;
        EXPECT_EQ(p.high, c.high) << c.value;
        // Through the words of the file.
        Int16Bytes lo = EncodeInt16(p.low), hi = EncodeInt16(p.high);
        EXPECT_EQ(DecodeSplitPair(DecodeInt16(lo.low, lo.high), DecodeInt16(hi.low, hi.high)), c.value)
            << c.value;
    }
}

TEST(Encoding, SplitPairsAtTheEndsOfTheIntRange) {
    // The floor division of the most negative ints, without overflow.
    EXPECT_EQ(EncodeSplitPair(INT_MIN).low, 0);
    EXPECT_EQ(EncodeSplitPair(INT_MIN).high, -65536);
    EXPECT_EQ(EncodeSplitPair(INT_MIN + 1).low, 1);
    EXPECT_EQ(EncodeSplitPair(INT_MIN + 1).high, -65536);
    EXPECT_EQ(EncodeSplitPair(-65536).low, 0);
    EXPECT_EQ(EncodeSplitPair(-65536).high, -2);
    // Only values two words can hold read back from the file.
    const int kFits = 1 << 30;
    for (int v : {kFits - 1, -kFits, 0, -1, 32768, -kFits - 1, kMinSplitValue})
        EXPECT_TRUE(SplitPairFits(v)) << v;
    for (int v : {kFits, kMinSplitValue - 1, INT_MAX, INT_MIN}) EXPECT_FALSE(SplitPairFits(v)) << v;
    // Below -2^30 the high part stays at the lowest word and the low part goes negative.
    EXPECT_EQ(EncodeSplitPair(-kFits - 1).low, -1);
    EXPECT_EQ(EncodeSplitPair(-kFits - 1).high, -32768);
    EXPECT_EQ(EncodeSplitPair(kMinSplitValue).low, -32768);
    EXPECT_EQ(EncodeSplitPair(kMinSplitValue).high, -32768);
}

// Whatever pair of words a file holds, the value it decodes to is one the writer carries back to a
// pair that decodes to the same value: a save that loads can be saved again.
TEST(Encoding, EveryStoredSplitPairIsWritableAgain) {
    for (int high = -32768; high <= 32767; ++high) {
        for (int low : {-32768, -32767, -1, 0, 1, 32766, 32767}) {
            const int v = DecodeSplitPair(low, high);
            ASSERT_TRUE(SplitPairFits(v)) << low << " " << high;
            const SplitPair p = EncodeSplitPair(v);
            ASSERT_TRUE(p.low >= -32768 && p.low <= 32767 && p.high >= -32768 && p.high <= 32767) << v;
            ASSERT_EQ(DecodeSplitPair(p.low, p.high), v) << low << " " << high;
        }
    }
}

TEST(Encoding, WidePairs) {
    WidePair p = EncodeWidePair(40000);
    EXPECT_EQ(p.high, 0);
    EXPECT_EQ(p.low, 40000);
    Int16Bytes lo = EncodeInt16(p.low);
    EXPECT_EQ(lo.low, 0x40);
    EXPECT_EQ(lo.high, 0x9C);
    // The low word is read back as unsigned.
    EXPECT_EQ(DecodeWidePair(0, DecodeInt16(lo.low, lo.high)), 40000);
    p = EncodeWidePair(70000);
    EXPECT_EQ(p.high, 1);
    EXPECT_EQ(p.low, 4464);
    for (int v :
         {1, 65535, 65536, 10000000, 2147483647, 0, -1, -2, -65535, -65536, -65537, -10000000, INT_MIN}) {
        WidePair w = EncodeWidePair(v);
        Int16Bytes h = EncodeInt16(w.high), l = EncodeInt16(w.low);
        EXPECT_EQ(DecodeWidePair(DecodeInt16(h.low, h.high), DecodeInt16(l.low, l.high)), v) << v;
        // Values from 0 up keep the bytes they always had: high = v / 65,536, low = the remainder.
        if (v >= 0) {
            EXPECT_EQ(w.high, v / 65536) << v;
            EXPECT_EQ(w.low, v % 65536) << v;
        }
    }
    // -1 is four bytes of 0xFF (it once came back as 65,535).
    WidePair minusOne = EncodeWidePair(-1);
    EXPECT_EQ(EncodeInt16(minusOne.high).low, 0xFF);
    EXPECT_EQ(EncodeInt16(minusOne.high).high, 0xFF);
    EXPECT_EQ(EncodeInt16(minusOne.low).low, 0xFF);
    EXPECT_EQ(EncodeInt16(minusOne.low).high, 0xFF);
    // Every pair of words decodes to a value that encodes back to the same words.
    for (int high = -32768; high <= 32767; high += 257) {
        for (int lowWord = -32768; lowWord <= 32767; lowWord += 131) {
            const int v = DecodeWidePair(high, lowWord);
            const WidePair w = EncodeWidePair(v);
            ASSERT_EQ(w.high, high) << v;
            ASSERT_EQ(DecodeInt16(EncodeInt16(w.low).low, EncodeInt16(w.low).high), lowWord) << v;
        }
    }
}

class TempFile {
public:
    TempFile()
        : path_(std::filesystem::temp_directory_path() /
                ("turf_enc_" + std::to_string(::getpid()) + ".bin")) {}
    ~TempFile() { std::filesystem::remove(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

TEST(Encoding, WriterAndReaderRoundTrip) {
    TempFile file;
    CLeagueLogic logic;
    {
        std::FILE* f = std::fopen(file.path().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        DataWriter w(logic, f);
        w.Magic("PlayerDataFile01");
        w.Word(-2);
        w.Split(70000);
        w.Split(-40000);
        w.Wide(40000);
        w.CountedText("Velmora");
        w.FixedBytes("ABC", 4);
        w.Flush();
        std::fclose(f);
    }
    EXPECT_EQ(std::filesystem::file_size(file.path()), 16u + 2 + 4 + 4 + 4 + 2 + 7 + 4);
    DataReader r;
    ASSERT_TRUE(r.Load(file.path()));
    EXPECT_TRUE(r.Magic("PlayerDataFile01"));
    EXPECT_EQ(r.Word(), -2);
    EXPECT_EQ(r.Split(), 70000);
    EXPECT_EQ(r.Split(), -40000);
    EXPECT_EQ(r.Wide(), 40000);
    EXPECT_EQ(r.CountedText(20), "Velmora");
    EXPECT_EQ(r.FixedBytes(4), "ABC");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.Failed());
}

// The writer hands its bytes over in blocks: every byte arrives in order across the blocks, the bytes
// gathered before Flush reach the file before what the logic object writes after it, and a writer
// that goes without Flush still leaves its bytes in the stream.
TEST(Encoding, WriterKeepsEveryByteAcrossItsBlocks) {
    TempFile file;
    CLeagueLogic logic;
    constexpr int kWords = 30000;  // more than one block
    {
        std::FILE* f = std::fopen(file.path().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        {
            DataWriter w(logic, f);
            for (int i = 0; i < kWords; ++i) w.Word(i * 7 - 50000);
            w.Flush();
            logic.PutByte(0x5A, f);
        }
        {
            DataWriter w(logic, f);
            w.FixedBytes("tail", 4);
        }
        std::fclose(f);
    }
    DataReader r;
    ASSERT_TRUE(r.Load(file.path()));
    ASSERT_EQ(r.Size(), static_cast<std::size_t>(2 * kWords + 1 + 4));
    for (int i = 0; i < kWords; ++i)
        ASSERT_EQ(r.Word(), DecodeInt16(EncodeInt16(i * 7 - 50000).low, EncodeInt16(i * 7 - 50000).high))
            << "word " << i;
    EXPECT_EQ(r.Byte(), 0x5A);
    EXPECT_EQ(r.FixedBytes(4), "tail");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(logic.m_diskFullShown, 0);
}

TEST(Encoding, MagicIsCaseSensitive) {
    std::string magic = "playerDataFile01";
    DataReader r(std::vector<std::uint8_t>(magic.begin(), magic.end()));
    EXPECT_FALSE(r.Magic("PlayerDataFile01"));
}

TEST(Encoding, ReaderFailsOnShortOrOversizedData) {
    DataReader shortWord(Bytes({0x01}));
    EXPECT_EQ(shortWord.Word(), 0);
    EXPECT_TRUE(shortWord.Failed());

    // A counted text as long as its buffer leaves no room for the terminator.
    DataReader tooLong(Bytes({0x03, 0x00, 'a', 'b', 'c'}));
    tooLong.CountedText(3);
    EXPECT_TRUE(tooLong.Failed());

    DataReader negative(Bytes({0xFF, 0xFF}));
    negative.CountedText(20);
    EXPECT_TRUE(negative.Failed());

    DataReader truncated(Bytes({0x05, 0x00, 'a', 'b'}));
    truncated.CountedText(20);
    EXPECT_TRUE(truncated.Failed());

    DataReader shortMagic(Bytes({'P', 'l'}));
    EXPECT_FALSE(shortMagic.Magic("PlayerDataFile01"));
    EXPECT_TRUE(shortMagic.Failed());
}

TEST(Encoding, DiskFullIsReportedOncePerObject) {
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    host.OnMessage(std::string(kDiskFullText), ui::IdOk);

    CLeagueLogic logic;
    for (int save = 0; save < 2; ++save) {
        std::FILE* f = std::fopen("/dev/full", "wb");
        ASSERT_NE(f, nullptr);
        DataWriter w(logic, f);
        for (int i = 0; i < 20000; ++i) w.Word(i);  // more than the stream buffer holds
        w.Flush();
        std::fclose(f);
    }
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].caption, "Disk Full");
    EXPECT_EQ(host.Messages()[0].style, ui::MbOk | ui::MbIconError);
    EXPECT_EQ(logic.m_diskFullShown, 1);

    // A new object reports again.
    host.OnMessage(std::string(kDiskFullText), ui::IdOk);
    CLeagueLogic other;
    std::FILE* f = std::fopen("/dev/full", "wb");
    ASSERT_NE(f, nullptr);
    other.PutByte('x', f);
    other.FlushFile(f);
    std::fclose(f);
    EXPECT_EQ(host.MessageCount(kDiskFullText), 2);
}

}  // namespace
