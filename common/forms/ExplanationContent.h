#pragma once
// The contents of the explanation windows, read from the UTF-8 JSON files
// of an explanations folder (factory copy in data/Explanations, read from
// the user's data folder so that a user may correct an address):
//
//   popups.json   the fixed pop-ups by form name: a list of blocks, each
//                 {"text": "..." or ["line", ...]}, {"table": {"headers":
//                 [...], "rows": [[...], ...]}} or {"picture": "file"}
//   methods.json  the method explanations: {"methods": [{"numbers": [n,
//                 ...], "contact", "features": [four lines], "address",
//                 "tel", "fax", "url", "email", "portal"}, ...]}; a contact
//                 item a method does not publish is left out, one not known
//                 is empty
//   links.json    settings: {"anchorStudyUrl", "portalServiceName",
//                 "supportPageUrl", "quantitySupportUrl",
//                 "quantityFormatUrl", "auditInfoUrl", "backFillContact": {"product",
//                 "company", "address", "tel", "fax", "url", "email"}}
//
// A file that is missing or not valid JSON is reported in the error text
// (the windows show it instead of their content); nothing is guessed.

#include <QList>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

namespace tarvek::forms {

struct ExplanationBlock {
    enum class Kind { Text, Table, Picture };
    Kind kind = Kind::Text;
    QString text;            // Text; a picture file name for Picture
    QStringList headers;     // Table
    QList<QStringList> rows; // Table
};

struct MethodExplanation {
    QStringList features; // always four lines (empty where none)
    QString contact;
    QString address;
    QString tel;
    QString fax;
    QString url;
    QString email;
    QString portal; // empty: no page on the technical-information service
};

// A supplier's contact sheet; an item not known yet is empty.
struct ContactSheet {
    QString product;
    QString company;
    QString address;
    QString tel;
    QString fax;
    QString url;
    QString email;
};

struct LinkSettings {
    QString anchorStudyUrl;
    QString portalServiceName;
    QString supportPageUrl;     // the makers' contact page of the estimate's explanations
    QString quantitySupportUrl; // the quantity conditions' support page
    QString quantityFormatUrl;  // where the official quantity-list formats are published
    QString auditInfoUrl;       // "会検情報" of the steel wale's bracket conditions
    // the supplier of the back-fill product ("登録単価について")
    ContactSheet backFillContact;
};

class ExplanationContent {
public:
    explicit ExplanationContent(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The explanations folder of a program folder: its "Explanations"
    // sub-folder (beside the criteria folder).
    static std::filesystem::path FolderOf(const std::filesystem::path& programFolder);

    const std::filesystem::path& folder() const { return folder_; }

    // The blocks of a pop-up; nothing (and the reason in `error`) when the
    // file cannot be read or has no such pop-up.
    std::optional<QList<ExplanationBlock>> Popup(const QString& id, QString& error) const;
    // A method's explanation; a number without entry gives empty texts and
    // no error.
    MethodExplanation Method(int number, QString& error) const;
    LinkSettings Links(QString& error) const;
    // A picture file of the folder (found ignoring case).
    std::filesystem::path PicturePath(const QString& name) const;

private:
    std::filesystem::path folder_;
};

} // namespace tarvek::forms
