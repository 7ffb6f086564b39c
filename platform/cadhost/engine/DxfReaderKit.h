#pragma once
// The DXF reader's parser, private to its files: the checks of a record's
// counts and text sizes (DxfRdRecordCheck, run on each pair as it is read)
// and the parser of the sections (DxfRdParser). Where its sections are
// read: DxfReader.cpp the file's sections in turn, the records, the OBJECTS
// section and the reading as a whole; DxfReaderHeader.cpp the HEADER;
// DxfReaderTables.cpp the TABLES; DxfReaderBlocks.cpp the BLOCKS;
// DxfReaderEntities.cpp the entities of the ENTITIES section and of each
// block. The input it reads is DxfReaderInput.h.

#include "platform/cadhost/engine/DxfReaderInput.h"
#include "platform/cadhost/engine/LoadProgress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad {
class DxfEntitySink;
} // namespace tarvek::cad

namespace tarvek::cad::dxfrd {

// The count groups of an entity or table record and the groups they count
// (of the record's own, before its extended data).
struct DxfRdCounted {
    const char* type;
    int count;
    int item;
    const char* what;
};

inline constexpr DxfRdCounted kDxfRdCounted[] = {
    {"LWPOLYLINE", 90, 10, "頂点"}, {"MLINE", 72, 11, "頂点"},    {"LEADER", 76, 10, "頂点"},
    {"SPLINE", 72, 40, "ノット"},   {"SPLINE", 73, 10, "制御点"}, {"SPLINE", 74, 11, "通過点"},
    {"LTYPE", 73, 49, "線分"},
};

// A HATCH's counts (paths, edges or vertices, source objects, pattern
// lines, dashes, seed points, knots, control points, fit points) nest, so
// each is held only to lie between 0 and the number of groups after it.
inline constexpr std::array<int, 8> kDxfRdHatchCounts{91, 93, 97, 78, 79, 98, 95, 96};

// The codes any of the checks below looks at: the counts and what they
// count, the hatch's counts, the text sizes.
inline constexpr std::array<bool, 100> kDxfRdChecked = [] {
    std::array<bool, 100> checked{};
    for (const DxfRdCounted& rule : kDxfRdCounted) {
        checked[static_cast<std::size_t>(rule.count)] = true;
        checked[static_cast<std::size_t>(rule.item)] = true;
    }
    for (const int code : kDxfRdHatchCounts) {
        checked[static_cast<std::size_t>(code)] = true;
    }
    for (const int code : {40, 41, 42}) {
        checked[static_cast<std::size_t>(code)] = true;
    }
    return checked;
}();

// The checks of one record's own groups (up to its extended data) as they
// are read: its counts against the groups they count, its text sizes
// against the largest there is.
class DxfRdRecordCheck {
public:
    DxfRdRecordCheck(std::string_view type, const DxfRdFail& fail) : fail_(fail)
    {
        for (const DxfRdCounted& rule : kDxfRdCounted) {
            if (type == rule.type && rules_ < counts_.size()) {
                counts_[rules_++].rule = &rule;
            }
        }
        hatch_ = type == "HATCH";
        if (type == "TEXT" || type == "ATTRIB" || type == "ATTDEF") {
            sizes_ = {40, 41, 0};
        } else if (type == "MTEXT") {
            sizes_ = {40, 0, 0};
        } else if (type == "STYLE") {
            sizes_ = {40, 41, 42};
        }
        if (rules_ > 0 || hatch_ || sizes_[0] != 0) {
            type_ = type;
        }
    }

    void Group(const DxfRdPair& g)
    {
        if (g.code == 1001) {
            ownDone_ = true;
        }
        if (ownDone_ || type_.empty()) {
            return;
        }
        ++groups_;
        // Most groups are none that any check looks at (a vertex's y, a
        // layer, a subclass).
        if (g.code >= 0 && g.code < static_cast<int>(kDxfRdChecked.size()) &&
            kDxfRdChecked[static_cast<std::size_t>(g.code)]) {
            Checked(g);
        }
    }

    // At the record's end.
    void End() const
    {
        for (std::size_t i = 0; i < rules_; ++i) {
            const Count& c = counts_[i];
            if (c.line != 0 && (c.value < 0 || c.value != c.seen)) {
                fail_.At(c.line + 1, type_ + " の" + c.rule->what + "の数（グループ " + std::to_string(c.rule->count) +
                                         "）が " + std::to_string(c.value) + " ですが、" + c.rule->what + "は " +
                                         std::to_string(c.seen) + " 個です");
            }
        }
        for (const HatchCount& h : hatchCounts_) {
            const auto after = static_cast<long long>(groups_ - h.at);
            if (h.value < 0 || h.value > after) {
                fail_.At(h.line + 1, "HATCH のグループ " + std::to_string(h.code) + " の数 " + std::to_string(h.value) +
                                         " は、後に続くグループ " + std::to_string(after) + " 個では数えられません");
            }
        }
    }

private:
    void Checked(const DxfRdPair& g);

    static long long Number(const DxfRdPair& g) { return dxfRdLong(g.value); }

    struct Count {
        const DxfRdCounted* rule = nullptr;
        long long value = 0;
        std::size_t line = 0; // of the count group; 0 while there is none
        long long seen = 0;
    };
    struct HatchCount {
        int code;
        long long value;
        std::size_t line;
        std::size_t at; // the record's groups up to it
    };
    const DxfRdFail& fail_;
    std::string type_; // empty: nothing to check
    std::array<Count, 3> counts_{};
    std::size_t rules_ = 0;
    bool hatch_ = false;
    std::array<int, 3> sizes_{};
    bool ownDone_ = false;
    std::size_t groups_ = 0;
    std::vector<HatchCount> hatchCounts_;
};

class DxfRdParser {
public:
    DxfRdParser(DxfRdCursor& cursor, std::size_t lastLine, const DxfRdFail& fail, DxfDatabase& db,
                LoadProgress& progress, DxfEntitySink* sink)
        : c_(cursor), lastLine_(lastLine), fail_(fail), db_(db), progress_(progress), sink_(sink)
    {
    }

    // DxfReader.cpp:
    void Run();

private:
    void SkipComments()
    {
        while (!c_.End() && c_.Pair().code == 999) {
            c_.Next();
        }
    }

    [[noreturn]] void EndsInside(const std::string& what, std::size_t line)
    {
        fail_.At(lastLine_, std::to_string(line) + " 行目からの " + what + " の途中でファイルが終わっています");
    }

    bool AtEndSec() { return !c_.End() && c_.Pair().code == 0 && c_.Pair().value == "ENDSEC"; }

    // DxfReader.cpp:
    void SkipSection(const std::string& name, std::size_t line);

    // DxfReaderHeader.cpp:
    void HeaderSize(const std::string& variable, const DxfRdPair& g) const;
    void Header(std::size_t line);

    // DxfReader.cpp:
    std::vector<DxfRdHeld> Record(const std::string& inside, std::size_t line);

    // DxfReaderTables.cpp:
    void Tables(std::size_t line);

    template <class P> static double Real(const P& g) { return DxfParseNumber(g.value).value_or(0.0); }
    template <class P> static long long Int(const P& g) { return dxfRdLong(g.value); }

    // DxfReaderTables.cpp:
    void LineType(const std::vector<DxfRdHeld>& g);
    void Layer(const std::vector<DxfRdHeld>& g);
    void Style(const std::vector<DxfRdHeld>& g);

    // DxfReaderBlocks.cpp:
    static bool IsSpaceBlock(std::string_view name);
    void Blocks(std::size_t line);

    // DxfReaderEntities.cpp:
    bool Handing(const DxfEntity& e);
    void Entities(std::vector<DxfEntity>& out, std::size_t line, const char* end, bool inBlock, bool keep = true);
    void Recycle(DxfEntity&& e);
    void Put(std::vector<DxfGroup>& g, std::size_t& n, int code, std::string_view value);
    DxfEntity Entity(bool& paper, bool keep = true);

    // DxfReader.cpp:
    void Objects(std::size_t line);
    static std::string Upper(std::string s);
    void ResolveImages(std::vector<DxfEntity>& list);

    DxfRdCursor& c_;
    std::size_t lastLine_;
    const DxfRdFail& fail_;
    DxfDatabase& db_;
    LoadProgress& progress_;
    DxfEntitySink* sink_;
    bool handing_ = true;
    bool blocksLooked_ = false;
    bool handedOver_ = false;
    DxfEntity spare_;
    std::vector<DxfGroup> surplus_;
    std::map<std::string, int> imageDefByHandle_;
};

} // namespace tarvek::cad::dxfrd
