// The sheet and its title block.

#include "platform/sxf/P21Reading.h"

namespace tarvek::sxf::p21read {

// Fills doc_.sheet from the sheet revision and then from the title instances. readSheet sets size,
// paper and orientation and adds the members in file order; titleBlock sets the name and, where a
// contract exists, appends a DrawingAttribute after those members. run() calls them last, since
// members need the table codes, layers and composite curve codes that tables(), layers() and
// assemblies() leave behind.
void P21Reader::readSheet(const StepInstance& sheet)
{
    const Values rev = simple(sheet, "DRAWING_SHEET_REVISION", 4);
    context(sheet, rev[2]);
    const std::string size(text(sheet, rev[0]));
    const Values items = list(sheet, rev[1], 1);
    // The last item is taken as the sheet's box and the ones before it as members, so the order of
    // the list matters.
    const StepInstance& boxInst = deref(sheet, items.back());
    const Values box = simple(boxInst, "PLANAR_BOX", 4);
    SxfSheet& s = doc_.sheet;
    const double w = real(boxInst, box[1]);
    const double h = real(boxInst, box[2]);
    // The range test is written as a negation so that a NaN fails it too, and its upper bound
    // keeps the casts to int below in range. 841 by 594 passes; 210.5 is refused by the floor
    // comparison.
    if (!(w >= 1 && w <= 1e6 && h >= 1 && h <= 1e6) || w != std::floor(w) || h != std::floor(h)) {
        fail(boxInst, "a sheet size that is not whole millimetres");
    }
    s.width = static_cast<int>(w);
    s.height = static_cast<int>(h);
    if (size == "FREE") {
        // 9 marks the free size, clear of the 0 to 4 that the A sizes take from their digit.
        s.paper = 9;
        s.orient = 1; // the structure carries no orientation for a free size
    } else if (size.size() > 3 && size[0] == 'A' && size[1] >= '0' && size[1] <= '4' &&
               (size.substr(2) == "_horizontal" || size.substr(2) == "_vertical")) {
        // "A3_vertical" gives paper 3 and orient 0, "A4_horizontal" paper 4 and orient 1. The
        // length test in the condition comes first, so the indexing and substr(2) stay within the
        // string.
        s.paper = size[1] - '0';
        s.orient = size.substr(2) == "_horizontal" ? 1 : 0;
    } else {
        fail(sheet, "\"" + size + "\" is not a sheet size");
    }
    s.members.reserve(items.size());
    // Stops one short of the end to leave out the box; with the box alone the sheet gets no
    // members here.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const StepInstance& item = deref(sheet, items[i]);
        // An item that valueCallout accepts gets no member of its own, so members can end up
        // shorter than the space reserved.
        if (!valueCallout(item)) {
            s.members.push_back(member(item));
        }
    }
}

// The drawing's title; with a contract, the title block (図面表題欄),
// which the library writes with the sheet: its title is the sheet's name.
void P21Reader::titleBlock(const StepInstance& sheet)
{
    const StepInstance* title = nullptr;
    const StepInstance* contract = nullptr;
    const StepInstance* date = nullptr;
    std::vector<const StepInstance*> organizations;
    for (const StepInstance* notable : notable_) {
        const StepInstance& inst = *notable;
        // The entities looked for here are simple instances, so complex ones are passed over
        // before head is asked.
        if (inst.complex) {
            continue;
        }
        const std::string_view e = head(inst);
        if (e == "DRAUGHTING_TITLE") {
            if (title != nullptr) {
                fail(inst, "a second DRAUGHTING_TITLE");
            }
            title = &inst;
        } else if (e == "CONTRACT") {
            // fail does not return, so the nullptr after the comma is never assigned; it gives the
            // conditional its pointer type.
            contract = contract == nullptr ? &inst : (fail(inst, "a second CONTRACT"), nullptr);
        } else if (e == "CALENDAR_DATE") {
            date = date == nullptr ? &inst : (fail(inst, "a second CALENDAR_DATE"), nullptr);
        } else if (e == "DRAUGHTING_ORGANIZATION_ASSIGNMENT") {
            organizations.push_back(&inst);
        }
    }
    if (title == nullptr) {
        fail(sheet, "no DRAUGHTING_TITLE");
    }
    const Values t = simple(*title, "DRAUGHTING_TITLE", 3);
    doc_.sheet.name = std::string(text(*title, t[2]));
    // Without a contract the name is all that is kept: a date or organizations in the file are
    // then not read, and their absence is no error.
    if (contract == nullptr) {
        return;
    }
    DrawingAttribute a;
    a.title = doc_.sheet.name;
    const Values items = list(*title, t[0], 1);
    const StepInstance& revision = deref(*title, items[0]);
    const Values r = simple(revision, "DRAUGHTING_DRAWING_REVISION", 3);
    a.scale = std::string(text(revision, r[2]));
    const StepInstance& definition = deref(revision, r[1]);
    const Values d = simple(definition, "DRAWING_DEFINITION", 2);
    a.number = std::string(text(definition, d[0]));
    a.kind = std::string(text(definition, d[1]));
    const Values c = simple(*contract, "CONTRACT", 3);
    a.contractName = std::string(text(*contract, c[0]));
    a.projectName = std::string(text(*contract, c[1]));
    const StepInstance& type = deref(*contract, c[2]);
    a.contractType = std::string(text(type, simple(type, "CONTRACT_TYPE", 1)[0]));
    if (date == nullptr) {
        fail(*contract, "a title block without its CALENDAR_DATE");
    }
    const Values cd = simple(*date, "CALENDAR_DATE", 3);
    // The parameters run year, day, month: (2024, 15, 3) is 15 March 2024.
    a.year = integer(*date, cd[0]);
    a.day = integer(*date, cd[1]);
    a.month = integer(*date, cd[2]);
    for (const StepInstance* o : organizations) {
        const Values oa = simple(*o, "DRAUGHTING_ORGANIZATION_ASSIGNMENT", 3);
        const StepInstance& org = deref(*o, oa[0]);
        const StepInstance& role = deref(*o, oa[1]);
        const std::string_view roleName = text(role, simple(role, "ORGANIZATION_ROLE", 1)[0]);
        const std::string name(text(org, simple(org, "ORGANIZATION", 3)[1]));
        // The creator becomes the contractor. If a role occurs twice the later name replaces the
        // earlier one, and a role that does not occur leaves its field as it was.
        if (roleName == "creator") {
            a.contractor = name;
        } else if (roleName == "owner") {
            a.owner = name;
        } else {
            fail(role, "an organization role other than creator or owner");
        }
    }
    doc_.sheet.members.push_back(std::move(a));
}

} // namespace tarvek::sxf::p21read
