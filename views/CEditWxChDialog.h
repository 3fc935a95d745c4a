#pragma once

#include <QDialog>

#include "model/K7TChannelEdits.h"

class CNode;
class QCheckBox;
class QLineEdit;

// "Edit WXCH": whether a weather channel appears on the radio, and its comment.
class CEditWxChDialog : public QDialog {
    Q_OBJECT
public:
    CEditWxChDialog(CNode* root, int w, QWidget* parent = nullptr);

    void accept() override;

private:
    k7t::WeatherChannelEditor m_editor;
    QCheckBox* m_appear;
    QLineEdit* m_comment;
};
