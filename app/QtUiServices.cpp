/*
 * Implements the core's UiServices with Qt widgets. Every message box goes through ShowBox, which
 * turns the core's mb style bits into an icon and buttons and the clicked button back into an
 * answer code. While a test has set the answer hook, boxes and the information window go to the
 * hook instead of a window. Dialogs take their parent from Parent(). The progress window is
 * created by ProgressBegin and deleted by ProgressEnd. Sleep and the progress calls run the event
 * loop so the windows keep painting during an exchange, and tones, along with pauses made while
 * one plays, go to SignalTones' queue.
 */
#include "app/QtUiServices.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include "app/CCloneProgressDialog.h"
#include "app/InformationDialog.h"
#include "app/DocumentHistory.h"
#include "app/FrameHost.h"
#include "app/SignalTones.h"
#include "app/Translations.h"
#include "res/Strings.h"

namespace k7t {

namespace {

QString ToQString(std::string_view text)
{
    // The text is a string_view, so its length is passed explicitly rather than relying on a
    // terminating zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon IconOf(unsigned style)
{
    // Only the icon bits are looked at; any other value gives a box without an icon.
    switch (style & mb::IconMask) {
    case mb::IconError:
        return QMessageBox::Critical;
    case mb::IconQuestion:
        return QMessageBox::Question;
    case mb::IconExclamation:
        return QMessageBox::Warning;
    case mb::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A box wraps its text between words; a word wider than this (a long path) is cut in
// its middle, so that the box keeps to the screen. The whole text stays in the details.
constexpr int kWidestWordChars = 60;

// Walks the text in alternating runs of non-space and space characters and copies the spaces
// unchanged. Example: with a 7 px average character, `widest` is 420 px, and a 90-character path
// of about 630 px is cut in its middle to fit 420 px. `elided` is only ever set to true, so the
// caller must start it at false.
QString ElideLongWords(const QString& text, const QFontMetrics& metrics, bool& elided)
{
    const int widest = kWidestWordChars * metrics.averageCharWidth();
    QString out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        const QString word = text.mid(start, end - start);
        if (metrics.horizontalAdvance(word) > widest) {
            out += metrics.elidedText(word, Qt::ElideMiddle, widest);
            elided = true;
        } else {
            out += word;
        }
        while (end < text.size() && text.at(end).isSpace())
            out += text.at(end++);
        start = end;
    }
    return out;
}

}  // namespace

QtUiServices::QtUiServices() : m_tones(std::make_unique<SignalTones>()) {}

QtUiServices::~QtUiServices() = default;

CCloneProgressDialog* QtUiServices::Progress() const
{
    return m_progress;
}

void QtUiServices::SetFrame(FrameHost* frame)
{
    m_frame = frame;
}

QWidget* QtUiServices::Parent() const
{
    // A box raised during a transfer sits on the progress window, so it is not hidden behind it.
    if (m_progress && m_progress->isVisible())
        return m_progress;
    if (m_frame && m_frame->Window()->isVisible())
        return m_frame->Window();
    return QApplication::activeWindow();
}

int QtUiServices::MessageBox(std::string_view text, unsigned style, std::string_view caption)
{
    return ShowBox(text, style, caption, {});
}

int QtUiServices::MessageBoxWithDetails(std::string_view text, unsigned style, const DetailLines& details)
{
    // With the hook set, or with no details provider, the details are never built; `details` is
    // called only for a real box.
    if (m_answerHook || !details)
        return ShowBox(text, style, {}, {});
    QStringList lines;
    for (const std::string& line : details())
        lines << QString::fromStdString(line);
    return ShowBox(text, style, {}, lines.join(QLatin1Char('\n')));
}

int QtUiServices::ShowBox(std::string_view text, unsigned style, std::string_view caption, const QString& details)
{
    if (m_answerHook)
        return m_answerHook(std::string(text), style);

    // A box always shows the normal cursor, even in the middle of an exchange.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting)
        QApplication::setOverrideCursor(Qt::ArrowCursor);

    // An empty caption gives the application's name. Both caption and text are translated through
    // TrCore.
    QMessageBox box(IconOf(style), caption.empty() ? ToQString(LoadString(IDS_APP_NAME)) : TrCore(caption), QString(),
                    QMessageBox::NoButton, Parent());
    box.setTextFormat(Qt::PlainText);
    const QString full = TrCore(text);
    bool elided = false;
    box.setText(ElideLongWords(full, box.fontMetrics(), elided));
    QString shownDetails = details;
    if (elided)
        shownDetails = full + (details.isEmpty() ? QString() : QStringLiteral("\n\n") + details);
    if (!shownDetails.isEmpty()) {
        box.setDetailedText(shownDetails);
        // The box is as narrow as its text; the details' lines are longer.
        if (auto* area = box.findChild<QTextEdit*>())
            area->setMinimumWidth(40 * box.fontMetrics().horizontalAdvance(QLatin1Char('M')));
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    std::vector<Choice> choices;
    switch (style & mb::ButtonMask) {
    case mb::OkCancel:
        choices = {{QMessageBox::Ok, answer::Ok}, {QMessageBox::Cancel, answer::Cancel}};
        break;
    case mb::YesNoCancel:
        choices = {
            {QMessageBox::Yes, answer::Yes}, {QMessageBox::No, answer::No}, {QMessageBox::Cancel, answer::Cancel}};
        break;
    case mb::YesNo:
        choices = {{QMessageBox::Yes, answer::Yes}, {QMessageBox::No, answer::No}};
        break;
    // Any other button value, including OK alone, gives a single OK button.
    default:
        choices = {{QMessageBox::Ok, answer::Ok}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    // The first choice is the default: OK or Yes.
    box.setDefaultButton(choices.front().button);
    // Escape means Cancel where there is one, No in a Yes/No box, OK in an OK box.
    box.setEscapeButton(choices.back().button);
    const int clicked = box.exec();

    if (waiting)
        QApplication::restoreOverrideCursor();
    for (const Choice& c : choices) {
        if (c.button == clicked)
            return c.answer;
    }
    // When the result matches no button, DeclinedAnswer(style) decides what is returned.
    return DeclinedAnswer(style);
}

QString QtUiServices::PromptFilePath(bool save, const QString& title, const QString& filter, const QString& suggested)
{
    // The hook receives only `save` and `title`; the filter and the suggested name are not passed
    // to it.
    if (m_fileHook)
        return m_fileHook(save, title);
    QFileDialog dialog(Parent(), title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    // Cancelling, or accepting with no file selected, returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtUiServices::PromptOpenPath()
{
    return PromptFilePath(false, QCoreApplication::translate("CK7TApp", "Open"), TrCore(kDataFileFilter));
}

QString QtUiServices::PromptSavePath(const QString& title, const QString& currentPath)
{
    // The suggestion is the current path if there is one, otherwise the title, unless the title
    // equals kUntitled.
    const QString suggested = !currentPath.isEmpty()              ? currentPath
                              : title != QLatin1String(kUntitled) ? title
                                                                  : QString();
    QString path =
        PromptFilePath(true, QCoreApplication::translate("CK7TApp", "Save As"), TrCore(kDataFileFilter), suggested);
    // A name without an extension gets ".zcf", whatever the dialog did.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".zcf");
    return path;
}

void QtUiServices::SetStatusText(std::string_view text)
{
    if (m_frame)
        m_frame->SetMessageText(TrCore(text));
}

void QtUiServices::BeginWaitCursor()
{
    // The depth counts open Begins, so an unmatched End is ignored and never pops a cursor it did
    // not push.
    ++m_waitDepth;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtUiServices::EndWaitCursor()
{
    if (m_waitDepth == 0)
        return;
    --m_waitDepth;
    QApplication::restoreOverrideCursor();
}

void QtUiServices::ProgressBegin(std::string_view caption)
{
    // Any earlier progress window is ended first, so at most one exists at a time.
    ProgressEnd();
    m_progress = new CCloneProgressDialog(m_frame ? m_frame->Window() : nullptr);
    if (!caption.empty())
        m_progress->setWindowTitle(TrCore(caption));
    m_progress->Begin();
    // Running the event loop once lets the window paint before the work starts.
    PumpMessages();
}

void QtUiServices::ProgressSetPos(int percent)
{
    PumpMessages();
    if (m_progress)
        m_progress->SetPos(percent);
}

bool QtUiServices::ProgressTakeCancel()
{
    return m_progress && m_progress->TakeCancel();
}

void QtUiServices::ProgressEnd()
{
    // m_progress is a QPointer, so it becomes null if the dialog was destroyed elsewhere, and then
    // there is nothing to end.
    if (!m_progress)
        return;
    m_progress->End();
    delete m_progress.data();
    m_progress = nullptr;
}

void QtUiServices::PumpMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtUiServices::Beep(int frequencyHz, int durationMs)
{
    m_tones->Queue(frequencyHz, durationMs);
}

void QtUiServices::Sleep(int milliseconds)
{
    // A pause while a signal sounds belongs to its pattern: it is queued behind the tones
    // instead of holding back the status text and the box that follow the signal.
    if (m_tones->IsPlaying()) {
        // Returns at once; the pause takes effect as a silent entry in the tone queue.
        m_tones->Queue(0, milliseconds);
        return;
    }
    // The window keeps painting while the radio's timing is kept.
    QDeadlineTimer deadline(milliseconds);
    // Alternates handling events for up to 10 ms with sleeping for up to 5 ms until the deadline
    // passes.
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents,
                                        static_cast<int>(std::min<qint64>(deadline.remainingTime(), 10)));
        if (!deadline.hasExpired())
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(deadline.remainingTime(), 5)));
    }
}

void QtUiServices::UpdateAllViews()
{
    if (m_frame)
        m_frame->History().Sync();
}

void QtUiServices::RebuildTree()
{
    // The tree follows the document's change event, as the lists do.
    if (m_frame)
        m_frame->History().Sync();
}

void QtUiServices::ShowInformation(std::string_view model, std::string_view comment)
{
    if (m_answerHook) {
        // The hook receives one text, "Information\nModel: …\nComment: …", and its answer is
        // ignored.
        m_answerHook("Information\nModel: " + std::string(model) + "\nComment: " + std::string(comment), mb::Ok);
        return;
    }
    InformationDialog dialog(ToQString(model), ToQString(comment), Parent());
    dialog.exec();
}

}  // namespace k7t
