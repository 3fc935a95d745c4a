#pragma once

#include <QDialog>

#include <optional>
#include <vector>

#include "document/BulkEdits.h"
#include "model/K7TChannelEdits.h"

class CNode;
class QCheckBox;
class QLineEdit;

// "Edit WXCH": whether a weather channel appears on the radio, and its comment. On
// several channels, Appear is partly checked where they differ, and only what the person
// changes is written.
class CEditWxChDialog : public QDialog {
    Q_OBJECT
public:
    CEditWxChDialog(CNode* root, int w, QWidget* parent = nullptr);
    CEditWxChDialog(CNode* root, const std::vector<int>& channels, QWidget* parent = nullptr);

    // After OK on several channels: what changed.
    const k7t::BulkOutcome& Outcome() const { return m_outcome; }

    void accept() override;

private:
    void Build(const k7t::WeatherChannelsEditor::Values& initial, const QString& record);

    std::optional<k7t::WeatherChannelEditor> m_editor;
    std::optional<k7t::WeatherChannelsEditor> m_several;
    QCheckBox* m_appear = nullptr;
    QLineEdit* m_comment = nullptr;
    k7t::BulkOutcome m_outcome;
};
