/*
 * Lays out the GML import's settings window and passes each choice on to the Com142Dialog it was
 * given. The window keeps no settings of its own: the buttons and lists call the dialog, and
 * Refresh then reads the two text lines back from it. OK writes both list positions once more,
 * asks the dialog what is missing, and closes only when the answer is empty.
 */
#include "cad/drawcommands/forms/imports/Com142Dlg.h"
#include "common/forms/FileDialogs.h"

#include "common/forms/EntryChecks.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::draw {

namespace {

QStringList com142DlgPickFiles(QWidget* parent)
{
    // The widget dialog matches the pattern ignoring case: "A.XML" shows too.
    return tarvek::forms::GetOpenFileNames(parent, QStringLiteral("ファイルを選択"), QString(),
                                           QStringLiteral("GMLﾌｧｲﾙ (*.xml);;全てのﾌｧｲﾙ (*)"));
}

QString com142DlgPickFolder(QWidget* parent, const QString& start)
{
    return tarvek::forms::GetExistingDirectory(
        parent, QStringLiteral("GXML(xml)データが入ったフォルダを選択してください"), start);
}

} // namespace

CCom142Dlg::CCom142Dlg(Com142Dialog& dialog, MessageSink& messages, QWidget* parent)
    : QDialog(parent), dialog_(dialog), messages_(messages), checks_(new forms::EntryChecks(this)),
      pickFiles_(&com142DlgPickFiles), pickFolder_(&com142DlgPickFolder)
{
    setWindowTitle(QStringLiteral("基盤地図情報（GetXML) 読込み設定"));

    files_ = new QPushButton(QStringLiteral("ファイルを選択"), this);
    folder_ = new QPushButton(QStringLiteral("フォルダを選択"), this);
    auto* pickers = new QHBoxLayout;
    pickers->addWidget(files_);
    pickers->addWidget(folder_);
    pickers->addStretch(1);

    auto* informationCaption = new QLabel(QStringLiteral("情報"), this);
    information_ = new QLabel(this);
    information_->setWordWrap(true);

    auto* scaleCaption = new QLabel(QStringLiteral("変換後の縮尺"), this);
    auto* scalePrefix = new QLabel(QStringLiteral("1 /"), this);
    scale_ = new QComboBox(this);
    // The list position is the row's position in ScaleRows(), and that number is what Scale() and
    // SelectScale() exchange with the dialog. Sorting or filtering the rows here would select the
    // wrong scale; the zone list works the same way.
    for (const char* row : Com142Dialog::ScaleRows())
        scale_->addItem(QString::fromUtf8(row));
    scaleCaption->setBuddy(scale_);
    scalePrefix->setBuddy(scale_);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(scalePrefix);
    scaleRow->addWidget(scale_, 1);

    auto* zoneCaption = new QLabel(QStringLiteral("平面直角座標系"), this);
    zone_ = new QComboBox(this);
    for (const char* row : Com142Dialog::ZoneRows())
        zone_->addItem(QString::fromUtf8(row));
    // The rows are long: the list opens wider than the box.
    zone_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    zone_->setMinimumContentsLength(30);
    zoneCaption->setBuddy(zone_);
    description_ = new QLabel(this);
    description_->setWordWrap(true);
    // Room for four text lines is kept free, so descriptions up to that length do not change the
    // layout when the zone changes.
    description_->setMinimumHeight(4 * description_->fontMetrics().height());
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setFrameShape(QFrame::StyledPanel);

    auto* grid = new QGridLayout;
    grid->addWidget(informationCaption, 0, 0);
    grid->addWidget(information_, 0, 1);
    grid->addWidget(scaleCaption, 1, 0);
    grid->addLayout(scaleRow, 1, 1);
    grid->addWidget(zoneCaption, 2, 0);
    grid->addWidget(zone_, 2, 1);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pickers);
    layout->addLayout(grid);
    layout->addWidget(description_, 1);
    layout->addWidget(buttons);

    // The start values are set before the signals are connected, so filling the boxes does not
    // call SelectScale or SelectZone. That is also why Refresh has to be called by hand here.
    scale_->setCurrentIndex(dialog_.Scale());
    zone_->setCurrentIndex(dialog_.Zone());
    Refresh();

    connect(files_, &QPushButton::clicked, this, [this] { ChooseFiles(); });
    connect(folder_, &QPushButton::clicked, this, [this] { ChooseFolder(); });
    connect(scale_, &QComboBox::currentIndexChanged, this, [this](int index) { dialog_.SelectScale(index); });
    connect(zone_, &QComboBox::currentIndexChanged, this, [this](int index) {
        dialog_.SelectZone(index);
        Refresh();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &CCom142Dlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CCom142Dlg::reject);
}

// Both lines are read anew from the dialog, so this must follow every call that may change their
// text.
void CCom142Dlg::Refresh()
{
    information_->setText(QString::fromStdString(dialog_.Information()));
    description_->setText(QString::fromStdString(dialog_.Description()));
}

void CCom142Dlg::ChooseFiles()
{
    std::vector<std::string> paths;
    for (const QString& path : pickFiles_(this))
        paths.push_back(path.toStdString());
    // A cancelled picker gives an empty list, and that is passed on too: the dialog decides what
    // it means. ChooseFolder differs, returning on a cancel before it reaches the dialog.
    dialog_.ChooseFiles(std::move(paths));
    Refresh();
}

void CCom142Dlg::ChooseFolder()
{
    const QString chosen = pickFolder_(this, QString::fromStdString(dialog_.Folder()));
    if (chosen.isEmpty())
        return;
    // The folder is handled inside this call on the window's own thread, so the window does not
    // react until it returns; the cursor shows that meanwhile.
    setCursor(Qt::WaitCursor);
    dialog_.ChooseFolder(chosen.toStdString());
    unsetCursor();
    Refresh();
}

void CCom142Dlg::accept()
{
    if (!checks_->readyForOk())
        return;
    // Written again from the boxes, so that what OkMessage judges is what the user sees. Both
    // calls must therefore come before it.
    dialog_.SelectScale(scale_->currentIndex());
    dialog_.SelectZone(zone_->currentIndex());
    const std::string missing = dialog_.OkMessage();
    if (!missing.empty()) {
        Message box;
        box.text = missing;
        box.icon = MessageIcon::Exclamation;
        messages_.show(box);
        // Returning without QDialog::accept keeps the window open with the entries intact, so the
        // user can add what is missing and press OK again.
        return;
    }
    QDialog::accept();
}

} // namespace tarvek::cad::draw
