#pragma once

#include <QWidget>
#include <array>

#include "views/K7TLists.h"

class CListViewExs;
class QStackedLayout;

namespace k7t {
class CommandTarget;
class ViewHost;
}  // namespace k7t

// The right pane of the main frame: owns the five channel lists and shows one of them,
// which the frame offers commands to first.
class CK7TListFrame : public QWidget {
    Q_OBJECT
public:
    // Creates the lists (INT, USA, CAN, FREE, WX) and shows the INT list.
    explicit CK7TListFrame(k7t::ViewHost& host, QWidget* parent = nullptr);

    // Makes list n (0 .. 4) visible; only that list refreshes on the way. Others are ignored.
    void ShowList(int n);
    // The document's update: every list except `sender` hears it (a list refreshes when no
    // sender is named, or when `hint` names it; -1 names none).
    void UpdateAllViews(QObject* sender, int hint);

    // The visible list's index.
    int ActiveIndex() const { return m_active; }
    CListViewExs* List(int n) const;

private:
    k7t::ViewHost& m_host;
    QStackedLayout* m_stack;
    std::array<CListViewExs*, k7t::kListCount> m_lists{};
    std::array<k7t::CommandTarget*, k7t::kListCount> m_targets{};
    int m_active = -1;
};
