// INSERT and BLOCK: a block written as an insert of a BLOCK of its own or
// of its definition's shared one, its attributes as ATTDEF and ATTRIB; an
// insert read as its entities or as one block, within the insert budget.

#include "platform/cadhost/engine/DxfStrokeKit.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarvek::cad::dxfst {

namespace {

// Calls f with the writer of the block's member: into out, on its own layer
// where the save gives the layers (else on the block's), in its own line
// type where the table is at hand (else the block's).
template <class F> void dxfStWithMember(const DxfStWriter& w, const CStroke& m, std::vector<DxfEntity>* out, F f)
{
    const CLineType2* own = (w.table != nullptr && m.GetLineType() >= 0) ? w.table->GetLtype(m.GetLineType()) : nullptr;
    const LinePen pen = own == nullptr ? w.pen : (own->GetColorSwitch() != 0 ? own->GetDispPen() : own->GetPrintPen());
    std::string layer = w.layer;
    if (w.blocks != nullptr && w.blocks->layers != nullptr) {
        if (const CLayer* l = w.blocks->layers->GetLayer(m.GetLayer())) {
            layer = l->GetExportName();
        }
    }
    const DxfStWriter bw{w.db, w.place, layer, pen, own != nullptr ? *own : w.lineType, out, w.table, w.blocks};
    f(bw);
}

// An attribute as DXF holds it: the definition's (ATTDEF, with its prompt
// and its value as the default) or one insert's value (ATTRIB), a text of
// one row with its tag and flags, our data as a text's.
DxfEntity dxfStAttributeEntity(const DxfStWriter& w, const CAttribute& a, bool definition)
{
    const unsigned code = a.GetPosition();
    const int h6 = static_cast<int>(code & 6);
    const int v24 = static_cast<int>(code & 24);
    const int hj = h6 == 0 ? 0 : (h6 == 2 ? 2 : 1);
    const int vj = v24 == 0 ? 3 : (v24 == 8 ? 0 : 2);
    const double height = a.GetHeight();
    const double widthFactor = height > 0.0 ? TextRowLength("\u3000", a.GetWidth(), a.GetSpacing()) / height : 1.0;
    const std::string style =
        !a.GetStyleName().empty() && w.db.FindStyle(a.GetStyleName()) != nullptr ? a.GetStyleName() : "STANDARD";
    // A value is one row: the rows of a text of several stand side by side.
    std::string value;
    for (const std::string& row : a.GetRows()) {
        value += value.empty() ? row : " " + row;
    }
    DxfEntity e = w.New(a, definition ? "ATTDEF" : "ATTRIB", 44 + a.GetMultitextLType().size());
    e.Add(100, "AcDbText");
    w.Point(e, 10, a.GetOrg());
    e.AddNumber(40, w.L(height));
    e.Add(1, value);
    e.AddNumber(50, dxfStDeg(a.GetAngle()));
    e.AddNumber(41, widthFactor > 0.0 ? widthFactor : 1.0);
    e.Add(7, style);
    if (hj != 0 || vj != 0) {
        e.AddInt(72, hj);
        w.Point(e, 11, a.GetOrg());
    }
    if (definition) {
        e.Add(100, "AcDbAttributeDefinition");
        e.Add(3, a.GetPrompt());
    } else {
        e.Add(100, "AcDbAttribute");
    }
    e.Add(2, a.GetTag());
    e.AddInt(70, a.GetAttributeFlags());
    e.AddInt(73, 0);
    if (vj != 0) {
        e.AddInt(74, vj);
    }
    dxfStBeginData(e, a, "TEXT");
    dxfStTextData(e, a);
    return e;
}

// The members of the block as the entities of its BLOCK: every member, a
// block inside it as an INSERT, each attribute as its definition (ATTDEF; an
// insert's value as the default).
std::vector<DxfEntity> dxfStWriteMembers(const DxfStWriter& w, const CBlock& b)
{
    std::vector<DxfEntity> members;
    for (int i = 0; i < b.GetCount(); ++i) {
        const CStroke& m = b.GetAt(i);
        dxfStWithMember(w, m, &members, [&](const DxfStWriter& bw) {
            if (const auto* a = dynamic_cast<const CAttribute*>(&m)) {
                members.push_back(dxfStAttributeEntity(bw, *a, true));
            } else {
                dxfStWrite(bw, m);
            }
        });
    }
    return members;
}

// The values of the block's attributes (those not the definition's) as the
// ATTRIB entities that follow its INSERT.
std::vector<DxfEntity> dxfStWriteValues(const DxfStWriter& w, const CBlock& b)
{
    std::vector<DxfEntity> values;
    for (int i = 0; i < b.GetCount(); ++i) {
        const auto* a = dynamic_cast<const CAttribute*>(&b.GetAt(i));
        if (a == nullptr || a->IsDefinition()) {
            continue;
        }
        dxfStWithMember(w, *a, &values,
                        [&](const DxfStWriter& bw) { values.push_back(dxfStAttributeEntity(bw, *a, false)); });
    }
    return values;
}

// The INSERT of the block's BLOCK `name` at the block's base, with the
// values of its attributes.
DxfEntity dxfStInsertEntity(const DxfStWriter& w, const CBlock& b, const std::string& name)
{
    DxfEntity e = w.New(b, "INSERT", 24);
    e.Add(100, "AcDbBlockReference");
    e.children = dxfStWriteValues(w, b);
    if (!e.children.empty()) {
        e.AddInt(66, 1);
    }
    e.Add(2, name);
    w.Point(e, 10, b.GetBasePoint());
    return e;
}

// Two written forms alike: the same kinds, layers and groups, numbers equal
// to rounding (the members of an insert read back are turned and scaled
// anew).
bool dxfStSameEntities(const std::vector<DxfEntity>& a, const std::vector<DxfEntity>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const DxfEntity& x = a[i];
        const DxfEntity& y = b[i];
        if (x.type != y.type || x.layer != y.layer || x.lineType != y.lineType || x.color != y.color ||
            x.lineWeight != y.lineWeight || x.groups.size() != y.groups.size() ||
            !dxfStSameEntities(x.children, y.children)) {
            return false;
        }
        for (std::size_t k = 0; k < x.groups.size(); ++k) {
            const DxfGroup& g = x.groups[k];
            const DxfGroup& h = y.groups[k];
            if (g.code != h.code) {
                return false;
            }
            if (g.value == h.value) {
                continue;
            }
            const std::optional<double> u = DxfParseNumber(g.value);
            const std::optional<double> v = DxfParseNumber(h.value);
            if (!u || !v || std::fabs(*u - *v) > 1e-9 * (1.0 + std::fabs(*u) + std::fabs(*v))) {
                return false;
            }
        }
    }
    return true;
}

// The entities of an insert just written, as a reader of no layers and
// line types of its own reads them.
std::unique_ptr<CMyObList>
dxfStReadInsertBack(const DxfDatabase& db, const DxfPlacement& place, const DxfEntity& insert,
                    const std::unordered_map<std::string, std::shared_ptr<const CBlock>>* known);

// Whether a member is shown by a block placed on its definition: not the
// definition's own attribute (but for a constant one, which every insert
// shows), nor, of a block placed, the values of its attributes.
bool dxfStShownOfDefinition(const CStroke& m)
{
    const auto* a = dynamic_cast<const CAttribute*>(&m);
    return a == nullptr || !a->IsDefinition() || a->IsConstant();
}

bool dxfStShownOfPlaced(const CStroke& m)
{
    const auto* a = dynamic_cast<const CAttribute*>(&m);
    return a == nullptr || a->IsDefinition();
}

// Two blocks written alike, each into a database of its own (so that the
// blocks inside them, written there, take the same names and nothing is
// left in the file): their members, their attributes' values and every
// block written for them.
bool dxfStWrittenAlike(const DxfStWriter& w, const CBlock& a, const CBlock& b)
{
    struct Side {
        DxfDatabase db;
        DxfBlockWriting blocks;
        std::vector<DxfEntity> entities;
    };
    const auto write = [&w](const CBlock& block, Side& side) {
        side.blocks.layers = w.blocks != nullptr ? w.blocks->layers : nullptr;
        const DxfStWriter sw{side.db, w.place, w.layer, w.pen, w.lineType, &side.db.entities, w.table, &side.blocks};
        side.entities = dxfStWriteMembers(sw, block);
        for (DxfEntity& v : dxfStWriteValues(sw, block)) {
            side.entities.push_back(std::move(v));
        }
    };
    Side x, y;
    write(a, x);
    write(b, y);
    if (!dxfStSameEntities(x.entities, y.entities) || x.db.blocks.size() != y.db.blocks.size()) {
        return false;
    }
    for (std::size_t i = 0; i < x.db.blocks.size(); ++i) {
        const DxfBlock& p = x.db.blocks[i];
        const DxfBlock& q = y.db.blocks[i];
        if (p.name != q.name || !dxfStSameEntities(p.entities, q.entities) ||
            std::fabs(p.baseX - q.baseX) > 1e-9 * (1.0 + std::fabs(p.baseX) + std::fabs(q.baseX)) ||
            std::fabs(p.baseY - q.baseY) > 1e-9 * (1.0 + std::fabs(p.baseY) + std::fabs(q.baseY))) {
            return false;
        }
    }
    return true;
}

// The block as an INSERT of the one BLOCK of its definition (written with
// the first block of it); false, nothing written but the definition, when
// the insert read back would not give the block's members as they are.
bool dxfStWriteSharedInsert(const DxfStWriter& w, const CBlock& b)
{
    const CBlock::Insert& ins = b.GetInsert();
    const CBlock& def = *ins.definition;
    std::vector<const CStroke*> shown;
    std::vector<const CStroke*> own;
    for (int i = 0; i < def.GetCount(); ++i) {
        if (dxfStShownOfDefinition(def.GetAt(i))) {
            shown.push_back(&def.GetAt(i));
        }
    }
    for (int i = 0; i < b.GetCount(); ++i) {
        if (dxfStShownOfPlaced(b.GetAt(i))) {
            own.push_back(&b.GetAt(i));
        }
    }
    if (shown.size() != own.size()) {
        return false;
    }
    for (std::size_t i = 0; i < own.size(); ++i) {
        const CStroke& m = *own[i];
        const CStroke& n = *shown[i];
        if (m.GetStrokeType() != n.GetStrokeType() || m.GetLineType() != n.GetLineType() ||
            m.GetLayer() != n.GetLayer()) {
            return false;
        }
    }
    std::string name;
    if (const auto it = w.blocks->written.find(&def); it != w.blocks->written.end()) {
        name = it->second;
    } else {
        DxfBlock entry;
        entry.name = dxfStBlockName(def.GetBlockName());
        const CDPoint base = w.P(def.GetBasePoint());
        entry.baseX = base.x;
        entry.baseY = base.y;
        name = w.db.AddBlock(std::move(entry)).name;
        w.blocks->written.emplace(&def, name);
        w.blocks->byName[DxfNameKey(name)] = ins.definition;
        // Written apart and moved in after: writing them may add blocks.
        std::vector<DxfEntity> members = dxfStWriteMembers(w, def);
        w.db.FindBlock(name)->entities = std::move(members);
    }
    DxfEntity e = dxfStInsertEntity(w, b, name);
    e.AddNumber(41, ins.scaleX);
    e.AddNumber(42, ins.scaleY);
    e.AddNumber(43, 1.0);
    e.AddNumber(50, dxfStDeg(ins.angle));
    dxfStBeginData(e, b, "BLOCK");
    e.Add(1000, b.GetBlockName());

    // The insert read back as any reader reads it, its members given the
    // block's own line types and layers (which the definition's were
    // checked to have): the same written form, or the block is its own.
    std::unique_ptr<CMyObList> got = dxfStReadInsertBack(w.db, w.place, e, &w.blocks->byName);
    if (!got || got->GetCount() != b.GetCount()) {
        return false;
    }
    CBlock placed;
    for (int i = 0; i < b.GetCount(); ++i) {
        std::unique_ptr<CStroke> m = got->RemoveAt(0);
        m->SetLineType(b.GetAt(i).GetLineType());
        m->SetLayer(b.GetAt(i).GetLayer());
        placed.AddTail(std::move(m));
    }
    if (!dxfStWrittenAlike(w, b, placed)) {
        return false;
    }
    w.Push(std::move(e));
    return true;
}

} // namespace

void dxfStWriteBlock(const DxfStWriter& w, const CBlock& b)
{
    if (w.blocks != nullptr && b.GetInsert().definition && dxfStWriteSharedInsert(w, b)) {
        return;
    }
    DxfBlock def;
    def.name = dxfStBlockName(b.GetBlockName());
    const CDPoint base = w.P(b.GetBasePoint());
    def.baseX = base.x;
    def.baseY = base.y;
    DxfBlock& added = w.db.AddBlock(std::move(def));
    const std::string actual = added.name;
    // The members are written apart and moved in after: writing them may add
    // blocks, which would move `added`.
    std::vector<DxfEntity> members = dxfStWriteMembers(w, b);
    w.db.FindBlock(actual)->entities = std::move(members);
    DxfEntity e = dxfStInsertEntity(w, b, actual);
    dxfStBeginData(e, b, "BLOCK");
    e.Add(1000, b.GetBlockName());
    w.Push(std::move(e));
}

namespace {

// Inserts nested deeper than this give nothing (a block that inserts
// itself, however far round).
constexpr int kDxfStInsertDepth = 16;

// How many entities the block's members give, nested inserts counted
// through, up to `cap` (what lies beyond the cap, a block inserting itself
// or nested too deep, reads as the cap). Each block is counted once.
long long dxfStBlockSize(const DxfDatabase& db, const DxfBlock& block, long long cap, int depth,
                         std::unordered_map<const DxfBlock*, long long>& memo)
{
    if (const auto it = memo.find(&block); it != memo.end()) {
        return it->second;
    }
    if (depth > kDxfStInsertDepth) {
        return cap;
    }
    // A block met again while it is being counted inserts itself.
    memo[&block] = cap;
    long long n = 0;
    for (const DxfEntity& m : block.entities) {
        long long add = 1;
        if (m.type == "INSERT") {
            const DxfBlock* sub = db.FindBlock(m.GetString(2));
            add = (sub != nullptr ? dxfStBlockSize(db, *sub, cap, depth + 1, memo) : 0) +
                  static_cast<long long>(m.children.size());
        }
        n = std::min(cap, n + add);
    }
    memo[&block] = n;
    return n;
}

} // namespace

// Takes what the block would give from the read's insert budget; false,
// the insert counted as left out, when the budget has not that much left.
bool dxfStTakeBudget(const dxfLTypes& ctx, const DxfDatabase& db, const DxfBlock& block, long long extra)
{
    long long own = kDxfInsertBudget;
    long long& left = ctx.insertBudget != nullptr ? *ctx.insertBudget : own;
    std::unordered_map<const DxfBlock*, long long> memo;
    const long long cap = std::max(0LL, left) + 1;
    const long long need = std::min(cap, dxfStBlockSize(db, block, cap, 0, memo) + extra);
    if (need > left) {
        if (ctx.insertsLeftOut != nullptr) {
            ++*ctx.insertsLeftOut;
        }
        return false;
    }
    left -= need;
    return true;
}

namespace {

// The mapping of an insert of the block: world = insertion + R S (local -
// base).
DxfStXf dxfStInsertXf(const DxfBlock& block, const DxfEntity& e)
{
    const double sx = e.GetDouble(41, 1.0);
    const double sy = e.GetDouble(42, 1.0);
    const double rot = dxfStRad(e.GetDouble(50, 0.0));
    const double cs = std::cos(rot), sn = std::sin(rot);
    DxfStXf ins;
    ins.a = cs * sx;
    ins.b = -sn * sy;
    ins.c = sn * sx;
    ins.d = cs * sy;
    const double ix = e.GetDouble(10), iy = e.GetDouble(20);
    ins.tx = ix - (ins.a * block.baseX + ins.b * block.baseY);
    ins.ty = iy - (ins.c * block.baseX + ins.d * block.baseY);
    return ins;
}

std::unique_ptr<CBlock> dxfStNestedBlock(const DxfStReader& r, const DxfEntity& e);

// A block definition's entity as one member of what an insert shows: a
// nested insert as a block of its own, the definition's attributes left out
// (each insert gives its values) but for the constant ones, which every
// insert shows; null for what gives nothing.
std::unique_ptr<CStroke> dxfStShownMember(const DxfStReader& r, const DxfEntity& m)
{
    if (m.type == "INSERT") {
        return dxfStNestedBlock(r, m);
    }
    const DxfStIn in(m);
    if (in.kind == DxfStType::kAttdef && (m.GetInt(70, 0) & CAttribute::kConstant) == 0) {
        return nullptr;
    }
    return dxfStStroke(r, in);
}

} // namespace

std::unique_ptr<CMyObList> dxfStInsert(const DxfStReader& r, const DxfEntity& e)
{
    const DxfBlock* block = r.db.FindBlock(e.GetString(2));
    if (block == nullptr || r.depth > kDxfStInsertDepth) {
        return nullptr;
    }
    const DxfStReader inner{r.db, r.ctx, r.xf.After(dxfStInsertXf(*block, e)), r.depth + 1, r.home, r.known};
    auto list = std::make_unique<CMyObList>();
    for (const DxfEntity& m : block->entities) {
        if (auto s = dxfStShownMember(inner, m)) {
            list->AddTail(std::move(s));
        }
    }
    // The insert's attributes: the values of this insert.
    for (const DxfEntity& a : e.children) {
        if (auto s = dxfStStroke(r, DxfStIn(a))) {
            list->AddTail(std::move(s));
        }
    }
    if (list->GetCount() == 0) {
        return nullptr;
    }
    return list;
}

// The definition's members as CBlock holds them (about its base, as an
// insert at the base unturned and unscaled places them): nested inserts as
// blocks, every attribute definition as one (ATTDEF).
void dxfStReadDefinition(const DxfStReader& r, CBlock& block, const DxfBlock& def)
{
    block.SetBlockName(def.name);
    block.SetBasePoint(r.xf.Apply(def.baseX, def.baseY));
    for (const DxfEntity& m : def.entities) {
        std::unique_ptr<CStroke> s = m.type == "INSERT" ? dxfStNestedBlock(r, m) : dxfStStroke(r, DxfStIn(m));
        if (s) {
            block.AddTail(std::move(s));
        }
    }
}

namespace {

// The definition that the blocks of inserts of `def` share: read once and
// kept in ctx.definitions; only looked up where the reader knows its
// definitions already; null when there is none to keep (a block of nothing
// we read, one that inserts itself, or the budget spent).
std::shared_ptr<const CBlock> dxfStDefinition(const DxfStReader& r, const DxfBlock& def)
{
    const std::string key = DxfNameKey(def.name);
    if (r.known != nullptr) {
        const auto it = r.known->find(key);
        return it != r.known->end() ? it->second : nullptr;
    }
    if (r.ctx.definitions == nullptr) {
        return nullptr;
    }
    if (const auto it = r.ctx.definitions->find(key); it != r.ctx.definitions->end()) {
        return it->second;
    }
    // Held empty while it is read: a block that inserts itself gets none.
    r.ctx.definitions->emplace(key, nullptr);
    if (r.depth > kDxfStInsertDepth || !dxfStTakeBudget(r.ctx, r.db, def, 0)) {
        return nullptr;
    }
    auto made = std::make_shared<CBlock>(def.name);
    const DxfStReader at{r.db, r.ctx, r.home, r.depth + 1, r.home, r.known};
    dxfStReadDefinition(at, *made, def);
    if (made->GetCount() == 0) {
        return nullptr;
    }
    (*r.ctx.definitions)[key] = made;
    return made;
}

// The turn and scales that place a definition as the mapping does (its
// linear part over the placement's own): the turn of a similarity, or of a
// mirrored one, composed with the insert's; false for a mapping that shears
// (a block scaled unevenly holding one turned), which no turn and scales
// give.
bool dxfStInsertTurn(const DxfStReader& r, const DxfEntity& e, double& angle, double& sx, double& sy)
{
    const double k = r.home.a != 0.0 ? r.home.a : 1.0;
    const double a = r.xf.a / k, b = r.xf.b / k, c = r.xf.c / k, d = r.xf.d / k;
    const double s = std::hypot(a, c);
    const double alpha = std::atan2(c, a);
    const double rot = dxfStRad(e.GetDouble(50, 0.0));
    const double ex = e.GetDouble(41, 1.0);
    const double ey = e.GetDouble(42, 1.0);
    const double tol = 1e-12 * (1.0 + s);
    if (std::fabs(a - d) <= tol && std::fabs(b + c) <= tol) {
        angle = alpha + rot;
        sx = s * ex;
        sy = s * ey;
        return true;
    }
    if (std::fabs(a + d) <= tol && std::fabs(b - c) <= tol) {
        angle = alpha - rot;
        sx = s * ex;
        sy = -s * ey;
        return true;
    }
    // Any other: the whole linear part, split into a turn after the scales.
    const double cs = std::cos(rot), sn = std::sin(rot);
    const double ma = a * cs * ex + b * sn * ex;
    const double mc = c * cs * ex + d * sn * ex;
    const double mb = -a * sn * ey + b * cs * ey;
    const double md = -c * sn * ey + d * cs * ey;
    sx = std::hypot(ma, mc);
    angle = std::atan2(mc, ma);
    sy = -mb * std::sin(angle) + md * std::cos(angle);
    return std::fabs(mb + sy * std::sin(angle)) + std::fabs(md - sy * std::cos(angle)) <=
           1e-9 * (std::fabs(sx) + std::fabs(sy));
}

} // namespace

// The INSERT as one block placed by the reader: its name (ours as we wrote
// it), its base point at the insertion point, what the insert shows as its
// members, and, where the definition is kept, the turn and scales on it.
std::unique_ptr<CBlock> dxfStBlockOf(const DxfStReader& r, const DxfEntity& insert, std::unique_ptr<CMyObList> list)
{
    const DxfBlock* def = r.db.FindBlock(insert.GetString(2));
    if (def == nullptr || !list) {
        return nullptr;
    }
    auto block = std::make_unique<CBlock>(def->name);
    block->SetBasePoint(r.P(insert, 10));
    std::vector<std::unique_ptr<CStroke>> members;
    while (list->GetCount() > 0) {
        members.push_back(list->RemoveAt(list->GetCount() - 1));
    }
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        block->AddTail(std::move(*it));
    }
    r.Common(insert, *block);
    DxfStData d(insert);
    if (d.Text() == "BLOCK") {
        DxfStData again(insert);
        dxfStReadCommon(again, *block);
        const std::string name = again.Text();
        if (!name.empty()) {
            block->SetBlockName(name);
        }
    }
    double angle = 0.0, sx = 1.0, sy = 1.0;
    if (dxfStInsertTurn(r, insert, angle, sx, sy)) {
        if (std::shared_ptr<const CBlock> shared = dxfStDefinition(r, *def)) {
            block->SetInsert({std::move(shared), angle, sx, sy});
        }
    }
    return block;
}

namespace {

// A nested insert (of a block definition) as a block of the outer one.
std::unique_ptr<CBlock> dxfStNestedBlock(const DxfStReader& r, const DxfEntity& e)
{
    if (r.depth > kDxfStInsertDepth) {
        return nullptr;
    }
    return dxfStBlockOf(r, e, dxfStInsert(r, e));
}

std::unique_ptr<CMyObList> dxfStReadInsertBack(const DxfDatabase& db, const DxfPlacement& place,
                                               const DxfEntity& insert, const DxfStKnown* known)
{
    static const dxfLTypes none;
    static const DxfStKnown nothing;
    const DxfStXf home = DxfStXf::Of(place);
    const DxfStReader back{db, none, home, 0, home, known != nullptr ? known : &nothing};
    return dxfStInsert(back, insert);
}

} // namespace

} // namespace tarvek::cad::dxfst
