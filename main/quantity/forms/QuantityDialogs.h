#pragma once
// The small dialogs of the quantity calculation: the batch naming of the
// anchor types (アンカータイプ呼び名の一括入力), the merge confirmation
// (アンカータイプの統合), the soil classes (土質の設定) and the restore and
// import of the anchor catalogues (テンドン規格・削孔径の取り込み). Each
// ShowForm returns -1 for its accepting button, 0 for キャンセル or the
// close box.

#include "common/MessageSink.h"
#include "main/data/CDataAncTyouList.h"
#include "main/quantity/engine/AncDataRefer.h"
#include "main/quantity/engine/SoilClasses.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::quantity::forms {

class DlgSuuryouAncName : public QDialog {
public:
    // Both in and out; the caller uses them only after -1.
    static std::int16_t ShowForm(QWidget* parent, std::int16_t& DistType, std::string& InputString);

private:
    explicit DlgSuuryouAncName(QWidget* parent);
};

class DlgSuuryouTougou : public QDialog {
public:
    // Shows the rows taken (above) and the merged row (below); the lists are
    // copied and nothing typed is taken over.
    static std::int16_t ShowForm(QWidget* parent, double Anctyou, const std::string& Zentyou,
                                 const casedata::CDataAncTyouList& BaseList,
                                 const casedata::CDataAncTyouList& KekkaList);

private:
    explicit DlgSuuryouTougou(QWidget* parent);
};

class DlgSuuryouDoshitsu : public QDialog {
public:
    // On "数量計算へ" the session's classes go into the case.
    static std::int16_t ShowForm(QWidget* parent, SoilClassesSession& session);

private:
    explicit DlgSuuryouDoshitsu(QWidget* parent);
};

class DlgAncDataRefer : public QDialog {
public:
    static void Show(QWidget* parent, AncDataRefer& refer);

private:
    explicit DlgAncDataRefer(QWidget* parent);
};

} // namespace tarvek::quantity::forms
