/*
 * Shows an import's report before anything changes and applies the plan only after it is accepted.
 * The constructor lays out a table over the report model, a summary built from the model's counts
 * of changes and refusals, and an Apply button enabled only when the caller allows it.
 * ApplyAfterReport builds the entries from a plan, decides from the plan's verdict whether it may
 * be applied, runs the dialog modally and applies the plan only on acceptance.
 */
#include "app/ImportReportDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "document/ImportPlan.h"

ImportReportDialog::ImportReportDialog(std::vector<ImportReportModel::Entry> entries, const QString& fileName,
                                       const QString& target, bool canApply, QWidget* parent)
    : QDialog(parent), m_model(new ImportReportModel(std::move(entries), this)), m_lines(new QTableView(this)),
      m_summary(new QLabel(this))
{
    setWindowTitle(tr("Import from %1").arg(fileName));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* heading = new QLabel(tr("What %1 changes in %2:").arg(fileName, target), this);
    heading->setWordWrap(true);

    m_lines->setModel(m_model);
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines->setAlternatingRowColors(true);
    // A long reason wraps in its cell rather than being cut.
    m_lines->setWordWrap(true);
    m_lines->setTextElideMode(Qt::ElideNone);
    m_lines->setShowGrid(false);
    m_lines->verticalHeader()->hide();
    // Rows grow to the height of their wrapped text.
    m_lines->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_lines->horizontalHeader()->setStretchLastSection(true);
    m_lines->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Columns are fitted to their contents before the gap is added. The loop skips the last
    // column, which stretches to fill the rest.
    m_lines->resizeColumnsToContents();
    // Room between the columns, which the contents alone leave touching.
    const int gap = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    for (int c = 0; c + 1 < m_model->columnCount(); ++c)
        m_lines->setColumnWidth(c, m_lines->columnWidth(c) + gap);
    m_lines->setAccessibleName(tr("Changes and refused cells"));

    const int changes = m_model->Count(ImportReportModel::Kind::Change);
    const int refused = m_model->Count(ImportReportModel::Kind::Refused);
    // Spelt out: the program ships no translation that would choose the plural.
    QString summary;
    // Refusals take precedence whatever canApply says: three refused cells read "3 cells refused.
    // Nothing can be imported…". Next comes the case with nothing to apply, and only then the
    // count of changes. Corrected lines are not counted among the changes.
    if (refused > 0) {
        summary = (refused == 1 ? tr("1 cell refused.") : tr("%1 cells refused.").arg(refused)) + QLatin1Char(' ') +
                  tr("Nothing can be imported until the file is corrected.");
    } else if (!canApply) {
        summary = tr("The file changes nothing.");
    } else {
        summary = (changes == 1 ? tr("1 cell changes.") : tr("%1 cells change.").arg(changes)) + QLatin1Char(' ') +
                  tr("Apply makes the import one step that Edit > Undo takes back.");
    }
    m_summary->setText(summary);
    m_summary->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    m_apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_apply->setEnabled(canApply);
    // Enter presses Apply when the import is allowed, and Cancel otherwise.
    m_apply->setDefault(canApply);
    m_cancel->setDefault(!canApply);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_lines, 1);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);

    // The same width of "M" that spaced the columns.
    const int em = gap;
    // Wide enough for the cells; long reasons are cut at a sensible width and shown whole
    // as a tool tip.
    resize(std::clamp(m_lines->horizontalHeader()->length() + 4 * em, 60 * em, 100 * em),
           28 * fontMetrics().lineSpacing());
    // An empty report leaves nothing selected.
    if (m_model->rowCount() > 0)
        m_lines->selectRow(0);
    // The list first, so that the keys scroll it; Enter still reaches the default button.
    m_lines->setFocus();
}

bool ImportReportDialog::ApplyAfterReport(k7t::ImportPlan& plan, const QString& source, QWidget* parent,
                                          const QString& title)
{
    // Only these two verdicts let the plan be applied. Every other verdict leaves Apply disabled.
    const bool canApply =
        plan.Verdict() == k7t::ImportVerdict::Apply || plan.Verdict() == k7t::ImportVerdict::ApplyCorrected;
    ImportReportDialog report(ImportReportModel::Entries(plan), source, QString::fromStdString(plan.Target()), canApply,
                              parent);
    if (!title.isEmpty())
        report.setWindowTitle(title);
    // An accepted dialog still applies nothing when the plan may not be applied.
    if (report.exec() != QDialog::Accepted || !canApply)
        return false;
    // The plan is changed only here, after the person has seen each line of it.
    return plan.Apply(true);
}
