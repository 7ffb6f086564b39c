/*
 * Edits the shared net quantity settings in a panel and stores them only on OK. The constructor
 * loads the panel from the library, and accept first makes the panel commit its fields, then
 * passes the result back to the same library. Cancel closes the dialog without touching it.
 */
#include "cad/slopecommands/forms/rocknet/CCom130DefSuuDlg.h"

#include "cad/slopecommands/forms/rocknet/CCom130_MainDlg.h"
#include "cad/slopecommands/forms/rocknet/NetQuantitySettingsPanel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

CCom130DefSuuDlg::CCom130DefSuuDlg(NetQuantityLibrary& quantities, QWidget* parent)
    : QDialog(parent), quantities_(quantities)
{
    setObjectName(QStringLiteral("CCom130DefSuuDlg"));
    setWindowTitle(QString::fromUtf8(kRocknetQuantitySettingsCaption));
    panel_ = new NetQuantitySettingsPanel(this);
    panel_->setSettings(OpenRocknetQuantitySettings(quantities_));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &CCom130DefSuuDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom130DefSuuDlg::reject);
}

CCom130DefSuuDlg::~CCom130DefSuuDlg() = default;

void CCom130DefSuuDlg::SetMessageSink(MessageSink* sink)
{
    panel_->setMessageSink(sink);
}

void CCom130DefSuuDlg::keyPressEvent(QKeyEvent* event)
{
    // A key the helper has handled must not reach QDialog, whose own handling of Enter presses the
    // default button, here OK.
    if (RocknetEnterMovesOn(*this, *event))
        return;
    QDialog::keyPressEvent(event);
}

// Overrides QDialog's accept, so the OK button and any other way of accepting pass the same check,
// and a refused entry keeps the dialog open.
void CCom130DefSuuDlg::accept()
{
    // A field the user left wrong takes the focus back and nothing is stored.
    if (!panel_->commitEntries())
        return;
    // Read after commitEntries has succeeded, so the stored settings include the field that was
    // being edited last.
    ConfirmRocknetQuantitySettings(quantities_, panel_->settings());
    QDialog::accept();
}

} // namespace tarvek::cad::slope
