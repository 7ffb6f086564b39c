/*
 * Builds a read-only explanation window for one anchor method and makes one of its labels behave
 * as a link. The constructor reads the method's texts and the link settings from the folder and
 * adds the lines and the contact table from top to bottom. Mouse events on the link label arrive
 * through eventFilter, which underlines it on hover and opens the portal address on a click.
 */
#include "anchorcalc/forms/frmAncKaisetuDlg.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "common/forms/WebLink.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace tarvek::anchor::forms {

namespace WebLink = ::tarvek::forms::WebLink;

frmAncKaisetuDlg::frmAncKaisetuDlg(QWidget* parent, const std::filesystem::path& folder, std::int16_t number,
                                   const std::string& name, MessageSink& sink)
    : widgets::ExplanationWindow(QString::fromStdString(name) + QStringLiteral("の説明"), parent), sink_(sink)
{
    setObjectName(QStringLiteral("frmAncKaisetuDlg"));
    closeButton()->setObjectName(QStringLiteral("OKButton"));
    const ExplanationContent content(folder);
    QString error;
    const MethodExplanation method = content.Method(number, error);
    QString linkError;
    const LinkSettings links = content.Links(linkError);
    // A read error becomes the first line of the window and does not stop the build; the rows
    // below are added with whatever the method record holds.
    if (!error.isEmpty()) {
        addText(error);
    }

    addText(QStringLiteral("- 特長 -"));
    for (int i = 0; i < 4; ++i) {
        // value(i) yields an empty text past the end of the list, so a method with two features
        // still gets four labels, LblTokutyou_1 to LblTokutyou_4, the last two with the bullet
        // alone.
        QLabel* line = addText(QStringLiteral("・") + method.features.value(i));
        line->setObjectName(QStringLiteral("LblTokutyou_%1").arg(i + 1));
    }

    const QList<QStringList> rows{
        {QStringLiteral("製品名"), QString::fromStdString(name)},
        {QStringLiteral("連絡先"), method.contact},
        {QStringLiteral("住所"), method.address},
        {QStringLiteral("TEL"), method.tel},
        {QStringLiteral("FAX"), method.fax},
        {QStringLiteral("URL"), method.url},
        {QStringLiteral("E-mail"), method.email},
    };
    widgets::SpreadGrid* grid = addTable(QStringList{QString(), QString()}, rows);
    grid->setObjectName(QStringLiteral("SprdContact"));
    // The captions stand in a header column, as the old grid had them.
    const int headerHeight = grid->rowHeight(0);
    grid->view()->horizontalHeader()->hide();
    // The grid was sized with its header row. Hiding the header would leave a blank strip of that
    // height at the bottom, so the height is taken off; it has to be read before the header is
    // hidden.
    grid->setFixedHeight(grid->height() - headerHeight);
    grid->setBackColor(1, -1, widgets::fromVbColor(widgets::vbRgb(224, 254, 247)));

    portal_ = method.portal;
    LblPortal_ = addText(links.portalServiceName + QStringLiteral("へ"));
    LblPortal_->setObjectName(QStringLiteral("LblPortal"));
    LblPortal_->setVisible(!portal_.isEmpty());
    LblPortal_->setCursor(Qt::PointingHandCursor);
    LblPortal_->setStyleSheet(QStringLiteral("color: #0000ff;"));
    // A QLabel has no clicked signal, so hover and click are caught by watching its events.
    LblPortal_->installEventFilter(this);
}

void frmAncKaisetuDlg::ShowForm(QWidget* parent, clsAnchor& lib, std::int16_t number, const std::string& name)
{
    frmAncKaisetuDlg dialog(parent, ExplanationContent::FolderOf(lib.MainEXEPath()), number, name, lib.Sink());
    dialog.exec();
}

void frmAncKaisetuDlg::openPortal()
{
    // The link label is hidden when there is no address, but this method is public and can be
    // called without a click.
    if (!portal_.isEmpty()) {
        WebLink::Open(portal_, sink_);
    }
}

void frmAncKaisetuDlg::setLinkHover(bool hover)
{
    QFont font = LblPortal_->font();
    font.setUnderline(hover);
    LblPortal_->setFont(font);
}

bool frmAncKaisetuDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LblPortal_) {
        switch (event->type()) {
        case QEvent::Enter:
            setLinkHover(true);
            break;
        case QEvent::Leave:
            setLinkHover(false);
            break;
        case QEvent::MouseButtonRelease:
            openPortal();
            // The release is consumed here; hover events go on to the base class so the label
            // still handles them.
            return true;
        default:
            break;
        }
    }
    return widgets::ExplanationWindow::eventFilter(watched, event);
}

} // namespace tarvek::anchor::forms
