/*
 * Builds the modal dialogs of the quantity calculation from widgets at each call, runs them and
 * reports the outcome. Every static entry function makes its dialog as a local object, adds and
 * connects the widgets, fits the size and then blocks in exec. The handlers may therefore hold
 * references to locals and parameters, since these outlive the event loop. The widgets belong to
 * the dialog through their Qt parents and are destroyed with it. Results go back through in-out
 * arguments or through the session or import object the caller hands in.
 */
#include "main/quantity/forms/QuantityDialogs.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "common/notentered.h"
#include "main/quantity/engine/CheckControl.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::quantity::forms {

using tarvek::forms::qs;
using tarvek::forms::u8;

namespace {

// Zero is the anchor length and any other value the overall length, the same split ShowForm uses
// for its radio buttons, so label and button agree.
QString LabelOfKind(std::int16_t kind)
{
    return kind == 0 ? QStringLiteral("アンカー長") : QStringLiteral("全長(テンドン長)");
}

// The twelve columns of the merge dialog's grids.
void SetUpMergeGrid(widgets::SpreadGrid& g, bool upper)
{
    widgets::CommonControl::SetSpreadStyle(g);
    g.setMaxCols(12);
    g.setColumnHeaderRows(3);
    const QStringList heads = upper ? QStringList{QStringLiteral("アンカータイプ\n呼び名"),
                                                  QStringLiteral("本数\n(本/式)"),
                                                  QStringLiteral("全長\n(ﾃﾝﾄﾞﾝ長)\n(m)"),
                                                  QStringLiteral("アンカー長\n(m)"),
                                                  QStringLiteral("反力体等\n厚さ(m)"),
                                                  QStringLiteral("削孔長\n(m)"),
                                                  QStringLiteral("粘性土・\n砂質土"),
                                                  QStringLiteral("レキ質土"),
                                                  QStringLiteral("玉石\n混り土"),
                                                  QStringLiteral("軟岩"),
                                                  QStringLiteral("硬岩"),
                                                  QStringLiteral("備考")}
                                    : QStringList{QStringLiteral("アンカータイプ 呼び名"),
                                                  QStringLiteral("本数 (本)"),
                                                  QStringLiteral("全長(ﾃﾝﾄﾞﾝ長） (m)"),
                                                  QStringLiteral("アンカー長 (m)"),
                                                  QStringLiteral("反力体等厚さ (m)"),
                                                  QStringLiteral("削孔長 (m)"),
                                                  QStringLiteral("粘性土・砂質土"),
                                                  QStringLiteral("礫質土"),
                                                  QStringLiteral("玉石混り土"),
                                                  QStringLiteral("軟岩"),
                                                  QStringLiteral("硬岩"),
                                                  QStringLiteral("備考")};
    // Header calls take the row first and then the column, while the cell calls in WriteMergeRow
    // take the column first. This caption covers the nine columns 3 to 11, and the next one the
    // five soil columns 7 to 11 in the row below.
    g.setHeaderText(0, 3, QStringLiteral("アンカー1本当たり数量　(m/本)"));
    g.setHeaderSpan(0, 3, 1, 9);
    g.setHeaderText(1, 7, QStringLiteral("削孔土質 (m)"));
    g.setHeaderSpan(1, 7, 1, 5);
    // The type name, the count and the remarks have no caption above them, so their heads run
    // through all three header rows.
    for (int c : {1, 2, 12}) {
        g.setHeaderText(0, c, heads[c - 1]);
        g.setHeaderSpan(0, c, 3, 1);
    }
    // These heads start below the shared caption and take the two remaining rows; the soil names
    // after them have only the third row left.
    for (int c = 3; c <= 6; ++c) {
        g.setHeaderText(1, c, heads[c - 1]);
        g.setHeaderSpan(1, c, 2, 1);
    }
    for (int c = 7; c <= 11; ++c)
        g.setHeaderText(2, c, heads[c - 1]);
    g.setLockBackColor(upper ? QColor(255, 255, 221) : QColor(234, 254, 218));
}

// Fills row r, counted from 1, of a grid that SetUpMergeGrid has prepared. The overall length
// comes ready as text from the caller; the other columns are read from the item.
void WriteMergeRow(widgets::SpreadGrid& g, int r, const casedata::CDataAncTyouItem& item, const std::string& total)
{
    using CheckControl::FormatOrBlank;
    for (int c = 1; c <= 12; ++c)
        g.setCellType(c, r, widgets::CellType::StaticText);
    g.setText(1, r, qs(item.AncName));
    g.setText(2, r, qs(FormatOrBlank(item.AncHonsuu, kNotEnteredInteger, "0")));
    g.setText(3, r, qs(total));
    g.setText(5, r, qs(FormatOrBlank(item.HanPlateAtusa, kNotEnteredDouble, "0.0")));
    const auto& soil = *item.SakukouList();
    // Soil depths go into columns 7 to 11. The limit of five keeps a longer list from running into
    // the remarks in column 12, and a shorter list leaves its last columns unwritten.
    for (int j = 0; j < 5 && j < static_cast<int>(soil.size()); ++j)
        g.setText(7 + j, r, qs(FormatOrBlank(soil[static_cast<std::size_t>(j)], kNotEnteredDouble, "0.0")));
    // The two sums the grid's formulas gave.
    const double drill = item.SakukouTyou();
    g.setText(6, r, isNotEntered(drill) ? QString() : qs(FormatOrBlank(drill, kNotEnteredDouble, "0.0")));
    // The anchor length is blanked only when both the plate thickness and the drilled length are
    // not entered. If one of them is there, for example a thickness of 0.5 without any soil depth,
    // AnchorTyou() supplies the value.
    const double anchor =
        isNotEntered(item.HanPlateAtusa) && isNotEntered(drill) ? kNotEnteredDouble : item.AnchorTyou();
    g.setText(4, r, qs(FormatOrBlank(anchor, kNotEnteredDouble, "0.0")));
    g.setText(12, r, qs(item.Bikou));
    for (int c = 1; c <= 12; ++c)
        g.setAlignment(c, r, (c == 1 || c == 12 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

} // namespace

// ---- DlgSuuryouAncName -------------------------------------------------------------

DlgSuuryouAncName::DlgSuuryouAncName(QWidget* parent) : QDialog(parent)
{
    tarvek::forms::SetUpModalDialog(*this, QStringLiteral("DlgSuuryouAncName"),
                                    QStringLiteral("アンカータイプ呼び名の一括入力"));
}

// Asks for the length kind and the text to add to it. DistType selects the first radio button and
// the label, InputString fills the edit box.
std::int16_t DlgSuuryouAncName::ShowForm(QWidget* parent, std::int16_t& DistType, std::string& InputString)
{
    DlgSuuryouAncName d(parent);
    auto* layout = new QVBoxLayout(&d);
    auto* options = new QButtonGroup(&d);
    auto* optionRow = new QHBoxLayout;
    const QStringList captions{QStringLiteral("アンカー長"), QStringLiteral("全長（テンドン長）")};
    // The button ids are the kind values themselves, 0 and 1, so the captions must stay in this
    // order.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(captions[i], &d);
        b->setObjectName(QStringLiteral("OptDispType%1").arg(i));
        options->addButton(b, i);
        optionRow->addWidget(b);
    }
    layout->addLayout(optionRow);
    auto* frame = new QGroupBox(QStringLiteral("アンカータイプ呼び名"), &d);
    auto* frameRow = new QHBoxLayout(frame);
    auto* label = new QLabel(LabelOfKind(DistType), frame);
    label->setObjectName(QStringLiteral("LbLName"));
    auto* add = new QLineEdit(qs(InputString), frame);
    add->setObjectName(QStringLiteral("imTAddString"));
    frameRow->addWidget(label);
    frameRow->addWidget(new QLabel(QStringLiteral("＋"), frame));
    frameRow->addWidget(add, 1);
    layout->addWidget(frame);
    // Folds every non-zero input to 1, because the group has no button with another id and
    // button(kind) would then be null.
    std::int16_t kind = DistType == 0 ? 0 : 1;
    options->button(kind)->setChecked(true);
    // idClicked comes from clicks and not from setChecked, so the label needed its first text when
    // it was made. kind is captured by reference and read again after exec.
    QObject::connect(options, &QButtonGroup::idClicked, &d, [&kind, label](int id) {
        kind = static_cast<std::int16_t>(id);
        label->setText(LabelOfKind(kind));
    });
    auto buttons = tarvek::forms::MakeOkCancelRow(&d, QStringLiteral("一括入力"));
    layout->addLayout(buttons.row);
    QObject::connect(buttons.ok, &QPushButton::clicked, &d, &QDialog::accept);
    d.adjustSize();
    tarvek::forms::ResizableAndRemembered(d, d.objectName());
    const bool ok = d.exec() == QDialog::Accepted;
    // Written back after a cancel as well, while InputString changes only on acceptance. A caller
    // that keeps its own kind must look at the return value first.
    DistType = kind;
    // The edit box can still be read here, since closing a dialog only hides it and its widgets
    // live until d goes out of scope.
    if (ok)
        InputString = u8(add->text());
    return ok ? -1 : 0;
}

// ---- DlgSuuryouTougou --------------------------------------------------------------

DlgSuuryouTougou::DlgSuuryouTougou(QWidget* parent) : QDialog(parent)
{
    tarvek::forms::SetUpModalDialog(*this, QStringLiteral("DlgSuuryouTougou"), QStringLiteral("アンカータイプの統合"));
}

// Shows the merge for confirmation and changes nothing itself; the caller acts on the return
// value. Zentyou is written into every row of both grids, so all rows show the same overall
// length.
std::int16_t DlgSuuryouTougou::ShowForm(QWidget* parent, double /*Anctyou*/, const std::string& Zentyou,
                                        const casedata::CDataAncTyouList& BaseList,
                                        const casedata::CDataAncTyouList& KekkaList)
{
    DlgSuuryouTougou d(parent);
    auto* layout = new QVBoxLayout(&d);
    auto* upper = new widgets::SpreadGrid(&d);
    upper->setObjectName(QStringLiteral("SprdList"));
    SetUpMergeGrid(*upper, true);
    upper->setRedraw(false);
    upper->setMaxRows(BaseList.Count());
    // The list's items and the grid's rows both count from 1, so one index serves both. The row
    // count is set before the rows are written.
    for (std::int16_t i = 1; i <= BaseList.Count(); ++i)
        WriteMergeRow(*upper, i, *BaseList.Item(i), Zentyou);
    upper->setRedraw(true);
    auto* lower = new widgets::SpreadGrid(&d);
    lower->setObjectName(QStringLiteral("SprdAnchorInf"));
    SetUpMergeGrid(*lower, false);
    lower->setMaxRows(1);
    // Column 0 is the row header, so this labels the merged row and touches none of the twelve
    // data columns.
    lower->setText(0, 1, QStringLiteral("統合後"));
    // An empty result list leaves the row blank beside its label; of a longer list only the first
    // item is shown.
    if (KekkaList.Count() > 0)
        WriteMergeRow(*lower, 1, *KekkaList.Item(1), Zentyou);
    // Runs after the texts are in, because the column widths are taken from them. The minimum
    // width is capped: a grid 1200 wide asks for 1000, one 800 wide for 800.
    for (widgets::SpreadGrid* g : {upper, lower}) {
        g->fitColumnsToTexts();
        g->setMinimumWidth(std::min(g->fullWidth(), 1000));
    }
    // The list above may be long, so its minimum height stops at 300, and its stretch factor gives
    // it the spare height. The lower grid has a single row and always asks for its full height.
    upper->setMinimumHeight(std::min(upper->fullHeight(), 300));
    lower->setMinimumHeight(lower->fullHeight());
    layout->addWidget(upper, 1);
    layout->addWidget(lower);
    // The note explains the figures in the lower grid, but no averaging happens here: the merged
    // row arrives finished in KekkaList.
    layout->addWidget(new QLabel(
        QStringLiteral("※反力体等厚さ(m)および各削孔土質(m)は、本数を重みとした加重平均値となります。"), &d));
    auto buttons = tarvek::forms::MakeOkCancelRow(&d, QStringLiteral("統合"));
    layout->addLayout(buttons.row);
    QObject::connect(buttons.ok, &QPushButton::clicked, &d, &QDialog::accept);
    d.adjustSize();
    tarvek::forms::ResizableAndRemembered(d, d.objectName());
    return d.exec() == QDialog::Accepted ? -1 : 0;
}

// ---- DlgSuuryouDoshitsu ------------------------------------------------------------

DlgSuuryouDoshitsu::DlgSuuryouDoshitsu(QWidget* parent) : QDialog(parent)
{
    tarvek::forms::SetUpModalDialog(*this, QStringLiteral("DlgSuuryouDoshitsu"), QStringLiteral("土質の設定"));
}

// Lets the user assign each of nine soil kinds to a quantity class. Choices go into the session at
// once, but Accept() is called only for the accepting button. After a cancel the session object
// still holds the positions picked.
std::int16_t DlgSuuryouDoshitsu::ShowForm(QWidget* parent, SoilClassesSession& session)
{
    DlgSuuryouDoshitsu d(parent);
    auto* layout = new QVBoxLayout(&d);
    // Three texts, not four: the second is written as two adjacent literals that the compiler
    // joins, so a comma between them would split the sentence over two labels.
    for (const char* text : {"数量計算は国土交通省の『数量集計表様式（案）』の形式で作成します。",
                             "本様式の削孔土質は、粘性土・砂質土、レキ質土、玉石混り土、軟岩、硬岩の5種類で定義されてい"
                             "ますので、積算対象土質を割り当ててください。",
                             "なお、削孔長は小数1桁に丸めて代入します。"}) {
        auto* l = new QLabel(qs(text), &d);
        l->setWordWrap(true);
        layout->addWidget(l);
    }
    auto* classes = new widgets::SpreadGrid(&d);
    classes->setObjectName(QStringLiteral("SprdDoshitsu"));
    widgets::CommonControl::SetSpreadStyle(*classes);
    classes->setMaxCols(2);
    // One row for each soil kind. The number nine is repeated in the loops and in the columns of
    // the depth grid, and SoilKindNames() must have at least that many entries.
    classes->setMaxRows(9);
    classes->setHeaderText(0, 1, QStringLiteral("TARVEKの土質"));
    classes->setHeaderText(0, 2, QStringLiteral("数量計算での土質"));
    QStringList names;
    for (const std::string& n : QuantitySoilClassNames())
        names << qs(n);
    // Copies the positions from the session into the combo boxes, for the first display and again
    // after a reset. It has to run after the cells have become combo boxes with their list.
    const auto paint = [&] {
        for (int r = 1; r <= 9; ++r)
            classes->setListIndex(2, r, session.Position(r));
    };
    for (int r = 1; r <= 9; ++r) {
        classes->setCellType(1, r, widgets::CellType::StaticText);
        classes->setLocked(1, r, true);
        classes->setBackColor(1, r, QColor(224, 254, 247));
        classes->setText(1, r, qs(SoilKindNames()[static_cast<std::size_t>(r - 1)]));
        classes->setCellType(2, r, widgets::CellType::ComboBox);
        // Every row gets the same names in the same order, so a list index means the same class in
        // each row and can be stored as the session's position.
        classes->setListItems(2, r, names);
    }
    paint();
    classes->setActiveCell(2, 1);
    // Connected after the first paint(), so filling the grid cannot write back into the session
    // through this handler.
    QObject::connect(classes, &widgets::SpreadGrid::comboSelChanged, &d, [&session, classes](int col, int row) {
        if (col == 2)
            session.SetPosition(row, classes->listIndex(2, row));
    });
    classes->fitColumnsToTexts();
    classes->setMinimumWidth(classes->fullWidth());
    classes->setMinimumHeight(classes->fullHeight());
    layout->addWidget(classes);

    auto* frame = new QGroupBox(QStringLiteral("削孔土質情報"), &d);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(new QLabel(QStringLiteral("(m)"), frame));
    auto* depths = new widgets::SpreadGrid(frame);
    depths->setObjectName(QStringLiteral("sprDigDepth"));
    widgets::CommonControl::SetSpreadStyle(*depths);
    depths->setMaxCols(9);
    // One row for each entry of Depths(), read only while the dialog is built. No entries means a
    // grid with headers alone.
    depths->setMaxRows(static_cast<int>(session.Depths().size()));
    depths->setCellType(-1, -1, widgets::CellType::StaticText);
    for (int c = 1; c <= 9; ++c)
        depths->setHeaderText(0, c, qs(SoilKindNames()[static_cast<std::size_t>(c - 1)]));
    // The depths count from 0 and the grid from 1, so entry 0, value 0 lands in column 1 of row 1.
    // The values are shown as they come, without formatting.
    for (std::size_t i = 0; i < session.Depths().size(); ++i)
        for (int c = 1; c <= 9; ++c)
            depths->setText(c, static_cast<int>(i) + 1, qs(session.Depths()[i][static_cast<std::size_t>(c - 1)]));
    depths->fitColumnsToTexts();
    depths->setMinimumWidth(depths->fullWidth());
    depths->setMinimumHeight(std::min(depths->fullHeight(), 200));
    frameLayout->addWidget(depths);
    layout->addWidget(frame);

    auto buttons = tarvek::forms::MakeOkCancelRow(&d, QStringLiteral("数量計算へ"));
    auto* defaults = new QPushButton(QStringLiteral("初期値に戻す"), &d);
    defaults->setObjectName(QStringLiteral("CmbDefault"));
    // Position 0 puts the reset button in front of what the shared row already holds.
    buttons.row->insertWidget(0, defaults);
    layout->addLayout(buttons.row);
    // The session is reset first, since paint() reads from it; the other way round the old choices
    // would stay on screen. The dialog stays open, so the reset can still be accepted or
    // cancelled.
    QObject::connect(defaults, &QPushButton::clicked, &d, [&] {
        session.RestoreDefaults();
        paint();
    });
    QObject::connect(buttons.ok, &QPushButton::clicked, &d, &QDialog::accept);
    d.adjustSize();
    tarvek::forms::ResizableAndRemembered(d, d.objectName());
    if (d.exec() != QDialog::Accepted)
        return 0;
    // Reached only after acceptance, and before the caller sees -1, so the caller can rely on
    // Accept() having run.
    session.Accept();
    return -1;
}

// ---- DlgAncDataRefer ---------------------------------------------------------------

DlgAncDataRefer::DlgAncDataRefer(QWidget* parent) : QDialog(parent)
{
    tarvek::forms::SetUpModalDialog(*this, QStringLiteral("DlgAncDataRefer"),
                                    QStringLiteral("テンドン規格・削孔径の取り込み"));
}

// Offers restoring or importing the catalogue values. The work is done by refer inside the button
// handlers while the dialog is open, so exec's result is not needed and nothing is returned.
void DlgAncDataRefer::Show(QWidget* parent, AncDataRefer& refer)
{
    DlgAncDataRefer d(parent);
    auto* layout = new QVBoxLayout(&d);
    auto* frame = new QGroupBox(&d);
    auto* texts = new QVBoxLayout(frame);
    texts->addWidget(new QLabel(
        QStringLiteral(" Version 11.00 / 11.01 のテンドン規格および削孔径の登録値を取り込むことができます。"), frame));
    texts->addWidget(new QLabel(
        QStringLiteral(" ただし、Version 11.00 / 11.01 から上書きインストールをした場合に限ります。"), frame));
    layout->addWidget(frame);
    auto* row = new QHBoxLayout;
    auto* restore = new QPushButton(QStringLiteral("初期状態に戻す"), &d);
    restore->setObjectName(QStringLiteral("CmdDefault"));
    auto* import = new QPushButton(QStringLiteral("取り込み"), &d);
    import->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), &d);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    row->addWidget(restore);
    row->addStretch(1);
    row->addWidget(import);
    row->addWidget(cancel);
    layout->addLayout(row);
    QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
    // Closes only when refer reports success. On false the dialog stays open and the user can try
    // again, choose the other action or cancel; the import button works the same way.
    QObject::connect(restore, &QPushButton::clicked, &d, [&d, &refer] {
        if (refer.RestoreDefaults())
            d.accept();
    });
    QObject::connect(import, &QPushButton::clicked, &d, [&d, &refer] {
        if (refer.Import())
            d.accept();
    });
    d.adjustSize();
    tarvek::forms::ResizableAndRemembered(d, d.objectName());
    d.exec();
}

} // namespace tarvek::quantity::forms
