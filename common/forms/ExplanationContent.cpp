#include "common/forms/ExplanationContent.h"

#include "common/AppPaths.h"
#include "common/VbError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tarvek::forms {
namespace {

// The document's top object; an error text when it cannot be had.
std::optional<QJsonObject> readObject(const std::filesystem::path& folder, const char* name, QString& error)
{
    std::filesystem::path path;
    try {
        path = AppPaths::resolveIn(folder, name);
    } catch (const VbError&) {
        path = folder / name;
    }
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("説明の内容ファイルを読めません。\n%1").arg(file.fileName());
        return std::nullopt;
    }
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        error = QStringLiteral("説明の内容ファイルの形式が正しくありません。\n%1").arg(file.fileName());
        return std::nullopt;
    }
    return document.object();
}

// A text given as one string or as a list of lines.
QString textOf(const QJsonValue& value)
{
    if (value.isArray()) {
        QStringList lines;
        for (const QJsonValue& line : value.toArray()) {
            lines << line.toString();
        }
        return lines.join(QLatin1Char('\n'));
    }
    return value.toString();
}

QStringList stringsOf(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray()) {
        list << textOf(item);
    }
    return list;
}

} // namespace

std::filesystem::path ExplanationContent::FolderOf(const std::filesystem::path& programFolder)
{
    return programFolder / "Explanations";
}

std::optional<QList<ExplanationBlock>> ExplanationContent::Popup(const QString& id, QString& error) const
{
    const auto root = readObject(folder_, "popups.json", error);
    if (!root) {
        return std::nullopt;
    }
    const QJsonValue entry = root->value(id);
    if (!entry.isArray()) {
        error = QStringLiteral("説明の内容がありません。(%1)").arg(id);
        return std::nullopt;
    }
    QList<ExplanationBlock> blocks;
    for (const QJsonValue& item : entry.toArray()) {
        const QJsonObject object = item.toObject();
        ExplanationBlock block;
        if (object.contains(QLatin1String("table"))) {
            const QJsonObject table = object.value(QLatin1String("table")).toObject();
            block.kind = ExplanationBlock::Kind::Table;
            block.headers = stringsOf(table.value(QLatin1String("headers")));
            for (const QJsonValue& row : table.value(QLatin1String("rows")).toArray()) {
                block.rows << stringsOf(row);
            }
        } else if (object.contains(QLatin1String("picture"))) {
            block.kind = ExplanationBlock::Kind::Picture;
            block.text = object.value(QLatin1String("picture")).toString();
        } else {
            block.text = textOf(object.value(QLatin1String("text")));
        }
        blocks << block;
    }
    return blocks;
}

MethodExplanation ExplanationContent::Method(int number, QString& error) const
{
    MethodExplanation method;
    method.features = QStringList{QString(), QString(), QString(), QString()};
    const auto root = readObject(folder_, "methods.json", error);
    if (!root) {
        return method;
    }
    for (const QJsonValue& item : root->value(QLatin1String("methods")).toArray()) {
        const QJsonObject object = item.toObject();
        bool match = false;
        for (const QJsonValue& n : object.value(QLatin1String("numbers")).toArray()) {
            match = match || n.toInt(-1) == number;
        }
        if (!match) {
            continue;
        }
        const QStringList features = stringsOf(object.value(QLatin1String("features")));
        for (int i = 0; i < 4 && i < features.size(); ++i) {
            method.features[i] = features[i];
        }
        method.contact = object.value(QLatin1String("contact")).toString();
        method.address = object.value(QLatin1String("address")).toString();
        method.tel = object.value(QLatin1String("tel")).toString();
        method.fax = object.value(QLatin1String("fax")).toString();
        method.url = object.value(QLatin1String("url")).toString();
        method.email = object.value(QLatin1String("email")).toString();
        method.portal = object.value(QLatin1String("portal")).toString().trimmed();
        break;
    }
    return method;
}

LinkSettings ExplanationContent::Links(QString& error) const
{
    LinkSettings links;
    const auto root = readObject(folder_, "links.json", error);
    if (root) {
        links.anchorStudyUrl = root->value(QLatin1String("anchorStudyUrl")).toString().trimmed();
        links.portalServiceName = root->value(QLatin1String("portalServiceName")).toString();
        links.supportPageUrl = root->value(QLatin1String("supportPageUrl")).toString().trimmed();
        links.quantitySupportUrl = root->value(QLatin1String("quantitySupportUrl")).toString().trimmed();
        links.quantityFormatUrl = root->value(QLatin1String("quantityFormatUrl")).toString().trimmed();
        links.auditInfoUrl = root->value(QLatin1String("auditInfoUrl")).toString().trimmed();
        const QJsonObject contact = root->value(QLatin1String("backFillContact")).toObject();
        ContactSheet& sheet = links.backFillContact;
        sheet.product = contact.value(QLatin1String("product")).toString();
        sheet.company = contact.value(QLatin1String("company")).toString();
        sheet.address = contact.value(QLatin1String("address")).toString();
        sheet.tel = contact.value(QLatin1String("tel")).toString();
        sheet.fax = contact.value(QLatin1String("fax")).toString();
        sheet.url = contact.value(QLatin1String("url")).toString().trimmed();
        sheet.email = contact.value(QLatin1String("email")).toString();
    }
    return links;
}

std::filesystem::path ExplanationContent::PicturePath(const QString& name) const
{
    try {
        return AppPaths::resolveIn(folder_, name.toStdString());
    } catch (const VbError&) {
        return {};
    }
}

} // namespace tarvek::forms
