/*
 * Builds the button row and the anchor force rows shared by the calculation dialogs, and gives the
 * one-record dialogs their store-and-close handling. The free functions only lay out widgets and
 * connect the callbacks they are given. CalcDialogBase adds a working copy of the library's
 * current record, which goes back through StoreFromDialog around the result window and on leaving.
 * Cancel goes straight to reject, so the copy is dropped without a store.
 */
#include "reaction/forms/calc/CalcDialogKit.h"

#include "platform/widgets/CommitOnAccept.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/engine/clsHanryoku.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvek::reaction::forms {

CalcButtons AddCalcButtons(QDialog& dialog, QBoxLayout& top, const QString& settingsCaption,
                           const std::function<void()>& calc, const std::function<void(bool toSettings)>& leave)
{
    auto* buttons = new QHBoxLayout;
    // The index goes into the object name, and 2 marks the cancel button. That one is left out of
    // the commit, so a half-typed value is not taken over just before the dialog is dropped.
    const auto button = [&dialog, buttons](const QString& caption, int index) {
        auto* b = new QPushButton(caption, &dialog);
        b->setObjectName(QStringLiteral("cmdButton_%1").arg(index));
        if (index != 2)
            widgets::MarkCommitsEdits(b);
        buttons->addWidget(b);
        return b;
    };
    CalcButtons made;
    made.toSettings = button(settingsCaption, 3);
    buttons->addStretch();
    made.calc = button(QStringLiteral("計算"), 0);
    made.ok = button(QStringLiteral("OK"), 1);
    made.cancel = button(QStringLiteral("キャンセル"), 2);
    top.addLayout(buttons);

    // The callbacks are captured by value because the connections outlive this call and the
    // caller's temporaries.
    QObject::connect(made.calc, &QPushButton::clicked, &dialog, [calc] { calc(); });
    QObject::connect(made.ok, &QPushButton::clicked, &dialog, [leave] { leave(false); });
    QObject::connect(made.toSettings, &QPushButton::clicked, &dialog, [leave] { leave(true); });
    QObject::connect(made.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return made;
}

TdRows AddTdRows(QWidget* frame, QBoxLayout& rows, const QString& tdCaption, const QString& dashCaption,
                 const std::function<widgets::NumberBox*(QWidget* parent, bool dash)>& makeBox)
{
    TdRows made;
    auto* tdRow = new QHBoxLayout;
    tdRow->addWidget(new QLabel(tdCaption, frame));
    made.td = makeBox(frame, false);
    tdRow->addWidget(made.td);
    tdRow->addWidget(new QLabel(QStringLiteral("(kN/本)"), frame));
    tdRow->addStretch();
    rows.addLayout(tdRow);
    // The whole Td' row sits in one widget so that the dialog can hide caption, box and unit with
    // a single setVisible.
    made.fraHosei = new QWidget(frame);
    made.fraHosei->setObjectName(QStringLiteral("fraHosei"));
    auto* dashRow = new QHBoxLayout(made.fraHosei);
    dashRow->setContentsMargins(0, 0, 0, 0);
    dashRow->addWidget(new QLabel(dashCaption, made.fraHosei));
    made.tdDash = makeBox(made.fraHosei, true);
    dashRow->addWidget(made.tdDash);
    dashRow->addWidget(new QLabel(QStringLiteral("(kN/本)"), made.fraHosei));
    dashRow->addStretch();
    rows.addWidget(made.fraHosei);
    return made;
}

CalcDialogBase::CalcDialogBase(clsHanryoku& lib, HanryokuWindows& windows, const QString& objectName, QWidget* parent)
    : QDialog(parent), lib_(lib), windows_(windows), rec_(lib.State().HanInf)
{
    setObjectName(objectName);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void CalcDialogBase::addButtons(QBoxLayout& top, const QString& settingsCaption)
{
    AddCalcButtons(
        *this, top, settingsCaption, [this] { cmdCalc_Click(); }, [this](bool s) { leave(s); });
}

void CalcDialogBase::storeAroundResult(const std::function<void()>& showResult)
{
    // If showResult throws, the second store is skipped, so callers should handle their errors
    // inside it.
    lib_.StoreFromDialog(rec_, lib_.State().Han2Inf, DialogExit::Ok);
    showResult();
    lib_.StoreFromDialog(rec_, lib_.State().Han2Inf, DialogExit::Ok);
}

void CalcDialogBase::leave(bool toSettings)
{
    lib_.StoreFromDialog(rec_, lib_.State().Han2Inf, toSettings ? DialogExit::ToOther : DialogExit::Ok);
    accept();
}

} // namespace tarvek::reaction::forms
