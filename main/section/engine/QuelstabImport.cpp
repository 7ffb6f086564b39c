#include "main/section/engine/QuelstabImport.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvek::section {

namespace {

bool inside(const typPoint2D& p)
{
    return p.X >= -kQuelstabCoordinateLimit && p.X <= kQuelstabCoordinateLimit && p.Y >= -kQuelstabCoordinateLimit &&
           p.Y <= kQuelstabCoordinateLimit;
}

double rounded(double v)
{
    return vb::FormatValue(v, "0.000");
}

// Copies the usable points of `from` into `line` (with their kinds into
// `kinds` when given); returns the points dropped.
int copyLine(const QuelstabLine& from, SlopeSection& s, int line, std::array<std::int16_t, kSectionPointCount>* kinds)
{
    const int count = std::min<int>(std::max(from.Count, 0), static_cast<int>(from.Points.size()));
    int taken = 0;
    int dropped = 0;
    for (int i = 0; i < count; ++i) {
        const typPoint2D& p = from.Points[static_cast<std::size_t>(i)];
        if (!inside(p) || taken == kSectionPointCount) {
            ++dropped;
            continue;
        }
        s.SectionLines(taken, line) = {rounded(p.X), rounded(p.Y)};
        if (kinds != nullptr)
            (*kinds)[static_cast<std::size_t>(taken)] =
                i < static_cast<int>(from.Kinds.size()) ? vb::CInt(from.Kinds[static_cast<std::size_t>(i)]) : 0;
        ++taken;
    }
    s.SectionLineCounts[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(taken);
    return dropped;
}

std::string droppedMessage(const QuelstabImported& imported)
{
    std::string text;
    if (imported.DroppedPoints > 0)
        text +=
            "座標が±9999.999の範囲外の点など " + std::to_string(imported.DroppedPoints) + " 点は読み込みませんでした。";
    if (imported.StrataCut) {
        if (!text.empty())
            text += "\n";
        text += "地層または地層線が20を超えているため、最初の20までを読み込みました。";
    }
    return text;
}

} // namespace

QuelstabReadOutcome UnavailableQuelstabReader::ReadSlopeStabilityFile(QuelstabFile& /*file*/)
{
    return {QuelstabReadStatus::Failed, kQuelstabUnreadable};
}

double QuelstabLowerBound(double low)
{
    return vb::Int(low / 10.0) * 10.0;
}

double QuelstabUpperBound(double high)
{
    return (vb::Int((high - 0.05) / 10.0) + 1.0) * 10.0;
}

QuelstabImported BuildImportedSection(const QuelstabFile& file, const SlopeSection& cleared)
{
    QuelstabImported out;
    out.Section = cleared;
    SlopeSection& s = out.Section;

    out.DroppedPoints += copyLine(file.Ground, s, kGroundSurfaceLine, nullptr);
    const int boundaries = std::min<int>(static_cast<int>(file.Boundaries.size()), kQuelstabStrataLimit);
    for (int i = 0; i < boundaries; ++i)
        out.DroppedPoints += copyLine(file.Boundaries[static_cast<std::size_t>(i)], s, kFirstStrataLine + i, nullptr);
    out.DroppedPoints += copyLine(file.Slip, s, kSlipSurfaceLine, &s.SlipPointKinds);

    const int strata = std::min<int>(static_cast<int>(file.Strata.size()), kQuelstabStrataLimit);
    out.StrataCut = static_cast<int>(file.Boundaries.size()) > kQuelstabStrataLimit ||
                    static_cast<int>(file.Strata.size()) > kQuelstabStrataLimit;
    int rowCount = 0;
    for (int i = 0; i < strata; ++i)
        if (!file.Strata[static_cast<std::size_t>(i)].StratumName.empty())
            ++rowCount;
    for (int i = 0; i < rowCount; ++i) {
        const auto& stratum = file.Strata[static_cast<std::size_t>(i)];
        out.GeologyRows.push_back({stratum.StratumName, stratum.SoilName, stratum.Colour});
    }

    double xmin = kQuelstabCoordinateLimit, ymin = kQuelstabCoordinateLimit;
    double xmax = -kQuelstabCoordinateLimit, ymax = -kQuelstabCoordinateLimit;
    for (int line = 0; line < kSectionLineCount; ++line) {
        for (int i = 0; i < s.SectionLineCounts[static_cast<std::size_t>(line)]; ++i) {
            const typPoint2D& p = s.SectionLines(i, line);
            xmin = std::min(xmin, p.X);
            xmax = std::max(xmax, p.X);
            ymin = std::min(ymin, p.Y);
            ymax = std::max(ymax, p.Y);
        }
    }
    xmin = std::min(xmin, file.Range.XMin);
    xmax = std::max(xmax, file.Range.XMax);
    ymin = std::min(ymin, file.Range.YMin);
    ymax = std::max(ymax, file.Range.YMax);

    typDrawRange& range = s.SectionDrawRange;
    range.GridX = 10.0;
    range.GridY = 10.0;
    range.ShowAxes = 1;
    range.ShowGrid = 1;
    range.LabelX = 20.0;
    range.LabelY = 20.0;
    range.XBoundA = QuelstabLowerBound(xmin);
    range.XBoundB = QuelstabUpperBound(xmax);
    range.YBoundA = QuelstabLowerBound(ymin);
    range.YBoundB = QuelstabUpperBound(ymax);
    return out;
}

StrataSettingsTable MatchStrataSettings(const QuelstabFile& file, const std::vector<typPoint2D>& recognisedInner,
                                        const std::vector<std::int16_t>& chosenClasses,
                                        const StrataSettingsTable& cleared)
{
    StrataSettingsTable settings = cleared;
    const int count = std::min<int>(static_cast<int>(file.Strata.size()), kQuelstabStrataLimit);
    const auto fileInner = [&](int j) {
        const auto& stratum = file.Strata[static_cast<std::size_t>(j)];
        return stratum.HasInner ? stratum.Inner : typPoint2D{};
    };
    for (int i = 0; i < count; ++i) {
        const typPoint2D inner =
            i < static_cast<int>(recognisedInner.size()) ? recognisedInner[static_cast<std::size_t>(i)] : fileInner(i);
        for (int j = 0; j < count; ++j) {
            const typPoint2D candidate = fileInner(j);
            if (std::abs(inner.X - candidate.X) < 0.1 && std::abs(inner.Y - candidate.Y) < 0.1) {
                const std::int16_t chosen =
                    j < static_cast<int>(chosenClasses.size()) ? chosenClasses[static_cast<std::size_t>(j)] : 0;
                if (chosen != 0) {
                    settings.SoilClass[static_cast<std::size_t>(i)] = chosen;
                    settings.Colour[static_cast<std::size_t>(i)] =
                        static_cast<std::int32_t>(file.Strata[static_cast<std::size_t>(j)].Colour);
                }
                settings.Name[static_cast<std::size_t>(i)] = file.Strata[static_cast<std::size_t>(j)].StratumName;
                break;
            }
        }
    }
    return settings;
}

void ImportStabilitySection(QuelstabImportHost& host)
{
    QuelstabFile file;
    const QuelstabReadOutcome read = host.Reader().ReadSlopeStabilityFile(file);
    if (read.Status == QuelstabReadStatus::Cancelled)
        return;
    if (read.Status == QuelstabReadStatus::Failed) {
        host.Messages().show({read.Message, {}, MessageIcon::Exclamation});
        return;
    }

    const SlopeSection cleared = host.ClearedSection();
    QuelstabImported imported;
    try {
        imported = BuildImportedSection(file, cleared);
    } catch (const VbError& e) {
        // A shape code that is no Integer: the file is not taken.
        host.Messages().show({e.what(), {}, MessageIcon::Exclamation});
        return;
    }
    const std::vector<typPoint2D> recognised = host.TakeImportedSection(imported.Section);
    if (const std::string note = droppedMessage(imported); !note.empty())
        host.Messages().show({note, {}, MessageIcon::Information});

    const auto chosen = host.AskGeology(imported.GeologyRows);
    if (!chosen)
        return;
    host.TakeStrataSettings(MatchStrataSettings(file, recognised, *chosen, cleared.StrataSettings));
}

} // namespace tarvek::section
