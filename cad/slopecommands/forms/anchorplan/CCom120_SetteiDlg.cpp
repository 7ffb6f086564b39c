#include "cad/slopecommands/forms/anchorplan/CCom120_SetteiDlg.h"

#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"
#include "cad/slopecommands/forms/anchorplan/AnchorPlanPartnerWindows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <vector>

namespace tarvek::cad::slope {

CCom120_SetteiDlg::CCom120_SetteiDlg(OutputItemsKind kind, QWidget* parent)
    : QDialog(parent), table_(OutputItemsOf(kind))
{
    setWindowTitle(QString::fromUtf8(table_.caption));
    setObjectName(kind == OutputItemsKind::Kikaku ? QStringLiteral("CCom120_SetteiDlg")
                                                  : QStringLiteral("CCom120_SetteiDlg_2"));

    auto* frame = new QGroupBox(QString::fromUtf8(table_.frame), this);
    auto* frameLayout = new QVBoxLayout(frame);
    // The groups in the order their first item comes in the table.
    std::vector<const char*> groups;
    for (const OutputItem& item : table_.items) {
        bool known = false;
        for (const char* g : groups) {
            known = known || std::strcmp(g, item.group) == 0;
        }
        if (!known) {
            groups.push_back(item.group);
        }
    }
    for (const char* group : groups) {
        auto* box = new QGroupBox(QString::fromUtf8(group), frame);
        auto* boxLayout = new QVBoxLayout(box);
        for (const OutputItem& item : table_.items) {
            if (std::strcmp(item.group, group) != 0) {
                continue;
            }
            auto* check = new QCheckBox(QString::fromUtf8(item.caption), box);
            check->setObjectName(QStringLiteral("check%1").arg(item.id));
            boxLayout->addWidget(check);
            boxes_[item.entry] = check;
            const int entry = item.entry;
            connect(check, &QCheckBox::toggled, this, [this, entry](bool on) { OnToggled(entry, on); });
        }
        frameLayout->addWidget(box);
    }

    default_ = new QPushButton(QString::fromUtf8(table_.resetText), this);
    default_->setAutoDefault(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel_->setAutoDefault(false);
    connect(default_, &QPushButton::clicked, this, [this] {
        if (edit_) {
            edit_->Reset();
            LoadSettei();
        }
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(default_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // Nothing to show before the settings are given.
    for (const auto& [entry, check] : boxes_) {
        check->setEnabled(false);
    }
    default_->setEnabled(false);
}

CCom120_SetteiDlg::~CCom120_SetteiDlg() = default;

void CCom120_SetteiDlg::SetSettei(CAncSettei& settings)
{
    edit_ = std::make_unique<OutputItemsEdit>(table_.kind, settings);
    default_->setEnabled(true);
    LoadSettei();
}

QCheckBox* CCom120_SetteiDlg::CheckBox(int entry) const
{
    const auto it = boxes_.find(entry);
    return it == boxes_.end() ? nullptr : it->second;
}

void CCom120_SetteiDlg::LoadSettei()
{
    if (!edit_) {
        return;
    }
    // Setting a box from the copy raises its toggled signal; the copy is
    // already what it shows.
    loading_ = true;
    for (const auto& [entry, check] : boxes_) {
        check->setChecked(edit_->IsOn(entry));
    }
    loading_ = false;
    EnableSoil();
}

void CCom120_SetteiDlg::EnableSoil()
{
    if (!edit_) {
        return;
    }
    for (const auto& [entry, check] : boxes_) {
        check->setEnabled(edit_->IsEnabled(entry));
    }
}

void CCom120_SetteiDlg::OnToggled(int entry, bool on)
{
    if (loading_ || !edit_) {
        return;
    }
    edit_->Set(entry, on);
    if (entry == table_.soilOnlyEntry) {
        EnableSoil();
    }
}

void CCom120_SetteiDlg::accept()
{
    if (edit_) {
        for (const auto& [entry, check] : boxes_) {
            edit_->Set(entry, check->isChecked());
        }
        edit_->Apply();
    }
    QDialog::accept();
}

namespace forms {

void AnchorPlanPartnerWindows::OpenOutputSettings(int tab, CAncSettei& settings)
{
    const std::optional<OutputItemsKind> kind = OutputItemsForTab(tab);
    // The button shows only on the list and type tabs.
    if (!kind) {
        return;
    }
    CCom120_SetteiDlg dialog(*kind, Parent());
    dialog.SetSettei(settings);
    dialog.exec();
}

} // namespace forms

} // namespace tarvek::cad::slope
