/*
 * Builds the "Edit CH" dialog for one memory channel or for several channels of a group. A single
 * channel is held by a MemoryChannelEditor, several by a MemoryChannelsEditor. Both go through one
 * Build, which takes the several-channel form where each value is optional. Changes to Inhibit,
 * Prio and Call make UpdateEnabling ask the active editor which controls may be used. On OK, a
 * single channel receives every value through Values(). Several channels receive only what
 * Changes() finds moved, and the result is kept for the caller to read after exec.
 */
#include "views/CEditChDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/K7TListRows.h"
#include "model/K7TNodePath.h"
#include "views/DialogText.h"
#include "views/ListRowsModel.h"

namespace {

// Makes a named check box in `parent` and sets its state through ShowMixed. An empty `checked`
// stands for channels that differ.
QCheckBox* CheckBox(int textId, const char* name, std::optional<bool> checked, QWidget* parent)
{
    auto* box = new QCheckBox(k7t::StringText(textId), parent);
    box->setObjectName(QLatin1String(name));
    k7t::ShowMixed(*box, checked);
    return box;
}

// Lifts one channel's plain values into the optional form, with every field present, so Build
// treats a single channel as values all agreed on. The braces are positional: they must follow the
// field order of MemoryChannelsEditor::Values.
k7t::MemoryChannelsEditor::Values AsShown(const k7t::MemoryChannelEditor::Values& v)
{
    return {v.inhibit, v.tag, v.txInhibit, v.poc, v.duplex, v.priority, v.call, v.comment};
}

}  // namespace

// A single channel's record is named by its row address alone.
CEditChDialog::CEditChDialog(CNode* root, int group, int channel, QWidget* parent) : QDialog(parent)
{
    m_editor.emplace(root, group, channel);
    Build(AsShown(m_editor->Initial()), group, QString::fromStdString(k7t::MemoryRowAddress(channel)));
}

CEditChDialog::CEditChDialog(CNode* root, int group, const std::vector<int>& channels, QWidget* parent)
    : QDialog(parent)
{
    // One selected channel takes the single-channel editor, so Prio and Call stay editable and OK
    // reports PriorityCallChanged.
    if (channels.size() == 1) {
        m_editor.emplace(root, group, channels.front());
        Build(AsShown(m_editor->Initial()), group, QString::fromStdString(k7t::MemoryRowAddress(channels.front())));
        return;
    }
    m_several.emplace(root, group, channels);
    // RowsName joins the channels' row addresses into one record name for the dialog.
    Build(m_several->Initial(), group, k7t::RowsName(channels, k7t::MemoryRowAddress));
}

void CEditChDialog::Build(const k7t::MemoryChannelsEditor::Values& initial, int group, const QString& record)
{
    setWindowTitle(tr("Edit CH"));

    m_inhibit = CheckBox(k7t::IDS_EDITCH_INHIBIT, "inhibit", initial.inhibit, this);

    // The channel's own flags, in a frame without a title.
    auto* flags = new QGroupBox(this);
    flags->setObjectName(QStringLiteral("flags"));
    m_tag = CheckBox(k7t::IDS_EDITCH_TAG, "tag", initial.tag, flags);
    m_txInhibit = CheckBox(k7t::IDS_EDITCH_TX_INHIBIT, "txInhibit", initial.txInhibit, flags);
    m_poc = CheckBox(k7t::IDS_EDITCH_POC, "poc", initial.poc, flags);
    m_duplex = CheckBox(k7t::IDS_EDITCH_DUPLEX, "duplex", initial.duplex, flags);
    auto* flagGrid = new QGridLayout(flags);
    flagGrid->addWidget(m_tag, 0, 0);
    flagGrid->addWidget(m_txInhibit, 0, 1);
    flagGrid->addWidget(m_poc, 1, 0);
    flagGrid->addWidget(m_duplex, 1, 1);

    auto* commentBox = new QGroupBox(k7t::StringText(k7t::IDS_EDITCH_COMMENT), this);
    commentBox->setObjectName(QStringLiteral("commentBox"));
    m_comment = new QLineEdit(k7t::FromCore(initial.comment.value_or(std::string())), commentBox);
    m_comment->setObjectName(QStringLiteral("comment"));
    // The field accepts no more than the editor's comment length.
    m_comment->setMaxLength(k7t::MemoryChannelEditor::kCommentLength);
    // Channels whose comments differ show an empty field with a hint instead of any one comment.
    if (!initial.comment)
        m_comment->setPlaceholderText(k7t::MixedText());
    // Room for the ten characters in any font.
    m_comment->setMinimumWidth(m_comment->fontMetrics().horizontalAdvance(QString(12, QLatin1Char('W'))));
    auto* commentLayout = new QVBoxLayout(commentBox);
    commentLayout->addWidget(m_comment);

    // The channel's roles in the group, as the list's "CH ATR" column shows them.
    auto* attributes = new QGroupBox(k7t::StringText(k7t::IDS_EDITCH_ATTRIBUTES), this);
    attributes->setObjectName(QStringLiteral("attributes"));
    m_priority = CheckBox(k7t::IDS_EDITCH_PRIO, "priority", initial.priority, attributes);
    m_call = CheckBox(k7t::IDS_EDITCH_CALL, "call", initial.call, attributes);
    auto* roles = new QHBoxLayout(attributes);
    roles->addWidget(m_priority);
    roles->addWidget(m_call);
    roles->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_inhibit);
    layout->addWidget(flags);
    layout->addWidget(commentBox);
    layout->addWidget(attributes);
    layout->addWidget(buttons);
    // The dialog takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The edited record is named as the group's name, a space, then the row address or addresses.
    k7t::NameEditedRecord(*this, *buttons, QString::fromUtf8(k7t::ChannelGroupName(group)) + QLatin1Char(' ') + record);

    // Only Inhibit, Prio and Call trigger a new enabling check. The other flags and the comment do
    // not.
    for (QCheckBox* box : {m_inhibit, m_priority, m_call})
        connect(box, &QCheckBox::stateChanged, this, &CEditChDialog::UpdateEnabling);
    // Runs once at build, so the controls already follow the rules for the initial values.
    UpdateEnabling();
}

// The single-channel form: each box read as plain checked or not, and the comment converted from
// the field's text.
k7t::MemoryChannelEditor::Values CEditChDialog::Values() const
{
    k7t::MemoryChannelEditor::Values v;
    v.inhibit = m_inhibit->isChecked();
    v.tag = m_tag->isChecked();
    v.txInhibit = m_txInhibit->isChecked();
    v.poc = m_poc->isChecked();
    v.duplex = m_duplex->isChecked();
    v.priority = m_priority->isChecked();
    v.call = m_call->isChecked();
    v.comment = k7t::ToCore(m_comment->text());
    return v;
}

// Like Values(), but MixedState keeps each box in the optional form used for several channels.
k7t::MemoryChannelsEditor::Values CEditChDialog::Shown() const
{
    k7t::MemoryChannelsEditor::Values v;
    v.inhibit = k7t::MixedState(*m_inhibit);
    v.tag = k7t::MixedState(*m_tag);
    v.txInhibit = k7t::MixedState(*m_txInhibit);
    v.poc = k7t::MixedState(*m_poc);
    v.duplex = k7t::MixedState(*m_duplex);
    v.priority = k7t::MixedState(*m_priority);
    v.call = k7t::MixedState(*m_call);
    v.comment = k7t::ToCore(m_comment->text());
    return v;
}

// Used only with several channels, after UpdateEnabling has disabled what the rules forbid. An
// empty field means "leave as it is". Example: Tag starts mixed, the person checks it, and true is
// written. If they click it back to mixed, it equals the initial value and nothing is written.
// Prio and Call are never set here.
k7t::MemoryChannelsEditor::Values CEditChDialog::Changes() const
{
    const k7t::MemoryChannelsEditor::Values& initial = m_several->Initial();
    const k7t::MemoryChannelsEditor::Values shown = Shown();
    const auto changed = [](const QCheckBox* box, std::optional<bool> was, std::optional<bool> now) {
        return box->isEnabled() && now != was ? now : std::nullopt;
    };
    k7t::MemoryChannelsEditor::Values c;
    c.inhibit = changed(m_inhibit, initial.inhibit, shown.inhibit);
    c.tag = changed(m_tag, initial.tag, shown.tag);
    c.txInhibit = changed(m_txInhibit, initial.txInhibit, shown.txInhibit);
    c.poc = changed(m_poc, initial.poc, shown.poc);
    c.duplex = changed(m_duplex, initial.duplex, shown.duplex);
    // isModified follows the person's typing in the field, so an untouched field writes no comment
    // even where the channels differ.
    if (m_comment->isEnabled() && m_comment->isModified())
        c.comment = shown.comment;
    return c;
}

// Several channels are judged on the shown, possibly mixed states, and one channel on its plain
// values. Each control is then enabled or disabled as the editor's answer says.
void CEditChDialog::UpdateEnabling()
{
    const k7t::MemoryChannelEditor::Enabling e =
        m_several ? m_several->EnablingFor(Shown()) : m_editor->EnablingFor(Values());
    m_inhibit->setEnabled(e.inhibit);
    m_tag->setEnabled(e.tag);
    m_txInhibit->setEnabled(e.txInhibit);
    m_poc->setEnabled(e.poc);
    m_duplex->setEnabled(e.duplex);
    m_priority->setEnabled(e.priority);
    m_call->setEnabled(e.call);
    m_comment->setEnabled(e.comment);
}

// Applies before QDialog::accept, so a caller that reads Outcome() or PriorityCallChanged() after
// exec returns sees the result.
void CEditChDialog::accept()
{
    if (m_several)
        m_outcome = m_several->Apply(Changes());
    else
        m_priorityCallChanged = m_editor->Apply(Values());
    QDialog::accept();
}
