/*
 * Shows a frame quantity session and passes the user's actions on to it; the tables and totals
 * live in the session, not in the widgets. Most handlers call one session method and then Refresh,
 * which redraws the widgets from session_.Model(). Actions that may end the dialog return a step,
 * and Finish turns it into accept, reject or a redraw. Refresh writes to the same grids that
 * report edits, so refreshing_ keeps its own writes from going back to the session as input.
 */
#include "cad/slopecommands/forms/cribquantity/CCom105_Dlg2.h"

#include "cad/slopecommands/engine/cribquantity/FrameQuantitySession.h"

#include "platform/widgets/SpreadGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

namespace {

// Session strings are read as UTF-8, which is what fromStdString expects.
QString com105Dlg2Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CCom105_Dlg2::CCom105_Dlg2(FrameQuantitySession& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("CCom105_Dlg2"));
    setWindowTitle(QStringLiteral("ﾌﾚｰﾑの数量集計"));
    QFont face(QStringLiteral("ＭＳ Ｐゴシック"));
    face.setPointSize(9);
    setFont(face);

    // The tables.
    auto* selectorLabel = new QLabel(QStringLiteral("集計表の選択"), this);
    selector_ = new QComboBox(this);
    selector_->setObjectName(QStringLiteral("1352"));
    selector_->setMinimumWidth(180);
    selectorLabel->setBuddy(selector_);
    // AddButton files the button in buttons_ under its id; the layout and the connections below
    // fetch it with Button(id), so it must be added before they run.
    AddButton(1353, "新規の集計表");
    AddButton(1354, "名称変更");
    AddButton(1355, "集計表削除");
    AddButton(1360, "全てクリア");
    AddButton(1356, "図面から\n数量を取得");
    auto* pickNote = new QLabel(QStringLiteral("選択した図形をカウントし、数量表へ登録します"), this);
    // Placeholder text, like that of the summary below; the Refresh at the end of the constructor
    // replaces both before the dialog is shown.
    message_ = new QLabel(QStringLiteral("Static"), this);
    message_->setObjectName(QStringLiteral("1084"));
    message_->setWordWrap(true);
    message_->setMinimumHeight(60);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The frame list.
    summary_ = new QLabel(QStringLiteral("合計  n ヶ所 , 長さ xx.xx m"), this);
    summary_->setObjectName(QStringLiteral("1138"));
    summary_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    list_ = new widgets::SpreadGrid(this);
    list_->setObjectName(QStringLiteral("1136"));
    list_->setMaxCols(4);
    list_->setMaxRows(0);
    // Column 0 and row 0 hold headings, so four data columns need five heading texts, and data
    // cells start at column 1, row 1.
    for (int c = 0; c < 5; ++c)
        list_->setHeaderText(0, c, QString::fromUtf8(kFrameListHeadings[static_cast<std::size_t>(c)]));
    list_->setCellType(4, -1, widgets::CellType::StaticText);
    list_->setAlignment(4, -1, Qt::AlignCenter);
    list_->setAlignment(2, -1, Qt::AlignRight | Qt::AlignVCenter);
    list_->setAlignment(3, -1, Qt::AlignRight | Qt::AlignVCenter);
    list_->setMinimumSize(330, 240);
    bracket_ = new QCheckBox(QStringLiteral("(長さ) あり"), this);
    bracket_->setObjectName(QStringLiteral("1144"));
    AddButton(1141, "長さ→(長さ)　コピー");
    AddButton(1142, "設定");
    AddButton(1143, "クリップボード へコピー");

    // Registration.
    const char* kinds[] = {"横枠長の合計として登録", "縦枠長の合計として登録", "総枠長として登録", "登録しない"};
    const int kindIds[] = {1133, 1134, 1135, 1139};
    auto* kindBox = new QGroupBox(this);
    auto* kindLayout = new QVBoxLayout(kindBox);
    auto* kindGroup = new QButtonGroup(this);
    // Each radio has two numbers: the object name (1133 for the first) and the group id k (0 for
    // the first). ChooseKind receives the group id, and the model's radio field uses the same
    // numbering.
    for (int k = 0; k < 4; ++k) {
        auto* radio = new QRadioButton(QString::fromUtf8(kinds[k]), kindBox);
        radio->setObjectName(QString::number(kindIds[k]));
        kindGroup->addButton(radio, k);
        kindLayout->addWidget(radio);
        radios_[static_cast<std::size_t>(k)] = radio;
    }
    // Hidden but still in the group, so when the model's radio is 3 the visible three are all
    // clear.
    radios_[3]->hide();
    AddButton(1358, "枠長合計を登録");
    counts_ = new widgets::SpreadGrid(this);
    counts_->setObjectName(QStringLiteral("1137"));
    counts_->setMaxCols(2);
    counts_->setMaxRows(3);
    for (int c = 0; c < 3; ++c)
        counts_->setHeaderText(0, c, QString::fromUtf8(kFrameCountHeadings[static_cast<std::size_t>(c)]));
    for (int r = 1; r <= 3; ++r)
        counts_->setText(0, r, QString::fromUtf8(kFrameCountRows[static_cast<std::size_t>(r - 1)]));
    counts_->setCellType(2, -1, widgets::CellType::StaticText);
    counts_->setAlignment(1, -1, Qt::AlignRight | Qt::AlignVCenter);
    counts_->setAlignment(2, -1, Qt::AlignCenter);
    counts_->setMinimumSize(250, 100);
    AddButton(1359, "アンカー個数を登録");

    QPushButton* ok = AddButton(1, "CADへ\n一覧表追加");
    // AddButton turned autoDefault off for each button, so Enter goes to this one unless another
    // is made the default.
    ok->setDefault(true);
    AddButton(1357, "閉じる");
    addTable_ = new QCheckBox(QStringLiteral("図面に表を追加する"), this);
    addTable_->setObjectName(QStringLiteral("1145"));
    addTable_->hide();
    markedNumber_ = new QCheckBox(QStringLiteral("記号つき番号"), this);
    markedNumber_->setObjectName(QStringLiteral("1146"));
    markedNumber_->hide();

    auto* tables = new QGridLayout;
    tables->addWidget(selectorLabel, 0, 0);
    tables->addWidget(selector_, 0, 1, 1, 2);
    tables->addWidget(Button(1353), 1, 0);
    tables->addWidget(Button(1354), 1, 1);
    tables->addWidget(Button(1355), 1, 2);
    tables->addWidget(Button(1360), 1, 3);
    tables->addWidget(Button(1356), 2, 0, 2, 1);
    tables->addWidget(pickNote, 2, 1, 1, 3);
    tables->addWidget(message_, 3, 1, 1, 3);

    auto* listTools = new QHBoxLayout;
    listTools->addWidget(bracket_);
    listTools->addWidget(Button(1141));
    listTools->addWidget(Button(1142));
    listTools->addWidget(Button(1143));
    listTools->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(summary_);
    left->addWidget(list_, 1);
    left->addLayout(listTools);

    auto* right = new QVBoxLayout;
    right->addWidget(kindBox);
    right->addWidget(Button(1358));
    right->addWidget(counts_);
    right->addWidget(Button(1359));
    right->addStretch(1);
    auto* closing = new QHBoxLayout;
    closing->addWidget(Button(1));
    closing->addWidget(Button(1357));
    right->addLayout(closing);
    right->addWidget(addTable_);
    right->addWidget(markedNumber_);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tables);
    layout->addLayout(body, 1);

    // activated comes only from a choice by the user, also when the same table is chosen again;
    // setCurrentIndex in Refresh does not raise it.
    connect(selector_, &QComboBox::activated, this, [this](int index) {
        session_.SelectTable(index);
        Refresh();
    });
    connect(Button(1353), &QPushButton::clicked, this, [this] { Act(&FrameQuantitySession::NewTable); });
    connect(Button(1354), &QPushButton::clicked, this, [this] { Act(&FrameQuantitySession::RenameTable); });
    connect(Button(1355), &QPushButton::clicked, this, [this] { Act(&FrameQuantitySession::DeleteTable); });
    connect(Button(1360), &QPushButton::clicked, this, [this] { Act(&FrameQuantitySession::ClearAll); });
    // Picking goes through Finish and not Act, because the session may answer that the dialog has
    // to close.
    connect(Button(1356), &QPushButton::clicked, this, [this] { Finish(session_.PickFromDrawing()); });
    connect(Button(1), &QPushButton::clicked, this, [this] { Finish(session_.Ok()); });
    connect(Button(1357), &QPushButton::clicked, this, [this] { Finish(session_.Close()); });
    connect(Button(1358), &QPushButton::clicked, this, [this] { Act(&FrameQuantitySession::RegisterLengthTotal); });
    connect(Button(1359), &QPushButton::clicked, this, [this] { Act(&FrameQuantitySession::RegisterCounts); });
    connect(Button(1143), &QPushButton::clicked, this, &CCom105_Dlg2::CopyToClipboard);
    connect(Button(1141), &QPushButton::clicked, this, [this] { Act(&FrameQuantitySession::CopyLengthsToBrackets); });
    connect(Button(1142), &QPushButton::clicked, this, [this] { Act(&FrameQuantitySession::LabelSettings); });
    // clicked, unlike toggled, is not raised by setChecked, so a redraw cannot look like a user's
    // choice.
    connect(bracket_, &QCheckBox::clicked, this, [this](bool on) {
        session_.SetBracket(on);
        Refresh();
    });
    connect(addTable_, &QCheckBox::clicked, this, [this](bool on) {
        session_.SetAddTable(on);
        Refresh();
    });
    connect(kindGroup, &QButtonGroup::idClicked, this, [this](int kind) {
        session_.ChooseKind(kind);
        Refresh();
    });
    connect(list_, &widgets::SpreadGrid::clicked, this, [this](int col, int row) {
        session_.ListCellClicked(col, row);
        Refresh();
    });
    connect(list_, &widgets::SpreadGrid::changed, this, &CCom105_Dlg2::ListChanged);
    connect(counts_, &widgets::SpreadGrid::clicked, this, [this](int col, int row) {
        session_.CountCellClicked(col, row);
        Refresh();
    });
    connect(counts_, &widgets::SpreadGrid::changed, this, &CCom105_Dlg2::CountsChanged);

    // Must stay last: Refresh writes to the grids, radios and check boxes and uses Button(1141)
    // without a null test, so all of them have to exist.
    Refresh();
}

CCom105_Dlg2::~CCom105_Dlg2() = default;

// The id is also the object name as decimal text, so findChild can reach the button. Ids must
// differ: adding an id twice makes buttons_ forget the first button.
QPushButton* CCom105_Dlg2::AddButton(int id, const char* text)
{
    auto* button = new QPushButton(QString::fromUtf8(text), this);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    buttons_[id] = button;
    return button;
}

QPushButton* CCom105_Dlg2::Button(int id) const
{
    // find is used rather than the index operator so that asking for an unknown id gives null and
    // adds no empty entry.
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

// Takes a session method without arguments or result. The whole dialog is redrawn afterwards
// because one action can change several parts, such as the table names, the list and the message.
void CCom105_Dlg2::Act(void (FrameQuantitySession::*action)())
{
    (session_.*action)();
    Refresh();
}

// Calls the QDialog versions directly. The reject of this class asks the session to close and
// comes back here, so calling it would repeat the question and could go on without end.
void CCom105_Dlg2::Finish(FrameDialogStep step)
{
    if (step == FrameDialogStep::CloseOk) {
        QDialog::accept();
    } else if (step == FrameDialogStep::CloseCancel) {
        QDialog::reject();
    } else {
        Refresh();
    }
}

// Esc and the title bar's close box arrive here, so they ask the session just as the close button
// does. If it does not answer with a closing step, the dialog stays open and is redrawn.
void CCom105_Dlg2::reject()
{
    Finish(session_.Close());
}

void CCom105_Dlg2::CopyToClipboard()
{
    const int rows = list_->maxRows();
    // The selection only shows the user what was copied, from the heading row 0 to the last row;
    // the clipboard text itself comes from the session.
    list_->setSelection(1, 0, 4, rows);
    QGuiApplication::clipboard()->setText(com105Dlg2Text(session_.ClipboardText()));
}

void CCom105_Dlg2::ListChanged(int col, int row)
{
    // Refresh fills the cells with setText, and a change reported during that is not a user's
    // edit. Without this test each written cell could start another Refresh.
    if (refreshing_)
        return;
    session_.ListCellChanged(col, row, list_->text(col, row).toStdString());
    // Redrawn from the model, so the cell ends up with what the session kept, which need not be
    // the text as typed.
    Refresh();
}

// Works as ListChanged does, for the count grid; the session gets grid coordinates, counted from 1
// for data cells.
void CCom105_Dlg2::CountsChanged(int col, int row)
{
    if (refreshing_)
        return;
    session_.CountCellChanged(col, row, counts_->text(col, row).toStdString());
    Refresh();
}

void CCom105_Dlg2::Refresh()
{
    refreshing_ = true;
    const FrameQuantityModel& m = session_.Model();
    {
        // clear and addItem change the current index on the way; the blocker hides those steps
        // from listeners until the model's table is selected.
        const QSignalBlocker block(selector_);
        selector_->clear();
        for (const std::string& name : m.tableNames)
            selector_->addItem(com105Dlg2Text(name));
        selector_->setCurrentIndex(m.currentTable);
    }

    const int rows = static_cast<int>(m.list.size());
    // The rows are set to the size of the list before the cells are written. An empty list gives 0
    // rows, and the loops below write nothing.
    list_->setMaxRows(rows);
    list_->setCellType(4, -1, widgets::CellType::StaticText);
    list_->setAlignment(4, -1, Qt::AlignCenter);
    // Grid cells count from 1 and the model from 0: the cell at column 2, row 3 shows
    // m.list[2][1].
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 4; ++c)
            list_->setText(c, r,
                           com105Dlg2Text(m.list[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]));
    list_->setColumnHidden(3, m.bracketColumnHidden);
    // The count grid has a fixed size, so m.counts must hold at least 3 rows of 2 texts.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c)
            counts_->setText(
                c, r, com105Dlg2Text(m.counts[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]));

    for (std::size_t k = 0; k < radios_.size(); ++k) {
        const QSignalBlocker block(radios_[k]);
        // Exclusive mode would refuse to clear the checked radio. It is off while each button is
        // set, so a value outside 0 to 3 leaves all of them clear.
        radios_[k]->group()->setExclusive(false);
        radios_[k]->setChecked(static_cast<int>(k) == m.radio);
        radios_[k]->group()->setExclusive(true);
    }
    {
        const QSignalBlocker block(bracket_);
        bracket_->setChecked(m.bracketCheck != 0);
    }
    {
        const QSignalBlocker block(addTable_);
        addTable_->setChecked(m.addTableCheck != 0);
    }
    Button(1141)->setEnabled(m.copyToBracketsEnabled);
    summary_->setText(com105Dlg2Text(m.summary));
    message_->setText(com105Dlg2Text(m.message));
    // Cleared only after the last write; from here on a changed cell counts as the user's edit
    // again.
    refreshing_ = false;
}

} // namespace tarvek::cad::slope
