#pragma once
// What the quantity windows reach besides their own records: the case and
// the quantity state the list builder works on, the estimate data, the
// anchor catalogues, the CAD inbox, the explanations folder, and the
// outside pieces a test replaces (the save dialog, the desktop, the
// reports, the message boxes).

#include "common/MessageSink.h"
#include "main/quantity/engine/QuantityCatalog.h"

#include <QString>

#include <filesystem>
#include <functional>

class QWidget;

namespace tarvek::casedata {
struct DesignCase;
}
namespace tarvek::estimate {
struct RodoState;
}

namespace tarvek::quantity {
class CadQuantityInbox;
class CostFileSettings;
struct QuantityState;
} // namespace tarvek::quantity

namespace tarvek::quantity::forms {

struct QuantityFormContext {
    casedata::DesignCase* Case = nullptr;
    QuantityState* State = nullptr;
    estimate::RodoState* Rodo = nullptr;
    CostFileSettings* Settings = nullptr;
    CatalogueFiles Catalogues;
    CadQuantityInbox* Inbox = nullptr; // null: nothing is received
    std::filesystem::path ExplanationsFolder;
    std::filesystem::path TemporaryFolder; // where the workbook writer builds its file
    // The save dialog of the workbooks: the chosen file, empty after a cancel.
    std::function<QString(QWidget* parent, const QString& proposedName)> ChooseFile;
    // The saved workbook opened with the desktop's program; false when it could not be.
    std::function<bool(const std::filesystem::path& file)> OpenFile;
    // Preview (print false) or print of report kind 5 (sheets) or 6 (overview).
    std::function<void(QWidget* parent, int kind, int headerKind, bool print)> Report;
    // Message boxes; null: boxes on the window.
    MessageSink* Sink = nullptr;
};

} // namespace tarvek::quantity::forms
