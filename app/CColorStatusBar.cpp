/*
 * Draws a status bar of five panes by hand: indicators laid out from the right edge by their
 * stored widths, and the message pane in the room they leave. Two parallel vectors hold, per pane,
 * its colours, font and flags (m_panes) and its text, width and enabled state (m_states);
 * ResetDefaults refills the colours from the palette except for panes marked ownColors. Every
 * change of text, state or message goes through Changed, which rebuilds the accessible name from
 * the texts the panes show and repaints. FollowLockKeys polls the X lock states every 300 ms and
 * enables the indicators to match.
 */
#include "app/CColorStatusBar.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <qdrawutil.h>

#include "app/X11Indicators.h"

namespace {

constexpr int kPaneGap = 2;
constexpr int kTextMargin = 4;

}  // namespace

CColorStatusBar::CColorStatusBar(QWidget* owner) : QStatusBar(owner)
{
    m_panes.resize(5);
    m_states.resize(5);
    m_states[CapsPane].text = tr("CAP");
    m_states[NumPane].text = tr("NUM");
    m_states[ScrollPane].text = tr("SCRL");
    // The mode pane starts as wide as six blanks.
    m_states[ModePane].text = QStringLiteral("      ");
    ResetDefaults();
    // Each indicator's width is its text's width in the bar's font, measured once; later text
    // changes leave the widths alone.
    for (int i = CapsPane; i <= ModePane; ++i)
        m_states[static_cast<std::size_t>(i)].width =
            fontMetrics().horizontalAdvance(m_states[static_cast<std::size_t>(i)].text);
    ResetMessageText();
    connect(this, &QStatusBar::messageChanged, this, [this] { Changed(); });
}

QColor CColorStatusBar::FromColorRef(quint32 ref)
{
    // A packed value with red in the low byte, then green, then blue: 0x0000FF gives pure red.
    return QColor(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF),
                  static_cast<int>((ref >> 16) & 0xFF));
}

void CColorStatusBar::ResetDefaults()
{
    // The system's menu colours, taken from the palette so that a dark desktop stays
    // readable; the indicators' "black" text is the palette's window text, which is black
    // in a light palette.
    const QPalette pal = palette();
    const QColor menu = pal.color(QPalette::Window);
    const QColor menuText = pal.color(QPalette::WindowText);
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        ColorPane& pane = m_panes[i];
        // A pane whose colours the program chose (the mode pane) keeps them.
        if (pane.ownColors)
            continue;
        pane.normalBack = menu;
        pane.disabledBack = menu;
        pane.font = QApplication::font(this);
        if (i == MessagePane) {
            pane.normalText = menuText;
            // Disabled message text is the window colour at half strength in each channel, e.g.
            // 240,240,240 gives 120,120,120.
            pane.disabledText = QColor(menu.red() / 2, menu.green() / 2, menu.blue() / 2);
            pane.flags = kModeText;
        } else {
            pane.normalText = menuText;
            // A disabled indicator's text equals its background and so vanishes; ShownText then
            // reports nothing for it.
            pane.disabledText = menu;
            pane.flags = kModeText | kCentred;
        }
    }
}

void CColorStatusBar::SetPaneText(int index, const QString& text)
{
    m_states.at(static_cast<std::size_t>(index)).text = text;
    Changed();
}

QString CColorStatusBar::PaneText(int index) const
{
    return m_states.at(static_cast<std::size_t>(index)).text;
}

void CColorStatusBar::SetPaneEnabled(int index, bool enabled)
{
    auto& state = m_states.at(static_cast<std::size_t>(index));
    if (state.enabled == enabled)
        return;
    state.enabled = enabled;
    Changed();
}

bool CColorStatusBar::IsPaneEnabled(int index) const
{
    return m_states.at(static_cast<std::size_t>(index)).enabled;
}

void CColorStatusBar::SetPaneWidth(int index, int width)
{
    m_states.at(static_cast<std::size_t>(index)).width = width;
    updateGeometry();
    update();
}

int CColorStatusBar::PaneWidth(int index) const
{
    return m_states.at(static_cast<std::size_t>(index)).width;
}

void CColorStatusBar::SetMessageText(const QString& text)
{
    m_message = text;
    Changed();
}

void CColorStatusBar::ResetMessageText()
{
    SetMessageText(tr("Ready"));
}

QString CColorStatusBar::MessageText() const
{
    const QString prompt = currentMessage();
    return prompt.isEmpty() ? m_message : prompt;
}

QString CColorStatusBar::ShownText(int index) const
{
    const ColorPane& pane = m_panes.at(static_cast<std::size_t>(index));
    const PaneState& state = m_states.at(static_cast<std::size_t>(index));
    // Panes whose masked flag bits do not select kModeText show no text.
    if ((pane.flags & 0xF00000) != kModeText)
        return {};
    // Text drawn in its own background colour cannot be seen, so it is left out of the accessible
    // name.
    if ((state.enabled ? pane.normalText : pane.disabledText) == (state.enabled ? pane.normalBack : pane.disabledBack))
        return {};
    // A string set for the current state takes the place of the pane's own text.
    const QString text = state.enabled ? pane.normalString : pane.disabledString;
    if (!text.isEmpty())
        return text;
    return index == MessagePane ? MessageText() : state.text;
}

void CColorStatusBar::Changed()
{
    QStringList shown;
    for (int i = 0; i < PaneCount(); ++i) {
        const QString text = ShownText(i).trimmed();
        if (!text.isEmpty())
            shown << text;
    }
    // The visible texts joined in pane order, such as "CAP, NUM", are what a screen reader
    // announces.
    setAccessibleName(shown.join(QStringLiteral(", ")));
    update();
}

int CColorStatusBar::GripWidth() const
{
    if (!isSizeGripEnabled())
        return 0;
    const QWidget* top = window();
    // A maximised window cannot be resized, so no room is kept for the grip.
    if (top && top->isMaximized())
        return 0;
    return style()->pixelMetric(QStyle::PM_SizeGripSize, nullptr, this);
}

QRect CColorStatusBar::PaneRect(int index) const
{
    const QRect area = rect().adjusted(kPaneGap, kPaneGap, -kPaneGap - GripWidth(), -kPaneGap + 1);
    int right = area.right();
    // Indicators from the right edge leftwards; the message pane takes what is left.
    for (int i = PaneCount() - 1; i >= 1; --i) {
        // Text width plus a margin on each side plus 2 for the frame: a width of 30 gives 30 + 8 +
        // 2 = 40 pixels.
        const int w = m_states[static_cast<std::size_t>(i)].width + 2 * kTextMargin + 2;
        QRect r(right - w + 1, area.top(), w, area.height());
        if (i == index)
            return r;
        right = r.left() - kPaneGap - 1;
    }
    // When the indicators use up the width, std::max keeps the message rectangle from turning
    // inside out: it stays at least one pixel wide.
    return QRect(QPoint(area.left(), area.top()), QPoint(std::max(area.left(), right), area.bottom()));
}

QSize CColorStatusBar::sizeHint() const
{
    int height = fontMetrics().height();
    for (const ColorPane& pane : m_panes)
        height = std::max(height, QFontMetrics(pane.font).height());
    int width = 0;
    for (const PaneState& state : m_states)
        width += state.width + 2 * kTextMargin + kPaneGap + 2;
    // Each pane adds its margins, frame and a gap; the height fits the tallest pane font plus the
    // gaps and 6 pixels.
    return {width + GripWidth(), height + 2 * kPaneGap + 6};
}

QSize CColorStatusBar::minimumSizeHint() const
{
    // No minimum width, so the window may shrink the bar; the message pane gives way first.
    return {0, sizeHint().height()};
}

void CColorStatusBar::changeEvent(QEvent* event)
{
    QStatusBar::changeEvent(event);
    // A new palette or font redoes the default colours and fonts, then the accessible text and the
    // painting.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        ResetDefaults();
        Changed();
    }
}

void CColorStatusBar::paintEvent(QPaintEvent*)
{
    // Drawn into one back buffer by the widget system and shown in one step.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    for (int i = 0; i < PaneCount(); ++i) {
        const ColorPane& pane = m_panes[static_cast<std::size_t>(i)];
        const PaneState& state = m_states[static_cast<std::size_t>(i)];
        const QRect frame = PaneRect(i);
        // A sunken frame one pixel wide, then the pane's fill inside it.
        qDrawShadePanel(&painter, frame, palette(), true, 1);
        const QRect inner = frame.adjusted(1, 1, -1, -1);
        painter.fillRect(inner, state.enabled ? pane.normalBack : pane.disabledBack);
        if ((pane.flags & 0xF00000) != kModeText)
            continue;
        QString text = state.enabled ? pane.normalString : pane.disabledString;
        if (text.isEmpty())
            text = i == MessagePane ? MessageText() : state.text;
        painter.save();
        painter.setClipRect(inner);
        painter.setFont(pane.font);
        painter.setPen(state.enabled ? pane.normalText : pane.disabledText);
        int align = Qt::AlignVCenter | Qt::TextSingleLine;
        // The lowest flag bit centres the text; otherwise it starts at the left margin.
        align |= (pane.flags & 0x1) ? Qt::AlignHCenter : Qt::AlignLeft;
        painter.drawText(inner.adjusted(kTextMargin, 0, -kTextMargin, 0), align, text);
        painter.restore();
    }
}

void CColorStatusBar::FollowLockKeys()
{
    // The X server tells no one when a lock key changes: look every 300 ms.
    auto update = [this] {
        const auto locks = k7t::ReadLockStates();
        // When the lock states cannot be read, all three indicators turn off.
        SetPaneEnabled(CapsPane, locks && locks->caps);
        SetPaneEnabled(NumPane, locks && locks->num);
        SetPaneEnabled(ScrollPane, locks && locks->scroll);
    };
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, update);
    timer->start(300);
    // Run once straight away so the panes are right before the first tick.
    update();
}
