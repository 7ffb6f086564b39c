#include "reaction/forms/steelwale/frmCalc5.h"

#include "common/MessageSink.h"
#include "common/notentered.h"
#include "platform/widgets/CommitOnAccept.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/HanryokuWindows.h"
#include "reaction/engine/SteelWaleCalc.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/UnitCaptions.h"
#include "reaction/forms/WindowHelpers.h"
#include "reaction/forms/controls/PageKit.h"
#include "reaction/forms/steelwale/SteelWaleExplanations.h"
#include "reaction/forms/steelwale/WaleSetFigures.h"
#include "reaction/forms/steelwale/frmKHRes1.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

QLabel* Label(QWidget* parent, const QString& text, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QRadioButton* Option(QWidget* parent, const QString& text, const char* name, int index)
{
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    return b;
}

// A Single field into its box: empty when not entered.
void ShowSingle(widgets::NumberBox& box, float value, bool clamp)
{
    if (isNotEntered(value)) {
        box.clear();
        return;
    }
    if (clamp)
        SetNumberBoxValue(box, value);
    else
        box.setValue(value);
}

void SetBoxLook(widgets::NumberBox& box, bool editable)
{
    // A derived value: read-only, borderless, the button face, out of the
    // tab order.
    box.setReadOnly(!editable);
    box.setClearOnDelete(editable);
    box.setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    box.setStyleSheet(editable ? QString()
                               : QStringLiteral("QLineEdit { border: none; background: palette(button); }"));
}

} // namespace

std::int16_t frmCalc5::ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows)
{
    frmCalc5 dialog(lib, windows, parent);
    dialog.exec();
    return dialog.okFlag_;
}

frmCalc5::frmCalc5(clsHanryoku& lib, HanryokuWindows& windows, QWidget* parent)
    : QDialog(parent), lib_(lib), windows_(windows), rec_(lib.State().HanInf), rec2_(lib.State().Han2Inf)
{
    setObjectName(QStringLiteral("frmCalc5"));
    setWindowTitle(QStringLiteral("鋼製腹起こし計算設定"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buildLayout();
    connectBoxes();
    load();
}

void frmCalc5::buildLayout()
{
    auto* top = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);

    // ---- load model
    auto* fraLoad = new QGroupBox(QStringLiteral("作用荷重の選択") + QString(5, QChar(0x3000)), this);
    auto* loadGrid = new QGridLayout(fraLoad);
    auto* explain = new QPushButton(QStringLiteral("解説"), fraLoad);
    explain->setObjectName(QStringLiteral("TvFBKajyuu"));
    explain->setFlat(true);
    explain->setStyleSheet(QStringLiteral("color: blue;"));
    loadGrid->addWidget(explain, 0, 1, Qt::AlignRight);
    const QString captions[] = {QStringLiteral("矢板、擁壁等に腹起こしとして設置する場合"),
                                QStringLiteral("杭の腹起こしとして設置する場合")};
    const QString kinds[] = {QStringLiteral("等分布荷重"), QStringLiteral("集中荷重")};
    for (int i = 0; i < 2; ++i) {
        optKH4_[static_cast<std::size_t>(i)] = Option(fraLoad, kinds[i], "optKH4", i);
        loadGrid->addWidget(optKH4_[static_cast<std::size_t>(i)], 1 + i * 3, 0, 1, 2);
        loadGrid->addWidget(Label(fraLoad, captions[i]), 2 + i * 3, 0, 1, 2);
        auto* pic = Label(fraLoad, {}, QStringLiteral("PicSayou_%1").arg(i));
        pic->setCursor(Qt::PointingHandCursor);
        pic->installEventFilter(this);
        picSayou_[static_cast<std::size_t>(i)] = pic;
        loadGrid->addWidget(pic, 3 + i * 3, 0, 1, 2);
        connect(optKH4_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { setLoadKind(static_cast<std::int16_t>(i)); });
    }
    auto* picSrc = Label(fraLoad, {}, QStringLiteral("picSrc"));
    picSrc->setVisible(false);
    upper->addWidget(fraLoad);
    connect(explain, &QPushButton::clicked, this, [this] { frmHosokuKajyuu::ShowForm(this, lib_); });

    // ---- geometry
    auto* fraShape = new QGroupBox(QStringLiteral("形状寸法"), this);
    auto* shape = new QGridLayout(fraShape);
    const auto box = [&](const char* name, const char* format, double lo, double hi) {
        return MakeNumberBox(fraShape, QString::fromLatin1(name), -1, QString::fromLatin1(format), lo, hi, true);
    };
    lblSpan_ = Label(fraShape, QStringLiteral("スパン数"), QStringLiteral("LblSpan"));
    ln_ = box("imnKH_ln", "#0", 1, 99);
    shape->addWidget(lblSpan_, 0, 0);
    shape->addWidget(ln_, 0, 1);
    l_ = box("imnKH_L", "0.00", 0.01, 9.99);
    ll_ = box("imnKH_ll", "#0.00", 0, 10);
    lr_ = box("imnKH_lr", "#0.00", 0, 10);
    alpha_ = box("imnKH_alpha", "#0.0", 0, 90);
    lb_ = box("imnKH_lB", "#0.00", 0, 10);
    auto* spanLabel = Label(fraShape, QStringLiteral("スパン長"), QStringLiteral("Label1_1"));
    lblLeft_ = Label(fraShape, QStringLiteral("左張出し長"), QStringLiteral("Label1_2"));
    lblRight_ = Label(fraShape, QStringLiteral("右張出し長"), QStringLiteral("Label1_3"));
    auto* alphaLabel = Label(fraShape, QStringLiteral("アンカー傾角"), QStringLiteral("Label1_4"));
    auto* lbLabel = Label(fraShape, QStringLiteral("ブラケット間隔"), QStringLiteral("LblBraket"));
    const std::pair<QLabel*, widgets::NumberBox*> rows[] = {
        {spanLabel, l_}, {lblLeft_, ll_}, {lblRight_, lr_}, {alphaLabel, alpha_}, {lbLabel, lb_}};
    int r = 1;
    for (const auto& [label, numberBox] : rows) {
        shape->addWidget(label, r, 0);
        shape->addWidget(numberBox, r, 1);
        shape->addWidget(Label(fraShape, numberBox == alpha_ ? QStringLiteral("(°)") : QStringLiteral("(m)")), r, 2);
        ++r;
    }
    auto* fraNm = new QGroupBox(QStringLiteral("作用点の偏心距離 n、m の設定"), fraShape);
    auto* nm = new QGridLayout(fraNm);
    optNm_[0] = Option(fraNm, QStringLiteral("自動算出"), "OptnmCalcType", 0);
    optNm_[1] = Option(fraNm, QStringLiteral("直接入力"), "OptnmCalcType", 1);
    d3_ = MakeNumberBox(fraNm, QStringLiteral("imnKH_d3"), -1, QStringLiteral("###0"), 1, 9999, true);
    d3_->setClearOnDelete(false);
    n_ = MakeNumberBox(fraNm, QStringLiteral("imnKH4_14"), -1, QStringLiteral("###0"), 1, 9999, true);
    m_ = MakeNumberBox(fraNm, QStringLiteral("imnKH4_15"), -1, QStringLiteral("###0"), 1, 9999, true);
    for (int i = 0; i < 3; ++i)
        lblNm_[static_cast<std::size_t>(i)] =
            Label(fraNm, QStringLiteral("(mm)"), QStringLiteral("lblKH_nm_%1").arg(i));
    nm->addWidget(optNm_[0], 0, 0);
    nm->addWidget(Label(fraNm, QStringLiteral("d3")), 0, 1);
    nm->addWidget(d3_, 0, 2);
    nm->addWidget(lblNm_[0], 0, 3);
    nm->addWidget(optNm_[1], 1, 0);
    nm->addWidget(Label(fraNm, QStringLiteral("n")), 1, 1);
    nm->addWidget(n_, 1, 2);
    nm->addWidget(lblNm_[1], 1, 3);
    nm->addWidget(Label(fraNm, QStringLiteral("m")), 2, 1);
    nm->addWidget(m_, 2, 2);
    nm->addWidget(lblNm_[2], 2, 3);
    picHara_ = Label(fraNm, {}, QStringLiteral("PicHara"));
    nm->addWidget(picHara_, 0, 4, 3, 1);
    shape->addWidget(fraNm, r, 0, 1, 3);
    for (int i = 0; i < 2; ++i)
        connect(optNm_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { setNmCalcType(static_cast<std::int16_t>(i)); });
    upper->addWidget(fraShape);

    // ---- design conditions
    auto* fraDesign = new QGroupBox(QStringLiteral("設計条件"), this);
    auto* design = new QGridLayout(fraDesign);
    td_ = MakeNumberBox(fraDesign, QStringLiteral("imnTd"), -1, QStringLiteral("###0.0"), 0.1, 9999.9, true);
    design->addWidget(Label(fraDesign, QStringLiteral("設計アンカー力　  　Td  ＝")), 0, 0);
    design->addWidget(td_, 0, 1);
    // Td is held in the case's unit system; the caption says which.
    design->addWidget(Label(fraDesign, lib_.SIunit() ? QStringLiteral("(kN/本)") : QStringLiteral("(tf/本)"),
                            QStringLiteral("TdUnit")),
                      0, 2);
    auto* fraSteel = new QGroupBox(QStringLiteral("腹起こし鋼材"), fraDesign);
    auto* steel = new QHBoxLayout(fraSteel);
    cmbKouzaiType_ = new QComboBox(fraSteel);
    cmbKouzaiType_->setObjectName(QStringLiteral("CmbKouzaiType"));
    cmbKouzaiType_->addItems({QStringLiteral("SS400"), QStringLiteral("SS490")});
    steel->addWidget(Label(fraSteel, QStringLiteral("鋼材種別")));
    steel->addWidget(cmbKouzaiType_);
    steel->addWidget(Label(fraSteel, QStringLiteral("(腹起こし工計算のみ)")));
    design->addWidget(fraSteel, 1, 0, 1, 3);
    auto* fraAllow = new QGroupBox(QStringLiteral("許容応力度"), fraDesign);
    auto* allow = new QHBoxLayout(fraAllow);
    optKH3_[0] = Option(fraAllow, QStringLiteral("長期"), "optKH3", 0);
    optKH3_[1] = Option(fraAllow, QStringLiteral("短期"), "optKH3", 1);
    allow->addWidget(optKH3_[0]);
    allow->addWidget(optKH3_[1]);
    design->addWidget(fraAllow, 2, 0, 1, 3);
    auto* fraMember = new QGroupBox(QStringLiteral("使用鋼材の選択"), fraDesign);
    auto* member = new QGridLayout(fraMember);
    optKH1_[0] = Option(fraMember, QStringLiteral("Ｈ形鋼"), "optKH1", 0);
    optKH1_[1] = Option(fraMember, QStringLiteral("溝形鋼"), "optKH1", 1);
    sabi_ = MakeNumberBox(fraMember, QStringLiteral("imnKH2_5"), -1, QStringLiteral("0.0"), 0, 4.9, true);
    lblFusyoku_[0] = Label(fraMember, QStringLiteral("腐食しろ"), QStringLiteral("LblFusyoku_0"));
    lblFusyoku_[1] = Label(fraMember, QStringLiteral("(mm)"), QStringLiteral("LblFusyoku_1"));
    member->addWidget(optKH1_[0], 0, 0);
    member->addWidget(optKH1_[1], 0, 1);
    member->addWidget(lblFusyoku_[0], 1, 0);
    member->addWidget(sabi_, 1, 1);
    member->addWidget(lblFusyoku_[1], 1, 2);
    design->addWidget(fraMember, 3, 0, 1, 3);
    upper->addWidget(fraDesign, 0, Qt::AlignTop);
    for (int i = 0; i < 2; ++i) {
        connect(optKH3_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { rec_.KH_Kyoyou = static_cast<std::int16_t>(i); });
        connect(optKH1_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { setMemberType(static_cast<std::int16_t>(i)); });
    }
    connect(cmbKouzaiType_, &QComboBox::activated, this,
            [this](int index) { rec_.KH_KouzaiType = static_cast<std::int16_t>(index); });

    // ---- buttons
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    const QString buttonCaptions[] = {QStringLiteral("計算"), QStringLiteral("OK"), QStringLiteral("キャンセル")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(buttonCaptions[i], this);
        b->setObjectName(QStringLiteral("cmdButton_%1").arg(i));
        b->setAutoDefault(false);
        buttons_[static_cast<std::size_t>(i)] = b;
        buttonRow->addWidget(b);
    }
    top->addLayout(buttonRow);
    widgets::MarkCommitsEdits(buttons_[0]);
    widgets::MarkCommitsEdits(buttons_[1]);
    connect(buttons_[0], &QPushButton::clicked, this, [this] { Calculate(); });
    connect(buttons_[1], &QPushButton::clicked, this, [this] {
        okFlag_ = -1;
        lib_.StoreFromDialog(rec_, rec2_, DialogExit::Ok);
        accept();
    });
    connect(buttons_[2], &QPushButton::clicked, this, &QDialog::reject);
}

void frmCalc5::connectBoxes()
{
    const auto store = [this](widgets::NumberBox* box, auto field) {
        connect(box, &widgets::NumberBox::changed, this,
                [this, box, field] { reaction::steelwale::StoreEntry(rec_.*field, box->value()); });
    };
    store(td_, &typHanInf::KH_Td);
    store(sabi_, &typHanInf::KH_Sabishiro);
    store(ln_, &typHanInf::KH_ln);
    store(alpha_, &typHanInf::KH_alfa);
    store(d3_, &typHanInf::KH_d3);
    store(n_, &typHanInf::KH_n);
    store(m_, &typHanInf::KH_m);
    // The span and the left spacing decide the derived spacings of the
    // concentrated load.
    for (auto [box, field] : {std::pair{l_, &typHanInf::KH_l}, std::pair{ll_, &typHanInf::KH_ll}})
        connect(box, &widgets::NumberBox::changed, this, [this, box, field] {
            reaction::steelwale::StoreEntry(rec_.*field, box->value());
            applyLoadKindLayout();
        });
    // Under a concentrated load these boxes show derived values.
    for (auto [box, field] : {std::pair{lr_, &typHanInf::KH_lr}, std::pair{lb_, &typHanInf::KH_LB}})
        connect(box, &widgets::NumberBox::changed, this, [this, box, field] {
            if (rec_.KH_Sayou == 0)
                reaction::steelwale::StoreEntry(rec_.*field, box->value());
        });
}

void frmCalc5::load()
{
    lib_.BeginCalcDialog();
    const auto& names = BodyTypeNames();
    if (rec_.Type_Han >= 0 && rec_.Type_Han < static_cast<int>(names.size()))
        rec_.Han_Title = names[static_cast<std::size_t>(rec_.Type_Han)];

    const std::int16_t sayou = rec_.KH_Sayou == 1 ? 1 : 0;
    optKH4_[static_cast<std::size_t>(sayou)]->setChecked(true);
    showLoadPictures(sayou);
    optKH3_[rec_.KH_Kyoyou == 1 ? 1 : 0]->setChecked(true);
    cmbKouzaiType_->setCurrentIndex(rec_.KH_KouzaiType == 1 ? 1 : 0);
    optKH1_[rec_.KH_Kouzai == 1 ? 1 : 0]->setChecked(true);
    setMemberType(rec_.KH_Kouzai == 1 ? 1 : 0);

    const typHanInf stored = rec_;
    ShowSingle(*td_, stored.KH_Td, true);
    ShowSingle(*sabi_, stored.KH_Sabishiro, true);
    if (isNotEnteredInteger(stored.KH_ln))
        ln_->clear();
    else
        ln_->setValue(static_cast<double>(stored.KH_ln));
    ShowSingle(*l_, stored.KH_l, false);
    ShowSingle(*ll_, stored.KH_ll, false);
    ShowSingle(*alpha_, stored.KH_alfa, true);
    applyLoadKindLayout();

    optNm_[rec_.KH_nmCalcType == 1 ? 1 : 0]->setChecked(true);
    setNmCalcType(rec_.KH_nmCalcType == 1 ? 1 : 0);
    if (!isNotEntered(stored.KH_d3))
        SetNumberBoxValue(*d3_, stored.KH_d3);
    if (!isNotEntered(stored.KH_n))
        SetNumberBoxValue(*n_, stored.KH_n);
    if (!isNotEntered(stored.KH_m))
        SetNumberBoxValue(*m_, stored.KH_m);
}

void frmCalc5::applyLoadKindLayout()
{
    const bool concentrated = rec_.KH_Sayou == 1;
    if (concentrated) {
        reaction::steelwale::DeriveConcentratedSpacings(rec_, rec2_);
        ShowSingle(*lr_, rec2_.KH_S_lr, false);
        ShowSingle(*lb_, rec2_.KH_S_LB, false);
    } else {
        ShowSingle(*lr_, rec_.KH_lr, false);
        ShowSingle(*lb_, rec_.KH_LB, false);
    }
    for (widgets::NumberBox* b : {lr_, lb_})
        SetBoxLook(*b, !concentrated);
    lblLeft_->setText(concentrated ? QStringLiteral("左間隔長") : QStringLiteral("左張出し長"));
    lblRight_->setText(concentrated ? QStringLiteral("右間隔長") : QStringLiteral("右張出し長"));
    widgets::CommonControl::SetControlEnabled(!concentrated, *ln_);
    lblSpan_->setEnabled(!concentrated);
}

void frmCalc5::showLoadPictures(std::int16_t kind)
{
    const QImage cover = walefigures::FadeCover();
    for (int i = 0; i < 2; ++i)
        picSayou_[static_cast<std::size_t>(i)]->setPixmap(QPixmap::fromImage(
            BlendPicture(walefigures::LoadModelPicture(static_cast<std::int16_t>(i)), cover, i == kind)));
}

void frmCalc5::showMemberPicture()
{
    picHara_->setPixmap(QPixmap::fromImage(walefigures::WaleSetPicture(rec_.KH_Kouzai == 1 ? 1 : 0)));
}

void frmCalc5::setLoadKind(std::int16_t kind)
{
    rec_.KH_Sayou = kind;
    applyLoadKindLayout();
    showLoadPictures(kind);
}

void frmCalc5::setMemberType(std::int16_t kind)
{
    rec_.KH_Kouzai = kind;
    const bool hSection = kind == 0;
    widgets::CommonControl::SetControlEnabled(hSection, *sabi_);
    for (QLabel* l : lblFusyoku_)
        l->setEnabled(hSection);
    showMemberPicture();
}

void frmCalc5::setNmCalcType(std::int16_t kind)
{
    rec_.KH_nmCalcType = kind;
    const bool entered = kind == 1;
    n_->setEnabled(entered);
    m_->setEnabled(entered);
    lblNm_[1]->setEnabled(entered);
    lblNm_[2]->setEnabled(entered);
    d3_->setEnabled(!entered);
    lblNm_[0]->setEnabled(!entered);
}

bool frmCalc5::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 2; ++i) {
            if (watched == picSayou_[static_cast<std::size_t>(i)] && i != rec_.KH_Sayou) {
                optKH4_[static_cast<std::size_t>(i)]->setChecked(true);
                setLoadKind(static_cast<std::int16_t>(i));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmCalc5::Calculate()
{
    const reaction::steelwale::SettingsCheck check = reaction::steelwale::CheckSettings(rec_);
    if (!check.Message.empty()) {
        Message m;
        m.text = check.Message;
        m.caption = "入力条件エラー";
        m.icon = MessageIcon::Exclamation;
        lib_.Sink().show(m);
    }
    if (!check.Passed)
        return false;
    okFlag_ = -1;
    lib_.StoreFromDialog(rec_, rec2_, DialogExit::Ok);
    frmKHRes1::ShowForm(this, lib_, windows_);
    rec_ = lib_.State().HanInf;
    rec2_ = lib_.State().Han2Inf;
    return true;
}

} // namespace tarvek::reaction::forms
