/*
 * Runs the chain of pick lists steel, method, specification and designation of the conditions
 * form. PickSelected is the centre: it stores the code of the picked entry, refills the lists that
 * depend on it, and then derives the option flags from the three codes. Each refill opens the
 * catalogues anew through withCatalogues and reports failures to the message sink. The free
 * functions at the end turn the form's selection into a reference request and lengths into field
 * texts.
 */
#include "main/quantity/engine/MaterialCascade.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/quantity/engine/CheckControl.h"

namespace tarvek::quantity {

// The branches exclude each other, and a combination not listed keeps the defaults. The
// specification counts only for steel 2 with method 1: SEEE stays unset there until 2 or 3 is
// chosen. Method 19 shares SSL with method 7 but not the extension kit.
ProductGroups ProductGroupsOf(std::int16_t steel, std::int16_t method, std::int16_t spec)
{
    ProductGroups g;
    if (steel == 1 && method == 7) {
        g.SSL = g.ExtensionKit = true;
    } else if (steel == 1 && (method == 15 || method == 16)) {
        g.SSLMP = g.CorePlug = true;
    } else if (steel == 1 && method == 17) {
        g.RSI = true;
    } else if (steel == 1 && (method == 6 || method == 8)) {
        g.KTB = g.BodyKind = true;
    } else if (steel == 2 && method == 1 && (spec == 2 || spec == 3)) {
        g.SEEE = true;
    } else if (steel == 1 && method == 19) {
        g.SSL = g.Kusabi = g.Restraint = true;
    }
    return g;
}

// Both catalogues must open before `work` runs, even if it reads only one. A VbError from `work`
// is shown and becomes false; other exceptions pass on. Callers clear their list beforehand, so a
// failure leaves it empty instead of showing entries of an earlier choice.
template <class Work> bool MaterialCascade::withCatalogues(Work&& work)
{
    catalogdb::CatalogDatabase tmst;
    catalogdb::CatalogDatabase tendon;
    if (!basDB::EnsureConnection(tmst, files_.Tmst(), *sink_) ||
        !basDB::EnsureConnection(tendon, files_.Tendon(), *sink_))
        return false;
    try {
        work(tmst, tendon);
        return true;
    } catch (const VbError& e) {
        sink_->show(CheckControl::Information(e.what()));
        return false;
    }
}

namespace cascade_detail {

void FillPicks(PickList& list, const std::vector<CatalogPick>& picks)
{
    list.Clear();
    for (const CatalogPick& p : picks)
        list.Entries.push_back({p.Text, p.Data});
}

} // namespace cascade_detail
using cascade_detail::FillPicks;

void MaterialCascade::FillSteelList(ConditionsForm& form)
{
    form.Kouzai.Clear();
    form.SteelCode = -1;
    withCatalogues([&](auto& tmst, auto&) { FillPicks(form.Kouzai, SteelTypes(tmst)); });
}

void MaterialCascade::FillMethodList(ConditionsForm& form, std::int16_t steel)
{
    form.KouhouName.Clear();
    form.MethodCode = -1;
    withCatalogues([&](auto& tmst, auto&) { FillPicks(form.KouhouName, MethodsOf(tmst, steel)); });
}

void MaterialCascade::FillSpecList(ConditionsForm& form, std::int16_t steel, std::int16_t method)
{
    form.Kikaku.Clear();
    // Stays enabled if the catalogues cannot be read, so PickSelected then treats the
    // specification as still to be chosen and empties the designations.
    form.Kikaku.Enabled = true;
    form.SpecIndex = -1;
    withCatalogues([&](auto& tmst, auto&) {
        const SpecificationList specs = SpecificationsOf(tmst, steel, method);
        FillPicks(form.Kikaku, specs.Names);
        form.Kikaku.Enabled = specs.Enabled();
    });
}

void MaterialCascade::FillDesignationList(ConditionsForm& form, std::int16_t steel, std::int16_t method,
                                          std::int16_t spec)
{
    form.Yobina.Clear();
    withCatalogues([&](auto&, auto& tendon) {
        FillPicks(form.Yobina, DesignationPicks(DesignationsOf(tendon, steel, method, spec)));
    });
}

// The list is recognised by its address, so `pick` must be the form's own member; a copy changes
// no code and no list.
void MaterialCascade::PickSelected(ConditionsForm& form, PickList& pick)
{
    if (&pick == &form.Yobina) {
        // No busy test: a designation counts once its specification stands.
        if (!form.Kikaku.Enabled || form.Kikaku.ListIndex >= 0)
            form.DesignationNo = form.Yobina.ItemData();
        return;
    }
    // A call for one of the upper lists that arrives during a refill ends here, so it cannot start
    // a second refill inside the first.
    if (form.Loading)
        return;
    form.Loading = true;
    // Clears Loading on every way out, including the early return below and an exception. If it
    // stayed set, later picks of steel, method or specification would be ignored.
    struct Busy {
        ConditionsForm& f;
        ~Busy() { f.Loading = false; }
    } busy{form};
    if (&pick == &form.Kouzai) {
        form.SteelCode = form.Kouzai.ItemData();
        FillMethodList(form, form.SteelCode);
        form.Kikaku.Clear();
        form.Yobina.Clear();
    } else if (&pick == &form.KouhouName) {
        form.MethodCode = form.KouhouName.ItemData();
        // Must precede the designations, because it decides Kikaku.Enabled. The designations are
        // read with specification -1 for methods that offer no choice, and dropped again if there
        // is one.
        FillSpecList(form, form.SteelCode, form.MethodCode);
        FillDesignationList(form, form.SteelCode, form.MethodCode, -1);
        // With several specifications one is chosen first.
        if (form.Kikaku.Enabled)
            form.Yobina.Clear();
    } else if (&pick == &form.Kikaku) {
        if (form.Kikaku.ListIndex >= 0)
            form.SpecIndex = form.Kikaku.ItemData();
        FillDesignationList(form, form.SteelCode, form.MethodCode, form.SpecIndex);
    } else {
        return;
    }
    ShowMethodOptions(form);
    ShowCorrosionKind(form);
}

// Reads the codes from the form, so it has to run after they are stored, as PickSelected does. For
// steel 1 and method 7 only the extension kit option of the four is set.
void MaterialCascade::ShowMethodOptions(ConditionsForm& form)
{
    groups_ = ProductGroupsOf(form.SteelCode, form.MethodCode, form.SpecIndex);
    form.ExtensionKitOption = groups_.ExtensionKit;
    form.CorePlugOption = groups_.CorePlug;
    form.BodyKindOption = groups_.BodyKind;
    form.RestraintOption = groups_.Restraint;
    form.PlateInputsEnabled = PlateInputNeeded(form);
}

// The product groups depend on the three codes alone, so only the plate inputs are worked out
// again here.
void MaterialCascade::HanryokuTypeSelected(ConditionsForm& form)
{
    form.PlateInputsEnabled = PlateInputNeeded(form);
}

void MaterialCascade::ReadTendonDetails(std::int16_t steel, std::int16_t method, std::int16_t spec,
                                        std::int16_t designation, std::int16_t bindType, TendonDetails& details)
{
    withCatalogues([&](auto&, auto& tendon) {
        // The lengths go in with their present values, so one the lookup does not set comes back
        // as it was. Both initialisers go by position and must keep the same order.
        TendonPartLengths l{details.Main,       details.Fixing,       details.Ring,
                            details.RsiMansyon, details.SslShiatutai, details.KusabiSentanLen};
        GetTendonPartLengths(tendon, steel, method, spec, designation, bindType, l);
        details = TendonDetails{l.Main, l.Fixing, l.Ring, l.RsiMansyon, l.SslShiatutai, l.KusabiSentanLen};
    });
}

std::optional<ReferenceRequest> ReferenceRequestOf(const ConditionsForm& form, ReferenceKind kind, MessageSink& sink)
{
    // A disabled specification list needs no pick; an enabled one does.
    if (form.SteelCode == -1 || form.MethodCode == -1 || (form.Kikaku.Enabled && form.Kikaku.ListIndex < 0) ||
        form.Kouzai.ListIndex < 0 || form.KouhouName.ListIndex < 0) {
        sink.show(CheckControl::Information(std::string(kChooseMaterialFirstText)));
        return std::nullopt;
    }
    ReferenceRequest r;
    r.Steel = form.SteelCode;
    r.Method = form.MethodCode;
    r.Spec = form.SpecIndex;
    // Counted from 1, with 0 for no designation: ListIndex -1 gives 0 and the first entry gives 1.
    r.SelectIndex = static_cast<std::int16_t>(form.Yobina.ListIndex + 1);
    const std::string method = form.KouhouName.Text();
    const std::string spec = form.Kikaku.Text();
    if (kind == ReferenceKind::Plate) {
        r.MethodName = "工法名　　　　 ：　" + method;
        if (!spec.empty())
            r.MethodName += "  [" + spec + "]";
    } else {
        r.MethodName = method;
        r.SpecName = spec;
    }
    return r;
}

std::string DiameterFieldText(std::int32_t fai)
{
    return fai == 0 ? std::string() : std::to_string(fai);
}

// Millimetres are shown as metres: 1500 gives "1.5". Dividing by 1000.0 keeps the fraction that
// whole-number division would drop, and 0 leaves the field empty.
std::string ExtraLengthFieldText(std::int32_t yotyouMm)
{
    return yotyouMm == 0 ? std::string() : vb::CStr(yotyouMm / 1000.0);
}

// Stays in millimetres, unlike the extra length: 250 gives "250".
std::string PlateFieldText(std::int32_t mm)
{
    return mm == 0 ? std::string() : std::to_string(mm);
}

} // namespace tarvek::quantity
