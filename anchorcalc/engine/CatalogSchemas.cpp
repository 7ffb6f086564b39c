/*
 * Builds the column lists, defaults and primary keys of the anchor catalogue tables. Small helpers
 * pair each column type with a default of the same type, and NumberedColumn makes the names of the
 * repeated columns. The key column lists serve both as the primary keys of the schemas and, for
 * other code, as the order in which key values are given. The series lengths come from the
 * constants in the header.
 */
#include "anchorcalc/engine/CatalogSchemas.h"

namespace tarvek::anchor {

using catalogdb::ColumnSchema;
using catalogdb::ColumnType;
using catalogdb::TableSchema;
using catalogdb::Value;

namespace {

ColumnSchema integerColumn(std::string name, int defaultValue = 0)
{
    return {std::move(name), ColumnType::Integer, Value(defaultValue)};
}

// The default is 0.0, not 0, so that it is a real value like the column.
ColumnSchema realColumn(std::string name)
{
    return {std::move(name), ColumnType::Real, Value(0.0)};
}

ColumnSchema textColumn(std::string name, std::string_view defaultValue = "")
{
    return {std::move(name), ColumnType::Text, Value(defaultValue)};
}

} // namespace

std::string NumberedColumn(std::string_view base, int number)
{
    // Can be applied twice for two-part numbers: "MT_TYPNAME" with 2 and then 3 gives
    // "MT_TYPNAME23".
    return std::string(base) + std::to_string(number);
}

const std::vector<std::string>& TmstKeyColumns()
{
    // Built on the first call and shared from then on; callers get a reference to the same list.
    static const std::vector<std::string> keys{"MT_CODE", "MT_MECODE"};
    return keys;
}

const std::vector<std::string>& TendonKeyColumns()
{
    // The order matters: CatalogSaveRows passes its tendon key values to seek by position, as
    // code, method code, type and number.
    static const std::vector<std::string> keys{"TD_CODE", "TD_MECODE", "TD_STCODE", "TD_NUM"};
    return keys;
}

const std::vector<std::string>& NameKeyColumns()
{
    static const std::vector<std::string> keys{"NM_CODE", "NM_MECODE"};
    return keys;
}

// Gives 99 columns, or 98 without the display-order column: 7 leading ones, 7 types of 10 columns
// each, 20 drilling texts and 2 at the end.
TableSchema TmstSchema(bool withMeDispNo)
{
    TableSchema s;
    s.name = std::string(kTmstTable);
    s.primaryKey = TmstKeyColumns();
    auto& c = s.columns;
    c.push_back(integerColumn("MT_CODE"));
    c.push_back(integerColumn("MT_MECODE"));
    // The flags are text columns, so their default is the character "0" and not a number.
    c.push_back(textColumn("MT_DLTFLG", "0"));
    c.push_back(textColumn("MT_INTFLG", "0"));
    c.push_back(textColumn("MT_MENAME"));
    if (withMeDispNo)
        c.push_back(integerColumn("MT_MEDISPNO"));
    c.push_back(integerColumn("MT_STANUM"));
    for (int n = 1; n <= kTmstTypeCount; ++n) {
        c.push_back(textColumn(NumberedColumn("MT_STANAME", n)));
        c.push_back(textColumn(NumberedColumn("MT_STATITL", n)));
        c.push_back(textColumn(NumberedColumn("MT_SAKUF", n), "0"));
        c.push_back(integerColumn(NumberedColumn("MT_PLATENO", n)));
        c.push_back(integerColumn(NumberedColumn("MT_NUTNO", n)));
        c.push_back(integerColumn(NumberedColumn("MT_TENLD", n)));
        // "SI" goes after the number, giving MT_TENLD1SI; adding it to the base name would give
        // MT_TENLDSI1.
        c.push_back(integerColumn(NumberedColumn("MT_TENLD", n) + "SI"));
        c.push_back(integerColumn(NumberedColumn("MT_SURLD", n)));
        c.push_back(integerColumn(NumberedColumn("MT_SURLD", n) + "SI"));
        c.push_back(integerColumn(NumberedColumn("MT_TEITYAKUGU", n), -1));
    }
    // Kind and text number are joined without a separator. That stays unambiguous while both are
    // single digits; with larger counts, 1 and 11 would give the same name as 11 and 1.
    for (int i = 1; i <= kTmstDrillKindCount; ++i)
        for (int j = 1; j <= kTmstDrillTextCount; ++j)
            c.push_back(textColumn(NumberedColumn(NumberedColumn("MT_TYPNAME", i), j)));
    c.push_back(textColumn("MT_ASS"));
    c.push_back(integerColumn("MT_KAKOUKOU", -1));
    return s;
}

// Gives 79 columns, 40 of them from the ten plates with four columns each.
TableSchema TendonSchema()
{
    TableSchema s;
    s.name = std::string(kTendonTable);
    s.primaryKey = TendonKeyColumns();
    auto& c = s.columns;
    // The key columns are made from the key list itself, so the primary key cannot name a column
    // the table lacks. All four are integers, as the int16 key values need.
    for (const auto& key : TendonKeyColumns())
        c.push_back(integerColumn(key));
    c.push_back(textColumn("TD_FLG", "0"));
    c.push_back(textColumn("TD_NAME"));
    c.push_back(realColumn("TD_DIAMETER"));
    c.push_back(realColumn("TD_SYUTYOU"));
    c.push_back(integerColumn("TD_TENLD"));
    c.push_back(integerColumn("TD_TENLDSI"));
    c.push_back(integerColumn("TD_SURLD"));
    c.push_back(integerColumn("TD_SURLDSI"));
    c.push_back(integerColumn("TD_REMAIN"));
    for (int p = 1; p <= kTendonPlateCount; ++p) {
        c.push_back(integerColumn(NumberedColumn("TD_PLTLEG", p)));
        c.push_back(integerColumn(NumberedColumn("TD_PLTTHK", p)));
        c.push_back(realColumn(NumberedColumn("TD_PLTH", p)));
        c.push_back(realColumn(NumberedColumn("TD_NUT", p)));
    }
    c.push_back(integerColumn("TD_N"));
    // The columns are grouped by number, not by name: TD_MAN1, TD_FIX1, TD_RNG1, then TD_MAN2 and
    // so on.
    for (int v = 1; v <= kTendonMinLenCount; ++v) {
        c.push_back(integerColumn(NumberedColumn("TD_MAN", v)));
        c.push_back(integerColumn(NumberedColumn("TD_FIX", v)));
        c.push_back(integerColumn(NumberedColumn("TD_RNG", v)));
    }
    c.push_back(integerColumn("TD_SSL_LSA"));
    c.push_back(realColumn("TD_SSL_D2"));
    c.push_back(integerColumn("TD_SSL_L1"));
    c.push_back(integerColumn("TD_SSL_L2"));
    c.push_back(realColumn("TD_SSL_D3"));
    c.push_back(integerColumn("TD_SSL_L3"));
    c.push_back(realColumn("TD_SSL_ds"));
    c.push_back(realColumn("TD_SSL_F"));
    c.push_back(realColumn("TD_SSL_Shiatutai"));
    for (int k = 1; k <= kTendonDrillKindCount; ++k)
        c.push_back(integerColumn(NumberedColumn("TD_SAKU", k)));
    c.push_back(integerColumn("TD_OPCL"));
    c.push_back(integerColumn("TD_OPCS"));
    c.push_back(realColumn("TD_RSI_dt"));
    c.push_back(realColumn("TD_RSI_Mansyon"));
    c.push_back(realColumn("TD_Kusabi_SentanLen"));
    return s;
}

TableSchema NameSchema()
{
    TableSchema s;
    s.name = std::string(kNameTable);
    s.primaryKey = NameKeyColumns();
    auto& c = s.columns;
    c.push_back(integerColumn("NM_CODE"));
    c.push_back(integerColumn("NM_MECODE"));
    // Plate and nut names alternate, which with the two key columns makes 22 columns.
    for (int p = 1; p <= kNameVariantCount; ++p) {
        c.push_back(textColumn(NumberedColumn("NM_PLATE", p)));
        c.push_back(textColumn(NumberedColumn("NM_NAT", p)));
    }
    return s;
}

TableSchema FileVersionSchema()
{
    TableSchema s;
    s.name = std::string(kFileVersionTable);
    // Has neither a default nor a primary key, unlike the columns made by the helpers: the version
    // must be supplied by whoever writes the row.
    s.columns.push_back({std::string(kFileVersionColumn), ColumnType::Text, std::nullopt});
    return s;
}

} // namespace tarvek::anchor
