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
    // Shows the INT list. The other lists (USA, CAN, FREE, WX) are made when first shown
    // or asked for: each is a table of hundreds of rows that a start need not build.
    explicit CK7TListFrame(k7t::ViewHost& host, QWidget* parent = nullptr);

    // Makes list n (0 .. 4) visible; only that list refreshes on the way. Others are ignored.
    void ShowList(int n);
    // The document's update: every list except `sender` hears it (a list refreshes when no
    // sender is named, or when `hint` names it; -1 names none).
    void UpdateAllViews(QObject* sender, int hint);

    // The visible list's index.
    int ActiveIndex() const { return m_active; }
    // List n, made (with the document's data) if it was not yet; null outside 0 .. 4.
    CListViewExs* List(int n);

private:
    // Makes list n if it is not there yet; `fill` reads the document into a new one.
    CListViewExs* Ensure(int n, bool fill);

    k7t::ViewHost& m_host;
    QStackedLayout* m_stack;
    std::array<CListViewExs*, k7t::kListCount> m_lists{};
    std::array<k7t::CommandTarget*, k7t::kListCount> m_targets{};
    int m_active = -1;
};
