#pragma once
// Fixture of the conditions-form tests: a library on a private copy of the
// factory data (catalogues and criteria), loaded as at start-up, with its
// messages recorded, and a stand-in for the windows the form opens that
// records each call and answers as the test says.

#include "anchorcalc/engine/AnchorWindows.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/ConditionsFormServices.h"
#include "anchorcalc/forms/frmAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "common/MessageSink.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::anchor::forms::testing {

namespace fs = std::filesystem;

// The windows of the form, answered by the test.
class FakeConditionsServices : public ConditionsFormServices {
public:
    std::vector<std::string> calls;
    std::int16_t answer = -1; // the OK flag every window gives

    // What the detail dialogs hand back (when set).
    std::function<void(float& sigmaca)> onSSLCE;
    std::int16_t sslceType = -1;
    std::function<void(std::int16_t&)> onOPC;
    std::function<void(std::int16_t&, std::int16_t&, std::int16_t&, float&, float&, float&, float&, float&, float&,
                       float&)>
        onSSLPM;
    std::int16_t sslpmAncType = -1;
    std::function<void(float& tauR, float& tauTa)> onRSI;
    float rsiTau = -1.0f;
    std::function<void(std::uint8_t&, float&)> onKUSABI;
    std::function<void(std::int16_t&)> onSEEE;

    // The selection windows: they tick the list they are given.
    std::function<void(CSelectAncList&, std::int16_t&)> onAllList;
    std::function<void(CSelectAncList&, std::int16_t&, CDataCheck&)> onSearchList;
    std::vector<std::string> listOffered; // "number:type" of every ticked type offered

    // The pickers.
    float pickedValue = 0.0f;
    QString pickedText;
    float pickInValue = -1.0f;
    std::int16_t bondChoice = -100;
    float bondIn = -1.0f;
    float bondPicked = 0.0f;
    std::int32_t diameter = 135;

    // The explanations shown.
    std::vector<ConditionsExplanation> explanations;

    // The calculation: what it leaves in the state, and whether rows came.
    std::function<bool()> onCalculation;

    std::int16_t DlgSetSSLCE(QWidget*, float& Sigmaca, std::int16_t kouhoutype) override
    {
        calls.push_back("DlgSetSSLCE");
        sslceType = kouhoutype;
        if (onSSLCE)
            onSSLCE(Sigmaca);
        return answer;
    }
    std::int16_t DlgSetOPC(QWidget*, std::int16_t& IntNType) override
    {
        calls.push_back("DlgSetOPC");
        if (onOPC)
            onOPC(IntNType);
        return answer;
    }
    std::int16_t DlgSetSSLPM(QWidget*, std::int16_t AncType, std::int16_t& genba, std::int16_t& kyokugen,
                             std::int16_t& doshitu, float& tt, float& fs, float& mk, float& qu, float& poisson,
                             float& fai, float& c) override
    {
        calls.push_back("DlgSetSSLPM");
        sslpmAncType = AncType;
        if (onSSLPM)
            onSSLPM(genba, kyokugen, doshitu, tt, fs, mk, qu, poisson, fai, c);
        return answer;
    }
    std::int16_t DlgSetRSI(QWidget*, float tau, float& TauR, float& tauTa) override
    {
        calls.push_back("DlgSetRSI");
        rsiTau = tau;
        if (onRSI)
            onRSI(TauR, tauTa);
        return answer;
    }
    float kusabiTau = -1.0f;
    std::int16_t DlgSetKUSABI(QWidget*, float tau, std::uint8_t& kType, float& k) override
    {
        calls.push_back("DlgSetKUSABI");
        kusabiTau = tau;
        if (onKUSABI)
            onKUSABI(kType, k);
        return answer;
    }
    std::int16_t DlgSetSEEE(QWidget*, std::int16_t& IntKousokuType) override
    {
        calls.push_back("DlgSetSEEE");
        if (onSEEE)
            onSEEE(IntKousokuType);
        return answer;
    }
    std::int16_t frmSelectAnchorList(QWidget*, catalogdb::CatalogDatabase& connection, CSelectAncList& list,
                                     std::int16_t& selectAncNumType, CDataCheck& filter, const IdConvertor&) override
    {
        calls.push_back("frmSelectAnchorList");
        EXPECT_TRUE(connection.isOpen());
        noteOffered(list);
        if (onSearchList)
            onSearchList(list, selectAncNumType, filter);
        return answer;
    }
    std::int16_t frmAllAnchorList(QWidget*, CSelectAncList& list, std::int16_t& selectAncNumType) override
    {
        calls.push_back("frmAllAnchorList");
        noteOffered(list);
        if (onAllList)
            onAllList(list, selectAncNumType);
        return answer;
    }
    std::int16_t PickCriteriaValue(QWidget*, CriteriaPicker picker, float& value, QString& entryText) override
    {
        calls.push_back("PickCriteriaValue:" + std::to_string(static_cast<int>(picker)));
        pickInValue = value;
        value = pickedValue;
        entryText = pickedText;
        return answer;
    }
    std::int16_t PickBondStress(QWidget*, std::int16_t bondTableChoice, float& tauB) override
    {
        calls.push_back("PickBondStress");
        bondChoice = bondTableChoice;
        bondIn = tauB;
        tauB = bondPicked;
        return answer;
    }
    void ShowExplanation(QWidget*, ConditionsExplanation which, const QPoint&) override
    {
        calls.push_back("ShowExplanation");
        explanations.push_back(which);
    }
    std::int16_t frmHosokuSakukou(QWidget*, std::int32_t& d) override
    {
        calls.push_back("frmHosokuSakukou");
        d = diameter;
        return answer;
    }
    bool RunCalculation(QWidget*) override
    {
        calls.push_back("RunCalculation");
        return onCalculation ? onCalculation() : true;
    }

    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

private:
    void noteOffered(const CSelectAncList& list)
    {
        listOffered.clear();
        for (const auto& method : list) {
            for (const auto& type : *method->PCTypeList()) {
                if (type->IsCheck)
                    listOffered.push_back(std::to_string(method->AncNo) + ":" + std::to_string(type->PCTypeNo));
            }
        }
    }
};

// Ticks, in a selection window's list, the types given as (method number,
// type position from 1).
inline void tick(CSelectAncList& list, const std::vector<std::pair<int, int>>& picks)
{
    for (const auto& method : list) {
        for (const auto& [number, position] : picks) {
            if (method->AncNo == number && position <= method->PCTypeList()->Count())
                method->PCTypeList()->Item(static_cast<std::int16_t>(position))->IsCheck = true;
        }
    }
}

class ConditionsFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = scratch / "DividoDova";
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova", dir, fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
        }
        lib.DataPath(dir);
        lib.MainEXEPath(scratch.path());
        ASSERT_TRUE(lib.DataInit_LoadAnchorMDB());
        typANCINF fresh;
        lib.DataInit_DefaultData(fresh);
        lib.Set_pintUnit(1);
        sink.messages.clear();
    }

    AnchorState& state() { return MutableState(lib); }
    // The library's case: what a form opens on, and what it hands back.
    typANCINF& rec() { return MutableState(lib).CurrentAncData; }
    // The case as the form last opened edits it (the library's while none
    // is open).
    const typANCINF& edited() const
    {
        return open_ != nullptr ? open_->editedCase() : MutableState(lib).CurrentAncData;
    }

    // The window loaded on the current case, not shown.
    std::unique_ptr<frmAnchor> openForm()
    {
        auto form = std::make_unique<frmAnchor>(nullptr, lib, services);
        EXPECT_TRUE(form->Load());
        open_ = form.get();
        return form;
    }

    template <class T> static T* child(QWidget& parent, const QString& name)
    {
        T* w = parent.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static widgets::NumberBox* box(QWidget& form, const char* name)
    {
        return child<widgets::NumberBox>(form, QString::fromLatin1(name));
    }
    static widgets::SpreadGrid* grid(QWidget& form)
    {
        return child<widgets::SpreadGrid>(form, QStringLiteral("sprTen2"));
    }
    static void click(QWidget& form, const char* name)
    {
        child<QAbstractButton>(form, QString::fromLatin1(name))->click();
    }

    // Brings a tab to the front, as a click on it would (only its frames
    // are enabled).
    static void showTab(QWidget& form, int index)
    {
        child<QTabWidget>(form, QStringLiteral("SSTabAnchor"))->setCurrentIndex(index);
    }

    // Types `text` into an entry and leaves it, as the user would.
    static bool enter(widgets::NumberBox& entry, const QString& text)
    {
        entry.lineEdit()->setText(text);
        return entry.checkEntry();
    }

    // Types `text` into an entry as keystrokes would (the entry's change
    // handlers run), without leaving it.
    static void type(widgets::NumberBox& entry, const QString& text)
    {
        entry.lineEdit()->setText(text);
        emit entry.lineEdit()->textEdited(text);
    }

    // An entry of the case as the method table names it.
    typTENINF tendon(std::int16_t code, std::int16_t meCode, std::int16_t type, float bondSI = 0.5f)
    {
        typTENINF e;
        e.intCode = code;
        e.intMeCode = meCode;
        e.intStaNo = type;
        e.sngStrsAdh = {5.0f, bondSI};
        for (const auto& row : state().Methods.MethodTable) {
            if (row.intCode == code && row.intMeCode == meCode) {
                e.strAncName = row.strMeName;
                e.strStaName = row.usrSta[static_cast<std::size_t>(type)].strStaName;
                e.TeityakuType = row.usrSta[static_cast<std::size_t>(type)].intTeityakugu;
            }
        }
        e.LiftoffIndex = 0;
        e.FixingIndex = 0;
        return e;
    }

    void setEntries(const std::vector<typTENINF>& entries)
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            rec().usrTENDON[i] = entries[i];
        rec().intTendonNum = static_cast<std::int16_t>(entries.size());
    }

    // A landslide case that passes the record check: KP type 0.
    void validLandslideCase()
    {
        typANCINF& r = rec();
        r.bytExtType = 0;
        r.sngGIncLow = 30.0f;
        r.sngGIncUpp = 30.0f;
        r.sngGIncInt = 5.0f;
        r.usrCond[1].sngResFri = 0.5f;
        r.usrCond[0].sngDSafetyFac = 2.5f;
        setEntries({tendon(1, 18, 0)});
    }

    // A retaining-wall case that passes the record check: KP type 0.
    void validWallCase()
    {
        typANCINF& r = rec();
        r.bytExtType = 1;
        r.sngIncLow = 10.0f;
        r.sngIncUpp = 20.0f;
        r.sngIncInt = 5.0f;
        r.usrHor[0].bytHorUnit = 0;
        r.usrHor[1].sngHori = 100.0f;
        r.sngHInterval = 2.0f;
        r.usrCond[1].sngResFri = 0.5f;
        r.usrCond[0].sngDSafetyFac = 2.5f;
        setEntries({tendon(1, 18, 0)});
    }

    QPointer<frmAnchor> open_;

    bool anyMessageContains(const std::string& text) const
    {
        for (const auto& m : sink.messages)
            if (m.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    test_support::ScratchDir scratch;
    fs::path dir;
    RecordingMessageSink sink;
    clsAnchor lib{sink};
    FakeConditionsServices services;
};

// The window layer as clsAnchor sees it: shows the conditions form, lets the
// test act on it, and ends it the way the test says, without a modal loop.
class ScriptedWindows : public AnchorWindows {
public:
    explicit ScriptedWindows(ConditionsFormServices& services) : services_(services) {}
    std::function<void(frmAnchor&)> act;

    bool ShowConditionsForm(clsAnchor& lib) override
    {
        frmAnchor form(nullptr, lib, services_);
        if (!form.Load())
            return false;
        if (act)
            act(form);
        return form.result() == -1;
    }
    void ShowResultDialog(ResultSession&) override {}
    void ShowLengthDialog(ResultSession&, std::int16_t, std::int16_t) override {}
    void ShowCriteriaEditor(clsAnchor&, CriteriaEditor) override {}
    void ShowSearchConditionTable(clsAnchor&, catalogdb::CatalogDatabase&) override {}
    void ShowReportPreview(clsAnchor&) override {}
    std::int16_t OutputReportDoc(clsAnchor&, std::int32_t) override { return 0; }

private:
    ConditionsFormServices& services_;
};

} // namespace tarvek::anchor::forms::testing
