#pragma once

#include <QDialog>

#include <vector>

#include "app/ImportReportModel.h"

namespace k7t {
class ImportPlan;
}
class QLabel;
class QPushButton;
class QTableView;

// File > Import List from CSV... before anything changes: what the file would change,
// cell by cell, and every refused cell with its reason. Accepted through "Apply", which
// only a file without refusals that changes something offers.
class ImportReportDialog : public QDialog {
    Q_OBJECT
public:
    // `target` names what the file goes into ("the USA list"); `canApply` whether the
    // import may be applied (nothing refused, something to change).
    ImportReportDialog(std::vector<ImportReportModel::Entry> entries, const QString& fileName, const QString& target,
                       bool canApply, QWidget* parent = nullptr);

    // Shows `plan`'s report, `source` naming where its tables come from ("lists.csv"),
    // and on Apply stores the plan, corrections and all: the report showed each one.
    // True when it was stored; the caller marks the document modified.
    static bool ApplyAfterReport(k7t::ImportPlan& plan, const QString& source, QWidget* parent,
                                 const QString& title = {});

    ImportReportModel* Model() const { return m_model; }
    QTableView* Lines() const { return m_lines; }
    QLabel* Summary() const { return m_summary; }
    QPushButton* ApplyButton() const { return m_apply; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    ImportReportModel* m_model;
    QTableView* m_lines;
    QLabel* m_summary;
    QPushButton* m_apply;
    QPushButton* m_cancel;
};
