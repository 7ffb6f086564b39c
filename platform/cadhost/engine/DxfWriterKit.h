#pragma once
// The DXF writer's own parts, private to its files, which a streamed file
// (DxfStreamWriter) keeps between its calls: the output of pairs
// (DxfDbOut), the handles of the fixed objects, and the pieces of the file
// both the whole-database writer and the streamed one write. Where they
// live: DxfWriter.cpp the entities and blocks, the handles and the file in
// chunks; DxfWriterSections.cpp the header, classes, tables and objects
// around them; DxfStreamWriter.cpp the streamed file; DxfNumbers.cpp the
// numbers' texts.

#include "platform/cadhost/engine/DxfDatabase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad::dxfdb {

char* dxfDbNumber(double value, char* buf);

void dxfDbCheckInt(int code, long long value);

// A value in the file's code page (CP932 where toCp932, else UTF-8), its
// control characters in the caret form.
std::string dxfDbEncode(std::string_view utf8, bool toCp932);

// The output of one file: pairs of lines, handles given out in order.
class DxfDbOut {
public:
    DxfDbOut(bool cp932, unsigned long long& counter) : cp932_(cp932), next_(counter) {}

    void Pair(int code, std::string_view value)
    {
        // Every pair of a file of 100,000 entities comes through here: the
        // code right-aligned in three places as AutoCAD writes it, and a
        // value of plain ASCII (numbers, handles, most names) copied as it
        // is checked, straight into the text, which is kept larger than
        // what is written so that no pair grows it piece by piece. Anything
        // else is written by PairOther, apart, so that this stays small.
        if (code < 0 || code >= 10000) {
            PairOther(code, value);
            return;
        }
        char* p = Code(Room(value.size() + 32), code);
        if (!CopyPlain(value, p)) {
            PairOther(code, value);
            return;
        }
        p += value.size();
        *p++ = '\r';
        *p++ = '\n';
        used_ = static_cast<std::size_t>(p - out_.data());
    }
    // The numbers, integers and handles, most pairs of a file, are written
    // in their place in the text, which needs neither a copy nor a check:
    // they are plain ASCII.
    void Num(int code, double v)
    {
        PairMade(code, [v](char* p) { return dxfDbNumber(v, p); });
    }
    void Int(int code, long long v)
    {
        PairMade(code, [v](char* p) { return std::to_chars(p, p + 24, v).ptr; });
    }
    void Point(int code, double x, double y, double z)
    {
        Num(code, x);
        Num(code + 10, y);
        Num(code + 20, z);
    }
    void Handle(int code, unsigned long long h)
    {
        PairMade(code, [h](char* p) {
            char* const end = std::to_chars(p, p + 24, h, 16).ptr;
            for (char* c = p; c != end; ++c) {
                if (*c >= 'a' && *c <= 'f') {
                    *c = static_cast<char>(*c - 'a' + 'A');
                }
            }
            return end;
        });
    }
    unsigned long long Next() { return next_++; }
    unsigned long long Seed() const { return next_; }
    // The bytes written so far.
    std::size_t Size() const { return used_; }
    // Room for about n bytes at once (taken, not yet touched).
    void Reserve(std::size_t n) { out_.reserve(n); }
    // The text written so far; the output starts empty again.
    std::string Take()
    {
        out_.resize(used_);
        std::string text = std::move(out_);
        out_ = std::string();
        used_ = 0;
        return text;
    }

private:
    // The code of 0 to 9999 right-aligned in three places as AutoCAD writes
    // it, and its line end, at p; where the value goes.
    static char* Code(char* p, int code)
    {
        std::size_t width = 3;
        if (code < 1000) {
            std::memcpy(p, kCodes[static_cast<std::size_t>(code)].data(), 3);
        } else {
            // The extended data's codes (1000 to 1071) of every entity.
            p[0] = static_cast<char>('0' + code / 1000);
            p[1] = static_cast<char>('0' + code / 100 % 10);
            p[2] = static_cast<char>('0' + code / 10 % 10);
            p[3] = static_cast<char>('0' + code % 10);
            width = 4;
        }
        p[width] = '\r';
        p[width + 1] = '\n';
        return p + width + 2;
    }
    // The pair of a value that make(p) writes at p, plain ASCII of at most
    // 40 bytes, returning its end; nothing is written when make throws.
    template <class Make> void PairMade(int code, Make make)
    {
        if (code < 0 || code >= 10000) {
            char buf[48];
            Pair(code, std::string_view(buf, static_cast<std::size_t>(make(buf) - buf)));
            return;
        }
        char* p = make(Code(Room(64), code));
        *p++ = '\r';
        *p++ = '\n';
        used_ = static_cast<std::size_t>(p - out_.data());
    }

    // A pair of a code of five digits or more, or of a value with control
    // characters, carets or what lies beyond ASCII (in the file's code
    // page).
    [[gnu::noinline]] void PairOther(int code, std::string_view value)
    {
        char* p = Room(value.size() + 32);
        char* const first = p;
        if (code >= 0 && code < 1000) {
            std::memcpy(p, kCodes[static_cast<std::size_t>(code)].data(), 3);
            p += 3;
        } else {
            char digits[16];
            const auto size =
                static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, code).ptr - digits);
            for (std::size_t pad = size; pad < 3; ++pad) {
                *p++ = ' ';
            }
            std::memcpy(p, digits, size);
            p += size;
        }
        *p++ = '\r';
        *p++ = '\n';
        if (!CopyPlain(value, p)) {
            const std::size_t head = static_cast<std::size_t>(p - first);
            const std::string encoded = dxfDbEncode(value, cp932_);
            p = Room(head + encoded.size() + 2) + head;
            std::memcpy(p, encoded.data(), encoded.size());
            p += encoded.size();
        } else {
            p += value.size();
        }
        *p++ = '\r';
        *p++ = '\n';
        used_ = static_cast<std::size_t>(p - out_.data());
    }

    // The codes below 1000 right-aligned in three places, looked up.
    static constexpr std::array<std::array<char, 3>, 1000> kCodes = [] {
        std::array<std::array<char, 3>, 1000> codes{};
        for (int c = 0; c < 1000; ++c) {
            codes[static_cast<std::size_t>(c)] = {c >= 100 ? static_cast<char>('0' + c / 100) : ' ',
                                                  c >= 10 ? static_cast<char>('0' + c / 10 % 10) : ' ',
                                                  static_cast<char>('0' + c % 10)};
        }
        return codes;
    }();

    // The value copied to p when it is printable ASCII without a caret,
    // which stands as it is (p has room for it); false, what was copied to be
    // written over, for any other. Eight bytes at a time (a byte below 0x20,
    // at 0x7F or above, or a caret in a word marks it), the rest one by one:
    // a call of memcpy for each short value took longer than the copy.
    static bool CopyPlain(std::string_view v, char* p)
    {
        constexpr std::uint64_t ones = 0x0101010101010101ULL;
        constexpr std::uint64_t highs = 0x8080808080808080ULL;
        auto zeroByte = [](std::uint64_t w) { return (w - ones) & ~w & highs; };
        std::size_t i = 0;
        for (; i + 8 <= v.size(); i += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, v.data() + i, 8);
            // Below 0x20: (w - 0x20 in each byte) borrows into the high bit
            // where w's own is clear.
            const std::uint64_t low = (w - 0x20 * ones) & ~w & highs;
            if ((w & highs) != 0 || low != 0 || zeroByte(w ^ (0x7F * ones)) != 0 || zeroByte(w ^ (0x5E * ones)) != 0) {
                return false;
            }
            std::memcpy(p + i, &w, 8);
        }
        for (; i < v.size(); ++i) {
            const char c = v[i];
            if (static_cast<unsigned char>(c - 0x20) >= 0x5F || c == '^') {
                return false;
            }
            p[i] = c;
        }
        return true;
    }

    // At least n bytes writable after what is written: the text is made
    // longer a step at a time within its capacity, which doubles when
    // it runs out.
    char* Room(std::size_t n)
    {
        if (out_.size() - used_ < n) {
            Grow(n);
        }
        return out_.data() + used_;
    }
    // Apart, so that Room, in every pair, stays one comparison.
    [[gnu::noinline]] void Grow(std::size_t n)
    {
        const std::size_t want = used_ + n + 65536;
        if (want > out_.capacity()) {
            out_.reserve(std::max(want, 2 * out_.capacity()));
        }
        out_.resize(want);
    }

    bool cp932_;
    // Written up to used_; the rest is room.
    std::string out_;
    std::size_t used_ = 0;
    unsigned long long& next_;
};

// An IMAGEDEF_REACTOR: its handle, the image's and the picture definition's
// index.
struct DxfDbReactor {
    unsigned long long handle;
    unsigned long long image;
    std::size_t def;
};

// Handles of the fixed objects, given before anything is written so that
// every owner handle is known where it is written.
struct DxfDbHandles {
    unsigned long long vportTable, ltypeTable, layerTable, styleTable, viewTable, ucsTable, appidTable, dimstyleTable,
        brTable;
    unsigned long long vportActive, appidAcad, appidOurs, dimstyleStandard;
    unsigned long long modelRecord, paperRecord, modelBlock, modelEnd, paperBlock, paperEnd;
    unsigned long long rootDict, groupDict, layoutDict, modelLayout, paperLayout, imageDict, imageVars;
    std::vector<unsigned long long> ltypes, layers, styles, blockRecords, blockBegins, blockEnds, imageDefs,
        imageDefReactorsOwner;
};

// The groups every entity has, its handle the next (DxfWriter.cpp).
unsigned long long dxfDbEntityHead(DxfDbOut& o, std::string_view type, std::string_view layer,
                                   std::string_view lineType, int color, int lineWeight, unsigned long long owner);
// The entity and, for an IMAGE, its picture's reactor.
void dxfDbEntity(DxfDbOut& o, const DxfEntity& e, unsigned long long owner, const DxfDbHandles& h,
                 std::vector<DxfDbReactor>& imageReactors);
void dxfDbBlockBegin(DxfDbOut& b, unsigned long long hb, unsigned long long owner, const std::string& name, double x,
                     double y, int flags, bool paper);
void dxfDbBlockEnd(DxfDbOut& b, unsigned long long he, unsigned long long owner, bool paper);
DxfVersion dxfDbWritten(DxfVersion version);
void dxfDbFixedHandles(DxfDbOut& o, DxfDbHandles& h);
void dxfDbTableHandles(DxfDbOut& o, const DxfDatabase& db, DxfDbHandles& h);
// The file around its blocks and entities (DxfWriterSections.cpp).
void dxfDbFormatAround(DxfDbOut& o, const DxfDatabase& db, DxfVersion version, const DxfDbHandles& h,
                       std::vector<std::string>& blockChunks, std::vector<std::string>& entityChunks,
                       const std::vector<DxfDbReactor>& imageReactors, std::vector<std::string>& chunks);

} // namespace tarvek::cad::dxfdb
