/*
 * Fills a combo with the cost-data files of one kind and moves its selection, either with the
 * usual signals or with them blocked.
 */
#include "estimate/forms/FileCombo.h"

#include "common/forms/QtText.h"
#include "estimate/engine/CostFileCommon.h"

#include <QComboBox>

namespace tarvek::estimate::forms {

void FillFileCombo(const std::filesystem::path& dirOrov, RodoFileList& list, QComboBox& combo,
                   std::string_view fileName)
{
    combo.clear();
    ListRodoFiles(dirOrov, list);
    for (const std::string& name : list.strName)
        combo.addItem(tarvek::forms::qs(name));
    combo.setCurrentIndex(list.intCount <= 0 ? -1 : FindFileName(dirOrov, list, fileName, 0));
}

void SelectComboQuietly(QComboBox& combo, int index)
{
    // The earlier blocking state is put back, not simply switched off, so a caller that had
    // already blocked the combo keeps it blocked.
    const bool blocked = combo.blockSignals(true);
    combo.setCurrentIndex(index);
    combo.blockSignals(blocked);
}

void SelectFileQuietly(QComboBox& combo, std::string_view fileName)
{
    const std::string wanted = FileNameLower(fileName);
    int found = -1;
    // The first match ends the search; without one, found stays -1.
    for (int i = 0; i < combo.count() && found < 0; ++i) {
        if (FileNameLower(tarvek::forms::u8(combo.itemText(i))) == wanted)
            found = i;
    }
    SelectComboQuietly(combo, found);
}

} // namespace tarvek::estimate::forms
