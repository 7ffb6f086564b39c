// The CAD program's file menu with the kinds of file the program offers:
// a DXF opened through the open dialog shows its entities, a damaged one is
// refused naming the file and the line with the open drawing kept, a
// drawing saved as DXF reads back the same and is saved again as DXF, the
// open of a large DXF shows its progress and its cancel keeps the drawing,
// and a DXF named on the command line opens; the SXF sample opens with its
// features by kind and saved as .sfc and .p21 reads back whole, a damaged
// SXF is refused with the drawing kept, a large .sfc shows its progress
// and cancel, and an .sfc named on the command line opens.

#include "cad/zelwin/DrawingFiles.h"

#include "platform/cadhost/forms/ZelWinMainWindow.h"

#include "cad/drawingcontrol/engine/DrawingSxf.h"
#include "platform/cadcmd/ComBase.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/engine/ProgramServices.h"
#include "platform/cadhost/forms/HostDialogs.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/ScratchDir.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace tarvek::cad {
namespace {

// Pairs to a file's text, each line ended by CR LF.
std::string ZdfPairs(std::initializer_list<std::pair<const char*, std::string>> pairs)
{
    std::string out;
    for (const auto& [code, value] : pairs)
        out += std::string(code) + "\r\n" + value + "\r\n";
    return out;
}

std::string ZdfLine(double x1, double y1, double x2, double y2)
{
    return ZdfPairs({{"0", "LINE"},
                     {"8", "0"},
                     {"10", std::to_string(x1)},
                     {"20", std::to_string(y1)},
                     {"11", std::to_string(x2)},
                     {"21", std::to_string(y2)}});
}

// A header of $ACADVER alone (AC1021: texts in UTF-8), then the entities.
std::string ZdfFile(const std::string& entities)
{
    return ZdfPairs({{"0", "SECTION"},
                     {"2", "HEADER"},
                     {"9", "$ACADVER"},
                     {"1", "AC1021"},
                     {"0", "ENDSEC"},
                     {"0", "SECTION"},
                     {"2", "ENTITIES"}}) +
           entities + ZdfPairs({{"0", "ENDSEC"}, {"0", "EOF"}});
}

// Two lines, a circle, an arc and a text: the drawing the tests open.
std::string ZdfFixture()
{
    return ZdfFile(
        ZdfLine(0, 0, 100, 0) + ZdfLine(0, 0, 0, 50) +
        ZdfPairs({{"0", "CIRCLE"}, {"8", "0"}, {"10", "50"}, {"20", "25"}, {"40", "10"}}) +
        ZdfPairs({{"0", "ARC"}, {"8", "0"}, {"10", "20"}, {"20", "20"}, {"40", "5"}, {"50", "0"}, {"51", "90"}}) +
        ZdfPairs({{"0", "TEXT"}, {"8", "0"}, {"10", "5"}, {"20", "5"}, {"40", "3.5"}, {"1", "擁壁"}}));
}

// The fixture's entities by kind: 2 lines, 1 circle, 1 arc, 1 text.
const std::map<std::string, int> kZdfFixtureKinds{{"円", 1}, {"円弧", 1}, {"直線", 2}, {"文字", 1}};

std::map<std::string, int> ZdfKinds(const DrawingData& drawing)
{
    std::map<std::string, int> kinds;
    for (const CStroke& s : drawing.Manage().GetStrokeList()) {
        if (CObjManage::IsErased(s))
            continue;
        switch (s.GetStrokeType()) {
        case stroke_type::kLine:
            ++kinds["直線"];
            break;
        case stroke_type::kArc:
            ++kinds[static_cast<const CArc&>(s).GetArcFlag() == 0 ? "円" : "円弧"];
            break;
        case stroke_type::kText:
            ++kinds["文字"];
            break;
        default:
            ++kinds["その他"];
        }
    }
    return kinds;
}

std::string ZdfRead(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class ZelWinDrawingFilesTest : public ::testing::Test {
protected:
    ZelWinDrawingFilesTest()
    {
        registry.Loaded();
        window = std::make_unique<ZelWinMainWindow>(registry, profile);
        window->SetFileTypes(ZelWinDrawingFileTypes());
        window->SetMessageHook([this](QMessageBox& box) {
            texts.push_back(box.text());
            return QMessageBox::No;
        });
        window->SetFileDialogHook([this](bool save) { return save ? saveAs : openPath; });
    }

    QAction* FileItem(const QString& text)
    {
        for (QAction* top : window->menuBar()->actions())
            if (top->menu() && top->text() == QStringLiteral("ファイル(&F)"))
                for (QAction* a : top->menu()->actions())
                    if (a->text() == text)
                        return a;
        return nullptr;
    }
    // A drawing of one line, saved as .dvx and changed again since.
    void OpenOneChangedDrawing()
    {
        saveAs = QString::fromStdString(dir.file("open.dvx").string());
        window->Drawing().AddEntity(CComBase::CreateOneLine(0, 0, 10, 10));
        ASSERT_TRUE(window->SaveAs());
        window->Drawing().AddEntity(CComBase::CreateOneLine(0, 10, 10, 0));
        ASSERT_TRUE(window->Drawing().IsModified());
    }

    // A file of 25,000 lines, large enough to show the progress window: its
    // open cancelled keeps the changed drawing, title and all, and says
    // nothing; opened again without a cancel, it shows its lines.
    void CancelThenOpen(const std::string& path)
    {
        ASSERT_GT(std::filesystem::file_size(path), kOpenProgressFromBytes);
        OpenOneChangedDrawing();
        const QString title = window->windowTitle();

        int presses = 0;
        QTimer cancel;
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            if (auto* progress = window->findChild<QProgressDialog*>()) {
                EXPECT_EQ(progress->findChildren<QPushButton*>().size(), 1);
                progress->cancel();
                ++presses;
            }
        });
        cancel.start(0);
        EXPECT_FALSE(window->OpenDrawingFile(QString::fromStdString(path)));
        cancel.stop();
        EXPECT_GE(presses, 1) << "the open showed its progress";
        EXPECT_TRUE(texts.empty()) << "a cancel says nothing";
        EXPECT_EQ(window->Drawing().Data().Manage().GetLiveCount(), 2);
        EXPECT_TRUE(window->Drawing().IsModified());
        EXPECT_EQ(window->Drawing().Path(), saveAs.toStdString());
        EXPECT_EQ(window->windowTitle(), title);

        window->Drawing().SetModified(false);
        EXPECT_TRUE(window->OpenDrawingFile(QString::fromStdString(path)));
        EXPECT_EQ(ZdfKinds(window->Drawing().Data()), (std::map<std::string, int>{{"直線", 25000}}));
        EXPECT_EQ(window->Drawing().Path(), path);
    }

    CommandRegistry registry;
    AppProfile profile;
    std::unique_ptr<ZelWinMainWindow> window;
    std::vector<QString> texts;
    QString saveAs;
    QString openPath;
    tarvek::test_support::ScratchDir dir;
};

TEST(ZelWinDrawingFileTypes, TheDialogsOfferTheDrawingFileDwgDxfAndSxf)
{
    std::vector<std::pair<std::string, std::string>> offered;
    for (const DrawingFileType& type : ZelWinDrawingFileTypes())
        offered.emplace_back(type.extension, type.filter);
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, std::string>>{{"dvx", "DROVA5ファイル (*.dvx)"},
                                                                         {"dwg", "DWGファイル (*.dwg)"},
                                                                         {"dxf", "DXFファイル (*.dxf)"},
                                                                         {"sfc", "SXFファイル (*.sfc)"},
                                                                         {"p21", "STEP AP202ファイル (*.p21)"}}));
}

TEST_F(ZelWinDrawingFilesTest, ADxfOpenedFromTheFileMenuShowsItsEntities)
{
    // Either case of the extension is DXF.
    for (const char* name : {"plan.dxf", "PLAN2.DXF"}) {
        SCOPED_TRACE(name);
        openPath = QString::fromStdString(dir.put(name, ZdfFixture()).string());
        FileItem(QStringLiteral("開く(&O)..."))->trigger();
        EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
        EXPECT_EQ(ZdfKinds(window->Drawing().Data()), kZdfFixtureKinds);
        EXPECT_EQ(window->Drawing().Path(), openPath.toStdString());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("DROVA5 - ") + QString::fromUtf8(name));
        EXPECT_FALSE(window->Drawing().IsModified());
    }
}

// A DWG of release 2000 opens from the file menu through GDAL with no
// converter: the three circles of the sample (MIT, platform/dwg/tests/data).
TEST_F(ZelWinDrawingFilesTest, ADwgOpenedFromTheFileMenuShowsItsEntities)
{
    const ::tarvek::test_support::ScratchDir none;
    DwgExchange exchange;
    exchange.searchPath = none.path().string();
    exchange.temporaryFolder = none.path();
    window->SetFileTypes(ZelWinDrawingFileTypes([exchange] { return exchange; }));
    openPath = QString::fromStdString(
        (std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/dwg/tests/data/triple_circles.dwg").string());
    FileItem(QStringLiteral("開く(&O)..."))->trigger();
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    EXPECT_EQ(ZdfKinds(window->Drawing().Data()), (std::map<std::string, int>{{"円", 3}}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DROVA5 - triple_circles.dwg"));
}

// A DWG of another release opens through the converter the program's
// setting names (kept in ZelWin.ini), converted in the private temporary
// folder: the known drawing the stand-in of the drawing control's tests
// writes, a line and a circle.
TEST_F(ZelWinDrawingFilesTest, ADwgOfAnotherReleaseOpensThroughTheConverterOfTheSetting)
{
    const ::tarvek::test_support::ScratchDir user;
    const std::filesystem::path temporary = user / "tmp";
    std::filesystem::create_directory(temporary);
    ProgramServices services(user / "bin", user.path(), temporary);
    services.SetDwgConverterPath(
        (std::filesystem::path(TARVEK_SOURCE_DIR) / "cad/drawingcontrol/tests/data/dwg-converters/libredwg/dwg2dxf")
            .string());
    const ProgramServices::Scope installed(services);
    window->SetFileTypes(ZelWinDrawingFileTypes());
    openPath = QString::fromStdString(dir.put("plan2004.dwg", std::string("AC1018") + std::string(100, '\0')).string());
    FileItem(QStringLiteral("開く(&O)..."))->trigger();
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    EXPECT_EQ(ZdfKinds(window->Drawing().Data()), (std::map<std::string, int>{{"円", 1}, {"直線", 1}}));
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
    // The setting emptied and no converter on the search path: what to
    // install is said, and the drawing stays.
    services.SetDwgConverterPath("");
    {
        const ::tarvek::test_support::ScopedEnvironment noConverters("PATH", user.path().string());
        FileItem(QStringLiteral("開く(&O)..."))->trigger();
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("DWG（AC1018）を読むには変換プログラムが必要です。ODA File Converter か "
                                       "LibreDWG（dwg2dxf）をインストールするか、設定の「DWG変換プログラムの設定」で"
                                       "その場所を指定してください。"));
    EXPECT_EQ(ZdfKinds(window->Drawing().Data()), (std::map<std::string, int>{{"円", 1}, {"直線", 1}}));
}

// 設定 > DWG変換プログラムの設定 shows the setting and keeps what is typed.
TEST_F(ZelWinDrawingFilesTest, TheSettingsMenuNamesTheDwgConverter)
{
    const ::tarvek::test_support::ScratchDir user;
    ProgramServices services(user / "bin", user.path(), user.path());
    services.SetDwgConverterPath("/old/dwg2dxf");
    const ProgramServices::Scope installed(services);
    QAction* item = nullptr;
    for (QAction* top : window->menuBar()->actions())
        if (top->menu() && top->text() == QStringLiteral("設定(&S)"))
            for (QAction* a : top->menu()->actions())
                if (a->text() == QStringLiteral("DWG変換プログラムの設定"))
                    item = a;
    ASSERT_NE(item, nullptr);
    const std::string chosen =
        (std::filesystem::path(TARVEK_SOURCE_DIR) / "cad/drawingcontrol/tests/data/dwg-converters/oda/ODAFileConverter")
            .string();
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = window->findChild<DwgConverterSettingDialog*>();
        ASSERT_NE(dialog, nullptr);
        shown = dialog->PathEdit()->text();
        dialog->PathEdit()->setText(QString::fromStdString(chosen));
        dialog->accept();
    });
    item->trigger();
    EXPECT_EQ(shown, QStringLiteral("/old/dwg2dxf"));
    EXPECT_EQ(services.DwgConverterPath(), chosen);
    EXPECT_EQ(services.DwgExchangeSetting().converterSetting, chosen);
    EXPECT_TRUE(texts.empty());
}

// Saved as DWG without a converter: what to install is said, nothing is
// written and the drawing keeps its file; with one (the stand-in of the
// drawing control's tests), the DWG is written and becomes the drawing's
// file.
TEST_F(ZelWinDrawingFilesTest, SavedAsDwgThroughTheConverterOrSaidWhatToInstall)
{
    OpenOneChangedDrawing();
    const ::tarvek::test_support::ScratchDir none;
    DwgExchange exchange;
    exchange.searchPath = none.path().string();
    exchange.temporaryFolder = none.path();
    window->SetFileTypes(ZelWinDrawingFileTypes([&exchange] { return exchange; }));
    saveAs = QString::fromStdString(dir.file("plan.dwg").string());
    FileItem(QStringLiteral("名前を付けて保存(&A)..."))->trigger();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("DWG形式で保存するには変換プログラムが必要です。ODA File Converter か "
                                       "LibreDWG（dxf2dwg）をインストールするか、設定の「DWG変換プログラムの設定」で"
                                       "その場所を指定してください。"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("plan.dwg")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DROVA5 - open.dvx"));
    EXPECT_TRUE(window->Drawing().IsModified());

    texts.clear();
    exchange.searchPath =
        (std::filesystem::path(TARVEK_SOURCE_DIR) / "cad/drawingcontrol/tests/data/dwg-converters/oda").string();
    FileItem(QStringLiteral("名前を付けて保存(&A)..."))->trigger();
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    EXPECT_EQ(ZdfRead(dir.file("plan.dwg")).substr(0, 6), "AC1021");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DROVA5 - plan.dwg"));
    EXPECT_FALSE(window->Drawing().IsModified());
}

TEST_F(ZelWinDrawingFilesTest, ADamagedDxfIsRefusedNamingTheFileAndTheLineAndTheDrawingStays)
{
    OpenOneChangedDrawing();
    const std::string before = ZdfRead(dir.file("open.dvx"));
    // Line 1 "0", 2 "SECTION", 3 "2", 4 "HEADER", 5 "9", 6 "$ACADVER",
    // 7 "1", 8 "AC1021", 9 "0", 10 "ENDSEC", 11 "0", 12 "SECTION", 13 "2",
    // 14 "ENTITIES", then the line's pairs: 15 "0", 16 "LINE", 17 "8x".
    const std::string damaged = ZdfFile(ZdfPairs({{"0", "LINE"}, {"8x", "0"}, {"10", "0"}}));
    // A file of one line cut before its EOF: the line's six pairs are lines
    // 15 to 26, then 27 "0" and 28 "ENDSEC", the last.
    std::string cut = ZdfFile(ZdfLine(0, 0, 1, 1));
    cut.resize(cut.size() - std::string("0\r\nEOF\r\n").size());
    const struct {
        const char* name;
        std::string bytes;
        std::string why;
    } cases[] = {
        {"damaged.dxf", damaged, " の 17 行目: グループコード \"8x\" が数ではありません"},
        {"cut.dxf", cut, " の 28 行目: EOF がないままファイルが終わっています"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        texts.clear();
        openPath = QString::fromStdString(dir.put(c.name, c.bytes).string());
        // The unsaved changes are asked about first; No goes on to the open.
        FileItem(QStringLiteral("開く(&O)..."))->trigger();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], QStringLiteral("図面が変更されています。変更を保存しますか?"));
        EXPECT_EQ(texts[1].toStdString(), "DXFファイルを読み込めません: " + openPath.toStdString() + c.why);
        EXPECT_EQ(window->Drawing().Data().Manage().GetLiveCount(), 2);
        EXPECT_TRUE(window->Drawing().IsModified());
        EXPECT_EQ(window->Drawing().Path(), saveAs.toStdString());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("DROVA5 - open.dvx"));
    }
    EXPECT_EQ(ZdfRead(dir.file("open.dvx")), before);
}

TEST_F(ZelWinDrawingFilesTest, ADrawingSavedAsDxfReadsBackTheSameAndIsSavedAgainAsDxf)
{
    openPath = QString::fromStdString(dir.put("source.dxf", ZdfFixture()).string());
    ASSERT_TRUE(window->OpenDrawingFile(openPath));

    saveAs = QString::fromStdString(dir.file("copy.dxf").string());
    FileItem(QStringLiteral("名前を付けて保存(&A)..."))->trigger();
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    EXPECT_EQ(window->Drawing().Path(), saveAs.toStdString());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DROVA5 - copy.dxf"));
    // A DXF text file: its first pair opens a section, not the drawing
    // file's version text.
    EXPECT_EQ(ZdfRead(saveAs.toStdString()).substr(0, 9), "  0\r\nSECT");

    // Overwriting writes DXF again, with the line added.
    window->Drawing().AddEntity(CComBase::CreateOneLine(0, 0, 30, 30));
    FileItem(QStringLiteral("上書き保存(&S)"))->trigger();
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    EXPECT_FALSE(window->Drawing().IsModified());

    ASSERT_TRUE(window->NewDrawing());
    openPath = saveAs;
    FileItem(QStringLiteral("開く(&O)..."))->trigger();
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    std::map<std::string, int> expected = kZdfFixtureKinds;
    expected["直線"] += 1; // the line added before the overwrite
    EXPECT_EQ(ZdfKinds(window->Drawing().Data()), expected);
}

TEST_F(ZelWinDrawingFilesTest, ACancelledOpenOfALargeDxfKeepsTheDrawingAndAnUncancelledOneOpens)
{
    // 25,000 lines of about 60 bytes each: above the size that shows the
    // progress window.
    std::string lines;
    for (int i = 0; i < 25000; ++i)
        lines += ZdfLine(i % 200, i / 200, i % 200 + 1, i / 200);
    const std::string path = dir.put("large.dxf", ZdfFile(lines)).string();
    CancelThenOpen(path);
}

// A DXF in metres with a line 1e306 m off: at 1:1 that is 1e309 mm, beyond
// any double. The other line opens and the user is told of the one left out.
TEST_F(ZelWinDrawingFilesTest, AnEntityThatCannotBePlacedIsLeftOutAndSaid)
{
    const std::string text = ZdfPairs({{"0", "SECTION"},
                                       {"2", "HEADER"},
                                       {"9", "$ACADVER"},
                                       {"1", "AC1021"},
                                       {"9", "$INSUNITS"},
                                       {"70", "6"},
                                       {"0", "ENDSEC"},
                                       {"0", "SECTION"},
                                       {"2", "ENTITIES"}}) +
                             ZdfLine(1, 2, 3, 2) +
                             ZdfPairs({{"0", "LINE"},
                                       {"8", "0"},
                                       {"10", "1e306"},
                                       {"20", "2"},
                                       {"11", "3"},
                                       {"21", "2"},
                                       {"0", "ENDSEC"},
                                       {"0", "EOF"}});
    const std::string path = dir.put("far.dxf", text).string();
    ASSERT_TRUE(window->OpenDrawingFile(QString::fromStdString(path)));
    EXPECT_EQ(ZdfKinds(window->Drawing().Data()), (std::map<std::string, int>{{"直線", 1}}));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("far.dxf の図形 1 個は読み込めませんでした。"));
    EXPECT_EQ(window->Drawing().Path(), path);
}

// ---- SXF ---------------------------------------------------------------------

const std::filesystem::path& ZsxSample()
{
    static const std::filesystem::path path =
        std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/sxf/tests/data/D0LS004Z.SFC";
    return path;
}

// Entities by stroke type, the members of blocks as well as the blocks.
void ZsxCount(const CStroke& s, std::map<int, int>& counts)
{
    ++counts[s.GetStrokeType()];
    if (const auto* b = dynamic_cast<const CBlock*>(&s))
        for (int i = 0; i < b->GetCount(); ++i)
            ZsxCount(b->GetAt(i), counts);
}

std::map<int, int> ZsxKinds(const DrawingData& d)
{
    std::map<int, int> counts;
    for (const CStroke& s : d.Manage().GetStrokeList())
        if (!CObjManage::IsErased(s))
            ZsxCount(s, counts);
    return counts;
}

// The sample's features by kind, worked by grep on the file (grep -c
// "= line_feature(" and so on): 581 lines and 114 polylines, of which two
// polylines are the outlines of its two hatches (the members of its two
// composite curves); 21 arcs and 15 circles; 313 texts; 126 linear
// dimensions; 31 labels; an externally defined hatch and a user hatching;
// 3 placements of its 3 composite figures. The title block is not drawn.
const std::map<int, int> kZsxSampleKinds{
    {stroke_type::kLine, 581 + 114 - 2},
    {stroke_type::kArc, 21 + 15},
    {stroke_type::kText, 313},
    {stroke_type::kSize, 126},
    {stroke_type::kPullout, 31},
    {stroke_type::kHatch, 2},
    {stroke_type::kBlock, 3},
};

// What a save and a read must keep of each entity: kind, layer, colour,
// pattern and width of its line type, its text.
std::vector<std::string> ZsxEntities(const DrawingData& d)
{
    std::vector<std::string> out;
    std::function<void(const CStroke&)> add = [&](const CStroke& s) {
        const CLayer* layer = d.layers.GetLayer(s.GetLayer());
        const CLineType2* t = d.lineTypes.GetLtype(s.GetLineType());
        std::ostringstream line;
        line << s.GetStrokeType() << ' ' << (layer ? layer->GetExportName() : "");
        if (s.GetStrokeType() != stroke_type::kBlock && t != nullptr) {
            line << ' ' << t->GetPrintColor();
            if (s.GetStrokeType() != stroke_type::kText)
                line << ' ' << t->GetPattern() << ' ' << t->GetWidthMm();
        }
        if (const auto* x = dynamic_cast<const CText*>(&s))
            line << ' ' << x->GetString();
        out.push_back(line.str());
        if (const auto* b = dynamic_cast<const CBlock*>(&s))
            for (int i = 0; i < b->GetCount(); ++i)
                add(b->GetAt(i));
    };
    for (const CStroke& s : d.Manage().GetStrokeList())
        if (!CObjManage::IsErased(s))
            add(s);
    return out;
}

// Opens `from` (the sample or its .p21 twin) through 開く, saves it through
// 名前を付けて保存 as `name` and opens that: the same entities, kind by kind
// and one by one, and the same layers.
void ZsxSavedAndReopened(ZelWinMainWindow& window, std::vector<QString>& texts, QString& openPath, QString& saveAs,
                         const std::function<QAction*(const QString&)>& item, const std::string& name,
                         const tarvek::test_support::ScratchDir& dir, const std::filesystem::path& from = ZsxSample())
{
    openPath = QString::fromStdString(from.string());
    item(QStringLiteral("開く(&O)..."))->trigger();
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(ZsxKinds(window.Drawing().Data()), kZsxSampleKinds);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("DROVA5 - ") + QString::fromStdString(from.filename().string()));
    const std::vector<std::string> opened = ZsxEntities(window.Drawing().Data());
    std::vector<std::string> layers;
    for (int i = 0; i < 11; ++i)
        layers.push_back(window.Drawing().Data().layers.GetLayer(i)->GetExportName());

    saveAs = QString::fromStdString(dir.file(name).string());
    item(QStringLiteral("名前を付けて保存(&A)..."))->trigger();
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    EXPECT_EQ(window.Drawing().Path(), saveAs.toStdString());
    EXPECT_EQ(ZdfRead(saveAs.toStdString()).substr(0, 13), "ISO-10303-21;");

    EXPECT_TRUE(window.NewDrawing());
    openPath = saveAs;
    item(QStringLiteral("開く(&O)..."))->trigger();
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    EXPECT_EQ(ZsxKinds(window.Drawing().Data()), kZsxSampleKinds);
    EXPECT_EQ(ZsxEntities(window.Drawing().Data()), opened);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(window.Drawing().Data().layers.GetLayer(i)->GetExportName(), layers[static_cast<std::size_t>(i)]);
}

TEST_F(ZelWinDrawingFilesTest, TheSxfSampleOpensFromTheFileMenuAndSavedAsSfcReadsBackWhole)
{
    ZsxSavedAndReopened(
        *window, texts, openPath, saveAs, [this](const QString& t) { return FileItem(t); }, "again.sfc", dir);
}

TEST_F(ZelWinDrawingFilesTest, TheSxfSampleSavedAsP21ReadsBackWhole)
{
    ZsxSavedAndReopened(
        *window, texts, openPath, saveAs, [this](const QString& t) { return FileItem(t); }, "again.p21", dir);
}

// The header of the file written names the mode of its own format, not the
// one of the file the drawing was read from: a feature-comment file naming
// AP202_mode is refused by every reader, ours too.
TEST_F(ZelWinDrawingFilesTest, TheP21TwinSavedAsSfcIsAFeatureCommentFileThatOpensAgain)
{
    ZsxSavedAndReopened(
        *window, texts, openPath, saveAs, [this](const QString& t) { return FileItem(t); }, "again.sfc", dir,
        ZsxSample().parent_path() / "D0LS004Z.P21");
    const std::string written = ZdfRead(dir.file("again.sfc"));
    EXPECT_NE(written.find("FILE_DESCRIPTION(('SCADEC level2 feature_mode'),"), std::string::npos);
    EXPECT_EQ(written.find("AP202_mode"), std::string::npos);
}

TEST_F(ZelWinDrawingFilesTest, TheP21TwinOfTheSampleOpensWithTheSameEntities)
{
    ASSERT_TRUE(window->OpenDrawingFile(QString::fromStdString(ZsxSample().string())));
    const std::vector<std::string> fromSfc = ZsxEntities(window->Drawing().Data());
    ASSERT_TRUE(window->NewDrawing());
    openPath = QString::fromStdString((ZsxSample().parent_path() / "D0LS004Z.P21").string());
    FileItem(QStringLiteral("開く(&O)..."))->trigger();
    ASSERT_TRUE(texts.empty()) << texts.front().toStdString();
    EXPECT_EQ(ZsxKinds(window->Drawing().Data()), kZsxSampleKinds);
    EXPECT_EQ(ZsxEntities(window->Drawing().Data()), fromSfc);
}

TEST_F(ZelWinDrawingFilesTest, ADamagedSxfIsRefusedNamingTheFileAndTheDrawingStays)
{
    OpenOneChangedDrawing();
    const std::string sample = ZdfRead(ZsxSample());
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut.sfc", sample.substr(0, sample.size() / 3)},
        {"notsxf.sfc", ZdfFixture()},
        {"notstep.p21", "HEADER;\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        texts.clear();
        openPath = QString::fromStdString(dir.put(c.name, c.bytes).string());
        FileItem(QStringLiteral("開く(&O)..."))->trigger();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], QStringLiteral("図面が変更されています。変更を保存しますか?"));
        EXPECT_TRUE(texts[1].startsWith(QStringLiteral("SXFファイルを読み込めません: ") + openPath + " ("))
            << texts[1].toStdString();
        // The reader names the file again with the line it stopped at.
        EXPECT_TRUE(texts[1].contains(QString::fromUtf8(c.name) + ", line ")) << texts[1].toStdString();
        EXPECT_EQ(window->Drawing().Data().Manage().GetLiveCount(), 2);
        EXPECT_TRUE(window->Drawing().IsModified());
        EXPECT_EQ(window->Drawing().Path(), saveAs.toStdString());
    }
}

// Two pictures of one name from two folders: the receiver finds a picture by
// its name beside the file, so only the first goes there, and the user is
// told of the other after a save that was made.
TEST_F(ZelWinDrawingFilesTest, APictureLeftBehindBySavingAsSfcIsTold)
{
    window->Drawing().AddEntity(CComBase::CreateOneLine(0, 0, 10, 10));
    for (const char* source : {"a/site.png", "b/site.png"}) {
        auto image = std::make_unique<CImageObject>();
        ASSERT_EQ(image->LoadImageA(dir.put(source, source).string()), 1);
        window->Drawing().AddEntity(std::move(image));
    }
    std::filesystem::create_directories(dir.file("out"));
    saveAs = QString::fromStdString(dir.file("out/plan.sfc").string());
    FileItem(QStringLiteral("名前を付けて保存(&A)..."))->trigger();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("plan.sfc の画像 1 個を保存先にコピーできませんでした:\n"
                                       "site.png（同じ名前の別の画像が先にあります）"));
    EXPECT_EQ(ZdfRead(dir.file("out/site.png")), "a/site.png");
    EXPECT_EQ(window->Drawing().Path(), saveAs.toStdString());
    EXPECT_FALSE(window->Drawing().IsModified());
}

TEST_F(ZelWinDrawingFilesTest, ACancelledOpenOfALargeSfcKeepsTheDrawingAndAnUncancelledOneOpens)
{
    // 25,000 lines as an .sfc of about 120 bytes a record: above the size
    // that shows the progress window.
    DrawingData large;
    for (int i = 0; i < 25000; ++i)
        large.Manage().AddTail(CComBase::CreateOneLine(i % 200, i / 200, i % 200 + 1, i / 200));
    const std::string path = dir.file("large.sfc").string();
    SaveDrawingSxf(large, path);
    CancelThenOpen(path);
}

TEST_F(ZelWinDrawingFilesTest, AnSfcNamedOnTheCommandLineOpens)
{
    EXPECT_TRUE(
        window->OpenNamedOnCommandLine({QStringLiteral("ZelWin"), QString::fromStdString(ZsxSample().string())}));
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    EXPECT_EQ(ZsxKinds(window->Drawing().Data()), kZsxSampleKinds);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DROVA5 - D0LS004Z.SFC"));
}

TEST_F(ZelWinDrawingFilesTest, ADxfNamedOnTheCommandLineOpens)
{
    const std::string path = dir.put("start.dxf", ZdfFixture()).string();
    EXPECT_TRUE(window->OpenNamedOnCommandLine({QStringLiteral("ZelWin"), QString::fromStdString(path)}));
    EXPECT_TRUE(texts.empty()) << texts.front().toStdString();
    EXPECT_EQ(ZdfKinds(window->Drawing().Data()), kZdfFixtureKinds);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DROVA5 - start.dxf"));
    // The program alone opens nothing.
    EXPECT_FALSE(window->OpenNamedOnCommandLine({QStringLiteral("ZelWin")}));
}

} // namespace
} // namespace tarvek::cad
