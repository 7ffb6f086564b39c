/*
 * Turns a DrawingData into the bytes of a .dvx file and back. Reading goes from ReadDvxFile
 * through ReadDvxBytes to DvxReadInto, which fills a fresh drawing in file order; WriteDvxFile
 * lets WriteDvxBytes build all the bytes before the file is touched. The records carry no field
 * names, so each DvxPut function and its DvxGet partner must handle the same fields in the same
 * order. The code in the version text switches the header's layout, the stroke shift and the
 * crib-frame tables, while the format number of the entity records tag switches the text styles
 * and the SXF section.
 */
#include "platform/cadhost/engine/DvxFile.h"

#include "platform/cadhost/engine/EntityRecords.h"

#include "common/ArchiveStream.h"
#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/Utf8.h"
#include "common/VbError.h"
#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tarvek::cad {

namespace {

// Layout switches by version code.
constexpr int kDvxPaperListFrom = 600;
// From this code on the crib-frame tables close the file; below it the drawing keeps the table a
// new one has.
constexpr int kDvxCribFrameFrom = 600;
// Below this code a line type has no display colour, its width is stored as a third, and a second
// line-type table follows the first.
constexpr int kDvxDisplayColourFrom = 300;
// From this code on a line type also stores its width in mm and its dash segments; below it the
// segments are the defaults of its pattern.
constexpr int kDvxFullLineTypeFrom = 113;
// Up to and including this code the file's strokes lie half a sheet away from where the drawing
// holds them.
constexpr int kDvxShiftedUpTo = 500;
// The dash segments a line-type record holds.
constexpr int kDvxSegments = 8;

// The newest layout we know; a later version's may differ in any record.
constexpr int kDvxNewestCode = 600;
// Its ten characters fix where DvxKnownVersionText looks for the digits of the version.
constexpr std::string_view kDvxVersionPrefix = "DROVA5 ver";

// Whether a version text is one a drawing file of ours carries: empty (the
// current version), or "DROVA5 ver" with the version as "d.dd" (followed by
// nothing or a blank and the date) of a layout we know. Any other text would
// still give a version code and let the rest be read in a layout the file
// may not have.
bool DvxKnownVersionText(std::string_view text)
{
    // DvxReadInto turns an empty text into the current version text, so the file is then read in
    // the newest layout.
    if (text.empty())
        return true;
    const auto digit = [&text](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    constexpr std::size_t at = kDvxVersionPrefix.size();
    // The length test must stand first, as it keeps the later indexes inside the text. "DROVA5
    // ver6.00 DATE 2015/10/01" has its digits at 10, 12 and 13 and a blank at 14, and its code 600
    // passes; "DROVA5 ver7.00" has the right form but is refused as newer than 600.
    return text.size() >= at + 4 && text.substr(0, at) == kDvxVersionPrefix && digit(at) && text[at + 1] == '.' &&
           digit(at + 2) && digit(at + 3) && (text.size() == at + 4 || text[at + 4] == ' ') &&
           CoreSettings::VersionCodeFromText(text) <= kDvxNewestCode;
}

// A text of the file as a message shows it: the first 40 characters.
std::string DvxShownText(const std::string& text)
{
    constexpr std::size_t kShown = 40;
    std::size_t end = 0;
    // Steps by whole UTF-8 sequences so that the cut never splits a character; the minimum of 1
    // keeps the loop moving if a broken byte gives a length of 0.
    for (std::size_t n = 0; end < text.size() && n < kShown; ++n)
        end += std::max<std::size_t>(1, utf8::sequenceLength(text, end));
    return end < text.size() ? text.substr(0, end) + "…" : text;
}

std::string DvxRefusal()
{
    return "この図面ファイルの画層と図形は元のプログラムの形式のため読み込めません";
}

// The version text a drawing is written under (see the header's mends).
std::string DvxWrittenVersionText(const DrawingData& d)
{
    // The version written is thus never empty, which WriteDvxBytes relies on: it always puts out
    // the first of the five texts, and the reader expects that text only after a version that is
    // not empty.
    return d.versionText.empty() ? std::string(kCurrentDrawingVersionText) : d.versionText;
}

// A line type's display colour in files that store none: what the screen's
// black background needs of the common print colours.
ColorRef DvxDerivedDisplayColour(ColorRef print)
{
    switch (print) {
    case 0x000000:
        return 0xFFFFFF;
    case 0xFF0000:
        return 0xFFFF00;
    case 0x008000:
        return 0x00FF00;
    default:
        return print;
    }
}

// Only the part of a sheet that both layouts share. The sheet list adds origin and name around
// this call, while the older layout stores nothing more, so a field added here would change both.
void DvxPutPaper(ArchiveWriter& out, const CPaperSpec& p)
{
    out.WriteDouble(p.width);
    out.WriteDouble(p.height);
    out.WriteDouble(p.third);
    out.WriteInt32(p.sizeNo);
}

void DvxGetPaper(ArchiveReader& in, CPaperSpec& p)
{
    p.width = in.ReadFiniteDouble();
    p.height = in.ReadFiniteDouble();
    p.third = in.ReadFiniteDouble();
    p.sizeNo = in.ReadInt32();
}

void DvxPutLineTypes(ArchiveWriter& out, const CLTypeArray& types, int code)
{
    out.WriteInt32(types.GetSize());
    for (int i = 0; i < types.GetSize(); ++i) {
        const CLineType2& t = *types.GetLtype(i);
        out.WriteString(t.GetName());
        out.WriteInt32(t.GetPattern());
        // Layouts below 300 hold a third of the width: 9 goes out as 3, and DvxGetLineTypes
        // multiplies it back to 9. The two sides must change together.
        out.WriteInt32(code < kDvxDisplayColourFrom ? t.GetWidth() / 3 : t.GetWidth());
        out.WriteUInt32(t.GetPrintColor());
        if (code >= kDvxDisplayColourFrom)
            out.WriteUInt32(t.GetDispColor());
        if (code >= kDvxFullLineTypeFrom) {
            out.WriteDouble(t.GetWidthMm());
            const auto segments = t.GetSegments();
            // The record has room for exactly eight doubles, so a shorter pattern is padded with
            // zeros and n says how many count. Of a ten-segment pattern the first eight go here;
            // DvxPutLineTypeExtras stores all ten.
            const int n = std::min<int>(static_cast<int>(segments.size()), kDvxSegments);
            out.WriteInt32(n);
            for (int k = 0; k < kDvxSegments; ++k)
                out.WriteDouble(k < n ? segments[static_cast<std::size_t>(k)] : 0.0);
        }
    }
}

// Reads one line-type table in the layout of the given code. stored tells the caller whether the
// file held any line type at all, so that an empty table does not replace the default ones.
CLTypeArray DvxGetLineTypes(ArchiveReader& in, int code, bool& stored)
{
    // The least a record can take: one byte for an empty name and four each for pattern, width and
    // print colour, 13 in all. The later fields are not counted because the oldest layouts lack
    // them.
    const std::size_t count = in.ReadCount(13);
    CLTypeArray table;
    stored = count > 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = in.Offset();
        std::string name = in.ReadString();
        const int pattern = in.ReadInt32();
        const std::size_t widthAt = in.Offset();
        // Held in 64 bits so that the multiplication by 3 cannot overflow before the range check:
        // a stored 800000000 becomes 2400000000, above the 32-bit limit, and is refused. The
        // message divides by 3 again to show the number in the file.
        std::int64_t width = in.ReadInt32();
        if (code < kDvxDisplayColourFrom)
            width *= 3;
        if (width < std::numeric_limits<std::int32_t>::min() || width > std::numeric_limits<std::int32_t>::max())
            ArchiveReader::Fail(widthAt, "線種の太さ番号が範囲外です (" + std::to_string(width / 3) + ")");
        const ColorRef print = in.ReadUInt32();
        const ColorRef disp = code >= kDvxDisplayColourFrom ? in.ReadUInt32() : DvxDerivedDisplayColour(print);
        try {
            if (code < kDvxFullLineTypeFrom) {
                CLineType2 t(std::move(name), pattern, static_cast<int>(width), print, disp, 0);
                t.SetDefaultSegment();
                table.AddLineType(std::move(t));
                continue;
            }
            const double widthMm = in.ReadDouble();
            const int n = in.ReadInt32In(0, kDvxSegments, "線種の線分の数");
            std::array<double, kDvxSegments> segments{};
            // All eight are read whatever n is, because the writer pads to eight; stopping at n
            // would leave the reader inside the record.
            for (double& s : segments)
                s = in.ReadDouble();
            table.AddLineType(
                CLineType2(std::move(name), pattern, static_cast<int>(width), widthMm, print, disp, n, segments, 0));
        } catch (const CadError& e) {
            ArchiveReader::Fail(at, std::string("線種の値が正しくありません: ") + e.what());
        }
    }
    return table;
}

// What the header's line-type records cannot hold: the colour switch and
// dash patterns of more than eight segments. One record per line type.
constexpr int kDvxLineTypeExtraVersion = 1;

void DvxPutLineTypeExtras(ArchiveWriter& out, const CLTypeArray& types)
{
    out.WriteInt32(types.GetSize());
    for (int i = 0; i < types.GetSize(); ++i) {
        const CLineType2& t = *types.GetLtype(i);
        out.WriteInt32(kDvxLineTypeExtraVersion);
        out.WriteInt32(t.GetColorSwitch());
        out.WriteInt32(t.GetSegmentCount());
        for (double segment : t.GetSegments())
            out.WriteDouble(segment);
    }
}

// Completes the line types already in the table, so it must run after the header's table has been
// taken over. Each type is built anew from its header fields and the full segment list and colour
// switch read here.
void DvxGetLineTypeExtras(ArchiveReader& in, CLTypeArray& types)
{
    const std::size_t at = in.Offset();
    const std::size_t count = in.ReadCount(12);
    // Records match line types by position alone, so a count that differs would give patterns to
    // the wrong types. Zero is let through: a drawing without line types writes zero here, while
    // the reader by then holds the default ones.
    if (count != 0 && count != static_cast<std::size_t>(types.GetSize()))
        ArchiveReader::Fail(at, "線種の追加の記録の数が線種の数と違います (" + std::to_string(count) + ")");
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t recordAt = in.Offset();
        const int version = in.ReadInt32();
        if (version != kDvxLineTypeExtraVersion)
            ArchiveReader::Fail(recordAt, "線種の追加の記録の版 " + std::to_string(version) + " は読めません");
        const int colorSwitch = in.ReadInt32();
        const int n = in.ReadInt32In(0, CLineType2::kMaxSegments, "線種の線分の数");
        std::array<double, CLineType2::kMaxSegments> segments{};
        for (int k = 0; k < n; ++k)
            segments[static_cast<std::size_t>(k)] = in.ReadDouble();
        const int index = static_cast<int>(i);
        const CLineType2& t = *types.GetLtype(index);
        try {
            types.SetAt(index, CLineType2(t.GetName(), t.GetPattern(), t.GetWidth(), t.GetWidthMm(), t.GetPrintColor(),
                                          t.GetDispColor(), n, segments, colorSwitch));
        } catch (const CadError& e) {
            ArchiveReader::Fail(recordAt, std::string("線種の値が正しくありません: ") + e.what());
        }
    }
}

void DvxPutCribFrames(ArchiveWriter& out, const CCom105table& table)
{
    out.WriteCount(table.datas.size());
    for (const CCom105data& d : table.datas) {
        out.WriteString(d.strName);
        out.WriteInt32(d.nKind);
        out.WriteInt32(d.nKoushiten);
        out.WriteInt32(d.nMainAnc);
        out.WriteInt32(d.nSubAnc);
        out.WriteCount(d.lengths.size());
        for (const Com105length& l : d.lengths) {
            out.WriteString(l.strNo);
            out.WriteString(l.strLength);
            out.WriteString(l.strKakkoLength);
            out.WriteInt32(l.bUse);
            out.WriteString(l.strEntName);
        }
    }
}

void DvxGetCribFrames(ArchiveReader& in, CCom105table& table)
{
    // An empty table takes 21 bytes: one for the name, sixteen for the four numbers and four for
    // the count of lengths. A length takes at least 8, from four empty texts and one number.
    const std::size_t count = in.ReadCount(21);
    table.datas.clear();
    for (std::size_t i = 0; i < count; ++i) {
        CCom105data d;
        d.strName = in.ReadString();
        d.nKind = in.ReadInt32();
        d.nKoushiten = in.ReadInt32();
        d.nMainAnc = in.ReadInt32();
        d.nSubAnc = in.ReadInt32();
        const std::size_t frames = in.ReadCount(8);
        for (std::size_t k = 0; k < frames; ++k) {
            Com105length l;
            l.strNo = in.ReadString();
            l.strLength = in.ReadString();
            l.strKakkoLength = in.ReadString();
            l.bUse = in.ReadInt32();
            l.strEntName = in.ReadString();
            d.lengths.push_back(std::move(l));
        }
        table.datas.push_back(std::move(d));
    }
    // Every user of the list takes its current table: a file of no tables
    // reads as the one new table a new drawing has. The selection is not
    // stored; it must still name a table.
    table.PrepareOneData();
    // A selection past the end falls to the last table: with three tables, 4 becomes 2.
    if (table.nCurSel < 0 || table.nCurSel >= static_cast<int>(table.datas.size()))
        table.nCurSel = static_cast<int>(table.datas.size()) - 1;
}

// The text styles of the DXF file the drawing was read from, which its texts
// name: one record each.
constexpr int kDvxTextStyleVersion = 1;

void DvxPutTextStyles(ArchiveWriter& out, const std::vector<DxfTextStyle>& styles)
{
    out.WriteCount(styles.size());
    for (const DxfTextStyle& t : styles) {
        out.WriteInt32(kDvxTextStyleVersion);
        out.WriteString(t.name);
        out.WriteString(t.font);
        out.WriteString(t.bigFont);
        out.WriteDouble(t.fixedHeight);
        out.WriteDouble(t.widthFactor);
        out.WriteDouble(t.lastHeight);
        out.WriteDouble(t.oblique);
        out.WriteInt32(t.flags);
        out.WriteInt32(t.generation);
        out.WriteString(t.trueTypeFace);
        out.WriteInt32(t.bold ? 1 : 0);
        out.WriteInt32(t.italic ? 1 : 0);
        out.WriteInt32(t.charset);
        out.WriteInt32(t.pitchAndFamily);
    }
}

std::vector<DxfTextStyle> DvxGetTextStyles(ArchiveReader& in)
{
    // The least size of a style, in the order of its fields: the version, three empty texts, four
    // doubles, then two numbers with an empty face name, and last four numbers, 64 bytes together.
    const std::size_t count = in.ReadCount(4 + 3 + 32 + 9 + 16);
    std::vector<DxfTextStyle> styles;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = in.Offset();
        const int version = in.ReadInt32();
        if (version != kDvxTextStyleVersion)
            ArchiveReader::Fail(at, "文字スタイルの記録の版 " + std::to_string(version) + " は読めません");
        DxfTextStyle t;
        t.name = in.ReadString();
        t.font = in.ReadString();
        t.bigFont = in.ReadString();
        t.fixedHeight = in.ReadFiniteDouble();
        t.widthFactor = in.ReadFiniteDouble();
        t.lastHeight = in.ReadFiniteDouble();
        t.oblique = in.ReadFiniteDouble();
        t.flags = in.ReadInt32();
        t.generation = in.ReadInt32();
        t.trueTypeFace = in.ReadString();
        // The two flags are held to 0 or 1, so a reader that has lost its place is likely to stop
        // here instead of taking any number as true.
        t.bold = in.ReadInt32In(0, 1, "太字の印") == 1;
        t.italic = in.ReadInt32In(0, 1, "斜体の印") == 1;
        t.charset = in.ReadInt32();
        t.pitchAndFamily = in.ReadInt32();
        styles.push_back(std::move(t));
    }
    return styles;
}

// What an SXF file the drawing was read from holds besides its entities:
// its fonts, the title block of its sheet and those of its sub-figures.
constexpr int kDvxSxfVersion = 1;

// A title block has no version of its own. It is covered by kDvxSxfVersion, so a field added here
// and in DvxGetTitleBlock changes the SXF section and needs that version raised.
void DvxPutTitleBlock(ArchiveWriter& out, const sxf::DrawingAttribute& a)
{
    out.WriteString(a.projectName);
    out.WriteString(a.contractName);
    out.WriteString(a.contractType);
    out.WriteString(a.title);
    out.WriteString(a.number);
    out.WriteString(a.kind);
    out.WriteString(a.scale);
    out.WriteInt32(a.year);
    out.WriteInt32(a.month);
    out.WriteInt32(a.day);
    out.WriteString(a.contractor);
    out.WriteString(a.owner);
}

sxf::DrawingAttribute DvxGetTitleBlock(ArchiveReader& in)
{
    sxf::DrawingAttribute a;
    a.projectName = in.ReadString();
    a.contractName = in.ReadString();
    a.contractType = in.ReadString();
    a.title = in.ReadString();
    a.number = in.ReadString();
    a.kind = in.ReadString();
    a.scale = in.ReadString();
    a.year = in.ReadInt32();
    a.month = in.ReadInt32();
    a.day = in.ReadInt32();
    a.contractor = in.ReadString();
    a.owner = in.ReadString();
    return a;
}

void DvxPutSxf(ArchiveWriter& out, const DrawingData& d)
{
    out.WriteInt32(kDvxSxfVersion);
    out.WriteCount(d.sxfFonts.size());
    for (const std::string& font : d.sxfFonts)
        out.WriteString(font);
    // The flag keeps a sheet without a title block apart from one whose title block has only empty
    // texts.
    out.WriteInt32(d.sxfTitleBlock ? 1 : 0);
    if (d.sxfTitleBlock)
        DvxPutTitleBlock(out, *d.sxfTitleBlock);
    out.WriteCount(d.sxfFigureTitleBlocks.size());
    for (const auto& [name, block] : d.sxfFigureTitleBlocks) {
        out.WriteString(name);
        DvxPutTitleBlock(out, block);
    }
}

void DvxGetSxf(ArchiveReader& in, DrawingData& d)
{
    const std::size_t at = in.Offset();
    const int version = in.ReadInt32();
    if (version != kDvxSxfVersion)
        ArchiveReader::Fail(at, "SXF の記録の版 " + std::to_string(version) + " は読めません");
    const std::size_t fonts = in.ReadCount(1);
    d.sxfFonts.clear();
    for (std::size_t i = 0; i < fonts; ++i)
        d.sxfFonts.push_back(in.ReadString());
    if (in.ReadInt32In(0, 1, "表題欄の印") == 1)
        d.sxfTitleBlock = DvxGetTitleBlock(in);
    // The name and nine texts of a byte at least, and three numbers.
    const std::size_t figures = in.ReadCount(1 + 9 + 3 * 4);
    for (std::size_t i = 0; i < figures; ++i) {
        const std::size_t nameAt = in.Offset();
        std::string name = in.ReadString();
        sxf::DrawingAttribute block = DvxGetTitleBlock(in);
        // The blocks are keyed by the figure's name, so a second one of the same name has no place
        // to go; the failure points at the name's offset.
        if (!d.sxfFigureTitleBlocks.emplace(std::move(name), std::move(block)).second)
            ArchiveReader::Fail(nameAt, "複合図形の表題欄が二つあります");
    }
}

// Fills d in file order and needs it fresh: what a layout does not store (a sheet's name and
// origin below 600, text styles before format 2, SXF data before format 3) keeps the value of a
// new drawing. After a failure d is only partly filled, and ReadDvxBytes drops it.
void DvxReadInto(ArchiveReader& in, DrawingData& d, LoadProgress& progress)
{
    // 1. the header
    const std::size_t versionAt = in.Offset();
    std::string version = in.ReadString();
    if (!DvxKnownVersionText(version))
        ArchiveReader::Fail(versionAt, "図面ファイルの版「" + DvxShownText(version) + "」は読めません");
    // After an empty version the file goes straight on to the second text, so the first is cleared
    // and not read; reading it would put every later field one text off.
    if (version.empty()) {
        d.versionText = kCurrentDrawingVersionText;
        d.texts[0].clear();
    } else {
        d.versionText = std::move(version);
        d.texts[0] = in.ReadString();
    }
    // Taken from d.versionText because version may have been moved from or be empty by now.
    const int code = CoreSettings::VersionCodeFromText(d.versionText);
    d.settings.SetEntityVersionText(d.versionText);
    for (std::size_t i = 1; i < d.texts.size(); ++i)
        d.texts[i] = in.ReadString();

    if (code >= kDvxPaperListFrom) {
        const std::size_t countAt = in.Offset();
        const std::size_t count = in.ReadCount(45);
        const std::size_t activeAt = in.Offset();
        const int active = in.ReadInt32();
        if (count == 0)
            ArchiveReader::Fail(countAt, "用紙がありません");
        if (active < 0 || static_cast<std::size_t>(active) >= count)
            ArchiveReader::Fail(activeAt, "現在の用紙の番号が範囲外です (" + std::to_string(active) + ")");
        // The sheet a new drawing starts with has to go first, or the stored number of the active
        // sheet would point one sheet too early.
        d.papers.RemoveAll();
        for (std::size_t i = 0; i < count; ++i) {
            CPaperSpec p;
            DvxGetPaper(in, p);
            p.originX = in.ReadFiniteDouble();
            p.originY = in.ReadFiniteDouble();
            p.name = in.ReadString();
            d.papers.Add(std::move(p));
        }
        d.papers.SetActiveId(active);
    } else {
        DvxGetPaper(in, d.papers.GetActive());
    }
    d.paperOrigin.x = in.ReadFiniteDouble();
    d.paperOrigin.y = in.ReadFiniteDouble();
    d.realOrigin.x = in.ReadFiniteDouble();
    d.realOrigin.y = in.ReadFiniteDouble();

    // 2. the zero; 3. and 4. the line types
    (void)in.ReadInt32();
    bool stored = false;
    CLTypeArray types = DvxGetLineTypes(in, code, stored);
    // Taken over before the second table is read, since that call sets stored again. An empty
    // table leaves the nine default line types in place.
    if (stored)
        d.lineTypes = std::move(types);
    if (code < kDvxDisplayColourFrom)
        (void)DvxGetLineTypes(in, code, stored);

    // 5. and 6. our records
    const int format = ReadEntityRecordsTag(in, DvxRefusal());
    DvxGetLineTypeExtras(in, d.lineTypes);
    ReadLayerRecords(in, d.layers);
    if (format >= 2)
        d.textStyles = DvxGetTextStyles(in);
    if (format >= 3)
        DvxGetSxf(in, d);
    // The strokes wait in a list of their own so that an old layout's shift is done before they
    // join the drawing.
    CMyObList strokes;
    const auto step = [&in, &progress] { progress.At(in.Offset()); };
    ReadEntityList(in, strokes, step);
    if (code <= kDvxShiftedUpTo) {
        const CPaperSpec& paper = d.papers.GetActive();
        // Undoes the shift WriteDvxBytes makes for these layouts. On an active sheet of 840 by 594
        // a stroke point stored at (-420, -297) comes to (0, 0). The second list read below is
        // shifted on neither side.
        strokes.Offset(CDPoint(paper.width / 2.0, paper.height / 2.0), 1);
    }
    CMyObList rgn;
    ReadEntityList(in, rgn, step);
    const std::size_t listAt = in.Offset();
    try {
        d.Manage().AddTailList(strokes);
    } catch (const CadError& e) {
        ArchiveReader::Fail(listAt, std::string("図形を図面に入れられません: ") + e.what());
    }
    d.Manage().GetRgnList().AddTailList(rgn);

    // 7. the crib-frame tables
    if (code >= kDvxCribFrameFrom)
        DvxGetCribFrames(in, d.com105);
    // 8. nothing of ours follows
    if (!in.AtEnd())
        ArchiveReader::Fail(in.Offset(), "図面の終わりの後に余分なデータがあります");
    progress.Finish();
}

} // namespace

std::unique_ptr<DrawingData> ReadDvxBytes(std::string_view bytes, const std::string& name, CProgressDlg* progress)
{
    // The drawing belongs to this function until it is returned, so an exception destroys the
    // partly read one and the caller gets nothing. The archive reader stands outside the try block
    // because the second handler asks it for the position.
    auto data = std::make_unique<DrawingData>();
    ArchiveReader in(bytes);
    LoadProgress shown(progress, name, "図面ファイルを読み込んでいます: " + name, bytes.size());
    try {
        DvxReadInto(in, *data, shown);
    } catch (const ArchiveError& e) {
        throw CadFileError(name, "図面ファイルを読み込めません: " + name + " (" + e.what() + ")");
    } catch (const CadError& e) {
        throw CadFileError(name, "図面ファイルを読み込めません: " + name + " (位置 " + std::to_string(in.Offset()) +
                                     ": " + e.what() + ")");
    }
    return data;
}

std::unique_ptr<DrawingData> ReadDvxFile(const std::string& path, CProgressDlg* progress)
{
    std::string bytes;
    try {
        bytes = readFileBytes(path);
    } catch (const VbError& e) {
        throw CadFileError(path, e.what());
    }
    // Called outside the try block above, since its errors already name the file and need no
    // second wrapping.
    return ReadDvxBytes(bytes, path, progress);
}

// Writes the drawing in the layout of its own version text, so one read from an old file is saved
// in the old layout again. Every step here has its counterpart at the same place in DvxReadInto.
std::string WriteDvxBytes(const DrawingData& d)
{
    ArchiveWriter out;
    const std::string version = DvxWrittenVersionText(d);
    const int code = CoreSettings::VersionCodeFromText(version);
    out.WriteString(version);
    for (const std::string& text : d.texts)
        out.WriteString(text);
    if (code >= kDvxPaperListFrom) {
        out.WriteCount(static_cast<std::size_t>(d.papers.GetSize()));
        out.WriteInt32(d.papers.GetActiveId());
        for (int i = 0; i < d.papers.GetSize(); ++i) {
            const CPaperSpec& p = d.papers.GetAt(i);
            DvxPutPaper(out, p);
            out.WriteDouble(p.originX);
            out.WriteDouble(p.originY);
            out.WriteString(p.name);
        }
    } else {
        // The older layout has room for one sheet, so only the active one is written, without its
        // origin and name.
        DvxPutPaper(out, d.papers.GetActive());
    }
    out.WriteDouble(d.paperOrigin.x);
    out.WriteDouble(d.paperOrigin.y);
    out.WriteDouble(d.realOrigin.x);
    out.WriteDouble(d.realOrigin.y);
    // DvxReadInto reads this number and ignores its value, but it must be there to keep the line
    // types in place.
    out.WriteInt32(0);
    DvxPutLineTypes(out, d.lineTypes, code);
    // The reader of these layouts reads a second table and drops it.
    if (code < kDvxDisplayColourFrom)
        out.WriteInt32(0);

    // The text styles and the SXF section below are written whatever the version code is, so the
    // format this tag announces has to be one for which the reader expects both.
    WriteEntityRecordsTag(out);
    DvxPutLineTypeExtras(out, d.lineTypes);
    WriteLayerRecords(out, d.layers);
    DvxPutTextStyles(out, d.textStyles);
    DvxPutSxf(out, d);
    const CMyObList& strokes = d.Manage().GetStrokeList();
    if (code <= kDvxShiftedUpTo) {
        // The old layout's place: half a sheet up and to the right.
        const CPaperSpec& paper = d.papers.GetActive();
        // The shift is made on clones because the drawing is const and stays open after saving.
        // Strokes with a DelID other than 0 are left out here, before the list is written.
        CMyObList shifted;
        for (const CStroke& s : strokes)
            if (s.GetDelID() == 0)
                shifted.AddTail(s.Clone());
        shifted.Offset(CDPoint(-paper.width / 2.0, -paper.height / 2.0), 1);
        WriteEntityList(out, shifted, false);
    } else {
        WriteEntityList(out, strokes, true);
    }
    WriteEntityList(out, d.Manage().GetRgnList(), false);
    if (code >= kDvxCribFrameFrom)
        DvxPutCribFrames(out, d.com105);
    return out.take();
}

// The bytes are complete in memory before AtomicFile::write is called, so a failure while building
// them leaves a file already at the path untouched. Both kinds of failure reach the caller as a
// CadFileError with the path.
void WriteDvxFile(const DrawingData& drawing, const std::string& path)
{
    std::string bytes;
    try {
        bytes = WriteDvxBytes(drawing);
    } catch (const std::exception& e) {
        throw CadFileError(path, "図面ファイルを保存できません: " + path + " (" + e.what() + ")");
    }
    try {
        AtomicFile::write(path, bytes);
    } catch (const VbError& e) {
        throw CadFileError(path, e.what());
    }
}

} // namespace tarvek::cad
