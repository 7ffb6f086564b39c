/*
 * Shows the modal dialog that sets up a CAD drawing, previews it and saves it. The controls hold
 * no settings of their own: each handler passes its change to the CadExportSession, which
 * recomposes, and values the session works out are read back into the controls. While loading_ is
 * set the guarded handlers do nothing, so values put in by code are not taken for user input.
 * CadExportWindow keeps the output control between openings, gathers the session's input from the
 * design case and runs the dialog; messages appear over whichever window is in front at that time.
 */
#include "main/cadlink/forms/DlgExportCAD.h"
#include "common/forms/FileDialogs.h"

#include "cad/drawingcontrol/forms/Ct_dr5gen6Window.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtMessageSink.h"
#include "main/cadlink/export/CadExportSettings.h"
#include "main/data/DesignCase.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarvek::cadlink {

namespace {

// Placement of the old form, in twips.
void dlgExportPlace(QWidget& w, int left, int top, int width, int height)
{
    w.setGeometry(widgets::twipsToPixels(left), widgets::twipsToPixels(top), widgets::twipsToPixels(width),
                  widgets::twipsToPixels(height));
}

QLabel* dlgExportLabel(QWidget* parent, const char* text, int left, int top, QWidget* buddy = nullptr)
{
    // Owned by the parent through Qt, so callers may drop the pointer.
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->move(widgets::twipsToPixels(left), widgets::twipsToPixels(top));
    label->adjustSize();
    if (buddy != nullptr)
        label->setBuddy(buddy);
    return label;
}

QFont dlgExportButtonFont()
{
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSize(9);
    return font;
}

} // namespace

// Gives nothing when the user cancels or no file is selected. Otherwise the kind is the position
// of the chosen filter in CadSaveKinds(), which is why the filters are added in that order without
// sorting or skipping.
std::optional<CadSaveChoice> AskCadSaveFile(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    QStringList filters;
    for (const CadSaveKind& kind : CadSaveKinds())
        filters << QString::fromUtf8(kind.Filter.data(), static_cast<qsizetype>(kind.Filter.size()));
    dialog.setNameFilters(filters);
    // Holds its own copy of the filters, because the lambda is copied into the connection below. A
    // filter that is not in the list has index -1 and gets the first kind's extension.
    const auto suffixOf = [filters](const QString& filter) {
        const qsizetype i = filters.indexOf(filter);
        const CadSaveKind& kind = CadSaveKinds()[static_cast<std::size_t>(i < 0 ? 0 : i)];
        return QString::fromUtf8(kind.Extension.data(), static_cast<qsizetype>(kind.Extension.size()));
    };
    // Qt adds the default suffix to a name typed without one, so the overwrite question concerns
    // the full file name. It is set here for the first filter because filterSelected comes only
    // when the user picks another.
    dialog.setDefaultSuffix(suffixOf(filters.front()));
    tarvek::forms::PrepareFileDialog(dialog);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const int kind = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return CadSaveChoice{dialog.selectedFiles().front().toStdString(), kind < 0 ? 0 : kind};
}

// The order matters: the preview must exist before its control goes into the session's input, the
// session before fillControls reads its settings, and the controls before the session opens and
// composes.
DlgExportCAD::DlgExportCAD(CadExportSessionInput in, CadSaveAsker askSave, QWidget* parent)
    : QDialog(parent), askSave_(std::move(askSave))
{
    setObjectName(QStringLiteral("DlgExportCAD"));
    setWindowTitle(QStringLiteral("CADへ書出し"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setPointSize(9);
    setFont(font);
    // The children sit at fixed positions without a layout, so a resizable window would not
    // rearrange them.
    setFixedSize(widgets::twipsToPixels(13065), widgets::twipsToPixels(8430));

    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("imTTitle"));
    dlgExportPlace(*title_, 1050, 210, 7185, 315);
    dlgExportLabel(this, "タイトル", 180, 270, title_);

    // The preview has both a Qt parent and an owning member. The member deletes it before the
    // QWidget base deletes its remaining children, and a deleted child leaves its parent's list,
    // so it is not deleted twice.
    previewOwner_ = std::make_unique<cad::Ct_dr5gen6Window>(this);
    preview_ = previewOwner_.get();
    preview_->setObjectName(QStringLiteral("CADOUT"));
    dlgExportPlace(*preview_, 150, 720, 8055, 7275);
    // the composition's failures are said once per opening, not as boxes of
    // the preview at every change
    preview_->Control().SetMessageSink(nullptr);
    auto* hint = dlgExportLabel(this, "※右クリックで「初期状態に戻す」", 210, 8070);
    hint->setStyleSheet(QStringLiteral("color: blue;"));

    auto* output = new QGroupBox(QStringLiteral("出力設定"), this);
    dlgExportPlace(*output, 8400, 180, 4485, 5235);
    paper_ = new QComboBox(output);
    paper_->setObjectName(QStringLiteral("CmbPaperSize"));
    dlgExportPlace(*paper_, 1350, 420, 2355, 300);
    dlgExportLabel(output, "用紙サイズ", 240, 450, paper_);
    scale_ = new QComboBox(output);
    scale_->setObjectName(QStringLiteral("CmbScale"));
    dlgExportPlace(*scale_, 1350, 840, 1365, 300);
    dlgExportLabel(output, "スケール", 240, 870, scale_);
    layers_ = new widgets::SpreadGrid(output);
    layers_->setObjectName(QStringLiteral("SprdList"));
    dlgExportPlace(*layers_, 300, 1350, 3945, 3000);
    allOn_ = new QPushButton(QStringLiteral("全ON"), output);
    allOn_->setObjectName(QStringLiteral("CmdON"));
    dlgExportPlace(*allOn_, 300, 4380, 705, 345);
    allOff_ = new QPushButton(QStringLiteral("全OFF"), output);
    allOff_->setObjectName(QStringLiteral("CmdOFF"));
    dlgExportPlace(*allOff_, 990, 4380, 705, 345);
    // The length is passed because a string view need not end in a null character.
    soilNote_ = new QLabel(QString::fromUtf8(kCadSoilNote.data(), static_cast<qsizetype>(kCadSoilNote.size())), output);
    soilNote_->setObjectName(QStringLiteral("LblComment"));
    soilNote_->setStyleSheet(QStringLiteral("color: red;"));
    dlgExportPlace(*soilNote_, 330, 4860, 3855, 255);

    auto* datumFrame = new QGroupBox(QStringLiteral("DL標高の設定"), this);
    dlgExportPlace(*datumFrame, 8400, 5820, 2385, 1095);
    autoDatum_ = new QCheckBox(QStringLiteral("自動設定"), datumFrame);
    autoDatum_->setObjectName(QStringLiteral("ChkAutoDL"));
    autoDatum_->move(widgets::twipsToPixels(300), widgets::twipsToPixels(270));
    datum_ = new widgets::NumberBox(datumFrame);
    datum_->setObjectName(QStringLiteral("imNDL"));
    dlgExportPlace(*datum_, 840, 630, 765, 285);
    dlgExportLabel(datumFrame, "DL =", 300, 660, datum_);
    dlgExportLabel(datumFrame, "(m)", 1650, 660);

    auto* sideFrame = new QGroupBox(QStringLiteral("土質表の位置設定"), this);
    dlgExportPlace(*sideFrame, 11010, 5820, 1845, 1095);
    // Radio buttons under one parent exclude each other, so this frame must hold just these two
    // for checking one to clear the other.
    tableLeft_ = new QRadioButton(QStringLiteral("左側"), sideFrame);
    tableLeft_->setObjectName(QStringLiteral("OptTable_0"));
    tableLeft_->move(widgets::twipsToPixels(390), widgets::twipsToPixels(300));
    tableRight_ = new QRadioButton(QStringLiteral("右側"), sideFrame);
    tableRight_->setObjectName(QStringLiteral("OptTable_1"));
    tableRight_->move(widgets::twipsToPixels(390), widgets::twipsToPixels(660));

    ok_ = new QPushButton(QStringLiteral("出力"), this);
    ok_->setObjectName(QStringLiteral("OKButton"));
    dlgExportPlace(*ok_, 10260, 7920, 1200, 345);
    close_ = new QPushButton(QStringLiteral("閉じる"), this);
    close_->setObjectName(QStringLiteral("CancelButton"));
    dlgExportPlace(*close_, 11640, 7920, 1200, 345);
    for (QPushButton* b : {allOn_, allOff_, ok_, close_})
        b->setFont(dlgExportButtonFont());

    // Replaces whatever preview the caller put in; CadExportWindow passes null. It has to happen
    // before the input is moved into the session.
    in.Preview = &preview_->Control();
    session_ = std::make_unique<CadExportSession>(std::move(in));
    // Runs before any signal is connected, so the starting values reach no handler and cause no
    // composition.
    fillControls();

    // textEdited comes from typing only, not from setText, so no loading_ check is needed. The
    // session just stores the text; the redraw waits for editingFinished, on Return or loss of
    // focus.
    connect(title_, &QLineEdit::textEdited, this, [this](const QString& t) { session_->EditTitle(t.toStdString()); });
    connect(title_, &QLineEdit::editingFinished, this, [this] {
        if (!loading_)
            session_->TitleDone();
    });
    // The list index goes to the session unchanged, so the combo box must keep the order of
    // CadPaperEntries(), as the scale box must that of CadScaleEntries().
    connect(paper_, &QComboBox::activated, this, [this](int i) {
        if (!loading_)
            session_->SetPaper(i);
    });
    connect(scale_, &QComboBox::activated, this, [this](int i) {
        if (!loading_)
            session_->SetScale(i);
    });
    connect(layers_, &widgets::SpreadGrid::buttonClicked, this, &DlgExportCAD::layerClicked);
    connect(allOn_, &QPushButton::clicked, this, [this] { allLayers(true); });
    connect(allOff_, &QPushButton::clicked, this, [this] { allLayers(false); });
    connect(autoDatum_, &QCheckBox::clicked, this, &DlgExportCAD::autoDatumClicked);
    // An empty field counts as a DL of 0.0.
    connect(datum_, &widgets::NumberBox::changed, this, [this] {
        if (!loading_)
            session_->SetDatum(datum_->value().value_or(0.0));
    });
    connect(tableLeft_, &QRadioButton::clicked, this, [this] {
        if (!loading_)
            session_->SetSoilTableRight(false);
    });
    connect(tableRight_, &QRadioButton::clicked, this, [this] {
        if (!loading_)
            session_->SetSoilTableRight(true);
    });
    connect(ok_, &QPushButton::clicked, this, &DlgExportCAD::save);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    // The first composition runs here with loading_ not yet cleared, so signals raised meanwhile
    // are ignored. After the next line the handlers respond to the user.
    session_->Open();
    loading_ = false;
}

DlgExportCAD::~DlgExportCAD() = default;

void DlgExportCAD::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // the preview was filled before it had a size: its first sight shows the
    // whole drawing
    if (!opened_) {
        // Only the first showing zooms; showing the dialog again keeps the user's current view.
        opened_ = true;
        preview_->Control().ZoomSizeInit();
        preview_->Control().UpdateView();
    }
}

// Needs the session to exist but runs before its Open(), so the scale, paper, title, DL and layer
// checks shown are those settled when the session was constructed.
void DlgExportCAD::fillControls()
{
    widgets::CommonControl::SetSpreadStyle(*layers_);
    layers_->setMaxCols(3);
    layers_->setMaxRows(kCadLayerCount);
    layers_->setHeaderText(0, 1, QStringLiteral("出力"));
    layers_->setHeaderText(0, 2, QStringLiteral("項目"));
    layers_->setHeaderText(0, 3, QStringLiteral("レイヤ名"));
    for (const CadExportLayer& layer : CadExportLayers()) {
        // Grid rows and columns count from 1, with row 0 as the header, so layer 8 is in row 9.
        // layerClicked takes the 1 off again.
        const int row = layer.Number + 1;
        layers_->setCellType(1, row, widgets::CellType::CheckBox);
        layers_->setCellType(2, row, widgets::CellType::StaticText);
        layers_->setCellType(3, row, widgets::CellType::StaticText);
        layers_->setText(2, row, QString::fromUtf8(layer.Name.data(), static_cast<qsizetype>(layer.Name.size())));
        layers_->setText(3, row,
                         QString::fromUtf8(layer.ExportName.data(), static_cast<qsizetype>(layer.ExportName.size())));
    }
    layers_->setColumnWidthChars(1, 4);
    layers_->setColumnWidthChars(2, 12);
    layers_->setColumnWidthChars(3, 16);

    for (const CadScaleEntry& e : CadScaleEntries())
        scale_->addItem(QString::fromUtf8(e.Entry.data(), static_cast<qsizetype>(e.Entry.size())));
    for (const std::string_view e : CadPaperEntries())
        paper_->addItem(QString::fromUtf8(e.data(), static_cast<qsizetype>(e.size())));
    int drop = kCadPaperCount;
    widgets::CommonControl::SetComboDropHeight(*paper_, drop);

    const CadComposeSettings& s = session_->Settings();
    // The entries must be in the lists by now: an index set on an empty combo box selects nothing.
    scale_->setCurrentIndex(s.ScaleIndex);
    paper_->setCurrentIndex(s.PaperIndex);
    title_->setText(QString::fromStdString(s.Title));
    datum_->setValue(std::optional<double>(s.DatumLevel));
    // The automatic DL and the left table side are set outright instead of being read from the
    // session. They match its opening defaults, so a change of those defaults has to be made here
    // too.
    autoDatum_->setChecked(true);
    widgets::CommonControl::SetControlEnabled(false, *datum_);
    showLayerChecks();
    tableLeft_->setChecked(true);
}

// Copies the session's checks to the grid, index 0 to row 1, and brings the soil note up to date,
// since the note depends on those checks.
void DlgExportCAD::showLayerChecks()
{
    for (int n = 0; n < kCadLayerCount; ++n)
        layers_->setChecked(1, n + 1, session_->Settings().LayerChecks[static_cast<std::size_t>(n)] == 1);
    showSoilNote();
}

void DlgExportCAD::showSoilNote()
{
    soilNote_->setVisible(session_->SoilNoteShown());
}

void DlgExportCAD::layerClicked(int col, int row)
{
    // Lets through only the check box column of the layer rows; a header click has row 0 and would
    // otherwise give index -1.
    if (loading_ || col != 1 || row < 1 || row > kCadLayerCount)
        return;
    // Ticking row 9 sets layer 8, the soil table, which makes the note appear. The other marks are
    // unaffected, so the note alone is refreshed.
    session_->SetLayerCheck(row - 1, layers_->isChecked(1, row));
    showSoilNote();
}

void DlgExportCAD::allLayers(bool on)
{
    // Keeps layerClicked from answering while the marks are rewritten one by one. The session is
    // changed first because showLayerChecks reads from it.
    loading_ = true;
    session_->SetAllLayerChecks(on);
    showLayerChecks();
    loading_ = false;
}

void DlgExportCAD::autoDatumClicked()
{
    if (loading_)
        return;
    const bool on = autoDatum_->isChecked();
    // The DL field can be edited only while the automatic setting is off.
    widgets::CommonControl::SetControlEnabled(!on, *datum_);
    loading_ = true;
    session_->SetAutoDatum(on);
    // Shows the level the session now uses: with 55 typed and the lowest ground at 123.4,
    // switching on brings back 120, while switching off leaves the number as it is. loading_ stops
    // this value from returning through SetDatum as if typed.
    datum_->setValue(std::optional<double>(session_->Settings().DatumLevel));
    loading_ = false;
}

void DlgExportCAD::save()
{
    // Without an asker, or when it returns no choice or an empty path, nothing is composed or
    // saved.
    if (!askSave_)
        return;
    const std::optional<CadSaveChoice> choice = askSave_(this);
    if (!choice || choice->Path.empty())
        return;
    // The session reports success or failure itself, so the returned name is not used, and the
    // dialog stays open for another save.
    session_->Save(choice->Path, choice->Kind);
}

MessageAnswer CadExportWindow::DialogMessages::show(const Message& message)
{
    // Built for each message so that it takes the window that Over points to at that moment.
    forms::QtMessageSink sink(Over, QStringLiteral("TARVEK"));
    return sink.show(message);
}

CadExportWindow::CadExportWindow(casedata::DesignCase& designCase, MessageSink* messages,
                                 std::filesystem::path temporaryFolder, QWidget* parent, CadSaveAsker askSave)
    : case_(designCase), messages_(messages), temporaryFolder_(std::move(temporaryFolder)), parent_(parent),
      askSave_(std::move(askSave))
{
    // A DWG save converts in the private temporary folder, through the
    // converter found on the search path until a source names another.
    cad::DwgExchange exchange;
    // Stays in force until a source is set; Show then replaces it.
    exchange.temporaryFolder = temporaryFolder_;
    target_.SetDwgExchange(exchange);
}

CadExportWindow::~CadExportWindow() = default;

void CadExportWindow::Show(section::ShownResultDrawing& shown)
{
    // The source is asked at each showing, so a converter setting changed since the last one takes
    // effect.
    if (dwgExchange_)
        target_.SetDwgExchange(dwgExchange_());
    // The redraw callback holds a reference to the shown result, which is sound because the
    // session lives inside the dialog and the dialog inside this call. The drawing it builds is
    // local and points at the session's output, so RedrawShown has to finish with it before
    // returning.
    CadExportSessionInput in{target_,
                             nullptr,
                             case_.Section,
                             case_.CadExportActive,
                             case_.AnchorDesign.sngGRest[1],
                             TheCadExportState(),
                             messages_ != nullptr ? *messages_ : dialogMessages_,
                             temporaryFolder_,
                             [&shown](layout::CadOutput& cad, layout::CadAnnotations& notes) {
                                 section::PatternDrawing drawing;
                                 drawing.Cad = &cad;
                                 drawing.Notes = &notes;
                                 shown.RedrawShown(drawing);
                             },
                             [this] { return target_.LastFailure(); }};
    // Constructing the dialog already opens the session, which may say its notices at once. They
    // appear over the parent, as the dialog is not on screen yet; later messages appear over the
    // dialog.
    dialogMessages_.Over = parent_;
    DlgExportCAD dialog(std::move(in), askSave_, parent_);
    dialogMessages_.Over = &dialog;
    // When set, run_ receives the finished dialog in place of the modal loop.
    if (run_)
        run_(dialog);
    else
        dialog.exec();
    // Must come before the dialog goes out of scope, or Over would point to a destroyed window.
    dialogMessages_.Over = parent_;
}

} // namespace tarvek::cadlink
