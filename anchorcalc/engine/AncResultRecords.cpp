/*
 * Copies the two bond-length groups between a result row and standalone group records, so that a
 * caller can save or replace a group in one step.
 */
#include "anchorcalc/engine/AncResultRecords.h"

namespace tarvek::anchor {

typLsaGroup GetLsaGroup(const typCALRES& row)
{
    return {row.intLsaCase, row.lngLsa, row.sngLsa, row.intLsaErr};
}

void SetLsaGroup(typCALRES& row, const typLsaGroup& g)
{
    row.intLsaCase = g.intLsaCase;
    row.lngLsa = g.lngLsa;
    row.sngLsa = g.sngLsa;
    row.intLsaErr = g.intLsaErr;
}

typLaGroup GetLaGroup(const typCALRES& row)
{
    // The values are matched by position, so this list must follow the member order of typLaGroup;
    // two swapped floats would still compile.
    return {row.intLaCase, row.lngLa, row.sngLa, row.intLaErr, row.sngLaReq, row.sngLaRnd, row.sngLaDes};
}

void SetLaGroup(typCALRES& row, const typLaGroup& g)
{
    row.intLaCase = g.intLaCase;
    row.lngLa = g.lngLa;
    row.sngLa = g.sngLa;
    row.intLaErr = g.intLaErr;
    row.sngLaReq = g.sngLaReq;
    row.sngLaRnd = g.sngLaRnd;
    row.sngLaDes = g.sngLaDes;
}

} // namespace tarvek::anchor
