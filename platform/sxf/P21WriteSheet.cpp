// The sheet and its title block.

#include "platform/sxf/P21Writing.h"

namespace tarvek::sxf::p21write {

// Runs after the sheet's members are written, since it lists their ids, and before layers(), which
// refers to sheetRevision_. The drawing revision is written first because the title, the sheet's
// usage and the title block all point to it.
void P21Writer::sheet(const std::vector<long>& items)
{
    const SxfSheet& s = doc_.sheet;
    if (title_ != nullptr) {
        const DrawingAttribute& t = *title_;
        const long definition = emit("DRAWING_DEFINITION(" + str(t.number) + "," + str(t.kind) + ")");
        drawingRevision_ = emit("DRAUGHTING_DRAWING_REVISION('01'," + ref(definition) + "," + str(t.scale) + ")");
        emit("DRAUGHTING_TITLE((" + ref(drawingRevision_) + "),'JAPANESE'," + str(t.title) + ")");
    } else {
        // Without a title block the drawing number is a fixed '01', kind and scale are left unset
        // with $, and the sheet's name stands in as the title.
        const long definition = emit("DRAWING_DEFINITION('01',$)");
        drawingRevision_ = emit("DRAUGHTING_DRAWING_REVISION('01'," + ref(definition) + ",$)");
        emit("DRAUGHTING_TITLE((" + ref(drawingRevision_) + "),'JAPANESE'," + str(s.name) + ")");
    }
    const long dir = emit("DIRECTION(' ',(1.00000000000000,0.00000000000000))");
    const long origin = point(0, 0);
    const long axis = emit("AXIS2_PLACEMENT_2D(' '," + ref(origin) + "," + ref(dir) + ")");
    // The box is placed at the origin, so the sheet covers (0, 0) to (width, height).
    const long box =
        emit("PLANAR_BOX(' '," + formatLength(s.width) + "," + formatLength(s.height) + "," + ref(axis) + ")");
    const long ctx = context();
    std::string list;
    for (long id : items) {
        // Every item can be followed by a comma because the box closes the list: items 12 and 15
        // with box 20 give #12,#15,#20, and a sheet without items gives the box alone.
        list += ref(id) + ",";
    }
    list += ref(box);
    // Paper 9 is the free size and carries no orientation. Paper 3 with orient 1 gives
    // A3_horizontal, with another orient A3_vertical.
    const std::string name = s.paper == 9
                                 ? std::string("FREE")
                                 : "A" + std::to_string(s.paper) + (s.orient == 1 ? "_horizontal" : "_vertical");
    sheetRevision_ = emit("DRAWING_SHEET_REVISION('" + name + "',(" + list + ")," + ref(ctx) + ",'01')");
    emit("DRAWING_SHEET_REVISION_USAGE(" + ref(sheetRevision_) + "," + ref(drawingRevision_) + ",'01')");
    emit("PRESENTATION_SIZE(" + ref(sheetRevision_) + "," + ref(box) + ")");
    if (title_ != nullptr) {
        titleBlock(*title_);
    }
}

// Hangs contract, approval date and organizations on the drawing revision, so drawingRevision_
// must be set before the call.
void P21Writer::titleBlock(const DrawingAttribute& t)
{
    const std::string revision = "(" + ref(drawingRevision_) + ")";
    const long type = emit("CONTRACT_TYPE(" + str(t.contractType) + ")");
    const long contract = emit("CONTRACT(" + str(t.contractName) + "," + str(t.projectName) + "," + ref(type) + ")");
    emit("DRAUGHTING_CONTRACT_ASSIGNMENT(" + ref(contract) + "," + revision + ")");
    // Status and level are left blank; the approval is there to carry the date.
    const long status = emit("APPROVAL_STATUS(' ')");
    const long approval = emit("APPROVAL(" + ref(status) + ",' ')");
    // STEP orders a calendar date as year, day, month: 25 March 2004 is written 2004,25,3.
    const long date = emit("CALENDAR_DATE(" + std::to_string(t.year) + "," + std::to_string(t.day) + "," +
                           std::to_string(t.month) + ")");
    emit("APPROVAL_DATE_TIME(" + ref(date) + "," + ref(approval) + ")");
    emit("DRAUGHTING_APPROVAL_ASSIGNMENT(" + ref(approval) + "," + revision + ")");
    // Each organization gets its own role, record and assignment; the pointers avoid copying the
    // names.
    const std::pair<const char*, const std::string*> organizations[] = {{"creator", &t.contractor},
                                                                        {"owner", &t.owner}};
    for (const auto& [role, name] : organizations) {
        const long r = emit(std::string("ORGANIZATION_ROLE('") + role + "')");
        const long o = emit("ORGANIZATION($," + str(*name) + ",' ')");
        emit("DRAUGHTING_ORGANIZATION_ASSIGNMENT(" + ref(o) + "," + ref(r) + "," + revision + ")");
    }
}

} // namespace tarvek::sxf::p21write
