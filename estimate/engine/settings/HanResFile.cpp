#include "estimate/engine/settings/HanResFile.h"

#include "common/SeqFile.h"
#include "common/VbError.h"

namespace tarvek::estimate {

void PresetHanResRecords(typCOND_COMM& comm, typCOND_FRAME& frame)
{
    comm = typCOND_COMM{};
    comm.bytBroadKind = broad_kind::kFrame;
    comm.bytUnit = 0;
    comm.intStepNumAnc = 0;
    comm.intStepNumFrame = 1;
    comm.intStepNo = 1;
    frame = typCOND_FRAME{};
    frame.usrComm.bytIsWork = 1;
}

bool ReadHanResFile(const std::filesystem::path& file, typCOND_COMM& comm, typCOND_FRAME& frame)
{
    try {
        SeqReader in = SeqReader::open(file);
        const std::uint8_t si = in.readByte();
        if (si > 1)
            return false;
        comm.bytSI = si;
        frame.intNo = in.readInteger();
        frame.intStdd1 = in.readInteger();
        frame.intStdd2 = in.readInteger();
        frame.sglColNum = in.readSingle();
        typFRAME_SIZE& size = frame.usrMainSize;
        size.intSpanNum = in.readInteger();
        for (float* value : {&size.sglSpanL1, &size.sglSpanL2, &size.sglTopHari1, &size.sglTopHari2, &size.sglBtmHari1,
                             &size.sglBtmHari2, &size.sglWidth, &size.sglHeight, &size.sglVert, &size.sglHorz})
            *value = in.readSingle();
        frame.usrComm.sglAncNum = in.readSingle();
        frame.usrComm.sglTd[si] = in.readSingle();
        size.intGRASPTekkin = in.readInteger();
        size.sglBP_t = in.readSingle();
        frame.intKoalaDoshitu = in.readInteger();
        frame.sngKoalaUnpan = in.readSingle();
        frame.sngKoalaKoubai = in.readSingle();
        frame.sngKoalaKimenMenseki = in.readSingle();
        frame.sngPlateW = in.readSingle();
        frame.intJointRodo = in.readInteger();
        frame.sngSheetMenseki = in.readSingle();
        frame.IsAPLSheetRodo = in.readBoolean() ? -1 : 0;
        frame.IsUragome = in.readBoolean() ? -1 : 0;
        frame.UragomeRitu = in.readInteger();
        frame.MortarH = in.readInteger();
        for (int i = 1; i <= 5; ++i) {
            frame.UragomeSize[i] = in.readLong();
            frame.UragomeTanka[i] = in.readLong();
            frame.UragomeDayConstruct[i] = in.readSingle();
        }
        frame.UragomeTankaType = in.readInteger();
        frame.MortarHIndex = in.readInteger();
        frame.GRASP_c = in.readDouble();
        return true;
    } catch (const VbError&) {
        // Missing, damaged or short: half a row must not be estimated.
        return false;
    }
}

} // namespace tarvek::estimate
