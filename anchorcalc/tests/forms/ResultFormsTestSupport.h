#pragma once
// Shared set-up of the result-dialog window tests: a library whose state
// holds finished result rows (built by hand, see ResultStateFixture.h) or
// small catalogues to calculate on, and a way to act on a modal dialog that
// a button opens without the test waiting for a user.

#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/CatalogFixture.h"
#include "anchorcalc/tests/ResultStateFixture.h"
#include "anchorcalc/tests/basCalFixture.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tarvek::anchor::testing {

// Acts on the next modal window as soon as it is open (polling for up to
// two seconds, so a window that never opens leaves nothing behind).
inline void WhenModalOpens(std::function<void(QWidget*)> act, int attempts = 200)
{
    QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (attempts > 0) {
            WhenModalOpens(std::move(act), attempts - 1);
        }
    });
}

// Clicks a button of the next modal window.
inline void ClickInNextModal(const QString& buttonName)
{
    WhenModalOpens([buttonName](QWidget* modal) {
        if (auto* button = modal->findChild<QPushButton*>(buttonName))
            button->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

// While it lives, closes every modal window as it opens and keeps its title:
// the report outputs' preview, which the result windows' tests only see
// open. Message boxes the sink shows close on their own.
class ModalCloser {
public:
    ModalCloser()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || qobject_cast<QMessageBox*>(modal) != nullptr)
                return;
            titles << modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        timer_.start();
    }
    QStringList titles;

private:
    QTimer timer_;
};

// Records every message and shows it the way the program does: a modal box
// with its own event loop (during which queued work of the window below
// runs), closed after a moment, the window below then active again.
class ModalRecordingSink : public MessageSink {
public:
    MessageAnswer show(const Message& message) override
    {
        messages.push_back(message);
        QWidget* below = QApplication::activeWindow();
        QMessageBox box(QMessageBox::Information, QString::fromStdString(message.caption),
                        QString::fromStdString(message.text));
        QTimer::singleShot(20, &box, [&box] { box.accept(); });
        box.exec();
        if (below != nullptr)
            QApplication::setActiveWindow(below);
        return answerWith.value_or(message.defaultAnswer);
    }

    std::vector<Message> messages;
    std::optional<MessageAnswer> answerWith;
};

// A library whose last calculation left rows built by hand.
class HandBuiltResults : public ::testing::Test {
protected:
    HandBuiltResults() { SetResultCaches(MutableState(lib)); }

    AnchorState& state() { return MutableState(lib); }

    RecordingMessageSink sink;
    clsAnchor lib{sink};
    ResultSession session = lib.Results();
};

// A library on small scratch catalogues (method (1, 1) with specifications
// of 120, 240 and 360 kN in tendon type 0) and a horizontal-force case in SI
// that the calculation gives three rows for: Td 159.7, 173.2, 195.9 kN at
// 20, 30, 40 degrees on specification "1-1-0-1", La 3.5, 3.5, 4.0 m.
class CalculatedResults : public ::testing::Test {
protected:
    CalculatedResults()
    {
        const auto folder = dir.path() / "AncDB00";
        std::filesystem::create_directories(folder);
        createCatalogue(folder, kTmstFileName, TmstSchema(), StandardTmstRows("0"));
        createCatalogue(folder, kTendonFileName, TendonSchema(), StandardTendonRows());
        lib.DataPath(dir.path());
        AnchorState& s = MutableState(lib);
        s.UnitFlag = 1;
        SetFactoryCriteria(s.Criteria);
        s.Criteria.pusrIniM3.sngLow = 4.0f;
        s.Criteria.pusrIniM3.sngUpp = 40.0f;
        s.CurrentAncData = SiHorizontalCase(150.0f, 20.0f, 40.0f, 10.0f);
        AddEntry(s.CurrentAncData, 1, 1, 0);
    }

    AnchorState& state() { return MutableState(lib); }

    ScratchFolder dir;
    RecordingMessageSink sink;
    clsAnchor lib{sink};
    ResultSession session = lib.Results();
};

} // namespace tarvek::anchor::testing
