#include "platform/cadhost/forms/ZelWinMainWindow.h"
#include "common/forms/FileDialogs.h"

#include "platform/cadhost/engine/CadFileError.h"
#include "platform/cadhost/engine/DvxFile.h"
#include "platform/cadhost/engine/PartsFile.h"
#include "platform/cadhost/forms/CommandLineBar.h"
#include "platform/cadhost/forms/DrawingPanels.h"
#include "platform/cadhost/forms/DrawingView.h"
#include "platform/cadhost/forms/HostDialogs.h"

#include "platform/cadcore/CadError.h"

#include "common/AtomicFile.h"
#include "common/forms/ScreenFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <filesystem>
#include <map>

namespace tarvek::cad {

namespace {

// The menu steps of the view menu: one notch of the menu doubles or halves.
constexpr double kZelWinMenuZoom = 2.0;

// The window's size as it last closed, kept in the profile.
constexpr const char* kWindowSection = "MainWindow";
constexpr const char* kWidthKey = "Width";
constexpr const char* kHeightKey = "Height";
// The size of a first start, and the smallest size taken from the profile
// (a smaller one is a damaged entry).
constexpr QSize kFirstSize{1200, 800};
constexpr int kSmallestKeptSide = 200;

} // namespace

ZelWinMainWindow::ZelWinMainWindow(CommandRegistry& registry, AppProfile& profile, QWidget* parent)
    : QMainWindow(parent), registry_(registry), profile_(profile),
      drawing_(std::make_unique<OpenDrawing>(registry, this))
{
    drawing_->SetPartsReader(&tarvek::cad::ReadPartsFile);
    HookDriver();

    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    view_ = new DrawingView(*drawing_, centre);
    commandLine_ = new CommandLineBar(centre);
    layout->addWidget(view_, 1);
    layout->addWidget(commandLine_);
    setCentralWidget(centre);

    layers_ = new LayerPanel(this);
    auto* dock = new QDockWidget(QStringLiteral("画層"), this);
    dock->setObjectName(QStringLiteral("layerPanel"));
    dock->setWidget(layers_);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    resizeDocks({dock}, {400}, Qt::Horizontal);

    cursor_ = new QLabel(this);
    guide_ = new QLabel(this);
    statusBar()->addWidget(guide_, 1);
    statusBar()->addPermanentWidget(cursor_);

    BuildMenus();
    BuildToolbar();
    LoadProperties();

    connect(view_, &DrawingView::cursorMoved, this, &ZelWinMainWindow::ShowCursor);
    connect(view_, &DrawingView::drawingFailed, this,
            [this](const QString& text) { statusBar()->showMessage(text, 10000); });
    // Each press may move the command to its next guide; an ended command
    // leaves none.
    connect(view_, &DrawingView::commandStepped, this, &ZelWinMainWindow::ShowCommandGuide);
    connect(view_, &DrawingView::commandEnded, this, [this] { ShowGuide({}); });
    connect(commandLine_, &CommandLineBar::valueEntered, this, [this](double value) {
        drawing_->Driver().InputParam(value);
        ShowCommandGuide();
        view_->Refresh();
    });
    connect(commandLine_, &CommandLineBar::commandTyped, this, &ZelWinMainWindow::TypedCommand);
    connect(commandLine_, &CommandLineBar::escapePressed, this, [this] {
        drawing_->Driver().End();
        ShowGuide({});
        view_->Refresh();
    });
    connect(layers_, &LayerPanel::layersEdited, this, [this] {
        ShowLayerNames();
        Edited();
    });
    connect(layers_, &LayerPanel::currentLayerChanged, this, [this](int layer) {
        // The current layer is kept in the drawing file.
        if (layer != drawing_->GetCurrentProperty(stroke_property::kLayer))
            drawing_->SetModified(true);
        drawing_->SetProperty(stroke_property::kLayer, layer);
        const QSignalBlocker block(layerBox_);
        layerBox_->setCurrentIndex(layer);
    });

    OpenAtKeptSize();
    ShowTitle();
    ShowCursor(0.0, 0.0);
}

ZelWinMainWindow::~ZelWinMainWindow()
{
    // The command and its windows end before the widgets they reach, and
    // the widgets that show the drawing go before it.
    drawing_->Driver().End();
    delete takeCentralWidget();
    view_ = nullptr;
    commandLine_ = nullptr;
    drawing_.reset();
}

void ZelWinMainWindow::HookDriver()
{
    // A drawing made new or read gets a driver of its own: each one is
    // hooked.
    drawing_->Driver().SetMessageHook(
        [this](const std::string& message) { ShowMessage(QString::fromStdString(message)); });
}

// --- menus and toolbar ------------------------------------------------------------

void ZelWinMainWindow::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(QStringLiteral("新規(&N)"), QKeySequence::New, this, [this] { NewDrawing(); });
    file->addAction(QStringLiteral("開く(&O)..."), QKeySequence::Open, this, [this] {
        if (!MayDiscard())
            return;
        const QString path = ChooseFile(false);
        if (!path.isEmpty())
            OpenDrawingFile(path);
    });
    file->addAction(QStringLiteral("上書き保存(&S)"), QKeySequence::Save, this, [this] { Save(); });
    file->addAction(QStringLiteral("名前を付けて保存(&A)..."), this, [this] { SaveAs(); });
    file->addSeparator();
    file->addAction(QStringLiteral("終了(&X)"), this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    edit->addAction(QStringLiteral("元に戻す(&U)"), QKeySequence::Undo, this, &ZelWinMainWindow::Undo);
    edit->addAction(QStringLiteral("やり直し(&R)"), QKeySequence::Redo, this, &ZelWinMainWindow::Redo);
    edit->addSeparator();
    edit->addAction(QStringLiteral("コピー(&C)"), QKeySequence::Copy, this, &ZelWinMainWindow::Copy);
    QAction* paste = edit->addAction(QStringLiteral("貼り付け(&P)"), QKeySequence::Paste, this, [this] {
        drawing_->Driver().End();
        Paste();
    });
    QAction* erase =
        edit->addAction(QStringLiteral("削除(&D)"), QKeySequence::Delete, this, &ZelWinMainWindow::DeleteSelection);
    connect(edit, &QMenu::aboutToShow, this, [this, edit, paste, erase] {
        const QList<QAction*> items = edit->actions();
        items.at(0)->setEnabled(drawing_->Driver().Steps().CanUndo() || drawing_->Driver().IsRunning());
        items.at(1)->setEnabled(drawing_->Driver().Steps().CanRedo());
        const bool selected = drawing_->Data().Manage().IsSnaped() != 0;
        items.at(3)->setEnabled(selected);
        erase->setEnabled(selected);
        paste->setEnabled(clipboard_ && !clipboard_->IsEmpty());
    });

    QMenu* show = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    show->addAction(QStringLiteral("初期状態に戻す"), this, [this] { view_->FitSheet(); });
    auto zoom = [this](double factor) {
        CViewInfo& v = view_->View();
        v.Zoom(factor, CDPoint(v.GetClientWidth() / 2.0, v.GetClientHeight() / 2.0));
        view_->Refresh();
    };
    show->addAction(QStringLiteral("拡大"), QKeySequence::ZoomIn, this, [zoom] { zoom(kZelWinMenuZoom); });
    show->addAction(QStringLiteral("縮小"), QKeySequence::ZoomOut, this, [zoom] { zoom(1.0 / kZelWinMenuZoom); });
    show->addAction(QStringLiteral("範囲を拡大"), this, [this] { view_->BeginZoomWindow(); });

    QMenu* settings = menuBar()->addMenu(QStringLiteral("設定(&S)"));
    settings->addAction(QStringLiteral("TARVEKプログラムのリンク設定"), this, &ZelWinMainWindow::LinkSetting);
    settings->addAction(QStringLiteral("DWG変換プログラムの設定"), this, &ZelWinMainWindow::DwgConverterSetting);

    BuildCommandMenus();
}

std::string ZelWinMainWindow::CaptionOf(const CommandEntry& entry)
{
    if (!entry.caption.empty())
        return entry.caption;
    const std::unique_ptr<CComBase> command = entry.factory ? entry.factory() : nullptr;
    const std::string caption = command ? command->GetComCaption() : std::string();
    // The base's caption is one blank: name the item by its class instead.
    return caption.find_first_not_of(' ') == std::string::npos ? entry.className : caption;
}

void ZelWinMainWindow::BuildCommandMenus()
{
    // Menus by their path, made in the order the registry first names them.
    std::map<QString, QMenu*> menus;
    auto menuAt = [&](const QString& path) {
        QMenu* parent = nullptr;
        QString sofar;
        for (const QString& part : path.split('/', Qt::SkipEmptyParts)) {
            sofar += '/' + part;
            auto it = menus.find(sofar);
            if (it == menus.end()) {
                QMenu* menu = parent ? parent->addMenu(part) : menuBar()->addMenu(part);
                it = menus.emplace(sofar, menu).first;
            }
            parent = it->second;
        }
        return parent;
    };
    for (const CommandEntry& entry : registry_.Entries()) {
        if (!entry.inMenu)
            continue;
        const QString path = QString::fromStdString(entry.menuPath).trimmed();
        QMenu* menu = menuAt(path.isEmpty() ? QStringLiteral("コマンド") : path);
        const QString className = QString::fromStdString(entry.className);
        QAction* action = menu->addAction(QString::fromStdString(CaptionOf(entry)));
        action->setData(className);
        connect(action, &QAction::triggered, this, [this, className] { StartCommand(className); });
    }
}

void ZelWinMainWindow::BuildToolbar()
{
    QToolBar* bar = addToolBar(QStringLiteral("属性"));
    bar->setObjectName(QStringLiteral("properties"));
    lineTypes_ = new CLTypeComboBox(bar);
    layerBox_ = new QComboBox(bar);
    layerBox_->setObjectName(QStringLiteral("layerBox"));
    layerBox_->setMinimumWidth(140);
    scaleBox_ = new QSpinBox(bar);
    scaleBox_->setRange(1, 1000000);
    scaleBox_->setPrefix(QStringLiteral("1/"));
    bar->addWidget(new QLabel(QStringLiteral(" 線種 "), bar));
    bar->addWidget(lineTypes_);
    bar->addWidget(new QLabel(QStringLiteral(" 画層 "), bar));
    bar->addWidget(layerBox_);
    bar->addWidget(new QLabel(QStringLiteral(" 縮尺 "), bar));
    bar->addWidget(scaleBox_);

    connect(lineTypes_, &QComboBox::currentIndexChanged, this, [this](int row) {
        drawing_->SetProperty(stroke_property::kLineType, LTypeComboLineTypeOf(drawing_->Data().lineTypes, row));
    });
    connect(layerBox_, &QComboBox::currentIndexChanged, this, [this](int layer) {
        if (layer < 0)
            return;
        drawing_->SetProperty(stroke_property::kLayer, layer);
        if (drawing_->Data().layers.GetActive() != layer) {
            drawing_->Data().layers.SetActive(layer);
            drawing_->SetModified(true);
        }
        layers_->Reload();
    });
    connect(scaleBox_, &QSpinBox::valueChanged, this, [this](int scale) {
        drawing_->SetProperty(stroke_property::kScale, scale);
        ShowCursor(cursorX_, cursorY_);
    });
}

// The controls show the drawing's tables and the properties new entities
// take; after a new or opened drawing the tables are other ones.
void ZelWinMainWindow::LoadProperties()
{
    DrawingData& data = drawing_->Data();
    lineTypes_->SetComboItems(data.lineTypes);
    {
        const QSignalBlocker block(lineTypes_);
        lineTypes_->SetCurSel(
            LTypeComboRowOf(data.lineTypes, drawing_->GetCurrentProperty(stroke_property::kLineType)));
    }
    {
        const QSignalBlocker block(layerBox_);
        layerBox_->clear();
        for (int i = 0; i < data.layers.GetCount(); ++i)
            layerBox_->addItem(
                QStringLiteral("%1 %2").arg(i).arg(QString::fromStdString(data.layers.GetLayer(i)->GetName())));
        layerBox_->setCurrentIndex(data.layers.GetActive());
    }
    drawing_->SetProperty(stroke_property::kLayer, data.layers.GetActive());
    {
        const QSignalBlocker block(scaleBox_);
        scaleBox_->setValue(drawing_->GetCurrentProperty(stroke_property::kScale));
    }
    layers_->SetLayers(&data.layers, &data.lineTypes);
    view_->View().SetPaper(data.papers.GetActive());
}

void ZelWinMainWindow::ShowLayerNames()
{
    const CLayerActivation& layers = drawing_->Data().layers;
    const QSignalBlocker block(layerBox_);
    layerBox_->clear();
    for (int i = 0; i < layers.GetCount(); ++i)
        layerBox_->addItem(QStringLiteral("%1 %2").arg(i).arg(QString::fromStdString(layers.GetLayer(i)->GetName())));
    layerBox_->setCurrentIndex(layers.GetActive());
}

// --- messages ---------------------------------------------------------------------

QMessageBox::StandardButton ZelWinMainWindow::Ask(const QString& text, QMessageBox::Icon icon,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, QString::fromUtf8(kZelWinTitle), text, buttons, this);
    box.setDefaultButton(defaultButton);
    if (messageHook_)
        return messageHook_(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ZelWinMainWindow::ShowMessage(const QString& text)
{
    Ask(text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

void ZelWinMainWindow::ShowTitle()
{
    QString title = QString::fromUtf8(kZelWinTitle);
    if (!drawing_->Path().empty())
        title += QStringLiteral(" - ") + QFileInfo(QString::fromStdString(drawing_->Path())).fileName();
    setWindowTitle(title);
    setWindowModified(false);
}

// --- files ------------------------------------------------------------------------

QString ZelWinMainWindow::ChooseFile(bool save)
{
    if (fileHook_)
        return fileHook_(save);
    QStringList filters;
    for (const DrawingFileType& type : fileTypes_)
        filters << QString::fromStdString(type.filter);
    const QString current = QString::fromStdString(drawing_->Path());
    // The dialog starts on the kind of the open drawing.
    const DrawingFileType* currentType = DrawingFileTypeOf(fileTypes_, drawing_->Path());
    QString selected = currentType ? QString::fromStdString(currentType->filter) : QString();
    if (!save)
        return tarvek::forms::GetOpenFileName(this, QStringLiteral("開く"), current, filters.join(";;"), &selected);
    QString path = tarvek::forms::GetSaveFileName(this, QStringLiteral("名前を付けて保存"), current, filters.join(";;"),
                                                  &selected);
    // A name typed without extension takes the kind chosen in the dialog.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        const qsizetype row = filters.indexOf(selected);
        const DrawingFileType& type = fileTypes_.at(row < 0 ? 0 : static_cast<std::size_t>(row));
        path += QStringLiteral(".") + QString::fromStdString(type.extension);
    }
    return path;
}

bool ZelWinMainWindow::OpenNamedOnCommandLine(const QStringList& arguments)
{
    return arguments.size() > 1 && OpenDrawingFile(arguments.at(1));
}

bool ZelWinMainWindow::MayDiscard()
{
    if (!drawing_->IsModified())
        return true;
    switch (Ask(QStringLiteral("図面が変更されています。変更を保存しますか?"), QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Save();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool ZelWinMainWindow::NewDrawing()
{
    if (!MayDiscard())
        return false;
    drawing_->Replace(std::make_unique<DrawingData>(), {});
    HookDriver();
    clipboard_.reset();
    LoadProperties();
    ShowGuide({});
    ShowTitle();
    view_->FitSheet();
    return true;
}

bool ZelWinMainWindow::OpenDrawingFile(const QString& path)
{
    // A save killed in this folder leaves a hidden file that only a save of
    // the same drawing would otherwise remove.
    AtomicFile::removeAbandonedBeside(path.toStdString());
    std::unique_ptr<DrawingData> data;
    int refused = 0;
    try {
        data = ReadDrawingShowingProgress(path.toStdString(), refused);
    } catch (const CadLoadCancelled&) {
        // The user's own choice: nothing to say, and nothing was changed.
        return false;
    } catch (const std::exception& e) {
        // The file is read into a fresh drawing: the open one is untouched.
        ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    drawing_->Replace(std::move(data), path.toStdString());
    HookDriver();
    clipboard_.reset();
    LoadProperties();
    ShowGuide({});
    ShowTitle();
    view_->FitSheet();
    if (refused > 0) {
        // Read, but not whole: the user is told, and the file counts as read.
        ShowMessage(
            QStringLiteral("%1 の図形 %2 個は読み込めませんでした。").arg(QFileInfo(path).fileName()).arg(refused));
    }
    return true;
}

std::unique_ptr<DrawingData> ZelWinMainWindow::ReadDrawingShowingProgress(const std::string& path, int& refused)
{
    const DrawingFileType* type = DrawingFileTypeOf(fileTypes_, path);
    if (!type)
        throw CadFileError(path, "開ける図面の種類がありません: " + path);
    const double scale = drawing_->GetCurrentProperty(stroke_property::kScale);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file that cannot be sized is left to the reader, which names it.
    if (error || size < kOpenProgressFromBytes)
        return type->read(path, drawing_->Data(), scale, nullptr, &refused);
    QtProgressDlg progress(this);
    progress.Create();
    return type->read(path, drawing_->Data(), scale, &progress, &refused);
}

bool ZelWinMainWindow::Save()
{
    if (drawing_->Path().empty())
        return SaveAs();
    return SaveTo(QString::fromStdString(drawing_->Path()));
}

bool ZelWinMainWindow::SaveAs()
{
    const QString path = ChooseFile(true);
    return !path.isEmpty() && SaveTo(path);
}

bool ZelWinMainWindow::SaveTo(const QString& path)
{
    std::string notice;
    try {
        const DrawingFileType* type = DrawingFileTypeOf(fileTypes_, path.toStdString());
        if (!type)
            throw CadFileError(path.toStdString(), "保存できる図面の種類がありません: " + path.toStdString());
        notice =
            type->write(drawing_->Data(), drawing_->GetCurrentProperty(stroke_property::kScale), path.toStdString());
    } catch (const std::exception& e) {
        ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    drawing_->SetPath(path.toStdString());
    drawing_->SetModified(false);
    ShowTitle();
    // Saved, but not all of it went with the file: the user is told.
    if (!notice.empty())
        ShowMessage(QString::fromStdString(notice));
    return true;
}

void ZelWinMainWindow::closeEvent(QCloseEvent* event)
{
    if (!MayDiscard()) {
        event->ignore();
        return;
    }
    drawing_->Driver().End();
    KeepSize();
    event->accept();
}

void ZelWinMainWindow::OpenAtKeptSize()
{
    QSize size(profile_.GetProfileInt(kWindowSection, kWidthKey, 0),
               profile_.GetProfileInt(kWindowSection, kHeightKey, 0));
    if (size.width() < kSmallestKeptSide || size.height() < kSmallestKeptSide)
        size = kFirstSize;
    // The window and its frame within the screen, whatever size it kept
    // (a larger screen, another resolution).
    resize(forms::FittedToScreen(size, *this));
}

void ZelWinMainWindow::KeepSize()
{
    // A maximised window keeps the size it goes back to.
    const QSize size = isMaximized() || isFullScreen() ? normalGeometry().size() : this->size();
    if (size.width() < kSmallestKeptSide || size.height() < kSmallestKeptSide)
        return;
    profile_.WriteProfileInt(kWindowSection, kWidthKey, size.width());
    profile_.WriteProfileInt(kWindowSection, kHeightKey, size.height());
}

// --- commands ---------------------------------------------------------------------

bool ZelWinMainWindow::StartCommand(const QString& nameOrCaption)
{
    const std::string wanted = nameOrCaption.trimmed().toStdString();
    const CommandEntry* found = registry_.Find(wanted);
    if (!found)
        for (const CommandEntry& entry : registry_.Entries())
            if (CaptionOf(entry) == wanted) {
                found = &entry;
                break;
            }
    if (!found)
        return false;
    if (found->beforeStart) {
        try {
            found->beforeStart(drawing_->Data().papers.GetActive());
        } catch (const CadError&) {
            // A sheet index from a damaged file names no sheet: the command
            // starts without one and changes none.
        }
    }
    const bool started = drawing_->Driver().Start(found->className);
    ShowCommandGuide();
    view_->Refresh();
    return started;
}

void ZelWinMainWindow::TypedCommand(const QString& text)
{
    // While a command waits for a number, a text that is neither a number
    // nor a command is a mistyped value: say so, the command goes on.
    const bool value = commandLine_->AwaitsValue();
    if (!StartCommand(text))
        statusBar()->showMessage(
            (value ? QStringLiteral("数値を入力してください: ") : QStringLiteral("コマンドがありません: ")) + text,
            5000);
}

void ZelWinMainWindow::Edited()
{
    drawing_->SetModified(true);
    view_->Refresh();
}

void ZelWinMainWindow::Undo()
{
    if (drawing_->Driver().Undo())
        Edited();
}

void ZelWinMainWindow::Redo()
{
    if (drawing_->Driver().Redo())
        Edited();
}

void ZelWinMainWindow::Copy()
{
    CObjManage& manage = drawing_->Data().Manage();
    if (!manage.IsSnaped())
        return;
    // Copies at their own places: a paste puts them back where they were,
    // ready to be moved.
    clipboard_ = manage.MakeGroupFromSnap(CDPoint(0.0, 0.0));
}

void ZelWinMainWindow::Paste()
{
    if (!clipboard_ || clipboard_->IsEmpty())
        return;
    // A command that asks for the paste (1159) keeps its undo step open:
    // the pasted entities become part of it. From the menu no command runs
    // and the paste is a step of its own.
    const bool inCommand = drawing_->Driver().IsRunning();
    std::unique_ptr<CMyObList> copy = clipboard_->Copy(CDPoint(0.0, 0.0));
    drawing_->AddEntities(*copy);
    if (!inCommand)
        drawing_->Driver().Steps().CloseStep();
    ShowRefused();
    Edited();
}

void ZelWinMainWindow::DeleteSelection()
{
    drawing_->Driver().End();
    CObjManage& manage = drawing_->Data().Manage();
    if (!manage.IsSnaped())
        return;
    // Erased as hidden in an undo step of its own: undo brings them back.
    manage.EraseSnapedStroke();
    drawing_->Driver().Steps().CloseStep();
    Edited();
}

void ZelWinMainWindow::ShowRefused()
{
    if (const int refused = drawing_->TakeRefusedCount(); refused > 0)
        ShowMessage(QStringLiteral("座標が正しくない図形 %1 個は追加しませんでした。").arg(refused));
}

void ZelWinMainWindow::LinkSetting()
{
    // The program's services know the default (TARVEK14 beside the program);
    // without them (the window's tests) the profile's entry is all there is.
    ProgramServices* services = ProgramServices::Current();
    const std::string current =
        services ? services->RegistratedTarvekPath() : profile_.GetProfileString(kLinkSection, kLinkTarvekPathKey, {});
    LinkSettingDialog dialog(
        QString::fromStdString(current), [this](const QString& text) { ShowMessage(text); }, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (services)
        services->SetRegistratedTarvekPath(dialog.Path().toStdString());
    else
        profile_.WriteProfileString(kLinkSection, kLinkTarvekPathKey, dialog.Path().toStdString());
}

void ZelWinMainWindow::DwgConverterSetting()
{
    ProgramServices* services = ProgramServices::Current();
    const std::string current =
        services ? services->DwgConverterPath() : profile_.GetProfileString(kDwgSection, kDwgConverterKey, {});
    DwgConverterSettingDialog dialog(
        QString::fromStdString(current), [this](const QString& text) { ShowMessage(text); }, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (services)
        services->SetDwgConverterPath(dialog.Path().toStdString());
    else
        profile_.WriteProfileString(kDwgSection, kDwgConverterKey, dialog.Path().toStdString());
}

// --- status bar -------------------------------------------------------------------

void ZelWinMainWindow::ShowCursor(double paperX, double paperY)
{
    cursorX_ = paperX;
    cursorY_ = paperY;
    const double scale = drawing_->GetCurrentProperty(stroke_property::kScale);
    cursor_->setText(QStringLiteral("図上 X %1 Y %2 mm  実寸 X %3 Y %4 m")
                         .arg(paperX, 0, 'f', 2)
                         .arg(paperY, 0, 'f', 2)
                         .arg(paperX * scale / 1000.0, 0, 'f', 3)
                         .arg(paperY * scale / 1000.0, 0, 'f', 3));
}

// --- HostWindow -------------------------------------------------------------------

CViewInfo* ZelWinMainWindow::View()
{
    return view_ ? &view_->View() : nullptr;
}

CanvasPen ZelWinMainWindow::RubberPen()
{
    return view_ ? view_->RubberPen() : CanvasPen{};
}

void ZelWinMainWindow::ShowGuide(const std::string& text)
{
    if (guide_)
        guide_->setText(QString::fromStdString(text));
}

bool ZelWinMainWindow::IsShiftDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void ZelWinMainWindow::ShowCommandGuide()
{
    const CComBase* command = drawing_ ? drawing_->Driver().Running() : nullptr;
    if (!command) {
        ShowGuide({});
        return;
    }
    // The text shown now goes in: a command that leaves it as it is keeps
    // the guide it showed itself (DispGuideString), as the contour command
    // does with what its entry did.
    std::string text = guide_ ? guide_->text().toStdString() : std::string();
    command->GetGuideString(text);
    ShowGuide(text);
}

void ZelWinMainWindow::Invalidate()
{
    ShowCommandGuide();
    if (view_)
        view_->Refresh();
}

void ZelWinMainWindow::NotifyCut(int wParam, int lParam)
{
    // Our reading of 1151: a cut command that starts names the pick it
    // needs (lParam 3 a window), one that has picked goes back to single
    // picks.
    if (wParam == 1)
        pickMode_ = lParam;
}

void ZelWinMainWindow::EntitiesImported()
{
    ShowRefused();
    if (view_)
        view_->Refresh();
}

void ZelWinMainWindow::AfterEntry()
{
    ShowRefused();
    ShowCommandGuide();
    if (layers_)
        layers_->Reload();
    if (view_)
        view_->Refresh();
}

void ZelWinMainWindow::Command32855()
{
    ShowCommandGuide();
    if (view_)
        view_->Refresh();
}

std::unique_ptr<CSizeInput1> ZelWinMainWindow::CreateSizeInput(const std::string& caption)
{
    return commandLine_->CreateSizeInput(caption);
}

std::unique_ptr<CProgressDlg> ZelWinMainWindow::CreateProgressDlg()
{
    return std::make_unique<QtProgressDlg>(this);
}

int ZelWinMainWindow::RunLoadPart(CLoadPart& chooser)
{
    LoadPartDialog dialog(chooser, *drawing_, this);
    dialog.exec();
    return dialog.Result();
}

} // namespace tarvek::cad
