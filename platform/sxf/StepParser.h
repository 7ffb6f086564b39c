#pragma once
// The reader of exchange structures, shared by the files that hold its
// parts: the window a file is read through and the header (StepWindow.cpp,
// StepHeader.cpp), the instances and their values (StepInstances.cpp) and
// the references resolved at the end (StepResolve.cpp). What each byte or
// token passes through is kept inline here or in the file that uses it, so
// the parse stays one stretch of inlined code.

#include "platform/sxf/StepFile.h"

#include "platform/sxf/SxfHeader.h"
#include "platform/sxf/SxfNumbers.h"

#include "common/FileError.h"
#include "common/VbError.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
namespace tarvek::sxf::step {

inline constexpr std::size_t kMaxStepFileBytes = std::size_t{1} << 31;
// Deeper lists are no drawing's; the limit keeps the parser's stack small.
inline constexpr int kMaxDepth = 32;
inline constexpr std::uint32_t kNone = StepFile::kNoInstance;
static_assert(sizeof(StepValue) == 12, "a value in twelve bytes");

constexpr bool upperOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The byte-level steps below read eight or sixteen bytes at a time from
// the window, which has room for them after its end: a name, a run of
// digits, a name compared with one known, each in a few instructions
// whatever its length.
static_assert(std::endian::native == std::endian::little, "the first byte read is the lowest");

inline std::uint64_t load8(const char* p)
{
    std::uint64_t x = 0;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// The digits at `p` up to the first byte that is no digit: their count in
// `n` and their value (modulo 2^64 beyond nineteen of them), `p` moved past
// them. Each step looks at eight bytes: the first that is no digit is found
// by subtracting '0' from every byte at once, and the digits before it are
// summed in pairs, fours and eights by three multiplications.
[[gnu::always_inline]] inline std::uint64_t digitRun(const char*& p, std::size_t& n)
{
    std::uint64_t value = 0;
    n = 0;
    while (true) {
        const std::uint64_t t = load8(p) - 0x3030303030303030U;
        // A byte is a digit where it is below 10 after the subtraction; a
        // borrow or carry only ever runs out of a byte that is none, so the
        // bytes before the first that is none read true.
        const std::uint64_t none = (t | (t + 0x7676767676767676U)) & 0x8080808080808080U;
        const std::size_t k = none == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(none)) / 8;
        if (k > 0) {
            std::uint64_t d = t << (8 * (8 - k)); // the k digits in the top bytes, zeros before
            d = ((d & 0x0F0F0F0F0F0F0F0FU) * 2561) >> 8;
            d = ((d & 0x00FF00FF00FF00FFU) * 6553601) >> 16;
            d = ((d & 0x0000FFFF0000FFFFU) * 42949672960001U) >> 32;
            value = value * kWholeTens[k] + d;
            n += k;
            p += k;
        }
        if (k < 8) {
            return value;
        }
    }
}

#if defined(__SSE2__)
// Of sixteen bytes, those that are not [A-Z0-9_], a bit each.
inline unsigned otherThanName(__m128i x)
{
    const __m128i upper =
        _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8('A' - 1)), _mm_cmplt_epi8(x, _mm_set1_epi8('Z' + 1)));
    const __m128i digit =
        _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(x, _mm_set1_epi8('9' + 1)));
    const __m128i name = _mm_or_si128(_mm_or_si128(upper, digit), _mm_cmpeq_epi8(x, _mm_set1_epi8('_')));
    return ~static_cast<unsigned>(_mm_movemask_epi8(name)) & 0xFFFFU;
}
#endif

// The first byte at or after `p` that is not [A-Z0-9_]; there is one before
// the window's end.
inline const char* nameEnd(const char* p)
{
#if defined(__SSE2__)
    while (true) {
        const unsigned other = otherThanName(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        if (other != 0) {
            return p + std::countr_zero(other);
        }
        p += 16;
    }
#else
    while (upperOrDigit(*p)) {
        ++p;
    }
    return p;
#endif
}

// A file is read a block at a time into a window that moves along it: the
// parse holds a megabyte of it, not the hundred of a large drawing's file,
// and reads it into memory it has touched before. Each step of the parse
// (the header, one instance) is tried on the window; a step that fails
// before the window holds the file's end is undone and tried again on a
// window twice as long, so that only a step tried on the whole rest of the
// file is refused, with the message and line the whole file gives.
inline constexpr std::size_t kWindow = std::size_t{1} << 20;
inline constexpr std::size_t kLookahead = std::size_t{64} << 10; // below this, the window moves on
inline constexpr std::size_t kPad = 64;                          // the NULs after the window: room to read ahead

class Parser {
public:
    // Bytes in memory are read through a window as a file's are, so that
    // both are parsed by the same steps over a NUL-ended window; theirs
    // holds them whole.
    Parser(std::string_view bytes, std::string_view fileName)
        : name_(fileName), size_(bytes.size()), bytes_(bytes), atEnd_(false)
    {
    }

    // The file open on `fd` (its size `size`, 0 when not known), named
    // `path` in a read fault's message.
    Parser(int fd, std::size_t size, std::filesystem::path path, std::string_view fileName)
        : name_(fileName), size_(size), fd_(fd), path_(std::move(path)), atEnd_(false)
    {
    }

    StepFile run();

private:
    // The parse's state before a step, and the step undone to it.
    struct Mark {
        std::size_t at;
        int line;
        std::int64_t current;
        std::size_t instances, entities, values, chars, scratch, names;
    };

    Mark mark() const
    {
        return {i_,
                line_,
                current_,
                instances_,
                entities_,
                values_,
                file_.chars.size(),
                scratch_.size(),
                file_.names.size()};
    }

    void undo(const Mark& m)
    {
        i_ = m.at;
        line_ = m.line;
        current_ = m.current;
        instances_ = m.instances;
        entities_ = m.entities;
        values_ = m.values;
        file_.chars.resize(m.chars);
        scratch_.resize(m.scratch);
        forgetNames(m.names);
    }

    void forgetNames(std::size_t kept);
    // Runs one step of the parse; where it fails before the window holds
    // the file's end, undoes it and runs it again on a longer window.
    template <class Step> void attempt(Step step)
    {
        while (true) {
            const Mark m = mark();
            try {
                step();
                return;
            } catch (const VbError&) {
                if (atEnd_) {
                    throw;
                }
                undo(m);
            }
            more(2 * (s_.size() - i_) + kWindow);
        }
    }

    void more(std::size_t bytes);
    void header();
    [[noreturn]] void fail(const std::string& what) const
    {
        throw VbError(VbError::kInvalidFileFormat,
                      "STEP file " + name_ + ", line " + std::to_string(line_) + ": " + what);
    }

    void skipBlank()
    {
        // Most values follow their comma or parenthesis at once.
        if (i_ < s_.size() && s_[i_] > ' ' && s_[i_] != '/') {
            return;
        }
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '\n') {
                ++line_;
                ++i_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++i_;
            } else if (c == '/' && i_ + 1 < s_.size() && s_[i_ + 1] == '*') {
                const std::size_t end = s_.find("*/", i_ + 2);
                if (end == std::string_view::npos) {
                    fail("a comment that does not end");
                }
                for (std::size_t k = i_; k < end; ++k) {
                    line_ += (s_[k] == '\n') ? 1 : 0;
                }
                i_ = end + 2;
            } else {
                return;
            }
        }
    }

    void word(std::string_view w, std::string_view what)
    {
        skipBlank();
        if (!s_.substr(i_).starts_with(w)) {
            fail(what.empty() ? std::string(w) + " expected" : std::string(what));
        }
        i_ += w.size();
    }

    char peek()
    {
        // Most values follow their comma or parenthesis at once: the call
        // for blanks and comments is kept off that path.
        if (i_ < s_.size() && s_[i_] > ' ' && s_[i_] != '/') {
            return s_[i_];
        }
        return peekSlow();
    }

    [[gnu::noinline]] char peekSlow();
    void expect(char c, std::string_view where)
    {
        if (peek() != c) {
            fail(std::string("'") + c + "' expected " + std::string(where));
        }
        ++i_;
    }

    std::string_view keyword()
    {
        skipBlank();
        const std::size_t from = i_;
        while (i_ < s_.size() && upperOrDigit(s_[i_])) {
            ++i_;
        }
        if (i_ == from || !(s_[from] >= 'A' && s_[from] <= 'Z')) {
            fail("an entity name expected");
        }
        return s_.substr(from, i_ - from);
    }

    std::int64_t instanceNumber()
    {
        // after '#'
        const std::size_t from = i_;
        while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
            ++i_;
        }
        if (i_ == from || i_ - from > 18) {
            fail("an instance number that is not a whole number of at most 18 digits");
        }
        std::int64_t v = 0;
        for (std::size_t k = from; k < i_; ++k) {
            v = v * 10 + (s_[k] - '0');
        }
        if (v <= 0) {
            fail("an instance number of 0");
        }
        return v;
    }

    inline void instance();
    inline bool inOrder(std::uint32_t a, std::uint32_t b);
    // A file holds a few dozen names a million times over: a small table
    // keyed by a name's length and first and last eight bytes keeps each
    // with its bytes, so that a name read is known by comparing sixteen
    // bytes at a time, before the hash map is asked. Every name is read
    // from the window, which has room to read past its end.
    static constexpr std::size_t kKnownBytes = 48;
    struct KnownName {
        std::uint32_t size = 0; // 0: empty
        std::uint32_t code = kNone;
        std::array<char, kKnownBytes> bytes{};
    };

    inline static std::size_t knownSlot(std::string_view name);
    inline static bool sameName(const KnownName& known, std::string_view name);
    inline std::uint32_t quickName(const char*& p);
    inline std::uint32_t intern(std::string_view name);
    inline std::uint32_t internSlow(std::string_view name);
    template <class T> inline static void grow(std::vector<T>& table, std::size_t n);
    template <class T> inline static std::size_t growth(const std::vector<T>& table);
    template <class T> inline static T& slot(std::vector<T>& table, std::size_t& used, std::size_t& room);
    inline StepValue* valueRoom(std::size_t n);
    inline std::pair<std::uint32_t, std::uint32_t> settle(std::size_t mark);
    inline void entity();
    [[gnu::noinline]] bool plainNumber(StepValue& v);
    inline void value(int depth);
    // ---- The forms nearly every instance takes, read in one look ----
    //
    // An SXF writer writes its instances alike: names, plain numbers and
    // strings, references, lists, blanks only between them. Such an
    // instance is read here by a pointer over the window, whose NUL end
    // stops every step as no byte of those forms does, so that no step asks
    // where the window ends; each value goes once onto a stack and once
    // into the store. Anything else (a comment, a number of another form, a
    // blank where the general way allows one and writers put none, the
    // window's end, any fault) gives the instance up with nothing of it
    // kept, and the general way reads or refuses it as it always has. Both
    // ways read the same bytes to the same values.

    inline static bool blank(char c);
    inline void quickBlank(const char*& p);
    [[gnu::noinline]] void quickBlanks(const char*& p);
    inline static bool quickNumber(const char*& p, std::int64_t& n);
    inline bool quickSettle(const StepValue* from, std::size_t n, std::uint32_t& first, std::uint32_t& count);
    inline static bool quickPlainNumber(const char*& p, StepValue& v);
    inline bool quickString(const char*& p, StepValue& v);
    inline bool quickEntity(const char*& p);
    inline bool quickInstance();
    inline bool quickRead();
    void resolve();
    inline void resolved(StepValue& v, const StepInstance& target);
    inline void check(const StepInstance& inst, std::uint32_t first, std::uint32_t count, std::uint32_t pending);
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::string_view s_; // the file, or the window on it that it is read through
    std::string name_;
    std::size_t size_ = 0;   // the file's, 0 when not known
    std::string_view bytes_; // the file's bytes when it is read from memory
    int fd_ = -1;
    std::filesystem::path path_;
    bool atEnd_ = true; // the window reaches the file's end
    std::unique_ptr<char[]> window_;
    std::size_t room_ = 0;
    std::size_t read_ = 0;
    std::size_t i_ = 0;
    int line_ = 1;
    StepFile file_;
    std::vector<StepValue> scratch_;
    std::vector<StepValue> quick_; // the quick reading's values not yet in the store
    // Of file_.instances, entityStore and values, those in use: each is
    // grown ahead of them (slot, valueRoom) and cut to them at the end.
    std::size_t instances_ = 0;
    std::size_t entities_ = 0;
    std::size_t values_ = 0;
    std::size_t instancesRoom_ = 0; // their sizes, kept here: a vector works a size out by a division
    std::size_t entitiesRoom_ = 0;
    std::size_t valuesRoom_ = 0;
    std::int64_t current_ = 0; // the instance being read
    static constexpr std::uint32_t kOrderNames = 128;
    std::vector<std::int8_t> order_ = std::vector<std::int8_t>(kOrderNames * kOrderNames, 0);
    static constexpr std::size_t kKnown = 256;
    std::vector<KnownName> known_ = std::vector<KnownName>(kKnown);
    std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> nameCodes_;
};

} // namespace tarvek::sxf::step
