#include "cad/drawingcontrol/engine/DrawingDxf.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadhost/engine/DxfReader.h"
#include "platform/cadhost/engine/DxfStroke.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvek::cad {
namespace {

// The comments the drawing control has always given its five line types
// (the dot is the half-width katakana middle dot). The host's own comments
// are shorter; programs that list line types show these, so they stay.
constexpr const char* kDrawingDxfComments[5] = {
    "Continuous",
    "- - - - - - - - - - - - - - - - - - - - -",
    "\xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 "
    "\xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 "
    "\xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5 \xEF\xBD\xA5",
    "- \xEF\xBD\xA5 - \xEF\xBD\xA5 - \xEF\xBD\xA5 - \xEF\xBD\xA5 - \xEF\xBD\xA5 - \xEF\xBD\xA5 - \xEF\xBD\xA5 - "
    "\xEF\xBD\xA5 - \xEF\xBD\xA5 - \xEF\xBD\xA5 -",
    "- \xEF\xBD\xA5\xEF\xBD\xA5 - \xEF\xBD\xA5\xEF\xBD\xA5 - \xEF\xBD\xA5\xEF\xBD\xA5 - \xEF\xBD\xA5\xEF\xBD\xA5 - "
    "\xEF\xBD\xA5\xEF\xBD\xA5 - \xEF\xBD\xA5\xEF\xBD\xA5 - \xEF\xBD\xA5\xEF\xBD\xA5 - \xEF\xBD\xA5\xEF\xBD\xA5 -",
};

// A scale denominator that is not a positive number maps every point to
// one place (0) or to no place at all: nothing useful is written or read.
void drawingDxfRequireScale(double scale)
{
    if (!std::isfinite(scale) || scale <= 0.0) {
        throw CadFileError({}, "縮尺が正しくありません: " + std::to_string(scale));
    }
}

// The line types the writer hands out: a copy of the drawing's table, so
// that turning their DXF colour kind back to 0 leaves the drawing being
// saved as it was.
class DrawingDxfLineTypes {
public:
    explicit DrawingDxfLineTypes(const CLTypeArray& table) : table_(table) {}

    const CLTypeArray& Table() const { return table_; }

    // Line type n, its colour kind back to 0; the first of the table for a
    // number the table lacks, and a solid thin one for an empty table, so
    // that a drawing with a stale number still writes every entity.
    const CLineType2& Use(int n)
    {
        CLineType2* t = table_.GetLtype(n);
        if (t == nullptr) {
            t = table_.GetLtype(0);
        }
        if (t == nullptr) {
            return fallback_;
        }
        t->SetDXFColorKind(0);
        return *t;
    }

private:
    CLTypeArray table_;
    CLineType2 fallback_{"", 0, 1, 0x000000, 0xFFFFFF, 0};
};

const CLineType2& drawingDxfLayerLineType(DrawingDxfLineTypes& types, const CLayer* layer)
{
    return types.Use(layer != nullptr ? layer->GetDependLinetypeId() : 0);
}

ColorRef drawingDxfLayerColour(const CLineType2& t)
{
    return t.GetColorSwitch() != 0 ? t.GetDispColor() : t.GetPrintColor();
}

LinePen drawingDxfPen(const CLineType2& t)
{
    return t.GetColorSwitch() != 0 ? t.GetDispPen() : t.GetPrintPen();
}

// A header value read as C's atof and atoi read it: the number, or nothing
// for a variable without one.
std::optional<double> drawingDxfHeaderNumber(const DxfHeaderVariable& v, std::size_t i = 0)
{
    if (i >= v.values.size()) {
        return std::nullopt;
    }
    return DxfParseNumber(v.values[i].value);
}

std::optional<int> drawingDxfHeaderInt(const DxfHeaderVariable& v)
{
    const std::optional<double> d = drawingDxfHeaderNumber(v);
    if (!d || *d < -2147483648.0 || *d > 2147483647.0) {
        return std::nullopt;
    }
    return static_cast<int>(*d);
}

// The coordinate of the group `code` of a point variable.
std::optional<double> drawingDxfHeaderCoord(const DxfHeaderVariable& v, int code)
{
    for (const DxfGroup& g : v.values) {
        if (g.code == code) {
            return DxfParseNumber(g.value);
        }
    }
    return std::nullopt;
}

// The header's dimension and mark defaults on the settings the entities are
// read with, and the real origin put at (0, 0) when the file gives extents
// that span an area.
// $INSUNITS: 4 millimetres, 5 centimetres, 6 metres; 0 none.
int drawingDxfUnitsOfDivisor(double divisor)
{
    if (divisor == 1000.0) {
        return 6;
    }
    if (divisor == 10.0) {
        return 5;
    }
    return divisor == 1.0 ? 4 : 0;
}

double drawingDxfDivisorOfUnits(const DxfDatabase& db)
{
    const DxfHeaderVariable* v = db.FindHeader("$INSUNITS");
    if (v == nullptr || v->values.empty()) {
        return 1.0;
    }
    const std::optional<double> units = DxfParseNumber(v->values.front().value);
    if (units == 6.0) {
        return 1000.0;
    }
    if (units == 5.0) {
        return 10.0;
    }
    return 1.0;
}

void drawingDxfApplyHeader(const DxfDatabase& db, DrawingData& d)
{
    CDPoint extMin;
    CDPoint extMax;
    MarkDefaults& marks = d.settings.marks;
    DimensionDefaults& dims = d.settings.dimensions;
    const double divisor = d.settings.dxf_mm_m();
    for (const DxfHeaderVariable& v : db.header) {
        const std::string& n = v.name;
        if (DxfNameEqual(n, "$DIMASZ")) {
            if (const auto x = drawingDxfHeaderNumber(v)) {
                const double len = *x / std::cos(marks.defMarkAngleArrow);
                if (std::isfinite(len)) {
                    marks.defMarkLengthArrow = len;
                }
            }
        } else if (DxfNameEqual(n, "$DIMEXO")) {
            if (const auto x = drawingDxfHeaderNumber(v)) {
                dims.defSubBlk = *x * divisor;
            }
        } else if (DxfNameEqual(n, "$DIMEXE")) {
            if (const auto x = drawingDxfHeaderNumber(v)) {
                dims.defSubExt = *x * divisor;
            }
        } else if (DxfNameEqual(n, "$DIMTXT")) {
            if (const auto x = drawingDxfHeaderNumber(v)) {
                dims.defTextYSize = *x;
                dims.defTextXSize = *x;
            }
        } else if (DxfNameEqual(n, "$DIMDEC")) {
            if (const auto x = drawingDxfHeaderInt(v)) {
                dims.defTextLDigit = *x;
            }
        } else if (DxfNameEqual(n, "$AUPREC")) {
            if (const auto x = drawingDxfHeaderInt(v)) {
                dims.defTextADigit = *x;
            }
        } else if (DxfNameEqual(n, "$DIMAUNIT")) {
            if (const auto x = drawingDxfHeaderInt(v)) {
                dims.defTextAUnit = *x == 3 ? 1 : 0;
            }
        } else if (DxfNameEqual(n, "$EXTMIN") || DxfNameEqual(n, "$EXTMAX")) {
            CDPoint& p = DxfNameEqual(n, "$EXTMIN") ? extMin : extMax;
            if (const auto x = drawingDxfHeaderCoord(v, 10)) {
                p.x = *x;
            }
            if (const auto y = drawingDxfHeaderCoord(v, 20)) {
                p.y = *y;
            }
        } else {
            continue;
        }
        if (extMin.x != extMax.x && extMin.y != extMax.y) {
            d.realOrigin = CDPoint(0.0, 0.0);
        }
    }
}

// Hands the entities read to the drawing. The largest group in use is kept
// as they come: asking the manager for it at every insert walks the whole
// drawing each time.
class DrawingDxfFill {
public:
    explicit DrawingDxfFill(DrawingData& d) : d_(d), maxGroup_(d.Manage().GetMaxGroupID()) {}

    // Each entity is handed to the manager when the next one comes (or at
    // the end): the places the manager looks it up in, asked for now, are
    // in the cache by then. Looked up at once, each missed the cache, a
    // tenth of turning the entities into the drawing.
    void Add(std::unique_ptr<CStroke> s)
    {
        d_.Manage().Prefetch(s.get());
        Flush();
        waiting_ = std::move(s);
    }

    // An insert's block, in a group of its own.
    void AddBlock(std::unique_ptr<CBlock> block)
    {
        Flush();
        block->SetGroupID(maxGroup_ + 1);
        Add(std::move(block));
    }

    // The entity still waiting, into the drawing.
    void Flush()
    {
        if (waiting_) {
            Enter(std::move(waiting_));
        }
    }

    void NoteRejected() { ++refused_; }
    // With the inserts left out whole (too many entities, or no end of
    // them). After Flush.
    int Refused() const { return refused_ + insertsLeftOut; }

    long long insertBudget = kDxfInsertBudget;
    int insertsLeftOut = 0;
    std::unordered_map<std::string, std::shared_ptr<const CBlock>> definitions;

private:
    // A rejected entity is dropped and the load goes on: the box of one
    // that the manager refuses (a corner not finite) says nothing of the
    // others.
    void Enter(std::unique_ptr<CStroke> s)
    {
        s->SetAddID(0);
        s->SetDelID(0);
        const int group = s->GetGroupID();
        try {
            d_.Manage().AddTail(std::move(s));
        } catch (const CadError&) {
            ++refused_;
            return;
        }
        maxGroup_ = std::max(maxGroup_, group);
    }

    DrawingData& d_;
    int maxGroup_;
    int refused_ = 0;
    std::unique_ptr<CStroke> waiting_;
};

// A drawing made from a DXF file's entities as they come, on a fresh
// drawing that keeps what a reset before a load keeps of `current`. The
// header, the layers and the line types are taken at the first entity (or
// at the end of a file without any), when the file has given them.
class DrawingDxfBuild {
public:
    DrawingDxfBuild(const DrawingData& current, double scale, std::filesystem::path pictureFolder)
        : current_(current), scale_(scale), pictureFolder_(std::move(pictureFolder))
    {
        drawingDxfRequireScale(scale);
    }

    void Add(const DxfEntity& e, const DxfDatabase& db)
    {
        Start(db);
        if (e.type == "INSERT") {
            // The insert stays one block, on the definition its file gives.
            if (std::unique_ptr<CBlock> block = BlockFromDxfInsert(e, db, *ctx_, *place_)) {
                fill_->AddBlock(std::move(block));
            }
            return;
        }
        if (std::unique_ptr<CStroke> s = StrokeFromDxf(e, db, *ctx_, *place_)) {
            fill_->Add(std::move(s));
        } else if ((e.type == "DIMENSION" || MakeStrokeForDxf(e.type) != nullptr) && !IsDxfPartOfOurs(e)) {
            // An entity of a kind we read that the readers rejected (a
            // coordinate not finite once placed, a degenerate shape): the
            // drawing is not whole, and the caller says so.
            fill_->NoteRejected();
        }
    }

    std::unique_ptr<DrawingData> Finish(const DxfDatabase& db, int* refused)
    {
        Start(db);
        fill_->Flush();
        d_->settings.marks = savedMarks_;
        d_->settings.dimensions = savedDims_;
        if (refused != nullptr) {
            *refused = fill_->Refused();
        }
        fill_.reset();
        return std::move(d_);
    }

    // What was made is dropped; the next entity starts afresh.
    void Reset()
    {
        fill_.reset();
        ctx_.reset();
        place_.reset();
        d_.reset();
    }

private:
    void Start(const DxfDatabase& db)
    {
        if (d_ != nullptr) {
            return;
        }
        d_ = std::make_unique<DrawingData>();
        d_->versionText = current_.versionText;
        d_->texts = current_.texts;
        d_->papers = current_.papers;
        d_->paperOrigin = current_.paperOrigin;
        d_->realOrigin = current_.realOrigin;
        d_->com105 = current_.com105;
        d_->settings = current_.settings;
        // A file that names no unit is in drawing units as they are: the
        // divisor becomes 1, for this drawing's later DXF output too. One
        // that names metres or centimetres (ours write which) is read back
        // at the divisor it was written with: read at 1, a drawing written
        // in metres came back a thousandth of its size.
        d_->settings.set_dxf_mm_m(drawingDxfDivisorOfUnits(db));

        savedMarks_ = d_->settings.marks;
        savedDims_ = d_->settings.dimensions;
        drawingDxfApplyHeader(db, *d_);

        SetFromDxf(d_->layers, db, d_->lineTypes, CLayerActivation::kLayerCount);
        for (const DxfTextStyle& style : db.styles) {
            if (!DxfNameEqual(style.name, "STANDARD")) {
                d_->textStyles.push_back(style);
            }
        }

        // The inserts are resolved against the file's own block definitions
        // (BlockFromDxfInsert finds them in the database); the definitions
        // read are kept for the blocks to share.
        place_.emplace(DxfPlacement::Of(d_->settings, scale_, d_->paperOrigin, d_->realOrigin));
        fill_ = std::make_unique<DrawingDxfFill>(*d_);
        ctx_.emplace(dxfLTypes{&d_->lineTypes, &d_->layers, 0, pictureFolder_, &fill_->insertBudget,
                               &fill_->insertsLeftOut, &fill_->definitions});
    }

    const DrawingData& current_;
    double scale_;
    std::filesystem::path pictureFolder_;
    std::unique_ptr<DrawingData> d_;
    MarkDefaults savedMarks_;
    DimensionDefaults savedDims_;
    std::optional<DxfPlacement> place_;
    std::optional<dxfLTypes> ctx_;
    // Held through a pointer, not in an optional: inside one, GCC took the
    // entity it keeps waiting for one maybe never set.
    std::unique_ptr<DrawingDxfFill> fill_;
};

// The reader's entities into the drawing being made; a failure there names
// the file.
class DrawingDxfStream : public DxfEntitySink {
public:
    DrawingDxfStream(DrawingDxfBuild& build, const std::string& path) : build_(build), path_(path) {}

    template <typename F> auto Guard(F&& f) const
    {
        try {
            return f();
        } catch (const CadFileError& e) {
            throw CadFileError(path_, std::string(e.what()) + ": " + path_);
        } catch (const CadError& e) {
            throw CadFileError(path_, std::string(e.what()) + ": " + path_);
        }
    }

    void Take(const DxfEntity& e, const DxfDatabase& db) override
    {
        Guard([&] {
            build_.Add(e, db);
            return 0;
        });
    }
    void Drop() override { build_.Reset(); }

private:
    DrawingDxfBuild& build_;
    const std::string& path_;
};

} // namespace

std::optional<DxfVersion> DxfVersionOfOutputKind(int kind)
{
    switch (kind) {
    case 5:
        return DxfVersion::AC1021;
    case 6:
        return DxfVersion::AC1018;
    case 7:
        return DxfVersion::AC1015;
    default:
        return std::nullopt;
    }
}

namespace {

// The database of the drawing; with a stream, its model-space entities and
// dimension pictures go to the stream as they are written.
std::unique_ptr<DxfDatabase> drawingDxfDatabase(const DrawingData& drawing, double scale, DxfStreamWriter* stream)
{
    drawingDxfRequireScale(scale);
    auto db = std::make_unique<DxfDatabase>();
    const DxfPlacement place = DxfPlacement::Of(drawing.settings, scale, drawing.paperOrigin, drawing.realOrigin);
    const CMyObList& strokes = drawing.Manage().GetStrokeList();

    // An erased entity is kept only for the undo; the drawing shown, and its
    // .dvx, hold none.
    std::vector<const CStroke*> live;
    live.reserve(static_cast<std::size_t>(strokes.GetCount()));
    for (const CStroke& s : strokes) {
        if (!CObjManage::IsErased(s)) {
            live.push_back(&s);
        }
    }

    CVect box = CVect::EmptyBox();
    for (const CStroke* s : live) {
        if (const std::optional<CVect> b = s->GetBox()) {
            box.ExtendBox(*b);
        }
    }
    const CDPoint lo = place.ToDxf(box.start);
    const CDPoint hi = place.ToDxf(box.end);
    db->SetHeaderPoint3("$EXTMIN", lo.x, lo.y, 0.0);
    db->SetHeaderPoint3("$EXTMAX", hi.x, hi.y, 0.0);
    // A sheet number from a damaged file names no sheet: said, not written.
    const CPaperSpec* sheet = nullptr;
    try {
        sheet = &drawing.papers.GetActive();
    } catch (const CadError& e) {
        throw CadFileError({}, std::string("用紙がありません: ") + e.what());
    }
    const CPaperSpec& paper = *sheet;
    const CDPoint limLo = place.ToDxf(CDPoint(-paper.width / 2.0, -paper.height / 2.0));
    const CDPoint limHi = place.ToDxf(CDPoint(paper.width / 2.0, paper.height / 2.0));
    db->SetHeaderPoint("$LIMMIN", limLo.x, limLo.y);
    db->SetHeaderPoint("$LIMMAX", limHi.x, limHi.y);
    db->SetHeaderPoint3("$PEXTMIN", limLo.x, limLo.y, 0.0);
    db->SetHeaderPoint3("$PEXTMAX", limHi.x, limHi.y, 0.0);
    // The unit the coordinates are in, so that a reader (ours included) maps
    // them back at the divisor they were written with.
    db->SetHeader("$INSUNITS", {{70, std::to_string(drawingDxfUnitsOfDivisor(drawing.settings.dxf_mm_m()))}});

    for (int p = 0; p <= 4; ++p) {
        DxfLineType lt = DxfLineTypeOfPattern(p);
        lt.description = kDrawingDxfComments[p];
        db->AddLineType(std::move(lt));
    }

    DrawingDxfLineTypes types(drawing.lineTypes);
    const CLayerActivation& layers = drawing.layers;
    DxfBlockWriting blocks;
    blocks.layers = &layers;
    std::vector<int> counts(static_cast<std::size_t>(layers.GetCount()), 0);
    for (const CStroke* s : live) {
        const int n = s->GetLayer();
        if (n >= 0 && n < layers.GetCount()) {
            ++counts[static_cast<std::size_t>(n)];
        }
    }
    // One entry per export name, made from the first layer of that name
    // that carries entities, whatever the layers after it hold.
    std::set<std::string> written;
    for (int i = 0; i < layers.GetCount(); ++i) {
        if (counts[static_cast<std::size_t>(i)] == 0) {
            continue;
        }
        const CLayer& layer = *layers.GetLayer(i);
        if (!written.insert(DxfNameKey(layer.GetExportName())).second) {
            continue;
        }
        const CLineType2& own = drawingDxfLayerLineType(types, &layer);
        DxfLayer entry;
        entry.name = layer.GetExportName();
        entry.color = GetRGBToDxf(drawingDxfLayerColour(own));
        entry.lineType = DxfLineTypeName(own);
        if (db->FindLineType(entry.lineType) == nullptr) {
            db->AddLineType(DxfLineTypeOf(own));
        }
        entry.lineWeight = DxfLineWeightOf(own);
        entry.off = layer.GetDispState() != 1;
        entry.plottable = !entry.off;
        db->AddLayer(std::move(entry));
    }

    DxfTextStyle standard;
    standard.name = "STANDARD";
    standard.font = "txt.shx";
    standard.bigFont = "extfont.shx";
    standard.fixedHeight = 0.0;
    standard.widthFactor = 1.0;
    standard.lastHeight = 0.2;
    addStyle(*db, std::move(standard));
    // The styles of the file the drawing was read from, which its texts name.
    for (const DxfTextStyle& style : drawing.textStyles) {
        if (!DxfNameEqual(style.name, "STANDARD")) {
            addStyle(*db, style);
        }
    }

    // Room for the entities at once (a leader writes its text too) and for
    // the dimensions' picture blocks: grown one at a time they were moved
    // again and again.
    if (stream == nullptr) {
        db->entities.reserve(live.size() + live.size() / 4);
    }
    db->blocks.reserve(live.size() / 4);
    if (stream != nullptr) {
        // Each dimension brings its picture block. Counted by class, each
        // class asked once: a cast of every entity was a part of the save.
        std::vector<std::pair<const std::type_info*, bool>> classes;
        std::size_t dimensions = 0;
        for (const CStroke* s : live) {
            const std::type_info* type = &typeid(*s);
            auto it = std::find_if(classes.begin(), classes.end(), [type](const auto& c) { return c.first == type; });
            if (it == classes.end()) {
                it = classes.insert(classes.end(), {type, dynamic_cast<const CSizeObj*>(s) != nullptr});
            }
            dimensions += it->second ? 1 : 0;
        }
        stream->ReserveBlocks(dimensions);
    }
    db->stream = stream;
    int index = 0;
    for (const CStroke* s : live) {
        ++index;
        const CLayer* layer = layers.GetLayer(s->GetLayer());
        // An entity on a layer the drawing lacks goes on DXF's own layer 0
        // rather than being lost.
        const std::string layerName = layer != nullptr ? layer->GetExportName() : std::string("0");
        const int ltNo = s->GetLineType();
        const CLineType2& lt = (ltNo < 0 || types.Table().GetLtype(ltNo) == nullptr)
                                   ? drawingDxfLayerLineType(types, layer)
                                   : types.Use(ltNo);
        try {
            WriteDxf(*s, *db, place, layerName, drawingDxfPen(lt), lt, &types.Table(), &blocks);
        } catch (const CadFileError& e) {
            throw CadFileError({}, std::to_string(index) + "番目の図形を書き出せません: " + e.what());
        } catch (const CadError& e) {
            throw CadFileError({}, std::to_string(index) + "番目の図形を書き出せません: " + e.what());
        }
    }
    db->stream = nullptr;
    return db;
}

} // namespace

std::unique_ptr<DxfDatabase> DrawingToDxf(const DrawingData& drawing, double scale)
{
    return drawingDxfDatabase(drawing, scale, nullptr);
}

void SaveDrawingDxf(const DrawingData& drawing, double scale, int kind, const std::string& path)
{
    const std::optional<DxfVersion> version = DxfVersionOfOutputKind(kind);
    if (!version) {
        throw CadFileError(path, "出力形式 " + std::to_string(kind) + " のDXFは書き出せません: " + path);
    }
    // The entities are formatted as they are written and dropped: the
    // database of 100,000 entities, built whole and then formatted, took
    // most of a save and three times the file's size.
    DxfStreamWriter stream(*version);
    std::unique_ptr<DxfDatabase> db;
    try {
        db = drawingDxfDatabase(drawing, scale, &stream);
    } catch (const CadFileError& e) {
        throw CadFileError(path, std::string(e.what()) + ": " + path);
    } catch (const CadError& e) {
        throw CadFileError(path, std::string(e.what()) + ": " + path);
    }
    stream.Write(*db, path);
}

std::unique_ptr<DrawingData> DrawingFromDxf(const DxfDatabase& db, const DrawingData& current, double scale,
                                            const std::filesystem::path& pictureFolder, int* refused)
{
    DrawingDxfBuild build(current, scale, pictureFolder);
    for (const DxfEntity& e : db.entities) {
        build.Add(e, db);
    }
    return build.Finish(db, refused);
}

std::unique_ptr<DrawingData> LoadDrawingDxf(const std::string& path, const DrawingData& current, double scale,
                                            CProgressDlg* progress, int* refused)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::optional<DrawingDxfBuild> build;
    try {
        build.emplace(current, scale, folder.empty() ? std::filesystem::path(".") : folder);
    } catch (const CadFileError& e) {
        throw CadFileError(path, std::string(e.what()) + ": " + path);
    }
    // The entities become the drawing's as the file is read, each dropped
    // once it is: the database of a large file held whole took more than
    // three times the file's size.
    DrawingDxfStream stream(*build, path);
    const std::unique_ptr<DxfDatabase> db = ReadDxfFile(path, progress, &stream);
    return stream.Guard([&] {
        for (const DxfEntity& e : db->entities) {
            build->Add(e, *db);
        }
        return build->Finish(*db, refused);
    });
}

} // namespace tarvek::cad
