#pragma once
// The three reference pick lists of the quantity-conditions form over the
// anchor catalogues: the tendon extra length (緊張余長の参照), the bearing
// plate (プレート規格の参照) and the drilling diameter (削孔径の参照). Each
// shows the designations of the chosen steel, method and specification and
// hands the chosen value back: -1 after "代入", 0 after "キャンセル" or the
// close box; a blank cell hands back 0.

#include "common/MessageSink.h"
#include "main/quantity/engine/QuantityCatalog.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QComboBox;
class QLabel;

namespace tarvek::widgets {
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::quantity::forms {

inline constexpr char kChooseRowText[] = "代入する規格を選択して下さい。";

class DlgSuuryouYotyouList : public QDialog {
public:
    static std::int16_t ShowForm(QWidget* parent, catalogdb::CatalogDatabase& mcnTENDON, std::int16_t mt_code,
                                 std::int16_t me_code, std::int16_t st_code, std::int16_t selectindex,
                                 const std::string& kouhoumei, const std::string& kikaku, std::int32_t& yotyou,
                                 MessageSink& sink);

private:
    DlgSuuryouYotyouList(QWidget* parent, MessageSink& sink);
    widgets::SpreadGrid* SprdKikaku_;
    MessageSink* sink_;
    int row_ = 0;
    std::int32_t yotyou_ = 0;
};

class DlgSuuryouPlateList : public QDialog {
public:
    // Opens its own connection to the plate names (`files`).
    static std::int16_t ShowForm(QWidget* parent, catalogdb::CatalogDatabase& mcnTENDON, std::int16_t mt_code,
                                 std::int16_t me_code, std::int16_t st_code, std::int16_t selectindex,
                                 const std::string& kouhoumei, std::int32_t& U, std::int32_t& t,
                                 const CatalogueFiles& files, MessageSink& sink);

private:
    DlgSuuryouPlateList(QWidget* parent, MessageSink& sink);
    void fill();
    widgets::SpreadGrid* SprdKikaku_;
    QComboBox* CmbPlateType_;
    MessageSink* sink_;
    std::vector<DesignationRow> rows_;
    int row_ = 0;
    std::int32_t U_ = 0;
    std::int32_t t_ = 0;
};

class DlgSuuryouSakukoukeiList : public QDialog {
public:
    // Opens its own connection to the method master (`files`).
    static std::int16_t ShowForm(QWidget* parent, catalogdb::CatalogDatabase& mcnTENDON, std::int16_t mt_code,
                                 std::int16_t me_code, std::int16_t st_code, std::int16_t selectindex,
                                 const std::string& kouhoumei, const std::string& kikaku, std::int32_t& fai,
                                 const CatalogueFiles& files, MessageSink& sink);

private:
    DlgSuuryouSakukoukeiList(QWidget* parent, MessageSink& sink);
    void takeCell(widgets::SpreadGrid& grid, int col, int row);
    widgets::SpreadGrid* SprdKikaku_;
    widgets::SpreadGrid* SprdFai_;
    widgets::NumberBox* imNFai_;
    MessageSink* sink_;
    std::int32_t fai_ = 0;
};

} // namespace tarvek::quantity::forms
