/*
 * Fills a four-column list with one line per difference: place, translated item, this document's
 * value and the other file's value. It sizes the columns to their contents, sizes the dialog to
 * about 60 letters by 30 lines and selects the first line. Activating a line emits that line's
 * place and item; Close rejects the dialog.
 */
#include "app/CompareDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CompareDialog::CompareDialog(std::vector<k7t::Difference> differences, const QString& otherName, QWidget* parent)
    : QDialog(parent), m_differences(std::move(differences)), m_lines(new QTreeWidget(this))
{
    setWindowTitle(tr("Compare with %1").arg(otherName));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_lines->setAccessibleName(tr("Differences"));
    m_lines->setColumnCount(4);
    m_lines->setHeaderLabels({tr("Place"), tr("Item"), tr("This document"), otherName});
    m_lines->setRootIsDecorated(false);
    m_lines->setUniformRowHeights(true);
    m_lines->setAllColumnsShowFocus(true);
    for (const k7t::Difference& d : m_differences) {
        auto* line = new QTreeWidgetItem(m_lines);
        line->setText(0, QString::fromStdString(d.place));
        // Columns stay as the lists name them; what bytes are is a text of the core's.
        line->setText(1, QCoreApplication::translate("Core", d.item.c_str()));
        line->setText(2, QString::fromStdString(d.before));
        line->setText(3, QString::fromStdString(d.after));
    }
    for (int c = 0; c < 4; ++c)
        m_lines->resizeColumnToContents(c);
    connect(m_lines, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* line) { emit placeActivated(line->text(0), line->text(1)); });

    // %n picks the plural form from the count, for example "3 differences"; an empty list shows
    // the second text instead.
    auto* summary = new QLabel(m_differences.empty() ? tr("The two are the same.")
                                                     : tr("%n difference(s). Double-click a line to go there.", nullptr,
                                                          static_cast<int>(m_differences.size())),
                               this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_lines, 1);
    layout->addWidget(buttons);
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    resize(60 * em, 30 * fontMetrics().lineSpacing());
    // With no differences there is no line to select.
    if (m_lines->topLevelItemCount() > 0)
        m_lines->setCurrentItem(m_lines->topLevelItem(0));
}
