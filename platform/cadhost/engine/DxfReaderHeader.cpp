// The DXF reader's HEADER section: the release and code page, and every other
// variable kept as it stands.

#include "platform/cadhost/engine/DxfReader.h"

#include "platform/cadhost/engine/DxfReaderKit.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::cad::dxfrd {

// A text size of the header: $TEXTSIZE and $DIMTXT are the heights new
// texts and dimensions are given.
void DxfRdParser::HeaderSize(const std::string& variable, const DxfRdPair& g) const
{
    // The magnitude is compared, so a large negative size is refused as well; a value that does
    // not parse counts as 0 and passes here.
    if ((DxfNameEqual(variable, "$TEXTSIZE") || DxfNameEqual(variable, "$DIMTXT")) && g.code == 40 &&
        std::fabs(DxfParseNumber(g.value).value_or(0.0)) > kDxfLargestTextSize) {
        fail_.At(g.line + 1,
                 variable + " のグループ 40 の値 " + std::string(g.value) + " は文字の大きさとして大きすぎます");
    }
}

// Each 9 pair names a variable and the pairs after it are its values, so current carries the
// variable from one turn of the loop to the next.
void DxfRdParser::Header(std::size_t line)
{
    DxfHeaderVariable* current = nullptr;
    for (;;) {
        if (c_.End()) {
            EndsInside("セクション HEADER", line);
        }
        DxfRdPair& pr = c_.Pair();
        if (pr.code == 0) {
            if (pr.value != "ENDSEC") {
                fail_.At(pr.line, "HEADER セクションに \"" + std::string(pr.value) + "\" があります");
            }
            c_.Next();
            return;
        }
        // A comment leaves current alone, so it may stand between the values of one variable.
        if (pr.code == 999) {
            c_.Next();
            continue;
        }
        if (pr.code == 9) {
            // Copied, as the pair's value is a view that the next pair replaces.
            const std::string name(dxfRdTrim(pr.value));
            c_.Next();
            if (DxfNameEqual(name, "$ACADVER") || DxfNameEqual(name, "$DWGCODEPAGE") ||
                DxfNameEqual(name, "$HANDSEED")) {
                // These three take one value at most: a second one finds no current variable and
                // fails below.
                current = nullptr;
                // A variable without a value leaves the next 9 or 0 pair to the loop.
                if (!c_.End() && c_.Pair().code != 0 && c_.Pair().code != 9) {
                    const std::string v(dxfRdTrim(c_.Pair().value));
                    if (DxfNameEqual(name, "$ACADVER")) {
                        const std::optional<DxfVersion> ver = DxfVersionFromName(v);
                        if (!ver) {
                            fail_.At(c_.Pair().line + 1, "$ACADVER の版 \"" + v + "\" は DXF にありません");
                        }
                        db_.version = *ver;
                    } else if (DxfNameEqual(name, "$DWGCODEPAGE")) {
                        db_.codePage = v;
                    }
                    c_.Next();
                }
                continue;
            }
            db_.header.push_back({name, {}});
            // Taken anew after each push_back, which may move the elements.
            current = &db_.header.back();
            continue;
        }
        if (current == nullptr) {
            fail_.At(pr.line, "変数名のない値があります");
        }
        HeaderSize(current->name, pr);
        // A point's 10, 20 and 30 groups become three values of one variable, in file order.
        current->values.push_back({pr.code, std::string(pr.value)});
        c_.Next();
    }
}

} // namespace tarvek::cad::dxfrd
