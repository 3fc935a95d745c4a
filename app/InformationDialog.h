#pragma once

#include <QDialog>

// The transceiver's "Information": its destination and its comment with the detection
// lines, read-only, and one OK button.
class InformationDialog : public QDialog {
    Q_OBJECT
public:
    InformationDialog(const QString& model, const QString& comment, QWidget* parent = nullptr);

    QString Model() const;
    QString Comment() const;

private:
    QString m_model;
    QString m_comment;
};
