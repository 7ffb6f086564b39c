#pragma once
// The estimate conditions form ("概算工事費設定") without its widgets: the
// working copies it edits, the texts and rate indexes of its anchor list,
// the collection and checks of OK and the reduced layout of an estimate
// asked for over the CAD link. The window only shows a session and
// forwards the user's actions to it.

#include "estimate/engine/CondRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::estimate {

struct RodoState;

// Which list the grid shows.
inline constexpr int kSlopeAnchorList = 0;
inline constexpr int kRetainingAnchorList = 1;

// Column 3: how a tendon is assembled under the chosen assembly (0 site,
// 1 factory).
std::string AssemblyText(std::int16_t kakou, std::int16_t assembleType);
// Column 4: the anchorage devices under the chosen anchorage (0 wedge, 1
// wedge and nut); nullopt for a code the form does not know (the cell keeps
// what it showed).
std::optional<std::string> AnchorageText(std::int16_t cmbType, std::int16_t teityakuMethod);
// The rates the lift-off test and the re-tensioning of each element
// follow: the maintenance settings' wedge-nut rates for heads that take a
// nut under wedge-and-nut anchorage, the nut rate for nut heads, else the
// wedge rate.
void DeriveRateIndexes(std::vector<typCOND_ANCLIST>& list, std::int16_t teityakuMethod, std::int16_t liftoffHead,
                       std::int16_t fixHead);
// The rows a list shows: one per element but the last, which the main
// program leaves empty.
int ShownRowCount(const std::vector<typCOND_ANCLIST>& list);
// The list the form opens on: the retaining-wall anchors when only they
// have rows.
int InitialList(const std::vector<typCOND_ANCLIST>& slope, const std::vector<typCOND_ANCLIST>& retaining);
// The red note under a file box whose file is not among the current files.
std::string FileMissingText(const std::string& fileName);
// What a numeric field shows of a stored value: nothing for the
// not-entered marker or a value outside the field's range.
std::optional<double> ShownNumber(double value, double minimum, double maximum);
// The message of the first check OK refuses, none when the record may be
// kept.
std::optional<std::string> CheckConditions(const typCOND_CHOICE& choice);

// The ranges of the three numeric fields.
struct NumberRange {
    double Minimum;
    double Maximum;
};
inline constexpr NumberRange kIsetuEntyouRange{0.1, 999.9};
inline constexpr NumberRange kAshibaHabaRange{0.1, 99.9};
inline constexpr NumberRange kAshibaHikouRange{0.0, 99.9};

// One row of the grid.
struct JoukenRow {
    std::string Kouhou;
    std::string Kikaku;
    std::string Assembly;
    std::optional<std::string> Anchorage;
    std::int16_t LiftoffIndex = 0; // 0 クサビ, 1 ナット
    std::int16_t FixingIndex = 0;
};

// The calendar-day values the form edits.
struct DayValues {
    std::int16_t ExchangeRateType = 0;
    std::int16_t WorkDay = 0;
    std::int16_t CalendarDay = 0;
    float ExchangeRate = 0.0f;

    bool operator==(const DayValues&) const = default;
};

// What OK reads from the controls that the session does not follow.
struct JoukenEntries {
    bool Daiza = false;    // "使用する"
    std::string FileNameT; // the unit-price box's text, empty without a choice
    std::string FileNameB; // the labour-rate box's text
    bool DayConstruct = false;
    bool Isetu = false;
    std::optional<double> IsetuEntyou;
    bool Ashiba = false;
    std::optional<double> AshibaHaba;
    std::optional<double> AshibaHikou;
};

class JoukenSession {
public:
    // Copies of the record and both lists; the state gives the CAD-link
    // switch and takes the reply text.
    JoukenSession(RodoState& state, const typCOND_CHOICE& choice, const std::vector<typCOND_ANCLIST>& slope,
                  const std::vector<typCOND_ANCLIST>& retaining);

    // An estimate asked for over the CAD link: the form shows only the
    // methods, the base and the files, and OK reads "概算開始".
    bool Reduced() const { return reduced_; }
    std::string OkCaption() const;

    // The record as it came in (what the controls show on loading).
    const typCOND_CHOICE& Record() const { return record_; }

    std::int16_t DigType() const { return digType_; }
    std::int16_t AssembleType() const { return assembleType_; }
    std::int16_t Teityaku() const { return teityaku_; }
    void ChooseDigType(std::int16_t index) { digType_ = index; }
    // Both renew the rows of the shown list.
    void ChooseAssembleType(std::int16_t index);
    void ChooseTeityaku(std::int16_t index);

    int ShownList() const { return shownList_; }
    void ShowList(int list);
    // The rows of the shown list with their rate indexes.
    std::vector<JoukenRow> Rows() const;

    const DayValues& Days() const { return days_; }
    void SetDays(const DayValues& days) { days_ = days; }

    // The maintenance settings being edited (only the fields of
    // LiftoffCalcType to Liftoffkusabinut count).
    const typCOND_CHOICE& Maintenance() const { return maintenance_; }
    // After the maintenance dialog's OK: the rate indexes follow.
    void SetMaintenance(const typCOND_CHOICE& edited);
    void SetIjikanri(bool on) { record_.IsIjikanri = on ? -1 : 0; }

    // OK: collects the record, derives the rate indexes of both lists and
    // checks. The message of a refused check (the form stays open), or
    // nullopt when the record and the lists may go back.
    std::optional<std::string> Accept(const JoukenEntries& entries);

    const typCOND_CHOICE& Result() const { return record_; }
    const std::vector<typCOND_ANCLIST>& Slope() const { return slope_; }
    const std::vector<typCOND_ANCLIST>& Retaining() const { return retaining_; }

private:
    std::vector<typCOND_ANCLIST>& shown() { return shownList_ == kRetainingAnchorList ? retaining_ : slope_; }
    const std::vector<typCOND_ANCLIST>& shown() const
    {
        return shownList_ == kRetainingAnchorList ? retaining_ : slope_;
    }
    void deriveShown();

    RodoState& state_;
    bool reduced_;
    typCOND_CHOICE record_;
    typCOND_CHOICE maintenance_;
    std::vector<typCOND_ANCLIST> slope_;
    std::vector<typCOND_ANCLIST> retaining_;
    std::int16_t digType_;
    std::int16_t assembleType_;
    std::int16_t teityaku_;
    int shownList_ = kSlopeAnchorList;
    DayValues days_;
};

} // namespace tarvek::estimate
