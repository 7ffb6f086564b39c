// The flat plate block's load pages as the cross block's beam model borrows
// them, in both targets. Until the flat plate block's writers are wired in
// here, a beam-model report stops at its load chapter with a message
// instead of leaving the chapter out.

#include "common/VbError.h"
#include "reaction/engine/reports/basCross.h"
#include "reaction/engine/reports/basCrossDoc.h"

namespace tarvek::reaction::bodyreports {

namespace cross_flat_plate_detail {

[[noreturn]] void NotWired()
{
    throw VbError(VbError::kInvalidArgument, "平板ブロックの荷重の頁がまだ出力できません。");
}

class PendingPages final : public basCross::CrossFlatPlatePages {
public:
    void WriteLoads(CribRun&) override { NotWired(); }
    void WriteMaxForces1(CribRun&) override { NotWired(); }
    void WriteMaxForces2(CribRun&) override { NotWired(); }
};

class PendingDocPages final : public basCrossDoc::CrossFlatPlateDocPages {
public:
    void WriteH142() override { NotWired(); }
    void WriteH1431() override { NotWired(); }
    void WriteH1432() override { NotWired(); }
};

} // namespace cross_flat_plate_detail

std::unique_ptr<basCross::CrossFlatPlatePages> basCross::FlatPlatePagesOf(HanryokuState&)
{
    return std::make_unique<cross_flat_plate_detail::PendingPages>();
}

std::unique_ptr<basCrossDoc::CrossFlatPlateDocPages> basCrossDoc::FlatPlateDocPagesOf(PrnRtnDoc&, ReportState&,
                                                                                      const HanryokuState&)
{
    return std::make_unique<cross_flat_plate_detail::PendingDocPages>();
}

} // namespace tarvek::reaction::bodyreports
