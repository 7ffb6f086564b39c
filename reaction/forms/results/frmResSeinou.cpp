#include "reaction/forms/results/frmResSeinou.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/AllowableStressResult.h"
#include "reaction/engine/NelvoHandOff.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/results/ResultOutputs.h"
#include "reaction/forms/results/frmRes7.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

void setSeinouHeaders(widgets::SpreadGrid& g)
{
    static const char* const heads[3][limitstate::kColumns + 1] = {
        {"", "対象", "主鉄筋", "", "スターラップ", "", "", "終局限界状態", "", "", "", "使用限界状態", "", "判定"},
        {"", "", "径", "本数\n(片側)", "径", "本数", "間隔\n(mm)", "曲げモーメント", "", "せん断力", "",
         "曲げ\nひび割れ", "せん断\nひび割れ", ""},
        {"", "", "", "", "", "", "", "鉄筋比", "安全性", "斜め圧縮\n破壊", "安全性", "", "", ""}};
    SetColumnHeaders(g, heads);
}

} // namespace

void frmResSeinou::ShowForm(QWidget* parent, clsHanryoku& lib, std::int16_t sourceFlag)
{
    frmResSeinou window(lib, sourceFlag, parent);
    window.exec();
}

frmResSeinou::frmResSeinou(clsHanryoku& lib, std::int16_t sourceFlag, QWidget* parent)
    : ResultWindow(lib, sourceFlag, QStringLiteral("frmResSeinou"), parent)
{
    auto* outer = new QVBoxLayout(this);
    QGroupBox* fraRes = addResultsFrame(outer, QStringLiteral("fraRes"));
    auto* layout = new QVBoxLayout(fraRes);
    auto* values = new QGridLayout;
    values->addWidget(NamedLabel(fraRes, "lblRES1_2_C", QStringLiteral("設計アンカー力　　　 Td  ＝")), 0, 0);
    values->addWidget(lblTd_ = NamedLabel(fraRes, "LblTd"), 0, 1);
    values->addWidget(NamedLabel(fraRes, "lblRES1_2_T", QStringLiteral("(kN/本)")), 0, 2);
    const char* sectionNames[] = {"Lblb", "Lblh", "Lbld"};
    const char* sectionCaptions[] = {"梁幅　　b  ＝", "梁高　　h  ＝", "有効高　d  ＝"};
    for (int i = 0; i < 3; ++i) {
        values->addWidget(new QLabel(QString::fromUtf8(sectionCaptions[i]), fraRes), i + 1, 0);
        values->addWidget(section_[static_cast<std::size_t>(i)] = NamedLabel(fraRes, sectionNames[i]), i + 1, 1);
        values->addWidget(new QLabel(QStringLiteral("(mm)"), fraRes), i + 1, 2);
    }
    const char* forceNames[] = {"LblSyukyokuMd", "LblSyukyokuVd", "LblShiyouMd", "LblShiyouVd"};
    const char* forceCaptions[] = {"(終局限界) 設計曲げモーメント   Md  ＝", "設計せん断力          Vd  ＝",
                                   "(使用限界) 設計曲げモーメント   Md  ＝", "設計せん断力          Vd  ＝"};
    for (int i = 0; i < 4; ++i) {
        values->addWidget(new QLabel(QString::fromUtf8(forceCaptions[i]), fraRes), i, 3);
        values->addWidget(forces_[static_cast<std::size_t>(i)] = NamedLabel(fraRes, forceNames[i]), i, 4);
        values->addWidget(new QLabel(i % 2 == 0 ? QStringLiteral("(kN･m)") : QStringLiteral("(kN)"), fraRes), i, 5);
    }
    layout->addLayout(values);
    spread_ = new widgets::SpreadGrid(fraRes);
    spread_->setObjectName(QStringLiteral("SprdRes"));
    layout->addWidget(spread_, 1);
    layout->addWidget(NamedLabel(fraRes, "Label2_0",
                                 QStringLiteral("※ 主鉄筋が最小かぶりを確保できない場合は、本数が0と表示されます。")));
    layout->addWidget(
        NamedLabel(fraRes, "Label2_1",
                   QStringLiteral("※ スターラップが最小かぶりを確保できない場合は、「配置不可」と表示されます。")));

    addActionRow(outer, QStringLiteral("CmdTekkinChange"), QStringLiteral("CloseButton"));
    resize(980, 600);

    connect(spread_, &widgets::SpreadGrid::buttonClicked, this, [this](int col, int row) {
        if (col == 1)
            TickRow(row, spread_->isChecked(1, row));
    });

    // Opening.
    widgets::CommonControl::SetFormSpreadStyle(*this);
    enableActions(false);
    spread_->setMaxCols(limitstate::kColumns);
    spread_->setMaxRows(limitstate::kConditionsRow);
    setSeinouHeaders(*spread_);
    spread_->setColumnHidden(0, false);
    for (int c = 1; c <= limitstate::kColumns; ++c)
        spread_->setBackColor(c, limitstate::kConditionsRow, QColor(0xF0, 0xF0, 0xF0));
    for (int r = 1; r <= limitstate::kConditionsRow; ++r) {
        spread_->setCellType(
            1, r, r == limitstate::kConditionsRow ? widgets::CellType::StaticText : widgets::CellType::CheckBox);
        spread_->setAlignment(1, r, Qt::AlignCenter);
        for (int c = 2; c <= limitstate::kColumns; ++c)
            spread_->setCellType(c, r, widgets::CellType::StaticText);
    }
    const typHanInf& rec = lib_.State().HanInf;
    nelvo_->setVisible(rec.Type_Han == 0 || rec.Type_Han == 1);
    setWindowTitle(QStringLiteral("反力体計算結果（限界状態設計法）- ") + QStr(rec.Han_Title));
    tick_.Clear();
    lib_.OpenLimitStateCheck();
    refresh();
    if (matched_ != 0) {
        spread_->setChecked(1, matched_, true);
        TickRow(matched_, true);
    }
}

void frmResSeinou::refresh()
{
    const HanryokuState& st = lib_.State();
    lblTd_->setText(QStr(vb::Format(st.HanInf.SekkeiAnchor, "0.0")));
    const auto tree = lib_.LimitStateResult();
    matched_ = 0;
    spread_->clearBlock(2, 1, limitstate::kColumns, 12);
    for (int r = 1; r <= limitstate::kConditionsRow; ++r)
        for (int c = 1; c <= limitstate::kColumns; ++c)
            spread_->setForeColor(c, r, QColor(0, 0, 0));
    if (tree == nullptr)
        return;
    section_[0]->setText(QStr(vb::CStr(tree->WakuInfo()->b())));
    section_[1]->setText(QStr(vb::CStr(tree->WakuInfo()->h())));
    section_[2]->setText(QStr(vb::CStr(tree->WakuInfo()->d())));
    const std::array<float, 4> forces = {tree->Md_Moment(), tree->Vd_Sendan(), tree->Md_MageHibi(),
                                         tree->Vd_SendanHibi()};
    for (std::size_t i = 0; i < 4; ++i)
        forces_[i]->setText(QStr(vb::Format(forces[i], "0.00")));
    const bool stirrups = st.CurStirrupRange != nullptr && st.CurStirrupRange->IsSelect == -1;
    const limitstate::LimitStateRows rows =
        limitstate::FillLimitStateRows(*tree->ResSeinouList(), stirrups, st.SelectTekkin);
    for (const limitstate::GridCell& cell : rows.Cells) {
        spread_->setText(cell.Col, cell.Row, QStr(cell.Text));
        spread_->setForeColor(cell.Col, cell.Row, ColourOf(cell.Colour));
    }
    matched_ = rows.MatchedRow;
}

void frmResSeinou::enableActions(bool on)
{
    change_->setEnabled(on);
    enableReportButtons(on);
}

void frmResSeinou::reportList(int index)
{
    auto tree = lib_.LimitStateResult();
    if (tree != nullptr)
        ReportDataOf(lib_).SeinouList = tree->ResSeinouList()->GetClone();
    output(index, 2);
}

void frmResSeinou::cost()
{
    lib_.SendToCostEstimate(stressresult::LimitStateCostBlock(lib_.State().HanInf, lib_.State().UnitType));
}

void frmResSeinou::TickRow(int row, bool ticked)
{
    const auto tree = lib_.LimitStateResult();
    const int count = tree == nullptr ? 0 : tree->ResSeinouList()->Count();
    const limitstate::LimitStateTick::Outcome out = tick_.Tick(row, ticked, count);
    if (out.Untick)
        spread_->setChecked(1, *out.Untick, false);
    enableActions(out.ActionsEnabled);
}

void frmResSeinou::changeRebar()
{
    const int row = tick_.TickedRow();
    const auto tree = lib_.LimitStateResult();
    if (row == 0 || tree == nullptr)
        return;
    const auto& item = tree->ResSeinouList()->item(static_cast<std::int16_t>(row));
    std::int16_t size = item->ResTekkinInf()->YobikeiIndex();
    std::int16_t count = item->ResTekkinInf()->n();
    std::int16_t size2 = 0;
    std::int16_t count2 = 0;
    std::vector<std::string> names;
    for (const RebarRow& r : lib_.State().Tables.RebarTable)
        names.push_back(r.Yobikei);
    if (frmRes7::ShowForm(this, names, false, size, count, size2, count2) != -1)
        return;
    lib_.ChangeLimitStateRebar(static_cast<std::int16_t>(row), size, count);
    refresh();
}

void frmResSeinou::keepTickedItem()
{
    const auto tree = lib_.LimitStateResult();
    const int row = tick_.TickedRow();
    if (tree == nullptr || row == 0)
        return;
    const auto& item = tree->ResSeinouList()->item(static_cast<std::int16_t>(row));
    auto copy = std::make_shared<CResSeinouItem>(item->RebarTable());
    copy->Copy(*item);
    ReportDataOf(lib_).SeinouItem = copy;
}

void frmResSeinou::beforeReport()
{
    keepTickedItem();
}

void frmResSeinou::nelvo()
{
    const HanryokuState& st = lib_.State();
    keepTickedItem();
    ResultReportData& data = ReportDataOf(lib_);
    std::optional<NelvoFrameMembers> members;
    if (data.SeinouItem != nullptr && st.CurDanmenCommon != nullptr) {
        CurrentResultReports(lib_).LoadReportData(lib_, data);
        const bool stirrups = st.CurStirrupRange != nullptr && st.CurStirrupRange->IsSelect == -1;
        members = LimitStateNelvoMembers(st.HanInf, *data.SeinouItem, *st.CurDanmenCommon, stirrups);
    }
    const NelvoOutcome outcome = HandOffToNelvo(CurrentNelvoSender(), st.HanInf, members,
                                                dynamic_cast<NelvoFrameData*>(st.NelvoData.get()), source_ == 1);
    const std::string_view message = NelvoMessage(outcome);
    if (!message.empty())
        ShowInformation(lib_, message);
}

} // namespace tarvek::reaction::forms
