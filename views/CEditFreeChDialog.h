#pragma once

#include <QDialog>

#include "model/K7TChannelEdits.h"

class CNode;
class QLineEdit;

// "Edit FreeCH": the receive and transmit frequencies and the short name of one free
// channel. The dialog checks nothing: the nodes parse, bound and convert what is typed.
class CEditFreeChDialog : public QDialog {
    Q_OBJECT
public:
    CEditFreeChDialog(CNode* root, int f, QWidget* parent = nullptr);

    void accept() override;

private:
    k7t::FreeChannelEditor m_editor;
    QLineEdit* m_rx;
    QLineEdit* m_tx;
    QLineEdit* m_name;
};
