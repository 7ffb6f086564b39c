// The DXF reader: the file's sections in turn, each read by its part of
// the parser (DxfReaderKit.h), the records, the OBJECTS section, and the
// reading as a whole, again when entities were handed over too early.

#include "platform/cadhost/engine/DxfReader.h"

#include "platform/cadhost/engine/DxfReaderKit.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace tarvek::cad::dxfrd {

namespace {

// Thrown when a header, tables or blocks section comes after entities were
// handed to the sink: the file is read again, keeping them.
struct DxfRdAgain {};

} // namespace

void DxfRdRecordCheck::Checked(const DxfRdPair& g)
{
    for (std::size_t i = 0; i < rules_; ++i) {
        Count& c = counts_[i];
        if (g.code == c.rule->item) {
            ++c.seen;
        }
        if (g.code == c.rule->count && c.line == 0) {
            c.value = Number(g);
            c.line = g.line;
        }
    }
    if (hatch_ && std::find(kDxfRdHatchCounts.begin(), kDxfRdHatchCounts.end(), g.code) != kDxfRdHatchCounts.end()) {
        hatchCounts_.push_back({g.code, Number(g), g.line, groups_});
    }
    if (g.code != 0 && std::find(sizes_.begin(), sizes_.end(), g.code) != sizes_.end() &&
        std::fabs(DxfParseNumber(g.value).value_or(0.0)) > kDxfLargestTextSize) {
        fail_.At(g.line + 1, type_ + " のグループ " + std::to_string(g.code) + " の値 " + std::string(g.value) +
                                 " は文字の大きさとして大きすぎます");
    }
}

void DxfRdParser::Run()
{
    // Whatever a new database holds, the file's tables replace.
    db_.lineTypes.clear();
    db_.layers.clear();
    db_.styles.clear();
    for (;;) {
        SkipComments();
        if (c_.End()) {
            fail_.At(lastLine_, "EOF がないままファイルが終わっています");
        }
        const DxfRdPair& pr = c_.Pair();
        if (pr.code == 0 && pr.value == "EOF") {
            break;
        }
        if (pr.code != 0 || pr.value != "SECTION") {
            fail_.At(pr.line, "SECTION のあるべきところに \"" + std::string(pr.value) + "\" があります");
        }
        c_.Next();
        SkipComments();
        if (c_.End() || c_.Pair().code != 2) {
            fail_.At(c_.End() ? lastLine_ : c_.Pair().line, "セクションの名前がありません");
        }
        const std::string name(dxfRdTrim(c_.Pair().value));
        const std::size_t sectionLine = c_.Pair().line;
        c_.Next();
        if (handedOver_ && (name == "HEADER" || name == "TABLES" || name == "BLOCKS")) {
            throw DxfRdAgain{};
        }
        if (name == "HEADER") {
            Header(sectionLine);
        } else if (name == "TABLES") {
            Tables(sectionLine);
        } else if (name == "BLOCKS") {
            Blocks(sectionLine);
        } else if (name == "ENTITIES") {
            Entities(db_.entities, sectionLine, "ENDSEC", false);
            c_.Next();
        } else if (name == "OBJECTS") {
            Objects(sectionLine);
        } else {
            SkipSection(name, sectionLine);
        }
    }
    // What follows EOF is read too: a damaged pair there is damage.
    while (!c_.End()) {
        c_.Next();
    }
    ResolveImages(db_.entities);
    for (DxfBlock& b : db_.blocks) {
        ResolveImages(b.entities);
    }
    progress_.Finish();
}

void DxfRdParser::SkipSection(const std::string& name, std::size_t line)
{
    while (!c_.End() && !AtEndSec()) {
        c_.Next();
    }
    if (c_.End()) {
        EndsInside("セクション " + name, line);
    }
    c_.Next();
}

// The groups of one record from its 0 pair (the current one) to the
// next 0 pair, which is left current; checked as DxfRdRecordCheck
// checks them.
std::vector<DxfRdHeld> DxfRdParser::Record(const std::string& inside, std::size_t line)
{
    DxfRdRecordCheck check(c_.Pair().value, fail_);
    std::vector<DxfRdHeld> g;
    c_.Next();
    while (!c_.End() && c_.Pair().code != 0) {
        const DxfRdPair& x = c_.Pair();
        check.Group(x);
        g.push_back({x.code, std::string(x.value), x.line});
        c_.Next();
    }
    if (c_.End()) {
        EndsInside(inside, line);
    }
    check.End();
    return g;
}

void DxfRdParser::Objects(std::size_t line)
{
    for (;;) {
        SkipComments();
        if (c_.End()) {
            EndsInside("セクション OBJECTS", line);
        }
        const DxfRdPair& pr = c_.Pair();
        if (pr.code == 0 && pr.value == "ENDSEC") {
            c_.Next();
            return;
        }
        if (pr.code != 0) {
            fail_.At(pr.line, "オブジェクトのあるべきところにグループ " + std::to_string(pr.code) + " があります");
        }
        const std::string type(pr.value);
        const std::vector<DxfRdHeld> g = Record("セクション OBJECTS", line);
        if (type == "IMAGEDEF") {
            DxfImageDef d;
            std::string handle;
            for (const DxfRdHeld& x : g) {
                if (x.code == 5) {
                    handle = x.value;
                } else if (x.code == 1) {
                    d.path = x.value;
                } else if (x.code == 10) {
                    d.pixelsU = Real(x);
                } else if (x.code == 20) {
                    d.pixelsV = Real(x);
                }
            }
            imageDefByHandle_[Upper(handle)] = db_.AddImageDef(std::move(d));
        }
    }
}

std::string DxfRdParser::Upper(std::string s)
{
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s;
}

// An IMAGE's 340 names its definition by handle in the file and by index
// in the database; -1 for a definition the file does not have.
void DxfRdParser::ResolveImages(std::vector<DxfEntity>& list)
{
    for (DxfEntity& e : list) {
        if (e.type != "IMAGE") {
            continue;
        }
        for (DxfGroup& g : e.groups) {
            if (g.code == 340) {
                const auto it = imageDefByHandle_.find(Upper(g.value));
                g.value = std::to_string(it == imageDefByHandle_.end() ? -1 : it->second);
            }
        }
    }
}

namespace {

std::unique_ptr<DxfDatabase> dxfRdRead(DxfRdInput& in, const std::string& name, CProgressDlg* progress,
                                       DxfEntitySink* sink)
{
    const DxfRdFail fail(name);
    if (in.StartsWith("AutoCAD Binary DXF")) {
        fail.At(1, "バイナリ形式の DXF は読み込めません");
    }
    const std::size_t lines = in.CountLines();
    if (lines % 2 != 0) {
        fail.At(lines, "グループコードの値がないままファイルが終わっています");
    }
    const std::size_t count = lines / 2;
    const DxfRdEncoding enc = dxfRdEncoding(in, count);
    LoadProgress shown(progress, name, "DXFファイルを読み込んでいます: " + name, count);
    for (DxfEntitySink* handTo = sink;; handTo = nullptr) {
        auto db = std::make_unique<DxfDatabase>();
        db->version = DxfVersion::AC1009;
        try {
            DxfRdCursor cursor(in, count, enc, fail);
            DxfRdParser parser(cursor, count == 0 ? 1 : 2 * count, fail, *db, shown, handTo);
            parser.Run();
            return db;
        } catch (const DxfRdAgain&) {
            handTo->Drop();
            in.Rewind();
        }
    }
}

} // namespace

} // namespace tarvek::cad::dxfrd

namespace tarvek::cad {

using namespace dxfrd;

std::unique_ptr<DxfDatabase> ReadDxfText(std::string_view bytes, const std::string& name, CProgressDlg* progress,
                                         DxfEntitySink* sink)
{
    DxfRdInput in(bytes);
    return dxfRdRead(in, name, progress, sink);
}

std::unique_ptr<DxfDatabase> ReadDxfFile(const std::string& path, CProgressDlg* progress, DxfEntitySink* sink)
{
    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    const std::unique_ptr<std::FILE, Close> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        throw CadFileError(path, "DXFファイルを開けません: " + path);
    }
    // The input's own buffer is the only one: reads go straight into it.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    DxfRdInput in(file.get(), path);
    return dxfRdRead(in, path, progress, sink);
}

} // namespace tarvek::cad
