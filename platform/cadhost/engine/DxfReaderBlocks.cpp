// The DXF reader's BLOCKS section: each block with its entities, the model
// and paper space blocks passed over.

#include "platform/cadhost/engine/DxfReader.h"

#include "platform/cadhost/engine/DxfReaderKit.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::cad::dxfrd {

bool DxfRdParser::IsSpaceBlock(std::string_view name)
{
    return DxfNameEqual(name, "*Model_Space") || DxfNameEqual(name, "*Paper_Space") ||
           (name.size() > 12 && DxfNameEqual(name.substr(0, 12), "*Paper_Space")) ||
           DxfNameEqual(name, "$MODEL_SPACE") || DxfNameEqual(name, "$PAPER_SPACE");
}

void DxfRdParser::Blocks(std::size_t line)
{
    for (;;) {
        SkipComments();
        if (c_.End()) {
            EndsInside("セクション BLOCKS", line);
        }
        const DxfRdPair& pr = c_.Pair();
        if (pr.code == 0 && pr.value == "ENDSEC") {
            c_.Next();
            return;
        }
        if (pr.code != 0 || pr.value != "BLOCK") {
            fail_.At(pr.line, "BLOCK のあるべきところに \"" + std::string(pr.value) + "\" があります");
        }
        const std::size_t blockLine = pr.line;
        const std::vector<DxfRdHeld> g = Record("ブロック", blockLine);
        DxfBlock b;
        for (const DxfRdHeld& x : g) {
            if (x.code == 2) {
                b.name = x.value;
            } else if (x.code == 70) {
                b.flags = static_cast<int>(Int(x));
            } else if (x.code == 10) {
                b.baseX = Real(x);
            } else if (x.code == 20) {
                b.baseY = Real(x);
            }
        }
        // A caller that takes the entities as they come reads dimensions
        // from their own groups, never from their pictures: half the
        // entities of a drawing of many dimensions, read and not kept.
        const bool picture = sink_ != nullptr && (b.flags & 1) != 0 && b.name.size() > 2 &&
                             DxfNameEqual(std::string_view(b.name).substr(0, 2), "*D");
        Entities(b.entities, blockLine, "ENDBLK", true, !picture);
        // The ENDBLK record itself.
        Record("ブロック " + b.name, blockLine);
        if (!IsSpaceBlock(b.name)) {
            db_.blocks.push_back(std::move(b));
        }
    }
}

} // namespace tarvek::cad::dxfrd
