#include "common/forms/AppFonts.h"

#include <QFont>
#include <QStringList>

namespace tarvek::forms {

void installJapaneseFontSubstitutes()
{
    // Monospaced first: the gothic fixed-pitch face keeps two-cell full-width glyphs.
    const QStringList gothicMono{QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("IPAGothic"),
                                 QStringLiteral("IPAexGothic")};
    const QStringList gothicProportional{QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAPGothic"),
                                         QStringLiteral("IPAexGothic")};
    const QStringList mincho{QStringLiteral("IPAexMincho"), QStringLiteral("IPAMincho"),
                             QStringLiteral("Noto Serif CJK JP")};

    for (const char* name : {"ＭＳ ゴシック", "MS Gothic", "ＭＳ ゴシック ", "MS UI Gothic"}) {
        QFont::insertSubstitutions(QString::fromUtf8(name), gothicMono);
    }
    for (const char* name : {"ＭＳ Ｐゴシック", "MS PGothic"}) {
        QFont::insertSubstitutions(QString::fromUtf8(name), gothicProportional);
    }
    for (const char* name : {"ＭＳ 明朝", "MS Mincho", "ＭＳ Ｐ明朝", "MS PMincho"}) {
        QFont::insertSubstitutions(QString::fromUtf8(name), mincho);
    }
}

QString defaultFormFontFamily()
{
    return QStringLiteral("ＭＳ ゴシック");
}

} // namespace tarvek::forms
