#include "views/CEditFreeChDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/K7TListRows.h"
#include "model/K7TNodePath.h"
#include "views/DialogText.h"

namespace {

// A label above its field; the label's mnemonic moves to the field.
QLineEdit* LabelledField(QVBoxLayout* layout, int labelId, const char* name, const std::string& text, int limit,
                         QWidget* parent)
{
    auto* label = new QLabel(k7t::StringText(labelId), parent);
    auto* field = new QLineEdit(k7t::FromCore(text), parent);
    field->setObjectName(QLatin1String(name));
    field->setMaxLength(limit);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(limit + 2, QLatin1Char('0'))));
    label->setBuddy(field);
    layout->addWidget(label);
    layout->addWidget(field);
    return field;
}

}  // namespace

CEditFreeChDialog::CEditFreeChDialog(CNode* root, int f, QWidget* parent) : QDialog(parent), m_editor(root, f)
{
    setWindowTitle(tr("Edit FreeCH"));
    using E = k7t::FreeChannelEditor;
    const E::Values& initial = m_editor.Initial();

    auto* layout = new QVBoxLayout(this);
    m_rx = LabelledField(layout, k7t::IDS_EDITFREECH_RX, "rxFrequency", initial.rxFrequency, E::kFrequencyLength, this);
    m_tx = LabelledField(layout, k7t::IDS_EDITFREECH_TX, "txFrequency", initial.txFrequency, E::kFrequencyLength, this);
    m_name = LabelledField(layout, k7t::IDS_EDITFREECH_NAME, "name", initial.name, E::kNameLength, this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addSpacing(layout->spacing());
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    k7t::NameEditedRecord(*this, *buttons, QString::fromStdString(k7t::FreeChannelAddress(f)));
}

void CEditFreeChDialog::accept()
{
    m_editor.Apply({k7t::ToCore(m_rx->text()), k7t::ToCore(m_tx->text()), k7t::ToCore(m_name->text())});
    QDialog::accept();
}
