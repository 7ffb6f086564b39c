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

namespace tarvek::sxf {

namespace {

constexpr std::size_t kMaxStepFileBytes = std::size_t{1} << 31;
// Deeper lists are no drawing's; the limit keeps the parser's stack small.
constexpr int kMaxDepth = 32;
constexpr std::uint32_t kNone = StepFile::kNoInstance;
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

std::uint64_t load8(const char* p)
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
unsigned otherThanName(__m128i x)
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
const char* nameEnd(const char* p)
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
constexpr std::size_t kWindow = std::size_t{1} << 20;
constexpr std::size_t kLookahead = std::size_t{64} << 10; // below this, the window moves on
constexpr std::size_t kPad = 64;                          // the NULs after the window: room to read ahead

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

    StepFile run()
    {
        if (size_ > kMaxStepFileBytes) {
            fail("the file is larger than any drawing");
        }
        more(kWindow);
        attempt([&] { header(); });
        // The tables are sized once from the file's size, not grown a
        // hundred thousand times: the instances SXF writers make run some
        // eighty bytes, an entity fifty, a value twenty, and no drawing's
        // run fewer than these bounds. Room reserved and not used is never
        // touched, so it costs no memory; a file beyond them grows its
        // tables as they fill. The strings' bytes are some thirtieth of a
        // drawing's file: grown by doubling, they would touch twice their
        // room and copy it on the way.
        const std::size_t size = std::max(size_, s_.size());
        file_.instances.reserve(size / 40 + 16);
        file_.entityStore.reserve(size / 24 + 16);
        file_.values.reserve(size / 11 + 16);
        file_.chars.reserve(size / 16 + 16);
        while (true) {
            if (!atEnd_ && s_.size() - i_ < kLookahead) {
                more(kWindow);
            }
            // The quick way undoes itself where it gives up and never
            // throws a refusal: it needs no mark of its own. An instance
            // longer than the window (a sheet's list of every feature) is
            // given a longer one, as the general way would be.
            bool read = quickInstance();
            while (!read && !atEnd_ && std::memchr(s_.data() + i_, ';', s_.size() - i_) == nullptr) {
                more(2 * (s_.size() - i_) + kWindow);
                read = quickInstance();
            }
            if (read) {
                continue;
            }
            bool end = false;
            attempt([&] {
                skipBlank();
                if (i_ >= s_.size()) {
                    fail("the file ends inside its DATA section (no ENDSEC;)");
                }
                if (s_.substr(i_).starts_with("ENDSEC;")) {
                    i_ += 7;
                    end = true;
                    return;
                }
                instance();
            });
            if (end) {
                break;
            }
        }
        while (!atEnd_) {
            more(2 * (s_.size() - i_) + kWindow); // what follows, whole
        }
        word("END-ISO-10303-21;", "END-ISO-10303-21; does not follow the DATA section");
        skipBlank();
        if (i_ < s_.size()) {
            fail("text after END-ISO-10303-21;");
        }
        file_.instances.resize(instances_);
        file_.entityStore.resize(entities_);
        file_.values.resize(values_);
        resolve();
        return std::move(file_);
    }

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

    // A name read from a cut window ("ANNOTATION_CU") is no name of the
    // file: the names are numbered as the whole file numbers them, and
    // those read by a step undone are forgotten.
    void forgetNames(std::size_t kept)
    {
        if (file_.names.size() == kept) {
            return;
        }
        for (std::size_t code = kept; code < file_.names.size(); ++code) {
            nameCodes_.erase(file_.names[code]);
        }
        file_.names.resize(kept);
        for (KnownName& known : known_) {
            if (known.code != kNone && known.code >= kept) {
                known = KnownName{};
            }
        }
        for (std::size_t a = 0; a < kOrderNames; ++a) {
            for (std::size_t b = 0; b < kOrderNames; ++b) {
                if (a >= kept || b >= kept) {
                    order_[a * kOrderNames + b] = 0;
                }
            }
        }
    }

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

    // Moves the window on to begin at the place read to, and reads until
    // it holds `bytes` or the file's end. Nothing before the place is
    // looked at again. The window's bytes are followed by a NUL, which no
    // valid file holds: the quick reading below stops at it without asking
    // where the window ends.
    void more(std::size_t bytes)
    {
        if (atEnd_) {
            return;
        }
        const std::size_t kept = s_.size() - i_;
        if (fd_ < 0) {
            // Bytes in memory are taken whole: one window, the reading a
            // file's blocks are read as.
            bytes = kept + (bytes_.size() - read_);
        }
        if (bytes + kPad > room_) {
            std::unique_ptr<char[]> larger(new char[bytes + kPad]);
            if (kept > 0) {
                std::memcpy(larger.get(), s_.data() + i_, kept);
            }
            window_ = std::move(larger);
            room_ = bytes + kPad;
        } else if (i_ > 0 && kept > 0) {
            std::memmove(window_.get(), s_.data() + i_, kept);
        }
        std::size_t held = kept;
        i_ = 0;
        while (held < bytes) {
            std::size_t n = 0;
            if (fd_ < 0) {
                n = std::min(bytes - held, bytes_.size() - read_);
                std::memcpy(window_.get() + held, bytes_.data() + read_, n);
            } else {
                const ssize_t got = ::read(fd_, window_.get() + held, bytes - held);
                if (got < 0) {
                    if (errno == EINTR) {
                        continue;
                    }
                    throw fileError(errno, "ファイルを読めません", path_);
                }
                n = static_cast<std::size_t>(got);
            }
            if (n == 0) {
                atEnd_ = true;
                break;
            }
            held += n;
            read_ += n;
            if (read_ > kMaxStepFileBytes) {
                line_ = 1;
                fail("the file is larger than any drawing");
            }
        }
        if (fd_ < 0 && read_ == bytes_.size()) {
            atEnd_ = true;
        }
        std::memset(window_.get() + held, 0, kPad);
        s_ = std::string_view(window_.get(), held);
    }

    // From ISO-10303-21; to DATA;.
    void header()
    {
        word("ISO-10303-21;", "not an ISO 10303-21 file (it does not begin with ISO-10303-21;)");
        word("HEADER;", "HEADER; does not follow ISO-10303-21;");
        const int headerLine = line_ + 1; // its first entity
        const std::size_t headerEnd = s_.find("ENDSEC;", i_);
        if (headerEnd == std::string_view::npos) {
            fail("the file ends inside its header");
        }
        // The header's lines are joined as they stand, line breaks and the
        // blanks outside its strings left out (the header's parser wants
        // them gone); each character's line is kept to name the line of a
        // fault the parser finds.
        std::string headerText;
        std::vector<int> lineOf;
        bool inString = false;
        for (std::size_t k = i_; k < headerEnd; ++k) {
            const char c = s_[k];
            if (c == '\n') {
                ++line_;
            }
            if (c == '\'') {
                inString = !inString;
            }
            if (c == '\r' || c == '\n' || (!inString && (c == ' ' || c == '\t'))) {
                continue;
            }
            headerText += c;
            lineOf.push_back(line_);
        }
        try {
            file_.header = parseHeader(headerText);
        } catch (const StepTextFault& e) {
            line_ = e.offset() < lineOf.size() ? lineOf[e.offset()] : lineOf.empty() ? headerLine : lineOf.back();
            fail(std::string("the header: ") + e.what());
        }
        i_ = headerEnd;
        word("ENDSEC;", "");
        word("DATA;", "DATA; does not follow the header");
    }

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

    [[gnu::noinline]] char peekSlow()
    {
        skipBlank();
        if (i_ >= s_.size() && current_ != 0) {
            fail("the file ends inside instance #" + std::to_string(current_));
        }
        return i_ < s_.size() ? s_[i_] : '\0';
    }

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

    void instance()
    {
        StepInstance inst;
        inst.line = line_;
        if (peek() != '#') {
            fail("an entity instance expected");
        }
        ++i_;
        inst.id = instanceNumber();
        current_ = inst.id;
        expect('=', "after the instance number");
        inst.firstEntity = static_cast<std::uint32_t>(entities_);
        if (peek() == '(') {
            ++i_;
            inst.complex = true;
            while (peek() != ')') {
                entity();
            }
            ++i_;
            inst.entityCount = static_cast<std::uint32_t>(entities_) - inst.firstEntity;
            if (inst.entityCount == 0) {
                fail("#" + std::to_string(inst.id) + ": a complex instance without entities");
            }
            for (std::uint32_t k = inst.firstEntity + 1; k < inst.firstEntity + inst.entityCount; ++k) {
                if (!inOrder(file_.entityStore[k - 1].name, file_.entityStore[k].name)) {
                    fail("#" + std::to_string(inst.id) +
                         ": the entities of a complex instance out of alphabetical order");
                }
            }
        } else {
            entity();
            inst.entityCount = 1;
        }
        if (peek() != ';') {
            fail("';' expected at the end of instance #" + std::to_string(inst.id));
        }
        ++i_;
        current_ = 0;
        slot(file_.instances, instances_, instancesRoom_) = inst;
    }

    // Whether name `a` sorts before name `b`. A file's complex instances
    // pair a few dozen names a million times over: the answers for the
    // first names are kept.
    bool inOrder(std::uint32_t a, std::uint32_t b)
    {
        if (a >= kOrderNames || b >= kOrderNames) {
            return file_.names[a] < file_.names[b];
        }
        std::int8_t& known = order_[a * kOrderNames + b];
        if (known == 0) {
            known = file_.names[a] < file_.names[b] ? 1 : -1;
        }
        return known > 0;
    }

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

    static std::size_t knownSlot(std::string_view name)
    {
        const std::size_t n = name.size();
        const std::uint64_t keep = n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
        std::uint64_t h = (load8(name.data()) & keep) * 0x9E3779B97F4A7C15U;
        if (n > 8) {
            h ^= load8(name.data() + n - 8) * 0xC2B2AE3D27D4EB4FU;
        }
        h ^= n * 0x165667B19E3779F9U;
        return static_cast<std::size_t>(h >> 56) & (kKnown - 1);
    }

    static bool sameName(const KnownName& known, std::string_view name)
    {
        if (known.size != name.size()) {
            return false;
        }
#if defined(__SSE2__)
        // Alike where the first byte that differs lies beyond the name.
        for (std::size_t k = 0; k < name.size(); k += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(name.data() + k));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(known.bytes.data() + k));
            const unsigned differ = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b))) & 0xFFFFU;
            if (differ != 0) {
                return k + static_cast<std::size_t>(std::countr_zero(differ)) >= name.size();
            }
        }
        return true;
#else
        return std::memcmp(known.bytes.data(), name.data(), name.size()) == 0;
#endif
    }

    // The name at `p`, its first letter seen, that an entity or a typed
    // value begins with: its code, `p` moved past it. A name is followed by
    // its '(': the bytes up to it are compared with the name the table
    // keeps in their place, sixteen at a time, which finds the name's end
    // and knows it in one look where it is one read before (a name known
    // is one of [A-Z0-9_] alone, so the bytes alike are such a name). Any
    // other goes the way of every name.
    std::uint32_t quickName(const char*& p)
    {
        const char* from = p;
#if defined(__SSE2__)
        __m128i chunk[kKnownBytes / 16];
        std::size_t n = 0;
        for (std::size_t k = 0; k < kKnownBytes / 16; ++k) {
            chunk[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * k));
            const auto open = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk[k], _mm_set1_epi8('('))));
            if (open != 0) {
                n = 16 * k + static_cast<std::size_t>(std::countr_zero(open));
                break;
            }
        }
        if (n != 0) {
            const std::size_t slot = knownSlot(std::string_view(from, n));
            for (const std::size_t at : {slot, slot ^ (kKnown / 2)}) {
                const KnownName& known = known_[at];
                if (known.size != n) {
                    continue;
                }
                bool same = true;
                for (std::size_t k = 0; 16 * k < n; ++k) {
                    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(known.bytes.data() + 16 * k));
                    const unsigned differ =
                        ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk[k], b))) & 0xFFFFU;
                    if (differ != 0) {
                        same = 16 * k + static_cast<std::size_t>(std::countr_zero(differ)) >= n;
                        break;
                    }
                }
                if (same) {
                    p = from + n;
                    return known.code;
                }
            }
        }
#endif
        p = nameEnd(from);
        return intern(std::string_view(from, static_cast<std::size_t>(p - from)));
    }

    std::uint32_t intern(std::string_view name)
    {
        if (name.size() <= kKnownBytes) {
            // Two places a name may be kept, so that two names a file
            // alternates between never take each other's.
            const std::size_t slot = knownSlot(name);
            KnownName& first = known_[slot];
            if (sameName(first, name)) {
                return first.code;
            }
            KnownName& second = known_[slot ^ (kKnown / 2)];
            if (sameName(second, name)) {
                return second.code;
            }
            const std::uint32_t code = internSlow(name);
            KnownName& known = first.size == 0 || second.size != 0 ? first : second;
            known.size = static_cast<std::uint32_t>(name.size());
            known.code = code;
            std::memcpy(known.bytes.data(), name.data(), name.size());
            return code;
        }
        return internSlow(name);
    }

    std::uint32_t internSlow(std::string_view name)
    {
        const auto it = nameCodes_.find(name);
        if (it != nameCodes_.end()) {
            return it->second;
        }
        const auto code = static_cast<std::uint32_t>(file_.names.size());
        file_.names.emplace_back(name);
        nameCodes_.emplace(std::string(name), code);
        return code;
    }

    // A table grown by `n` places, their memory taken from the system in
    // one step where it can be: a large drawing's tables are some hundred
    // and fifty megabytes of fresh memory, which the system otherwise hands
    // over 4 KiB at a time, each a fault.
    template <class T> static void grow(std::vector<T>& table, std::size_t n)
    {
#if defined(MADV_POPULATE_WRITE)
        if (table.size() + n <= table.capacity()) {
            constexpr std::uintptr_t kPage = 4096;
            const auto from = reinterpret_cast<std::uintptr_t>(table.data() + table.size());
            const auto to = reinterpret_cast<std::uintptr_t>(table.data() + table.size() + n);
            const std::uintptr_t first = (from + kPage - 1) & ~(kPage - 1);
            const std::uintptr_t last = to & ~(kPage - 1);
            if (last > first) {
                (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
            }
        }
#endif
        table.resize(table.size() + n);
    }

    // By as many as it holds, between a thousand and sixty-five thousand:
    // a small file's tables stay small.
    template <class T> static std::size_t growth(const std::vector<T>& table)
    {
        return std::clamp<std::size_t>(table.size(), 1024, 65536);
    }

    // The next place of a table kept ahead of the `used` in it, which it
    // counts, `room` its size. A hundred thousand features put millions in
    // each: a place taken this way costs a compare and a store.
    template <class T> static T& slot(std::vector<T>& table, std::size_t& used, std::size_t& room)
    {
        if (used == room) {
            grow(table, growth(table));
            room = table.size();
        }
        return table.data()[used++];
    }

    // Room for `n` values after those in use. The store is grown ahead of
    // them a run of values at a time, so that a value is put in its place
    // without asking the vector for room each time; it is cut to those in
    // use at the end.
    StepValue* valueRoom(std::size_t n)
    {
        if (valuesRoom_ - values_ < n) {
            grow(file_.values, std::max(n, growth(file_.values)));
            valuesRoom_ = file_.values.size();
        }
        return file_.values.data() + values_;
    }

    // Moves the values parsed since `mark` to the store as one run.
    std::pair<std::uint32_t, std::uint32_t> settle(std::size_t mark)
    {
        const auto first = static_cast<std::uint32_t>(values_);
        if (scratch_.size() - mark > kMaxStepCount) {
            fail("a list of more than " + std::to_string(kMaxStepCount) + " values");
        }
        const auto count = static_cast<std::uint32_t>(scratch_.size() - mark);
        std::copy(scratch_.begin() + static_cast<std::ptrdiff_t>(mark), scratch_.end(), valueRoom(count));
        values_ += count;
        scratch_.resize(mark);
        return {first, count};
    }

    void entity()
    {
        StepEntity e;
        const std::string_view name = keyword();
        e.name = intern(name);
        if (peek() != '(') {
            fail("'(' expected after " + std::string(name));
        }
        ++i_;
        const std::size_t mark = scratch_.size();
        if (peek() == ')') {
            ++i_;
        } else {
            while (true) {
                value(0);
                const char c = peek();
                if (c == ',') {
                    ++i_;
                    continue;
                }
                if (c == ')') {
                    ++i_;
                    break;
                }
                fail("',' or ')' expected in " + std::string(name));
            }
        }
        std::tie(e.firstParam, e.paramCount) = settle(mark);
        slot(file_.entityStore, entities_, entitiesRoom_) = e;
    }

    // A number of the plain forms every SXF writer writes (see
    // quickPlainNumber), read with its result; false, and nothing read, for
    // any other, which the general way reads or refuses. The window ends
    // in NULs, as the quick reading needs.
    [[gnu::noinline]] bool plainNumber(StepValue& v)
    {
        const char* p = s_.data() + i_;
        if (!quickPlainNumber(p, v)) {
            return false;
        }
        i_ = static_cast<std::size_t>(p - s_.data());
        return true;
    }

    // Parses one value onto the scratch stack.
    void value(int depth)
    {
        if (depth > kMaxDepth) {
            fail("values nested deeper than 32");
        }
        StepValue& v = scratch_.emplace_back();
        const char c = peek();
        if (c == '$') {
            ++i_;
            return;
        }
        if (c == '*') {
            ++i_;
            v.kind = StepValue::Kind::Derived;
            return;
        }
        if (c == '#') {
            ++i_;
            v.kind = StepValue::Kind::Reference;
            v.integer = instanceNumber();
            return;
        }
        if (c == '\'') {
            std::size_t k = i_ + 1;
            bool plain = true;
            while (true) {
                if (k >= s_.size() || s_[k] == '\n') {
                    fail("a string that is not closed on its line");
                }
                if (s_[k] == '\'') {
                    if (k + 1 < s_.size() && s_[k + 1] == '\'') {
                        plain = false;
                        k += 2;
                        continue;
                    }
                    break;
                }
                plain = plain && s_[k] != '\\' && static_cast<unsigned char>(s_[k]) < 0x80;
                ++k;
            }
            v.kind = StepValue::Kind::String;
            v.first = static_cast<std::uint32_t>(file_.chars.size());
            const std::string_view raw = s_.substr(i_ + 1, k - i_ - 1);
            if (plain) {
                file_.chars += raw;
            } else {
                try {
                    file_.chars += decodeStepString(raw);
                } catch (const std::invalid_argument& e) {
                    fail(e.what());
                }
            }
            if (file_.chars.size() - v.first > kMaxStepCount) {
                fail("a string of more than " + std::to_string(kMaxStepCount) + " bytes");
            }
            v.count = static_cast<std::uint32_t>(file_.chars.size() - v.first) & kMaxStepCount;
            i_ = k + 1;
            return;
        }
        if (c == '.') {
            ++i_;
            const std::size_t from = i_;
            while (i_ < s_.size() && upperOrDigit(s_[i_])) {
                ++i_;
            }
            if (i_ == from || i_ >= s_.size() || s_[i_] != '.') {
                fail("an enumeration that is not .NAME.");
            }
            v.kind = StepValue::Kind::Enumeration;
            v.first = intern(s_.substr(from, i_ - from));
            ++i_;
            return;
        }
        if (c == '(') {
            ++i_;
            v.kind = StepValue::Kind::List;
            const std::size_t at = scratch_.size() - 1;
            const std::size_t mark = scratch_.size();
            if (peek() == ')') {
                ++i_;
            } else {
                while (true) {
                    value(depth + 1);
                    const char d = peek();
                    if (d == ',') {
                        ++i_;
                        continue;
                    }
                    if (d == ')') {
                        ++i_;
                        break;
                    }
                    fail("',' or ')' expected in a list");
                }
            }
            const auto [first, count] = settle(mark);
            scratch_[at].first = first;
            scratch_[at].count = count & kMaxStepCount;
            return;
        }
        if (c >= 'A' && c <= 'Z') {
            const std::size_t at = scratch_.size() - 1;
            const std::string_view type = keyword();
            const std::uint32_t code = intern(type);
            if (peek() != '(') {
                fail("'(' expected after " + std::string(type));
            }
            ++i_;
            const std::size_t mark = scratch_.size();
            value(depth + 1);
            if (peek() != ')') {
                fail("')' expected after the value of " + std::string(type));
            }
            ++i_;
            const auto run = settle(mark);
            StepValue& t = scratch_[at];
            t.kind = StepValue::Kind::Typed;
            t.first = run.first; // the one parameter
            t.count = 1;
            t.type = code; // the type's name, kept beside the parameter's place
            return;
        }
        if (c == '-' || c == '+' || (c >= '0' && c <= '9')) {
            if (plainNumber(v)) {
                return;
            }
            const std::size_t from = i_;
            ++i_;
            while (i_ < s_.size() &&
                   ((s_[i_] >= '0' && s_[i_] <= '9') || s_[i_] == '.' || s_[i_] == 'E' || s_[i_] == 'e' ||
                    ((s_[i_] == '-' || s_[i_] == '+') && (s_[i_ - 1] == 'E' || s_[i_ - 1] == 'e')))) {
                ++i_;
            }
            const std::string_view number = s_.substr(from, i_ - from);
            if (number.find('.') == std::string_view::npos) {
                const auto n = parseInteger(number);
                if (!n) {
                    fail("\"" + std::string(number) + "\" is not an integer");
                }
                v.kind = StepValue::Kind::Integer;
                v.integer = *n;
            } else {
                const auto r = parseReal(number);
                if (!r) {
                    fail("\"" + std::string(number) + "\" is not a number");
                }
                v.kind = StepValue::Kind::Real;
                v.real = *r;
            }
            return;
        }
        fail(std::string("a parameter cannot begin with '") + c + "'");
    }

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

    static bool blank(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }

    // Blanks before a token, the lines they end counted. Between tokens a
    // writer puts none or one line break, "\r\n" or "\n".
    void quickBlank(const char*& p)
    {
        if (static_cast<unsigned char>(*p) > ' ') {
            return;
        }
        const std::size_t brk = *p == '\r' ? 1 : 0;
        if (p[brk] == '\n' && static_cast<unsigned char>(p[brk + 1]) > ' ') {
            ++line_;
            p += brk + 1;
            return;
        }
        quickBlanks(p);
    }

    [[gnu::noinline]] void quickBlanks(const char*& p)
    {
        while (true) {
            const char c = *p;
            if (c == ' ' || c == '\t' || c == '\r') {
                ++p;
            } else if (c == '\n') {
                ++line_;
                ++p;
            } else {
                return;
            }
        }
    }

    // An instance number after its '#', as instanceNumber reads it.
    static bool quickNumber(const char*& p, std::int64_t& n)
    {
        std::size_t digits = 0;
        const std::uint64_t v = digitRun(p, digits);
        n = static_cast<std::int64_t>(v);
        return digits > 0 && digits <= 18 && v > 0;
    }

    // A run of values of the quick reading's stack to the store, as settle
    // moves them.
    bool quickSettle(const StepValue* from, std::size_t n, std::uint32_t& first, std::uint32_t& count)
    {
        if (n > kMaxStepCount) {
            return false;
        }
        first = static_cast<std::uint32_t>(values_);
        count = static_cast<std::uint32_t>(n);
        StepValue* to = valueRoom(n);
        // Runs are short (two coordinates, a few parameters): a copy each
        // costs less than a call to copy them.
        for (std::size_t k = 0; k < n; ++k) {
            to[k] = from[k];
        }
        values_ += n;
        return true;
    }

    // A number of at most fifteen digits, an optional sign and point and no
    // exponent, an integer of at most nine: the forms every coordinate,
    // angle and integer of an SXF writer take. Its digits as a whole number
    // and its power of ten are both exact in a double, so the one division
    // rounds to the nearest double as the general parser does. Read a run
    // of digits at a time; false, nothing read, for any other form.
    static bool quickPlainNumber(const char*& p, StepValue& v)
    {
        const bool negative = *p == '-';
        const char* q = p + ((negative || *p == '+') ? 1 : 0);
        std::size_t digits = 0;
        std::uint64_t whole = digitRun(q, digits);
        int decimals = -1; // none before the point
        if (*q == '.') {
            ++q;
            std::size_t places = 0;
            const std::uint64_t fraction = digitRun(q, places);
            if (digits + places > 15 || *q == '.') {
                return false;
            }
            whole = whole * kWholeTens[places] + fraction;
            digits += places;
            decimals = static_cast<int>(places);
        }
        if (digits == 0 || digits > 15 || *q == 'E' || *q == 'e' || (decimals < 0 && digits > 9)) {
            return false;
        }
        if (decimals < 0) {
            const auto n = static_cast<std::int64_t>(whole);
            v.kind = StepValue::Kind::Integer;
            v.integer = negative ? -n : n;
        } else {
            const double r =
                static_cast<double>(static_cast<std::int64_t>(whole)) / kTens[static_cast<std::size_t>(decimals)];
            v.kind = StepValue::Kind::Real;
            v.real = negative ? -r : r;
        }
        p = q;
        return true;
    }

    bool quickString(const char*& p, StepValue& v)
    {
        const char* q = p + 1;
        bool plain = true;
        while (true) {
            const char c = *q;
            if (c == '\'') {
                if (q[1] == '\'') {
                    plain = false;
                    q += 2;
                    continue;
                }
                break;
            }
            if (c == '\n' || c == '\0') {
                return false;
            }
            plain = plain && c != '\\' && static_cast<unsigned char>(c) < 0x80;
            ++q;
        }
        const std::size_t first = file_.chars.size();
        const std::string_view raw(p + 1, static_cast<std::size_t>(q - p - 1));
        if (raw.size() == 1 && plain) {
            file_.chars.push_back(raw[0]); // ' ', the name nearly every item has
        } else if (plain) {
            file_.chars += raw;
        } else {
            try {
                file_.chars += decodeStepString(raw);
            } catch (const std::invalid_argument&) {
                return false;
            }
        }
        if (file_.chars.size() - first > kMaxStepCount) {
            return false;
        }
        v.kind = StepValue::Kind::String;
        v.first = static_cast<std::uint32_t>(first);
        v.count = static_cast<std::uint32_t>(file_.chars.size() - first) & kMaxStepCount;
        p = q + 1;
        return true;
    }

    // An entity, its name to its ')': its values read by one loop, the
    // lists and typed values open kept on a stack of its own, the depth at
    // which a value is read that of the general way.
    bool quickEntity(const char*& p)
    {
        if (!(*p >= 'A' && *p <= 'Z')) {
            return false;
        }
        StepEntity e;
        e.name = quickName(p);
        if (*p != '(') {
            return false;
        }
        ++p;
        struct Open {
            std::size_t at;     // its value
            std::size_t mark;   // its first item
            std::uint32_t type; // a typed value's name; kNone for a list
        };
        std::array<Open, kMaxDepth + 2> open;
        int depth = 0;
        // The stack is held in locals: stores of values, which the compiler
        // must take to reach anything, cannot then move it.
        StepValue* stack = quick_.data();
        std::size_t room = quick_.size();
        std::size_t top = 0;
        // The list or typed value open last, its items settled: a typed
        // value's one parameter, its name beside it.
        auto close = [&]() __attribute__((always_inline))
        {
            const Open& o = open[static_cast<std::size_t>(--depth)];
            std::uint32_t first = 0;
            std::uint32_t count = 0;
            if (!quickSettle(stack + o.mark, top - o.mark, first, count)) {
                return false;
            }
            top = o.mark;
            StepValue& v = stack[o.at];
            v.kind = o.type == kNone ? StepValue::Kind::List : StepValue::Kind::Typed;
            v.first = first;
            v.count = count & kMaxStepCount;
            if (o.type != kNone) {
                v.type = o.type;
            }
            return true;
        };
        quickBlank(p);
        bool ended = *p == ')';
        if (ended) {
            ++p;
        }
        while (!ended) {
            // A value at p.
            if (depth > kMaxDepth) {
                return false;
            }
            if (top == room) {
                quick_.resize(room * 2 + 64);
                stack = quick_.data();
                room = quick_.size();
            }
            const std::size_t at = top++;
            StepValue& v = stack[at];
            v = StepValue{};
            const char c = *p;
            if (c == '#') {
                ++p;
                std::int64_t n = 0;
                if (!quickNumber(p, n)) {
                    return false;
                }
                v.kind = StepValue::Kind::Reference;
                v.integer = n;
            } else if (c == '-' || c == '+' || (c >= '0' && c <= '9')) {
                if (!quickPlainNumber(p, v)) {
                    return false;
                }
            } else if (c == '\'') {
                if (!quickString(p, v)) {
                    return false;
                }
            } else if (c == '(') {
                ++p;
                open[static_cast<std::size_t>(depth++)] = {at, top, kNone};
                quickBlank(p);
                if (*p != ')') {
                    continue; // its first item
                }
            } else if (c >= 'A' && c <= 'Z') {
                const std::uint32_t code = quickName(p);
                if (*p != '(') {
                    return false;
                }
                ++p;
                open[static_cast<std::size_t>(depth++)] = {at, top, code};
                continue; // its one parameter
            } else if (c == '.') {
                const char* name = p + 1;
                const char* q = nameEnd(name);
                if (q == name || *q != '.') {
                    return false;
                }
                v.kind = StepValue::Kind::Enumeration;
                v.first = intern(std::string_view(name, static_cast<std::size_t>(q - name)));
                p = q + 1;
            } else if (c == '$') {
                ++p;
            } else if (c == '*') {
                ++p;
                v.kind = StepValue::Kind::Derived;
            } else if (blank(c)) {
                --top; // the value begins after them
                quickBlank(p);
                continue;
            } else {
                return false;
            }
            // After a value: the lists and typed values it ends, then a
            // comma before the next or the entity's end. Blanks are looked
            // for only where the byte is no other.
            while (true) {
                if (depth > 0 && open[static_cast<std::size_t>(depth - 1)].type != kNone) {
                    if (*p != ')') {
                        if (blank(*p)) {
                            quickBlank(p);
                            continue;
                        }
                        return false;
                    }
                    ++p;
                    if (!close()) {
                        return false;
                    }
                    continue;
                }
                if (*p == ',') {
                    ++p;
                    break;
                }
                if (*p != ')') {
                    if (blank(*p)) {
                        quickBlank(p);
                        continue;
                    }
                    return false;
                }
                ++p;
                if (depth == 0) {
                    ended = true;
                    break;
                }
                if (!close()) {
                    return false;
                }
            }
        }
        if (!quickSettle(stack, top, e.firstParam, e.paramCount)) {
            return false;
        }
        slot(file_.entityStore, entities_, entitiesRoom_) = e;
        return true;
    }

    // The instance at the window's place, read whole; false, with nothing
    // of it kept, where the general way must read it.
    bool quickInstance()
    {
        const std::size_t instances = instances_;
        const std::size_t entities = entities_;
        const std::size_t values = values_;
        const std::size_t chars = file_.chars.size();
        const std::size_t names = file_.names.size();
        const std::size_t at = i_;
        const int line = line_;
        if (quickRead()) {
            return true;
        }
        forgetNames(names);
        instances_ = instances;
        entities_ = entities;
        values_ = values;
        file_.chars.resize(chars);
        i_ = at;
        line_ = line;
        current_ = 0;
        return false;
    }

    bool quickRead()
    {
        const char* p = s_.data() + i_;
        quickBlank(p);
        if (*p != '#') {
            return false;
        }
        ++p;
        StepInstance inst;
        inst.line = line_;
        if (!quickNumber(p, inst.id) || *p != '=') {
            return false;
        }
        ++p;
        current_ = inst.id;
        inst.firstEntity = static_cast<std::uint32_t>(entities_);
        quickBlank(p);
        if (*p == '(') {
            ++p;
            inst.complex = true;
            while (true) {
                quickBlank(p);
                if (*p == ')') {
                    break;
                }
                if (!quickEntity(p)) {
                    return false;
                }
            }
            ++p;
            inst.entityCount = static_cast<std::uint32_t>(entities_) - inst.firstEntity;
            if (inst.entityCount == 0) {
                return false;
            }
            for (std::uint32_t k = inst.firstEntity + 1; k < inst.firstEntity + inst.entityCount; ++k) {
                if (!inOrder(file_.entityStore[k - 1].name, file_.entityStore[k].name)) {
                    return false;
                }
            }
        } else {
            if (!quickEntity(p)) {
                return false;
            }
            inst.entityCount = 1;
        }
        quickBlank(p);
        if (*p != ';') {
            return false;
        }
        ++p;
        current_ = 0;
        slot(file_.instances, instances_, instancesRoom_) = inst;
        i_ = static_cast<std::size_t>(p - s_.data());
        return true;
    }

    // Numbers to places, each number once; then every reference resolved.
    void resolve()
    {
        const std::vector<StepInstance>& list = file_.instances;
        std::int64_t maxId = 0;
        for (const StepInstance& inst : list) {
            maxId = std::max(maxId, inst.id);
        }
        auto twice = [&](const StepInstance& inst) {
            line_ = inst.line;
            fail("#" + std::to_string(inst.id) + " is defined twice");
        };
        // Writers number in steps (SXF's library by tens): the table is
        // kept by the numbers' step, not one slot a number.
        std::uint64_t step = 0;
        ExactDivisor divisor;
        for (const StepInstance& inst : list) {
            std::uint64_t q = 0;
            if (step == 0 || !divisor.divide(static_cast<std::uint64_t>(inst.id), q)) {
                step = std::gcd(step, static_cast<std::uint64_t>(inst.id));
                divisor = ExactDivisor(step);
            }
        }
        step = std::max<std::uint64_t>(step, 1);
        divisor = ExactDivisor(step);
        if (static_cast<std::uint64_t>(maxId) / step <= list.size() * 16 + 1024) {
            file_.denseStep = divisor;
            file_.dense.assign(static_cast<std::size_t>(static_cast<std::uint64_t>(maxId) / step) + 1, kNone);
            for (std::size_t k = 0; k < list.size(); ++k) {
                std::uint64_t q = 0;
                divisor.divide(static_cast<std::uint64_t>(list[k].id), q);
                std::uint32_t& slot = file_.dense[static_cast<std::size_t>(q)];
                if (slot != kNone) {
                    twice(list[k]);
                }
                slot = static_cast<std::uint32_t>(k);
            }
        } else {
            file_.sparse.reserve(list.size());
            for (std::size_t k = 0; k < list.size(); ++k) {
                file_.sparse.emplace_back(list[k].id, static_cast<std::uint32_t>(k));
            }
            std::sort(file_.sparse.begin(), file_.sparse.end());
            for (std::size_t k = 1; k < file_.sparse.size(); ++k) {
                if (file_.sparse[k].first == file_.sparse[k - 1].first) {
                    twice(list[file_.sparse[k].second]);
                }
            }
        }
        // The references in the order of their values: those before one
        // found missing are resolved, their numbers given way to their
        // places. One pass over the values finds them: noting their places
        // as they were read would take fresh memory of its own.
        StepValue* const values = file_.values.data();
        const auto count = static_cast<std::uint32_t>(file_.values.size());
        for (std::uint32_t k = 0; k < count; ++k) {
            StepValue& v = values[k];
            if (v.kind != StepValue::Kind::Reference) {
                continue;
            }
            const StepInstance* target = file_.find(v.integer);
            if (target == nullptr) {
                // The first instance in file order that names a missing
                // one is the one the message names.
                for (const StepInstance& inst : list) {
                    for (const StepEntity& e : file_.entities(inst)) {
                        check(inst, e.firstParam, e.paramCount, k);
                    }
                }
                fail("#" + std::to_string(v.integer) + " is referred to but not defined");
            }
            resolved(v, *target);
        }
    }

    // A reference's number gives way to the place of the instance it
    // names, so that a reader follows it without the table.
    void resolved(StepValue& v, const StepInstance& target)
    {
        v.integer = 0;
        v.first = static_cast<std::uint32_t>(file_.indexOf(target));
    }

    // Every reference among these values names an instance of the file;
    // those among the values before `pending` are resolved already.
    void check(const StepInstance& inst, std::uint32_t first, std::uint32_t count, std::uint32_t pending)
    {
        for (std::uint32_t k = first; k < first + count; ++k) {
            StepValue& v = file_.values[k];
            if (v.kind == StepValue::Kind::Reference) {
                if (k < pending) {
                    continue;
                }
                const StepInstance* target = file_.find(v.integer);
                if (target == nullptr) {
                    line_ = inst.line;
                    fail("#" + std::to_string(inst.id) + ": #" + std::to_string(v.integer) +
                         " is referred to but not defined");
                }
                resolved(v, *target);
            } else if (v.kind == StepValue::Kind::List || v.kind == StepValue::Kind::Typed) {
                check(inst, v.first, v.count, pending);
            }
        }
    }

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

} // namespace

const StepInstance* StepFile::findSparse(std::int64_t id) const
{
    const auto it = std::lower_bound(sparse.begin(), sparse.end(), std::pair<std::int64_t, std::uint32_t>{id, 0});
    return it == sparse.end() || it->first != id ? nullptr : &instances[it->second];
}

void StepFile::missing(std::int64_t id)
{
    throw std::out_of_range("#" + std::to_string(id) + " is not in the file");
}

std::size_t StepFile::count(std::string_view entity) const
{
    std::size_t n = 0;
    for (const StepInstance& inst : instances) {
        for (const StepEntity& e : entities(inst)) {
            if (name(e) == entity) {
                ++n;
                break;
            }
        }
    }
    return n;
}

StepFile readStepFile(std::string_view bytes, std::string_view fileName)
{
    return Parser(bytes, fileName).run();
}

StepFile loadStepFile(const std::filesystem::path& path, std::string_view fileName)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw fileError(errno, "ファイルを開けません", path);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    std::size_t size = 0;
    if (::fstat(fd, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            throw fileError(EISDIR, "ファイルを開けません", path);
        }
        size = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    }
    return Parser(fd, size, path, fileName).run();
}

} // namespace tarvek::sxf
