// The DXF writer: values in the file's code page, the entities and
// blocks as pairs, their handles given before anything is written, and the
// file in chunks (on several threads for a large one), written atomically.
// The sections around the blocks and entities are in DxfWriterSections.cpp.

#include "platform/cadhost/engine/DxfWriterKit.h"

#include "common/AtomicFile.h"
#include "common/Utf8.h"
#include "common/VbError.h"
#include "common/cp932.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace tarvek::cad::dxfdb {

namespace {

// Control characters in the caret form DXF writes them in (line feed "^J"),
// a caret before a space "^ ", so that no value ever breaks its line.
std::string dxfDbCaret(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20) {
            out += '^';
            out += static_cast<char>(u + 0x40);
        } else if (c == '^') {
            out += "^ ";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

// A value in the file's code page. CP932 has no room for some characters
// (accented Latin letters, many symbols): those are written as \U+XXXX, the
// escape AutoCAD itself writes and reads, rather than lost.
std::string dxfDbEncode(std::string_view utf8, bool toCp932)
{
    const std::string caret = dxfDbCaret(utf8);
    if (!toCp932) {
        return caret;
    }
    try {
        return cp932::fromUtf8(caret);
    } catch (const cp932::ConversionError&) {
    }
    std::string out;
    std::size_t i = 0;
    while (i < caret.size()) {
        std::size_t n = utf8::sequenceLength(caret, i);
        if (n == 0) {
            throw CadFileError({}, "UTF-8 でない文字は書き出せません");
        }
        const std::string_view ch(caret.data() + i, n);
        try {
            out += cp932::fromUtf8(ch);
        } catch (const cp932::ConversionError&) {
            char buf[32];
            const std::uint32_t cp = utf8::codePointAt(caret, i, n);
            if (cp > 0xFFFF) {
                // Beyond the 16 bits of the escape: its UTF-16 surrogates.
                const std::uint32_t v = cp - 0x10000;
                std::snprintf(buf, sizeof buf, "\\U+%04X\\U+%04X", static_cast<unsigned>(0xD800 + (v >> 10)),
                              static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
            } else {
                std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(cp));
            }
            out += buf;
        }
        i += n;
    }
    return out;
}

// The entity and, for an IMAGE, its picture's reactor handle given by the
// caller.
// The groups every entity has, its handle the next.
unsigned long long dxfDbEntityHead(DxfDbOut& o, std::string_view type, std::string_view layer,
                                   std::string_view lineType, int color, int lineWeight, unsigned long long owner)
{
    const unsigned long long handle = o.Next();
    o.Pair(0, type);
    o.Handle(5, handle);
    o.Handle(330, owner);
    o.Pair(100, "AcDbEntity");
    o.Pair(8, layer.empty() ? std::string_view("0") : layer);
    if (!lineType.empty()) {
        o.Pair(6, lineType);
    }
    if (color != 256) {
        o.Int(62, color);
    }
    if (lineWeight != -1) {
        o.Int(370, lineWeight);
    }
    return handle;
}

void dxfDbEntity(DxfDbOut& o, const DxfEntity& e, unsigned long long owner, const DxfDbHandles& h,
                 std::vector<DxfDbReactor>& imageReactors)
{
    const bool image = e.type == "IMAGE";
    const unsigned long long handle = dxfDbEntityHead(o, e.type, e.layer, e.lineType, e.color, e.lineWeight, owner);
    for (const DxfGroup& g : e.groups) {
        if (image && g.code == 340) {
            const long long index = std::strtoll(g.value.c_str(), nullptr, 10);
            if (index < 0 || static_cast<std::size_t>(index) >= h.imageDefs.size()) {
                throw CadFileError({}, "画像の定義がありません");
            }
            o.Handle(340, h.imageDefs[static_cast<std::size_t>(index)]);
            const unsigned long long reactor = o.Next();
            imageReactors.push_back({reactor, handle, static_cast<std::size_t>(index)});
            // The reactor's handle stands in the image's 360 group, which the
            // kind writes after 340 with an empty value.
            continue;
        }
        if (image && g.code == 360) {
            if (imageReactors.empty()) {
                throw CadFileError({}, "画像の定義がありません");
            }
            o.Handle(360, imageReactors.back().handle);
            continue;
        }
        o.Pair(g.code, g.value);
    }
    if (e.children.empty()) {
        return;
    }
    // An INSERT's attributes (or a POLYLINE's vertices), owned by it, and
    // the SEQEND that ends them.
    for (const DxfEntity& child : e.children) {
        dxfDbEntity(o, child, handle, h, imageReactors);
    }
    dxfDbEntityHead(o, "SEQEND", e.layer, {}, 256, -1, handle);
}

namespace {

// Room for the text of the entities: a file of 100,000 entities grew its
// texts by doubling, copying tens of megabytes each time. Space reserved
// but not written costs nothing, so the guess errs on the large side.
std::size_t dxfDbRoomFor(const std::vector<DxfEntity>& entities)
{
    std::size_t groups = 0;
    for (const DxfEntity& e : entities) {
        groups += e.groups.size() + 8;
    }
    return groups * 24;
}

} // namespace

void dxfDbBlockBegin(DxfDbOut& b, unsigned long long hb, unsigned long long owner, const std::string& name, double x,
                     double y, int flags, bool paper)
{
    b.Pair(0, "BLOCK");
    b.Handle(5, hb);
    b.Handle(330, owner);
    b.Pair(100, "AcDbEntity");
    if (paper) {
        b.Int(67, 1);
    }
    b.Pair(8, "0");
    b.Pair(100, "AcDbBlockBegin");
    b.Pair(2, name);
    b.Int(70, flags);
    b.Point(10, x, y, 0.0);
    b.Pair(3, name);
    b.Pair(1, "");
}

void dxfDbBlockEnd(DxfDbOut& b, unsigned long long he, unsigned long long owner, bool paper)
{
    b.Pair(0, "ENDBLK");
    b.Handle(5, he);
    b.Handle(330, owner);
    b.Pair(100, "AcDbEntity");
    if (paper) {
        b.Int(67, 1);
    }
    b.Pair(8, "0");
    b.Pair(100, "AcDbBlockEnd");
}

namespace {

// The handles dxfDbEntity gives out for the entity: its own, and an
// image's reactor for each picture it shows.
std::size_t dxfDbHandlesOf(const DxfEntity& e)
{
    std::size_t n = 1;
    if (e.type == "IMAGE") {
        for (const DxfGroup& g : e.groups) {
            n += g.code == 340 ? 1 : 0;
        }
    }
    if (!e.children.empty()) {
        for (const DxfEntity& child : e.children) {
            n += dxfDbHandlesOf(child);
        }
        ++n;
    }
    return n;
}

// From this many entities on, a file's blocks and entities are formatted
// on several threads: each chunk's handles start where the ones before it
// end, so the text is the one a single pass writes.
constexpr std::size_t kDxfDbSideBySideFrom = 20000;

constexpr std::size_t kDxfDbSideBySideThreads = 4;

// Units 0 to n - 1 (blocks, or entities) formatted in order, handles taken
// from counter, as chunks of text that follow one another. handles(i) tells
// how many handles unit i takes, room(i) about how long its text is, and
// unit(i, out, reactors) writes it. A failure is the one of the first unit
// that fails, as in a single pass.
template <class Handles, class Room, class Unit>
std::vector<std::string> dxfDbFormatInChunks(std::size_t n, bool cp932, unsigned long long& counter,
                                             std::vector<DxfDbReactor>& reactors, bool sideBySide, Handles handles,
                                             Room room, Unit unit)
{
    std::size_t chunkCount = 1;
    if (sideBySide) {
        chunkCount = std::min<std::size_t>(kDxfDbSideBySideThreads, std::max(1u, std::thread::hardware_concurrency()));
        chunkCount = std::max<std::size_t>(1, std::min(chunkCount, n / 1000));
    }
    std::vector<std::size_t> firsts(chunkCount + 1);
    for (std::size_t c = 0; c <= chunkCount; ++c) {
        firsts[c] = n * c / chunkCount;
    }
    std::vector<unsigned long long> bases(chunkCount);
    unsigned long long next = counter;
    for (std::size_t c = 0; c < chunkCount; ++c) {
        bases[c] = next;
        for (std::size_t i = firsts[c]; i < firsts[c + 1]; ++i) {
            next += handles(i);
        }
    }
    std::vector<std::string> chunks(chunkCount);
    std::vector<std::vector<DxfDbReactor>> made(chunkCount);
    std::vector<std::exception_ptr> failures(chunkCount);
    auto format = [&](std::size_t c) {
        try {
            unsigned long long local = bases[c];
            DxfDbOut out(cp932, local);
            std::size_t size = 0;
            for (std::size_t i = firsts[c]; i < firsts[c + 1]; ++i) {
                size += room(i);
            }
            out.Reserve(size);
            for (std::size_t i = firsts[c]; i < firsts[c + 1]; ++i) {
                unit(i, out, made[c]);
            }
            chunks[c] = out.Take();
        } catch (...) {
            failures[c] = std::current_exception();
        }
    };
    if (chunkCount == 1) {
        // One chunk: the counter is the caller's, as the units go.
        DxfDbOut out(cp932, counter);
        out.Reserve(n == 0 ? 0 : [&] {
            std::size_t size = 0;
            for (std::size_t i = 0; i < n; ++i) {
                size += room(i);
            }
            return size;
        }());
        for (std::size_t i = 0; i < n; ++i) {
            unit(i, out, reactors);
        }
        chunks[0] = out.Take();
        return chunks;
    }
    {
        std::vector<std::jthread> workers;
        for (std::size_t c = 1; c < chunkCount; ++c) {
            workers.emplace_back(format, c);
        }
        format(0);
    }
    for (std::size_t c = 0; c < chunkCount; ++c) {
        if (failures[c]) {
            std::rethrow_exception(failures[c]);
        }
        reactors.insert(reactors.end(), made[c].begin(), made[c].end());
    }
    counter = next;
    return chunks;
}

} // namespace

// The releases written: AC1015, AC1018, and AC1021 for any other.
DxfVersion dxfDbWritten(DxfVersion version)
{
    return version == DxfVersion::AC1015 || version == DxfVersion::AC1018 ? version : DxfVersion::AC1021;
}

// The handles of the fixed objects, the first of a file.
void dxfDbFixedHandles(DxfDbOut& o, DxfDbHandles& h)
{
    h.vportTable = o.Next();
    h.ltypeTable = o.Next();
    h.layerTable = o.Next();
    h.styleTable = o.Next();
    h.viewTable = o.Next();
    h.ucsTable = o.Next();
    h.appidTable = o.Next();
    h.dimstyleTable = o.Next();
    h.brTable = o.Next();
    h.vportActive = o.Next();
    h.appidAcad = o.Next();
    h.appidOurs = o.Next();
    h.dimstyleStandard = o.Next();
    h.modelRecord = o.Next();
    h.paperRecord = o.Next();
    h.modelBlock = o.Next();
    h.modelEnd = o.Next();
    h.paperBlock = o.Next();
    h.paperEnd = o.Next();
    h.rootDict = o.Next();
    h.groupDict = o.Next();
    h.layoutDict = o.Next();
    h.modelLayout = o.Next();
    h.paperLayout = o.Next();
    h.imageDict = o.Next();
    h.imageVars = o.Next();
}

// The handles of the line types, layers and text styles, in table order,
// after the fixed ones.
void dxfDbTableHandles(DxfDbOut& o, const DxfDatabase& db, DxfDbHandles& h)
{
    for (std::size_t i = 0; i < db.lineTypes.size(); ++i) {
        h.ltypes.push_back(o.Next());
    }
    for (std::size_t i = 0; i < db.layers.size(); ++i) {
        h.layers.push_back(o.Next());
    }
    for (std::size_t i = 0; i < db.styles.size(); ++i) {
        h.styles.push_back(o.Next());
    }
}

namespace {

// The file in chunks (the sections before the blocks, the blocks, the
// tables between, the entities, the rest), so that a save streams them to
// the file without joining 80 megabytes first.
std::vector<std::string> dxfDbFormatChunks(const DxfDatabase& db, DxfVersion version)
{
    std::vector<std::string> chunks;
    version = dxfDbWritten(version);
    const bool cp932 = version != DxfVersion::AC1021;
    unsigned long long counter = 1;
    DxfDbOut o(cp932, counter);

    DxfDbHandles h{};
    dxfDbFixedHandles(o, h);
    dxfDbTableHandles(o, db, h);
    for (std::size_t i = 0; i < db.blocks.size(); ++i) {
        h.blockRecords.push_back(o.Next());
        h.blockBegins.push_back(o.Next());
        h.blockEnds.push_back(o.Next());
    }
    for (std::size_t i = 0; i < db.imageDefs.size(); ++i) {
        h.imageDefs.push_back(o.Next());
    }

    // The blocks and entities go into their own texts first: their handles
    // come after the fixed ones, and $HANDSEED, written first, must lie above
    // them all.
    std::vector<DxfDbReactor> imageReactors;
    // A picture's reactor is the one its image made last, whichever entity
    // that was: a file with images is written in one chunk, in order.
    bool anyImage = false;
    std::size_t entityCount = db.entities.size();
    for (const DxfEntity& e : db.entities) {
        anyImage = anyImage || e.type == "IMAGE";
    }
    for (const DxfBlock& blk : db.blocks) {
        entityCount += blk.entities.size();
        for (const DxfEntity& e : blk.entities) {
            anyImage = anyImage || e.type == "IMAGE";
        }
    }
    const bool sideBySide = !anyImage && entityCount >= kDxfDbSideBySideFrom;
    std::vector<std::string> blockChunks = dxfDbFormatInChunks(
        db.blocks.size(), cp932, counter, imageReactors, sideBySide,
        [&db](std::size_t i) {
            std::size_t n = 0;
            for (const DxfEntity& e : db.blocks[i].entities) {
                n += dxfDbHandlesOf(e);
            }
            return n;
        },
        [&db](std::size_t i) { return dxfDbRoomFor(db.blocks[i].entities) + 256; },
        [&db, &h](std::size_t i, DxfDbOut& out, std::vector<DxfDbReactor>& reactors) {
            const DxfBlock& blk = db.blocks[i];
            dxfDbBlockBegin(out, h.blockBegins[i], h.blockRecords[i], blk.name, blk.baseX, blk.baseY, blk.flags, false);
            for (const DxfEntity& e : blk.entities) {
                dxfDbEntity(out, e, h.blockRecords[i], h, reactors);
            }
            dxfDbBlockEnd(out, h.blockEnds[i], h.blockRecords[i], false);
        });
    std::vector<std::string> entityChunks = dxfDbFormatInChunks(
        db.entities.size(), cp932, counter, imageReactors, sideBySide,
        [&db](std::size_t i) { return dxfDbHandlesOf(db.entities[i]); },
        [&db](std::size_t i) { return (db.entities[i].groups.size() + 8) * 24; },
        [&db, &h](std::size_t i, DxfDbOut& out, std::vector<DxfDbReactor>& reactors) {
            dxfDbEntity(out, db.entities[i], h.modelRecord, h, reactors);
        });
    dxfDbFormatAround(o, db, version, h, blockChunks, entityChunks, imageReactors, chunks);
    return chunks;
}

} // namespace

} // namespace tarvek::cad::dxfdb

namespace tarvek::cad {

using namespace dxfdb;

std::string FormatDxf(const DxfDatabase& db, DxfVersion version)
{
    std::vector<std::string> chunks = dxfDbFormatChunks(db, version);
    std::size_t size = 0;
    for (const std::string& chunk : chunks) {
        size += chunk.size();
    }
    std::string text;
    text.reserve(size);
    for (const std::string& chunk : chunks) {
        text += chunk;
    }
    return text;
}

std::vector<std::string> FormatDxfForFile(const DxfDatabase& db, DxfVersion version, const std::string& path)
{
    try {
        return dxfDbFormatChunks(db, version);
    } catch (const CadFileError& e) {
        throw CadFileError(path, "DXFファイルを保存できません: " + path + ": " + e.what());
    }
}

void WriteDxfChunks(const std::vector<std::string>& chunks, const std::string& path)
{
    try {
        AtomicFile file(path);
        for (const std::string& chunk : chunks) {
            file.append(chunk);
        }
        file.commit();
    } catch (const VbError& e) {
        throw CadFileError(path, e.what());
    }
}

void WriteDxfFile(const DxfDatabase& db, DxfVersion version, const std::string& path)
{
    WriteDxfChunks(FormatDxfForFile(db, version, path), path);
}

} // namespace tarvek::cad
