// A .p21 drawing written: the file begun, its features handed to the
// writing of their kinds, the text sized, counted and written out.

#include "platform/sxf/P21File.h"
#include "platform/sxf/P21Writing.h"

namespace tarvek::sxf::p21write {

// The whole file as one text.
std::string P21Writer::run()
{
    start();
    out_.reserve(estimatedSize());
    body();
    return std::move(out_);
}

// The whole file into `file` a block at a time: a file of a hundred
// megabytes is never held whole, and the block written next reuses the
// memory of the block before, where fresh memory costs more than the
// writing. What a drawing cannot be written for is found before the
// file is made, as for the text.
void P21Writer::run(const std::filesystem::path& path)
{
    start();
    AtomicFile file(path);
    file_ = &file;
    out_.reserve(kBlock + kBlock / 4);
    body();
    file.append(out_);
    file.commit();
}

void P21Writer::start()
{
    if (const std::optional<SxfBreach> breach = checkDocument(doc_)) {
        throw VbError(VbError::kInvalidArgument, "The drawing cannot be written as SXF: " +
                                                     describePlace(breach->place, doc_) + ": " + breach->what);
    }
    SxfHeader header = header_;
    header.mode = "AP202_mode";
    try {
        out_ = writeHeader(header, kP21Eol, "\t\t");
    } catch (const std::invalid_argument& e) {
        throw VbError(VbError::kInvalidArgument, std::string("The drawing cannot be written as SXF: ") + e.what());
    }
}

void P21Writer::body()
{
    out_ += "#10=(\r\nLENGTH_UNIT()\r\nNAMED_UNIT(*)\r\nSI_UNIT(.MILLI.,.METRE.)\r\n);\r\n";
    tables();
    layerItems_.resize(doc_.layers.size());
    for (std::size_t i = 0; i < doc_.assemblies.size(); ++i) {
        assembly(doc_.assemblies[i], static_cast<int>(i) + 1);
    }
    const std::vector<long> items = members(doc_.sheet.members);
    sheet(items);
    layers();
    out_ += "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
}

// Room for the whole file at once, so that the buffer never grows: a
// growth copies what is written and leaves a buffer of twice the size
// to fill, for a drawing of a hundred megabytes more time than writing
// it. A feature's chains run 700 bytes for a line to 4,000 for a
// dimension, 1,300 on average in a section drawing; a point of a
// polyline 50. Room not written is never touched, so it costs no memory.
std::size_t P21Writer::estimatedSize() const
{
    std::size_t n = 0;
    auto add = [&](const std::vector<SxfFeature>& members) {
        for (const SxfFeature& f : members) {
            n += 2048;
            if (const auto* p = std::get_if<Polyline>(&f)) {
                n += p->points.size() * 64;
            } else if (const auto* s = std::get_if<Spline>(&f)) {
                n += s->points.size() * 64;
            } else if (const auto* l = std::get_if<Label>(&f)) {
                n += l->vertices.size() * 64;
            } else if (const auto* b = std::get_if<Balloon>(&f)) {
                n += b->vertices.size() * 64;
            }
        }
    };
    add(doc_.sheet.members);
    for (const SxfAssembly& a : doc_.assemblies) {
        add(a.members);
    }
    return 4096 + n;
}

} // namespace tarvek::sxf::p21write

namespace tarvek::sxf {

std::string writeP21(const SxfDocument& doc)
{
    return p21write::P21Writer(doc, doc.header).run();
}

void saveP21(const std::filesystem::path& path, const SxfDocument& doc)
{
    const SxfHeader header = headerForSave(doc.header, path);
    p21write::P21Writer(doc, header).run(path);
}

} // namespace tarvek::sxf
