/*
 * A page widget plus the building blocks the pages share. A derived page hands its settings object
 * to MakeForm; from then on Exchange goes to the form and Apply to the settings object, and
 * leaving the page first saves the controls into the members. The control factories take their
 * texts from the string table and name each control by its decimal string id. The width helpers
 * turn dialog units into pixels from the widget's font.
 */
#include "settings/PropertyPage.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "platform/qt/CoreText.h"
#include "res/Strings.h"
#include "settings/PageRules.h"
#include "settings/PageValues.h"
#include "settings/SettingsForm.h"

namespace k7t {

PropertyPage::PropertyPage(SettingsPage page, QWidget* parent) : QWidget(parent)
{
    m_caption = TrCore(SettingsPageCaption(page));
}

PropertyPage::~PropertyPage() = default;

bool PropertyPage::OnKillActive()
{
    // The base page always lets itself be left.
    Exchange(true);
    return true;
}

void PropertyPage::Exchange(bool save)
{
    // Before MakeForm there is neither form nor values, so Exchange and Apply do nothing.
    if (m_form)
        m_form->Exchange(save);
}

void PropertyPage::Apply()
{
    if (m_values)
        m_values->Apply();
}

SettingsForm& PropertyPage::MakeForm(PageValues& values)
{
    m_values = &values;
    m_form = std::make_unique<SettingsForm>(values, this);
    return *m_form;
}

QString PageText(int stringId)
{
    return TrCore(LoadString(stringId));
}

QCheckBox* NewCheck(int stringId, QWidget* parent)
{
    auto* box = new QCheckBox(PageText(stringId), parent);
    // Naming the control by its caption id lets the control be found by that id.
    box->setObjectName(QString::number(stringId));
    return box;
}

QGroupBox* NewGroup(int stringId, QWidget* parent)
{
    auto* group = new QGroupBox(PageText(stringId), parent);
    group->setObjectName(QString::number(stringId));
    return group;
}

QLabel* NewLabel(int stringId, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(PageText(stringId), parent);
    label->setObjectName(QString::number(stringId));
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QComboBox* NewList(const std::vector<std::string>& entries, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    QStringList items;
    items.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& entry : entries)
        items.append(QString::fromStdString(entry));
    list->addItems(items);
    return list;
}

int DialogUnitsX(const QWidget* widget, int units)
{
    // The average width of the alphabet, as dialog templates measure their font.
    static const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Integer steps: an alphabet 338 pixels wide gives 338 / 26 = 13, then (13 + 1) / 2 = 7, and
    // 100 units then give 100 * 7 / 4 = 175 pixels.
    const int average = (widget->fontMetrics().horizontalAdvance(kAlphabet) / 26 + 1) / 2;
    return units * average / 4;
}

void SetEditWidth(QLineEdit* edit, int units, int digits)
{
    // As QLineEdit measures its own size hint: text, its margins, then the style's frame.
    constexpr int kHorizontalMargin = 2;
    const QMargins text = edit->textMargins();
    const QMargins contents = edit->contentsMargins();
    // The sample is digits + 1 zeros: 3 digits measure "0000", and 0 digits measure a single "0".
    const int inner = edit->fontMetrics().horizontalAdvance(QString(digits + 1, QLatin1Char('0'))) +
                      2 * kHorizontalMargin + text.left() + text.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const int outer =
        edit->style()
            ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, edit->sizeHint().height()), edit)
            .width();
    // The wider of the requested units and the room the text needs.
    edit->setFixedWidth(std::max(DialogUnitsX(edit, units), outer));
}

void Exchange(bool save, QCheckBox* box, bool& member)
{
    if (save)
        member = box->isChecked();
    else
        box->setChecked(member);
}

void Exchange(bool save, QComboBox* list, std::string& member)
{
    if (save) {
        // With no selection (index -1) the member becomes empty.
        member = list->currentIndex() < 0 ? std::string() : list->currentText().toStdString();
        return;
    }
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i)
        entries.push_back(list->itemText(i).toStdString());
    // An empty or unmatched member gives -1, which clears the selection; "Hi" among {"High",
    // "Low"} selects "High", and a later save stores that full text.
    list->setCurrentIndex(FindEntryByPrefix(entries, member));
}

void Exchange(bool save, QComboBox* list, int& index)
{
    if (save)
        index = list->currentIndex();
    else
        list->setCurrentIndex(index);
}

void Exchange(bool save, QLineEdit* edit, std::string& member)
{
    if (save)
        member = edit->text().toStdString();
    else
        edit->setText(QString::fromStdString(member));
}

}  // namespace k7t
