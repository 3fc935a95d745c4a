/*
 * Builds the "Edit FreeCH" dialog: three labelled fields for the receive frequency, the transmit
 * frequency and the name. For one channel, a FreeChannelEditor supplies the initial texts, the
 * fields are editable, and OK hands the three texts back to it unchecked. For several channels,
 * ViewOfFreeChannels supplies what they share, every field is disabled, and OK writes nothing.
 */
#include "views/CEditFreeChDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/K7TListRows.h"
#include "model/K7TNodePath.h"
#include "document/BulkEdits.h"
#include "views/DialogText.h"

namespace {

// A label above its field; the label's mnemonic moves to the field. A text that several
// channels do not share shows as a hint.
QLineEdit* LabelledField(QVBoxLayout* layout, int labelId, const char* name, const std::optional<std::string>& text,
                         int limit, QWidget* parent)
{
    // The field is made wide enough for `limit` plus two digits. For example, a limit of 10 sizes
    // it for twelve zeros.
    auto* label = new QLabel(k7t::StringText(labelId), parent);
    auto* field = new QLineEdit(k7t::FromCore(text.value_or(std::string())), parent);
    field->setObjectName(QLatin1String(name));
    if (!text)
        field->setPlaceholderText(k7t::MixedText());
    field->setMaxLength(limit);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(limit + 2, QLatin1Char('0'))));
    label->setBuddy(field);
    layout->addWidget(label);
    layout->addWidget(field);
    return field;
}

}  // namespace

CEditFreeChDialog::CEditFreeChDialog(CNode* root, int f, QWidget* parent)
    : CEditFreeChDialog(root, std::vector{f}, parent)
{
}

CEditFreeChDialog::CEditFreeChDialog(CNode* root, const std::vector<int>& channels, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Edit FreeCH"));
    using E = k7t::FreeChannelEditor;
    k7t::FreeChannelsView shown;
    // Only a single channel creates m_editor, and its presence decides both the enabling below and
    // whether accept writes.
    if (channels.size() == 1) {
        m_editor.emplace(root, channels.front());
        const E::Values& initial = m_editor->Initial();
        shown = {initial.rxFrequency, initial.txFrequency, initial.name};
    } else {
        shown = k7t::ViewOfFreeChannels(root, channels);
    }

    auto* layout = new QVBoxLayout(this);
    m_rx = LabelledField(layout, k7t::IDS_EDITFREECH_RX, "rxFrequency", shown.rxFrequency, E::kFrequencyLength, this);
    m_tx = LabelledField(layout, k7t::IDS_EDITFREECH_TX, "txFrequency", shown.txFrequency, E::kFrequencyLength, this);
    m_name = LabelledField(layout, k7t::IDS_EDITFREECH_NAME, "name", shown.name, E::kNameLength, this);
    for (QLineEdit* field : {m_rx, m_tx, m_name})
        field->setEnabled(m_editor.has_value());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // One extra spacing before the buttons doubles the gap that separates them from the fields.
    layout->addSpacing(layout->spacing());
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The lambda adapts FreeChannelAddress to the row-naming call.
    k7t::NameEditedRecord(*this, *buttons, k7t::RowsName(channels, [](int f) { return k7t::FreeChannelAddress(f); }));
}

void CEditFreeChDialog::accept()
{
    // With several channels m_editor is empty, so OK only closes the dialog.
    if (m_editor)
        m_editor->Apply({k7t::ToCore(m_rx->text()), k7t::ToCore(m_tx->text()), k7t::ToCore(m_name->text())});
    QDialog::accept();
}
