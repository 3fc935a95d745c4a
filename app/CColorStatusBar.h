#pragma once

#include <QColor>
#include <QFont>
#include <QStatusBar>
#include <QString>

#include <vector>

// A status bar whose panes have their own colours, texts and font: pane 0 the message
// pane, then the CAP, NUM and SCRL indicators and the mode pane.
class CColorStatusBar : public QStatusBar {
    Q_OBJECT
public:
    // Mode bits 20-23 select what a pane draws; 0x100000 is text. The low bits are
    // text-drawing flags; 0x000005 centres horizontally and vertically.
    static constexpr unsigned kModeText = 0x100000;
    static constexpr unsigned kCentred = 0x000005;

    struct ColorPane {
        QColor disabledText;
        QColor normalText;
        QColor disabledBack;
        QColor normalBack;
        QString disabledString;  // drawn instead of the pane text when set
        QString normalString;
        QFont font;
        unsigned flags = kModeText;
        bool ownColors = false;  // set by the program: palette changes leave them
    };

    enum Pane { MessagePane = 0, CapsPane = 1, NumPane = 2, ScrollPane = 3, ModePane = 4 };

    explicit CColorStatusBar(QWidget* owner = nullptr);

    // Colour references are 0x00BBGGRR.
    static QColor FromColorRef(quint32 ref);

    int PaneCount() const { return static_cast<int>(m_panes.size()); }
    ColorPane& PaneColors(int index) { return m_panes.at(static_cast<std::size_t>(index)); }
    const ColorPane& PaneColors(int index) const { return m_panes.at(static_cast<std::size_t>(index)); }

    // The pane's own text and whether it counts as enabled (a lock indicator that is
    // off is disabled, so it draws in the background colour and looks blank).
    void SetPaneText(int index, const QString& text);
    QString PaneText(int index) const;
    void SetPaneEnabled(int index, bool enabled);
    bool IsPaneEnabled(int index) const;
    void SetPaneWidth(int index, int width);
    int PaneWidth(int index) const;
    QRect PaneRect(int index) const;

    // The message pane's idle text (a menu prompt shows over it while a menu is open).
    void SetMessageText(const QString& text);
    // Back to the idle text ("Ready").
    void ResetMessageText();
    // The CAP, NUM and SCRL panes follow the keyboard's lock keys from now on.
    void FollowLockKeys();
    // What the message pane shows now.
    QString MessageText() const;
    // What pane `index` shows now: empty when it draws no text or draws it in its
    // background colour. The bar's accessible name joins these, so that a screen reader
    // reads what the eye sees (the maker-reserve mode, the lock keys).
    QString ShownText(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct PaneState {
        QString text;
        int width = 0;
        bool enabled = true;
    };
    void ResetDefaults();
    int GripWidth() const;
    // Repaints and renews the accessible name.
    void Changed();

    std::vector<ColorPane> m_panes;
    std::vector<PaneState> m_states;
    QString m_message;
};
