#include "estimate/engine/editors/RateEditorDescription.h"
#include "estimate/engine/editors/RateGridFamilies.h"

// The editors that come with a later step: each opens the frame on its file
// with a notice and saves nothing. An editor that lands takes its function
// out of this file.

namespace tarvek::estimate {

namespace {

RateEditorDescription StandIn(std::string formName, std::string caption, std::string source,
                              std::vector<RateSection> sections)
{
    RateEditorDescription d;
    d.formName = std::move(formName);
    d.caption = std::move(caption);
    d.source = std::move(source);
    d.sections = std::move(sections);
    d.pageChoice = RatePageChoice::Single;
    d.pageObjectName = "PicBuga";
    d.standIn = true;
    RatePage page;
    page.blocks.push_back(RateBlock{{}, {RateLine{{RateTextPiece("この画面はまだ使用できません。")}}}});
    d.pages.push_back(page);
    return d;
}

} // namespace

const RateEditorDescription& SslRateEditor()
{
    static const RateEditorDescription d =
        StandIn("frmBugaA5", "歩掛設定―アンカー工(SSL,QSAアンカー)", "ｱﾝｶｰ工(SSLアンカー協会)", {RateSection::AncA5});
    return d;
}

const RateEditorDescription& RsiRateEditor()
{
    static const RateEditorDescription d = StandIn("frmBugaARSI", "歩掛設定―アンカー工(RSIグラウンドアンカー工)",
                                                   "ｱﾝｶｰ工(RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ工)", {RateSection::AncRSI});
    return d;
}

const RateEditorDescription& MaintenanceRateEditor()
{
    static const RateEditorDescription d =
        StandIn("frmBugaIji", "日本アンカー協会　維持管理編", "日本ｱﾝｶｰ協会 維持管理編", {RateSection::Iji});
    return d;
}

} // namespace tarvek::estimate
