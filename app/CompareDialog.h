#pragma once

#include <QDialog>

#include <vector>

#include "model/K7TCompare.h"

class QTreeWidget;

// File > Compare with File...: every difference between the open document and another
// file, in the lists' own terms. Activating a line asks to show that place.
class CompareDialog : public QDialog {
    Q_OBJECT
public:
    CompareDialog(std::vector<k7t::Difference> differences, const QString& otherName, QWidget* parent = nullptr);

    QTreeWidget* Lines() const { return m_lines; }

signals:
    void placeActivated(const QString& place, const QString& item);

private:
    std::vector<k7t::Difference> m_differences;
    QTreeWidget* m_lines;
};
