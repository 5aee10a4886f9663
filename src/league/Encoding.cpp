// The byte encoding of the data files.
#include "league/Encoding.h"

#include "league/LeagueLogic.h"
#include "platform/Files.h"

SplitPair EncodeSplitPair(int value) {
    if (value > 32767) {
        int high = value / 32768;
        return {value - high * 32768, high};
    }
    if (value < -32768) {
        // Floor division, so that the low part stays in 0..32,767; computed without negating the
        // value, which would overflow for the most negative ints.
        int high = value / 32768;
        if (value % 32768 != 0) --high;
        // Below -2^30 the floor's high part leaves a word; the lowest pairs keep it at -32,768 and
        // carry the rest in a negative low part, as a file may hold them.
        if (high < -32768 && value >= kMinSplitValue) high = -32768;
        return {value - high * 32768, high};
    }
    return {value, 0};
}

bool SplitPairFits(int value) {
    return value >= kMinSplitValue && value <= kMaxSplitValue;
}

WidePair EncodeWidePair(int value) {
    // An arithmetic shift is the floor division: the low part is the value's low 16 bits, which the
    // reader takes unsigned, so negative values read back too.
    return {value >> 16, value & 0xFFFF};
}

DataWriter::~DataWriter() {
    if (used_ > 0) std::fwrite(block_.data(), 1, used_, file_);
}

void DataWriter::WriteBlock() {
    if (used_ == 0) return;
    // Emptied first: a host that gives up on the full-disk message throws out of PutString, and the
    // destructor must not write the block again.
    const std::size_t n = used_;
    used_ = 0;
    logic_.PutString(std::string_view(block_.data(), n), file_);
}

void DataWriter::Byte(int value) {
    Put(static_cast<std::uint8_t>(value & 0xFF));
}

void DataWriter::Magic(std::string_view magic) {
    for (int i = 0; i < kMagicLength; ++i)
        Byte(i < static_cast<int>(magic.size()) ? magic[static_cast<std::size_t>(i)] : 0);
}

void DataWriter::Split(int value) {
    if (!SplitPairFits(value)) MarkOutOfRange();
    SplitPair p = EncodeSplitPair(value);
    Word(p.low);
    Word(p.high);
}

void DataWriter::Wide(int value) {
    WidePair p = EncodeWidePair(value);
    Word(p.high);
    Word(p.low);
}

void DataWriter::CountedText(std::string_view text) {
    Word(static_cast<int>(text.size()));
    for (char c : text) Byte(static_cast<unsigned char>(c));
}

void DataWriter::FixedBytes(std::string_view text, int width) {
    for (int i = 0; i < width; ++i)
        Byte(i < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[static_cast<std::size_t>(i)])
                                               : 0);
}

void DataWriter::Flush() {
    WriteBlock();
    logic_.FlushFile(file_);
}

bool DataReader::Load(const std::filesystem::path& path) {
    pos_ = 0;
    failed_ = sys::ReadFileBytes(path, bytes_) != sys::ReadStatus::Ok;
    return !failed_;
}

bool DataReader::Need(std::size_t n) {
    if (failed_ || bytes_.size() - pos_ < n) {
        failed_ = true;
        return false;
    }
    return true;
}

bool DataReader::Magic(std::string_view magic) {
    if (!Need(kMagicLength)) return false;
    bool same = magic.size() == kMagicLength;
    for (std::size_t i = 0; same && i < kMagicLength; ++i)
        same = bytes_[pos_ + i] == static_cast<std::uint8_t>(magic[i]);
    pos_ += kMagicLength;
    return same;
}

int DataReader::Byte() {
    if (!Need(1)) return 0;
    return bytes_[pos_++];
}

int DataReader::SlowWord() {
    if (!Need(2)) return 0;
    const int v = DecodeInt16(bytes_[pos_], bytes_[pos_ + 1]);
    pos_ += 2;
    return v;
}

int DataReader::Split() {
    int low = Word();
    int high = Word();
    return DecodeSplitPair(low, high);
}

int DataReader::Wide() {
    int high = Word();
    int low = Word();
    return DecodeWidePair(high, low);
}

std::string DataReader::CountedText(int bufferSize) {
    int n = Word();
    if (failed_) return {};
    if (n < 0 || n >= bufferSize) {
        failed_ = true;
        return {};
    }
    if (!Need(static_cast<std::size_t>(n))) return {};
    std::string text(reinterpret_cast<const char*>(&bytes_[pos_]), static_cast<std::size_t>(n));
    pos_ += static_cast<std::size_t>(n);
    return text;
}

std::string DataReader::FixedBytes(int width) {
    if (!Need(static_cast<std::size_t>(width))) return {};
    std::string text(reinterpret_cast<const char*>(&bytes_[pos_]), static_cast<std::size_t>(width));
    pos_ += static_cast<std::size_t>(width);
    if (auto z = text.find('\0'); z != std::string::npos) text.resize(z);
    return text;
}
