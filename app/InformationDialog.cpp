/*
 * Shows a radio's model and comment read-only, with the comment in a fixed-pitch font and without
 * wrapping, sized to show its widest line and all its lines. Model and Comment return the strings
 * the dialog was given.
 */
#include "app/InformationDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

InformationDialog::InformationDialog(const QString& model, const QString& comment, QWidget* parent)
    : QDialog(parent), m_model(model), m_comment(comment)
{
    setWindowTitle(tr("Information"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* modelField = new QLineEdit(model, this);
    modelField->setReadOnly(true);
    auto* commentField = new QPlainTextEdit(comment, this);
    commentField->setReadOnly(true);
    // The comment's detection lines are aligned with blanks: a fixed-pitch font keeps them so.
    commentField->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(commentField->font());
    int widest = 0;
    for (const QString& line : comment.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // With the widest line at 400 pixels and a space at 8, the minimum width is 400 + 32 + 24 =
    // 456.
    commentField->setMinimumWidth(widest + 4 * metrics.horizontalAdvance(QLatin1Char(' ')) + 24);
    // Three line breaks make four lines, plus room for one more. With a line spacing of 15, that
    // gives 15 × 5 + 12 = 87.
    commentField->setMinimumHeight(metrics.lineSpacing() * (static_cast<int>(comment.count(QLatin1Char('\n'))) + 2) +
                                   12);
    // Wrapping would break the aligned columns that the width above makes room for.
    commentField->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* form = new QFormLayout;
    form->addRow(tr("&Model"), modelField);
    form->addRow(tr("&Comment"), commentField);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Focus starts on OK so that Enter closes the dialog at once.
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

QString InformationDialog::Model() const
{
    return m_model;
}

QString InformationDialog::Comment() const
{
    return m_comment;
}
