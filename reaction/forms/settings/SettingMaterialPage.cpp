/*
 * Edits the material strengths, moduli and safety factors of the session's working limit-state
 * object. Boxes and name fields write their own field on each change, and the reference buttons
 * take values from a partner dialog into both widgets and object. The factor grid has rows 1 to 4
 * for the ultimate limit state and row 5 for serviceability; SafetyFactorCell and
 * StoreSafetyFactorCell translate between its cells and the factor object. Captions and factors
 * share that grid, so fillGrid clears it, restores the captions through SetWakuzaiTexts and then
 * writes the numbers.
 */
#include "reaction/forms/settings/SettingMaterialPage.h"

#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/CDataGammaKeisuu.h"
#include "reaction/engine/SettingSession.h"
#include "reaction/forms/settings/SettingLimitStateKit.h"
#include "reaction/forms/settings/SettingPartners.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include <memory>

namespace tarvek::reaction::forms {

SettingMaterialPage::SettingMaterialPage(SettingSession& session, SettingPartners& partners, QWidget* parent)
    : QWidget(parent), session_(session), partners_(partners)
{
    auto* layout = new QVBoxLayout(this);
    // The store functions below capture s by reference and so refer to the session's object
    // itself, not to this local name. They stay valid after the constructor ends, but only while
    // Seinou remains at the same address; its contents may be replaced.
    CDataSeinouKeisuu& s = session_.Seinou;

    frameMaterial_ = new QGroupBox(this);
    frameMaterial_->setObjectName(QStringLiteral("FrameWaku"));
    auto* frameGrid = new QGridLayout(frameMaterial_);
    fck_ = LimitStateBox(frameMaterial_, QStringLiteral("imNfck"), 0, 1, 50, [&s](float v) { s.fck = v; });
    ec_ = LimitStateBox(frameMaterial_, QStringLiteral("imNEc"), 1, 0.1, 99.9, [&s](float v) { s.Ec = v; });
    frameGrid->addWidget(new QLabel(QStringLiteral("設計基準強度\n（圧縮強度の特性値)  f'ck ＝"), frameMaterial_), 0,
                         0);
    frameGrid->addWidget(fck_, 0, 1);
    frameGrid->addWidget(new QLabel(QStringLiteral("(N/mm²)"), frameMaterial_), 0, 2);
    frameGrid->addWidget(new QLabel(QStringLiteral("ヤング係数  Ec   ＝"), frameMaterial_), 1, 0);
    frameGrid->addWidget(ec_, 1, 1);
    frameGrid->addWidget(new QLabel(QStringLiteral("(kN/mm²)"), frameMaterial_), 1, 2);
    auto* frameRef = new QPushButton(QStringLiteral("参考値"), frameMaterial_);
    frameRef->setObjectName(QStringLiteral("CmdWakuzai"));
    frameGrid->addWidget(frameRef, 0, 3);
    connect(frameRef, &QPushButton::clicked, this, [this] {
        float fck = 0;
        float ec = 0;
        // A result other than -1 leaves both the boxes and the object as they were.
        if (partners_.ShowFrameMaterialValues(window(), fck, ec) != -1)
            return;
        fck_->setValue(fck);
        ec_->setValue(ec);
        // Writing the fields after the boxes leaves the dialog's own values in the object,
        // whatever the changed handlers of the boxes stored in between.
        session_.Seinou.fck = fck;
        session_.Seinou.Ec = ec;
    });
    layout->addWidget(frameMaterial_);

    auto* rebar = new QGroupBox(QStringLiteral("主鉄筋"), this);
    auto* rebarGrid = new QGridLayout(rebar);
    rebarName_ = new QLineEdit(rebar);
    rebarName_->setObjectName(QStringLiteral("imTTekkin"));
    fyk_ = LimitStateBox(rebar, QStringLiteral("imNTekkin_fyk"), 0, 1, 999, [&s](float v) { s.fyk = v; });
    es_ = LimitStateBox(rebar, QStringLiteral("imNTekkin_Es"), 0, 1, 999, [&s](float v) { s.Es = v; });
    rebarGrid->addWidget(new QLabel(QStringLiteral("主鉄筋の材質"), rebar), 0, 0);
    rebarGrid->addWidget(rebarName_, 0, 1);
    rebarGrid->addWidget(new QLabel(QStringLiteral("引張降伏強度の特性値  fyk  ＝"), rebar), 1, 0);
    rebarGrid->addWidget(fyk_, 1, 1);
    rebarGrid->addWidget(new QLabel(QStringLiteral("(N/mm²)"), rebar), 1, 2);
    rebarGrid->addWidget(new QLabel(QStringLiteral("ヤング係数  Es   ＝"), rebar), 2, 0);
    rebarGrid->addWidget(es_, 2, 1);
    rebarGrid->addWidget(new QLabel(QStringLiteral("(kN/mm²)"), rebar), 2, 2);
    auto* rebarRef = new QPushButton(QStringLiteral("参考値"), rebar);
    rebarRef->setObjectName(QStringLiteral("CmdTekkin0"));
    rebarGrid->addWidget(rebarRef, 0, 3);
    // QLineEdit emits textChanged for setText as well as for typing, so Load passes through here
    // too and stores the same name again.
    connect(rebarName_, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.Seinou.Tekkin = text.toStdString(); });
    connect(rebarRef, &QPushButton::clicked, this, [this] {
        std::string name;
        float fyk = 0;
        float es = 0;
        if (partners_.ShowRebarValues(window(), name, fyk, es) != -1)
            return;
        rebarName_->setText(QString::fromStdString(name));
        fyk_->setValue(fyk);
        es_->setValue(es);
        // As with the frame material, the fields are set last so that the dialog's values stand.
        session_.Seinou.Tekkin = name;
        session_.Seinou.fyk = fyk;
        session_.Seinou.Es = es;
    });
    layout->addWidget(rebar);

    auto* stirrup = new QGroupBox(QStringLiteral("スターラップ"), this);
    auto* stirrupGrid = new QGridLayout(stirrup);
    stirrupName_ = new QLineEdit(stirrup);
    stirrupName_->setObjectName(QStringLiteral("imTStirrup"));
    fwyk_ = LimitStateBox(stirrup, QStringLiteral("imNStirrup_fwyk"), 0, 1, 999, [&s](float v) { s.fwyk = v; });
    stirrupGrid->addWidget(new QLabel(QStringLiteral("スターラップの材質"), stirrup), 0, 0);
    stirrupGrid->addWidget(stirrupName_, 0, 1);
    stirrupGrid->addWidget(new QLabel(QStringLiteral("引張降伏強度の特性値  fwyk ＝"), stirrup), 1, 0);
    stirrupGrid->addWidget(fwyk_, 1, 1);
    stirrupGrid->addWidget(new QLabel(QStringLiteral("(N/mm²)"), stirrup), 1, 2);
    auto* stirrupRef = new QPushButton(QStringLiteral("参考値"), stirrup);
    stirrupRef->setObjectName(QStringLiteral("CmdTekkin1"));
    stirrupGrid->addWidget(stirrupRef, 0, 3);
    connect(stirrupName_, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.Seinou.Stirrup = text.toStdString(); });
    connect(stirrupRef, &QPushButton::clicked, this, [this] {
        std::string name;
        float fwyk = 0;
        float es = 0;
        // The stirrups take the name and the strength; the modulus is not theirs.
        if (partners_.ShowRebarValues(window(), name, fwyk, es) != -1)
            return;
        stirrupName_->setText(QString::fromStdString(name));
        fwyk_->setValue(fwyk);
        session_.Seinou.Stirrup = name;
        session_.Seinou.fwyk = fwyk;
    });
    layout->addWidget(stirrup);

    auto* factors = new QGroupBox(QStringLiteral("安全係数"), this);
    auto* factorLayout = new QVBoxLayout(factors);
    grid_ = new widgets::SpreadGrid(factors);
    grid_->setObjectName(QStringLiteral("SprdAnzenKeisuu"));
    grid_->setMaxCols(7);
    grid_->setMaxRows(5);
    grid_->setColumnHeaderRows(2);
    widgets::CommonControl::SetSpreadStyle(*grid_);
    widgets::CommonControl::ResetSpreadProperty(*grid_);
    // Header calls take the header row first and then the column, while cell calls take the column
    // first and then the row. Here (0, 1) is the top header row over column 1, spanned across
    // columns 1 and 2; in setText(0, 5) it is column 0 of row 5. Header cell (1, 1) gets its text
    // in SetWakuzaiTexts because it contains the material name.
    grid_->setHeaderText(0, 1, QStringLiteral("材料係数"));
    grid_->setHeaderSpan(0, 1, 1, 2);
    grid_->setHeaderText(1, 2, QStringLiteral("鋼材γs"));
    grid_->setHeaderText(0, 3, QStringLiteral("部材係数\nγb"));
    grid_->setHeaderSpan(0, 3, 2, 2);
    grid_->setHeaderText(0, 5, QStringLiteral("構造解析\n係数\nγa"));
    grid_->setHeaderSpan(0, 5, 2, 1);
    grid_->setHeaderText(0, 6, QStringLiteral("荷重係数\nγf"));
    grid_->setHeaderSpan(0, 6, 2, 1);
    grid_->setHeaderText(0, 7, QStringLiteral("構造物\n係数\nγi"));
    grid_->setHeaderSpan(0, 7, 2, 1);
    grid_->setText(0, 1, QStringLiteral("終局限界状態"));
    grid_->setText(0, 5, QStringLiteral("使用限界状態"));
    grid_->setCellSpan(0, 1, 1, 4); // one heading over the four ultimate rows
    // Every cell first becomes a number from 0.01 to 9.99. The caption cells are turned into
    // static text further down, so this loop has to run before them.
    for (int c = 1; c <= 7; ++c) {
        for (int r = 1; r <= 5; ++r) {
            // two decimals, as the reference values show them
            grid_->setCellType(c, r, widgets::CellType::Float);
            grid_->setNumberFormat(c, r, 2, 0.01, 9.99);
        }
    }
    // One cell over the four ultimate rows for every factor but γb.
    for (int c : {1, 2, 5, 6, 7})
        grid_->setCellSpan(c, 1, 1, 4);
    // In the ultimate rows column 3 holds the name of the resistance and column 4 its γb.
    // Serviceability has a single γb without a name, so its cell covers both columns.
    grid_->setCellSpan(3, 5, 2, 1);
    for (int r = 1; r <= 4; ++r) {
        grid_->setCellType(3, r, widgets::CellType::StaticText);
        grid_->setLocked(3, r, true);
    }
    // γs has no entry for serviceability. The cell is locked and shows the dash that
    // SetWakuzaiTexts puts there.
    grid_->setCellType(2, 5, widgets::CellType::StaticText);
    grid_->setLocked(2, 5, true);
    grid_->setMinimumHeight(170);
    factorLayout->addWidget(grid_);
    auto* factorRef = new QPushButton(QStringLiteral("参考値"), factors);
    factorRef->setObjectName(QStringLiteral("CmdAnzenKeisuu"));
    factorLayout->addWidget(factorRef);
    layout->addWidget(factors);
    layout->addStretch();

    // A typed 0 is blanked just like an emptied cell. The value is still passed on as it was read,
    // either absent or 0, and StoreSafetyFactorCell decides what the object receives. GammaKeisuu
    // is dereferenced without a test, so the limit-state object must hold a factor set by then.
    connect(grid_, &widgets::SpreadGrid::changed, this, [this](int c, int r) {
        const std::optional<double> v = grid_->number(c, r);
        if (!v || *v == 0.0)
            grid_->setText(c, r, QString());
        settings::StoreSafetyFactorCell(*session_.Seinou.GammaKeisuu(), c, r, v);
    });
    connect(factorRef, &QPushButton::clicked, this, [this] {
        // The dialog fills a new factor object, so cancelling cannot disturb the current one. On
        // acceptance the whole set is replaced, not merged, and the grid is read again from it.
        auto gamma = std::make_shared<CDataGammaKeisuu>();
        if (partners_.ShowSafetyFactors(window(), material_.toStdString(), *gamma) != -1)
            return;
        session_.Seinou.setGammaKeisuu(gamma);
        fillGrid();
    });
}

// The captions use the last material given to SetWakuzaiTexts, so that call may come before or
// after this one. Values marked as not entered leave their boxes empty.
void SettingMaterialPage::Load()
{
    const CDataSeinouKeisuu& s = session_.Seinou;
    fillGrid();
    ShowLimitStateValue(*fck_, s.fck);
    ShowLimitStateValue(*ec_, s.Ec);
    ShowLimitStateValue(*fyk_, s.fyk);
    ShowLimitStateValue(*es_, s.Es);
    ShowLimitStateValue(*fwyk_, s.fwyk);
    rebarName_->setText(QString::fromStdString(s.Tekkin));
    stirrupName_->setText(QString::fromStdString(s.Stirrup));
}

void SettingMaterialPage::fillGrid()
{
    // Clearing all 35 cells also wipes the resistance names in column 3 and the dash in row 5.
    // That is why the captions are restored after this loop and before the numbers.
    for (int c = 1; c <= 7; ++c) {
        for (int r = 1; r <= 5; ++r)
            grid_->setText(c, r, QString());
    }
    SetWakuzaiTexts(material_);
    const CDataGammaKeisuu& g = *session_.Seinou.GammaKeisuu();
    for (int c = 1; c <= 7; ++c) {
        for (int r = 1; r <= 5; ++r) {
            // A cell without a value is skipped and keeps its blank, or the caption just restored.
            if (const auto v = settings::SafetyFactorCell(g, c, r))
                grid_->setNumber(c, r, *v);
        }
    }
}

// Besides the texts, this keeps the material for later: the safety-factor dialog is opened with it
// and fillGrid repeats it. The factors already in the grid are not touched.
void SettingMaterialPage::SetWakuzaiTexts(const QString& material)
{
    // fillGrid passes material_ itself, so this can be a self-assignment, which QString allows.
    material_ = material;
    frameMaterial_->setTitle(material);
    grid_->setHeaderText(1, 1, material + QStringLiteral("γc"));
    grid_->setText(3, 1, QStringLiteral("曲げ・軸耐力"));
    grid_->setText(3, 2, material + QStringLiteral("が負担するせん断耐力"));
    grid_->setText(3, 3, QStringLiteral("せん断補強筋が負担するせん断耐力"));
    grid_->setText(3, 4, QStringLiteral("斜め圧縮破壊耐力"));
    grid_->setText(2, 5, QStringLiteral("－"));
    // Every caption and member name whole at the program's font: the window
    // widens to the table rather than cutting them.
    grid_->fitColumnsToTexts();
    // The width is measured after the columns were fitted, so the order matters. A table 900 wide
    // sets a minimum of 900, and one of 1500 is held to 1200 so that the page does not grow
    // without limit.
    grid_->setMinimumWidth(std::min(grid_->fullWidth(), 1200));
}

} // namespace tarvek::reaction::forms
