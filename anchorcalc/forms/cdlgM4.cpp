/*
 * Edits one pair of free-length limits and shows a fixed explanatory note beneath them. The base
 * dialog handles the entry fields; this class supplies the stored limits, the texts and the
 * saving. On saving, working() puts the two limits into a copy of the current table and
 * saveWorking() stores it.
 */
#include "anchorcalc/forms/cdlgM4.h"

#include <QGridLayout>
#include <QLabel>

namespace tarvek::anchor::forms {

namespace {
const char* const kTitle = "アンカー自由長の制限";
}

cdlgM4::cdlgM4(QWidget* parent, clsAnchor& lib) : LimitPairDialog(parent, lib, 0.1f, 99.9f, Shown::NotZero)
{
    const std::string title = kTitle;
    setObjectName(QStringLiteral("cdlgM4"));
    setWindowTitle(QString::fromStdString(title));

    // This table shares its record type with the body-length limits but is stored under its own
    // key, M3.
    const typM2l m3 = lib.Criteria().Table<criteria_files::M3>();
    const int pair = addLimitPair({title + "(下限値)", title + "(上限値)", title + "の指定に誤りがあります。"},
                                  m3.sngLow, m3.sngUpp, false);
    addPairRow(pair, QStringLiteral("下限値 ："), QStringLiteral("(m)　　上限値 ："), QStringLiteral("(m)"));

    // The note: a heading column and its lines.
    auto* note = new QGridLayout;
    // Aligned to the top so that each heading stands level with the first line of its text, which
    // runs over several lines.
    note->addWidget(new QLabel(QStringLiteral("下限値 ："), this), 0, 0, Qt::AlignTop);
    note->addWidget(new QLabel(QStringLiteral("アンカー自由長は、原則、最小長さを4mとし、土被り厚さ、構造系\n"
                                              "全体の安定等を考慮して決定する。"),
                               this),
                    0, 1);
    note->addWidget(new QLabel(QStringLiteral("（参考） ："), this), 1, 0, Qt::AlignTop);
    note->addWidget(new QLabel(QStringLiteral("アンカー長が長くなると、削孔時の孔曲がりが大きくなり、孔壁の\n"
                                              "劣化も進むため、アンカー体が不確実な位置に造成されたり、周面\n"
                                              "摩擦抵抗が低下したりするおそれがある。特に傾斜したアンカーで\n"
                                              "はその傾向が強い。また、グラウトの注入やテンドンの防食の確実\n"
                                              "性が低下し、摩擦損失も大きくなる。\n"
                                              "このため、アンカー長が30mを超えるような場合には、慎重に検討\n"
                                              "する必要がある。"),
                               this),
                    1, 1);
    // The empty third column takes up spare width, so headings and text stay together at the left.
    note->setColumnStretch(2, 1);
    rows().addLayout(note);
    addReference(m3.strRef);
    finish(QStringLiteral("cdlgM4"));
}

std::int16_t cdlgM4::ShowForm(QWidget* parent, clsAnchor& lib)
{
    cdlgM4 dialog(parent, lib);
    dialog.exec();
    return dialog.okFlag();
}

typM2l cdlgM4::working() const
{
    // Only the two limits are replaced; the reference text and intReCal, which has no control in
    // this dialog, go back as they were read.
    typM2l m3 = lib_.Criteria().Table<criteria_files::M3>();
    m3.sngLow = lower(0);
    m3.sngUpp = upper(0);
    return m3;
}

bool cdlgM4::saveWorking()
{
    return lib_.Criteria().Save<criteria_files::M3>(working());
}

} // namespace tarvek::anchor::forms
