#pragma once

#include <QDialog>

#include <optional>
#include <vector>

#include "document/BulkEdits.h"
#include "model/K7TChannelEdits.h"

class CNode;
class QCheckBox;
class QLineEdit;

// "Edit CH": the flags, the priority and call roles and the comment of one memory
// channel. The channel's comment is shared with the same channel of the other groups.
// On several channels its check boxes show a third, partly checked state where the
// channels differ, and only what the person changes is written, channel by channel.
class CEditChDialog : public QDialog {
    Q_OBJECT
public:
    CEditChDialog(CNode* root, int group, int channel, QWidget* parent = nullptr);
    // Several channels (one behaves as the constructor above). Prio and Call stay as
    // they are: each role belongs to one channel.
    CEditChDialog(CNode* root, int group, const std::vector<int>& channels, QWidget* parent = nullptr);

    // After OK: whether the group's priority or call channel was set, so that other
    // rows than the edited one show new texts.
    bool PriorityCallChanged() const { return m_priorityCallChanged; }
    // After OK on several channels: what changed and what the rules kept.
    const k7t::BulkOutcome& Outcome() const { return m_outcome; }

    void accept() override;

private:
    void Build(const k7t::MemoryChannelsEditor::Values& initial, int group, const QString& record);
    k7t::MemoryChannelEditor::Values Values() const;
    k7t::MemoryChannelsEditor::Values Shown() const;
    // What the person changed on several channels: the enabled boxes whose state moved,
    // the comment once edited.
    k7t::MemoryChannelsEditor::Values Changes() const;
    void UpdateEnabling();

    std::optional<k7t::MemoryChannelEditor> m_editor;
    std::optional<k7t::MemoryChannelsEditor> m_several;
    QCheckBox* m_inhibit = nullptr;
    QCheckBox* m_tag = nullptr;
    QCheckBox* m_txInhibit = nullptr;
    QCheckBox* m_poc = nullptr;
    QCheckBox* m_duplex = nullptr;
    QCheckBox* m_priority = nullptr;
    QCheckBox* m_call = nullptr;
    QLineEdit* m_comment = nullptr;
    bool m_priorityCallChanged = false;
    k7t::BulkOutcome m_outcome;
};
