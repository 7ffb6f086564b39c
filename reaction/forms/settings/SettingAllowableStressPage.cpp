/*
 * Builds the allowable-stress page and keeps it in step with the session's record. Load fills the
 * one-row grid and marks the two formula choices. After that, a grid edit goes through readGrid,
 * which copies the whole row back, while a click on a formula button writes its index straight to
 * the record. The reference button fills the same cells and then calls readGrid itself.
 * ApplyBodyType and SetWakuzaiTexts assign no record field; they fit the lock, the visible frames
 * and the captions to the body type and the material name.
 */
#include "reaction/forms/settings/SettingAllowableStressPage.h"

#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"
#include "reaction/engine/SettingSession.h"
#include "reaction/forms/settings/SettingPartners.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

// Grid columns count from 1, so column 4 is the one captioned line3[3], τpa, and it is stored in
// Kyoyou[4].
constexpr int kPunchingShearColumn = 4;
// Decimals of the six cells in gravitational units.
constexpr int kAllowableDecimals[] = {1, 0, 2, 2, 1, 0};

} // namespace

SettingAllowableStressPage::SettingAllowableStressPage(SettingSession& session, SettingPartners& partners,
                                                       QWidget* parent)
    : QWidget(parent), session_(session)
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // Laid out in gravitational units; the dialog's SI switch rewrites the
    // unit and adds the decimal SI values need.
    unitLabel_ = new QLabel(QStringLiteral("(kgf/cm2)"), this);
    unitLabel_->setObjectName(QStringLiteral("lblKyoyouUnit"));
    top->addWidget(unitLabel_);
    top->addStretch();
    auto* reference = new QPushButton(QStringLiteral("参考値"), this);
    reference->setObjectName(QStringLiteral("cmdKyoyoCon"));
    top->addWidget(reference);
    layout->addLayout(top);
    // The lambda holds partners by reference and the page keeps no member for it, so partners has
    // to outlive the page, just as the session does.
    connect(reference, &QPushButton::clicked, this, [this, &partners] { takeConcreteAllowables(partners); });

    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QStringLiteral("spdKyoyou"));
    grid_->setMaxCols(6);
    grid_->setMaxRows(1);
    grid_->setColumnHeaderRows(3);
    widgets::CommonControl::SetSpreadStyle(*grid_);
    widgets::CommonControl::ResetSpreadProperty(*grid_);
    // The top header row is split in two: columns 1 to 5 belong to the frame material, whose name
    // SetWakuzaiTexts writes at column 1, and column 6 to the rebar.
    grid_->setHeaderSpan(0, 1, 1, 5);
    grid_->setHeaderText(0, 6, QStringLiteral("鉄筋"));
    const char* const line2[] = {"設計基準\n強度",     "許容圧縮\n応力度",
                                 "許容せん\n断応力度", "許容押し抜きせん断\n応力度",
                                 "許容付着\n応力度",   "許容引張\n応力度"};
    const char* const line3[] = {"σck", "σca", "τca", "τpa", "τoa", "σsa"};
    for (int c = 1; c <= 6; ++c) {
        grid_->setHeaderText(1, c, QString::fromUtf8(line2[c - 1]));
        grid_->setHeaderText(2, c, QString::fromUtf8(line3[c - 1]));
        // Float cells: the stored singles would otherwise show their binary tails (0.39 as 0.38999998).
        grid_->setCellType(c, 1, widgets::CellType::Float);
        grid_->setNumberFormat(c, 1, kAllowableDecimals[c - 1], 0.0, 99999.0);
    }
    grid_->fitColumnsToTexts();
    grid_->setEditModeReplace(true);
    grid_->setMinimumHeight(110);
    layout->addWidget(grid_);
    connect(grid_, &widgets::SpreadGrid::changed, this, [this](int, int) { readGrid(); });

    auto* stressFrame = new QGroupBox(QStringLiteral("せん断応力度 τc の照査方法"), this);
    auto* stressLayout = new QVBoxLayout(stressFrame);
    // The array index is the value stored in Type_SendanOuryoku, not the position on screen: the
    // formula with j is 1 and stands first, the one without j is 0.
    stressOptions_[1] = new QRadioButton(QStringLiteral("最大せん断応力度　　τc ＝ Smax / (b・j・d)"), stressFrame);
    stressOptions_[0] = new QRadioButton(QStringLiteral("平均せん断応力度　　τc ＝ Smax / (b・d)"), stressFrame);
    stressLayout->addWidget(stressOptions_[1]);
    stressLayout->addWidget(stressOptions_[0]);
    layout->addWidget(stressFrame);

    scFrame_ = new QGroupBox(this);
    scFrame_->setObjectName(QStringLiteral("FrameSc"));
    auto* scLayout = new QVBoxLayout(scFrame_);
    // The index runs the other way here: 0 is the formula with j, 1 the one without. The pair
    // named in the first note below is therefore stored as Type_SendanOuryoku 1 with Type_Sendan
    // 0.
    scOptions_[0] = new QRadioButton(QStringLiteral("Sc ＝ τa・b・d・j / 2"), scFrame_);
    scOptions_[1] = new QRadioButton(QStringLiteral("Sc ＝ τa・b・d / 2"), scFrame_);
    scLayout->addWidget(scOptions_[0]);
    scLayout->addWidget(scOptions_[1]);
    layout->addWidget(scFrame_);
    for (int i = 0; i < 2; ++i) {
        stressOptions_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optSendanOuryoku%1").arg(i));
        scOptions_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optSendan%1").arg(i));
        // setChecked does not emit clicked, so Load can mark a button without writing to the
        // record.
        connect(stressOptions_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { session_.Rec.Type_SendanOuryoku = static_cast<std::int16_t>(i); });
        connect(scOptions_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { session_.Rec.Type_Sendan = static_cast<std::int16_t>(i); });
    }

    scNotes_ = new QWidget(this);
    auto* notes = new QVBoxLayout(scNotes_);
    notes->addWidget(new QLabel(
        QStringLiteral(
            "※「のり枠工の設計・施工指針」　（社)全国特定法面保護協会　　　　　では、以下の式を選択します。\n"
            "「フリーフレーム工法　設計・施工の手引き」　フリーフレーム協会\n"
            "　　τc ＝ Smax / (b・j・d)　　Sc ＝ τa・b・d・j / 2"),
        scNotes_));
    notes->addWidget(
        new QLabel(QStringLiteral("※「グラウンドアンカー設計・施工要領」 NEXCO　では、以下の式を選択します。\n"
                                  "　　τc ＝ Smax / (b・d)　　Sc ＝ τa・b・d / 2"),
                   scNotes_));
    layout->addWidget(scNotes_);
    layout->addStretch();
}

void SettingAllowableStressPage::Load()
{
    // Zero stands for an empty cell: it is shown blank here, and readGrid turns a blank back into
    // 0. A typed 0 therefore comes back blank at the next Load.
    for (int i = 1; i <= 6; ++i) {
        const float v = session_.Rec.Kyoyou[i];
        grid_->setNumber(i, 1, v != 0.0f ? std::optional<float>(v) : std::nullopt);
    }
    const int stress = session_.Rec.Type_SendanOuryoku;
    // A value other than 0 or 1 matches no button; it stays in the record until the user clicks
    // one.
    if (stress == 0 || stress == 1)
        stressOptions_[static_cast<std::size_t>(stress)]->setChecked(true);
    const int sc = session_.Rec.Type_Sendan;
    if (sc == 0 || sc == 1)
        scOptions_[static_cast<std::size_t>(sc)]->setChecked(true);
}

void SettingAllowableStressPage::readGrid()
{
    for (int i = 1; i <= 6; ++i)
        session_.Rec.Kyoyou[i] = static_cast<float>(grid_->number(i, 1).value_or(0.0));
    // Kyoyou[1] is σck. It is copied whichever cell was edited, which keeps the two fields equal
    // after an edit.
    session_.Rec.Shiatsu[1] = session_.Rec.Kyoyou[1];
}

void SettingAllowableStressPage::takeConcreteAllowables(SettingPartners& partners)
{
    std::array<float, 6> values{};
    // -1 is the answer that accepts the row; with another result the grid and the record stay as
    // they were.
    if (partners.ShowConcreteAllowables(window(), session_.Rec.Type_Han, values) != -1)
        return;
    // values counts from 0 and the columns from 1, so values[3] lands in column 4, τpa.
    for (int i = 1; i <= 6; ++i) {
        const float v = values[static_cast<std::size_t>(i - 1)];
        grid_->setNumber(i, 1, v != 0.0f ? std::optional<float>(v) : std::nullopt);
    }
    readGrid();
}

// Works from Type_Han and Kouzou in the record, so it has to run again after either of them
// changes.
void SettingAllowableStressPage::ApplyBodyType()
{
    const settings::BodyTypeControls c = settings::ControlsForBodyType(session_.Rec.Type_Han, session_.Rec.Kouzou);
    // The lock does not take the column out of readGrid: its number is still copied to Kyoyou[4]
    // when another cell is edited.
    grid_->setLocked(kPunchingShearColumn, 1, !c.PunchingShearEditable);
    if (c.PunchingShearEditable) {
        // Both colours are set back here because an earlier body type may have left the cell
        // painted over.
        grid_->setBackColor(kPunchingShearColumn, 1, QColor(255, 255, 255));
        grid_->setForeColor(kPunchingShearColumn, 1, QColor(0, 0, 0));
    } else {
        // Locked and painted in the button face, so that the value is not readable.
        const QColor face = widgets::fromVbColor(widgets::VbSystemColor::kButtonFace);
        grid_->setBackColor(kPunchingShearColumn, 1, face);
        grid_->setForeColor(kPunchingShearColumn, 1, face);
    }
    scFrame_->setVisible(c.ConcreteShearFormulasVisible);
    scNotes_->setVisible(c.ConcreteShearFormulasVisible);
}

void SettingAllowableStressPage::SetWakuzaiTexts(const QString& material)
{
    grid_->setHeaderText(0, 1, material);
    scFrame_->setTitle(material + QStringLiteral("の負担するせん断力 Sc の算出式"));
}

} // namespace tarvek::reaction::forms
