#pragma once
// The quantity list window "数量計算結果": the summary, the calculation
// sheet per anchor type (paged), the tally and the overview on four tab
// pages, with copy, the two workbooks, preview and print. Its rules are the
// engine's QuantityListSession; the workbooks are QuantityWorkbook's.

#include "main/quantity/engine/QuantityListBuilder.h"
#include "main/quantity/engine/QuantityListRules.h"
#include "main/quantity/forms/QuantityFormContext.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tarvek::widgets {
class SpreadGrid;
}
namespace tarvek::xlsx {
class Workbook;
}

namespace tarvek::quantity::forms {

class frmSuuryouList : public QDialog {
public:
    frmSuuryouList(QuantityListSession& session, const QuantityFormContext& context, MessageSink& sink,
                   QWidget* parent = nullptr);

    // The window modal on `lists`; the bulk flag and header kind in and out.
    static void ShowForm(QWidget* parent, const QuantityLists& lists, const QuantityFormContext& context,
                         std::int16_t& bulk, std::int16_t& headerKind);

    widgets::SpreadGrid& Grid(int page) { return *grids_[static_cast<std::size_t>(page)]; }

    void CmdCopy_Click();
    void CmdExcel_Click();
    void CmdExcelIchiran_Click();

private:
    void fillGrid(int page);
    void showKeisan();
    void enableOutputs();
    void saveWorkbook(const xlsx::Workbook& book, const QString& proposed);
    void report(int kind, bool print);

    QuantityListSession* session_;
    const QuantityFormContext* context_;
    MessageSink* sink_;
    QTabWidget* tabs_;
    std::array<widgets::SpreadGrid*, 4> grids_{};
    QLabel* LblAncName_;
    QLineEdit* imTAncNo_;
    QPushButton* prev_;
    QPushButton* next_;
    QCheckBox* ChkIkkatu_;
    std::array<QPushButton*, 3> listButtons_{};
    std::array<QPushButton*, 3> ichiranButtons_{};
};

// The list builder's list window on the quantity state's lists.
class QuantityListWindowImpl : public QuantityListWindow {
public:
    QuantityListWindowImpl(QWidget* parent, const QuantityFormContext& context) : parent_(parent), context_(&context) {}
    void ShowForm(std::int16_t& printTogether, std::int16_t& headerType) override;

private:
    QWidget* parent_;
    const QuantityFormContext* context_;
};

} // namespace tarvek::quantity::forms
