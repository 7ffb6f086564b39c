#pragma once
// The quantity file "tmpDR5.xml" the plan hands TARVEK14 for its quantity
// report: the tendon, lengths and load of the plan (ANCINFO) and one
// SURYOU_LIST per anchor type in the type table's order (its total row is
// not written), on the CAD core's XML tree, saved as UTF-8 as TARVEK14's
// quantity reader takes it. An unset number is an empty element, except the
// count, which is always written.

#include "platform/cadhost/engine/XmlNode.h"

#include <string>

namespace tarvek::cad::slope {

class CAncArray;
class CAncTypeArray;

inline constexpr const char* kQuantityXmlFileName = "tmpDR5.xml";

// The root element and FILE_VERSION.
void WriteXmlHead(CXmlNode& root);
// APPLICATION with APP_NAME and APP_VER.
void WriteXmlApp(CXmlNode& root);
// ANCINFO from the working anchors.
void WriteXmlInfo(CXmlNode& root, const CAncArray& anchors);
// One SURYOU_LIST per type.
void WriteXmlSuryou(CXmlNode& root, const CAncTypeArray& types);

// The four parts in their order on a new tree; the document's bytes.
std::string QuantityXmlBytes(const CAncArray& anchors, const CAncTypeArray& types);

// Replaces `path` with the document in one step: empty when written,
// otherwise why not (the old file then stays as it was).
std::string WriteXmlAnc(const std::string& path, const CAncArray& anchors, const CAncTypeArray& types);

} // namespace tarvek::cad::slope
