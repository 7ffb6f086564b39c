// The page-form reader over any bytes: it takes a form or refuses it with
// one ReportError naming the file; a form it takes keeps its promises (every
// box on the paper, field names unique in a part) and draws, every part of
// it, through the report control without any other failure.
#include "fuzz/FuzzSupport.h"
#include "platform/reports/engine/PageForm.h"
#include "platform/reports/engine/ReportControl.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

using namespace tarvek;
using namespace tarvek::reports;

namespace {

bool OnPaper(const Box& box, const PageForm& form)
{
    return box.left >= 0 && box.top >= 0 && box.left <= box.right && box.top <= box.bottom &&
           box.right <= form.widthTenthMm() * 10 && box.bottom <= form.heightTenthMm() * 10;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PageForm form;
    try {
        form = ParsePageForm(bytes, "fuzz.jfm");
    } catch (const ReportError& e) {
        FUZZ_CHECK(e.number() == ReportError::kFormError);
        FUZZ_CHECK(std::string_view(e.what()).find("fuzz.jfm") != std::string_view::npos);
        return 0;
    }
    FUZZ_CHECK(!form.pages.empty());
    for (const FormPage& page : form.pages) {
        std::set<std::string> names;
        for (const FormField& field : page.fields) {
            FUZZ_CHECK(!field.name.empty());
            FUZZ_CHECK(names.insert(field.name).second);
            FUZZ_CHECK(OnPaper(field.box, form));
            FUZZ_CHECK(page.Find(field.name) == &field);
        }
        FUZZ_CHECK(form.Extent(page) <= form.heightTenthMm() * 10);
    }

    // Every part drawn with every field filled.
    const std::filesystem::path file = fuzz::scratchFolder() / "fuzz.jfm";
    fuzz::writeFile(file, bytes);
    ReportControl control;
    control.FormPath(fuzz::scratchFolder().string());
    control.OutDevice(5);
    control.ImageFileName("fuzz.rdf");
    control.CharOverFlow(1);
    control.FormName("fuzz.jfm");
    control.Start();
    for (const FormPage& page : form.pages) {
        control.PageNo(page.number);
        for (const FormField& field : page.fields) {
            fuzz::expectingVbErrors([&] {
                if (!field.picture) {
                    control.SetFieldText(field.name, "1234567890ＡＢＣ");
                }
            });
        }
        control.DrawForm();
        control.NewPage();
    }
    control.End();
    FUZZ_CHECK(control.Document().PageCount() == static_cast<int>(form.pages.size()));
    ReportImageStore::Process().Remove("fuzz.rdf");
    return 0;
}
