#include "views/CEditWxChDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/K7TListRows.h"
#include "model/K7TNodePath.h"
#include "views/DialogText.h"

CEditWxChDialog::CEditWxChDialog(CNode* root, int w, QWidget* parent) : QDialog(parent), m_editor(root, w)
{
    setWindowTitle(tr("Edit WXCH"));
    using E = k7t::WeatherChannelEditor;
    const E::Values& initial = m_editor.Initial();

    m_appear = new QCheckBox(k7t::StringText(k7t::IDS_EDITWXCH_APPEAR), this);
    m_appear->setObjectName(QStringLiteral("appear"));
    m_appear->setChecked(initial.appear);

    auto* label = new QLabel(k7t::StringText(k7t::IDS_EDITWXCH_COMMENT), this);
    m_comment = new QLineEdit(k7t::FromCore(initial.comment), this);
    m_comment->setObjectName(QStringLiteral("comment"));
    m_comment->setMaxLength(E::kCommentLength);
    m_comment->setMinimumWidth(
        m_comment->fontMetrics().horizontalAdvance(QString(E::kCommentLength + 2, QLatin1Char('W'))));
    label->setBuddy(m_comment);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_appear);
    layout->addSpacing(layout->spacing());
    layout->addWidget(label);
    layout->addWidget(m_comment);
    layout->addSpacing(layout->spacing());
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    k7t::NameEditedRecord(*this, *buttons, QStringLiteral("WX %1").arg(w + 1));
}

void CEditWxChDialog::accept()
{
    m_editor.Apply({m_appear->isChecked(), k7t::ToCore(m_comment->text())});
    QDialog::accept();
}
