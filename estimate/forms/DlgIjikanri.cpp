#include "estimate/forms/DlgIjikanri.h"

#include "common/MessageSink.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "common/vb.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/maintenance/IjikanriSettings.h"
#include "estimate/forms/CenterForm.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::estimate::forms {

using tarvek::forms::qs;
using tarvek::forms::u8;

namespace {

// Rows of the grid; column 1 the lift-off test, column 2 the re-tensioning.
constexpr int kRowMethod = 1;
constexpr int kRowRate = 2;
constexpr int kRowCount = 3;
constexpr int kRowExtent = 4;
constexpr int kRowExecutions = 5;
constexpr int kRowHead = 6;
constexpr int kColLiftoff = 1;
constexpr int kColFix = 2;

const QColor kLockedBack(224, 224, 224);

std::optional<double> Shown(double v)
{
    return v == kNoDouble ? std::nullopt : std::optional<double>(v);
}
std::optional<double> Shown(std::int16_t v)
{
    return v == kNoInteger ? std::nullopt : std::optional<double>(v);
}
std::optional<double> ShownExtent(std::int32_t v)
{
    return v == kNoSekouEntyou ? std::nullopt : std::optional<double>(v);
}
std::int16_t ReadInteger(std::optional<double> v)
{
    return v ? vb::CInt(*v) : kNoInteger;
}

widgets::FlatButton* MakeHelpButton(QWidget* parent, const QString& name)
{
    auto* button = new widgets::FlatButton(QStringLiteral("解説"), parent);
    button->setObjectName(name);
    return button;
}

} // namespace

DlgIjikanri::DlgIjikanri(QWidget* parent, const typCOND_CHOICE& choice, MessageSink& sink)
    : QDialog(parent), sink_(sink), working_(choice)
{
    setObjectName(QStringLiteral("DlgIjikanri"));
    setWindowTitle(QStringLiteral("維持管理コストの設定"));
    setFont(tarvek::forms::DialogFont());
    auto* layout = new QVBoxLayout(this);

    // The grid of the two works with its help buttons beside its top and bottom.
    auto* frame = new QGroupBox(QStringLiteral("維持管理コストの設定"), this);
    frame->setObjectName(QStringLiteral("FrameIjikanri"));
    auto* frameLayout = new QHBoxLayout(frame);
    grid_ = new widgets::SpreadGrid(frame);
    grid_->setObjectName(QStringLiteral("SprdIjikanri"));
    frameLayout->addWidget(grid_, 1);
    auto* helpColumn = new QVBoxLayout;
    auto* helpSuuryo = MakeHelpButton(frame, QStringLiteral("cmdHelpSuuryo"));
    auto* helpBugakari = MakeHelpButton(frame, QStringLiteral("cmdHelpBugakari"));
    helpColumn->addWidget(helpSuuryo);
    helpColumn->addStretch(1);
    helpColumn->addWidget(helpBugakari);
    frameLayout->addLayout(helpColumn);
    layout->addWidget(frame);
    buildGrid();

    // The tensioning jig of the lift-off test.
    auto* jig = new QGridLayout;
    chkZairyou_ = new QCheckBox(QStringLiteral("リフトオフ試験工に緊張治具を計上する"), this);
    chkZairyou_->setObjectName(QStringLiteral("ChkLiftoffZairyou"));
    auto* helpJig = MakeHelpButton(this, QStringLiteral("cmdHelpKintyoujigu"));
    jig->addWidget(chkZairyou_, 0, 0, 1, 3);
    jig->addWidget(helpJig, 0, 3);
    lblName_ = new QLabel(QStringLiteral("名称"), this);
    txtName_ = new widgets::TextBox(this);
    txtName_->setObjectName(QStringLiteral("imTZairyouName"));
    jig->addWidget(lblName_, 1, 0);
    jig->addWidget(txtName_, 1, 1, 1, 2);
    lblTanka_ = new QLabel(QStringLiteral("単価"), this);
    numTanka_ = new widgets::NumberBox(this);
    numTanka_->setObjectName(QStringLiteral("imNZairyouTanka"));
    numTanka_->setDecimals(0);
    numTanka_->setRange(0, 999999999);
    numTanka_->setClearOnDelete(true);
    numTanka_->setMessageSink(&sink_);
    lblTankaUnit_ = new QLabel(QStringLiteral("（円/本）"), this);
    jig->addWidget(lblTanka_, 2, 0);
    jig->addWidget(numTanka_, 2, 1);
    jig->addWidget(lblTankaUnit_, 2, 2);
    frameHeadType_ = new QGroupBox(QStringLiteral("計上する定着具"), this);
    frameHeadType_->setObjectName(QStringLiteral("FrameHeadType"));
    auto* heads = new QHBoxLayout(frameHeadType_);
    const QString headNames[] = {QStringLiteral("くさび"), QStringLiteral("ナット"), QStringLiteral("くさびナット")};
    for (int i = 0; i < 3; ++i) {
        chkHeadType_[i] = new QCheckBox(headNames[i], frameHeadType_);
        chkHeadType_[i]->setObjectName(QStringLiteral("ChkHeadType_%1").arg(i));
        heads->addWidget(chkHeadType_[i]);
    }
    jig->addWidget(frameHeadType_, 3, 0, 1, 4);
    layout->addLayout(jig);

    auto* bottom = new QHBoxLayout;
    auto* cmdDefault = new QPushButton(QStringLiteral("初期値に戻す"), this);
    cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
    cmdDefault->setAutoDefault(false);
    bottom->addWidget(cmdDefault);
    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    bottom->addLayout(buttons.row, 1);
    layout->addLayout(bottom);

    connect(buttons.ok, &QPushButton::clicked, this, &DlgIjikanri::OKButton_Click);
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { result_ = 0; });
    connect(cmdDefault, &QPushButton::clicked, this, &DlgIjikanri::cmdDefault_Click);
    connect(helpSuuryo, &QAbstractButton::clicked, this,
            [this] { DlgIjikanriHelp::ShowForm(this, IjikanriHelp::Suuryo); });
    connect(helpBugakari, &QAbstractButton::clicked, this,
            [this] { DlgIjikanriHelp::ShowForm(this, IjikanriHelp::Bugakari); });
    connect(helpJig, &QAbstractButton::clicked, this,
            [this] { DlgIjikanriHelp::ShowForm(this, IjikanriHelp::Kintyoujigu); });
    connect(chkZairyou_, &QCheckBox::clicked, this, [this](bool on) {
        working_.IsLiftoffZairyou = on ? -1 : 0;
        EnableJiguControls(on);
    });
    std::int16_t* headFields[] = {&working_.Liftoffkusabi, &working_.Liftoffnut, &working_.Liftoffkusabinut};
    for (int i = 0; i < 3; ++i) {
        std::int16_t* field = headFields[i];
        connect(chkHeadType_[i], &QCheckBox::clicked, this, [field](bool on) { *field = on ? -1 : 0; });
    }
    connect(grid_, &widgets::SpreadGrid::comboSelChanged, this, &DlgIjikanri::onListChosen);
    connect(grid_, &widgets::SpreadGrid::changed, this, &DlgIjikanri::onCellChanged);
    connect(grid_, &widgets::SpreadGrid::keyPressed, this, [this](int key, Qt::KeyboardModifiers) { onGridKey(key); });

    ShowMaintenanceRecord();
    grid_->fitColumnsToTexts();
    // The two-line caption of the count row.
    grid_->setRowHeight(kRowCount, grid_->fontMetrics().lineSpacing() * 2 + 6);
    grid_->setMinimumWidth(grid_->fullWidth());
    grid_->setFixedHeight(grid_->fullHeight());
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("DlgIjikanri"));
    CenterForm(*this);
}

void DlgIjikanri::buildGrid()
{
    widgets::CommonControl::SetSpreadStyle(*grid_);
    grid_->setMaxCols(2);
    grid_->setMaxRows(6);
    grid_->setHeaderText(0, 0, QString());
    grid_->setHeaderText(0, kColLiftoff, QStringLiteral("リフトオフ試験工"));
    grid_->setHeaderText(0, kColFix, QStringLiteral("再緊張定着工"));
    const QString rowNames[] = {QStringLiteral("設定方法"),
                                QStringLiteral("実施率 (%)"),
                                QStringLiteral("施工延長当りの\r実施本数 (本)"),
                                QStringLiteral("施工延長 (m)"),
                                QStringLiteral("実施回数 (回)"),
                                QStringLiteral("くさびナットの歩掛")};
    for (int row = 1; row <= 6; ++row)
        grid_->setText(0, row, rowNames[row - 1]);
    for (const int col : {kColLiftoff, kColFix}) {
        grid_->setCellType(col, kRowMethod, widgets::CellType::ComboBox);
        grid_->setListItems(col, kRowMethod, {QStringLiteral("割合"), QStringLiteral("本数")});
        grid_->setCellType(col, kRowRate, widgets::CellType::Float);
        grid_->setNumberFormat(col, kRowRate, 1, 0, 100);
        grid_->setCellType(col, kRowCount, widgets::CellType::Integer);
        grid_->setNumberFormat(col, kRowCount, 0, 0, 999);
        grid_->setCellType(col, kRowExecutions, widgets::CellType::Integer);
        grid_->setNumberFormat(col, kRowExecutions, 0, 0, 9);
        grid_->setCellType(col, kRowHead, widgets::CellType::ComboBox);
        grid_->setListItems(col, kRowHead, {QStringLiteral("クサビ"), QStringLiteral("ナット")});
    }
    // The construction extent is entered once, under the lift-off test. A 0
    // typed there empties the cell (see onCellChanged).
    grid_->setCellType(kColLiftoff, kRowExtent, widgets::CellType::Integer);
    grid_->setNumberFormat(kColLiftoff, kRowExtent, 0, 0, 999);
    grid_->setCellType(kColFix, kRowExtent, widgets::CellType::StaticText);
    grid_->setLocked(kColFix, kRowExtent, true);
    grid_->setBackColor(kColFix, kRowExtent, kLockedBack);
    grid_->setProtect(true);
}

void DlgIjikanri::ShowMaintenanceRecord()
{
    const bool redraw = grid_->redraw();
    grid_->setRedraw(false);
    grid_->setListIndex(kColLiftoff, kRowMethod, working_.LiftoffCalcType == kIjikanriByRate ? 0 : 1);
    grid_->setListIndex(kColFix, kRowMethod, working_.FixCalcType == kIjikanriByRate ? 0 : 1);
    grid_->setNumber(kColLiftoff, kRowRate, Shown(working_.LiftoffRitu));
    grid_->setNumber(kColFix, kRowRate, Shown(working_.FixRitu));
    grid_->setNumber(kColLiftoff, kRowCount, Shown(working_.LiftoffHonsu));
    grid_->setNumber(kColFix, kRowCount, Shown(working_.FixHonsu));
    grid_->setNumber(kColLiftoff, kRowExtent, ShownExtent(working_.SekouEntyou));
    grid_->setNumber(kColLiftoff, kRowExecutions, Shown(working_.LiftoffCount));
    grid_->setNumber(kColFix, kRowExecutions, Shown(working_.FixCount));
    grid_->setListIndex(kColLiftoff, kRowHead, working_.LiftoffHead);
    grid_->setListIndex(kColFix, kRowHead, working_.FixHead);
    grid_->setRedraw(redraw);

    chkZairyou_->setChecked(working_.IsLiftoffZairyou != 0);
    txtName_->setText(qs(working_.LiftoffZairyoumei));
    numTanka_->setValue(working_.LiftoffZairyouTanka == kNoLong ? std::nullopt
                                                                : std::optional<double>(working_.LiftoffZairyouTanka));
    const std::int16_t heads[] = {working_.Liftoffkusabi, working_.Liftoffnut, working_.Liftoffkusabinut};
    for (int i = 0; i < 3; ++i)
        chkHeadType_[i]->setChecked(heads[i] != 0);
    EnableJiguControls(working_.IsLiftoffZairyou != 0);
    SetCalcTypeLocks();
}

void DlgIjikanri::EnableJiguControls(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblName_, lblTanka_, lblTankaUnit_, frameHeadType_})
        w->setEnabled(enabled);
    widgets::CommonControl::SetControlEnabled(enabled, *txtName_);
    widgets::CommonControl::SetControlEnabled(enabled, *numTanka_);
    for (QCheckBox* box : chkHeadType_)
        box->setEnabled(enabled);
}

void DlgIjikanri::SetCalcTypeLocks()
{
    const IjikanriLocks locks = CalcTypeLocks(working_);
    const auto lock = [this](int col, int row, bool locked) {
        grid_->setLocked(col, row, locked);
        grid_->setBackColor(col, row, locked ? kLockedBack : QColor());
        grid_->setForeColor(col, row,
                            locked ? QApplication::palette().color(QPalette::Disabled, QPalette::Text) : QColor());
    };
    for (int work = 0; work < 2; ++work) {
        lock(work + 1, kRowRate, locks.rate[work]);
        lock(work + 1, kRowCount, locks.count[work]);
    }
    lock(kColLiftoff, kRowExtent, locks.extent);
}

void DlgIjikanri::onListChosen(int col, int row)
{
    const std::int16_t index = static_cast<std::int16_t>(grid_->listIndex(col, row));
    if (row == kRowMethod) {
        (col == kColLiftoff ? working_.LiftoffCalcType : working_.FixCalcType) = index;
        SetCalcTypeLocks();
    } else if (row == kRowHead) {
        (col == kColLiftoff ? working_.LiftoffHead : working_.FixHead) = index;
    }
}

void DlgIjikanri::onCellChanged(int col, int row)
{
    if (row != kRowExtent)
        return;
    const std::optional<double> v = grid_->number(col, row);
    if (v && *v == 0.0)
        grid_->setNumber(col, row, std::nullopt);
}

void DlgIjikanri::onGridKey(int key)
{
    const int row = grid_->activeRow();
    if (row == kRowMethod || row == kRowHead)
        return;
    widgets::CommonControl::ClearSpreadSelection(*grid_, key);
}

void DlgIjikanri::readInputs()
{
    const auto rate = [this](int col) {
        const std::optional<double> v = grid_->number(col, kRowRate);
        return v ? *v : kNoDouble;
    };
    working_.LiftoffRitu = rate(kColLiftoff);
    working_.FixRitu = rate(kColFix);
    working_.LiftoffHonsu = ReadInteger(grid_->number(kColLiftoff, kRowCount));
    working_.FixHonsu = ReadInteger(grid_->number(kColFix, kRowCount));
    working_.LiftoffCount = ReadInteger(grid_->number(kColLiftoff, kRowExecutions));
    working_.FixCount = ReadInteger(grid_->number(kColFix, kRowExecutions));
    const std::optional<double> extent = grid_->number(kColLiftoff, kRowExtent);
    working_.SekouEntyou = extent && *extent != 0.0 ? vb::CLng(*extent) : kNoSekouEntyou;
    working_.LiftoffHead = static_cast<std::int16_t>(grid_->listIndex(kColLiftoff, kRowHead));
    working_.FixHead = static_cast<std::int16_t>(grid_->listIndex(kColFix, kRowHead));
    working_.LiftoffZairyoumei = u8(txtName_->text());
    const std::optional<double> tanka = numTanka_->value();
    working_.LiftoffZairyouTanka = tanka ? vb::CLng(*tanka) : kNoLong;
}

void DlgIjikanri::OKButton_Click()
{
    readInputs();
    if (const std::optional<std::string> refusal = CheckMaintenanceInput(working_)) {
        Message message;
        message.text = *refusal;
        message.icon = MessageIcon::Information;
        sink_.show(message);
        return;
    }
    result_ = -1;
    accept();
}

void DlgIjikanri::cmdDefault_Click()
{
    Message question;
    question.text = "維持管理工の入力値を規定値に戻します。よろしいですか？";
    question.buttons = MessageButtons::YesNo;
    question.icon = MessageIcon::Exclamation;
    if (sink_.show(question) != MessageAnswer::Yes)
        return;
    SetIjikanriDefaults(working_);
    ShowMaintenanceRecord();
}

std::int16_t DlgIjikanri::ShowForm(typCOND_CHOICE& choicedata, QWidget* parent, MessageSink& sink)
{
    DlgIjikanri dialog(parent, choicedata, sink);
    dialog.exec();
    if (dialog.Result() == -1)
        choicedata = dialog.Working();
    return dialog.Result();
}

// ---- help dialogs -------------------------------------------------------------------

namespace {

struct HelpText {
    const char* objectName;
    const char* caption;
    std::vector<const char*> lines;
};

const HelpText& HelpOf(IjikanriHelp which)
{
    static const HelpText kSuuryo{
        "DlgIjikanriSuuryo",
        "維持管理工の数量計算について",
        {"リフトオフ試験工および再緊張定着工の数量(本)は、以下のように算出します。",
         "数量 (本) ＝ アンカー1本(※) × 実施率 (%) ÷ 100 (%) × 実施回数", "(※)自動計算の場合は、10m当りのアンカー本数",
         "設定方法を\"本数\"にした場合、実施率(%)は以下のように算出します。",
         "実施率 (%) ＝ 施工延長当りの実施本数 ÷ 全体本数 × 100 (%)", "全体本数 ＝ 施工延長 ÷ 水平間隔 × 施工段数",
         "(実施率 (%) ＞ 100% の場合は100% にします)"}};
    static const HelpText kBugakari{"DlgIjikanribugakari",
                                    "維持管理工の歩掛について",
                                    {"くさびナットの歩掛（施工日数）については、\"クサビ\"、\"ナット\"の",
                                     "いづれの歩掛に準拠するかを選択して下さい。",
                                     "歩掛の詳細については、［維持管理について］ボタンをクリックして下さい。"}};
    static const HelpText kKintyoujigu{"DlgKintyoujigu",
                                       "緊張治具の計上について",
                                       {"再緊張余長が短い等の理由から、特殊ジャッキや緊張用治具を",
                                        "使用する場合、別途計上することが出来ます。",
                                        "また、計上する定着具を指定することも出来ます。"}};
    switch (which) {
    case IjikanriHelp::Suuryo:
        return kSuuryo;
    case IjikanriHelp::Bugakari:
        return kBugakari;
    case IjikanriHelp::Kintyoujigu:
        break;
    }
    return kKintyoujigu;
}

} // namespace

DlgIjikanriHelp::DlgIjikanriHelp(QWidget* parent, IjikanriHelp which) : QDialog(parent)
{
    const HelpText& help = HelpOf(which);
    setObjectName(QString::fromLatin1(help.objectName));
    setWindowTitle(QString::fromUtf8(help.caption));
    setFont(tarvek::forms::DialogFont());
    auto* layout = new QVBoxLayout(this);
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("FrameText"));
    box->setFrameShape(QFrame::Box);
    auto* lines = new QVBoxLayout(box);
    for (const char* line : help.lines) {
        auto* label = new QLabel(QString::fromUtf8(line), box);
        lines->addWidget(label);
    }
    layout->addWidget(box);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(close);
    layout->addLayout(row);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, objectName());
    CenterForm(*this);
}

void DlgIjikanriHelp::ShowForm(QWidget* parent, IjikanriHelp which)
{
    DlgIjikanriHelp dialog(parent, which);
    dialog.exec();
}

} // namespace tarvek::estimate::forms
