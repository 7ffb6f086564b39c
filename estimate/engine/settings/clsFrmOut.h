#pragma once
// An estimate as the main program (and the reaction-body library) runs it:
// the data folders of the whole library, the estimate with the
// drilling-length dialog before and the summary table after it, the same
// estimate without windows for the caller's own lists, and the start-up
// conversions of the cost-data files. Each object owns its driver, its last
// result and cost lines and the conditions kept by SetChoice.

#include "estimate/engine/CondRecords.h"
#include "estimate/engine/Estimator.h"
#include "estimate/engine/RodoResult.h"
#include "estimate/engine/StartupConversions.h"
#include "estimate/engine/clsRodoCalc.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tarvek {
class MessageSink;
}

namespace tarvek::estimate {

class EstimateWindows;
class clsAmountCol;
struct RodoState;

class clsFrmOut {
public:
    clsFrmOut(RodoState& state, EstimateWindows& windows, MessageSink& sink);

    // The folders every object of the library works in.
    void MainEXEPath(const std::filesystem::path& folder);
    std::filesystem::path MainEXEPath() const;
    void AncDBDataPath(const std::string& folder);
    std::string AncDBDataPath() const;

    // Checks the steps, asks the drilling lengths of anchor works, runs the
    // estimate and shows the summary table: its totals, a record of zeros
    // when nothing ran. `comm` and the anchor rows take what the
    // drilling-length dialog confirmed.
    typRODO_RESULT Soukatsu_Show(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, FrameRows frame);
    // The same estimate without any window: its cost lines.
    std::shared_ptr<clsAmountCol> Soukatsu_lstAmCol(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc,
                                                    FrameRows frame);

    // The reaction-body library's entries. The estimate of the one frame row
    // of the hand-off file, with its summary table; a file that is missing,
    // damaged or short says "概算工事費の受け渡しデータを読めません。" and
    // estimates nothing (the reset result).
    typRODO_RESULT Soukatsu_Show_fromHan(const std::filesystem::path& handOffFile);
    // The unit-price and labour-rate editors restricted to back-fill mortar
    // of the files of the kept conditions, opened at the section index.
    void TankaUragome_Show_fromHan(std::int16_t index);
    void SekouryouUragome_Show_fromHan(std::int16_t index);
    // The explanation of the registered back-fill prices with the contact
    // sheet of the back-fill product's supplier.
    void UragomeTanka_Show_fromHan();

    // The conditions for the reaction-body entries and the scaffold flag of
    // the drilling-length dialog.
    void SetChoice(const typCOND_CHOICE& condchoice) { choice_ = condchoice; }
    const typCOND_CHOICE& Choice() const { return choice_; }

    // The start-up conversions of the DirOrov folder (.t140 and .b140 files;
    // .t130 files get no twin); a file that cannot be converted is named in
    // the report and left as it was.
    StartupConversionReport ConvertAtStartup();

    // Runs the estimate of comm.bytBroadKind (0 anchor, 1 reaction-body, 2
    // maintenance works) into the result and the cost lines. Another kind
    // clears the cost lines of the previous run and is run-time error 5.
    void RunEstimate(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows anc, FrameRows frame);
    // Tells the drilling-length dialog the steps and takes its answer into
    // `comm` and the rows; false when the user cancelled (nothing changed).
    bool AskDrillLengths(typCOND_COMM& comm, AncRows anc);

    const typRODO_RESULT& Result() const { return result_; }
    std::shared_ptr<clsAmountCol> AmountCol() const { return lines_; }

private:
    RodoState& state_;
    EstimateWindows& windows_;
    MessageSink& sink_;
    clsRodoCalc calc_;
    typRODO_RESULT result_{};
    std::shared_ptr<clsAmountCol> lines_;
    typCOND_CHOICE choice_{};
};

} // namespace tarvek::estimate
