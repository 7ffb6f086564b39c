// The DXF file around its blocks and entities: the header, the classes,
// the tables, the model and paper space blocks, and the objects (the
// dictionaries, layouts and pictures).

#include "platform/cadhost/engine/DxfWriterKit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tarvek::cad::dxfdb {

namespace {

// Opens a table owned by nothing (330 is 0); the caller writes the records after it and the
// closing ENDTAB itself. The cap touches group 70 alone: with 40,000 blocks the count of 40,002
// block records goes out as 32767, yet all 40,002 records still follow.
void dxfDbTableStart(DxfDbOut& o, const char* name, unsigned long long handle, std::size_t count)
{
    o.Pair(0, "TABLE");
    o.Pair(2, name);
    o.Handle(5, handle);
    o.Pair(330, "0");
    o.Pair(100, "AcDbSymbolTable");
    // The most entries the table holds, in the 16 bits the group has: a
    // drawing of 40,000 dimensions has as many block records, and a larger
    // number is one no reader takes.
    o.Int(70, static_cast<long long>(std::min<std::size_t>(count, 32767)));
}

// Writes the common head of one table record. The two 100 markers come last, so that the name and
// values the caller adds next belong to the subclass. The handle goes under group 5, save for
// DIMSTYLE, whose records carry it under 105 in DXF.
void dxfDbRecordStart(DxfDbOut& o, const char* type, unsigned long long handle, unsigned long long owner,
                      const char* subclass, int handleCode = 5)
{
    o.Pair(0, type);
    o.Handle(handleCode, handle);
    o.Handle(330, owner);
    o.Pair(100, "AcDbSymbolTableRecord");
    o.Pair(100, subclass);
}

// The page settings at the front of a LAYOUT object, the same fixed values for both layouts.
// Groups 1, 70 and 76 come again in the AcDbLayout part with other meanings, so the 100 marker
// that opens each part is what tells them apart.
void dxfDbPlotSettings(DxfDbOut& o)
{
    o.Pair(100, "AcDbPlotSettings");
    o.Pair(1, "");
    o.Pair(2, "none_device");
    o.Pair(4, "");
    o.Pair(6, "");
    for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) {
        o.Num(code, 0.0);
    }
    o.Num(142, 1.0);
    o.Num(143, 1.0);
    o.Int(70, 688);
    o.Int(72, 1);
    o.Int(73, 0);
    o.Int(74, 5);
    o.Pair(7, "");
    o.Int(75, 16);
    o.Num(147, 1.0);
    o.Int(76, 0);
    o.Int(77, 2);
    o.Int(78, 300);
    o.Num(148, 0.0);
    o.Num(149, 0.0);
}

// Group 330 comes three times and its place gives its meaning: within the reactors group and right
// after it, it is the owning dictionary; at the end of the AcDbLayout part, it is the block record
// of the layout. That record points back with its own 340, so both ends must be given the same
// pair of handles.
void dxfDbLayout(DxfDbOut& o, unsigned long long handle, unsigned long long owner, const char* name, int order,
                 unsigned long long record)
{
    o.Pair(0, "LAYOUT");
    o.Handle(5, handle);
    o.Pair(102, "{ACAD_REACTORS");
    o.Handle(330, owner);
    o.Pair(102, "}");
    o.Handle(330, owner);
    dxfDbPlotSettings(o);
    o.Pair(100, "AcDbLayout");
    o.Pair(1, name);
    o.Int(70, 1);
    o.Int(71, order);
    o.Num(10, 0.0);
    o.Num(20, 0.0);
    o.Num(11, 420.0);
    o.Num(21, 297.0);
    o.Point(12, 0.0, 0.0, 0.0);
    o.Point(14, 0.0, 0.0, 0.0);
    o.Point(15, 0.0, 0.0, 0.0);
    o.Num(146, 0.0);
    o.Point(13, 0.0, 0.0, 0.0);
    o.Point(16, 1.0, 0.0, 0.0);
    o.Point(17, 0.0, 1.0, 0.0);
    o.Int(76, 1);
    o.Handle(330, record);
}

} // namespace

// The file around its blocks and entities, formatted already, into chunks:
// the header, classes and tables, the model and paper space blocks, the
// blocks, the entities, the objects.
void dxfDbFormatAround(DxfDbOut& o, const DxfDatabase& db, DxfVersion version, const DxfDbHandles& h,
                       std::vector<std::string>& blockChunks, std::vector<std::string>& entityChunks,
                       const std::vector<DxfDbReactor>& imageReactors, std::vector<std::string>& chunks)
{
    // Decides in one place whether the picture parts are written: the classes, the two entries in
    // the root dictionary and the objects those entries name. They have to go together, as an
    // entry without its object would be a handle leading nowhere.
    const bool images = !db.imageDefs.empty();
    // HEADER
    o.Pair(0, "SECTION");
    o.Pair(2, "HEADER");
    o.Pair(9, "$ACADVER");
    o.Pair(1, DxfVersionName(version));
    o.Pair(9, "$ACADMAINTVER");
    o.Int(70, 6);
    o.Pair(9, "$DWGCODEPAGE");
    o.Pair(3, "ANSI_932");
    o.Pair(9, "$HANDSEED");
    // The seed must lie above the handles in use, yet it is written here near the top. So the
    // handles in h and in the ready chunks have to be given out before this function is called.
    o.Handle(5, o.Seed());
    // The drawing's own header variables follow, less the four written just above. Copying those
    // too would give them twice, with values that need not fit the file being written.
    for (const DxfHeaderVariable& v : db.header) {
        if (DxfNameEqual(v.name, "$ACADVER") || DxfNameEqual(v.name, "$DWGCODEPAGE") ||
            DxfNameEqual(v.name, "$HANDSEED") || DxfNameEqual(v.name, "$ACADMAINTVER")) {
            continue;
        }
        o.Pair(9, v.name);
        for (const DxfGroup& g : v.values) {
            o.Pair(g.code, g.value);
        }
    }
    o.Pair(0, "ENDSEC");

    // CLASSES: the picture classes, which the readers need to know IMAGE.
    o.Pair(0, "SECTION");
    o.Pair(2, "CLASSES");
    if (images) {
        struct ClassRow {
            const char* record;
            const char* cpp;
            int flags;
            int entity;
        };
        const ClassRow rows[] = {
            {"IMAGEDEF", "AcDbRasterImageDef", 0, 0},
            {"IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", 1, 0},
            {"RASTERVARIABLES", "AcDbRasterVariables", 0, 0},
            {"IMAGE", "AcDbRasterImage", 127, 1},
        };
        for (const ClassRow& r : rows) {
            o.Pair(0, "CLASS");
            o.Pair(1, r.record);
            o.Pair(2, r.cpp);
            o.Pair(3, "ISM");
            o.Int(90, r.flags);
            // A class in AC1015 has no instance count, so group 91 goes to the other versions.
            if (version != DxfVersion::AC1015) {
                o.Int(91, 0);
            }
            o.Int(280, 0);
            o.Int(281, r.entity);
        }
    }
    o.Pair(0, "ENDSEC");

    // TABLES
    o.Pair(0, "SECTION");
    o.Pair(2, "TABLES");
    dxfDbTableStart(o, "VPORT", h.vportTable, 1);
    dxfDbRecordStart(o, "VPORT", h.vportActive, h.vportTable, "AcDbViewportTableRecord");
    o.Pair(2, "*Active");
    o.Int(70, 0);
    o.Num(10, 0.0);
    o.Num(20, 0.0);
    o.Num(11, 1.0);
    o.Num(21, 1.0);
    o.Num(12, 0.0);
    o.Num(22, 0.0);
    o.Num(13, 0.0);
    o.Num(23, 0.0);
    o.Num(14, 10.0);
    o.Num(24, 10.0);
    o.Num(15, 10.0);
    o.Num(25, 10.0);
    o.Point(16, 0.0, 0.0, 1.0);
    o.Point(17, 0.0, 0.0, 0.0);
    o.Num(40, 1000.0);
    o.Num(41, 1.5);
    o.Num(42, 50.0);
    o.Num(43, 0.0);
    o.Num(44, 0.0);
    o.Num(50, 0.0);
    o.Num(51, 0.0);
    o.Int(71, 0);
    o.Int(72, 1000);
    o.Int(73, 1);
    o.Int(74, 3);
    o.Int(75, 0);
    o.Int(76, 0);
    o.Int(77, 0);
    o.Int(78, 0);
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "LTYPE", h.ltypeTable, db.lineTypes.size());
    // Handles and entries run side by side: h.ltypes[i] belongs to db.lineTypes[i], and likewise
    // for layers, styles, blocks and image definitions. h must therefore be made from this same
    // db, with nothing added or moved since.
    for (std::size_t i = 0; i < db.lineTypes.size(); ++i) {
        const DxfLineType& lt = db.lineTypes[i];
        dxfDbRecordStart(o, "LTYPE", h.ltypes[i], h.ltypeTable, "AcDbLinetypeTableRecord");
        o.Pair(2, lt.name);
        o.Int(70, 0);
        o.Pair(3, lt.description);
        o.Int(72, 65);
        o.Int(73, static_cast<long long>(lt.dashes.size()));
        // Gaps are stored as negative lengths, so the pattern length adds absolute values: dashes
        // 12, -3, 0, -3 make 18. A line type without dashes gets 0.
        double length = 0.0;
        for (double d : lt.dashes) {
            length += std::fabs(d);
        }
        o.Num(40, length);
        for (double d : lt.dashes) {
            o.Num(49, d);
            o.Int(74, 0);
        }
    }
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "LAYER", h.layerTable, db.layers.size());
    for (std::size_t i = 0; i < db.layers.size(); ++i) {
        const DxfLayer& l = db.layers[i];
        dxfDbRecordStart(o, "LAYER", h.layers[i], h.layerTable, "AcDbLayerTableRecord");
        o.Pair(2, l.name);
        // Bit 1 is frozen and bit 4 locked, so a layer with both writes 5.
        o.Int(70, (l.frozen ? 1 : 0) | (l.locked ? 4 : 0));
        // The sign of group 62 says whether the layer is off, so the colour beneath it must be
        // from 1 to 255; a 0 could not carry the sign. Values outside, such as 256, become 7. An
        // off layer of colour 3 writes -3, and one of colour 0 writes -7.
        const int colour = (l.color >= 1 && l.color <= 255) ? l.color : 7;
        o.Int(62, l.off ? -colour : colour);
        o.Pair(6, l.lineType.empty() ? std::string("Continuous") : l.lineType);
        o.Int(290, l.plottable ? 1 : 0);
        o.Int(370, l.lineWeight);
    }
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "STYLE", h.styleTable, db.styles.size());
    for (std::size_t i = 0; i < db.styles.size(); ++i) {
        const DxfTextStyle& s = db.styles[i];
        dxfDbRecordStart(o, "STYLE", h.styles[i], h.styleTable, "AcDbTextStyleTableRecord");
        o.Pair(2, s.name);
        o.Int(70, s.flags);
        o.Num(40, s.fixedHeight);
        o.Num(41, s.widthFactor);
        o.Num(50, s.oblique);
        o.Int(71, s.generation);
        o.Num(42, s.lastHeight);
        o.Pair(3, s.font);
        o.Pair(4, s.bigFont);
        // The TrueType face travels as extended data under ACAD, a name the APPID table below
        // registers. The 1001 group must come first, since it opens the extended data.
        if (!s.trueTypeFace.empty()) {
            o.Pair(1001, "ACAD");
            o.Pair(1000, s.trueTypeFace);
            // Packs the font's traits into one number: italic and bold as single bits, the
            // character set in the second byte, pitch and family in the lowest. Bold with charset
            // 128 and pitchAndFamily 49 gives 0x02000000 + 0x8000 + 0x31 = 0x02008031. The masks
            // keep a larger value from spilling into its neighbours.
            const long long flags = (s.italic ? 0x01000000LL : 0) | (s.bold ? 0x02000000LL : 0) |
                                    (static_cast<long long>(s.charset & 0xFF) << 8) | (s.pitchAndFamily & 0xFF);
            o.Int(1071, flags);
        }
    }
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "VIEW", h.viewTable, 0);
    o.Pair(0, "ENDTAB");
    dxfDbTableStart(o, "UCS", h.ucsTable, 0);
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "APPID", h.appidTable, 2);
    dxfDbRecordStart(o, "APPID", h.appidAcad, h.appidTable, "AcDbRegAppTableRecord");
    o.Pair(2, "ACAD");
    o.Int(70, 0);
    dxfDbRecordStart(o, "APPID", h.appidOurs, h.appidTable, "AcDbRegAppTableRecord");
    o.Pair(2, "TARVEK");
    o.Int(70, 0);
    o.Pair(0, "ENDTAB");

    dxfDbTableStart(o, "DIMSTYLE", h.dimstyleTable, 1);
    o.Pair(100, "AcDbDimStyleTable");
    o.Int(71, 0);
    dxfDbRecordStart(o, "DIMSTYLE", h.dimstyleStandard, h.dimstyleTable, "AcDbDimStyleTableRecord", 105);
    o.Pair(2, "Standard");
    o.Int(70, 0);
    o.Pair(0, "ENDTAB");

    // The 2 counts the model and paper space records, which precede the drawing's own blocks.
    dxfDbTableStart(o, "BLOCK_RECORD", h.brTable, 2 + db.blocks.size());
    dxfDbRecordStart(o, "BLOCK_RECORD", h.modelRecord, h.brTable, "AcDbBlockTableRecord");
    o.Pair(2, "*Model_Space");
    o.Handle(340, h.modelLayout);
    dxfDbRecordStart(o, "BLOCK_RECORD", h.paperRecord, h.brTable, "AcDbBlockTableRecord");
    o.Pair(2, "*Paper_Space");
    o.Handle(340, h.paperLayout);
    for (std::size_t i = 0; i < db.blocks.size(); ++i) {
        dxfDbRecordStart(o, "BLOCK_RECORD", h.blockRecords[i], h.brTable, "AcDbBlockTableRecord");
        o.Pair(2, db.blocks[i].name);
        // Group 340 names a record's layout; blocks other than the two spaces have none, hence 0.
        o.Pair(340, "0");
    }
    o.Pair(0, "ENDTAB");
    o.Pair(0, "ENDSEC");

    o.Pair(0, "SECTION");
    o.Pair(2, "BLOCKS");
    dxfDbBlockBegin(o, h.modelBlock, h.modelRecord, "*Model_Space", 0.0, 0.0, 0, false);
    dxfDbBlockEnd(o, h.modelEnd, h.modelRecord, false);
    dxfDbBlockBegin(o, h.paperBlock, h.paperRecord, "*Paper_Space", 0.0, 0.0, 0, true);
    dxfDbBlockEnd(o, h.paperEnd, h.paperRecord, true);
    // Take closes off the text so far as a chunk, so that the ready block chunks land after it and
    // before the ENDSEC that follows. The entities below are threaded in the same way. The chunks
    // are moved, so the caller's vectors are left with spent strings.
    chunks.push_back(o.Take());
    for (std::string& chunk : blockChunks) {
        chunks.push_back(std::move(chunk));
    }
    o.Pair(0, "ENDSEC");

    o.Pair(0, "SECTION");
    o.Pair(2, "ENTITIES");
    chunks.push_back(o.Take());
    for (std::string& chunk : entityChunks) {
        chunks.push_back(std::move(chunk));
    }
    o.Pair(0, "ENDSEC");

    // OBJECTS: the root dictionary with the groups, the layouts and the
    // pictures.
    o.Pair(0, "SECTION");
    o.Pair(2, "OBJECTS");
    o.Pair(0, "DICTIONARY");
    o.Handle(5, h.rootDict);
    o.Pair(330, "0");
    o.Pair(100, "AcDbDictionary");
    o.Int(281, 1);
    o.Pair(3, "ACAD_GROUP");
    o.Handle(350, h.groupDict);
    if (images) {
        o.Pair(3, "ACAD_IMAGE_DICT");
        o.Handle(350, h.imageDict);
        o.Pair(3, "ACAD_IMAGE_VARS");
        o.Handle(350, h.imageVars);
    }
    o.Pair(3, "ACAD_LAYOUT");
    o.Handle(350, h.layoutDict);

    // The group dictionary has no entries, yet it must be written because the root dictionary
    // names its handle.
    o.Pair(0, "DICTIONARY");
    o.Handle(5, h.groupDict);
    o.Handle(330, h.rootDict);
    o.Pair(100, "AcDbDictionary");
    o.Int(281, 1);

    o.Pair(0, "DICTIONARY");
    o.Handle(5, h.layoutDict);
    o.Handle(330, h.rootDict);
    o.Pair(100, "AcDbDictionary");
    o.Int(281, 1);
    o.Pair(3, "Layout1");
    o.Handle(350, h.paperLayout);
    o.Pair(3, "Model");
    o.Handle(350, h.modelLayout);

    dxfDbLayout(o, h.modelLayout, h.layoutDict, "Model", 0, h.modelRecord);
    dxfDbLayout(o, h.paperLayout, h.layoutDict, "Layout1", 1, h.paperRecord);

    if (images) {
        o.Pair(0, "DICTIONARY");
        o.Handle(5, h.imageDict);
        o.Handle(330, h.rootDict);
        o.Pair(100, "AcDbDictionary");
        o.Int(281, 1);
        for (std::size_t i = 0; i < db.imageDefs.size(); ++i) {
            // The keys count from 1 and so stay distinct even when two definitions share a path.
            o.Pair(3, "IMAGE" + std::to_string(i + 1));
            o.Handle(350, h.imageDefs[i]);
        }
        o.Pair(0, "RASTERVARIABLES");
        o.Handle(5, h.imageVars);
        o.Handle(330, h.rootDict);
        o.Pair(100, "AcDbRasterVariables");
        o.Int(90, 0);
        o.Int(70, 0);
        o.Int(71, 1);
        o.Int(72, 0);
        for (std::size_t i = 0; i < db.imageDefs.size(); ++i) {
            const DxfImageDef& d = db.imageDefs[i];
            o.Pair(0, "IMAGEDEF");
            o.Handle(5, h.imageDefs[i]);
            o.Pair(102, "{ACAD_REACTORS");
            o.Handle(330, h.imageDict);
            // Adds the reactors whose def is this definition's index after the dictionary. A
            // picture placed twice thus gets three handles in the group: one of the dictionary and
            // two of its reactors.
            for (const DxfDbReactor& r : imageReactors) {
                if (r.def == i) {
                    o.Handle(330, r.handle);
                }
            }
            o.Pair(102, "}");
            o.Handle(330, h.imageDict);
            o.Pair(100, "AcDbRasterImageDef");
            o.Int(90, 0);
            o.Pair(1, d.path);
            o.Num(10, d.pixelsU);
            o.Num(20, d.pixelsV);
            o.Num(11, 1.0);
            o.Num(21, 1.0);
            o.Int(280, 1);
            o.Int(281, 0);
        }
        // The first 330 is the reactor's owner and the one after the 100 marker the picture it
        // serves; here both are the same image handle.
        for (const DxfDbReactor& r : imageReactors) {
            o.Pair(0, "IMAGEDEF_REACTOR");
            o.Handle(5, r.handle);
            o.Handle(330, r.image);
            o.Pair(100, "AcDbRasterImageDefReactor");
            o.Int(90, 2);
            o.Handle(330, r.image);
        }
    }
    o.Pair(0, "ENDSEC");
    o.Pair(0, "EOF");
    // The last Take covers what came since the entity chunks; without it the objects and the EOF
    // would stay behind in o.
    chunks.push_back(o.Take());
}

} // namespace tarvek::cad::dxfdb
