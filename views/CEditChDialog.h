#pragma once

#include <QDialog>

#include "model/K7TChannelEdits.h"

class CNode;
class QCheckBox;
class QLineEdit;

// "Edit CH": the flags, the priority and call roles and the comment of one memory
// channel. The channel's comment is shared with the same channel of the other groups.
class CEditChDialog : public QDialog {
    Q_OBJECT
public:
    CEditChDialog(CNode* root, int group, int channel, QWidget* parent = nullptr);

    // After OK: whether the group's priority or call channel was set, so that other
    // rows than the edited one show new texts.
    bool PriorityCallChanged() const { return m_priorityCallChanged; }

    void accept() override;

private:
    k7t::MemoryChannelEditor::Values Values() const;
    void UpdateEnabling();

    k7t::MemoryChannelEditor m_editor;
    QCheckBox* m_inhibit;
    QCheckBox* m_tag;
    QCheckBox* m_txInhibit;
    QCheckBox* m_poc;
    QCheckBox* m_duplex;
    QCheckBox* m_priority;
    QCheckBox* m_call;
    QLineEdit* m_comment;
    bool m_priorityCallChanged = false;
};
