#include "estimate/forms/frmJouken.h"

#include "common/ErrorReport.h"
#include "common/MessageSink.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/ExplanationContent.h"
#include "common/forms/QtText.h"
#include "common/forms/ScreenFit.h"
#include "common/forms/WebLink.h"
#include "common/forms/WindowGeometry.h"
#include "common/vbformat.h"
#include "estimate/engine/RodoState.h"
#include "estimate/forms/CenterForm.h"
#include "estimate/forms/DlgDay.h"
#include "estimate/forms/DlgIjikanri.h"
#include "estimate/forms/EstimateExplanations.h"
#include "estimate/forms/FileCombo.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <filesystem>
#include <optional>

namespace tarvek::estimate::forms {

using tarvek::forms::qs;
using tarvek::forms::u8;

namespace {

constexpr int kColKouhou = 1;
constexpr int kColKikaku = 2;
constexpr int kColAssembly = 3;
constexpr int kColAnchorage = 4;
constexpr int kColLiftoff = 5;
constexpr int kColFixing = 6;

// The marked list button: &H00F7FFE0& with &H00800000& text.
const QColor kMarkedBack(0xE0, 0xFF, 0xF7);
const QColor kMarkedText(0x00, 0x00, 0x80);

QRadioButton* Option(QWidget* parent, const char* name, int index, const QString& caption)
{
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    return b;
}

// A frame holding two options side by side, with its "解説" button.
QGroupBox* OptionFrame(QWidget* parent, const QString& caption, QRadioButton* (&options)[2], const char* name,
                       const QString& first, const QString& second, widgets::FlatButton* help)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* row = new QHBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    options[0] = Option(frame, name, 0, first);
    options[1] = Option(frame, name, 1, second);
    group->addButton(options[0], 0);
    group->addButton(options[1], 1);
    row->addWidget(options[0]);
    row->addWidget(options[1]);
    row->addStretch(1);
    if (help != nullptr)
        row->addWidget(help);
    return frame;
}

widgets::FlatButton* HelpButton(QWidget* parent, const char* name, const QString& caption = QStringLiteral("解説"))
{
    auto* b = new widgets::FlatButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// A number box that says what it refused, so that an OK held back by it is
// never a silent one.
widgets::NumberBox* NumberField(QWidget* parent, const char* name, NumberRange range, const char* item,
                                MessageSink& sink)
{
    auto* n = new widgets::NumberBox(parent);
    n->setObjectName(QLatin1String(name));
    n->setDecimals(1);
    n->setRange(range.Minimum, range.Maximum);
    n->setClearOnDelete(true);
    n->setMessageSink(&sink);
    Message refusal;
    refusal.text = std::string(item) + "に範囲外の数値が入力されました。\r入力範囲：  " +
                   vb::Format(range.Minimum, "0.0") + " ～ " + vb::Format(range.Maximum, "0.0");
    refusal.caption = "入力条件エラー";
    refusal.icon = MessageIcon::Exclamation;
    n->setRefusalMessage(refusal);
    return n;
}

} // namespace

frmJouken::frmJouken(QWidget* parent, RodoState& state, JoukenSession& session, MessageSink& sink)
    : QDialog(parent), state_(state), session_(session), sink_(sink)
{
    setObjectName(QStringLiteral("frmJouken"));
    setWindowTitle(QStringLiteral("概算工事費設定"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buildControls();
    load();
    adjustSize();
    tarvek::forms::ScrollWhenTallerThanScreen(*this);
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("frmJouken"));
    CenterForm(*this);
}

void frmJouken::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    layout->addLayout(top, 1);

    auto* helpDig = HelpButton(this, "TvFlatBtnSakukouType");
    auto* helpAssemble = HelpButton(this, "TvFlatBtnKumitate");
    auto* helpTeityaku = HelpButton(this, "TvFlatBtnTeityaku");
    left->addWidget(OptionFrame(this, QStringLiteral("削孔方式"), optDigPipe_, "optDigPipe", QStringLiteral("単管"),
                                QStringLiteral("二重管"), helpDig));
    QGroupBox* assembler = OptionFrame(this, QStringLiteral("組立加工方式"), opAssemble_, "OpAssemble",
                                       QStringLiteral("現場組立加工"), QStringLiteral("工場組立加工"), helpAssemble);
    assembler->setObjectName(QStringLiteral("FrameAssembler"));
    left->addWidget(assembler);
    left->addWidget(OptionFrame(this, QStringLiteral("定着方式"), optTeityaku_, "OptTeityaku",
                                QStringLiteral("くさび定着"), QStringLiteral("くさびナット定着"), helpTeityaku));
    left->addWidget(OptionFrame(this, QStringLiteral("角度調整台座"), optDaiza_, "OptDaiza", QStringLiteral("使用する"),
                                QStringLiteral("使用しない"), nullptr));

    frameBugaTanka_ = new QGroupBox(QStringLiteral("歩掛・単価ファイル"), this);
    frameBugaTanka_->setObjectName(QStringLiteral("FrameBugaTanka"));
    auto* files = new QVBoxLayout(frameBugaTanka_);
    const QString fileCaptions[2] = {QStringLiteral("単価・材料情報ファイル"), QStringLiteral("歩掛ファイル")};
    for (int i : {1, 0}) {
        files->addWidget(new QLabel(fileCaptions[i], frameBugaTanka_));
        cboChoice_[i] = new QComboBox(frameBugaTanka_);
        cboChoice_[i]->setObjectName(QStringLiteral("cboChoice_%1").arg(i));
        files->addWidget(cboChoice_[i]);
        lblNothing_[i] = new QLabel(frameBugaTanka_);
        lblNothing_[i]->setObjectName(QStringLiteral("lblNothing_%1").arg(i));
        lblNothing_[i]->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        lblNothing_[i]->hide();
        files->addWidget(lblNothing_[i]);
    }
    left->addWidget(frameBugaTanka_);

    frameDay_ = new QGroupBox(QStringLiteral("施工日数"), this);
    frameDay_->setObjectName(QStringLiteral("FrameDay"));
    auto* day = new QHBoxLayout(frameDay_);
    chkDayConstruct_ = new QCheckBox(QStringLiteral("施工日数を算出する"), frameDay_);
    chkDayConstruct_->setObjectName(QStringLiteral("ChkDayConstruct"));
    cmdDayConstruct_ = new QPushButton(QStringLiteral("暦日換算率の設定"), frameDay_);
    cmdDayConstruct_->setObjectName(QStringLiteral("CmdDayConstruct"));
    cmdDayConstruct_->setAutoDefault(false);
    day->addWidget(chkDayConstruct_);
    day->addWidget(cmdDayConstruct_);
    left->addWidget(frameDay_);

    frameIjikanri_ = new QGroupBox(QStringLiteral("維持管理工"), this);
    frameIjikanri_->setObjectName(QStringLiteral("FrameIjikanri"));
    auto* iji = new QHBoxLayout(frameIjikanri_);
    chkIjikanri_ = new QCheckBox(QStringLiteral("維持管理コストを考慮する"), frameIjikanri_);
    chkIjikanri_->setObjectName(QStringLiteral("ChkIjikanri"));
    cmdIjikanri_ = new QPushButton(QStringLiteral("維持管理コストの設定"), frameIjikanri_);
    cmdIjikanri_->setObjectName(QStringLiteral("CmdIjikanri"));
    cmdIjikanri_->setAutoDefault(false);
    auto* helpIjikanri = HelpButton(frameIjikanri_, "TvFlatBtnIjikanri", QStringLiteral("維持管理について"));
    iji->addWidget(chkIjikanri_);
    iji->addWidget(cmdIjikanri_);
    iji->addStretch(1);
    iji->addWidget(helpIjikanri);
    left->addWidget(frameIjikanri_);

    frameIsetuAshiba_ = new QGroupBox(QStringLiteral("移設・足場工"), this);
    frameIsetuAshiba_->setObjectName(QStringLiteral("FrameIsetuAshiba"));
    auto* ia = new QGridLayout(frameIsetuAshiba_);
    chkIsetu_ = new QCheckBox(QStringLiteral("ボーリングマシン移設（上下移動）を計上する"), frameIsetuAshiba_);
    chkIsetu_->setObjectName(QStringLiteral("ChkIsestu"));
    ia->addWidget(chkIsetu_, 0, 0, 1, 4);
    ia->addWidget(HelpButton(frameIsetuAshiba_, "TvFlatBtnIsetu"), 0, 4);
    lblIsetu_[0] = new QLabel(QStringLiteral("施工延長"), frameIsetuAshiba_);
    imNIsetuEntyou_ = NumberField(frameIsetuAshiba_, "imNIsetuEntyou", kIsetuEntyouRange, "施工延長", sink_);
    lblIsetu_[1] = new QLabel(QStringLiteral("(m) 毎に実施する"), frameIsetuAshiba_);
    lblIsetu_[0]->setObjectName(QStringLiteral("LblIsetu_0"));
    lblIsetu_[1]->setObjectName(QStringLiteral("LblIsetu_1"));
    ia->addWidget(lblIsetu_[0], 1, 1);
    ia->addWidget(imNIsetuEntyou_, 1, 2);
    ia->addWidget(lblIsetu_[1], 1, 3);
    chkAshiba_ = new QCheckBox(QStringLiteral("足場工（設置・撤去）を計上する"), frameIsetuAshiba_);
    chkAshiba_->setObjectName(QStringLiteral("ChkAshiba"));
    ia->addWidget(chkAshiba_, 2, 0, 1, 4);
    ia->addWidget(HelpButton(frameIsetuAshiba_, "TvFlatBtnAshiba"), 2, 4);
    const QString ashibaCaptions[4] = {QStringLiteral("足場の幅"), QStringLiteral("(m)"),
                                       QStringLiteral("アンカーとの比高"), QStringLiteral("(m)")};
    for (int i = 0; i < 4; ++i) {
        lblAshiba_[i] = new QLabel(ashibaCaptions[i], frameIsetuAshiba_);
        lblAshiba_[i]->setObjectName(QStringLiteral("LblAshiba_%1").arg(i));
    }
    imNAshibaHaba_ = NumberField(frameIsetuAshiba_, "imNAshibaHaba", kAshibaHabaRange, "足場の幅", sink_);
    imNAshibaHikou_ = NumberField(frameIsetuAshiba_, "imNAshibaHikou", kAshibaHikouRange, "アンカーとの比高", sink_);
    ia->addWidget(lblAshiba_[0], 3, 1);
    ia->addWidget(imNAshibaHaba_, 3, 2);
    ia->addWidget(lblAshiba_[1], 3, 3);
    ia->addWidget(lblAshiba_[2], 4, 1);
    ia->addWidget(imNAshibaHikou_, 4, 2);
    ia->addWidget(lblAshiba_[3], 4, 3);
    left->addWidget(frameIsetuAshiba_);
    left->addStretch(1);

    auto* lists = new QHBoxLayout;
    const QString listCaptions[2] = {QStringLiteral("のり面アンカー工"), QStringLiteral("土留めアンカー工")};
    for (int i = 0; i < 2; ++i) {
        optDispList_[i] = new QPushButton(listCaptions[i], this);
        optDispList_[i]->setObjectName(QStringLiteral("OptDispList_%1").arg(i));
        optDispList_[i]->setAutoDefault(false);
        optDispList_[i]->setAutoFillBackground(true);
        lists->addWidget(optDispList_[i]);
    }
    lists->addStretch(1);
    right->addLayout(lists);
    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("SprdAncList"));
    grid_->setMaxCols(6);
    const QString headers[6] = {QStringLiteral("工法名"),       QStringLiteral("規格名"),
                                QStringLiteral("組立加工方式"), QStringLiteral("定着方式"),
                                QStringLiteral("リフトオフ"),   QStringLiteral("再緊張")};
    for (int c = 0; c < 6; ++c)
        grid_->setHeaderText(0, c + 1, headers[c]);
    widgets::CommonControl::SetSpreadStyle(*grid_);
    right->addWidget(grid_, 1);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this, qs(session_.OkCaption()));
    ok_ = buttons.ok;
    layout->addLayout(buttons.row);

    connect(ok_, &QPushButton::clicked, this, &frmJouken::CmdOK_Click);
    connect(buttons.cancel, &QPushButton::clicked, this, [this] {
        result_ = 0;
        reject();
    });
    for (int i = 0; i < 2; ++i) {
        connect(optDigPipe_[i], &QRadioButton::clicked, this,
                [this, i] { session_.ChooseDigType(static_cast<std::int16_t>(i)); });
        connect(opAssemble_[i], &QRadioButton::clicked, this, [this, i] {
            session_.ChooseAssembleType(static_cast<std::int16_t>(i));
            showList();
        });
        connect(optTeityaku_[i], &QRadioButton::clicked, this, [this, i] {
            session_.ChooseTeityaku(static_cast<std::int16_t>(i));
            showList();
        });
        connect(optDispList_[i], &QPushButton::clicked, this, [this, i] {
            session_.ShowList(i);
            showList();
        });
    }
    connect(chkDayConstruct_, &QCheckBox::toggled, cmdDayConstruct_, &QWidget::setEnabled);
    connect(chkIjikanri_, &QCheckBox::toggled, this, [this](bool on) {
        session_.SetIjikanri(on);
        cmdIjikanri_->setEnabled(on);
    });
    connect(chkIsetu_, &QCheckBox::toggled, this, [this] { enableIsetuAshiba(); });
    connect(chkAshiba_, &QCheckBox::toggled, this, [this] { enableIsetuAshiba(); });
    connect(cmdDayConstruct_, &QPushButton::clicked, this, [this] {
        DayValues days = session_.Days();
        if (DlgDay::ShowForm(this, days, sink_) == -1)
            session_.SetDays(days);
    });
    const std::filesystem::path explanations = EstimateExplanations::FolderOf(state_);
    connect(helpDig, &QAbstractButton::clicked, this,
            [helpDig, explanations] { EstimateExplanations::ShowBeside(*helpDig, explanations, "DlgSakukouType"); });
    connect(helpAssemble, &QAbstractButton::clicked, this, [helpAssemble, explanations] {
        EstimateExplanations::ShowBeside(*helpAssemble, explanations, "DlgKumitateType");
    });
    connect(helpTeityaku, &QAbstractButton::clicked, this,
            [this, explanations] { EstimateExplanations::Show(this, explanations, "DlgTeityaku"); });
    for (auto* help : frameIsetuAshiba_->findChildren<widgets::FlatButton*>()) {
        const char* form = help->objectName() == QStringLiteral("TvFlatBtnIsetu") ? "DlgIsetu" : "DlgAshibaHaba";
        connect(help, &QAbstractButton::clicked, this,
                [this, explanations, form] { EstimateExplanations::Show(this, explanations, form); });
    }
    // The support page of the links file; one not set up is said.
    connect(helpIjikanri, &QAbstractButton::clicked, this, [this, explanations] {
        QString error;
        const QString address = tarvek::forms::ExplanationContent(explanations).Links(error).supportPageUrl;
        tarvek::forms::WebLink::Open(address, sink_);
    });
    connect(cmdIjikanri_, &QPushButton::clicked, this, &frmJouken::CmdIjikanri_Click);
}

void frmJouken::load()
{
    const typCOND_CHOICE& r = session_.Record();
    optDigPipe_[session_.DigType() == 1 ? 1 : 0]->setChecked(true);
    opAssemble_[session_.AssembleType() == 1 ? 1 : 0]->setChecked(true);
    optTeityaku_[session_.Teityaku() == 1 ? 1 : 0]->setChecked(true);
    optDaiza_[r.IsDaiza == -1 ? 0 : 1]->setChecked(true);

    const std::string names[2] = {r.strFileNameT, r.strFileNameB};
    RodoFileList* fileLists[2] = {&state_.PriceFileList, &state_.RateFileList};
    // A DirOrov that leads out of the data folder lists no file, and says why.
    std::optional<std::filesystem::path> dirOrov;
    try {
        dirOrov = state_.DirOrov();
    } catch (const std::exception& e) {
        ShowRunError(sink_, "DirOrov フォルダを開けませんでした。", e);
    }
    for (int i = 0; i < 2; ++i) {
        try {
            if (dirOrov)
                FillFileCombo(*dirOrov, *fileLists[i], *cboChoice_[i], names[i]);
            else
                cboChoice_[i]->clear();
        } catch (const std::exception& e) {
            cboChoice_[i]->clear();
            ShowRunError(sink_, "DirOrov フォルダを開けませんでした。", e);
        }
        if (cboChoice_[i]->currentIndex() < 0) {
            lblNothing_[i]->setText(qs(FileMissingText(names[i])));
            lblNothing_[i]->show();
        } else {
            lblNothing_[i]->hide();
        }
    }

    chkDayConstruct_->setChecked(r.IsDayConstruct == -1);
    cmdDayConstruct_->setEnabled(chkDayConstruct_->isChecked());

    if (!session_.Reduced()) {
        {
            const QSignalBlocker block(chkIjikanri_);
            chkIjikanri_->setChecked(r.IsIjikanri == -1);
        }
        cmdIjikanri_->setEnabled(chkIjikanri_->isChecked());
        chkIsetu_->setChecked(r.IsIsetu == -1);
        chkAshiba_->setChecked(r.IsAshiba == -1);
        imNIsetuEntyou_->setValue(ShownNumber(r.IsetuEntyou, kIsetuEntyouRange.Minimum, kIsetuEntyouRange.Maximum));
        imNAshibaHaba_->setValue(ShownNumber(r.AshibaHaba, kAshibaHabaRange.Minimum, kAshibaHabaRange.Maximum));
        imNAshibaHikou_->setValue(ShownNumber(r.AshibaHikou, kAshibaHikouRange.Minimum, kAshibaHikouRange.Maximum));
        enableIsetuAshiba();
        showList();
        return;
    }
    // The estimate of the CAD link: the methods, the base and the files.
    for (QWidget* w : std::initializer_list<QWidget*>{frameIjikanri_, optDispList_[0], optDispList_[1], grid_,
                                                      frameDay_, frameIsetuAshiba_})
        w->hide();
    optTeityaku_[0]->setEnabled(false);
    optDaiza_[0]->setEnabled(false);
    enableIsetuAshiba();
}

void frmJouken::enableIsetuAshiba()
{
    const bool isetu = chkIsetu_->isChecked();
    const bool ashiba = chkAshiba_->isChecked();
    for (QLabel* l : lblIsetu_)
        l->setEnabled(isetu);
    widgets::CommonControl::SetControlEnabled(isetu, *imNIsetuEntyou_);
    for (QLabel* l : lblAshiba_)
        l->setEnabled(ashiba);
    widgets::CommonControl::SetControlEnabled(ashiba, *imNAshibaHaba_);
    widgets::CommonControl::SetControlEnabled(ashiba, *imNAshibaHikou_);
}

void frmJouken::showList()
{
    const std::vector<JoukenRow> rows = session_.Rows();
    grid_->setMaxRows(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const JoukenRow& row = rows[static_cast<std::size_t>(i)];
        const int r = i + 1;
        grid_->setText(kColKouhou, r, qs(row.Kouhou));
        grid_->setText(kColKikaku, r, qs(row.Kikaku));
        grid_->setText(kColAssembly, r, qs(row.Assembly));
        if (row.Anchorage)
            grid_->setText(kColAnchorage, r, qs(*row.Anchorage));
        const std::int16_t indexes[2] = {row.LiftoffIndex, row.FixingIndex};
        for (int c : {kColLiftoff, kColFixing}) {
            grid_->setCellType(c, r, widgets::CellType::ComboBox);
            grid_->setListItems(c, r, {QStringLiteral("クサビ"), QStringLiteral("ナット")});
            grid_->setListIndex(c, r, indexes[c - kColLiftoff]);
            grid_->setAlignment(c, r, Qt::AlignVCenter | Qt::AlignLeft);
            grid_->setLocked(c, r, true);
        }
        for (int c : {kColKouhou, kColKikaku, kColAssembly, kColAnchorage})
            grid_->setLocked(c, r, true);
    }
    grid_->setProtect(true);
    grid_->fitColumnsToTexts();
    grid_->setMinimumWidth(grid_->fullWidth());
    for (int i = 0; i < 2; ++i) {
        const bool marked = i == session_.ShownList();
        QPalette palette = optDispList_[i]->palette();
        palette.setColor(QPalette::Button, marked ? kMarkedBack : palette.color(QPalette::Window));
        palette.setColor(QPalette::ButtonText, marked ? kMarkedText : QColor(Qt::black));
        optDispList_[i]->setPalette(palette);
        QFont font = optDispList_[i]->font();
        font.setBold(marked);
        optDispList_[i]->setFont(font);
    }
}

void frmJouken::CmdIjikanri_Click()
{
    typCOND_CHOICE copy = session_.Maintenance();
    if (DlgIjikanri::ShowForm(copy, this, sink_) == -1) {
        session_.SetMaintenance(copy);
        showList();
    }
}

void frmJouken::CmdOK_Click()
{
    // A number still being typed is checked as leaving its box would: one
    // outside its range keeps the form open instead of reaching the record.
    for (widgets::NumberBox* box : {imNIsetuEntyou_, imNAshibaHaba_, imNAshibaHikou_}) {
        if (box->isEnabled() && !box->commitEntry())
            return;
    }
    JoukenEntries e;
    e.Daiza = optDaiza_[0]->isChecked();
    e.FileNameT = cboChoice_[0]->currentIndex() >= 0 ? u8(cboChoice_[0]->currentText()) : std::string();
    e.FileNameB = cboChoice_[1]->currentIndex() >= 0 ? u8(cboChoice_[1]->currentText()) : std::string();
    e.DayConstruct = chkDayConstruct_->isChecked();
    e.Isetu = chkIsetu_->isChecked();
    e.IsetuEntyou = imNIsetuEntyou_->value();
    e.Ashiba = chkAshiba_->isChecked();
    e.AshibaHaba = imNAshibaHaba_->value();
    e.AshibaHikou = imNAshibaHikou_->value();
    if (std::optional<std::string> refused = session_.Accept(e)) {
        Message message;
        message.text = *refused;
        message.icon = MessageIcon::Information;
        sink_.show(message);
        return;
    }
    result_ = 1;
    accept();
}

std::int16_t frmJouken::ShowForm(QWidget* parent, RodoState& state, MessageSink& sink, typCOND_CHOICE& condchoice,
                                 std::vector<typCOND_ANCLIST>& slope, std::vector<typCOND_ANCLIST>& retaining)
{
    JoukenSession session(state, condchoice, slope, retaining);
    frmJouken form(parent, state, session, sink);
    form.exec();
    if (form.Result() != 1)
        return 0;
    condchoice = session.Result();
    slope = session.Slope();
    retaining = session.Retaining();
    return 1;
}

} // namespace tarvek::estimate::forms
