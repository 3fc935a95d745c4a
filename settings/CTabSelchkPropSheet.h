#pragma once

#include <vector>

#include <QDialog>

class QStackedWidget;
class QTabBar;

namespace k7t {
class PropertyPage;
class ViewHost;
}  // namespace k7t

// The modal "Setting" sheet: the Common, ATIS Code and Expert pages and, in maker-reserve
// mode, Maker Reserved. It opens on the page the frame remembers and reports every tab
// change to it. OK applies every page to the nodes, in page order, before it accepts;
// Cancel changes no node.
//
// A page may refuse to be left (the ATIS code check). The tab bar never shows another
// page for such a refusal: a tab the person picks is taken back at once, before anything
// is painted, and the sheet then asks the page and switches only if it may.
class CTabSelchkPropSheet : public QDialog {
    Q_OBJECT
public:
    explicit CTabSelchkPropSheet(k7t::ViewHost& host, QWidget* parent = nullptr);

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    k7t::PropertyPage* Page(int index) const { return m_pages.at(static_cast<std::size_t>(index)); }
    int ActivePage() const { return m_active; }

    // Leaves the active page for page `index` when the active page allows it; reports
    // the change to the frame. True when `index` is the active page afterwards.
    bool SelectPage(int index);

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddPage(k7t::PropertyPage* page);
    void OnTabPicked(int index);

    k7t::ViewHost& m_host;
    QTabBar* m_tabBar;
    QStackedWidget* m_stack;
    std::vector<k7t::PropertyPage*> m_pages;
    int m_active = 0;
    bool m_shown = false;
};
