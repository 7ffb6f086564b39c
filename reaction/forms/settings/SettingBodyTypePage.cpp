/*
 * Lets the user choose the reaction body and its sub-type, and passes the choice on to the session
 * and the other pages. A click on a group goes through ChooseGroup, which finds a body type for
 * that group and ends in ChooseBodyType; a click on a body type goes there directly.
 * ChooseBodyType updates the session first, then the controls and the overview, and emits its two
 * signals last. LoadCaptionsAndLists has to come before LoadChoice, because the overview takes its
 * caption and listed sub-type from the widgets.
 */
#include "reaction/forms/settings/SettingBodyTypePage.h"

#include "platform/widgets/CommonControl.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/SettingSession.h"
#include "reaction/engine/mSubHanryoku.h"
#include "reaction/forms/settings/SettingPartners.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

// Object names of the sub-type lists, as the page's design names them.
const char* subTypeListName(SubTypeField field)
{
    switch (field) {
    case SubTypeField::PC:
        return "cmbPC";
    case SubTypeField::PUC:
        return "cmbPUC";
    case SubTypeField::FIT:
        return "cmbFIT";
    case SubTypeField::FFU:
        return "cmbFFU";
    case SubTypeField::KTB:
        return "cmbKTB";
    case SubTypeField::ACR:
        return "cmbACR";
    case SubTypeField::KAL:
        return "cmbKoala";
    case SubTypeField::RCC:
        return "cmbRCC";
    case SubTypeField::KIT:
        return "cmbKIT";
    case SubTypeField::DSC:
        return "cmbDSC";
    case SubTypeField::ASRC:
        return "CmbASRC";
    case SubTypeField::ESCON:
        return "CmbESCON";
    default:
        return "";
    }
}

// The load order of the sub-type lists.
constexpr SubTypeField kSubTypeListOrder[] = {SubTypeField::PC,  SubTypeField::PUC,  SubTypeField::FIT,
                                              SubTypeField::FFU, SubTypeField::KTB,  SubTypeField::ACR,
                                              SubTypeField::KAL, SubTypeField::RCC,  SubTypeField::KIT,
                                              SubTypeField::DSC, SubTypeField::ASRC, SubTypeField::ESCON};

// Finds the first product that uses the field, or gives -1 when none does. It is the way back from
// a sub-type list to its body type, so two products sharing one field would both resolve to the
// first.
std::int16_t bodyTypeOfField(SubTypeField field)
{
    for (const ProductDescription& p : ProductDescriptions()) {
        if (p.SubType == field)
            return p.Type;
    }
    return -1;
}

QLabel* bodyTypeHeading(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// session and partners are kept by reference and have to outlive the page. The widgets are created
// once here; later calls just show, hide, enable or fill them.
SettingBodyTypePage::SettingBodyTypePage(SettingSession& session, SettingPartners& partners,
                                         std::filesystem::path pictureFolder, ProductLinks links, QWidget* parent)
    : QWidget(parent), session_(session), partners_(partners)
{
    auto* layout = new QVBoxLayout(this);

    auto* groupFrame = new QGroupBox(QStringLiteral("反力体種別"), this);
    auto* groupLayout = new QHBoxLayout(groupFrame);
    for (int g = 0; g < 3; ++g) {
        groups_[static_cast<std::size_t>(g)] =
            new QRadioButton(QString::fromUtf8(settings::kGroupCaptions[static_cast<std::size_t>(g)]), groupFrame);
        groups_[static_cast<std::size_t>(g)]->setObjectName(QStringLiteral("OptHanType%1").arg(g));
        groupLayout->addWidget(groups_[static_cast<std::size_t>(g)]);
        // clicked is not emitted by setChecked, so LoadChoice and ChooseGroup can mark a group
        // button without starting ChooseGroup a second time.
        connect(groups_[static_cast<std::size_t>(g)], &QRadioButton::clicked, this,
                [this, g] { ChooseGroup(static_cast<std::int16_t>(g)); });
    }
    layout->addWidget(groupFrame);

    // The options end up in several frames, and Qt makes radio buttons exclusive by themselves
    // just among those with the same parent. This group keeps a single choice across the frames.
    optionGroup_ = new QButtonGroup(this);
    optionGroup_->setExclusive(true);
    // An option's index is the body type number and also its id in the group, so the id that
    // idClicked delivers can go to ChooseBodyType as it is.
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i] = new QRadioButton(this);
        options_[i]->setObjectName(QStringLiteral("optHanSyubetu%1").arg(i));
        optionGroup_->addButton(options_[i], static_cast<int>(i));
        // Types carried only by older cases are never offered.
        options_[i]->setVisible(false);
    }
    connect(optionGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { ChooseBodyType(static_cast<std::int16_t>(id)); });

    // Site-cast bodies.
    siteCastFrame_ = new QGroupBox(QStringLiteral("現場打ち製品"), this);
    siteCastFrame_->setObjectName(QStringLiteral("FrameType0"));
    auto* siteGrid = new QGridLayout(siteCastFrame_);
    siteGrid->addWidget(bodyTypeHeading("のり枠", siteCastFrame_), 0, 0);
    siteGrid->addWidget(options_[0], 1, 0);
    siteGrid->addWidget(options_[1], 2, 0);
    siteGrid->addWidget(bodyTypeHeading("板", siteCastFrame_), 3, 0);
    // The rows follow the wanted display order, not the type numbers: type 3 stands above type 2.
    siteGrid->addWidget(options_[3], 4, 0);
    siteGrid->addWidget(options_[2], 5, 0);
    siteGrid->addWidget(options_[4], 6, 0);
    // setVisible comes after setParent because Qt hides a widget when it gets a new parent.
    for (int t : {0, 1, 2, 3, 4}) {
        options_[static_cast<std::size_t>(t)]->setParent(siteCastFrame_);
        options_[static_cast<std::size_t>(t)]->setVisible(true);
    }
    sprayLabel_ = new QLabel(QStringLiteral("吹付材料："), siteCastFrame_);
    sprayLabel_->setObjectName(QStringLiteral("LblFukituke"));
    sprayList_ = new QComboBox(siteCastFrame_);
    sprayList_->setObjectName(QStringLiteral("CmbFukituke"));
    sprayList_->addItems({QStringLiteral("モルタル"), QStringLiteral("コンクリート")});
    siteGrid->addWidget(sprayLabel_, 2, 1);
    siteGrid->addWidget(sprayList_, 2, 2);
    // activated fires for the user's choice and not for setCurrentIndex. The position and the name
    // are stored together before the signal, so receivers find the new material in the record.
    connect(sprayList_, &QComboBox::activated, this, [this](int index) {
        session_.Rec.FukitukeZaiIndex = static_cast<std::int16_t>(index);
        session_.Rec.FukitukeZai = sprayList_->itemText(index).toStdString();
        emit frameMaterialChanged();
    });
    calcTypeFrame_ = new QGroupBox(QStringLiteral("のり枠の設計方法"), siteCastFrame_);
    calcTypeFrame_->setObjectName(QStringLiteral("FrameCalcType"));
    auto* calcLayout = new QVBoxLayout(calcTypeFrame_);
    const char* calcCaptions[] = {"限界状態設計法（性能照査型）", "許容応力度法（仕様規定型）"};
    for (int i = 0; i < 2; ++i) {
        calcTypes_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(calcCaptions[i]), calcTypeFrame_);
        calcTypes_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OptSyousaType%1").arg(i));
        calcLayout->addWidget(calcTypes_[static_cast<std::size_t>(i)]);
        // The type stays the same, but running the whole choice again refreshes the controls and
        // emits the signals that tell the other pages.
        connect(calcTypes_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            session_.Rec.WakuCalcType = static_cast<std::int16_t>(i);
            // The pages follow the new method.
            ChooseBodyType(session_.Rec.Type_Han);
        });
    }
    siteGrid->addWidget(calcTypeFrame_, 3, 1, 4, 2);
    siteGrid->addWidget(new QLabel(QStringLiteral("- 特長 -"), siteCastFrame_), 7, 0, 1, 3);
    siteCastText_ = new QLabel(siteCastFrame_);
    siteCastText_->setObjectName(QStringLiteral("LblTokutyouGENBA1"));
    siteCastText_->setWordWrap(true);
    siteCastSource_ = new QLabel(siteCastFrame_);
    siteCastSource_->setObjectName(QStringLiteral("LblTokutyouGENBA6"));
    siteGrid->addWidget(siteCastText_, 8, 0, 1, 3);
    siteGrid->addWidget(siteCastSource_, 9, 0, 1, 3);
    layout->addWidget(siteCastFrame_);

    // Precast products: one frame per group, at the same place.
    productFrame_ = new QGroupBox(QStringLiteral("二次製品"), this);
    productFrame_->setObjectName(QStringLiteral("FrameType1"));
    auto* productLayout = new QVBoxLayout(productFrame_);
    // Frame 0 belongs to group 1 and frame 1 to group 2. They share one layout, so the page shows
    // one and hides the other.
    for (int g = 0; g < 2; ++g) {
        auto* frame = new QWidget(productFrame_);
        frame->setObjectName(QStringLiteral("FrameTypeNiji%1").arg(g));
        productFrames_[static_cast<std::size_t>(g)] = frame;
        productLayout->addWidget(frame);
    }
    {
        auto* grid = new QGridLayout(productFrames_[0]);
        grid->addWidget(bodyTypeHeading(" RC製品", productFrames_[0]), 0, 0);
        // addProduct places the option in the given column and the sub-type list and detail button
        // to its right. Type 5 comes first, in row 1, below the heading in row 0.
        int row = 1;
        for (std::int16_t t : {5, 8, 22, 23, 17})
            addProduct(grid, row++, 0, t);
        grid->addWidget(bodyTypeHeading(" PC製品", productFrames_[0]), 0, 2);
        addProduct(grid, 1, 2, 6);
        addProduct(grid, 2, 2, 7);
        grid->addWidget(bodyTypeHeading("SRC製品", productFrames_[0]), 3, 2);
        addProduct(grid, 4, 2, 19);
    }
    {
        auto* grid = new QGridLayout(productFrames_[1]);
        grid->addWidget(bodyTypeHeading(" 鋼製", productFrames_[1]), 0, 0);
        int row = 1;
        for (std::int16_t t : {14, 21, 15, 18, 12, 16})
            addProduct(grid, row++, 0, t);
        grid->addWidget(bodyTypeHeading(" 強化プラスチック", productFrames_[1]), 0, 2);
        addProduct(grid, 1, 2, 11);
        grid->addWidget(bodyTypeHeading("FRP + 鋼製", productFrames_[1]), 2, 2);
        addProduct(grid, 3, 2, 20);
    }
    // The types that are not offered stay as hidden options of their group.
    for (std::int16_t t : {9, 10, 13})
        options_[static_cast<std::size_t>(t)]->setParent(productFrames_[t == 13 ? 1 : 0]);
    layout->addWidget(productFrame_);

    overview_ = new ProductOverviewPanel(std::move(pictureFolder), std::move(links), this);
    layout->addWidget(overview_);
    layout->addStretch();
    // The overview's link and contact signals are passed on unchanged; the page itself does
    // nothing with them.
    connect(overview_, &ProductOverviewPanel::linkClicked, this, &SettingBodyTypePage::linkClicked);
    connect(overview_, &ProductOverviewPanel::contactClicked, this, &SettingBodyTypePage::contactClicked);
    connect(overview_, &ProductOverviewPanel::catalogueClicked, this, [this] {
        // The type is looked up at the click, so the catalogue is the one for the body now in the
        // record, opened with its stored sub-type if it has one.
        const ProductDescription& p = ProductDescriptionOf(session_.Rec.Type_Han);
        // The types without a catalogue window open nothing.
        if (p.CatalogueWindow.empty())
            return;
        partners_.ShowCatalogue(window(), p.Type, StoredSubType(p, session_.Rec, session_.Rec2));
    });
}

// Puts a product's option into the grid, adds a sub-type list and a detail button where its
// description asks for them, and returns the list, or nullptr without one. type indexes options_
// directly and must be a valid body type number.
QComboBox* SettingBodyTypePage::addProduct(QGridLayout* grid, int row, int column, std::int16_t type)
{
    const ProductDescription& p = ProductDescriptionOf(type);
    QWidget* frame = grid->parentWidget();
    QRadioButton* option = options_[static_cast<std::size_t>(type)];
    option->setParent(frame);
    // The option was hidden on creation and setParent hides it too, so it has to be shown here,
    // after the move.
    option->setVisible(true);
    grid->addWidget(option, row, column);
    QComboBox* list = nullptr;
    if (p.SubTypeListed) {
        list = new QComboBox(frame);
        list->setObjectName(QString::fromUtf8(subTypeListName(p.SubType)));
        for (const std::string& item : p.SubTypeItems)
            list->addItem(QString::fromStdString(item));
        // The map holds one list per field, and LoadCaptionsAndLists and RefreshOverview look it
        // up with at(), which throws for a missing key. A field named in kSubTypeListOrder
        // therefore needs a product that is added here with SubTypeListed set.
        lists_[p.SubType] = list;
        grid->addWidget(list, row, column + 1);
        const SubTypeField field = p.SubType;
        // The handler keeps the field, not the body type; subTypeChosen finds the type from it.
        connect(list, &QComboBox::activated, this, [this, field](int position) { subTypeChosen(field, position); });
    }
    if (p.Detail != DetailButton::None) {
        auto* button = new QPushButton(QStringLiteral("詳細設定"), frame);
        // The button takes the list's column when there is no list, which leaves no gap beside the
        // option.
        grid->addWidget(button, row, list != nullptr ? column + 2 : column + 1);
        details_[p.Detail] = button;
        switch (p.Detail) {
        case DetailButton::Koala:
            button->setObjectName(QStringLiteral("CmdKoala"));
            // This window is handed the record itself and its result is not used here, unlike the
            // three below, which work on a copied value.
            connect(button, &QPushButton::clicked, this,
                    [this] { partners_.ShowKoalaSettings(window(), session_.Rec); });
            break;
        case DetailButton::AnchorPanel:
            button->setObjectName(QStringLiteral("CmdAPL"));
            connect(button, &QPushButton::clicked, this, [this] {
                // The window edits a copy, and the copy is written back just when it returns -1,
                // so another result leaves the record as it was. The PC and PUC buttons work the
                // same way.
                std::int16_t value = session_.Rec.IsAPLSheetRodo;
                if (partners_.ShowAnchorPanelSettings(window(), value) == -1)
                    session_.Rec.IsAPLSheetRodo = value;
            });
            break;
        case DetailButton::PC:
            button->setObjectName(QStringLiteral("CmdPC"));
            connect(button, &QPushButton::clicked, this, [this] {
                std::int16_t value = session_.Rec.Type_PC[1];
                if (partners_.ShowPCSettings(window(), value) == -1)
                    session_.Rec.Type_PC[1] = value;
            });
            break;
        case DetailButton::PUC:
            button->setObjectName(QStringLiteral("CmdPUC"));
            connect(button, &QPushButton::clicked, this, [this] {
                // Type_PUC[1] goes along as input; the value written back is Type_PUC[2].
                std::int16_t value = session_.Rec.Type_PUC[2];
                if (partners_.ShowPUCSettings(window(), session_.Rec.Type_PUC[1], value) == -1)
                    session_.Rec.Type_PUC[2] = value;
            });
            break;
        case DetailButton::None:
            break;
        }
    }
    return list;
}

// Stores the chosen position as the sub-type of the product that owns the list, then changes the
// picture alone. The rest of the overview stays, and neither of the page's signals is emitted.
void SettingBodyTypePage::subTypeChosen(SubTypeField field, int position)
{
    const std::int16_t type = bodyTypeOfField(field);
    // Stops when no product owns the field or nothing is selected, so a position of -1 does not
    // replace the stored sub-type.
    if (type < 0 || position < 0)
        return;
    StoreSubType(ProductDescriptionOf(type), static_cast<std::int16_t>(position), session_.Rec, session_.Rec2);
    overview_->ShowPicture(type, static_cast<std::int16_t>(position));
}

// Fills the captions and brings the lists to the stored sub-types. It has to run before the
// overview is refreshed, which reads both from these widgets.
void SettingBodyTypePage::LoadCaptionsAndLists()
{
    const auto& names = BodyTypeNames();
    // Qt takes a single & in a button text as the mark of a shortcut key, so the names are escaped
    // first. BodyTypeNames needs at least as many entries as there are options.
    for (std::size_t i = 0; i < options_.size(); ++i)
        options_[i]->setText(QString::fromStdString(mSubHanryoku::EscapeAmpersand(names[i])));
    for (SubTypeField field : kSubTypeListOrder) {
        QComboBox* list = lists_.at(field);
        const ProductDescription& p = ProductDescriptionOf(bodyTypeOfField(field));
        // -1 stands for a sub-type that is not stored. The value is then turned into a list
        // position, since the two need not be the same number.
        const std::int16_t stored = StoredSubType(p, session_.Rec, session_.Rec2).value_or(-1);
        // A value outside the list shows no selection and stays stored.
        const std::optional<int> position = ListPositionOf(p, stored);
        QSignalBlocker block(list);
        list->setCurrentIndex(position.value_or(-1));
    }
}

// Shows the body type of the record by running the same path as a click on its group. Loading
// therefore also calls the session's ChooseBodyType and emits both signals, so receivers must be
// ready for them.
void SettingBodyTypePage::LoadChoice()
{
    const std::int16_t group = settings::GetTypeGroup(session_.Rec.Type_Han);
    groups_[static_cast<std::size_t>(group)]->setChecked(true);
    ChooseGroup(group);
}

// Restores the spray material, the design method and the visible frames from the record. It emits
// no signal of the page, though it may fill in the material's name.
void SettingBodyTypePage::LoadCribFrameChoices()
{
    {
        QSignalBlocker block(sprayList_);
        const int index = session_.Rec.FukitukeZaiIndex;
        // A position outside the list shows no selection; the record keeps its number, and the
        // name below is then not filled in.
        sprayList_->setCurrentIndex(index >= 0 && index < sprayList_->count() ? index : -1);
    }
    // A new case holds the list position of the sprayed material but not its
    // name; the name is what the captions and the input checks speak of, so
    // it follows the material the list shows.
    if (session_.Rec.FukitukeZai.empty() && sprayList_->currentIndex() >= 0)
        session_.Rec.FukitukeZai = sprayList_->currentText().toStdString();
    const int method = session_.Rec.WakuCalcType;
    // setChecked does not emit clicked, so marking the method does not run ChooseBodyType. Values
    // other than 0 and 1 change no button.
    if (method == 0 || method == 1)
        calcTypes_[static_cast<std::size_t>(method)]->setChecked(true);
    // Types 0 to 4 are the site-cast bodies. For the products 1 is enough, because arrangeFrames
    // treats groups 1 and 2 alike; the next two lines pick the inner frame. Type 3 gives 0 and
    // shows the site-cast frame, type 14 gives 1 and shows the products.
    arrangeFrames(session_.Rec.Type_Han > 4 ? 1 : 0);
    productFrames_[0]->setVisible(settings::GetTypeGroup(session_.Rec.Type_Han) != 2);
    productFrames_[1]->setVisible(settings::GetTypeGroup(session_.Rec.Type_Han) == 2);
}

// Shows the features of the body type in the record: two labels for a site-cast body, the overview
// panel for a product.
void SettingBodyTypePage::RefreshOverview()
{
    const std::int16_t t = session_.Rec.Type_Han;
    // Hidden first, so that the early return for a site-cast body leaves no product panel on the
    // page.
    overview_->setVisible(false);
    if (t < 5) {
        // Carriage returns in the text become newlines, which a QLabel shows as line breaks.
        siteCastText_->setText(
            QString::fromStdString(SiteCastFeatureText(t)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        siteCastSource_->setText(QString::fromStdString(SiteCastFeatureSource(t)));
        return;
    }
    const ProductDescription& p = ProductDescriptionOf(t);
    // A listed sub-type is taken from the list on the page, so a stored value outside the list
    // counts as -1. A sub-type without a list comes from the record, again with -1 when there is
    // none.
    std::int16_t sub = -1;
    if (p.SubTypeListed) {
        const QComboBox* list = lists_.at(p.SubType);
        sub = static_cast<std::int16_t>(list->currentIndex());
    } else if (p.SubType != SubTypeField::None) {
        sub = StoredSubType(p, session_.Rec, session_.Rec2).value_or(-1);
    }
    overview_->Refresh(t, sub, options_[static_cast<std::size_t>(t)]->text());
    overview_->setVisible(true);
}

// Makes hanType the current body and brings the whole page in line with it. Clicks on an option, a
// group or a design method, as well as LoadChoice, come together here.
void SettingBodyTypePage::ChooseBodyType(std::int16_t hanType)
{
    session_.ChooseBodyType(hanType);
    // The type is read back after the session has made the change, so the page shows what the
    // record holds rather than the argument.
    const std::int16_t t = session_.Rec.Type_Han;
    {
        QSignalBlocker block(optionGroup_);
        options_[static_cast<std::size_t>(t)]->setChecked(true);
    }
    const settings::BodyTypeControls controls = settings::ControlsForBodyType(t, session_.Rec.Kouzou);
    // Just the list named for this type is enabled and the others are switched off, so a sub-type
    // cannot be picked for a body that is not chosen. The detail buttons follow the same pattern.
    for (auto& [field, list] : lists_)
        widgets::CommonControl::SetControlEnabled(field == controls.EnabledList, *list);
    for (auto& [detail, button] : details_)
        widgets::CommonControl::SetControlEnabled(controls.EnabledDetail == detail, *button);
    sprayLabel_->setVisible(controls.SprayMaterialVisible);
    sprayList_->setVisible(controls.SprayMaterialVisible);
    calcTypeFrame_->setEnabled(controls.DesignMethodEnabled);
    RefreshOverview();
    // The signals come last, when the record and this page already hold the new state; a receiver
    // that reads the record earlier would still see the old body.
    emit bodyTypeChosen();
    emit frameMaterialChanged();
}

// Switches to a group and to a body type in it. A number outside 0 to 2 is ignored before it can
// index groups_.
void SettingBodyTypePage::ChooseGroup(std::int16_t group)
{
    if (group < 0 || group > 2)
        return;
    groups_[static_cast<std::size_t>(group)]->setChecked(true);
    // The frames are arranged before the body type is chosen, because arrangeFrames shows the
    // overview for a product group and ChooseBodyType then fills it.
    arrangeFrames(group);
    // For group 0 the inner frames are left alone, since the frame around them is hidden. Group 2
    // hides frame 0 and shows frame 1.
    if (group == 1 || group == 2) {
        productFrames_[0]->setVisible(group == 1);
        productFrames_[1]->setVisible(group == 2);
    }
    // The type comes from the group, the current type and the session's memory, so the page does
    // not have to fix a default type per group itself.
    const std::int16_t type = settings::BodyTypeForGroup(group, session_.Rec.Type_Han, session_.Memory);
    ChooseBodyType(type);
}

// Swaps the site-cast frame with the product frame and the overview. The inner product frames are
// left to the caller, and a group other than 0, 1 or 2 changes nothing.
void SettingBodyTypePage::arrangeFrames(std::int16_t group)
{
    if (group == 0) {
        siteCastFrame_->setVisible(true);
        productFrame_->setVisible(false);
        overview_->setVisible(false);
    } else if (group == 1 || group == 2) {
        siteCastFrame_->setVisible(false);
        productFrame_->setVisible(true);
        overview_->setVisible(true);
    }
}

} // namespace tarvek::reaction::forms
