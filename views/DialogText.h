#pragma once

#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QString>
#include <algorithm>

#include "platform/qt/CoreText.h"
#include "res/Strings.h"
#include "views/ListRowsModel.h"

namespace k7t {

// A string-table text for a label or a caption.
inline QString StringText(int id)
{
    return TrCore(LoadString(id));
}

// An edit dialog keeps its kind as its title ("Edit CH") and names the record it edits
// ("USA 16", "F3", "WX 2") in its accessible description, so that a screen reader says
// which one is open. `widest` (a full-width control) is made wide enough that the title
// bar shows a translated title whole, beside its icon and buttons (centred, as many
// window managers draw it: room for the buttons on both sides).
inline void NameEditedRecord(QDialog& dialog, QWidget& widest, const QString& record)
{
    dialog.setAccessibleDescription(record);
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int titleBar = metrics.horizontalAdvance(dialog.windowTitle()) + 12 * metrics.height();
    const QMargins margins =
        dialog.contentsMargins() + (dialog.layout() ? dialog.layout()->contentsMargins() : QMargins());
    widest.setMinimumWidth(std::max(widest.minimumWidth(), titleBar - margins.left() - margins.right()));
}

}  // namespace k7t
