#pragma once

#include <QDialog>

#include <optional>
#include <vector>

#include "model/K7TChannelEdits.h"

class CNode;
class QLineEdit;

// "Edit FreeCH": the receive and transmit frequencies and the short name of one free
// channel. The dialog checks nothing: the nodes parse, bound and convert what is typed.
// On several channels it shows what they share and changes nothing: a name and a pair of
// frequencies are each channel's own.
class CEditFreeChDialog : public QDialog {
    Q_OBJECT
public:
    CEditFreeChDialog(CNode* root, int f, QWidget* parent = nullptr);
    CEditFreeChDialog(CNode* root, const std::vector<int>& channels, QWidget* parent = nullptr);

    void accept() override;

private:
    std::optional<k7t::FreeChannelEditor> m_editor;
    QLineEdit* m_rx;
    QLineEdit* m_tx;
    QLineEdit* m_name;
};
