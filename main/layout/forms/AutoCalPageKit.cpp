/*
 * Builds number fields and option groups in one uniform way and finds the dialog's controls again
 * by object name. Groups are also kept in groups_, so Options has to run before Pick or Group asks
 * for a name.
 */
#include "main/layout/forms/AutoCalPageKit.h"

#include "common/NotAvailable.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/TextBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

namespace tarvek::layout {

using widgets::NumberBox;

NumberBox* AutoCalPageKit::Number(QWidget* parent, const QString& name, const QString& format, double minimum,
                                  double maximum) const
{
    auto* box = new NumberBox(parent);
    box->setObjectName(name);
    box->setFormat(format);
    box->setDisplayFormat(format);
    box->setRange(minimum, maximum);
    // The sink is taken when the field is built, so Context.Messages has to be set by then.
    box->setMessageSink(Context.Messages);
    Message refusal;
    // The limits are written in the field's own format: "#0.0" with 0 and 90 shows 0.0 and 90.0.
    refusal.text = "範囲外の数値が入力されました。\r入力範囲：  " + vb::Format(minimum, format.toStdString()) + " ～ " +
                   vb::Format(maximum, format.toStdString());
    refusal.caption = "入力条件エラー";
    refusal.icon = tarvek::MessageIcon::Exclamation;
    box->setRefusalMessage(refusal);
    return box;
}

QButtonGroup* AutoCalPageKit::Options(QWidget* parent, const QString& name, const QStringList& captions,
                                      const std::vector<int>& ids)
{
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    for (int i = 0; i < captions.size(); ++i) {
        // Without ids the index is used; otherwise ids needs an entry for each caption.
        const int id = ids.empty() ? i : ids[static_cast<std::size_t>(i)];
        auto* b = new QRadioButton(captions[i], parent);
        b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(id));
        group->addButton(b, id);
    }
    groups_[name] = group;
    return group;
}

void AutoCalPageKit::Enable(QWidget* w, bool on)
{
    // Lets callers pass a findChild result directly.
    if (!w)
        return;
    if (qobject_cast<NumberBox*>(w) || qobject_cast<widgets::TextBox*>(w) || qobject_cast<QPushButton*>(w))
        widgets::CommonControl::SetControlEnabled(on, *w);
    else
        w->setEnabled(on);
}

NumberBox* AutoCalPageKit::Box(const QString& name) const
{
    return Dialog.findChild<NumberBox*>(name);
}

QCheckBox* AutoCalPageKit::Check(const QString& name) const
{
    return Dialog.findChild<QCheckBox*>(name);
}

void AutoCalPageKit::Pick(const QString& group, int id) const
{
    // An unknown id does nothing, but an unknown group name makes at() throw.
    if (QAbstractButton* b = groups_.at(group)->button(id))
        b->click();
}

void AutoCalPageKit::NotYet() const
{
    ShowNotAvailable(*Context.Messages);
}

} // namespace tarvek::layout
