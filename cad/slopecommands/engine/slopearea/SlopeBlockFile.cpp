#include "cad/slopecommands/engine/slopearea/SlopeBlockFile.h"

#include "common/AtomicFile.h"
#include "common/VbError.h"
#include "common/cp932.h"

#include "platform/cadcore/CadError.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

namespace tarvek::cad::slope {

namespace {

constexpr double kSlopeFilePi = 3.141592654;

// --- writing ---------------------------------------------------------------------

// printf's "%W.Plf" without the locale; a value that is no number is written
// as not set, so that the file always reads back.
std::string slopeFileFixed(double v, int precision, int width = 0)
{
    if (!std::isfinite(v))
        v = -1.0;
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision);
    std::string s = res.ec == std::errc{} ? std::string(buf, res.ptr) : std::string("-1.000");
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::string slopeFileInt(long long v, int width = 0)
{
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

double slopeFileDegrees(double angle)
{
    if (!std::isfinite(angle))
        return 0.0;
    return NormalizeAngle(angle) / kSlopeFilePi * 180.0;
}

// --- reading ---------------------------------------------------------------------

bool slopeFileBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits the bytes into lines; a CR before the LF (or at the very end) is
// not part of the line, as text mode reads it.
std::vector<std::string_view> slopeFileLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }
    return lines;
}

// The word at pos (blanks before it skipped); pos moves past it.
std::string_view slopeFileWord(std::string_view line, std::size_t& pos)
{
    while (pos < line.size() && slopeFileBlank(line[pos]))
        ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !slopeFileBlank(line[pos]))
        ++pos;
    return line.substr(start, pos - start);
}

std::string_view slopeFileTrim(std::string_view s)
{
    while (!s.empty() && slopeFileBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && slopeFileBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::optional<double> slopeFileNumber(std::string_view w)
{
    if (!w.empty() && w.front() == '+')
        w.remove_prefix(1);
    if (w.empty())
        return std::nullopt;
    double v = 0.0;
    const auto res = std::from_chars(w.data(), w.data() + w.size(), v, std::chars_format::general);
    if (res.ec != std::errc{} || res.ptr != w.data() + w.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> slopeFileInteger(std::string_view w)
{
    if (!w.empty() && w.front() == '+')
        w.remove_prefix(1);
    if (w.empty())
        return std::nullopt;
    int v = 0;
    const auto res = std::from_chars(w.data(), w.data() + w.size(), v);
    if (res.ec != std::errc{} || res.ptr != w.data() + w.size())
        return std::nullopt;
    return v;
}

// The values a block takes from the lines before it; each stays in force
// until a line of its key changes it.
struct SlopeFileCarried {
    std::string name;
    double angle = 0.0;
    int headFlag = 1;
    int blockHead = 1;
    int group = -1;
    int symbol = 1;
    int moji = 0;
    int inputMode = 0;

    void Apply(CTriangleBlock& b) const
    {
        b.blockAngle = angle;
        b.blockHead = blockHead;
        b.headFlag = headFlag;
        b.blockGroup = group;
        b.numSymbolCode = symbol;
        b.numMojiCode = moji;
        b.inputMode = inputMode;
    }
};

struct SlopeFileContent {
    std::optional<std::string> siteName;
    std::optional<double> scale;
    std::vector<std::unique_ptr<CTriangleBlock>> blocks;
};

// A row line: the row number, six numbers, three letters.
bool slopeFileRow(std::string_view line, CTriangle& t)
{
    std::size_t pos = 0;
    if (!slopeFileInteger(slopeFileWord(line, pos)))
        return false;
    double v[6];
    for (double& x : v) {
        const auto n = slopeFileNumber(slopeFileWord(line, pos));
        if (!n)
            return false;
        x = *n;
    }
    char letters[3];
    for (char& c : letters) {
        while (pos < line.size() && slopeFileBlank(line[pos]))
            ++pos;
        if (pos >= line.size())
            return false;
        c = line[pos++];
    }
    t.sideA = v[0];
    t.sideB = v[1];
    t.sideC = v[2];
    t.kakkoA = v[3];
    t.kakkoB = v[4];
    t.kakkoC = v[5];
    t.dirFlag = letters[0] == 'L' ? 0 : 1;
    t.stepFlag = letters[1] == 'U' ? 0 : letters[1] == 'D' ? 1 : letters[1] == 'N' ? 2 : 0;
    t.shapeFlag = letters[2] == 'D' ? 1 : 0;
    return true;
}

bool slopeFilePoint(std::string_view line, SurveyPoint& p)
{
    std::size_t pos = 0;
    double v[3];
    for (double& x : v) {
        const auto n = slopeFileNumber(slopeFileWord(line, pos));
        if (!n)
            return false;
        x = *n;
    }
    p = SurveyPoint{v[0], v[1], v[2]};
    return true;
}

// The rest of the line after the key, trimmed, in UTF-8.
bool slopeFileName(std::string_view line, std::size_t pos, std::string& out)
{
    try {
        out = cp932::toUtf8(slopeFileTrim(line.substr(pos)));
        return true;
    } catch (const cp932::ConversionError&) {
        return false;
    }
}

bool slopeFileParse(std::string_view bytes, SlopeFileContent& out)
{
    const std::vector<std::string_view> lines = slopeFileLines(bytes);
    SlopeFileCarried carried;
    CTriangleBlock* open = nullptr;
    std::size_t i = 0;
    const auto newBlock = [&]() -> CTriangleBlock* {
        if (static_cast<int>(out.blocks.size()) >= kMaxBlocks)
            return nullptr;
        out.blocks.push_back(std::make_unique<CTriangleBlock>(carried.name));
        return out.blocks.back().get();
    };
    while (i < lines.size()) {
        const std::string_view line = lines[i++];
        std::size_t pos = 0;
        const std::string_view key = slopeFileWord(line, pos);
        std::size_t valuePos = pos;
        const std::string_view value = slopeFileWord(line, valuePos);
        if (key == "GBNAME") {
            std::string name;
            if (!slopeFileName(line, pos, name))
                return false;
            out.siteName = std::move(name);
        } else if (key == "GBSCALE") {
            const auto v = slopeFileNumber(value);
            if (!v || *v < 1.0 || *v > 10000.0)
                return false;
            out.scale = *v;
        } else if (key == "BLOCKNAME") {
            if (!slopeFileName(line, pos, carried.name))
                return false;
        } else if (key == "BLOCKANGLE") {
            const auto v = slopeFileNumber(value);
            if (!v)
                return false;
            carried.angle = *v / 180.0 * kSlopeFilePi;
        } else if (key == "BHEADFLAG" || key == "BLOCKHEAD" || key == "BLOCKGROUP" || key == "BLOCKNUMSYMBOLCODE" ||
                   key == "BLOCKNUMMOJICODE" || key == "BLOCKINPUTMODE") {
            const auto v = slopeFileInteger(value);
            if (!v)
                return false;
            int& field = key == "BHEADFLAG"            ? carried.headFlag
                         : key == "BLOCKHEAD"          ? carried.blockHead
                         : key == "BLOCKGROUP"         ? carried.group
                         : key == "BLOCKNUMSYMBOLCODE" ? carried.symbol
                         : key == "BLOCKNUMMOJICODE"   ? carried.moji
                                                       : carried.inputMode;
            field = *v;
        } else if (key == "BLOCKSIZE") {
            const auto n = slopeFileInteger(value);
            if (!n || *n < 0 || static_cast<std::size_t>(*n) > lines.size() - i)
                return false;
            open = newBlock();
            if (!open)
                return false;
            carried.Apply(*open);
            for (int r = 0; r < *n; ++r) {
                CTriangle t;
                if (!slopeFileRow(lines[i++], t))
                    return false;
                open->AddTriangle(t);
            }
        } else if (key == "POINTSIZE") {
            const auto m = slopeFileInteger(value);
            if (!m || *m < 0 || *m > kMaxSurveyPoints || static_cast<std::size_t>(*m) > lines.size() - i)
                return false;
            if (!open)
                open = newBlock();
            if (!open)
                return false;
            carried.Apply(*open);
            for (int j = 0; j < *m; ++j)
                if (!slopeFilePoint(lines[i++], open->points[static_cast<std::size_t>(j)]))
                    return false;
            open = nullptr;
        }
    }
    return !out.blocks.empty();
}

} // namespace

std::string WriteBlockBytes(const CBlockArray& blocks)
{
    std::string out;
    const auto line = [&out](const std::string& text) {
        out += text;
        out += "\r\n";
    };
    if (!blocks.gbName.empty())
        line("GBNAME " + cp932::fromUtf8(blocks.gbName));
    line("GBCOUNT " + slopeFileInt(blocks.GetSize()));
    line("GBSCALE " + slopeFileFixed(blocks.gbScale, 6));
    for (int b = 0; b < blocks.GetSize(); ++b) {
        const CTriangleBlock& blk = *blocks.GetBlock(b);
        line(" BLOCKNAME " + cp932::fromUtf8(blk.blockName));
        std::string degrees = slopeFileFixed(slopeFileDegrees(blk.blockAngle), 3, 8);
        // Just below a full turn prints as 360: that is 0, and reads back so.
        if (degrees == " 360.000")
            degrees = "   0.000";
        line(" BLOCKANGLE " + degrees);
        line(" BHEADFLAG " + slopeFileInt(blk.headFlag));
        line(" BLOCKHEAD " + slopeFileInt(blk.blockHead));
        line(" BLOCKGROUP " + slopeFileInt(blk.blockGroup));
        line(" BLOCKNUMSYMBOLCODE " + slopeFileInt(blk.numSymbolCode));
        line(" BLOCKNUMMOJICODE " + slopeFileInt(blk.numMojiCode));
        line(" BLOCKINPUTMODE " + slopeFileInt(blk.inputMode));
        line(" BLOCKSIZE " + slopeFileInt(blk.GetSize()));
        for (int r = 0; r < blk.GetSize(); ++r) {
            const CTriangle& t = *blk.GetTriangle(r);
            std::string row = "  " + slopeFileInt(static_cast<long long>(blk.blockHead) + r, 3);
            for (double v : {t.sideA, t.sideB, t.sideC, t.kakkoA, t.kakkoB, t.kakkoC})
                row += " " + slopeFileFixed(v, 3, 8);
            row += t.dirFlag == 0 ? " L" : " R";
            row += t.stepFlag == 1 ? " D" : t.stepFlag == 2 ? " N" : " U";
            row += t.shapeFlag == 1 ? " D" : " S";
            line(row);
        }
        const int m = blk.GetPointCount();
        line(" POINTSIZE " + slopeFileInt(m));
        for (int j = 0; j < m; ++j) {
            const SurveyPoint& p = blk.points[static_cast<std::size_t>(j)];
            line("  " + slopeFileFixed(p.x, 3, 8) + " " + slopeFileFixed(p.y, 3, 8) + " " + slopeFileFixed(p.z, 3, 8));
        }
    }
    return out;
}

bool ReadBlockBytes(std::string_view bytes, CBlockArray& blocks)
{
    SlopeFileContent content;
    if (bytes.size() > kSlopeFileMaxBytes || !slopeFileParse(bytes, content))
        return false;
    blocks.RemoveAllBlocks();
    for (auto& b : content.blocks)
        blocks.AddBlock(std::move(b));
    if (content.siteName)
        blocks.gbName = *content.siteName;
    if (content.scale)
        blocks.gbScale = *content.scale;
    blocks.curBlock = 0;
    return true;
}

SlopeFileResult WriteStream(const std::filesystem::path& path, const CBlockArray& blocks)
{
    const auto failed = [&path] {
        return SlopeFileResult{SlopeFileStatus::CannotSave, path.string() + kSlopeFileSaveFailedText};
    };
    try {
        AtomicFile::write(path, WriteBlockBytes(blocks));
    } catch (const cp932::ConversionError&) {
        return failed();
    } catch (const VbError&) {
        return failed();
    } catch (const std::filesystem::filesystem_error&) {
        return failed();
    }
    return {};
}

namespace {

bool slopeFileSlurp(const std::filesystem::path& path, std::string& bytes, bool& tooLarge)
{
    tooLarge = false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return false;
    if (size > kSlopeFileMaxBytes) {
        tooLarge = true;
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

SlopeFileResult ReadStream(const std::filesystem::path& path, CBlockArray& blocks)
{
    std::string bytes;
    bool tooLarge = false;
    if (!slopeFileSlurp(path, bytes, tooLarge))
        return {SlopeFileStatus::CannotOpen, {}};
    if (tooLarge || !ReadBlockBytes(bytes, blocks))
        return {SlopeFileStatus::BadFormat, kSlopeFileBadFormatText};
    return {};
}

bool ReadSiteNameBytes(std::string_view bytes, std::string& name)
{
    for (const std::string_view line : slopeFileLines(bytes)) {
        std::size_t pos = 0;
        if (slopeFileWord(line, pos) == "GBNAME") {
            std::string found;
            if (!slopeFileName(line, pos, found))
                return false;
            name = std::move(found);
            return true;
        }
    }
    return false;
}

bool ReadSiteName(const std::filesystem::path& path, std::string& name)
{
    std::string bytes;
    bool tooLarge = false;
    if (!slopeFileSlurp(path, bytes, tooLarge) || tooLarge)
        return false;
    return ReadSiteNameBytes(bytes, name);
}

} // namespace tarvek::cad::slope
