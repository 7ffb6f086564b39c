/*
 * Runs the settings dialog as a modal window over a working session. The constructor creates the
 * session from the library's state, builds the pages on it, wires their signals and then calls
 * load, which fills the pages in a fixed order. While the dialog is open the pages edit the
 * session, and their signals make the dialog refresh whatever depends on the body type, the model
 * or the frame material. The results reach the library only in writeBack, which press calls after
 * the session has accepted the input.
 */
#include "reaction/forms/settings/frmSetting.h"

#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "common/forms/ExplanationContent.h"
#include "common/forms/ScreenFit.h"
#include "common/forms/WebLink.h"
#include "platform/widgets/CommonControl.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/engine/mSubHanryoku.h"
#include "reaction/forms/UnitCaptions.h"
#include "reaction/forms/settings/SettingAllowableStressPage.h"
#include "reaction/forms/settings/SettingBackFillPage.h"
#include "reaction/forms/settings/SettingBodyTypePage.h"
#include "reaction/forms/settings/SettingCrackPage.h"
#include "reaction/forms/settings/SettingGraspPage.h"
#include "reaction/forms/settings/SettingGroundPage.h"
#include "reaction/forms/settings/SettingHardGroundPage.h"
#include "reaction/forms/settings/SettingLoadPage.h"
#include "reaction/forms/settings/SettingMaterialPage.h"
#include "reaction/forms/settings/SettingModelPage.h"
#include "reaction/forms/settings/SettingMomentPage.h"
#include "reaction/forms/settings/SettingPartners.h"
#include "reaction/forms/settings/frmSettingContact.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

// The position is the button number that press interprets: 1 cancels, 2 and 3 leave with an exit
// of their own, and 0 is the plain OK. Reordering the captions means changing press too.
const char* const kSettingButtonCaptions[] = {"OK", "キャンセル", "反力体計算へ", "自動計算へ"};

// A tab whose page comes with a later part of the dialog.
QWidget* settingPendingPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    // The text is passed with its length, so it need not end in a zero byte.
    layout->addWidget(new QLabel(
        QString::fromUtf8(kWindowNotAvailableText.data(), static_cast<int>(kWindowNotAvailableText.size())), page));
    layout->addStretch();
    return page;
}

} // namespace

// Blocks until the dialog closes. The result is -1 when press has written the settings back;
// closing the window in another way never sets it.
std::int16_t frmSetting::ShowForm(QWidget* parent, clsHanryoku& lib, SettingPartners& partners)
{
    frmSetting dialog(lib, partners, parent);
    dialog.exec();
    return dialog.Result();
}

frmSetting::frmSetting(clsHanryoku& lib, SettingPartners& partners, QWidget* parent)
    : QDialog(parent), lib_(lib), partners_(partners)
{
    setObjectName(QStringLiteral("frmSetting"));
    setWindowTitle(QStringLiteral("反力体設定"));
    const HanryokuState& state = lib.State();
    // Without the case's objects the dialog starts from new ones (and has
    // nothing to write them back into).
    const clsHanryoku::SettingObjects objects = lib.CopySettingObjects();
    // Has to exist before the pages, since each of them is handed the session by reference.
    session_ = std::make_unique<SettingSession>(state.HanInf, state.Han2Inf, *objects.SeinouKeisuu, *objects.Uragome,
                                                state.UnitType);

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(tabs_);

    const ProductLinks links = ReadProductLinks(tarvek::forms::ExplanationContent::FolderOf(lib.MainEXEPath()));
    bodyTypePage_ = new SettingBodyTypePage(*session_, partners_, lib.DataPath() / "BMP", links, tabs_);
    allowablePage_ = new SettingAllowableStressPage(*session_, partners_, tabs_);
    materialPage_ = new SettingMaterialPage(*session_, partners_, tabs_);
    crackPage_ = new SettingCrackPage(*session_, partners_, tabs_);
    backFillPage_ = new SettingBackFillPage(*session_, partners_, tabs_);
    groundPage_ = new SettingGroundPage(*session_, partners_, tabs_);
    // Sets count from 1 and the arrays from 0, so set 2 lies at index 1.
    for (int set = 1; set <= 2; ++set) {
        modelPages_[static_cast<std::size_t>(set - 1)] = new SettingModelPage(*session_, set, tabs_);
        loadPages_[static_cast<std::size_t>(set - 1)] = new SettingLoadPage(*session_, partners_, set, tabs_);
    }
    hardGroundPage_ = new SettingHardGroundPage(*session_, partners_, tabs_);
    momentPage_ = new SettingMomentPage(*session_, partners_, tabs_);
    const auto& ss400 = state.Tables.SteelAllowableSS400;
    graspPage_ = new SettingGraspPage(*session_, partners_,
                                      settings::DefaultBasePlateStresses({ss400[0].SIValue2, ss400[1].SIValue2},
                                                                         {ss400[0].ConvValue2, ss400[1].ConvValue2},
                                                                         state.UnitType),
                                      tabs_);
    // Puts the pages into tab order, which differs from the order they were made in. The index
    // must agree with kSettingTabCaptions and with the session's Tabs flags: tab 4, for example,
    // takes loadPages_[1], the load page of set 2.
    for (int i = 0; i < settings::kSettingTabCount; ++i) {
        QWidget* page = nullptr;
        switch (i) {
        case 0:
            page = bodyTypePage_;
            break;
        case 1:
        case 2:
            page = modelPages_[static_cast<std::size_t>(i - 1)];
            break;
        case 3:
        case 4:
            page = loadPages_[static_cast<std::size_t>(i - 3)];
            break;
        case 5:
            page = hardGroundPage_;
            break;
        case 6:
            page = momentPage_;
            break;
        case 7:
            page = allowablePage_;
            break;
        case 8:
            page = materialPage_;
            break;
        case 9:
            page = crackPage_;
            break;
        case 10:
            page = groundPage_;
            break;
        case 11:
            page = graspPage_;
            break;
        case 12:
            page = backFillPage_;
            break;
        // A tab number without a case still gets a page, so the tab indices stay aligned with the
        // captions and flags.
        default:
            page = settingPendingPage(tabs_);
            break;
        }
        pages_[static_cast<std::size_t>(i)] = page;
        tabs_->addTab(page, QString::fromUtf8(settings::kSettingTabCaptions[static_cast<std::size_t>(i)]));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(kSettingButtonCaptions[i]), this);
        button->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        buttons_[static_cast<std::size_t>(i)] = button;
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { press(i); });
    }
    layout->addLayout(buttons);

    // Wired after all the pages exist, because the slots reach into several of them, and before
    // load, so that signals raised during loading arrive.
    connect(bodyTypePage_, &SettingBodyTypePage::bodyTypeChosen, this, &frmSetting::applyBodyType);
    connect(bodyTypePage_, &SettingBodyTypePage::frameMaterialChanged, this, &frmSetting::setWakuzaiTexts);
    for (SettingModelPage* page : modelPages_)
        connect(page, &SettingModelPage::modelChanged, this, [this] {
            // Either model page may have made the change; showModel brings both up to date, and
            // the tabs are set again from the session's flags.
            showModel();
            showTabs();
        });
    connect(bodyTypePage_, &SettingBodyTypePage::linkClicked, this,
            [this] { tarvek::forms::WebLink::Open(bodyTypePage_->Overview().PageAddress(), lib_.Sink()); });
    connect(bodyTypePage_, &SettingBodyTypePage::contactClicked, this,
            [this] { frmSettingContact::ShowForm(this, session_->Rec.Type_Han); });
    load();
}

// A unique_ptr can delete its session only where SettingSession is a complete type, as it is here.
frmSetting::~frmSetting() = default;

void frmSetting::load()
{
    widgets::CommonControl::SetFormSpreadStyle(*this);
    // The hand pointer of the link label: the program's own icon where it is installed.
    const QPixmap hand(QString::fromStdString((lib_.MainEXEPath() / "Common" / "ubi.ico").string()));
    // If the icon is missing or unreadable the pixmap is null and the label keeps the pointer it
    // has. The hot spot is the top left corner.
    if (!hand.isNull())
        bodyTypePage_->Overview().SetLinkCursor(QCursor(hand, 0, 0));
    lib_.BeginSettingDialog();
    if (session_->UnitType() == 1)
        SetUnitCaptions(*this);
    groundPage_->LoadCorrection();
    bodyTypePage_->LoadCaptionsAndLists();
    bodyTypePage_->LoadChoice();
    bodyTypePage_->LoadCribFrameChoices();
    setWakuzaiTexts();
    // Selecting the stored beams runs their rule: one direction only takes
    // the one-way formula.
    settings::ChooseBeamsToCompute(session_->Rec, session_->Rec.Buntan);
    // Comes after the beam rule, as do the page loads below, so that they show the record as the
    // rule left it.
    showModel();
    hardGroundPage_->LoadGroundValues();
    hardGroundPage_->LoadSharing();
    groundPage_->LoadBearing();
    allowablePage_->Load();
    materialPage_->Load();
    crackPage_->Load();
    momentPage_->LoadPositions();
    momentPage_->LoadCorrection();
    // Also sets the visibility of the moment page's frames, through SetMmaxFrames.
    momentPage_->LoadCoefficients();
    graspPage_->Load();
    bodyTypePage_->RefreshOverview();
    backFillPage_->Load();
}

// Follows a new body type: title, visible tabs, allowable stresses and model pages. The first tab
// is selected after the tabs have changed, since hiding the current tab makes Qt move to another
// one.
void frmSetting::applyBodyType()
{
    const typHanInf& rec = session_->Rec;
    setWindowTitle(QStringLiteral("反力体設定 - ") + QString::fromStdString(rec.Han_Title));
    showTabs();
    tabs_->setCurrentIndex(0);
    allowablePage_->ApplyBodyType();
    showModel();
}

void frmSetting::showTabs()
{
    // Hidden tabs keep their index, so the numbering from the constructor stays valid. The fitting
    // comes last because it has to work with the final set of visible tabs.
    for (int i = 0; i < settings::kSettingTabCount; ++i)
        tabs_->setTabVisible(i, session_->Tabs[static_cast<std::size_t>(i)]);
    tarvek::forms::FitTabs(*tabs_);
}

void frmSetting::showModel()
{
    // The pages are made after the body-type page, whose construction may
    // already report a choice.
    if (momentPage_ == nullptr)
        return;
    for (SettingModelPage* page : modelPages_)
        page->Show();
    for (SettingLoadPage* page : loadPages_)
        page->Show();
    momentPage_->SetMmaxFrames();
}

// Derives the frame material's name from the body type and FukitukeZai and hands the same text to
// the three pages that show it, so their captions cannot differ.
void frmSetting::setWakuzaiTexts()
{
    const typHanInf& rec = session_->Rec;
    const QString material = QString::fromStdString(mSubHanryoku::GetWakuzaiName(rec.Type_Han, rec.FukitukeZai));
    allowablePage_->SetWakuzaiTexts(material);
    materialPage_->SetWakuzaiTexts(material);
    crackPage_->SetWakuzaiTexts(material);
}

void frmSetting::press(int index)
{
    // Runs for all four buttons, cancel included, and before Accept looks at the session.
    session_->BeforeButton();
    if (index == 1) {
        reject();
        return;
    }
    // Accept returns a text when it refuses the input. The text is shown and the dialog stays open
    // with the edits kept; nothing has been written back at that point.
    if (const auto failure = session_->Accept()) {
        Message message;
        message.text = *failure;
        message.icon = MessageIcon::Information;
        lib_.Sink().show(message);
        return;
    }
    // The result is set and the data written before accept ends exec, so both are ready when
    // ShowForm reads the result. Button 2 leaves with ToOther, 3 with ToAuto and 0 with Ok.
    result_ = -1;
    writeBack(index == 2 ? DialogExit::ToOther : index == 3 ? DialogExit::ToAuto : DialogExit::Ok);
    accept();
}

// Hands over both parts of the session, the two records with the kind of exit and then the
// limit-state and back-fill objects. Leaving out the second call would lose the edits made to
// those objects.
void frmSetting::writeBack(DialogExit exit)
{
    lib_.StoreFromDialog(session_->Rec, session_->Rec2, exit);
    lib_.StoreSettingObjects(session_->Seinou, session_->Uragome);
}

} // namespace tarvek::reaction::forms
