/*
 * Assembles one Word document in memory: the body of each inserted template is copied to the end
 * of a shared XML tree, its placeholders, tables and pictures are edited there, and the finished
 * package goes to a DocumentDelivery. A run goes from BeginDocument through insertions and edits
 * to EndDocument, with the status as the gate: once it leaves kRunning, writing calls return
 * without effect. Edits address the newest insertions, so each template is filled before the next
 * unrelated one is inserted. Page breaks, section breaks and keep requests are remembered as flags
 * and take effect on the next template that brings content. Section properties and the footer are
 * written at packing time, into a copy of the tree.
 */
#include "platform/docx/WordOutput.h"

#include "common/AppPaths.h"
#include "common/FileError.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "platform/docx/Ooxml.h"
#include "platform/docx/ParagraphText.h"
#include "platform/docx/PictureInfo.h"
#include "platform/docx/TableCells.h"
#include "platform/docx/TemplateReader.h"
#include "platform/docx/ZipParts.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace tarvek::docx {

namespace {

using pugi::xml_node;

using namespace wordml;

// Compares from the tail, byte by byte, folding ASCII letters, so "A.DOC" ends with ".doc". A text
// shorter than the ending is refused first, which keeps the subtraction in the index from
// wrapping.
bool EndsWithNoCase(std::string_view text, std::string_view end)
{
    if (text.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        // The casts matter: tolower on a negative char is undefined, and the bytes of Japanese
        // file names are negative where char is signed.
        if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) !=
            std::tolower(static_cast<unsigned char>(end[i])))
            return false;
    }
    return true;
}

// A file read whole, refused beyond `limit` bytes.
std::optional<std::string> ReadFileLimited(const std::filesystem::path& file, std::size_t limit, bool& tooLarge)
{
    // Cleared first, so that on an empty return the flag alone tells a file over the limit (true)
    // from one that is absent or unreadable (false).
    tooLarge = false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec)
        return std::nullopt;
    // The size is checked before the read, so an oversized file is not loaded at all. A file of
    // exactly `limit` bytes passes.
    if (size > limit) {
        tooLarge = true;
        return std::nullopt;
    }
    try {
        return readFileBytes(file);
    } catch (const VbError&) {
        return std::nullopt; // the caller names the file as one it cannot have
    }
}

// Starts the block on a new page. pageBreakBefore is a paragraph property, so for a table it goes
// on the first paragraph of the first cell. A block that begins with any other element is left as
// it is.
void BreakBefore(xml_node first)
{
    xml_node p = first;
    if (Is(first, "w:tbl"))
        p = first.child("w:tr").child("w:tc").child("w:p");
    if (Is(p, "w:p"))
        ooxml::PPrChild(ooxml::PPr(p), "w:pageBreakBefore");
}

// Holds a block on one page: every paragraph but the block's last keeps
// with the next, none splits over a page, no row splits.
void KeepWhole(const std::vector<xml_node>& nodes)
{
    // The paragraphs of all nodes form one chain, across the borders of tables and cells. With
    // three paragraphs, the first two get keepNext and keepLines, the third just keepLines.
    std::vector<xml_node> paragraphs;
    for (const auto& n : nodes)
        CollectParagraphs(n, paragraphs);
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        xml_node pPr = ooxml::PPr(paragraphs[i]);
        if (i + 1 < paragraphs.size())
            ooxml::PPrChild(pPr, "w:keepNext");
        ooxml::PPrChild(pPr, "w:keepLines");
    }
    for (const auto& n : nodes) {
        if (!Is(n, "w:tbl"))
            continue;
        for (auto tr : Children(n, "w:tr")) {
            xml_node trPr = tr.child("w:trPr");
            if (!trPr)
                trPr = tr.prepend_child("w:trPr");
            // A row that carries the mark already is left alone, so a second keep on the same
            // block does not add the element twice.
            if (trPr.child("w:cantSplit"))
                continue;
            // cantSplit stands before the height and the header mark.
            xml_node before;
            for (auto c = trPr.first_child(); c; c = c.next_sibling()) {
                if (Is(c, "w:trHeight") || Is(c, "w:tblHeader") || Is(c, "w:tblCellSpacing") || Is(c, "w:jc") ||
                    Is(c, "w:hidden")) {
                    before = c;
                    break;
                }
            }
            if (before)
                trPr.insert_child_before("w:cantSplit", before);
            else
                trPr.append_child("w:cantSplit");
        }
    }
}

// Holds a block whole and on the page of the block after it: its last
// paragraph keeps with the next too.
void KeepWithNext(const std::vector<xml_node>& nodes)
{
    // KeepWhole leaves the last paragraph free, so the paragraphs are collected again to tie that
    // one as well. An empty block has no last paragraph and is skipped.
    KeepWhole(nodes);
    std::vector<xml_node> paragraphs;
    for (const auto& n : nodes)
        CollectParagraphs(n, paragraphs);
    if (!paragraphs.empty())
        ooxml::PPrChild(ooxml::PPr(paragraphs.back()), "w:keepNext");
}

// A footer part holding a single PAGE field, centred for mode 0 and right-aligned for any other
// mode. The "1" between the separate and end marks is just the field's stored result; the word
// processor puts the real number in its place.
std::string FooterXml(int mode)
{
    const char* align = mode == 0 ? "center" : "right";
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                       "<w:p><w:pPr><w:jc w:val=\"") +
           align +
           "\"/></w:pPr><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
           "<w:r><w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r>"
           "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>1</w:t></w:r>"
           "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p></w:ftr>";
}

// Elements of a template that refer to parts the writer does not carry, or
// would clash between templates.
bool Dropped(xml_node n)
{
    // sectPr is in the list because page size, margins and footer come from PackageBytes for every
    // section; one brought along by a template would compete with those.
    static const char* const names[] = {"w:bookmarkStart",
                                        "w:bookmarkEnd",
                                        "w:commentRangeStart",
                                        "w:commentRangeEnd",
                                        "w:commentReference",
                                        "w:footnoteReference",
                                        "w:endnoteReference",
                                        "w:altChunk",
                                        "w:subDoc",
                                        "w:proofErr",
                                        "w:sectPr"};
    for (const char* name : names) {
        if (Is(n, name))
            return true;
    }
    return false;
}

// Measured on the file as it lies on disk, that is on the zipped package, before anything is
// unpacked.
constexpr std::size_t kMaxTemplateFileBytes = std::size_t{256} * 1024 * 1024;

} // namespace

// The state of one run. The xml_node members here and in Block are bare handles into `doc` and own
// nothing, so whoever removes a node from the tree must also drop the handles kept to it.
struct WordOutput::Impl {
    DocumentDelivery* delivery = nullptr;
    int status = status::kRunning;
    std::string errorText;
    long completionCode = 0;
    std::filesystem::path templateFolder;
    std::string documentName = "文書.docx";
    WriteTrace* trace = nullptr;
    std::string newestTemplate;

    // What one InsertTemplate brought in. Rows that moved into an earlier table are no longer
    // below any of `nodes`, so they are listed apart; otherwise field replacement would miss them.
    struct Block {
        std::vector<xml_node> nodes;      // its top-level elements
        std::vector<xml_node> tables;     // its tables (a joined one is the earlier table)
        xml_node separator;               // the paragraph put after a closing table
        std::vector<xml_node> joinedRows; // its rows that joined an earlier table
        bool keptWhole = false;           // held on one page, its last paragraph keeping with nothing
    };

    pugi::xml_document doc;
    xml_node body;
    std::vector<Block> blocks;
    // Index of the first block of the current run of consecutive insertions; Scope searches from
    // here to the end.
    std::size_t runStart = 0;
    bool lastWasInsert = false;
    // Set by CloseBlock: the next template may continue the table the document now ends with.
    // Append clears it.
    bool closed = false;
    // Requests for the next template with content. Append reads the four flags together and clears
    // them together.
    bool pendingBreak = false;
    bool pendingSection = false;
    bool pendingKeep = false;
    bool pendingKeepPrevious = false;
    // The table meant by table number 0. An insertion that brings tables and a FillTable both move
    // it; a template without tables leaves it where it was.
    xml_node currentTable;
    // For each table filled so far, a copy of its last row from before the first fill, keyed by
    // the table's node. Each copy lives in a document of its own, so later edits of the table do
    // not reach it.
    std::map<pugi::xml_node_struct*, std::unique_ptr<pugi::xml_document>> templateRows;

    std::vector<ooxml::MediaPart> media;
    std::vector<ooxml::Relationship> relationships;
    int nextId = 1;
    unsigned nextDrawing = 1;
    // The mc:Ignorable prefixes of the templates inserted so far, merged, since the one root
    // element must name them all.
    std::set<std::string> ignorable;

    // In millimetres and in the order of SetPageSetup: top, bottom, left, right, header, footer.
    // PackageBytes picks them by index.
    double margins[6] = {20, 20, 15, 15, 10, 10};
    double paperWidth = 210, paperHeight = 297;
    // The first page number and the alignment mode for FooterXml. Empty means that the document
    // gets no footer.
    std::optional<std::pair<int, int>> pageNumbers;

    Impl() { Reset(); }

    // Empties the tree together with every handle, id counter and page setting that belongs to it.
    // Status, error text, completion code, delivery, document name, template folder and trace are
    // not touched, so they outlast a run unless a caller changes them.
    void Reset()
    {
        body = ooxml::NewDocument(doc);
        blocks.clear();
        runStart = 0;
        lastWasInsert = closed = pendingBreak = pendingSection = pendingKeep = pendingKeepPrevious = false;
        currentTable = xml_node();
        templateRows.clear();
        media.clear();
        relationships.clear();
        nextId = 1;
        nextDrawing = 1;
        ignorable.clear();
        const double defaults[6] = {20, 20, 15, 15, 10, 10};
        std::copy(std::begin(defaults), std::end(defaults), margins);
        paperWidth = 210;
        paperHeight = 297;
        pageNumbers.reset();
    }

    // A writing call goes ahead only while all is well; it ends the run of
    // insertions unless it is one.
    bool Writing(bool insertion = false)
    {
        if (status != status::kRunning)
            return false;
        // Insert A, insert B, replace, insert C: A and B form one run and the replacement reaches
        // both, while C starts a new run at block 2. Calls that change nothing in the tree, such
        // as MoveToEnd, end the run too.
        if (!insertion)
            lastWasInsert = false;
        return true;
    }

    // The status is set before the throw, so a caller that catches the error and carries on finds
    // its later writing calls ignored and nothing delivered by EndDocument.
    [[noreturn]] void Fail(int code, const std::string& text, int number)
    {
        status = code;
        errorText = text;
        throw VbError(number, text);
    }

    // The border element of an edge number; an unknown edge stops the run.
    const char* BorderEdge(int edge)
    {
        const char* name = EdgeName(edge);
        if (name == nullptr)
            Fail(status::kCannotWrite, "罫線の辺 " + std::to_string(edge) + " はありません。",
                 VbError::kInvalidArgument);
        return name;
    }

    bool HasContent() const { return !blocks.empty(); }

    std::string AddMedia(const std::string& bytes, const PictureInfo& info)
    {
        // The first picture of type png becomes id rIdImg1 and part media/image1.png. The counter
        // and the media list only grow until Reset, so neither name comes twice, and the prefix
        // keeps the ids clear of the footer's rIdFooter1.
        const std::string id = "rIdImg" + std::to_string(nextId++);
        ooxml::MediaPart part;
        part.name = "media/image" + std::to_string(media.size() + 1) + "." + info.extension;
        part.contentType = info.contentType;
        part.bytes = bytes;
        // The relationship takes its copy of the part's name before the part is moved into the
        // list below.
        relationships.push_back({id, ooxml::kImageRelType, part.name});
        media.push_back(std::move(part));
        return id;
    }

    // Points the copied elements' references at our parts: pictures come
    // along, everything else is let go; drawing ids are made unique.
    void Adopt(xml_node root, const TemplateContent& content, std::map<std::string, std::string>& pictureIds)
    {
        // Walks the tree with a list of its own instead of recursion, so deep nesting in a
        // template does not use up the call stack.
        std::vector<xml_node> stack{root};
        while (!stack.empty()) {
            xml_node n = stack.back();
            stack.pop_back();
            if (n.type() != pugi::node_element)
                continue;
            for (auto attr = n.first_attribute(); attr;) {
                // Taken before the attribute may be removed, because a removed attribute can no
                // longer lead to the next one.
                const auto next = attr.next_attribute();
                // Relationship ids hold just within the package they came from. One that names a
                // picture of the template is rewritten; any other, such as the r:id of a
                // hyperlink, is removed, since it would point at nothing or at a wrong part here.
                if (std::strncmp(attr.name(), "r:", 2) == 0) {
                    auto picture = content.pictures.find(attr.value());
                    if (picture == content.pictures.end()) {
                        n.remove_attribute(attr);
                    } else {
                        // An empty entry means that the picture has not been met yet. Append
                        // passes one map for the whole template, so a picture used twice in it is
                        // stored once; inserting the template again stores it again.
                        auto& id = pictureIds[attr.value()];
                        if (id.empty())
                            id = AddMedia(picture->second.bytes, picture->second.info);
                        attr.set_value(id.c_str());
                    }
                }
                attr = next;
            }
            if (Is(n, "wp:docPr"))
                n.attribute("id").set_value(nextDrawing++);
            // Children are pushed last to first and so popped in document order, which numbers the
            // drawings from top to bottom. The sibling is fetched before a possible removal, which
            // would end the walk.
            for (auto c = n.last_child(); c;) {
                const auto previous = c.previous_sibling();
                if (Dropped(c))
                    n.remove_child(c);
                else
                    stack.push_back(c);
                c = previous;
            }
        }
    }

    // Takes over a template in this order: root declarations, copied elements, pending break or
    // keep, joining of tables, closing separator. The later steps look at neighbours in the tree,
    // so the order matters.
    void Append(const TemplateContent& content, const std::string& label)
    {
        xml_node root = doc.document_element();
        for (const auto& [name, uri] : content.namespaces) {
            if (auto existing = root.attribute(name.c_str())) {
                // Copied elements carry their prefix but not its meaning. If another template had
                // bound the same prefix to a different URI, its elements would silently become
                // something else under this root, so the run stops here, before the body changes.
                if (uri != existing.value())
                    Fail(status::kFileMissing, label + " の名前空間が他のテンプレートと合いません。",
                         VbError::kInvalidFileFormat);
            } else {
                root.append_attribute(name.c_str()) = uri.c_str();
            }
        }
        std::istringstream words(content.ignorable);
        for (std::string word; words >> word;) {
            // The attribute is rewritten just when a new prefix turns up. The set keeps it sorted:
            // "w14 wp14" plus "w15" gives "w14 w15 wp14".
            if (ignorable.insert(word).second) {
                std::string all;
                for (const auto& w : ignorable)
                    all += (all.empty() ? "" : " ") + w;
                if (!root.attribute("mc:Ignorable"))
                    root.append_attribute("mc:Ignorable");
                root.attribute("mc:Ignorable").set_value(all.c_str());
            }
        }

        if (!lastWasInsert)
            runStart = blocks.size();
        Block block;
        std::map<std::string, std::string> pictureIds;
        const xml_node source = content.document->document_element().child("w:body");
        for (auto child = source.first_child(); child; child = child.next_sibling()) {
            // Tested here as well as in Adopt, because Adopt checks the children of the node it is
            // given but not that node itself.
            if (child.type() != pugi::node_element || Dropped(child))
                continue;
            xml_node copy = body.append_copy(child);
            Adopt(copy, content, pictureIds);
            block.nodes.push_back(copy);
        }
        // A template without content leaves the pending flags standing, so a requested break goes
        // to the next one that has some.
        if (block.nodes.empty())
            return;

        bool broke = false;
        // A sectPr inside a paragraph ends the section that paragraph is in, so the new paragraph
        // belongs to the pages before. It stays empty here and is filled in by PackageBytes. A
        // section break asked for together with a page break wins, as it opens a page itself.
        if (pendingSection) {
            xml_node p = body.insert_child_before("w:p", block.nodes.front());
            ooxml::PPrChild(ooxml::PPr(p), "w:sectPr");
            broke = true;
        } else if (pendingBreak) {
            BreakBefore(block.nodes.front());
            broke = true;
        }
        // After a break the block starts at the top of a page, so a keep request is dropped.
        // Otherwise the block is held whole and, if asked, the block before it is tied to it.
        if (pendingKeep && !broke) {
            if (pendingKeepPrevious && !blocks.empty())
                KeepWithNext(blocks.back().nodes);
            KeepWhole(block.nodes);
            block.keptWhole = true;
        }
        pendingBreak = pendingSection = pendingKeep = pendingKeepPrevious = false;

        // A closed block's last table takes the rows of a table the new
        // block begins with, when both have the same columns.
        xml_node previous = block.nodes.front().previous_sibling();
        // All of this must hold: the last block was closed, no break lies between, and the two
        // tables touch with equal numbers of grid columns. A closed four-column table followed by
        // a four-column one becomes a single table; four and five columns stay apart.
        if (closed && !broke && Is(block.nodes.front(), "w:tbl") && Is(previous, "w:tbl") &&
            Children(previous.child("w:tblGrid"), "w:gridCol").size() ==
                Children(block.nodes.front().child("w:tblGrid"), "w:gridCol").size()) {
            const xml_node joining = block.nodes.front();
            // Children hands back a list made beforehand, so moving the rows out does not disturb
            // the loop.
            for (auto tr : Children(joining, "w:tr"))
                block.joinedRows.push_back(previous.append_move(tr));
            body.remove_child(joining);
            block.nodes.erase(block.nodes.begin());
            // The earlier table stands in as this block's first table, so the table numbers of the
            // template still count as they do in its own file.
            block.tables.push_back(previous);
        }
        for (const auto& n : block.nodes) {
            if (Is(n, "w:tbl"))
                block.tables.push_back(n);
        }
        if (!block.nodes.empty() && Is(block.nodes.back(), "w:tbl")) {
            // A table may not end a block: the next one would run into it.
            block.separator = body.append_child("w:p");
            xml_node pPr = ooxml::PPr(block.separator);
            xml_node spacing = ooxml::PPrChild(pPr, "w:spacing");
            spacing.append_attribute("w:before") = 0;
            spacing.append_attribute("w:after") = 0;
            // Line height is in twentieths of a point and font size in half points, so the
            // separator is a line of exactly 2 pt with 1 pt type, hardly visible between two
            // blocks.
            spacing.append_attribute("w:line") = 40;
            spacing.append_attribute("w:lineRule") = "exact";
            xml_node rPr = ooxml::PPrChild(pPr, "w:rPr");
            rPr.append_child("w:sz").append_attribute("w:val") = 2;
            block.nodes.push_back(block.separator);
        }
        if (!block.tables.empty())
            currentTable = block.tables.back();
        closed = false;
        blocks.push_back(std::move(block));
        lastWasInsert = true;
    }

    // The paragraphs a field replacement may touch: those of the current run of insertions. Within
    // a block the joined rows come first, as they stand above its own elements in the document.
    std::vector<xml_node> Scope() const
    {
        std::vector<xml_node> paragraphs;
        for (std::size_t b = runStart; b < blocks.size(); ++b) {
            for (const auto& n : blocks[b].joinedRows)
                CollectParagraphs(n, paragraphs);
            for (const auto& n : blocks[b].nodes) {
                if (n.parent())
                    CollectParagraphs(n, paragraphs);
            }
        }
        return paragraphs;
    }

    // Turns a table number into a table: 0 or less means the current table, which may belong to an
    // older block, while 1 and up count the tables of the newest block. A number without a table
    // stops the run.
    xml_node TableOfNewest(int tableNumber)
    {
        if (tableNumber <= 0) {
            if (!currentTable || !currentTable.parent())
                Fail(status::kCannotWrite, "書き込む表がありません。", VbError::kObjectNotSet);
            return currentTable;
        }
        if (blocks.empty() || static_cast<std::size_t>(tableNumber) > blocks.back().tables.size())
            Fail(status::kCannotWrite, "テンプレートに表 " + std::to_string(tableNumber) + " がありません。",
                 VbError::kSubscriptOutOfRange);
        return blocks.back().tables[static_cast<std::size_t>(tableNumber) - 1];
    }

    // Works on a copy of the tree, so the document can be packed in the middle of a run and
    // written to afterwards without gaining a second set of section properties.
    std::string PackageBytes() const
    {
        pugi::xml_document out;
        out.reset(doc);
        ooxml::CleanCharacters(out);
        xml_node outBody = out.document_element().child("w:body");
        xml_node last = outBody.last_child();
        while (last && last.type() != pugi::node_element)
            last = last.previous_sibling();
        // The body must not end in a table, and an empty document still needs one paragraph. This
        // comes before the final sectPr is added, which has to be the body's last child.
        if (!last || Is(last, "w:tbl"))
            outBody.append_child("w:p");

        std::vector<ooxml::Relationship> rels = relationships;
        std::string footer;
        if (pageNumbers) {
            footer = FooterXml(pageNumbers->second);
            rels.push_back({"rIdFooter1", ooxml::kFooterRelType, "footer1.xml"});
        }
        std::vector<xml_node> sections;
        // The sectPr elements that Append put into paragraphs come out in document order, and the
        // body's own closes the last section. Two section breaks thus give three sections, each
        // filled in below with the same page setup.
        std::vector<xml_node> paragraphs;
        CollectParagraphs(outBody, paragraphs);
        for (const auto& p : paragraphs) {
            if (auto s = p.child("w:pPr").child("w:sectPr"))
                sections.push_back(s);
        }
        sections.push_back(outBody.append_child("w:sectPr"));
        bool first = true;
        // The elements are appended in the order the format prescribes for sectPr: footer
        // reference, page size, margins, numbering, columns. A new element has to go in at its own
        // place in that order.
        for (auto s : sections) {
            if (pageNumbers) {
                xml_node f = s.append_child("w:footerReference");
                f.append_attribute("w:type") = "default";
                f.append_attribute("r:id") = "rIdFooter1";
            }
            xml_node size = s.append_child("w:pgSz");
            // A twip is 1/1440 inch, about 1/56.7 mm, so a width of 210 mm comes to about 11906.
            size.append_attribute("w:w") = ooxml::MmToTwips(paperWidth);
            size.append_attribute("w:h") = ooxml::MmToTwips(paperHeight);
            if (paperWidth > paperHeight)
                size.append_attribute("w:orient") = "landscape";
            xml_node mar = s.append_child("w:pgMar");
            mar.append_attribute("w:top") = ooxml::MmToTwips(margins[0]);
            mar.append_attribute("w:right") = ooxml::MmToTwips(margins[3]);
            mar.append_attribute("w:bottom") = ooxml::MmToTwips(margins[1]);
            mar.append_attribute("w:left") = ooxml::MmToTwips(margins[2]);
            mar.append_attribute("w:header") = ooxml::MmToTwips(margins[4]);
            mar.append_attribute("w:footer") = ooxml::MmToTwips(margins[5]);
            mar.append_attribute("w:gutter") = 0;
            // Only the first section sets a start number. In the others it would begin the count
            // anew; without it the numbers run on.
            if (pageNumbers && first)
                s.append_child("w:pgNumType").append_attribute("w:start") = pageNumbers->first;
            // No line grid: the templates set their own heights and spacing,
            // and a grid would stretch every line to its pitch (LibreOffice
            // even inside rows of exact height, where it cut the text).
            s.append_child("w:cols").append_attribute("w:space") = 425;
            first = false;
        }
        return ooxml::BuildPackage(out, rels, media, footer);
    }
};

// The delivery stays the caller's and must live as long as it is set here. A null one is accepted
// and reported by BeginDocument.
WordOutput::WordOutput(DocumentDelivery* delivery) : impl_(std::make_unique<Impl>())
{
    impl_->delivery = delivery;
}

// Defined here because destroying the unique_ptr needs the complete Impl.
WordOutput::~WordOutput() = default;

void WordOutput::SetDelivery(DocumentDelivery* delivery)
{
    impl_->delivery = delivery;
}

// Throws away whatever an unfinished run left behind. A missing or unavailable delivery is
// reported through the status, not by an exception, and the writing calls that follow then do
// nothing.
void WordOutput::BeginDocument()
{
    Impl& s = *impl_;
    s.Reset();
    s.status = status::kRunning;
    s.errorText.clear();
    s.completionCode = 0;
    if (s.delivery == nullptr || !s.delivery->CanDeliver()) {
        s.status = status::kCannotStart;
        s.errorText = s.delivery == nullptr ? std::string("文書の出力先がありません。") : s.delivery->UnavailableText();
    }
}

// Packs and delivers if the run is still in order; after a failure or a cancel it delivers nothing
// and keeps the status that was set. Exceptions from packing or delivery become kCannotWrite.
// Success reads as kRunning, and what the run held is released in every case.
void WordOutput::EndDocument()
{
    Impl& s = *impl_;
    try {
        if (s.status == status::kRunning) {
            if (s.delivery == nullptr) {
                s.status = status::kCannotStart;
                s.errorText = "文書の出力先がありません。";
            } else {
                const std::string bytes = s.PackageBytes();
                const auto result = s.delivery->Deliver(bytes, s.documentName);
                switch (result.outcome) {
                case DocumentDelivery::Outcome::Delivered:
                    // A cancel that came while the file was being chosen
                    // came too late: the document is out.
                    s.status = status::kRunning;
                    s.errorText.clear();
                    break;
                case DocumentDelivery::Outcome::Cancelled:
                    s.status = status::kCancelled;
                    s.errorText = "出力を取り消しました。";
                    break;
                case DocumentDelivery::Outcome::Failed:
                    s.status = status::kCannotWrite;
                    s.errorText = result.errorText.empty() ? "文書を保存できませんでした。" : result.errorText;
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        s.status = status::kCannotWrite;
        s.errorText = std::string("文書を作れませんでした。") + e.what();
    } catch (...) {
        s.status = status::kCannotWrite;
        s.errorText = "文書を作れませんでした。";
    }
    // What the run held goes; the status and its text stay for the caller.
    const int keptStatus = s.status;
    const std::string keptText = s.errorText;
    s.Reset();
    s.status = keptStatus;
    s.errorText = keptText;
}

int WordOutput::Status() const noexcept
{
    return impl_->status;
}

// Lets the caller stop a run from outside: after kCancelled, writing calls do nothing and
// EndDocument delivers nothing. Codes other than kRunning and kCancelled leave the error text as
// it was.
void WordOutput::SetStatus(int code)
{
    Impl& s = *impl_;
    s.status = code;
    if (code == status::kRunning)
        s.errorText.clear();
    else if (code == status::kCancelled)
        s.errorText = "出力を取り消しました。";
}

const std::string& WordOutput::ErrorText() const noexcept
{
    return impl_->errorText;
}

// The code is merely held for the caller: nothing here acts on it, and BeginDocument sets it back
// to 0.
void WordOutput::SetCompletionCode(long code)
{
    impl_->completionCode = code;
}

long WordOutput::CompletionCode() const noexcept
{
    return impl_->completionCode;
}

// Keeps the bare file name and makes it end in .docx: "out/Report.doc" gives "Report.docx", "Plan"
// gives "Plan.docx", "Plan.docx" stays, and an empty name gives "文書.docx".
void WordOutput::SetDocumentName(std::string_view name)
{
    std::string bare(std::filesystem::path(std::string(name)).filename().string());
    if (bare.empty())
        bare = "文書";
    if (EndsWithNoCase(bare, ".doc"))
        bare += "x";
    else if (!EndsWithNoCase(bare, ".docx"))
        bare += ".docx";
    impl_->documentName = bare;
}

void WordOutput::SetTemplateFolder(const std::filesystem::path& folder)
{
    impl_->templateFolder = folder;
}

const std::filesystem::path& WordOutput::TemplateFolder() const noexcept
{
    return impl_->templateFolder;
}

// Finds, reads and appends one template. An empty name is ignored; a name that cannot be resolved,
// a missing or oversized file and a refused package each stop the run with kFileMissing.
void WordOutput::InsertTemplate(std::string_view fileName)
{
    Impl& s = *impl_;
    if (!s.Writing(true) || fileName.empty())
        return;
    // Noted before the file is looked for, and under the name the caller gave, so a template that
    // turns out to be missing is in the trace too.
    if (s.trace != nullptr)
        s.trace->templates.emplace_back(fileName);
    s.newestTemplate = fileName;
    std::string name(fileName);
    // Callers may still name the old format: "Cover.doc" is looked up as "Cover.docx". Other names
    // are used as given.
    if (EndsWithNoCase(name, ".doc"))
        name += "x";
    std::filesystem::path file;
    try {
        file = AppPaths::resolveIn(s.templateFolder, name);
    } catch (const VbError&) {
        s.Fail(status::kFileMissing, "テンプレート名 " + std::string(fileName) + " は使えません。",
               VbError::kBadFileNumber);
    }
    bool tooLarge = false;
    const auto bytes = ReadFileLimited(file, kMaxTemplateFileBytes, tooLarge);
    if (tooLarge)
        s.Fail(status::kFileMissing, "テンプレート " + file.string() + " は大きすぎます。",
               VbError::kInvalidFileFormat);
    if (!bytes)
        s.Fail(status::kFileMissing, "テンプレート " + file.string() + " がありません。", VbError::kFileNotFound);
    try {
        const TemplateContent content = ReadTemplate(*bytes, file.string());
        s.Append(content, file.string());
    } catch (const TemplateRefusal& e) {
        s.Fail(status::kFileMissing, e.what(), VbError::kInvalidFileFormat);
    }
}

// Searches the current run of insertions. Without `numbered` the first match is replaced and the
// search ends, so the result is 0 or 1; with it every match is replaced and counted. Finding none
// is not an error, but it goes into the trace.
long WordOutput::ReplaceField(std::string_view find, std::string_view value, bool numbered)
{
    Impl& s = *impl_;
    if (!s.Writing() || find.empty())
        return 0;
    long count = 0;
    std::string text;
    for (const auto& p : s.Scope()) {
        std::size_t from = 0;
        for (;;) {
            // Read afresh on each pass, because the replacement before it changed the runs and the
            // offsets into them.
            const auto pieces = Pieces(p, text);
            const auto m = FindPattern(text, from, find, numbered);
            if (!m || m->end == m->begin)
                break; // a pattern of a lone "*" matches nothing
            ApplyText(pieces, *m, value);
            ++count;
            if (!numbered)
                return count;
            // The search goes on behind the inserted value. Replacing "#A#" by a value that
            // contains "#A#" would otherwise find it again without end.
            from = m->begin + TextLength(value);
        }
    }
    if (count == 0 && s.trace != nullptr)
        s.trace->missedFields.push_back(s.newestTemplate + " " + std::string(find));
    return count;
}

long WordOutput::ReplaceField(std::string_view find, double value, bool numbered)
{
    return ReplaceField(find, vb::CStr(value), numbered);
}

// Puts a picture in place of the first match and returns 1, or 0 without a match. The file is read
// and examined before the placeholder is looked for, so a missing or unreadable picture stops the
// run even if no template asks for it.
long WordOutput::ReplacePicture(std::string_view find, const std::filesystem::path& file, double size1, double size2)
{
    Impl& s = *impl_;
    if (!s.Writing() || find.empty())
        return 0;
    std::filesystem::path path = file;
    try {
        if (path.is_relative())
            path = AppPaths::resolveIn(s.templateFolder, path.string());
        else
            path = AppPaths::matchCase(path);
        std::error_code ec;
        // An absent metafile gives way to a PNG of the same name beside it: "plot.emf" becomes
        // "plot.png". If that is absent too, the message below names the file as the caller gave
        // it.
        if (!std::filesystem::exists(path, ec) && EndsWithNoCase(path.string(), ".emf"))
            path = AppPaths::matchCase(std::filesystem::path(path).replace_extension(".png"));
    } catch (const VbError&) {
        s.Fail(status::kFileMissing, "図のファイル名 " + file.string() + " は使えません。", VbError::kBadFileNumber);
    }
    bool tooLarge = false;
    const auto bytes = ReadFileLimited(path, kMaxEntryBytes, tooLarge);
    if (tooLarge)
        s.Fail(status::kFileMissing, "図 " + path.string() + " は大きすぎます（64 MB まで）。",
               VbError::kInvalidFileFormat);
    if (!bytes)
        s.Fail(status::kFileMissing, "図 " + file.string() + " がありません。", VbError::kFileNotFound);
    const auto info = ExaminePicture(*bytes);
    if (!info)
        s.Fail(status::kFileMissing, "図 " + path.string() + " を読めません。", VbError::kInvalidFileFormat);

    const auto [cx, cy] = FittedSize(*info, size1, size2);

    std::string text;
    for (const auto& p : s.Scope()) {
        const auto pieces = Pieces(p, text);
        const auto m = FindPattern(text, 0, find, false);
        if (!m)
            continue;
        // The pieces were taken before this removal and still hold the old offsets. The text is
        // removed from m->begin onwards, so that position itself stays valid for the search below.
        ApplyText(pieces, *m, "");
        // The piece where the placeholder began, split there.
        const Piece* at = nullptr;
        for (const auto& piece : pieces) {
            // Empty pieces are passed over. With pieces at 0 to 2 and 2 to 5 and a placeholder
            // beginning at 2, the first is rejected (2 < 2 fails) and the second taken, with a
            // split offset of 0.
            if (piece.length > 0 && m->begin < piece.start + piece.length) {
                at = &piece;
                break;
            }
        }
        if (at == nullptr)
            return 0;
        xml_node run = SplitRun(at->t, m->begin - at->start);
        if (!run)
            s.Fail(status::kCannotWrite, "図を置く場所が壊れています。", VbError::kInvalidFileFormat);
        // The picture is stored only now that its place is certain, so a call without a match adds
        // no unused part to the package.
        const std::string id = s.AddMedia(*bytes, *info);
        xml_node pictureRun = run.parent().insert_child_after("w:r", run);
        // The run properties must come first in a run, so they are copied before the drawing is
        // appended. With them the picture's run keeps the format of the text it replaces.
        if (auto rPr = run.child("w:rPr"))
            pictureRun.append_copy(rPr);
        ooxml::AppendInlinePicture(pictureRun, id, cx, cy, s.nextDrawing++, path.filename().string());
        return 1;
    }
    return 0;
}

// Removes the placeholders still left, in the whole body and not just in the newest insertions, so
// it belongs after the last fill. The argument has no effect.
void WordOutput::ClearFields(int)
{
    Impl& s = *impl_;
    if (!s.Writing())
        return;
    std::vector<xml_node> paragraphs;
    CollectParagraphs(s.body, paragraphs);
    std::string text;
    for (const auto& p : paragraphs) {
        std::size_t from = 0;
        for (;;) {
            const auto pieces = Pieces(p, text);
            const auto m = FindAnyPlaceholder(text, from);
            if (!m)
                break;
            ApplyText(pieces, *m, "");
            // Nothing was put in, so the text behind has moved up to this position. Going further
            // would skip a placeholder that directly followed the removed one.
            from = m->begin;
        }
    }
}

// Writes rowCount items, from the 0-based firstItem on, into table rows from the 1-based firstRow
// on. The table grows as needed but does not shrink, and a rowCount of 0 or less does nothing.
void WordOutput::FillTable(const TableRows& rows, int firstRow, int rowCount, int tableNumber, int firstItem,
                           int fieldCount)
{
    Impl& s = *impl_;
    if (!s.Writing() || rowCount <= 0)
        return;
    xml_node table = s.TableOfNewest(tableNumber);
    // Negative values are rejected before the casts, which would turn them into huge numbers.
    if (firstRow < 1 || firstItem < 0 ||
        static_cast<std::size_t>(firstItem) + static_cast<std::size_t>(rowCount) > rows.size())
        s.Fail(status::kCannotWrite,
               "表に書く行の指定が違います（" + std::to_string(firstRow) + " 行目から " + std::to_string(rowCount) +
                   " 行、" + std::to_string(rows.size()) + " 行中 " + std::to_string(firstItem) + " から）。",
               VbError::kSubscriptOutOfRange);
    std::vector<xml_node> existing = Children(table, "w:tr");
    if (existing.empty())
        s.Fail(status::kCannotWrite, "表に行がありません。", VbError::kSubscriptOutOfRange);
    // New rows copy the last row as the template had it, not as an earlier
    // fill left it.
    auto& kept = s.templateRows[table.internal_object()];
    // Must come before the copy is made: an absent copy marks the first fill of this table, when
    // its row count is still the template's. Later fills may well start below rows that were added
    // since.
    if (!kept && s.trace != nullptr && existing.size() < static_cast<std::size_t>(firstRow))
        s.trace->tableMisfits.push_back(s.newestTemplate + " table " + std::to_string(tableNumber) + ": row " +
                                        std::to_string(firstRow) + " of " + std::to_string(existing.size()));
    if (!kept) {
        kept = std::make_unique<pugi::xml_document>();
        kept->append_copy(existing.back());
    }
    const xml_node pattern = kept->first_child();
    // Grows the table up to row firstRow + rowCount - 1. With firstRow 3, rowCount 5 and 3 rows
    // present, four copies are added to reach row 7. The list grows along with the table, so the
    // indexing below stays within it.
    while (existing.size() < static_cast<std::size_t>(firstRow) + static_cast<std::size_t>(rowCount) - 1)
        existing.push_back(table.append_copy(pattern));
    for (int k = 0; k < rowCount; ++k) {
        const auto& item = rows[static_cast<std::size_t>(firstItem + k)];
        // A null item leaves its row as it is, be that template text or an earlier fill.
        if (!item)
            continue;
        const auto cells = Children(existing[static_cast<std::size_t>(firstRow - 1 + k)], "w:tc");
        // With kEveryField the first column of 0 or less ends the item, so Colums has to return
        // such a value after the last field. With a fixed count it means just that this field is
        // not shown.
        for (long i = 0; fieldCount == kEveryField || i < fieldCount; ++i) {
            const long column = item->Colums(i);
            if (column <= 0) {
                if (fieldCount == kEveryField)
                    break;
                continue;
            }
            const std::string value = item->Values(i);
            // This value leaves the cell's present content in place.
            if (value == kNoCellText)
                continue;
            // Columns are 1-based and count the cells the row really has, so a cell spanning two
            // grid columns counts once. A column beyond them is traced and skipped; it does not
            // stop the run.
            if (static_cast<std::size_t>(column) > cells.size()) {
                if (s.trace != nullptr)
                    s.trace->tableMisfits.push_back(s.newestTemplate + " table " + std::to_string(tableNumber) +
                                                    ": column " + std::to_string(column) + " of " +
                                                    std::to_string(cells.size()));
                continue;
            }
            SetCellText(cells[static_cast<std::size_t>(column) - 1], value);
        }
    }
    // Border and row calls without a table number now address this table.
    s.currentTable = table;
}

void WordOutput::SetTableBorder(int tableNumber, int edge, int width)
{
    Impl& s = *impl_;
    if (!s.Writing())
        return;
    const char* name = s.BorderEdge(edge);
    const xml_node table = s.TableOfNewest(tableNumber);
    const auto rows = Children(table, "w:tr");
    if (rows.empty())
        return;
    // Edge -1 is applied to the first row alone and -3 to the last alone, so they do not draw
    // lines between the rows. Any other edge goes on every row.
    if (edge == -1)
        BorderOnRow(rows.front(), name, width);
    else if (edge == -3)
        BorderOnRow(rows.back(), name, width);
    else
        for (const auto& tr : rows)
            BorderOnRow(tr, name, width);
}

void WordOutput::SetRowBorder(int row, int edge, int width)
{
    Impl& s = *impl_;
    if (!s.Writing())
        return;
    const char* name = s.BorderEdge(edge);
    // Rows are 1-based and belong to the current table, that is the one last inserted or filled.
    const auto rows = Children(s.TableOfNewest(0), "w:tr");
    if (row < 1 || static_cast<std::size_t>(row) > rows.size())
        s.Fail(status::kCannotWrite, "表に " + std::to_string(row) + " 行目はありません。",
               VbError::kSubscriptOutOfRange);
    BorderOnRow(rows[static_cast<std::size_t>(row) - 1], name, width);
}

void WordOutput::SetLastRowBorder(int edge, int width)
{
    Impl& s = *impl_;
    if (!s.Writing())
        return;
    const char* name = s.BorderEdge(edge);
    const auto rows = Children(s.TableOfNewest(0), "w:tr");
    if (!rows.empty())
        BorderOnRow(rows.back(), name, width);
}

// Leaves the table as it is, since FillTable adds rows on demand. The call still ends the run of
// insertions.
void WordOutput::SetTableRows(long)
{
    impl_->Writing();
}

// Counts the tables standing directly in the body of the whole document, nested ones left out.
// These numbers differ from the table numbers of FillTable, which count within the newest block.
int WordOutput::TableCount() const
{
    return static_cast<int>(Children(impl_->body, "w:tbl").size());
}

// The 1-based place of the current table among those TableCount counts, or 0 without one. It
// shifts when rows join an earlier table, as the joined table disappears.
int WordOutput::CurrentTable() const
{
    const auto tables = Children(impl_->body, "w:tbl");
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (tables[i] == impl_->currentTable)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int WordOutput::CurrentTableRowCount() const
{
    const xml_node table = impl_->currentTable;
    if (!table || !table.parent())
        return 0;
    return static_cast<int>(Children(table, "w:tr").size());
}

void WordOutput::DeleteTableRow(int row)
{
    Impl& s = *impl_;
    if (!s.Writing())
        return;
    const xml_node table = s.TableOfNewest(0);
    const auto rows = Children(table, "w:tr");
    if (row < 1 || static_cast<std::size_t>(row) > rows.size())
        s.Fail(status::kCannotWrite, "表に " + std::to_string(row) + " 行目はありません。",
               VbError::kSubscriptOutOfRange);
    // A table without rows is not a table a word processor opens.
    if (rows.size() == 1)
        s.Fail(status::kCannotWrite, "表の最後の行は削除できません。", VbError::kInvalidArgument);
    const xml_node doomed = rows[static_cast<std::size_t>(row) - 1];
    for (auto& block : s.blocks) {
        auto& joined = block.joinedRows;
        // A row that came in by joining is also listed in its block. The entry goes before the row
        // does, or Scope would later walk into a removed node.
        joined.erase(std::remove(joined.begin(), joined.end(), doomed), joined.end());
    }
    xml_node(table).remove_child(doomed);
}

// Insertions go to the end of the body anyway, so there is nothing to move; what remains is the
// end of the run of insertions.
void WordOutput::MoveToEnd()
{
    impl_->Writing();
}

void WordOutput::MarkInsertPoint()
{
    impl_->Writing();
}

// Lets the next template continue the table this block ends with, by taking away the empty
// paragraph after it. If the block ends in anything else, nothing is removed and Append finds no
// table to join. The argument has no effect.
void WordOutput::CloseBlock(int)
{
    Impl& s = *impl_;
    if (!s.Writing() || s.blocks.empty())
        return;
    auto& block = s.blocks.back();
    xml_node last = block.nodes.empty() ? xml_node() : block.nodes.back();
    if (last && IsEmptyParagraph(last) && Is(last.previous_sibling(), "w:tbl")) {
        s.body.remove_child(last);
        block.nodes.pop_back();
        block.separator = xml_node();
        // The table's last row now ends a block held whole: kept with the
        // next, it would tie the next block to this one and carry both to a
        // new page, leaving this page mostly empty.
        if (block.keptWhole && !block.nodes.empty() && Is(block.nodes.back(), "w:tbl")) {
            std::vector<xml_node> rows = Children(block.nodes.back(), "w:tr");
            std::vector<xml_node> paragraphs;
            if (!rows.empty())
                CollectParagraphs(rows.back(), paragraphs);
            // In a last row of three cells KeepWhole left keepNext on the first two, since just
            // the very last paragraph is free of it. All paragraphs of that row are cleared.
            for (auto& p : paragraphs)
                p.child("w:pPr").remove_child("w:keepNext");
        }
    }
    s.closed = true;
}

// Remembered until the next insertion. Before any content the request is ignored, so the document
// does not open with an empty page.
void WordOutput::InsertPageBreak()
{
    Impl& s = *impl_;
    if (s.Writing() && s.HasContent())
        s.pendingBreak = true;
}

void WordOutput::InsertSectionBreak()
{
    Impl& s = *impl_;
    if (s.Writing() && s.HasContent())
        s.pendingSection = true;
}

// Takes back a pending page break and asks for the next block to be held whole, so that it moves
// to a new page as one if it does not fit. A pending section break stays and overrides the keep.
void WordOutput::ContinueOnPage()
{
    Impl& s = *impl_;
    if (!s.Writing())
        return;
    s.pendingBreak = false;
    s.pendingKeep = true;
}

// As ContinueOnPage, but the block before is tied to the next one too, so both move together if
// they do not fit.
void WordOutput::ContinueOnPageWithPrevious()
{
    Impl& s = *impl_;
    if (!s.Writing())
        return;
    s.pendingBreak = false;
    s.pendingKeep = true;
    s.pendingKeepPrevious = true;
}

// Holds for the whole document and takes effect at packing, so it may be called at any point of
// the run; a later call replaces an earlier one.
void WordOutput::SetPageNumbers(int first, int mode)
{
    Impl& s = *impl_;
    if (s.Writing())
        s.pageNumbers = std::make_pair(first, mode);
}

void WordOutput::SetPageSetup(double top, double bottom, double left, double right, double header, double footer,
                              double width, double height)
{
    Impl& s = *impl_;
    if (!s.Writing())
        return;
    const double values[6] = {top, bottom, left, right, header, footer};
    // The word processor's own limits: 22 inches of paper, margins within it.
    const bool paperOk = width >= 10 && height >= 10 && width <= 558 && height <= 558;
    // The sums must stay below the paper size, so some room for text is left: 105 mm on both sides
    // of a 210 mm page is refused.
    bool marginsOk = paperOk && top + bottom < height && left + right < width;
    for (const double v : values)
        marginsOk = marginsOk && v >= 0 && std::isfinite(v);
    if (!marginsOk)
        s.Fail(status::kCannotWrite, "ページ設定の値が違います。", VbError::kInvalidArgument);
    // Stored only after every check has passed; a refused call leaves the earlier setup whole.
    std::copy(std::begin(values), std::end(values), s.margins);
    s.paperWidth = width;
    s.paperHeight = height;
}

// The trace belongs to the caller and must outlive its use here; null turns tracing off.
void WordOutput::SetTrace(WriteTrace* trace)
{
    impl_->trace = trace;
}

// The document as it stands, packed without delivering it and whatever the status says.
std::string WordOutput::Package() const
{
    return impl_->PackageBytes();
}

} // namespace tarvek::docx
