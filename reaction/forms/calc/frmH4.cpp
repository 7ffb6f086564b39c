/*
 * Builds the dialog around one set of members, model_, limit_ and plateWidth_, which the controls
 * change while it is open. Whether a plate width is passed decides the captions, object names and
 * legend, and whether there is a box for u. The static ShowForm overloads load these members from
 * the caller, run the dialog and copy them back when okFlag() is -1, so a cancelled dialog leaves
 * the caller's values as they were. A click on a picture is passed to its option button, so both
 * routes end in chooseModel, which veils the old picture and clears the new one.
 */
#include "reaction/forms/calc/frmH4.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/forms/WindowHelpers.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace tarvek::reaction::forms {
namespace {

// One framed cell of the limit table. The table's grid has spacing 0, so the frames of
// neighbouring cells meet and serve as its rules.
QLabel* limitTableCell(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFrameShape(QFrame::Box);
    label->setMargin(3);
    return label;
}

// The calculation dialogs' captions write u and h full width where the
// formulas of the layout conditions do not.
constexpr std::array<const char*, kVirtualBeamModels> kRecordCaptions{
    "b = u + d", "b = ｕ + 2・d", "b = ｕ + ｈ", "b = ｕ + 2・ｈ", "b = d", "b = 2・d", "b = h", "b = 2・h"};

// Upper end of the u box in mm, also used to clamp the incoming width, so the box and plateWidth_
// start within the same range.
constexpr double kPlateWidthMax = 999.0;

} // namespace

// The presence of plateWidth, not its value, selects the variant: a width of 0 still gives the u
// box, left empty. The controls are filled from the members only after all of them exist.
frmH4::frmH4(std::int16_t model, std::int16_t limit, QWidget* parent, std::optional<float> plateWidth)
    : QDialog(parent), picSrc_(VirtualBeamVeil()), model_(model), limit_(limit), plateWidth_(plateWidth)
{
    const bool record = plateWidth.has_value();
    setWindowTitle(QStringLiteral("仮想梁幅の選択"));
    setObjectName(QStringLiteral("frmH4"));
    setModal(true);
    setFont(tarvek::forms::DialogFont());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* models = new QGridLayout;
    optH4_5_ = new QButtonGroup(this);
    for (int i = 0; i < kVirtualBeamModels; ++i) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        picture->setFrameShape(QFrame::Box);
        // A QLabel has no clicked signal, so the dialog watches its mouse events in eventFilter.
        picture->installEventFilter(this);
        auto* option = new QRadioButton(
            record ? QString::fromUtf8(kRecordCaptions[static_cast<std::size_t>(i)]) : VirtualBeamFormula(i), this);
        option->setObjectName((record ? QStringLiteral("optHarihaba_%1") : QStringLiteral("optH4_5_%1")).arg(i));
        optH4_5_->addButton(option, i);
        // Each picture row is followed by its row of options, four models across. Model 5 gives
        // row (5 / 4) * 2 = 2 and column 1, with its option below in row 3.
        const int row = (i / 4) * 2;
        models->addWidget(picture, row, i % 4, Qt::AlignCenter);
        models->addWidget(option, row + 1, i % 4, Qt::AlignCenter);
        Picture1_[static_cast<std::size_t>(i)] = picture;
    }
    layout->addLayout(models);

    auto* legend = new QHBoxLayout;
    if (record) {
        legend->addWidget(new QLabel(QStringLiteral("アンカープレート幅  u ＝"), this));
        imnAncPlate_ = new widgets::NumberBox(this);
        imnAncPlate_->setObjectName(QStringLiteral("imnAncPlate"));
        imnAncPlate_->setDecimals(0);
        imnAncPlate_->setRange(0.0, kPlateWidthMax);
        // A width outside the box's range comes in at its nearest end; 0 is
        // an empty box.
        if (*plateWidth_ != 0.0f) {
            // The member is clamped along with the box, so OK returns the clamped width even when
            // the user leaves it alone: 1200 comes back as 999.
            plateWidth_ = std::clamp(*plateWidth_, 0.0f, static_cast<float>(kPlateWidthMax));
            imnAncPlate_->setValue(*plateWidth_);
        }
        legend->addWidget(imnAncPlate_);
        legend->addWidget(new QLabel(QStringLiteral("(mm)"), this));
        legend->addSpacing(20);
        // Connected after the first value is set, so loading does not pass through this handler.
        // An emptied box stores 0, not nullopt, which keeps plateWidth_ filled for the whole life
        // of this variant.
        connect(imnAncPlate_, &widgets::NumberBox::changed, this,
                [this] { plateWidth_ = static_cast<float>(imnAncPlate_->value().value_or(0.0)); });
        for (const QString& text : {QStringLiteral("d : 有効高"), QStringLiteral("h : 梁高")})
            legend->addWidget(new QLabel(text, this));
    } else {
        for (const QString& text :
             {QStringLiteral("b : 仮想梁幅"), QStringLiteral("d : 有効高"), QStringLiteral("h : 梁高")}) {
            legend->addWidget(new QLabel(text, this));
        }
        legend->addWidget(new QLabel(QStringLiteral("u : プレート幅"), this));
    }
    legend->addStretch(1);
    layout->addLayout(legend);

    auto* limitFrame = new QGroupBox(QStringLiteral("仮想梁幅の制限"), this);
    auto* limitRow = new QHBoxLayout(limitFrame);
    auto* options = new QVBoxLayout;
    auto* limits = new QButtonGroup(this);
    const QString limitCaptions[2] = {QStringLiteral("部材断面の寸法によって制限する"),
                                      QStringLiteral("部材断面の寸法によって制限しない")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(limitCaptions[i], limitFrame);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        limits->addButton(option, i);
        options->addWidget(option);
    }
    options->addStretch(1);
    limitRow->addLayout(options);
    auto* table = new QGridLayout;
    table->setSpacing(0);
    QLabel* heading = limitTableCell(QStringLiteral("仮想梁幅の制限"), limitFrame);
    heading->setAlignment(Qt::AlignCenter);
    table->addWidget(heading, 0, 0, 1, 2);
    table->addWidget(limitTableCell(QStringLiteral("平板ブロック"), limitFrame), 1, 0);
    table->addWidget(limitTableCell(QStringLiteral("辺長(片側)×2 以下"), limitFrame), 1, 1);
    table->addWidget(limitTableCell(QStringLiteral("連続板"), limitFrame), 2, 0);
    table->addWidget(
        limitTableCell(QStringLiteral("スパン長 以下（等分布荷重時）\n辺長(片側)×2 以下（集中荷重時）"), limitFrame), 2,
        1);
    table->addWidget(new QLabel(QStringLiteral("※辺長(片側)の値が異なる場合は、短い方を採用"), limitFrame), 3, 0, 1, 2);
    limitRow->addLayout(table);
    layout->addWidget(limitFrame);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    layout->addLayout(buttons.row);
    // ok_ starts at 0 and is set here alone, so closing the dialog in another way reads as
    // cancelled.
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        ok_ = -1;
        accept();
    });

    // Load: the chosen model clear, every other one veiled.
    if (QAbstractButton* option = optH4_5_->button(model_)) {
        option->setChecked(true);
    }
    // A model outside 0..7 checks no option and leaves all eight pictures veiled. OK then hands
    // the same number back unless the user picks a model.
    for (int i = 0; i < kVirtualBeamModels; ++i) {
        showPicture(i, i == model_);
    }
    if (QAbstractButton* option = limits->button(limit_)) {
        option->setChecked(true);
    }
    // idClicked follows clicks, not setChecked, so the initial selection above does not reach
    // these handlers and has to draw its pictures itself.
    connect(optH4_5_, &QButtonGroup::idClicked, this, &frmH4::chooseModel);
    connect(limits, &QButtonGroup::idClicked, this, [this](int id) { limit_ = static_cast<std::int16_t>(id); });
}

std::int16_t frmH4::ShowForm(QWidget* parent, std::int16_t& intVal, std::int16_t& intLimit)
{
    frmH4 dialog(intVal, intLimit, parent);
    dialog.exec();
    if (dialog.okFlag() == -1) {
        intVal = dialog.model();
        intLimit = dialog.limit();
    }
    return dialog.okFlag();
}

// The width is passed even when it is 0, which is what brings up the u box. All three fields are
// written together after OK.
std::int16_t frmH4::ShowForm(QWidget* parent, typHanInf& exchange)
{
    frmH4 dialog(exchange.Type_Harihaba, exchange.KasouHariLimit, parent, exchange.Shiatsu[2]);
    dialog.exec();
    if (dialog.okFlag() == -1) {
        exchange.Type_Harihaba = dialog.model();
        exchange.KasouHariLimit = dialog.limit();
        exchange.Shiatsu[2] = dialog.plateWidth().value_or(0.0f);
    }
    return dialog.okFlag();
}

// Redraws just the two pictures that change. A repeated click on the chosen model stops at the
// first test. The range test is needed because model_ may still hold a loaded number outside 0..7,
// which must not index the picture arrays.
void frmH4::chooseModel(int model)
{
    if (model == model_) {
        return;
    }
    if (model_ >= 0 && model_ < kVirtualBeamModels) {
        showPicture(model_, false);
    }
    model_ = static_cast<std::int16_t>(model);
    showPicture(model, true);
}

// Blends from the model's source picture each time, not from shown_, so repeated switching does
// not pile one veil on another. The model must be in 0..7, since it indexes both arrays unchecked.
void frmH4::showPicture(int model, bool clear)
{
    const auto i = static_cast<std::size_t>(model);
    shown_[i] = reaction::forms::BlendPicture(VirtualBeamModelPicture(model), picSrc_, clear);
    Picture1_[i]->setPixmap(QPixmap::fromImage(shown_[i]));
}

bool frmH4::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a picture chooses its model, as its option does.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < kVirtualBeamModels; ++i) {
            if (watched == Picture1_[static_cast<std::size_t>(i)]) {
                // Going through click() checks the option and emits idClicked, so the button,
                // model_ and the pictures stay in step. Calling chooseModel directly would leave
                // the old option checked.
                optH4_5_->button(i)->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvek::reaction::forms
