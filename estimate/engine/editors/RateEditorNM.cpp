#include "estimate/engine/editors/RateEditorDescription.h"

namespace tarvek::estimate {

const RateEditorDescription& NmRateEditor()
{
    static const RateEditorDescription description = [] {
        RateEditorDescription d;
        d.formName = "frmBugaA3";
        d.caption = "歩掛設定―アンカー工(NMグラウンド アンカー)";
        d.source = "NMｱﾝｶｰ工";
        d.sections = {RateSection::AncA3};
        d.pageObjectName = "picBugaA3";
        return d;
    }();
    return description;
}

} // namespace tarvek::estimate
