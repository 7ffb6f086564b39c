/*
 * Finds parts files below the user's data folder, sorts them into kinds by the first word of their
 * names, and turns a chosen file into a block ready for placing. QueryPartsName fills the
 * library's lists, and CreateParts picks from them by index, reading the lists on demand.
 * CreateParts2 adds reference point, size and angle, while PreparePartsSource keeps one unscaled
 * block for each kind the drawing needs. PartsSource and GetPartWd read those kept blocks and give
 * null or 0 until they are loaded. When a block cannot be made, the reason is left in
 * m_partsMessage.
 */
#include "cad/slopecommands/engine/rocknet/RocknetParts.h"

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Stroke.h"

#include "common/AppPaths.h"
#include "common/LinkGuard.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace tarvek::cad::slope {

namespace {

// Changes ASCII letters only, independent of the locale, so the bytes of multi-byte UTF-8
// characters pass unaltered.
char rocknetAsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view rocknetWithoutExtension(std::string_view name)
{
    if (HasRocknetPartsExtension(name))
        name.remove_suffix(4);
    return name;
}

std::filesystem::path rocknetNormal(const std::filesystem::path& path)
{
    // The error_code form does not throw for a path that cannot be made absolute; the path is then
    // normalised as it was given.
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec)
        absolute = path;
    return absolute.lexically_normal();
}

// Whether the file's links keep it inside the data folder.
bool rocknetStaysInside(const std::filesystem::path& file, const std::filesystem::path& dataFolder)
{
    if (dataFolder.empty())
        return false;
    try {
        // File and folder go through the same link resolution and normalising. If only the file
        // were resolved, a data folder that is itself a link would appear to contain none of its
        // files.
        const std::filesystem::path folder = rocknetNormal(links::RealPath(rocknetNormal(dataFolder)));
        const std::filesystem::path real = rocknetNormal(links::RealPath(rocknetNormal(file)));
        return links::IsWithin(real, folder);
    } catch (const std::exception&) {
        return false; // a loop of links
    }
}

} // namespace

std::filesystem::path RocknetPartsFolder(const std::filesystem::path& dataFolder)
{
    if (dataFolder.empty())
        return {};
    // As the user's folders are spelled ("Drova5" made by hand), as the
    // program's other data is found.
    return AppPaths::matchCase(dataFolder / "DROVA5" / "RocknetParts");
}

std::filesystem::path GetPartsPath(const RocknetLibrary& library)
{
    // The folder is asked for at each call, so a change of data folder takes effect at once; an
    // unset function gives an empty path.
    return RocknetPartsFolder(library.dataFolder ? library.dataFolder() : std::filesystem::path());
}

bool HasRocknetPartsExtension(std::string_view name)
{
    if (name.size() < 4)
        return false;
    const std::string_view tail = name.substr(name.size() - 4);
    return tail[0] == '.' && rocknetAsciiLower(tail[1]) == 'd' && rocknetAsciiLower(tail[2]) == 'c' &&
           rocknetAsciiLower(tail[3]) == 'p';
}

// Fields are divided by "#" and counted from 0. In "A#B#C.dcp" field 1 is "B", field 2 is "C"
// without its extension, and field 3 is empty, which cannot be told from a field that is there but
// empty.
std::string SeparatePartsName(std::string_view name, int n)
{
    if (n < 0)
        return {};
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t hash = name.find('#', start);
        if (hash == std::string_view::npos)
            return {};
        start = hash + 1;
    }
    const std::size_t end = name.find('#', start);
    const std::string_view field =
        name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    return std::string(rocknetWithoutExtension(field));
}

int GetPartsTypeFromName(std::string_view name)
{
    // The whole first field must equal a kind's word, case included. A name that matches none
    // gives -1, and QueryPartsName leaves such files out.
    const std::string word = SeparatePartsName(name, 0);
    for (int k = 0; k < kRocknetPartKinds; ++k)
        if (word == kRocknetPartKindWords[k])
            return k;
    return -1;
}

std::string RocknetPartEntityName(std::string_view fileName, int kind)
{
    std::string name = SeparatePartsName(fileName, 0);
    // Only the first two fields enter the name: "A#B#C.dcp" becomes "A#B" followed by the kind's
    // suffix, and without a second field the "#" is dropped too.
    const std::string spec = SeparatePartsName(fileName, 1);
    if (!spec.empty())
        name += "#" + spec;
    if (kind >= 0 && kind < kRocknetPartKinds)
        name += kRocknetPartSuffixes[kind];
    return name;
}

std::vector<std::string> ListRocknetPartsFiles(const std::filesystem::path& partsFolder,
                                               const std::filesystem::path& dataFolder)
{
    std::vector<std::string> names;
    if (partsFolder.empty())
        return names;
    std::error_code ec;
    std::filesystem::directory_iterator it(partsFolder, ec);
    // A folder that is missing or cannot be read gives an empty list, and an error midway ends the
    // loop with the names found so far.
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!HasRocknetPartsExtension(name))
            continue;
        std::error_code typeError;
        // This follows links, so a link to a regular file passes here and the next test judges
        // where it leads.
        if (!std::filesystem::is_regular_file(it->path(), typeError))
            continue;
        if (!rocknetStaysInside(it->path(), dataFolder))
            continue;
        names.push_back(name);
    }
    // std::string compares its bytes unsigned, so UTF-8 sorts by code point.
    std::sort(names.begin(), names.end());
    return names;
}

void QueryPartsName(RocknetLibrary& library)
{
    // Read once, so that the listing and the check for links leading outside work on the same
    // folder.
    const std::filesystem::path dataFolder = library.dataFolder ? library.dataFolder() : std::filesystem::path();
    const std::vector<std::string> names = ListRocknetPartsFiles(RocknetPartsFolder(dataFolder), dataFolder);
    // Emptied before refilling, or a second query would list each file twice.
    for (auto& list : library.partsName)
        list.clear();
    for (const std::string& name : names) {
        const int kind = GetPartsTypeFromName(name);
        // The names come sorted, so each kind's list is sorted as well. Stored file indexes are
        // positions in these lists, so a file added or removed can change which file an index
        // means.
        if (kind >= 0)
            library.partsName[kind].push_back(name);
    }
    // These kinds have no files of their own; the copy replaces anything that was sorted into
    // their lists above.
    library.partsName[kRocknetPartClipSub] = library.partsName[kRocknetPartClipMain];
    library.partsName[kRocknetPartClipEnd] = library.partsName[kRocknetPartClipMain];
    library.partsName[kRocknetPartGripSub] = library.partsName[kRocknetPartGripMain];
}

// --- the settings' parts ---------------------------------------------------------

std::unique_ptr<CBlock> CCom130Setting::CreateParts(HostView& host, int kind, int index)
{
    m_partsMessage.clear();
    if (kind < 0 || kind >= kRocknetPartKinds) {
        m_partsMessage = "部品の種類がありません: " + std::to_string(kind);
        return nullptr;
    }
    std::vector<std::string>& list = library_.partsName[kind];
    // The list is read only while it is empty, so files added later stay unseen until the next
    // query. The reference stays valid because the query refills the same vectors.
    if (list.empty())
        QueryPartsName(library_);
    // Also catches a list that is still empty after the query. The message counts from 1, so index
    // 0 is reported as the first file.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        m_partsMessage = std::string("部品ファイルがありません: ") + kRocknetPartKindWords[kind] + "（" +
                         std::to_string(index + 1) + "番目）";
        return nullptr;
    }
    const std::string& name = list[static_cast<std::size_t>(index)];
    const std::filesystem::path dataFolder = library_.dataFolder ? library_.dataFolder() : std::filesystem::path();
    const std::filesystem::path path = RocknetPartsFolder(dataFolder) / name;
    // Listed once, checked again: the folder may have changed since.
    if (!rocknetStaysInside(path, dataFolder)) {
        m_partsMessage = "部品ファイルがデータフォルダの外を指しています: " + path.string();
        return nullptr;
    }
    PartsData data;
    try {
        data = host.ReadPartsFile(path.string());
    } catch (const std::exception& e) {
        m_partsMessage = "部品ファイルを読めません: " + path.string() + "\n" + e.what();
        return nullptr;
    }
    if (!data.strokes || data.strokes->IsEmpty()) {
        m_partsMessage = "部品ファイルに図形がありません: " + path.string();
        return nullptr;
    }
    const CStroke& first = data.strokes->GetAt(0);
    // The type has to be known before the static_cast below, which checks nothing itself.
    if (first.GetStrokeType() != stroke_type::kBlock) {
        m_partsMessage = "部品ファイルの最初の図形がブロックではありません: " + path.string();
        return nullptr;
    }
    // Copied, because first is only a reference into the strokes held by data.
    auto block = std::make_unique<CBlock>(static_cast<const CBlock&>(first));
    // The part's own origin is the file's base point.
    if (data.basePoint.x != 0.0 || data.basePoint.y != 0.0) {
        // NaN compares unequal to 0 and so enters this branch, where it is refused before it can
        // spoil the block's coordinates.
        if (!std::isfinite(data.basePoint.x) || !std::isfinite(data.basePoint.y)) {
            m_partsMessage = "部品ファイルの基点が正しくありません: " + path.string();
            return nullptr;
        }
        // Moving by the negated base point brings that point to the origin: with a base of (10,
        // 5), a point at (12, 5) lands on (2, 0).
        block->Move(CDPoint(-data.basePoint.x, -data.basePoint.y));
        block->SetBasePoint(CDPoint(0, 0));
    }
    // The part takes the layer current in the host, not the one stored in its file.
    block->SetProperty(stroke_property::kLayer, host.GetCurrentProperty(stroke_property::kLayer));
    block->SetEntName(RocknetPartEntityName(name, kind));
    return block;
}

std::unique_ptr<CBlock> CCom130Setting::CreateParts2(HostView& host, int kind, int index, unsigned flags, double angle,
                                                     double size)
{
    // A negative index means the first file.
    std::unique_ptr<CBlock> block = CreateParts(host, kind, index < 0 ? 0 : index);
    if (!block)
        return nullptr;
    // Zero, a negative or a non-finite size asks for the pattern's own size class. kind is a valid
    // column by now, as CreateParts returns null for any other.
    if (!std::isfinite(size) || size <= 0.0) {
        const int p = std::clamp(m_patternId, 0, kRocknetPatternCount - 1);
        size = RocknetSizeFactor(library_.tables.buhinSize[p][kind]);
    }
    if (!std::isfinite(angle))
        angle = 0.0;
    // The block keeps no transform of its own: the members are moved,
    // scaled and turned.
    std::unique_ptr<CMyObList> scaled = RocknetPartMembersAt(*block, RocknetPartReference(*block, flags), size, angle);
    // RocknetPartMembersAt has emptied the block, so the placed members go back into it, taken
    // from the front to keep their order.
    while (!scaled->IsEmpty())
        block->AddTail(scaled->RemoveAt(0));
    block->SetBasePoint(CDPoint(0, 0));
    return block;
}

bool CCom130Setting::PreparePartsSource(HostView& host)
{
    // Cleared here as well as in CreateParts, which is not called at all when each part is
    // switched off, and an old message would otherwise remain.
    m_partsMessage.clear();
    const int p = std::clamp(m_patternId, 0, kRocknetPatternCount - 1);
    for (int k = 0; k < kRocknetPartKinds; ++k) {
        // The old block goes even when the part is now switched off, so PartsSource gives null for
        // it. If a load fails, kinds already loaded stay until they are cleared or prepared again.
        m_partsSource[k].reset();
        // Only what the drawing places: a part switched off, or the joining
        // coil the drawing never places, needs no file.
        if (k == kRocknetPartCoil || library_.tables.buhinOn[p][k] != 1)
            continue;
        m_partsSource[k] = CreateParts(host, k, library_.tables.kikakuId2[p][k]);
        if (!m_partsSource[k])
            return false;
        // The entity scale is the whole denominator; one that is no number
        // (never a valid drawing) stays 1.
        m_partsSource[k]->SetScale(
            std::isfinite(m_scale) && m_scale >= 1.0 && m_scale < 2147483647.0 ? static_cast<int>(m_scale) : 1);
    }
    return true;
}

void CCom130Setting::ClearPartsSource() noexcept
{
    for (auto& source : m_partsSource)
        source.reset();
}

const CBlock* CCom130Setting::PartsSource(int kind) const noexcept
{
    if (kind < 0 || kind >= kRocknetPartKinds)
        return nullptr;
    return m_partsSource[kind].get();
}

double CCom130Setting::GetPartWd(int kind, int height) const
{
    const CBlock* source = PartsSource(kind);
    if (!source)
        return 0.0;
    const std::optional<CVect> box = source->GetBox();
    if (!box)
        return 0.0;
    // A nonzero height asks for the extent in y, 0 for the one in x. The kept blocks are unscaled,
    // so the size factor is applied here: an extent of 4 at factor 1.5 gives 6.
    const double extent = height != 0 ? std::abs(box->end.y - box->start.y) : std::abs(box->end.x - box->start.x);
    const int p = std::clamp(m_patternId, 0, kRocknetPatternCount - 1);
    return extent * RocknetSizeFactor(library_.tables.buhinSize[p][kind]);
}

CDPoint RocknetPartReference(const CBlock& part, unsigned flags)
{
    CDPoint reference(0, 0);
    if (const std::optional<CVect> box = part.GetBox()) {
        const double minX = std::min(box->start.x, box->end.x);
        const double maxX = std::max(box->start.x, box->end.x);
        const double minY = std::min(box->start.y, box->end.y);
        const double maxY = std::max(box->start.y, box->end.y);
        // The low byte of flags picks the x reference and the next byte the y; the lowest set bit
        // wins. For a box from (2, 0) to (6, 4), 0x201 gives (2, 2). An axis without a flag stays
        // at 0, the part's origin.
        if (flags & 0x1u)
            reference.x = minX;
        else if (flags & 0x2u)
            reference.x = (minX + maxX) / 2.0;
        else if (flags & 0x4u)
            reference.x = maxX;
        if (flags & 0x100u)
            reference.y = minY;
        else if (flags & 0x200u)
            reference.y = (minY + maxY) / 2.0;
        else if (flags & 0x400u)
            reference.y = maxY;
    }
    return reference;
}

std::unique_ptr<CMyObList> RocknetPartMembersAt(CBlock& part, const CDPoint& reference, double size, double angle)
{
    CMyObList members;
    // This empties part, so anything measured from its box, such as the reference, must be worked
    // out before the call.
    for (std::unique_ptr<CStroke>& m : part.ReleaseAll())
        members.AddTail(std::move(m));
    // The offset has to come before scaling and turning, which both work about (0, 0); afterwards
    // the reference, measured on the unscaled part, would no longer fit the members.
    members.Offset(reference, 1);
    // The scaled members are a new list; the originals are destroyed with the local one on return.
    std::unique_ptr<CMyObList> placed = members.CopyMagnify(CDPoint(size, size), CDPoint(0, 0), 1);
    if (angle != 0.0)
        placed->Rot(CDPoint(0, 0), angle);
    return placed;
}

} // namespace tarvek::cad::slope
