#include "anchorcalc/forms/cdlgS32.h"

#include "anchorcalc/engine/CriteriaPicks.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include <array>
#include <string>

namespace tarvek::anchor::forms {

using ::tarvek::widgets::PictureBox;

namespace kit = CriteriaDialogKit;

namespace {

kit::EntryRule boxRule(std::int16_t unit)
{
    const CriteriaPicks::StressEntryRule r = CriteriaPicks::StressRule(unit);
    return {"許容摩擦応力度", r.minimum, r.maximum, r.format, 2, 2, kit::BlankRule::EmptyWhenZero};
}

// Frame width of every table of the drawing.
constexpr std::int32_t kOutlineWidth = 3;

// A table of the given column widths and row heights with its texts by row.
basDraw::DrawTableData makeTable(const std::vector<std::int16_t>& widths, const std::vector<std::int16_t>& heights,
                                 const std::vector<std::vector<std::string>>& texts)
{
    basDraw::DrawTableData t;
    basDraw::InitTable(static_cast<int>(widths.size()), static_cast<int>(heights.size()), t);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        t.colWidth(static_cast<int>(c) + 1) = widths[c];
    }
    for (std::size_t r = 0; r < heights.size(); ++r) {
        t.rowHeight(static_cast<int>(r) + 1) = heights[r];
    }
    for (std::size_t r = 0; r < texts.size(); ++r) {
        for (std::size_t c = 0; c < texts[r].size(); ++c) {
            t.text(static_cast<int>(c) + 1, static_cast<int>(r) + 1) = texts[r][c];
        }
    }
    t.style(1, 0, 1) = kOutlineWidth;
    return t;
}

const QString kReference = QStringLiteral("建築地盤アンカー設計施工指針・同解説 P.94　(2001年1月20日版 日本建築学会)");

std::string centred(const char* text, int width)
{
    return basDraw::PadToByteWidth(basDraw::kAlignCenter, text, width);
}

} // namespace

cdlgS32::cdlgS32(QWidget* parent, clsAnchor& lib) : QDialog(parent), lib_(lib), unit_(lib.State().UnitFlag)
{
    setObjectName(QStringLiteral("cdlgS32"));
    setWindowTitle(QStringLiteral("定着地盤の許容摩擦応力度"));
    setFont(kit::DialogFont());
    checks_ = new tarvek::forms::EntryChecks(this);

    picArea_ = new PictureBox(this);
    picArea_->setObjectName(QStringLiteral("picArea"));
    const basDraw::CharCell cell = kit::MeasureCharGrid(*picArea_);
    // The drawing's widest table reaches column 88, its last line is 18.
    const int width = std::max(kit::GridPoint(cell, 88, 0).x(), kit::TextRight(*picArea_, cell, 10, kReference));
    const int height = kit::GridPoint(cell, 0, 19.4).y();
    picArea_->setMinimumSize(width, height);
    picArea_->resize(width, height);

    imTxtValue_ = new widgets::TextBox(picArea_);
    imTxtValue_->setObjectName(QStringLiteral("imTxtValue"));
    imTxtValue_->setAlignment(Qt::AlignRight);
    imTxtValue_->resize(widgets::twipsToPixels(0, 0, 810, 300).size());
    kit::SelectTextOnFocus(*imTxtValue_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picArea_, 0, Qt::AlignLeft);
    layout->addStretch(1);
    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this, kit::ConfirmCaption(true));
    QPushButton* ok = buttons.ok;
    ok->setDefault(true);
    layout->addLayout(buttons.row);

    drawTable(cell);
    kit::DrawText(*picArea_, cell, 4, 18.2, QStringLiteral("τa ＝"));
    kit::DrawText(*picArea_, cell, 20, 18.2,
                  QStringLiteral("(") + (unit_ == 0 ? QStringLiteral("kgf/cm2") : QStringLiteral("N/mm2")) +
                      QStringLiteral(")   "));
    const kit::EntryRule rule = boxRule(unit_);
    picked_ = CriteriaPicks::RoundThrough(lib_.State().CurrentAncData.usrCond[unit_ == 0 ? 0 : 1].sngStrsFri,
                                          rule.format.c_str());
    imTxtValue_->setText(kit::ShownText(picked_, rule));
    kit::PlaceControl(*picArea_, cell, *imTxtValue_, 11, 18);
    checks_->add(*imTxtValue_, [this] { return checkValueBox(); });
    imTxtValue_->setLeaveCheck([this](widgets::TextBox& box) { return checks_->leave(box); });
    imTxtValue_->setFocus();

    connect(ok, &QPushButton::clicked, this, &cdlgS32::onOk);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("cdlgS32"));
}

std::int16_t cdlgS32::ShowForm(QWidget* parent, clsAnchor& lib, QString& imTxt052)
{
    cdlgS32 dialog(parent, lib);
    dialog.exec();
    if (dialog.okFlag() == -1) {
        imTxt052 = dialog.pickedText();
    }
    return dialog.okFlag();
}

void cdlgS32::drawTable(const basDraw::CharCell& cell)
{
    PictureBox& a = *picArea_;
    const auto text = [&](double col, double line, const std::string& t) {
        kit::DrawText(a, cell, col, line, QString::fromStdString(t));
    };
    const auto rule = [&](double col1, double line1, double col2, double line2) {
        basDraw::DrawGridLine(a, cell, basDraw::kShapeLine, col1, line1, col2, line2, basDraw::kDefault,
                              basDraw::kDefault, 0, basDraw::kDefault);
    };

    // With a pull-out test.
    text(0, 1, "引抜試験による場合");
    text(62, 1, "(kN/㎡)");
    basDraw::DrawTableData withTest = makeTable(
        {12, 20, 16, 16}, {1, 3}, {{"定着地盤種類", "長期･仮設時(2年以上)", "　　短　　期　　", "仮設時 (2年未満)"}});
    basDraw::DrawTable(a, cell, 2, 2, withTest);
    rule(1.5, 4, 13.5, 4);
    rule(1.5, 5, 34.5, 5);
    text(2, 3, "砂質土、砂礫");
    text(2, 4, "粘性土");
    text(2, 5, "岩");
    text(16, 3.5, "τu/3かつ 800以下");
    text(16, 5, "τu/3かつ1200以下");
    text(36, 3.5, "長期に対する値の");
    text(36, 4.5, centred("2倍", 16));
    text(53, 3.5, "長期に対する値の");
    text(53, 4.5, centred("1.5倍", 16));
    text(2, 6.2, "(注) τuは引抜試験によって求めた定着地盤の極限摩擦応力度を表す。");

    // Without a pull-out test.
    text(0, 8, "引抜試験を省略する場合");
    text(80, 8, "(kN/㎡)");
    basDraw::DrawTableData head =
        makeTable({33, 25, 25}, {1, 2},
                  {{centred("定着地盤種類", 33), centred("仮設時 (2年以上)", 25), centred("仮設時 (2年未満)", 25)}});
    basDraw::DrawTable(a, cell, 2, 9, head);
    basDraw::DrawTableData body =
        makeTable({12, 20, 25, 25}, {1, 1},
                  {{"砂質土、砂礫", "Ｎ≧20", "6Ｎかつ300以下", "9Ｎかつ450以下"},
                   {"粘性土", "Ｎ≧7またはｑu≧200", "6Ｎまたはｑu/6かつ300以下", "9Ｎまたはｑu/4かつ450以下"}});
    basDraw::DrawTable(a, cell, 2, 10, body);
    text(2, 12.2, "(注) 特殊土および岩を除く。");
    text(2, 13.2, "　　 Ｎは定着地盤の標準貫入試験打撃回数(Ｎ値)の平均値");
    text(2, 14.2, "　　 ｑaは一軸圧縮強さ(kN/㎡)の平均値");
    text(0, 16, "参考文献：");
    kit::DrawText(a, cell, 10, 16, kReference);
}

bool cdlgS32::checkValueBox()
{
    return kit::CheckEntry(*imTxtValue_, boxRule(unit_), picked_, lib_);
}

void cdlgS32::onOk()
{
    if (!checks_->readyForOk()) {
        return;
    }
    lib_.Criteria().PickFrictionStress(kit::BoxValue(*imTxtValue_));
    pickedText_ = imTxtValue_->text();
    okFlag_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms
