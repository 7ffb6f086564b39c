#include "cad/slopecommands/forms/common/DialogRows.h"

#include "platform/cadcore/Layer.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvek::cad::slope {
namespace {

// Layer 0 shown as "A" and exported as "EA"; layer 255 named "Z" both ways;
// the rest keep "LAYERi".
std::unique_ptr<CLayerActivation> dialogRowsLayers()
{
    auto layers = std::make_unique<CLayerActivation>();
    layers->GetLayer(0)->SetName("A");
    layers->GetLayer(0)->SetExportName("EA");
    layers->GetLayer(255)->SetName("Z");
    layers->GetLayer(255)->SetExportName("Z");
    return layers;
}

struct DialogRowsLayerCase {
    const char* what;
    LayerListStyle style;
    bool withLayers;
    int count;
    int item;
    const char* text;
};

TEST(DialogRowsLayerList, ItemTextsByStyle)
{
    const DialogRowsLayerCase cases[] = {
        {"slope area, no table", LayerListStyle::DrawingLayers, false, 0, -1, ""},
        {"slope area, first: export name", LayerListStyle::DrawingLayers, true, 256, 0, "[1] EA"},
        {"slope area, untouched layer", LayerListStyle::DrawingLayers, true, 256, 2, "[3] LAYER2"},
        {"slope area, last", LayerListStyle::DrawingLayers, true, 256, 255, "[256] Z"},
        {"crib frame, no table: numbers only", LayerListStyle::AllLayerNumbers, false, 256, 0, "1 [  ]"},
        {"crib frame, no table, last", LayerListStyle::AllLayerNumbers, false, 256, 255, "256 [  ]"},
        {"crib frame, first: display name", LayerListStyle::AllLayerNumbers, true, 256, 0, "1 [ A ]"},
        {"crib frame, untouched layer", LayerListStyle::AllLayerNumbers, true, 256, 14, "15 [ LAYER14 ]"},
        {"crib frame, last", LayerListStyle::AllLayerNumbers, true, 256, 255, "256 [ Z ]"},
    };
    const auto layers = dialogRowsLayers();
    for (const auto& c : cases) {
        QComboBox list;
        list.addItem(QStringLiteral("left over"));
        FillLayerList(list, c.withLayers ? layers.get() : nullptr, c.style);
        EXPECT_EQ(list.count(), c.count) << c.what;
        if (c.item >= 0)
            EXPECT_EQ(list.itemText(c.item).toStdString(), std::string(c.text)) << c.what;
    }
}

TEST(DialogRowsLayerList, AFillTwiceListsEachLayerOnce)
{
    const auto layers = dialogRowsLayers();
    QComboBox list;
    FillLayerList(list, layers.get(), LayerListStyle::AllLayerNumbers);
    FillLayerList(list, layers.get(), LayerListStyle::AllLayerNumbers);
    EXPECT_EQ(list.count(), 256);
    EXPECT_EQ(list.itemText(0).toStdString(), "1 [ A ]");
}

TEST(DialogRowsButtons, OkIsTheDefaultAndStandsBeforeCancelOnTheRight)
{
    const struct {
        QString okText;
        const char* want;
    } cases[] = {{QStringLiteral("OK"), "OK"}, {QStringLiteral("一括入力"), "一括入力"}};
    for (const auto& c : cases) {
        QDialog dialog;
        QPushButton* ok = nullptr;
        QPushButton* cancel = nullptr;
        std::unique_ptr<QHBoxLayout> row(c.okText == QStringLiteral("OK")
                                             ? MakeOkCancelRow(&dialog, ok, cancel)
                                             : MakeOkCancelRow(&dialog, ok, cancel, c.okText));
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(ok->text().toStdString(), std::string(c.want));
        EXPECT_EQ(cancel->text().toStdString(), "ｷｬﾝｾﾙ");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(cancel->isDefault());
        EXPECT_EQ(ok->parent(), &dialog);
        EXPECT_EQ(cancel->parent(), &dialog);
        ASSERT_EQ(row->count(), 3);
        EXPECT_NE(row->itemAt(0)->spacerItem(), nullptr) << "the stretch pushes the buttons right";
        EXPECT_EQ(row->itemAt(1)->widget(), ok);
        EXPECT_EQ(row->itemAt(2)->widget(), cancel);
    }
}

} // namespace
} // namespace tarvek::cad::slope
