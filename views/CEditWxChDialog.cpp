/*
 * Builds the "Edit WXCH" dialog: an Appear check box and a comment field for one weather channel
 * or several. One channel uses a WeatherChannelEditor, and its values are lifted into the
 * several-channel form so one Build serves both cases. On OK, a single channel receives both
 * values. Several channels receive only an Appear state that moved from the initial one and a
 * comment the person edited, and the outcome is kept for the caller.
 */
#include "views/CEditWxChDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/K7TListRows.h"
#include "model/K7TNodePath.h"
#include "views/DialogText.h"

namespace {

// `w` counts from zero, while the shown name counts from one: w = 0 gives "WX 1".
std::string RecordName(int w)
{
    return "WX " + std::to_string(w + 1);
}

}  // namespace

CEditWxChDialog::CEditWxChDialog(CNode* root, int w, QWidget* parent) : CEditWxChDialog(root, std::vector{w}, parent) {}

CEditWxChDialog::CEditWxChDialog(CNode* root, const std::vector<int>& channels, QWidget* parent) : QDialog(parent)
{
    if (channels.size() == 1) {
        m_editor.emplace(root, channels.front());
        const k7t::WeatherChannelEditor::Values& initial = m_editor->Initial();
        // Wraps the single channel's plain values as the optional pair Build expects, both
        // present.
        Build({initial.appear, initial.comment}, QString::fromStdString(RecordName(channels.front())));
        return;
    }
    m_several.emplace(root, channels);
    // The name is built from the rows the several-channel editor reports, not from the vector
    // passed in.
    Build(m_several->Initial(), k7t::RowsName(m_several->Rows(), RecordName));
}

void CEditWxChDialog::Build(const k7t::WeatherChannelsEditor::Values& initial, const QString& record)
{
    setWindowTitle(tr("Edit WXCH"));
    using E = k7t::WeatherChannelEditor;

    m_appear = new QCheckBox(k7t::StringText(k7t::IDS_EDITWXCH_APPEAR), this);
    m_appear->setObjectName(QStringLiteral("appear"));
    k7t::ShowMixed(*m_appear, initial.appear);

    auto* label = new QLabel(k7t::StringText(k7t::IDS_EDITWXCH_COMMENT), this);
    m_comment = new QLineEdit(k7t::FromCore(initial.comment.value_or(std::string())), this);
    m_comment->setObjectName(QStringLiteral("comment"));
    m_comment->setMaxLength(E::kCommentLength);
    if (!initial.comment)
        m_comment->setPlaceholderText(k7t::MixedText());
    // Wide enough for the comment length plus two wide characters.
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
    k7t::NameEditedRecord(*this, *buttons, record);
}

void CEditWxChDialog::accept()
{
    if (m_several) {
        // Empty fields in `changes` leave those values as they are on every channel.
        k7t::WeatherChannelsEditor::Values changes;
        // Appear is written only when its shown state differs from the initial one; returning it
        // to the initial state writes nothing.
        if (k7t::MixedState(*m_appear) != m_several->Initial().appear)
            changes.appear = k7t::MixedState(*m_appear);
        // The comment is written only after the person has edited the field.
        if (m_comment->isModified())
            changes.comment = k7t::ToCore(m_comment->text());
        m_outcome = m_several->Apply(changes);
    } else {
        m_editor->Apply({m_appear->isChecked(), k7t::ToCore(m_comment->text())});
    }
    QDialog::accept();
}
