/*
 * Builds the three-tab window for the anchor conditions, fills it from the session and hands the
 * edited case back. ShowForm constructs the form, calls Load, and runs the dialog only if Load
 * succeeded. Button actions run inside guarded, commit the entry being typed, pass the checks and
 * then either close through closePositively or start runCalculation. Closing goes through unload,
 * which shuts the database connection and ends the dialog. result_ carries the outcome, -1 for
 * positive and 0 otherwise, while loaded_, loading_ and calculating_ tell which phase the window
 * is in.
 */
#include "anchorcalc/forms/frmAnchor.h"

#include "common/ErrorReport.h"

#include "anchorcalc/engine/ADOFunction.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basSelectAnc.h"
#include "common/VbError.h"
#include "common/forms/AppFonts.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/CommitOnAccept.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <string>

namespace tarvek::anchor::forms {

namespace rules = ConditionsFormRules;

namespace {

using ::tarvek::forms::qs;

// Joins base and index with an underscore: indexedName("fra041", 1) gives fra041_1.
QString indexedName(const char* base, int index)
{
    return QString::fromLatin1(base) + QLatin1Char('_') + QString::number(index);
}

QLabel* makeLabel(QWidget* parent, const char* text, const QString& name = {})
{
    auto* label = new QLabel(qs(text), parent);
    if (!name.isEmpty()) {
        label->setObjectName(name);
    }
    return label;
}

QRadioButton* makeRadio(QWidget* parent, const QString& name, const char* caption)
{
    auto* radio = new QRadioButton(qs(caption), parent);
    radio->setObjectName(name);
    return radio;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(qs(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in an entry field must not close the window through a default button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const char* caption)
{
    auto* frame = new QGroupBox(qs(caption), parent);
    frame->setObjectName(name);
    return frame;
}

// The "解説" buttons: red text on a light blue face.
widgets::FlatButton* makeExplanationButton(QWidget* parent, int number)
{
    auto* button = new widgets::FlatButton(qs("解説"), parent);
    // The names count from 1 while the array TvFlatBtn_ counts from 0, so the button made with
    // number 5 is stored in TvFlatBtn_[4].
    button->setObjectName(QStringLiteral("TvFlatBtn%1").arg(number));
    button->setTextColor(QColor(255, 0, 0));
    button->setFaceColor(QColor(204, 232, 255));
    button->setBorderColor(QColor(128, 160, 200));
    return button;
}

} // namespace

// The constructor only creates and connects widgets; the case, the tables and the database come in
// with Load. buildLayout has to run first because connectInputs needs the widgets to exist.
frmAnchor::frmAnchor(QWidget* parent, clsAnchor& lib, ConditionsFormServices& services)
    : QDialog(parent), lib_(lib), services_(services), session_(lib), methodList_(std::make_shared<CSelectAncList>()),
      filter_(std::make_shared<CDataCheck>()), idMap_(std::make_shared<IdConvertor>())
{
    setObjectName(QStringLiteral("frmAnchor"));
    setWindowTitle(qs("アンカー設定"));
    setFont(QFont(tarvek::forms::defaultFormFontFamily(), 9));
    buildLayout();
    connectInputs();
}

frmAnchor::~frmAnchor()
{
    // unload normally has closed the connection already; this covers a form destroyed without
    // passing through it.
    if (connection_.isOpen()) {
        connection_.close();
    }
}

// ---- layout -----------------------------------------------------------------

void frmAnchor::buildLayout()
{
    auto* outer = new QVBoxLayout(this);
    SSTabAnchor_ = new QTabWidget(this);
    SSTabAnchor_->setObjectName(QStringLiteral("SSTabAnchor"));
    // The captions carry a full-width space at each end.
    SSTabAnchor_->addTab(buildStandardTab(), qs("　適用基準　"));
    SSTabAnchor_->addTab(buildFunctionTab(), qs("　アンカー機能　"));
    SSTabAnchor_->addTab(buildMethodTab(), qs("　アンカー種別　"));
    outer->addWidget(SSTabAnchor_);
    outer->addWidget(buildButtonRow());
    // Connected only after all three tabs are in. Adding the first tab to an empty QTabWidget
    // already emits currentChanged, and onTabChanged touches frames of every tab, which at that
    // moment would not all have been built.
    connect(SSTabAnchor_, &QTabWidget::currentChanged, this, [this](int index) { onTabChanged(index); });
}

QWidget* frmAnchor::buildStandardTab()
{
    // Created without a parent: addTab in buildLayout takes the page over and the tab widget then
    // owns it. The other two pages are made the same way.
    fra010_ = new QWidget;
    fra010_->setObjectName(QStringLiteral("fra010"));
    auto* v = new QVBoxLayout(fra010_);

    // The retaining-wall case: force, spacing, inclination, drilling diameter.
    fra013_ = makeFrame(fra010_, QStringLiteral("fra013"), "設計条件");
    auto* design = new QVBoxLayout(fra013_);
    {
        auto* frame1 = makeFrame(fra013_, QStringLiteral("Frame1"), "必要水平力");
        auto* g = new QGridLayout(frame1);
        g->addWidget(makeLabel(frame1, "Po ＝"), 0, 0);
        imNumDodome_[0] = new widgets::NumberBox(frame1);
        imNumDodome_[0]->setObjectName(indexedName("imNumDodome", 0));
        g->addWidget(imNumDodome_[0], 0, 1);
        lblDodomeUnit_ = makeLabel(frame1, "(kN/m)", QStringLiteral("lblDodomeUnit"));
        g->addWidget(lblDodomeUnit_, 0, 2);
        lblSpacing_[0] = makeLabel(frame1, "水平間隔", indexedName("lblSpacing", 0));
        lblSpacing_[1] = makeLabel(frame1, "a  ＝", indexedName("lblSpacing", 1));
        imNumDodome_[1] = new widgets::NumberBox(frame1);
        imNumDodome_[1]->setObjectName(indexedName("imNumDodome", 1));
        lblSpacing_[2] = makeLabel(frame1, "(m)", indexedName("lblSpacing", 2));
        g->addWidget(lblSpacing_[0], 1, 0);
        g->addWidget(lblSpacing_[1], 1, 1);
        g->addWidget(imNumDodome_[1], 1, 2);
        g->addWidget(lblSpacing_[2], 1, 3);
        // Radio buttons with the same parent exclude one another. The unit pair has a frame of its
        // own, as the drilling diameter pair has Frame2, so a choice in one group does not clear
        // the other.
        auto* frame3 = makeFrame(frame1, QStringLiteral("Frame3"), "");
        auto* units = new QHBoxLayout(frame3);
        units->addWidget(makeLabel(frame3, "単位", indexedName("lblDodome", 7)));
        optDodome_[0] = makeRadio(frame3, indexedName("optDodome", 0), "kN/m");
        optDodome_[1] = makeRadio(frame3, indexedName("optDodome", 1), "kN/本");
        units->addWidget(optDodome_[0]);
        units->addWidget(optDodome_[1]);
        g->addWidget(frame3, 0, 4, 2, 1);
        design->addWidget(frame1);

        auto* inclination = new QHBoxLayout;
        inclination->addWidget(makeLabel(fra013_, "アンカー傾角"));
        inclination->addWidget(makeLabel(fra013_, "α ＝"));
        // Each text follows its box, so the row reads as start angle, "～", end angle, "(°)  ピッチ",
        // step, "(°)". The box indexes 0, 1 and 2 are therefore start, end and pitch.
        const char* after[3] = {"～", "(°)  ピッチ", "(°) "};
        for (int i = 0; i < 3; ++i) {
            imTxt025_[static_cast<std::size_t>(i)] = new widgets::NumberBox(fra013_);
            imTxt025_[static_cast<std::size_t>(i)]->setObjectName(indexedName("imTxt025", i));
            inclination->addWidget(imTxt025_[static_cast<std::size_t>(i)]);
            inclination->addWidget(makeLabel(fra013_, after[i]));
        }
        inclination->addWidget(makeLabel(fra013_, "(水平より下向を正）"));
        TvFlatBtn_[4] = makeExplanationButton(fra013_, 5);
        inclination->addWidget(TvFlatBtn_[4]);
        inclination->addStretch();
        design->addLayout(inclination);

        auto* frame2 = makeFrame(fra013_, QStringLiteral("Frame2"), "削孔径");
        auto* d = new QHBoxLayout(frame2);
        OptSakukou_[0] = makeRadio(frame2, indexedName("OptSakukou", 0), "各アンカー鋼材の登録値");
        OptSakukou_[1] = makeRadio(frame2, indexedName("OptSakukou", 1), "固定値");
        imTSakukou_ = new widgets::NumberBox(frame2);
        imTSakukou_->setObjectName(QStringLiteral("imTSakukou"));
        lblSakukouUnit_ = makeLabel(frame2, "(mm)", QStringLiteral("lblSakukouUnit"));
        CmdFai_ = makeButton(frame2, "CmdFai", "参考値");
        d->addWidget(OptSakukou_[0]);
        d->addWidget(OptSakukou_[1]);
        d->addWidget(imTSakukou_);
        d->addWidget(lblSakukouUnit_);
        d->addWidget(CmdFai_);
        d->addStretch();
        design->addWidget(frame2);
    }
    v->addWidget(fra013_);

    fra012_ = makeFrame(fra010_, QStringLiteral("fra012"), "アンカー適用基準");
    {
        auto* l = new QVBoxLayout(fra012_);
        opt012_[0] =
            makeRadio(fra012_, indexedName("opt012", 0), "グラウンドアンカー設計・施工基準,同解説　（社）地盤工学会");
        opt012_[1] =
            makeRadio(fra012_, indexedName("opt012", 1), "建築地盤アンカー設計施工指針・同解説　（社）日本建築学会");
        l->addWidget(opt012_[0]);
        l->addWidget(opt012_[1]);
    }
    v->addWidget(fra012_);

    fra041_[0] = makeFrame(fra010_, indexedName("fra041", 0), "許容引張力の選択");
    {
        auto* g = new QGridLayout(fra041_[0]);
        g->addWidget(makeLabel(fra041_[0], "引張荷重(Tus)に対して"), 0, 1);
        g->addWidget(makeLabel(fra041_[0], "降伏荷重(Tys)に対して"), 0, 2);
        const char* ranks[3] = {"ランクB", "ランクA(常時)", "ランクA(地震時)"};
        const char* tus[3] = {"0.65", "0.60", "0.75"};
        const char* tys[3] = {"0.80", "0.75", "0.90"};
        // Grid row 0 holds the two headings, so rank i stands in row i + 1. The object names
        // differ in their base: for i = 0 the radio button is opt041_0 and its labels are lbl041_1
        // and lbl042_1.
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            opt041_[k] = makeRadio(fra041_[0], indexedName("opt041", i), ranks[i]);
            lbl041_[k] = makeLabel(fra041_[0], tus[i], indexedName("lbl041", i + 1));
            lbl042_[k] = makeLabel(fra041_[0], tys[i], indexedName("lbl042", i + 1));
            g->addWidget(opt041_[k], i + 1, 0);
            g->addWidget(lbl041_[k], i + 1, 1);
            g->addWidget(lbl042_[k], i + 1, 2);
        }
    }
    v->addWidget(fra041_[0]);

    fra041_[1] = makeFrame(fra010_, indexedName("fra041", 1), "許容引張力");
    {
        auto* g = new QGridLayout(fra041_[1]);
        // Each row reads as one phrase, the smaller of a factor times Tus and a factor times Tys.
        // Indexes 0 and 2 are the numbers, 1 and 3 the words around them; the first row is for
        // tensioning, the second for the state after anchoring.
        const char* at[4] = {"0.65", "Tus と", "0.75", "Tys の小さいほうの値"};
        const char* after[4] = {"0.80", "Tus と", "0.90", "Tys の小さいほうの値"};
        g->addWidget(makeLabel(fra041_[1], "緊張力導入時"), 0, 0);
        g->addWidget(makeLabel(fra041_[1], "定着完了時"), 1, 0);
        for (int i = 0; i < 4; ++i) {
            const auto k = static_cast<std::size_t>(i);
            lbl043_[k] = makeLabel(fra041_[1], at[i], indexedName("lbl043", i + 1));
            lbl044_[k] = makeLabel(fra041_[1], after[i], indexedName("lbl044", i + 1));
            g->addWidget(lbl043_[k], 0, i + 1);
            g->addWidget(lbl044_[k], 1, i + 1);
        }
    }
    v->addWidget(fra041_[1]);
    v->addStretch();
    return fra010_;
}

QWidget* frmAnchor::buildFunctionTab()
{
    fra030_ = new QWidget;
    fra030_->setObjectName(QStringLiteral("fra030"));
    auto* v = new QVBoxLayout(fra030_);

    fra031_ = makeFrame(fra030_, QStringLiteral("fra031"), "計算式の選択");
    {
        auto* g = new QGridLayout(fra031_);
        // Each formula is a fraction of two labels with a line between them.
        const char* formulas[2][2] = {
            {"[すべりに抵抗する力]＋[必要アンカー力]・sinβ・tanφ", "　　[すべろうとする力]－[必要アンカー力]・cosβ"},
            {"[すべりに抵抗する力]＋[必要アンカー力]・[sinβ・tanφ＋cosβ]", "　　　　　　　　　　　[すべろうとする力]"},
        };
        // Formula f takes grid row f * 2 and the labels f * 2 and f * 2 + 1. For f = 1 that is row
        // 2 with lbl030_2 above the line and lbl030_3 below it; the legend starts at row 4, clear
        // of both.
        for (int f = 0; f < 2; ++f) {
            const auto k = static_cast<std::size_t>(f);
            opt031_[k] = makeRadio(fra031_, indexedName("opt031", f), "PFs ＝");
            auto* fraction = new QWidget(fra031_);
            auto* fl = new QVBoxLayout(fraction);
            fl->setContentsMargins(0, 0, 0, 0);
            auto* top = makeLabel(fraction, formulas[f][0], indexedName("lbl030", f * 2));
            auto* line = new QFrame(fraction);
            line->setFrameShape(QFrame::HLine);
            auto* bottom = makeLabel(fraction, formulas[f][1], indexedName("lbl030", f * 2 + 1));
            fl->addWidget(top);
            fl->addWidget(line);
            fl->addWidget(bottom);
            // A click on a formula chooses it.
            top->installEventFilter(this);
            bottom->installEventFilter(this);
            // Numerator and denominator carry the same index, so a click on either label can be
            // traced to its radio button in opt031_.
            top->setProperty("formula", f);
            bottom->setProperty("formula", f);
            g->addWidget(opt031_[k], f * 2, 0);
            g->addWidget(fraction, f * 2, 1);
        }
        g->addWidget(makeLabel(fra031_, "β ：アンカーとすべり面のなす角度"), 4, 1);
        g->addWidget(makeLabel(fra031_, "PFs：計画安全率"), 5, 1);
        g->addWidget(makeLabel(fra031_, "φ ：内部摩擦角"), 6, 1);
        auto* pfs = new QHBoxLayout;
        lblPFs_ = makeLabel(fra031_, "計画安全率  PFs ＝", QStringLiteral("lblPFs"));
        imTxt031_ = new widgets::NumberBox(fra031_);
        imTxt031_->setObjectName(QStringLiteral("imTxt031"));
        TvFlatBtn_[1] = makeExplanationButton(fra031_, 2);
        TvFlatBtn_[3] = makeExplanationButton(fra031_, 4);
        pfs->addWidget(lblPFs_);
        pfs->addWidget(imTxt031_);
        pfs->addWidget(TvFlatBtn_[1]);
        pfs->addStretch();
        pfs->addWidget(TvFlatBtn_[3]);
        g->addLayout(pfs, 7, 0, 1, 2);
    }
    v->addWidget(fra031_);

    fra032_ = makeFrame(fra030_, QStringLiteral("fra032"), "アンカー機能の選定");
    {
        auto* l = new QGridLayout(fra032_);
        chkEff_[0] = new QCheckBox(qs("引き止め効果"), fra032_);
        chkEff_[0]->setObjectName(indexedName("chkEff", 0));
        chkEff_[1] = new QCheckBox(qs("締め付け効果"), fra032_);
        chkEff_[1]->setObjectName(indexedName("chkEff", 1));
        l->addWidget(chkEff_[0], 0, 0);
        l->addWidget(chkEff_[1], 1, 0);
        fra033_ = makeFrame(fra032_, QStringLiteral("fra033"), "");
        auto* f = new QGridLayout(fra033_);
        opt032_[0] = makeRadio(fra033_, indexedName("opt032", 0), "tanφ ＝");
        opt032_[1] = makeRadio(fra033_, indexedName("opt032", 1), "φ ＝");
        for (int i = 0; i < 2; ++i) {
            imTxt032_[static_cast<std::size_t>(i)] = new widgets::NumberBox(fra033_);
            imTxt032_[static_cast<std::size_t>(i)]->setObjectName(indexedName("imTxt032", i));
            f->addWidget(opt032_[static_cast<std::size_t>(i)], i, 0);
            f->addWidget(imTxt032_[static_cast<std::size_t>(i)], i, 1);
        }
        f->addWidget(makeLabel(fra033_, "(°)"), 1, 2);
        l->addWidget(fra033_, 1, 1);
        TvFlatBtn_[2] = makeExplanationButton(fra032_, 3);
        l->addWidget(TvFlatBtn_[2], 0, 2);
    }
    v->addWidget(fra032_);
    v->addStretch();
    return fra030_;
}

QWidget* frmAnchor::buildMethodTab()
{
    fra050_ = new QWidget;
    fra050_->setObjectName(QStringLiteral("fra050"));
    auto* v = new QVBoxLayout(fra050_);

    auto* bond = new QGridLayout;
    const char* captions[4] = {"アンカー体周面摩擦抵抗     τ ＝", "定着地盤の許容摩擦応力度  τa ＝",
                               "設計安全率                 Fs ＝", "アンカー体長の丸め単位"};
    // The addresses of the four members, in the order of the captions, let one loop create the
    // boxes and still store each under its own name. Changing the order of captions alone would
    // put a caption beside the wrong box.
    std::array<widgets::NumberBox**, 4> boxes{&imTxt051_, &imTxt052_, &imTxt053_, &imTxt054_};
    for (int i = 0; i < 4; ++i) {
        QWidget* row = new QWidget(fra050_);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        auto* caption = makeLabel(row, captions[i], indexedName("lbl051", i));
        caption->setMinimumWidth(260);
        h->addWidget(caption);
        auto* box = new widgets::NumberBox(row);
        box->setObjectName(QStringLiteral("imTxt05%1").arg(i + 1));
        *boxes[static_cast<std::size_t>(i)] = box;
        h->addWidget(box);
        // Only the two stress rows have the N/mm2 label, kept in lbl052_. The safety factor in row
        // 2 has no unit, and the rounding unit in row 3 is a length in metres.
        if (i < 2) {
            lbl052_[static_cast<std::size_t>(i)] = makeLabel(row, "(N/mm2)", indexedName("lbl052", i));
            h->addWidget(lbl052_[static_cast<std::size_t>(i)]);
        } else if (i == 3) {
            h->addWidget(makeLabel(row, "(m)"));
        }
        // The first three rows get a reference value button and are remembered in bondRows_, which
        // makes it possible to address a row as a whole. The rounding row has neither. The plain
        // name cmdEx given at creation is replaced by the indexed one.
        if (i < 3) {
            cmdEx_[static_cast<std::size_t>(i)] = makeButton(row, "cmdEx", "参考値");
            cmdEx_[static_cast<std::size_t>(i)]->setObjectName(indexedName("cmdEx", i));
            h->addWidget(cmdEx_[static_cast<std::size_t>(i)]);
            bondRows_[static_cast<std::size_t>(i)] = row;
            row->setObjectName(indexedName("bondRow", i));
        }
        h->addStretch();
        bond->addWidget(row, i, 0);
    }
    v->addLayout(bond);

    auto* choice = new QHBoxLayout;
    auto* options = new QVBoxLayout;
    const char* optionCaptions[3] = {"アンカー工法を検索する【永久のみ】", "複数の工法を任意に選定する【永久・仮設】",
                                     "採用工法が決まっている【永久のみ】"};
    for (int i = 0; i < 3; ++i) {
        OptSelectAncType_[static_cast<std::size_t>(i)] =
            makeRadio(fra050_, indexedName("OptSelectAncType", i), optionCaptions[i]);
        options->addWidget(OptSelectAncType_[static_cast<std::size_t>(i)]);
    }
    choice->addLayout(options);
    TvFlatBtn_[0] = makeExplanationButton(fra050_, 1);
    choice->addWidget(TvFlatBtn_[0], 0, Qt::AlignTop);
    CmdAncSelect_ = makeButton(fra050_, "CmdAncSelect", "アンカー工法選択");
    choice->addWidget(CmdAncSelect_, 0, Qt::AlignBottom);
    choice->addStretch();
    v->addLayout(choice);

    sprTen2_ = new widgets::SpreadGrid(fra050_);
    sprTen2_->setObjectName(QStringLiteral("sprTen2"));
    sprTen2_->setMinimumHeight(220);
    setUpGrid();
    v->addWidget(sprTen2_, 1);
    return fra050_;
}

QWidget* frmAnchor::buildButtonRow()
{
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    cmdJiCal_ = makeButton(row, "cmdJiCal", "アンカー工計算へ");
    cmdHanCal_ = makeButton(row, "cmdHanCal", "反力体設定へ");
    cmdAutoCal_ = makeButton(row, "cmdAutoCal", "自動計算へ");
    cmdCal_ = makeButton(row, "cmdCal", "計算");
    for (QPushButton* b : {cmdJiCal_, cmdHanCal_, cmdAutoCal_, cmdCal_}) {
        h->addWidget(b);
    }
    // OK and キャンセル as every dialog has them; キャンセル sets the closing code
    // itself, so it does not go through reject() (a close request of the system).
    const tarvek::forms::OkCancelRow okCancel = tarvek::forms::MakeOkCancelRow(this);
    CmdOK_ = okCancel.ok;
    CmdCancel_ = okCancel.cancel;
    // If this connection stayed, reject() would run ahead of onCancel and close with the result
    // held so far. After a calculation result_ is -1, so the dialog would end as accepted before
    // the cancel had been recorded.
    QObject::disconnect(CmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    CmdOK_->setObjectName(QStringLiteral("CmdOK"));
    CmdCancel_->setObjectName(QStringLiteral("CmdCancel"));
    for (QPushButton* b : {CmdOK_, CmdCancel_}) {
        // Enter in an entry field must not close the window through a default button.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    h->addLayout(okCancel.row, 1);
    // These act on the entries: the one being typed counts.
    for (QPushButton* b : {cmdJiCal_, cmdHanCal_, cmdAutoCal_, cmdCal_, CmdOK_}) {
        widgets::MarkCommitsEdits(b);
    }

    // The number is the closing code the session receives: 1 for OK, 2 for the anchor work
    // calculation, 3 for the reaction body settings and 4 for the automatic calculation. The three
    // that lead on to another step also demand the record check; OK closes without it.
    connect(cmdJiCal_, &QPushButton::clicked, this,
            [this] { guarded("アンカー工計算へ", [this] { closePositively(2, true); }); });
    connect(cmdHanCal_, &QPushButton::clicked, this,
            [this] { guarded("反力体設定へ", [this] { closePositively(3, true); }); });
    connect(cmdAutoCal_, &QPushButton::clicked, this,
            [this] { guarded("自動計算へ", [this] { closePositively(4, true); }); });
    connect(CmdOK_, &QPushButton::clicked, this, [this] { guarded("OK", [this] { closePositively(1, false); }); });
    connect(CmdCancel_, &QPushButton::clicked, this, [this] { onCancel(); });
    connect(cmdCal_, &QPushButton::clicked, this, [this] { guarded("計算", [this] { onCal(); }); });
    return row;
}

// ---- start-up ---------------------------------------------------------------

std::int16_t frmAnchor::ShowForm(QWidget* parent, clsAnchor& lib, ConditionsFormServices& services)
{
    frmAnchor form(parent, lib, services);
    // On failure Load has already reported through fatalExit and closed the connection, so the
    // dialog must not be run; the caller sees the same 0 as after a cancel.
    if (!form.Load()) {
        return 0;
    }
    form.exec();
    return form.result();
}

// Works in two stages. First the session, the search-condition database and the tables are opened,
// and then the grid and inputs are filled under guarded. A failure in either stage goes through
// fatalExit and returns false. loaded_ turns true only after both, which keeps activate from
// starting a calculation on a half-filled window.
bool frmAnchor::Load()
{
    result_ = 0;
    ConditionsOpening opening = session_.Open();
    case_ = opening.Case;
    unitFlag_ = opening.UnitFlag;
    maintenanceWall_ = opening.MaintenanceWall;
    try {
        // The τb header follows the unit system of this opening.
        sprTen2_->setHeaderText(1, 3, QString::fromStdString(rules::BondStressHeader(unitFlag_)));

        methodList_ = std::make_shared<CSelectAncList>();
        filter_ = opening.Filter;
        ADOFunction::OpenConnection(connection_, opening.SearchConditionFile);
        idMap_ = std::make_shared<IdConvertor>();
        basSelectAnc::BuildIdMap(*idMap_, basSelectAnc::SelectAncCodes{22, 32, 31});
        restoreUserMethods();

        if (!session_.LoadTables()) {
            fatalExit();
            return false;
        }
    } catch (const std::exception& e) {
        // The search-condition database or the master could not be opened:
        // nothing of the window can work without them.
        showFailure("アンカー設定の読込", e);
        fatalExit();
        return false;
    }

    const bool ok = guarded("アンカー設定の読込", [&] {
        loadGrid();
        fillInputs();

        SSTabAnchor_->setCurrentIndex(0);
        // setCurrentIndex emits no signal when tab 0 is current already, so onTabChanged may not
        // run. The pages are therefore switched by hand, leaving only the first one enabled.
        fra010_->setEnabled(false);
        fra030_->setEnabled(false);
        fra050_->setEnabled(false);
        fra010_->setEnabled(true);

        setMode();

        // Marks the selection below as part of loading, not a choice by the user, for as long as
        // onSelectOption runs.
        loading_ = true;
        const int option = opening.SelectType;
        // A stored type outside 0 to 2 has no radio button and is passed over; the array index
        // stays in range.
        if (option >= 0 && option < 3) {
            onSelectOption(option);
        }
        loading_ = false;
    });
    // Needed for the failure path: when onSelectOption throws, the reset inside the lambda is
    // skipped and the flag would stay set.
    loading_ = false;
    if (!ok) {
        fatalExit();
        return false;
    }
    loaded_ = true;
    fitToContent();
    return true;
}

void frmAnchor::fitToContent()
{
    // Every column of the method grid whole (the detail column too), at the
    // program's font; the window grows to hold it, may be made larger and
    // keeps the size the user gave it.
    sprTen2_->fitColumnsToTexts();
    sprTen2_->setMinimumWidth(sprTen2_->fullWidth());
    // Sizing and remembering the window are done once per form. On a further Load, adjustSize
    // would discard the size the user has given it.
    if (!sizeRemembered_) {
        sizeRemembered_ = true;
        adjustSize();
        tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("frmAnchor"));
    }
}

void frmAnchor::setMode()
{
    // bytExtType 0 is the landslide case, with three buttons that lead on to other steps. Any
    // other value is the retaining-wall case: the window calculates itself, through cmdCal_, and
    // only the option of picking several methods freely stays open.
    const bool landslide = rec().bytExtType == 0;
    cmdJiCal_->setVisible(landslide);
    cmdHanCal_->setVisible(landslide);
    cmdAutoCal_->setVisible(landslide);
    cmdCal_->setVisible(!landslide);
    if (landslide) {
        setWindowTitle(qs("アンカー設定"));
        return;
    }
    OptSelectAncType_[0]->setEnabled(false);
    OptSelectAncType_[2]->setEnabled(false);
    setWindowTitle(qs("土留めアンカー工計算条件"));
    fillHorizontalInputs();
}

void frmAnchor::onTabChanged(int index)
{
    // Everything is disabled first and then the frames of the current tab are enabled. The inner
    // frames have to be listed as well: in Qt a child disabled explicitly stays disabled when its
    // parent is enabled again. An index outside 0 to 2, such as -1 for no tab, leaves all of them
    // disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{fra010_, fra012_, fra013_, fra030_, fra031_, fra032_, fra033_,
                                                      fra041_[0], fra041_[1], fra050_}) {
        w->setEnabled(false);
    }
    switch (index) {
    case 0:
        for (QWidget* w : std::initializer_list<QWidget*>{fra010_, fra012_, fra013_, fra041_[0], fra041_[1]}) {
            w->setEnabled(true);
        }
        break;
    case 1:
        for (QWidget* w : std::initializer_list<QWidget*>{fra030_, fra031_, fra032_, fra033_}) {
            w->setEnabled(true);
        }
        break;
    case 2:
        fra050_->setEnabled(true);
        break;
    default:
        break;
    }
}

void frmAnchor::activate()
{
    // loaded_ is false before Load has finished and again after unload; calculating_ is true while
    // a calculation runs, when windows opening and closing can activate this one again. Both are
    // tested before the session is asked, so a request is not taken at a time when it could not be
    // carried out.
    if (!loaded_ || calculating_) {
        return;
    }
    if (session_.TakeCalculationRequest()) {
        guarded("計算", [this] { runCalculation(); });
    }
}

void frmAnchor::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Qt sends ActivationChange on losing activation too; isActiveWindow lets only the gain
    // through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // After the activation has been delivered, so that a dialog it opens
        // comes up over a window that is really there.
        QTimer::singleShot(0, this, [this] { activate(); });
    }
}

void frmAnchor::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Escape with reject(), which keeps a positive result. Here Escape does
    // the same as the cancel button: after a calculation it sets result_ from -1 back to 0.
    if (event->key() == Qt::Key_Escape) {
        onCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- closing ----------------------------------------------------------------

bool frmAnchor::kentikuCheckPasses()
{
    if (basAnchor::CheckKentikuMethods(rec())) {
        return true;
    }
    lib_.Sink().show(rules::KentikuRefusal());
    return false;
}

bool frmAnchor::recordCheckPasses()
{
    return session_.CheckCase(rec());
}

void frmAnchor::closePositively(std::uint8_t code, bool checkRecord)
{
    // The commit comes first because the check reads the record, which must include the entry
    // still being typed. If the commit fails, the check is not run and the window stays open.
    if (!widgets::CommitPendingEdits(this) || !kentikuCheckPasses()) {
        return;
    }
    if (checkRecord && !recordCheckPasses()) {
        return;
    }
    // Reached only when every check has passed. The session takes the record, the code and the
    // filter before unload ends the dialog, so the caller finds them in place when exec returns.
    result_ = -1;
    session_.Accept(rec(), code, filter_);
    unload(true);
}

void frmAnchor::onCancel()
{
    // Withdraws the result even if a calculation has been made in this window, since
    // runCalculation leaves result_ at -1.
    session_.Cancel();
    result_ = 0;
    unload(false);
}

void frmAnchor::onCal()
{
    if (!widgets::CommitPendingEdits(this) || !kentikuCheckPasses()) {
        return;
    }
    // Old result values are cleared only for a calculation started with the button. A request
    // picked up by activate goes straight to runCalculation.
    session_.ResetResultValues();
    runCalculation();
}

void frmAnchor::runCalculation()
{
    if (!recordCheckPasses()) {
        return;
    }
    // Set before the calculation runs, so a later close request of the system counts as positive
    // even when the result was not shown or the calculation failed.
    result_ = -1;
    session_.HandOverForCalculation(rec());

    setCursor(Qt::WaitCursor);
    calculating_ = true;
    bool shown = false;
    // The flag and the cursor have to be restored on an exception as well; with calculating_ left
    // true, activate would turn down every later request. The exception is then passed on to
    // guarded, which shows the message.
    try {
        shown = services_.RunCalculation(this);
    } catch (...) {
        calculating_ = false;
        unsetCursor();
        throw;
    }
    calculating_ = false;
    unsetCursor();
    // The window closes after a calculation only if the result was shown and the session asks for
    // it; otherwise it stays open for further changes.
    if (shown && session_.ClosesAfterResult()) {
        unload(true);
    }
}

// QDialog comes here when the window is closed by its frame. unload ends in QDialog::done and not
// in reject(), so the call does not come back here.
void frmAnchor::reject()
{
    // A close request of the system keeps the result and the code.
    unload(result_ == -1);
}

void frmAnchor::unload(bool positive)
{
    // Cleared first, so that an activate still waiting in the timer queue finds the form unloaded
    // and does nothing.
    loaded_ = false;
    if (connection_.isOpen()) {
        try {
            // If the regular closing fails with a VbError, the connection is closed directly; the
            // error must not keep the dialog from ending.
            ADOFunction::CloseConnection(connection_);
        } catch (const VbError&) {
            connection_.close();
        }
    }
    QDialog::done(positive ? QDialog::Accepted : QDialog::Rejected);
}

void frmAnchor::fatalExit()
{
    // The result is set and the connection closed before the fatal message. Load still returns
    // false afterwards, so ShowForm comes back with 0 if control returns from here.
    result_ = 0;
    unload(false);
    basAnchor::FatalErrorExit(lib_.Sink());
}

// Runs one step of the window and turns a std::exception into a message, since exceptions must not
// travel through Qt's event loop. The button handlers ignore the return value and leave the window
// open; Load uses it to give up.
bool frmAnchor::guarded(const char* step, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        showFailure(step, e);
        return false;
    }
}

void frmAnchor::showFailure(const char* step, const std::exception& e)
{
    // The step name starts the sentence: "計算" becomes "計算でエラーが発生しました。", followed by what the
    // exception tells.
    ShowRunError(lib_.Sink(), std::string(step) + "でエラーが発生しました。", e);
}

// Reduces the outcome to a yes or no: true only for -1, false after a cancel and after a failed
// Load alike.
bool ShowConditionsForm(QWidget* parent, clsAnchor& lib, ConditionsFormServices& services)
{
    return frmAnchor::ShowForm(parent, lib, services) == -1;
}

} // namespace tarvek::anchor::forms
