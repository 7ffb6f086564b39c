#include "reaction/forms/results/frmResSeinou.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/AllowableStressResult.h"
#include "reaction/engine/NelvoHandOff.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/lookup/DlgCautionAutoCalc.h"
#include "reaction/forms/results/ResultOutputs.h"
#include "reaction/forms/results/frmRes7.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

QLabel* seinouLabel(QWidget* parent, const char* name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* seinouButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

void setSeinouHeaders(widgets::SpreadGrid& g)
{
    g.setColumnHeaderRows(3);
    const char* heads[3][14] = {
        {"", "対象", "主鉄筋", "", "スターラップ", "", "", "終局限界状態", "", "", "", "使用限界状態", "", "判定"},
        {"", "", "径", "本数\n(片側)", "径", "本数", "間隔\n(mm)", "曲げモーメント", "", "せん断力", "",
         "曲げ\nひび割れ", "せん断\nひび割れ", ""},
        {"", "", "", "", "", "", "", "鉄筋比", "安全性", "斜め圧縮\n破壊", "安全性", "", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c <= limitstate::kColumns; ++c)
            g.setHeaderText(r, c, QString::fromUtf8(heads[r][c]));
}

} // namespace

void frmResSeinou::ShowForm(QWidget* parent, clsHanryoku& lib, std::int16_t sourceFlag)
{
    frmResSeinou window(lib, sourceFlag, parent);
    window.exec();
}

frmResSeinou::frmResSeinou(clsHanryoku& lib, std::int16_t sourceFlag, QWidget* parent)
    : QDialog(parent), lib_(lib), source_(sourceFlag)
{
    setObjectName(QStringLiteral("frmResSeinou"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* outer = new QVBoxLayout(this);
    fraRes_ = new QGroupBox(QStringLiteral("計算結果"), this);
    fraRes_->setObjectName(QStringLiteral("fraRes"));
    outer->addWidget(fraRes_, 1);
    auto* layout = new QVBoxLayout(fraRes_);
    auto* values = new QGridLayout;
    values->addWidget(seinouLabel(fraRes_, "lblRES1_2_C", QStringLiteral("設計アンカー力　　　 Td  ＝")), 0, 0);
    values->addWidget(lblTd_ = seinouLabel(fraRes_, "LblTd"), 0, 1);
    values->addWidget(seinouLabel(fraRes_, "lblRES1_2_T", QStringLiteral("(kN/本)")), 0, 2);
    const char* sectionNames[] = {"Lblb", "Lblh", "Lbld"};
    const char* sectionCaptions[] = {"梁幅　　b  ＝", "梁高　　h  ＝", "有効高　d  ＝"};
    for (int i = 0; i < 3; ++i) {
        values->addWidget(new QLabel(QString::fromUtf8(sectionCaptions[i]), fraRes_), i + 1, 0);
        values->addWidget(section_[static_cast<std::size_t>(i)] = seinouLabel(fraRes_, sectionNames[i]), i + 1, 1);
        values->addWidget(new QLabel(QStringLiteral("(mm)"), fraRes_), i + 1, 2);
    }
    const char* forceNames[] = {"LblSyukyokuMd", "LblSyukyokuVd", "LblShiyouMd", "LblShiyouVd"};
    const char* forceCaptions[] = {"(終局限界) 設計曲げモーメント   Md  ＝", "設計せん断力          Vd  ＝",
                                   "(使用限界) 設計曲げモーメント   Md  ＝", "設計せん断力          Vd  ＝"};
    for (int i = 0; i < 4; ++i) {
        values->addWidget(new QLabel(QString::fromUtf8(forceCaptions[i]), fraRes_), i, 3);
        values->addWidget(forces_[static_cast<std::size_t>(i)] = seinouLabel(fraRes_, forceNames[i]), i, 4);
        values->addWidget(new QLabel(i % 2 == 0 ? QStringLiteral("(kN･m)") : QStringLiteral("(kN)"), fraRes_), i, 5);
    }
    layout->addLayout(values);
    spread_ = new widgets::SpreadGrid(fraRes_);
    spread_->setObjectName(QStringLiteral("SprdRes"));
    layout->addWidget(spread_, 1);
    layout->addWidget(seinouLabel(fraRes_, "Label2_0",
                                  QStringLiteral("※ 主鉄筋が最小かぶりを確保できない場合は、本数が0と表示されます。")));
    layout->addWidget(
        seinouLabel(fraRes_, "Label2_1",
                    QStringLiteral("※ スターラップが最小かぶりを確保できない場合は、「配置不可」と表示されます。")));

    frameButton_ = new QGroupBox(this);
    frameButton_->setObjectName(QStringLiteral("FrameButton"));
    auto* buttons = new QHBoxLayout(frameButton_);
    change_ = seinouButton(frameButton_, QStringLiteral("CmdTekkinChange"), QStringLiteral("鉄筋の変更"));
    buttons->addWidget(change_);
    const QString listCaptions[] = {QStringLiteral("一覧表印刷"), QStringLiteral("プレビュー"), QStringLiteral("Word")};
    const QString reportCaptions[] = {QStringLiteral("報告書印刷"), QStringLiteral("プレビュー"),
                                      QStringLiteral("Word")};
    for (int i = 0; i < 3; ++i) {
        auto* l = seinouButton(frameButton_, QStringLiteral("cmdReportList_%1").arg(i), listCaptions[i]);
        reportList_[static_cast<std::size_t>(i)] = l;
        buttons->addWidget(l);
        connect(l, &QPushButton::clicked, this, [this, i] {
            auto tree = lib_.LimitStateResult();
            if (tree != nullptr)
                ReportDataOf(lib_).SeinouList = tree->ResSeinouList()->GetClone();
            output(i, 2);
        });
    }
    for (int i = 0; i < 3; ++i) {
        auto* r = seinouButton(frameButton_, QStringLiteral("cmdReport_%1").arg(i), reportCaptions[i]);
        report_[static_cast<std::size_t>(i)] = r;
        buttons->addWidget(r);
        connect(r, &QPushButton::clicked, this, [this, i] { report(i); });
    }
    gaisan_ = seinouButton(frameButton_, QStringLiteral("cmdGaisan"), QStringLiteral("概算工事費"));
    nelvo_ = seinouButton(frameButton_, QStringLiteral("CmdNELVO"), QStringLiteral("NELVOで作図"));
    buttons->addWidget(gaisan_);
    buttons->addWidget(nelvo_);
    outer->addWidget(frameButton_);
    close_ = seinouButton(this, QStringLiteral("CloseButton"), QStringLiteral("閉じる"));
    outer->addWidget(close_, 0, Qt::AlignRight);
    resize(980, 600);

    connect(change_, &QPushButton::clicked, this, [this] { changeRebar(); });
    connect(gaisan_, &QPushButton::clicked, this, [this] {
        SendCostBlock(lib_, stressresult::LimitStateCostBlock(lib_.State().HanInf, lib_.State().UnitType));
    });
    connect(nelvo_, &QPushButton::clicked, this, [this] { nelvo(); });
    connect(close_, &QPushButton::clicked, this, [this] {
        if (!busy_)
            done(0);
    });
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
    for (QPushButton* b : report_)
        b->setEnabled(on);
    nelvo_->setEnabled(on);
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

void frmResSeinou::report(int index)
{
    ResultReportData& data = ReportDataOf(lib_);
    if (source_ == 0) {
        if (DlgCautionAutoCalc::ShowForm(this) != -1)
            return;
        data.AutomaticPrint = true;
    }
    keepTickedItem();
    output(index, 1);
    data.AutomaticPrint = false;
}

void frmResSeinou::output(int index, int kind)
{
    ResultReports& reports = CurrentResultReports(lib_);
    reports.LoadReportData(lib_, ReportDataOf(lib_));
    if (index < 2)
        reports.PrintReport(this, index, kind);
    else
        RunWordOutput(this, lib_, kind, [this](bool busy) { SetBusy(busy); });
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

void frmResSeinou::SetBusy(bool on)
{
    busy_ = on;
    fraRes_->setEnabled(!on);
    frameButton_->setEnabled(!on);
    if (on)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void frmResSeinou::closeEvent(QCloseEvent* event)
{
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmResSeinou::reject()
{
    if (!busy_)
        QDialog::reject();
}

} // namespace tarvek::reaction::forms
