#pragma once
// The anchor calculation of one pattern: the anchor library calculates the
// case's anchor record (filled with the pattern's values) without its
// dialogs and hands back one result row per selected tendon; the search
// keeps the library's anchor rows of every pattern in PatternAnchorRows,
// parallel to the result numbers, for the cost estimate of a chosen result.
//
// A record the library's input check refuses is not calculated. The old
// search then took the library's rows of the previous pattern as this
// pattern's and showed the check's box once per such pattern; here the
// pattern gets no rows (its results carry code 2, "計算不能"), its anchor
// rows stay empty, and the refusal is kept so the search can show it once
// when it ends.

#include "common/MessageSink.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tarvek::anchor {
class clsAnchor;
class CDataCheck;
struct typANCINF;
struct typ_Anc;
struct TypKekka;
} // namespace tarvek::anchor

namespace tarvek::layout {

class LayoutSearchTables;

// What the search asks of the anchor library for a pattern.
class PatternAnchorLibrary {
public:
    virtual ~PatternAnchorLibrary() = default;
    // The library's input check of the record; its messages go to `messages`,
    // never to the screen. True when the record may be calculated.
    virtual bool CheckInput(const anchor::typANCINF& record, RecordingMessageSink& messages) = 0;
    virtual void ExecCalcA(const anchor::typANCINF& record, std::int16_t selectAncNumType, std::int16_t selectType,
                           std::shared_ptr<anchor::CDataCheck> dataCheck) = 0;
    virtual std::int16_t ResultCount() const = 0;
    virtual std::int16_t ResErrorNumber() const = 0;
    virtual void MVkekka(std::vector<anchor::TypKekka>& rows) const = 0;
    virtual void Joy(std::vector<anchor::typ_Anc>& rows) const = 0;
    // Ends a series of calculations (the search's end, a redrawn result).
    virtual void ExecCalcAEnd() {}
};

// The library object itself.
class ClsAnchorPatternLibrary : public PatternAnchorLibrary {
public:
    explicit ClsAnchorPatternLibrary(anchor::clsAnchor& anchor) : anchor_(anchor) {}
    bool CheckInput(const anchor::typANCINF& record, RecordingMessageSink& messages) override;
    void ExecCalcA(const anchor::typANCINF& record, std::int16_t selectAncNumType, std::int16_t selectType,
                   std::shared_ptr<anchor::CDataCheck> dataCheck) override;
    std::int16_t ResultCount() const override;
    std::int16_t ResErrorNumber() const override;
    void MVkekka(std::vector<anchor::TypKekka>& rows) const override;
    void Joy(std::vector<anchor::typ_Anc>& rows) const override;
    void ExecCalcAEnd() override;

private:
    anchor::clsAnchor& anchor_;
};

struct PatternCalcInput {
    const anchor::typANCINF* Record = nullptr; // the case's anchor record with the pattern's values
    std::int16_t SelectAncNumType = 1;
    std::int16_t SelectType = 0;
    std::shared_ptr<anchor::CDataCheck> DataCheck;
    // false while a stored result is drawn again: its rows must not land in
    // PatternAnchorRows, whose first entries belong to the search's result 0
    bool StoreAnchorRows = true;
};

struct PatternCalcOutcome {
    // the result rows 0..ResultCount - 1 and one empty entry after them
    std::vector<anchor::TypKekka> Results;
    std::int16_t ResultCount = 0;
    // the library's status after the calculation (1 Td out of range, 2 not
    // calculable), or 2 for a refused record
    std::int16_t Code = 0;
    // the input check's message when the record was refused
    std::optional<Message> Refusal;
};

// Calculates the pattern and, when asked, appends its anchor rows.
PatternCalcOutcome RunPatternAnchorCalc(PatternAnchorLibrary& library, const PatternCalcInput& input,
                                        LayoutSearchTables& tables);

// Appends rows 1..tendonCount of `joyRows` (missing ones as empty records)
// to PatternAnchorRows at PatternAnchorRowsStored and moves both counters on.
// Rows past the 500 entries of the table are run-time error 9.
void StoreJoyRows(LayoutSearchTables& tables, const std::vector<anchor::typ_Anc>& joyRows, int tendonCount);

// The unit the free lengths are rounded up to: 0.5 for mode 0, 1.0 for mode
// 1, else the entered unit as a Single.
double FreeLengthUnit(double mode, double enteredUnit);

} // namespace tarvek::layout
