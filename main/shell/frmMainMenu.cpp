#include "main/shell/frmMainMenu.h"

#include "common/forms/AppFonts.h"
#include "common/forms/FileDialogs.h"
#include "common/forms/QtMessageSink.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/EstimateSession.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/ProjectLoader.h"
#include "main/shell/ReactionSession.h"
#include "main/shell/engine/MainCommands.h"
#include "main/shell/engine/ShellPartners.h"
#include "main/shell/forms/ProgramTitle.h"

#include "common/forms/QtText.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/TextBox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

#include <tuple>
#include <utility>

namespace tarvek::shell {
namespace {

// Window sizes of the forms are given in twips; 15 twips make one pixel at
// the 96 dpi the layouts were drawn for.
constexpr int twipsToPixels(int twips)
{
    return twips / 15;
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// The picture of a large button: a plain symbol of what the button does,
// drawn here until the program has its own pictures.
QIcon buttonPicture(const QColor& colour, const QString& symbol)
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(160), 2));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(3, 3, 42, 42), 8, 8);
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, symbol);
    return QIcon(picture);
}

QToolButton* pictureButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                           const QIcon& picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(picture);
    button->setIconSize(QSize(48, 48));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setGeometry(place);
    return button;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, const QRect& place)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& place)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    return l;
}

bool askBeforeClosing(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, ProgramTitle(), QStringLiteral("終了します。よろしいですか？"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

const QString kFileFilter = QStringLiteral("TARVEK Version14 ファイル (*.tw14)");
const QString kOpenFilters = QStringLiteral("TARVEK Version14 ファイル (*.tw14);;"
                                            "TARVEK(旧)バージョン ファイル (*.tw13 *.tw12 *.tw11 *.tw10 *.tw9 *.tw8 "
                                            "*.tw7 *.tw6 *.tw5 *.tw4 *.twn);;全てのファイル (*)");

// The save dialog: the proposal's folder and name; ".tw14" added to a name
// typed without an extension; asks before overwriting.
std::optional<std::string> showSaveDialog(QWidget* parent, const std::string& proposed)
{
    QFileDialog dialog(parent, QString(), QString::fromStdString(proposed), kFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("tw14"));
    forms::PrepareFileDialog(dialog);
    if (!proposed.empty() && !proposed.ends_with('/'))
        dialog.selectFile(QString::fromStdString(proposed));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> showOpenDialog(QWidget* parent, const std::string& folder)
{
    QFileDialog dialog(parent, QStringLiteral("ファイルを開く"), QString::fromStdString(folder), kOpenFilters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    forms::PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

// Names are proposed in the user's documents folder until a file was opened
// or saved, never in the program folder (which is read-only).
std::filesystem::path documentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return std::filesystem::path(folder.toStdString());
}

} // namespace

frmMainMenu::frmMainMenu(AnchorSession* anchors, ReactionSession* reactions, EstimateSession* estimates,
                         ProgramCase* programCase, const std::filesystem::path& settingsFolder, QWidget* parent)
    : QMainWindow(parent), anchors_(anchors), reactions_(reactions), estimates_(estimates), programCase_(programCase),
      confirmClose_(askBeforeClosing), sink_(std::make_unique<forms::QtMessageSink>(this, ProgramTitle())),
      saveDialog_(showSaveDialog), openDialog_(showOpenDialog), settingsFiles_(settingsFolder)
{
    messages_.target = sink_.get();
    // Load, in its order: the caption, the etched line under the menu bar,
    // the Pr field's format, the case's values into the fields (no edit),
    // the auto-save item.
    setWindowTitle(ProgramTitle());
    setFont(QFont(forms::defaultFormFontFamily(), 9));
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(60000);
    if (programCase_ != nullptr) {
        commands_ = std::make_unique<casedata::ProjectFileCommands>(programCase_->Case(), *this, messages_,
                                                                    settingsFolder, documentsFolder());
        commands_->SetLibraryLink(programCase_);
        loader_ = std::make_unique<ProjectLoader>(this, messages_, anchors_, reactions_, estimates_);
        commands_->SetLoader(loader_.get());
        casedata::ProjectFileCommands* c = commands_.get();
        connect(Timer1_, &QTimer::timeout, this, [this, c] { runCommand([c] { c->AutoSaveTick(); }); });
    }
    buildLayout();
    buildMenus();
    if (programCase_ != nullptr) {
        RefreshMainFields(programCase_->Case());
        programCase_->Case().DesignChanged = 0;
    }
    adjustSize();
    setFixedSize(sizeHint());
}

frmMainMenu::~frmMainMenu() = default;

void frmMainMenu::setFileDialogs(FileDialog save, FileDialog open)
{
    saveDialog_ = std::move(save);
    openDialog_ = std::move(open);
}

void frmMainMenu::setShellPieces(casedata::ShellFilePieces* pieces)
{
    if (commands_ != nullptr)
        commands_->SetShellPieces(pieces);
    if (loader_ != nullptr)
        loader_->SetShellPieces(pieces);
}

void frmMainMenu::setCommandMessages(MessageSink* messages)
{
    messages_.target = messages != nullptr ? messages : sink_.get();
}

void frmMainMenu::RefreshMainFields(const casedata::DesignCase& c)
{
    // Filling the fields is no edit of the case.
    refreshing_ = true;
    const std::string texts[] = {c.AnchorDesign.strDistName, c.AnchorDesign.strLineName, c.AnchorDesign.strNote};
    for (int i = 0; i < 3; ++i) {
        if (auto* field = findChild<widgets::TextBox*>(QStringLiteral("imTxtGenba_%1").arg(i)))
            field->setText(forms::qs(texts[i]));
    }
    if (auto* pr = findChild<widgets::NumberBox*>(QStringLiteral("imNumAnchor"))) {
        const float value = c.AnchorDesign.sngGRest[c.UnitSystem == 0 ? 0 : 1];
        pr->setValue(value == 0.0f ? std::nullopt : std::optional<float>(value));
    }
    refreshing_ = false;
}

void frmMainMenu::buildLayout()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsToPixels(10380), twipsToPixels(7890));
    setCentralWidget(client);

    // The etched line along the top of the client area, under the menu bar.
    auto* line = new QFrame(client);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, 0, client->width(), 2);

    QGroupBox* genba =
        frame(client, QStringLiteral("fraGenba"), QStringLiteral("共通情報"), twipsRect(240, 120, 9855, 1995));
    const QString genbaLabels[] = {QStringLiteral("地区名"), QStringLiteral("測線名"), QStringLiteral("備　考")};
    const int genbaTops[] = {420, 900, 1380};
    for (int i = 0; i < 3; ++i) {
        label(genba, QStringLiteral("lblGenba_%1").arg(i), genbaLabels[i], twipsRect(240, genbaTops[i], 900, 285));
        auto* field = new widgets::TextBox(genba);
        field->setObjectName(QStringLiteral("imTxtGenba_%1").arg(i));
        field->setGeometry(twipsRect(1170, genbaTops[i], 6525, 285));
        const auto index = static_cast<std::int16_t>(i);
        connect(field, &QLineEdit::textChanged, this, [this, index](const QString& text) {
            if (!refreshing_ && mainCommands_ != nullptr)
                mainCommands_->imTxtGenba_Change(index, text.toStdString());
        });
    }
    QLabel* image =
        label(genba, QStringLiteral("Image1"), QStringLiteral("TARVEK\nVersion14"), twipsRect(7860, 180, 1845, 1665));
    image->setAlignment(Qt::AlignCenter);
    image->setFrameShape(QFrame::StyledPanel);
    QFont imageFont = image->font();
    imageFont.setBold(true);
    imageFont.setPointSize(12);
    image->setFont(imageFont);
    image->setStyleSheet(QStringLiteral("color: #1c3f94; background: #e8f0fb;"));

    QGroupBox* slope = frame(client, QStringLiteral("fraAnchor_0"), QStringLiteral(" のり面アンカー工"),
                             twipsRect(240, 2280, 6585, 5445));
    QGroupBox* common =
        frame(slope, QStringLiteral("fraCommon"), QStringLiteral("基本条件の設定"), twipsRect(300, 360, 6015, 2715));
    label(common, QStringLiteral("lblAnchor_0"), QStringLiteral("必要抑止力  Pr ＝"), twipsRect(300, 420, 1590, 285));
    auto* pr = new widgets::NumberBox(common);
    pr->setObjectName(QStringLiteral("imNumAnchor"));
    pr->setGeometry(twipsRect(1890, 420, 915, 285));
    pr->setRange(0.0, 9999.9);
    pr->setFormat(QStringLiteral("###0.0"));
    pr->setDisplayFormat(QStringLiteral("###0.0"));
    pr->setClearOnDelete(true);
    pr->setMessageSink(&messages_);
    connect(pr, &widgets::NumberBox::changed, this, [this, pr] {
        if (!refreshing_ && mainCommands_ != nullptr)
            mainCommands_->imNumAnchor_Change(pr->value());
    });
    label(common, QStringLiteral("lblAnchor_2"), QStringLiteral("(kN/m)"), twipsRect(2910, 420, 600, 285));
    auto* explain = new widgets::FlatButton(QStringLiteral("解説"), common);
    explain->setObjectName(QStringLiteral("TvFlatBtn2"));
    explain->setGeometry(twipsRect(3600, 420, 600, 285));
    explain->setTextColor(QColor(0, 0, 255));
    explain->setPressedTextColor(QColor(0, 0, 128));
    explain->setFaceColor(QColor(224, 240, 255));
    explain->setBorderColor(QColor(0, 0, 128));
    explain->setBorderWidth(2);
    connect(explain, &QAbstractButton::clicked, this,
            [this] { onCommands([](MainCommands& m) { m.TvFlatBtn2_Click(); }); });

    const QColor settingsColour(52, 120, 200);
    const QColor calcColour(40, 150, 90);
    const QColor wallColour(190, 110, 40);
    const std::tuple<int, QString, QString> settings[] = {{0, QStringLiteral("アンカー設定"), QStringLiteral("A")},
                                                          {1, QStringLiteral("反力体設定"), QStringLiteral("H")},
                                                          {2, QStringLiteral("概算工事費設定"), QStringLiteral("¥")}};
    const int lefts[] = {240, 2130, 4020};
    int k = 0;
    for (const auto& [index, caption, symbol] : settings) {
        QToolButton* b = pictureButton(common, QStringLiteral("cmdCommon_%1").arg(index), caption,
                                       twipsRect(lefts[k++], 1050, 1725, 1395), buttonPicture(settingsColour, symbol));
        const auto i = static_cast<std::int16_t>(index);
        connect(b, &QToolButton::clicked, this, [this, i] { cmdCommon_Click(i); });
    }
    QGroupBox* calc = frame(slope, QStringLiteral("fraCalc"), QStringLiteral("計算"), twipsRect(300, 3270, 6015, 1995));
    const std::tuple<int, QString, QString> calculations[] = {
        {2, QStringLiteral("アンカー工計算"), QStringLiteral("A")},
        {3, QStringLiteral("反力体計算"), QStringLiteral("H")},
        {0, QStringLiteral("自動計算"), QStringLiteral("★")}};
    k = 0;
    for (const auto& [index, caption, symbol] : calculations) {
        QToolButton* b = pictureButton(calc, QStringLiteral("cmdAnchor_%1").arg(index), caption,
                                       twipsRect(lefts[k++], 360, 1725, 1395), buttonPicture(calcColour, symbol));
        const auto i = static_cast<std::int16_t>(index);
        connect(b, &QToolButton::clicked, this, [this, i] { cmdAnchor_Click(i); });
    }

    QGroupBox* wall = frame(client, QStringLiteral("fraDodome"), QStringLiteral("土留めアンカー工"),
                            twipsRect(7110, 2280, 2985, 3735));
    const std::tuple<int, QString, int> walls[] = {{0, QStringLiteral("土留めアンカー工計算"), 420},
                                                   {1, QStringLiteral("鋼製腹起こし工計算"), 2100}};
    for (const auto& [index, caption, top] : walls) {
        QToolButton* b =
            pictureButton(wall, QStringLiteral("cmdDodome_%1").arg(index), caption, twipsRect(360, top, 2325, 1395),
                          buttonPicture(wallColour, index == 0 ? QStringLiteral("D") : QStringLiteral("W")));
        const auto i = static_cast<std::int16_t>(index);
        connect(b, &QToolButton::clicked, this, [this, i] { cmdDodome_Click(i); });
    }
    QToolButton* quantities =
        pictureButton(client, QStringLiteral("cmdSuuryouList"), QStringLiteral("数量計算\n(アンカー工)"),
                      twipsRect(7440, 6240, 2325, 1395), buttonPicture(QColor(120, 90, 170), QStringLiteral("Σ")));
    connect(quantities, &QToolButton::clicked, this, [this] { cmdSuuryouList_Click(); });
}

void frmMainMenu::UpdateSaveMenu(bool enabled)
{
    if (auto* item = findChild<QAction*>(QStringLiteral("mnuFileX_4")))
        item->setEnabled(enabled);
}

void frmMainMenu::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void frmMainMenu::ShowTaskbar()
{
    setEnabled(true);
    show();
}

std::string frmMainMenu::SiteName() const
{
    return programCase_ != nullptr ? programCase_->Case().AnchorDesign.strDistName : std::string();
}

std::optional<std::string> frmMainMenu::ChooseSaveFile(const std::string& proposed)
{
    return saveDialog_(this, proposed);
}

std::optional<std::string> frmMainMenu::ChooseOpenFile(const std::string& folder)
{
    return openDialog_(this, folder);
}

void frmMainMenu::buildFileCommands(QMenu* file)
{
    casedata::ProjectFileCommands* c = commands_.get();
    const std::pair<int, QString> items[] = {{0, QStringLiteral("新規作成(&N)")},
                                             {1, QStringLiteral("開く(&O)")},
                                             {4, QStringLiteral("上書き保存(&S)")},
                                             {5, QStringLiteral("名前を付けて保存(&A)")}};
    for (const auto& [index, caption] : items) {
        if (index == 4)
            file->addSeparator()->setObjectName(QStringLiteral("mnuFileX_3"));
        QAction* item = file->addAction(caption);
        item->setObjectName(QStringLiteral("mnuFileX_%1").arg(index));
        const auto i = static_cast<std::int16_t>(index);
        connect(item, &QAction::triggered, this, [this, c, i] { runCommand([c, i] { c->mnuFileX_Click(i); }); });
    }
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileX_6"));
    QAction* autosave = file->addAction(QStringLiteral("自動保存（&M）"));
    autosave->setObjectName(QStringLiteral("mnuFileAutosave"));
    connect(autosave, &QAction::triggered, this, [this, c] { runCommand([c] { c->EditAutoSaveSettings(); }); });
    file->addSeparator();
    commandItem(file, QStringLiteral("印刷設定"), QStringLiteral("mnuPrint"),
                [](MainCommands& m) { m.mnuPrint_Click(); });
    QAction* recentSeparator = file->addSeparator();
    recentSeparator->setObjectName(QStringLiteral("mnuRecentFile_0"));
    recentSeparator->setVisible(false);
    for (int n = 1; n <= static_cast<int>(kRecentFileCount); ++n) {
        QAction* item = file->addAction(QStringLiteral("RecentFile%1(&%1)").arg(n));
        item->setObjectName(QStringLiteral("mnuRecentFile_%1").arg(n));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, c, item] {
            const std::string path = item->data().toString().toStdString();
            runCommand([c, path] { c->OpenRecentFile(path); });
        });
    }
    file->addSeparator();
    QAction* clear = file->addAction(QStringLiteral("履歴ファイルリストの削除(&R)"));
    clear->setObjectName(QStringLiteral("mnuReacentFileDelete"));
    connect(clear, &QAction::triggered, this, [this, c] { runCommand([c] { c->ClearRecentFiles(); }); });
    file->addSeparator();
}

void frmMainMenu::LoadRecentFileMenu(const std::vector<std::string>& paths)
{
    if (auto* separator = findChild<QAction*>(QStringLiteral("mnuRecentFile_0")))
        separator->setVisible(!paths.empty());
    for (int n = 1; n <= static_cast<int>(kRecentFileCount); ++n) {
        QAction* item = findChild<QAction*>(QStringLiteral("mnuRecentFile_%1").arg(n));
        if (item == nullptr)
            continue;
        const bool shown = n <= static_cast<int>(paths.size());
        item->setVisible(shown);
        item->setData(shown ? forms::qs(paths[n - 1]) : QString());
        if (shown)
            item->setText(forms::qs(RecentFileCaption(paths[n - 1])));
    }
}

void frmMainMenu::ReadSettingsFiles(bool recentFileMenu)
{
    if (recentFileMenu) {
        std::vector<std::string> paths;
        try {
            paths = RecentFileList(settingsFiles_.Folder() / kRecentFilesFileName).Load();
        } catch (const std::exception& e) {
            Message m;
            m.text = std::string("履歴ファイルリストを読み込めません。\r") + e.what();
            m.caption = std::string(casedata::kApplicationTitle);
            m.icon = MessageIcon::Exclamation;
            messages_.show(m);
        }
        LoadRecentFileMenu(paths);
    }
    if (commands_ != nullptr)
        commands_->IniFileRead();
    settingsFiles_.ReadColorIni();
    settingsFiles_.ReadSystemIni();
    settingsFiles_.ReadPrintSetIni();
    const bool pageNumbers = settingsFiles_.Values().PageNoSetting != 0;
    if (mainCommands_ != nullptr)
        mainCommands_->SetPageNoSetting(settingsFiles_.Values().PageNoSetting);
    if (anchors_ != nullptr)
        anchors_->Library().PrintPageNo(pageNumbers);
    if (reactions_ != nullptr)
        reactions_->Library().PrintPageNo(pageNumbers);
}

bool frmMainMenu::AutoSaveTimerRunning() const
{
    return Timer1_->isActive();
}

void frmMainMenu::SetAutoSaveTimer(bool running)
{
    if (running)
        Timer1_->start();
    else
        Timer1_->stop();
}

void frmMainMenu::notAvailable()
{
    ShowNotAvailable(messages_);
}

// A command's failure is shown, never swallowed; the program goes on.
void frmMainMenu::runCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& e) {
        Message m;
        m.text = e.what();
        m.caption = std::string(casedata::kApplicationTitle);
        m.icon = MessageIcon::Critical;
        messages_.show(m);
    }
}

void frmMainMenu::onCommands(const std::function<void(MainCommands&)>& command)
{
    if (mainCommands_ == nullptr) {
        notAvailable();
        return;
    }
    MainCommands* m = mainCommands_;
    runCommand([m, &command] { command(*m); });
}

QAction* frmMainMenu::commandItem(QMenu* menu, const QString& caption, const QString& name,
                                  std::function<void(MainCommands&)> command, bool shown)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setVisible(shown);
    connect(a, &QAction::triggered, this, [this, command = std::move(command)] { onCommands(command); });
    return a;
}

void frmMainMenu::setMainCommands(MainCommands* commands)
{
    mainCommands_ = commands;
    if (mainCommands_ == nullptr)
        return;
    mainCommands_->SetPageNoSetting(settingsFiles_.Values().PageNoSetting);
    mainCommands_->OnPrintSettingChanged([this](std::int16_t pageNumbers) {
        settingsFiles_.Values().PageNoSetting = pageNumbers;
        settingsFiles_.WritePrintSetIni();
    });
}

void frmMainMenu::cmdCommon_Click(std::int16_t Index)
{
    onCommands([Index](MainCommands& m) { m.cmdCommon_Click(Index); });
}

void frmMainMenu::cmdAnchor_Click(std::int16_t Index)
{
    onCommands([Index](MainCommands& m) { m.cmdAnchor_Click(Index); });
}

void frmMainMenu::cmdDodome_Click(std::int16_t Index)
{
    onCommands([Index](MainCommands& m) { m.cmdDodome_Click(Index); });
}

void frmMainMenu::cmdSuuryouList_Click()
{
    onCommands([](MainCommands& m) { m.cmdSuuryouList_Click(); });
}

void frmMainMenu::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    if (commands_ != nullptr)
        buildFileCommands(file);
    QAction* close = file->addAction(QStringLiteral("終了(&X)"));
    close->setObjectName(QStringLiteral("mnuClose"));
    connect(close, &QAction::triggered, this, &QWidget::close);
    buildAnchorMenus();
    buildReactionMenus();
    buildCostMenu();
    buildDataConversionMenu();
    buildHelpMenu();
}

void frmMainMenu::buildAnchorMenus()
{
    if (anchors_ == nullptr) {
        return;
    }
    anchors_->SetOwnerWindow(this);

    QMenu* info = menuBar()->addMenu(QStringLiteral("アンカー情報(&A)"));
    info->setObjectName(QStringLiteral("mnuASet"));
    // The kinds of the catalogue with their indexes for the library; bars
    // and organic composites stay hidden. The user's kind is shown in both
    // menus: its steels are registered from the tendon-specification editor
    // of that kind and nowhere else, and their drilling diameters are set in
    // the drilling-diameter master of that kind and nowhere else.
    const std::tuple<std::int16_t, QString, bool> kindItems[] = {
        {0, QStringLiteral("PC鋼線より線(&P)"), true}, {1, QStringLiteral("複合PC鋼線より線束(&M)"), true},
        {2, QStringLiteral("PC鋼棒(&D)"), false},      {3, QStringLiteral("炭素繊維より線(&C)"), true},
        {4, QStringLiteral("有機複合材(&O)"), false},  {5, QStringLiteral("ﾕｰｻﾞｰ登録(&U)"), true}};
    QMenu* specifications = info->addMenu(QStringLiteral("テンドン規格(&T)"));
    specifications->setObjectName(QStringLiteral("mnuAKikaku"));
    for (const auto& [i, caption, shown] : kindItems) {
        const std::int16_t index = i;
        commandItem(
            specifications, caption, QStringLiteral("mnuAKikaku_%1").arg(i),
            [index](MainCommands& m) { m.mnuAKikakuX_Click(index); }, shown);
    }
    QMenu* drilling = info->addMenu(QStringLiteral("削孔径の登録(&S)"));
    drilling->setObjectName(QStringLiteral("mnuASaku"));
    for (const auto& [i, caption, shown] : kindItems) {
        const std::int16_t index = i;
        commandItem(
            drilling, caption, QStringLiteral("mnuASaku_%1").arg(i),
            [index](MainCommands& m) { m.mnuASakuX_Click(index); }, shown);
    }
    commandItem(info, QStringLiteral("アンカー規格・削孔径を初期設定に戻す(&B)"), QStringLiteral("mnuABackData"),
                [](MainCommands& m) { m.mnuABackData_Click(); });
    QMenu* allowable = info->addMenu(QStringLiteral("許容値の登録(&K)"));
    allowable->setObjectName(QStringLiteral("mnuAKyoyou"));
    const QString allowableItems[] = {QStringLiteral("許容付着応力度(&F)"),
                                      QStringLiteral("アンカー体の周面摩擦抵抗(&S)"),
                                      QStringLiteral("安全率(設計安全率)(&A)"), QStringLiteral("許容引張り力(&P)"),
                                      QStringLiteral("グラウトの許容圧縮応力度（SSL、QSAアンカー）(&T)")};
    for (std::int16_t i = 0; i < 5; ++i)
        commandItem(allowable, allowableItems[i], QStringLiteral("mnuAKyo_%1").arg(i),
                    [i](MainCommands& m) { m.mnuAKyoX_Click(i); });
    QMenu* limits = info->addMenu(QStringLiteral("アンカー制限(&L)"));
    limits->setObjectName(QStringLiteral("mnuALimit"));
    const QString limitItems[] = {QStringLiteral("アンカー傾角の制限(&I)"),
                                  QStringLiteral("必要アンカー力の計算上の制限(&N)"),
                                  QStringLiteral("アンカー体長の制限(&X)"), QStringLiteral("アンカー自由長の制限(&F)")};
    for (std::int16_t i = 0; i < 4; ++i)
        commandItem(limits, limitItems[i], QStringLiteral("mnuALimit_%1").arg(i),
                    [i](MainCommands& m) { m.mnuALimitX_Click(i); });
    commandItem(info, QStringLiteral("検索条件一覧表(&A)"), QStringLiteral("mnuJyoukenTable"),
                [](MainCommands& m) { m.mnuJyoukenTable_Click(); });
}

void frmMainMenu::buildCostMenu()
{
    if (programCase_ == nullptr)
        return;
    using M = MainCommands;
    QMenu* cost = menuBar()->addMenu(QStringLiteral("概算工事費(&E)"));
    cost->setObjectName(QStringLiteral("mnuGaisan"));
    QMenu* rates = cost->addMenu(QStringLiteral("歩掛(&B)"));
    rates->setObjectName(QStringLiteral("mnuBuga"));
    commandItem(rates, QStringLiteral("国土交通省基準(&C)"), QStringLiteral("mnuAncConst"),
                [](M& m) { m.mnuAncConst_Click(); });
    commandItem(
        rates, QStringLiteral("日本ｱﾝｶｰ協会基準(&S)"), QStringLiteral("mnuJpnSociety"),
        [](M& m) { m.mnuJpnSociety_Click(); }, false);
    commandItem(rates, QStringLiteral("RSIグラウンドアンカー工(&R)"), QStringLiteral("mnuRSI"),
                [](M& m) { m.mnuRSI_Click(); });
    commandItem(rates, QStringLiteral("SSL、QSAアンカー工(&S)"), QStringLiteral("mnuSSL"),
                [](M& m) { m.mnuSSL_Click(); });
    commandItem(rates, QStringLiteral("NMグラウンドアンカー工(&N)"), QStringLiteral("mnuNm"),
                [](M& m) { m.mnuNm_Click(); });
    commandItem(
        rates, QStringLiteral("ｱﾗﾐﾄﾞFRPｸﾞﾗｳﾝﾄﾞｱﾝｶｰ工(&A)"), QStringLiteral("mnuAfrp"), [](M& m) { m.mnuAfrp_Click(); },
        false);
    rates->addSeparator();
    commandItem(rates, QStringLiteral("反力体工(&F)"), QStringLiteral("mnuHan"), [](M& m) { m.mnuHan_Click(); });
    rates->addSeparator();
    commandItem(rates, QStringLiteral("日本アンカー協会 維持管理編(&I)"), QStringLiteral("mnuIjikanri"),
                [](M& m) { m.mnuIjikanri_Click(); });
    QMenu* prices = cost->addMenu(QStringLiteral("単価(&T)"));
    prices->setObjectName(QStringLiteral("mnuTanka"));
    const QString priceItems[] = {QStringLiteral("アンカー(&A)"), QStringLiteral("反力体(&H)"),
                                  QStringLiteral("その他(&O)")};
    for (std::int16_t i = 0; i < 3; ++i)
        commandItem(prices, priceItems[i], QStringLiteral("mnuTankaItem_%1").arg(i),
                    [i](M& m) { m.mnuTankaItem_Click(i); });
    commandItem(cost, QStringLiteral("材料情報(&Z)"), QStringLiteral("mnuInfo"), [](M& m) { m.mnuInfo_Click(); });
}

void frmMainMenu::buildHelpMenu()
{
    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QMenu* manuals = help->addMenu(QStringLiteral("取り扱い説明書(PDF)"));
    manuals->menuAction()->setObjectName(QStringLiteral("mnuHelpX_0"));
    const QString manualItems[] = {QStringLiteral("操作編"), QStringLiteral("概算工事費編")};
    for (std::int16_t i = 1; i <= 2; ++i)
        commandItem(manuals, manualItems[i - 1], QStringLiteral("mnuHelpXpdf_%1").arg(i),
                    [i](MainCommands& m) { m.mnuHelpXpdf_Click(i); });
    const std::pair<std::int16_t, QString> items[] = {{1, QStringLiteral("プログラム概要")},
                                                      {3, QStringLiteral("サポートページ")},
                                                      {4, QStringLiteral("技術情報サービス")},
                                                      {6, QStringLiteral("アップデート確認")},
                                                      {8, QStringLiteral("バージョン情報")}};
    for (const auto& [index, caption] : items) {
        if (index == 3 || index == 6 || index == 8)
            help->addSeparator()->setObjectName(QStringLiteral("mnuHelpX_%1").arg(index - 1));
        const std::int16_t i = index;
        commandItem(help, caption, QStringLiteral("mnuHelpX_%1").arg(index),
                    [i](MainCommands& m) { m.mnuHelpX_Click(i); });
    }
}

void frmMainMenu::closeEvent(QCloseEvent* event)
{
    // Unload: the settings first, so that they are kept whatever the answers.
    if (commands_ != nullptr) {
        commands_->IniFileWrite();
        settingsFiles_.WriteSystemIni();
    }
    // A changed case is offered for saving before anything else; a cancel or
    // a failed save keeps the program open.
    if (commands_ != nullptr && !commands_->ConfirmExit()) {
        event->ignore();
        return;
    }
    if (confirmClose_ && !confirmClose_(this)) {
        event->ignore();
        return;
    }
    Timer1_->stop();
    event->accept();
}

} // namespace tarvek::shell

namespace tarvek::shell {

void frmMainMenu::buildReactionMenus()
{
    if (reactions_ == nullptr) {
        return;
    }
    reactions_->SetOwnerWindow(this);

    auto* info = menuBar()->addMenu(QStringLiteral("反力体情報(&P)"));
    info->setObjectName(QStringLiteral("mnuHSet"));
    commandItem(info, QStringLiteral("標準断面(&N)"), QStringLiteral("mnuHDanmen"),
                [](MainCommands& m) { m.mnuHDanmen_Click(); });
    commandItem(info, QStringLiteral("異形鉄筋(&B)"), QStringLiteral("mnuSetTekkin_0"),
                [](MainCommands& m) { m.mnuSetTekkin_Click(); });
    commandItem(info, QStringLiteral("アンカー箱抜径(&D)"), QStringLiteral("mnuHSetD1"),
                [](MainCommands& m) { m.mnuHSetD1_Click(); });
    info->addSeparator();
    QMenu* allowable = info->addMenu(QStringLiteral("許容応力度法(仕様規定型)(&R)"));
    allowable->setObjectName(QStringLiteral("mnuHSetkyoyoX"));
    commandItem(allowable, QStringLiteral("コンクリートの許容応力度(&S)"), QStringLiteral("mnuHSetkyoyo_0"),
                [](MainCommands& m) { m.mnuHSetkyoyo_Click(0); });
    QMenu* limitState = info->addMenu(QStringLiteral("限界状態設計法(性能照査型)(&F)"));
    limitState->setObjectName(QStringLiteral("mnuHSeinou"));
    commandItem(limitState, QStringLiteral("安全係数(&A)"), QStringLiteral("mnuHSeinouKeisuu"),
                [](MainCommands& m) { m.mnuHSeinouKeisuu_Click(); });
    info->addSeparator();
    commandItem(info, QStringLiteral("鋼材の許容応力度(&O)"), QStringLiteral("mnuHSetkyoyo2_1"),
                [](MainCommands& m) { m.mnuHSetkyoyo2_Click(1); });
    commandItem(info, QStringLiteral("地盤の許容支持力(&G)"), QStringLiteral("mnuHSetkyoyo2_2"),
                [](MainCommands& m) { m.mnuHSetkyoyo2_Click(2); });
    info->addSeparator();

    QMenu* products = info->addMenu(QStringLiteral("二次製品の規格(&S)"));
    products->setObjectName(QStringLiteral("mnuHSetHanX"));
    // Caption and body-type code of each precast product, in menu order
    // (the commands know the codes by the index).
    const std::pair<QString, std::int16_t> productItems[] = {
        {QStringLiteral("ACRフレーム(&A)"), 14},      {QStringLiteral("AS鋼製受圧板(&T)"), 21},
        {QStringLiteral("ASRC受圧板(&C)"), 22},       {QStringLiteral("D&&S円形受圧板(&D)"), 19},
        {QStringLiteral("ESCON受圧板(&E)"), 23},      {QStringLiteral("FFU受圧板(&F)"), 11},
        {QStringLiteral("GET受圧板(&G)"), 15},        {QStringLiteral("KIT受圧板(&K)"), 18},
        {QStringLiteral("PCフレーム(&P)"), 6},        {QStringLiteral("PUC受圧板(&U)"), 7},
        {QStringLiteral("RCクロアブロック(&R)"), 17}, {QStringLiteral("アンカーパネル(&N)"), 20},
        {QStringLiteral("コアラ受圧板(&L)"), 16},     {QStringLiteral("スーパーメタルフレーム(&M)"), 12},
        {QStringLiteral("フィットフレーム(&I)"), 8}};
    std::int16_t i = 0;
    for (const auto& [caption, code] : productItems) {
        const std::int16_t index = i++;
        commandItem(products, caption, QStringLiteral("mnuHSetHan_%1").arg(index),
                    [index](MainCommands& m) { m.mnuHSetHan_Click(index); });
    }
    products->addSeparator();
    commandItem(products, QStringLiteral("GRASP(&S)"), QStringLiteral("mnuHSetGrasp"),
                [](MainCommands& m) { m.mnuHSetGrasp_Click(); });
    products->addSeparator();
    commandItem(products, QStringLiteral("二次製品の規格を初期設定に戻す(&B)"), QStringLiteral("mnuHSetBack"),
                [](MainCommands& m) { m.mnuHSetBack_Click(); });
    info->addSeparator();

    QMenu* steels = info->addMenu(QStringLiteral("土留め用の鋼材(&M)"));
    steels->setObjectName(QStringLiteral("mnuHSetKozaiX"));
    const QString steelItems[] = {QStringLiteral("Ｈ形鋼(&H)"), QStringLiteral("溝形鋼(&M)"),
                                  QStringLiteral("等辺山形鋼(&T)"), QStringLiteral("不等辺山形鋼(&F)")};
    for (std::int16_t k = 1; k <= 4; ++k) {
        commandItem(steels, steelItems[k - 1], QStringLiteral("mnuHSetKozai_%1").arg(k),
                    [k](MainCommands& m) { m.mnuHSetKozai_Click(k); });
    }
}

} // namespace tarvek::shell

namespace tarvek::shell {

void frmMainMenu::buildDataConversionMenu()
{
    if (estimates_ == nullptr) {
        return;
    }
    estimates_->SetOwnerWindow(this);
    // Shown, between the cost-estimate and the help menus: its two items
    // are the only way to the catalogue restore and import and to the
    // conversion of version 11 rate and price files.
    auto* menu = menuBar()->addMenu(QStringLiteral("ﾃﾞｰﾀ変換(&C)"));
    menu->setObjectName(QStringLiteral("mnuDataConv"));
    commandItem(menu, QStringLiteral("ﾃﾝﾄﾞﾝ規格・削孔径の読み込み(&R)"), QStringLiteral("mnuJyoukenDataConv"),
                [](MainCommands& m) { m.mnuJyoukenDataConv_Click(); });
    QAction* convert = menu->addAction(QStringLiteral("歩掛・単価ファイルの変換(&E)"));
    convert->setObjectName(QStringLiteral("mnuConvertFile"));
    EstimateSession* e = estimates_;
    connect(convert, &QAction::triggered, this, [e] { e->ShowConvertFileDialog(); });
}

} // namespace tarvek::shell
