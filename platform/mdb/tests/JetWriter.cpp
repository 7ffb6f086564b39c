#include "platform/mdb/tests/JetWriter.h"

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace tarvek::test_support {

namespace {

constexpr std::size_t kPage = 4096;
constexpr std::uint8_t kOle = 0x0B; // MSysObjects' property column, always Null here

void Put16(std::string& b, std::size_t at, unsigned v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Append16(std::string& b, unsigned v)
{
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// UTF-8 to UCS-2 little endian (the Basic Multilingual Plane is all a
// catalogue holds).
std::string Ucs2(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        unsigned cp = 0;
        std::size_t n = 1;
        if (c < 0x80)
            cp = c;
        else if ((c >> 5) == 0x6)
            cp = c & 0x1Fu, n = 2;
        else if ((c >> 4) == 0xE)
            cp = c & 0x0Fu, n = 3;
        else
            throw std::invalid_argument("JetWriter: only BMP characters");
        for (std::size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8.at(i + k)) & 0x3Fu);
        Append16(out, cp);
        i += n;
    }
    return out;
}

// The key stream that hides part of the database page (RC4).
void Rc4(const std::array<std::uint8_t, 4>& key, std::string& data, std::size_t from, std::size_t length)
{
    std::array<std::uint8_t, 256> s{};
    for (unsigned i = 0; i < 256; ++i)
        s[i] = static_cast<std::uint8_t>(i);
    unsigned j = 0;
    for (unsigned i = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % key.size()]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    unsigned a = 0;
    j = 0;
    for (std::size_t k = 0; k < length; ++k) {
        a = (a + 1) & 0xFF;
        j = (j + s[a]) & 0xFF;
        std::swap(s[a], s[j]);
        data[from + k] = static_cast<char>(static_cast<std::uint8_t>(data[from + k]) ^ s[(s[a] + s[j]) & 0xFF]);
    }
}

struct ColumnLayout {
    std::string name;
    std::uint8_t type = 0;
    bool fixed = false;
    unsigned fixedOffset = 0;
    unsigned varIndex = 0;
    unsigned length = 0; // bytes in the fixed area, or the text's limit
};

struct TableLayout {
    std::string name;
    bool system = false;
    std::vector<ColumnLayout> columns;
    unsigned fixedBytes = 0;
    unsigned varCount = 0;
};

TableLayout Lay(const std::string& name, const std::vector<std::pair<std::string, std::uint8_t>>& columns)
{
    TableLayout t;
    t.name = name;
    for (const auto& [colName, type] : columns) {
        ColumnLayout c;
        c.name = colName;
        c.type = type;
        switch (type) {
        case 0x01:
            c.fixed = true, c.length = 0;
            break;
        case 0x02:
            c.fixed = true, c.length = 1;
            break;
        case 0x03:
            c.fixed = true, c.length = 2;
            break;
        case 0x04:
        case 0x06:
            c.fixed = true, c.length = 4;
            break;
        case 0x07:
            c.fixed = true, c.length = 8;
            break;
        case 0x0A:
            c.length = 510;
            break;
        default:
            c.length = 0;
            break;
        }
        if (c.fixed) {
            c.fixedOffset = t.fixedBytes;
            t.fixedBytes += c.length;
        } else {
            c.varIndex = t.varCount++;
        }
        t.columns.push_back(c);
    }
    return t;
}

std::string EncodeRow(const TableLayout& t, const std::vector<JetValue>& values)
{
    if (values.size() != t.columns.size())
        throw std::invalid_argument("JetWriter: row of " + t.name + " has the wrong length");
    const std::size_t n = t.columns.size();
    std::string row(2 + t.fixedBytes, '\0');
    Put16(row, 0, static_cast<unsigned>(n));
    std::string nulls((n + 7) / 8, '\0');
    std::vector<unsigned> varStarts(t.varCount + 1, 0);
    const auto present = [&](std::size_t i) { nulls[i / 8] = static_cast<char>(nulls[i / 8] | (1 << (i % 8))); };
    for (std::size_t i = 0; i < n; ++i) {
        const ColumnLayout& c = t.columns[i];
        const JetValue& v = values[i];
        if (!c.fixed)
            continue;
        if (std::holds_alternative<std::monostate>(v))
            continue;
        const std::size_t at = 2 + c.fixedOffset;
        if (c.type == 0x06 || c.type == 0x07) {
            const double d = std::holds_alternative<double>(v) ? std::get<double>(v)
                                                               : static_cast<double>(std::get<std::int64_t>(v));
            if (c.type == 0x06) {
                const float f = static_cast<float>(d);
                std::memcpy(row.data() + at, &f, 4);
            } else {
                std::memcpy(row.data() + at, &d, 8);
            }
            present(i);
            continue;
        }
        const std::int64_t k = std::get<std::int64_t>(v);
        if (c.type == 0x01) {
            if (k != 0)
                present(i); // a Boolean's value is its bit
            continue;
        }
        if (c.type == 0x02)
            row[at] = static_cast<char>(k & 0xFF);
        else if (c.type == 0x03)
            Put16(row, at, static_cast<unsigned>(k & 0xFFFF));
        else
            Put32(row, at, static_cast<std::uint32_t>(k));
        present(i);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const ColumnLayout& c = t.columns[i];
        if (c.fixed)
            continue;
        varStarts[c.varIndex] = static_cast<unsigned>(row.size());
        if (const auto* s = std::get_if<std::string>(&values[i])) {
            row += Ucs2(*s);
            present(i);
        }
    }
    if (t.varCount > 0) {
        varStarts[t.varCount] = static_cast<unsigned>(row.size()); // end of the data
        for (std::size_t k = t.varCount + 1; k-- > 0;)
            Append16(row, varStarts[k]);
        Append16(row, t.varCount);
    }
    row += nulls;
    return row;
}

std::string DataPageHeader(std::uint32_t tdefPage)
{
    std::string p(kPage, '\0');
    p[0] = 0x01;
    p[1] = 0x01;
    Put32(p, 4, tdefPage);
    return p;
}

// Rows packed from the end of each page down, as many as fit.
std::vector<std::string> DataPages(const std::vector<std::string>& rows, std::uint32_t tdefPage)
{
    std::vector<std::string> pages;
    std::string page;
    unsigned count = 0;
    std::size_t start = kPage;
    const auto close = [&] {
        Put16(page, 12, count);
        Put16(page, 2, static_cast<unsigned>(start - (14 + 2 * count)));
        pages.push_back(page);
    };
    for (const std::string& row : rows) {
        if (row.size() + 2 + 14 > kPage)
            throw std::invalid_argument("JetWriter: row too long for a page");
        if (page.empty() || start < row.size() || start - row.size() < 14 + 2 * (count + 1)) {
            if (!page.empty())
                close();
            page = DataPageHeader(tdefPage);
            count = 0;
            start = kPage;
        }
        start -= row.size();
        page.replace(start, row.size(), row);
        Put16(page, 14 + 2 * count, static_cast<unsigned>(start));
        ++count;
    }
    if (!page.empty())
        close();
    return pages;
}

// The definition as one stream; split over pages by TdefPages.
std::string TdefStream(const TableLayout& t, std::uint32_t rows, unsigned mapRow)
{
    std::string s(63, '\0');
    s[0] = 0x02;
    s[1] = 0x01;
    Put32(s, 16, rows);
    s[40] = static_cast<char>(t.system ? 0x53 : 0x4E);
    Put16(s, 41, static_cast<unsigned>(t.columns.size()));
    Put16(s, 43, t.varCount);
    Put16(s, 45, static_cast<unsigned>(t.columns.size()));
    Put32(s, 55, (1u << 8) | (2 * mapRow));     // pages of the table
    Put32(s, 59, (1u << 8) | (2 * mapRow + 1)); // pages with free space
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
        const ColumnLayout& c = t.columns[i];
        std::string e(25, '\0');
        e[0] = static_cast<char>(c.type);
        Put16(e, 5, static_cast<unsigned>(i));
        Put16(e, 7, c.varIndex);
        Put16(e, 9, static_cast<unsigned>(i));
        if (c.type == 0x0A)
            Put16(e, 11, 0x409); // general sort order
        e[15] = static_cast<char>((c.fixed ? 0x01 : 0x00) | 0x02);
        Put16(e, 21, c.fixedOffset);
        Put16(e, 23, c.length);
        s += e;
    }
    for (const ColumnLayout& c : t.columns) {
        const std::string name = Ucs2(c.name);
        Append16(s, static_cast<unsigned>(name.size()));
        s += name;
    }
    Append16(s, 0xFFFF);
    s += std::string(16, '\0');
    Put32(s, 8, static_cast<std::uint32_t>(s.size()));
    return s;
}

std::size_t TdefPageCount(const std::string& stream)
{
    return stream.size() <= kPage ? 1 : 1 + (stream.size() - kPage + (kPage - 8) - 1) / (kPage - 8);
}

std::vector<std::string> TdefPages(const std::string& stream, std::uint32_t firstPage)
{
    std::vector<std::string> pages;
    std::size_t at = 0;
    while (at < stream.size()) {
        std::string p(kPage, '\0');
        if (pages.empty()) {
            const std::size_t n = std::min(kPage, stream.size());
            p.replace(0, n, stream.substr(0, n));
            at = n;
        } else {
            p[0] = 0x02;
            p[1] = 0x01;
            const std::size_t n = std::min(kPage - 8, stream.size() - at);
            p.replace(8, n, stream.substr(at, n));
            at += n;
        }
        pages.push_back(p);
    }
    for (std::size_t i = 0; i + 1 < pages.size(); ++i)
        Put32(pages[i], 4, firstPage + static_cast<std::uint32_t>(i + 1));
    return pages;
}

std::string DatabasePage()
{
    std::string p(kPage, '\0');
    p[0] = 0x00;
    p[1] = 0x01;
    const char* id = "Standard Jet DB";
    std::memcpy(p.data() + 4, id, std::strlen(id));
    p[0x14] = 0x01;        // Jet 4
    Put16(p, 0x6E, 0x409); // collating order
    Rc4({0xC7, 0xDA, 0x39, 0x6B}, p, 0x18, 128);
    return p;
}

} // namespace

std::string MakeJetFile(const std::vector<JetTableDef>& tables)
{
    std::vector<TableLayout> layouts;
    layouts.push_back(
        Lay("MSysObjects", {{"Id", 0x04}, {"Name", 0x0A}, {"Type", 0x03}, {"Flags", 0x04}, {"LvProp", kOle}}));
    layouts.front().system = true;
    for (const JetTableDef& t : tables) {
        std::vector<std::pair<std::string, std::uint8_t>> cols;
        for (const JetColumnDef& c : t.columns)
            cols.emplace_back(c.name, static_cast<std::uint8_t>(c.kind));
        layouts.push_back(Lay(t.name, cols));
    }
    const auto userRows = [&](std::size_t k) -> const std::vector<std::vector<JetValue>>& {
        return tables[k - 1].rows;
    };
    // Pages: 0 the database page, 1 the usage maps, then each table's
    // definition (MSysObjects' at 2, where a reader looks for it) and data.
    std::vector<std::uint32_t> tdefPage(layouts.size());
    std::vector<std::vector<std::string>> encoded(layouts.size());
    for (std::size_t k = 1; k < layouts.size(); ++k)
        for (const auto& r : userRows(k))
            encoded[k].push_back(EncodeRow(layouts[k], r));
    std::uint32_t next = 2;
    std::vector<std::size_t> dataPageCount(layouts.size());
    for (std::size_t k = 0; k < layouts.size(); ++k) {
        tdefPage[k] = next;
        const std::size_t rows = k == 0 ? tables.size() : encoded[k].size();
        const std::string stream = TdefStream(layouts[k], static_cast<std::uint32_t>(rows), static_cast<unsigned>(k));
        next += static_cast<std::uint32_t>(TdefPageCount(stream));
        if (k == 0) {
            // The list of tables: its rows have a fixed size, so their count
            // of pages is known before the pages' numbers are.
            for (std::size_t u = 1; u < layouts.size(); ++u)
                encoded[0].push_back(EncodeRow(layouts[0], {std::int64_t{0}, layouts[u].name, std::int64_t{1},
                                                            std::int64_t{0}, std::monostate{}}));
        }
        dataPageCount[k] = DataPages(encoded[k], 0).size();
        next += static_cast<std::uint32_t>(dataPageCount[k]);
    }
    encoded[0].clear();
    for (std::size_t u = 1; u < layouts.size(); ++u)
        encoded[0].push_back(EncodeRow(layouts[0], {std::int64_t{tdefPage[u]}, layouts[u].name, std::int64_t{1},
                                                    std::int64_t{0}, std::monostate{}}));
    const std::uint32_t totalPages = next;

    std::vector<std::string> pages(totalPages);
    pages[0] = DatabasePage();
    std::vector<std::string> maps;
    for (std::size_t k = 0; k < layouts.size(); ++k) {
        const std::size_t rows = encoded[k].size();
        const std::vector<std::string> tdef =
            TdefPages(TdefStream(layouts[k], static_cast<std::uint32_t>(rows), static_cast<unsigned>(k)), tdefPage[k]);
        std::uint32_t at = tdefPage[k];
        for (const std::string& p : tdef)
            pages[at++] = p;
        std::string used(5 + (totalPages + 7) / 8, '\0');
        for (const std::string& p : DataPages(encoded[k], tdefPage[k])) {
            used[5 + at / 8] = static_cast<char>(used[5 + at / 8] | (1 << (at % 8)));
            pages[at++] = p;
        }
        maps.push_back(used);
        maps.push_back(std::string(5 + (totalPages + 7) / 8, '\0'));
    }
    const std::vector<std::string> mapPages = DataPages(maps, 0);
    if (mapPages.size() != 1)
        throw std::invalid_argument("JetWriter: too many tables for one page of usage maps");
    pages[1] = mapPages.front();
    std::string file;
    for (const std::string& p : pages)
        file += p;
    return file;
}

void WriteJetFile(const std::filesystem::path& path, const std::vector<JetTableDef>& tables)
{
    const std::string bytes = MakeJetFile(tables);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("JetWriter: cannot write " + path.string());
}

} // namespace tarvek::test_support
