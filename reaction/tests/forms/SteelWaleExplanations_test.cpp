// The explanation windows of the steel wale on the shipped explanations
// folder: every text as it must read, the frames and their figures, the
// leg-length and plate windows where their caller puts them (with the
// caller's texts of each opening), the reference tables' joined and shaded
// cells, the two help pages through the library's window, and the
// "会検情報" button hidden until an address is set up.

#include "common/MessageSink.h"
#include "common/forms/WebLink.h"
#include "platform/widgets/VbColor.h"
#include "reaction/engine/HanTables.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/designtables/SettingExplanations.h"
#include "reaction/forms/designtables/TableEditor.h"
#include "reaction/forms/steelwale/SteelWaleExplanations.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/TestPaths.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to live in the namespace of
// QString. The macros open Qt's namespace when Qt was built with one and expand to nothing
// otherwise.
QT_BEGIN_NAMESPACE
// Readable texts in failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace tarvek::reaction::forms {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

// The program's root, as the library expects it in MainEXEPath; the help pages are also looked up
// from here.
fs::path ShippedProgramFolder()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR);
}

// The explanations folder itself, which SteelWaleExplanations::Build and the button setup take
// instead of the program's root.
fs::path Shipped()
{
    return ShippedProgramFolder() / "Explanations";
}

// The text lines of a window in reading order (pictures left out).
QStringList Lines(const QWidget& window)
{
    // findChildren walks the object tree in the order of each parent's child list, so the expected
    // lists hold only as long as a window creates its labels in reading order. The search is over
    // QObject because two types of line are mixed, and one pass keeps their order. Button texts
    // and frame titles are not collected.
    QStringList lines;
    for (const QObject* child : window.findChildren<QObject*>()) {
        if (const auto* formula = qobject_cast<const RootFormulaLine*>(child))
            lines << formula->text();
        else if (const auto* label = qobject_cast<const QLabel*>(child); label && label->pixmap().isNull())
            lines << label->text();
    }
    return lines;
}

// Titles of the group boxes in tree order; a window without frames gives an empty list.
QStringList Frames(const QWidget& window)
{
    QStringList titles;
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        titles << box->title();
    return titles;
}

// The counterpart of Lines: a label without a pixmap counts as text there, one with a pixmap as a
// picture here.
int Pictures(const QWidget& window)
{
    int count = 0;
    for (const QLabel* label : window.findChildren<QLabel*>())
        count += label->pixmap().isNull() ? 0 : 1;
    return count;
}

// Whether a window stands in the middle of its screen (to a pixel or two of
// rounding).
bool Centred(const QWidget& window)
{
    // Measured against the available area, which leaves out task bars, not against the whole
    // screen.
    const QPoint offset = window.geometry().center() - window.screen()->availableGeometry().center();
    return std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2;
}

// Acts on the modal window once it is open (fails when none opens).
void WhenModal(const std::function<void(QDialog&)>& act)
{
    // Must be called before the statement that opens the window, since that statement blocks; the
    // timer then fires inside the window's event loop. `act` is copied, but what it captures by
    // reference has to outlive the blocking call.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no window opened";
            return;
        }
        act(*dialog);
        // Closes the window even when `act` stopped early at a failed ASSERT, which only leaves
        // the callback. Without this the opening call would never return and the test would hang.
        dialog->close();
    });
}

// What one window must contain. `description` only names the test case, `form` is the key it is
// built from, and `frames`, `lines` and `pictures` are compared with the helpers above.
struct SteelWaleWindowCase {
    const char* description;
    const char* form;
    const char* caption;
    QStringList frames;
    QStringList lines;
    int pictures;
};

class SteelWaleExplanationWindows : public testing::TestWithParam<SteelWaleWindowCase> {};

TEST_P(SteelWaleExplanationWindows, ReadExactlyAsTheyMust)
{
    const SteelWaleWindowCase& c = GetParam();
    // Built without a parent and never shown, so this checks contents only; placing and closing
    // are tested through the ShowForm calls further down.
    auto window = SteelWaleExplanations::Build(nullptr, Shipped(), c.form);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(window->objectName(), QString::fromUtf8(c.form));
    // The caption can be asked for by form name alone, and must agree with the title of the built
    // window.
    EXPECT_EQ(SteelWaleExplanations::CaptionOf(c.form), QString::fromUtf8(c.caption));
    EXPECT_EQ(window->closeButton()->text(), QStringLiteral("閉じる"));
    EXPECT_EQ(Frames(*window), c.frames);
    EXPECT_EQ(Lines(*window), c.lines);
    EXPECT_EQ(Pictures(*window), c.pictures);
}

// A line of its own in the weld check, once under each frame; the other windows run these words
// together with the source they cite.
const QString kRefMark = QStringLiteral("参考文献：");

// One case for each window with fixed texts; the leg-length window is missing because part of its
// text comes from the caller. Texts that occur twice are listed twice, as each is a separate
// label. In the shear references the wide space in the unit line is the gap for the raised 2,
// which is not part of the text and is checked separately.
INSTANTIATE_TEST_SUITE_P(
    Windows, SteelWaleExplanationWindows,
    testing::Values(
        SteelWaleWindowCase{"load models",
                            "frmHosokuKajyuu",
                            "作用荷重について",
                            {QStringLiteral("等分布荷重"), QStringLiteral("集中荷重")},
                            {QStringLiteral("アンカーを支点とし、背後の地盤反力を等分布荷重とするモデル。"),
                             QStringLiteral("単純梁"), QStringLiteral("または"), QStringLiteral("連続梁"),
                             QStringLiteral("で検討します。"),
                             QStringLiteral("杭を支点とし、アンカー力を集中荷重とするモデル。"),
                             QStringLiteral("単純梁"), QStringLiteral("で検討します。")},
                            2},
        SteelWaleWindowCase{
            "weld check",
            "DlgBracketSyousa",
            "ブラケット計算の応力度照査方法について",
            {QStringLiteral("合成応力"), QStringLiteral("せん断力のみ")},
            {QStringLiteral("溶接部に曲げモーメントおよびせん断力が組み合わされて作用する、合成応力度モデルとして照査"
                            "します。"),
             kRefMark, QStringLiteral("グラウンドアンカー工法の調査・設計から施工まで"),
             QStringLiteral("（社）地盤工学会（H9年3月）p.186"), QStringLiteral("グラウンドアンカー工法設計施工指針"),
             QStringLiteral("グラウンドアンカー技術協会（1996年6月）p.152"),
             QStringLiteral("建築地盤アンカー設計施工指針・同解説"),
             QStringLiteral("（社）日本建築学会（2001年1月）p.108"), QStringLiteral("山留め設計施工指針"),
             QStringLiteral("（社）日本建築学会（2002年2月）p.193"),
             QStringLiteral("溶接部にせん断力のみが作用するモデルとして照査します。"), kRefMark,
             QStringLiteral("（参考文献は無いが、これまで経験的に用いられてきた）")},
            2},
        SteelWaleWindowCase{
            "plate thickness",
            "frmHosokuPlateAtu",
            "板厚について",
            {},
            {QStringLiteral("市場品として入手しやすい鋼板"), QStringLiteral("材質　：　SS400　,　SM400A　,　SM490A"),
             QStringLiteral("板厚　：　9　,　12　,　16　,　19　,　22　,　25　,　28　,　32　,　38  (mm)"),
             QStringLiteral("参考文献　：　'06 Design Data Book(デザインデータブック) P173"),
             QStringLiteral("（2006年6月版 日本橋梁建設協会）")},
            0},
        SteelWaleWindowCase{
            "load share",
            "frmHosokuFutanritu",
            "アンカー荷重の負担率について",
            {},
            {QStringLiteral("『グラウンドアンカー設計施工マニュアル　平成25年6月   （一社）日本アンカー協会』の計算例で"
                            "は、ブラケットに作用するアンカー荷重は、下部のみに作用するものとして検討しています。この場"
                            "合、上部0％、下部100％と入力して下さい。"),
             QStringLiteral("一方、都市土木などでは下図のように、上下継ぎ材等を用いて腹起こしを一体構造とし、経験的に上"
                            "部50％、下部50％とされた事例もあります。")},
            1},
        SteelWaleWindowCase{
            "shear references",
            "frmTauRitu",
            "見込み許容せん断応力度の参考",
            {},
            {QStringLiteral("構造用鋼材の許容応力度"),
             QStringLiteral("(N/mm　)"),
             QStringLiteral("区分"),
             QStringLiteral("応力度の種類"),
             QStringLiteral("鋼材記号"),
             QStringLiteral("SS400\nSM400\nSMA400W\nSKK400\nSKY400"),
             QStringLiteral("SM490\nSKK490\nSKY490"),
             QStringLiteral("SM490Y\nSM520\nSMA490W"),
             QStringLiteral("SM570\nSMA570W"),
             QStringLiteral("母材部"),
             QStringLiteral("せん断"),
             QStringLiteral("80"),
             QStringLiteral("105"),
             QStringLiteral("120"),
             QStringLiteral("145"),
             QStringLiteral("溶接部"),
             QStringLiteral("工場溶接\n(すみ肉溶接、部分溶込みグルーブ溶接)"),
             QStringLiteral("せん断"),
             QStringLiteral("80"),
             QStringLiteral("105"),
             QStringLiteral("120"),
             QStringLiteral("145"),
             QStringLiteral("現場溶接"),
             QStringLiteral("原則として工場溶接と同じ値とする。"),
             QStringLiteral("参考文献 ： 道路橋示方書・同解説　(Ⅳ下部構造編) P167"),
             QStringLiteral("(平成24年3月　社団法人　日本道路協会)"),
             QStringLiteral("鋼材の許容応力度"),
             QStringLiteral("(N/mm　)"),
             QStringLiteral("種類"),
             QStringLiteral("SS400"),
             QStringLiteral("SM490"),
             QStringLiteral("せん断"),
             QStringLiteral("120"),
             QStringLiteral("160"),
             QStringLiteral("工場溶接部は母材と同じ値を用い、現場溶接部は施工条件を考慮し 80 % とする。"),
             QStringLiteral("参考文献 ： 道路土工　仮設構造物工指針 P47"),
             QStringLiteral("(平成11年3月　社団法人　日本道路協会)")},
            0},
        SteelWaleWindowCase{
            "bearing plate models",
            "DlgDaizaPlate",
            "プレート検討式の解説",
            {QStringLiteral("日本アンカー協会"), QStringLiteral("集中荷重モデル"), QStringLiteral("等分布荷重モデル")},
            {QStringLiteral("アンカーヘッド（またはナット）の端部にアンカー荷重の半分（Td/2）が集中荷重として作用するモ"
                            "デルです。アンカーヘッド（またはナット）の大きさによってプレート有効幅を検討します。"),
             QStringLiteral("参考文献：グラウンドアンカー設計施工マニュアル　P215"),
             QStringLiteral("平成25年6月　(一社) 日本アンカー協会"),
             QStringLiteral("アンカーヘッド（またはナット）を考慮せず、プレート中心にアンカー荷重（Td）が集中荷重として"
                            "作用するモデルです。プレート全断面を有効幅として検討します。"),
             QStringLiteral("モデルから計算式を構築"),
             QStringLiteral(
                 "プレートを2枚使用することで、上部プレートを介して下部プレートに等分布荷重が作用するモデルで"
                 "す。下部プレート全断面を有効幅として検討します。"),
             QStringLiteral("モデルから計算式を構築")},
            3}),
    [](const auto& info) { return test_support::CaseName(info.param.description); });

// Covers the looks that the plain text comparison cannot see: font weight, colour and raised
// figures.
TEST(SteelWaleExplanations, BeamNamesStandOutAndTheUnitsCarryTheirSquare)
{
    auto loads = SteelWaleExplanations::Build(nullptr, Shipped(), "frmHosokuKajyuu");
    int beams = 0;
    for (const QLabel* label : loads->findChildren<QLabel*>()) {
        const bool beam = label->text() == QStringLiteral("単純梁") || label->text() == QStringLiteral("連続梁");
        // Works both ways: the beam names must be bold and every other label must not be.
        EXPECT_EQ(label->font().bold(), beam) << label->text().toStdString();
        if (beam) {
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
            ++beams;
        }
    }
    // The first frame names both beam types and the second only the simple beam: 2 + 1 = 3. The
    // count also catches a beam name that was split or merged into another label.
    EXPECT_EQ(beams, 3);

    auto shear = SteelWaleExplanations::Build(nullptr, Shipped(), "frmTauRitu");
    int squares = 0;
    for (const ScriptedLine* line : shear->findChildren<ScriptedLine*>()) {
        ASSERT_EQ(line->scripts().size(), 1u);
        // `after` is the text in front of the raised figure, so the 2 is placed between "(N/mm"
        // and the closing bracket.
        EXPECT_EQ(line->scripts().front().after, QStringLiteral("(N/mm"));
        EXPECT_EQ(line->scripts().front().text, QStringLiteral("2"));
        EXPECT_EQ(line->scripts().front().kind, ScriptedLine::Kind::Super);
        ++squares;
    }
    // The window has two tables, each with its own unit line.
    EXPECT_EQ(squares, 2);
}

// The ruled table: a cell joined over its neighbours takes their place, and
// only the headings and row captions are shaded.
TEST(SteelWaleExplanations, ReferenceTableJoinsAndShadesItsCells)
{
    auto window = SteelWaleExplanations::Build(nullptr, Shipped(), "frmTauRitu");
    // The cells below are those of the table with the four groups of steel grades; findChild gives
    // a single match even if more children bear the name.
    QWidget* table = window->findChild<QWidget*>(QStringLiteral("RuledTable"));
    ASSERT_NE(table, nullptr);
    auto* grid = qobject_cast<QGridLayout*>(table->layout());
    ASSERT_NE(grid, nullptr);
    // A cell's text, its top left position, how many rows and columns it covers, and whether it is
    // shaded.
    struct Span {
        QString text;
        int row, column, rows, columns;
        bool shaded;
    };
    // The grid has 7 columns. The first heading covers rows 0 and 1 and columns 0 and 1, so the
    // next one starts at column 2; the steel grades heading covers columns 3 to 6, and the last
    // grade group sits below it at row 1, column 6. In row 4 the note starts at column 2 and spans
    // 5 columns, which again ends at column 6.
    const Span expected[] = {
        {QStringLiteral("区分"), 0, 0, 2, 2, true},
        {QStringLiteral("応力度の種類"), 0, 2, 2, 1, true},
        {QStringLiteral("鋼材記号"), 0, 3, 1, 4, true},
        {QStringLiteral("SM570\nSMA570W"), 1, 6, 1, 1, true},
        {QStringLiteral("母材部"), 2, 0, 1, 2, true},
        {QStringLiteral("溶接部"), 3, 0, 2, 1, true},
        {QStringLiteral("145"), 3, 6, 1, 1, false},
        {QStringLiteral("原則として工場溶接と同じ値とする。"), 4, 2, 1, 5, false},
    };
    for (const Span& s : expected) {
        auto* cell = qobject_cast<QLabel*>(grid->itemAtPosition(s.row, s.column)->widget());
        ASSERT_NE(cell, nullptr) << s.text.toStdString();
        EXPECT_EQ(cell->text(), s.text);
        int row = 0, column = 0, rows = 0, columns = 0;
        // itemAtPosition also answers for a position inside a joined cell, so the origin and the
        // spans are read back here to prove where the cell really starts.
        grid->getItemPosition(grid->indexOf(cell), &row, &column, &rows, &columns);
        EXPECT_EQ(QList<int>({row, column, rows, columns}), QList<int>({s.row, s.column, s.rows, s.columns}))
            << s.text.toStdString();
        // The shading is read from a property on the cell, not from its colours, so a change of
        // palette does not matter here.
        EXPECT_EQ(cell->property("shaded").toBool(), s.shaded) << s.text.toStdString();
    }
}

// The library with the program's real windows, for the explanations opened the way the program
// opens them. It loads no tables; the one test that needs them does so itself.
class SteelWaleExplanationsOfLibrary : public testing::Test {
protected:
    SteelWaleExplanationsOfLibrary()
    {
        lib.SetWindows(&forms);
        lib.MainEXEPath(ShippedProgramFolder());
    }

    // Has to come before `lib`, which is constructed with a reference to it.
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    HanryokuForms forms;
};

// Opened twice with other texts, the window shows the texts of each call,
// each time where its caller puts it.
TEST_F(SteelWaleExplanationsOfLibrary, LegLengthWindowShowsTheTextsOfEachCallWhereAsked)
{
    // `top` comes before `left`, as in ShowForm, and both are in twips.
    struct Call {
        float top, left;
        QString range, thinner, thicker;
    };
    // The two calls differ in every text and in both coordinates, so anything kept from the first
    // would show in the second. The range is printed as given, not worked out from t2: √(2·12) is
    // about 4.9, yet the first call must show its 4.0.
    const Call calls[] = {
        {1500, 3000, QStringLiteral("4.0 ≦ D ＜ 9.0"), QStringLiteral("薄い方の母材厚(ブラケット)　t1 ＝ 9 (mm)"),
         QStringLiteral("厚い方の母材厚(鋼管杭)　　  t2 ＝ 12 (mm)")},
        {3000, 4500, QStringLiteral("4.9 ≦ D ＜ 9.0"), QStringLiteral("薄い方の母材厚(鋼管杭)　　　t1 ＝ 9 (mm)"),
         QStringLiteral("厚い方の母材厚(ブラケット)　t2 ＝ 12 (mm)")},
    };
    for (const Call& call : calls) {
        bool opened = false;
        WhenModal([&](QDialog& d) {
            opened = true;
            EXPECT_EQ(d.objectName(), QStringLiteral("frmHosokuKyakutyou"));
            EXPECT_EQ(d.windowTitle(), QStringLiteral("脚長について"));
            // ShowForm takes top before left while QPoint takes x before y, hence the swap. At 15
            // twips to the pixel the first call stands at (200, 100) and the second at (300, 200).
            EXPECT_EQ(d.pos(), QPoint(widgets::twipsToPixels(call.left), widgets::twipsToPixels(call.top)));
            EXPECT_EQ(Lines(d),
                      (QStringList{QStringLiteral("脚長　D　の範囲は"), QStringLiteral("2・t2    ≦　D　＜ ｔ1"),
                                   call.range + QStringLiteral(" とする。"), call.thinner, call.thicker,
                                   QStringLiteral("参考文献 ： 道路橋示方書・同解説　(Ⅱ 鋼橋偏) P220"),
                                   QStringLiteral("(平成24年3月　社団法人　日本道路協会)")}));
            // The line's text holds the radicand without a root sign, so what stands under the
            // root is checked on its own.
            const auto* formula = d.findChild<RootFormulaLine*>();
            ASSERT_NE(formula, nullptr);
            EXPECT_EQ(formula->radicand(), QStringLiteral("2・t2"));
        });
        frmHosokuKyakutyou::ShowForm(nullptr, lib, call.top, call.left, call.range, call.thinner, call.thicker);
        // Without this flag the expectations in the callback could be skipped silently.
        EXPECT_TRUE(opened);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SteelWaleExplanationsOfLibrary, PlateWindowOpensWhereAskedAndTheOthersOpenAndClose)
{
    bool opened = false;
    WhenModal([&](QDialog& d) {
        opened = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("板厚について"));
        // The arguments 1180 and 2250 are top and left, so they arrive here as y and x.
        EXPECT_EQ(d.pos(), QPoint(widgets::twipsToPixels(2250), widgets::twipsToPixels(1180)));
    });
    frmHosokuPlateAtu::ShowForm(nullptr, lib, 1180, 2250);
    EXPECT_TRUE(opened);

    using Opener = void (*)(QWidget*, const clsHanryoku&);
    // These five share one signature without a position, which is why they are expected in the
    // middle of the screen. Windows that take a position do not fit this type.
    const std::pair<Opener, const char*> others[] = {
        {frmHosokuKajyuu::ShowForm, "作用荷重について"},
        {DlgBracketSyousa::ShowForm, "ブラケット計算の応力度照査方法について"},
        {frmHosokuFutanritu::ShowForm, "アンカー荷重の負担率について"},
        {frmTauRitu::ShowForm, "見込み許容せん断応力度の参考"},
        {DlgDaizaPlate::ShowForm, "プレート検討式の解説"},
    };
    for (const auto& [open, caption] : others) {
        QString shown;
        WhenModal([&shown](QDialog& d) {
            shown = d.windowTitle();
            EXPECT_TRUE(Centred(d)) << shown.toStdString();
            // The cast relies on all five being ExplanationWindows. Using the window's own button
            // proves that it ends the modal loop.
            static_cast<widgets::ExplanationWindow&>(d).closeButton()->click();
        });
        open(nullptr, lib);
        // `shown` stays empty when no window came up, so this fails then too.
        EXPECT_EQ(shown, QString::fromUtf8(caption));
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The library's window shows our help pages: page 0 from the bracket
// conditions, page 1 from the concrete table's "解説".
TEST_F(SteelWaleExplanationsOfLibrary, HelpPagesLoadAndShow)
{
    // The page number, the title it must give the window, and a formula found only in the body of
    // the page, which proves that the page itself was loaded.
    struct Page {
        std::int16_t index;
        const char* caption;
        const char* heading; // a text the page must show
    };
    const Page pages[] = {
        {0, "ブラケット枚数について", "N1 ＝ w' × L ／ NB1"},
        {1, "許容せん断応力度(τca)の補正", "τca' ＝ ce × cpt × cN × τca"},
    };
    for (const Page& page : pages) {
        // Title and text are copied out while the window is open, because it is closed before
        // ShowHtmlExplanation returns.
        QString title;
        QString text;
        WhenModal([&](QDialog& d) {
            auto* browser = d.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"));
            // On failure this leaves only the callback; WhenModal still closes the window.
            ASSERT_NE(browser, nullptr) << "no help window opened";
            title = d.windowTitle();
            EXPECT_TRUE(Centred(d));
            text = browser->toPlainText();
            d.findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
        });
        forms.ShowHtmlExplanation(lib, page.index);
        EXPECT_EQ(title, QString::fromUtf8(page.caption));
        EXPECT_TRUE(text.contains(QString::fromUtf8(page.heading))) << text.toStdString();
        // A missing page shows this notice inside the window instead of raising a message, so the
        // empty sink alone would not prove that the page was found.
        EXPECT_FALSE(text.contains(QStringLiteral("説明のファイルがありません。")));
    }
    EXPECT_TRUE(sink.messages.empty());

    // Another number loads nothing; a program folder without the pages says so.
    const frmHosokuHTML other(ShippedProgramFolder(), 2);
    EXPECT_TRUE(other.browser()->toPlainText().isEmpty());
    // A number below the range gives an empty path, just as a number above it loads nothing.
    EXPECT_TRUE(frmHosokuHTML::PageFile(ShippedProgramFolder(), -1).empty());
    ScratchDir empty;
    const frmHosokuHTML missing(empty.path(), 1);
    // The title depends on the page number only, so it is right even when the file is not there.
    EXPECT_EQ(missing.windowTitle(), QStringLiteral("許容せん断応力度(τca)の補正"));
    // Only the start is compared; further text may follow the notice.
    EXPECT_TRUE(missing.browser()->toPlainText().startsWith(QStringLiteral("説明のファイルがありません。")));
}

// The concrete table's "解説" of the substructure guideline, in the real
// editor and the program's windows, shows the τca page.
TEST_F(SteelWaleExplanationsOfLibrary, ConcreteTableExplanationShowsTheTauPage)
{
    // The editor works on a copy of the data files, so the shipped ones cannot be changed by this
    // test.
    ScratchDir data;
    const fs::path hanData = ShippedProgramFolder() / "HanData";
    for (const auto& entry : fs::directory_iterator(hanData))
        if (entry.path().extension() == ".dat")
            fs::copy_file(entry.path(), data / entry.path().filename());
    lib.DataPath(data.path());
    // The factory path keeps pointing at the shipped files while the working path is the copy.
    lib.FactoryDataPath(hanData);
    lib.SIunit(true);
    // Fills the tables in the library's state directly, since this fixture does not run DataInit.
    loadAllTables(data.path(), sink, MutableState(lib).Tables);
    // Drops what loading may have reported.
    sink.messages.clear();

    QString shown;
    QString page;
    // Runs inside the editor's event loop, which mnuSetKyoyo starts below. A plain timer is used
    // instead of WhenModal because the editor has to be addressed by its own type and is closed by
    // its own button.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<TableEditor*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        // The page has to be current before the button is clicked, as the explanation shown
        // belongs to the page.
        editor->pageList()->setCurrentIndex(6);
        // Queued inside the outer callback and before the click: it must fire in the loop of the
        // help window, which opens on top of the editor.
        WhenModal([&](QDialog& d) {
            auto* browser = d.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"));
            ASSERT_NE(browser, nullptr) << "no help window opened";
            shown = d.windowTitle();
            page = browser->toPlainText();
        });
        editor->findChild<QPushButton*>(QStringLiteral("TvFlatBtnTyuui"))->click();
        // Reached only after the help window has closed. It leaves the editor without saving and
        // lets mnuSetKyoyo return.
        editor->cancelButton()->click();
    });
    lib.mnuSetKyoyo(0);
    EXPECT_EQ(shown, QStringLiteral("許容せん断応力度(τca)の補正"));
    EXPECT_TRUE(page.contains(QStringLiteral("cpt"))) << page.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(SteelWaleExplanations, AuditInfoButtonOnlyWithAnAddress)
{
    std::vector<QUrl> opened;
    // Takes the place of the browser, so addresses are recorded and nothing is opened. Returning
    // true reports success to the caller.
    tarvek::forms::WebLink::SetOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    RecordingMessageSink sink;
    QPushButton button(QStringLiteral("会検情報"));

    // Shipped empty: hidden, and a click (were it reachable) opens nothing.
    button.setVisible(true);
    // The button was set visible just before, so being hidden afterwards is the work of this call
    // and not its initial state.
    SteelWaleExplanations::SetUpAuditInfoButton(button, Shipped(), sink);
    EXPECT_TRUE(button.isHidden());
    // QAbstractButton::click works on a hidden button as long as it is enabled, so this really
    // tests that no address is attached.
    button.click();
    EXPECT_TRUE(opened.empty());

    ScratchDir scratch;
    // The blanks around the address are deliberate: they must be trimmed, as the opened address
    // below has none.
    std::ofstream(scratch / "links.json") << R"({"auditInfoUrl": " https://example.org/kaiken "})";
    SteelWaleExplanations::SetUpAuditInfoButton(button, scratch.path(), sink);
    EXPECT_FALSE(button.isHidden());
    button.click();
    // One click opens the address once, although the same button has now been set up twice.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://example.org/kaiken")));

    // Set up again without an address: hidden, and the old address is gone.
    std::ofstream(scratch / "links.json") << R"({"auditInfoUrl": ""})";
    SteelWaleExplanations::SetUpAuditInfoButton(button, scratch.path(), sink);
    EXPECT_TRUE(button.isHidden());
    button.click();
    // Still 1: the click after the second change added nothing, so the earlier connection no
    // longer opens the address.
    EXPECT_EQ(opened.size(), 1u);

    // A damaged file gives no address either.
    std::ofstream(scratch / "links.json") << "{";
    // Unparsable JSON is treated like a missing address, and the sink checked next stays empty, so
    // the user is not told about it.
    EXPECT_TRUE(SteelWaleExplanations::AuditInfoAddress(scratch.path()).isEmpty());
    EXPECT_TRUE(sink.messages.empty());
    // The opener is shared by the whole program and holds a reference to the local `opened`; left
    // in place, it would outlive that vector and reach into later tests.
    tarvek::forms::WebLink::SetOpener(nullptr);
}

// A window whose content cannot be read is still built, with its title and a notice in place of
// the texts, so callers need no special case.
TEST(SteelWaleExplanations, UnreadableContentSaysSo)
{
    ScratchDir empty;
    auto window = SteelWaleExplanations::Build(nullptr, empty.path(), "DlgDaizaPlate");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("プレート検討式の解説"));
    // The lines are joined first, so the notice is found whichever label holds it.
    EXPECT_TRUE(Lines(*window).join(QString()).contains(QStringLiteral("説明の内容ファイルを読めません。")));
    auto leg = frmHosokuKyakutyou::Build(nullptr, empty.path(), 0, 0, QStringLiteral("r"), QStringLiteral("a"),
                                         QStringLiteral("b"));
    EXPECT_TRUE(Lines(*leg).join(QString()).contains(QStringLiteral("説明の内容ファイルを読めません。")));
    // An unknown form name gives an empty caption and no failure.
    EXPECT_TRUE(SteelWaleExplanations::CaptionOf("frmNoSuchWindow").isEmpty());
}

} // namespace
} // namespace tarvek::reaction::forms
