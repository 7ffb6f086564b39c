#include "main/shell/frmMainMenu.h"

#include "common/forms/AppFonts.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/ProgramTitle.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>

#include <utility>

namespace tarvek::shell {
namespace {

// Window sizes of the forms are given in twips; 15 twips make one pixel at
// the 96 dpi the layouts were drawn for.
constexpr int twipsToPixels(int twips)
{
    return twips / 15;
}

bool askBeforeClosing(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, ProgramTitle(), QStringLiteral("終了します。よろしいですか？"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

frmMainMenu::frmMainMenu(AnchorSession* anchors, QWidget* parent)
    : QMainWindow(parent), anchors_(anchors), confirmClose_(askBeforeClosing)
{
    setWindowTitle(ProgramTitle());
    setFont(QFont(forms::defaultFormFontFamily(), 9));
    setFixedSize(twipsToPixels(10380), twipsToPixels(7890));
    setCentralWidget(new QWidget(this));
    buildMenus();
}

void frmMainMenu::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    if (anchors_ != nullptr) {
        QAction* fresh = file->addAction(QStringLiteral("新規作成(&N)"));
        fresh->setObjectName(QStringLiteral("mnuFileX_0"));
        connect(fresh, &QAction::triggered, this, [this] { anchors_->NewCase(); });
        file->addSeparator();
    }
    QAction* close = file->addAction(QStringLiteral("終了(&X)"));
    close->setObjectName(QStringLiteral("mnuClose"));
    connect(close, &QAction::triggered, this, &QWidget::close);
    buildAnchorMenus();
}

void frmMainMenu::buildAnchorMenus()
{
    if (anchors_ == nullptr) {
        return;
    }
    anchors_->SetOwnerWindow(this);

    QMenu* info = menuBar()->addMenu(QStringLiteral("アンカー情報(&A)"));
    info->setObjectName(QStringLiteral("mnuASet"));
    // The kinds the catalogue ships with and the user's own steels; the
    // hidden ones (bars, organic composites) keep their indexes for the
    // library. The user's kind is shown: its steels are registered from the
    // tendon-specification editor of that kind and nowhere else.
    const std::pair<std::int16_t, QString> kindItems[] = {{0, QStringLiteral("PC鋼線より線(&P)")},
                                                          {1, QStringLiteral("複合PC鋼線より線束(&M)")},
                                                          {3, QStringLiteral("炭素繊維より線(&C)")},
                                                          {5, QStringLiteral("ﾕｰｻﾞｰ登録(&U)")}};
    QMenu* specifications = info->addMenu(QStringLiteral("テンドン規格(&T)"));
    specifications->setObjectName(QStringLiteral("mnuAKikaku"));
    for (const auto& [i, caption] : kindItems) {
        QAction* item = specifications->addAction(caption);
        item->setObjectName(QStringLiteral("mnuAKikaku_%1").arg(i));
        connect(item, &QAction::triggered, this, [this, i] { anchors_->OpenTendonSpecificationEditor(i); });
    }
    QMenu* drilling = info->addMenu(QStringLiteral("削孔径の登録(&S)"));
    drilling->setObjectName(QStringLiteral("mnuASaku"));
    for (const auto& [i, caption] : kindItems) {
        QAction* item = drilling->addAction(caption);
        item->setObjectName(QStringLiteral("mnuASaku_%1").arg(i));
        connect(item, &QAction::triggered, this, [this, i] { anchors_->OpenDrillingDiameterEditor(i); });
    }
    QMenu* allowable = info->addMenu(QStringLiteral("許容値の登録(&K)"));
    allowable->setObjectName(QStringLiteral("mnuAKyoyou"));
    const QString allowableItems[] = {QStringLiteral("許容付着応力度(&F)"),
                                      QStringLiteral("アンカー体の周面摩擦抵抗(&S)"),
                                      QStringLiteral("安全率(設計安全率)(&A)"), QStringLiteral("許容引張り力(&P)"),
                                      QStringLiteral("グラウトの許容圧縮応力度（SSL、QSAアンカー）(&T)")};
    for (std::int16_t i = 0; i < 5; ++i) {
        QAction* item = allowable->addAction(allowableItems[i]);
        item->setObjectName(QStringLiteral("mnuAKyo_%1").arg(i));
        connect(item, &QAction::triggered, this, [this, i] { anchors_->OpenAllowableValueEditor(i); });
    }
    QMenu* limits = info->addMenu(QStringLiteral("アンカー制限(&L)"));
    limits->setObjectName(QStringLiteral("mnuALimit"));
    const QString limitItems[] = {QStringLiteral("アンカー傾角の制限(&I)"),
                                  QStringLiteral("必要アンカー力の計算上の制限(&N)"),
                                  QStringLiteral("アンカー体長の制限(&X)"), QStringLiteral("アンカー自由長の制限(&F)")};
    for (std::int16_t i = 0; i < 4; ++i) {
        QAction* item = limits->addAction(limitItems[i]);
        item->setObjectName(QStringLiteral("mnuALimit_%1").arg(i));
        connect(item, &QAction::triggered, this, [this, i] { anchors_->OpenLimitEditor(i); });
    }
    QAction* table = info->addAction(QStringLiteral("検索条件一覧表(&A)"));
    table->setObjectName(QStringLiteral("mnuJyoukenTable"));
    connect(table, &QAction::triggered, this, [this] { anchors_->OpenSearchConditionTable(); });

    // The anchor-works commands of the window's buttons, reachable from the
    // menu until the window carries its buttons.
    QMenu* calc = menuBar()->addMenu(QStringLiteral("計算(&C)"));
    QAction* settings = calc->addAction(QStringLiteral("アンカー設定(&S)..."));
    settings->setObjectName(QStringLiteral("cmdCommon_0"));
    connect(settings, &QAction::triggered, this, [this] { anchors_->EditConditions(); });
    QAction* run = calc->addAction(QStringLiteral("アンカー工計算(&A)"));
    run->setObjectName(QStringLiteral("cmdAnchor_2"));
    connect(run, &QAction::triggered, this, [this] { anchors_->Calculate(); });
}

void frmMainMenu::closeEvent(QCloseEvent* event)
{
    if (confirmClose_ && !confirmClose_(this)) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace tarvek::shell
