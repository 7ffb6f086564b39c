#pragma once
// What the page groups of the layout conditions dialog share: the dialog and
// what it works with (AutoCalContext), the working copy every handler
// writes, the loading switch, the option groups by name, and the builders
// of number fields and option buttons made the one way the dialog uses them.

#include "main/layout/engine/LayoutConditionsSet.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QDialog;
class QWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::layout {

class AutoCalWindows;

// What the dialog works with. Case, Windows and Messages are required.
struct AutoCalContext {
    casedata::DesignCase* Case = nullptr;
    std::int16_t HanType = 1; // the reaction-body library's HanType
    std::string KindName;     // the body kind's name for the caption
    // standard sections and rebar names; without it "標準断面" says the
    // window cannot be used yet and the list has no rebar names
    reaction::clsHanryoku* Hanryoku = nullptr;
    TendonNameLookup TendonNames;
    // the anchor library's inclination limits (AncLimitGet), asked when
    // "計算開始" is pressed; without them 0 to 90 degrees
    std::function<std::pair<float, float>()> InclinationLimits;
    // in place of the search's conditions check (tests)
    LayoutConditionsCheck Check;
    AutoCalStoreHooks Hooks;
    AutoCalWindows* Windows = nullptr;
    MessageSink* Messages = nullptr;
};

class AutoCalPageKit {
public:
    AutoCalPageKit(QDialog& dialog, AutoCalContext& context, AutoCalWorkingCopy& copy)
        : Dialog(dialog), Context(context), Copy(copy)
    {
    }

    // The dialog: the parent of the windows the pages open, and where a
    // page finds a control of another by its name.
    QDialog& Dialog;
    AutoCalContext& Context;
    AutoCalWorkingCopy& Copy;
    // Set while the dialog moves the copy into its controls.
    bool Loading = false;

    // A number field with its entry picture, range and the box that refuses
    // a number outside it.
    widgets::NumberBox* Number(QWidget* parent, const QString& name, const QString& format, double minimum,
                               double maximum) const;
    // Option buttons <name>_<id>, one group kept by its name.
    QButtonGroup* Options(QWidget* parent, const QString& name, const QStringList& captions,
                          const std::vector<int>& ids = {});
    QButtonGroup* Group(const QString& name) const { return groups_.at(name); }
    // A control switched the way its kind is (fields look disabled).
    static void Enable(QWidget* w, bool on);
    // The number field, check box or option of that name on any page.
    widgets::NumberBox* Box(const QString& name) const;
    QCheckBox* Check(const QString& name) const;
    // Clicks option `id` of the group, so that its handler runs.
    void Pick(const QString& group, int id) const;
    // "この画面はまだ使用できません。"
    void NotYet() const;

private:
    std::map<QString, QButtonGroup*> groups_;
};

} // namespace tarvek::layout
