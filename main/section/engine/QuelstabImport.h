#pragma once
// Taking the slope section from a section file of the slope-stability
// program Quelstab. The file is read by an outside library behind
// QuelstabReader (it shows its own file chooser); the import copies the
// ground line, slip surface and strata boundary lines into the section,
// derives the display range, lets the user pick the geology of each file
// stratum (frmQuelstabRead) and hands the strata settings to the strata the
// section recognises, matched by their inner points.
//
// The layout of Quelstab's files is not known to this program, so the
// reader it ships (UnavailableQuelstabReader) answers that the format cannot
// be read; the import itself is complete and tested with a fixture reader.
//
// Where the old import lost data silently we say so: points with a
// coordinate outside ±9999.999 are dropped (the line keeps the others, in
// order) instead of standing as (0, 0), and of more than 20 strata or
// boundary lines the first 20 are taken; each import that drops anything
// shows one message.

#include "common/MessageSink.h"
#include "main/data/SectionData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::section {

// One line as the library hands it over. Count -1 is the library's failure
// and gives an empty line.
struct QuelstabLine {
    int Count = 0;
    std::vector<typPoint2D> Points;  // Count points
    std::vector<std::int32_t> Kinds; // shape codes (slip surface only)
};

// One strata polygon of the file.
struct QuelstabStratum {
    std::string StratumName; // 地層名
    std::string SoilName;    // 土質名
    std::uint32_t Colour = 0;
    bool HasInner = false; // the library found a point inside it
    typPoint2D Inner{};
};

// The file's drawing range.
struct QuelstabCaseRange {
    double XMin = 0.0;
    double XMax = 0.0;
    double YMax = 0.0;
    double YMin = 0.0;
};

// What one read of the library copies (the file-side state).
struct QuelstabFile {
    QuelstabLine Ground;
    QuelstabLine Slip;
    std::vector<QuelstabLine> Boundaries; // every boundary line of the file
    std::vector<QuelstabStratum> Strata;  // every strata polygon of the file
    QuelstabCaseRange Range;
};

enum class QuelstabReadStatus { Cancelled, Read, Failed };

struct QuelstabReadOutcome {
    QuelstabReadStatus Status = QuelstabReadStatus::Cancelled;
    std::string Message; // why a read failed
};

// The outside library: one exchange, from its file chooser to its end call.
class QuelstabReader {
public:
    virtual ~QuelstabReader() = default;
    virtual QuelstabReadOutcome ReadSlopeStabilityFile(QuelstabFile& file) = 0;
};

inline constexpr const char* kQuelstabUnreadable = "Quelstab形式のファイルは読み込めません。";

// The reader the program ships: the format cannot be read.
class UnavailableQuelstabReader : public QuelstabReader {
public:
    QuelstabReadOutcome ReadSlopeStabilityFile(QuelstabFile& file) override;
};

// One row of the geology dialog.
struct QuelstabGeologyRow {
    std::string StratumName;
    std::string SoilName;
    std::uint32_t Colour = 0;
};

// What the import needs of the automatic-calculation window.
class QuelstabImportHost {
public:
    virtual ~QuelstabImportHost() = default;
    virtual QuelstabReader& Reader() = 0;
    // The section after the strata settings are cleared and the all-delete ran.
    virtual SlopeSection ClearedSection() const = 0;
    // Takes the imported section: table tab 0, the ground table refilled,
    // the range snapped to the grid and applied to the view, the strata
    // recognised (which redraws), the active cell below the last point.
    // Returns the inner points of the polygons the recognition built, in
    // polygon order (none when it built none).
    virtual std::vector<typPoint2D> TakeImportedSection(SlopeSection section) = 0;
    // frmQuelstabRead: the chosen soil class of each row, or nullopt when the
    // dialog was not left with OK.
    virtual std::optional<std::vector<std::int16_t>> AskGeology(const std::vector<QuelstabGeologyRow>& rows) = 0;
    // The strata settings found for the recognised polygons; the window
    // recognises the strata again so that the table and drawing show them.
    virtual void TakeStrataSettings(const StrataSettingsTable& settings) = 0;
    virtual MessageSink& Messages() = 0;
};

inline constexpr double kQuelstabCoordinateLimit = 9999.999;
inline constexpr int kQuelstabStrataLimit = 20;

// The section of an import and what the rest of the import needs.
struct QuelstabImported {
    SlopeSection Section;
    std::vector<QuelstabGeologyRow> GeologyRows; // rows 1.. of the geology dialog
    int DroppedPoints = 0;                       // outside ±9999.999 or past 501
    bool StrataCut = false;                      // more than 20 strata or boundary lines
};

// Steps 3 to 9 of the import on the cleared section: the lines, the
// geology rows, the display range.
QuelstabImported BuildImportedSection(const QuelstabFile& file, const SlopeSection& cleared);

// The lower and upper bound of a range snapped outward to 10 m:
// Int(low / 10) x 10 and (Int((high - 0.05) / 10) + 1) x 10.
double QuelstabLowerBound(double low);
double QuelstabUpperBound(double high);

// Step 12: for recognised polygon i the first file stratum j whose inner
// point lies closer than 0.1 in x and in y; a match takes the stratum's name
// and, when its chosen class is not 0, the class and the stratum's colour.
// `recognisedInner` holds the recognition's inner points; a polygon it did
// not build keeps the file's own inner point (and so matches itself).
StrataSettingsTable MatchStrataSettings(const QuelstabFile& file, const std::vector<typPoint2D>& recognisedInner,
                                        const std::vector<std::int16_t>& chosenClasses,
                                        const StrataSettingsTable& cleared);

// The whole command (choice 2 of the data exchange).
void ImportStabilitySection(QuelstabImportHost& host);

} // namespace tarvek::section
