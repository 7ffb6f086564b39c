#include "cad/slopecommands/forms/slopearea/CCom100_Dlg2.h"
#include "common/forms/FileDialogs.h"

#include "common/TextTrim.h"
#include "common/cp932.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <fstream>

namespace tarvek::cad::slope {

namespace {

QString com100Dlg2ChooseFile(QWidget* parent)
{
    QFileDialog dialog(parent, QString(), QString(), QString::fromUtf8(kSlopeBlockFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("txn"));
    dialog.setOption(QFileDialog::ReadOnly, false);
    tarvek::forms::PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace

CCom100_Dlg2::CCom100_Dlg2(QWidget* parent) : QDialog(parent), chooser_(com100Dlg2ChooseFile)
{
    setObjectName(QStringLiteral("CCom100_Dlg2"));
    setWindowTitle(QStringLiteral("新規の現場"));
    auto* siteLabel = new QLabel(QStringLiteral("現場名"), this);
    site_ = new QLineEdit(this);
    siteLabel->setBuddy(site_);
    path_ = new QLineEdit(this);
    path_->setReadOnly(true);
    path_->setObjectName(QStringLiteral("filePath"));
    browse_ = new QPushButton(QStringLiteral("ﾌｧｲﾙの参照"), this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(siteLabel, 0, 0);
    grid->addWidget(site_, 0, 1, 1, 2);
    grid->addWidget(path_, 1, 0, 1, 2);
    grid->addWidget(browse_, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(420, sizeHint().height());

    connect(browse_, &QPushButton::clicked, this, &CCom100_Dlg2::Browse);
    connect(ok_, &QPushButton::clicked, this, &CCom100_Dlg2::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom100_Dlg2::reject);
}

CCom100_Dlg2::~CCom100_Dlg2() = default;

std::optional<QString> CCom100_Dlg2::ReadSiteName(const QString& path)
{
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view text = tarvek::text::TrimAny(line, " \t\r");
        const auto keyEnd = text.find_first_of(" \t");
        if (text.substr(0, keyEnd) != "GBNAME")
            continue;
        const std::string_view value =
            keyEnd == std::string_view::npos ? std::string_view{} : tarvek::text::TrimAny(text.substr(keyEnd), " \t");
        return QString::fromStdString(cp932::toUtf8Lenient(value));
    }
    return std::nullopt;
}

void CCom100_Dlg2::Browse()
{
    const QString chosen = chooser_ ? chooser_(this) : QString();
    // A cancelled box leaves the fields as they show.
    if (chosen.isEmpty())
        return;
    path_->setText(chosen);
    fileName_ = QFileInfo(chosen).fileName();
    if (const std::optional<QString> name = ReadSiteName(chosen))
        site_->setText(*name);
}

void CCom100_Dlg2::accept()
{
    const QString name = SlopeAreaTrimmedName(site_->text());
    if (!SlopeAreaNameKept(name)) {
        message_(this, QString::fromUtf8(kSlopeAreaNameNotKept));
        site_->setFocus();
        return;
    }
    siteName_ = name;
    filePath_ = path_->text();
    if (filePath_.isEmpty())
        fileName_.clear();
    QDialog::accept();
}

} // namespace tarvek::cad::slope
