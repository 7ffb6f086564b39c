#include "reaction/forms/steelwale/frmBROutput.h"

#include "reaction/forms/results/ResultOutputs.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

std::int16_t frmBROutput::ShowForm(QWidget* parent, OutputChoiceTable table, std::int16_t& kind)
{
    frmBROutput dialog(table, kind, parent);
    dialog.exec();
    kind = dialog.option();
    return dialog.okFlag();
}

frmBROutput::frmBROutput(OutputChoiceTable table, std::int16_t kind, QWidget* parent) : QDialog(parent)
{
    const bool bracket = table == OutputChoiceTable::Bracket;
    const QString prefix = bracket ? QStringLiteral("BR4") : QStringLiteral("BR5");
    setObjectName(bracket ? QStringLiteral("frmBR4") : QStringLiteral("frmBR5"));
    setWindowTitle(kind == 2 ? QStringLiteral("報告書(Microsoft Word)の出力") : QStringLiteral("報告書の出力"));
    auto* outer = new QVBoxLayout(this);
    options_ = new QButtonGroup(this);
    const QStringList captions =
        bracket
            ? QStringList{QStringLiteral("鋼製腹起こし　＋　ブラケット"), QStringLiteral("ブラケットのみ")}
            : QStringList{QStringLiteral("鋼製腹起こし　＋　ブラケット　＋　鋼製台座"), QStringLiteral("鋼製台座のみ")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(captions[i], this);
        option->setObjectName(QStringLiteral("opt") + prefix + QString::number(i));
        options_->addButton(option, i);
        outer->addWidget(option);
    }
    options_->button(0)->setChecked(true);
    auto* row = new QHBoxLayout;
    auto* first = new QPushButton(kind == 0   ? QStringLiteral("印刷")
                                  : kind == 2 ? QStringLiteral("作成")
                                              : QStringLiteral("プレビュー"),
                                  this);
    first->setObjectName(bracket ? QStringLiteral("cmdBR4_40") : QStringLiteral("cmdBR5_43"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(bracket ? QStringLiteral("cmdBR4_41") : QStringLiteral("cmdBR5_44"));
    row->addWidget(first);
    row->addWidget(cancel);
    outer->addLayout(row);
    connect(first, &QPushButton::clicked, this, [this] {
        ok_ = -1;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::int16_t frmBROutput::option() const
{
    return static_cast<std::int16_t>(options_->checkedId() == 1 ? 1 : 0);
}

void RunBracketOutput(QWidget* window, clsHanryoku& lib, OutputChoiceTable table, int index,
                      const std::function<void(bool)>& setBusy)
{
    std::int16_t kind = static_cast<std::int16_t>(index);
    if (frmBROutput::ShowForm(window, table, kind) != -1)
        return;
    // The chapters chosen, as the steel wale report's kind: from the bracket
    // window the bracket alone (2) or the wale with it (1); from the pedestal
    // window the pedestal alone (4) or wale, bracket and pedestal (3).
    const bool bracket = table == OutputChoiceTable::Bracket;
    const std::int16_t reportKind = bracket ? (kind == 1 ? 2 : 1) : (kind == 1 ? 4 : 3);
    RunReportOutput(lib, [&] {
        lib.RunSteelWaleReport(reportKind, [&] {
            ResultReports& reports = CurrentResultReports(lib);
            if (index < 2)
                reports.PrintReport(window, index, 1);
            else
                RunWordOutput(window, lib, 1, setBusy);
        });
    });
}

} // namespace tarvek::reaction::forms
