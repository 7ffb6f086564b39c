#include "cad/slopecommands/engine/anchorplan/AncType.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Rounding.h"

#include <cstdio>
#include <string>

namespace tarvek::cad::slope {

namespace {

const char* const kAncTypeTotalName = "合計";

double ancTypeRoundTenth(double value)
{
    return Marume45(value, -1, 1, 0);
}

[[noreturn]] void ancTypeThrowIndex(const char* what, int index, int size)
{
    throw CadError(CadError::Kind::InvalidArgument, std::string(what) + ": index " + std::to_string(index) +
                                                        " outside the " + std::to_string(size) + " anchor types");
}

bool ancTypeSameSoil(const SoilLengths& a, const SoilLengths& b)
{
    for (int i = 0; i < kSoilCount; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// The count and sums of the anchors that enter the type table, added in
// row-then-column order (the order the anchors are sorted in before the test
// of freshness). Building and testing go through this one function so that
// unchanged anchors give the same bits.
CAncType ancTypeAnchorTotal(const CAncArray& anchors)
{
    std::vector<const CAnchor*> order;
    order.reserve(static_cast<std::size_t>(anchors.GetSize()));
    for (int i = 0; i < anchors.GetSize(); ++i) {
        order.push_back(&anchors.GetAnc(i));
    }
    ExchangeSort(order, [](const CAnchor* x, const CAnchor* y) { return AnchorRowColumnBefore(*x, *y); });

    CAncType total;
    total.m_strTypeName = kAncTypeTotalName;
    total.m_nHonsu = 0;
    total.m_dAncLenSum = 0.0;
    total.m_dZentyouSum = 0.0;
    total.m_dHanAtusaSum = 0.0;
    total.m_dSakukoutyouSum = 0.0;
    total.m_dSoilSum.fill(0.0);
    for (const CAnchor* a : order) {
        if (a->m_nKind == kAncNone || !a->IsDataOK()) {
            continue;
        }
        ++total.m_nHonsu;
        total.m_dAncLenSum += a->m_dAncLen;
        total.m_dZentyouSum += a->m_dZentyou;
        total.m_dHanAtusaSum += a->m_dHanAtusa;
        total.m_dSakukoutyouSum += a->m_dSakukoutyou;
        for (int k = 0; k < kSoilCount; ++k) {
            if (!IsUnset(a->m_dSoil[k])) {
                total.m_dSoilSum[k] += a->m_dSoil[k];
            }
        }
    }
    return total;
}

bool ancTypeSameTotals(const CAncType& a, const CAncType& b)
{
    return a.m_nHonsu == b.m_nHonsu && a.m_dAncLenSum == b.m_dAncLenSum && a.m_dZentyouSum == b.m_dZentyouSum &&
           a.m_dHanAtusaSum == b.m_dHanAtusaSum && a.m_dSakukoutyouSum == b.m_dSakukoutyouSum &&
           ancTypeSameSoil(a.m_dSoilSum, b.m_dSoilSum);
}

std::string ancTypeFormat(double value, int decimals)
{
    char text[512];
    const int n = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (n < 0 || n >= static_cast<int>(sizeof text)) {
        return {};
    }
    return std::string(text, static_cast<std::size_t>(n));
}

} // namespace

// --- CAncType ---

void CAncType::InitData()
{
    *this = CAncType();
}

std::unique_ptr<CAncType> CAncType::Copy() const
{
    return std::make_unique<CAncType>(*this);
}

void CAncType::Copy(const CAncType& from)
{
    *this = from;
}

double CAncType::GetValue(int item) const
{
    switch (item) {
    case kTypeItemZentyou:
        return m_dZentyou;
    case kTypeItemAncLen:
        return m_dAncLen;
    case kTypeItemHanAtusa:
        return m_dHanAtusa;
    case kTypeItemSakukoutyou:
        return m_dSakukoutyou;
    default:
        if (item >= kTypeItemSoil0 && item < kTypeItemSoil0 + kSoilCount) {
            return m_dSoil[static_cast<std::size_t>(item - kTypeItemSoil0)];
        }
        return kUnsetDouble;
    }
}

double CAncType::GetSum(int item) const
{
    switch (item) {
    case kTypeItemZentyou:
        return m_dZentyouSum;
    case kTypeItemAncLen:
        return m_dAncLenSum;
    case kTypeItemHanAtusa:
        return m_dHanAtusaSum;
    case kTypeItemSakukoutyou:
        return m_dSakukoutyouSum;
    default:
        if (item >= kTypeItemSoil0 && item < kTypeItemSoil0 + kSoilCount) {
            return m_dSoilSum[static_cast<std::size_t>(item - kTypeItemSoil0)];
        }
        return kUnsetDouble;
    }
}

void CAncType::AdjustSoil()
{
    if (m_nHonsu <= 0) {
        return; // no anchors to average over
    }
    double s = m_dHanAtusa;
    for (int k = 0; k < kSoilCount; ++k) {
        if (m_dSoilSum[k] > 0.0) {
            m_dSoil[k] = ancTypeRoundTenth(m_dSoilSum[k] / m_nHonsu);
            s += m_dSoil[k];
        } else {
            m_dSoil[k] = kUnsetDouble;
        }
    }
    if (IsUnset(m_dHanAtusa) || IsUnset(m_dAncLen) || s == m_dAncLen) {
        return;
    }
    double largest = m_dHanAtusa;
    int largestSoil = -1;
    for (int k = 0; k < kSoilCount; ++k) {
        if (!IsUnset(m_dSoil[k]) && m_dSoil[k] > largest) {
            largest = m_dSoil[k];
            largestSoil = k;
        }
    }
    if (largestSoil < 0) {
        m_dHanAtusa = m_dHanAtusa + (m_dAncLen - s);
    } else {
        m_dSoil[static_cast<std::size_t>(largestSoil)] += m_dAncLen - s;
    }
}

bool CAncType::IsSame(const CAncType& o) const
{
    return m_strTypeName == o.m_strTypeName && m_nHonsu == o.m_nHonsu && m_dAncLen == o.m_dAncLen &&
           m_dZentyou == o.m_dZentyou && m_dHanAtusa == o.m_dHanAtusa && m_dSakukoutyou == o.m_dSakukoutyou &&
           ancTypeSameSoil(m_dSoil, o.m_dSoil) && m_dAncLenSum == o.m_dAncLenSum && m_dZentyouSum == o.m_dZentyouSum &&
           m_dHanAtusaSum == o.m_dHanAtusaSum && m_dSakukoutyouSum == o.m_dSakukoutyouSum &&
           ancTypeSameSoil(m_dSoilSum, o.m_dSoilSum);
}

// --- CAncTypeArray ---

CAncTypeArray::CAncTypeArray()
{
    InitTotal();
    CalcTotal();
}

CAncTypeArray::CAncTypeArray(const CAncTypeArray& other)
{
    Copy(other);
}

CAncTypeArray& CAncTypeArray::operator=(const CAncTypeArray& other)
{
    if (this != &other) {
        Copy(other);
    }
    return *this;
}

CAncType& CAncTypeArray::GetType(int index)
{
    if (index < 0 || index >= GetSize()) {
        ancTypeThrowIndex("GetType", index, GetSize());
    }
    return *m_types[static_cast<std::size_t>(index)];
}

const CAncType& CAncTypeArray::GetType(int index) const
{
    if (index < 0 || index >= GetSize()) {
        ancTypeThrowIndex("GetType", index, GetSize());
    }
    return *m_types[static_cast<std::size_t>(index)];
}

int CAncTypeArray::Add(std::unique_ptr<CAncType> type)
{
    if (!type) {
        throw CadError(CadError::Kind::InvalidArgument, "Add: no anchor type");
    }
    m_types.push_back(std::move(type));
    return GetSize() - 1;
}

void CAncTypeArray::SetAt(int index, std::unique_ptr<CAncType> type)
{
    if (index < 0 || index >= GetSize()) {
        ancTypeThrowIndex("SetAt", index, GetSize());
    }
    if (!type) {
        throw CadError(CadError::Kind::InvalidArgument, "SetAt: no anchor type");
    }
    m_types[static_cast<std::size_t>(index)] = std::move(type);
}

void CAncTypeArray::RemoveAt(int index)
{
    if (index < 0 || index >= GetSize()) {
        ancTypeThrowIndex("RemoveAt", index, GetSize());
    }
    m_types.erase(m_types.begin() + index);
}

void CAncTypeArray::InsertAt(int index, std::unique_ptr<CAncType> type)
{
    if (index < 0 || index > GetSize()) {
        ancTypeThrowIndex("InsertAt", index, GetSize());
    }
    if (!type) {
        throw CadError(CadError::Kind::InvalidArgument, "InsertAt: no anchor type");
    }
    m_types.insert(m_types.begin() + index, std::move(type));
}

void CAncTypeArray::DeleteAll()
{
    m_types.clear();
}

int CAncTypeArray::Copy(const CAncTypeArray& source)
{
    if (&source == this) {
        return GetSize();
    }
    std::vector<std::unique_ptr<CAncType>> types;
    types.reserve(source.m_types.size());
    for (const auto& t : source.m_types) {
        types.push_back(t->Copy());
    }
    m_types = std::move(types);
    m_total = source.m_total;
    return GetSize();
}

bool CAncTypeArray::IsSame(const CAncTypeArray& other) const
{
    if (!m_total.IsSame(other.m_total) || m_types.size() != other.m_types.size()) {
        return false;
    }
    for (std::size_t i = 0; i < m_types.size(); ++i) {
        if (!m_types[i]->IsSame(*other.m_types[i])) {
            return false;
        }
    }
    return true;
}

void CAncTypeArray::MakeType(const CAncArray& anchors)
{
    std::vector<std::unique_ptr<CAncType>> types;
    for (int i = 0; i < anchors.GetSize(); ++i) {
        const CAnchor& a = anchors.GetAnc(i);
        if (a.m_nKind == kAncNone || !a.IsDataOK()) {
            continue;
        }
        auto t = std::make_unique<CAncType>();
        t->m_nHonsu = 1;
        t->m_dAncLen = t->m_dAncLenSum = a.m_dAncLen;
        t->m_dZentyou = t->m_dZentyouSum = a.m_dZentyou;
        t->m_dHanAtusa = t->m_dHanAtusaSum = a.m_dHanAtusa;
        t->m_dSakukoutyou = t->m_dSakukoutyouSum = a.m_dSakukoutyou;
        t->m_dSoil = a.m_dSoil;
        t->m_dSoilSum = a.m_dSoil;
        types.push_back(std::move(t));
    }
    m_types = std::move(types);
    // The total row is summed over the anchors themselves, the way IsSameAnc
    // sums them, and is kept from here on: re-adding the types' sums after a
    // merge can differ in the last bit and would make every later visit of the
    // type table rebuild it, dropping the user's merges and names.
    m_total = ancTypeAnchorTotal(anchors);
    SortType(0);
}

int CAncTypeArray::TogoAll(bool keepHanAtusa, bool keepSoil)
{
    for (int i = 0; i < GetSize() - 1; ++i) {
        const CAncType start = GetType(i);
        int j = i + 1;
        while (j < GetSize()) {
            const CAncType& tj = GetType(j);
            bool skip = tj.m_dAncLen != start.m_dAncLen;
            if (!skip && keepHanAtusa) {
                skip = tj.m_dHanAtusa != start.m_dHanAtusa;
            }
            if (!skip && keepSoil) {
                for (int k = 0; k < kSoilCount; ++k) {
                    if (IsUnset(tj.m_dSoil[k]) != IsUnset(start.m_dSoil[k])) {
                        skip = true;
                        break;
                    }
                }
            }
            if (skip) {
                ++j;
                continue;
            }
            auto merged = TogoType(i, j);
            SetAt(i, std::move(merged));
            RemoveAt(j);
        }
    }
    return GetSize() - 1;
}

std::unique_ptr<CAncType> CAncTypeArray::TogoType(int i, int j) const
{
    const CAncType& ti = GetType(i);
    const CAncType& tj = GetType(j);
    auto t = ti.Copy();
    t->m_nHonsu += tj.m_nHonsu;
    t->m_dAncLenSum += tj.m_dAncLenSum;
    t->m_dZentyouSum += tj.m_dZentyouSum;
    t->m_dHanAtusaSum += tj.m_dHanAtusaSum;
    t->m_dSakukoutyouSum += tj.m_dSakukoutyouSum;
    for (int k = 0; k < kSoilCount; ++k) {
        if (!IsUnset(tj.m_dSoilSum[k])) {
            t->m_dSoilSum[k] = IsUnset(ti.m_dSoilSum[k]) ? tj.m_dSoilSum[k] : ti.m_dSoilSum[k] + tj.m_dSoilSum[k];
        }
    }
    if (t->m_nHonsu > 0) {
        t->m_dHanAtusa = ancTypeRoundTenth(t->m_dHanAtusaSum / t->m_nHonsu);
        t->m_dSakukoutyou = ancTypeRoundTenth(t->m_dSakukoutyouSum / t->m_nHonsu);
    }
    t->AdjustSoil();
    return t;
}

int CAncTypeArray::SortType(int flag)
{
    if (flag == 0) {
        ExchangeSort(m_types, [](const std::unique_ptr<CAncType>& x, const std::unique_ptr<CAncType>& y) {
            return x->m_dAncLen > y->m_dAncLen || (x->m_dAncLen == y->m_dAncLen && x->m_nHonsu < y->m_nHonsu);
        });
    } else {
        ExchangeSort(m_types, [](const std::unique_ptr<CAncType>& x, const std::unique_ptr<CAncType>& y) {
            return x->m_dAncLen < y->m_dAncLen || (x->m_dAncLen == y->m_dAncLen && x->m_nHonsu > y->m_nHonsu);
        });
    }
    return GetSize() - 1;
}

void CAncTypeArray::SetYobina(int basis, const std::string& suffix, int branch)
{
    SortType(1);
    const auto lengthText = [basis](const CAncType& t) {
        if (basis == 1) {
            return ancTypeFormat(t.m_dAncLen, 1);
        }
        return ancTypeFormat(t.m_dZentyou, GetKeta(t.m_dZentyouSum));
    };
    if (branch != 1) {
        for (auto& t : m_types) {
            t->m_strTypeName = lengthText(*t) + "m" + suffix;
        }
        return;
    }
    int counter = 1;
    bool inGroup = false;
    for (std::size_t i = 0; i < m_types.size(); ++i) {
        CAncType& t = *m_types[i];
        const std::string plain = lengthText(t) + "m" + suffix;
        const bool nextSame = i + 1 < m_types.size() && m_types[i + 1]->m_dAncLen == t.m_dAncLen;
        if (nextSame) {
            t.m_strTypeName = plain + "－" + std::to_string(counter);
            ++counter;
            inGroup = true;
            continue;
        }
        t.m_strTypeName = inGroup ? plain + "－" + std::to_string(counter) : plain;
        inGroup = false;
        counter = 1;
    }
}

int CAncTypeArray::GetKeta(double value)
{
    return ShownDecimals(value);
}

void CAncTypeArray::InitTotal()
{
    m_total = CAncType();
    m_total.m_strTypeName = kAncTypeTotalName;
}

int CAncTypeArray::CalcTotal()
{
    m_total.m_strTypeName = kAncTypeTotalName;
    m_total.m_nHonsu = 0;
    m_total.m_dAncLenSum = 0.0;
    m_total.m_dZentyouSum = 0.0;
    m_total.m_dHanAtusaSum = 0.0;
    m_total.m_dSakukoutyouSum = 0.0;
    m_total.m_dSoilSum.fill(0.0);
    for (const auto& t : m_types) {
        m_total.m_nHonsu += t->m_nHonsu;
        const auto add = [](double& sum, double v) {
            if (!IsUnset(v)) {
                sum += v;
            }
        };
        add(m_total.m_dAncLenSum, t->m_dAncLenSum);
        add(m_total.m_dZentyouSum, t->m_dZentyouSum);
        add(m_total.m_dHanAtusaSum, t->m_dHanAtusaSum);
        add(m_total.m_dSakukoutyouSum, t->m_dSakukoutyouSum);
        for (int k = 0; k < kSoilCount; ++k) {
            add(m_total.m_dSoilSum[k], t->m_dSoilSum[k]);
        }
    }
    return GetSize();
}

int CAncTypeArray::GetSoilExist(std::array<int, kSoilCount>& exist) const
{
    exist.fill(0);
    for (const auto& t : m_types) {
        for (int k = 0; k < kSoilCount; ++k) {
            if (!IsUnset(t->m_dSoil[k])) {
                exist[k] = 1;
            }
        }
    }
    return GetSize();
}

bool CAncTypeArray::IsSameAnc(CAncArray& anchors) const
{
    anchors.SortAnc(1);
    return ancTypeSameTotals(m_total, ancTypeAnchorTotal(anchors));
}

} // namespace tarvek::cad::slope
