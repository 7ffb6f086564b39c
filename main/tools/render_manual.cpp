// Renders one of the programs' manuals from its HTML text into a PDF, at
// build time: render_manual <manual.html> <manual.pdf> [<pictures.tsv>]
//
// The text is laid out by Qt's rich-text engine on A4 pages with page
// numbers, so the manuals need no word processor and change with the sources.
// Two marks of the text are filled in here:
//   <!-- contents -->        the table of contents: every chapter (h2) and
//                            section (h3) with the page it starts on;
//   <!-- picture: TITLE -->  the picture of the window titled TITLE, taken
//                            from the window by the build (manual_pictures,
//                            the index pictures.tsv beside the pictures). A
//                            mark whose picture the index lacks stops the
//                            build; without an index the marks are left out.
// A heading that would close a page without the text it heads starts the
// next page, so that a chapter's picture never leaves its heading behind; a
// chapter's heading directly above its first section's goes with it.
// Runs on the offscreen platform: a build machine has no display.

#include "main/tools/ManualPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kResolution = 300; // dots per inch of the page's layout

// The text between <title> and </title>, the PDF's title.
QString TitleOf(const QString& html)
{
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const auto match = title.match(html);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// The widest and tallest a picture is placed, in the layout's pixels (96 to
// the inch): the text's width (A4 less the page's and the print's margins,
// 8 and 20 mm a side), and two thirds of a page's text height.
constexpr double kPictureWidth = 580.0;
constexpr double kPictureHeight = 600.0;

struct Heading {
    int level; // 2 chapter, 3 section
    QString text;
};

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The headings of the text, in order, without their tags.
std::vector<Heading> HeadingsOf(const QString& html)
{
    static const QRegularExpression heading(QStringLiteral("<h([23])[^>]*>(.*?)</h\\1>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    std::vector<Heading> headings;
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QTextDocument plain;
        plain.setHtml(m.captured(2));
        headings.push_back({m.captured(1).toInt(), plain.toPlainText().simplified()});
    }
    return headings;
}

QString ContentsHtml(const std::vector<Heading>& headings, const std::vector<int>& pages)
{
    QString html = QStringLiteral("<h2 class=\"contents\">目次</h2>\n<table width=\"100%\" cellspacing=\"0\">\n");
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const QString page = i < pages.size() && pages[i] > 0 ? QString::number(pages[i]) : QStringLiteral("000");
        const QString indent = headings[i].level == 3 ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;") : QString();
        html += QStringLiteral("<tr><td>%1%2</td><td align=\"right\" width=\"12%\">%3</td></tr>\n")
                    .arg(indent, Escaped(headings[i].text), page);
    }
    return html + QStringLiteral("</table>\n");
}

// The picture marks filled with the pictures of the index; false when a mark
// names a window the index has no picture of.
bool PlacePictures(QString& html, const QString& index, const QString& source)
{
    static const QRegularExpression mark(QStringLiteral("<!--\\s*picture:\\s*(.*?)\\s*-->"));
    QHash<QString, QString> files; // title → picture file
    if (!index.isEmpty()) {
        QFile in(index);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "render_manual: cannot read %s\n", qPrintable(index));
            return false;
        }
        const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList cells = lines[i].split(QLatin1Char('\t'));
            if (cells.size() >= 4)
                files.insert(cells[2], QFileInfo(index).absolutePath() + QLatin1Char('/') +
                                           QLatin1String(tarvek::manuals::kPictureFolder) + QLatin1Char('/') +
                                           cells[3]);
        }
    }
    bool whole = true;
    QString out;
    qsizetype from = 0;
    for (auto it = mark.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out += html.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        if (index.isEmpty())
            continue;
        const QString title = m.captured(1);
        const auto file = files.constFind(title);
        const QSize size = file == files.constEnd() ? QSize() : QImageReader(*file).size();
        if (!size.isValid()) {
            std::fprintf(stderr, "render_manual: %s: no picture of the window \"%s\"\n", qPrintable(source),
                         qPrintable(title));
            whole = false;
            continue;
        }
        const double scale = std::min({1.0, kPictureWidth / size.width(), kPictureHeight / size.height()});
        out += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                   .arg(QUrl::fromLocalFile(*file).toString(), QString::number(qRound(size.width() * scale)),
                        QString::number(qRound(size.height() * scale)));
    }
    html = out + html.mid(from);
    return whole;
}

// A copy of the document laid out as QTextDocument::print lays it out on the
// writer's pages (its own margins inside the page's), so that the pages the
// headings fall on are the pages they are printed on.
struct PrintLayout {
    std::unique_ptr<QTextDocument> copy;
    QAbstractTextDocumentLayout* layout = nullptr;
    qreal pageHeight = 0;
    qreal bottomMargin = 0;
    qreal deviceScale = 1; // the writer's dots to a layout pixel

    int PageOf(qreal y) const { return static_cast<int>(y / pageHeight); }
};

PrintLayout LaidOutForPrint(const QTextDocument& document, QPdfWriter& writer)
{
    PrintLayout out;
    out.copy.reset(document.clone());
    out.layout = out.copy->documentLayout();
    out.layout->setPaintDevice(&writer);
    // Qt's "source" resolution, fixed at 96 by the attribute main() sets.
    const qreal dpiX = 96.0;
    const qreal dpiY = 96.0;
    QTextFrameFormat frame = out.copy->rootFrame()->frameFormat();
    frame.setLeftMargin(int((2 / 2.54) * dpiX));
    frame.setRightMargin(int((2 / 2.54) * dpiX));
    frame.setTopMargin(int((2 / 2.54) * dpiY));
    frame.setBottomMargin(int((2 / 2.54) * dpiY));
    out.copy->rootFrame()->setFrameFormat(frame);
    const QSizeF page(writer.width(), writer.height());
    out.copy->setPageSize(page);
    out.pageHeight = page.height();
    out.bottomMargin = frame.bottomMargin();
    out.deviceScale = writer.resolution() / 96.0;
    return out;
}

// Where the first line of a block is drawn: a line that does not fit the
// rest of a page (a picture) is moved to the next one inside its block.
qreal FirstLineTop(const PrintLayout& print, const QTextBlock& block)
{
    const qreal top = print.layout->blockBoundingRect(block).top();
    const QTextLayout* lines = block.layout();
    return lines != nullptr && lines->lineCount() > 0 ? top + lines->lineAt(0).y() : top;
}

int HeadingLevel(const QTextBlock& block)
{
    const int level = block.blockFormat().headingLevel();
    return level == 2 || level == 3 ? level : 0;
}

// The room a heading needs below it on its page, in the layout's pixels (96
// to the inch): a few lines of the text that follows, so that it never
// closes a page alone.
constexpr qreal kRoomBelowHeading = 72.0;

// A heading that would end a page without the text it heads (its picture or
// paragraph starts on the next page, or too little of the page is left for
// it) starts the next page instead, and the headings directly above it with
// it. One heading is moved at a time, the
// rest laid out again, since each move shifts everything after it.
void KeepHeadingsWithTheirText(QTextDocument& document, QPdfWriter& writer)
{
    int from = 0; // the first block not yet looked at
    for (;;) {
        const PrintLayout print = LaidOutForPrint(document, writer);
        int moved = -1;
        for (QTextBlock block = print.copy->findBlockByNumber(from); block.isValid(); block = block.next()) {
            if (HeadingLevel(block) == 0 || block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const QRectF heading = print.layout->blockBoundingRect(block);
            const int page = print.PageOf(heading.top());
            const qreal pageEnd = (page + 1) * print.pageHeight - print.bottomMargin;
            bool alone = pageEnd - heading.bottom() < kRoomBelowHeading * print.deviceScale;
            const QTextBlock next = block.next();
            if (!alone && next.isValid() && QTextCursor(next).currentTable() == nullptr)
                alone = print.PageOf(FirstLineTop(print, next)) != page;
            if (alone) {
                // A chapter's heading directly above its first section's
                // heading goes with it: moving the section alone would leave
                // the chapter's heading to close the page by itself.
                // One that already starts a page stays where it is (moving
                // it again would change nothing).
                QTextBlock first = block;
                for (QTextBlock above = first.previous();
                     above.isValid() && HeadingLevel(above) != 0 &&
                     !(above.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
                     above = first.previous())
                    first = above;
                moved = first.blockNumber();
                break;
            }
        }
        if (moved < 0)
            return;
        QTextCursor cursor(document.findBlockByNumber(moved));
        QTextBlockFormat format = cursor.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(format);
        from = moved + 1;
    }
}

std::vector<int> HeadingPages(const QTextDocument& document, QPdfWriter& writer)
{
    const PrintLayout print = LaidOutForPrint(document, writer);
    std::vector<int> pages;
    for (QTextBlock block = print.copy->begin(); block.isValid(); block = block.next()) {
        if (HeadingLevel(block) == 0)
            continue;
        pages.push_back(print.PageOf(print.layout->blockBoundingRect(block).top()) + 1);
    }
    return pages;
}

bool Render(const QString& source, const QString& target, const QString& pictureIndex)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "render_manual: cannot read %s\n", qPrintable(source));
        return false;
    }
    QString html = QString::fromUtf8(in.readAll());
    if (!PlacePictures(html, pictureIndex, source))
        return false;

    // Written beside the target and renamed at the end, so that a failed run
    // never leaves half a manual for the build to take as done.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "render_manual: cannot write %s\n", qPrintable(target));
        return false;
    }
    QPdfWriter writer(&out);
    writer.setResolution(kResolution);
    // Narrow page margins: the print adds its own 2 cm inside them, and the
    // pictures of the windows are as wide as the text.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(8, 10, 8, 10), QPageLayout::Millimeter));
    writer.setTitle(TitleOf(html));
    writer.setCreator(QStringLiteral("TARVEK14"));

    QTextDocument document;
    // A Japanese face first, so the text never falls back to a font without kana.
    QFont font(QStringList{QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(source).absolutePath() + QLatin1Char('/')));

    // The contents are laid out once with blank page numbers (as wide as the
    // numbers that replace them), then with the pages the headings fell on.
    const QString contentsMark = QStringLiteral("<!-- contents -->");
    const std::vector<Heading> headings = HeadingsOf(html);
    if (html.contains(contentsMark)) {
        QString draft = html;
        draft.replace(contentsMark, ContentsHtml(headings, {}));
        document.setHtml(draft);
        KeepHeadingsWithTheirText(document, writer);
        std::vector<int> pages = HeadingPages(document, writer);
        // The contents' own heading is the first one laid out.
        if (!pages.empty())
            pages.erase(pages.begin());
        html.replace(contentsMark, ContentsHtml(headings, pages));
    }
    document.setHtml(html);
    // The contents' page numbers take no more room than their blanks did:
    // the headings move to the same pages as in the draft.
    KeepHeadingsWithTheirText(document, writer);
    // QTextDocument::print lays the document out on the writer's pages
    // (in points) and numbers them at the foot.
    document.print(&writer);
    if (document.isEmpty() || !out.commit()) {
        std::fprintf(stderr, "render_manual: nothing written to %s\n", qPrintable(target));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: render_manual <manual.html> <manual.pdf> [<pictures.tsv>]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The layout's pixels are 96 to the inch whatever the machine's screen.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QGuiApplication app(argc, argv);
    return Render(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                  argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString())
               ? 0
               : 1;
}
