#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QString>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

// Several records in one dialog: a check box where they differ shows a third, partly
// checked state, which the person may come back to (leave them as they are).
inline void ShowMixed(QCheckBox& box, std::optional<bool> checked)
{
    box.setTristate(!checked.has_value());
    box.setCheckState(!checked ? Qt::PartiallyChecked : *checked ? Qt::Checked : Qt::Unchecked);
}
// A box's state; unset while it is partly checked.
inline std::optional<bool> MixedState(const QCheckBox& box)
{
    if (box.checkState() == Qt::PartiallyChecked)
        return std::nullopt;
    return box.checkState() == Qt::Checked;
}
// The hint in a field whose records hold different texts.
inline QString MixedText()
{
    return QCoreApplication::translate("EditDialogs", "(various)");
}
// Several records as their dialog names them: the first and the last ("16A to 20, 5 rows").
template <typename Address>
QString RowsName(const std::vector<int>& rows, Address address)
{
    if (rows.empty())
        return {};
    if (rows.size() == 1)
        return QString::fromStdString(address(rows.front()));
    return QCoreApplication::translate("EditDialogs", "%1 to %2, %3 rows")
        .arg(QString::fromStdString(address(rows.front())), QString::fromStdString(address(rows.back())))
        .arg(rows.size());
}

}  // namespace k7t
