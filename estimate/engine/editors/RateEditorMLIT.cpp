#include "estimate/engine/editors/RateEditorDescription.h"

namespace tarvek::estimate {

const RateEditorDescription& MlitRateEditor()
{
    static const RateEditorDescription description = [] {
        RateEditorDescription d;
        d.formName = "frmBugaA1";
        d.caption = "歩掛設定―アンカー工(国土交通省)";
        d.source = "ｱﾝｶｰ工(国土交通省)";
        d.sections = {RateSection::AncA1};
        d.pageObjectName = "PicBugaA1";
        return d;
    }();
    return description;
}

} // namespace tarvek::estimate
