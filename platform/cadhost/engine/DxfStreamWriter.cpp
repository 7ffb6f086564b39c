// A DXF file written as its entities are made (DxfStreamWriter): each
// entity and block formatted as it comes, the rest of the file around them
// at the end.

#include "platform/cadhost/engine/DxfWriterKit.h"

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad {

using namespace dxfdb;

// What a streamed file holds until it is written: the handles given, the
// text of the entities and blocks formatted, in chunks of about
// kStreamChunk bytes (one text of the whole was copied every time it
// doubled).
struct DxfStreamWriter::State {
    static constexpr std::size_t kStreamChunk = std::size_t{4} << 20;

    explicit State(DxfVersion v) : version(dxfDbWritten(v)), cp932(version != DxfVersion::AC1021) {}

    void Spill(DxfDbOut& out, std::vector<std::string>& chunks)
    {
        if (out.Size() >= kStreamChunk) {
            chunks.push_back(out.Take());
            out.Reserve(kStreamChunk + (std::size_t{1} << 17));
        }
    }
    // A handle for each picture the database has by now.
    void ImageDefs(const DxfDatabase& db)
    {
        while (h.imageDefs.size() < db.imageDefs.size()) {
            h.imageDefs.push_back(counter++);
        }
    }

    DxfVersion version;
    bool cp932;
    unsigned long long counter = 1;
    DxfDbHandles h{};
    DxfDbOut entities{cp932, counter};
    DxfDbOut blocks{cp932, counter};
    std::vector<std::string> entityChunks;
    std::vector<std::string> blockChunks;
    std::vector<DxfDbReactor> reactors;
    // The record, BLOCK and ENDBLK handles of the blocks given, by their
    // index in db.blocks; 0 for one not given.
    std::vector<std::array<unsigned long long, 3>> given;
    std::size_t entityCount = 0;
    // The handles kept for the blocks: from reserveFirst, reserveCount
    // blocks' worth, of which reserveUsed are given.
    unsigned long long reserveFirst = 0;
    std::size_t reserveCount = 0;
    std::size_t reserveUsed = 0;
    // The first failure to format what was given, for Write to report.
    std::exception_ptr failure;
    // The entity begun by BeginEntity: the text it goes into, null when its
    // groups are not written (none begun, or a failure before it).
    DxfDbOut* open = nullptr;
    // The record and ENDBLK handles of the block begun by BeginBlock.
    unsigned long long blockRecord = 0;
    unsigned long long blockEnd = 0;

    // A failure of formatting a group taken for Write, the rest of the
    // entity and all after it left unwritten.
    void Fail()
    {
        failure = std::current_exception();
        open = nullptr;
    }
};

DxfStreamWriter::DxfStreamWriter(DxfVersion version) : s_(std::make_unique<State>(version))
{
    DxfDbOut o(s_->cp932, s_->counter);
    dxfDbFixedHandles(o, s_->h);
    s_->entities.Reserve(State::kStreamChunk + (std::size_t{1} << 17));
    s_->blocks.Reserve(State::kStreamChunk + (std::size_t{1} << 17));
}

DxfStreamWriter::~DxfStreamWriter() = default;

void DxfStreamWriter::Entity(const DxfEntity& entity, const DxfDatabase& db)
{
    State& s = *s_;
    ++s.entityCount;
    if (s.failure) {
        return;
    }
    try {
        s.ImageDefs(db);
        dxfDbEntity(s.entities, entity, s.h.modelRecord, s.h, s.reactors);
        s.Spill(s.entities, s.entityChunks);
    } catch (...) {
        s.failure = std::current_exception();
    }
}

void DxfStreamWriter::Block(const DxfBlock& block, const DxfDatabase& db)
{
    BeginBlock(block, db);
    State& s = *s_;
    if (!s.failure) {
        try {
            for (const DxfEntity& e : block.entities) {
                dxfDbEntity(s.blocks, e, s.blockRecord, s.h, s.reactors);
            }
        } catch (...) {
            s.Fail();
        }
    }
    EndBlock();
}

void DxfStreamWriter::BeginBlock(const DxfBlock& block, const DxfDatabase& db)
{
    State& s = *s_;
    const std::size_t index = db.blocks.size();
    if (s.given.size() <= index) {
        s.given.resize(index + 1, {0, 0, 0});
    }
    unsigned long long first = s.counter;
    if (s.reserveUsed < s.reserveCount) {
        first = s.reserveFirst + 3 * s.reserveUsed++;
    } else {
        s.counter += 3;
    }
    const std::array<unsigned long long, 3> handles{first, first + 1, first + 2};
    s.given[index] = handles;
    s.blockRecord = handles[0];
    s.blockEnd = handles[2];
    if (s.failure) {
        return;
    }
    try {
        s.ImageDefs(db);
        dxfDbBlockBegin(s.blocks, handles[1], handles[0], block.name, block.baseX, block.baseY, block.flags, false);
    } catch (...) {
        s.Fail();
    }
}

void DxfStreamWriter::EndBlock()
{
    State& s = *s_;
    if (s.failure) {
        return;
    }
    try {
        dxfDbBlockEnd(s.blocks, s.blockEnd, s.blockRecord, false);
        s.Spill(s.blocks, s.blockChunks);
    } catch (...) {
        s.Fail();
    }
}

void DxfStreamWriter::BeginEntity(std::string_view type, std::string_view layer, std::string_view lineType, int color,
                                  int lineWeight, bool inBlock, const DxfDatabase& db)
{
    State& s = *s_;
    s.open = nullptr;
    if (!inBlock) {
        ++s.entityCount;
    }
    if (s.failure) {
        return;
    }
    try {
        DxfDbOut& out = inBlock ? s.blocks : s.entities;
        if (!inBlock) {
            s.ImageDefs(db);
        }
        dxfDbEntityHead(out, type, layer, lineType, color, lineWeight, inBlock ? s.blockRecord : s.h.modelRecord);
        s.open = &out;
    } catch (...) {
        s.Fail();
    }
}

void DxfStreamWriter::Group(int code, std::string_view value)
{
    State& s = *s_;
    if (s.open != nullptr) {
        try {
            s.open->Pair(code, value);
        } catch (...) {
            s.Fail();
        }
    }
}

void DxfStreamWriter::Number(int code, double value)
{
    // A number that cannot be written throws here as DxfNumber throws
    // while the entity is made, never as a failure of the file.
    if (s_->open != nullptr) {
        s_->open->Num(code, value);
    } else {
        char buf[40];
        dxfDbNumber(value, buf);
    }
}

void DxfStreamWriter::Integer(int code, long long value)
{
    dxfDbCheckInt(code, value);
    if (s_->open != nullptr) {
        s_->open->Int(code, value);
    }
}

void DxfStreamWriter::EndEntity()
{
    State& s = *s_;
    if (s.open == &s.entities) {
        try {
            s.Spill(s.entities, s.entityChunks);
        } catch (...) {
            s.Fail();
        }
    }
    s.open = nullptr;
}

void DxfStreamWriter::ReserveBlocks(std::size_t count)
{
    State& s = *s_;
    s.reserveFirst = s.counter;
    s.reserveCount = count;
    s.counter += 3 * static_cast<unsigned long long>(count);
}

std::size_t DxfStreamWriter::EntityCount() const
{
    return s_->entityCount;
}

void DxfStreamWriter::Write(const DxfDatabase& db, const std::string& path)
{
    State& s = *s_;
    std::vector<std::string> chunks;
    try {
        if (s.failure) {
            std::rethrow_exception(s.failure);
        }
        DxfDbOut o(s.cp932, s.counter);
        DxfDbHandles& h = s.h;
        dxfDbTableHandles(o, db, h);
        std::vector<bool> given(db.blocks.size(), false);
        for (std::size_t i = 0; i < db.blocks.size(); ++i) {
            if (i < s.given.size() && s.given[i][0] != 0) {
                given[i] = true;
                h.blockRecords.push_back(s.given[i][0]);
                h.blockBegins.push_back(s.given[i][1]);
                h.blockEnds.push_back(s.given[i][2]);
            } else {
                h.blockRecords.push_back(o.Next());
                h.blockBegins.push_back(o.Next());
                h.blockEnds.push_back(o.Next());
            }
        }
        s.ImageDefs(db);
        for (std::size_t i = 0; i < db.blocks.size(); ++i) {
            if (given[i]) {
                continue;
            }
            const DxfBlock& blk = db.blocks[i];
            dxfDbBlockBegin(s.blocks, h.blockBegins[i], h.blockRecords[i], blk.name, blk.baseX, blk.baseY, blk.flags,
                            false);
            for (const DxfEntity& e : blk.entities) {
                dxfDbEntity(s.blocks, e, h.blockRecords[i], h, s.reactors);
            }
            dxfDbBlockEnd(s.blocks, h.blockEnds[i], h.blockRecords[i], false);
        }
        s.blockChunks.push_back(s.blocks.Take());
        s.entityChunks.push_back(s.entities.Take());
        dxfDbFormatAround(o, db, s.version, h, s.blockChunks, s.entityChunks, s.reactors, chunks);
    } catch (const CadFileError& e) {
        throw CadFileError(path, "DXFファイルを保存できません: " + path + ": " + e.what());
    }
    s.blockChunks.clear();
    s.entityChunks.clear();
    WriteDxfChunks(chunks, path);
}

} // namespace tarvek::cad
