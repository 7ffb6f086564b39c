/*
 * A modal dialog over a rules object that holds the catalogue and the current choice. Each pick in
 * a list is handed to the rules as an index, after which Refresh rewrites the lists and value
 * boxes from the rules' view, so the widgets keep no state of their own. OK asks the rules for the
 * reply text and closes only if there is one. The static ShowForm wraps construction, the check
 * for unreadable catalogues and the modal run; DdeTendonChooser offers the same to the server as a
 * plain text-in, text-out call.
 */
#include "main/cadlink/forms/frmDDETendonSelect.h"

#include "common/MessageSink.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "platform/widgets/CommonControl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWindow>

namespace tarvek::cadlink::forms {

using tarvek::forms::qs;

namespace {

QComboBox* TendonList(QWidget* parent, const char* name, int minimumWidth)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(false); // drop-down lists: no text of the user's own
    box->setMinimumWidth(minimumWidth);
    return box;
}

// A box for a value that follows from the choice: it can be neither edited nor reached with the
// Tab key.
QLineEdit* TendonValueBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(61);
    return box;
}

QLabel* TendonCaption(QWidget* parent, const char* text, QWidget* buddy)
{
    auto* label = new QLabel(qs(text), parent);
    label->setBuddy(buddy);
    return label;
}

// Replaces the entries and the selection without a signal. The index is set last because a combo
// box selects its first entry by itself when items are added to an empty list; -1 leaves nothing
// selected.
void TendonFill(QComboBox& box, const std::vector<QString>& texts, int index)
{
    const QSignalBlocker quiet(box);
    box.clear();
    for (const QString& t : texts)
        box.addItem(t);
    box.setCurrentIndex(index);
}

} // namespace

frmDDETendonSelect::frmDDETendonSelect(const quantity::CatalogueFiles& files, MessageSink& sink,
                                       const TendonPreset& preset, quintptr clientWindow, QWidget* parent)
    : QDialog(parent), rules_(files, sink), sink_(&sink)
{
    tarvek::forms::SetUpModalDialog(*this, QStringLiteral("frmDDETendonSelect"), QStringLiteral("テンドン選択"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    steels_ = TendonList(this, "CmbKouzai", 265);
    methods_ = TendonList(this, "CmbKouhouName", 265);
    specs_ = TendonList(this, "CmbKikaku", 105);
    nominals_ = TendonList(this, "CmbYobina", 105);
    remain_ = TendonValueBox(this, "LblYotyou");
    drilling_ = TendonValueBox(this, "LblSakukoukei");

    auto* grid = new QGridLayout;
    grid->addWidget(TendonCaption(this, "鋼材種別", steels_), 0, 0);
    grid->addWidget(steels_, 0, 1, 1, 3);
    grid->addWidget(TendonCaption(this, "工法名", methods_), 1, 0);
    grid->addWidget(methods_, 1, 1, 1, 3);
    grid->addWidget(TendonCaption(this, "規格名", specs_), 2, 0);
    grid->addWidget(specs_, 2, 1, 1, 2);
    grid->addWidget(TendonCaption(this, "呼び名", nominals_), 3, 0);
    grid->addWidget(nominals_, 3, 1, 1, 2);
    grid->addWidget(TendonCaption(this, "余長", remain_), 4, 0);
    grid->addWidget(remain_, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("(mm)"), this), 4, 2);
    grid->addWidget(TendonCaption(this, "削孔径", drilling_), 5, 0);
    grid->addWidget(drilling_, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("(mm)"), this), 5, 2);
    grid->setColumnStretch(3, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // `activated` comes from the user only: the lists refilled by code do
    // not run the cascade again.
    connect(steels_, &QComboBox::activated, this, [this](int i) {
        // The rules must take the choice before Refresh reads their view, since a pick here can
        // change the lists further down. The three connections below follow the same order.
        rules_.ChooseSteel(i);
        Refresh();
    });
    connect(methods_, &QComboBox::activated, this, [this](int i) {
        rules_.ChooseMethod(i);
        Refresh();
    });
    connect(specs_, &QComboBox::activated, this, [this](int i) {
        rules_.ChooseSpec(i);
        Refresh();
    });
    connect(nominals_, &QComboBox::activated, this, [this](int i) {
        rules_.ChooseNominal(i);
        Refresh();
    });
    connect(ok, &QPushButton::clicked, this, &frmDDETendonSelect::OnOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load fills the view that Refresh then shows. It may fail, which the caller learns from
    // Failed() before running the dialog.
    rules_.Load(preset);
    Refresh();
    StayAboveTheClient(clientWindow);
}

frmDDETendonSelect::~frmDDETendonSelect() = default;

void frmDDETendonSelect::Refresh()
{
    const TendonChooserView& v = rules_.View();
    auto texts = [](const std::vector<quantity::CatalogPick>& list) {
        std::vector<QString> t;
        for (const quantity::CatalogPick& p : list)
            t.push_back(qs(p.Text));
        return t;
    };
    // Entries keep the order of the rules' lists, so the index a combo box reports is the index
    // the rules expect back.
    TendonFill(*steels_, texts(v.Steels), v.SteelIndex);
    TendonFill(*methods_, texts(v.Methods), v.MethodIndex);
    TendonFill(*specs_, texts(v.Specs), v.SpecIndex);
    widgets::CommonControl::SetControlEnabled(v.SpecEnabled, *specs_);
    std::vector<QString> names;
    for (const TendonNominalEntry& e : v.Nominals)
        names.push_back(qs(e.Name));
    TendonFill(*nominals_, names, v.NominalIndex);
    remain_->setText(qs(v.RemainText));
    drilling_->setText(qs(v.DrillingText));
}

void frmDDETendonSelect::OnOk()
{
    const std::optional<std::string> reply = rules_.Reply();
    // Without a complete choice the user is told so and the dialog stays open with the lists as
    // they are.
    if (!reply) {
        Message m;
        m.text = std::string(kTendonNotChosenText);
        m.icon = MessageIcon::Information;
        sink_->show(m);
        return;
    }
    // The flag and the text are set before accept() ends the modal loop, as ShowForm reads them
    // right after exec().
    result_ = true;
    resultText_ = *reply;
    accept();
}

void frmDDETendonSelect::StayAboveTheClient(quintptr clientWindow)
{
    // The number is an X11 window id, which means something only when Qt itself runs on X11 (its
    // "xcb" platform).
    if (clientWindow != 0 && QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (QWindow* client = QWindow::fromWinId(static_cast<WId>(clientWindow))) {
            winId(); // the dialog's own window, to be made transient
            if (QWindow* own = windowHandle()) {
                own->setTransientParent(client);
                // The object made by fromWinId has no owner here. It has to last as long as the
                // dialog that is transient for it, so it is released when the dialog is destroyed.
                connect(this, &QObject::destroyed, client, &QObject::deleteLater);
                return;
            }
            delete client;
        }
    }
    // Reached when there is no client id, when the platform is not X11 or when one of the two
    // window objects could not be had.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

bool frmDDETendonSelect::ShowForm(std::string& text, const quantity::CatalogueFiles& files, MessageSink& sink,
                                  quintptr clientWindow, QWidget* parent)
{
    frmDDETendonSelect d(files, sink, ReadTendonPreset(text), clientWindow, parent);
    // Cleared only after the preset has been read from it in the line above. From here on, the
    // early returns leave the empty text that stands for a cancelled dialog.
    text.clear();
    // A catalogue that could not be read has been said: cancelled.
    if (d.Failed())
        return false;
    d.exec();
    if (!d.Result())
        return false;
    text = d.ResultText();
    return true;
}

DdeTendonChooser::DdeTendonChooser(quantity::CatalogueFiles files, MessageSink& sink,
                                   std::function<quintptr()> clientWindow)
    : files_(std::move(files)), sink_(&sink), clientWindow_(std::move(clientWindow))
{
}

std::string DdeTendonChooser::ShowForm(const std::string& preset)
{
    std::string text = preset;
    // The flag returned can be ignored, since the text is empty unless OK was pressed. An empty
    // clientWindow_ function counts as no client window.
    frmDDETendonSelect::ShowForm(text, files_, *sink_, clientWindow_ ? clientWindow_() : 0);
    return text;
}

} // namespace tarvek::cadlink::forms
