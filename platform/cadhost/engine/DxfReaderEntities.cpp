// The DXF reader's entities, of the ENTITIES section and of each block:
// each record's groups copied once into a recycled entity, handed to the
// sink as they come where the caller takes them.

#include "platform/cadhost/engine/DxfReader.h"

#include "platform/cadhost/engine/DxfReaderKit.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::cad::dxfrd {

// Whether the model space's entities go to the sink as they come: not
// once one of them, or of a block, is an IMAGE.
bool DxfRdParser::Handing(const DxfEntity& e)
{
    if (sink_ == nullptr || !handing_) {
        return false;
    }
    if (!blocksLooked_) {
        blocksLooked_ = true;
        for (const DxfBlock& b : db_.blocks) {
            for (const DxfEntity& m : b.entities) {
                if (m.type == "IMAGE") {
                    handing_ = false;
                }
            }
        }
    }
    if (e.type == "IMAGE") {
        handing_ = false;
    }
    return handing_;
}

// Reads entities up to the 0 pair `end` (left current); in a block the
// section's end before it is an error.
// keep false: the entities are read and checked, and dropped.
void DxfRdParser::Entities(std::vector<DxfEntity>& out, std::size_t line, const char* end, bool inBlock, bool keep)
{
    for (;;) {
        SkipComments();
        if (c_.End()) {
            EndsInside(inBlock ? "ブロック" : "セクション ENTITIES", line);
        }
        const DxfRdPair& pr = c_.Pair();
        if (pr.code != 0) {
            fail_.At(pr.line, "図形のあるべきところにグループ " + std::to_string(pr.code) + " があります");
        }
        if (pr.value == end) {
            return;
        }
        if (pr.value == "ENDSEC" || pr.value == "EOF") {
            fail_.At(pr.line, std::string(end) + " がないまま " + std::string(pr.value) + " があります");
        }
        progress_.At(c_.Index());
        const std::size_t seqLine = pr.line;
        bool paper = false;
        DxfEntity e = Entity(paper, keep);
        if (e.type == "POLYLINE" || (e.type == "INSERT" && e.GetInt(66, 0) == 1)) {
            for (;;) {
                if (c_.End()) {
                    EndsInside(e.type, seqLine);
                }
                const std::string_view v = c_.Pair().value;
                if (v == "SEQEND") {
                    bool unused = false;
                    Entity(unused);
                    break;
                }
                if (v != "VERTEX" && v != "ATTRIB") {
                    fail_.At(c_.Pair().line, e.type + " に SEQEND がありません");
                }
                bool childPaper = false;
                e.children.push_back(Entity(childPaper, keep));
            }
        }
        if (paper || !keep) {
            Recycle(std::move(e));
            continue;
        }
        if (!inBlock && Handing(e)) {
            sink_->Take(e, db_);
            handedOver_ = true;
            Recycle(std::move(e));
        } else {
            out.push_back(std::move(e));
        }
    }
}

// An entity that was handed over or dropped, kept with its buffers for
// the next one: the groups of 100,000 entities made and freed one by
// one, each with its own list and texts, were much of a load.
void DxfRdParser::Recycle(DxfEntity&& e)
{
    spare_ = std::move(e);
    spare_.children.clear();
}

// The group after the first n of the list, its text copied into the
// room a recycled group has.
void DxfRdParser::Put(std::vector<DxfGroup>& g, std::size_t& n, int code, std::string_view value)
{
    if (n == g.size()) {
        if (!surplus_.empty()) {
            g.push_back(std::move(surplus_.back()));
            surplus_.pop_back();
        } else {
            g.emplace_back();
        }
    }
    g[n].code = code;
    // Appended into the room the text has (nearly always), which takes a
    // copy alone where an assignment weighs every overlap.
    std::string& text = g[n].value;
    if (value.size() <= text.capacity()) {
        text.clear();
        text.append(value.data(), value.size());
    } else {
        text.assign(value);
    }
    ++n;
}

// The record's groups are copied out of the pairs as they are read,
// into the list and texts of a recycled entity where there is one; the
// groups it had beyond this one's are kept for the next. Not kept, the
// entity is only checked: of its groups it holds its 66 alone (whether
// attributes follow an insert).
DxfEntity DxfRdParser::Entity(bool& paper, bool keep)
{
    DxfEntity e = std::move(spare_);
    spare_ = DxfEntity();
    e.type.assign(c_.Pair().value);
    e.layer.assign("0");
    e.lineType.clear();
    e.color = 256;
    e.lineWeight = -1;
    e.children.clear();
    std::vector<DxfGroup>& groups = e.groups;
    std::size_t n = 0;
    const std::size_t line = c_.Pair().line;
    DxfRdRecordCheck check(e.type, fail_);
    bool inReactors = false;
    bool inXdata = false;
    for (c_.Next(); !c_.End() && c_.Pair().code != 0; c_.Next()) {
        DxfRdPair& x = c_.Pair();
        check.Group(x);
        if (x.code == 1001) {
            inXdata = true;
        }
        if (inXdata) {
            if (keep) {
                Put(groups, n, x.code, x.value);
            }
            continue;
        }
        if (x.code == 102) {
            inReactors = !x.value.empty() && x.value.front() == '{';
            continue;
        }
        if (inReactors) {
            continue;
        }
        if (!keep) {
            if (x.code == 67) {
                paper = Int(x) != 0;
            } else if (x.code == 66) {
                Put(groups, n, x.code, x.value);
            }
            continue;
        }
        switch (x.code) {
        case 5:
        case 330:
            break;
        case 8:
            e.layer.assign(x.value);
            break;
        case 6:
            if (DxfNameEqual(x.value, "BYLAYER")) {
                e.lineType.clear();
            } else {
                e.lineType.assign(x.value);
            }
            break;
        case 62:
            e.color = static_cast<int>(Int(x));
            break;
        case 370:
            e.lineWeight = static_cast<int>(Int(x));
            break;
        case 67:
            paper = Int(x) != 0;
            break;
        case 100:
            if (x.value != "AcDbEntity") {
                Put(groups, n, x.code, x.value);
            }
            break;
        default:
            Put(groups, n, x.code, x.value);
            break;
        }
    }
    while (groups.size() > n) {
        surplus_.push_back(std::move(groups.back()));
        groups.pop_back();
    }
    if (c_.End()) {
        EndsInside(e.type, line);
    }
    check.End();
    return e;
}

} // namespace tarvek::cad::dxfrd
