#include "main/quantity/forms/QuantityPickLists.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "common/vb.h"
#include "main/quantity/engine/CheckControl.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace tarvek::quantity::forms {

using tarvek::forms::qs;
using tarvek::forms::u8;

namespace {

widgets::SpreadGrid* DesignationGrid(QDialog& d, int columns)
{
    auto* g = new widgets::SpreadGrid(&d);
    g->setObjectName(QStringLiteral("SprdKikaku"));
    widgets::CommonControl::SetSpreadStyle(*g);
    g->setMaxCols(columns);
    g->setMaxRows(0);
    g->setCellType(-1, -1, widgets::CellType::StaticText);
    return g;
}

QString CellOf(std::int32_t v)
{
    return v == 0 ? QString() : QString::number(v);
}

void Finish(QDialog& d, widgets::SpreadGrid& g)
{
    g.fitColumnsToTexts();
    g.setMinimumWidth(std::min(g.fullWidth(), 900));
    g.setMinimumHeight(std::min(g.fullHeight(), 360));
    d.adjustSize();
    tarvek::forms::ResizableAndRemembered(d, d.objectName());
}

std::int32_t CellNumber(const QString& text)
{
    return vb::IsNumeric(u8(text)) ? static_cast<std::int32_t>(vb::CLng(vb::CDbl(u8(text)))) : 0;
}

void AddMethodAndDesignation(QDialog& d, QVBoxLayout& layout, const std::string& kouhoumei, const std::string& kikaku)
{
    auto* method = new QLabel(qs("工法名　：　" + kouhoumei), &d);
    method->setObjectName(QStringLiteral("LblKouhou"));
    auto* spec = new QLabel(qs("規格名　：　" + kikaku), &d);
    spec->setObjectName(QStringLiteral("LblKikaku"));
    layout.addWidget(method);
    layout.addWidget(spec);
}

// The list opens on the caller's row; a click or moving the cursor picks another.
void FollowRow(QDialog& d, widgets::SpreadGrid& grid, int& row, std::int16_t selectindex)
{
    row = selectindex;
    if (selectindex > 0)
        grid.setActiveCell(1, selectindex);
    QObject::connect(&grid, &widgets::SpreadGrid::clicked, &d, [&row](int, int r) { row = r; });
    QObject::connect(&grid, &widgets::SpreadGrid::leaveCell, &d,
                     [&row](int, int, int, int newRow, bool*) { row = newRow; });
}

bool RowChosen(const widgets::SpreadGrid& grid, int row)
{
    return row > 0 && row <= grid.maxRows();
}

// "代入" closes the dialog once `take` has taken the chosen value; while it
// finds none the user is asked to choose.
void AddAssignButtons(QDialog& d, QVBoxLayout& layout, MessageSink& sink, std::function<bool()> take)
{
    auto buttons = tarvek::forms::MakeOkCancelRow(&d, QStringLiteral("代入"));
    layout.addLayout(buttons.row);
    QObject::connect(buttons.ok, &QPushButton::clicked, &d, [&d, &sink, take = std::move(take)] {
        if (!take()) {
            sink.show(CheckControl::Information(kChooseRowText));
            return;
        }
        d.accept();
    });
}

} // namespace

// ---- 緊張余長 ------------------------------------------------------------------

DlgSuuryouYotyouList::DlgSuuryouYotyouList(QWidget* parent, MessageSink& sink) : QDialog(parent), sink_(&sink)
{
    tarvek::forms::SetUpModalDialog(*this, QStringLiteral("DlgSuuryouYotyouList"), QStringLiteral("緊張余長の参照"));
    SprdKikaku_ = DesignationGrid(*this, 2);
    SprdKikaku_->setHeaderText(0, 1, QStringLiteral("呼び名"));
    SprdKikaku_->setHeaderText(0, 2, QStringLiteral("余長\n(mm)"));
}

std::int16_t DlgSuuryouYotyouList::ShowForm(QWidget* parent, catalogdb::CatalogDatabase& mcnTENDON,
                                            std::int16_t mt_code, std::int16_t me_code, std::int16_t st_code,
                                            std::int16_t selectindex, const std::string& kouhoumei,
                                            const std::string& kikaku, std::int32_t& yotyou, MessageSink& sink)
{
    DlgSuuryouYotyouList d(parent, sink);
    auto* layout = new QVBoxLayout(&d);
    AddMethodAndDesignation(d, *layout, kouhoumei, kikaku);
    layout->addWidget(d.SprdKikaku_, 1);
    try {
        const auto rows = DesignationsOf(mcnTENDON, mt_code, me_code, st_code);
        d.SprdKikaku_->setMaxRows(static_cast<int>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            d.SprdKikaku_->setText(1, static_cast<int>(i) + 1, qs(rows[i].Name));
            d.SprdKikaku_->setText(2, static_cast<int>(i) + 1, CellOf(rows[i].Remain));
        }
    } catch (const VbError& e) {
        sink.show(CheckControl::Information(e.what()));
    }
    FollowRow(d, *d.SprdKikaku_, d.row_, selectindex);
    AddAssignButtons(d, *layout, *d.sink_, [&d] {
        if (!RowChosen(*d.SprdKikaku_, d.row_))
            return false;
        d.yotyou_ = CellNumber(d.SprdKikaku_->text(2, d.row_));
        return true;
    });
    Finish(d, *d.SprdKikaku_);
    yotyou = 0;
    if (d.exec() != QDialog::Accepted)
        return 0;
    yotyou = d.yotyou_;
    return -1;
}

// ---- プレート --------------------------------------------------------------------

DlgSuuryouPlateList::DlgSuuryouPlateList(QWidget* parent, MessageSink& sink) : QDialog(parent), sink_(&sink)
{
    tarvek::forms::SetUpModalDialog(*this, QStringLiteral("DlgSuuryouPlateList"), QStringLiteral("プレート規格の参照"));
    SprdKikaku_ = DesignationGrid(*this, 3);
    SprdKikaku_->setHeaderText(0, 1, QStringLiteral("呼び名"));
    SprdKikaku_->setHeaderText(0, 2, QStringLiteral("プレート辺長\n(mm)"));
    SprdKikaku_->setHeaderText(0, 3, QStringLiteral("プレート厚さ\n(mm)"));
    CmbPlateType_ = new QComboBox(this);
    CmbPlateType_->setObjectName(QStringLiteral("CmbPlateType"));
}

void DlgSuuryouPlateList::fill()
{
    const int k = CmbPlateType_->currentIndex();
    SprdKikaku_->setMaxRows(static_cast<int>(rows_.size()));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        SprdKikaku_->setText(1, r, qs(rows_[i].Name));
        const bool typed = k >= 0 && k < 10;
        SprdKikaku_->setText(2, r, typed ? CellOf(rows_[i].PlateSide[static_cast<std::size_t>(k)]) : QString());
        SprdKikaku_->setText(3, r, typed ? CellOf(rows_[i].PlateThickness[static_cast<std::size_t>(k)]) : QString());
    }
}

std::int16_t DlgSuuryouPlateList::ShowForm(QWidget* parent, catalogdb::CatalogDatabase& mcnTENDON, std::int16_t mt_code,
                                           std::int16_t me_code, std::int16_t st_code, std::int16_t selectindex,
                                           const std::string& kouhoumei, std::int32_t& U, std::int32_t& t,
                                           const CatalogueFiles& files, MessageSink& sink)
{
    DlgSuuryouPlateList d(parent, sink);
    auto* layout = new QVBoxLayout(&d);
    auto* method = new QLabel(qs(kouhoumei), &d);
    method->setObjectName(QStringLiteral("LblKouhou"));
    layout->addWidget(method);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("プレート種別　："), &d));
    typeRow->addWidget(d.CmbPlateType_, 1);
    layout->addLayout(typeRow);
    layout->addWidget(d.SprdKikaku_, 1);
    catalogdb::CatalogDatabase names;
    if (basDB::EnsureConnection(names, files.Name(), sink)) {
        try {
            for (const std::string& type : PlateTypesOf(names, mt_code, me_code))
                d.CmbPlateType_->addItem(qs(type));
            if (d.CmbPlateType_->count() > 0)
                d.CmbPlateType_->setCurrentIndex(0);
            d.rows_ = DesignationsOf(mcnTENDON, mt_code, me_code, st_code);
            d.fill();
        } catch (const VbError& e) {
            sink.show(CheckControl::Information(e.what()));
        }
        basDB::CloseConnection(names);
    }
    QObject::connect(d.CmbPlateType_, &QComboBox::currentIndexChanged, &d, [&d](int) { d.fill(); });
    FollowRow(d, *d.SprdKikaku_, d.row_, selectindex);
    AddAssignButtons(d, *layout, *d.sink_, [&d] {
        if (!RowChosen(*d.SprdKikaku_, d.row_))
            return false;
        d.U_ = CellNumber(d.SprdKikaku_->text(2, d.row_));
        d.t_ = CellNumber(d.SprdKikaku_->text(3, d.row_));
        return true;
    });
    Finish(d, *d.SprdKikaku_);
    U = 0;
    t = 0;
    if (d.exec() != QDialog::Accepted)
        return 0;
    U = d.U_;
    t = d.t_;
    return -1;
}

// ---- 削孔径 ----------------------------------------------------------------------

DlgSuuryouSakukoukeiList::DlgSuuryouSakukoukeiList(QWidget* parent, MessageSink& sink) : QDialog(parent), sink_(&sink)
{
    tarvek::forms::SetUpModalDialog(*this, QStringLiteral("DlgSuuryouSakukoukeiList"), QStringLiteral("削孔径の参照"));
    SprdKikaku_ = DesignationGrid(*this, 6);
    SprdKikaku_->setHeaderText(0, 1, QStringLiteral("呼び名"));
    SprdFai_ = new widgets::SpreadGrid(this);
    SprdFai_->setObjectName(QStringLiteral("SprdFai"));
    widgets::CommonControl::SetSpreadStyle(*SprdFai_);
    SprdFai_->setMaxCols(5);
    SprdFai_->setMaxRows(1);
    SprdFai_->setCellType(-1, -1, widgets::CellType::StaticText);
    SprdFai_->setText(0, 1, QStringLiteral("削孔径 (mm)"));
    const int reference[] = {90, 115, 135, 146, 165};
    for (int c = 1; c <= 5; ++c)
        SprdFai_->setText(c, 1, QString::number(reference[c - 1]));
    imNFai_ = new widgets::NumberBox(this);
    imNFai_->setObjectName(QStringLiteral("imNFai"));
    imNFai_->setDecimals(0);
    imNFai_->setRange(0, 9999);
}

void DlgSuuryouSakukoukeiList::takeCell(widgets::SpreadGrid& grid, int col, int row)
{
    const QString text = grid.text(col, row);
    if (col >= 1 && row >= 1 && vb::IsNumeric(u8(text)))
        imNFai_->setValue(vb::CDbl(u8(text)));
    else
        imNFai_->clear();
}

std::int16_t DlgSuuryouSakukoukeiList::ShowForm(QWidget* parent, catalogdb::CatalogDatabase& mcnTENDON,
                                                std::int16_t mt_code, std::int16_t me_code, std::int16_t st_code,
                                                std::int16_t selectindex, const std::string& kouhoumei,
                                                const std::string& kikaku, std::int32_t& fai,
                                                const CatalogueFiles& files, MessageSink& sink)
{
    DlgSuuryouSakukoukeiList d(parent, sink);
    auto* layout = new QVBoxLayout(&d);
    AddMethodAndDesignation(d, *layout, kouhoumei, kikaku);
    layout->addWidget(d.SprdKikaku_, 1);
    layout->addWidget(new QLabel(QStringLiteral("【参考】  積算基準で用いられる主な削孔径"), &d));
    layout->addWidget(d.SprdFai_);
    auto* faiRow = new QHBoxLayout;
    faiRow->addWidget(new QLabel(QStringLiteral("削孔径 ："), &d));
    faiRow->addWidget(d.imNFai_);
    faiRow->addWidget(new QLabel(QStringLiteral("(mm)"), &d));
    faiRow->addStretch(1);
    layout->addLayout(faiRow);

    // Row 1 marks the method's standard drilling type.
    d.SprdKikaku_->setMaxRows(1);
    for (int c = 2; c <= 6; ++c) {
        d.SprdKikaku_->setCellType(c, 1, widgets::CellType::CheckBox);
        d.SprdKikaku_->setLocked(c, 1, true);
        d.SprdKikaku_->setBackColor(c, 1, QColor(224, 254, 247));
    }
    int startColumn = 1;
    catalogdb::CatalogDatabase tmst;
    if (basDB::EnsureConnection(tmst, files.Tmst(), sink)) {
        try {
            const DrillingHeadings h = DrillingHeadingsOf(tmst, mt_code, me_code, st_code);
            for (int i = 1; i <= 5; ++i)
                d.SprdKikaku_->setHeaderText(0, i + 1,
                                             qs(h.Headings[static_cast<std::size_t>(i - 1)]).replace('\r', '\n'));
            if (h.StandardType && *h.StandardType >= 0 && *h.StandardType <= 4) {
                startColumn = *h.StandardType + 2;
                d.SprdKikaku_->setChecked(startColumn, 1, true);
            }
            const auto rows = DesignationsOf(mcnTENDON, mt_code, me_code, st_code);
            d.SprdKikaku_->setMaxRows(static_cast<int>(rows.size()) + 1);
            for (std::size_t n = 0; n < rows.size(); ++n) {
                const int r = static_cast<int>(n) + 2;
                d.SprdKikaku_->setText(0, r, QString::number(n + 1));
                d.SprdKikaku_->setText(1, r, qs(rows[n].Name));
                for (int i = 1; i <= 5; ++i)
                    d.SprdKikaku_->setText(i + 1, r, CellOf(rows[n].Drilling[static_cast<std::size_t>(i - 1)]));
            }
        } catch (const VbError& e) {
            sink.show(CheckControl::Information(e.what()));
        }
        basDB::CloseConnection(tmst);
    }
    d.SprdKikaku_->setActiveCell(startColumn, selectindex + 1);
    if (selectindex != 0)
        d.takeCell(*d.SprdKikaku_, startColumn, selectindex + 1);
    else
        d.imNFai_->clear();
    for (widgets::SpreadGrid* g : {d.SprdKikaku_, d.SprdFai_}) {
        QObject::connect(g, &widgets::SpreadGrid::leaveCell, &d,
                         [&d, g](int col, int row, int newCol, int newRow, bool*) {
                             if ((newCol == col && newRow == row) || newCol < 0 || newRow < 0)
                                 return;
                             d.takeCell(*g, newCol, newRow);
                         });
        QObject::connect(g, &widgets::SpreadGrid::clicked, &d, [&d, g](int col, int row) { d.takeCell(*g, col, row); });
    }
    AddAssignButtons(d, *layout, *d.sink_, [&d] {
        if (!d.imNFai_->value())
            return false;
        d.fai_ = vb::CLng(*d.imNFai_->value());
        return true;
    });
    Finish(d, *d.SprdKikaku_);
    fai = 0;
    if (d.exec() != QDialog::Accepted)
        return 0;
    fai = d.fai_;
    return -1;
}

} // namespace tarvek::quantity::forms
