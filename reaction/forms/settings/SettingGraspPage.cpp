/*
 * Builds the GRASP page, whose three groups edit the depth rule with its cover, the two steel
 * stresses and the bearing-plate values. Handlers write the entries into the session's Rec and
 * Rec2, and Load fills the widgets from them. Load also puts default stresses into Rec, so loading
 * the page can change the record. In the Rec fields that Load reads, 0 stands for a value not set,
 * while the cover has its own not-entered mark because 0 is a permitted cover.
 */
#include "reaction/forms/settings/SettingGraspPage.h"

#include "common/notentered.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/SettingSession.h"
#include "reaction/forms/UnitCaptions.h"
#include "reaction/forms/settings/SettingFigures.h"
#include "reaction/forms/settings/SettingPartners.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

widgets::NumberBox* graspNumberBox(QWidget* parent, const QString& name, const QString& picture, double minimum,
                                   double maximum)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(name);
    box->setFormat(picture);
    box->setDisplayFormat(picture + QStringLiteral(";;"));
    box->setDecimals(0);
    box->setRange(minimum, maximum);
    box->setClearOnDelete(true);
    return box;
}

} // namespace

SettingGraspPage::SettingGraspPage(SettingSession& session, SettingPartners& partners, std::array<float, 2> defaults,
                                   QWidget* parent)
    : QWidget(parent), session_(session), defaults_(defaults)
{
    auto* layout = new QVBoxLayout(this);
    auto* outer = new QGroupBox(QStringLiteral("GRASP設定"), this);
    auto* outerLayout = new QVBoxLayout(outer);

    auto* depth = new QGroupBox(QStringLiteral("有効高の設定"), outer);
    auto* depthLayout = new QGridLayout(depth);
    const char* const captions[] = {"有効高(d) ＝ RC受圧板厚さ(h)－芯かぶり(c)－鉄筋径(D16) ",
                                    "有効高(d) ＝ RC受圧板厚さ(h)－芯かぶり(c) "};
    for (int i = 0; i < 2; ++i) {
        rules_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(captions[i]), depth);
        rules_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OptGraspd%1").arg(i));
        depthLayout->addWidget(rules_[static_cast<std::size_t>(i)], i, 0, 1, 3);
        // toggled also fires for the button being switched off, which is dropped here so that one
        // change stores one rule. Rule 0, with D16 taken off, goes with image 1 and rule 1 with
        // image 2. The handler uses figure_, which is created after this loop, so no button may be
        // checked before then.
        connect(rules_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            session_.Rec2.Grasp_dType = static_cast<std::int16_t>(i);
            figure_->setImage(i + 1);
        });
    }
    figure_ = new DepthRuleFigure(depth);
    figure_->setObjectName(QStringLiteral("PicGRASP"));
    depthLayout->addWidget(figure_, 2, 0, 1, 3);
    cover_ = graspNumberBox(depth, QStringLiteral("imNGraspc"), QStringLiteral("##0"), 0, 200);
    depthLayout->addWidget(new QLabel(QStringLiteral("芯かぶり"), depth), 3, 0);
    depthLayout->addWidget(cover_, 3, 1);
    depthLayout->addWidget(new QLabel(QStringLiteral("(mm)"), depth), 3, 2);
    // An emptied box stores the not-entered mark and not 0, since 0 lies within the box's range;
    // Load tests for the same mark.
    connect(cover_, &widgets::NumberBox::changed, this,
            [this] { session_.Rec2.Grasp_c = cover_->value() ? *cover_->value() : kNotEnteredDouble; });
    outerLayout->addWidget(depth);

    auto* steel = new QGroupBox(QStringLiteral("鋼材の応力度"), outer);
    auto* steelLayout = new QGridLayout(steel);
    grid_ = new widgets::SpreadGrid(steel);
    grid_->setObjectName(QStringLiteral("spdGrasp"));
    grid_->setMaxCols(1);
    grid_->setMaxRows(2);
    widgets::CommonControl::SetSpreadStyle(*grid_);
    widgets::CommonControl::ResetSpreadProperty(*grid_);
    // Cells are addressed by column, then row: (1, 0) is the column heading, (0, 1) and (0, 2) are
    // row headings, and the values sit in (1, 1) and (1, 2).
    grid_->setText(1, 0, QStringLiteral("鋼材"));
    grid_->setText(0, 1, QStringLiteral("許容曲げ応力度　σsa1"));
    grid_->setText(0, 2, QStringLiteral("許容せん断応力度　τsa1"));
    // The lower limit of 0.1 leaves 0 free to mean a stress that is not set.
    grid_->setNumberFormat(1, 1, 1, 0.1, 999.9);
    grid_->setNumberFormat(1, 2, 1, 0.1, 999.9);
    grid_->setEditModeReplace(true);
    grid_->setMinimumHeight(80);
    steelLayout->addWidget(grid_, 0, 0);
    steelLayout->addWidget(new QLabel(QStringLiteral("(N/mm²)"), steel), 0, 1);
    auto* reference = new QPushButton(QStringLiteral("参考値"), steel);
    reference->setObjectName(QStringLiteral("cmdG1_8"));
    steelLayout->addWidget(reference, 0, 2);
    connect(reference, &QPushButton::clicked, this, [this, &partners] {
        float sigma = 0;
        float tau = 0;
        // Only a result of -1 takes over the two values; after any other result the record keeps
        // its stresses and the grid is shown again from it.
        if (partners.ShowSteelAllowables(window(), sigma, tau) == -1) {
            session_.Rec.G_Ouryokudo[1] = sigma;
            session_.Rec.G_Ouryokudo[2] = tau;
        }
        showStresses();
    });
    // A change in either cell writes both stresses, bending to index 1 and shear to index 2. An
    // empty cell is stored as 0, which showStresses turns back into an empty cell.
    connect(grid_, &widgets::SpreadGrid::changed, this, [this](int, int) {
        session_.Rec.G_Ouryokudo[1] = static_cast<float>(grid_->number(1, 1).value_or(0.0));
        session_.Rec.G_Ouryokudo[2] = static_cast<float>(grid_->number(1, 2).value_or(0.0));
    });
    outerLayout->addWidget(steel);

    auto* plate = new QGroupBox(QStringLiteral("鋼製支圧板の検討"), outer);
    auto* plateLayout = new QGridLayout(plate);
    percent_ = graspNumberBox(plate, QStringLiteral("txtG1_5"), QStringLiteral("##0"), 1, 100);
    capacity_ = graspNumberBox(plate, QStringLiteral("imnG1_8"), QStringLiteral("###0"), 0, 9999);
    plateLayout->addWidget(new QLabel(QStringLiteral("１次緊張定着荷重 Tt　　設計アンカー力の"), plate), 0, 0);
    plateLayout->addWidget(percent_, 0, 1);
    plateLayout->addWidget(new QLabel(QStringLiteral("％ とする"), plate), 0, 2);
    plateLayout->addWidget(new QLabel(QStringLiteral("地盤の限界支持力"), plate), 1, 0);
    plateLayout->addWidget(capacity_, 1, 1);
    plateLayout->addWidget(new QLabel(QStringLiteral("(kN/m²)"), plate), 1, 2);
    connect(percent_, &widgets::NumberBox::changed, this, [this] {
        if (!percent_->value())
            return;
        // G_TL_X has to be stored first because PrimaryTensionLoad works from the record. Without
        // a result the earlier G_TL stays. The cast has room to spare, as the box is set to whole
        // numbers from 1 to 100.
        session_.Rec.G_TL_X = static_cast<std::int16_t>(*percent_->value());
        if (const auto tt = settings::PrimaryTensionLoad(session_.Rec))
            session_.Rec.G_TL = *tt;
    });
    connect(capacity_, &widgets::NumberBox::changed, this, [this] {
        const auto v = capacity_->value();
        // An empty box and an entered 0 both end as 0, which Load takes as not set and does not
        // show.
        session_.Rec.G_Jiban = v && *v != 0.0 ? static_cast<float>(*v) : 0.0f;
    });
    outerLayout->addWidget(plate);
    layout->addWidget(outer);
    layout->addStretch();
}

void SettingGraspPage::Load()
{
    typHanInf& rec = session_.Rec;
    if (rec.G_TL_X != 0)
        percent_->setValue(rec.G_TL_X);
    if (rec.G_Jiban != 0.0f)
        SetNumberBoxValue(*capacity_, rec.G_Jiban);
    const int rule = session_.Rec2.Grasp_dType;
    if (rule == 0 || rule == 1) {
        rules_[static_cast<std::size_t>(rule)]->setChecked(true);
        // Set directly as well, because setChecked on a button that is already checked emits no
        // toggled.
        figure_->setImage(rule + 1);
    }
    if (!isNotEntered(session_.Rec2.Grasp_c))
        cover_->setValue(session_.Rec2.Grasp_c);
    // A stress not set takes the table's short-term value; a table that could
    // not be read leaves it 0.
    if (rec.G_Ouryokudo[1] == 0.0f)
        rec.G_Ouryokudo[1] = defaults_[0];
    // The two stresses are tested separately: with 0 stored for bending and 120 for shear, bending
    // becomes defaults_[0] and the 120 stays.
    if (rec.G_Ouryokudo[2] == 0.0f)
        rec.G_Ouryokudo[2] = defaults_[1];
    showStresses();
}

void SettingGraspPage::showStresses()
{
    const typHanInf& rec = session_.Rec;
    // A stored 0 is passed as no value, so the cell is left empty and does not show a number below
    // its permitted range.
    grid_->setNumber(1, 1, rec.G_Ouryokudo[1] != 0.0f ? std::optional<float>(rec.G_Ouryokudo[1]) : std::nullopt);
    grid_->setNumber(1, 2, rec.G_Ouryokudo[2] != 0.0f ? std::optional<float>(rec.G_Ouryokudo[2]) : std::nullopt);
}

} // namespace tarvek::reaction::forms
