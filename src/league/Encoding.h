// The byte encoding of every binary data file: magics, words, split and wide pairs, counted texts.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CLeagueLogic;

inline constexpr int kMagicLength = 16;

struct Int16Bytes {
    std::uint8_t low;
    std::uint8_t high;
};

// A signed 16-bit word, low byte first; only the low 16 bits of the value reach the file.
inline Int16Bytes EncodeInt16(int value) {
    const std::uint32_t v = static_cast<std::uint32_t>(value) & 0xFFFFu;
    return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>(v >> 8)};
}
// Reads back -32,768..32,767.
inline int DecodeInt16(std::uint8_t low, std::uint8_t high) {
    // The two bytes as one 16-bit word, read as signed (a high byte from 128 up makes it negative):
    // written so, the compiler sees a plain load of a word, which the readers' loops vectorise.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
}

// A value that may pass 32,767 as two words, low part first: value = low + high x 32,768.
// Values from -32,768 up keep their classic bytes (a negative value is its low part with a high
// part of 0); values below -32,768 take high = floor(v / 32,768) so that they, too, survive, down
// to the lowest pair a file can hold: there the high part stays -32,768 and the low part goes
// negative.
struct SplitPair {
    int low;
    int high;
};
SplitPair EncodeSplitPair(int value);
// The values two words can carry: from -32,768 + -32,768 x 32,768 (both words at their lowest) to
// 32,767 + 32,767 x 32,768 = 2^30 - 1. Every pair a reader decodes lies in this range.
inline constexpr int kMinSplitValue = -32768 - 32768 * 32768;
inline constexpr int kMaxSplitValue = 32767 + 32767 * 32768;
// True when the value lies in that range, so that the pair reads back as the value.
bool SplitPairFits(int value);
inline int DecodeSplitPair(int low, int high) {
    return low + high * 32768;
}

// The GM-records counters: two words, high part first; value = high x 65,536 + low (low unsigned).
// Every int has exactly one pair: the high part is floor(v / 65,536), the low part v's low 16 bits.
struct WidePair {
    int high;
    int low;
};
WidePair EncodeWidePair(int value);
inline int DecodeWidePair(int highWord, int lowWord) {
    return static_cast<int>(static_cast<std::uint32_t>(highWord) * 65536u +
                            (static_cast<std::uint32_t>(lowWord) & 0xFFFFu));
}

// Writes the encoding through a league logic object's checked output. The bytes are gathered in
// blocks and handed to the object's output a block at a time (a whole save file is some 600,000
// bytes, which byte by byte through the C library costs more than the encoding itself); Flush
// writes what is gathered and flushes the stream. Bytes still gathered when the writer goes are
// written to the stream unchecked, as the stream's own buffer would be at its close.
class DataWriter {
public:
    DataWriter(CLeagueLogic& logic, std::FILE* file) : logic_(logic), file_(file) {}
    ~DataWriter();
    DataWriter(const DataWriter&) = delete;
    DataWriter& operator=(const DataWriter&) = delete;

    void Magic(std::string_view magic);  // exactly 16 bytes, no terminator
    // A save writes some 300,000 words, so a word is put in line, both bytes at once while the block
    // has room for them.
    void Word(int value) {
        const Int16Bytes b = EncodeInt16(value);
        if (kBlockBytes - used_ < 2) [[unlikely]] {
            Put(b.low);
            Put(b.high);
            return;
        }
        block_[used_] = static_cast<char>(b.low);
        block_[used_ + 1] = static_cast<char>(b.high);
        used_ += 2;
    }
    // values[0 .. count - 1] as words: the loop of a whole record, with one check of the block's room
    // for all of it.
    void Words(const std::int32_t* values, std::size_t count) {
        if (kBlockBytes - used_ < 2 * count) [[unlikely]] {
            for (std::size_t i = 0; i < count; ++i) Word(values[i]);
            return;
        }
        char* at = block_.data() + used_;
        for (std::size_t i = 0; i < count; ++i) {
            const Int16Bytes b = EncodeInt16(values[i]);
            at[2 * i] = static_cast<char>(b.low);
            at[2 * i + 1] = static_cast<char>(b.high);
        }
        used_ += 2 * count;
    }
    void Split(int value);
    void Wide(int value);
    void CountedText(std::string_view text);            // length word, then the bytes
    void FixedBytes(std::string_view text, int width);  // the text, zero bytes up to the width
    void Byte(int value);
    void Flush();

    // A value the format cannot carry was met (a split pair whose high part does not fit a word, or a
    // value the writer marked with MarkOutOfRange): the file would not read back as written.
    void MarkOutOfRange() { outOfRange_ = true; }
    bool OutOfRange() const { return outOfRange_; }

private:
    static constexpr std::size_t kBlockBytes = 1 << 14;
    void Put(std::uint8_t byte) {
        if (used_ == kBlockBytes) WriteBlock();
        block_[used_++] = static_cast<char>(byte);
    }
    void WriteBlock();

    CLeagueLogic& logic_;
    std::FILE* file_;
    std::size_t used_ = 0;
    std::array<char, kBlockBytes> block_;
    bool outOfRange_ = false;
};

// Reads the encoding from a whole file held in memory. Any read past the end, or a counted text
// too long for its buffer, sets the failed flag and yields zeros; readers check Failed() and treat
// it as the file's corrupted case.
class DataReader {
public:
    DataReader() = default;
    explicit DataReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // Loads a file; false when it cannot be opened or read.
    bool Load(const std::filesystem::path& path);

    // True when the next 16 bytes are exactly this magic (letter case included).
    bool Magic(std::string_view magic);
    int Word() {
        if (failed_ || bytes_.size() - pos_ < 2) return SlowWord();
        const int v = DecodeInt16(bytes_[pos_], bytes_[pos_ + 1]);
        pos_ += 2;
        return v;
    }
    // `count` words into out[0 .. count - 1]; a file too short for them fails as Word does, with the
    // words past its end 0. The loop of a whole record, with one check of the length for all of it.
    void Words(std::int32_t* out, std::size_t count) {
        if (failed_ || (bytes_.size() - pos_) / 2 < count) {
            for (std::size_t i = 0; i < count; ++i) out[i] = Word();
            return;
        }
        const std::uint8_t* at = bytes_.data() + pos_;
        for (std::size_t i = 0; i < count; ++i) out[i] = DecodeInt16(at[2 * i], at[2 * i + 1]);
        pos_ += 2 * count;
    }
    int Split();
    int Wide();
    // A counted text whose length must be below bufferSize (the reader's buffer holds a terminator).
    std::string CountedText(int bufferSize);
    std::string FixedBytes(int width);  // cut at the first zero byte
    int Byte();

    bool Failed() const { return failed_; }
    void Fail() { failed_ = true; }
    std::size_t Position() const { return pos_; }
    std::size_t Size() const { return bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    bool Need(std::size_t n);
    int SlowWord();

    std::vector<std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};
