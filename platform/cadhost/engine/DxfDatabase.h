#pragma once
// A DXF drawing database: what an ASCII DXF file holds, in memory, with the
// texts in UTF-8. The writer (WriteDxfFile) gives it the handles, the owner
// handles and the dictionary objects that AutoCAD-class readers require; the
// reader (ReadDxfFile, DxfReader.h) fills one from a file of any release from
// R12 to 2018.
//
// Entities keep their kind's own groups as a list of group code and value
// (DxfEntity::groups), in file order, subclass markers included, so one
// entity of a kind the core does not make still travels whole; the groups
// every entity shares (layer, line type, colour, lineweight) are fields.

#include "platform/cadhost/engine/CadFileError.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvek::cad {

// The releases the reader tells apart; the writer writes AC1015, AC1018 and
// AC1021 (texts in CP932 with $DWGCODEPAGE ANSI_932 up to AC1018, in UTF-8
// from AC1021 on).
enum class DxfVersion { AC1009, AC1012, AC1014, AC1015, AC1018, AC1021, AC1024, AC1027, AC1032 };

// "AC1015" for AC1015, ...
const char* DxfVersionName(DxfVersion version);
// The release a $ACADVER text names; the releases before R12 (AC1002,
// AC1003, AC1004, AC1006) read as AC1009; nullopt for a name no release of
// DXF has.
std::optional<DxfVersion> DxfVersionFromName(std::string_view name);

// The width DXF gives the integer groups of the code: 16 bits (60-79,
// 170-179, 270-299, 370-389, 400-409, 1060-1070), 32 (90-99, 420-429,
// 440-459, 1071) or 64 (160-169); 0 for a code whose values are no integers.
int DxfIntegerBits(int code);
// Whether the value lies within that width (true for the other codes).
bool DxfIntegerFits(int code, long long value);
// The width in words, for the messages: "16 ビットの整数（-32768 から 32767 まで）".
std::string DxfIntegerRange(int code);

struct DxfGroup {
    int code = 0;
    std::string value;

    bool operator==(const DxfGroup&) const = default;
};

// A number as the writer writes it: at most sixteen significant digits (the
// shortest exact text when it has fewer), a point always ("0.3" for
// 0.1 + 0.2, "10.0", "1e-20"). Throws CadFileError (with an empty path) for a value that is
// not finite, since no DXF reader takes one.
std::string DxfNumber(double value);

// A number of a DXF value, whatever the process's locale: the optional
// sign, digits, point, exponent; nullopt for anything else or a value not
// finite.
std::optional<double> DxfParseNumber(std::string_view text);
// The integer C's strtoll reads (base 10) from the start of the text.
long long DxfLeadingInt(const std::string& text);

struct DxfEntity {
    std::string type;
    std::string layer = "0";
    // Empty: by layer (nothing written).
    std::string lineType;
    // 256 by layer (nothing written), 0 by block, 1 to 255 the index.
    int color = 256;
    // Hundredths of a millimetre; -1 by layer (nothing written), -2 by block,
    // -3 the default.
    int lineWeight = -1;
    // The kind's own groups. An IMAGE's 340 (its picture definition) holds
    // the index into DxfDatabase::imageDefs; the writer puts the handle in
    // its place and adds the picture's reactor.
    std::vector<DxfGroup> groups;
    // The VERTEX entities of a POLYLINE and the ATTRIB entities of an INSERT,
    // written after it with the SEQEND that ends them (the writer writes
    // LWPOLYLINE, so ours are an INSERT's attributes; the INSERT says it has
    // them, 66 = 1).
    std::vector<DxfEntity> children;

    void Add(int code, std::string value) { groups.push_back({code, std::move(value)}); }
    void AddNumber(int code, double value) { groups.push_back({code, DxfNumber(value)}); }
    // Throws CadFileError (with an empty path) for a value the code's width
    // cannot hold (DxfIntegerFits), which no reader takes.
    void AddInt(int code, long long value);
    void AddPoint(int code, double x, double y)
    {
        AddNumber(code, x);
        AddNumber(code + 10, y);
    }
    void AddPoint3(int code, double x, double y, double z)
    {
        AddPoint(code, x, y);
        AddNumber(code + 20, z);
    }

    // The first group of the code, null when there is none.
    const DxfGroup* Find(int code) const;
    // Its value read as a number (the reader has checked every number); the
    // default when the group is missing.
    double GetDouble(int code, double def = 0.0) const;
    long long GetInt(int code, long long def = 0) const;
    std::string GetString(int code, std::string def = {}) const;

    bool operator==(const DxfEntity&) const = default;
};

struct DxfLineType {
    std::string name;
    std::string description;
    // Drawing units; a dash positive, a gap negative, a dot 0.
    std::vector<double> dashes;

    bool operator==(const DxfLineType&) const = default;
};

struct DxfLayer {
    std::string name;
    // 1 to 255.
    int color = 7;
    std::string lineType = "Continuous";
    int lineWeight = -3;
    bool off = false;
    bool frozen = false;
    bool locked = false;
    bool plottable = true;

    bool operator==(const DxfLayer&) const = default;
};

struct DxfTextStyle {
    std::string name;
    std::string font = "txt";
    std::string bigFont;
    double fixedHeight = 0.0;
    double widthFactor = 1.0;
    double lastHeight = 2.5;
    double oblique = 0.0;
    // 1 a shape file, 4 vertical.
    int flags = 0;
    // 2 backwards, 4 upside down.
    int generation = 0;
    // A TrueType face (written as the ACAD extended data AutoCAD keeps it in),
    // with its bold and italic, character set and pitch and family.
    std::string trueTypeFace;
    bool bold = false;
    bool italic = false;
    int charset = 0;
    int pitchAndFamily = 0;

    bool operator==(const DxfTextStyle&) const = default;
};

struct DxfBlock {
    std::string name;
    double baseX = 0.0;
    double baseY = 0.0;
    // 1 anonymous (a dimension's picture).
    int flags = 0;
    std::vector<DxfEntity> entities;

    bool operator==(const DxfBlock&) const = default;
};

// A picture an IMAGE shows: its file and its size in pixels.
struct DxfImageDef {
    std::string path;
    double pixelsU = 1.0;
    double pixelsV = 1.0;

    bool operator==(const DxfImageDef&) const = default;
};

class DxfStreamWriter;

struct DxfHeaderVariable {
    std::string name;
    std::vector<DxfGroup> values;

    bool operator==(const DxfHeaderVariable&) const = default;
};

class DxfDatabase {
public:
    // A new drawing: line types ByBlock, ByLayer and Continuous, layer "0",
    // text style "Standard", no blocks and no entities, release AC1021.
    DxfDatabase();

    DxfVersion version = DxfVersion::AC1021;
    // The header variables other than those the writer makes itself
    // ($ACADVER, $DWGCODEPAGE, $HANDSEED), in file order.
    std::vector<DxfHeaderVariable> header;
    std::vector<DxfLineType> lineTypes;
    std::vector<DxfLayer> layers;
    std::vector<DxfTextStyle> styles;
    std::vector<DxfBlock> blocks;
    std::vector<DxfEntity> entities;
    std::vector<DxfImageDef> imageDefs;
    // $DWGCODEPAGE of a file read ("ANSI_932"); the writer writes its own.
    std::string codePage;
    // While a save streams its file (DxfStreamWriter), the entity writers
    // hand the model space's entities and the dimensions' picture blocks to
    // it as they make them, rather than keeping them here (DxfStroke.h).
    DxfStreamWriter* stream = nullptr;

    // Symbol names compare as DXF compares them: ASCII letters without case.
    // Null when missing.
    const DxfHeaderVariable* FindHeader(std::string_view name) const;
    void SetHeader(std::string name, std::vector<DxfGroup> values);
    void SetHeaderPoint(std::string name, double x, double y);
    void SetHeaderPoint3(std::string name, double x, double y, double z);

    DxfLineType* FindLineType(std::string_view name);
    const DxfLineType* FindLineType(std::string_view name) const;
    DxfLayer* FindLayer(std::string_view name);
    const DxfLayer* FindLayer(std::string_view name) const;
    DxfTextStyle* FindStyle(std::string_view name);
    const DxfTextStyle* FindStyle(std::string_view name) const;
    DxfBlock* FindBlock(std::string_view name);
    const DxfBlock* FindBlock(std::string_view name) const;

    // Adds the line type, or replaces the entry of its name.
    DxfLineType& AddLineType(DxfLineType lineType);
    DxfLayer& AddLayer(DxfLayer layer);
    // A name that a block already has, or none, gets a number after it
    // ("NAME_2"), so two blocks never share a name; the block added is
    // returned with the name it got.
    DxfBlock& AddBlock(DxfBlock block);
    // The index of the new picture definition (an IMAGE's group 340).
    int AddImageDef(DxfImageDef def);

private:
    // Block names by their DxfNameKey, to the first block of each: a
    // drawing's dimensions each bring a picture block, and a look-up by
    // walking them made writing and reading tens of thousands quadratic.
    // Blocks appended to `blocks` are taken in at the next look-up; one found
    // under a name it no longer has (the vector was changed in place) makes
    // the index be built again. A block renamed in place to a name looked up
    // before is found only after such a rebuild: add blocks by AddBlock or
    // push_back, never rename them.
    const DxfBlock* FindBlockIndexed(std::string_view name) const;
    mutable std::unordered_map<std::string, std::size_t> blockIndex_;
    mutable std::size_t blockIndexed_ = 0;
};

// DXF's symbol-name comparison: equal but for the case of ASCII letters.
bool DxfNameEqual(std::string_view a, std::string_view b);
// The key under which DXF's comparison makes two names one: the name with its
// ASCII letters in lower case (DxfNameEqual(a, b) exactly when the keys are
// equal).
std::string DxfNameKey(std::string_view name);

// The text style of that name added, or the existing one (names compare
// without case, so "STANDARD" changes the new database's "Standard")
// replaced by it, keeping the existing one's spelling.
DxfTextStyle& addStyle(DxfDatabase& db, DxfTextStyle style);

// The file's bytes for the release (AC1015, AC1018 or AC1021; any other is
// written as AC1021). A character the release's code page lacks is written
// as \U+XXXX, which AutoCAD reads. Throws CadFileError (empty path) for a
// number that is not finite or a text that is not UTF-8.
std::string FormatDxf(const DxfDatabase& db, DxfVersion version);
// Writes FormatDxf atomically to path (common/AtomicFile): the old file
// stays whole until the new one is complete. Throws CadFileError naming the
// path.
void WriteDxfFile(const DxfDatabase& db, DxfVersion version, const std::string& path);
// WriteDxfFile in its two steps, for a caller that frees the database while
// the file is written: the text in the chunks it is made of (failures as
// WriteDxfFile names them), then the chunks one after another into the
// file, atomically.
std::vector<std::string> FormatDxfForFile(const DxfDatabase& db, DxfVersion version, const std::string& path);
void WriteDxfChunks(const std::vector<std::string>& chunks, const std::string& path);

// One file written as its entities are made, in the release of WriteDxfFile:
// each entity of the model space and each block given is formatted once, as
// it comes, and dropped by the caller; Write formats what the database holds
// by then (header, tables, the other blocks) around them. The database of a
// large drawing is never held whole, nor any group of it copied twice. The
// file holds what WriteDxfFile writes of the same database, but for the
// handles (given as the entities come) and the order of the blocks (those
// given first).
class DxfStreamWriter {
public:
    explicit DxfStreamWriter(DxfVersion version);
    ~DxfStreamWriter();
    DxfStreamWriter(const DxfStreamWriter&) = delete;
    DxfStreamWriter& operator=(const DxfStreamWriter&) = delete;

    // Handles for the first `count` blocks given, taken before any entity's,
    // as the file of the whole database has them: a block's handle stands in
    // the owner group of each entity it holds, and the low ones are short.
    // Called before anything is given.
    void ReserveBlocks(std::size_t count);
    // An entity of db's model space (its pictures, for an IMAGE, already in
    // db.imageDefs).
    void Entity(const DxfEntity& entity, const DxfDatabase& db);
    // The block that is appended to db.blocks next; what is appended may then
    // be the block without its entities, which keeps its name taken.
    void Block(const DxfBlock& block, const DxfDatabase& db);

    // An entity formatted straight into the file as its groups are made,
    // never held as a DxfEntity (the entities of a large drawing were each
    // built as a list of texts, formatted and thrown away): BeginEntity with
    // the groups every entity has (DxfEntity's fields), its own groups in
    // order, EndEntity. The file holds what Entity writes of the DxfEntity
    // of those groups, failures included. Of db's model space, or with
    // inBlock a member of the block begun. One entity at a time.
    void BeginEntity(std::string_view type, std::string_view layer, std::string_view lineType, int color,
                     int lineWeight, bool inBlock, const DxfDatabase& db);
    void Group(int code, std::string_view value);
    // DxfNumber's text, thrown for as it throws.
    void Number(int code, double value);
    // Thrown for as DxfEntity::AddInt throws.
    void Integer(int code, long long value);
    void EndEntity();
    // Block in parts: its members given by BeginEntity with inBlock between
    // BeginBlock and EndBlock (block's entities are not read).
    void BeginBlock(const DxfBlock& block, const DxfDatabase& db);
    void EndBlock();
    // The entities given so far.
    std::size_t EntityCount() const;
    // The file, atomically, failures named as WriteDxfFile names them (a
    // text that cannot be written among the entities given included).
    void Write(const DxfDatabase& db, const std::string& path);

private:
    struct State;
    std::unique_ptr<State> s_;
};

} // namespace tarvek::cad
