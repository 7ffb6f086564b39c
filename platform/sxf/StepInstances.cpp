// The DATA section: each instance, its entities and their values, read the
// quick way where an instance takes the usual forms and the general way
// otherwise.

#include "platform/sxf/StepParser.h"

namespace tarvek::sxf::step {

StepFile Parser::run()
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

inline void Parser::instance()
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
                fail("#" + std::to_string(inst.id) + ": the entities of a complex instance out of alphabetical order");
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
inline bool Parser::inOrder(std::uint32_t a, std::uint32_t b)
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

inline std::size_t Parser::knownSlot(std::string_view name)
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

inline bool Parser::sameName(const KnownName& known, std::string_view name)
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
inline std::uint32_t Parser::quickName(const char*& p)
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

inline std::uint32_t Parser::intern(std::string_view name)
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

inline std::uint32_t Parser::internSlow(std::string_view name)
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
template <class T> inline void Parser::grow(std::vector<T>& table, std::size_t n)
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
template <class T> inline std::size_t Parser::growth(const std::vector<T>& table)
{
    return std::clamp<std::size_t>(table.size(), 1024, 65536);
}

// The next place of a table kept ahead of the `used` in it, which it
// counts, `room` its size. A hundred thousand features put millions in
// each: a place taken this way costs a compare and a store.
template <class T> inline T& Parser::slot(std::vector<T>& table, std::size_t& used, std::size_t& room)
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
inline StepValue* Parser::valueRoom(std::size_t n)
{
    if (valuesRoom_ - values_ < n) {
        grow(file_.values, std::max(n, growth(file_.values)));
        valuesRoom_ = file_.values.size();
    }
    return file_.values.data() + values_;
}

// Moves the values parsed since `mark` to the store as one run.
inline std::pair<std::uint32_t, std::uint32_t> Parser::settle(std::size_t mark)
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

inline void Parser::entity()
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
[[gnu::noinline]] bool Parser::plainNumber(StepValue& v)
{
    const char* p = s_.data() + i_;
    if (!quickPlainNumber(p, v)) {
        return false;
    }
    i_ = static_cast<std::size_t>(p - s_.data());
    return true;
}

// Parses one value onto the scratch stack.
inline void Parser::value(int depth)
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
        while (i_ < s_.size() && ((s_[i_] >= '0' && s_[i_] <= '9') || s_[i_] == '.' || s_[i_] == 'E' || s_[i_] == 'e' ||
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

inline bool Parser::blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Blanks before a token, the lines they end counted. Between tokens a
// writer puts none or one line break, "\r\n" or "\n".
inline void Parser::quickBlank(const char*& p)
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

[[gnu::noinline]] void Parser::quickBlanks(const char*& p)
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
inline bool Parser::quickNumber(const char*& p, std::int64_t& n)
{
    std::size_t digits = 0;
    const std::uint64_t v = digitRun(p, digits);
    n = static_cast<std::int64_t>(v);
    return digits > 0 && digits <= 18 && v > 0;
}

// A run of values of the quick reading's stack to the store, as settle
// moves them.
inline bool Parser::quickSettle(const StepValue* from, std::size_t n, std::uint32_t& first, std::uint32_t& count)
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
inline bool Parser::quickPlainNumber(const char*& p, StepValue& v)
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

inline bool Parser::quickString(const char*& p, StepValue& v)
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
inline bool Parser::quickEntity(const char*& p)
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
inline bool Parser::quickInstance()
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

inline bool Parser::quickRead()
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

} // namespace tarvek::sxf::step
