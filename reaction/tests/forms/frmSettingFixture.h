/*
 * Opens the settings dialog on a case that the test shapes first, and works its controls by object
 * name as a user would. A test edits rec, rec2, seinou or uragome and then calls open(), which
 * copies the two records into the library state and builds a new dialog; seinou and uragome are
 * already bound to the state by the constructor. The helpers look up children in the current
 * dialog, so open() has to run before them, and pointers fetched before a second open() no longer
 * hold. RecordingPartners gives prepared answers in place of the partner windows and notes the
 * calls, while messages collect in sink.
 */
#pragma once
// The settings dialog on a library case with recording partners: the fixture
// of the settings dialog's tests.

#include "reaction/forms/settings/frmSetting.h"

#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "common/forms/WebLink.h"
#include "common/notentered.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/settings/ProductOverviewPanel.h"
#include "reaction/forms/settings/SettingFigures.h"
#include "reaction/forms/settings/SettingPartners.h"
#include "reaction/forms/settings/frmSettingContact.h"
#include "reaction/forms/settings/frmSettingKoala.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include <fstream>

#include <gtest/gtest.h>

namespace tarvek::reaction::forms::setting_test {

// Records which partner windows the dialog asked for.
class RecordingPartners : public StandInSettingPartners {
public:
    using StandInSettingPartners::StandInSettingPartners;
    void ShowCatalogue(QWidget*, std::int16_t hanType, std::optional<std::int16_t> subType) override
    {
        catalogues.emplace_back(hanType, subType);
    }
    // Answers with fixed values and -1, the code for acceptance. Es is handed back too, which lets
    // a test check that the dialog leaves its own value alone.
    std::int16_t ShowRebarValues(QWidget*, std::string& name, float& fyk, float& es) override
    {
        name = "SD345";
        fyk = 345.0f;
        es = 200.0f;
        return -1;
    }
    void ShowBackFillPrices(QWidget*, std::int16_t shape) override { shapes.push_back(shape); }
    std::int16_t ShowConcreteAllowables(QWidget*, std::int16_t bodyType, std::array<float, 6>& values) override
    {
        // Noted before the cancel check, so a cancelled call is recorded as well.
        concreteBodyTypes.push_back(bodyType);
        if (!concreteRow)
            return 0;
        values = *concreteRow;
        return -1;
    }
    // The product details answer `detailAnswer` after choosing `detailChoice`.
    std::int16_t ShowPCSettings(QWidget*, std::int16_t& joint) override
    {
        // The joint is noted as it came in, before the answer may overwrite it. The -1 fills the
        // place of the first value, which this call does not have.
        details.push_back({-1, joint});
        if (detailAnswer == -1)
            joint = detailChoice;
        return detailAnswer;
    }
    std::int16_t ShowPUCSettings(QWidget*, std::int16_t first, std::int16_t& joint) override
    {
        details.push_back({first, joint});
        // The joint changes only on acceptance; with another answer the caller keeps what it
        // passed in.
        if (detailAnswer == -1)
            joint = detailChoice;
        return detailAnswer;
    }
    std::vector<std::pair<std::int16_t, std::optional<std::int16_t>>> catalogues;
    std::vector<std::int16_t> shapes;
    std::vector<std::pair<std::int16_t, std::int16_t>> details; // (PUC's first value or -1, joint)
    std::int16_t detailAnswer = -1;
    std::int16_t detailChoice = 1;
    std::optional<std::array<float, 6>> concreteRow; // nullopt: the user cancels
    std::vector<std::int16_t> concreteBodyTypes;
};

class SettingTest : public ::testing::Test {
protected:
    SettingTest()
    {
        // The defaults are filled in first and single values laid over them afterwards.
        MakeDefaultRecords(rec, rec2);
        rec.Siji = 250.0f;
        auto& state = MutableState(lib);
        state.CurSeinouKeisuu = seinou;
        state.CurUragome = uragome;
        // 1 selects SI units (N/mm2) and 0 selects kgf/cm2.
        state.UnitType = 1;
    }

    frmSetting& open()
    {
        auto& state = MutableState(lib);
        state.HanInf = rec;
        state.Han2Inf = rec2;
        // The new dialog is fully built before the assignment destroys the previous one.
        dialog = std::make_unique<frmSetting>(lib, partners);
        return *dialog;
    }
    template <typename T> T* child(const QString& name) { return dialog->findChild<T*>(name); }
    // isVisibleTo asks whether the widget would show if the dialog did, so the dialog need not be
    // on screen. A widget on a tab page that is not current still counts as not shown; such tests
    // ask isHidden instead.
    bool shown(const QString& name) { return child<QWidget>(name)->isVisibleTo(dialog.get()); }
    // Button 0 is OK and button 1 is cancel.
    void press(int button) { child<QPushButton>(QStringLiteral("cmdButton%1").arg(button))->click(); }
    void clickOption(int type) { child<QRadioButton>(QStringLiteral("optHanSyubetu%1").arg(type))->click(); }
    void clickGroup(int group) { child<QRadioButton>(QStringLiteral("OptHanType%1").arg(group))->click(); }
    void pick(const char* list, int position)
    {
        auto* box = child<QComboBox>(QString::fromUtf8(list));
        box->setCurrentIndex(position);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand.
        emit box->activated(position);
    }
    std::vector<int> visibleTabs()
    {
        std::vector<int> tabs;
        // Hidden tabs keep their index, so a number names the same page whatever else is hidden.
        for (int i = 0; i < dialog->Tabs().count(); ++i) {
            if (dialog->Tabs().isTabVisible(i))
                tabs.push_back(i);
        }
        return tabs;
    }

    RecordingMessageSink sink;
    HanryokuForms windows;
    clsHanryoku lib{sink};
    RecordingPartners partners{sink};
    typHanInf rec;
    typHan2Inf rec2;
    std::shared_ptr<CDataSeinouKeisuu> seinou = std::make_shared<CDataSeinouKeisuu>();
    std::shared_ptr<CDataUragome> uragome = std::make_shared<CDataUragome>();
    // Declared last and therefore destroyed first, while the library and the partners it was built
    // on still exist.
    std::unique_ptr<frmSetting> dialog;
};

} // namespace tarvek::reaction::forms::setting_test
